/*
 * Runs on the window's thread, apart from WaitScreen::current. createWindow builds the window
 * through a backend, and tick then runs on each timer message. A tick polls input into the queue,
 * picks up fields the owner has written, redraws when something changed, advances the fade-in and
 * updates the button state and dragging. onMouse records presses and releases that tick acts on.
 * m_layout holds the layout of the last frame drawn, and the hit tests rely on it.
 */
#include "waitwindow/TThreadWindow.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

// The window on the thread's side: created after the interval, ticked, faded in, painted and
// placed.

WaitScreen WaitScreen::current()
{
    WaitScreen screen;
    // Without a primary screen the 1024×768 default geometry stays.
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screen.geometry = primary->geometry();
    screen.smallCaptionHeight = QFontMetrics(QGuiApplication::font()).height();
    return screen;
}

void TThreadWindow::createWindow()
{
    ThreadEvent &allocate = namedEvent(QStringLiteral("EventAllocateTThreadWindow"));
    // Window creation is serialized on this named event, which is set again on both success and
    // failure.
    if (!allocate.wait(m_waitBoundMs))
        throw EThreadWindow::timeout();
    try {
        destroyWindow();
        // A negative size means the default of 32. A size of 0 means no icon is made and none is
        // drawn.
        if (fIconSize < 0)
            fIconSize = 32;
        if (fIcon.isNull() && fIconSize > 0)
            fIcon = WaitWindowPainter::defaultIcon(fIconSize);
        if (fBoundsRect.isEmpty())
            fBoundsRect = GetDefaultRect();
        m_backend = makeWaitWindowBackend();
        m_fading = fAlphaShow;
        // Fading starts at opacity 1 and rises toward fAlphaBlendValue in tick.
        m_backend->create(fBoundsRect, m_fading ? 1 : fAlphaBlendValue);
        fHandleCreatedTick = m_clock.elapsed();
        m_windowExists = true;
        m_dirty = true;
        redraw();
    } catch (const std::exception &error) {
        // Released before the rethrow so the next creator is not left waiting.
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
        // For example, 250 ms into the 1000 ms fade with a target of 255 gives qRound(63.75) = 64.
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
    // The mouse point is in screen coordinates; subtracting the window's top-left makes it
    // relative to the layout.
    const bool overButton = m_layout.ButtonRect.toQRect().contains(m_mouse - fBoundsRect.topLeft());
    if (overButton) {
        fStateButton |= WaitWindowPainter::StateHot;
    } else {
        fStateButton &= ~WaitWindowPainter::StateHot;
        // Once canceled, the button keeps its pressed look.
        if (!fCanceled)
            fStateButton &= ~WaitWindowPainter::StatePressed;
    }
    if (before != fStateButton)
        redraw();
    if (fHotPoint != QPoint(-1, -1) && m_mouse != fHotPoint) {
        // Moving: callers wait until the window stands still again.
        fHandleCreated.reset();
        // The window moves by the mouse's movement since the last tick. fHotPoint is set by a
        // press outside the button.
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
            // A press on the button starts no drag.
            fHotPoint = QPoint(-1, -1);
            redraw();
        } else {
            fHotPoint = m_mouse;
        }
    } else if (message.msg == Msg::ButtonUp) {
        fHotPoint = QPoint(-1, -1);
        // Cancels only when both the press and the release were on the button.
        if (overButton && (fStateButton & WaitWindowPainter::StatePressed))
            fCanceled = true;
        else if (!fCanceled)
            fStateButton &= ~WaitWindowPainter::StatePressed;
        redraw();
    }
}

void TThreadWindow::CollectChanges()
{
    // Each atomic is read once into a local and compared with its last-seen copy. Only differences
    // mark the frame dirty.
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
        // Recomputed on every tick from the wall clock, but a redraw follows only when the text
        // itself changes.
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
        // Disabling the window also drops any drag in progress.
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
    // Measured on a fixed sample so the timer's space does not change with its digits.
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
    // A size of 0 hides the icon even if an image is set.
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
    // Text wraps within half the screen width. On 1024×768, W = 1024, H = 512, and the box may be
    // up to 512 wide.
    const QRect textBox =
        QFontMetrics(fFont).boundingRect(QRect(0, 0, W / 2, 2 * H), Qt::TextWordWrap, fText);
    const int icon = qMax(fIconSize < 0 ? 32 : fIconSize, 0);
    // With a 200×30 text box and a 32 icon: width 200+16+40 = 256, height max(30, 32)+16 = 48,
    // plus 16 with a percent bar, giving 64 at (384, 224).
    int width = textBox.width() + 16 + (icon > 0 ? icon + 8 : 0);
    int height = qMax(textBox.height(), icon) + 16 + (fPercent >= 0 ? 16 : 0);
    QRect rect((W - width) / 2, (H - height) / 2, width, height);
    // The button row and the caption add height after positioning, so the top edge stays where it
    // was placed.
    if (fEnabled)
        rect.setHeight(rect.height() + QFontMetrics(fFont).height() + 12);
    if (!fCaption.isEmpty())
        rect.setHeight(rect.height() + QFontMetrics(fCaptionFont).height() + 4);
    return m_options.placement ? m_options.placement(rect) : rect;
}
