// Not yet written: each member does nothing and answers the least it can.
#include "document/grid/FoodItemsGridEditor.h"

void FoodItemsGridEditor::FoodItemsGrid_BeforeMouseDown(bool &cancel)
{
    (void)cancel;
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeRowColChange(int32_t oldCol)
{
    (void)oldCol;
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeScroll()
{
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeUserResize(int32_t col, bool &cancel)
{
    (void)col;
    (void)cancel;
}

void FoodItemsGridEditor::FoodItemsGrid_DblClick()
{
}

CellMarks FoodItemsGridEditor::FoodItemsGrid_DrawCell(int32_t row, int32_t col, const QRect &cellPixels) const
{
    (void)row;
    (void)col;
    (void)cellPixels;
    return {};
}

void FoodItemsGridEditor::FoodItemsGrid_KeyUp(int KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
}

bool FoodItemsGridEditor::IsMultiCellSelection() const
{
    return false;
}

void FoodItemsGridEditor::FoodItemsGrid_OLEStartDrag()
{
}

void FoodItemsGridEditor::PIPShowAsResolvedToggle_Click()
{
}

void FoodItemsGridEditor::PIPFollowupToggle_Click()
{
}

void FoodItemsGridEditor::PIPResolveCmd_Click()
{
}

void FoodItemsGridEditor::GotoNextWarningCmd_Click()
{
}

void FoodItemsGridEditor::mAppevents_IsInterviewInProgress(bool &answer) const
{
    (void)answer;
}

void FoodItemsGridEditor::mAppEvents_MainWindowUnloaded()
{
}

void FoodItemsGridEditor::mSpeech_Recognition(const QString &text)
{
    (void)text;
}

void FoodItemsGridEditor::ApplyGridStyle()
{
}

void FoodItemsGridEditor::HighlightRow(int16_t row)
{
    (void)row;
}

int32_t FoodItemsGridEditor::RawRowFlags(int32_t row) const
{
    (void)row;
    return 0;
}

void FoodItemsGridEditor::SetRawRowFlags(int32_t row, int32_t flags)
{
    (void)row;
    (void)flags;
}

int32_t FoodItemsGridEditor::GetRowFlags(int32_t row) const
{
    (void)row;
    return 0;
}

void FoodItemsGridEditor::SetRowFlags(int32_t row, int32_t flags)
{
    (void)row;
    (void)flags;
}

bool FoodItemsGridEditor::HasRowFlags(int32_t row, int32_t mask) const
{
    (void)row;
    (void)mask;
    return false;
}

void FoodItemsGridEditor::ChangeRowFlags(int32_t row, int32_t mask, bool set)
{
    (void)row;
    (void)mask;
    (void)set;
}

bool FoodItemsGridEditor::IsTimeConfirmed(int32_t row) const
{
    (void)row;
    return false;
}

void FoodItemsGridEditor::SetTimeConfirmed(int32_t row, bool confirmed)
{
    (void)row;
    (void)confirmed;
}

bool FoodItemsGridEditor::AreAllTimesConfirmed() const
{
    return false;
}

bool FoodItemsGridEditor::HasPendingProbes(int32_t row) const
{
    (void)row;
    return false;
}

bool FoodItemsGridEditor::NeedsBeforeMealProbe(int32_t row) const
{
    (void)row;
    return false;
}

bool FoodItemsGridEditor::IsRowFlagsPositive(int32_t row) const
{
    (void)row;
    return false;
}

void FoodItemsGridEditor::SetRowFlagsSign(int32_t row, bool positive)
{
    (void)row;
    (void)positive;
}

int32_t FoodItemsGridEditor::ParentProbeCategories(int32_t row) const
{
    (void)row;
    return 0;
}

int32_t FoodItemsGridEditor::HomemadeProbeFlag(const QString &foodName)
{
    (void)foodName;
    return 0;
}

QString FoodItemsGridEditor::TextBeforeComma(const QString &text)
{
    (void)text;
    return QString();
}

QString FoodItemsGridEditor::TextBeforeDoubleDash(const QString &text)
{
    (void)text;
    return QString();
}

QStringList FoodItemsGridEditor::SplitNonEmpty(const QString &text, const QString &delimiter)
{
    (void)text;
    (void)delimiter;
    return {};
}

void FoodItemsGridEditor::FindNextProbeInMeal(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow, bool &found, bool skipMealQuestion)
{
    (void)row;
    (void)targetRow;
    (void)targetCol;
    (void)addRow;
    (void)found;
    (void)skipMealQuestion;
}

void FoodItemsGridEditor::FindNextMealQuestion(int32_t row, int32_t &targetRow, int32_t &targetCol, bool &addRow, bool &found)
{
    (void)row;
    (void)targetRow;
    (void)targetCol;
    (void)addRow;
    (void)found;
}

void FoodItemsGridEditor::PromptButtonAction(int16_t button)
{
    (void)button;
}

void FoodItemsGridEditor::GotoNextQuestion(int32_t row)
{
    (void)row;
}

bool FoodItemsGridEditor::IsPromptButtonVisible(int16_t button) const
{
    (void)button;
    return false;
}
