// Which of the editor's nine panes get a tab: the panes a pane set allows, the
// captions and visibility a document carries (replaced by defaults when they
// are not nine-element arrays), and the tabs that follow from them in order.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace PaneTabs {

constexpr int32_t kPaneCount = 9;
constexpr int32_t kGoalsPane = 5;
constexpr int32_t kDescriptionPane = 6;

// A food record (style 2) has the general, foods, goals and notes panes; a
// recipe (style 1) every pane but the description pane; any other style none.
bool IsPaneAllowed(int32_t style, int32_t pane);

// Whether a value is an array of one dimension running from 0 to 8.
bool HoldsEveryPane(const Variant &value);

// The captions used when a document carries none that can be read.
VariantArray DefaultTabNames(int32_t style);
// Nine True values.
VariantArray AllPanesVisible();
// The general pane and every pane the style allows.
VariantArray AllowedPanesVisible(int32_t style);

// What a rebuild replaced because it could not be read.
struct Repairs {
    bool tabNames = false;
    bool tabVisibility = false;
};

// Puts the two values in order for a rebuild: unreadable ones become the
// defaults, the general pane keeps its tab (and a caption), the description pane
// never has one, panes the style does not allow lose their flag for good, and
// the goals caption reads "NRV" where it says "RDI".
Repairs Normalise(Variant &tabNames, Variant &isTabVisible, int32_t style);

struct Tab {
    int32_t pane = 0;
    QString caption;
    friend bool operator==(const Tab &, const Tab &) = default;
};

// The tabs, in pane order: every visible pane, or every pane when showHidden.
QVector<Tab> TabsToShow(const Variant &tabNames, const Variant &isTabVisible, bool showHidden);

} // namespace PaneTabs
