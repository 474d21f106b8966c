// The caption, folder box, header and first-pane rules of opening a document.
#include "editor/OpenDocumentRules.h"

namespace OpenDocumentRules {

// A new document is named " (New)" even when folderText is given: "Soup" with folder "Lunch" reads
// "Soup (New)" while new and "Soup - Lunch" once stored.
QString TitleCaption(const QString &name, bool isNew, const QString &folderText)
{
    if (isNew)
        return name + QStringLiteral(" (New)");
    if (folderText.isEmpty())
        return name;
    return name + QStringLiteral(" - ") + folderText;
}

FolderBoxSetup StoredDocumentFolderBox(int32_t folderId, const QString &folderName, int32_t deletedItemsFolderId,
                                       int32_t templatesFolderId)
{
    FolderBoxSetup setup;
    // The ids are tested before the name, so a templates folder called "_Base" still gives
    // kAllFolders; a folder that passes neither test keeps the default, kOrdinaryFolders.
    if (folderId == deletedItemsFolderId || folderId == templatesFolderId)
        setup.objectType = kAllFolders;
    else if (folderName.startsWith(QLatin1Char('_')))
        setup.objectType = kWithHiddenFolders;
    setup.enabled = folderId != templatesFolderId;
    return setup;
}

HeaderRows HeaderRowsFor(bool interviewMode, bool menuvo)
{
    HeaderRows rows;
    rows.descriptionCaption = interviewMode ? QStringLiteral("Comments:") : QStringLiteral("Description:");
    rows.nameAndFolder = !interviewMode;
    rows.basedOn = !menuvo && !interviewMode;
    rows.description = !interviewMode;
    return rows;
}

std::optional<int16_t> OpeningView(bool isNew, bool interviewMode, int16_t tabCount, int16_t rememberedPane,
                                   int16_t currentView, const std::function<bool(int16_t pane)> &hasTab)
{
    // This comes before the isNew test, so a new document with a single tab gives no view either.
    if (tabCount <= 1)
        return std::nullopt;
    if (isNew || interviewMode)
        return int16_t(0);
    // Only the nine panes can have a tab; a remembered -1 means none was kept.
    const auto shown = [&hasTab](int16_t pane) { return pane >= 0 && pane <= 8 && hasTab(pane); };
    // The first candidate with a tab wins. With remembered -1, current 6 without a tab and a tab
    // for pane 1, the answer is 1. The range test in shown keeps hasTab from being called with -1.
    for (int16_t pane : {rememberedPane, currentView, int16_t(1), int16_t(3)})
        if (shown(pane))
            return pane;
    return int16_t(0);
}

} // namespace OpenDocumentRules
