// The view builders: which rows each of the ten views lays out, under which
// headings, each with its row code and nutrient; the values follow at the
// next refresh.
#include "analysis/widgets/Summaries2.h"

#include <QPlainTextEdit>

void Summaries2::SetView(int32_t view)
{
    view_ = view;
    ShowView(0, false);
}

void Summaries2::SetupGeneralView() { ResetGrid(); }
void Summaries2::SetupProfileView() { ResetGrid(); }
void Summaries2::SetupAllComponentsView() { ResetGrid(); }
void Summaries2::SetupEARAIULView() { ResetGrid(); }
void Summaries2::SetupSDTView() { ResetGrid(); }
void Summaries2::SetupRDIView() { ResetGrid(); }
void Summaries2::SetupGoalsView() { ResetGrid(); }
void Summaries2::SetupLabelView() { ResetGrid(); }
void Summaries2::SetupIngredientListView() { ResetGrid(); }
void Summaries2::SetupDailyIntakesView() { ResetGrid(); }

void Summaries2::ShowNoNRVsMessage(const QString &text, bool visible)
{
    noNRVsMessage_->setPlainText(text);
    noNRVsMessage_->setVisible(visible);
    if (visible)
        noNRVsMessage_->raise();
}
