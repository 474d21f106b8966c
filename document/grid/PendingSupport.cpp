// Members of the grid's view not built yet: each does nothing and answers
// as an empty grid would, until its own file takes its place.
#include "document/grid/FooditemsArrayCore.h"

// Covers the grid's redraw, column visibility, popup, speech and recall pass members with fixed
// answers, and creates the prompt timer on demand. Setters keep nothing, so the matching getters
// return false or 0 whatever was set. The timer is the exception: mUpdatePromptTimer is filled at
// the first request and reused after that.
void FooditemsArrayCore::SetGridRedraw(bool on)
{
    (void)on;
}

bool FooditemsArrayCore::IsGridRedraw() const
{
    // Still false after SetGridRedraw(true), so code that saves this value and restores it later
    // restores false.
    return false;
}

int32_t FooditemsArrayCore::LastColLeft() const
{
    return 0;
}

bool FooditemsArrayCore::LastColHidden() const
{
    return false;
}

int32_t FooditemsArrayCore::LastColWidth() const
{
    return 0;
}

void FooditemsArrayCore::CheckGridFonts()
{
}

bool FooditemsArrayCore::IsEditableSelection() const
{
    return false;
}

void FooditemsArrayCore::FitColumnsToCaptions()
{
}

void FooditemsArrayCore::FindFood(const QString &foodKey)
{
    (void)foodKey;
}

void FooditemsArrayCore::Insert(int32_t row)
{
    (void)row;
}

void FooditemsArrayCore::ClearRowMarker(int32_t row)
{
    (void)row;
}

QString FooditemsArrayCore::CurrentRowFoodID() const
{
    return QString();
}

bool FooditemsArrayCore::IsCurrentRowDocument() const
{
    return false;
}

QString FooditemsArrayCore::FormatTimeText(const QString &text, const QString &reference)
{
    (void)text;
    (void)reference;
    return QString();
}

int32_t FooditemsArrayCore::NextVisibleCol(int32_t col) const
{
    (void)col;
    // The answer is 0 for any col, not col + 1: a loop over visible columns cannot rely on it to
    // move forward.
    return 0;
}

int32_t FooditemsArrayCore::PrevVisibleCol(int32_t col) const
{
    (void)col;
    return 0;
}

void FooditemsArrayCore::ShowFoodListPopup()
{
}

void FooditemsArrayCore::ShowMeasuresPopup()
{
}

void FooditemsArrayCore::HideCalendar()
{
}

void FooditemsArrayCore::ShadeNutrientColumn(int32_t row)
{
    (void)row;
}

bool FooditemsArrayCore::IsColVisible(int32_t col) const
{
    (void)col;
    // Every column counts as not visible, column 0 included, although NextVisibleCol and
    // PrevVisibleCol return 0.
    return false;
}

bool FooditemsArrayCore::SpeechEnabled() const
{
    return false;
}

void FooditemsArrayCore::SetSpeechEnabled(bool enabled)
{
    (void)enabled;
}

int16_t FooditemsArrayCore::RecallPass0() const
{
    return 0;
}

void FooditemsArrayCore::SetRecallPass0(int16_t step)
{
    (void)step;
}

int16_t FooditemsArrayCore::RecallPass() const
{
    // Does not follow SetRecallPass, which also takes a wider type: int32_t in, int16_t out.
    return 0;
}

void FooditemsArrayCore::SetRecallPass(int32_t step)
{
    (void)step;
}

bool FooditemsArrayCore::IsRecallRunning() const
{
    return false;
}

void FooditemsArrayCore::SetRecallRunning(bool running)
{
    (void)running;
}

int16_t FooditemsArrayCore::PassEditColumn() const
{
    return 0;
}

void FooditemsArrayCore::KickPromptTimer()
{
}

void FooditemsArrayCore::MakePopupRoom()
{
}

GridTimer &FooditemsArrayCore::UpdatePromptTimer()
{
    // Made only while the pointer is empty, so later calls get the same timer and any state set on
    // it is kept.
    if (!mUpdatePromptTimer)
        mUpdatePromptTimer = MakeTimer();
    // The caller gets a reference and does not own the timer; the member keeps holding it.
    return *mUpdatePromptTimer;
}
