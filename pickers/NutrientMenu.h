// The Query view's nutrient menu and its nutrient button's caption: the weight
// first, then every nutrient the summary view shows in loading order, a name equal
// to the one before it once, ampersands doubled so they show; the caption is the
// nutrient's full name, "Nutrient:" and the id when unknown, empty for -1 and -2.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

class Nutrients;

struct NutrientMenuEntry {
    QString caption;
    int32_t id = 0;
    bool checked = false;
};

// "No nutrients have been defined."
QString NoNutrientsDefinedText();

// Every "&" doubled, so that a menu or button shows it and makes no access key.
QString DoubledAmpersands(const QString &text);

// The entries before the separator and "Other Nutrient..."; none without a
// collection (the view then shows NoNutrientsDefinedText).
std::optional<QVector<NutrientMenuEntry>> NutrientMenuEntries(const Nutrients *nutrients, int32_t currentNutrient);

// The button's caption; a missing collection is an assertion report and gives "".
QString NutrientButtonCaption(const Nutrients *nutrients, int32_t id);

// The nutrient of the analysis pane's selected row when it names one (a number of
// 0 or more); none for the ingredient-list row (-2) and rows without a nutrient,
// which leave the button and the list's value columns as they are.
std::optional<int32_t> NutrientOfAnalysisRow(const Variant &nutrientId);
