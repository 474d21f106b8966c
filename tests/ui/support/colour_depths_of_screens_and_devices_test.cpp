// Screens deeper than 24 bits read as 32-bit ones in every table of depths.
#include "ui/support/ColourDepth.h"

#include <gtest/gtest.h>

#include <QImage>

namespace UiSupportTest {
namespace {

TEST(ColourDepths, DeepScreensReadAsThirtyTwoBits)
{
    for (auto [bits, table] : {std::pair{0, 0}, {4, 4}, {8, 8}, {16, 16}, {24, 24}, {30, 32}, {32, 32}, {48, 32}})
        EXPECT_EQ(ColourDepth::TableDepth(bits), table) << bits;

    ColourDepth::SetScreenDepthForTests([] { return 30; });
    EXPECT_EQ(ColourDepth::ScreenDepth(), 32);
    ColourDepth::SetScreenDepthForTests(nullptr);

    const QImage lowColour(4, 4, QImage::Format_Indexed8);
    EXPECT_EQ(ColourDepth::DeviceDepth(&lowColour), 8);
    EXPECT_EQ(ColourDepth::DeviceDepth(nullptr), 0);
}

} // namespace
} // namespace UiSupportTest
