// Disabling a window and its controls.
#include "startwindows/DisableControls.h"

#include "common/widgets/ControlHelpers.h"

namespace StartWindows {

void DisableWindowAndControls(QWidget *window)
{
    GlobalX::DisableControlAndChildren(window);
}

} // namespace StartWindows
