#include "data/TDM.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "preview/TfrmPreview.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/CardFixture.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/WizardFixture.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step200Page.h"
#include "wizard/StepPage.h"
#include "wizard/TfrmAbout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

// Large text on a small screen (the screen and the text size come from the test's environment:
// a laptop's 1024×768 at 144 dpi, 1366×768 at 192 dpi, 1366×768 scaled by 150 %): every
// window lies wholly on the screen's free area, its buttons whole inside it, and every control
// the keyboard reaches on a step can be brought into sight, the step scrolling where the screen
// cannot hold it.
class tst_SmallScreen : public QObject {
    Q_OBJECT

    static QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static QString describe(const QWidget *widget)
    {
        QString name = widget->objectName();
        if (name.isEmpty())
            name = widget->accessibleName();
        if (name.isEmpty())
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                name = button->text();
        return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(widget->metaObject()->className()), name);
    }

    // Whether the widget lies in content that scrolls, which shows what it must in its turn.
    static bool scrolled(const QWidget *widget, const QWidget *window)
    {
        for (const QWidget *at = widget->parentWidget(); at && at != window;
             at = at->parentWidget())
            if (qobject_cast<const QAbstractScrollArea *>(at))
                return true;
        return false;
    }

    // What of the window a person cannot reach: the window's part off the screen, and any
    // button outside scrolled content shown only in part (cut by the window's edge or covered
    // by what holds it).
    static QStringList unreachable(QWidget &window)
    {
        QStringList found;
        const QRect onScreen = window.frameGeometry();
        if (!freeArea().contains(onScreen))
            found << QStringLiteral("the window %1 lies beyond the screen's free area %2")
                         .arg(QDebug::toString(onScreen), QDebug::toString(freeArea()));
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(&window) || button->window() != &window
                || scrolled(button, &window))
                continue;
            if (button->visibleRegion().boundingRect() != button->rect())
                found << describe(button) + QStringLiteral(" is shown in part");
        }
        return found;
    }

    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    // A window shown on its own: nothing of it out of reach.
    static void expectReachable(QWidget &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QCOMPARE(unreachable(window).join("; "), QString());
    }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void everyStepFitsTheScreen_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("answers");
        for (int tag : {100, 110, 115, 120, 130, 150, 200, 210, 220, 230, 300, 310})
            QTest::addRow("%d", tag) << tag << QStringList();
        QTest::newRow("150, a foreigner with a document")
            << 150 << QStringList{"citizen:no", "doc:yes"};
        QTest::newRow("900") << 130 << QStringList{"consent:no", ">", "confirm:no", ">"};
    }

    void everyStepFitsTheScreen()
    {
        QFETCH(int, tag);
        QFETCH(QStringList, answers);
        Wizard w;
        w.walkTo(tag);
        for (const QString &answer : answers)
            QVERIFY(w.perform(answer));
        settle();
        QCOMPARE(unreachable(*w.frm).join("; "), QString());
        // Each control of the step, given the keyboard, comes into sight.
        auto *page = qobject_cast<StepPage *>(w.frm->pcSteps->currentWidget());
        QVERIFY(page);
        QApplication::setActiveWindow(w.frm.get()); // the walk's last list may have kept it
        QStringList hidden;
        for (QWidget *control : page->findChildren<QWidget *>()) {
            if (!control->isVisible() || !control->isEnabled()
                || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            // A list that opens as its box takes the keyboard is closed again: the box is
            // what is looked at, in the window that takes the keyboard again.
            control->setFocus(Qt::TabFocusReason);
            settle();
            if (QWidget *popup = QApplication::activePopupWidget()) {
                popup->close();
                QApplication::setActiveWindow(w.frm.get());
                control->setFocus(Qt::TabFocusReason);
                settle();
            }
            QCOMPARE(QApplication::focusWidget(), control);
            if (control->visibleRegion().isEmpty())
                hidden << describe(control);
        }
        QCOMPARE(hidden.join("; "), QString());
    }

    // The main data's fixed-width boxes grow with the text: every choice reads whole in them.
    void theMainDataBoxesShowEveryChoiceWhole()
    {
        Wizard w;
        w.walkTo(200);
        Step200Page &page = stepPage<Step200Page>(*w.frm);
        QStringList cut;
        for (QComboBox *box : {static_cast<QComboBox *>(page.Step200edRegion),
                               static_cast<QComboBox *>(page.Step200edDocType),
                               static_cast<QComboBox *>(page.Step200edBullLang)}) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            for (int row = 0; row < box->count(); ++row) {
                const QString text = box->itemText(row);
                if (box->fontMetrics().horizontalAdvance(text) > field.width())
                    cut << box->objectName() + QStringLiteral(": ") + text;
            }
        }
        QCOMPARE(cut.join("; "), QString());
    }

    void thePickerFitsTheScreen_data()
    {
        QTest::addColumn<bool>("school");
        QTest::newRow("territory") << false;
        QTest::newRow("school") << true;
    }

    void thePickerFitsTheScreen()
    {
        QFETCH(bool, school);
        PickerFixture f;
        QStringList problems;
        f.lookAtPicker(school, [&](PickerForm &form, UnitTree *) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            settle();
            problems = unreachable(form);
        });
        QCOMPARE(problems.join("; "), QString());
    }

    void theAboutBoxFitsTheScreen()
    {
        TDM dm;
        dm.openAllTables();
        fillRecord(dm, {{"TerPlace", "0500000000"}});
        TfrmAbout box(dm);
        expectReachable(box);
    }

    // On a scaled screen the pictures are drawn for its pixels, not enlarged from the design's.
    void thePicturesAreDrawnForTheScreensPixels()
    {
        TDM dm;
        dm.openAllTables();
        TfrmAbout box(dm);
        TfrmDoalog dialog(QStringLiteral("Повідомлення"), TfrmDoalog::Information);
        for (const QLabel *picture : {box.imInfo, dialog.im}) {
            const qreal ratio = picture->devicePixelRatioF();
            QCOMPARE(picture->pixmap().devicePixelRatio(), ratio);
            QCOMPARE(picture->pixmap().width(), qRound(picture->width() * ratio));
        }
    }

    void theMessageDialogFitsTheScreen()
    {
        TfrmDoalog dialog(QStringLiteral("Служба друку не відповідає: надрукувати документи зараз "
                                         "не вдасться, але їх можна зберегти у PDF.\n"
                                         "Продовжувати, незважаючи на це?"),
                          TfrmDoalog::Confirmation);
        expectReachable(dialog);
    }

    void thePreviewFitsTheScreen()
    {
        TDM dm;
        dm.openAllTables();
        TfrmPreview preview(reports().rptInstruction, dm, {ErrorDlg, WarningDlg});
        expectReachable(preview);
    }
};

QTEST_MAIN(tst_SmallScreen)
#include "tst_SmallScreen.moc"
