// The unit tabs a refresh keeps: "Avg/Day" and "1MJ" for a diet record; serve,
// 100 g, 100 mL, megajoule and total for a recipe as its serves and liquid say;
// the tab each key stands for in the source's unit codes; the selection a gone
// key falls back on; and the brackets of an analysis of a selection.
#include "analysis/AnalysisRefresh.h"

#include <gtest/gtest.h>

namespace the_unit_tabs_follow_the_kind_of_analysis {

using namespace AnalysisRefresh;

QStringList Keys(const QVector<UnitTab> &tabs)
{
    QStringList keys;
    for (const UnitTab &tab : tabs)
        keys << tab.key;
    return keys;
}

QStringList Captions(const QVector<UnitTab> &tabs)
{
    QStringList captions;
    for (const UnitTab &tab : tabs)
        captions << tab.caption;
    return captions;
}

const QStringList RecipeTabs = {"Serve", "100g", "100ml", "1MJ", "Total"};
const QStringList FoodTabs = {"100g", "1MJ", "Total"};
const QStringList DietTabs = {"AvgDay", "1MJ"};

TEST(UnitTabs, EachKindOfAnalysisGetsItsTabs)
{
    struct Case {
        QStringList present;
        QString selected;
        QString style;
        bool serves, liquid;
        UnitTabPlan::Kind kind;
        QStringList captions;
        QString select;
    };
    const Case cases[] = {
        // A diet record: its two tabs, the first selected; present already, kept.
        {{}, {}, "1", false, false, UnitTabPlan::Rebuild, {"Avg/Day", "1MJ"}, "AvgDay"},
        {FoodTabs, "Total", "1", true, true, UnitTabPlan::Rebuild, {"Avg/Day", "1MJ"}, "AvgDay"},
        {DietTabs, "1MJ", "1", false, false, UnitTabPlan::Keep, {}, {}},
        // A liquid recipe with serves, and a recipe without either.
        {{}, {}, "0", true, true, UnitTabPlan::Rebuild, {"Serve", "100g", "100ml", "1MJ", "Total"}, {}},
        {{}, {}, "0", false, false, UnitTabPlan::Rebuild, {"100g", "1MJ", "Total"}, {}},
        {RecipeTabs, "100ml", "0", true, true, UnitTabPlan::Keep, {}, {}},
        {FoodTabs, "1MJ", "0", false, false, UnitTabPlan::Keep, {}, {}},
        // Turning liquid keeps the selected tab; losing serves keeps nothing to select.
        {FoodTabs, "Total", "0", false, true, UnitTabPlan::Rebuild, {"100g", "100ml", "1MJ", "Total"}, "Total"},
        {RecipeTabs, "Serve", "0", false, true, UnitTabPlan::Rebuild, {"100g", "100ml", "1MJ", "Total"}, "Serve"},
        // From a diet to a recipe the tabs are rebuilt (the diet's key is gone).
        {DietTabs, "AvgDay", "0", false, false, UnitTabPlan::Rebuild, {"100g", "1MJ", "Total"}, "AvgDay"},
        // Keys are compared without regard to case.
        {{"100G", "1mj", "TOTAL"}, "total", "0", false, false, UnitTabPlan::Keep, {}, {}},
        // A style the pane never meets leaves the tabs alone and is reported.
        {FoodTabs, "100g", "2", false, false, UnitTabPlan::UnexpectedStyle, {}, {}},
    };
    for (const Case &c : cases) {
        const UnitTabPlan plan = PlanUnitTabs(c.present, c.selected, c.style, c.serves, c.liquid);
        const QString label = c.present.join(',') + " style " + c.style;
        EXPECT_EQ(plan.kind, c.kind) << label.toStdString();
        EXPECT_EQ(Captions(plan.tabs), c.captions) << label.toStdString();
        EXPECT_EQ(plan.selectKey, c.select) << label.toStdString();
    }
    const UnitTabPlan diet = PlanUnitTabs({}, {}, "1", false, false);
    EXPECT_EQ(Keys(diet.tabs), DietTabs);
}

TEST(UnitTabs, AGoneKeySelectsTheFirstTab)
{
    const QStringList tabs = {"100g", "100ml", "1MJ", "Total"};
    EXPECT_EQ(UnitTabToSelect(tabs, "Total"), 3);
    EXPECT_EQ(UnitTabToSelect(tabs, "100ML"), 1);
    EXPECT_EQ(UnitTabToSelect(tabs, "Serve"), 0);
    EXPECT_EQ(UnitTabToSelect(tabs, QString()), 0);
    EXPECT_EQ(UnitTabToSelect({}, "Serve"), -1);
    EXPECT_EQ(FindUnitTab(tabs, "Serve"), -1);
}

TEST(UnitTabs, EachTabKeyStandsForTheSourcesUnitCode)
{
    const std::pair<const char *, const char *> codes[] = {
        {"AvgDay", "PerDay"}, {"Serve", "PerServe"}, {"100g", "Per100g"}, {"100ml", "Per100ml"},
        {"100ML", "Per100ml"}, {"Total", "Total"},    {"1MJ", "1MJ"},      {"Ounce", ""},
        {"", ""},
    };
    for (const auto &[key, code] : codes)
        EXPECT_EQ(UnitCodeOfKey(QString::fromLatin1(key)), QString::fromLatin1(code)) << key;
}

TEST(UnitTabs, CaptionsAreBracketedExactlyWhileASelectionIsAnalysed)
{
    EXPECT_EQ(MarkedCaption("100g", true), "(100g)");
    EXPECT_EQ(MarkedCaption("(100g)", true), "(100g)");
    EXPECT_EQ(MarkedCaption("(100g)", false), "100g");
    EXPECT_EQ(MarkedCaption("Avg/Day", false), "Avg/Day");
}

} // namespace the_unit_tabs_follow_the_kind_of_analysis
