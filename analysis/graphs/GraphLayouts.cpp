// The layouts of the graph control and of the two graphs windows, in twips, and
// the tab set the graphs window keeps for the open document.
#include "analysis/graphs/GraphLayouts.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/WER.h"

#include <algorithm>

namespace GraphControlLayout {

// Places everything from the control's size and the child sizes in the input. With the default
// sizes and a control of 6000 x 4000, the button's left is 6000 - 870 - 45 = 5085 and its top 345,
// the graph starts at 390 and is 3610 high, and the no-data label lies at 772, 1493.
Layout Compute(const Input &in)
{
    Layout out;
    const int32_t w = in.width;
    const int32_t h = in.height;
    out.captionVisible = in.showCaption;
    out.caption = {0, in.captionTop, w, in.captionHeight};

    out.styleButton = {std::max(0, w - in.buttonWidth - in.captionTop), in.captionTop + in.captionHeight,
                       in.buttonWidth, in.buttonHeight};
    // A narrow control has no room for the button beside the caption.
    out.styleButtonVisible = in.showStyleButton && w - in.buttonWidth >= StyleButtonRoom;

    // The caption's top margin is counted twice, once above and once below it: 2 * 45 + 300 = 390.
    // Without a caption the graph takes the whole height.
    const int32_t graphTop = in.showCaption ? 2 * in.captionTop + in.captionHeight : 0;
    const int32_t graphHeight = std::max(0, h - graphTop);
    out.graph = {0, graphTop, w, graphHeight};
    // Centred across the width, but only a third of the spare height down, measured from the
    // graph's top.
    out.noData = {std::max(0, w - in.noDataWidth) / 2, std::max(0, graphHeight - in.noDataHeight) / 3 + graphTop,
                  in.noDataWidth, in.noDataHeight};
    return out;
}

} // namespace GraphControlLayout

namespace GraphWindowLayout {

// A screen of 15360 x 11520 gives 11520 x 7200 at left 3440 and top 3720. On a screen exactly 7200
// high the full height is kept, and the clamp turns the top of -600 into 0.
TwipsRect DefaultPlacement(const Screen &screen)
{
    TwipsRect rect;
    rect.width = screen.width < 11520 ? screen.width * 3 / 4 : 11520;
    rect.height = screen.height < 7200 ? screen.height * 3 / 4 : 7200;
    rect.left = std::max(0, screen.width - rect.width - 400);
    rect.top = std::max(0, screen.height - rect.height - 600);
    return rect;
}

TwipsRect TabStrip(int32_t innerWidth, int32_t innerHeight)
{
    return {TabStripLeft, TabStripTop, std::max(0, innerWidth - 2 * TabStripLeft),
            std::max(0, innerHeight - 2 * TabStripTop)};
}

// The defaults come from the same screen size that the reader gets in its input, so a default
// place and a stored one are judged against one screen.
Win32API::Placement RestorePlacement(const Win32API::PlacementInput &input)
{
    const TwipsRect defaults = DefaultPlacement({input.screenWidth, input.screenHeight});
    return Win32API::ReadWindowPlacement(QString::fromLatin1(WindowSection), input, defaults.left, defaults.top,
                                         defaults.width, defaults.height);
}

TwipsRect SmallDefaultPlacement(const Screen &screen) { return {screen.width / 2, screen.height / 10, 5760, 4320}; }

// Moving comes before shrinking, so the size survives whenever the screen can hold it. With a left
// of 10000 and a width of 5760, a screen 12000 wide moves the left to 6240; a screen 5000 wide
// gives left 0 and width 5000.
TwipsRect KeepOnScreen(const TwipsRect &placement, const Screen &screen)
{
    TwipsRect rect = placement;
    if (rect.left + rect.width > screen.width) {
        rect.left = std::max(0, screen.width - rect.width);
        if (rect.left + rect.width > screen.width)
            rect.width = screen.width - rect.left;
    }
    if (rect.top + rect.height > screen.height) {
        rect.top = std::max(0, screen.height - rect.height);
        if (rect.top + rect.height > screen.height)
            rect.height = screen.height - rect.top;
    }
    return rect;
}

// Each of the four values has its own default, so a stored width can be joined with a default
// left. The defaults need the final correction too: on a screen 9600 wide they reach 4800 + 5760 =
// 10560, and the left moves back to 3840.
TwipsRect RestoreSmallPlacement(const Screen &screen)
{
    const QString section = QString::fromLatin1(WindowSection);
    const TwipsRect defaults = SmallDefaultPlacement(screen);
    TwipsRect rect;
    rect.width = Win32API::ReadSettingLong(section, QStringLiteral("Width"), defaults.width);
    rect.height = Win32API::ReadSettingLong(section, QStringLiteral("Height"), defaults.height);
    rect.left = Win32API::ReadSettingLong(section, QStringLiteral("Left"), defaults.left);
    rect.top = Win32API::ReadSettingLong(section, QStringLiteral("Top"), defaults.top);
    return KeepOnScreen(rect, screen);
}

// The comparison here respects case, unlike GraphModes::Same, so "SDTMin" does not find the tab
// keyed "SDTMIN". Callers subtract 1 to get an index for TabState::selected.
int TabIndexOfKey(const TabState &state, const QString &key)
{
    for (size_t i = 0; i < state.tabs.size(); ++i) {
        if (state.tabs[i].key == key)
            return int(i) + 1;
    }
    return -1;
}

// Notes which key should stay selected, replaces the tabs if their number does not suit the
// document type, then looks for that key again in the resulting strip. It works on a copy; the
// caller has to put the returned state into use.
TabState FillTabs(const TabState &current, int docType, const QString &storedKey, bool *rebuilt)
{
    TabState next = current;
    if (rebuilt)
        *rebuilt = false;
    // The stored key counts only while the strip is empty. Once there are tabs the current
    // selection wins, and an index outside the strip leaves an empty key.
    QString keep = storedKey;
    if (!current.tabs.empty())
        keep = current.selected >= 0 && current.selected < int(current.tabs.size())
                   ? current.tabs[size_t(current.selected)].key
                   : QString();

    // The number of tabs stands for the set itself: 2 or 10 must equal the sizes
    // GraphModes::TabSet returns, or the strip would be rebuilt on every call. 0 means leave the
    // tabs alone.
    const size_t wanted = docType == 1 ? 2 : docType == 2 ? 10 : 0;
    if (docType == 3)
        WER::ReportAssert(false, QStringLiteral("GF7263762"));
    if (wanted > 0 && current.tabs.size() != wanted) {
        next.tabs = GraphModes::TabSet(docType);
        // A strip that gains its first tab selects it.
        next.selected = 0;
        if (rebuilt)
            *rebuilt = true;
    }

    const QString selectedKey =
        next.selected >= 0 && next.selected < int(next.tabs.size()) ? next.tabs[size_t(next.selected)].key : QString();
    // Going from type 2 with "PMS" selected to type 1, the rebuilt strip starts on "PFCA", and
    // "PMS" is found at position 2, so index 1 is selected. With "EAR" selected nothing is found,
    // and the first tab stays.
    if (selectedKey != keep) {
        const int found = TabIndexOfKey(next, keep);
        if (found > 0)
            next.selected = found - 1;
        else if (!next.tabs.empty() && (next.selected < 0 || next.selected >= int(next.tabs.size())))
            next.selected = 0;
    }
    return next;
}

} // namespace GraphWindowLayout

namespace AlternativeGraphsLayout {

// The graphs are taken in input order, and the walk turns visibility on at the chosen kind and off
// when the space runs out.
Layout Compute(const Input &in)
{
    Layout out;
    const int32_t areaTop = in.tabsHeight;
    // The list's left margin is repeated on its right: 2 * 90 + 1050 = 1230 with the default
    // sizes.
    out.graphsLeft = 2 * in.listLeft + in.listWidth;
    out.graphsWidth = std::max(0, in.innerWidth - out.graphsLeft - RightMargin);
    out.listHeight = in.innerHeight;
    out.selectedRow = in.selectedRow;
    if (out.selectedRow < 0 && !in.listRows.isEmpty())
        out.selectedRow = 0;
    // Without a valid row this stays empty, the loop never switches on, and every graph is hidden.
    const QString chosen =
        out.selectedRow >= 0 && out.selectedRow < in.listRows.size() ? in.listRows.at(out.selectedRow) : QString();

    int32_t top = areaTop;
    bool on = false;
    for (const Graph &graph : in.graphs) {
        Placed placed;
        if (!chosen.isEmpty() && GraphModes::Same(graph.mode, chosen))
            on = true;
        const int32_t height = graph.numPoints * GraphRowHeight;
        // With a top of 400, an inner height of 6000 and graphs of 4 points (2400 each), the first
        // two end at 2800 and 5200; the third would end at 7600 and is hidden. A chosen graph that
        // is too tall itself is hidden as well.
        if (top + height > in.innerHeight)
            on = false;
        if (on) {
            placed.rect = {out.graphsLeft, top, out.graphsWidth, height};
            top += height;
        }
        placed.visible = on;
        // Hidden graphs are added too, so each entry has the same index as its graph in the input.
        out.graphs.push_back(placed);
    }
    return out;
}

} // namespace AlternativeGraphsLayout
