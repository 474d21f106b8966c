// Names of a published document: their parts, the cleaning of old variable
// names, the DOCID text and the variables a conversion keeps.
#include "wordpublisher/FieldNames.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace WordPublisher {

const QStringList &FieldCodes()
{
    static const QStringList codes = {
        QStringLiteral("DOCNAME"),  QStringLiteral("DESCRIPTION"),
        QStringLiteral("FOLDER"),   QStringLiteral("NOTES"),
        QStringLiteral("METHOD"),   QStringLiteral("SERVES"),
        QStringLiteral("YIELD"),    QStringLiteral("PERSON"),
        QStringLiteral("FOODLIST"), QStringLiteral("ILIST"),
        QStringLiteral("ANALYSES"), QStringLiteral("ID"),
        QStringLiteral("NIP"),      QStringLiteral("INGREDIENTSTATEMENT"),
        QStringLiteral("NETWEIGHT"), QStringLiteral("CC"),
        QStringLiteral("LD"),       QStringLiteral("CAS"),
        QStringLiteral("ACS"),      QStringLiteral("FOOTER"),
        QStringLiteral("PI"),       QStringLiteral("SI"),
    };
    return codes;
}

namespace {

// The text after the n-th "_" (n from 1) up to the next one; empty when the
// name has fewer than n.
QString PartAfter(const QString &name, int n)
{
    qsizetype start = -1;
    for (int i = 0; i < n; ++i) {
        start = name.indexOf(QLatin1Char('_'), start + 1);
        if (start < 0)
            return QString();
    }
    const qsizetype end = name.indexOf(QLatin1Char('_'), start + 1);
    return end < 0 ? name.mid(start + 1) : name.mid(start + 1, end - start - 1);
}

} // namespace

QString NamePart1(const QString &name)
{
    const qsizetype first = name.indexOf(QLatin1Char('_'));
    return first < 0 ? name : name.left(first);
}

QString NamePart2(const QString &name) { return PartAfter(name, 1); }

QString NamePart3(const QString &name) { return PartAfter(name, 2); }

QString CleanVariableName(const QString &name)
{
    QString cleaned = name;
    for (QChar &c : cleaned)
        if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',') || c == QLatin1Char('$'))
            c = QLatin1Char('_');
    if (cleaned.endsWith(QLatin1Char('_')))
        cleaned.chop(1);
    return cleaned;
}

int32_t DocumentID(const QString &docIdText)
{
    const QString text = docIdText.trimmed();
    if (text.isEmpty())
        return -1;
    // Only digits, a sign, a point and an exponent make a number; the C reader
    // alone would also take "inf" and "nan".
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('.') &&
            c != QLatin1Char('e') && c != QLatin1Char('E'))
            return -1;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return -1;
    // A whole number as the runtime converts it: halves to the even neighbour.
    const double whole = std::nearbyint(value);
    if (whole < 0 || whole > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(whole);
}

bool IsIdentifyingVariable(const QString &name)
{
    for (const QString *kept : {&DocIdVariable, &DocNameVariable, &IsDietVariable, &IsUpdatedVariable})
        if (name.compare(*kept, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList PruneDocumentVariables(const QStringList &names)
{
    QStringList kept;
    for (const QString &name : names)
        if (IsIdentifyingVariable(name))
            kept.append(name);
    return kept;
}

} // namespace WordPublisher
