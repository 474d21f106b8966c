// What the pop-ups' events do to the text box: a quick-list word is appended and
// selected, a completed search and a measures amount replace the text, the food
// list's choice becomes the text with blanks joined; and the small text helpers
// the keys use.
#include "CellEditorSupport.h"

namespace FoodGridEditingTest {
namespace {

// The tests open a cell, call the handler of a pop-up's event directly and then look at the text
// box, the focus and the grid. A stand-alone screen object is attached to the grid, and its count
// of focus calls shows when the focus was given to the grid and not to the box.
class PopupEvents : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        grid->SetScreen(&screen);
        WriteRows(*grid, {GridRow{.desc = QStringLiteral("lunch")}});
    }
    // The screen is a member of this class and is destroyed before the members of the base, so the
    // grid must let go of its pointer first.
    void TearDown() override { grid->SetScreen(nullptr); }
    FixedCellScreen screen;
};

TEST_F(PopupEvents, AQuickListWordIsAppendedAndSelected)
{
    Place(1, Column::Note);
    editor().BeginCellEdit(QStringLiteral("potato"), false);
    editor().FIEditLB_QlistClick(QStringLiteral("boiled"));
    // The word is added after a blank, and the selection covers the word without that blank.
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("potato boiled"));
    EXPECT_EQ(editor().EditBox().SelText(), QStringLiteral("boiled"));
}

TEST_F(PopupEvents, ACompletedSearchAndAnAmountReplaceTheText)
{
    Place(1, Column::Food);
    editor().BeginCellEdit(QString(), false);
    editor().FIEditLB_SmartFilterComplete(QStringLiteral("apple raw"));
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("apple raw "));
    // "apple raw" has 9 characters and the added blank makes 10, so the caret stands at the end,
    // ready for the next word.
    EXPECT_EQ(editor().EditBox().SelStart(), 10);
    EXPECT_EQ(editor().EditBox().SelLength(), 0);
    EXPECT_EQ(editor().FoodList().Filter(), QStringLiteral("apple raw")) << "the text searches as typed text does";

    // The amount replaces the whole text, even though the open cell is a Food cell.
    editor().FIMeasuresLB_AmountChanged(QStringLiteral("1.5"));
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("1.5"));
}

TEST_F(PopupEvents, TheListsChoiceBecomesTheTextWithItsBlanksJoined)
{
    auto list = std::make_shared<CountedFoodList>(3);
    editor().SetFoodList(list);
    Place(1, Column::Food);
    editor().BeginCellEdit(QString(), false);
    list->setListIndex(2);
    editor().FoodListSelectionName();
    // The blank inside the name becomes "_", which keeps the name one word, and the blank at the
    // end closes it. The filter receives this same text.
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("Food_2 "));
    EXPECT_EQ(list->Filter(), QStringLiteral("Food_2 "));
}

TEST_F(PopupEvents, TheListsGiveTheBoxOrTheGridTheFocus)
{
    Place(1, Column::Food);
    editor().BeginCellEdit(QString(), false);
    // Releasing the mouse gives the focus to the grid; the scroll that follows brings it back to
    // the box.
    editor().FIEditLB_MouseUp();
    EXPECT_EQ(screen.focusCalls, 1);
    EXPECT_FALSE(editor().EditBox().HasFocus());
    editor().FIEditLB_AfterScroll();
    EXPECT_TRUE(editor().EditBox().HasFocus());
    editor().FIEditLB_Click();
    EXPECT_TRUE(editor().EditBox().HasFocus()) << "no wizard chosen: typing goes on";
    EXPECT_TRUE(editor().IsEditing());
}

TEST_F(PopupEvents, AMeasureClickedCommitsOnlyWhatWasTyped)
{
    Place(1, Column::Quantity);
    editor().BeginCellEdit(QString(), false);
    // With an empty box the click leaves the edit open and just passes the focus to the grid.
    editor().FIMeasuresLB_Click();
    EXPECT_TRUE(editor().IsEditing()) << "nothing typed: nothing to commit";
    EXPECT_EQ(screen.focusCalls, 1);
    // An amount from the pop-up counts as typed text, so the double click has something to commit
    // and closes the edit.
    editor().FIMeasuresLB_AmountChanged(QStringLiteral("2 cup"));
    editor().FIMeasuresLB_DblClick();
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_EQ(grid->FoodQty(1), QStringLiteral("2 cup"));
}

TEST(CellEditorText, SafeMidAndLeadingNumber)
{
    // Positions count from 1. A start of 0 or one past the end gives an empty text, and a length
    // that reaches too far is cut: from position 5 of "apple" only "e" is left.
    EXPECT_EQ(FoodItemsGridEditor::SafeMid(QStringLiteral("apple"), 0, 3), QString());
    EXPECT_EQ(FoodItemsGridEditor::SafeMid(QStringLiteral("apple"), 2, 3), QStringLiteral("ppl"));
    EXPECT_EQ(FoodItemsGridEditor::SafeMid(QStringLiteral("apple"), 5, 3), QStringLiteral("e"));
    EXPECT_EQ(FoodItemsGridEditor::SafeMid(QStringLiteral("apple"), 9, 1), QString());
    // The number keeps its decimal point and ends at the blank; a text that does not start with a
    // number gives an empty one.
    EXPECT_EQ(FoodItemsGridEditor::LeadingNumber(QStringLiteral("2.5 cup")), QStringLiteral("2.5"));
    EXPECT_EQ(FoodItemsGridEditor::LeadingNumber(QStringLiteral("100")), QStringLiteral("100"));
    EXPECT_EQ(FoodItemsGridEditor::LeadingNumber(QStringLiteral("cup")), QString());
}

} // namespace
} // namespace FoodGridEditingTest
