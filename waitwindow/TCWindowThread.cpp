/*
 * Owns the wait window from the main thread: the settings live here while no window exists, and a
 * window made from them lives on its own thread. setVisible(true) creates a TThreadWindow, shows
 * it and pushes every setting to it; setVisible(false) copies the window's live values back and
 * then destroys it. Each setter stores the value and, only if it changed, hands it to any live
 * window. Getters read the live window while there is one. An error that ended the window's thread
 * is thrown from DestroyWindowObject.
 */
#include "waitwindow/TCWindowThread.h"

#include "waitwindow/WaitWindowAccessible.h"

TThreadWindow::Placement componentPlacement(TPosWindowThread position, const QRect &storedBounds,
                                            const WaitScreen &screen)
{
    // The placement reads only copied values, so it can run on the window's thread.
    return [position, storedBounds, screen](const QRect &baseRule) {
        QRect rect = baseRule;
        // Each positive stored dimension replaces the base rule's on its own. With stored bounds
        // 0×120, the base width is kept and the height becomes 120.
        if (storedBounds.width() > 0)
            rect.setWidth(storedBounds.width());
        if (storedBounds.height() > 0)
            rect.setHeight(storedBounds.height());
        const QRect &area = screen.geometry;
        const int c = screen.smallCaptionHeight;
        switch (position) {
        case pwtDesigned:
            // A designed position with no stored size falls through to the default placement.
            if (storedBounds.width() > 0 || storedBounds.height() > 0) {
                rect.moveTopLeft(storedBounds.topLeft());
                break;
            }
            [[fallthrough]];
        case pwtDefault:
            // On a 1024×768 area, a 300×100 window goes to (362, 222): it is centred across and
            // placed a third of the way down.
            rect.moveTopLeft(
                QPoint((area.width() - rect.width()) / 2, (area.height() - rect.height()) / 3));
            break;
        case pwtTopLeft:
            rect.moveTopLeft(QPoint(c, c));
            break;
        case pwtBottomRight:
            // With a caption height of 15 on 1024×768, the bottom-right corner lands at (1008,
            // 737). A window wider than the area is then pinned to the left edge.
            rect.moveBottomRight(QPoint(area.width() - c - 1, area.height() - 2 * c - 1));
            if (rect.left() < 0)
                rect.moveLeft(0);
            break;
        }
        return rect;
    };
}

TCWindowThread::TCWindowThread(QObject *parent)
    : QObject(parent)
{
    WaitWindowAccessible::install();
}

TCWindowThread::~TCWindowThread()
{
    // Ends the window's thread while this object is still whole. Unlike DestroyWindowObject,
    // nothing is copied back and no error is thrown.
    m_window.reset();
}

void TCWindowThread::setVisible(bool visible)
{
    // Compared before m_busy is overwritten, so the notification fires only on a real change and
    // only after applyVisible returns.
    const bool changed = visible != m_busy;
    m_busy = visible;
    applyVisible(visible);
    if (changed)
        WaitWindowAccessible::busyChanged(*this);
}

void TCWindowThread::applyVisible(bool visible)
{
    if (visible) {
        // A window that exists but no longer reports itself visible is destroyed first, which
        // collects its settings and any error, and then a fresh one is created.
        if (m_window && !m_window->isVisibleWindow())
            DestroyWindowObject();
        if (!m_window)
            CreateWindowObject();
    } else {
        // Hiding may throw the ended thread's error.
        DestroyWindowObject();
    }
}

bool TCWindowThread::Visible() const
{
    // Asks the window, unlike Busy, which records only what the owner requested.
    return m_window && m_window->isVisibleWindow();
}

void TCWindowThread::CreateWindowObject()
{
    TThreadWindow::Options options;
    // The screen is read here on the calling thread, because the window's thread never queries
    // screens.
    options.screen = WaitScreen::current();
    options.placement = componentPlacement(m_settings.position, m_settings.bounds, options.screen);
    // The text goes into the constructor so the thread never starts with an empty message.
    m_window = std::make_unique<TThreadWindow>(m_settings.text, std::move(options));
    try {
        // Show starts the thread and waits for its handshake; the settings below then cross to it
        // as messages.
        m_window->Show();
        m_window->setCanceledByOwner(m_settings.canceled);
        m_window->fInterval = m_settings.interval;
        m_window->fAlphaShow = m_settings.alphaShow;
        m_window->setColor(m_settings.color);
        m_window->setCaptionColor(m_settings.captionColor);
        m_window->setText(m_settings.text);
        m_window->setCaption(m_settings.caption);
        m_window->fEnabled = m_settings.enabled;
        m_window->fCtl3D = m_settings.ctl3d;
        m_window->fPercent = m_settings.percent;
        m_window->fStartTime = m_settings.startTime;
        // Widened before multiplying: 3,000,000 s is 3,000,000,000 ms, which is past int's range.
        m_window->fTotalTime = qint64(m_settings.totalTimeSec) * 1000;
        m_window->setIconSize(m_settings.iconSize);
        if (!m_settings.useSysFont) {
            sendFonts();
            sendFontColors();
        }
        m_window->setIcon(m_settings.icon);
        // A designed position takes the stored rectangle as it is. Otherwise a stored size makes
        // the window ask for its default rectangle again, which the placement sizes from the
        // stored bounds.
        if (m_settings.position == pwtDesigned)
            m_window->setBoundsRect(m_settings.bounds);
        else if (m_settings.bounds.width() > 0 && m_settings.bounds.height() > 0)
            m_window->setBoundsRect(m_window->defaultRect());
    } catch (...) {
        // Destroying the half-made window joins its thread before the error propagates.
        m_window.reset();
        throw;
    }
}

void TCWindowThread::DestroyWindowObject()
{
    if (!m_window)
        return;
    // The window's current settings become the component's again, without echoing them back.
    m_settings.text = m_window->text();
    m_settings.caption = m_window->caption();
    m_settings.interval = m_window->fInterval;
    m_settings.enabled = m_window->fEnabled;
    m_settings.canceled = m_window->fCanceled;
    m_settings.ctl3d = m_window->fCtl3D;
    m_settings.percent = m_window->fPercent;
    m_settings.startTime = m_window->fStartTime;
    m_settings.bounds = m_window->boundsRect();
    // Read before the reset, because the window object and its error go with it.
    const QString error = m_window->errorText();
    const QString kind = m_window->errorClass();
    // The window's destructor stops its thread and joins it.
    m_window.reset();
    // An error that ended the window's thread reaches the owner once the thread is gone.
    if (!kind.isEmpty())
        throw EThreadWindow(QStringLiteral("Во время работы потока возникла ошибка %1\n%2")
                                .arg(kind, error)
                                .toStdString());
}

namespace {

// Stores a changed setting and hands it on to the window, if one exists.
template <typename T, typename HandOn> void update(T &stored, const T &value, HandOn handOn)
{
    // An equal value does nothing, so setting the same text again raises no textChanged.
    if (stored == value)
        return;
    stored = value;
    handOn();
}

} // namespace

void TCWindowThread::setInterval(int ms)
{
    update(m_settings.interval, ms, [&] {
        if (m_window)
            m_window->fInterval = ms;
    });
}

void TCWindowThread::setEnabled(bool enabled)
{
    update(m_settings.enabled, enabled, [&] {
        if (m_window)
            m_window->fEnabled = enabled;
    });
}

void TCWindowThread::setPercent(int percent)
{
    update(m_settings.percent, percent, [&] {
        if (m_window)
            m_window->fPercent = percent;
    });
}

void TCWindowThread::setCtl3d(bool ctl3d)
{
    update(m_settings.ctl3d, ctl3d, [&] {
        if (m_window)
            m_window->fCtl3D = ctl3d;
    });
}

void TCWindowThread::setAlphaShow(bool alphaShow)
{
    update(m_settings.alphaShow, alphaShow, [&] {
        if (m_window)
            m_window->fAlphaShow = alphaShow;
    });
}

void TCWindowThread::setStartTime(qint64 msSinceEpoch)
{
    update(m_settings.startTime, msSinceEpoch, [&] {
        if (m_window)
            m_window->fStartTime = msSinceEpoch;
    });
}

void TCWindowThread::setText(const QString &text)
{
    update(m_settings.text, text, [&] {
        if (m_window)
            m_window->setText(text);
        // Reported whenever the text changes, with or without a window.
        WaitWindowAccessible::textChanged(*this);
    });
}

void TCWindowThread::setCaption(const QString &caption)
{
    update(m_settings.caption, caption, [&] {
        if (m_window)
            m_window->setCaption(caption);
    });
}

void TCWindowThread::setColor(const QColor &color)
{
    update(m_settings.color, color, [&] {
        if (m_window)
            m_window->setColor(color);
    });
}

void TCWindowThread::setCaptionColor(const QColor &color)
{
    update(m_settings.captionColor, color, [&] {
        if (m_window)
            m_window->setCaptionColor(color);
    });
}

void TCWindowThread::setIconSize(int size)
{
    update(m_settings.iconSize, size, [&] {
        if (m_window)
            m_window->setIconSize(size);
    });
}

void TCWindowThread::setBoundsRect(const QRect &bounds)
{
    update(m_settings.bounds, bounds, [&] {
        if (m_window)
            m_window->setBoundsRect(bounds);
    });
}

void TCWindowThread::setFonts(const QFont &text, const QFont &caption, const QFont &timer)
{
    m_settings.textFont = text;
    m_settings.captionFont = caption;
    m_settings.countdownFont = timer;
    // The fonts are always stored. With system fonts in use they are not sent, and turning
    // setUseSysFont off later sends nothing until the next window is created.
    if (m_window && !m_settings.useSysFont)
        sendFonts();
}

void TCWindowThread::sendFonts()
{
    m_window->setFont(TThreadWindow::FontRole::Text, m_settings.textFont);
    m_window->setFont(TThreadWindow::FontRole::Caption, m_settings.captionFont);
    m_window->setFont(TThreadWindow::FontRole::Countdown, m_settings.countdownFont);
}

void TCWindowThread::setFontColors(const QColor &text, const QColor &caption)
{
    m_settings.textColor = text;
    m_settings.captionTextColor = caption;
    if (m_window && !m_settings.useSysFont)
        sendFontColors();
}

void TCWindowThread::sendFontColors()
{
    m_window->setTextColor(m_settings.textColor);
    m_window->setCaptionTextColor(m_settings.captionTextColor);
}

void TCWindowThread::setIcon(const QImage &icon)
{
    m_settings.icon = icon;
    // Not compared first: every call reaches the window.
    if (m_window)
        m_window->setIcon(icon);
}

void TCWindowThread::setTotalTimeSec(int seconds)
{
    m_settings.totalTimeSec = seconds;
    if (m_window)
        m_window->fTotalTime = qint64(seconds) * 1000;
}

void TCWindowThread::setCanceled(bool canceled)
{
    // While a window exists, its flag is the one Canceled reads; DestroyWindowObject copies it
    // back into the settings.
    if (m_window) {
        m_window->setCanceledByOwner(canceled);
        return;
    }
    m_settings.canceled = canceled;
}

bool TCWindowThread::Canceled() const
{
    // The window's thread sets fCanceled when the cancel button is released, so the live value is
    // read.
    return m_window ? m_window->fCanceled.load() : m_settings.canceled;
}

int TCWindowThread::Interval() const
{
    return m_window ? m_window->fInterval.load() : m_settings.interval;
}

bool TCWindowThread::Enabled() const
{
    return m_window ? m_window->fEnabled.load() : m_settings.enabled;
}

int TCWindowThread::Percent() const
{
    return m_window ? m_window->fPercent.load() : m_settings.percent;
}

QString TCWindowThread::Text() const
{
    // These two go through a cross-thread call and can throw a timeout.
    return m_window ? m_window->text() : m_settings.text;
}

QRect TCWindowThread::BoundsRect() const
{
    // Dragging moves the window on its thread, so the live rectangle is asked for.
    return m_window ? m_window->boundsRect() : m_settings.bounds;
}
