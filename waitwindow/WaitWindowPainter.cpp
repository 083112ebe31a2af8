/*
 * Renders one complete frame of the wait window into an image from a WaitWindowLook, whose layout
 * comes from CalcLayout. The background, frame, bar, icon, cancel button, caption, countdown and
 * text are painted in turn, so later elements cover earlier ones. defaultIcon draws the hourglass
 * used when the owner supplies no picture. cancelText is the button label, which also serves for
 * measuring it.
 */
#include "waitwindow/WaitWindowPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QColor shade(const QColor &c, int luminance)
{
    // A positive luminance lightens by that much over 100 (50 gives lighter(150)). A negative one
    // darkens by its magnitude (-50 gives darker(150)).
    return luminance >= 0 ? c.lighter(100 + luminance) : c.darker(100 - luminance);
}

// A two-pixel bevel: light above and left, dark below and right (the other way when sunken).
void bevel(QPainter &p, const QRect &rect, const QColor &background, bool sunken)
{
    const QColor light = shade(background, 50);
    const QColor dark = shade(background, -50);
    for (int k = 0; k < 2; ++k) {
        // Ring k is inset by k pixels. The extra -1 puts the right and bottom lines on the last
        // pixel inside, as QRect corners are inclusive.
        const QRect r = rect.adjusted(k, k, -1 - k, -1 - k);
        p.setPen(sunken ? dark : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(sunken ? light : dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void drawFrame(QPainter &p, const QRect &rect, const QColor &frame, const QColor &background,
               bool ctl3d)
{
    if (ctl3d) {
        p.fillRect(rect, background);
        bevel(p, rect, background, false);
        return;
    }
    // Four rings from the edge inward, the outermost strongest; the last fills the inside.
    QRect ring = rect;
    for (int k = 0; k < 4; ++k) {
        p.setPen(frameRingColour(frame, background, k));
        // Only the innermost rectangle is filled, so the outer three stay one-pixel outlines.
        p.setBrush(k == 3 ? QBrush(background) : Qt::NoBrush);
        p.drawRect(ring.adjusted(0, 0, -1, -1));
        ring.adjust(1, 1, -1, -1);
    }
}

void drawProgress(QPainter &p, const WinRect &bar, int percent, const QColor &background)
{
    const QRect outline = bar.toQRect();
    const QRect inner = outline.adjusted(1, 1, -1, -1);
    QColor fill = shade(background, 50);
    // Lightening a white background leaves it white, and the fill would vanish, so a darker shade
    // is used then.
    if (fill == background)
        fill = shade(background, -80);
    const int filled = progressFillWidth(percent, inner.width());
    p.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), fill);
    p.setPen(shade(background, -50));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outline.adjusted(0, 0, -1, -1));
}

void drawButton(QPainter &p, const WaitWindowLook &look)
{
    const QRect rect = look.layout.ButtonRect.toQRect();
    const bool pressed = look.stateButton & WaitWindowPainter::StatePressed;
    const bool hot = look.stateButton & WaitWindowPainter::StateHot;
    p.fillRect(rect, pressed ? shade(look.color, 12) : look.color);
    // A raised bevel for hot or 3D buttons, a sunken one when pressed, and otherwise a plain dark
    // outline.
    if (hot || pressed || look.ctl3d) {
        bevel(p, rect, look.color, pressed);
    } else {
        p.setPen(shade(look.color, -50));
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    QColor textColour = look.fontColor;
    if (look.stateButton & WaitWindowPainter::StateDisabled)
        textColour = Qt::gray;
    else if (hot)
        textColour = QColor(0, 102, 204);
    p.setPen(textColour);
    p.setFont(look.font);
    // The label moves one pixel down and right when pressed, so the button looks pushed in.
    p.drawText(rect.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter,
               WaitWindowPainter::cancelText());
}

} // namespace

namespace WaitWindowPainter {

QString cancelText()
{
    return QStringLiteral("Отмена");
}

QImage paint(const WaitWindowLook &look)
{
    // Every pixel starts as the background, so an element skipped for an empty rectangle leaves
    // plain background.
    QImage frame(look.size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(look.color);
    QPainter p(&frame);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The flat frame is always shaded from black toward the background.
    drawFrame(p, frame.rect(), Qt::black, look.color, look.ctl3d);

    const TElementPos &pos = look.layout;
    if (look.percent >= 0 && !pos.ProgressRect.isEmpty())
        drawProgress(p, pos.ProgressRect, look.percent, look.color);
    if (!look.icon.isNull() && !pos.IconRect.isEmpty())
        p.drawImage(pos.IconRect.toQRect(), look.icon);
    if (look.enabled && !pos.ButtonRect.isEmpty())
        drawButton(p, look);
    if (!look.caption.isEmpty() && !pos.CaptionRect.isEmpty()) {
        const QRect strip = pos.CaptionRect.toQRect();
        p.fillRect(strip, look.captionColor);
        p.setFont(look.captionFont);
        p.setPen(look.captionFontColor);
        p.drawText(
            strip, Qt::AlignCenter,
            QFontMetrics(look.captionFont).elidedText(look.caption, Qt::ElideRight, strip.width()));
    }
    if (!look.countdown.isEmpty()) {
        p.setFont(look.timerFont);
        p.setPen(look.fontColor);
        p.drawText(pos.Reserv.toQRect(), Qt::AlignHCenter | Qt::AlignTop, look.countdown);
    }
    p.setFont(look.font);
    p.setPen(look.fontColor);
    // Drawn last and only wrapped, never elided, so long text is clipped by TextRect's bottom and
    // can cover earlier elements inside it.
    p.drawText(pos.TextRect.toQRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, look.text);
    return frame;
}

QImage defaultIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a 32-unit square scaled to the requested size: 64 doubles every coordinate and pen
    // width.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.setBrush(QColor(250, 240, 200));
    QPainterPath glass;
    glass.moveTo(8, 4);
    glass.lineTo(24, 4);
    glass.lineTo(17, 16);
    glass.lineTo(24, 28);
    glass.lineTo(8, 28);
    glass.lineTo(15, 16);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 160, 40));
    p.drawPolygon(QPolygonF{QPointF(11, 26), QPointF(21, 26), QPointF(16, 19)});
    p.setPen(QPen(QColor(60, 60, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 4), QPointF(26, 4));
    p.drawLine(QPointF(6, 28), QPointF(26, 28));
    return icon;
}

} // namespace WaitWindowPainter
