// The compliance warning's wording and the storage instructions' limit.
#include "labelediting/LabelPaneTexts.h"

#include <QStringList>

#include <algorithm>

namespace LabelPaneTexts {

QString ComplianceText(bool showPerServe, bool showServeSize, bool showServesPerPack)
{
    QStringList missing;
    if (!showPerServe)
        missing << QStringLiteral("Per Serving column");
    if (!showServeSize)
        missing << QStringLiteral("Serving Size");
    if (!showServesPerPack)
        missing << QStringLiteral("Servings Per Package");
    // Must come before the text is built, which would otherwise end in an empty "(no )". With only
    // the serving size shown, the brackets read "(no Per Serving column, Servings Per Package)".
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("Warning: Label may not be fully compliant with code (no %1).")
        .arg(missing.join(QStringLiteral(", ")));
}

CutText CutStorageInstructions(const QString &text, int32_t caret)
{
    // Exactly 50 characters still pass uncut, and the caret is then returned as given.
    if (text.size() <= StorageInstructionsLimit)
        return {text, caret, false};
    // A text of 60 characters with the caret at 55 comes back with 50 and the caret at 50, its
    // end.
    return {text.left(StorageInstructionsLimit), std::clamp<int32_t>(caret, 0, StorageInstructionsLimit), true};
}

bool RefusesTypedCharacter(int32_t textLength, QChar typed)
{
    // Backspace and the delete character pass even when the box is full.
    if (typed == QChar(8) || typed == QChar(127))
        return false;
    // The length is the one before the key: at 49 the 50th character is still let in.
    return textLength >= StorageInstructionsLimit;
}

} // namespace LabelPaneTexts
