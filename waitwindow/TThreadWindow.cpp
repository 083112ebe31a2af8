#include "waitwindow/TThreadWindow.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

const char *const kTimeout = "Время ожидания истекло";

QString defaultMessage()
{
    return QStringLiteral("Дождитесь окончания текущей операции!");
}

quint32 code(int property, int sub = 0)
{
    return quint32(property) | (quint32(sub) << 16);
}

} // namespace

WaitScreen WaitScreen::current()
{
    WaitScreen screen;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screen.geometry = primary->geometry();
    screen.smallCaptionHeight = QFontMetrics(QGuiApplication::font()).height();
    return screen;
}

TThreadWindow::TThreadWindow(const QString &message)
    : TThreadWindow(message, Options())
{}

TThreadWindow::TThreadWindow(const QString &message, Options options)
    : m_options(std::move(options))
    , m_waitBoundMs(m_options.waitBoundMs)
    , fText(message.isEmpty() ? defaultMessage() : message)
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
        throw EThreadWindow(kTimeout);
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
            message.answer(handleProperty(message.msg == Msg::SetProperty,
                                          int(message.wParam & 0xFFFF), int(message.wParam >> 16),
                                          message.lParam));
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

QVariant TThreadWindow::handleProperty(bool set, int property, int sub, const QVariant &value)
{
    switch (property) {
    case pVisible:
        if (set) {
            fVisible = value.toBool();
            if (fVisible && !fAlphaShow && fAlphaBlendValue == 0)
                fAlphaBlendValue = 255;
        }
        return bool(fVisible);
    case pColor: {
        QColor &target = sub ? fCaptionColor : fColor;
        if (set)
            target = value.value<QColor>();
        m_dirty = true;
        return target;
    }
    case pFontColor: {
        QColor &target = sub ? fCaptionFontColor : fFontColor;
        if (set)
            target = value.value<QColor>();
        m_dirty = true;
        return target;
    }
    case pIcon: {
        if (set) {
            const QImage icon = value.value<QImage>();
            if (fIconSize < 0 || sub == 1)
                fIconSize = 32; // a standard large icon, as message boxes show
            // No picture of its own (or an unusable one): the default one at the current size.
            fIcon = icon.isNull() ? WaitWindowPainter::defaultIcon(qMax(fIconSize, 1)) : icon;
            m_dirty = true;
        }
        return fIcon;
    }
    case pFont: {
        QFont &target = sub == 2 ? fTimerFont : (sub == 1 ? fCaptionFont : fFont);
        if (set && target != value.value<QFont>()) {
            target = value.value<QFont>();
            m_dirty = true;
        }
        return target;
    }
    case pIconSize:
        if (set) {
            fIconSize = value.toInt();
            fIcon = WaitWindowPainter::defaultIcon(qMax(fIconSize, 1));
        }
        m_dirty = true;
        return fIconSize;
    case pBounds:
        if (set) {
            fBoundsRect = value.toRect();
            if (m_windowExists)
                m_backend->move(fBoundsRect);
            m_dirty = true;
        }
        return fBoundsRect;
    case pText: {
        QString &target = sub ? fCaption : fText;
        if (set && target != value.toString()) {
            target = value.toString();
            m_dirty = true;
        }
        return target;
    }
    case pAlphaBlend:
        if (set) {
            fAlphaBlendValue = qBound(0, value.toInt(), 255);
            if (m_windowExists && !m_fading)
                m_backend->setOpacity(fAlphaBlendValue);
        }
        return fAlphaBlendValue;
    case pCanceled:
        if (set) {
            fCanceled = value.toBool();
            fStateButton = fCanceled ? (fStateButton | WaitWindowPainter::StatePressed)
                                     : (fStateButton & ~WaitWindowPainter::StatePressed);
            m_dirty = true;
        }
        return bool(fCanceled);
    case pDefaultRect:
        return GetDefaultRect();
    default:
        throw EThreadWindow(QStringLiteral("Неверное значение параметра %1 (%2)")
                                .arg(QStringLiteral("Code"))
                                .arg(property)
                                .toStdString());
    }
}

void TThreadWindow::createWindow()
{
    ThreadEvent &allocate = namedEvent(QStringLiteral("EventAllocateTThreadWindow"));
    if (!allocate.wait(m_waitBoundMs))
        throw EThreadWindow(kTimeout);
    try {
        destroyWindow();
        if (fIconSize < 0)
            fIconSize = 32;
        if (fIcon.isNull() && fIconSize > 0)
            fIcon = WaitWindowPainter::defaultIcon(fIconSize);
        if (fBoundsRect.isEmpty())
            fBoundsRect = GetDefaultRect();
        m_backend = makeWaitWindowBackend();
        m_fading = fAlphaShow;
        m_backend->create(fBoundsRect, m_fading ? 1 : fAlphaBlendValue);
        fHandleCreatedTick = m_clock.elapsed();
        m_windowExists = true;
        m_dirty = true;
        redraw();
    } catch (const std::exception &error) {
        allocate.set();
        throw EThreadWindow(
            (QStringLiteral("ShowWND:\n") + QString::fromUtf8(error.what())).toStdString());
    }
    allocate.set();
}

void TThreadWindow::destroyWindow()
{
    if (!m_windowExists)
        return;
    m_backend->destroy();
    m_backend.reset();
    m_windowExists = false;
}

void TThreadWindow::tick()
{
    if (!m_windowExists)
        return;
    m_backend->pollInput(m_queue);
    CollectChanges();
    if (m_dirty)
        redraw();

    if (m_fading) {
        const double ratio =
            double(qAbs(m_clock.elapsed() - fHandleCreatedTick)) / fIntervalAlphaShow;
        if (ratio >= 1.0) {
            m_fading = false;
            m_backend->setOpacity(fAlphaBlendValue);
        } else {
            m_backend->setOpacity(qRound(fAlphaBlendValue * ratio));
        }
    }

    if (!fEnabled)
        return;
    const int before = fStateButton;
    const bool overButton = m_layout.ButtonRect.toQRect().contains(m_mouse - fBoundsRect.topLeft());
    if (overButton) {
        fStateButton |= WaitWindowPainter::StateHot;
    } else {
        fStateButton &= ~WaitWindowPainter::StateHot;
        if (!fCanceled)
            fStateButton &= ~WaitWindowPainter::StatePressed;
    }
    if (before != fStateButton)
        redraw();
    if (fHotPoint != QPoint(-1, -1) && m_mouse != fHotPoint) {
        // Moving: callers wait until the window stands still again.
        fHandleCreated.reset();
        fBoundsRect.translate(m_mouse - fHotPoint);
        fHotPoint = m_mouse;
        m_backend->move(fBoundsRect);
        fHandleCreated.set();
    }
}

void TThreadWindow::onMouse(const ThreadMessage &message)
{
    if (!fEnabled || !m_windowExists)
        return; // a disabled window takes no mouse input
    m_mouse = message.lParam.toPoint();
    const bool overButton = m_layout.ButtonRect.toQRect().contains(m_mouse - fBoundsRect.topLeft());
    if (message.msg == Msg::ButtonDown) {
        if (overButton) {
            fStateButton |= WaitWindowPainter::StatePressed;
            fHotPoint = QPoint(-1, -1);
            redraw();
        } else {
            fHotPoint = m_mouse;
        }
    } else if (message.msg == Msg::ButtonUp) {
        fHotPoint = QPoint(-1, -1);
        if (overButton && (fStateButton & WaitWindowPainter::StatePressed))
            fCanceled = true;
        else if (!fCanceled)
            fStateButton &= ~WaitWindowPainter::StatePressed;
        redraw();
    }
}

void TThreadWindow::CollectChanges()
{
    const int percent = fPercent;
    if (percent != fOldPercent) {
        m_dirty = true;
        fOldPercent = percent;
    }
    const qint64 start = fStartTime;
    if (start != fOldStartTime) {
        m_dirty = true;
        fOldStartTime = start;
    }
    if (start > 0) {
        const QString text =
            countdownText(start + fTotalTime - QDateTime::currentMSecsSinceEpoch());
        if (text != fOldTimeText) {
            m_dirty = true;
            fOldTimeText = text;
        }
    } else {
        fOldTimeText.clear();
    }
    const bool enabled = fEnabled;
    if (enabled != fOldEnabled) {
        m_dirty = true;
        if (!enabled)
            fHotPoint = QPoint(-1, -1);
        fOldEnabled = enabled;
    }
    if (fCtl3D != fOldCtl3d) {
        m_dirty = true;
        fOldCtl3d = fCtl3D;
    }
}

TElementPos TThreadWindow::layout() const
{
    WaitLayoutInput in;
    in.captionHeight = fCaption.isEmpty() ? 0 : QFontMetrics(fCaptionFont).height();
    in.iconSize = fIconSize;
    in.percent = fPercent;
    in.enabled = fEnabled;
    in.countdownRunning = fStartTime > 0;
    in.timerTextSize = QFontMetrics(fTimerFont).size(0, QStringLiteral("00:00:00"));
    in.buttonTextSize = QFontMetrics(fFont).size(0, WaitWindowPainter::cancelText());
    return CalcLayout(WinRect{0, 0, fBoundsRect.width(), fBoundsRect.height()}, in);
}

void TThreadWindow::redraw()
{
    if (!m_windowExists)
        return;
    WaitWindowLook look;
    look.size = fBoundsRect.size();
    m_layout = layout();
    look.layout = m_layout;
    look.color = fColor;
    look.fontColor = fFontColor;
    look.captionColor = fCaptionColor;
    look.captionFontColor = fCaptionFontColor;
    look.font = fFont;
    look.captionFont = fCaptionFont;
    look.timerFont = fTimerFont;
    look.text = fText;
    look.caption = fCaption;
    look.countdown = fOldTimeText;
    look.icon = fIconSize > 0 ? fIcon : QImage();
    look.percent = fPercent;
    look.enabled = fEnabled;
    look.ctl3d = fCtl3D;
    look.stateButton = fStateButton;
    m_backend->present(WaitWindowPainter::paint(look));
    m_dirty = false;
}

QRect TThreadWindow::GetDefaultRect()
{
    const QRect screen = m_options.screen.geometry;
    const int W = screen.width();
    const int H = screen.height() * 2 / 3;
    const QRect textBox =
        QFontMetrics(fFont).boundingRect(QRect(0, 0, W / 2, 2 * H), Qt::TextWordWrap, fText);
    const int icon = qMax(fIconSize < 0 ? 32 : fIconSize, 0);
    int width = textBox.width() + 16 + (icon > 0 ? icon + 8 : 0);
    int height = qMax(textBox.height(), icon) + 16 + (fPercent >= 0 ? 16 : 0);
    QRect rect((W - width) / 2, (H - height) / 2, width, height);
    if (fEnabled)
        rect.setHeight(rect.height() + QFontMetrics(fFont).height() + 12);
    if (!fCaption.isEmpty())
        rect.setHeight(rect.height() + QFontMetrics(fCaptionFont).height() + 4);
    return m_options.placement ? m_options.placement(rect) : rect;
}

// ---- the owner's side -------------------------------------------------------------------------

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
    const auto direct = [&] {
        return handleProperty(msg == Msg::SetProperty, int(wParam & 0xFFFF), int(wParam >> 16),
                              value);
    };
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
        throw EThreadWindow(kTimeout);
    // The thread answers on this call's own channel, then hands the lock on.
    auto reply = std::make_shared<std::promise<QVariant>>();
    std::future<QVariant> answer = reply->get_future();
    m_queue.post({msg, wParam, value, std::move(reply)});
    if (answer.wait_for(std::chrono::milliseconds(m_waitBoundMs)) != std::future_status::ready)
        throw EThreadWindow(kTimeout);
    return answer.get();
}

void TThreadWindow::setVisible(bool visible)
{
    call(Msg::SetProperty, code(pVisible), visible);
}

bool TThreadWindow::isVisibleWindow()
{
    return call(Msg::GetProperty, code(pVisible)).toBool();
}

void TThreadWindow::setText(const QString &text)
{
    call(Msg::SetProperty, code(pText), text);
}

QString TThreadWindow::text()
{
    return call(Msg::GetProperty, code(pText)).toString();
}

void TThreadWindow::setCaption(const QString &caption)
{
    call(Msg::SetProperty, code(pText, 1), caption);
}

QString TThreadWindow::caption()
{
    return call(Msg::GetProperty, code(pText, 1)).toString();
}

void TThreadWindow::setColor(const QColor &color)
{
    call(Msg::SetProperty, code(pColor), color);
}

void TThreadWindow::setCaptionColor(const QColor &color)
{
    call(Msg::SetProperty, code(pColor, 1), color);
}

void TThreadWindow::setIconSize(int size)
{
    call(Msg::SetProperty, code(pIconSize), size);
}

void TThreadWindow::setBoundsRect(const QRect &bounds)
{
    call(Msg::SetProperty, code(pBounds), bounds);
}

QRect TThreadWindow::boundsRect()
{
    return call(Msg::GetProperty, code(pBounds)).toRect();
}

void TThreadWindow::setCanceledByOwner(bool canceled)
{
    call(Msg::SetProperty, code(pCanceled), canceled);
}

void TThreadWindow::setIcon(const QImage &icon)
{
    call(Msg::SetProperty, code(pIcon), icon);
}

void TThreadWindow::setFont(int which, const QFont &font)
{
    call(Msg::SetProperty, code(pFont, which), font);
}

void TThreadWindow::setFontColor(int which, const QColor &color)
{
    call(Msg::SetProperty, code(pFontColor, which), color);
}

QRect TThreadWindow::defaultRect()
{
    return call(Msg::GetProperty, code(pDefaultRect)).toRect();
}
