// Which view the pane lands on when the user steps or a host sets one, where it
// remembers its view and which it starts with, and what the hosts read of the
// current row.
#include "analysis/AnalysisPaneSpine.h"
#include "analysis/AnalysisRows.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <QSet>
#include <gtest/gtest.h>

namespace the_pane_steps_remembers_and_reports_its_views {

using namespace AnalysisPane;

TEST(PaneViews, SteppingSkipsHiddenEntriesAndWrapsAtBothEnds)
{
    struct Case {
        int32_t view;
        int16_t step;
        QSet<int32_t> hidden;
        int32_t expected;
    };
    const Case cases[] = {
        {2, 1, {}, 3},
        {9, 1, {}, 0},          // next from the last wraps to General
        {9, 1, {0}, 1},         // ... or the next visible entry after it
        {0, -1, {}, 9},         // previous from General wraps to the last
        {0, -1, {9, 8}, 7},     // ... or the nearest visible entry below it
        {2, 1, {3, 4, 5}, 6},
        {6, -1, {3, 4, 5}, 2},
        {4, 1, {0, 3, 4, 5, 6, 7, 8, 9}, 1},
    };
    for (const Case &c : cases) {
        const ViewStep step = StepView(c.view, c.step, true, [&](int32_t v) { return !c.hidden.contains(v); });
        EXPECT_EQ(step.view, c.expected) << c.view << " step " << c.step;
        EXPECT_FALSE(step.wrongStep);
    }
}

TEST(PaneViews, SettingAViewTakesItOrTheNextVisibleOne)
{
    struct Case {
        int32_t view;
        QSet<int32_t> hidden;
        int32_t expected;
    };
    const Case cases[] = {
        {5, {}, 5},
        {3, {3, 4}, 5},   // a hidden view gives the next visible one
        {9, {9, 0}, 1},   // wrapping past the last entry
        {12, {}, 0},      // beyond the last entry: General
        {-3, {}, 0},      // below the first: General
    };
    for (const Case &c : cases) {
        const ViewStep step = StepView(c.view, 0, false, [&](int32_t v) { return !c.hidden.contains(v); });
        EXPECT_EQ(step.view, c.expected) << c.view;
        EXPECT_FALSE(step.wrongStep);
    }
    // The search that does not skip is asked for a step only by mistake.
    EXPECT_TRUE(StepView(4, 1, false, [](int32_t) { return true; }).wrongStep);
    // A menu with nothing visible yet does not hang the pane.
    EXPECT_EQ(StepView(4, 1, true, [](int32_t) { return false; }).view, 5);
    EXPECT_EQ(StepView(4, 0, false, [](int32_t) { return false; }).view, 4);
}

TEST(PaneViews, ANegativeViewFromAHostIsTheFirst)
{
    EXPECT_EQ(ViewFromProperty(-1), 0);
    EXPECT_EQ(ViewFromProperty(0), 0);
    EXPECT_EQ(ViewFromProperty(7), 7);
}

TEST(PaneViews, FoodRecordsAndOtherAnalysesRememberTheirViewsApart)
{
    EXPECT_EQ(RememberedViewSection(), QStringLiteral("AnalysisPane"));
    EXPECT_EQ(RememberedViewValueName(true), QStringLiteral("AnalysisA"));
    EXPECT_EQ(RememberedViewValueName(false), QStringLiteral("AnalysisB"));
}

TEST(PaneViews, TheStartingViewIsGeneralOnlyWithAnEnergyNutrientInUse)
{
    const NutrientsRef catalogue = CatalogueNutrients();
    ASSERT_TRUE(catalogue->Exists(QStringLiteral("1")));
    ASSERT_TRUE(catalogue->Exists(QStringLiteral("111")));
    NutrientDictionary withoutKilocalories = catalogue->Definitions();
    withoutKilocalories.Remove(QStringLiteral("111"));
    auto reduced = std::make_shared<Nutrients>();
    reduced->LoadFrom(withoutKilocalories, catalogue->LabelNuts());

    struct Case {
        const Nutrients *nutrients;
        bool kilojoules, kilocalories;
        bool energy;
    };
    const Case cases[] = {
        {catalogue.get(), true, true, true},   {catalogue.get(), true, false, true},
        {catalogue.get(), false, true, true},  {catalogue.get(), false, false, false},
        {reduced.get(), true, true, false},    {nullptr, true, true, false},
    };
    for (const Case &c : cases) {
        catalogue->Item(QStringLiteral("1"))->IsEnabledForDB = c.kilojoules;
        catalogue->Item(QStringLiteral("111"))->IsEnabledForDB = c.kilocalories;
        EXPECT_EQ(IsEnergyEnabled(c.nutrients), c.energy) << c.kilojoules << c.kilocalories;
        EXPECT_EQ(DefaultView(IsEnergyEnabled(c.nutrients)), c.energy ? 0 : 2);
    }
}

TEST(PaneRows, HostsReadTheCurrentRowsNutrientOrIngredient)
{
    GridModel table;
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    Nutrient iron;
    iron.id = 5;
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Minerals"));
    AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("N"), &iron, QStringLiteral("Iron"), QStringLiteral("mg"));
    AnalysisRows::AddNutrientRow(table, 2, QStringLiteral("ilist"), nullptr, QStringLiteral("Flour"), QString());
    AnalysisRows::AddNutrientRow(table, 3, QStringLiteral("EER"), nullptr, QStringLiteral("EERM"), QString());
    AnalysisRows::AddNutrientRow(table, 4, QStringLiteral("N"), nullptr, QStringLiteral("Odd"), QString());
    table.SetTextMatrix(4, AnalysisRows::NutIdCol, QStringLiteral("-7"));

    struct Case {
        int32_t row;
        Variant id;
        QString ingredient;
    };
    const Case cases[] = {
        {0, Variant(QString()), QString()},            // a heading has no id
        {1, Variant(QStringLiteral("5")), QString()},
        {2, Variant(int32_t(-2)), QStringLiteral("Flour")},
        {3, Variant(QStringLiteral("-1")), QString()}, // a row without a nutrient
        {4, Variant(QString()), QString()},            // an id below -1
        {-1, Variant(QString()), QString()},           // no current row
        {5, Variant(QString()), QString()},
    };
    for (const Case &c : cases) {
        const Variant id = NutrientId(table, c.row);
        EXPECT_EQ(id.Type(), c.id.Type()) << c.row;
        EXPECT_EQ(id.ToString(), c.id.ToString()) << c.row;
        EXPECT_EQ(IngredientName(table, c.row), c.ingredient) << c.row;
    }
    table.SetRows(0);
    EXPECT_EQ(NutrientId(table, 0).ToString(), QString());
}

} // namespace the_pane_steps_remembers_and_reports_its_views
