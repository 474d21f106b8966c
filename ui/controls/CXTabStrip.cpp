// The inner strip lies one pixel out to the left and well out to the right and
// below, so that its frame stays outside; the control then takes the height of
// the row of tabs and the frame's top line.
#include "ui/controls/CXTabStrip.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

CXTabStrip::CXTabStrip(QWidget *parent) : CXTabStripBase(QStringLiteral("MyTabStrip"), parent)
{
    QPalette own = palette();
    own.setColor(QPalette::Window, own.color(QPalette::Base));
    setPalette(own);
    setAutoFillBackground(true);
}

void CXTabStrip::Layout()
{
    const int pixel = Win32API::TwipsPerPixelX();
    const int innerWidth = width() * Win32API::TwipsPerPixelX();
    PlaceInnerStrip(QRect(-pixel, 0, innerWidth + 4 * pixel, ClientTopWithinStrip() + 100));
    const int ownHeight = InnerStripTwips().top() + ClientTopWithinStrip();
    resize(width(), GlobalX::TwipsRectInPixels(this, QRect(0, 0, 0, ownHeight)).height());
}
