// Routines of the pane that no command of the system reaches: hidden commands,
// profile commands without a control, spare layouts and section folding. They
// do what they say and no more.
#include "analysis/widgets/Summaries2.h"

void Summaries2::CopyToClipboardCommand_Click() {}
void Summaries2::NIPNutrientsBtn_Click() {}
void Summaries2::QuickFactsCmd_Click() {}
void Summaries2::DefineProfileCmd_Click() {}
void Summaries2::DeleteProfileCmd_Click() {}
void Summaries2::DeleteRows_Click() {}
void Summaries2::RenameprofileCmd_Click() {}
void Summaries2::Profiles2_Click(int16_t index) { (void)index; }
void Summaries2::TabStrip_Click() {}
void Summaries2::AnalysesUnitButton_Click() {}
void Summaries2::SetupCategoryView() {}
void Summaries2::SetupNRVView() {}
void Summaries2::SetupFoldersView() {}
void Summaries2::SetupMinMaxGoalsView() {}
void Summaries2::SetupEmptyView(GridModel &table) { (void)table; }

void Summaries2::AddIngredientsHeadingRow(GridModel &table, int16_t row)
{
    (void)table;
    (void)row;
}

void Summaries2::SetSectionHidden(int16_t row, bool hidden)
{
    (void)row;
    (void)hidden;
}

void Summaries2::FitSectionsToView() {}
void Summaries2::RequestRefresh() { ScheduleRefresh(false); }

DocumentControl *Summaries2::FindDocumentControl(const QString &name) const
{
    (void)name;
    return nullptr;
}
