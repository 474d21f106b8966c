// The analysis table's row writers and where a value lies on a bar segment.
#include "analysis/AnalysisRows.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_table_rows_and_bar_positions {

using namespace AnalysisRows;

// Checks the two row writers against a table reset by ResetGrid, then the arithmetic of
// BarPosition, which needs no table. The writers address a row by index and grow the table when
// the index lies beyond its end.
TEST(AnalysisRows, EntryAndHeadingRowsGrowTheTableAndHoldTheirCodes)
{
    GridModel table;
    ResetGrid(table);
    table.SetRows(0);
    EXPECT_EQ(table.Cols(), 10);
    for (int32_t col = 0; col < 8; ++col)
        EXPECT_TRUE(table.ColHidden(col)) << col;
    EXPECT_EQ(table.ColWidth(NameCol), 900);
    EXPECT_EQ(table.ColWidth(ValueCol), 10);

    Nutrient sodium;
    sodium.id = 18;
    // Writing row 3 of an empty table creates rows 0 to 3, and row 1 stays blank. The name is
    // trimmed, and the value cell holds a single blank.
    AddNutrientRow(table, 3, QStringLiteral("N"), &sodium, QStringLiteral("  Sodium "), QStringLiteral("mg"));
    EXPECT_EQ(table.Rows(), 4);
    EXPECT_EQ(RowCode(table, 3), QStringLiteral("N"));
    EXPECT_EQ(CellText(table, 3, NutIdCol), QStringLiteral("18"));
    EXPECT_EQ(CellText(table, 3, NameCol), QStringLiteral("Sodium"));
    EXPECT_EQ(CellText(table, 3, UnitsCol), QStringLiteral("mg"));
    EXPECT_EQ(CellText(table, 3, ValueCol), QStringLiteral(" "));
    EXPECT_EQ(table.RowOutlineLevel(3), 1);
    EXPECT_EQ(CellText(table, 1, NameCol), QString());

    // A row without a nutrient stores the id -1.
    AddNutrientRow(table, 4, QStringLiteral("ILIST"), nullptr, QStringLiteral("Flour"), QString());
    EXPECT_EQ(CellText(table, 4, NutIdCol), QStringLiteral("-1"));

    // Row 0 already exists, so the heading is written into it and not inserted: the count stays 5.
    AddHeadingRow(table, 0, QStringLiteral("Energy Ratios"));
    EXPECT_EQ(RowCode(table, 0), QString());
    EXPECT_EQ(CellText(table, 0, NameCol), QStringLiteral("Energy Ratios"));
    EXPECT_EQ(table.CellForeColor(0, NameCol), QColor(40, 128, 255));
    EXPECT_EQ(table.Rows(), 5);
}

TEST(AnalysisRows, BarPositionPlacesAValueOnItsSegment)
{
    struct Case {
        float low, high, from, to, value, position;
    };
    // Positions are interpolated and held within the segment: 50 of 100 lies at 0.5 * 0.333 =
    // 0.1665, and 150 stops at 0.333. Values below the range and unknown ones go to the segment's
    // start, as does any value of a range without width, such as 10 to 10.
    const Case cases[] = {
        {0, 100, 0, 0.333f, 50, 0.1665f},   {0, 100, 0, 0.333f, 150, 0.333f}, {0, 100, 0, 0.333f, -32, 0},
        {0, 100, 0.333f, 0.666f, 0, 0.333f}, {10, 10, 0.2f, 0.5f, 12, 0.2f},   {20, 40, 0, 1, 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(BarPosition(c.low, c.high, c.from, c.to, c.value), c.position, 1e-6) << c.value;
    // A partial value (at least 12) gives a partial position.
    const float partial = BarPosition(0, 40, 0, 0.333f, -44);
    // 12 / 40 * 0.333 = 0.0999, returned as -32.0999 so that the caller can still tell it is
    // partial.
    EXPECT_LT(partial, -32);
    EXPECT_NEAR(-partial - 32, 0.0999f, 1e-5);
}

} // namespace the_table_rows_and_bar_positions
