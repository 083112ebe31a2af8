/*
 * Tests TCWindowThread and TThreadWindow, a wait window run on a thread of its own, through the
 * headless backend. useHeadlessRecord installs a factory so each window made reports into one
 * mutex-guarded Record. The Record holds windows created, opacities, geometry and the last frame,
 * and it queues mouse input that the tests inject. Owner-side calls reach the thread as
 * ThreadMessages answered through promises. The tests cover the show interval, fade-in, window
 * reuse, mouse handling, time-outs, error reporting and text copies across threads.
 */
#include "data/TDM.h"
#include "waitwindow/TCWindowThread.h"

#include <QElapsedTimer>

#include <QTest>
#include <atomic>

namespace {

// Every window the test makes is headless and reports to this record.
std::shared_ptr<HeadlessWaitWindow::Record> useHeadlessRecord()
{
    // The factory lambda keeps its own shared_ptr, so the record outlives the test's copy for as
    // long as the factory is installed.
    auto record = std::make_shared<HeadlessWaitWindow::Record>();
    setWaitWindowBackendFactory([record] { return std::make_unique<HeadlessWaitWindow>(record); });
    return record;
}

// Read under the record's mutex because the window's thread writes these fields.
int windowsCreated(const std::shared_ptr<HeadlessWaitWindow::Record> &record)
{
    std::lock_guard lock(record->mutex);
    return record->windowsCreated;
}

// Returns a copy taken under the lock, so the caller's vector cannot change while it is inspected.
std::vector<int> opacities(const std::shared_ptr<HeadlessWaitWindow::Record> &record)
{
    std::lock_guard lock(record->mutex);
    return record->opacities;
}

// The input waits here until the window thread's next tick moves it into the thread's queue.
void inject(const std::shared_ptr<HeadlessWaitWindow::Record> &record, int message, QPoint at)
{
    std::lock_guard lock(record->mutex);
    record->pendingInput.append({message, at});
}

// True once the window's thread has handled every injected mouse message: a tick takes them
// out of the record into the thread's queue, and a property call posted after that is
// answered only when the queue before it is done.
bool inputHandled(TCWindowThread &wait, const std::shared_ptr<HeadlessWaitWindow::Record> &record)
{
    {
        std::lock_guard lock(record->mutex);
        if (!record->pendingInput.isEmpty())
            return false;
    }
    // The returned rectangle is not used; only the wait for the answer matters.
    wait.BoundsRect();
    return true;
}

// A shown window whose thread looks at every message first.
std::unique_ptr<TThreadWindow> shownWindow(TThreadWindow::MessageHook hook = {},
                                           int waitBoundMs = 20000)
{
    // The hook sees every message on the window's thread before it is handled. waitBoundMs is how
    // long an owner-side call waits for its reply before it fails.
    TThreadWindow::Options options;
    options.previewMessage = std::move(hook);
    options.waitBoundMs = waitBoundMs;
    auto window = std::make_unique<TThreadWindow>(QString(), std::move(options));
    window->Show();
    return window;
}

// A window at (100, 100), 285 x 90, shown; with `enabled` it has its cancel button and takes
// the mouse.
void showDesigned(TCWindowThread &wait, bool enabled,
                  const std::shared_ptr<HeadlessWaitWindow::Record> &record)
{
    // A 10 ms interval makes the window appear almost at once. The mouse coordinates in the tests
    // assume the window sits at the bounds rectangle set here.
    wait.setInterval(10);
    wait.setEnabled(enabled);
    wait.setBoundsRect(QRect(100, 100, 285, 90));
    wait.setPosition(pwtDesigned);
    wait.setVisible(true);
    // QTRY because the window is created on its thread only after the interval.
    QTRY_COMPARE(windowsCreated(record), 1);
}

} // namespace

class tst_WaitWindow : public QObject {
    Q_OBJECT

private slots:
    // Clearing the factory after each test keeps one test's record from receiving windows made by
    // later tests.
    void cleanup() { setWaitWindowBackendFactory({}); }

    void hideWithinTheIntervalCreatesNoWindow()
    {
        auto record = useHeadlessRecord();
        TCWindowThread wait;
        // The interval is far longer than the gap between show and hide.
        wait.setInterval(2000);
        wait.setVisible(true);
        wait.setVisible(false); // ends and joins the thread: no window can come later
        QCOMPARE(windowsCreated(record), 0);
    }

    void showsAfterTheIntervalAndFadesIn()
    {
        auto record = useHeadlessRecord();
        TDM dm;
        dm.InitWtWaitNotEnabled("Завантаження довідника");
        QTRY_COMPARE(windowsCreated(record), 1);
        // The fade-in is expected to reach full opacity, 255, within 3 s.
        QTRY_VERIFY_WITH_TIMEOUT(!opacities(record).empty() && opacities(record).back() == 255,
                                 3000);
        const std::vector<int> seen = opacities(record);
        QCOMPARE(seen.front(), 1);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QVERIFY(seen.size() > 5); // rising step by step, not at once
        {
            std::lock_guard lock(record->mutex);
            // The data module's window is 285 x 58, and the last frame drawn has the window's
            // size.
            QCOMPARE(record->rect.size(), QSize(285, 58));
            QCOMPARE(record->lastFrame.size(), QSize(285, 58));
        }
        dm.ResetWtWait();
        QVERIFY(!dm.wtWait.Window());
    }

    void newTextWhileShownReusesTheWindow()
    {
        auto record = useHeadlessRecord();
        TDM dm;
        dm.InitWtWaitNotEnabled("Завантаження довідника");
        QTRY_COMPARE(windowsCreated(record), 1);
        // After the new text the percent is expected back at 0, and windowsCreated stays 1: the
        // shown window is updated in place.
        dm.wtWait.setPercent(500);
        dm.InitWtWaitNotEnabled("Персоналізація довідника");
        QCOMPARE(dm.wtWait.Window()->text(), QString("Персоналізація довідника"));
        QCOMPARE(dm.wtWait.Percent(), 0);
        QCOMPARE(windowsCreated(record), 1);
        dm.ResetWtWait();
    }

    void resetWhileHiddenOnlyResetsTheSettings()
    {
        auto record = useHeadlessRecord();
        TDM dm;
        // With no window shown, reset only restores the defaults: percent -1, which means no bar,
        // the default text and 100 s total time.
        dm.wtWait.setPercent(300);
        dm.ResetWtWait();
        QVERIFY(!dm.wtWait.Window());
        QCOMPARE(dm.wtWait.Percent(), -1);
        QCOMPARE(dm.wtWait.Text(), QString("Дочекайтеся завершення операції"));
        QCOMPARE(dm.wtWait.TotalTimeSec(), 100);
        QCOMPARE(windowsCreated(record), 0);
    }

    void ownFontsIconAndColours()
    {
        auto record = useHeadlessRecord();
        TCWindowThread wait;
        wait.setInterval(10);
        // The system font is turned off so that the 20-pixel fonts and red text colour set next
        // are what the frame is drawn with.
        wait.setUseSysFont(false);
        QFont big;
        big.setPixelSize(20);
        wait.setFonts(big, big, big);
        wait.setFontColors(QColor(200, 0, 0), Qt::black);
        QImage square(32, 32, QImage::Format_ARGB32_Premultiplied);
        square.fill(QColor(0, 160, 0));
        wait.setIcon(square);
        wait.setBoundsRect(QRect(0, 0, 285, 58));
        wait.setPosition(pwtDesigned);
        wait.setVisible(true);
        QTRY_COMPARE(windowsCreated(record), 1);
        // Pixel (20, 20) lies inside the icon rectangle (8, 8)-(40, 40) of a 285 x 58 window, so
        // this waits for a frame that shows the green icon.
        QTRY_VERIFY([&] {
            std::lock_guard lock(record->mutex);
            return !record->lastFrame.isNull()
                   && record->lastFrame.pixelColor(20, 20) == QColor(0, 160, 0);
        }());
        bool redText = false;
        {
            std::lock_guard lock(record->mutex);
            const QImage &frame = record->lastFrame;
            // Scans from the text's left edge at 48 to the right margin at 277, and from 8 down to
            // 50. A pixel with red above 150 and green below 90 counts as red text, which
            // tolerates smoothed edges.
            for (int x = 48; x < 277 && !redText; ++x)
                for (int y = 8; y < 50 && !redText; ++y)
                    redText =
                        frame.pixelColor(x, y).red() > 150 && frame.pixelColor(x, y).green() < 90;
        }
        QVERIFY(redText);
        wait.setVisible(false);
    }

    void cancelButton_data()
    {
        QTest::addColumn<bool>("releaseOnButton");
        QTest::newRow("released on the button") << true;
        QTest::newRow("released elsewhere") << false;
    }

    void cancelButton()
    {
        QFETCH(bool, releaseOnButton);
        auto record = useHeadlessRecord();
        TCWindowThread wait;
        showDesigned(wait, true, record);
        // "Отмена" sits in the bottom-right corner, 8 pixels in.
        const QPoint button(100 + 285 - 20, 100 + 90 - 14);
        inject(record, Msg::ButtonDown, button);
        // (110, 110) is inside the window but away from the button; Canceled must become true only
        // when the release is on the button too.
        inject(record, Msg::ButtonUp, releaseOnButton ? button : QPoint(110, 110));
        // QTRY because the input reaches the thread only on its ticks.
        QTRY_VERIFY(inputHandled(wait, record));
        QCOMPARE(wait.Canceled(), releaseOnButton);
        wait.setVisible(false);
    }

    void draggingOnlyWhenEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("not enabled") << false;
    }

    void draggingOnlyWhenEnabled()
    {
        QFETCH(bool, enabled);
        auto record = useHeadlessRecord();
        TCWindowThread wait;
        showDesigned(wait, enabled, record);
        // Pressing at (110, 110) and moving to (140, 115) is an offset of (30, 5), which takes the
        // top-left from (100, 100) to (130, 105).
        inject(record, Msg::ButtonDown, QPoint(110, 110));
        inject(record, Msg::MouseMove, QPoint(140, 115));
        // When enabled, the move must be seen before the release is sent. When not enabled, the
        // window must stay at (100, 100) after all input.
        if (enabled)
            QTRY_COMPARE(wait.BoundsRect().topLeft(), QPoint(130, 105));
        inject(record, Msg::ButtonUp, QPoint(140, 115));
        QTRY_VERIFY(inputHandled(wait, record));
        QCOMPARE(wait.BoundsRect().topLeft(), enabled ? QPoint(130, 105) : QPoint(100, 100));
        wait.setVisible(false);
    }

    void lateAnswerRaisesTheTimeOut()
    {
        // The record itself is not needed; only the headless factory matters.
        useHeadlessRecord();
        // The thread answers property calls too late for the owner's bound.
        const auto window = shownWindow(
            [](const ThreadMessage &message) {
                // A 400 ms sleep exceeds the 100 ms bound given below, so the owner's setText
                // gives up and throws.
                if (message.msg == Msg::SetProperty)
                    QThread::msleep(400);
            },
            100);
        try {
            window->setText("x");
            QFAIL("no time-out");
        } catch (const EThreadWindow &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QString("Время ожидания истекло"));
        }
    }

    void onlyUserMessagesCrossThreads()
    {
        useHeadlessRecord();
        const auto window = shownWindow();
        // Msg::Timer is not a user message, so call must refuse it with EThreadWindow.
        QVERIFY_THROWS_EXCEPTION(EThreadWindow, window->call(Msg::Timer, 0));
    }

    // Text shares no buffer between the threads, either way.
    void textCrossesThreadsAsItsOwnCopy()
    {
        useHeadlessRecord();
        const QString text = QStringLiteral("Завантаження довідника");
        // Atomic because the hook writes it on the window's thread while the test reads it on its
        // own thread. The pointer is only compared, never read through.
        std::atomic<const QChar *> received{nullptr};
        const auto window = shownWindow([&](const ThreadMessage &message) {
            if (message.msg == Msg::SetProperty)
                received = message.lParam.toString().constData();
        });
        window->setText(text);
        QVERIFY(received.load());
        QVERIFY(received.load() != text.constData());

        // Exercises the answer path directly, without a thread: answer fulfils the promise, and
        // the value taken from the future must not share the sender's buffer.
        ThreadMessage question{Msg::GetProperty, 0, {}, std::make_shared<std::promise<QVariant>>()};
        auto answer = question.reply->get_future();
        question.answer(text);
        const QString answered = answer.get().toString();
        QCOMPARE(answered, text);
        QVERIFY(answered.constData() != text.constData());
    }

    void errorInTheThreadReachesTheOwnerWhenHidden()
    {
        auto record = useHeadlessRecord();
        TCWindowThread wait;
        wait.setInterval(10);
        wait.setVisible(true);
        QTRY_COMPARE(windowsCreated(record), 1);
        // An invalid property code fails inside the thread: the call still gets its (empty)
        // answer, the thread ends, and hiding the window reports the failure.
        QCOMPARE(wait.Window()->call(Msg::SetProperty, 99, 1), QVariant());
        QTRY_VERIFY(wait.Window()->isFinished());
        try {
            // The thread's failure is held until hide, then thrown with a message that joins the
            // error's class and text. Afterwards no window object remains.
            wait.setVisible(false);
            QFAIL("the thread's failure was not reported");
        } catch (const EThreadWindow &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString("Во время работы потока возникла ошибка EThreadWindow\n"
                             "Неверное значение параметра Code (99)"));
        }
        QVERIFY(!wait.Window());
    }

    void failingHookEndsTheThreadAndKeepsItsMessage()
    {
        useHeadlessRecord();
        const auto window = shownWindow([](const ThreadMessage &message) {
            if (message.msg == Msg::SetProperty)
                throw std::runtime_error("зламано");
        });
        // The hook throws std::runtime_error. The thread keeps its text and reports the class as
        // "Exception".
        window->setText("x"); // the reply comes back; the thread then ends
        QTRY_VERIFY(window->isFinished());
        QCOMPARE(window->errorText(), QString("зламано"));
        QCOMPARE(window->errorClass(), QString("Exception"));
    }

    void manyShowSetHideCycles()
    {
        auto record = useHeadlessRecord();
        TCWindowThread wait;
        // With a zero interval, each show can create a window at once. Each of the 2000 cycles
        // sets text and percent, with percent running 0 to 1000, between show and hide; Text
        // afterwards is the last value set.
        wait.setInterval(0);
        for (int cycle = 0; cycle < 2000; ++cycle) {
            wait.setVisible(true);
            wait.setText(QString::number(cycle));
            wait.setPercent(cycle % 1001);
            wait.setVisible(false);
        }
        QCOMPARE(wait.Text(), QString("1999"));
    }
};

QTEST_MAIN(tst_WaitWindow)
#include "tst_WaitWindow.moc"
