/*
 * Draws the message-kind pictures into a pixmap. The pixmap has size × pixelRatio physical pixels,
 * and the painter is scaled so that every shape is placed on a 48-unit design square. For example,
 * size 48 at ratio 1.5 gives a 72-pixel pixmap drawn at scale 1.5. Kind 0 is a yellow triangle
 * with "!", kind 1 is a red circle with a white cross, kind 2 is a blue "i" bubble, and any other
 * value gives a green "?" bubble. drawBubble and drawSymbol share the layout in design units.
 */
#include "ui/MessagePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 48;

// The symbol is centred in the whole 48-unit square and then shifted by dy. A negative dy raises
// it and a positive dy lowers it.
void drawSymbol(QPainter &p, const QString &symbol, const QColor &colour, int pixelSize, int dy)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, dy, kSize, kSize), Qt::AlignCenter, symbol);
}

// Merges the ellipse and the tail into one path, so the outline is drawn round both with no seam
// where they overlap. The symbol is raised by 4 units, toward the ellipse's centre at y 21.
void drawBubble(QPainter &p, const QColor &fill, const QString &symbol)
{
    QPainterPath bubble;
    bubble.addEllipse(QRectF(3, 2, 42, 38));
    QPolygonF tail;
    tail << QPointF(12, 32) << QPointF(8, 46) << QPointF(24, 38);
    bubble.addPolygon(tail);
    p.setPen(QPen(fill.darker(140), 1.5));
    p.setBrush(fill);
    p.drawPath(bubble.simplified());
    drawSymbol(p, symbol, Qt::white, 28, -4);
}

} // namespace

namespace MessagePictures {

QPixmap picture(int kind, int size, qreal pixelRatio)
{
    // Rounded to whole pixels. At ratio 1.25, for example, size 48 gives 60 pixels.
    const int pixels = qRound(size * pixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The shapes are laid out on the design's 48-pixel square.
    p.scale(qreal(pixels) / kSize, qreal(pixels) / kSize);
    switch (kind) {
    case 0: { // warning
        QPolygonF triangle;
        triangle << QPointF(24, 3) << QPointF(46, 44) << QPointF(2, 44);
        p.setPen(QPen(QColor(150, 110, 0), 2));
        p.setBrush(QColor(255, 204, 0));
        p.drawPolygon(triangle);
        // Lowered by 5 units into the wider lower part of the triangle.
        drawSymbol(p, QStringLiteral("!"), Qt::black, 28, 5);
        break;
    }
    case 1: // error
        p.setPen(QPen(QColor(140, 0, 0), 2));
        p.setBrush(QColor(220, 20, 20));
        p.drawEllipse(QRectF(3, 3, 42, 42));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(32, 32));
        p.drawLine(QPointF(32, 16), QPointF(16, 32));
        break;
    case 2: // information
        drawBubble(p, QColor(30, 90, 200), QStringLiteral("i"));
        break;
    default: // confirmation
        drawBubble(p, QColor(0, 128, 0), QStringLiteral("?"));
        break;
    }
    // Painting finishes before the ratio is set, so everything was drawn in raw pixels through the
    // scale.
    p.end();
    // The pixmap now reports size logical pixels, so a label shows it at its design size without
    // enlarging it.
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

} // namespace MessagePictures
