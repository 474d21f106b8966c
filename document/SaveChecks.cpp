// The checks at the top of Save and SaveAs. They come before the transaction
// and before any row is read, so a refused save leaves nothing to undo.
#include "document/SaveChecks.h"

#include "document/DocumentClass.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/diagnostics/DebugMod.h"

#include <algorithm>

namespace {

const QString kRefusalSource = QStringLiteral("Cibolux.Document");

int32_t foodRowCount(DocumentClass &doc)
{
    const Variant foods = doc.DataProperty(QStringLiteral("Foods"));
    // Element 0 is the layout marker, element 1 the grid header.
    return foods.IsArray() ? std::max<int32_t>(0, foods.Array().UBound() - 1) : 0;
}

bool refuse(const QString &why, const QString &prefix)
{
    if (why.isEmpty())
        return false;
    if (!DebugMod::ErrorHandlersOn)
        throw CxError(CxErr::InvalidPropertyValue, why, kRefusalSource);
    GlobalX::ErrorBox(prefix + why);
    return true;
}

} // namespace

namespace SaveChecks {

QString WhyNotSaved(DocumentClass &doc)
{
    if (foodRowCount(doc) > kMostFoodRows)
        return QStringLiteral("A document can hold no more than 32,766 food rows. "
                              "Move some of its rows into another document, then save it again.");
    return {};
}

QString WhyNotSavedAs(DocumentClass &doc, const QString &name)
{
    if (NameRules::IsBlank(name))
        return QStringLiteral("No name is specified.");
    if (NameRules::HasControlCharacters(name))
        return NameRules::ControlCharactersText();
    return WhyNotSaved(doc);
}

bool SaveMayStart(DocumentClass &doc)
{
    return !refuse(WhyNotSaved(doc), QStringLiteral("Unable to save document.\r\n\r\n"));
}

bool SaveAsMayStart(DocumentClass &doc, const QString &name)
{
    return !refuse(WhyNotSavedAs(doc, name), QStringLiteral("Unable to save document: "));
}

} // namespace SaveChecks
