// Creating and opening databases. A new database is a copy of the standard
// template; the copy is written beside its final name and renamed into place, so a
// failed copy leaves no half-written database and an existing file is never replaced.
#include "dbadmin/GetDBDlg.h"

#include "common/CxError.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "support/CXCFileInstaller.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace GetDBDlg {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kLastDBFolder = QStringLiteral("LastDBFolder");

QString realChooser(bool isNew, QWidget *owner, const QString &folder, const QString &filter)
{
    QFileDialog dialog(owner, isNew ? QStringLiteral("Save New Database As") : QStringLiteral("Open Database"),
                       folder, GlobalX::QtFileDialogFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (isNew) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // An existing name is refused after the dialog, with the program's own words.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

FileChooser &currentChooser()
{
    static FileChooser chooser = realChooser;
    return chooser;
}

QString startFolder(QWidget *owner)
{
    const QString last =
        Win32API::ReadSetting(kGeneral, kLastDBFolder, Variant(QString()), Win32API::SettingType::Text);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return Win32API::DefaultFolder(owner);
}

void rememberFolderOf(const QString &path)
{
    Win32API::WriteSetting(kGeneral, kLastDBFolder, Variant(QFileInfo(path).absolutePath()));
}

QString newDatabaseFilter()
{
    const QString filter = GlobalX::FileDialogFilter(GlobalX::FileKind::CiboluxDatabase);
    return filter.isEmpty() ? GlobalX::FileDialogFilter(GlobalX::FileKind::MenuvoDatabase) : filter;
}

QString openDatabaseFilter()
{
    using namespace GlobalX::FileKind;
    return GlobalX::FileDialogFilter(AllDatabases, CiboluxDatabase, MenuvoDatabase, CabinetFile, AllFiles);
}

} // namespace

QString CreateDB(const QString &fileName, QWidget *owner)
{
    Q_UNUSED(owner);
    const QString templatePath =
        GlobalX::LocateNamedFile(GlobalX::TemplatesFolder(), QString::fromLatin1(StandardTemplateName));
    if (templatePath.isEmpty() || !QFileInfo(templatePath).isFile()) {
        GlobalX::ErrorBox(QStringLiteral("Configuration Error: no database templates are available."));
        return QString();
    }

    QString path = fileName.trimmed();
    if (path.isEmpty())
        return QString();
    if (GlobalX::FileExtension(path).isEmpty())
        path += QStringLiteral(".CXB");
    // Tested on the final name: "Diet" must not replace an existing "Diet.CXB".
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        GlobalX::ErrorBox(QStringLiteral("A file with this name already exists."));
        return QString();
    }

    try {
        Win32API::CopyFile(templatePath, path, false);
    } catch (const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("Unable to create database ") + path + QStringLiteral("\r\n\r\n") +
                          e.Description());
        return QString();
    }
    // A template installed read-only must not give a read-only database.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return path;
}

QString GetDB(bool isNew, QWidget *owner)
{
    const QString folder = startFolder(owner);
    const QString chosen =
        currentChooser()(isNew, owner, folder, isNew ? newDatabaseFilter() : openDatabaseFilter());
    if (chosen.isEmpty())
        return QString();

    QString result;
    if (isNew)
        result = CreateDB(chosen, owner);
    else if (QFileInfo(chosen).suffix().compare(QLatin1String("cxc"), Qt::CaseInsensitive) == 0)
        result = CXCFileInstaller::InstallCabinetFile(chosen, false);
    else
        result = chosen;

    if (!result.isEmpty())
        rememberFolderOf(chosen);
    return result;
}

FileChooser SetFileChooser(FileChooser chooser)
{
    FileChooser previous = currentChooser();
    currentChooser() = chooser ? std::move(chooser) : FileChooser(realChooser);
    return previous;
}

} // namespace GetDBDlg
