/*
 * Paints single well cells with a QPainter: squareOf turns a 1-based (row, column) into its
 * 15-pixel square, drawsquare paints a bevelled block there and erasesquare fills it with the
 * background.
 */
#include "game/TetrisCells.h"

#include <QPainter>

namespace TetrisCells {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// A one-pixel line between two offsets inside the square at `origin`.
void line(QPainter &painter, QPoint origin, QPoint from, QPoint to, const QColor &colour)
{
    // The pen is replaced on every call; the save and restore in drawsquare put the caller's pen
    // back.
    painter.setPen(QPen(colour, 1));
    painter.drawLine(origin + from, origin + to);
}

} // namespace

QRect squareOf(int row, int col)
{
    // Row 1, column 1 lies at (0, 0); row 0 gives y = -15, off the top of the picture.
    return {(col - 1) * Size, (row - 1) * Size, Size, Size};
}

void drawsquare(QPainter &painter, int row, int col, const QColor &colour)
{
    painter.save();
    // Without antialiasing, the one-pixel lines stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint o = squareOf(row, col).topLeft();
    // The square spans offsets 0..14; lines at 0, 1, 13 and 14 form the bevel, and the 11 x 11
    // fill covers the inside, 2..12.
    painter.fillRect(QRect(o + QPoint(2, 2), QSize(11, 11)), colour);
    line(painter, o, {0, 0}, {14, 0}, kSilver);
    line(painter, o, {0, 0}, {0, 14}, kSilver);
    line(painter, o, {1, 1}, {13, 1}, Qt::white);
    line(painter, o, {1, 1}, {1, 13}, Qt::white);
    line(painter, o, {0, 14}, {14, 14}, Qt::black);
    line(painter, o, {14, 0}, {14, 14}, Qt::black);
    line(painter, o, {1, 13}, {13, 13}, Qt::black);
    line(painter, o, {13, 1}, {13, 13}, Qt::black);
    painter.restore();
}

void erasesquare(QPainter &painter, int row, int col)
{
    painter.fillRect(squareOf(row, col), Background);
}

} // namespace TetrisCells
