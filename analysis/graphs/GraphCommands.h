// The Style menu of a graph: the tests of the kind of graph, the menu's checks
// and enabled states, and each style or scale command as a change of the
// settings (type, style, grid style, axis maximum). The control re-plots and
// saves after a command; these functions only say what changes.
#pragma once

#include "analysis/graphs/GraphSettings.h"

#include <QString>
#include <cstdint>

namespace GraphKind {
bool Is2D(const GraphSettings &s);          // type 1 or 3
bool Is3D(const GraphSettings &s);          // type 2 or 4
bool IsPie(const GraphSettings &s);         // type 1 or 2
bool IsVerticalBar(const GraphSettings &s); // type 3 or 4, style 0
bool IsHorizontalBar(const GraphSettings &s); // type 3 or 4, style 1
// Only the fat-ratio mode may be drawn as a pie.
bool CanShowPie(const QString &mode);
// The scale commands suit neither 3D bars nor the modes fixed at 100 %.
bool CanScaleYAxis(const GraphSettings &s, const QString &mode);
} // namespace GraphKind

enum class GraphCommand {
    Copy,
    Graph2D,
    Graph3D,
    BarVertical,
    BarHorizontal,
    Pie,
    Scale100,
    Scale200,
    Scale500,
};

// The Style menu's items, in order, with the captions shown.
namespace GraphMenuText {
inline constexpr const char *Copy = "&Copy";
inline constexpr const char *Graph2D = "&2D";
inline constexpr const char *Graph3D = "&3D";
inline constexpr const char *BarVertical = "Bar - &Vertical";
inline constexpr const char *BarHorizontal = "Bar - &Horizontal";
inline constexpr const char *Pie = "&Pie";
inline constexpr const char *Scale100 = "&100%";
inline constexpr const char *Scale200 = "&200%";
inline constexpr const char *Scale500 = "&500%";
} // namespace GraphMenuText

struct GraphMenuItemState {
    bool checked = false;
    bool enabled = true;
};

// The menu as it pops up for these settings and mode. Copy, 2D, 3D and the bar
// commands are always enabled.
struct GraphMenuState {
    GraphMenuItemState graph2D, graph3D, barVertical, barHorizontal, pie, scale100, scale200, scale500;
};
GraphMenuState PrepareGraphMenu(const GraphSettings &settings, const QString &mode);

namespace GraphStyleCommands {
// The settings after the command. 2D and 3D keep pie or bars and change the
// depth (a type of 0 becomes a 2D pie with "&2D" and a 3D pie with "&3D"); the
// bar and pie commands keep the depth. The scale commands set the axis maximum
// to 100, 200 or 500 %. Copy changes nothing.
GraphSettings Apply(GraphCommand command, const GraphSettings &settings);
// The command's axis maximum in percent, 0 for the style commands.
int16_t ScalePercent(GraphCommand command);
// Whether the command runs the y-axis fit before its re-plot (2D, 3D and the
// scale commands).
bool FitsAxis(GraphCommand command);
} // namespace GraphStyleCommands
