// The document status box without a window: the approval statuses its
// "Change To" menu offers, by code, and where its lines go when the pane is
// resized, in twips: the status line across the top, the "changed by" line under it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace DocStatusRules {

// The menu's statuses in code order: code 1 "Under Development" to 4 "Suspended".
QStringList StatusCaptions();

struct Placement {
    int32_t statusWidth = 0;    // the status box keeps its left edge, top 0
    int32_t buttonLeft = 0;     // "Change To" right of the status box, top 0
    int32_t changedByLeft = 0;  // the "changed by" line keeps its top
    int32_t changedByWidth = 0;
    int32_t paneHeight = 0;     // the pane ends at the bottom of that line
};

// The status box takes what the button leaves of the width, at most two inches
// (2880 twips) so the button stays beside a short status text on a wide pane.
Placement Arrange(int32_t scaleWidth, int32_t statusLeft, int32_t buttonWidth, int32_t changedByTop,
                  int32_t changedByHeight);

} // namespace DocStatusRules
