// The grid's edit menu: its items' states before it opens, the Select commands
// over days and meals, the compound-ingredient flag with its undo step, the grid
// lines and the user setting they write, and the row-kind commands handed to
// the editing side.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/SettingsStore.h"

namespace FoodGridTest {
namespace {

class UndoCaptions : public GridUndoRecorder {
public:
    // Only the caption is kept, so the tests can check how many undo steps were saved and under
    // which names, but not the cell they were saved for.
    void SaveState(const QString &caption, int32_t row, int32_t col) override
    {
        (void)row;
        (void)col;
        captions << caption;
    }
    QStringList captions;
};

// An editing side that permits ingredients and nothing else.
class IngredientsOnly : public RecordingEditing {
public:
    bool CanSetAsIngredients() override { return true; }
};

// The selection's two row ends as the grid holds them: row is the anchor and rowSel the far end,
// so rowSel is the smaller one in a selection made upwards.
struct Selected {
    int32_t row, rowSel;
};

Selected selectionOf(const FooditemsArrayCore &grid)
{
    return {grid.Model().Row(), grid.Model().RowSel()};
}

TEST_F(FoodItemsView, SelectDayTakesTheRowsFromItsHeaderToTheNextDay)
{
    WriteRows(*grid, {
                         {.day = QStringLiteral("Mon")},
                         {.food = QStringLiteral("a")},
                         {.food = QStringLiteral("b")},
                         {.food = QStringLiteral("c")},
                         {.day = QStringLiteral("Tue")},
                         {.food = QStringLiteral("d")},
                         {.food = QStringLiteral("e")},
                     });
    // The expected ranges below rest on the rows standing exactly as written, with no separators
    // inserted: Mon on 1, Tue on 5 and the last food on 7. A different count stops the test here.
    ASSERT_EQ(grid->UsedRowCount(), 8);
    const struct {
        int32_t cursor, first, last;
    } cases[] = {{3, 1, 4}, {5, 5, 7}, {1, 1, 4}};
    // Cursor 3 looks up to Mon on row 1 and down to row 4, just before Tue. Cursor 5 is itself a
    // header, and its day, having no successor, runs to the last used row. Cursor 1 shows that the
    // first header selects its own day.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cursor);
        grid->Model().Select(c.cursor, Column::Food, c.cursor, Column::Food);
        grid->SelectDayCmd_Click();
        EXPECT_EQ(selectionOf(*grid).row, c.first);
        EXPECT_EQ(selectionOf(*grid).rowSel, c.last);
        // Whole rows are taken, columns 0 to 17, although the cursor was placed in the Food column
        // alone.
        EXPECT_EQ(grid->Model().Col(), 0);
        EXPECT_EQ(grid->Model().ColSel(), 17);
    }
}

TEST_F(FoodItemsView, SelectMealTakesAMealThatBeganOnAnEarlierDay)
{
    WriteRows(*grid, {
                         {.day = QStringLiteral("Mon"), .meal = QStringLiteral("Breakfast")},
                         {.food = QStringLiteral("a")},
                         {.food = QStringLiteral("b")},
                         {.meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("c")},
                         {.day = QStringLiteral("Tue")},
                     });
    ASSERT_EQ(grid->UsedRowCount(), 7);
    const struct {
        int32_t cursor, first, last;
    } cases[] = {{4, 4, 5}, {2, 1, 3}, {6, 4, 6}};
    // From Lunch on row 4 the meal ends at row 5, before the day header on row 6. From row 6,
    // which has no meal of its own, the meal above is still Lunch, so the selection runs from row
    // 4 across the day header to row 6.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cursor);
        grid->Model().Select(c.cursor, Column::Food, c.cursor, Column::Food);
        grid->SelectMealCmd_Click();
        EXPECT_EQ(selectionOf(*grid).row, c.first);
        EXPECT_EQ(selectionOf(*grid).rowSel, c.last);
    }
}

TEST_F(FoodItemsView, SelectAllCommitsTheEditAndTakesTheUsedRows)
{
    // Twenty rows without any text: the item depends on used rows, not on the grid's row count.
    grid->SetRowCount(20);
    grid->UpdateMenuStates();
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("SelectAllCmd")).enabled) << "a grid without data";

    WriteRows(*grid, {{.food = QStringLiteral("a")}});
    // The cursor is put below the only used row to show that Select All is still offered there and
    // does not take its range from the cursor.
    grid->Model().Select(5, Column::Food, 5, Column::Food);
    grid->UpdateMenuStates();
    EXPECT_TRUE(grid->MenuItem(QStringLiteral("SelectAllCmd")).enabled);
    // Cleared so that the first recorded call is the first one the command makes: an open cell
    // edit has to be committed before the selection moves.
    Recording(*grid).Calls.clear();
    grid->SelectAllCmd_Click();
    EXPECT_EQ(Recording(*grid).Calls.value(0), QStringLiteral("CommitCellEdit True"));
    EXPECT_EQ(selectionOf(*grid).row, 1);
    // One used row, so the selection both starts and ends on row 1 and leaves out the empty rows
    // below.
    EXPECT_EQ(selectionOf(*grid).rowSel, 1);
    EXPECT_EQ(grid->Model().ColSel(), 17);
}

TEST_F(FoodItemsView, SelectRowWidensTheSelectionToWholeRows)
{
    WriteRows(*grid, {{.food = QStringLiteral("a")}, {.food = QStringLiteral("b")}, {.food = QStringLiteral("c")}});
    // A selection dragged upwards, from row 3 to row 1. Widening must change the columns only;
    // swapping the rows into ascending order would move the cursor.
    grid->Model().Select(3, Column::Quantity, 1, Column::Food);
    grid->SelectRowCmd_Click();
    EXPECT_EQ(selectionOf(*grid).row, 3) << "the cursor row stays the anchor";
    EXPECT_EQ(selectionOf(*grid).rowSel, 1);
    EXPECT_EQ(grid->Model().Col(), 0);
    EXPECT_EQ(grid->Model().ColSel(), 17);
}

TEST_F(FoodItemsView, TheMenusItemsFollowTheCursorRow)
{
    WriteRows(*grid, {
                         {.day = QStringLiteral("Mon")},
                         {.food = QStringLiteral("a")},
                     });
    // The selection reaches row 3, one below the last used row, yet the row and day items stay
    // enabled because the cursor row 2 is used.
    grid->Model().Select(2, Column::Food, 3, Column::Food);
    Recording(*grid).Calls.clear();
    grid->UpdateMenuStates();
    EXPECT_TRUE(grid->MenuItem(QStringLiteral("SelectRowCmd")).enabled);
    EXPECT_TRUE(grid->MenuItem(QStringLiteral("SelectDayCmd")).enabled);
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("SelectMealCmd")).enabled) << "no meal above";
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("RowTypeIngredients")).visible);
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("RowTypeSeparator")).visible);
    // The editing side is asked about the selection's whole row range, not just the cursor row.
    EXPECT_TRUE(Recording(*grid).Calls.contains(QStringLiteral("SelectionHasIngredients 2, 3")));

    // The states are worked out only when UpdateMenuStates runs, so each cursor move in these
    // tests is followed by a call to it.
    grid->Model().Select(8, Column::Food, 8, Column::Food);
    grid->UpdateMenuStates();
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("SelectRowCmd")).enabled) << "below the used rows";
}

TEST_F(FoodItemsView, TheItemsStartWithTheirCaptions)
{
    EXPECT_EQ(grid->MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel")).caption,
              QStringLiteral("Set as Compound Ingredient"));
    // A single ampersand marks the shortcut letter, while the doubled one in the grid lines
    // caption below stands for a literal ampersand.
    EXPECT_EQ(grid->MenuItem(QStringLiteral("SelectMealCmd")).caption, QStringLiteral("&Meal"));
    EXPECT_EQ(grid->MenuItem(QStringLiteral("ShowGridLines(1)")).caption,
              QStringLiteral("Horizontal && Vertical Lines"));
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("EditOpenInNewWindow")).visible);
}

TEST_F(FoodItemsView, TheCompoundFlagTogglesWithAnUndoStepAndABoldFood)
{
    // The test keeps its own shared pointer so that it can read the captions after the grid has
    // used the recorder.
    auto undo = std::make_shared<UndoCaptions>();
    grid->SetUndoRecorder(undo);
    // Row 1 has no flag text and row 2 an explicit "FALSE"; both must read as not set.
    WriteRows(*grid, {{.food = QStringLiteral("a")}, {.food = QStringLiteral("b"), .compound = QStringLiteral("FALSE")}});
    grid->Model().Select(2, Column::Food, 2, Column::Food);
    grid->UpdateMenuStates();

    // The click changes the cell text, the food's bold font and the item's check mark together,
    // with no UpdateMenuStates in between, and saves exactly one undo step.
    grid->SetAsCompoundIngredForFoodLabel_Click();
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::CompoundFlag), QStringLiteral("TRUE"));
    EXPECT_TRUE(grid->Model().CellFontBold(2, Column::Food));
    EXPECT_TRUE(grid->MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel")).checked);
    EXPECT_EQ(undo->captions, QStringList{QStringLiteral("option change")});
    EXPECT_TRUE(grid->Dirty());

    // A second click writes "FALSE" rather than clearing the cell, and takes the bold off again.
    grid->SetAsCompoundIngredForFoodLabel_Click();
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::CompoundFlag), QStringLiteral("FALSE"));
    EXPECT_FALSE(grid->Model().CellFontBold(2, Column::Food));

    grid->Model().Select(1, Column::Food, 1, Column::Food);
    grid->UpdateMenuStates();
    EXPECT_FALSE(grid->MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel")).checked);
    // Written straight into the cell, past the command, so the lower-case text is what the menu
    // has to interpret.
    grid->Model().SetTextMatrix(1, Column::CompoundFlag, QStringLiteral("true"));
    grid->UpdateMenuStates();
    EXPECT_TRUE(grid->MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel")).checked)
        << "the flag reads without regard to case";
}

TEST_F(FoodItemsView, EachGridLinesItemSetsItsStyleAndTheUserSetting)
{
    CommonTest::SettingsSandbox settings;
    const char *tags[] = {"4", "1", "0"};
    // The click takes the line style from the item's tag, not from its index, so the test sets the
    // tags itself: item 0 gives style 4, item 1 style 1 and item 2 style 0.
    for (int i = 0; i < 3; ++i)
        grid->MenuItem(QStringLiteral("ShowGridLines(%1)").arg(i)).tag = QString::fromLatin1(tags[i]);
    const struct {
        int16_t item, style;
        bool setting;
    } cases[] = {{2, 0, false}, {0, 4, true}, {2, 0, false}, {1, 1, true}};
    // Item 2 comes first and again between the others, so the stored setting flips on each step
    // and a click that wrote nothing would be noticed. Style 0 stores false, the other two store
    // true.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        grid->ShowGridLines_Click(c.item);
        EXPECT_EQ(grid->Screen().GridLines(), c.style);
        // The default passed is the opposite of the expected value, so a setting that was never
        // written fails the check instead of passing by chance.
        EXPECT_EQ(Win32API::ReadSettingBool(QStringLiteral("General"), QStringLiteral("GridLines"), !c.setting),
                  c.setting);
        grid->UpdateMenuStates();
        // Exactly one item may be checked: the one whose style the grid now has.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(grid->MenuItem(QStringLiteral("ShowGridLines(%1)").arg(i)).checked, i == c.item) << i;
    }
}

TEST_F(FoodItemsView, RowKindCommandsRunOnlyWhenTheEditingSidePermitsThem)
{
    auto editing = std::make_shared<IngredientsOnly>();
    // Replaces the fixture's editing side, so the calls are read from this object from here on.
    grid->SetEditing(editing);
    grid->RowTypeFoods_Click();
    grid->RowTypeAdditions_Click();
    grid->RowTypeIngredients_Click();
    grid->Prompt_ButtonClick(2);
    // The comparison covers the whole list in order, so the refused food and addition commands
    // must leave no call at all. The prompt button is passed on with its index and needs no
    // permission.
    EXPECT_EQ(editing->Calls,
              QStringList({QStringLiteral("SetSelectionAsIngredients"), QStringLiteral("PromptButtonAction 2")}));
}

} // namespace
} // namespace FoodGridTest
