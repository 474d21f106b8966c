// The wizard frame's state table and page placement.
#include "ui/support/WizardStates.h"

namespace WizardStates {

// Turns a state number into button, pointer and visibility settings, and computes the page
// rectangle. A look starts from the defaults of Look plus the usual captions, and each case sets
// just what differs, so a new state needs only its differences.
Look LookOfState(int32_t state)
{
    Look look;
    look.nextCaption = QStringLiteral("&Next");
    look.cancelCaption = QStringLiteral("&Cancel");
    switch (state) {
    case 2:
        look.backEnabled = true;
        break;
    case 3:
        look.nextEnabled = false;
        look.cancelCaption = QStringLiteral("&Stop");
        look.hourglass = true;
        break;
    case 4:
        look.nextEnabled = false;
        look.hourglass = true;
        break;
    case 5:
        look.nextCaption = QStringLiteral("&Close");
        look.cancelEnabled = false;
        break;
    case 6:
        look.nextEnabled = false;
        look.hidden = true;
        break;
    case 7:
        look.hidden = true;
        break;
    default:
        break;
    }
    return look;
}

QRect PageArea(const QRect &scaleArea, int32_t topPaneBottom, int32_t bottomPaneHeight, int32_t twipsPerPixel)
{
    const int32_t margin = 5 * twipsPerPixel;
    const int32_t left = scaleArea.left() + margin;
    const int32_t top = topPaneBottom + margin;
    const int32_t width = scaleArea.width() - 2 * margin;
    // top already holds the upper margin, so just the lower one is taken off: 6000 high, banner to
    // 900, band 600 and margin 75 leave 6000 - 975 - 600 - 75 = 4350.
    const int32_t height = scaleArea.height() - top - bottomPaneHeight - margin;
    return QRect(left, top, width, height);
}

} // namespace WizardStates
