// The view builders: the pane's table is prepared, then the engine lays out the
// view's rows from the session's nutrients, the source's label list, the
// person's reference values or the goals; the message over the table follows
// what the view found. The values come at the next refresh.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisViews.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/NutList.h"

#include <QPlainTextEdit>

void Summaries2::SetView(int32_t view)
{
    view_ = view;
    ShowView(0, false);
}

void Summaries2::SetupGeneralView()
{
    ResetGrid();
    AnalysisViews::GeneralView(Table(), DBNutrients().get());
}

void Summaries2::SetupProfileView()
{
    ResetGrid();
    AnalysisViews::ProfileView(Table(), DBNutrients().get());
}

void Summaries2::SetupAllComponentsView()
{
    ResetGrid();
    AnalysisViews::AllComponentsView(Table(), DBNutrients().get());
}

void Summaries2::SetupEARAIULView()
{
    ResetGrid();
    const auto message = AnalysisViews::ReferenceView(Table(), EARAIULView, DBNutrients().get(), rdiSource_.get());
    ShowNoNRVsMessage(message.text, message.visible);
}

void Summaries2::SetupSDTView()
{
    ResetGrid();
    const auto message = AnalysisViews::ReferenceView(Table(), SDTView, DBNutrients().get(), rdiSource_.get());
    ShowNoNRVsMessage(message.text, message.visible);
}

void Summaries2::SetupRDIView()
{
    ResetGrid();
    const auto message = AnalysisViews::ReferenceView(Table(), RDIView, DBNutrients().get(), rdiSource_.get());
    ShowNoNRVsMessage(message.text, message.visible);
}

void Summaries2::SetupGoalsView()
{
    ResetGrid();
    const auto nutrients = DBNutrients();
    const auto message = AnalysisViews::GoalsView(Table(), nutrients.get(), goalsSource_);
    // "No Nutrients" and "No Goals" stand alone, without the message box.
    if (nutrients && goalsSource_.IsBound())
        ShowNoNRVsMessage(message.text, message.visible);
}

// The label views read the source's list and complete a copy: the document's
// own list, and so its saved panel, stay as the user left them.
void Summaries2::SetupLabelView()
{
    ResetGrid();
    const auto nutrients = DBNutrients();
    const std::shared_ptr<NutList> labelDefs = nutrients ? source_.NutLabelDefs() : nullptr;
    AnalysisViews::LabelView(Table(), nutrients.get(), labelDefs.get());
}

void Summaries2::SetupIngredientListView()
{
    ResetGrid();
    AnalysisViews::IngredientListView(Table());
}

void Summaries2::SetupDailyIntakesView()
{
    ResetGrid();
    const auto nutrients = DBNutrients();
    const std::shared_ptr<NutList> labelDefs = nutrients ? source_.NutLabelDefs() : nullptr;
    AnalysisViews::DailyIntakesView(Table(), nutrients.get(), labelDefs.get());
}

void Summaries2::ShowNoNRVsMessage(const QString &text, bool visible)
{
    noNRVsMessage_->setPlainText(text);
    noNRVsMessage_->setVisible(visible);
    noNRVsMessage_->raise();
}
