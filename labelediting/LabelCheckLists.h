// The rules behind the label window's check lists, without a widget: how the
// characterising-ingredient list is brought in line with the recipe in place,
// how the ingredient-group list is rebuilt, which names a tick writes back, and
// the indented outline of the database's label nutrients.
#pragma once

#include "common/KeyedCollection.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Nutrients;
class NutList;

struct CheckEntry {
    QString Text;
    bool Ticked = false;
    friend bool operator==(const CheckEntry &a, const CheckEntry &b) = default;
};

// A stored name ticks an entry when it is the entry's name or that name with a
// plural "s", compared without regard to case.
bool IsStoredName(const KeyedCollection<QString> &stored, const QString &name);

// The characterising-ingredient list after a fill over its present texts: the
// recipe's names in order (a present entry that differs only in letter case
// keeps its old text), then every stored name the recipe no longer has, ticked.
std::vector<CheckEntry> MergeCharacterisingIngredients(const std::vector<QString> &currentTexts,
                                                       const KeyedCollection<QString> &names,
                                                       const KeyedCollection<QString> &stored);

// The ingredient-group list, rebuilt: the recipe's groups, then the stored
// groups no ingredient carries any more, ticked.
std::vector<CheckEntry> BuildIngredientGroupEntries(const KeyedCollection<QString> &groups,
                                                    const KeyedCollection<QString> &stored);

// The ticked texts in list order, each its own key and item, keys compared with
// case, which is what the document stores when a tick changes.
KeyedCollection<QString> TickedNames(const std::vector<CheckEntry> &entries);

// One row of the label nutrient outline.
struct LabelNutrientRow {
    int32_t NutId = 0;
    int Level = 0;
    QString Text;
    friend bool operator==(const LabelNutrientRow &a, const LabelNutrientRow &b) = default;
};

// Two blanks a level, then "- " from level 1 on, then the label name.
QString LabelNutrientRowText(int level, const QString &labelName);

// The label nutrients of the catalogue enabled for view and for the database,
// each top one followed depth first by its children in label order; a nutrient
// whose label parent is not listed is left out with all below it.
std::vector<LabelNutrientRow> LabelNutrientOutline(const Nutrients &catalogue);

// The ids of the ticked rows, top to bottom, each once.
std::shared_ptr<NutList> CheckedNutList(const std::vector<int32_t> &tickedIds);
