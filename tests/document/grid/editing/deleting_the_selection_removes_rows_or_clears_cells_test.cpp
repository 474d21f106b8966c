// Deleting what is selected: whole rows selected from the left go (the grid keeps
// 50 rows), one cell is cleared by its column's rules, a block of cells loses its
// texts under one undo step, and in the open editor only its selected text goes.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// Fills a grid with numbered foods or hand-written rows, selects with Place and calls the delete
// methods of the editor directly. The direction of the selection matters: a full-width block
// started at the left removes rows, while the same block started at the right just empties cells.
// DeleteSelection and RemoveRowRange change the grid without being asked for an undo step here,
// whereas DeleteSelectionWithUndo saves one for a block. Tests that check the dirty flag after
// DeleteSelection clear it first, since writing the rows may have set it.
class DeletingGrid : public EditingGrid {
protected:
    // Foods "Food 1" ... in rows 1 to count.
    void WriteFoods(int32_t count)
    {
        QVector<GridRow> rows;
        for (int32_t k = 1; k <= count; ++k)
            rows << GridRow{QStringLiteral("Food %1").arg(k), QStringLiteral("%1g").arg(k)};
        WriteRows(*grid, rows);
    }
};

TEST_F(DeletingGrid, FiveOfFiftyTwoWholeRowsGoAndTheGridKeepsFifty)
{
    WriteFoods(51);
    // 51 foods and one empty row make 52. Taking out rows 10 to 14 leaves 47, so three empty rows
    // must be added to get back to 50; Food 15 lands in row 10 and Food 51 in row 46.
    grid->SetRowCount(52);
    ASSERT_EQ(grid->RowCount(), 52);
    grid->SetDirty(false);
    ChangeCounter changes(*grid);

    Place(10, Column::ErrorCol, 14, Column::SelectedNutrient);
    editor().DeleteSelection();
    EXPECT_EQ(grid->RowCount(), 50);
    EXPECT_EQ(grid->FoodName(9), QStringLiteral("Food 9"));
    EXPECT_EQ(grid->FoodName(10), QStringLiteral("Food 15"));
    EXPECT_EQ(grid->FoodName(46), QStringLiteral("Food 51"));
    // The cursor stays where the block began, in the first shown column from where it was.
    EXPECT_EQ(cells().Row(), 10);
    EXPECT_EQ(cells().Col(), int32_t(Column::Day));
    EXPECT_EQ(cells().RowSel(), 10);
    EXPECT_EQ(cells().ColSel(), int32_t(Column::Day));
    EXPECT_TRUE(grid->Dirty());
    EXPECT_GE(changes.count, 1);
    // RowCompositions runs parallel to the rows, so it has to shrink with the removed rows and
    // grow again with the added ones.
    EXPECT_EQ(grid->RowCompositions.size(), size_t(grid->RowCount()));
}

TEST_F(DeletingGrid, RowsSelectedFromTheRightStayAndLoseTheirTexts)
{
    WriteFoods(5);
    const int32_t rows = grid->RowCount();
    // These are the same cells a whole-row selection covers, but the anchor is in the last column.
    // Rows 2 and 3 therefore stay in place with empty foods, and Food 4 does not move up.
    Place(2, Column::SelectedNutrient, 3, Column::ErrorCol);
    editor().DeleteSelection();
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(grid->FoodName(2), QString());
    EXPECT_EQ(grid->FoodName(3), QString());
    EXPECT_EQ(grid->FoodName(4), QStringLiteral("Food 4"));
}

TEST_F(DeletingGrid, OneCellIsClearedByTheRulesOfItsColumn)
{
    // food and quantity are written to row 1, col is the cell to delete, and the three After
    // fields are what the row must hold afterwards.
    struct Case {
        const char *name;
        QString quantity;
        QString food;
        int32_t col;
        QString quantityAfter;
        QString keyAfter;
        QString profileAfter;
    };
    // Deleting the food also clears its key and profile, and a placeholder quantity goes with it,
    // while a real amount such as "2 cup" stays. Deleting the quantity leaves the placeholder " "
    // if the row has a food and an empty text if it has none; key and profile are kept in both
    // cases. Deleting the note touches none of these cells.
    const Case cases[] = {
        {"the food of a row whose quantity is the placeholder", QStringLiteral(" "), QStringLiteral("Carrot"),
         Column::Food, QString(), QString(), QString()},
        {"the food of a row with an amount", QStringLiteral("2 cup"), QStringLiteral("Carrot"), Column::Food,
         QStringLiteral("2 cup"), QString(), QString()},
        {"the quantity of a food row", QStringLiteral("2 cup"), QStringLiteral("Carrot"), Column::Quantity,
         QStringLiteral(" "), QStringLiteral("1001:1"), QStringLiteral("7")},
        {"the quantity of a row without a food", QStringLiteral("2 cup"), QString(), Column::Quantity, QString(),
         QStringLiteral("1001:1"), QStringLiteral("7")},
        {"the note", QStringLiteral("2 cup"), QStringLiteral("Carrot"), Column::Note, QStringLiteral("2 cup"),
         QStringLiteral("1001:1"), QStringLiteral("7")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share row 1, so food, quantity, key, profile and note are written again on
        // each pass; otherwise a key cleared by one case would be missing in the next.
        WriteRows(*grid, {GridRow{c.food, c.quantity, QStringLiteral("1001:1")}});
        cells().SetTextMatrix(1, Column::ProfileID, QStringLiteral("7"));
        cells().SetTextMatrix(1, Column::Note, QStringLiteral("boiled"));
        grid->SetDirty(false);
        Place(1, c.col);
        editor().DeleteSelection();
        // Trimmed because a cleared quantity may be the placeholder blank; the next check tells
        // the blank from an empty text.
        EXPECT_EQ(cells().TextMatrix(1, c.col).trimmed(), QString());
        EXPECT_EQ(cells().TextMatrix(1, Column::Quantity), c.quantityAfter);
        EXPECT_EQ(cells().TextMatrix(1, Column::FoodKey), c.keyAfter);
        EXPECT_EQ(cells().TextMatrix(1, Column::ProfileID), c.profileAfter);
        EXPECT_TRUE(grid->Dirty());
    }
}

TEST_F(DeletingGrid, ABlockOfCellsLosesItsTextsUnderOneUndoStep)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Carrot"), QStringLiteral("2 cup"), QStringLiteral("1001:1"), {}, {},
                              {}, QStringLiteral("veg")},
                      GridRow{QStringLiteral("Milk"), QStringLiteral("1 cup"), QStringLiteral("1001:2"), {}, {}, {},
                              QStringLiteral("dairy")},
                      GridRow{QStringLiteral("Tea"), QStringLiteral("1 cup"), QStringLiteral("1001:3")}});
    for (int32_t row = 1; row <= 3; ++row) {
        cells().SetTextMatrix(row, Column::ProfileID, QStringLiteral("7"));
        cells().SetTextMatrix(row, Column::Note, QStringLiteral("note %1").arg(row));
    }
    // Taken after the profiles and notes are written, so the undo has to bring those back as well
    // as the visible texts.
    const QString before = cells().BlockText(0, 0, cells().Rows() - 1, cells().Cols() - 1);

    // Description to Food of rows 1 and 2: their quantities stay.
    Place(1, Column::Description, 2, Column::Food);
    // Food lies in the block, so key and profile are cleared along with its text; the notes lie
    // outside it and stay.
    editor().DeleteSelectionWithUndo();
    EXPECT_EQ(editor().UndoHistory().UndoCaption(), QStringLiteral("&Undo Delete"));
    for (int32_t row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid->FoodName(row), QString());
        EXPECT_EQ(grid->QuickCode(row), QString());
        EXPECT_EQ(grid->foodid(row), QString());
        EXPECT_EQ(cells().TextMatrix(row, Column::ProfileID), QString());
        EXPECT_EQ(grid->FoodNote(row), QStringLiteral("note %1").arg(row));
    }
    EXPECT_EQ(grid->FoodQty(1), QStringLiteral("2 cup"));
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Tea"));
    EXPECT_EQ(grid->foodid(3), QStringLiteral("1001:3"));

    editor().UndoAction();
    EXPECT_EQ(cells().BlockText(0, 0, cells().Rows() - 1, cells().Cols() - 1), before);

    // Quantity to the Nutrient column: a food row keeps its placeholder quantity,
    // and the Nutrient column, which holds no text of the user's, is left alone.
    cells().SetTextMatrix(3, Column::SelectedNutrient, QStringLiteral("1.5"));
    // The anchor is the lower right corner, so both rows and columns run backwards, and rows 2 and
    // 3 must still both be cleared. The undo above has put Milk back in row 2, which is why its
    // quantity becomes the placeholder.
    Place(3, Column::SelectedNutrient, 2, Column::Quantity);
    editor().DeleteSelection();
    EXPECT_EQ(cells().TextMatrix(2, Column::Quantity), QStringLiteral(" "));
    EXPECT_EQ(grid->FoodNote(3), QString());
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Tea"));
    EXPECT_EQ(cells().TextMatrix(3, Column::SelectedNutrient), QStringLiteral("1.5"));
}

TEST_F(DeletingGrid, AWholeDeleteOfOneCellIsNoStepOfItsOwn)
{
    WriteFoods(2);
    Place(1, Column::Food);
    // For a single cell this call neither clears the text nor saves a step; EditDelete is the
    // command that does both for one cell.
    editor().DeleteSelectionWithUndo();
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Food 1"));
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
}

TEST_F(DeletingGrid, InTheOpenEditorOnlyTheSelectedTextGoes)
{
    WriteFoods(1);
    grid->SetDirty(false);
    GridEditBox &box = editor().EditBox();
    box.Show(QRect(), EditBoxLook());
    box.SetText(QStringLiteral("chicken soup"));
    // The first eight characters are "chicken" and the blank after it, so "soup" is left without a
    // leading blank.
    box.SetSelection(0, 8);
    Place(1, Column::Food);
    editor().DeleteSelection();
    EXPECT_EQ(box.Text(), QStringLiteral("soup"));
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Food 1"));
    EXPECT_FALSE(grid->Dirty());
}

TEST_F(DeletingGrid, ARangeOfRowsGoesInEitherOrder)
{
    WriteFoods(10);
    // Both bounds are included and may come in either order: rows 3 to 6 go, four in all, and Food
    // 7 moves up to row 3. No undo step is saved, so a caller that wants one has to save it
    // beforehand.
    editor().RemoveRowRange(6, 3);
    EXPECT_EQ(grid->FoodName(2), QStringLiteral("Food 2"));
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Food 7"));
    EXPECT_GE(grid->RowCount(), 50);
    EXPECT_TRUE(grid->Dirty());
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
}

} // namespace
} // namespace FoodGridEditingTest
