// The units a cook writes whatever a food's own measures are: the ounce and the
// pound, the spoons, the cup and the fluid ounce of US customary measure, which
// the release's measures are written in, and millilitres and litres; each with
// the spellings a cook uses for it ("Tbsp", "tbs", "tablespoon"). Also how a
// food's measure name reads as one of them, or as one piece of the food.
#pragma once

#include <QString>
#include <QStringList>

namespace CalcFunctions {

enum class UnitKind {
    Weight, // a size in grams
    Spoon,  // a spoon, cup or fluid ounce: a size in millilitres, measured as a cook measures
    Metric, // millilitres and litres
};

struct KitchenUnit {
    QLatin1String word; // as stored: "oz", "tsp", "fl oz", "ml"
    UnitKind kind;
    double size; // grams of a weight unit, else millilitres
};

// The unit a word spells, letter case ignored and a plural's ending dropped
// ("Tbsp", "tablespoons", "ounces", "lbs"); null for none.
const KitchenUnit *KitchenUnitOf(const QString &word);

// Every spelling of the unit, the stored word first.
QStringList UnitSpellings(const KitchenUnit &unit);

// The unit a food's measure is so many of: its name begins with a spelling of
// the unit as a whole word ("cup (8 fl oz)", "cup, sliced", "tablespoon");
// null for none.
const KitchenUnit *UnitOfMeasure(const QString &name);

// Whether a word asks for one piece of the food: "each" ("ea") or "whole".
bool IsPieceWord(const QString &word);
// The word as the measure list names it ("each" for "ea").
QString PieceWord(const QString &word);

// Whether a food's measure counts pieces of it ("date, pitted", "large",
// "slice (1 oz)", "stick"): not a weight, volume, spoon or cup unit, nor a
// serving.
bool IsPieceMeasure(const QString &name);

} // namespace CalcFunctions
