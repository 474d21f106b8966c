// The main window's file dialog over QFileDialog. The program's own messages
// decide about existing names, so the dialog asks nothing itself.
#include "mainwin/CommonDialog.h"

#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/SettingsStore.h"
#include "common/Variant.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

QString showRealDialog(CommonDialog &settings, bool save, QWidget *owner)
{
    QFileDialog dialog(owner, settings.DialogTitle, settings.InitDir, GlobalX::QtFileDialogFilter(settings.Filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = dialog.nameFilters();
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(settings.FilterIndex - 1));
    if (!settings.FileName.isEmpty())
        dialog.selectFile(settings.FileName);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((settings.Flags & CommonDialog::FileMustExist) ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

CommonDialog::Runner &currentRunner()
{
    static CommonDialog::Runner runner = showRealDialog;
    return runner;
}

} // namespace

const char *const CommonDialog::LastFolderSection = "FileDialogs";

void CommonDialog::ShowOpen(QWidget *owner)
{
    show(false, owner);
}

void CommonDialog::ShowSave(QWidget *owner)
{
    show(true, owner);
}

void CommonDialog::show(bool save, QWidget *owner)
{
    Flags &= ~ReadOnlyChecked;
    const QString section = QLatin1String(LastFolderSection);
    const QString key = DialogTitle.trimmed().isEmpty() ? QStringLiteral("Untitled") : DialogTitle.trimmed();
    if (InitDir.isEmpty()) {
        const QString last =
            Win32API::ReadSetting(section, key, Variant(QString()), Win32API::SettingType::Text);
        InitDir = !last.isEmpty() && QFileInfo(last).isDir() ? last : GlobalX::MyDocumentsFolder();
    }
    FileName = currentRunner()(*this, save, owner);
    if (!FileName.isEmpty())
        Win32API::WriteSetting(section, key, Variant(QFileInfo(FileName).absolutePath()));
}

CommonDialog::Runner CommonDialog::SetRunner(Runner runner)
{
    Runner previous = currentRunner();
    currentRunner() = runner ? std::move(runner) : Runner(showRealDialog);
    return previous;
}
