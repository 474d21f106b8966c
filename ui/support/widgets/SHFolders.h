// The folder picker and the paths of the special folders the program uses: the
// user's documents folder and the application data folder.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace SHFolders {

constexpr int32_t CSIDL_PERSONAL = 5;
constexpr int32_t CSIDL_LOCAL_APPDATA = 28;
constexpr int32_t CSIDL_COMMON_APPDATA = 35;

// The chosen folder's path, or "" when the user cancels. The picker is titled
// with the product title.
QString BrowseForFolder(QWidget *owner);

// The folder's path, or "" after a fatal report when it cannot be had (an
// unknown identifier, or a folder that is missing and cannot be made).
QString SpecialFolderPath(QWidget *owner, int32_t csidl);

// Tests answer the picker themselves: it gets the owner and the title and gives
// the chosen path ("" for a cancel). Null goes back to the real picker.
using FolderPicker = std::function<QString(QWidget *owner, const QString &title)>;
void SetFolderPickerForTests(FolderPicker picker);

} // namespace SHFolders
