// The main window's dynamic help window, made through an installed maker; the
// Food/Ingredient Tree, the graphs window, the label window, the keyword editor
// and the query view it makes itself. The least form says that the window is
// not available yet.
#pragma once

#include "ui/support/widgets/ToolWindow.h"

#include <QWidget>

#include <memory>

class DynamicHelpFrm : public ToolWindow {
    Q_OBJECT
public:
    explicit DynamicHelpFrm(QWidget *owner);
};

class ToolWindowMaker {
public:
    virtual ~ToolWindowMaker() = default;
    virtual DynamicHelpFrm *NewDynamicHelpFrm(QWidget *owner) { return new DynamicHelpFrm(owner); }
};

// The maker in use; nullptr puts the least forms back.
ToolWindowMaker &InstalledToolWindows();
void SetToolWindows(ToolWindowMaker *maker);
