// The colour depth the UI support library works with. Screens of 30 bits and
// more are taken as 32-bit ones, so that the tables of depths (status colours,
// toolbar image formats) keep such screens among their full-colour rows.
#pragma once

#include <functional>

class QPaintDevice;

namespace ColourDepth {

// Bits per pixel as the tables read them: above 24 counts as 32.
int TableDepth(int bitsPerPixel);
// The primary screen's depth as the tables read it (0 without a screen).
int ScreenDepth();
// A device's depth as the tables read it; 0 for none.
int DeviceDepth(const QPaintDevice *device);

// Tests: a fixed screen depth; null goes back to the screen's own.
void SetScreenDepthForTests(std::function<int()> depth);

} // namespace ColourDepth
