// Removing a row: the rows of a removed meal header pass to the meal above with
// their time pending, the grid is marked modified once; removing every empty row
// keeps the cursor on its food item without the cursor handlers reacting.
#include "FoodGridFixture.h"

#include "nutrients/composition/Composition.h"

#include <QSignalSpy>

namespace FoodGridTest {
namespace {

// Removes rows from small written grids and checks what moves up, which time flags are touched and
// how often Change is emitted. WriteRows fills from row 1, below the caption row, so entry 0 here
// is grid row 1: Lunch stands in row 4, its foods in 5 and 6, a blank in 7 and Dinner in 8. Two
// tests read the recorded calls to see which rows were marked, and the last one samples the
// suppress counter while the cursor moves.
const QVector<GridRow> kThreeMeals = {
    {.meal = QStringLiteral("Breakfast")},
    {.food = QStringLiteral("a")},
    {},
    {.meal = QStringLiteral("Lunch")},
    {.food = QStringLiteral("b")},
    {.food = QStringLiteral("c")},
    {},
    {.meal = QStringLiteral("Dinner")},
    {.food = QStringLiteral("d")},
};

TEST_F(FoodItemsView, RemovingAMealHeaderLeavesItsRowsTimePending)
{
    WriteRows(*grid, kThreeMeals);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    // Without the Lunch header, b and c move up to rows 4 and 5 and now belong to Breakfast. Only
    // those two have their time set to unconfirmed, and the meal flags are updated from row 4.
    grid->RemoveGridRow(4);
    EXPECT_EQ(grid->FoodName(4), QStringLiteral("b"));
    EXPECT_EQ(Recording(*grid).Calls,
              QStringList({QStringLiteral("SetTimeConfirmed 4, False"), QStringLiteral("SetTimeConfirmed 5, False"),
                           QStringLiteral("UpdateMealFlags 4")}))
        << "the blank row and the next meal's rows keep their time";
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(FoodItemsView, RemovingARowWithoutAMealNameMarksNothing)
{
    WriteRows(*grid, kThreeMeals);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    // Row 5 is the food b, not a header, so c moves up without changing its meal and no time
    // becomes pending.
    grid->RemoveGridRow(5);
    EXPECT_EQ(grid->FoodName(5), QStringLiteral("c"));
    EXPECT_TRUE(Recording(*grid).Calls.isEmpty());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(BoundFoodItemsView, RemovingARowRenewsEveryRowsResultAndSaysSoOnce)
{
    WriteRows(*view, kThreeMeals);
    // The slots all share one non-null composition, so an empty slot afterwards can only come from
    // the removal.
    view->RowCompositions.assign(size_t(view->RowCount()), std::make_shared<Composition>());
    QSignalSpy changes(view.get(), &FoodItemsGridCore::Change);
    view->RemoveGridRow(4);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(int32_t(view->RowCompositions.size()), view->RowCount());
    for (const auto &slot : view->RowCompositions)
        EXPECT_FALSE(slot) << "each row is calculated again for the rows as they now stand";
}

TEST_F(FoodItemsView, RemovingEmptyRowsKeepsTheCursorOnItsFood)
{
    WriteRows(*grid, {
                         {.food = QStringLiteral("a")},
                         {},
                         {.food = QStringLiteral("b")},
                         {},
                         {},
                         {.food = QStringLiteral("c")},
                     });
    // The cursor is on c in row 6 and the selection reaches up to row 1. Three blank rows go from
    // above it, so the cursor has to end in row 3.
    grid->Model().Select(6, Column::Food, 1, Column::Food);
    QVector<int16_t> depthsSeen;
    // The counter is read inside the signal, the moment at which a handler would react; reading it
    // after the call would only show the restored 0.
    const auto record = [&] { depthsSeen << grid->ChangeSuppressCount; };
    QObject::connect(&grid->Model(), &GridModel::RowColChange, grid.get(), record);
    QObject::connect(&grid->Model(), &GridModel::SelChange, grid.get(), record);

    grid->RemoveEmptyRows();
    EXPECT_EQ(grid->UsedRowCount(), 4);
    EXPECT_EQ(grid->FoodName(2), QStringLiteral("b"));
    EXPECT_EQ(grid->Model().Row(), 3);
    EXPECT_EQ(grid->FoodName(grid->Model().Row()), QStringLiteral("c"));
    // If no signal came at all, the loop below would pass without checking anything.
    ASSERT_FALSE(depthsSeen.isEmpty());
    for (const int16_t depth : depthsSeen)
        EXPECT_GT(depth, 0) << "the grid's own cursor move is held off from its handlers";
    // Each raise of the counter needs its matching release, or the handlers would stay silent
    // after the call.
    EXPECT_EQ(grid->ChangeSuppressCount, 0);
}

} // namespace
} // namespace FoodGridTest
