// The contributions of each food to the report's nutrients: one table per slice
// of the nutrient list, as many 1200-twip columns as fit beside the food and
// frequency columns, days bold and meals bold and italic, and the position of
// the table's last nutrient for the next table to start after; a long food
// name breaks onto a second line inside its own column.
#include "FoodTablesFixture.h"

#include "reports/ReportFoodTables.h"

#include <gtest/gtest.h>

namespace ReportTest {
namespace {

QStringList CellTexts(const std::vector<ReportSurface::FlowCell> &cells)
{
    QStringList texts;
    for (const ReportSurface::FlowCell &cell : cells)
        texts << cell.text;
    return texts;
}

class ContributionsByFood : public FoodTablesTest {
protected:
    // Prints one table starting after position start and hands back the position it stopped at.
    // The -99 is a value no case expects, so a call that leaves last unwritten fails the
    // comparison instead of passing by chance.
    int16_t Print(int16_t start, const std::vector<int32_t> &list)
    {
        int16_t last = -99;
        PrintContributionsTable(core_, surface(), start, last, list);
        return last;
    }
};

// Columns come from the width left over: 10800 - 3400 - 550 = 6850 twips, and 6850 / 1200 gives
// five whole columns. A full table reports start + columns - 1, so the first gives 0 + 5 - 1 = 4
// and the next begins at 4 + 1 = 5 with S6. The table that reaches the end reports the number of
// nutrients instead, 12 here and not 10 + 2 - 1 = 11.
TEST_F(ContributionsByFood, EachTableTakesTheNextSliceOfTheList)
{
    WriteRows({{.food = QStringLiteral("Milk"), .amount = QStringLiteral("1 cup"), .freq = QStringLiteral("2")}});
    // The values tell which nutrient a cell belongs to: in this row S1 reads 11.00, S6 reads 61.00
    // and S11 reads 111.00, ten times the nutrient's number plus 1. A slice shifted by one column
    // would show up in the first value.
    GiveComposition(1, 12);
    const std::vector<int32_t> list = ListNutrients(12);
    // 10800 twips between the margins: 3400 food, 550 frequency, five nutrients.
    const struct {
        int16_t start;
        int16_t last;
        QStringList caption;
        int cellsPerRow;
        QString firstValue;
    } cases[] = {
        {0, 4, {"", "", "S1", "S2", "S3", "S4", "S5"}, 7, "11.00"},
        {5, 9, {"", "", "S6", "S7", "S8", "S9", "S10"}, 7, "61.00"},
        {10, 12, {"", "", "S11", "S12"}, 4, "111.00"},
    };
    for (const auto &c : cases) {
        // Each case needs a fresh document, because the check below expects exactly one table on
        // the surface.
        surface().StartDoc();
        EXPECT_EQ(Print(c.start, list), c.last) << c.start;
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(CellTexts(tables[0].caption), c.caption) << c.start;
        EXPECT_EQ(tables[0].widths.size(), size_t(c.cellsPerRow));
        EXPECT_EQ(tables[0].widths[0], 3400);
        EXPECT_EQ(tables[0].widths[1], 550);
        const QStringList row = CellTexts(tables[0].rows.at(0));
        // Amount and name share the first cell, the amount in front, after an indent of four
        // blanks.
        EXPECT_EQ(row.mid(0, 2), (QStringList{QStringLiteral("    1 cup Milk"), QStringLiteral("2")}));
        EXPECT_EQ(row.at(2), c.firstValue);
    }
    EXPECT_EQ(surface().TableSep(), QStringLiteral("\t\n"));
    EXPECT_EQ(surface().TableBorder(), 0);
}

TEST_F(ContributionsByFood, DaysAndMealsAreBoldWithTheirValuesAndAFoodNamePrintsWhole)
{
    // The food name holds a tab and the amount a bar. Both have to come out inside a single cell,
    // although a tab is also the column separator set on the surface.
    WriteRows({{.day = QStringLiteral("Monday")},
               {.meal = QStringLiteral("Lunch")},
               {.food = QStringLiteral("Fish\tChips"), .amount = QStringLiteral("1 | 2 serves")},
               {},
               {.food = QStringLiteral("Tea"), .amount = QStringLiteral("1 cup")}});
    // Grid rows count from 1, so these values go to the day and the meal; neither food row is
    // given any.
    GiveComposition(1, 2);
    GiveComposition(2, 2);
    // With the frequency column hidden its cell disappears from every row, so the first nutrient
    // moves from index 2 to index 1 in the checks below.
    grid_->Model().SetColHidden(Column::Freq, true);
    const std::vector<int32_t> list = ListNutrients(2);
    EXPECT_EQ(Print(0, list), 2);
    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(CellTexts(tables[0].caption), (QStringList{QString(), QStringLiteral("S1"), QStringLiteral("S2")}))
        << "no frequency column while it is hidden";
    const auto &rows = tables[0].rows;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0].text, QStringLiteral("Monday"));
    for (const auto &cell : rows[0])
        EXPECT_TRUE(cell.bold && !cell.italic) << cell.text.toStdString();
    EXPECT_EQ(rows[0][1].text, QStringLiteral("11.00"));
    for (const auto &cell : rows[1])
        EXPECT_TRUE(cell.bold && cell.italic) << cell.text.toStdString();
    // A food without a composition gets blank value cells, not zeros.
    EXPECT_EQ(CellTexts(rows[2]), (QStringList{QStringLiteral("    1 | 2 serves Fish\tChips"), QString(), QString()}));
    EXPECT_FALSE(rows[2][0].bold);
    // A blank grid row still prints as a row of empty cells, which keeps the table's rows in step
    // with the grid's: five in, five out.
    EXPECT_EQ(CellTexts(rows[3]), (QStringList{QString(), QString(), QString()})) << "an empty grid row";
}

TEST_F(ContributionsByFood, TooNarrowAPageGivesTheFoodColumnsAndALastNotPastTheStart)
{
    WriteRows({{.food = QStringLiteral("Milk"), .amount = QStringLiteral("1 cup")}});
    const std::vector<int32_t> list = ListNutrients(4);
    // 6000 - 1440 = 4560 twips, less 3950 for food and frequency leaves 610, under the 1200 of one
    // column. The table is printed all the same with its first two columns, and last becomes 2 + 0
    // - 1 = 1, below the start, which shows that no nutrient was placed.
    surface().setPaperWidth(6000); // 4560 between the margins: no nutrient column
    surface().StartDoc();
    EXPECT_EQ(Print(2, list), 1);
    ASSERT_EQ(Tables().size(), 1u);
    EXPECT_EQ(Tables()[0].widths, (std::vector<double>{3400, 550}));
    // This leaves 1300 twips for nutrients: one column of 1200 fits and last is 2 + 1 - 1 = 2.
    surface().setPaperWidth(1440 + 3400 + 550 + 1300); // one nutrient
    surface().StartDoc();
    EXPECT_EQ(Print(2, list), 2) << "one column: the run stops after it";
}

TEST_F(ContributionsByFood, AFoodColumnOfNoWidthAndAnEmptyGridAreKept)
{
    const std::vector<int32_t> list = ListNutrients(3);
    // With no rows nothing is printed, yet last still reaches the number of nutrients, so a caller
    // that goes on until the list is used up comes to its end.
    EXPECT_EQ(Print(0, list), 3);
    EXPECT_TRUE(Tables().empty()) << "no rows, not even the caption";

    WriteRows({{.food = QStringLiteral("Milk"), .amount = QStringLiteral("1 cup")}});
    // A width of zero is a valid setting and must reach the table as zero, not be replaced by the
    // usual 3400.
    grid_->Model().SetColWidth(Column::Food, 0);
    surface().StartDoc();
    Print(0, list);
    ASSERT_EQ(Tables().size(), 1u);
    EXPECT_EQ(Tables()[0].widths.at(0), 0);
}

TEST_F(ContributionsByFood, ALongFoodNameBreaksInsideItsColumnAndLeavesTheNextOneClear)
{
    const QString name = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
    WriteRows({{.food = name, .amount = QStringLiteral("200g"), .freq = QStringLiteral("1")},
               {.food = QStringLiteral("Egg"), .amount = QStringLiteral("50g"), .freq = QStringLiteral("1")}});
    GiveComposition(1, 2);
    GiveComposition(2, 2);
    const std::vector<int32_t> list = ListNutrients(2);
    surface().StartDoc();
    Print(0, list);
    surface().EndDoc();

    const double left = surface().MarginLeft();
    std::vector<ReportSurface::PageItem> food;
    std::vector<ReportSurface::PageItem> beside;
    // Sorts the drawn cells by where they start: left of the food column's right edge, margin +
    // 3400, or beyond it. The checks by index that follow rely on the items standing in the order
    // in which they were drawn.
    for (const ReportSurface::PageItem &item : surface().Pages().back().items) {
        if (item.kind != ReportSurface::PageItem::Kind::Text || item.role != ReportSurface::ItemRole::Cell)
            continue;
        (item.origin.x() < left + 3400 ? food : beside).push_back(item);
    }
    ASSERT_EQ(food.size(), 3u) << "two lines of the long name, one of the short";
    // Broken after a comma (run on) or at a blank (dropped at the break).
    const QString first = food[0].text.trimmed();
    // Puts the two lines together again whichever way they were broken. After a comma no character
    // was lost, so nothing is added; at a blank the blank was dropped, so one is put back. The
    // test therefore does not depend on the exact place of the break, which varies with the font's
    // widths.
    const QString joined =
        first + (first.endsWith(QLatin1Char(',')) ? QString() : QStringLiteral(" ")) + food[1].text.trimmed();
    EXPECT_EQ(joined, QStringLiteral("200g ") + name);
    EXPECT_EQ(food[2].text.trimmed(), QStringLiteral("50g Egg"));
    for (const ReportSurface::PageItem &cell : food)
        EXPECT_LE(cell.origin.x() + cell.width, left + 3400) << cell.text.toStdString();
    for (const ReportSurface::PageItem &cell : beside)
        EXPECT_GE(cell.origin.x(), left + 3400) << cell.text.toStdString();
    EXPECT_GT(food[2].top, food[1].top) << "the next row below both lines";
}

} // namespace
} // namespace ReportTest
