// What the grid reads from a row's cells: trimmed texts, the kind its quick-list
// text marks, the three emptiness tests, relative frequencies and their factor,
// headings, whole-row selections, the food row an ingredient belongs to and the
// count of used rows.
#include "GridModelCells.h"
#include "document/gridcalc/FoodItemsGridCore.h"

#include "tests/common/CommonTestSupport.h"

#include "values/NutVal.h"

#include <gtest/gtest.h>

namespace {

using G = FoodItemsGridCore;

// Puts texts straight into a cell model and asks a grid core built on that same model what they
// mean. The model is declared before the grid because the grid is constructed from it, and members
// are initialised in declaration order. Thirty rows give indexes 0 to 29, with row 0 as the
// heading row. GoogleTest builds a new fixture for each test, so the texts of one test do not
// reach another.
class GridRows : public ::testing::Test {
protected:
    void Set(int32_t row, int32_t col, const QString &text) { rows.SetTextMatrix(row, col, text); }

    GridCalcTest::GridModelCells rows{30};
    FoodItemsGridCore grid{rows};
};

TEST_F(GridRows, QuickListTextsMarkIngredientsAdditionsAndFoods)
{
    // The mark is looked for after trimming, so " -  Egg " is an ingredient just as "-Egg" is.
    // QuickCode2 drops the mark and the blanks around the name; a text of blanks is none of the
    // three kinds.
    const struct {
        const char *text;
        bool ingredient, addition, food;
        const char *quickCode2;
    } cases[] = {
        {" -  Egg ", true, false, false, "Egg"},
        {"-Egg", true, false, false, "Egg"},
        {"+ Salt", false, true, false, "Salt"},
        {"Toast", false, false, true, "Toast"},
        {"   ", false, false, false, ""},
    };
    for (const auto &c : cases) {
        Set(3, G::Description, QString::fromLatin1(c.text));
        SCOPED_TRACE(c.text);
        EXPECT_EQ(grid.IsIngredient(3), c.ingredient);
        EXPECT_EQ(grid.IsAddition(3), c.addition);
        EXPECT_EQ(grid.IsAddition2(3), c.ingredient || c.addition);
        EXPECT_EQ(grid.IsFood(3), c.food);
        EXPECT_EQ(grid.QuickCode2(3), QString::fromLatin1(c.quickCode2));
    }
    EXPECT_EQ(grid.QuickCode(3), QString());
    Set(3, G::Description, QStringLiteral(" -  Egg "));
    // The ends are trimmed but the mark and the two blanks after it stay, where QuickCode2 would
    // give Egg.
    EXPECT_EQ(grid.QuickCode(3), QStringLiteral("-  Egg"));
    EXPECT_FALSE(grid.IsIngredient(30)) << "outside the grid";
    EXPECT_FALSE(grid.IsIngredient(-1));
}

TEST_F(GridRows, EmptinessTestsLookAtTheirOwnColumns)
{
    Set(2, G::Note, QStringLiteral("only a note"));
    // A note is content for RowIsEmpty and RowIsEmpty3 but not for RowIsEmpty2; the day in row 4
    // is content for RowIsEmpty3 alone.
    EXPECT_TRUE(grid.RowIsEmpty2(2));
    EXPECT_FALSE(grid.RowIsEmpty(2));
    EXPECT_FALSE(grid.RowIsEmpty3(2));

    Set(4, G::Day, QStringLiteral("Monday"));
    EXPECT_TRUE(grid.RowIsEmpty(4));
    EXPECT_TRUE(grid.RowIsEmpty2(4));
    EXPECT_FALSE(grid.RowIsEmpty3(4));

    // A frequency in a collapsed column is no text at all.
    Set(5, G::Freq, QStringLiteral("2d"));
    EXPECT_EQ(grid.FoodFreq(5), QStringLiteral("2D"));
    EXPECT_FALSE(grid.RowIsEmpty(5));
    rows.SetColWidth(G::Freq, 0);
    EXPECT_EQ(grid.FoodFreq(5), QString());
    EXPECT_TRUE(grid.RowIsEmpty(5));
    EXPECT_TRUE(grid.RowIsEmpty2(5));
    EXPECT_TRUE(grid.RowIsEmpty3(5));
}

TEST_F(GridRows, DayAndMealWritersLeaveACaseChangeAlone)
{
    Set(1, G::Meal, QStringLiteral("Lunch"));
    // LUNCH differs from the stored text in case alone, so the cell keeps its spelling.
    grid.SetMealName(1, QStringLiteral("LUNCH"));
    EXPECT_EQ(rows.TextMatrix(1, G::Meal), QStringLiteral("Lunch"));
    grid.SetMealName(1, QStringLiteral("Dinner"));
    EXPECT_EQ(grid.MealName(1), QStringLiteral("Dinner"));
    grid.Setdayname(1, QStringLiteral(" Monday "));
    EXPECT_EQ(grid.dayname(1), QStringLiteral("Monday"));
}

TEST_F(GridRows, RelativeFrequenciesAndTheirFactors)
{
    // A star or a percent sign anywhere makes a frequency relative; the star need not come first,
    // as 2*% shows.
    for (const char *t : {"50%", "*", "*2", "2*%"})
        EXPECT_TRUE(G::IsRelativeFreq(QString::fromLatin1(t))) << t;
    for (const char *t : {"2D", "", "YES"})
        EXPECT_FALSE(G::IsRelativeFreq(QString::fromLatin1(t))) << t;

    // A relative row looks up past other relative rows for an absolute frequency. Row 3 finds 2D
    // and gives 2 x 2 = 4; row 4 passes row 3 and gives 2 x 1 = 2, a bare star counting as 1. Row
    // 6 meets the empty row 5 and gives 1 x 2 = 2. Row 8 meets the Dinner heading first and has
    // nothing to multiply.
    Set(1, G::Meal, QStringLiteral("Lunch"));
    Set(2, G::Freq, QStringLiteral("2D"));
    Set(3, G::Freq, QStringLiteral("*2"));
    Set(4, G::Freq, QStringLiteral("*"));
    Set(6, G::Freq, QStringLiteral("*2"));
    Set(7, G::Meal, QStringLiteral("Dinner"));
    Set(8, G::Freq, QStringLiteral("*2"));
    Set(9, G::Freq, QStringLiteral("*x"));
    EXPECT_FLOAT_EQ(grid.RowFreqFactor(3), 4) << "two a day, twice";
    EXPECT_FLOAT_EQ(grid.RowFreqFactor(4), 2) << "the nearest absolute frequency above both";
    EXPECT_FLOAT_EQ(grid.RowFreqFactor(6), 2) << "an empty frequency above counts once a day";
    EXPECT_EQ(grid.RowFreqFactor(8), NV::Unknown) << "first row under a meal heading";
    EXPECT_EQ(grid.RowFreqFactor(9), NV::Unknown) << "not a value";
}

TEST_F(GridRows, HeadingsNeedTheirColumnShown)
{
    Set(1, G::Day, QStringLiteral("Monday"));
    Set(2, G::Meal, QStringLiteral("Lunch"));
    EXPECT_TRUE(grid.IsDayHeading(1));
    EXPECT_TRUE(grid.IsMealHeading(2));
    EXPECT_FALSE(grid.IsDayHeading(2));
    rows.SetColHidden(G::Day, true);
    rows.SetColHidden(G::Meal, true);
    EXPECT_FALSE(grid.IsDayHeading(1));
    EXPECT_FALSE(grid.IsMealHeading(2));
}

TEST_F(GridRows, AWholeRowSelectionStartsBeforeMealAndEndsAfterFreq)
{
    // The lower column must be at most 7 and the higher at least 16, whichever end came first: 16
    // to 7 passes, 8 to 17 starts one column late and 7 to 15 ends one early.
    const struct {
        int32_t col, colSel;
        bool whole;
    } cases[] = {{7, 16, true}, {16, 7, true}, {8, 17, false}, {0, 17, true}, {12, 12, false}, {7, 15, false}};
    for (const auto &c : cases) {
        rows.SetSelection(3, c.col, 5, c.colSel);
        EXPECT_EQ(grid.IsWholeRowSelection(), c.whole) << c.col << "-" << c.colSel;
    }
}

TEST_F(GridRows, IngredientsAndAdditionsBelongToTheFoodRowAbove)
{
    // From row 5 the walk passes the marked rows 4 and 3 and ends at Cake in row 2, while a food
    // row is its own parent. Row 6 is left blank to cut row 7 off.
    Set(2, G::Description, QStringLiteral("Cake"));
    Set(3, G::Description, QStringLiteral("- Flour"));
    Set(4, G::Description, QStringLiteral("+ Cream"));
    Set(5, G::Description, QStringLiteral("- Sugar"));
    Set(7, G::Description, QStringLiteral("- Orphan"));
    EXPECT_EQ(grid.ParentFoodRow(5), 2);
    EXPECT_EQ(grid.ParentFoodRow(3), 2);
    EXPECT_EQ(grid.ParentFoodRow(2), 2);
    EXPECT_EQ(grid.ParentFoodRow(7), -1) << "a blank row stops the walk and is no food";
    Set(1, G::Description, QStringLiteral("- First"));
    EXPECT_EQ(grid.ParentFoodRow(1), -1);
}

TEST_F(GridRows, TheErrorCodeIsTheRowsDataAndOutsideRowsAreRefused)
{
    grid.SetRowErrorCode(3, 50);
    EXPECT_EQ(rows.RowData(3), 50);
    EXPECT_EQ(grid.RowErrorCode(3), 50);
    CommonTest::ExpectReports reports;
    // Row 0 holds the headings, so the code is reported and dropped and the row's data stays 0.
    grid.SetRowErrorCode(0, 7);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA93982398")));
    EXPECT_EQ(rows.RowData(0), 0);
}

TEST_F(GridRows, TheUsedRowCountEndsAtTheLastTextInDayToNote)
{
    // The count includes row 0, so it is the last used row plus one: a text in row 7 gives 8.
    EXPECT_EQ(grid.UsedRowCount(), 1) << "an empty grid";
    Set(7, G::Note, QStringLiteral("x"));
    Set(3, G::Food, QStringLiteral("Apple"));
    EXPECT_EQ(grid.UsedRowCount(), 8);
    Set(12, G::SelectedNutrient, QStringLiteral("12"));
    Set(13, G::Weight, QStringLiteral("100"));
    Set(14, G::Day, QStringLiteral("  "));
    EXPECT_EQ(grid.UsedRowCount(true), 8) << "only columns 7 to 16 count, blanks do not";
}

} // namespace
