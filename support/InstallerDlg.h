// The cabinet installer's save dialog: where the user puts the database a cabinet
// carries. The program's own messages decide about names that exist, so the
// dialog asks nothing itself. Tests replace what shows it with a script.
#pragma once

#include <QString>
#include <functional>

namespace InstallerDlg {

struct SaveRequest {
    QString folder;           // where the dialog opens
    QString proposedName;     // the file name it offers
    QString filter;           // "Description|pattern|..." as GlobalX::FileDialogFilter makes it
    QString defaultExtension; // added to a name typed without one; no dot
};

// The chosen path, "" when the user cancelled.
QString ShowSave(const SaveRequest &request);

using SaveDialog = std::function<QString(const SaveRequest &request)>;
// Installs a dialog (empty restores the real one) and returns the previous one.
SaveDialog SetSaveDialog(SaveDialog dialog);

} // namespace InstallerDlg
