// Members of the editor whose own files are still being written. Each does the
// least it safely can and claims nothing; the file goes once they have landed.
#include "editor/widgets/CiboluxCC1.h"

#include "editor/widgets/EditorPanes.h"
#include "editor/widgets/WarningsCtl.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTitle.h"

#include <QLineEdit>

// Panes and tabs.

// Events of the panes.

// Edit commands: none reaches a pane yet.

// Open, new, save and autosave.

// Binding, accessors, fan-out and services.

// Label and nutrition-panel properties.

void CiboluxCC1::setUpLabel() {}
