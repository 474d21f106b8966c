// Colour depths of the screen and of paint devices.
#include "ui/support/ColourDepth.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

namespace ColourDepth {

namespace {
// The override is a function-local static, built on first use. Handing it out by reference lets
// SetScreenDepthForTests replace what ScreenDepth reads.
std::function<int()> &screenOverride()
{
    static std::function<int()> depth;
    return depth;
}
} // namespace

int TableDepth(int bitsPerPixel)
{
    return bitsPerPixel > 24 ? 32 : bitsPerPixel;
}

int ScreenDepth()
{
    // An override wins over the real screen, yet its answer still passes through TableDepth, so 30
    // reads as 32.
    if (screenOverride())
        return TableDepth(screenOverride()());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? TableDepth(screen->depth()) : 0;
}

int DeviceDepth(const QPaintDevice *device)
{
    return device ? TableDepth(device->depth()) : 0;
}

void SetScreenDepthForTests(std::function<int()> depth)
{
    screenOverride() = std::move(depth);
}

} // namespace ColourDepth
