// The licence window's resize arithmetic.
#include "support/LicenseAgreementLayout.h"

#include "common/TextConversions.h"

namespace LicenseAgreementLayout {

Placement Arrange(const Input &in)
{
    Placement p;
    p.infoTop = in.acceptanceLayout ? in.infoTop : kReadingInfoTop;
    // The reading layout ignores noticePaneHeight, so a caller may leave it set.
    const int32_t notice = in.acceptanceLayout ? in.noticePaneHeight : 0;
    // In the acceptance layout, height 4000, top 600, bottom pane 700 and notice pane 500 leave
    // 4000 - 600 - 700 - 500 - 50 = 2150.
    p.infoHeight = GlobalX::NonNegative(in.scaleHeight - p.infoTop - in.bottomPaneHeight - notice - kInfoBottomGap);
    p.infoWidth = GlobalX::NonNegative(in.scaleWidth - 2 * in.infoLeft);
    p.buttonPanelLeft = GlobalX::NonNegative(in.scaleWidth - in.buttonPanelWidth);
    return p;
}

} // namespace LicenseAgreementLayout
