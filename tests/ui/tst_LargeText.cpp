#include "data/TDM.h"
#include "tests/support/LayoutProbe.h"
#include "tests/support/WizardFixture.h"
#include "ui/TfrmDoalog.h"
#include "ui/TfrmStart.h"

#include <QLabel>
#include <QTest>

// Run at 96, 120 and 144 dpi (QT_FONT_DPI, the desktop's larger text with scaling off): the
// windows grow with their text, and nothing in them is cut or covered.
class tst_LargeText : public QObject {
    Q_OBJECT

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

    // The steps whose text scrolls in its view and whose controls lie below it.
    void theStepShowsItsTextAndControlsWhole_data()
    {
        QTest::addColumn<int>("tag");
        for (int tag : {110, 115, 120, 220, 230, 310})
            QTest::addRow("%d", tag) << tag;
    }

    void theStepShowsItsTextAndControlsWhole()
    {
        QFETCH(int, tag);
        Wizard w;
        w.walkTo(tag);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(LayoutProbe::problems(w.frm->activePage()).join("; "), QString());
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
