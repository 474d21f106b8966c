// The one rule by which a measure word the user wrote ("cups", "halves", "c")
// names one of a food's measures ("cup (8 fl oz)", "half, with liquid"): the
// measure it equals, else the one measure that begins with it, letter case
// ignored, a plural tried without its ending. The grid's measure list, its
// paste and the document calculator all resolve a typed word here.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace CalcFunctions {

// How many of a food's measures a typed word names.
enum class MeasureFit {
    None,    // no measure begins with it
    One,     // it equals one, or exactly one begins with it
    Several, // several begin with it and none equals it: one must be chosen
};

struct TypedMeasureFit {
    // The word the measures were searched for: the trimmed text as typed, or
    // its singular where only that begins a measure ("cup" for "cups").
    QString word;
    MeasureFit fit = MeasureFit::None;
    // The measure named, as the food lists it, when it fits one.
    QString measure;
    // Every measure that begins with the word, in the order given.
    QStringList candidates;
    // What the candidates all begin with, at least the word and ending at a
    // whole word where it can ("cup" for "cup, sliced" and "cup, whole").
    QString shared;
};

// The measure names a typed text asks for (names beginning with "_" are hidden
// and never named). A text that begins a name as typed keeps it ("pieces" of
// "pieces (10)", "tbs" of "tbsp"); otherwise its first word is tried without
// the plural's ending, "s", "es", "ies" for "y" ("patties") and "ves" for "f"
// ("halves", "loaves"), the first that then begins a name.
TypedMeasureFit FitTypedMeasure(const QStringList &names, const QString &typed);

// The index among names of the one a word names (the rule above without the
// plural): the name it equals, else the one name it begins; -1 for none or
// several.
int32_t NamedMeasureIndex(const QStringList &names, const QString &word);

} // namespace CalcFunctions
