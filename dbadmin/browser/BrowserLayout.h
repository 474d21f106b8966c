// Where the navigation pane's children go, in twips of the pane: the search box
// on top, the folder tree above the folder splitter, the document list below it
// and the where-used pane at the bottom under its own splitter. The pane reads its
// state into BrowserLayoutInput and places its children by the result; the two
// splitters' drag rules live here too.
#pragma once

#include "common/TwipsRect.h"

#include <cstdint>

namespace BrowserLayoutRules {

// The heights the layout keeps.
constexpr int32_t SearchContainerHeight = 420;
constexpr int32_t SearchBoxHeight = 330;
constexpr int32_t SplitterBarHeight = 100;
constexpr int32_t WhereUsedSplitterHeight = 108;
// The where-used pane's height until the user drags its splitter.
constexpr int32_t FirstWhereUsedHeight = 1368;
// The folder splitter's place until one is given.
constexpr int32_t DefaultSplitterBarTop = 2880;
// The folder splitter keeps this far below the folders' top and above the
// list's bottom; the lower limit wins when the pane is too short for both.
constexpr int32_t LeastFolderTreeHeight = 500;
constexpr int32_t LeastDocumentsHeight = 800;
// The where-used splitter never rises above this.
constexpr int32_t HighestWhereUsedSplitterTop = 2880;

using Rect = TwipsRect;

struct BrowserLayoutInput {
    // The pane's inner area.
    double scaleLeft = 0;
    double scaleTop = 0;
    double scaleWidth = 0;
    double scaleHeight = 0;
    // The search box shows only in the Cibolux variant.
    bool searchShown = true;
    // The where-used view searches an existing recipe.
    bool whereUsedShown = false;
    bool showFolders = true;
    // The folder splitter's top as it stands (the live division between tree and list).
    double splitterBarTop = DefaultSplitterBarTop;
    double whereUsedHeight = FirstWhereUsedHeight;
};

struct BrowserLayout {
    Rect searchContainer;
    bool searchContainerVisible = false;
    // Inside the search container.
    Rect searchBox;
    // With ShowFolders off the tree and the folder splitter stay where they are
    // and the list covers them.
    bool foldersPlaced = false;
    Rect folders;
    Rect splitterBar;
    Rect documents;
    bool documentsOnTop = false;
    Rect whereUsedSplitter;
    Rect whereUsed;
    bool whereUsedVisible = false;
    // The folder splitter's top after the limits: what SplitterBarTop reads.
    double splitterBarTop = 0;
};

// Whole number, halves to the even number.
int32_t RoundTwips(double value);

BrowserLayout LayOutBrowser(const BrowserLayoutInput &in);

// A splitter's top while the left button drags it: its top plus the pointer's
// place in it less where it was grabbed, a whole number and at least 0.
int32_t DraggedSplitterTop(double barTop, double pointerY, double grabOffset);
// The where-used splitter, dragged: as above, never above 2880.
int32_t DraggedWhereUsedSplitterTop(double barTop, double pointerY, double grabOffset);
// The where-used pane's height under a splitter at that top: the rest of the
// pane, at least 0.
int32_t WhereUsedHeightBelow(double scaleHeight, double splitterTop);

} // namespace BrowserLayoutRules
