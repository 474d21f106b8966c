// The Style menu's rules: what each command does to the settings and which
// items are checked and enabled for the graph as it stands.
#include "analysis/graphs/GraphCommands.h"

#include "analysis/graphs/GraphModes.h"

namespace GraphKind {

// GraphType packs shape and depth into one number: 1 and 2 are pies, 3 and 4 bars, and in each
// pair the first is flat and the second deep. These tests read only the settings, so they tell
// what is stored, and a type of 0 answers false to all of them.
bool Is2D(const GraphSettings &s) { return s.GraphType == 1 || s.GraphType == 3; }
bool Is3D(const GraphSettings &s) { return s.GraphType == 2 || s.GraphType == 4; }
bool IsPie(const GraphSettings &s) { return s.GraphType == 1 || s.GraphType == 2; }
bool IsVerticalBar(const GraphSettings &s) { return (s.GraphType == 3 || s.GraphType == 4) && s.GraphStyle == 0; }
bool IsHorizontalBar(const GraphSettings &s) { return (s.GraphType == 3 || s.GraphType == 4) && s.GraphStyle == 1; }
bool CanShowPie(const QString &mode) { return GraphModes::IsPMS(mode); }

// Type 4 is left out because FitYAxis raises a 3D bar graph's axis to suit its tallest point
// instead of pinning it to the stored maximum.
bool CanScaleYAxis(const GraphSettings &s, const QString &mode)
{
    return s.GraphType != 4 && !GraphModes::IsPMS(mode) && !GraphModes::IsPFCA(mode);
}

} // namespace GraphKind

GraphMenuState PrepareGraphMenu(const GraphSettings &settings, const QString &mode)
{
    GraphMenuState menu;
    menu.graph2D.checked = GraphKind::Is2D(settings);
    menu.graph3D.checked = GraphKind::Is3D(settings);
    menu.barVertical.checked = GraphKind::IsVerticalBar(settings);
    menu.barHorizontal.checked = GraphKind::IsHorizontalBar(settings);
    menu.pie.checked = GraphKind::IsPie(settings);
    // Checked and enabled are separate: type 1 in mode "RDI" shows Pie checked but greyed.
    menu.pie.enabled = GraphKind::CanShowPie(mode);
    const bool scalable = GraphKind::CanScaleYAxis(settings, mode);
    // The checks compare the exact percentage, so a stored 300 leaves all three scale items
    // unchecked.
    menu.scale100 = {settings.YAxisMax == 100, scalable};
    menu.scale200 = {settings.YAxisMax == 200, scalable};
    menu.scale500 = {settings.YAxisMax == 500, scalable};
    return menu;
}

namespace GraphStyleCommands {

GraphSettings Apply(GraphCommand command, const GraphSettings &settings)
{
    GraphSettings next = settings;
    // A reference into the copy, so each assignment below changes next and leaves the caller's
    // settings alone.
    int16_t &type = next.GraphType;
    switch (command) {
    case GraphCommand::Copy:
        break;
    case GraphCommand::Graph2D:
        if (type == 2 || type == 0)
            type = 1;
        else if (type == 4)
            type = 3;
        break;
    case GraphCommand::Graph3D:
        // A graph without a type becomes a pie, as with the 2D command.
        if (type == 1 || type == 0)
            type = 2;
        else if (type == 3)
            type = 4;
        break;
    case GraphCommand::BarHorizontal:
    case GraphCommand::BarVertical:
        if (type == 1)
            type = 3;
        else if (type == 2)
            type = 4;
        // Style and grid style change together, 0 with 1 for vertical bars and 1 with 2 for
        // horizontal ones.
        next.GraphStyle = command == GraphCommand::BarHorizontal ? 1 : 0;
        next.GridStyle = command == GraphCommand::BarHorizontal ? 2 : 1;
        break;
    case GraphCommand::Pie:
        if (type == 3)
            type = 1;
        else if (type == 4)
            type = 2;
        // Style 4 matches neither bar test; a later bar command sets the style afresh, so nothing
        // has to be remembered here.
        next.GraphStyle = 4;
        break;
    case GraphCommand::Scale100:
    case GraphCommand::Scale200:
    case GraphCommand::Scale500:
        next.YAxisMax = ScalePercent(command);
        break;
    }
    return next;
}

// The 0 for other commands doubles as "not a scale command", which FitsAxis relies on. Apply calls
// this only for the three scale commands, so it never stores that 0.
int16_t ScalePercent(GraphCommand command)
{
    switch (command) {
    case GraphCommand::Scale100:
        return 100;
    case GraphCommand::Scale200:
        return 200;
    case GraphCommand::Scale500:
        return 500;
    default:
        return 0;
    }
}

bool FitsAxis(GraphCommand command)
{
    return command == GraphCommand::Graph2D || command == GraphCommand::Graph3D || ScalePercent(command) > 0;
}

} // namespace GraphStyleCommands
