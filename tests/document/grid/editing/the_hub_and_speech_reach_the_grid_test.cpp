// The application hub asks whether an interview is under way: a grid holding a
// data row says yes, an empty one leaves the answer alone. A phrase heard by
// speech input (developer mode only) goes into an empty Food cell at the cursor,
// or after the text being typed there.
#include "EditingFixture.h"

#include "common/diagnostics/DebugMod.h"

namespace FoodGridEditingTest {
namespace {

TEST_F(EditingGrid, AGridWithADataRowSaysAnInterviewIsUnderWayAndAnEmptyOneLeavesTheAnswer)
{
    // Both starting answers are tried, since false alone could not tell an answer left alone from
    // one set to false.
    for (const bool asked : {false, true}) {
        bool answer = asked;
        editor().mAppevents_IsInterviewInProgress(answer);
        EXPECT_EQ(answer, asked);
    }
    // Two empty rows come first, so the data is in row 3: the grid must look beyond its first row.
    WriteRows(*grid, {{}, {}, {QString(), QString(), QString(), QString(), QString(), QString(),
                               QStringLiteral("toast")}});
    bool answer = false;
    editor().mAppevents_IsInterviewInProgress(answer);
    EXPECT_TRUE(answer);
}

// A grid that has the focus, as the user's window gives it.
class FocusedScreen : public FoodItemsGridScreen {
public:
    bool HasFocus() const override { return focused; }
    bool focused = true;
};

// Row 1 names a food and row 3 is empty, which gives the tests one cell that must refuse a phrase
// and one that may take it.
class SpokenPhrases : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        // A fatal failure in the base's SetUp leaves that function but not this one, so it must be
        // checked before the view is used.
        if (HasFatalFailure())
            return;
        view->SetScreen(&screen);
        WriteRows(*view, {{QStringLiteral("Carrot"), QStringLiteral("100g"), CalcTest::Flour}});
        DebugMod::DeveloperMode = true;
    }
    void TearDown() override
    {
        // The switch is global to the program and would otherwise stay on for later tests.
        DebugMod::DeveloperMode = false;
        // The view can be null when SetUp failed. The screen is taken back before the base cleans
        // up.
        if (view)
            view->SetScreen(nullptr);
        BoundEditingGrid::TearDown();
    }
    FocusedScreen screen;
};

TEST_F(SpokenPhrases, MondayInAnEmptyFoodCellEntersADayHeader)
{
    Place(3, Column::Food);
    // No edit is open here. A phrase that names a day turns the row into a day header and is not
    // entered as a food.
    edit().mSpeech_Recognition(QStringLiteral("Monday"));
    EXPECT_EQ(view->dayname(3), QStringLiteral("Monday"));
    EXPECT_TRUE(view->Dirty());
}

TEST_F(SpokenPhrases, WhileAnEditIsOpenThePhraseFollowsTheTypedTextAfterABlank)
{
    Place(3, Column::Food);
    edit().BeginCellEdit(QString(), false);
    ASSERT_TRUE(edit().EditBox().Visible());
    edit().EditBox().SetText(QStringLiteral("baked"));
    edit().EditBox().SetFocus();
    // Once the box has the focus the grid no longer does. The phrase is still taken, because the
    // focus is in the grid's own text box.
    screen.focused = false;
    edit().mSpeech_Recognition(QStringLiteral("beans"));
    EXPECT_EQ(edit().EditBox().Text(), QStringLiteral("baked beans"));
    EXPECT_EQ(view->dayname(3), QString());
}

TEST_F(SpokenPhrases, APhraseIsIgnoredOutsideAnEmptyFoodCellOfAFocusedGridInDeveloperMode)
{
    // Each case breaks one condition and keeps the others, so a phrase that gets through points to
    // the condition that failed.
    const struct {
        const char *what;
        int32_t row;
        int32_t col;
        bool focused;
        bool developer;
    } cases[] = {
        {"the Quantity column", 3, Column::Quantity, true, true},
        {"a food already named", 1, Column::Food, true, true},
        {"the focus elsewhere", 3, Column::Food, false, true},
        {"outside developer mode", 3, Column::Food, true, false},
    };
    for (const auto &c : cases) {
        Place(c.row, c.col);
        screen.focused = c.focused;
        DebugMod::DeveloperMode = c.developer;
        edit().mSpeech_Recognition(QStringLiteral("Monday"));
        EXPECT_EQ(view->dayname(c.row), QString()) << c.what;
        EXPECT_EQ(view->FoodName(1), QStringLiteral("Carrot")) << c.what;
        EXPECT_FALSE(edit().IsEditing()) << c.what;
    }
    DebugMod::DeveloperMode = true;
}

TEST_F(EditingGrid, TheRecipeLevelRetentionFactorBoxOnlyTellsItIsNotCalculated)
{
    // The row holds a food, so a change to the cell would show. The call may show its message but
    // must not touch the text or mark the grid as changed.
    cells().SetTextMatrix(1, Column::Food, QStringLiteral("Carrot"));
    editor().RecipeLevelRetentionFactorBox();
    // This check must stop the test on failure, because first() needs a list that is not empty.
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages().first().contains(QStringLiteral("retention factor at recipe level; DW calc;")));
    EXPECT_FALSE(grid->Dirty());
    EXPECT_EQ(cells().TextMatrix(1, Column::Food), QStringLiteral("Carrot"));
}

} // namespace
} // namespace FoodGridEditingTest
