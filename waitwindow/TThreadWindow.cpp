#include "waitwindow/TThreadWindow.h"

#include "waitwindow/WaitWindowSettings.h"

#include <QDeadlineTimer>

// The thread and the protocol between it and the owner: start, handshake, the message loop, and
// the cross-thread call with its lock and bounds. The window it shows is in
// TThreadWindowFrame.cpp, the properties the messages carry in TThreadWindowProperties.cpp.

TThreadWindow::TThreadWindow(const QString &message)
    : TThreadWindow(message, Options())
{}

TThreadWindow::TThreadWindow(const QString &message, Options options)
    : m_options(std::move(options))
    , m_waitBoundMs(m_options.waitBoundMs)
    , fText(message.isEmpty() ? kDefaultWaitMessage : message)
{
    fTimerFont.setFamily(QStringLiteral("DejaVu Sans"));
    fTimerFont.setPixelSize(8);
    fCaptionFont.setBold(true);
}

void TThreadWindow::Show()
{
    m_clock.start();
    // A plain thread: its start and its join are what the thread sanitizer sees, so every
    // access of the object before and after the thread's life is ordered with it. (Its priority
    // is left alone: under the default scheduler a raised priority changes nothing for a normal
    // thread.)
    m_thread = std::thread([this] {
        run();
        m_finished.store(true, std::memory_order_release);
    });
    // The handshake: the lock can be taken once the loop has taken its first message.
    if (!fBusy.wait(m_waitBoundMs))
        throw EThreadWindow::timeout();
    fBusy.set();
}

TThreadWindow::~TThreadWindow()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    postSelf(Msg::Null);
    m_thread.join();
}

bool TThreadWindow::isFinished() const
{
    return m_finished.load(std::memory_order_acquire);
}

QString TThreadWindow::errorText() const
{
    std::lock_guard lock(m_errorGuard);
    return fTextError;
}

QString TThreadWindow::errorClass() const
{
    std::lock_guard lock(m_errorGuard);
    return fErrorClass;
}

// ---- the thread -------------------------------------------------------------------------------

void TThreadWindow::run()
{
    try {
        while (!stopping()) {
            while (!fVisible && !stopping())
                handleOne();
            if (stopping())
                break;
            drainToEmptyMessage();

            fShowTick = m_clock.elapsed();
            if (fVisible && fInterval > 0) {
                m_timerMs = 10;
                m_nextTimer = m_clock.elapsed() + m_timerMs;
                while (!stopping() && fVisible
                       && qAbs(m_clock.elapsed() - fShowTick) <= fInterval.load())
                    handleOne();
            }
            fHandleCreated.reset();
            drainToEmptyMessage();
            m_timerMs = 0;

            if (!fVisible || stopping()) {
                fHandleCreated.set();
                continue;
            }
            createWindow();
            fHandleCreated.set();
            m_timerMs = 10;
            m_nextTimer = m_clock.elapsed() + m_timerMs;
            while (fVisible && !stopping())
                handleOne();
            m_timerMs = 0;
            destroyWindow();
            fVisible = false;
            fShowTick = 0;
        }
    } catch (const EThreadWindow &error) {
        std::lock_guard lock(m_errorGuard);
        fTextError = QString::fromUtf8(error.what());
        fErrorClass = QStringLiteral("EThreadWindow");
    } catch (const std::exception &error) {
        std::lock_guard lock(m_errorGuard);
        fTextError = QString::fromUtf8(error.what());
        fErrorClass = QStringLiteral("Exception");
    }
    destroyWindow();
    answerWaitingCalls();
    fHandleCreated.set();
    fBusy.set(); // a waiting owner is released either way
}

void TThreadWindow::answerWaitingCalls()
{
    // Calls posted after the loop ended get an empty answer at once instead of waiting out
    // their bound; the ended thread's error reaches the owner when it hides the window.
    for (const ThreadMessage &message : m_queue.takeAll())
        message.answer({});
}

void TThreadWindow::drainToEmptyMessage()
{
    postSelf(Msg::Null);
    while (!handleOne() && !stopping()) {
    }
}

bool TThreadWindow::handleOne()
{
    // Timer ticks have the lowest priority: a tick is made only when no other message waits,
    // so a call from the owner is never starved.
    const int timeout = m_timerMs > 0 ? int(qMax<qint64>(0, m_nextTimer - m_clock.elapsed())) : -1;
    std::optional<ThreadMessage> message = m_queue.wait(timeout);
    if (!message) {
        m_nextTimer = m_clock.elapsed() + m_timerMs;
        message = ThreadMessage{Msg::Timer, 0, {}, {}};
    }
    if (message->msg == Msg::Quit) {
        m_stopping = true;
        return false;
    }
    if (m_first) {
        m_first = false;
        fBusy.set();
    }
    if (stopping()) {
        message->answer({});
        return message->msg == Msg::Null;
    }
    if (message->msg == Msg::Timer) {
        // A tick runs only under the lock; while the owner holds it, the tick is dropped.
        if (fBusy.wait(10)) {
            tick();
            fBusy.set();
        }
        return false;
    }
    dispatch(*message);
    return message->msg == Msg::Null;
}

void TThreadWindow::dispatch(ThreadMessage &message)
{
    ++fCountInStack;
    const bool user = message.msg > Msg::User;
    try {
        if (m_options.previewMessage)
            m_options.previewMessage(message);
        if (message.msg == Msg::GetProperty || message.msg == Msg::SetProperty)
            message.answer(
                handleProperty(message.msg == Msg::SetProperty, message.wParam, message.lParam));
        else if (message.msg >= Msg::MouseMove && message.msg <= Msg::ButtonUp)
            onMouse(message);
    } catch (...) {
        // The caller gets an empty answer; the failure ends the thread and reaches the owner
        // when the window is hidden.
        if (message.reply)
            message.answer({});
        if (user && fCountInStack == 1)
            fBusy.set();
        --fCountInStack;
        throw;
    }
    // The reply hands the lock back to the owner that posted the message.
    if (user && fCountInStack == 1)
        fBusy.set();
    --fCountInStack;
}

bool TThreadWindow::lockBoth()
{
    QDeadlineTimer deadline(m_waitBoundMs);
    for (;;) {
        if (!fHandleCreated.wait(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
        if (!fBusy.wait(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
        if (fHandleCreated.isSet())
            return true;
        fBusy.set(); // the window started moving meanwhile: wait for it again
    }
}

QVariant TThreadWindow::call(int msg, quint32 wParam, const QVariant &value)
{
    const auto direct = [&] { return handleProperty(msg == Msg::SetProperty, wParam, value); };
    // Before the thread runs, on the thread itself, or once it has ended (everything it wrote
    // is then visible here), nobody else handles messages: the call is handled directly.
    if (!m_thread.joinable() || std::this_thread::get_id() == m_thread.get_id() || isFinished())
        return direct();
    if (msg <= Msg::User)
        throw EThreadWindow(QStringLiteral("Неверное значение параметра %1 (%2)")
                                .arg(QStringLiteral("MSG"))
                                .arg(msg)
                                .toStdString());
    if (!lockBoth())
        throw EThreadWindow::timeout();
    // The thread answers on this call's own channel, then hands the lock on.
    auto reply = std::make_shared<std::promise<QVariant>>();
    std::future<QVariant> answer = reply->get_future();
    m_queue.post({msg, wParam, value, std::move(reply)});
    if (answer.wait_for(std::chrono::milliseconds(m_waitBoundMs)) != std::future_status::ready)
        throw EThreadWindow::timeout();
    return answer.get();
}
