// Not yet written: each member does nothing and answers the least it can.
#include "document/grid/FoodItemsGridEditor.h"

void FoodItemsGridEditor::BeginCellEdit(QString &text, bool forceList)
{
    (void)text;
    (void)forceList;
}

// A constant string or a temporary can bind only to this overload; a plain QString variable picks
// the one above, which takes its text by non-const reference.
void FoodItemsGridEditor::BeginCellEdit(const QString &startText, bool forceList)
{
    (void)startText;
    (void)forceList;
}

void FoodItemsGridEditor::ShowEditBox(const QString &text)
{
    (void)text;
}

void FoodItemsGridEditor::HideEditBox()
{
}

// The width comes by reference and keeps the value it was passed, so a caller has to set it before
// the call.
void FoodItemsGridEditor::PlacePopup(const QString &popup, int32_t minWidth, int32_t lines, int32_t reserved, int32_t &width)
{
    (void)popup;
    (void)minWidth;
    (void)lines;
    (void)reserved;
    (void)width;
}

// Told apart from the overload above by its four arguments; here the width is passed by value, so
// nothing comes back through it.
void FoodItemsGridEditor::PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width)
{
    (void)popup;
    (void)leastWidth;
    (void)lines;
    (void)width;
}

void FoodItemsGridEditor::ShowCalendar(int32_t row)
{
    (void)row;
}

void FoodItemsGridEditor::FoodListSelectionName()
{
}

void FoodItemsGridEditor::FocusGrid()
{
}

QString FoodItemsGridEditor::SafeMid(const QString &text, int32_t start, int32_t length)
{
    (void)text;
    (void)start;
    (void)length;
    // A null QString, for which isEmpty() is true, whatever the start and length.
    return QString();
}

void FoodItemsGridEditor::FIEditLB_AfterScroll()
{
}

void FoodItemsGridEditor::FIEditLB_Click()
{
}

void FoodItemsGridEditor::FIEditLB_DblClick()
{
}

void FoodItemsGridEditor::FIEditLB_MouseUp()
{
}

void FoodItemsGridEditor::FIEditLB_QlistClick(const QString &word)
{
    (void)word;
}

void FoodItemsGridEditor::FIEditLB_SmartFilterComplete(const QString &filter)
{
    (void)filter;
}

void FoodItemsGridEditor::FIMeasuresLB_AmountChanged(const QString &text)
{
    (void)text;
}

void FoodItemsGridEditor::FIMeasuresLB_Click()
{
}

void FoodItemsGridEditor::FIMeasuresLB_DblClick()
{
}

void FoodItemsGridEditor::Calendar_DateClick()
{
}

void FoodItemsGridEditor::PlaceFoodList(int32_t widthChars, int32_t lines)
{
    (void)widthChars;
    (void)lines;
}

void FoodItemsGridEditor::PlaceMeasuresList(int32_t widthChars, int32_t lines, bool besideCell)
{
    (void)widthChars;
    (void)lines;
    (void)besideCell;
}

QString FoodItemsGridEditor::LeadingNumber(const QString &text)
{
    (void)text;
    // Even "12 g" gives a null string.
    return QString();
}

QString FoodItemsGridEditor::MediumDate(const QDate &date)
{
    (void)date;
    // A valid date gives a null string too.
    return QString();
}

QDate FoodItemsGridEditor::ReadDate(const QString &text)
{
    (void)text;
    // A default QDate is null, so isValid() is false for any text.
    return {};
}

// The key code is passed by reference and left as it was, so after the call the caller still holds
// the same key.
void FoodItemsGridEditor::FIGridEditCtrl_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
}

// As with KeyDown, the character comes back unchanged.
void FoodItemsGridEditor::FIGridEditCtrl_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
}

void FoodItemsGridEditor::FIGridEditCtrl_Change()
{
}

void FoodItemsGridEditor::MoveToNextEntryCell()
{
}

int32_t FoodItemsGridEditor::NextVisibleCol(int32_t col) const
{
    (void)col;
    // The answer does not depend on col.
    return 0;
}

int32_t FoodItemsGridEditor::PrevVisibleCol(int32_t col) const
{
    (void)col;
    // Column 0 here too, whatever col is.
    return 0;
}

void FoodItemsGridEditor::ShowRowsAround(int32_t row)
{
    (void)row;
}

void FoodItemsGridEditor::MoveToRow(int32_t row)
{
    (void)row;
}

void FoodItemsGridEditor::CloseCellPopups()
{
}

void FoodItemsGridEditor::MoveToNextEntryCell2()
{
}

void FoodItemsGridEditor::PlaceDropDownButton()
{
}
