// The keys the filter box hands to the food list: a row with the arrows, ten
// rows with the page keys, and nothing for the keys that edit the text.
#include "TestSupport.h"

#include "pickers/ListKeys.h"

#include <gtest/gtest.h>

namespace TheFilterBoxMovesTheListTest {
namespace {

TEST(FilterBoxKeys, ArrowsByARowPagesByTen)
{
    const struct {
        int key;
        int32_t step;
    } cases[] = {
        {Qt::Key_Down, 1},  {Qt::Key_Up, -1},    {Qt::Key_PageDown, 10}, {Qt::Key_PageUp, -10},
        {Qt::Key_Left, 0},  {Qt::Key_Right, 0},  {Qt::Key_Home, 0},      {Qt::Key_End, 0},
        {Qt::Key_Return, 0}, {Qt::Key_Space, 0}, {Qt::Key_A, 0},         {Qt::Key_Shift, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListIndexStepForKey(c.key), c.step) << c.key;
}

} // namespace
} // namespace TheFilterBoxMovesTheListTest
