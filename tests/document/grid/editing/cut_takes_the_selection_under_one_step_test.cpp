// Cut copies the selection and deletes it under one "Cut" step that one undo
// takes back; when the clipboard refuses the text nothing is deleted.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// Each test selects cells in a grid of three foods, runs EditCut and then reads the cells, the
// clipboard and the undo history. Everything() joins the cells from the header row and column 0
// onwards into one text, which is compared with the snapshot SetUp took after writing the foods.
// The shape of the selection decides the result: a full-width block removes rows, a narrower one
// empties its cells.
class CuttingGrid : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {GridRow{QStringLiteral("Apple"), QStringLiteral("1 cup")},
                          GridRow{QStringLiteral("Pear"), QStringLiteral("2")},
                          GridRow{QStringLiteral("Plum"), QStringLiteral("3")}});
        before = cells().BlockText(0, 0, cells().Rows() - 1, cells().Cols() - 1);
    }
    QString Everything() { return cells().BlockText(0, 0, cells().Rows() - 1, cells().Cols() - 1); }
    QString before;
};

TEST_F(CuttingGrid, CutWholeRowsGoToTheClipboardAndOneUndoBringsThemBack)
{
    // ErrorCol to SelectedNutrient counts as whole rows, so rows 1 and 2 go and Plum moves up from
    // row 3 to row 1.
    Place(1, Column::ErrorCol, 2, Column::SelectedNutrient);
    editor().EditCut();
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Plum"));
    EXPECT_EQ(FooditemsArrayCore::ClipboardRowCount(editor().Clipboard().Text()), 2);
    EXPECT_EQ(editor().UndoHistory().UndoCaption(), QStringLiteral("&Undo Cut"));

    editor().UndoAction();
    EXPECT_EQ(Everything(), before);
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
}

TEST_F(CuttingGrid, ACutBlockIsCopiedAndItsTextsCleared)
{
    Place(1, Column::Food, 2, Column::Quantity);
    editor().EditCut();
    // Rows are joined by \r and cells by a tab; just the end is compared, because other text
    // closed by \r\n comes before the rows.
    EXPECT_TRUE(editor().Clipboard().Text().endsWith(QStringLiteral("\r\nApple\t1 cup\rPear\t2")));
    EXPECT_EQ(grid->FoodName(1), QString());
    EXPECT_EQ(grid->FoodQty(2), QString());
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Plum"));

    editor().UndoAction();
    EXPECT_EQ(Everything(), before);
}

TEST_F(CuttingGrid, NothingIsCutWhenTheClipboardRefusesTheText)
{
    editor().SetClipboard(std::make_shared<RefusingClipboard>(QStringLiteral("busy")));
    Place(1, Column::ErrorCol, 2, Column::SelectedNutrient);
    editor().EditCut();
    EXPECT_EQ(Everything(), before);
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().front().startsWith(QStringLiteral("Unable to copy to clipboard: ")));
}

TEST_F(CuttingGrid, NothingIsCutFromTheNutrientColumnOrWhileTheEditorIsOpen)
{
    Place(1, Column::SelectedNutrient);
    editor().EditCut();
    // The cursor then moves to Food, a column that can be cut, so the open editor alone stops the
    // second cut.
    editor().EditBox().Show(QRect(), EditBoxLook());
    Place(1, Column::Food);
    editor().EditCut();
    EXPECT_EQ(Everything(), before);
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
}

} // namespace
} // namespace FoodGridEditingTest
