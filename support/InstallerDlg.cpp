// The installer's save dialog over QFileDialog, owned by the active window.
#include "support/InstallerDlg.h"

#include "common/FileFilters.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace InstallerDlg {

namespace {

QString installerShowRealSaveDialog(const SaveRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.folder,
                       GlobalX::QtFileDialogFilter(request.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

SaveDialog &installerCurrentSaveDialog()
{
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
    installerCurrentSaveDialog() = dialog ? std::move(dialog) : SaveDialog(installerShowRealSaveDialog);
    return previous;
}

} // namespace InstallerDlg
