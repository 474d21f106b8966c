// The edit protocol's tests, which hosts ask before they offer a command: an
// open in-cell editor turns off everything but undo, redo and deleting the row;
// the Nutrient column can be copied but not changed; a paste needs text.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// Gathers the answers of seven Can... methods into one CanAnswers for a given cursor cell,
// selection, clipboard text and editor state, and compares them with the expected set field by
// field. The fixture starts from a state in which a food cell allows all seven, so each test
// changes one condition and sees which answers turn false. The last tests check that deleting the
// header row or calling DleteRow changes nothing, and what an empty history reports.
struct CanAnswers {
    bool cut, copy, paste, del, insert, insertRow, deleteRow;
};

class EditCommandTests : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        // The fixture keeps its own pointer to this clipboard, so a test can change the text after
        // the editor has been given it.
        editor().SetClipboard(clipboard);
        clipboard->text = QStringLiteral("Flour\t100g");
        grid->SetColumnVisible(Column::SelectedNutrient, true, 750);
        WriteRows(*grid, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100g")}});
    }
    CanAnswers answers()
    {
        FoodItemsGridEditor &e = editor();
        // The values fill CanAnswers by position and all are bool, so a changed order here or in
        // the struct would still compile and compare the wrong answers.
        return {e.CanCut(), e.CanCopy(), e.CanPaste(), e.CanDelete(), e.CanInsert(), e.CanInsertRow(), e.CanDeleteRow()};
    }
    std::shared_ptr<TestClipboard> clipboard = std::make_shared<TestClipboard>();
};

void expectAnswers(const CanAnswers &got, const CanAnswers &want)
{
    EXPECT_EQ(got.cut, want.cut);
    EXPECT_EQ(got.copy, want.copy);
    EXPECT_EQ(got.paste, want.paste);
    EXPECT_EQ(got.del, want.del);
    EXPECT_EQ(got.insert, want.insert);
    EXPECT_EQ(got.insertRow, want.insertRow);
    EXPECT_EQ(got.deleteRow, want.deleteRow);
}

TEST_F(EditCommandTests, AFoodCellAllowsEverything)
{
    Place(1, Column::Food);
    expectAnswers(answers(), {true, true, true, true, true, true, true});
}

TEST_F(EditCommandTests, AnOpenEditorLeavesOnlyUndoRedoAndDeleteRow)
{
    Place(1, Column::Food);
    editor().BeginCellEdit(QStringLiteral("Flo"), false);
    ASSERT_TRUE(editor().IsEditing());
    expectAnswers(answers(), {false, false, false, false, false, false, true});
    // Undo and redo still answer from the history alone.
    EXPECT_EQ(editor().CanUndo(), editor().UndoHistory().IsUndo());
    EXPECT_EQ(editor().CanRedo(), editor().UndoHistory().IsRedo());
}

TEST_F(EditCommandTests, TheNutrientColumnCanBeCopiedButNotChanged)
{
    Place(1, Column::SelectedNutrient, 1, Column::SelectedNutrient);
    // Cut, paste and delete are refused because they would change the column's cells; inserting
    // and deleting rows do not depend on the column.
    expectAnswers(answers(), {false, true, false, false, true, true, true});
    // A block that reaches further left is editable.
    Place(1, Column::Note, 1, Column::SelectedNutrient);
    EXPECT_TRUE(editor().CanCut());
}

TEST_F(EditCommandTests, PasteNeedsTextOnTheClipboard)
{
    clipboard->text.clear();
    // Food is the telling case, since it accepts a paste as soon as there is text; the Nutrient
    // column refuses one either way.
    for (const int32_t col : {int32_t(Column::Food), int32_t(Column::SelectedNutrient)}) {
        Place(1, col);
        EXPECT_FALSE(editor().CanPaste()) << col;
    }
}

TEST_F(EditCommandTests, TheHeaderRowIsNoRowToDelete)
{
    Place(0, Column::Food);
    EXPECT_FALSE(editor().CanDeleteRow());
    const int32_t rows = cells().Rows();
    editor().EditDeleteRow();
    EXPECT_EQ(cells().Rows(), rows);
    EXPECT_EQ(cells().TextMatrix(1, Column::Food), QStringLiteral("Flour"));
}

TEST_F(EditCommandTests, DleteRowLeavesTheGridAsItWas)
{
    const int32_t rows = cells().Rows();
    // -1 and rows + 3 lie outside the grid, 0 is the header, 1 holds Flour and 5 is a row below
    // the written food.
    for (const int32_t row : {-1, 0, 1, 5, rows + 3})
        editor().DleteRow(row);
    EXPECT_EQ(cells().Rows(), rows);
    EXPECT_EQ(cells().TextMatrix(1, Column::Food), QStringLiteral("Flour"));
}

TEST_F(EditCommandTests, CaptionsOfAnEmptyHistory)
{
    EXPECT_EQ(editor().UndoCaption(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(editor().RedoCaption(), QStringLiteral("Can't Redo"));
    EXPECT_FALSE(editor().CanUndo());
    EXPECT_FALSE(editor().CanRedo());
}

} // namespace
} // namespace FoodGridEditingTest
