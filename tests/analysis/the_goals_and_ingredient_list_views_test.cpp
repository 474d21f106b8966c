// The Goals view: every nutrient with a minimum goal, then every one with a
// maximum goal, enabled or not, with advice when there are none; its single
// rows without nutrients or goals; and the Ingredient List view's empty row.
#include "AnalysisFakes.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_goals_and_ingredient_list_views {

using namespace AnalysisRows;
using AnalysisTest::FakeGoals;

// GoalsView is expected to return this text on every call with nutrients and goals, even when the
// message is not to be shown.
const QString Advice =
    QStringLiteral("To show these analyses, click the Goals tab, then set the minimum and maximum goals.");

QStringList Layout(const GridModel &table)
{
    QStringList rows;
    // Units are left out here: an entry is its code, id and name, as in "BGMIN 3" followed by the
    // abbreviation.
    for (int32_t row = 0; row < table.Rows(); ++row)
        rows << (RowCode(table, row).isEmpty()
                     ? QStringLiteral("# ") + CellText(table, row, NameCol)
                     : RowCode(table, row) + QLatin1Char(' ') + CellText(table, row, NutIdCol) + QLatin1Char(' ') +
                           CellText(table, row, NameCol));
    return rows;
}

TEST(GoalsView, ListsMinimumThenMaximumGoalsInLoadingOrder)
{
    const NutrientsRef nutrients = CatalogueNutrients();
    // Read from the collection rather than written as a number, because the rule tested below is
    // about the position in loading order and not about a particular id.
    const int32_t first = nutrients->items(0)->id;
    // Disabled for the database, yet listed: the goal is the user's.
    nutrients->Item2(18)->IsEnabledForDB = false;
    auto abbreviation = [&](int32_t id) { return nutrients->Item2(id)->Abbreviation.trimmed(); };

    struct Case {
        // A QMap keeps its keys sorted, so writing 18 before 3 in the first case does not hand the
        // goals over in that order.
        QMap<int32_t, float> minimums, maximums;
        QStringList layout;
    };
    // Nutrient 18 has both goals in the first case and so appears once under each heading. A
    // heading comes only with at least one row below it: the second case has no minimum goals and
    // starts at "# Maximum Goals".
    const Case cases[] = {
        {{{18, 5}, {3, 40}},
         {{18, 20}},
         {"# Minimum Goals", "BGMIN 3 " + abbreviation(3), "BGMIN 18 " + abbreviation(18), "# Maximum Goals",
          "BGMAX 18 " + abbreviation(18)}},
        {{}, {{4, 70}}, {"# Maximum Goals", "BGMAX 4 " + abbreviation(4)}},
        // The nutrient first in loading order never shows.
        {{{first, 1}}, {{first, 2}}, {}},
        {{}, {}, {}},
    };
    for (const Case &c : cases) {
        FakeGoals goals;
        goals.minimums = c.minimums;
        goals.maximums = c.maximums;
        GridModel table;
        const AnalysisViews::ViewMessage message =
            AnalysisViews::GoalsView(table, nutrients.get(), GoalsCalls(&goals));
        EXPECT_EQ(Layout(table), c.layout) << c.layout.join(QLatin1Char(',')).toStdString();
        // The advice follows the rows and not the goals. With goals set only for the first
        // nutrient the layout is empty, so the message is visible although goals exist.
        EXPECT_EQ(message.visible, c.layout.isEmpty());
        EXPECT_EQ(message.text, Advice);
    }
}

TEST(GoalsView, WithoutNutrientsOrGoalsShowsOneRowAndNoMessage)
{
    const NutrientsRef nutrients = CatalogueNutrients();
    FakeGoals goals;
    struct Case {
        const Nutrients *nutrients;
        QObject *goals;
        const char *shown;
    };
    // The middle case lacks both and expects "No Nutrients", which fixes that missing nutrients
    // take precedence over missing goals.
    const Case cases[] = {{nullptr, &goals, "No Nutrients"}, {nullptr, nullptr, "No Nutrients"},
                          {nutrients.get(), nullptr, "No Goals"}};
    for (const Case &c : cases) {
        GridModel table;
        // Starts with more rows than expected, so that the count of one below shows the old rows
        // were dropped.
        table.SetRows(5);
        const AnalysisViews::ViewMessage message = AnalysisViews::GoalsView(table, c.nutrients, GoalsCalls(c.goals));
        ASSERT_EQ(table.Rows(), 1) << c.shown;
        EXPECT_EQ(CellText(table, 0, NameCol), QString::fromLatin1(c.shown));
        // Without a code the row cannot be taken for a nutrient's entry.
        EXPECT_EQ(RowCode(table, 0), QString());
        // Unlike a person with no goals set, a missing collection or goals object brings no
        // advice.
        EXPECT_FALSE(message.visible);
    }
}

TEST(IngredientListView, LeavesOneEmptyRowForTheRefreshToReplace)
{
    GridModel table;
    ResetGrid(table);
    table.SetRows(6);
    // The text goes into row 0, the one row that remains, so the case shows that this row is
    // emptied and not merely kept.
    table.SetTextMatrix(0, NameCol, QStringLiteral("Sodium"));
    AnalysisViews::IngredientListView(table);
    ASSERT_EQ(table.Rows(), 1);
    EXPECT_EQ(CellText(table, 0, NameCol), QString());
    EXPECT_EQ(table.Cols(), ColCount);
}

} // namespace the_goals_and_ingredient_list_views
