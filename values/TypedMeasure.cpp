// The typed measure word against a food's measure names: its plural tried
// without the ending, the measure it names, or the candidates it leaves.
#include "values/TypedMeasure.h"

#include <algorithm>
#include <array>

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

TypedMeasureFit FitTypedMeasure(const QStringList &names, const QString &typed)
{
    TypedMeasureFit fit;
    const QString measure = typed.trimmed();
    fit.word = measure.isEmpty() || beginsAName(names, measure) ? measure : singularWord(names, measure);
    fit.shared = fit.word;
    if (fit.word.isEmpty())
        return fit;
    for (const QString &name : names) {
        if (!isShown(name) || !name.startsWith(fit.word, Qt::CaseInsensitive))
            continue;
        const bool listed = std::any_of(fit.candidates.begin(), fit.candidates.end(), [&name](const QString &seen) {
            return QString::compare(seen, name, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            fit.candidates << name;
    }
    const int32_t named = NamedMeasureIndex(names, fit.word);
    if (named >= 0) {
        fit.fit = MeasureFit::One;
        fit.measure = names.at(named);
    } else if (fit.candidates.size() > 1) {
        fit.fit = MeasureFit::Several;
        fit.shared = sharedBeginning(fit.candidates, fit.word);
    }
    return fit;
}

} // namespace CalcFunctions
