#include "waitwindow/TCWindowThread.h"

#include "waitwindow/WaitWindowAccessible.h"

TThreadWindow::Placement componentPlacement(TPosWindowThread position, const QRect &storedBounds,
                                            const WaitScreen &screen)
{
    return [position, storedBounds, screen](const QRect &baseRule) {
        QRect rect = baseRule;
        if (storedBounds.width() > 0)
            rect.setWidth(storedBounds.width());
        if (storedBounds.height() > 0)
            rect.setHeight(storedBounds.height());
        const QRect &area = screen.geometry;
        const int c = screen.smallCaptionHeight;
        switch (position) {
        case pwtDesigned:
            if (storedBounds.width() > 0 || storedBounds.height() > 0) {
                rect.moveTopLeft(storedBounds.topLeft());
                break;
            }
            [[fallthrough]];
        case pwtDefault:
            rect.moveTopLeft(
                QPoint((area.width() - rect.width()) / 2, (area.height() - rect.height()) / 3));
            break;
        case pwtTopLeft:
            rect.moveTopLeft(QPoint(c, c));
            break;
        case pwtBottomRight:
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
    m_window.reset();
}

void TCWindowThread::setVisible(bool visible)
{
    const bool changed = visible != m_busy;
    m_busy = visible;
    applyVisible(visible);
    if (changed)
        WaitWindowAccessible::busyChanged(*this);
}

void TCWindowThread::applyVisible(bool visible)
{
    if (visible) {
        if (m_window && !m_window->isVisibleWindow())
            DestroyWindowObject();
        if (!m_window)
            CreateWindowObject();
    } else {
        DestroyWindowObject();
    }
}

bool TCWindowThread::Visible() const
{
    return m_window && m_window->isVisibleWindow();
}

void TCWindowThread::CreateWindowObject()
{
    TThreadWindow::Options options;
    options.screen = WaitScreen::current();
    options.placement = componentPlacement(m_position, m_bounds, options.screen);
    m_window = std::make_unique<TThreadWindow>(m_text, std::move(options));
    try {
        m_window->Show();
        m_window->setCanceledByOwner(m_canceled);
        m_window->fInterval = m_interval;
        m_window->fAlphaShow = m_alphaShow;
        m_window->setColor(m_color);
        m_window->setCaptionColor(m_captionColor);
        m_window->setText(m_text);
        m_window->setCaption(m_caption);
        m_window->fEnabled = m_enabled;
        m_window->fCtl3D = m_ctl3d;
        m_window->fPercent = m_percent;
        m_window->fStartTime = m_startTime;
        m_window->fTotalTime = qint64(m_totalTimeSec) * 1000;
        m_window->setIconSize(m_iconSize);
        if (!m_useSysFont) {
            for (int which = 0; which < 3; ++which)
                m_window->setFont(which, m_fonts[which]);
            m_window->setFontColor(0, m_fontColors[0]);
            m_window->setFontColor(1, m_fontColors[1]);
        }
        m_window->setIcon(m_icon);
        if (m_position == pwtDesigned)
            m_window->setBoundsRect(m_bounds);
        else if (m_bounds.width() > 0 && m_bounds.height() > 0)
            m_window->setBoundsRect(m_window->defaultRect());
    } catch (...) {
        m_window.reset();
        throw;
    }
}

void TCWindowThread::DestroyWindowObject()
{
    if (!m_window)
        return;
    // The window's current settings become the component's again, without echoing them back.
    m_text = m_window->text();
    m_caption = m_window->caption();
    m_interval = m_window->fInterval;
    m_enabled = m_window->fEnabled;
    m_canceled = m_window->fCanceled;
    m_ctl3d = m_window->fCtl3D;
    m_percent = m_window->fPercent;
    m_startTime = m_window->fStartTime;
    m_bounds = m_window->boundsRect();
    const QString error = m_window->errorText();
    const QString kind = m_window->errorClass();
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
    if (stored == value)
        return;
    stored = value;
    handOn();
}

} // namespace

void TCWindowThread::setInterval(int ms)
{
    update(m_interval, ms, [&] {
        if (m_window)
            m_window->fInterval = ms;
    });
}

void TCWindowThread::setEnabled(bool enabled)
{
    update(m_enabled, enabled, [&] {
        if (m_window)
            m_window->fEnabled = enabled;
    });
}

void TCWindowThread::setPercent(int percent)
{
    update(m_percent, percent, [&] {
        if (m_window)
            m_window->fPercent = percent;
    });
}

void TCWindowThread::setCtl3d(bool ctl3d)
{
    update(m_ctl3d, ctl3d, [&] {
        if (m_window)
            m_window->fCtl3D = ctl3d;
    });
}

void TCWindowThread::setAlphaShow(bool alphaShow)
{
    update(m_alphaShow, alphaShow, [&] {
        if (m_window)
            m_window->fAlphaShow = alphaShow;
    });
}

void TCWindowThread::setStartTime(qint64 msSinceEpoch)
{
    update(m_startTime, msSinceEpoch, [&] {
        if (m_window)
            m_window->fStartTime = msSinceEpoch;
    });
}

void TCWindowThread::setText(const QString &text)
{
    update(m_text, text, [&] {
        if (m_window)
            m_window->setText(text);
        WaitWindowAccessible::textChanged(*this);
    });
}

void TCWindowThread::setCaption(const QString &caption)
{
    update(m_caption, caption, [&] {
        if (m_window)
            m_window->setCaption(caption);
    });
}

void TCWindowThread::setColor(const QColor &color)
{
    update(m_color, color, [&] {
        if (m_window)
            m_window->setColor(color);
    });
}

void TCWindowThread::setCaptionColor(const QColor &color)
{
    update(m_captionColor, color, [&] {
        if (m_window)
            m_window->setCaptionColor(color);
    });
}

void TCWindowThread::setIconSize(int size)
{
    update(m_iconSize, size, [&] {
        if (m_window)
            m_window->setIconSize(size);
    });
}

void TCWindowThread::setBoundsRect(const QRect &bounds)
{
    update(m_bounds, bounds, [&] {
        if (m_window)
            m_window->setBoundsRect(bounds);
    });
}

void TCWindowThread::setFonts(const QFont &text, const QFont &caption, const QFont &timer)
{
    m_fonts[0] = text;
    m_fonts[1] = caption;
    m_fonts[2] = timer;
    if (m_window && !m_useSysFont)
        for (int which = 0; which < 3; ++which)
            m_window->setFont(which, m_fonts[which]);
}

void TCWindowThread::setFontColors(const QColor &text, const QColor &caption)
{
    m_fontColors[0] = text;
    m_fontColors[1] = caption;
    if (m_window && !m_useSysFont) {
        m_window->setFontColor(0, text);
        m_window->setFontColor(1, caption);
    }
}

void TCWindowThread::setIcon(const QImage &icon)
{
    m_icon = icon;
    if (m_window)
        m_window->setIcon(icon);
}

void TCWindowThread::setTotalTimeSec(int seconds)
{
    m_totalTimeSec = seconds;
    if (m_window)
        m_window->fTotalTime = qint64(seconds) * 1000;
}

void TCWindowThread::setCanceled(bool canceled)
{
    if (m_window) {
        m_window->setCanceledByOwner(canceled);
        return;
    }
    m_canceled = canceled;
}

bool TCWindowThread::Canceled() const
{
    return m_window ? m_window->fCanceled.load() : m_canceled;
}

int TCWindowThread::Interval() const
{
    return m_window ? m_window->fInterval.load() : m_interval;
}

bool TCWindowThread::Enabled() const
{
    return m_window ? m_window->fEnabled.load() : m_enabled;
}

int TCWindowThread::Percent() const
{
    return m_window ? m_window->fPercent.load() : m_percent;
}

QString TCWindowThread::Text() const
{
    return m_window ? m_window->text() : m_text;
}

QRect TCWindowThread::BoundsRect() const
{
    return m_window ? m_window->boundsRect() : m_bounds;
}
