// Where the parts of the graphs go, in twips: the graph control's caption, Style
// button, graph and no-data label; the graphs window's default place, its tab
// strip and its tab set as the document changes; and the alternative window's
// column of graphs beside its list of kinds.
#pragma once

#include "analysis/graphs/GraphModes.h"
#include "common/TwipsRect.h"
#include "common/WindowPlacement.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace GraphControlLayout {

// The designed sizes of the control's children.
inline constexpr int32_t StyleButtonWidth = 870;
inline constexpr int32_t StyleButtonHeight = 315;
inline constexpr int32_t CaptionTop = 45;
inline constexpr int32_t CaptionHeight = 300;
inline constexpr int32_t NoDataWidth = 4455;
inline constexpr int32_t NoDataHeight = 300;
// The narrowest room beside the Style button in which it is shown.
inline constexpr int32_t StyleButtonRoom = 2880;

struct Input {
    int32_t width = 0;
    int32_t height = 0;
    bool showCaption = true;
    bool showStyleButton = true;
    int32_t buttonWidth = StyleButtonWidth;
    int32_t buttonHeight = StyleButtonHeight;
    int32_t captionTop = CaptionTop;
    int32_t captionHeight = CaptionHeight;
    int32_t noDataWidth = NoDataWidth;
    int32_t noDataHeight = NoDataHeight;
};

struct Layout {
    TwipsRect caption;
    bool captionVisible = true;
    TwipsRect styleButton;
    bool styleButtonVisible = true;
    TwipsRect graph;
    TwipsRect noData;
};

Layout Compute(const Input &input);

} // namespace GraphControlLayout

namespace GraphWindowLayout {

// The graphs window's designed tab strip margins.
inline constexpr int32_t TabStripLeft = 45;
inline constexpr int32_t TabStripTop = 45;

struct Screen {
    int32_t width = 0; // twips
    int32_t height = 0;
};

// The place the graphs window takes when none is stored: 11520 x 7200 (three
// quarters of a smaller screen), near the lower right corner.
TwipsRect DefaultPlacement(const Screen &screen);
// The tab strip inside the form's inner size, its designed left and top kept as
// margins on every side.
TwipsRect TabStrip(int32_t innerWidth, int32_t innerHeight);

// The section both graphs windows keep their place and the last clicked tab in.
inline constexpr const char *WindowSection = "Graphs\\Window";
inline constexpr const char *CurrentTabKey = "CurrentTabKey";
// The stored placement of the graphs window, or its default, kept on the screen.
Win32API::Placement RestorePlacement(const Win32API::PlacementInput &input);

// The place of the window's member that no caller uses, and of the alternative
// window: 5760 x 4320 at half the screen width and a tenth of its height.
TwipsRect SmallDefaultPlacement(const Screen &screen);
// Moves a placement back onto the screen, then narrows or lowers it when it
// still does not fit.
TwipsRect KeepOnScreen(const TwipsRect &placement, const Screen &screen);
// The stored placement read with the small defaults, then kept on the screen.
TwipsRect RestoreSmallPlacement(const Screen &screen);

// The tab strip's state as the window fills it for a document type.
struct TabState {
    std::vector<GraphModes::Tab> tabs;
    int selected = -1; // index into tabs, -1 for none
};
// The 1-based position of the tab whose key equals it exactly, -1 for none.
int TabIndexOfKey(const TabState &state, const QString &key);
// The tab set for the document type, keeping the selected key (or, with no tab
// yet, the stored key). Type 3 is a failed check "GF7263762"; other types keep
// the tabs. rebuilt says whether the tabs were replaced.
TabState FillTabs(const TabState &current, int docType, const QString &storedKey, bool *rebuilt = nullptr);

} // namespace GraphWindowLayout

namespace AlternativeGraphsLayout {

inline constexpr int32_t ListLeft = 90;
inline constexpr int32_t ListTop = 810;
inline constexpr int32_t ListWidth = 1050;
inline constexpr int32_t GraphRowHeight = 600; // per point
inline constexpr int32_t RightMargin = 200;

struct Graph {
    QString mode;
    int numPoints = 0;
};

struct Input {
    int32_t innerWidth = 0;
    int32_t innerHeight = 0;
    int32_t tabsHeight = 0; // the hidden tab strip's height: the graphs' top margin
    int32_t listLeft = ListLeft;
    int32_t listWidth = ListWidth;
    QStringList listRows;   // the kinds, in order
    int selectedRow = -1;   // -1 when none
    std::vector<Graph> graphs;
};

struct Placed {
    bool visible = false;
    TwipsRect rect; // set only for a visible graph
};

struct Layout {
    int selectedRow = -1; // the first row when none was selected
    int32_t listHeight = 0;
    int32_t graphsLeft = 0;
    int32_t graphsWidth = 0;
    std::vector<Placed> graphs;
};

// The chosen kind's graph first, the following ones under it while they fit;
// the first that does not fit hides itself and every later one.
Layout Compute(const Input &input);

} // namespace AlternativeGraphsLayout
