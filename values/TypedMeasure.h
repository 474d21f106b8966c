// The one rule by which a measure word the user wrote ("cups", "halves", "c",
// "tablespoon", "oz", "each") is read against a food's measures: the measure it
// equals, else the measure of the food its cook's spelling names ("tbsp" for
// "tablespoon", "cup (8 fl oz)" for "c"), else the one measure that begins with
// it, letter case ignored, a plural tried without its ending; "each" names the
// food's one piece measure. Failing those, a cook's unit is worked out: the
// ounce and the pound weigh as grams do, a spoon, cup or fluid ounce from the
// food's own spoon, cup or fluid-ounce measures, millilitres and litres from
// the largest of them, or all of these by the food's own density. The grid's
// measure list, its paste and the document calculator all resolve a typed word
// here.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace CalcFunctions {

// How a typed word fits a food's measures.
enum class MeasureFit {
    None,    // nothing fits it
    One,     // it names one of the food's measures
    Several, // several fit and none is named: one must be chosen
    Worked,  // a cook's unit the food does not list, worked out from what it has
};

struct TypedMeasureFit {
    // The word the measures were searched for: the trimmed text as typed, or
    // its singular where only that begins a measure ("cup" for "cups").
    QString word;
    MeasureFit fit = MeasureFit::None;
    // The measure named, as the food lists it; for a worked unit the unit as
    // it is written back ("oz", "tsp", "ml").
    QString measure;
    // The measures that fit the word, in the order given: those that begin
    // with it, or those its unit or "each" names.
    QStringList candidates;
    // What the candidates all begin with, at least the word and ending at a
    // whole word where it can ("cup" for "cup, sliced" and "cup, whole").
    QString shared;
    // A worked unit: one of it is `times` of `basis`, which is "g", "ml" (by
    // the food's own density) or the food's measure it is worked from.
    QString basis;
    double times = 0;
    // Grams of one of a worked unit; negative where the figures give none.
    double grams = -1;
};

// A standard unit of the database, which a quantity is converted by before a
// food's measures are read: grams, or millilitres of a volume unit, in one.
struct StandardUnitSize {
    QString name;
    double size = 0;
    bool isVolume = false;
};

// What a food is measured in, as the measure list offers it.
struct FoodMeasures {
    QStringList names;
    // Grams of one of each name, where the food gives them (its own measures).
    QVector<float> grams;
    // The food's own grams in a millilitre; negative for none.
    double gramsPerMl = -1;
    // Every standard unit of the database, offered or not.
    QVector<StandardUnitSize> units;
};

// The measure a typed text asks for (names beginning with "_" are hidden and
// never named). A text that begins a name as typed keeps it ("pieces" of
// "pieces (10)", "tbs" of "tbsp"); otherwise its first word is tried without
// the plural's ending, "s", "es", "ies" for "y" ("patties") and "ves" for "f"
// ("halves", "loaves"), the first that then begins a name.
TypedMeasureFit FitTypedMeasure(const FoodMeasures &food, const QString &typed);
// The same over names alone, whose weights are not known.
TypedMeasureFit FitTypedMeasure(const QStringList &names, const QString &typed);

// The index among names of the one a word names (the rule above without the
// plural and the cook's units): the name it equals, else the one name it
// begins; -1 for none or several.
int32_t NamedMeasureIndex(const QStringList &names, const QString &word);

} // namespace CalcFunctions
