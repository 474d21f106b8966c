// The nutrient totals of every day and meal: one table per slice of the nutrient
// list beside the day and meal names, days bold, food rows left out, the slice's
// last position for the next table; and the reference cells the analysis table
// appends (the reference and the percentage of it).
#include "FoodTablesFixture.h"

#include "reports/ReportFoodTables.h"
#include "values/NutVal.h"

#include <gtest/gtest.h>

namespace ReportTest {
namespace {

// Reduces cells to their texts, so that a whole caption can be compared with one list; bold is
// checked separately.
QStringList TextsOfCells(const std::vector<ReportSurface::FlowCell> &cells)
{
    QStringList texts;
    for (const ReportSurface::FlowCell &cell : cells)
        texts << cell.text;
    return texts;
}

// Each test fills the grid first, then prints or builds rows from it. The helpers keep the paper
// arithmetic and the output argument in one place.
class ContributionsByDay : public FoodTablesTest {
protected:
    int16_t Print(int16_t index, const std::vector<int32_t> &list)
    {
        // No case expects -99, so a print that leaves last unwritten fails the comparison.
        int16_t last = -99;
        PrintContributionsByDay(core_, surface(), index, last, list);
        return last;
    }
    // Room for the label column and this many nutrients between the margins.
    void RoomFor(int32_t nutrients)
    {
        // 1440 goes to the margins, 3400 to the label column and 1200 to each nutrient: five
        // nutrients need 10840.
        surface().setPaperWidth(1440 + 3400 + nutrients * 1200);
        surface().StartDoc();
    }
};

TEST_F(ContributionsByDay, TwoDaysAndFourMealsGiveSixRowsAndNoFood)
{
    // Grid rows count from 1, so the foods are rows 3 and 7. Two labels contain a tab or a bar to
    // show that such characters do not split a cell, although the table separates its columns with
    // tabs.
    WriteRows({{.day = QStringLiteral("Monday")},
               {.meal = QStringLiteral("Breakfast")},
               {.food = QStringLiteral("Toast"), .amount = QStringLiteral("1 slice")},
               {.meal = QStringLiteral("Lunch\tat work")},
               {.day = QStringLiteral("Tue | sday")},
               {.meal = QStringLiteral("Breakfast")},
               {.food = QStringLiteral("Tea"), .amount = QStringLiteral("1 cup")},
               {.meal = QStringLiteral("Dinner")}});
    for (int32_t r = 1; r <= 8; ++r)
        GiveComposition(r, 2);
    const std::vector<int32_t> list = ListNutrients(2);
    // The whole list fits, so last is the list's size, 2, and not the position of its last
    // nutrient, 1.
    EXPECT_EQ(Print(0, list), 2);
    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(TextsOfCells(tables[0].caption), (QStringList{QString(), QStringLiteral("S1"), QStringLiteral("S2")}));
    const auto &rows = tables[0].rows;
    ASSERT_EQ(rows.size(), 6u);
    const QStringList labels{QStringLiteral("Monday"),     QStringLiteral("Breakfast"), QStringLiteral("Lunch\tat work"),
                             QStringLiteral("Tue | sday"), QStringLiteral("Breakfast"), QStringLiteral("Dinner")};
    // Maps each printed row to its grid row; the gaps at 3 and 7 are the foods.
    const int16_t gridRows[] = {1, 2, 4, 5, 6, 8};
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool isDay = i == 0 || i == 3;
        EXPECT_EQ(rows[i][0].text, labels[qsizetype(i)]);
        EXPECT_EQ(rows[i][1].text, view_.FoodNutVal(gridRows[i], 1));
        EXPECT_EQ(rows[i][2].text, view_.FoodNutVal(gridRows[i], 2));
        for (const auto &cell : rows[i])
            EXPECT_EQ(cell.bold, isDay) << i;
    }
    // A literal value, because the loop above takes its expected texts from the view and would not
    // notice a wrong number there.
    EXPECT_EQ(rows[3][2].text, QStringLiteral("25.00")) << "the second day's second nutrient";
    EXPECT_EQ(tables[0].widths, (std::vector<double>{3400, 1200, 1200}));
    EXPECT_EQ(surface().TableSep(), QStringLiteral("\t\n"));
    EXPECT_EQ(surface().TableBorder(), 0);
}

TEST_F(ContributionsByDay, EachCallTakesTheNutrientsThatFit)
{
    WriteRows({{.day = QStringLiteral("Monday")}});
    // A slice that stops early returns its last position: room for 5 from 0 gives 4, and the next
    // table starts at 5. A slice that reaches the end returns the list's size: from 10 of 12 it
    // prints two columns and gives 12. With no room, last is index - 1, here 2.
    const struct {
        int32_t room;
        int32_t listed;
        int16_t index;
        int16_t last;
        int columns;
        QString first;
    } cases[] = {
        {5, 12, 0, 4, 5, QStringLiteral("S1")},  {5, 12, 5, 9, 5, QStringLiteral("S6")},
        {5, 12, 10, 12, 2, QStringLiteral("S11")}, {10, 7, 0, 7, 7, QStringLiteral("S1")},
        {1, 7, 3, 3, 1, QStringLiteral("S4")},   {0, 7, 3, 2, 0, QString()},
    };
    for (const auto &c : cases) {
        const std::vector<int32_t> list = ListNutrients(c.listed);
        RoomFor(c.room);
        EXPECT_EQ(Print(c.index, list), c.last) << c.room << " " << c.index;
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].widths.size(), size_t(c.columns + 1)) << c.room << " " << c.index;
        // With no room for nutrients the caption holds just the label cell, so its size is checked
        // before cell 1 is read.
        EXPECT_EQ(tables[0].caption.size() > 1 ? tables[0].caption[1].text : QString(), c.first);
        EXPECT_EQ(tables[0].rows.at(0).at(0).text, QStringLiteral("Monday")) << "the label column always prints";
    }
}

TEST_F(ContributionsByDay, EveryRowEndsWithATabAfterItsLastValue)
{
    WriteRows({{.day = QStringLiteral("Monday")}, {.meal = QStringLiteral("Lunch")}, {.food = QStringLiteral("Tea")}});
    const std::vector<int32_t> list = ListNutrients(3);
    ReportTableRow row;
    // The bound 4 gives four value cells for three nutrients, the fourth empty and without the
    // bold group. The body holds a single space for the label, whose text and weight travel in
    // row.cells.
    ASSERT_TRUE(ContributionsByDayRow(editor_, 1, 0, 4, list, row));
    EXPECT_EQ(row.body, QStringLiteral(" \t{\\b }\t{\\b }\t{\\b }\t\t\n")) << "one cell past the list, then the tab";
    ASSERT_EQ(row.cells.size(), 1u);
    EXPECT_EQ(row.cells[0].text, QStringLiteral("Monday"));
    EXPECT_TRUE(row.cells[0].bold);
    // The same row object is passed again, so the function must replace the body and cells of the
    // day row rather than add to them.
    ASSERT_TRUE(ContributionsByDayRow(editor_, 2, 0, 3, list, row));
    EXPECT_EQ(row.body, QStringLiteral(" \t\t\t\t\n"));
    EXPECT_FALSE(row.cells[0].bold);
    // The false result is what keeps a food row out of the table.
    EXPECT_FALSE(ContributionsByDayRow(editor_, 3, 0, 3, list, row)) << "a food row";

    // A hidden label column frees its 3400: with the 2400 for two nutrients that makes 5800,
    // enough for all three. With the column shown, two would fit and last would be 1.
    grid_->Model().SetColWidth(Column::Food, 0);
    RoomFor(2);
    EXPECT_EQ(Print(0, list), 3) << "no label column: its room goes to the nutrients";
}

TEST_F(ContributionsByDay, AReferenceCellAndItsPercentageFollowTheValue)
{
    NutrientRef nutrient = MakeDefinition(5, QStringLiteral("Protein"));
    nutrient->DecimalPlaces = 1;
    // 10 of 8 is 125%, and the reference takes the nutrient's one decimal place. An unknown
    // reference still adds two empty cells, which keeps later columns in line.
    const struct {
        float amount;
        float reference;
        QString cells;
    } cases[] = {
        {10, 8, QStringLiteral("|8.0|125%")},
        {10, NV::Unknown, QStringLiteral("||")},
    };
    for (const auto &c : cases) {
        QString row = QStringLiteral("Protein");
        ReportCore::AppendReferenceCells(row, *nutrient, c.amount, c.reference);
        EXPECT_EQ(row, QStringLiteral("Protein") + c.cells);
    }
}

} // namespace
} // namespace ReportTest
