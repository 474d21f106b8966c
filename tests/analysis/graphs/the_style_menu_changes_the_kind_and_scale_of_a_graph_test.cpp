// The Style menu: which kind of graph each command leaves, what it checks, and
// which commands a mode or a 3D bar graph leaves disabled.
#include "analysis/graphs/GraphCommands.h"

#include <gtest/gtest.h>

namespace the_style_menu_changes_the_kind_and_scale_of_a_graph {

// The depth commands change the type alone, 1 to 2 or 3 to 4 and back. Type 0 is treated as a pie,
// so 3D makes it 2 and 2D makes it 1, while the unknown type 9 passes through 2D unchanged.
TEST(GraphStyleCommands, EachCommandChangesTypeStyleAndGridAsItSays)
{
    // The settings read type, style, grid, scale. Types 1 and 2 are the flat and 3D pie, 3 and 4
    // the flat and 3D bars. Style 0 is vertical, 1 horizontal and 4 the pie's.
    const struct {
        const char *what;
        GraphCommand command;
        GraphSettings before;
        // Switching between pie and bars keeps the depth: vertical turns type 2 into 4, and pie
        // turns 4 back into 2. A bar direction also sets the grid, 1 for vertical and 2 for
        // horizontal, but pie leaves the grid as it was. Scale commands touch the last number
        // only, and copy changes nothing.
        GraphSettings after;
    } cases[] = {
        {"3D on a 2D pie", GraphCommand::Graph3D, {1, 4, 2, 100}, {2, 4, 2, 100}},
        {"3D on 2D bars", GraphCommand::Graph3D, {3, 1, 2, 300}, {4, 1, 2, 300}},
        {"3D on 3D bars", GraphCommand::Graph3D, {4, 1, 2, 300}, {4, 1, 2, 300}},
        {"3D without a type", GraphCommand::Graph3D, {0, 1, 2, 300}, {2, 1, 2, 300}},
        {"2D on 3D bars", GraphCommand::Graph2D, {4, 0, 1, 300}, {3, 0, 1, 300}},
        {"2D on a 3D pie", GraphCommand::Graph2D, {2, 4, 2, 100}, {1, 4, 2, 100}},
        {"2D without a type", GraphCommand::Graph2D, {0, 1, 2, 300}, {1, 1, 2, 300}},
        {"2D on an unknown type", GraphCommand::Graph2D, {9, 1, 2, 300}, {9, 1, 2, 300}},
        {"vertical on a 3D pie", GraphCommand::BarVertical, {2, 4, 2, 100}, {4, 0, 1, 100}},
        {"vertical on 2D bars", GraphCommand::BarVertical, {3, 1, 2, 300}, {3, 0, 1, 300}},
        {"horizontal on a 2D pie", GraphCommand::BarHorizontal, {1, 0, 2, 100}, {3, 1, 2, 100}},
        {"horizontal on 3D vertical bars", GraphCommand::BarHorizontal, {4, 0, 1, 300}, {4, 1, 2, 300}},
        {"pie on 2D bars", GraphCommand::Pie, {3, 1, 2, 100}, {1, 4, 2, 100}},
        {"pie on 3D bars", GraphCommand::Pie, {4, 0, 1, 100}, {2, 4, 1, 100}},
        {"200 %", GraphCommand::Scale200, {3, 1, 2, 300}, {3, 1, 2, 200}},
        {"500 %", GraphCommand::Scale500, {3, 1, 2, 300}, {3, 1, 2, 500}},
        {"100 %", GraphCommand::Scale100, {3, 0, 1, 500}, {3, 0, 1, 100}},
        {"copy", GraphCommand::Copy, {4, 0, 1, 200}, {4, 0, 1, 200}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GraphStyleCommands::Apply(c.command, c.before), c.after) << c.what;
}

TEST(GraphStyleCommands, OnlyDepthAndScaleFitTheAxisBeforeTheirReplot)
{
    EXPECT_TRUE(GraphStyleCommands::FitsAxis(GraphCommand::Graph2D));
    EXPECT_TRUE(GraphStyleCommands::FitsAxis(GraphCommand::Graph3D));
    EXPECT_TRUE(GraphStyleCommands::FitsAxis(GraphCommand::Scale500));
    // Changing the bar direction or switching to a pie replots without fitting the axis first.
    EXPECT_FALSE(GraphStyleCommands::FitsAxis(GraphCommand::BarVertical));
    EXPECT_FALSE(GraphStyleCommands::FitsAxis(GraphCommand::Pie));
}

TEST(GraphMenu, PieIsEnabledForTheFatRatiosOnly)
{
    // The same bar settings are used for every mode, so the mode alone decides whether Pie is
    // enabled, not the kind of graph now shown. The mode is compared without regard to case.
    const GraphSettings bars{3, 1, 2, 300};
    for (const char *mode : {"RDI", "PFCA", "EAR", "UL", "MinGoal", "Goals"})
        EXPECT_FALSE(PrepareGraphMenu(bars, QString::fromLatin1(mode)).pie.enabled) << mode;
    EXPECT_TRUE(PrepareGraphMenu(bars, QStringLiteral("PMS")).pie.enabled);
    EXPECT_TRUE(PrepareGraphMenu(bars, QStringLiteral("pms")).pie.enabled);
}

TEST(GraphMenu, TheScaleCommandsAreDisabledForFixedModesAndThreeDBars)
{
    // Either reason is enough to disable the scale. "RDI" loses it with type 4 only, and the 3D
    // pie, type 2, keeps it; "PMS" and "pfca" lose it even with flat bars.
    const struct {
        const char *mode;
        GraphSettings settings;
        bool scalable;
    } cases[] = {
        {"RDI", {3, 1, 2, 300}, true},  {"RDI", {4, 1, 2, 300}, false}, {"RDI", {2, 4, 2, 300}, true},
        {"PMS", {3, 1, 2, 100}, false}, {"pfca", {3, 1, 2, 100}, false}, {"UL", {1, 4, 2, 300}, true},
    };
    for (const auto &c : cases) {
        const GraphMenuState menu = PrepareGraphMenu(c.settings, QString::fromLatin1(c.mode));
        EXPECT_EQ(menu.scale100.enabled, c.scalable) << c.mode << " type " << c.settings.GraphType;
        EXPECT_EQ(menu.scale200.enabled, c.scalable) << c.mode;
        EXPECT_EQ(menu.scale500.enabled, c.scalable) << c.mode;
        // Depth and bar direction stay enabled in all these cases. Pie is left out because it
        // depends on the mode.
        EXPECT_TRUE(menu.graph2D.enabled && menu.graph3D.enabled && menu.barVertical.enabled &&
                    menu.barHorizontal.enabled);
    }
}

TEST(GraphMenu, ChecksTheKindAndTheScaleInForce)
{
    // Three groups are checked independently: type 4 checks 3D, style 0 checks vertical, and 200
    // checks its scale.
    const GraphMenuState vertical3D = PrepareGraphMenu({4, 0, 1, 200}, QStringLiteral("RDI"));
    EXPECT_FALSE(vertical3D.graph2D.checked);
    EXPECT_TRUE(vertical3D.graph3D.checked);
    EXPECT_TRUE(vertical3D.barVertical.checked);
    EXPECT_FALSE(vertical3D.barHorizontal.checked);
    EXPECT_FALSE(vertical3D.pie.checked);
    EXPECT_FALSE(vertical3D.scale100.checked);
    EXPECT_TRUE(vertical3D.scale200.checked);
    EXPECT_FALSE(vertical3D.scale500.checked);

    const GraphMenuState pie = PrepareGraphMenu({1, 4, 2, 100}, QStringLiteral("PMS"));
    EXPECT_TRUE(pie.graph2D.checked);
    EXPECT_TRUE(pie.pie.checked);
    // A pie has no direction, so neither bar command is checked beside it.
    EXPECT_FALSE(pie.barVertical.checked || pie.barHorizontal.checked);
    EXPECT_TRUE(pie.scale100.checked);

    // A scale of 300 has no command of its own, so no scale is checked rather than the nearest
    // one.
    const GraphMenuState odd = PrepareGraphMenu({3, 1, 2, 300}, QStringLiteral("RDI"));
    EXPECT_FALSE(odd.scale100.checked || odd.scale200.checked || odd.scale500.checked);
}

} // namespace the_style_menu_changes_the_kind_and_scale_of_a_graph
