// The second tab strip: the inner strip fills the control, frame included.
#include "ui/controls/TabStrip2.h"

#include "common/widgets/WindowPlacementUi.h"

TabStrip2::TabStrip2(QWidget *parent) : CXTabStripBase(QStringLiteral("TabStrip2"), parent)
{
    setAutoFillBackground(true);
}

void TabStrip2::Layout()
{
    PlaceInnerStrip(QRect(0, 0, width() * Win32API::TwipsPerPixelX(), height() * Win32API::TwipsPerPixelY()));
}
