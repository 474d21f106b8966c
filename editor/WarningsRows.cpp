// The warnings list's split into rows and its summary caption.
#include "editor/WarningsRows.h"

namespace WarningsRules {
namespace {
bool IsError(const QString &part)
{
    return part.startsWith(QLatin1String("Error:"), Qt::CaseSensitive);
}
} // namespace

WarningRows SplitWarnings(const QStringList &items)
{
    WarningRows result;
    // Two passes over the same items keep each kind in its own order.
    for (int pass = 0; pass < 2; ++pass) {
        const bool wantErrors = pass == 0;
        for (const QString &item : items) {
            for (const QString &raw : item.split(QLatin1Char('|'))) {
                const QString part = raw.trimmed();
                if (part.isEmpty() || IsError(part) != wantErrors)
                    continue;
                result.rows << part;
                ++(wantErrors ? result.errors : result.warnings);
            }
        }
    }
    return result;
}

QString CountPhrase(int32_t count, const QString &word)
{
    if (count == 0)
        return QString();
    return QString::number(count) + QLatin1Char(' ') + word + (count > 1 ? QStringLiteral("s") : QString());
}

QString SummaryCaption(int rowCount, int32_t errors, int32_t warnings, bool unfolded)
{
    if (rowCount == 0)
        return QStringLiteral("There are no errors or warnings.");
    QString caption = QStringLiteral("There ");
    caption += (errors == 1 || (warnings == 1 && errors == 0)) ? QStringLiteral("is ") : QStringLiteral("are ");
    caption += CountPhrase(errors, QStringLiteral("error"));
    if (errors > 0 && warnings > 0)
        caption += QStringLiteral(" and ");
    caption += CountPhrase(warnings, QStringLiteral("warning"));
    caption += QStringLiteral(". ");
    caption += unfolded ? QStringLiteral("Click here to hide...") : QStringLiteral("Click here to show...");
    return caption;
}
} // namespace WarningsRules
