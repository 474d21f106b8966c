// The value axis: 3D bars rise to take their highest bar, every other kind of
// graph keeps the stored maximum, and the number of divisions follows the
// maximum. Checked on the fit alone and through a plot.
#include "GraphFakes.h"
#include "analysis/graphs/GraphPlot.h"

#include <gtest/gtest.h>

namespace the_value_axis_fits_three_d_bars_and_divides_evenly {

// Builds points by hand and passes them to GraphPlot::FitYAxis and GraphPlot::AxisDivisions, then
// runs GraphPlot::Plot over a fake source to see the same axis in a finished result. Point values
// and axis maxima are fractions while stored maxima are percentages, so a bar of 1.35 stands for
// 135 % and exceeds a stored 100.
std::vector<GraphPoint> bars(std::initializer_list<float> values)
{
    std::vector<GraphPoint> points;
    for (float v : values) {
        GraphPoint p;
        p.value = v;
        points.push_back(p);
    }
    return points;
}

TEST(GraphAxisFit, ThreeDBarsRiseToTheirHighestBarAndOtherKindsKeepTheStoredMaximum)
{
    // A raised axis ends on a round figure above the bar, not on the bar itself: 1.35 gives 2.0,
    // 4.5 gives 6.0, 12.5 gives 20.0 and 26.0 gives 30.0. Type 4 is the one that rises; types 1 to
    // 3 keep the stored figure even with a bar of 12.5.
    const struct {
        const char *what;
        int16_t type;
        int16_t storedPercent;
        std::vector<GraphPoint> points;
        GraphAxis expected;
    } cases[] = {
        {"3D bars at 100 % with a bar at 135 %", 4, 100, bars({0.5f, 1.35f}), {2.0, 5}},
        {"3D bars at 100 % with a bar at 1250 %", 4, 100, bars({1.0f, 12.5f}), {20.0, 5}},
        {"the last bar counts like the others", 4, 100, bars({0.2f, 0.3f, 2.4f}), {3.0, 3}},
        {"3D bars within the stored maximum", 4, 300, bars({1.35f, 2.9f}), {3.0, 3}},
        {"3D bars with a bar at 450 %", 4, 300, bars({4.5f}), {6.0, 6}},
        {"3D bars with a bar at 2600 %", 4, 500, bars({26.0f}), {30.0, 3}},
        {"2D bars keep the stored maximum", 3, 100, bars({0.5f, 12.5f}), {1.0, 10}},
        {"a 2D pie keeps it", 1, 300, bars({12.5f}), {3.0, 3}},
        {"a 3D pie keeps it", 2, 500, bars({12.5f}), {5.0, 5}},
        {"3D bars without points", 4, 200, {}, {2.0, 5}},
        // 1.1 is not exact as a single: the stored maximum must not count as
        // lower than itself and round the axis up.
        {"3D bars within a stored 110 %", 4, 110, bars({0.5f}), {1.1, 10}},
    };
    for (const auto &c : cases) {
        // The divisor has to be 100.0: whole-number division would turn a stored 110 into 1
        // instead of 1.1.
        const GraphAxis axis = GraphPlot::FitYAxis(c.type, c.storedPercent, c.storedPercent / 100.0, c.points);
        EXPECT_DOUBLE_EQ(axis.maximum, c.expected.maximum) << c.what;
        EXPECT_EQ(axis.divisions, c.expected.divisions) << c.what;
    }
}

TEST(GraphAxisFit, TheDivisionsFollowTheMaximum)
{
    // The count does not grow with the maximum: 10 has ten divisions of 1, 20 has five of 4 and 30
    // has three of 10. A maximum of 0.4 yields zero, so the count cannot be used as a divisor
    // unchecked.
    const struct {
        double maximum;
        int32_t divisions;
    } cases[] = {{1, 10}, {2, 5}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {10, 10}, {20, 5}, {30, 3}, {25, 5}, {0.4, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(GraphPlot::AxisDivisions(c.maximum), c.divisions) << c.maximum;
}

TEST(GraphAxisFit, APlotFitsThreeDBarsToItsPoints)
{
    GraphTest::Source source;
    source.nutrients = GraphTest::Collection({{1, QStringLiteral("Vitamin C"), {}}, {2, QStringLiteral("Zinc"), {}}});
    // With a reference of 100 for both nutrients the amounts 50 and 135 read directly as
    // percentages, which repeats the first row of the table above through a whole plot.
    source.rdis.references["RDI"][1] = 100;
    source.rdis.references["RDI"][2] = 100;
    source.amounts[1] = 50;
    source.amounts[2] = 135;

    const GraphPlotResult threeD = GraphPlot::Plot(&source, QStringLiteral("RDI"), GraphSettings{4, 1, 2, 100});
    EXPECT_EQ(threeD.axis, (GraphAxis{2.0, 5}));
    const GraphPlotResult twoD = GraphPlot::Plot(&source, QStringLiteral("RDI"), GraphSettings{3, 1, 2, 100});
    EXPECT_EQ(twoD.axis, (GraphAxis{1.0, 10}));
    const GraphPlotResult pie = GraphPlot::Plot(&source, QStringLiteral("RDI"), GraphSettings{1, 4, 2, 200});
    EXPECT_EQ(pie.axis, (GraphAxis{2.0, 5}));
    // A stored maximum of 0 draws as 300 %.
    const GraphPlotResult none = GraphPlot::Plot(&source, QStringLiteral("RDI"), GraphSettings{3, 1, 2, 0});
    EXPECT_EQ(none.axis, (GraphAxis{3.0, 3}));
}

TEST(GraphAxisFit, TheFixedModesAreNotFitted)
{
    GraphTest::Source source;
    source.amounts[1017] = 150;
    source.amounts[1016] = 20;
    source.amounts[1018] = 30;
    // Type 4 with a stored 100 is the pair that rises under "RDI"; under "PMS" the axis stays at
    // 1.0.
    const GraphPlotResult pms = GraphPlot::Plot(&source, QStringLiteral("PMS"), GraphSettings{4, 1, 2, 100});
    EXPECT_EQ(pms.axis, (GraphAxis{1.0, 10}));
}

} // namespace the_value_axis_fits_three_d_bars_and_divides_evenly
