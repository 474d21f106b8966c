// The lane drawing of a Result cell as strokes, so that the rule can be checked
// without a window and the pane's painter only replays them.
#include "overrides/LaneStrokes.h"

#include <array>
#include <cmath>

namespace LaneStrokes {

uint32_t LaneColour(int32_t lane)
{
    static constexpr std::array<uint32_t, 8> colours = {0xFF9B00, 0xFF0096, 0x9BFF00, 0x00FF9B,
                                                        0x9B00FF, 0x009BFF, 0x9B9BFF, 0x9BFF9B};
    // The double modulo keeps the index within 0 to 7 for negative lanes too: -1 gives 7, and 9
    // gives 1.
    return colours[size_t(((lane % 8) + 8) % 8)];
}

int32_t LaneX(int32_t left, int32_t lane) { return left + 4 + 15 * lane; }

std::vector<LaneStroke> StrokesFor(const QVector<int32_t> &marks, int32_t left, int32_t top, int32_t right,
                                   int32_t bottom, bool derived)
{
    std::vector<LaneStroke> strokes;
    // An odd height rounds the middle down the cell: top 0 and bottom 17 give 9.
    const auto mid = int32_t(top + std::lround((bottom - top) / 2.0));
    // Going from the highest lane down puts lower lanes later in the list, so they are painted
    // over higher ones where strokes meet.
    for (int32_t lane = int32_t(marks.size()) - 1; lane >= 0; --lane) {
        const int32_t flags = marks[lane];
        const int32_t x = LaneX(left, lane);
        const uint32_t colour = LaneColour(lane);
        auto band = [&](int32_t from, int32_t to) {
            strokes.push_back({LaneStroke::Band, x, from, x + 1, to, colour});
        };
        auto line = [&](int32_t from, int32_t to) {
            strokes.push_back({LaneStroke::Line, from, mid, to, mid, colour});
        };
        // The bits 1, 2, 4 and 8 are the values of LaneFlag written as literals, so both places
        // must change together. The derived nutrient's mark takes precedence over a contributor's.
        if (flags & 1) {
            strokes.push_back({LaneStroke::Triangle, x + 4, top, right, bottom, colour});
            line(x, x + 4);
            if (flags & 4)
                band(top, mid);
            if (flags & 8)
                band(mid, bottom);
        } else {
            if (flags & 4)
                band(top, mid);
            if (flags & 2) {
                if (derived)
                    line(x, x + 4);
                else
                    line(x - 4, x);
            }
            if (flags & 8)
                band(mid, bottom);
        }
    }
    return strokes;
}

} // namespace LaneStrokes
