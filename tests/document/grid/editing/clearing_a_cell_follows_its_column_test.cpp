// Clearing one cell empties it and applies its column's rule: a food takes its
// key, profile and a placeholder quantity along, a food row keeps a blank
// quantity, the quick-list text takes the row's food; the grid is modified.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

class ClearingCells : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        writeRows();
    }
    // A food row with its profile and a row with a quantity only; unmodified.
    void writeRows()
    {
        WriteRows(*grid, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100g"), .key = CalcTest::Flour,
                           .desc = QStringLiteral("flour")},
                          {.qty = QStringLiteral("2 cups")}});
        cells().SetTextMatrix(1, Column::ProfileID, QStringLiteral("12"));
        grid->SetDirty(false);
    }
    // Clears the cell and gives the row's food, key, quantity and quick-list text.
    QStringList clearAndRead(int32_t row, int32_t col)
    {
        Place(row, col);
        editor().ClearCell();
        return {cells().TextMatrix(row, Column::Food), cells().TextMatrix(row, Column::FoodKey),
                cells().TextMatrix(row, Column::Quantity), cells().TextMatrix(row, Column::Description)};
    }
};

TEST_F(ClearingCells, EachColumnKeepsItsRowWhole)
{
    const struct {
        int32_t row, col;
        const char *placeholder; // the quantity before, when not the fixture's
        QStringList after;       // food, key, quantity, quick list
    } cases[] = {
        {1, Column::Quantity, nullptr, {"Flour", CalcTest::Flour, " ", "flour"}},
        {2, Column::Quantity, nullptr, {"", "", "", ""}},
        {1, Column::Food, nullptr, {"", "", "100g", "flour"}},
        {1, Column::Food, " ", {"", "", "", "flour"}},
        {1, Column::Description, nullptr, {"", "", "", ""}},
        {1, Column::Note, nullptr, {"Flour", CalcTest::Flour, "100g", "flour"}},
    };
    for (const auto &c : cases) {
        writeRows();
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.col);
        if (c.placeholder)
            cells().SetTextMatrix(c.row, Column::Quantity, QString::fromLatin1(c.placeholder));
        EXPECT_EQ(clearAndRead(c.row, c.col), c.after);
        EXPECT_TRUE(grid->Dirty());
        if (c.col == Column::Food) {
            EXPECT_EQ(cells().TextMatrix(c.row, Column::ProfileID), QString());
        }
    }
}

TEST_F(ClearingCells, AClearedMealWithNoMealBelowLeavesTheRowsAlone)
{
    WriteRows(*grid, {{.meal = QStringLiteral("Lunch")}, {.food = QStringLiteral("Bread")}});
    Place(1, Column::Meal);
    editor().ClearCell();
    EXPECT_EQ(cells().TextMatrix(1, Column::Meal), QString());
    EXPECT_EQ(cells().TextMatrix(2, Column::Food), QStringLiteral("Bread"));
}

TEST_F(ClearingCells, ResettingMealTimesChangesNoCell)
{
    WriteRows(*grid, {{.meal = QStringLiteral("Lunch")}, {.food = QStringLiteral("Bread")},
                      {.meal = QStringLiteral("Dinner")}});
    Place(1, Column::Meal);
    editor().ResetMealTimes();
    EXPECT_EQ(cells().TextMatrix(1, Column::Meal), QStringLiteral("Lunch"));
    EXPECT_FALSE(grid->Dirty());
}

TEST_F(ClearingCells, TheEditMenuNeverShowsInAMenuBar)
{
    EXPECT_FALSE(editor().ShowMenuBar());
    for (const bool value : {true, false}) {
        editor().SetShowMenuBar(value);
        EXPECT_FALSE(editor().ShowMenuBar()) << value;
    }
}

} // namespace
} // namespace FoodGridEditingTest
