// What each graph mode plots from a document: the points' values (fractions of
// the reference), labels, data labels and palette colours, whether the graph is
// shown, and the modes that have no graph.
#include "GraphFakes.h"
#include "TestSupport.h"
#include "analysis/graphs/GraphPlot.h"

#include <functional>
#include <gtest/gtest.h>

namespace the_graph_plots_each_kind_of_reference_as_coloured_points {

using GraphTest::NutrientRow;
using GraphTest::Source;

// Runs a table of small documents through the plot and compares each point it gives. A case fills
// a fresh source with nutrients, amounts and references; the plot turns them into percentages, and
// a point holds the percentage as a fraction, a label, a text and a palette colour. Below the
// table, separate tests cover what it leaves out: a plot that follows an earlier one, the
// collected ids, modes with no fill, a missing source, and the colour and value rules by
// themselves. Amounts and percentages share one coding, in which -32 means unknown.
constexpr int32_t EnergyId = 111;
constexpr int32_t Protein = 3;
constexpr int32_t Calcium = 20;
constexpr int32_t Iron = 21;

// The value is a fraction, so 1.0 stands for 100%, and the colour is an index into a palette of
// 16, from 0 to 15.
struct Point {
    float value;
    const char *label;
    const char *dataLabel;
    int colour;
};

// The points are compared in order and in number. Whether the graph is shown is a separate answer,
// since a hidden graph can still hold points.
struct Case {
    const char *what;
    const char *mode;
    GraphSettings settings;
    std::function<void(Source &)> fill;
    std::vector<Point> points;
    bool shown;
};

// Energy, protein and two minerals, every one enabled; no amount, reference or goal.
void base(Source &s)
{
    s.nutrients = GraphTest::Collection({{EnergyId, QStringLiteral("Energy"), QStringLiteral("Energy")},
                                         {Protein, QStringLiteral("Protein"), QStringLiteral("Prot")},
                                         {Calcium, QStringLiteral("Calcium"), QStringLiteral("Ca")},
                                         {Iron, QStringLiteral("Iron"), QStringLiteral("Fe")}});
}

// The base has to come first, as the energy nutrient is taken out of its collection. The two
// requirements lie on either side of the amount: 8000 is 80% of 10000 but 200% of 4000, so a
// mix-up would show.
void withEnergy(Source &s)
{
    base(s);
    s.energy = s.nutrients->Item2(EnergyId);
    s.amounts[EnergyId] = 8000;
    s.rdis.eerm = 10000;
    s.rdis.deer = 4000;
}

// Type, style, grid style and axis maximum. The pie differs in the labels too: it writes the
// percentage into them, where bars leave it to the data label.
const GraphSettings Bars{3, 1, 2, 300};
const GraphSettings Pie{1, 4, 2, 100};

// Each entry gives its name, mode, settings, fill, expected points and whether the graph is shown.
std::vector<Case> cases()
{
    return {
        {"energy against the measured-weight requirement", "RDI", Bars, withEnergy,
         {{0.8f, "Energy", "80% EERM", 14}}, true},
        {"energy against the requirement at a body-mass index of 22", "RDI", Bars,
         [](Source &s) {
             withEnergy(s);
             // The other requirement is now in force: 8000 / 4000 = 2.0, and the text names it as
             // well.
             s.rdis.isEERM = false;
         },
         {{2.0f, "Energy", "200% DEER", 14}}, true},
        {"energy stays yellow whatever its share", "EAR", Bars,
         [](Source &s) {
             withEnergy(s);
             // 20000 / 10000 is twice the requirement, yet the colour stays 14, where another
             // nutrient past its reference would turn 7.
             s.amounts[EnergyId] = 20000;
         },
         {{2.0f, "Energy", "200% EERM", 14}}, true},
        {"an unknown requirement gives an unknown energy bar", "RDI", Bars,
         [](Source &s) {
             withEnergy(s);
             // With no requirement there is no percentage, but the energy point is kept, at height
             // 0 and with a "?".
             s.rdis.eerm = -32;
         },
         {{0.0f, "Energy", "?% EERM", 14}}, true},
        {"no energy bar in the other reference modes", "AI", Bars, withEnergy, {}, false},
        {"upper level reached", "UL", Bars,
         [](Source &s) {
             base(s);
             // For an upper level the colours swap: reaching it gives 2 and staying below gives 7,
             // the reverse of the average requirement in the next case. 99 of 100 still counts as
             // below.
             s.rdis.references["UL"][Calcium] = 2500;
             s.amounts[Calcium] = 2500;
             s.rdis.references["UL"][Iron] = 100;
             s.amounts[Iron] = 99;
         },
         {{1.0f, "Calcium", "100%", 2}, {0.99f, "Iron", "99%", 7}}, true},
        {"average requirement reached, short of it, unknown", "EAR", Bars,
         [](Source &s) {
             base(s);
             for (int32_t id : {Protein, Calcium, Iron})
                 s.rdis.references["EAR"][id] = 100;
             s.amounts[Protein] = 100;
             // Iron has a reference but no amount, so its percentage is unknown: it keeps its
             // place with height 0 and gets colour 3, not the 2 of a nutrient that falls short.
             s.amounts[Calcium] = 99;
         },
         {{1.0f, "Protein", "100%", 7}, {0.99f, "Calcium", "99%", 2}, {0.0f, "Iron", "?%", 3}}, true},
        {"a status percentage makes a negative white bar, a partial one a bar of its known part", "RDI", Bars,
         [](Source &s) {
             base(s);
             s.rdis.references["RDI"][Iron] = 10;
             // A negative percentage above -32 is a status, not an amount: -4 becomes -0.04, reads
             // "Trace" and takes colour 15.
             s.rdis.percents[Iron] = -4.0f;
             s.rdis.references["RDI"][Calcium] = 10;
             // Below -32 the number holds a known part: -152 is -32 less 120, meaning at least
             // 120%. That part alone reaches the reference, so the colour is 7.
             s.rdis.percents[Calcium] = -32.0f - 120.0f;
         },
         {{1.2f, "Calcium", ">120%", 7}, {-0.04f, "Iron", "Trace%", 15}}, true},
        {"a partial percentage short of the reference is an unknown-coloured bar of its known part", "RDI", Bars,
         [](Source &s) {
             base(s);
             s.rdis.references["RDI"][Calcium] = 10;
             // At least 40% may or may not reach the reference, so the bar gets the colour of an
             // unknown, 3, though it has a height.
             s.rdis.percents[Calcium] = -32.0f - 40.0f;
         },
         {{0.4f, "Calcium", ">40%", 3}}, true},
        {"names of ten and eleven characters", "RDI", Bars,
         [](Source &s) {
             // A name of ten characters is kept, one of eleven gives way to the short name, and
             // one of eleven with no short name stays as it is rather than leave the label empty.
             s.nutrients = GraphTest::Collection({{1, QStringLiteral("Vitamin B6"), QStringLiteral("B6")},
                                                  {2, QStringLiteral("Riboflavins"), QStringLiteral("B2")},
                                                  {4, QStringLiteral("Thiamine Ex"), QString()}});
             for (int32_t id : {1, 2, 4}) {
                 s.rdis.references["RDI"][id] = 10;
                 s.amounts[id] = 5;
             }
         },
         {{0.5f, "Vitamin B6", "50%", 2}, {0.5f, "B2", "50%", 2}, {0.5f, "Thiamine Ex", "50%", 2}}, true},
        {"nutrients disabled for the view or the database are left out", "RDI", Bars,
         [](Source &s) {
             // The three flags are energy ratio, view and database; one cleared flag of the last
             // two is enough to drop a nutrient.
             s.nutrients = GraphTest::Collection({{1, QStringLiteral("Shown"), {}},
                                                  {2, QStringLiteral("Hidden"), {}, false, false, true},
                                                  {4, QStringLiteral("Elsewhere"), {}, false, true, false}});
             for (int32_t id : {1, 2, 4}) {
                 // All three get a reference and an amount, so nothing but the flags can keep two
                 // of them out.
                 s.rdis.references["RDI"][id] = 10;
                 s.amounts[id] = 10;
             }
         },
         {{1.0f, "Shown", "100%", 7}}, true},
        {"maximum goals colour like the minimum kinds", "MaxGoal", Bars,
         [](Source &s) {
             base(s);
             s.max.goals[Protein] = 50;
             s.amounts[Protein] = 25;
             s.max.goals[Calcium] = 50;
             // 60 of 50 is over the maximum and still gets 7, the colour of a goal reached; in
             // this mode a maximum is not treated as a limit, unlike in the goals graph below.
             s.amounts[Calcium] = 60;
         },
         {{0.5f, "Protein", "50%", 2}, {1.2f, "Calcium", "120%", 7}}, true},
        {"minimum goals", "MinGoal", Bars,
         [](Source &s) {
             base(s);
             s.min.goals[Iron] = 10;
             s.amounts[Iron] = 12;
         },
         {{1.2f, "Iron", "120%", 7}}, true},
        {"the goals graph puts the minimum pass before the maximum pass", "Goals", Bars,
         [](Source &s) {
             base(s);
             s.min.goals[Protein] = 50;
             s.max.goals[Protein] = 100;
             // One amount gives two points: 75 / 50 = 1.5 against the minimum and 75 / 100 = 0.75
             // against the maximum. Both goals are met, so both are 7.
             s.amounts[Protein] = 75;
             s.max.goals[Iron] = 10;
             // 12 / 10 = 1.2 passes the maximum, which is 12 here. Iron has no minimum goal and so
             // no point in the first pass.
             s.amounts[Iron] = 12;
         },
         {{1.5f, "Prot(Min)", "150%", 7}, {0.75f, "Prot(Max)", "75%", 7}, {1.2f, "Fe(Max)", "120%", 12}}, true},
        {"the minimum pass below its goal is light red", "Goals", Bars,
         [](Source &s) {
             base(s);
             s.min.goals[Protein] = 100;
             s.amounts[Protein] = 50;
             // A goal of 0 is still a goal and gets its point, but no percentage can be formed
             // from it, so the height is 0 and the data label a single blank.
             s.min.goals[Iron] = 0;
             s.amounts[Iron] = 3;
         },
         {{0.5f, "Prot(Min)", "50%", 12}, {0.0f, "Fe(Min)", " ", 12}}, true},
        {"one goal still gives two points", "Goals", Bars,
         [](Source &s) {
             base(s);
             // The goals graph has at least two points, so a lone goal is followed by a blank one;
             // with no goal at all both are blank.
             s.min.goals[Calcium] = 1000;
             s.amounts[Calcium] = 1000;
         },
         {{1.0f, "Ca(Min)", "100%", 7}, {0.0f, "", "", 0}}, true},
        {"no goal gives two blank points", "Goals", Bars, base, {{0, "", "", 0}, {0, "", "", 0}}, false},
        {"the fat ratios as a pie", "PMS", Pie,
         [](Source &s) {
             // The three ratios are read by their own ids straight from the amounts; the
             // collection of this source is empty.
             s.amounts[1017] = 20;
             // The point keeps the decimals, 0.354, while its texts are rounded to whole percents:
             // 35.4 gives 35 and 44.6 gives 45.
             s.amounts[1016] = 35.4f;
             s.amounts[1018] = 44.6f;
         },
         {{0.2f, "Poly-20%", "20%", 14}, {0.354f, "Mono-35%", "35%", 7}, {0.446f, "Sat-45%", "45%", 12}}, true},
        {"the fat ratios as bars", "PMS", Bars,
         [](Source &s) {
             s.amounts[1017] = 20;
             s.amounts[1016] = 35;
             s.amounts[1018] = 45;
         },
         {{0.2f, "Poly", "20%", 14}, {0.35f, "Mono", "35%", 7}, {0.45f, "Sat", "45%", 12}}, true},
        {"one unknown fat ratio hides the graph", "PMS", Pie,
         [](Source &s) {
             // The amount for id 1016 is left out. Its slice stays in the list at 0 with a "?",
             // but a pie lacking one share would mislead, so the graph is not shown.
             s.amounts[1017] = 20;
             s.amounts[1018] = 45;
         },
         {{0.2f, "Poly-20%", "20%", 14}, {0.0f, "Mono-?%", " ", 7}, {0.45f, "Sat-45%", "45%", 12}}, false},
        {"the energy ratios take the light colours on", "PFCA", Bars,
         [](Source &s) {
             // Sugars lacks the energy-ratio flag and alcohol is disabled for the view, so neither
             // gives a point nor uses up a colour.
             s.nutrients = GraphTest::Collection({{1001, QStringLiteral("Protein energy"), QStringLiteral("Protein"), true},
                                                  {1002, QStringLiteral("Fat energy"), QStringLiteral("Fat"), true},
                                                  {5, QStringLiteral("Sugars"), QStringLiteral("Sug")},
                                                  {1003, QStringLiteral("Carbohydrate energy"), QStringLiteral("CHO"), true},
                                                  {1004, QStringLiteral("Alcohol energy"), QStringLiteral("Alc"), true,
                                                   false}});
             s.amounts[1001] = 18;
             // The carbohydrate ratio gets no amount: it shows "?" at height 0 and takes the next
             // colour, 11. Unlike the fat ratios, one unknown does not hide this graph.
             s.amounts[1002] = 32;
         },
         {{0.18f, "Protein", "18%", 9}, {0.32f, "Fat", "32%", 10}, {0.0f, "CHO", "?", 11}}, true},
        {"the energy ratios as a pie", "PFCA", Pie,
         [](Source &s) {
             s.nutrients = GraphTest::Collection({{1001, QStringLiteral("Protein energy"), QStringLiteral("Protein"), true}});
             // The pie label has blanks around its dash here, "Protein - 18%", where the fat
             // ratios have "Poly-20%".
             s.amounts[1001] = 18;
         },
         {{0.18f, "Protein - 18%", "18%", 9}}, true},
        {"the ninth energy ratio wraps round the palette", "PFCA", Bars,
         [](Source &s) {
             std::vector<NutrientRow> rows;
             // Colours start at 9 and go up by one, so the seventh ratio has 15, the eighth would
             // have 16 and starts again at 0, and the ninth has 1.
             for (int32_t id = 1001; id <= 1009; ++id) {
                 rows.push_back({id, QStringLiteral("Ratio %1").arg(id), QStringLiteral("R%1").arg(id - 1000), true});
                 s.amounts[id] = 10;
             }
             s.nutrients = GraphTest::Collection(rows);
         },
         {{0.1f, "R1", "10%", 9},
          {0.1f, "R2", "10%", 10},
          {0.1f, "R3", "10%", 11},
          {0.1f, "R4", "10%", 12},
          {0.1f, "R5", "10%", 13},
          {0.1f, "R6", "10%", 14},
          {0.1f, "R7", "10%", 15},
          {0.1f, "R8", "10%", 0},
          {0.1f, "R9", "10%", 1}},
         true},
        {"no energy ratio leaves one point and no graph", "PFCA", Bars, base, {{0, "", "", 0}}, false},
        {"an empty collection gives two empty points", "RDI", Bars,
         [](Source &s) { s.energy = GraphTest::Collection({{EnergyId, "Energy", {}}})->Item2(EnergyId); },
         {{0, "", "", 0}, {0, "", "", 0}}, false},
    };
}

TEST(GraphFill, EachModeWritesItsPoints)
{
    for (const Case &c : cases()) {
        // Made anew for each case, so no amount or goal is left over from the one before.
        Source source;
        c.fill(source);
        const GraphPlotResult result = GraphPlot::Plot(&source, QString::fromLatin1(c.mode), c.settings);
        EXPECT_EQ(result.shown, c.shown) << c.what;
        // This check ends the whole test when it fails, since the loop below indexes both lists by
        // the expected count.
        ASSERT_EQ(result.points.size(), c.points.size()) << c.what;
        EXPECT_EQ(result.NumPoints(), int16_t(c.points.size())) << c.what;
        for (size_t i = 0; i < c.points.size(); ++i) {
            const GraphPoint &got = result.points[i];
            const Point &want = c.points[i];
            // Compared with a tolerance, as fractions such as 35.4 / 100 have no exact float.
            EXPECT_FLOAT_EQ(got.value, want.value) << c.what << ", point " << i + 1;
            EXPECT_EQ(got.label, QString::fromLatin1(want.label)) << c.what << ", point " << i + 1;
            EXPECT_EQ(got.dataLabel, QString::fromLatin1(want.dataLabel)) << c.what << ", point " << i + 1;
            EXPECT_EQ(got.colour, want.colour) << c.what << ", point " << i + 1;
        }
    }
}

TEST(GraphFill, AReferenceModeWithNothingToPlotKeepsTheLastCountAndShowsNoGraph)
{
    Source source;
    base(source);
    source.rdis.references["RDI"][Protein] = 50;
    source.amounts[Protein] = 25;
    const GraphPlotResult first = GraphPlot::Plot(&source, QStringLiteral("RDI"), Bars);
    ASSERT_TRUE(first.shown);
    // The earlier result goes in as the last argument. No nutrient has this kind of reference, so
    // the count of 1 comes from that result, but its point comes back without the old label.
    const GraphPlotResult second = GraphPlot::Plot(&source, QStringLiteral("SDTMax"), Bars, first);
    EXPECT_FALSE(second.shown);
    EXPECT_EQ(second.NumPoints(), 1);
    EXPECT_TRUE(second.points[0].label.isEmpty());
}

TEST(GraphFill, TheReferenceFillCollectsThePlottedIdsEnergyFirst)
{
    Source source;
    withEnergy(source);
    // Iron is set before protein on purpose: the ids follow the order of the collection, after
    // energy, not the order in which the references were given.
    source.rdis.references["RDI"][Iron] = 10;
    source.rdis.references["RDI"][Protein] = 50;
    const GraphPlotResult result = GraphPlot::Plot(&source, QStringLiteral("RDI"), Bars);
    EXPECT_EQ(result.nutrientIds, (std::vector<int32_t>{EnergyId, Protein, Iron}));
    ASSERT_EQ(result.points.size(), 3u);
    EXPECT_EQ(result.points[2].nutrientId, Iron);
}

TEST(GraphFill, AModeWithoutAFillIsAFatalReport)
{
    // "EER" is a mode with a caption of its own and still has no graph, so knowing a caption does
    // not mean the mode can be plotted.
    for (const char *mode : {"EER", "Energy"}) {
        // One collector for each mode, so the count of 1 holds for that mode alone.
        TestSupport::ExpectReports reports;
        Source source;
        withEnergy(source);
        const GraphPlotResult result = GraphPlot::Plot(&source, QString::fromLatin1(mode), Bars);
        EXPECT_FALSE(result.shown) << mode;
        ASSERT_EQ(reports.Count(), 1) << mode;
        EXPECT_TRUE(reports.Signatures().at(0).contains(QStringLiteral("F-CXG8738377")))
            << reports.Signatures().at(0).toStdString();
    }
}

// A null source is an accepted input: it gives a result that is not shown, and the text to put in
// its place is a constant of the plot.
TEST(GraphFill, WithoutASourceTheGraphShowsTheNoDataLabel)
{
    const GraphPlotResult result = GraphPlot::Plot(nullptr, QStringLiteral("RDI"), Bars);
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(QString::fromLatin1(GraphPlot::NoDataText), QStringLiteral("Cannot display graph - no data is available"));
}

// The value is a fraction but the threshold a percentage: 0.99 is 99, below 100, and takes the
// second colour, while 1.0 meets it exactly and takes the third. The first colour is for values
// below zero, and zero itself is not among them.
TEST(GraphThresholdColour, BelowReachedAndNegative)
{
    EXPECT_EQ(GraphPlot::ThresholdColour(-0.01f, 100, 15, 2, 7), 15);
    EXPECT_EQ(GraphPlot::ThresholdColour(0.0f, 100, 15, 2, 7), 2);
    EXPECT_EQ(GraphPlot::ThresholdColour(0.99f, 100, 15, 2, 7), 2);
    EXPECT_EQ(GraphPlot::ThresholdColour(1.0f, 100, 15, 2, 7), 7);
    EXPECT_EQ(GraphPlot::ThresholdColour(3.5f, 100, 15, 2, 7), 7);
}

TEST(GraphPointValue, UnknownIsZeroAPartialItsKnownPartAndAStatusIsNegative)
{
    EXPECT_FLOAT_EQ(GraphPlot::PointValue(135.0f), 1.35f);
    EXPECT_FLOAT_EQ(GraphPlot::PointValue(-32.0f), 0.0f);
    // -82 is -32 less 50, so the known part is 50 and the point 0.5; the text marks it with ">".
    EXPECT_FLOAT_EQ(GraphPlot::PointValue(-32.0f - 50.0f), 0.5f) << "at least 50 %";
    EXPECT_FLOAT_EQ(GraphPlot::PointValue(-32.0f - 234.0f), 2.34f);
    // Above -32 the number is only divided by 100 and keeps its sign.
    EXPECT_FLOAT_EQ(GraphPlot::PointValue(-4.0f), -0.04f);
    EXPECT_EQ(GraphPlot::WholePercentText(-32.0f - 50.0f), QStringLiteral(">50"));
    EXPECT_EQ(GraphPlot::WholePercentText(-32.0f), QStringLiteral("?"));
}

} // namespace the_graph_plots_each_kind_of_reference_as_coloured_points
