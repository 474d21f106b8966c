// The pane's geometry: the unit tab strip over the whole pane, the buttons, the
// table and the message box in its client area, the name column fitted to the
// names shown; the host's font and colours followed.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisRows.h"
#include "ui/grid/widgets/GridView.h"

void Summaries2::Layout() { ArrangeControls(); }

void Summaries2::AmbientChanged(const QString &propertyName) { UserControl::AmbientChanged(propertyName); }

void Summaries2::ArrangeControls() {}

void Summaries2::ResetGrid()
{
    AnalysisRows::ResetGrid(Table());
    analyses_->SetExtendLastCol(true);
}
