// The tree window's arrangement in twips.
#include "links/tree/IngredientTreeLayout.h"

#include <algorithm>

namespace IngredientTree {

// Pure arithmetic in twips that holds no state and clamps sizes at 0 when the window is too small:
// at 15 twips a pixel, an inner width of 5205 gives left 30 and width 5145.
TreeBox TreePlace(int32_t innerLeft, int32_t innerTop, int32_t innerWidth, int32_t innerHeight,
                  int32_t twipsPerPixelX, int32_t twipsPerPixelY)
{
    const int32_t px = 2 * twipsPerPixelX;
    const int32_t py = 2 * twipsPerPixelY;
    TreeBox box;
    box.left = innerLeft + px;
    box.top = innerTop;
    box.width = std::max(0, innerWidth - 2 * px);
    box.height = std::max(0, innerHeight - py - innerTop);
    return box;
}

int32_t FirstColumnWidth(int32_t gridWidth, int32_t valueColumnWidth)
{
    // A grid of 5000 beside a value column of 1000 leaves 3600.
    return std::max(0, gridWidth - valueColumnWidth - kColumnSlack);
}

} // namespace IngredientTree
