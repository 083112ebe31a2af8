/*
 * Runs the program's startup sequence against a printer list or print service set up for each
 * test, answers its questions through the dialog seam instead of a person, and records which
 * windows appear. cleanup clears both seams after every test. Startup::run must return 0 in every
 * case, whether the candidate goes on or refuses.
 */
#include "app/Startup.h"

#include "platform/PrintService.h"
#include "tests/support/SilentPrintService.h"
#include "ui/TfrmDoalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <cups/cups.h>

namespace {

// Records the class of every window shown, in order, and closes the main window once it is up.
class ShownWindows final : public QObject {
public:
    QStringList shown;

protected:
    // Returning false lets every event reach its window; the filter only watches.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            const QString name = watched->metaObject()->className();
            shown << name;
            // The zero-delay timer closes the main window after its show has finished, so no
            // person is needed to close it.
            if (name == "TfrmMain")
                QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        }
        return false;
    }
};

} // namespace

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Clears what each test set, so no answer or printer list carries into the next test.
        PrintService::setSource({});
        TfrmDoalog::seams().respond = nullptr;
    }

    void refusingToGoOnWithoutPrinterEndsAtOnce()
    {
        // The list holds only a virtual writer, which the rule checked in tst_StartupRules treats
        // as no printer and asks about.
        PrintService::setSource([] {
            return PrintService::Printers{PrintService::Answer::Printers,
                                          {"Microsoft XPS Document Writer"}};
        });
        QStringList questions;
        TfrmDoalog::seams().respond = [&](const QString &text, TfrmDoalog::Kind) {
            questions << text;
            // Answering No to the printer question must end startup with code 0 and without
            // showing any window.
            return int(TfrmDoalog::ResultNo);
        };
        ShownWindows windows;
        qApp->installEventFilter(&windows);
        QCOMPARE(Startup::run(*qApp), 0);
        qApp->removeEventFilter(&windows);
        QCOMPARE(questions, QStringList{"На вашому робочому місці не встановлено жодного "
                                        "принтера!\nПродовжувати, незважаючи на це?"});
        QVERIFY(windows.shown.isEmpty());
    }

    // The real print service of the process takes the connection and never answers: the
    // candidate hears of it within seconds, not after the minutes the toolkit would wait.
    void silentPrintServiceIsToldWithinSeconds()
    {
        SilentPrintService service;
        // A service that failed to bind would test refusal rather than silence, so the test stops
        // here.
        QVERIFY(service.isListening());
        QStringList questions;
        TfrmDoalog::seams().respond = [&](const QString &text, TfrmDoalog::Kind) {
            questions << text;
            return int(TfrmDoalog::ResultNo);
        };
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Startup::run(*qApp), 0);
        QCOMPARE_LT(clock.elapsed(), 20000);
        QCOMPARE(questions, QStringList{"Служба друку не відповідає: надрукувати документи зараз "
                                        "не вдасться, але їх можна зберегти у PDF.\n"
                                        "Продовжувати, незважаючи на це?"});
    }

    // The print service is named by a host whose name the name service never resolves (run by
    // tests/support/silent-name-service.sh): the first window still comes within seconds, and
    // the toolkit's own printer queries that follow wait for nothing.
    void silentNameServiceHoldsNoWindow()
    {
        // Outside the wrapper the host would not be held unresolved, so the test is skipped.
        if (!qEnvironmentVariableIsSet("KADO_IN_SILENT_NAMESPACE"))
            QSKIP("needs a silent name service: run through silent-name-service.sh");
        const QByteArray before = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", "printers.kado-test.example:631");
        // cupsSetServer(nullptr) drops the server CUPS holds in memory so that its next query
        // reads CUPS_SERVER again; the same call after restoring the variable undoes it.
        cupsSetServer(nullptr);
        QElapsedTimer clock;
        clock.start();
        qint64 firstWindow = -1;
        QStringList questions;
        TfrmDoalog::seams().respond = [&](const QString &text, TfrmDoalog::Kind) {
            // Only the first question's time is kept: it marks when the first window came.
            if (firstWindow < 0)
                firstWindow = clock.elapsed();
            questions << text;
            return int(TfrmDoalog::ResultYes);
        };
        ShownWindows windows;
        qApp->installEventFilter(&windows);
        QCOMPARE(Startup::run(*qApp), 0);
        qApp->removeEventFilter(&windows);
        // On failure the message shows the measured milliseconds; -1 means no question was asked
        // at all.
        QVERIFY2(firstWindow >= 0 && firstWindow < 6000, qPrintable(QString::number(firstWindow)));
        QCOMPARE(questions, QStringList{"Служба друку не відповідає: надрукувати документи зараз "
                                        "не вдасться, але їх можна зберегти у PDF.\n"
                                        "Продовжувати, незважаючи на це?"});
        QCOMPARE(windows.shown, (QStringList{"TfrmStart", "TfrmMain"}));
        clock.restart();
        // Both queries together must finish under 1000 ms while the unresolvable server is still
        // set.
        QPrinterInfo::availablePrinterNames();
        QPrinterInfo::defaultPrinterName();
        QCOMPARE_LT(clock.elapsed(), 1000);
        qputenv("CUPS_SERVER", before);
        cupsSetServer(nullptr);
    }

    void loadingScreenComesBeforeTheMainWindow_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<int>("questions");
        // With no printer the single question is answered Yes and startup goes on; with a real
        // printer name no question is asked.
        QTest::newRow("no printer, answered yes") << QStringList{} << 1;
        QTest::newRow("a real printer, no question") << QStringList{"HP LaserJet"} << 0;
    }

    void loadingScreenComesBeforeTheMainWindow()
    {
        QFETCH(QStringList, printers);
        QFETCH(int, questions);
        PrintService::setSource([printers] {
            return PrintService::Printers{PrintService::Answer::Printers, printers};
        });
        int asked = 0;
        TfrmDoalog::seams().respond = [&](const QString &, TfrmDoalog::Kind) {
            ++asked;
            return int(TfrmDoalog::ResultYes);
        };
        ShownWindows windows;
        qApp->installEventFilter(&windows);
        QCOMPARE(Startup::run(*qApp), 0);
        qApp->removeEventFilter(&windows);
        QCOMPARE(asked, questions);
        // Either way the loading screen's class comes first and the main window's second, with no
        // other window shown.
        QCOMPARE(windows.shown, (QStringList{"TfrmStart", "TfrmMain"}));
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
