// Twips and pixels at a widget's logical resolution, and the program's drag
// payload as a drop target reads it: shared by the pane and its base-on rows.
#pragma once

#include "common/OLEDragDropObject.h"
#include "ui/controls/DragPayloadMime.h"

#include <QWidget>
#include <cmath>

namespace PaneUnits {

inline int Px(const QWidget *w, double twips)
{
    return int(std::lround(twips * w->logicalDpiX() / 1440.0));
}
inline int Tw(const QWidget *w, int pixels)
{
    return int(std::lround(pixels * 1440.0 / w->logicalDpiX()));
}

// False when the drag offers no payload of the program.
inline bool ReadPayload(const QMimeData *data, OLEDragDropObject &payload)
{
    const QVariant block = DragPayloadMime::PayloadData(data);
    if (!block.isValid())
        return false;
    payload.FromVarByteArray(block);
    return true;
}

} // namespace PaneUnits
