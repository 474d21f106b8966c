// What the Result cell draws over its own paint for the lane marks a trace left
// in it: per lane a coloured vertical band, an arrow head at the derived nutrient
// and a short tick at each contributor (left for a stored value, right for a
// derived one). Pixels of the cell's device; the pane's painter draws the list.
#pragma once

#include <QVector>
#include <cstdint>
#include <vector>

struct LaneStroke {
    enum Kind {
        Band,     // filled 1 pixel wide from (x1, y1) to (x1 + 1, y2)
        Line,     // 1-pixel solid line from (x1, y1) to (x2, y1)
        Triangle, // filled arrow head pointing right, 6 by 6, left edge x1, centred between y1 and y2
    };
    Kind kind = Line;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    uint32_t colour = 0; // 0xRRGGBB
    friend bool operator==(const LaneStroke &, const LaneStroke &) = default;
};

namespace LaneStrokes {

// The colour of lane i, by i modulo 8.
uint32_t LaneColour(int32_t lane);
// x of lane i: 4 pixels from the cell's left, 15 apart.
int32_t LaneX(int32_t left, int32_t lane);

// The strokes of one Result cell, lanes from the highest down to lane 0.
// derived tells whether the row's own value was derived (its contributor tick
// goes right). No marks, no strokes.
std::vector<LaneStroke> StrokesFor(const QVector<int32_t> &marks, int32_t left, int32_t top, int32_t right,
                                   int32_t bottom, bool derived);

} // namespace LaneStrokes
