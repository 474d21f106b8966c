// What a change of the selection and a column resized by the user do: a
// selection reaching into the columns left of the day refreshes the analysis
// (the subtotals then add up the selected rows), the first change after it once
// more; the highlight follows the focus for one cell; resizing the Note column
// stores the selected-nutrient column's width for the database's user.
#include "FoodGridKeysSupport.h"

#include "dbcontrol/DBCC.h"

namespace FoodGridTest {
namespace {

class SelectionRefresh : public BoundFoodItemsView {
protected:
    void SetUp() override
    {
        BoundFoodItemsView::SetUp();
        if (HasFatalFailure())
            return;
        WriteRows(*view, {{"Flour", "100 g", CalcTest::Flour}, {"Milk", "50 g", CalcTest::Milk}});
        probe = std::make_unique<GridKeyProbe>(*view);
        probe->Place(1, Column::Food);
    }
    // Whether the selection change asked for a pass.
    bool Refreshes(int32_t row, int32_t col, int32_t rowSel, int32_t colSel)
    {
        view->CancelRefresh();
        view->Model().Select(row, col, rowSel, colSel);
        return view->IsRecalcTimerRunning();
    }
    std::unique_ptr<GridKeyProbe> probe;
};

TEST_F(SelectionRefresh, ASelectionIntoTheLeftColumnsRefreshesAndTheFirstOneAfterOnceMore)
{
    const struct {
        int32_t row, col, rowSel, colSel;
        bool refreshes;
    } steps[] = {
        {1, Column::Food, 2, Column::Weight, true},      // the other end in the left columns
        {1, Column::Food, 2, Column::Marker, true},      // again
        {1, Column::Food, 2, Column::Quantity, true},    // leaves them: once more
        {1, Column::Food, 2, Column::Note, false},       // then nothing
        {1, Column::Food, 1, Column::Description, false},
        {1, Column::Day, 2, Column::Note, false},        // the day column is not one of them
    };
    for (const auto &s : steps)
        EXPECT_EQ(Refreshes(s.row, s.col, s.rowSel, s.colSel), s.refreshes)
            << s.col << " to " << s.colSel << " of row " << s.rowSel;
}

TEST_F(SelectionRefresh, NothingIsRefreshedWhileTheGridMovesItsOwnSelection)
{
    ++view->ChangeSuppressCount;
    EXPECT_FALSE(Refreshes(1, Column::Food, 2, Column::Marker));
    --view->ChangeSuppressCount;
    EXPECT_FALSE(Refreshes(1, Column::Food, 2, Column::Note)) << "the flag was not set meanwhile";
}

TEST_F(SelectionRefresh, OneCellIsHighlightedOnlyWithFocusARangeAlways)
{
    view->Model().Select(1, Column::Food, 2, Column::Quantity);
    EXPECT_EQ(view->Screen().HighLight(), 1);
    view->Model().Select(2, Column::Food, 2, Column::Food);
    EXPECT_EQ(view->Screen().HighLight(), 2);
}

TEST_F(BoundFoodItemsView, ResizingTheNoteColumnStoresTheNutrientColumnsWidth)
{
    view->SetColumnVisible(Column::SelectedNutrient, true, 820);

    view->FoodItemsGrid_AfterUserResize(0, Column::Quantity);
    EXPECT_EQ(control->GetUserSettingLong("FIA", "NutCol", -1), -1) << "another column stores nothing";

    view->FoodItemsGrid_AfterUserResize(0, Column::Note);
    const int32_t width = view->Model().ColWidth(Column::SelectedNutrient);
    EXPECT_GT(width, 0);
    EXPECT_EQ(control->GetUserSettingLong("FIA", "NutCol", -1), width);
    EXPECT_EQ(control->GetUserSetting("FIA", "NutCol", Variant(QString()), int(VarType::String)),
              QString::number(width));
}

TEST_F(FoodItemsView, AClickRemembersTheCellUnderTheMouse)
{
    grid->FoodItemsGrid_Click(7, Column::Quantity);
    EXPECT_EQ(grid->LastClickRow, 7);
    EXPECT_EQ(grid->LastClickCol, Column::Quantity);
}

} // namespace
} // namespace FoodGridTest
