// The one clean-up of product descriptions both data tools use. The lists are
// tried in their order and each cut keeps what stands before the first match,
// so "Beer 50L din keg" loses "din keg" before "keg" is looked for.
#include "interview/studytools/ProductDescriptions.h"

#include "common/TextConversions.h"

namespace ProductDescriptions {

namespace {

constexpr QChar kDescriptionCuts[] = {u'(', u'$', u'=', u'/'};

// Each pack word between blanks; one at the very end counts too, as if the
// text had a blank after it.
constexpr QLatin1StringView kDescriptionPackWords[] = {
    QLatin1StringView(" x "),      QLatin1StringView(" bottle "),  QLatin1StringView(" can "),
    QLatin1StringView(" cans "),   QLatin1StringView(" buy "),     QLatin1StringView(" bag "),
    QLatin1StringView(" bags "),   QLatin1StringView(" pack "),    QLatin1StringView(" piece "),
    QLatin1StringView(" pieces "), QLatin1StringView(" per "),     QLatin1StringView(" packet "),
    QLatin1StringView(" carton "), QLatin1StringView(" din keg "), QLatin1StringView(" wooden keg "),
    QLatin1StringView(" keg "),    QLatin1StringView(" tray "),
};

// "LTR" before "LT" and "L", "MLT" before "LT": the first unit that fits wins.
constexpr QLatin1StringView kDescriptionUnits[] = {
    QLatin1StringView("LTR"), QLatin1StringView("GX"),    QLatin1StringView("GR"), QLatin1StringView("GM"),
    QLatin1StringView("MLT"), QLatin1StringView("LT"),    QLatin1StringView("G"),  QLatin1StringView("KG"),
    QLatin1StringView("LITRE"), QLatin1StringView("ML"), QLatin1StringView("L"),  QLatin1StringView("EA"),
};

bool descriptionIsDigitOrBlank(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ';
}

// What may stand between a number and its unit, and is dropped after the unit.
bool descriptionIsUnitLead(QChar c)
{
    return descriptionIsDigitOrBlank(c) || c == u'/' || c == u'.';
}

// Drops the last character while it is one of those sought, keeping at least one.
void descriptionDropTrailing(QString &text, bool (*sought)(QChar))
{
    qsizetype size = text.size();
    while (size >= 2 && sought(text[size - 1]))
        --size;
    text.truncate(size);
}

// Where the pack word stands in the text with a blank after it, -1 when nowhere.
qsizetype descriptionPackWordAt(const QString &text, QLatin1StringView word)
{
    const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return at;
    const QLatin1StringView atEnd = word.chopped(1);
    return text.endsWith(atEnd, Qt::CaseInsensitive) ? text.size() - atEnd.size() : -1;
}

bool descriptionEndsWithUnit(const QString &text, QLatin1StringView unit)
{
    return text.size() > unit.size() && text.endsWith(unit, Qt::CaseInsensitive) &&
           descriptionIsUnitLead(text[text.size() - unit.size() - 1]);
}

} // namespace

QString CleanProductDescription(const QString &input, SingleWord singleWord)
{
    QString text = input;
    for (const QChar cut : kDescriptionCuts) {
        const qsizetype at = text.indexOf(cut);
        if (at >= 0)
            text.truncate(at);
    }
    for (const QLatin1StringView word : kDescriptionPackWords) {
        const qsizetype at = descriptionPackWordAt(text, word);
        if (at >= 0)
            text.truncate(at);
    }
    text = GlobalX::TrimBlanks(text);
    descriptionDropTrailing(text, descriptionIsDigitOrBlank);

    for (const QLatin1StringView unit : kDescriptionUnits) {
        if (!descriptionEndsWithUnit(text, unit))
            continue;
        text.chop(unit.size());
        descriptionDropTrailing(text, descriptionIsUnitLead);
        return GlobalX::TrimBlanks(GlobalX::SentenceCase(text));
    }
    if (singleWord == SingleWord::Dropped && !text.contains(u' '))
        return QString();
    return GlobalX::SentenceCase(text);
}

} // namespace ProductDescriptions
