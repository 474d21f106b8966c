// The information panel: after the pointer rests on a row's name it explains
// the nutrient (its value, references and goals in the current unit); the row
// change raises Change for the hosts.
#include "analysis/widgets/Summaries2.h"

#include <QFrame>

void Summaries2::setUpInfo() {}
void Summaries2::Analyses_RowColChange() {}

void Summaries2::Analyses_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
}

void Summaries2::ExtendedInfoTimer_Timer() {}
void Summaries2::ExtendedInfoShowTimer_Timer() {}
void Summaries2::SetNutrientInfo(int16_t row) { (void)row; }
void Summaries2::HideInfoPane() { infoPane_->hide(); }
