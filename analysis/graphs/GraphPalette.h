// The sixteen colours a graph's points are painted with, by index, in the
// standard order: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
// 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 yellow, 15 white.
#pragma once

#include <QColor>
#include <array>

namespace GraphPalette {

inline constexpr int Count = 16;
// The colour of an index; indices outside 0 to 15 wrap around.
QColor Colour(int index);
const std::array<QColor, Count> &Colours();

} // namespace GraphPalette
