/*
 * Builds piece shapes from the text table and maps colour indices to colours. shape() reads the 4
 * x 4 pattern for a kind and rotation, and Shape::lowestFilledRow tells nextfigure how far down a
 * piece reaches in its box.
 */
#include "game/TetrisShapes.h"

namespace TetrisShapes {

namespace {

// Four rows of four cells from the top, a hash sign for a filled cell, rows after slashes.
constexpr const char *kShapes[KindCount][RotationCount] = {
    {"##../.##./..../....", ".#../##../#.../....", "##../.##./..../....", ".#../##../#.../...."},
    {".##./##../..../....", "#.../##../.#../....", ".##./##../..../....", "#.../##../.#../...."},
    {".#../###./..../....", ".#../.##./.#../....", "..../###./.#../....", ".#../##../.#../...."},
    {"..../####/..../....", ".#../.#../.#../.#..", "..../####/..../....", ".#../.#../.#../.#.."},
    {"##../##../..../....", "##../##../..../....", "##../##../..../....", "##../##../..../...."},
    {"##../.#../.#../....", "..#./###./..../....", "#.../#.../##../....", "###./#.../..../...."},
    {"##../#.../#.../....", "###./..#./..../....", ".#../.#../##../....", "#.../###./..../...."},
    {".#../###./.#../....", ".#../###./.#../....", ".#../###./.#../....", ".#../###./.#../...."},
    {"###./#.#./..../....", "##../.#../##../....", "#.#./###./..../....", "##../#.../##../...."},
    {"#.../..../..../....", "#.../..../..../....", "#.../..../..../....", "#.../..../..../...."},
    {"#.../#.../..../....", "##../..../..../....", "#.../#.../..../....", "##../..../..../...."},
};

// Indexed by colour(); every entry has alpha 0xFF.
constexpr QRgb kColours[ColourCount] = {
    0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF, 0xFF008000, 0xFF00FF00, 0xFF800000,
    0xFF000080, 0xFF808000, 0xFF800080, 0xFFFF0000, 0xFF008080, 0xFFFFFF00,
};

} // namespace

int Shape::lowestFilledRow() const
{
    int lowest = 0;
    // forEachFilled visits rows from the top, so the last i seen is the lowest. For example, the
    // straight piece lying flat gives 2 and standing upright gives 4.
    forEachFilled([&lowest](int i, int) { lowest = i; });
    return lowest;
}

Shape shape(int kind, int rotation)
{
    Shape result;
    // Out-of-range input returns the empty box instead of reading past the table.
    if (kind < 1 || kind > KindCount || rotation < 1 || rotation > RotationCount)
        return result;
    const char *rows = kShapes[kind - 1][rotation - 1];
    for (int i = 1; i <= BoxSize; ++i)
        for (int j = 1; j <= BoxSize; ++j)
            if (rows[(i - 1) * (BoxSize + 1) + j - 1] == '#')
                result.fill(i, j);
    return result;
}

QRgb colour(int index)
{
    return index >= 0 && index < ColourCount ? kColours[index] : 0xFF000000;
}

} // namespace TetrisShapes
