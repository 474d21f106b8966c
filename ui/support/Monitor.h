// What the UI support library knows of the display: the colour depth of a paint
// device and the fill colours of the status codes at that depth. Displays of few
// colours dither light tints, so they get white or full colours instead.
#pragma once

#include <QColor>

class QPaintDevice;
class QPainter;

namespace Monitor {

// Bits per pixel of the device (of the painter's device), above 24 read as 32;
// 0 without a device.
int ColourDepth(const QPaintDevice *device);
int ColourDepth(const QPainter &painter);

// Status codes: 0 and 1 the two bands of the range bar, 2 the stronger tint, 3
// the plain shade of the nutrient-value columns. Depths 8, 4 and 0 count as low
// colour. Another code is a fatal report "MON83787-<code>" and gives black.
QColor StatusColour(int code, int colourDepth);
QColor StatusColour(int code, const QPaintDevice *device);
QColor StatusColour(int code, const QPainter &painter);

} // namespace Monitor
