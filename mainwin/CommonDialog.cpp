// The main window's file dialog over the program's one file dialog. It asks
// before replacing a file only when the command sets OverwritePrompt; the other
// commands decide about existing names in their own messages.
#include "mainwin/CommonDialog.h"

#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/SettingsStore.h"
#include "common/widgets/FileDialogs.h"
#include "common/Variant.h"

#include <QFileInfo>
#include <QStringList>

namespace {

QString showRealDialog(CommonDialog &settings, bool save, QWidget *owner)
{
    GlobalX::FileDialogRequest request;
    request.title = settings.DialogTitle;
    request.folder = settings.InitDir;
    request.filter = GlobalX::QtFileDialogFilter(settings.Filter);
    request.filterIndex = settings.FilterIndex - 1;
    request.proposedName = settings.FileName;
    request.defaultSuffix = settings.DefaultExt;
    request.save = save;
    request.fileMustExist = (settings.Flags & CommonDialog::FileMustExist) != 0;
    request.overwritePrompt = (settings.Flags & CommonDialog::OverwritePrompt) != 0;
    return GlobalX::RunFileDialog(request, owner).path;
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
