/*
 * Serves the wait window's "get" and "set" property messages on the window's own thread. The
 * owner's getters and setters wrap `get` and `set`, which turn a Property code into a GetProperty
 * or SetProperty message and send it through `call`. `handleProperty` then reads or replaces the
 * matching field. Changes that alter the picture raise `m_dirty`. Bounds and opacity are also
 * passed to the backend while a window exists.
 */
#include "waitwindow/TThreadWindow.h"

#include <QImage>

// The properties the "get" and "set" messages carry: handled on the window's thread, asked for
// by the owner through the cross-thread call.

namespace {

// A "set" message's value stored in its place; whether it changed what the window shows.
template <typename T> bool assign(T &target, const T &value)
{
    // Comparing first lets callers raise m_dirty only on a real change: setting the same text
    // twice returns false the second time.
    if (target == value)
        return false;
    target = value;
    return true;
}

// Maps a font role to its property code. Text, and any role value outside the three named ones,
// leaves the switch and gets TextFont.
TThreadWindow::Property fontProperty(TThreadWindow::FontRole role)
{
    switch (role) {
    case TThreadWindow::FontRole::Caption:
        return TThreadWindow::Property::CaptionFont;
    case TThreadWindow::FontRole::Countdown:
        return TThreadWindow::Property::CountdownFont;
    case TThreadWindow::FontRole::Text:
        break;
    }
    return TThreadWindow::Property::TextFont;
}

} // namespace

// With set false the value is ignored and only the current field is returned. With set true it is
// stored first, so a set also answers with what now holds.
QVariant TThreadWindow::handleProperty(bool set, quint32 code, const QVariant &value)
{
    // Colours raise m_dirty on every call, get or set, changed or not. Fonts and texts below do so
    // only when a set changed them.
    const auto colour = [&](QColor &target) -> QVariant {
        if (set)
            assign(target, value.value<QColor>());
        m_dirty = true;
        return target;
    };
    const auto font = [&](QFont &target) -> QVariant {
        if (set && assign(target, value.value<QFont>()))
            m_dirty = true;
        return target;
    };
    const auto text = [&](QString &target) -> QVariant {
        if (set && assign(target, value.toString()))
            m_dirty = true;
        return target;
    };
    switch (Property(code)) {
    case Property::Visible:
        if (set) {
            fVisible = value.toBool();
            // A window made visible while its opacity is 0 and no fade-in is asked for would stay
            // unseen, so it is made fully opaque.
            if (fVisible && !fAlphaShow && fAlphaBlendValue == 0)
                fAlphaBlendValue = 255;
        }
        return bool(fVisible);
    case Property::Color:
        return colour(fColor);
    case Property::CaptionColor:
        return colour(fCaptionColor);
    case Property::TextColor:
        return colour(fFontColor);
    case Property::CaptionTextColor:
        return colour(fCaptionFontColor);
    case Property::Icon:
        if (set) {
            const QImage icon = value.value<QImage>();
            // A size never set (negative) becomes 32 before the picture is chosen. qMax keeps the
            // default icon at least 1 pixel even for a size of 0.
            if (fIconSize < 0)
                fIconSize = 32; // a standard large icon, as message boxes show
            // No picture of its own (or an unusable one): the default one at the current size.
            fIcon = icon.isNull() ? WaitWindowPainter::defaultIcon(qMax(fIconSize, 1)) : icon;
            m_dirty = true;
        }
        return fIcon;
    case Property::TextFont:
        return font(fFont);
    case Property::CaptionFont:
        return font(fCaptionFont);
    case Property::CountdownFont:
        return font(fTimerFont);
    case Property::IconSize:
        if (set) {
            fIconSize = value.toInt();
            // A new size replaces any picture of the owner's with the default one drawn at that
            // size.
            fIcon = WaitWindowPainter::defaultIcon(qMax(fIconSize, 1));
        }
        m_dirty = true;
        return fIconSize;
    case Property::Bounds:
        if (set) {
            fBoundsRect = value.toRect();
            // Before the window exists only the stored rectangle changes; the backend is moved
            // only while it has a window.
            if (m_windowExists)
                m_backend->move(fBoundsRect);
            m_dirty = true;
        }
        return fBoundsRect;
    case Property::Text:
        return text(fText);
    case Property::Caption:
        return text(fCaption);
    case Property::AlphaBlend:
        if (set) {
            // Clamped to the backend's range: 300 is stored as 255, and -5 as 0. During a fade the
            // value is only stored, not sent.
            fAlphaBlendValue = qBound(0, value.toInt(), 255);
            if (m_windowExists && !m_fading)
                m_backend->setOpacity(fAlphaBlendValue);
        }
        return fAlphaBlendValue;
    case Property::Canceled:
        if (set) {
            fCanceled = value.toBool();
            // Cancelling sets the pressed bit in the button state and uncancelling clears it. The
            // other bits, hot and disabled, are kept.
            fStateButton = fCanceled ? (fStateButton | WaitWindowPainter::StatePressed)
                                     : (fStateButton & ~WaitWindowPainter::StatePressed);
            m_dirty = true;
        }
        return bool(fCanceled);
    case Property::DefaultRect:
        return GetDefaultRect();
    }
    // Any code outside the enumeration reaches here, and the exception names the code.
    throw EThreadWindow(QStringLiteral("Неверное значение параметра %1 (%2)")
                            .arg(QStringLiteral("Code"))
                            .arg(code)
                            .toStdString());
}

QVariant TThreadWindow::get(Property property)
{
    // The code travels as a GetProperty message through call, and handleProperty answers it on the
    // window's thread.
    return call(Msg::GetProperty, quint32(property));
}

void TThreadWindow::set(Property property, const QVariant &value)
{
    // The answer of a SetProperty message is dropped.
    call(Msg::SetProperty, quint32(property), value);
}

void TThreadWindow::setVisible(bool visible)
{
    set(Property::Visible, visible);
}

bool TThreadWindow::isVisibleWindow()
{
    return get(Property::Visible).toBool();
}

void TThreadWindow::setText(const QString &text)
{
    set(Property::Text, text);
}

QString TThreadWindow::text()
{
    return get(Property::Text).toString();
}

void TThreadWindow::setCaption(const QString &caption)
{
    set(Property::Caption, caption);
}

QString TThreadWindow::caption()
{
    return get(Property::Caption).toString();
}

void TThreadWindow::setColor(const QColor &color)
{
    set(Property::Color, color);
}

void TThreadWindow::setCaptionColor(const QColor &color)
{
    set(Property::CaptionColor, color);
}

void TThreadWindow::setIconSize(int size)
{
    set(Property::IconSize, size);
}

void TThreadWindow::setBoundsRect(const QRect &bounds)
{
    set(Property::Bounds, bounds);
}

QRect TThreadWindow::boundsRect()
{
    return get(Property::Bounds).toRect();
}

void TThreadWindow::setCanceledByOwner(bool canceled)
{
    set(Property::Canceled, canceled);
}

void TThreadWindow::setIcon(const QImage &icon)
{
    set(Property::Icon, icon);
}

// The role picks the property, so one setter serves all three fonts.
void TThreadWindow::setFont(FontRole role, const QFont &font)
{
    set(fontProperty(role), font);
}

void TThreadWindow::setTextColor(const QColor &color)
{
    set(Property::TextColor, color);
}

void TThreadWindow::setCaptionTextColor(const QColor &color)
{
    set(Property::CaptionTextColor, color);
}

QRect TThreadWindow::defaultRect()
{
    return get(Property::DefaultRect).toRect();
}
