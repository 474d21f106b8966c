// The typed measure word against a food's measures: its plural tried without
// the ending, the measure it or its cook's spelling names, the candidates it
// leaves, or the cook's unit worked out from the food's weights.
#include "values/TypedMeasure.h"

#include "values/KitchenUnits.h"
#include "values/NutVal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace CalcFunctions {

namespace {

bool isShown(const QString &name)
{
    return !name.startsWith(QLatin1Char('_'));
}

bool beginsAName(const QStringList &names, const QString &text)
{
    return std::any_of(names.begin(), names.end(), [&text](const QString &name) {
        return isShown(name) && name.startsWith(text, Qt::CaseInsensitive);
    });
}

// The endings a plural is tried without, each with what takes its place; the
// first whose singular begins a measure is the one meant.
struct PluralEnding {
    QLatin1String ending;
    QLatin1String singular;
};
constexpr std::array<PluralEnding, 4> kPluralEndings = {{
    {QLatin1String("s"), QLatin1String("")},     // cups, slices, lbs
    {QLatin1String("es"), QLatin1String("")},    // pinches, boxes
    {QLatin1String("ies"), QLatin1String("y")},  // patties, berries
    {QLatin1String("ves"), QLatin1String("f")},  // halves, leaves, loaves
}};
// Letters that stay in front of an ending: a lone "s" or "es" is no plural.
constexpr qsizetype kLeastStem = 2;

QString singularWord(const QStringList &names, const QString &measure)
{
    qsizetype wordEnd = 0;
    while (wordEnd < measure.size() && measure.at(wordEnd).isLetter())
        ++wordEnd;
    const QString word = measure.left(wordEnd);
    for (const PluralEnding &plural : kPluralEndings) {
        if (word.size() < plural.ending.size() + kLeastStem || !word.endsWith(plural.ending, Qt::CaseInsensitive))
            continue;
        QString singular = plural.singular;
        if (measure.at(wordEnd - 1).isUpper())
            singular = singular.toUpper();
        const QString text = word.left(word.size() - plural.ending.size()) + singular + measure.mid(wordEnd);
        if (beginsAName(names, text))
            return text;
    }
    return measure;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// What every candidate begins with, cut back to a whole word, never shorter
// than the word they were found for.
QString sharedBeginning(const QStringList &candidates, const QString &word)
{
    if (candidates.isEmpty())
        return word;
    qsizetype length = candidates.first().size();
    for (const QString &name : candidates) {
        qsizetype same = 0;
        while (same < length && same < name.size() &&
               name.at(same).toCaseFolded() == candidates.first().at(same).toCaseFolded())
            ++same;
        length = same;
    }
    const QString &first = candidates.first();
    const auto endsAWord = [&](qsizetype at) {
        return std::all_of(candidates.begin(), candidates.end(),
                           [at](const QString &name) { return at >= name.size() || !isWordCharacter(name.at(at)); });
    };
    while (length > word.size() && !endsAWord(length))
        --length;
    while (length > word.size() && !isWordCharacter(first.at(length - 1)))
        --length;
    return length > word.size() ? first.left(length) : word;
}


bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

void addOnce(QStringList &names, const QString &name)
{
    if (std::none_of(names.begin(), names.end(), [&name](const QString &seen) { return sameName(seen, name); }))
        names << name;
}

double gramsOf(const FoodMeasures &food, qsizetype i)
{
    const float grams = i < food.grams.size() ? food.grams.at(i) : NV::Unknown;
    return IsKnownNutVal(grams) && grams > 0 ? double(grams) : -1;
}

// The one measure, or the several, of those found; none when none was.
bool fitFound(TypedMeasureFit &fit, const QStringList &found, const QString &shared)
{
    if (found.isEmpty())
        return false;
    fit.candidates = found;
    if (found.size() == 1) {
        fit.fit = MeasureFit::One;
        fit.measure = found.first();
    } else {
        fit.fit = MeasureFit::Several;
        fit.shared = shared;
    }
    return true;
}

// The food's measures a cook's unit names: one spelled as the unit is, else
// those that are so many of the unit ("cup (8 fl oz)", "cup, sliced").
bool fitUnitMeasures(const FoodMeasures &food, const KitchenUnit &unit, TypedMeasureFit &fit)
{
    const QStringList spellings = UnitSpellings(unit);
    for (const QString &name : food.names)
        if (isShown(name) && std::any_of(spellings.begin(), spellings.end(),
                                         [&name](const QString &spelling) { return sameName(name, spelling); }))
            return fitFound(fit, {name}, QString());
    QStringList found;
    for (const QString &name : food.names)
        if (isShown(name) && UnitOfMeasure(name) == &unit)
            addOnce(found, name);
    const QString shared = sharedBeginning(found, QString());
    return fitFound(fit, found, shared.isEmpty() ? QString(unit.word) : shared);
}

// "each": the food's piece measures that have a weight.
bool fitPieces(const FoodMeasures &food, const QString &word, TypedMeasureFit &fit)
{
    QStringList found;
    for (qsizetype i = 0; i < food.names.size(); ++i)
        if (IsPieceMeasure(food.names.at(i)) && gramsOf(food, i) > 0)
            addOnce(found, food.names.at(i));
    return fitFound(fit, found, PieceWord(word));
}

const StandardUnitSize *standardUnit(const FoodMeasures &food, const QString &word, const KitchenUnit *unit)
{
    for (const StandardUnitSize &standard : food.units) {
        if (standard.size <= 0)
            continue;
        if (sameName(standard.name, word) || (unit && KitchenUnitOf(standard.name) == unit))
            return &standard;
    }
    return nullptr;
}

void setWorked(TypedMeasureFit &fit, const QString &measure, const QString &basis, double times, double grams)
{
    fit.fit = MeasureFit::Worked;
    fit.measure = measure;
    fit.basis = basis;
    fit.times = times;
    fit.grams = grams;
}

// A food's own measure that is so many spoons, cups or fluid ounces.
struct VolumeMeasure {
    QString name;
    double millilitres = 0;
    double grams = 0;
};

// The food's spoon, cup and fluid-ounce measures with a weight; a unit the
// food has in several kinds ("cup, diced", "cup, shredded") gives none, since
// no one of them is the unit's.
QVector<VolumeMeasure> volumeMeasures(const FoodMeasures &food)
{
    QVector<VolumeMeasure> found;
    QVector<const KitchenUnit *> several;
    for (qsizetype i = 0; i < food.names.size(); ++i) {
        const QString &name = food.names.at(i);
        const KitchenUnit *unit = isShown(name) ? UnitOfMeasure(name) : nullptr;
        const double grams = gramsOf(food, i);
        if (!unit || unit->kind != UnitKind::Spoon || grams <= 0 || several.contains(unit))
            continue;
        const auto same = std::find_if(found.begin(), found.end(),
                                       [unit](const VolumeMeasure &m) { return m.millilitres == unit->size; });
        if (same == found.end()) {
            found.push_back({name, unit->size, grams});
        } else if (!sameName(same->name, name)) {
            found.erase(same);
            several.push_back(unit);
        }
    }
    return found;
}

// The measure a volume is worked from: for a spoon, cup or fluid ounce the one
// nearest it in size, since a spoonful is best weighed by the food's own
// spoonful (the larger of two as near); for millilitres and litres the largest,
// which gives the food's weight in a millilitre best.
const VolumeMeasure *basisMeasure(const QVector<VolumeMeasure> &measures, double millilitres, bool nearest)
{
    const VolumeMeasure *best = nullptr;
    double bestDistance = 0;
    for (const VolumeMeasure &m : measures) {
        if (!nearest) {
            if (!best || m.millilitres > best->millilitres)
                best = &m;
            continue;
        }
        const double distance = std::fabs(std::log(m.millilitres / millilitres));
        if (!best || distance < bestDistance - 1e-9 ||
            (distance < bestDistance + 1e-9 && m.millilitres > best->millilitres)) {
            best = &m;
            bestDistance = distance;
        }
    }
    return best;
}

// A cook's unit the food does not list: a weight as grams are, a volume by the
// food's own density where it has one (the standard unit's size where the word
// names one), else from its own spoon, cup and fluid-ounce measures.
bool fitWorkedUnit(const FoodMeasures &food, const QString &typed, TypedMeasureFit &fit)
{
    const KitchenUnit *unit = KitchenUnitOf(typed);
    const StandardUnitSize *standard = standardUnit(food, typed, unit);
    if (!unit && !standard)
        return false;
    const bool weight = standard ? !standard->isVolume : unit->kind == UnitKind::Weight;
    const QString measure = unit ? QString(unit->word) : standard->name;
    if (weight) {
        const double grams = standard ? standard->size : unit->size;
        setWorked(fit, measure, QStringLiteral("g"), grams, grams);
        return true;
    }
    if (food.gramsPerMl > 0) {
        const double millilitres = standard ? standard->size : unit->size;
        setWorked(fit, measure, QStringLiteral("ml"), millilitres, millilitres * food.gramsPerMl);
        return true;
    }
    // The release's measures are US customary: a cook's spoon is worked in them.
    const double millilitres = unit ? unit->size : standard->size;
    const bool spoon = unit && unit->kind == UnitKind::Spoon;
    const QVector<VolumeMeasure> measures = volumeMeasures(food);
    const VolumeMeasure *from = basisMeasure(measures, millilitres, spoon);
    if (!from)
        return false;
    const double times = millilitres / from->millilitres;
    setWorked(fit, measure, from->name, times, times * from->grams);
    return true;
}

} // namespace

int32_t NamedMeasureIndex(const QStringList &names, const QString &word)
{
    const QString measure = word.trimmed();
    if (measure.isEmpty())
        return -1;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (isShown(names.at(i)) && QString::compare(names.at(i), measure, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    int32_t begun = -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!isShown(names.at(i)) || !names.at(i).startsWith(measure, Qt::CaseInsensitive))
            continue;
        // The same name listed twice (the food's "oz" and the standard unit) is one measure.
        if (begun >= 0 && QString::compare(names.at(begun), names.at(i), Qt::CaseInsensitive) != 0)
            return -1; // more than one: no telling which was meant
        if (begun < 0)
            begun = int32_t(i);
    }
    return begun;
}

TypedMeasureFit FitTypedMeasure(const FoodMeasures &food, const QString &typed)
{
    const QStringList &names = food.names;
    TypedMeasureFit fit;
    const QString measure = typed.trimmed();
    fit.word = measure.isEmpty() || beginsAName(names, measure) ? measure : singularWord(names, measure);
    fit.shared = fit.word;
    if (fit.word.isEmpty())
        return fit;
    // The names it begins, whatever names it: the rows a list offers for it.
    QStringList begun;
    for (const QString &name : names)
        if (isShown(name) && name.startsWith(fit.word, Qt::CaseInsensitive))
            addOnce(begun, name);
    fit.candidates = begun;

    // A measure of that very name is the one meant.
    for (const QString &name : names) {
        if (isShown(name) && sameName(name, fit.word)) {
            fit.fit = MeasureFit::One;
            fit.measure = name;
            return fit;
        }
    }
    // A cook's spelling of a unit names the food's measure of another spelling.
    if (const KitchenUnit *unit = KitchenUnitOf(measure); unit && fitUnitMeasures(food, *unit, fit))
        return fit;
    const int32_t named = NamedMeasureIndex(names, fit.word);
    if (named >= 0) {
        fit.fit = MeasureFit::One;
        fit.measure = names.at(named);
        return fit;
    }
    if (begun.size() > 1) {
        fit.fit = MeasureFit::Several;
        fit.shared = sharedBeginning(begun, fit.word);
        return fit;
    }
    if (IsPieceWord(measure) && fitPieces(food, measure, fit))
        return fit;
    fitWorkedUnit(food, measure, fit);
    return fit;
}

TypedMeasureFit FitTypedMeasure(const QStringList &names, const QString &typed)
{
    FoodMeasures food;
    food.names = names;
    return FitTypedMeasure(food, typed);
}

} // namespace CalcFunctions
