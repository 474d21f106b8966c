// The compiled-help viewer, which hands the file to the desktop.
#pragma once

#include <QString>

class QWidget;

namespace HTMLHelp {

// Opens a compiled help file at its contents with the desktop's handler for it;
// when nothing opens it, shows "Error: Cannot open help file <path>." and gives
// false. The window type is not used.
bool ShowHelpContents(QWidget *owner, const QString &path, const QString &windowType = {});

} // namespace HTMLHelp
