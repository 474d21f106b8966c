// The drag payload's text and byte block, and the parse that reads them back.
#include "common/OLEDragDropObject.h"

#include "common/Colours.h"
#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/TextConversions.h"

const QString OLEDragDropObject::Marker = QStringLiteral("Cibolux OLE DragDrop");

namespace {
const QString lineFeed = QStringLiteral("\n");
}

OLEDragDropObject::OLEDragDropObject()
{
    Clear();
}

QString OLEDragDropObject::value() const
{
    QString text = Marker + lineFeed + dbpath_ + lineFeed;
    for (const QString &id : ids_)
        text += id + lineFeed;
    return text;
}

void OLEDragDropObject::Setvalue(const QString &text)
{
    QString rest = text;
    if (GlobalX::TakeToken(rest, lineFeed).compare(Marker, Qt::CaseInsensitive) != 0) {
        valid_ = false;
        return;
    }
    dbpath_ = GlobalX::TakeToken(rest, lineFeed);
    ids_.clear();
    while (!rest.isEmpty()) {
        const QString line = GlobalX::TakeToken(rest, lineFeed);
        if (line.isEmpty())
            break;
        ids_.append(line);
    }
    valid_ = true;
}

void OLEDragDropObject::ToByteArray(QByteArray &bytes) const
{
    GlobalX::TextToBytes(value(), bytes);
}

void OLEDragDropObject::FromByteArray(const QByteArray &bytes)
{
    // The shared zero-terminated reader refuses a block without a terminator;
    // a drop from outside must not end the program over one, so read to the end.
    const qsizetype end = bytes.indexOf('\0');
    Setvalue(Cp1252::Decode(end < 0 ? bytes : bytes.left(end)));
}

void OLEDragDropObject::FromVarByteArray(const QVariant &data)
{
    if (data.metaType() != QMetaType::fromType<QByteArray>())
        throw CxError(CxErr::TypeMismatch);
    FromByteArray(data.toByteArray());
}

QString OLEDragDropObject::id(int32_t index) const
{
    if (index < 1 || index > count())
        throw CxError(CxErr::SubscriptOutOfRange);
    return ids_.at(index - 1);
}

void OLEDragDropObject::Add(const QString &id)
{
    ids_.append(id);
}

void OLEDragDropObject::Clear()
{
    ids_.clear();
    dbpath_.clear();
}
