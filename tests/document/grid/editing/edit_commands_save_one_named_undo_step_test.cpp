// Each row command saves one undo step before it changes anything, under the
// name the Undo item then shows ("&Undo Multiply By 3"); one undo takes the
// whole command back.
#include "EditingFixture.h"

#include <functional>

namespace FoodGridEditingTest {
namespace {

// Runs the row commands on three rows with the quantities "2 cups", "150g" and "dk" and reads the
// caption of the newest undo step. Multiplying works on the rows selected with Place, whereas the
// SetRowsAs... methods are given their rows as arguments. The later tests undo a command once and
// check that all the rows it changed are back.
class NamedUndoSteps : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {{.qty = QStringLiteral("2 cups"), .desc = QStringLiteral("cake")},
                          {.qty = QStringLiteral("150g"), .desc = QStringLiteral("flour")},
                          {.qty = QStringLiteral("dk"), .desc = QStringLiteral("milk")}});
    }
};

TEST_F(NamedUndoSteps, EachCommandNamesItsStep)
{
    FoodItemsGridEditor &e = editor();
    // The cases run on one grid in this order with no undo between them, so each starts from what
    // the earlier ones left; the row deletions come last because they shift the rows. The second
    // argument of MultiplyQuantities chooses dividing. The plural caption depends on the number of
    // rows, and a reversed range such as 3, 2 still counts as two.
    const struct {
        int32_t row, rowSel;
        std::function<void()> command;
        const char *caption;
    } cases[] = {
        {1, 2, [&] { e.MultiplyQuantities(3, false); }, "&Undo Multiply By 3"},
        {1, 2, [&] { e.MultiplyQuantities(50, true); }, "&Undo Divide By 50"},
        // A step is saved also when no quantity can change.
        {3, 3, [&] { e.MultiplyQuantities(2, false); }, "&Undo Multiply By 2"},
        {2, 2, [&] { e.SetRowsAsIngredients(2, 2); }, "&Undo Set As Ingredient"},
        {2, 3, [&] { e.SetRowsAsIngredients(2, 3); }, "&Undo Set As Ingredients"},
        // Additions are recorded under the foods' captions.
        {2, 2, [&] { e.SetRowsAsAdditions(2, 2); }, "&Undo Set As Food"},
        {2, 3, [&] { e.SetRowsAsAdditions(3, 2); }, "&Undo Set As Foods"},
        {2, 2, [&] { e.SetRowsAsFoods(2, 2); }, "&Undo Set As Food"},
        {2, 3, [&] { e.SetRowsAsFoods(2, 3); }, "&Undo Set As Foods"},
        {3, 3, [&] { e.DeleteRowCmd_Click(); }, "&Undo Delete Row"},
        {2, 2, [&] { e.EditDeleteRow(); }, "&Undo Delete Row"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        Place(c.row, Column::Quantity, c.rowSel, Column::Quantity);
        c.command();
        EXPECT_EQ(e.UndoCaption(), QString::fromLatin1(c.caption));
    }
}

TEST_F(NamedUndoSteps, OneUndoTakesAMultiplicationBack)
{
    Place(1, Column::Quantity, 3, Column::Quantity);
    editor().MultiplyQuantities(3, false);
    // 150g times 3 is 450g. This is asserted before the undo, because otherwise a command that did
    // nothing would pass the checks below.
    ASSERT_EQ(cells().TextMatrix(2, Column::Quantity), QStringLiteral("450g"));
    editor().EditUndo();
    EXPECT_EQ(cells().TextMatrix(1, Column::Quantity), QStringLiteral("2 cups"));
    EXPECT_EQ(cells().TextMatrix(2, Column::Quantity), QStringLiteral("150g"));
    // One undo empties the history, so the three selected rows shared a single step.
    EXPECT_FALSE(editor().CanUndo());
}

TEST_F(NamedUndoSteps, OneUndoTakesAKindBack)
{
    Place(2, Column::Description, 3, Column::Description);
    editor().SetSelectionAsAdditions();
    // An addition is marked by "+ " in front of its description, so the undo has to take the mark
    // off both rows.
    ASSERT_EQ(cells().TextMatrix(3, Column::Description), QStringLiteral("+ milk"));
    editor().EditUndo();
    EXPECT_EQ(cells().TextMatrix(2, Column::Description), QStringLiteral("flour"));
    EXPECT_EQ(cells().TextMatrix(3, Column::Description), QStringLiteral("milk"));
}

TEST_F(NamedUndoSteps, TheUndoItemReadsTheNewestStep)
{
    Place(1, Column::Quantity);
    editor().MultiplyQuantities(2, false);
    // The right click refreshes the menu items from the history, so it has to come before their
    // captions are read.
    editor().FoodItemsGrid_MouseUp(2, 0, 1, Column::Quantity);
    EXPECT_EQ(MenuItemOf(*grid, "EditUndoCmd").caption, QStringLiteral("&Undo Multiply By 2"));
    EXPECT_TRUE(MenuItemOf(*grid, "EditUndoCmd").enabled);
}

} // namespace
} // namespace FoodGridEditingTest
