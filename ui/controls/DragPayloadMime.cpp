// The drag format of the program's payload and the run-wide mark that a drag
// source has registered it.
#include "ui/controls/DragPayloadMime.h"

#include "common/OLEDragDropObject.h"

#include <QMimeData>

namespace DragPayloadMime {

namespace {
bool &registered()
{
    static bool flag = false;
    return flag;
}
} // namespace

QString MimeType()
{
    return QStringLiteral("application/x-cibolux-foodid");
}

QMimeData *StartDrag(const OLEDragDropObject &payload)
{
    registered() = true;
    QByteArray block;
    payload.ToByteArray(block);
    auto *data = new QMimeData;
    data->setData(MimeType(), block);
    return data;
}

bool FormatRegistered()
{
    return registered();
}

QVariant PayloadData(const QMimeData *data)
{
    if (!registered() || !data || !data->hasFormat(MimeType()))
        return QVariant();
    return QVariant(data->data(MimeType()));
}

void ForgetFormatForTests()
{
    registered() = false;
}

} // namespace DragPayloadMime
