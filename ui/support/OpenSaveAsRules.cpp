// The document dialog's texts, OK rule, stored-folder reading and control places.
#include "ui/support/OpenSaveAsRules.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/Variant.h"

#include <algorithm>

namespace OpenSaveAs {

// Stateless decisions for the document dialog: each result depends only on the arguments, so no
// call order matters. The mode picks the caption set and decides whether the selection or the
// typed name enables OK. The stored folder text is turned into an id or nothing, and the controls
// are placed from the client size.
Captions CaptionsOf(Mode mode)
{
    if (mode == Mode::Open)
        return {QStringLiteral("Open"), QStringLiteral("Look In:"), QStringLiteral("&Open"),
                QStringLiteral("Show &Templates")};
    return {QStringLiteral("Save As"), QStringLiteral("Save In:"), QStringLiteral("&Save"),
            QStringLiteral("Save As &Template")};
}

QString DocLabelText(const QString &folderName)
{
    return QStringLiteral("Contents of ") + folderName + QLatin1Char(':');
}

bool IsOkEnabled(Mode mode, bool documentSelected, const QString &name)
{
    if (mode == Mode::Open)
        return documentSelected;
    return !GlobalX::TrimBlanks(name).isEmpty();
}

std::optional<int32_t> LastFolderIdFromSetting(const QString &text)
{
    const Variant value(text);
    // Text that is no number leaves here, so the exception below is met just by numbers that do
    // not convert.
    if (!value.IsNumeric())
        return std::nullopt;
    try {
        return value.ToInt32();
    } catch (const CxError &) {
        // A number no folder id can have: the setting is ignored like any other bad text.
        return std::nullopt;
    }
}

QVector<ControlPlace> ControlPlaces(int clientWidthTwips, int clientHeightTwips)
{
    // Growth beyond the design size, never negative: a width of 8620 gives dx = 1000, and a width
    // of 7000 gives 0, which keeps the designed places.
    const int dx = std::max(0, clientWidthTwips - kDesignWidth);
    const int dy = std::max(0, clientHeightTwips - kDesignHeight);
    // With dx = 1000 the name box ends at 855 + 6295 = 7150 and OK starts at 7285, so the gap of
    // 135 twips stays the same at every width.
    return {
        {QStringLiteral("FolderCaption"), QRect(135, 144, 576, 192)},
        {QStringLiteral("Folders"), QRect(135, 405, 2460, 2760 + dy)},
        {QStringLiteral("DocLabel"), QRect(2655, 144, 852, 192)},
        {QStringLiteral("DocList"), QRect(2655, 405, 4860 + dx, 2760 + dy)},
        {QStringLiteral("Label2"), QRect(135, 3240 + dy, 480, 192)},
        {QStringLiteral("NameBox"), QRect(855, 3225 + dy, 5295 + dx, 330)},
        {QStringLiteral("OKCmd"), QRect(6285 + dx, 3225 + dy, 1230, 315)},
        {QStringLiteral("CancelCmd"), QRect(6285 + dx, 3585 + dy, 1230, 315)},
        {QStringLiteral("AsTemplate"), QRect(855, 3630 + dy, 3795, 255)},
    };
}

} // namespace OpenSaveAs
