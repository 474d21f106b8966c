// The warnings list's split into rows and its summary caption.
#include "editor/WarningsRows.h"

#include <algorithm>

namespace WarningsRules {
namespace {
bool IsError(const QString &part)
{
    // The text must already be trimmed, since a leading blank would hide the prefix; "error:" in
    // small letters counts as a warning.
    return part.startsWith(QLatin1String("Error:"), Qt::CaseSensitive);
}
} // namespace

WarningRows SplitWarnings(const QStringList &items)
{
    WarningRows result;
    // Two passes over the same items keep each kind in its own order.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass takes the errors, the second the rest. The items "Low salt|Error: No
        // yield" and "Error: Bad unit" give the rows "Error: No yield", "Error: Bad unit", "Low
        // salt", with 2 errors and 1 warning.
        const bool wantErrors = pass == 0;
        for (const QString &item : items) {
            for (const QString &raw : item.split(QLatin1Char('|'))) {
                const QString part = raw.trimmed();
                if (part.isEmpty() || IsError(part) != wantErrors)
                    continue;
                result.rows << part;
                // The conditional picks the counter itself, so each added row raises exactly one
                // count and the two together equal the number of rows.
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
    // The verb agrees with the count that is named first: 1 error and 3 warnings take "is", 2
    // errors and 1 warning take "are", and a lone warning takes "is".
    caption += (errors == 1 || (warnings == 1 && errors == 0)) ? QStringLiteral("is ") : QStringLiteral("are ");
    caption += CountPhrase(errors, QStringLiteral("error"));
    if (errors > 0 && warnings > 0)
        caption += QStringLiteral(" and ");
    caption += CountPhrase(warnings, QStringLiteral("warning"));
    caption += QStringLiteral(". ");
    caption += unfolded ? QStringLiteral("Click here to hide...") : QStringLiteral("Click here to show...");
    return caption;
}

WarningsPlaces Places(const QRect &scale, int32_t stripHeight, bool unfolded, const QRect &currentFrame, int32_t px,
                      int32_t py)
{
    WarningsPlaces places;
    const int32_t left = scale.left() + 2 * px;
    const int32_t width = std::max(0, scale.width() - 4 * px);
    // The strip starts 20 twips further right than the frame and is 20 narrower, so their right
    // edges meet.
    const int32_t stripWidth = std::max(0, width - 20);
    if (unfolded) {
        const int32_t stripTop = std::max(0, scale.height() - stripHeight);
        places.strip = QRect(left + 20, stripTop, stripWidth, stripHeight);
        // The frame fills the space from two pixels down to the strip. At height 1000 with a strip
        // of 300 and 15 twips a pixel, the strip starts at 700 and the frame runs from 30 with
        // height 670.
        places.frame = QRect(left, 2 * py, width, std::max(0, stripTop - 2 * py));
        places.frameVisible = true;
    } else {
        places.frame = currentFrame;
        places.strip = QRect(left + 20, scale.top(), stripWidth, stripHeight);
    }
    // This must follow both branches, as it uses the frame chosen there. The list sticks out one
    // pixel on every side, hence two pixels more in each size.
    places.list = QRect(-px, -py, places.frame.width() + 2 * px, places.frame.height() + 2 * py);
    return places;
}
} // namespace WarningsRules
