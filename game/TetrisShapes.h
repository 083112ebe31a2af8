#pragma once

#include <QRgb>

#include <array>

// The pieces of the falling-blocks game: eleven kinds in four rotations each, as 4 x 4 boxes,
// and the twelve colours a piece may get.
namespace TetrisShapes {

constexpr int KindCount = 11;
constexpr int RotationCount = 4;
constexpr int ColourCount = 12;
constexpr int BoxSize = 4;

// A shape's box; row i and column j are counted from 1 at the top left.
class Shape {
public:
    bool filled(int i, int j) const { return m_cells[i - 1][j - 1]; }
    void fill(int i, int j) { m_cells[i - 1][j - 1] = true; }
    // Calls f(i, j) for every filled cell, row by row from the top.
    template <typename F> void forEachFilled(F f) const
    {
        for (int i = 1; i <= BoxSize; ++i)
            for (int j = 1; j <= BoxSize; ++j)
                if (filled(i, j))
                    f(i, j);
    }
    // The index of the lowest row with a filled cell; 0 for an empty box.
    int lowestFilledRow() const;

private:
    std::array<std::array<bool, BoxSize>, BoxSize> m_cells{};
};

// kind 1..KindCount, rotation 1..RotationCount; out of range gives an empty box.
Shape shape(int kind, int rotation);
// index 0..ColourCount - 1 in the order aqua, blue, fuchsia, green, lime, maroon, navy, olive,
// purple, red, teal, yellow; out of range gives black.
QRgb colour(int index);

} // namespace TetrisShapes
