// Where the main window's panes go, in twips of its client area, as a function
// of the window's size, its mode, the bars shown and the splitter position. The
// window reads its state into PaneLayoutInput, and Resize applies the result.
// The splitter's drag limits live here too.
#pragma once

#include "common/TwipsRect.h"

#include <cstdint>
#include <vector>

namespace PaneLayoutRules {

// Below these the panes keep their size and reach past the client area.
constexpr int32_t LeastContentWidth = 4320;
constexpr int32_t LeastContentHeight = 2880;
// Twips left free right of the status bar's panels, and panel 1's width when
// nothing is left for it.
constexpr int32_t StatusBarReserve = 500;
constexpr int32_t LeastStatusPanelWidth = 100;
// The splitter keeps this far from either edge of the client area.
constexpr int32_t SplitterMargin = 20;

using Rect = TwipsRect;

struct PaneLayoutInput {
    // A database is open; without one nothing but the toolbars is placed.
    bool hasSession = true;
    bool minimised = false;
    // The client area: origin and inner size.
    double scaleLeft = 0;
    double scaleTop = 0;
    double scaleWidth = 0;
    double scaleHeight = 0;
    // The screen's twips per pixel.
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    bool interviewMode = false;
    bool printPreview = false;
    bool queryView = false;
    // The View menu's check marks of the bars.
    bool toolBarChecked = true;
    bool statusBarChecked = true;
    bool navigationPaneChecked = true;
    double interviewToolbarHeight = 0;
    double printPreviewToolbarHeight = 0;
    double toolbarHeight = 0;
    double statusBarHeight = 0;
    // The splitter bar's current place; its Left is where the navigation pane ends.
    double resizerLeft = 0;
    double resizerWidth = 0;
    // Widths of the status bar's panels 2 onward.
    std::vector<double> statusPanelWidths;
};

struct PaneLayout {
    // False without an open database: nothing below is meant.
    bool laidOut = false;
    // The open child windows are shown (else hidden, never closed).
    bool childWindowsVisible = false;
    // False while minimised: the panes stay where they are.
    bool panesPlaced = false;
    int32_t gapX = 0;
    int32_t gapY = 0;
    Rect resizer;
    bool resizerVisible = false;
    Rect navigationPane;
    bool navigationPaneVisible = false;
    Rect editor;
    bool editorVisible = false;
    // The report surface's visibility belongs to the print-preview command.
    Rect reportSurface;
    Rect queryView;
    bool queryViewVisible = false;
    int32_t statusPanel1Width = 0;
};

// Whole number, halves to the even number.
int32_t RoundTwips(double value);

PaneLayout LayOutPanes(const PaneLayoutInput &in);

// The splitter's new Left while the left button drags it: the bar's Left plus
// the mouse's travel, at least 20 twips from the left edge and, that holding,
// at most the client width less the bar and 20 twips (0 when that is negative).
int32_t DraggedSplitterLeft(double barLeft, double mouseX, double dragStartX, double clientWidth,
                            double barWidth);

} // namespace PaneLayoutRules
