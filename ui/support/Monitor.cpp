// Status colours by the colour depth of the device they are painted on.
#include "ui/support/Monitor.h"

#include "common/diagnostics/WER.h"
#include "ui/support/ColourDepth.h"

#include <QPainter>
#include <QString>

namespace Monitor {

int ColourDepth(const QPaintDevice *device)
{
    return ::ColourDepth::DeviceDepth(device);
}

int ColourDepth(const QPainter &painter)
{
    return ::ColourDepth::DeviceDepth(painter.device());
}

QColor StatusColour(int code, int colourDepth)
{
    // Depth 0 is what a missing device gives, so StatusColour(0, nullptr) takes the full green (0,
    // 255, 0) and not the light tint.
    const bool lowColour = colourDepth == 8 || colourDepth == 4 || colourDepth == 0;
    switch (code) {
    case 0:
        return lowColour ? QColor(0, 255, 0) : QColor(235, 235, 255);
    case 1:
        return lowColour ? QColor(200, 200, 0) : QColor(255, 220, 220);
    case 2:
        return lowColour ? QColor(100, 100, 0) : QColor(200, 200, 255);
    case 3:
        return lowColour ? QColor(255, 255, 255) : QColor(247, 247, 247);
    default:
        // The report text ends in the code itself, so code 7 is reported as "MON83787-7". The
        // black after it is the value for a caller that gets control back.
        WER::ReportFatal(QStringLiteral("MON83787-%1").arg(code));
        return QColor(0, 0, 0);
    }
}

QColor StatusColour(int code, const QPaintDevice *device)
{
    // The depth is asked for at each call and not kept.
    return StatusColour(code, ColourDepth(device));
}

QColor StatusColour(int code, const QPainter &painter)
{
    return StatusColour(code, ColourDepth(painter));
}

} // namespace Monitor
