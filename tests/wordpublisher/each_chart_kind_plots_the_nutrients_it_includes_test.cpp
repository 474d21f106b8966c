// What a chart of each kind of the Graphs menu shows: which nutrients it
// includes (a reference value or goal of the person, the fat or energy ratios,
// only nutrients enabled for view and for the database), in which order (the
// collection's first nutrient last), under which label, and each value as a
// whole-number percentage, none for an unknown or partial one.
#include "ChartFakes.h"

#include "wordpublisher/Graphs.h"

#include "tests/common/PrintQString.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ChartFakes;
using namespace WordPublisher;

namespace {

// The values as the chart's data sheet shows them: "46%", "" for none.
QStringList Shown(const Docx::BarChart &chart)
{
    // One text per value, in the chart's order, so a missing value still takes its place: values
    // of 0 and none give "0%" and "", and the list stays in step with the categories.
    QStringList texts;
    for (const auto &v : chart.values)
        texts << (v ? QString::number(*v) + u'%' : QString());
    return texts;
}

struct KindCase {
    const char *what;
    // Passed to FillGraphData exactly as written and expected back as the chart's title, so "ears"
    // finds the EARs values yet the chart is still titled "ears".
    QString kind;
    // Changes the source after MakeChartSource has filled it, so a case states only what differs
    // from the common set. An empty function leaves that set as it is.
    std::function<void(ChartSource &)> person;
    // Labels and values run in parallel and in plot order: where a case has both nutrients,
    // Protein (3) comes before Energy (111), in whichever order the case lists them.
    QStringList labels;
    QStringList values;
};

TEST(ChartKinds, EachKindPlotsItsOwnValueForTheNutrientsItIncludes)
{
    const float partial = -40.0f; // a lower bound: not a value to plot
    // The rounding cases pin one rule each: 45.6 goes up to 46, 310.2 goes down to 310, and 12.5,
    // which a float holds exactly and so is a true tie, goes to the even 12. The PMS and PFCA
    // percentages come from MakeChartSource, since neither case sets them.
    const std::vector<KindCase> cases = {
        {"a person without any EAR", QStringLiteral("EARs"), [](ChartSource &) {}, {}, {}},
        {"EARs, 45.6 plots 46", QStringLiteral("EARs"), [](ChartSource &s) { s.chartRdis.earP = {{3, 45.6f}}; },
         {QStringLiteral("Protein")}, {QStringLiteral("46%")}},
        {"the kind in any case", QStringLiteral("ears"), [](ChartSource &s) { s.chartRdis.earP = {{3, 45.6f}}; },
         {QStringLiteral("Protein")}, {QStringLiteral("46%")}},
        {"AIs, an exact half to the even number", QStringLiteral("AIs"),
         [](ChartSource &s) { s.chartRdis.aiP = {{111, 12.5f}}; }, {QStringLiteral("Energy")}, {QStringLiteral("12%")}},
        {"RDIs, 0 shows 0% and an unknown value leaves its label", QStringLiteral("RDIs"),
         [](ChartSource &s) { s.chartRdis.rdiP = {{111, -32.0f}, {3, 0.0f}}; },
         {QStringLiteral("Protein"), QStringLiteral("Energy")}, {QStringLiteral("0%"), QString()}},
        {"ULs", QStringLiteral("ULs"), [](ChartSource &s) { s.chartRdis.ulP = {{3, 310.2f}}; },
         {QStringLiteral("Protein")}, {QStringLiteral("310%")}},
        {"SDT-Min", QStringLiteral("SDT-Min"), [](ChartSource &s) { s.chartRdis.sdtMinP = {{111, 80.0f}}; },
         {QStringLiteral("Energy")}, {QStringLiteral("80%")}},
        {"SDT-Max, a partial value", QStringLiteral("SDT-Max"),
         [partial](ChartSource &s) { s.chartRdis.sdtMaxP = {{111, partial}}; }, {QStringLiteral("Energy")}, {QString()}},
        {"Goals-Min", QStringLiteral("Goals-Min"),
         [](ChartSource &s) {
             // The goal itself is not plotted. The 10 only gives the person a goal for Protein,
             // and the chart shows the rounded percent, 120.4 as 120%.
             s.minGoals.goal = {{3, 10.0f}};
             s.minGoals.percent = {{3, 120.4f}};
         },
         {QStringLiteral("Protein")}, {QStringLiteral("120%")}},
        {"Goals-Max", QStringLiteral("Goals-Max"),
         [](ChartSource &s) {
             // Energy is listed first here but expected last, so the order must come from the
             // nutrient collection and not from the goals.
             s.maxGoals.goal = {{111, 2000.0f}, {3, 50.0f}};
             s.maxGoals.percent = {{111, 84.0f}, {3, 24.0f}};
         },
         {QStringLiteral("Protein"), QStringLiteral("Energy")}, {QStringLiteral("24%"), QStringLiteral("84%")}},
        {"PMS: only the fat ratios enabled for view and the database", QStringLiteral("PMS"),
         [](ChartSource &s) { s.chartRdis.earP = {{1016, 1.0f}}; }, {QStringLiteral("Sat fat"), QStringLiteral("Poly fat")},
         {QStringLiteral("50%"), QStringLiteral("30%")}},
        {"PFCA: only the energy ratios enabled for view and the database", QStringLiteral("PFCA"), [](ChartSource &) {},
         {QStringLiteral("CHO en"), QStringLiteral("Fat en"), QStringLiteral("Protein en"), QStringLiteral("Alcohol en")},
         {QStringLiteral("48%"), QStringLiteral("35%"), QStringLiteral("15%"), QStringLiteral("2%")}},
        {"a kind none of the ten", QStringLiteral("Histogram"),
         [](ChartSource &s) { s.chartRdis.earP = {{3, 45.6f}}; }, {}, {}},
    };
    for (const KindCase &c : cases) {
        // A fresh source for each case keeps one person's values out of the next chart, where an
        // extra entry would add a label.
        ChartSource source;
        MakeChartSource(source);
        c.person(source);
        const Docx::BarChart chart = FillGraphData(c.kind, source);
        // Holds for the unknown kind too: "Histogram" still gives a chart with its title, only
        // with no categories and no values, even though the person has an EAR.
        EXPECT_EQ(chart.title, c.kind) << c.what;
        EXPECT_EQ(chart.categories, c.labels) << c.what;
        EXPECT_EQ(Shown(chart), c.values) << c.what;
    }
}

TEST(ChartKinds, ANutrientDisabledForViewOrTheDatabaseIsLeftOutWhateverItsValue)
{
    ChartSource source;
    MakeChartSource(source);
    // 1017 and 1126 have a plain value of 50 that could be plotted, so only their being disabled
    // can keep them out. Protein, at 10, shows that the chart is not simply empty.
    source.chartRdis.rdiP = {{1017, 50.0f}, {1126, 50.0f}, {3, 10.0f}};
    EXPECT_EQ(FillGraphData(QStringLiteral("RDIs"), source).categories, QStringList{QStringLiteral("Protein")});
}

TEST(ChartKinds, ALongNameGivesWayToANonEmptyShortName)
{
    struct LabelCase {
        QString name, shortName, label;
    };
    // The length of the full name decides: "Protein" (7 characters) and "Vitamin B6" (10) stay
    // although each has a short name, while "Carbohydrate" (12) gives way to "CHO". With an empty
    // short name the long one stays, so a label is never blank here.
    const std::vector<LabelCase> cases = {
        {QStringLiteral("Protein"), QStringLiteral("Prot"), QStringLiteral("Protein")},
        {QStringLiteral("Vitamin B6"), QStringLiteral("B6"), QStringLiteral("Vitamin B6")},
        {QStringLiteral("Carbohydrate"), QStringLiteral("CHO"), QStringLiteral("CHO")},
        {QStringLiteral("Carbohydrate"), QString(), QStringLiteral("Carbohydrate")},
    };
    for (const LabelCase &c : cases) {
        Nutrient n;
        n.Name = c.name;
        n.ShortName = c.shortName;
        EXPECT_EQ(GraphLabel(n), c.label) << c.name.toStdString() << " / " << c.shortName.toStdString();
    }
}

TEST(ChartKinds, TheMenuOffersTenKindsThatEachPlotSomethingOfTheirOwn)
{
    const QStringList captions = GraphCaptions();
    // The order matters as well as the names: the loop below picks kinds by their index in this
    // list, and the two ratio kinds must stay last for it to pass over them.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("EARs"), QStringLiteral("AIs"), QStringLiteral("RDIs"),
                                     QStringLiteral("ULs"), QStringLiteral("SDT-Min"), QStringLiteral("SDT-Max"),
                                     QStringLiteral("Goals-Min"), QStringLiteral("Goals-Max"), QStringLiteral("PMS"),
                                     QStringLiteral("PFCA")}));
    // Protein has a value of every reference kind and goal, each its own.
    ChartSource source;
    MakeChartSource(source);
    // The values 1 to 8 follow the order of the captions, so kind i must give i + 1. A kind that
    // read another's map would give a different number.
    source.chartRdis.earP = {{3, 1}};
    source.chartRdis.aiP = {{3, 2}};
    source.chartRdis.rdiP = {{3, 3}};
    source.chartRdis.ulP = {{3, 4}};
    source.chartRdis.sdtMinP = {{3, 5}};
    source.chartRdis.sdtMaxP = {{3, 6}};
    // Both goals are 1 so that Protein counts as having one, while the percents are 7 and 8.
    // Plotting the goal in place of the percent would give 1 and fail.
    source.minGoals.goal = {{3, 1}};
    source.minGoals.percent = {{3, 7}};
    source.maxGoals.goal = {{3, 1}};
    source.maxGoals.percent = {{3, 8}};
    const NutrientRef protein = source.nutrients->Item2(3);
    // Stops before PMS and PFCA, which plot ratios and have no value set here for Protein.
    for (qsizetype i = 0; i < 8; ++i) {
        const GraphPoint point = GraphValue(captions[i], source, *protein);
        EXPECT_TRUE(point.included) << captions[i].toStdString();
        // Exact comparison is sound because a float holds whole numbers this small without
        // rounding.
        EXPECT_EQ(point.value, float(i + 1)) << captions[i].toStdString();
    }
}

} // namespace
