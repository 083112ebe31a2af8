#include "data/TDM.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "platform/FontSubstitutes.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/LayoutProbe.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/WizardFixture.h"
#include "ui/TfrmDoalog.h"
#include "ui/TfrmStart.h"
#include "wizard/TfrmAbout.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QtMath>

// Run at 96, 120 and 144 dpi (QT_FONT_DPI, the desktop's larger text with scaling off): the
// windows grow with their text, and nothing in them is cut or covered: the loading screen, the
// message dialog, every step in the main window, both pickers and the about box.
class tst_LargeText : public QObject {
    Q_OBJECT

    // The units the tree shows open (the regions and the units of an open one) whose names it
    // shows shortened.
    static QStringList cutRows(QTreeView *tree, const QModelIndex &parent = {})
    {
        QStringList cut;
        QAbstractItemModel *units = tree->model();
        const int margin = 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        for (int row = 0; row < units->rowCount(parent); ++row) {
            const QModelIndex unit = units->index(row, kUnitNameColumn, parent);
            const int needed = tree->fontMetrics().horizontalAdvance(unit.data().toString());
            if (tree->visualRect(unit).left() + needed + margin > tree->viewport()->width())
                cut << unit.data().toString();
            const QModelIndex node = unit.siblingAtColumn(0);
            if (tree->isExpanded(node))
                cut << cutRows(tree, node);
        }
        return cut;
    }

    // Whether the tree's frame closes under its rows as drawn on the form: one of the tree's last
    // lines of screen pixels is all one colour that is neither the rows' nor the form's (at
    // 150 % the form once clipped that line, and the last row ran into the form's face).
    static bool bottomLineShown(QWidget &form, QTreeView *tree)
    {
        const QImage shot = form.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QRect onForm(tree->mapTo(&form, QPoint(0, 0)), tree->size());
        const int left = qCeil((onForm.left() + 4) * ratio);
        const int right = qFloor((onForm.right() - 30) * ratio);
        const int bottom = qMin(shot.height(), qCeil((onForm.bottom() + 1) * ratio)) - 1;
        const QColor rows = tree->palette().color(QPalette::Base);
        const QColor face = form.palette().color(QPalette::Window);
        for (int y = bottom; y >= bottom - 2; --y) {
            const QColor colour = shot.pixelColor(left, y);
            bool even = colour != rows && colour != face;
            for (int x = left; even && x <= right; ++x)
                even = shot.pixelColor(x, y) == colour;
            if (even)
                return true;
        }
        return false;
    }

    // The design's own text size: the windows keep their design sizes there.
    static bool atDesignDpi()
    {
        return QGuiApplication::primaryScreen()->logicalDotsPerInchY() <= 96;
    }

    // `hiddenUnder` lies under another control on purpose.
    static void expectWhole(QWidget &window, const QString &hiddenUnder = {})
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // as before painting
        QStringList problems = LayoutProbe::problems(&window);
        if (!hiddenUnder.isEmpty())
            problems.removeIf([&](const QString &p) { return p.contains(hiddenUnder); });
        QCOMPARE(problems.join("; "), QString());
    }

private slots:
    // The windows are looked at in the fonts the program's start installs, whatever runs first.
    void initTestCase() { installFontSubstitutes(); }

    // Each phase's status, the longest taking two lines, above the bar and not under it.
    void theLoadingScreenShowsEachStatusWhole()
    {
        TDM dm;
        TfrmStart screen(dm);
        screen.timer.stop(); // the test moves through the phases itself
        for (int phase = 0; phase < TfrmStart::PhaseCount; ++phase) {
            expectWhole(screen);
            QVERIFY(screen.width() >= 339 && screen.height() >= 163);
            screen.timerTimer();
        }
    }

    // Every step in the main window, with the side panel and the buttons: reached along the
    // general path, then answered as `answers` say (the notices of step 150 show only then).
    void theStepShowsItsTextAndControlsWhole_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("answers");
        for (int tag : {100, 110, 115, 120, 130, 150, 200, 210, 220, 230, 300, 310})
            QTest::addRow("%d", tag) << tag << QStringList();
        QTest::newRow("140") << 130 << QStringList{"consent:no", ">"};
        QTest::newRow("150, a foreigner with a document")
            << 150 << QStringList{"citizen:no", "doc:yes"};
        QTest::newRow("150, a foreigner without one") << 150 << QStringList{"citizen:no", "doc:no"};
        QTest::newRow("900") << 130 << QStringList{"consent:no", ">", "confirm:no", ">"};
    }

    void theStepShowsItsTextAndControlsWhole()
    {
        QFETCH(int, tag);
        QFETCH(QStringList, answers);
        Wizard w;
        w.walkTo(tag);
        for (const QString &answer : answers)
            QVERIFY(w.perform(answer));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(LayoutProbe::problems(w.frm.get()).join("; "), QString());
        // The design's size at 96 dpi; larger only as larger text needs.
        if (atDesignDpi())
            QCOMPARE(w.frm->size(), QSize(835, 515));
    }

    void thePickerShowsItsListsAndButtonsWhole_data()
    {
        QTest::addColumn<bool>("school");
        QTest::newRow("territory") << false;
        QTest::newRow("school") << true;
    }

    void thePickerShowsItsListsAndButtonsWhole()
    {
        QFETCH(bool, school);
        PickerFixture f;
        QStringList problems;
        QStringList cutNames;
        bool frameClosed = false;
        const auto look = [&](PickerForm &form, QTreeView *tree) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            problems = LayoutProbe::problems(&form);
            cutNames = cutRows(tree);
            frameClosed = bottomLineShown(form, tree);
        };
        f.lookAtPicker(school, look);
        QCOMPARE(problems.join("; "), QString());
        QCOMPARE(cutNames.join("; "), QString());
        QVERIFY2(frameClosed, "the tree's frame has no bottom line");
    }

    // Before the place of residence is known, and with the regional centre's link under the
    // portal's.
    void theAboutBoxShowsItsTextWhole_data()
    {
        QTest::addColumn<QVariant>("place");
        QTest::newRow("no place yet") << QVariant();
        QTest::newRow("Вінницька область") << QVariant("0500000000");
    }

    void theAboutBoxShowsItsTextWhole()
    {
        QFETCH(QVariant, place);
        TDM dm;
        dm.openAllTables();
        fillRecord(dm, {{"TerPlace", place}});
        TfrmAbout box(dm);
        expectWhole(box);
        QCOMPARE(box.hlRegCenter->isVisible(), !place.isNull());
        if (atDesignDpi())
            QCOMPARE(box.size(), QSize(337, 197));
    }

    void theMessageDialogHoldsItsText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString longText = "Служба друку не відповідає: надрукувати документи зараз не "
                                 "вдасться, але їх можна зберегти у PDF.\n"
                                 "Продовжувати, незважаючи на це?";
        QTest::newRow("error") << int(TfrmDoalog::Error) << "Неправильно введена дата!";
        QTest::newRow("question") << int(TfrmDoalog::Confirmation) << longText;
        QTest::newRow("information") << int(TfrmDoalog::Information) << longText;
    }

    void theMessageDialogHoldsItsText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        TfrmDoalog dialog(text, TfrmDoalog::Kind(kind));
        expectWhole(dialog, "edEnter"); // the box that holds the keyboard, behind the button
    }
};

QTEST_MAIN(tst_LargeText)
#include "tst_LargeText.moc"
