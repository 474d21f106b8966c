// The relaxing searches: free text with amounts and units, or a comma-separated
// description, tried as simpler filters through the list's own search pass
// until the first row is a food. A caller that breaks the rules (an empty try,
// a list not in its search mode) gets an assertion report and no search.
#include "foods/SearchRelaxation.h"

#include "common/diagnostics/WER.h"
#include "foods/FoldedText.h"

#include <algorithm>

namespace FoodSearch {

namespace {

// Words an ingredient line carries besides the food. A word is dropped when it
// is any piece of this text, so "pie", "ice" and "up" go as well as "cup".
const QString UnitAndFillerText = QStringLiteral("|cup|tsp|g|kg|of|the|a|piece|slicebottle|");

// Digits with at most one "." or "," between them: "2", "1.5", "0,25".
bool readsAsNumber(const QString &word)
{
    if (word.isEmpty())
        return false;
    bool separatorSeen = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c.isDigit())
            continue;
        const bool inside = i > 0 && i + 1 < word.size();
        if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && inside && !separatorSeen && word.at(i - 1).isDigit()) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

bool inSearchMode(RelaxationHost &host)
{
    const bool ok = host.Mode() == 0;
    WER::ReportAssert(ok, QStringLiteral("FLR-ModeNotSearch"));
    return ok;
}

// Row 1 made current; true when it is a food rather than a new-document row.
bool firstRowIsFood(RelaxationHost &host)
{
    if (host.RowCount() <= 1)
        return false;
    host.SetCurrentRow(1);
    return !host.IsWizardSelected();
}

QString stem(const QString &part)
{
    if (part.size() < 5)
        return part;
    if (part.endsWith(QLatin1String("ies"), Qt::CaseInsensitive))
        return part.chopped(3);
    if (part.endsWith(QLatin1String("es"), Qt::CaseInsensitive))
        return part.chopped(2);
    if (QStringLiteral("sy./").contains(part.back(), Qt::CaseInsensitive))
        return part.chopped(1);
    return part;
}

} // namespace

QString StripAmountsAndUnits(const QString &text)
{
    if (Folded::TrimSpaces(text).isEmpty()) {
        WER::ReportAssert(false, QStringLiteral("FLR-EmptyStripText"));
        return QString();
    }
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words)
        if (!word.isEmpty() && (readsAsNumber(word) || UnitAndFillerText.contains(word, Qt::CaseInsensitive)))
            word.clear();
    return words.join(QLatin1Char(' '));
}

QStringList FindFilterParts(const QString &text)
{
    QStringList parts;
    if (text.isEmpty())
        return parts;
    for (const QString &part : text.split(QLatin1Char(',')))
        parts.append(stem(Folded::TrimSpaces(part)));
    return parts;
}

void TryFilter(RelaxationHost &host, const QString &text, bool &found)
{
    found = false;
    host.SetFilterText(text);
    if (text.isEmpty()) {
        WER::ReportAssert(false, QStringLiteral("FLR-EmptyTryText"));
        return;
    }
    if (!inSearchMode(host))
        return;
    // A try must finish: input that stops the pass is handled, and it runs again.
    while (host.RunSearch())
        host.PumpEvents();
    found = firstRowIsFood(host);
}

void SmartFilter(RelaxationHost &host, const QString &text)
{
    host.SetSearchComplete(false);
    host.SetRowCount(1);
    bool found = false;
    TryFilter(host, text + QLatin1Char(','), found);
    if (!found)
        TryFilter(host, text, found);
    if (!found) {
        // The last word left after stripping must start the name; the others
        // must start a word of it.
        QStringList places = StripAmountsAndUnits(text).split(QLatin1Char(' '));
        if (places.size() >= 2) {
            const QString head = places.last();
            places.last().clear();
            TryFilter(host, QLatin1Char('-') + head + QLatin1Char(' ') + places.join(QLatin1Char(' ')), found);
        }
    }
    if (!found) {
        host.AssignFilter(text);
        return;
    }
    QString filter = host.FilterText();
    const QString before = filter;
    host.RaiseSmartFilterComplete(filter);
    if (filter != before)
        host.SetFilterText(filter);
}

QString FindFilter(RelaxationHost &host, const QString &text)
{
    host.SetSearchComplete(false);
    const QString trimmed = Folded::TrimSpaces(text);
    host.SetFilterText(trimmed);
    auto settle = [&host](const QString &result) {
        host.SetCanInterruptSearch();
        host.SetSearchComplete(true);
        return result;
    };
    if (!trimmed.isEmpty()) {
        if (!inSearchMode(host))
            return QString();
        if (host.RunSearch())
            return QString();
        if (firstRowIsFood(host))
            return settle(text);
    }

    QStringList parts = FindFilterParts(text);
    host.SetRowCount(1);
    while (!parts.isEmpty()) {
        // Leave out one part at a time, from the last to the second; the first
        // try leaves out nothing. Parts of one or two characters never count.
        const qsizetype last = parts.size() - 1;
        for (qsizetype left = last + 1; left >= 1; --left) {
            QStringList kept;
            for (qsizetype i = 0; i <= last; ++i)
                if (i != left && parts.at(i).size() > 2)
                    kept.append(parts.at(i));
            const QString attempt = Folded::TrimSpaces(kept.join(QLatin1Char(' ')));
            if (attempt.isEmpty())
                continue;
            host.SetFilterText(attempt);
            if (!inSearchMode(host))
                return QString();
            if (host.RunSearch())
                return QString();
            if (firstRowIsFood(host))
                return settle(attempt);
        }
        if (parts.size() <= 1)
            break;
        parts.removeLast();
        if (parts.size() <= 1 || host.RowCount() > 1)
            break;
    }
    return settle(text);
}

void TryWordCombinations(RelaxationHost &host, const QStringList &words, QStringList &combination, int32_t start,
                         int32_t targetSize, bool &found, QString &text)
{
    found = false;
    if (targetSize <= 0 || combination.size() >= targetSize) {
        WER::ReportAssert(false, QStringLiteral("FLR-CombinationSize"));
        return;
    }
    for (qsizetype i = std::max<qsizetype>(start, 0); i < words.size(); ++i) {
        combination.append(words.at(i));
        if (combination.size() == targetSize) {
            const QString attempt = combination.join(QLatin1Char(' '));
            TryFilter(host, attempt, found);
            if (found) {
                text = attempt;
                return;
            }
        } else {
            TryWordCombinations(host, words, combination, int32_t(i + 1), targetSize, found, text);
            if (found)
                return;
        }
        combination.removeLast();
    }
}

} // namespace FoodSearch
