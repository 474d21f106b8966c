// Not yet written: each member does nothing and answers the least it can.
#include "document/grid/FoodItemsGridEditor.h"

// Stands in for the steps around committing a cell: splitting and joining quantities, probing
// foods, finding matching rows and editing note entries. Nothing is committed, and parameters
// passed by reference or pointer are never written, so callers find in them what they put there.
// Tests return false, row searches 0 and text builders a null QString.
void FoodItemsGridEditor::CommitCellEdit(bool cancel)
{
    (void)cancel;
}

// The overload is chosen by argument type: a bool variable takes the other one, its address this
// one. The pointer is not dereferenced, so null is accepted here.
void FoodItemsGridEditor::CommitCellEdit(bool *Cancel)
{
    (void)Cancel;
}

QString FoodItemsGridEditor::JoinQuantity(const QString &amount, const QString &measure)
{
    (void)amount;
    (void)measure;
    return QString();
}

void FoodItemsGridEditor::UpdateMealFlags(int32_t row)
{
    (void)row;
}

bool FoodItemsGridEditor::IsMealProbingComplete(int32_t mealRow)
{
    (void)mealRow;
    return false;
}

bool FoodItemsGridEditor::IsProbingComplete()
{
    return false;
}

void FoodItemsGridEditor::InsertRowWithUndo(int16_t row)
{
    (void)row;
}

// Both outputs keep their earlier content, so "2 cups" does not put "2" in amount; callers should
// initialise them.
void FoodItemsGridEditor::SplitAmountAndMeasure(const QString &text, QString &amount, QString &measure)
{
    (void)text;
    (void)amount;
    (void)measure;
}

bool FoodItemsGridEditor::IsSameAsNeighbour(const GridModel &grid, int32_t row, int32_t col)
{
    (void)grid;
    (void)row;
    (void)col;
    return false;
}

bool FoodItemsGridEditor::CreateMappedLocalFood(const QString &foodKey, const QString &name, int32_t &id)
{
    (void)foodKey;
    (void)name;
    (void)id;
    // False goes with an untouched id, so id must not be read as a new food's key.
    return false;
}

void FoodItemsGridEditor::ProbeFood(bool &acceptedNothing)
{
    (void)acceptedNothing;
}

int32_t FoodItemsGridEditor::FindSameFoodAbove(int32_t row) const
{
    (void)row;
    // Row 5 and row 50 both give 0; the grid is not searched.
    return 0;
}

int32_t FoodItemsGridEditor::FindSameFoodBelow(int32_t row) const
{
    (void)row;
    return 0;
}

void FoodItemsGridEditor::CopyFoodBlockToClipboard(int32_t row, bool withParts)
{
    (void)row;
    (void)withParts;
}

void FoodItemsGridEditor::TakeNoteEntry(const QString &tag, const QString &note, QString &rest, QString &value)
{
    (void)tag;
    (void)note;
    (void)rest;
    (void)value;
}

QString FoodItemsGridEditor::SetNoteEntry(const QString &tag, const QString &value, const QString &note)
{
    (void)tag;
    (void)value;
    (void)note;
    // The note itself is not returned either: assigning this result to a note empties it.
    return QString();
}

QString FoodItemsGridEditor::TextAfterDoubleColon(const QString &text)
{
    (void)text;
    return QString();
}

QString FoodItemsGridEditor::ProbeCategoriesText(int32_t row) const
{
    (void)row;
    return QString();
}
