// Members of the editor whose own files are still being written. Each does the
// least it safely can and claims nothing; the file goes once they have landed.
#include "editor/widgets/CiboluxCC1.h"

#include "editor/widgets/EditorPanes.h"
#include "editor/widgets/WarningsCtl.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTitle.h"

#include <QLineEdit>

// Panes and tabs.

void CiboluxCC1::setUpTabs() {}

void CiboluxCC1::setView(int32_t index)
{
    view_ = index;
    ShowCurrentPane();
}

QString CiboluxCC1::TabName(int32_t index) const
{
    (void)index;
    return QString();
}

bool CiboluxCC1::IsTabVisible(int32_t index) const
{
    (void)index;
    return false;
}

void CiboluxCC1::setShowHiddenTabs(bool value)
{
    showHiddenTabs_ = value;
}

bool CiboluxCC1::IsPaneTabShown(int32_t index) const
{
    (void)index;
    return false;
}

bool CiboluxCC1::IsPaneAllowed(int32_t index) const
{
    (void)index;
    return false;
}

void CiboluxCC1::InitTabs() {}

void CiboluxCC1::ShowCurrentPane()
{
    for (int i = 0; i < kPaneCount; ++i)
        PaneWidget(i)->setVisible(i == view_);
    Resize();
}

// Events of the panes.

// Edit commands: none reaches a pane yet.

// Open, new, save and autosave.

// Binding, accessors, fan-out and services.

void CiboluxCC1::setUpServices() {}

void CiboluxCC1::RefreshAnalysisPanes(bool fullRefresh, bool labelOnly)
{
    (void)labelOnly;
    summaries_->Refresh2(fullRefresh);
    emit AnalysisChanged();
}

void CiboluxCC1::UpdateInterviewButton() {}

void CiboluxCC1::ApplyUserIdConfig() {}

// Label and nutrition-panel properties.

void CiboluxCC1::setUpLabel() {}
