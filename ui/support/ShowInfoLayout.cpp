// The information window's resize arithmetic.
#include "ui/support/ShowInfoLayout.h"

#include "common/TextConversions.h"

namespace ShowInfoLayout {

// Gives the text box the full width and the height left between infoTop and the bottom band, and
// aligns the button panel right; differences below 0 become 0.
Placement Arrange(int32_t scaleWidth, int32_t scaleHeight, int32_t bottomPaneHeight, int32_t infoTop,
                  int32_t buttonPanelWidth)
{
    Placement p;
    p.infoWidth = scaleWidth;
    p.infoHeight = GlobalX::NonNegative(scaleHeight - bottomPaneHeight - infoTop);
    p.buttonPanelLeft = GlobalX::NonNegative(scaleWidth - buttonPanelWidth);
    return p;
}

} // namespace ShowInfoLayout
