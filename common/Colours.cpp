// Colour components and byte texts.
#include "common/Colours.h"

#include "common/Cp1252.h"
#include "common/CxError.h"

namespace GlobalX {

// Splits packed colours into components and rebuilds them within range, and turns texts into
// zero-terminated byte arrays and back. RedOf, GreenOf, BlueOf and ShiftColour all go through
// SplitColour, which gives -1 for each component of a system colour. BytesToText stops at a
// caller's limit, while ZeroTerminatedToText insists on a terminator.
void SplitColour(int32_t colour, int &red, int &green, int &blue, bool &isSystemColour)
{
    isSystemColour = (static_cast<uint32_t>(colour) & 0xFF000000u) != 0;
    if (isSystemColour) {
        red = green = blue = -1;
        return;
    }
    // The top byte is zero here, so the colour is not negative and division acts as a shift:
    // 0x00112233 gives 51, 34 and 17.
    red = colour & 255;
    green = (colour / 256) & 255;
    blue = (colour / 65536) & 255;
}

int RedOf(int32_t colour)
{
    int r, g, b;
    bool system;
    SplitColour(colour, r, g, b, system);
    return r;
}

int GreenOf(int32_t colour)
{
    int r, g, b;
    bool system;
    SplitColour(colour, r, g, b, system);
    return g;
}

int BlueOf(int32_t colour)
{
    int r, g, b;
    bool system;
    SplitColour(colour, r, g, b, system);
    return b;
}

int ClampColourComponent(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

int32_t RgbClamped(int red, int green, int blue)
{
    return ClampColourComponent(red) + ClampColourComponent(green) * 256 + ClampColourComponent(blue) * 65536;
}

int32_t ShiftColour(int32_t colour, int delta)
{
    int r, g, b;
    bool system;
    SplitColour(colour, r, g, b, system);
    if (system)
        return colour;
    return RgbClamped(r + delta, g + delta, b + delta);
}

void BytesToText(const QByteArray &bytes, int n, QString &text)
{
    QByteArray taken;
    for (int i = 0; i < n; ++i) {
        // Tested only when reached: an earlier zero byte ends the loop, so n may exceed the
        // array's size.
        if (i >= bytes.size())
            throw CxError(CxErr::SubscriptOutOfRange);
        if (bytes.at(i) == '\0')
            break;
        taken += bytes.at(i);
    }
    text = Cp1252::Decode(taken);
}

void ZeroTerminatedToText(const QByteArray &bytes, QString &text)
{
    const qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        throw CxError(CxErr::SubscriptOutOfRange);
    text = Cp1252::Decode(bytes.left(end));
}

void TextToBytes(const QString &text, QByteArray &bytes)
{
    const QByteArray encoded = Cp1252::Encode(text);
    qsizetype upper = 1000;
    // The terminator's slot counts as one more position in the growth test.
    while (encoded.size() + 1 >= upper)
        upper += 1000;
    // 999 encoded bytes make the test 1000 >= 1000, so upper is 2000 here; the zero fill supplies
    // the terminator.
    bytes = QByteArray(upper + 1, '\0');
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
}

} // namespace GlobalX
