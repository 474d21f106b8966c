// Where the pane's buttons, table and message box go inside the unit tab
// strip's client area, how a narrow pane gives up its arrow buttons, the
// Ingredient List view's extra button row, and the width of the name column.
#include "analysis/AnalysisPaneSpine.h"
#include "analysis/AnalysisRows.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_pane_lays_out_its_buttons_table_and_name_column {

using namespace AnalysisPane;

// A client area 3000 x 6000 twips at (30, 400), buttons 300 x 345, a pixel of 15.
LayoutInput area(int32_t width, int32_t captionWidth, int32_t view = 2)
{
    LayoutInput in;
    in.left = 30;
    in.top = 400;
    in.width = width;
    in.height = 6000;
    in.buttonWidth = 300;
    in.buttonHeight = 345;
    in.pixel = 15;
    in.captionWidth = captionWidth;
    in.view = view;
    return in;
}

TEST(PaneLayout, AWidePaneShowsTheArrowsAroundTheViewButton)
{
    const PaneLayout out = ArrangeControls(area(3000, 2100));
    EXPECT_TRUE(out.arrowsShown);
    EXPECT_EQ(out.previousButton, QRect(30, 400, 300, 345));
    EXPECT_EQ(out.viewButton, QRect(330, 400, 2100, 345));
    EXPECT_EQ(out.dropDownButton, QRect(30 + 3000 - 600, 400, 300, 345));
    EXPECT_EQ(out.nextButton, QRect(30 + 3000 - 300, 400, 300, 345));
    EXPECT_FALSE(out.nutrientButtonShown);
    // The table starts a pixel below the buttons, less 10, and ends a pixel below the area.
    EXPECT_EQ(out.table, QRect(30, 400 + 345 + 15 - 10, 3000, 6000 - 345 + 10));
    EXPECT_EQ(out.table.top() + out.table.height(), 400 + 6000 + 15);
    EXPECT_EQ(out.message, QRect(80, out.table.top() + 50, 2900, out.table.height() - 100));
}

TEST(PaneLayout, ANarrowPaneHidesTheArrowsAndThenGivesTheViewButtonEverything)
{
    struct Case {
        int32_t width, captionWidth;
        bool arrows;
        int32_t viewWidth, dropDownLeft;
    };
    const Case cases[] = {
        {3000, 2101, false, 2700, 30 + 2700}, // caption wider than the area less three buttons
        {650, 100, false, 350, 30 + 350},     // less than three buttons: no arrows either
        {599, 100, false, 599, 30 + 599},     // less than two buttons: the whole width, drop-down beyond
        {0, 100, false, 0, 30},
    };
    for (const Case &c : cases) {
        const PaneLayout out = ArrangeControls(area(c.width, c.captionWidth));
        EXPECT_EQ(out.arrowsShown, c.arrows) << c.width;
        EXPECT_EQ(out.viewButton, QRect(30, 400, c.viewWidth, 345)) << c.width;
        EXPECT_EQ(out.dropDownButton, QRect(c.dropDownLeft, 400, 300, 345)) << c.width;
    }
}

TEST(PaneLayout, TheIngredientListViewShowsTheNutrientButtonAndKeepsTheTablesLowerEdge)
{
    const PaneLayout other = ArrangeControls(area(3000, 1000, 7));
    const PaneLayout list = ArrangeControls(area(3000, 1000, IngredientListView));
    EXPECT_FALSE(other.nutrientButtonShown);
    EXPECT_TRUE(list.nutrientButtonShown);
    EXPECT_EQ(list.nutrientButton, QRect(30, 400 + 345 + 15, 3000, 345));
    EXPECT_EQ(list.table.top(), other.table.top() + 345 + 15);
    EXPECT_EQ(list.table.top() + list.table.height(), other.table.top() + other.table.height());
}

TEST(PaneLayout, APaneShrunkToNothingLaysOutWithoutNegativeSizes)
{
    LayoutInput in = area(-40, 500);
    in.height = -100;
    const PaneLayout out = ArrangeControls(in);
    EXPECT_EQ(out.table.height(), 10);
    EXPECT_GE(out.table.width(), 0);
    EXPECT_EQ(out.message.width(), 0);
    EXPECT_EQ(out.message.height(), 0);
}

TEST(PaneLayout, TheNameColumnFitsTheWidestEntryNameAndLeavesTheValues900Twips)
{
    GridModel table;
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("A heading far wider than any name"));
    AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("N"), nullptr, QStringLiteral("Iron"), QString());
    AnalysisRows::AddNutrientRow(table, 2, QStringLiteral("N"), nullptr, QStringLiteral("Vitamin"), QString());
    // 50 twips a character; the underscore counts like one.
    const auto measure = [](const QString &text) { return 50.0 * text.size(); };

    struct Case {
        int32_t tableWidth, nameWidth;
    };
    const Case cases[] = {
        {3000, 400}, // "Vitamin" and "_"; the heading does not count
        {1300, 400}, // exactly 900 left for the values
        {1000, 100}, // a name of 400 + 100 would leave less than 900
        {800, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NameColumnWidth(table, c.tableWidth, measure), c.nameWidth) << c.tableWidth;

    // A 1000-twip table whose widest name measures 500.
    GridModel one;
    AnalysisRows::ResetGrid(one);
    one.SetRows(0);
    AnalysisRows::AddNutrientRow(one, 0, QStringLiteral("N"), nullptr, QStringLiteral("Name"), QString());
    EXPECT_EQ(NameColumnWidth(one, 1000, [](const QString &text) { return text == QLatin1String("_") ? 0.0 : 500.0; }),
              100);
}

TEST(PaneLayout, AValueTextWiderThan900TwipsNarrowsTheNamesUntilItFits)
{
    GridModel table;
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    AnalysisRows::AddNutrientRow(table, 0, QStringLiteral("N"), nullptr, QStringLiteral("EnergyNoDF"), QString());
    const auto measure = [](const QString &text) { return 50.0 * text.size(); };

    struct Case {
        int32_t tableWidth, widestValue, nameWidth;
    };
    const Case cases[] = {
        {3000, 1200, 550}, // room for both: the names keep their width
        {1600, 1200, 400}, // the names give up what the value needs
        {1600, 600, 550},  // a narrow value still leaves the values 900
        {1000, 1200, 0},   // never below 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(NameColumnWidth(table, c.tableWidth, measure, c.widestValue), c.nameWidth)
            << c.tableWidth << " " << c.widestValue;
}

} // namespace the_pane_lays_out_its_buttons_table_and_name_column
