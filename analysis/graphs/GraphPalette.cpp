// The palette in the order the fills' colour numbers count on.
#include "analysis/graphs/GraphPalette.h"

namespace GraphPalette {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::array<QColor, Count> &Colours()
{
    static const std::array<QColor, Count> colours{
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255),
    };
    return colours;
}

// The remainder of a negative number is negative in C++, hence the second step: -1 gives -1, then
// 15; 17 gives 1.
QColor Colour(int index) { return Colours()[size_t(((index % Count) + Count) % Count)]; }

} // namespace GraphPalette
