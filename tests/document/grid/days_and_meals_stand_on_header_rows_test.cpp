// Days and meals stand on header rows of their own, after a blank row, with
// their outline level, node and height, and bold blue names; rows that came from
// elsewhere are tidied into that shape, and a row finds its day and meal.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

#include <QSignalSpy>

namespace FoodGridTest {
namespace {

// Each used row as its day, meal or food name, whichever it has, "" for a blank row.
QStringList rowNames(const FooditemsArrayCore &grid)
{
    QStringList names;
    // Row 0 is the column heading and UsedRowCount is one past the last used row, so seven written
    // rows give a count of 8 and the loop reads rows 1 to 7.
    for (int32_t r = 1; r < grid.UsedRowCount(); ++r) {
        // The day is asked first, then the meal, then the food, so a row that holds two of them
        // shows only the earlier one: "Mon" beside food "A" reads as "Mon" until the two are
        // split.
        QString name = grid.dayname(r);
        if (name.isEmpty())
            name = grid.MealName(r);
        if (name.isEmpty())
            name = grid.FoodName(r);
        names << name;
    }
    return names;
}

TEST_F(FoodItemsView, RowsFromElsewhereBecomeHeadersFoodsAndSeparators)
{
    // Two rows mix a header with a food, and Lunch, Tue and Wed each need a blank row above them,
    // so 5 rows + 2 split off + 3 blanks make the 10 rows expected below.
    WriteRows(*grid, {
                         {.food = QStringLiteral("A"), .day = QStringLiteral("Mon")},
                         {.food = QStringLiteral("B")},
                         {.food = QStringLiteral("C"), .meal = QStringLiteral("Lunch")},
                         {.day = QStringLiteral("Tue")},
                         {.day = QStringLiteral("Wed")},
                     });
    grid->NormaliseDayMealRows();
    // The tree is built after the tidying because levels and heights belong to row positions,
    // which the inserted headers and blanks have just moved.
    grid->UpdateTree();

    EXPECT_EQ(rowNames(*grid), QStringList({"Mon", "A", "B", "", "Lunch", "C", "", "Tue", "", "Wed"}));
    // One level for each row from row 1 on, hence the r - 1 below: 1 for a day, 2 for a meal, 0
    // for a food or a blank. Only levels above 0 are outline nodes.
    const int32_t levels[] = {1, 0, 0, 0, 2, 0, 0, 1, 0, 1};
    GridModel &cells = grid->Model();
    for (int32_t r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cells.RowOutlineLevel(r), levels[r - 1]);
        EXPECT_EQ(cells.IsSubtotal(r), levels[r - 1] > 0);
        // Bold and blue are expected on foods and blank rows too, since the format covers the
        // whole Day and Meal columns and not just the header cells.
        EXPECT_TRUE(cells.CellFontBold(r, Column::Day));
        EXPECT_EQ(cells.CellForeColor(r, Column::Meal), QColor(0, 128, 255));
    }
    // Header heights are multiples of the heading row's height: 1.5 times for the day in row 1,
    // 1.4 times for the meal in row 5, while the food in row 2 keeps the plain height.
    const int32_t h = grid->Screen().RowHeight(0);
    EXPECT_EQ(grid->Screen().RowHeight(1), int32_t(std::lround(h * 1.5)));
    EXPECT_EQ(grid->Screen().RowHeight(5), int32_t(std::lround(h * 1.4)));
    EXPECT_EQ(grid->Screen().RowHeight(2), h);
    EXPECT_EQ(cells.OutlineCol(), int32_t(Column::Day));
    EXPECT_EQ(cells.OutlineBar(), 3);
}

TEST_F(FoodItemsView, ASecondRebuildChangesNothingOnTheGrid)
{
    WriteRows(*grid, {
                         {.day = QStringLiteral("Mon")},
                         {.meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("A")},
                     });
    grid->UpdateTree();
    // The spies are attached after the first rebuild, so they count only what the second one
    // signals. A rebuild that wrote equal values again and signalled them would fail here.
    QSignalSpy cellChanges(&grid->Model(), &QAbstractItemModel::dataChanged);
    QSignalSpy heightChanges(&grid->Model(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy layoutChanges(&grid->Model(), &QAbstractItemModel::layoutChanged);
    grid->UpdateTree();
    EXPECT_EQ(cellChanges.count(), 0);
    EXPECT_EQ(heightChanges.count(), 0);
    EXPECT_EQ(layoutChanges.count(), 0);
}

TEST_F(FoodItemsView, AHeightWithinTwoPercentOfItsTargetStays)
{
    WriteRows(*grid, {
                         {.day = QStringLiteral("Mon")},
                         {.meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("A")},
                     });
    // With a heading of 300 the day's target is 300 * 1.5 = 450 and the meal's 300 * 1.4 = 420.
    // Row 1 is 5 off, inside the 9 allowed, and stays; row 2 is 20 off, outside the 8.4 allowed,
    // and is reset.
    grid->Model().SetRowHeight(0, 300);
    grid->Model().SetRowHeight(1, 455);
    grid->Model().SetRowHeight(2, 440);
    grid->UpdateTree();
    EXPECT_EQ(grid->Model().RowHeight(1), 455) << "455 is within 2 percent of 450";
    EXPECT_EQ(grid->Model().RowHeight(2), 420) << "440 is not within 2 percent of 420";
}

TEST_F(FoodItemsView, WithTheDayColumnHiddenTheTreeIsDrawnInTheMealColumn)
{
    WriteRows(*grid, {{.meal = QStringLiteral("Lunch")}, {.food = QStringLiteral("A")}});
    // The column has to be hidden before the rebuild, because UpdateTree is what picks the outline
    // column; with Day shown it picks Day.
    grid->Model().SetColHidden(Column::Day, true);
    grid->UpdateTree();
    EXPECT_EQ(grid->Model().OutlineCol(), int32_t(Column::Meal));
}

TEST_F(FoodItemsView, AHeaderAfterANoteGetsItsSeparatorFromTheOutlineOnly)
{
    WriteRows(*grid, {
                         {.food = QStringLiteral("A")},
                         {},
                         {.meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("B")},
                     });
    // The note makes row 2 blank for one step and filled for the other: NormaliseDayMealRows
    // accepts it as the separator and leaves Lunch on row 3, while UpdateTree wants a truly empty
    // row and inserts one.
    grid->Model().SetTextMatrix(2, Column::Note, QStringLiteral("only a note"));
    grid->NormaliseDayMealRows();
    EXPECT_EQ(grid->MealName(3), QStringLiteral("Lunch")) << "a note does not count for the tidying";

    // Attached after the tidying, so the single Change counted below comes from UpdateTree alone.
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    grid->UpdateTree();
    // The inserted blank takes row 3 and pushes Lunch down to row 4, where it gets the meal level.
    EXPECT_EQ(grid->MealName(4), QStringLiteral("Lunch"));
    EXPECT_TRUE(grid->RowIsEmpty(3));
    EXPECT_EQ(grid->Model().RowOutlineLevel(4), 2);
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(FoodItemsView, ARepeatedMealNameStaysOnlyOnItsFirstRowAcrossDays)
{
    // "lunch" repeats "Lunch" in another case, and the second Snack repeats the first under a new
    // day; both count as repeats.
    WriteRows(*grid, {
                         {.food = QStringLiteral("A"), .meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("B"), .meal = QStringLiteral("lunch")},
                         {.day = QStringLiteral("Mon")},
                         {.meal = QStringLiteral("Snack")},
                         {.food = QStringLiteral("C")},
                         {.day = QStringLiteral("Tue")},
                         {.meal = QStringLiteral("Snack")},
                         {.food = QStringLiteral("D")},
                     });
    grid->NormaliseDayMealRows();
    // B loses its meal text and so gets no header. The second Snack row held nothing else, so it
    // stays as the blank row between Tue and D. Snack under Mon needs no separator, as it follows
    // the day header directly.
    EXPECT_EQ(rowNames(*grid), QStringList({"Lunch", "A", "B", "", "Mon", "Snack", "C", "", "Tue", "", "D"}));
}

// 1 Mon, 2 Breakfast, 3 toast, 4, 5 Lunch, 6 soup, 7 bread, 8, 9 Tue, 10 apple,
// 11, 12 lunch, 13 pie.
class FoodItemsSearches : public FoodItemsView {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since WriteRows needs the grid. The rows are not
        // normalised afterwards, so the row numbers listed above stay valid and the second "lunch"
        // on row 12 survives.
        FoodItemsView::SetUp();
        WriteRows(*grid, {
                             {.day = QStringLiteral("Mon")},
                             {.meal = QStringLiteral("Breakfast")},
                             {.food = QStringLiteral("toast")},
                             {},
                             {.meal = QStringLiteral("Lunch")},
                             {.food = QStringLiteral("soup")},
                             {.food = QStringLiteral("bread")},
                             {},
                             {.day = QStringLiteral("Tue")},
                             {.food = QStringLiteral("apple")},
                             {},
                             {.meal = QStringLiteral("lunch")},
                             {.food = QStringLiteral("pie")},
                         });
    }
};

TEST_F(FoodItemsSearches, ARowFindsItsDayAndMealAbove)
{
    // Row 10 lies under Tue, which has no meal yet, so the search passes the day header on row 9
    // and goes on up to Lunch on row 5.
    EXPECT_EQ(grid->FindMealName(10), QStringLiteral("Lunch")) << "a meal does not stop at a new day";
    EXPECT_EQ(grid->FindMealName(1), QString());
    // FindMealRow gives its row as text, "-1" when no meal stands above, whereas FindNextMealRow
    // and FindMealRowFrom give numbers.
    EXPECT_EQ(grid->FindMealRow(1), QStringLiteral("-1"));
    EXPECT_EQ(grid->FindMealRow(3), QStringLiteral("2"));
    EXPECT_EQ(grid->FindDayName(13), QStringLiteral("Tue"));
    EXPECT_EQ(grid->FindDayName(8), QStringLiteral("Mon"));
    EXPECT_EQ(grid->FindNextMealRow(3), 5);
    EXPECT_EQ(grid->FindNextMealName(3), QStringLiteral("Lunch"));
    EXPECT_EQ(grid->FindNextMealRow(12), -1);
    // The search includes the starting row, so a meal header finds itself.
    EXPECT_EQ(grid->FindMealRowFrom(5), 5);
}

TEST_F(FoodItemsSearches, AMealIsFoundByNameInTheWholeGrid)
{
    // Names match without regard to case and the first match from the top wins: row 5, not the
    // "lunch" on row 12.
    EXPECT_EQ(grid->FindMealStart(QStringLiteral("LUNCH")), 5);
    EXPECT_EQ(grid->FindMealStart(QString()), -1);
    EXPECT_EQ(grid->FindMealEnd(QStringLiteral("lunch")), 7) << "the blank row ends the first block";
    EXPECT_EQ(grid->FindStartNextMeal1(QStringLiteral("Breakfast")), 5);
    // The only meal header below row 5 is "lunch" on row 12, and a header of the same name does
    // not count as the next meal.
    EXPECT_EQ(grid->FindStartNextMeal1(QStringLiteral("Lunch")), -1);
    EXPECT_EQ(grid->FindFoodInMeal(QStringLiteral("Lunch"), QStringLiteral("BREAD")), 7);
    EXPECT_EQ(grid->FindFoodInMeal(QStringLiteral("Breakfast"), QStringLiteral("soup")), -1)
        << "the next meal ends the search";
    // An empty food name finds nothing, rather than matching a row whose food cell is empty.
    EXPECT_EQ(grid->FindFoodInMeal(QStringLiteral("Lunch"), QString()), -1);
    EXPECT_TRUE(grid->MealExists(QStringLiteral("breakfast")));
    EXPECT_FALSE(grid->MealExists(QStringLiteral("Dinner")));

    // An unknown meal gives -1 and also raises an error report, so the expectation has to exist
    // before the call that triggers it.
    CommonTest::ExpectReports reports;
    EXPECT_EQ(grid->FindMealEnd(QStringLiteral("Dinner")), -1);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA9398298398")));
}

TEST_F(FoodItemsView, AMealThatRunsToTheEndEndsOnTheLastUsedRow)
{
    WriteRows(*grid, {
                         {.meal = QStringLiteral("Dinner")},
                         {.food = QStringLiteral("A")},
                         {.food = QStringLiteral("B")},
                     });
    // With no blank row or later header to end the block, the end is the last used row: the used
    // count of 4 less 1.
    EXPECT_EQ(grid->FindMealEnd(QStringLiteral("Dinner")), 3);
}

} // namespace
} // namespace FoodGridTest
