// Before the grid acts on a press, a scroll, a column resize or a cursor move:
// a press on a column heading is refused, a scroll or resize first commits the
// open edit, a resize over a block of columns is refused, and the edit-cue
// blanks of the row the cursor leaves are emptied.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

TEST_F(EditingGrid, APressOnAColumnHeadingIsRefusedAndOnlyThere)
{
    const struct {
        int32_t row;
        int32_t col;
        bool refused;
    } cases[] = {{0, 3, true}, {0, Column::Food, true}, {0, 0, false}, {2, 3, false}, {5, 0, false}};
    for (const auto &c : cases) {
        bool cancel = false;
        editor().FoodItemsGrid_BeforeMouseDown(c.row, c.col, cancel);
        EXPECT_EQ(cancel, c.refused) << c.row << "," << c.col;
    }
}

TEST_F(EditingGrid, AResizeOverABlockOfColumnsIsRefusedAndOverOneColumnAllowed)
{
    WriteRows(*grid, {{QStringLiteral("Carrot"), QStringLiteral("2 cup")}});
    const struct {
        int32_t col;
        int32_t colSel;
        int32_t rowSel;
        bool refused;
    } cases[] = {
        {Column::Food, Column::Quantity, 1, true},
        {Column::Quantity, Column::Food, 3, true},
        {Column::Food, Column::Food, 1, false},
        {Column::Food, Column::Food, 4, false},
    };
    for (const auto &c : cases) {
        Place(1, c.col, c.rowSel, c.colSel);
        bool cancel = false;
        editor().FoodItemsGrid_BeforeUserResize(c.col, cancel);
        EXPECT_EQ(cancel, c.refused) << c.col << " to " << c.colSel;
    }
}

TEST_F(EditingGrid, AScrollOrAResizeCommitsTheOpenEditFirst)
{
    WriteRows(*grid, {{QStringLiteral("Carrot"), QStringLiteral("2 cup")}});
    const std::function<void()> actions[] = {
        [&] { editor().FoodItemsGrid_BeforeScroll(); },
        [&] {
            bool cancel = false;
            editor().FoodItemsGrid_BeforeUserResize(Column::Note, cancel);
            EXPECT_FALSE(cancel);
        },
    };
    for (const auto &action : actions) {
        Place(1, Column::Note);
        editor().BeginCellEdit(QStringLiteral("fresh"), false);
        ASSERT_TRUE(editor().IsEditing());
        action();
        EXPECT_FALSE(editor().IsEditing());
        EXPECT_EQ(grid->FoodNote(1), QStringLiteral("fresh")) << "the note typed is kept";
    }
}

TEST_F(EditingGrid, LeavingAnEntryColumnEmptiesTheBlanksOfTheRowItLeaves)
{
    WriteRows(*grid, {{QStringLiteral("Carrot"), QStringLiteral(" ")}, {QStringLiteral("Milk")}});
    cells().SetTextMatrix(1, Column::Note, QStringLiteral(" "));
    cells().SetTextMatrix(1, Column::Day, QStringLiteral(" "));
    cells().SetTextMatrix(2, Column::Note, QStringLiteral(" "));
    Place(1, Column::Meal);

    cells().SetRow(2);
    EXPECT_EQ(cells().TextMatrix(1, Column::Note), QString());
    EXPECT_EQ(cells().TextMatrix(1, Column::Quantity), QString());
    EXPECT_EQ(cells().TextMatrix(1, Column::Day), QStringLiteral(" ")) << "the Day column is left alone";
    EXPECT_EQ(cells().TextMatrix(1, Column::Food), QStringLiteral("Carrot"));
    EXPECT_EQ(cells().TextMatrix(2, Column::Note), QStringLiteral(" ")) << "only the row being left";

    // Leaving the Day column tidies nothing.
    cells().SetTextMatrix(3, Column::Note, QStringLiteral(" "));
    Place(3, Column::Day);
    cells().SetRow(4);
    EXPECT_EQ(cells().TextMatrix(3, Column::Note), QStringLiteral(" "));
}

} // namespace
} // namespace FoodGridEditingTest
