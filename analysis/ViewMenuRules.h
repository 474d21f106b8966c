// What the analysis pane's menus offer, without a window: the views offered
// for a food record or a recipe, the arrow buttons' stepping over them, the
// nutrient categories listed under the views and the heading a category jumps
// to, the table menu's enabling by selection and view, and the ingredient
// list's nutrient menu with the nutrient button's caption.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class GridModel;
class Nutrients;

namespace ViewMenuRules {

constexpr int32_t ViewCount = 10;
constexpr int32_t ProfileView = 1;
constexpr int32_t AllComponentsView = 2;
// The nutrient menu's fixed entries: the weight, and dry weight at index 2
// (index 1 is never shown); the profile's nutrients follow from index 3.
constexpr int32_t WeightNutrientId = 0;
constexpr int32_t DryWeightNutrientId = 1045;
constexpr int32_t FirstProfileEntry = 3;

using OfferedViews = std::array<bool, ViewCount>;

// Which view entries are shown: a food record (Style 1) gets the reference and
// goals views, a recipe the label and daily-intake views; "General" only with
// energy enabled.
OfferedViews ViewsOffered(bool isFoodRecord, bool energyEnabled);
// The caption of view 8.
QString ListViewCaption(bool isFoodRecord);

// The category entries under the views: one per run of nutrients enabled for
// view and for the database whose category differs (ignoring case) from the
// last one listed, in collection order.
QStringList MenuCategories(const Nutrients &nutrients);

// The heading row (empty row code) whose trimmed name equals the caption,
// ignoring case; the last such row when there are several; -1 when none.
int32_t CategoryHeadingRow(const GridModel &table, const QString &caption);

// The rows a command on the table's selection covers: from the smaller to the
// larger of the current row and the selection's other end. Valid when both
// rows are 0 or more and below the row count.
struct SelectionRange {
    int32_t first = -1;
    int32_t last = -1;
    bool valid = false;
};
SelectionRange TableSelection(const GridModel &table);

// The table menu: "&Add to Profile" outside the Profile view for a valid
// selection of nutrient rows only; "&Remove from Profile" in the Profile view
// for any valid selection. "&Edit Profile" is always enabled.
struct ListMenuState {
    bool addEnabled = false;
    bool removeEnabled = false;
};
ListMenuState ListMenuEnabling(const GridModel &table, int32_t view);

// One entry of the ingredient list's nutrient menu.
struct NutrientMenuEntry {
    int32_t index = 0;   // position in the menu's entry array
    QString caption;     // the nutrient's name, as the user reads it
    int32_t nutId = 0;
    bool checked = false;
};
// The weight (entry 0), "Dry Weight" (entry 2), then from entry 3 the profile's
// nutrients enabled for view and for the database, ratios and the weight left
// out, each only when its name differs (ignoring case) from the entry before.
std::vector<NutrientMenuEntry> NutrientMenuEntries(const Nutrients &nutrients, int32_t byNutrientId);

// The nutrient button's caption for the nutrient the ingredient list is shown
// by: "By " and its name, or "By Nutrient:" and the id when the collection
// has no such nutrient.
QString ByNutrientCaption(const Nutrients *nutrients, int32_t nutId);

} // namespace ViewMenuRules
