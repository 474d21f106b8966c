// The change test of published label values.
#include "labelpublishing/LabelComparison.h"

#include "labels/LabelSpec.h"

namespace LabelComparison {

// Decides whether a published label value has changed and fetches the current text to compare with
// it. Differs is the basic test; IdeTolerates does not repeat it but names differences that may be
// overlooked, so it has meaning only for a pair that already differs.
bool Differs(const QString &stored, const QString &fresh)
{
    if (QString::compare(stored, fresh, Qt::CaseInsensitive) == 0)
        return false;
    // A value the label engine could not give is no change while it still cannot.
    if (stored.startsWith(QLatin1Char('?')) && (fresh == QLatin1String("?") || fresh.isEmpty()))
        return false;
    // A value that becomes known or is lost does count: "?" against "12 g" and "12 g" against "?"
    // both end here.
    return true;
}

bool IdeTolerates(const QString &stored, const QString &fresh)
{
    if (fresh.startsWith(QLatin1Char('?')) && !stored.startsWith(QLatin1Char('?')))
        return true;
    // "less than 1 g" against "0.6 g" is tolerated, but not the reverse.
    return stored.startsWith(QLatin1String("less than "), Qt::CaseInsensitive) && fresh.startsWith(QLatin1Char('0'));
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString CurrentText(LabelSpec &label, const QString &column)
{
    if (column == QLatin1String("StorageInstructions"))
        return label.StorageInstructions();
    if (column == QLatin1String("AdvisoryStatements"))
        return label.WarningsAndAdvisoriesStatement();
    if (column == QLatin1String("ContainsAllergensStatement"))
        return label.ContainsAllergenStatement(false);
    if (column == QLatin1String("UnknownAdvisories"))
        return label.UnknownWarningAndAdvisoriesStatement();
    if (column == QLatin1String("UnknownAllergens"))
        return label.UnknownAllergens();
    if (column == QLatin1String("LabelDescription"))
        return label.LabelDescription();
    if (column == QLatin1String("Footer"))
        return label.LabelFootnotes();
    // Any name not matched above gets this text, so a column added to kOptionalTextColumns needs
    // its own branch.
    return label.PreparationInstructions();
}

} // namespace LabelComparison
