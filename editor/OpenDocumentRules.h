// The small decisions the editor makes when a document comes in: the title
// bar's caption, which folders the folder box lists for a stored document, the
// header rows shown in interview mode and under Menuvo, and the pane shown first.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace OpenDocumentRules {

// The name, then " (New)" for a document never saved, else " - " and the folder
// when the folder box shows one.
QString TitleCaption(const QString &name, bool isNew, const QString &folderText);

// The folder box's kinds of folders listed (cxObjectsComboBox's ObjectType).
constexpr int kOrdinaryFolders = 4; // neither templates nor deleted items
constexpr int kAllFolders = 5;
constexpr int kWithHiddenFolders = 6; // as 4, and folders whose name begins with "_"

struct FolderBoxSetup {
    int objectType = kOrdinaryFolders;
    bool enabled = true;
};
// A stored document's folder box: a template's or a deleted document's lists
// every folder, one in a hidden folder lists the hidden ones too, and a
// template's folder cannot be changed here.
FolderBoxSetup StoredDocumentFolderBox(int32_t folderId, const QString &folderName, int32_t deletedItemsFolderId,
                                       int32_t templatesFolderId);

// Which header rows the editor shows, and the description label's caption.
struct HeaderRows {
    QString descriptionCaption;
    bool nameAndFolder = true; // NLabel, NameBox, FLabel, FolderBox
    bool basedOn = true; // BLabel, BasedOnBox, ChangeTemplateCmd
    bool description = true; // DLabel, DescriptionBox
};
HeaderRows HeaderRowsFor(bool interviewMode, bool menuvo);

// The pane shown after a document is opened, by its index 0 to 8; none when the
// tab strip has a single tab (the view is then left alone). rememberedPane is the
// template's "CurrentTab" (-1 for none); hasTab tells whether a pane has a tab.
std::optional<int16_t> OpeningView(bool isNew, bool interviewMode, int16_t tabCount, int16_t rememberedPane,
                                   int16_t currentView, const std::function<bool(int16_t pane)> &hasTab);

} // namespace OpenDocumentRules
