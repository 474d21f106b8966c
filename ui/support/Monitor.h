// What the UI support library knows of the display: the fill colours of the
// status codes at a display's colour depth. Inline, so that a caller needs no
// library of its own for them.
#pragma once

#include "common/diagnostics/WER.h"

#include <QColor>
#include <QString>

namespace Monitor {

// Status codes 0 good, 1 caution, 2 fault, 3 the plain shade of a read-only
// column. A display of 8 or 4 bits per pixel (or one that does not say, 0) dithers
// light tints, so it gets white or a full colour instead. Another code is a
// fatal report; the caller then gets white.
inline QColor StatusColour(int code, int colourDepth)
{
    const bool fewColours = colourDepth == 0 || colourDepth == 4 || colourDepth == 8;
    switch (code) {
    case 0:
        return fewColours ? QColor(0, 255, 0) : QColor(220, 245, 220);
    case 1:
        return fewColours ? QColor(255, 255, 0) : QColor(255, 245, 200);
    case 2:
        return fewColours ? QColor(255, 0, 0) : QColor(250, 215, 215);
    case 3:
        return fewColours ? QColor(255, 255, 255) : QColor(247, 247, 247);
    default:
        WER::ReportFatal(QStringLiteral("MON7723011"));
        return QColor(255, 255, 255);
    }
}

} // namespace Monitor
