// The main window's side: the commands that act on the database file as a
// whole. A new database is a copy of a template, an opened cabinet is installed,
// a backup is a copy of the open database under a dated name that no earlier
// file has; compacting, the properties dialog and the utilities window belong
// to the session and the database dialogs.
#include "mainwin/MainWin.h"

#include "common/CxError.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbadmin/GetDBDlg.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/widgets/DBUtilsFrm.h"
#include "mainwin/CommonDialog.h"
#include "mainwin/MainWinClock.h"
#include "mainwin/rules/DatabaseFileNames.h"
#include "common/FileListClass.h"
#include "session/DBClass.h"
#include "session/DatabaseFiles.h"
#include "support/CXCFileInstaller.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

const QString kDatabaseFilesModule = QStringLiteral("MainWin3");
constexpr int32_t kProcDatabaseFileCommand = 211301;
const QString kBackupFolder = QStringLiteral("BackupFolder");
const QString kAlreadyExists = QStringLiteral("A file with this name already exists.");

// The hourglass for the scope of a step, also when the step fails.
class Busy {
public:
    explicit Busy(QWidget *window) : window_(window) { GlobalX::SetBusy(window_, true); }
    ~Busy() { GlobalX::SetBusy(window_, false); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    QWidget *window_;
};

bool nameIsTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

void MainWin::setUpDatabaseFiles()
{
    const std::pair<const char *, void (MainWin::*)()> commands[] = {
        {"NewDBCmd", &MainWin::NewDBCmd_Click},
        {"OpenDBCmd", &MainWin::OpenDBCmd_Click},
        {"FileDatabasePropertiesCmd", &MainWin::FileDatabasePropertiesCmd_Click},
        {"BackupCmd", &MainWin::BackupCmd_Click},
        {"ToolsCompactDatabase", &MainWin::ToolsCompactDatabase_Click},
        {"ToolsQueryWithAccessCmd", &MainWin::ToolsQueryWithAccessCmd_Click},
        {"Utilities", &MainWin::Utilities_Click},
    };
    for (const auto &[name, handler] : commands) {
        const QString procName = QLatin1String(name) + QStringLiteral("_Click");
        connect(Command(QLatin1String(name)), &QAction::triggered, this, [this, procName, handler = handler] {
            DebugMod::RunEntryPoint(kProcDatabaseFileCommand, kDatabaseFilesModule, procName,
                                    [this, handler] { (this->*handler)(); });
        });
    }
}

QString MainWin::newDatabaseStartFolder()
{
    // A folder that already holds databases of this variant is where the user works.
    const QString pattern = MainModule::IsCibolux() ? QStringLiteral("*.CXB") : QStringLiteral("*.MVB");
    const QDir current = QDir::current();
    if (!current.entryList({pattern}, QDir::Files).isEmpty())
        return current.absolutePath();
    const QString folder = GlobalX::FolderOfFile(db_->DatabasePath());
    QDir::setCurrent(folder);
    return folder;
}

void MainWin::NewDBCmd_Click()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    const QString templatePath = GetDBDlg::GetDBTemplate(
        QStringLiteral("New Database"), QStringLiteral("Select the type of database you want to create:"), this);
    if (templatePath.isEmpty())
        return;
    repaint();

    const int32_t filterKind = DatabaseFileNames::NewDatabaseFilterKind(templatePath);
    if (filterKind == 0) {
        GlobalX::ShowError(DatabaseFileNames::UnknownTemplateMessage(templatePath), QString());
        return;
    }
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Save New Database As");
    dialog.Flags = CommonDialog::PathMustExist | CommonDialog::HideReadOnly;
    dialog.Filter = GlobalX::FileDialogFilter(filterKind);
    dialog.InitDir = newDatabaseStartFolder();

    QString target;
    for (;;) {
        dialog.ShowSave(this);
        if (dialog.FileName.isEmpty())
            return;
        target = DatabaseFileNames::NewDatabaseTarget(dialog.FileName);
        if (!nameIsTaken(target))
            break;
        GlobalX::ErrorBox(kAlreadyExists);
    }

    if (FileListClass::SamePath(db_->DatabasePath(), templatePath)) {
        GlobalX::ShowError(QStringLiteral("The template is already open.\r\n\r\nYou will need to close it first."),
                           QString());
        return;
    }
    if (!QFileInfo(templatePath).isFile()) {
        WER::ReportAssert(false, QStringLiteral("MW82738271837"));
        return;
    }
    try {
        Busy busy(this);
        Win32API::CopyFile(templatePath, target, false);
    } catch (const CxError &e) {
        QString text = e.Description();
        if (e.Number() == CxErr::PermissionDenied)
            text += QStringLiteral(". The database template is already open or locked by another user.");
        GlobalX::ShowError(text, QString());
        return;
    }
    // A template installed read-only must not give a read-only database.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    OpenDatabase(target);
}

void MainWin::OpenDBCmd_Click()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    using namespace GlobalX::FileKind;
    CommonDialog dialog;
    dialog.Filter = GlobalX::FileDialogFilter(
        AllDatabases, CiboluxDatabase | MenuvoDatabase | CabinetFile | AllFiles | AllTemplates);
    dialog.FilterIndex = 1;
    dialog.DialogTitle = QStringLiteral("Open Database");
    dialog.InitDir = GlobalX::FolderOfFile(db_->DatabasePath());
    dialog.Flags = CommonDialog::Explorer | CommonDialog::FileMustExist | CommonDialog::PathMustExist |
                   CommonDialog::HideReadOnly;
    dialog.ShowOpen(this);
    const QString chosen = dialog.FileName;
    if (chosen.isEmpty())
        return;
    if (dialog.Flags & CommonDialog::ReadOnlyChecked) {
        GlobalX::ErrorBox(QStringLiteral("Cannot open a read-only database."));
        return;
    }
    if (!DatabaseFileNames::IsCabinetPath(chosen)) {
        OpenDatabase(chosen);
        return;
    }
    // The installer reports its own failures; a database it installed opens.
    QString installed;
    if (CXCFileInstaller::ExtractAndInstall(chosen, installed) && !installed.isEmpty())
        OpenDatabase(installed);
}

void MainWin::BackupCmd_Click()
{
    ::DBClass *session = db_->DBClass();
    if (!session || session->IsSQLServerDatabase()) {
        WER::ReportAssert(false, QStringLiteral("MW3923928"));
        return;
    }
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    // What the status line said of an earlier backup is not this one's word.
    SetStatusMsg(QString());

    const QString databasePath = db_->DatabasePath();
    QString folder = db_->GetUserSetting(QString(), kBackupFolder, Variant(QString()), Win32API::SettingType::Text);
    if (!folder.isEmpty() && !Win32API::FolderExists(folder))
        folder.clear();
    if (folder.isEmpty()) {
        folder = DatabaseFileNames::DefaultBackupFolder(databasePath, GlobalX::ProductTitle());
        if (!Win32API::FolderExists(folder))
            Win32API::CreateFolder(folder, false);
    }
    QDir::setCurrent(folder);

    // The backup is a copy of the database under the database's own
    // extension (a name typed without one gets it), or a cabinet of the
    // database when the name ends in ".CXC"; cabinets are offered second, and
    // not for a Menuvo database.
    const QString extension = DatabaseFileNames::BackupExtension(databasePath, Win32API::DatabaseExtension());
    QString filter = DatabaseFileNames::BackupFilter(extension);
    if (session->DatabaseApplicationEdition() != 1) {
        const QString cabinets = GlobalX::FileDialogFilter(GlobalX::FileKind::CabinetFile);
        if (!cabinets.isEmpty())
            filter += QLatin1Char('|') + cabinets;
    }
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Backup Database To");
    dialog.Flags = CommonDialog::PathMustExist;
    dialog.InitDir = folder;
    dialog.FileName = DatabaseFileNames::OfferedBackupName(folder, databasePath, MainWinClock::Now(), extension);
    // The name accepted as offered is written as the database's own files are.
    dialog.DefaultExt = extension.mid(1);
    dialog.Filter = filter;
    dialog.ShowSave(this);
    const QString chosen = DatabaseFileNames::BackupTarget(dialog.FileName, extension);
    if (chosen.isEmpty())
        return;
    // Backups never replace an earlier file.
    if (nameIsTaken(chosen)) {
        GlobalX::InformationBox(DatabaseFiles::BackupNameTakenMessage(chosen));
        return;
    }
    const bool cabinet = DatabaseFileNames::IsCabinetPath(chosen);
    if (cabinet) {
        // The name is taken for the cabinet at once, with exclusive creation,
        // so that no file that comes meanwhile is replaced by it.
        QFile reserved(chosen);
        if (!reserved.open(QIODevice::NewOnly)) {
            if (nameIsTaken(chosen))
                GlobalX::InformationBox(DatabaseFiles::BackupNameTakenMessage(chosen));
            else
                GlobalX::ErrorBox(QStringLiteral("Unable to copy database: ") + reserved.errorString());
            return;
        }
    }

    bool written = false;
    {
        Busy busy(this);
        SetStatusMsg(QStringLiteral("Backing up database..."));
        setEnabled(false);
        struct EnableAgain {
            MainWin *window;
            ~EnableAgain()
            {
                window->setEnabled(true);
                window->SetStatusMsg(QString());
            }
        } enableAgain{this};
        if (cabinet) {
            // The cabinet build says itself why it failed; the name it was
            // given is freed again then.
            CopyDatabaseToFile(chosen);
            written = QFileInfo(chosen).size() > 0;
            if (!written)
                QFile::remove(chosen);
        } else {
            written = session->WriteBackupCopy(chosen);
        }
    }
    db_->SaveUserSetting(QString(), kBackupFolder,
                         Variant(DatabaseFileNames::BackupFolderToRemember(chosen, databasePath)));
    if (written)
        SetStatusMsg(DatabaseFileNames::BackedUpStatus(chosen));
}

void MainWin::ToolsCompactDatabase_Click()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    ::DBClass *session = db_->DBClass();
    if (!session)
        return;
    const QString path = db_->DatabasePath();
    // What the status line said of an earlier run is not this run's word: a
    // refused or declined compaction leaves it empty.
    SetStatusMsg(QString());
    const bool compacted = session->Compact(false, this);
    // The database did not open again after compacting: the window's own open
    // tries it, falls back, and ends the program when nothing opens.
    if (db_->iserror())
        OpenDatabase(path);
    else if (compacted)
        SetStatusMsg(DatabaseFileNames::CompactedStatus(path));
}

void MainWin::FileDatabasePropertiesCmd_Click()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    ::DBClass *session = db_->DBClass();
    if (!session)
        return;
    bool cancelled = true;
    session->ShowPropertiesDlg(this, cancelled, 1, QString());
    repaint();
    raise();
    activateWindow();
    if (cancelled)
        return;
    Busy busy(this);
    RefreshDoc(false);
}

void MainWin::ToolsQueryWithAccessCmd_Click()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    const QString access = Win32API::GetAppPath(QStringLiteral("MSACCESS.EXE"));
    if (access.isEmpty())
        return;
    Win32API::StartProgram(access, {db_->DatabasePath()});
}

void MainWin::Utilities_Click()
{
    ::DBClass *session = db_->DBClass();
    if (!session)
        return;
    // Modeless and owned; a run takes the session open at the time of the click.
    auto *window = new DBUtilsFrm(this, [db = QPointer<DBCC>(db_)]() { return db ? db->DBClass() : nullptr; });
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Init(*session);
    window->show();
}
