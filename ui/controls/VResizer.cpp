// The bar dragged up and down.
#include "ui/controls/VResizer.h"

VResizer::VResizer(QWidget *parent) : DraggedResizer(Qt::Vertical, QStringLiteral("VResizer"), parent)
{
    setCursor(Qt::SizeVerCursor);
}
