#include "waitwindow/TThreadWindow.h"

#include <QTest>

#include <thread>

// Wait windows made and ended many times while two threads of the owner's side call their
// properties at once. Run under the thread sanitizer by scripts/test: a race between the
// window's thread and its callers, or between the thread and a half-built or half-destroyed
// window, shows up there; a reply taken by the wrong caller shows up here.
class tst_WaitWindowStress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setWaitWindowBackendFactory([] {
            return std::make_unique<HeadlessWaitWindow>(
                std::make_shared<HeadlessWaitWindow::Record>());
        });
    }

    void everyCallerGetsItsOwnAnswer()
    {
        constexpr int kWindows = 1000;
        constexpr int kCallsEach = 10;
        int wrongAnswers = 0;
        for (int round = 0; round < kWindows; ++round) {
            TThreadWindow::Options options;
            options.screen = WaitScreen{QRect(0, 0, 1024, 768), 15};
            TThreadWindow window(QStringLiteral("0"), options);
            window.fInterval = round % 3; // sometimes the window is created while calls go on
            window.Show();
            const QRect bounds(10, 20, 285, 58);
            window.setBoundsRect(bounds);

            std::atomic<int> wrong{0};
            std::thread texts([&] {
                for (int call = 0; call < kCallsEach; ++call) {
                    const QString text = QString::number(call);
                    window.setCaption(text);
                    if (window.caption() != text)
                        ++wrong;
                }
            });
            std::thread rectangles([&] {
                for (int call = 0; call < kCallsEach; ++call)
                    if (window.boundsRect() != bounds || !window.isVisibleWindow())
                        ++wrong;
            });
            texts.join();
            rectangles.join();
            wrongAnswers += wrong;
        }
        QCOMPARE(wrongAnswers, 0);
    }

    void windowsEndedRightAfterTheyStart()
    {
        for (int round = 0; round < 3000; ++round) {
            TThreadWindow window{QString()};
            window.fInterval = 0;
            window.Show();
        }
    }
};

QTEST_MAIN(tst_WaitWindowStress)
#include "tst_WaitWindowStress.moc"
