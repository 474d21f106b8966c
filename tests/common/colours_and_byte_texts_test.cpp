// Colour components and shifts for owner-drawn rows; texts as zero-terminated bytes.
#include "CommonTestSupport.h"

#include "common/Colours.h"

using namespace GlobalX;

// A colour is either plain RGB or a system colour marked by the top bit. A system colour has no
// components of its own, so each one reads -1.
TEST(Colours, ComponentsAndSystemColours)
{
    int r, g, b;
    bool system;
    SplitColour(RgbClamped(255, 128, 0), r, g, b, system);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(system);
    // 0x8000000F does not fit a signed 32-bit literal, hence the cast; the value is negative.
    const int32_t buttonFace = static_cast<int32_t>(0x8000000F);
    SplitColour(buttonFace, r, g, b, system);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(b, -1);
    EXPECT_TRUE(system);
    // Red sits in the lowest byte and blue in the third: 0x102030 has red 0x30, green 0x20 and
    // blue 0x10.
    EXPECT_EQ(RedOf(0x102030), 0x30);
    EXPECT_EQ(GreenOf(0x102030), 0x20);
    EXPECT_EQ(BlueOf(0x102030), 0x10);
    EXPECT_EQ(BlueOf(buttonFace), -1);
}

TEST(Colours, ShiftsClampEachComponent)
{
    EXPECT_EQ(ShiftColour(RgbClamped(250, 250, 250), 20), RgbClamped(255, 255, 255));
    // 250 - 260 is -10, which clamps to 0 in each component instead of borrowing from its
    // neighbour.
    EXPECT_EQ(ShiftColour(RgbClamped(250, 250, 250), -260), 0);
    EXPECT_EQ(ShiftColour(RgbClamped(10, 100, 200), 10), RgbClamped(20, 110, 210));
    // A system colour comes back unshifted.
    EXPECT_EQ(ShiftColour(static_cast<int32_t>(0x80000005), 40), static_cast<int32_t>(0x80000005));
    EXPECT_EQ(ClampColourComponent(-3), 0);
    EXPECT_EQ(ClampColourComponent(256), 255);
    EXPECT_EQ(RgbClamped(300, -1, 255), 0xFF00FF);
}

TEST(ByteTexts, SizedInThousandsAndZeroTerminated)
{
    // The array grows by a further 1000 once text and zero byte fill a thousand: 998 + 1 = 999
    // stays at 1001, 999 + 1 = 1000 goes to 2001.
    struct Case {
        int length, arraySize;
    } cases[] = {{0, 1001}, {998, 1001}, {999, 2001}, {1998, 2001}, {1999, 3001}};
    for (const Case &c : cases) {
        QByteArray bytes;
        TextToBytes(QString(c.length, QLatin1Char('a')), bytes);
        EXPECT_EQ(bytes.size(), c.arraySize) << c.length;
        EXPECT_EQ(bytes.at(c.length), '\0');
        QString back;
        ZeroTerminatedToText(bytes, back);
        EXPECT_EQ(back.size(), c.length);
    }
    QByteArray bytes;
    TextToBytes("Cr\u00e8me", bytes);
    // The explicit length 6 keeps the zero byte in the expected value.
    EXPECT_EQ(bytes.left(6), QByteArray("Cr\xe8me\0", 6));
    QString text;
    BytesToText(bytes, 3, text);
    EXPECT_EQ(text, "Cr\u00e8");
    BytesToText(bytes, 0, text);
    EXPECT_EQ(text, "");
    BytesToText(bytes, 100, text);
    EXPECT_EQ(text, "Cr\u00e8me") << "stops at the zero byte";
    // The count 5 runs past three bytes that hold no zero, so the call throws rather than
    // returning a short text.
    EXPECT_THROW(BytesToText(QByteArray("abc"), 5, text), CxError);
    EXPECT_THROW(ZeroTerminatedToText(QByteArray("abc"), text), CxError);
}
