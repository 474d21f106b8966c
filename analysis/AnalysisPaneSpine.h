// The rules of the analysis pane's spine that need no window: which view the
// dispatcher lands on when stepping or setting a view, where the pane remembers
// its view and which view it starts with, what the hosts read of the current
// row, where the buttons, table and message box go inside the unit tab strip's
// client area, and how wide the table's name column is made.
#pragma once

#include "common/Variant.h"
#include "nutrients/model/Nutrients.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class GridModel;

namespace AnalysisPane {

// The view entries Profiles(0) to Profiles(9).
constexpr int32_t ViewEntryCount = 10;
constexpr int32_t LastViewEntry = ViewEntryCount - 1;
constexpr int32_t IngredientListView = 8;

// ---- The view dispatcher's choice of view

struct ViewStep {
    int32_t view = 0;
    // A step other than 0 asked of the search that does not skip hidden entries.
    bool wrongStep = false;
};

// From the current view, step (+1, -1 or 0) and skipHidden, the view to build.
// Skipping hidden entries wraps past either end; without skipping, the current
// entry or the next visible one after it (wrapping) is taken. A number outside
// 0 to 9 counts as 0. When no entry answers visible the step's own result (kept
// within 0 to 9) is taken, so a menu not set up yet never hangs the pane.
ViewStep StepView(int32_t view, int16_t step, bool skipHidden, const std::function<bool(int32_t)> &isVisible);

// A view set through the pane's property: a negative number is taken as 0.
int32_t ViewFromProperty(int32_t value);

// ---- The remembered view

// The per-database section and its value names: panes analysing a food record
// and panes analysing anything else remember their views apart.
QString RememberedViewSection();
QString RememberedViewValueName(bool foodRecordStyle);
// True when the collection holds nutrients 1 and 111 and at least one of them is
// enabled for the database; false without a collection.
bool IsEnergyEnabled(const Nutrients *nutrients);
// The view a pane starts with when nothing is remembered: General with energy,
// else All Components.
int32_t DefaultView(bool energyEnabled);

// ---- The current row, as the hosts read it after Change

// The number -2 on an ingredient row ("ILIST"); else the row's nutrient id as
// text, the empty text for an id below -1 and on a heading row (no id); the
// empty text without rows or without a current row.
Variant NutrientId(const GridModel &table, int32_t row);
// The name of the current ingredient row; the empty text on any other row.
QString IngredientName(const GridModel &table, int32_t row);

// ---- The layout, in twips of the pane

struct LayoutInput {
    // The unit tab strip's client area.
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t buttonWidth = 0;           // PreviousViewButton's width
    int32_t buttonHeight = 0;  // AnalysesViewButton's height; NutrientBtn takes it too
    int32_t pixel = 15;        // one screen pixel
    int32_t captionWidth = 0;  // the view button's caption and two blanks
    int32_t view = 0;
};

struct PaneLayout {
    bool arrowsShown = false;
    QRect previousButton;
    QRect nextButton;
    QRect dropDownButton;
    // The view button's height is its own: only left, top and width are set here.
    QRect viewButton;
    bool nutrientButtonShown = false;
    QRect nutrientButton;
    QRect table;
    QRect message;
};

// Sizes below 0 are taken as 0, so a pane shrunk to nothing lays out. In the
// Ingredient List view the table starts one button row lower and is that much
// shorter, so its lower edge stays where the other views have it.
PaneLayout ArrangeControls(const LayoutInput &input);

// The name column: the widest name of an entry row (heading rows do not count)
// plus an underscore, measured by measure in twips; narrowed so that the value
// column keeps 900 twips, or widestValue (the widest value text with its margin,
// in twips) when that is more, so that no number is cut; never below 0.
int32_t NameColumnWidth(const GridModel &table, int32_t tableWidth,
                        const std::function<double(const QString &)> &measure, int32_t widestValue = 0);

} // namespace AnalysisPane
