// Not yet written: each member does nothing and answers the least it can.
#include "document/grid/FoodItemsGridEditor.h"

// Receives the grid's mouse, scroll, resize, drawing and drag events, together with the warning,
// interview and speech handlers, and lets each pass without effect. The cancel flags are left as
// the caller set them, so no event is stopped from here. Queries return false or an empty value.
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
    // Empty braces value-initialise CellMarks, so the result depends on neither the cell nor its
    // pixel rectangle.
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

// The answer travels through the reference and is not assigned, so the caller's starting value
// stands: false in, false out.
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

