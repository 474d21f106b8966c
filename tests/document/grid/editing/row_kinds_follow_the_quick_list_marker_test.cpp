// Rows become foods, ingredients ("- ") of the food above or additions ("+ ")
// to it: a part needs a row above to belong to, markers never stack, each
// change leaves the grid modified.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

class RowKinds : public EditingGrid {
protected:
    // Quick-list texts from row 1 on ("" for an empty row).
    void writeQuickList(const QStringList &texts)
    {
        QVector<GridRow> rows;
        for (const QString &text : texts)
            rows.append({.desc = text});
        WriteRows(*grid, rows);
    }
    QString quickList(int32_t row) { return cells().TextMatrix(row, Column::Description); }
};

TEST_F(RowKinds, WhichRangesMayBecomeIngredientsOrAdditions)
{
    writeQuickList({QStringLiteral("cake"), QStringLiteral("flour"), QStringLiteral("milk"), QString(),
                    QStringLiteral("tea"), QStringLiteral("+ sugar"), QStringLiteral("lemon"),
                    QStringLiteral("- peel")});
    const struct {
        int32_t row1, row2;
        bool ingredients, additions;
    } cases[] = {
        {1, 1, false, false},   // the first data row has nothing above it
        {1, 3, false, false},   {2, 3, true, true},   {3, 2, true, true},
        {2, 4, false, false},   // an empty row in the block
        {4, 4, false, false},   // an empty row, and under an empty row
        {7, 7, false, false},   // an ingredient would follow the addition; under an addition no ingredient
        {6, 6, true, true},     // an addition may become an ingredient of the food above
        {8, 8, false, true},    // already an ingredient
        {-1, 2, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row1 << " to " << c.row2);
        EXPECT_EQ(editor().CanSetRowsAsIngredients(c.row1, c.row2), c.ingredients);
        EXPECT_EQ(editor().CanSetRowsAsAdditions(c.row1, c.row2), c.additions);
        EXPECT_TRUE(editor().CanSetRowsAsFoods(c.row1, c.row2));
    }
}

TEST_F(RowKinds, TheSelectionAnswersWhatKindsItHolds)
{
    writeQuickList({QStringLiteral("cake"), QStringLiteral("- flour"), QStringLiteral("+ cream"), QString()});
    const struct {
        int32_t row1, row2;
        bool foods, ingredients, additions;
    } cases[] = {
        {1, 1, true, false, false}, {2, 2, false, true, false}, {3, 1, true, true, true},
        {4, 4, false, false, false}, {-1, 3, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row1 << " to " << c.row2);
        EXPECT_EQ(editor().SelectionHasFoods(c.row1, c.row2), c.foods);
        EXPECT_EQ(editor().SelectionHasIngredients(c.row1, c.row2), c.ingredients);
        EXPECT_EQ(editor().SelectionHasAdditions(c.row1, c.row2), c.additions);
    }
}

TEST_F(RowKinds, MarkersReplaceEachOtherAndAFoodKeepsTheText)
{
    writeQuickList({QStringLiteral("tea"), QStringLiteral("+  sugar ")});
    Place(2, Column::Description);
    editor().SetSelectionAsIngredients();
    EXPECT_EQ(quickList(2), QStringLiteral("- sugar"));
    editor().SetSelectionAsAdditions();
    EXPECT_EQ(quickList(2), QStringLiteral("+ sugar"));
    editor().SetSelectionAsFoods();
    EXPECT_EQ(quickList(2), QStringLiteral("sugar"));
}

TEST_F(RowKinds, ARefusedCommandChangesNothing)
{
    writeQuickList({QStringLiteral("- flour"), QStringLiteral("milk")});
    Place(1, Column::Description);
    editor().SetSelectionAsIngredients();
    editor().SetSelectionAsAdditions();
    EXPECT_EQ(quickList(1), QStringLiteral("- flour"));
    EXPECT_FALSE(editor().CanUndo());
    EXPECT_FALSE(grid->Dirty());
}

// The kind is stored with the rows: a change the grid did not count as modified
// would be lost when the document closes without a prompt.
TEST_F(RowKinds, AChangedKindLeavesTheGridModified)
{
    writeQuickList({QStringLiteral("cake"), QStringLiteral("flour")});
    ChangeCounter changes(*grid);
    Place(2, Column::Description);
    editor().SetSelectionAsIngredients();
    EXPECT_TRUE(grid->Dirty());
    EXPECT_GE(changes.count, 1);
}

TEST_F(RowKinds, TheKeysRunTheCommandsOnTheSelection)
{
    writeQuickList({QStringLiteral("cake"), QStringLiteral("flour"), QStringLiteral("milk")});
    Place(2, Column::Description, 3, Column::Description);
    constexpr int kCtrlShift = 1 | 2;
    int key = 118; // F7
    grid->UserControl_KeyDown(key, kCtrlShift);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(quickList(2), QStringLiteral("- flour"));
    EXPECT_EQ(quickList(3), QStringLiteral("- milk"));
    // Already ingredients: the key passes on.
    key = 118;
    grid->UserControl_KeyDown(key, kCtrlShift);
    EXPECT_EQ(key, 118);
}

} // namespace
} // namespace FoodGridEditingTest
