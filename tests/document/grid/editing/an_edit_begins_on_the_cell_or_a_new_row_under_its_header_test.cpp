// Where an edit begins: typing on a day or meal header edits a new empty row under
// it (one for a row that is both), except in the header's own column and the
// Note; only the Day to Note columns are edited in place, the caption row edits
// the column's caption, and an open edit is never restarted.
#include "CellEditorSupport.h"

namespace FoodGridEditingTest {
namespace {

// Places the cursor in a small grid of headers and foods, begins an edit with a typed text and
// checks which cell the editor ends up on. Row 1 is a day header, row 2 a meal header, row 4 both
// at once, and rows 3 and 5 are foods. An edit started on a header may first insert a row, so the
// tests compare the row count and the cursor along with the editor's own row and column.
class EditBegins : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {GridRow{.day = QStringLiteral("1 Mar 2024")},
                          GridRow{.meal = QStringLiteral("Breakfast")},
                          GridRow{.food = QStringLiteral("Toast"), .qty = QStringLiteral("2 slices")},
                          GridRow{.day = QStringLiteral("Day 2"), .meal = QStringLiteral("Lunch")},
                          GridRow{.food = QStringLiteral("Soup")}});
    }
};

TEST_F(EditBegins, TypingOnAHeaderEditsANewRowUnderItSaveInItsOwnColumnAndTheNote)
{
    struct Case {
        const char *what;
        int32_t row, col;
        int32_t editRow;   // the row edited
        int32_t rowsAdded; // rows inserted under the header
    };
    const Case cases[] = {
        {"Food of a day header", 1, Column::Food, 2, 1},
        {"Meal of a day header", 1, Column::Meal, 2, 1},
        {"Quantity of a day header", 1, Column::Quantity, 2, 1},
        {"Day of a day header", 1, Column::Day, 1, 0},
        {"Note of a day header", 1, Column::Note, 1, 0},
        {"Food of a meal header", 2, Column::Food, 3, 1},
        {"Day of a meal header", 2, Column::Day, 3, 1},
        {"Meal of a meal header", 2, Column::Meal, 2, 0},
        {"Note of a meal header", 2, Column::Note, 2, 0},
        {"Food of a day and meal header: one new row", 4, Column::Food, 5, 1},
        {"Time of a food row", 3, Column::Time, 3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once for the test; calling it again rebuilds the
        // five rows. Otherwise a row inserted by one case would shift the headers that the next
        // case addresses by number.
        SetUp(); // a fresh grid for each case
        const int32_t rowsBefore = grid->RowCount();
        // Day and meal are joined so that one comparison covers both kinds of header; row 4 gives
        // "Day 2Lunch".
        const QString header = cells().TextMatrix(c.row, Column::Day) + cells().TextMatrix(c.row, Column::Meal);
        Place(c.row, c.col);
        editor().BeginCellEdit(QStringLiteral("9"), false);

        EXPECT_TRUE(editor().IsEditing());
        // On row 4, both day and meal, the count goes from 5 to 6 and not to 7: the edit opens in
        // the new row 5 and the soup moves down to row 6.
        EXPECT_EQ(grid->RowCount(), rowsBefore + c.rowsAdded);
        EXPECT_EQ(cells().Row(), c.editRow);
        EXPECT_EQ(editor().EditRow(), c.editRow);
        EXPECT_EQ(editor().EditCol(), c.col);
        EXPECT_EQ(cells().TextMatrix(c.row, Column::Day) + cells().TextMatrix(c.row, Column::Meal), header)
            << "the header stays as it was";
        if (c.rowsAdded > 0) {
            EXPECT_TRUE(grid->RowIsEmpty3(c.editRow)) << "the new row is empty";
            EXPECT_TRUE(grid->Dirty());
        }
    }
}

TEST_F(EditBegins, OnlyTheDayToNoteColumnsAreEditedInPlace)
{
    // Row 3 is a plain food row, so it is the column alone that refuses the edit.
    for (int32_t col : {int32_t(Column::Weight), int32_t(Column::FoodKey), int32_t(Column::SelectedNutrient)}) {
        SCOPED_TRACE(col);
        Place(3, col);
        editor().BeginCellEdit(QStringLiteral("x"), false);
        EXPECT_FALSE(editor().IsEditing());
        EXPECT_FALSE(editor().EditBox().Visible());
    }
}

TEST_F(EditBegins, AnOpenEditIsNeverRestarted)
{
    Place(3, Column::Time);
    editor().BeginCellEdit(QStringLiteral("8"), false);
    // Moving the cursor does not end the open edit, so the second call finds it still running:
    // row, column and the typed "8" stay those of the first.
    Place(5, Column::Note);
    editor().BeginCellEdit(QStringLiteral("y"), false);
    EXPECT_EQ(editor().EditRow(), 3);
    EXPECT_EQ(editor().EditCol(), Column::Time);
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("8"));
}

TEST_F(EditBegins, TheCaptionRowEditsTheColumnsCaptionWithoutAPopup)
{
    // Row 0 holds the captions. The edit stays in that row, with no new row below it, and the food
    // list stays closed although the column is Food.
    Place(0, Column::Food);
    editor().BeginCellEdit(QStringLiteral("Ingredient"), false);
    EXPECT_TRUE(editor().IsEditing());
    EXPECT_EQ(editor().EditRow(), 0);
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("Ingredient"));
    EXPECT_FALSE(editor().FoodList().Visible());
    EXPECT_TRUE(editor().EditBox().Look().bold) << "captions are bold";
}

TEST_F(EditBegins, HidingTheBoxClosesTheEditor)
{
    Place(3, Column::Note);
    editor().BeginCellEdit(QStringLiteral("n"), false);
    // Hiding the box also has to end the editing state, because a later BeginCellEdit is ignored
    // for as long as an edit counts as open.
    editor().HideEditBox();
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_FALSE(editor().EditBox().Visible());
}

} // namespace
} // namespace FoodGridEditingTest
