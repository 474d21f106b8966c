// The public edit commands close an open edit first (half-typed food dropped)
// and then act under one undo step; a command whose test says no does nothing;
// "&Edit" opens the editor with the cell's text selected from its start.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

class ClosingCommands : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        editor().SetClipboard(clipboard);
        grid->SetColumnVisible(Column::SelectedNutrient, true, 750);
        WriteRows(*grid, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("2 cups")},
                          {.food = QStringLiteral("Milk"), .qty = QStringLiteral("150g")}});
        cells().SetTextMatrix(1, Column::Note, QStringLiteral("check the oven"));
    }
    std::shared_ptr<TestClipboard> clipboard = std::make_shared<TestClipboard>();
};

TEST_F(ClosingCommands, EditSelectsTheCellsTextFromItsStart)
{
    Place(1, Column::Note);
    editor().EditEditCmd_Click();
    ASSERT_TRUE(editor().IsEditing());
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("check the oven"));
    EXPECT_EQ(editor().EditBox().SelStart(), 0);
    EXPECT_EQ(editor().EditBox().SelText(), QStringLiteral("check the oven"));
}

TEST_F(ClosingCommands, UndoDropsTheHalfTypedFoodAndTakesTheNewestStepBack)
{
    Place(1, Column::Quantity);
    editor().MultiplyQuantities(2, false);
    Place(1, Column::Food);
    editor().BeginCellEdit(QStringLiteral("Sug"), false);
    ASSERT_TRUE(editor().IsEditing());
    editor().EditUndo();
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Flour"));
    EXPECT_EQ(cells().TextMatrix(1, Column::Quantity), QStringLiteral("2 cups"));
    EXPECT_EQ(editor().RedoCaption(), QStringLiteral("&Redo Multiply By 2"));
}

TEST_F(ClosingCommands, DeleteClearsTheCellUnderOneStep)
{
    Place(2, Column::Food);
    editor().EditDelete();
    EXPECT_EQ(grid->FoodName(2), QString());
    EXPECT_EQ(editor().UndoCaption(), QStringLiteral("&Undo Delete"));
    editor().EditUndo();
    EXPECT_EQ(grid->FoodName(2), QStringLiteral("Milk"));
}

TEST_F(ClosingCommands, InsertPutsAnEmptyRowAtTheCursorUnderOneStep)
{
    Place(2, Column::Food);
    editor().EditInsert();
    EXPECT_TRUE(editor().InsertMode);
    EXPECT_EQ(grid->FoodName(2), QString());
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Milk"));
    EXPECT_EQ(editor().UndoCaption(), QStringLiteral("&Undo Insert Row"));
}

TEST_F(ClosingCommands, RefusedCommandsDoNothing)
{
    // The Nutrient column takes no delete or paste.
    clipboard->text = QStringLiteral("Sugar");
    Place(1, Column::SelectedNutrient);
    editor().EditDelete();
    editor().EditDeleteRow();
    editor().EditPaste();
    EXPECT_FALSE(editor().CanUndo());
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Flour"));

    // While the editor is open nothing is copied, pasted or inserted.
    clipboard->text = QStringLiteral("kept");
    Place(1, Column::Note);
    editor().BeginCellEdit(QStringLiteral("check"), false);
    editor().EditCopy();
    editor().EditPaste();
    editor().EditInsert();
    EXPECT_EQ(clipboard->text, QStringLiteral("kept"));
    EXPECT_FALSE(editor().InsertMode);
    EXPECT_TRUE(editor().IsEditing());
    EXPECT_FALSE(editor().CanUndo());
}

} // namespace
} // namespace FoodGridEditingTest
