#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// How the game's pictures show a cell: 15-pixel squares on a grey background, cell (row r,
// column c) at ((c - 1) * 15, (r - 1) * 15), so the hidden rows 0 and above fall outside.
namespace TetrisCells {

constexpr int Size = 15;
inline const QColor Background{0x80, 0x80, 0x80};

QRect squareOf(int row, int col);
// A block: its colour inside, lit from the top left, shaded at the bottom right.
void drawsquare(QPainter &painter, int row, int col, const QColor &colour);
void erasesquare(QPainter &painter, int row, int col);

} // namespace TetrisCells
