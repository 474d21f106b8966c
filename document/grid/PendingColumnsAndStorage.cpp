// Members of the grid's view not built yet: each does nothing and answers
// as an empty grid would, until its own file takes its place.
#include "document/grid/FooditemsArrayCore.h"

// Gives neutral answers for the grid's captions, column widths, stored layout values and clipboard
// text. Texts come back as a null QString, widths and counts as 0, layout values as a default
// Variant, and setters drop their arguments. These members share no state and need no order of
// calls among themselves. StoreToDocument differs: it passes control on to the FoodItemsGridCore
// version.
QString FooditemsArrayCore::DefaultColCaption(int32_t col)
{
    (void)col;
    return QString();
}

void FooditemsArrayCore::SetupColumns()
{
}

int32_t FooditemsArrayCore::WidthBeforeNote() const
{
    return 0;
}

int32_t FooditemsArrayCore::NutrientColWidth() const
{
    return 0;
}

void FooditemsArrayCore::FitNoteColumn(int16_t col)
{
    (void)col;
}

QString FooditemsArrayCore::HeaderText(int32_t col) const
{
    (void)col;
    return QString();
}

void FooditemsArrayCore::SetHeaderText(int32_t col, const QString &text)
{
    (void)col;
    (void)text;
}

Variant FooditemsArrayCore::ColWidthsArray() const
{
    // ApplyColWidths ignores its argument too, so reading the widths here and applying them again
    // leaves the columns as they are.
    return Variant();
}

Variant FooditemsArrayCore::ColHeadersArray() const
{
    return Variant();
}

void FooditemsArrayCore::ApplyColWidths(const Variant &value)
{
    (void)value;
}

void FooditemsArrayCore::ApplyColHeaders(const Variant &value)
{
    (void)value;
}

void FooditemsArrayCore::BuildColumnsMenu(int32_t mouseCol)
{
    (void)mouseCol;
}

void FooditemsArrayCore::FoodItemsHeaderMenu_Click()
{
}

void FooditemsArrayCore::FoodItemsHeaderShowCmd_Click(int16_t index)
{
    (void)index;
}

void FooditemsArrayCore::FoodItemsHeaderRenameCmd_Click()
{
}

void FooditemsArrayCore::Update(DocumentControl *docControl, bool save, bool force)
{
    (void)docControl;
    (void)save;
    (void)force;
}

void FooditemsArrayCore::LoadRows(const Variant &value)
{
    (void)value;
}

Variant FooditemsArrayCore::FoodsValue() const
{
    return Variant();
}

bool FooditemsArrayCore::DirtyAfterCommit()
{
    return false;
}

QString FooditemsArrayCore::ClipboardHeader(int32_t first, int32_t last) const
{
    (void)first;
    (void)last;
    return QString();
}

bool FooditemsArrayCore::HasClipboardHeader(const QString &text)
{
    (void)text;
    return false;
}

int32_t FooditemsArrayCore::ClipboardRowCount(const QString &text)
{
    (void)text;
    // The answer does not depend on the text: three lines of text still count as 0 rows.
    return 0;
}

QString FooditemsArrayCore::StripClipboardHeader(const QString &text)
{
    (void)text;
    // The input is not passed through, so a caller that still needs the text must keep its own
    // copy.
    return QString();
}

QString FooditemsArrayCore::WholeRowsText(int32_t firstRow, int32_t lastRow) const
{
    (void)firstRow;
    (void)lastRow;
    return QString();
}

QString FooditemsArrayCore::ColumnsText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const
{
    (void)row1;
    (void)col1;
    (void)row2;
    (void)col2;
    return QString();
}

void FooditemsArrayCore::StoreToDocument()
{
    // The class name in front is needed: a plain StoreToDocument() would call this member again
    // and recurse without end.
    FoodItemsGridCore::StoreToDocument();
}
