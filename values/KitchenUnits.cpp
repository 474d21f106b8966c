// The cook's units and their spellings, and how a measure name reads as a unit
// or as a piece. The spoon sizes are the US customary ones: 1 cup = 16 tbsp =
// 48 tsp = 8 fl oz = 236.5882365 ml.
#include "values/KitchenUnits.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace CalcFunctions {

namespace {

constexpr double kCupMl = 236.5882365;

struct UnitEntry {
    KitchenUnit unit;
    std::array<const char *, 3> spellings; // after the stored word; null ends them
};

const std::array<UnitEntry, 8> &units()
{
    static const std::array<UnitEntry, 8> kUnits = {{
        {{QLatin1String("oz"), UnitKind::Weight, 28.349523125}, {"ounce", nullptr, nullptr}},
        {{QLatin1String("lb"), UnitKind::Weight, 453.59237}, {"pound", nullptr, nullptr}},
        {{QLatin1String("tsp"), UnitKind::Spoon, kCupMl / 48}, {"teaspoon", nullptr, nullptr}},
        {{QLatin1String("tbsp"), UnitKind::Spoon, kCupMl / 16}, {"tbs", "tablespoon", nullptr}},
        {{QLatin1String("fl oz"), UnitKind::Spoon, kCupMl / 8}, {"fluid ounce", nullptr, nullptr}},
        {{QLatin1String("cup"), UnitKind::Spoon, kCupMl}, {"c", nullptr, nullptr}},
        {{QLatin1String("ml"), UnitKind::Metric, 1.0}, {"millilitre", "milliliter", nullptr}},
        {{QLatin1String("l"), UnitKind::Metric, 1000.0}, {"litre", "liter", nullptr}},
    }};
    return kUnits;
}

QStringList spellingsOf(const UnitEntry &entry)
{
    QStringList spellings{entry.unit.word};
    for (const char *spelling : entry.spellings)
        if (spelling)
            spellings << QLatin1String(spelling);
    return spellings;
}

const KitchenUnit *spelledUnit(const QString &word)
{
    for (const UnitEntry &entry : units()) {
        const QStringList spellings = spellingsOf(entry);
        const bool spelled = std::any_of(spellings.begin(), spellings.end(), [&word](const QString &spelling) {
            return QString::compare(spelling, word, Qt::CaseInsensitive) == 0;
        });
        if (spelled)
            return &entry.unit;
    }
    return nullptr;
}

// A plural keeps two letters in front of its ending: "lbs", "ozs", but not "cs".
constexpr qsizetype kLeastUnitStem = 2;

// The first run of letters of a name ("cup" of "1 cup, chopped").
QString firstWord(const QString &name)
{
    qsizetype begin = 0;
    while (begin < name.size() && !name.at(begin).isLetter())
        ++begin;
    qsizetype end = begin;
    while (end < name.size() && name.at(end).isLetter())
        ++end;
    return name.mid(begin, end - begin);
}

bool isOneOf(const QString &word, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [&word](const char *listed) {
        return QString::compare(word, QLatin1String(listed), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

const KitchenUnit *KitchenUnitOf(const QString &word)
{
    const QString typed = word.simplified();
    if (typed.isEmpty())
        return nullptr;
    if (const KitchenUnit *unit = spelledUnit(typed))
        return unit;
    for (const char *ending : {"es", "s"}) {
        const QLatin1String plural(ending);
        if (typed.size() >= plural.size() + kLeastUnitStem && typed.endsWith(plural, Qt::CaseInsensitive))
            if (const KitchenUnit *unit = spelledUnit(typed.left(typed.size() - plural.size())))
                return unit;
    }
    return nullptr;
}

QStringList UnitSpellings(const KitchenUnit &unit)
{
    for (const UnitEntry &entry : units())
        if (&entry.unit == &unit)
            return spellingsOf(entry);
    return {unit.word};
}

const KitchenUnit *UnitOfMeasure(const QString &name)
{
    for (const UnitEntry &entry : units()) {
        for (const QString &spelling : spellingsOf(entry)) {
            if (!name.startsWith(spelling, Qt::CaseInsensitive))
                continue;
            if (name.size() == spelling.size() || !name.at(spelling.size()).isLetterOrNumber())
                return &entry.unit;
        }
    }
    return nullptr;
}

bool IsPieceWord(const QString &word)
{
    return isOneOf(word.trimmed(), {"each", "ea", "whole"});
}

QString PieceWord(const QString &word)
{
    return isOneOf(word.trimmed(), {"each", "ea"}) ? QStringLiteral("each") : word.trimmed().toLower();
}

bool IsPieceMeasure(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('_')) || name == QLatin1String("%") || UnitOfMeasure(name))
        return false;
    // The weights, volumes and spoonfuls that are no cook's unit above.
    if (isOneOf(firstWord(name), {"g", "gram", "grams", "gm", "kg", "kilogram", "mg", "ounces", "pounds", "lbs",
                                  "tb", "fl", "fluid", "quart", "qt", "pint", "pt", "gallon", "gal", "cubic",
                                  "dash", "pinch", "drop"}))
        return false;
    // A serving is a portion of the food, not a piece of it.
    for (const QString &word : name.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
        if (isOneOf(word, {"serving", "servings", "serve", "serves", "portion"}))
            return false;
    return true;
}

} // namespace CalcFunctions
