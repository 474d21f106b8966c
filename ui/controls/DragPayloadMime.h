// How drags inside the program carry their payload: under one MIME type of the
// program's own, which stands for its "CiboluxFoodID" format. The format counts as
// registered from the first drag a source of the program starts in the run; until
// then no drop target finds the payload in any drag.
#pragma once

#include <QString>
#include <QVariant>

class OLEDragDropObject;
class QMimeData;

namespace DragPayloadMime {

// The MIME type the payload's byte block travels under.
QString MimeType();

// A drag source calls this as it starts a drag (the food search lists, the
// browser's document list): the format is registered for the rest of the run, and
// the payload's block is put into new drag data, which the caller hands to QDrag.
QMimeData *StartDrag(const OLEDragDropObject &payload);

// Whether a drag of the program has started in this run.
bool FormatRegistered();

// Drop targets: the payload's block as the drag data gives it, or an invalid
// variant when the data does not offer the format or no drag has registered it.
QVariant PayloadData(const QMimeData *data);

// Tests: back to the state before the run's first drag.
void ForgetFormatForTests();

} // namespace DragPayloadMime
