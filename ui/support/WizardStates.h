// The wizard frame's rules without its window: what each state number a page
// sets does to the buttons, the pointer and the window, and where the page goes
// between the banner and the button band.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

namespace WizardStates {

// What the frame shows in one state.
struct Look {
    bool backEnabled = false;
    bool nextEnabled = true;
    QString nextCaption;
    bool cancelEnabled = true;
    QString cancelCaption;
    bool hourglass = false;
    bool hidden = false;
};

// 1 first page, 2 a later page, 3 an action that can be stopped, 4 one that
// cannot, 5 finished, 6 ended by a stop or an error, 7 ended after the results
// were opened elsewhere. Any other number looks like 1.
Look LookOfState(int32_t state);

// The page's place in twips: a margin of 5 pixels inside the form's scale area,
// below the banner and above the button band.
QRect PageArea(const QRect &scaleArea, int32_t topPaneBottom, int32_t bottomPaneHeight, int32_t twipsPerPixel);

} // namespace WizardStates
