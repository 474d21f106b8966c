// Drawing helpers of the UI support library. Only the grey shades are here so
// far, written inline so that a caller needs no library of its own for them.
#pragma once

#include <QColor>

namespace DrawFunctions {

// The grey RGB(n, n, n); n is kept within 0 to 255.
inline QColor GreyColour(int n)
{
    const int level = n < 0 ? 0 : n > 255 ? 255 : n;
    return QColor(level, level, level);
}

} // namespace DrawFunctions
