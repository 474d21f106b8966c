// The installer's save dialog over the program's one file dialog, owned by the
// active window.
#include "support/InstallerDlg.h"

#include "common/FileFilters.h"
#include "common/widgets/FileDialogs.h"

#include <QApplication>
#include <QStringList>

namespace InstallerDlg {

namespace {

// Sends each save request through one replaceable function: ShowSave calls whatever the shared
// slot holds, at first this function, which copies the request into the program's file dialog and
// returns the path it gives.
QString installerShowRealSaveDialog(const SaveRequest &request)
{
    GlobalX::FileDialogRequest dialog;
    dialog.folder = request.folder;
    dialog.filter = GlobalX::QtFileDialogFilter(request.filter);
    dialog.proposedName = request.proposedName;
    dialog.save = true;
    dialog.defaultSuffix = request.defaultExtension;
    return GlobalX::RunFileDialog(dialog, QApplication::activeWindow()).path;
}

SaveDialog &installerCurrentSaveDialog()
{
    // Made on first use, so a replacement can be installed even during static initialisation.
    static SaveDialog dialog = installerShowRealSaveDialog;
    return dialog;
}

} // namespace

QString ShowSave(const SaveRequest &request)
{
    return installerCurrentSaveDialog()(request);
}

SaveDialog SetSaveDialog(SaveDialog dialog)
{
    SaveDialog previous = installerCurrentSaveDialog();
    // An empty function would throw when called, so the real dialog takes its place.
    installerCurrentSaveDialog() = dialog ? std::move(dialog) : SaveDialog(installerShowRealSaveDialog);
    return previous;
}

} // namespace InstallerDlg
