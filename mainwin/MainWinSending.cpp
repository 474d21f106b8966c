// The main window's side: passing the open database on. A cabinet of it goes
// by mail through the desktop's mail program, a copy onto a drive, and the
// database is published as a data source or as labelling information through
// the session's wizards.
#include "mainwin/MainWin.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/CommonDialog.h"
#include "mainwin/DatabaseSending.h"
#include "mainwin/MainWinClock.h"
#include "mainwin/rules/DatabaseFileNames.h"
#include "common/ShellServices.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/ChangeReports.h"
#include "docx/NewFile.h"
#include "session/DBClass.h"
#include "session/ExportPublishing.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSendingModule = QStringLiteral("MainWin3");
constexpr int32_t kProcSendingCommand = 211401;
// The one name serves both to recognise the array's clicks in setUpSending and to look up the
// clicked entry in RemovableDevice_Click, so the two cannot drift apart.
const QString kRemovableDevice = QStringLiteral("RemovableDevice");

// The hourglass and an empty status text at the end of a step, also when it fails.
class BusyWithStatus {
public:
    // Leaves the status text alone; the methods set their own messages after the guard is made,
    // and the destructor clears the last of them.
    explicit BusyWithStatus(MainWin *window) : window_(window) { GlobalX::SetBusy(window_, true); }
    ~BusyWithStatus()
    {
        GlobalX::SetBusy(window_, false);
        window_->SetStatusMsg(QString());
    }
    // A copy would end the busy state a second time, and too early, when the first of the two is
    // destroyed.
    BusyWithStatus(const BusyWithStatus &) = delete;
    BusyWithStatus &operator=(const BusyWithStatus &) = delete;

private:
    MainWin *window_;
};

// No open session counts as a SQL Server database, so the methods that test this also stop when
// there is no session to copy from.
bool isSqlServer(DBCC *db)
{
    const ::DBClass *session = db->DBClass();
    return !session || session->IsSQLServerDatabase();
}

} // namespace

void MainWin::setUpSending()
{
    // The command's name also yields the procedure name given to RunEntryPoint:
    // "PublishLabelInfoCmd" becomes "PublishLabelInfoCmd_Click".
    const std::pair<const char *, void (MainWin::*)()> commands[] = {
        {"PackAndSendEmailCmd", &MainWin::PackAndSendEmailCmd_Click},
        {"PackAndSendToSenderCmd", &MainWin::PackAndSendToSenderCmd_Click},
        {"PublishAsDataSource", &MainWin::PublishAsDataSource_Click},
        {"PublishLabelInfoCmd", &MainWin::PublishLabelInfoCmd_Click},
    };
    for (const auto &[name, handler] : commands) {
        const QString procName = QLatin1String(name) + QStringLiteral("_Click");
        // The name and handler are captured by value because the connection outlives this loop.
        connect(Command(QLatin1String(name)), &QAction::triggered, this, [this, procName, handler = handler] {
            DebugMod::RunEntryPoint(kProcSendingCommand, kSendingModule, procName, [this, handler] { (this->*handler)(); });
        });
    }
    // "&Folder or Device" has no action.
    connect(this, &MainWin::ControlArrayClick, this, [this](const QString &array, int index) {
        // The signal carries the name of the array clicked, so clicks of other arrays pass by here
        // without effect.
        if (array == kRemovableDevice)
            DebugMod::RunEntryPoint(kProcSendingCommand, kSendingModule, QStringLiteral("RemovableDevice_Click"),
                                    [this, index] { RemovableDevice_Click(index); });
    });
}

// True means go on. The question is asked only for a published database; for others the left side
// already decides and no box appears.
bool MainWin::confirmSendingPublished()
{
    return !db_->IsPublishedDatabase() || GlobalX::AskYesNo(DatabaseFileNames::PublishedDatabaseWarning());
}

void MainWin::PackAndSendEmailCmd_Click()
{
    // Tested before MailDatabase so that the user is not asked about publishing or saving for a
    // database that cannot be sent this way.
    if (isSqlServer(db_)) {
        WER::ReportAssert(false, QStringLiteral("MW8272387"));
        return;
    }
    MailDatabase(QString());
}

void MainWin::PackAndSendToSenderCmd_Click()
{
    MailDatabase(db_->SenderEmailAddress());
}

void MainWin::MailDatabase(const QString &recipient)
{
    if (!confirmSendingPublished())
        return;
    bool cancel = false;
    // The save comes before the cabinet is reserved, so a cancel here leaves no file behind.
    SaveChanges(cancel, true);
    if (cancel)
        return;
    // PackAndSendToSenderCmd_Click comes here without testing the database kind, so this test must
    // stay although the other command has already made it.
    if (isSqlServer(db_)) {
        WER::ReportAssert(false, QStringLiteral("MW82723873"));
        return;
    }
    // Made after the questions, so the hourglass does not show during them; from here on each
    // return restores the cursor and clears the status text.
    BusyWithStatus busy(this);
    const QString databasePath = db_->DatabasePath();
    const QString unableToSend = QStringLiteral("Unable to send email.\r\n");
    // Reserved with exclusive creation, so that an earlier cabinet of the day is
    // never replaced and no other name can be slipped in its place.
    const QString cabinet = DatabaseFileNames::ReserveCabinetFile(
        Win32API::TempFolder(), DatabaseFileNames::CabinetBaseName(databasePath, MainWinClock::Now().date()));
    if (cabinet.isEmpty()) {
        GlobalX::ErrorBox(unableToSend + QStringLiteral("The temporary folder cannot take the database cabinet."));
        return;
    }
    SetStatusMsg(QStringLiteral("Preparing database..."));
    // The call returns no result, so the size of the reserved file is the only sign of success
    // used below.
    CopyDatabaseToFile(cabinet);
    // The copy has said why it failed; a message without its attachment is no use.
    if (QFileInfo(cabinet).size() == 0) {
        // The reservation itself left an empty file, which would otherwise remain in the temporary
        // folder after a failed copy.
        QFile::remove(cabinet);
        return;
    }
    SetStatusMsg(QStringLiteral("Preparing mail message..."));
    const DatabaseFileNames::MailMessage message =
        DatabaseFileNames::DatabaseMailMessage(GlobalX::ProductTitle(), recipient, cabinet, databasePath);
    SetStatusMsg(QString());
    QString error;
    if (!InstalledDatabaseSending().ComposeMail(message, error))
        GlobalX::ErrorBox(unableToSend + error);
    // The cabinet stays for the mail program, which attaches it when the user sends.
}

void MainWin::RemovableDevice_Click(int index)
{
    if (isSqlServer(db_)) {
        WER::ReportAssert(false, QStringLiteral("MW827238734"));
        return;
    }
    if (!confirmSendingPublished())
        return;
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    // The menu entry keeps the drive's root path as its data. An index without an entry, or an
    // entry without a path, ends the command quietly.
    const QAction *entry = ControlArrayEntry(kRemovableDevice, index);
    const QString driveRoot = entry ? entry->data().toString() : QString();
    if (driveRoot.isEmpty())
        return;
    // Asks again after each Yes until the drive is ready; a No gives up before the file dialog
    // opens.
    while (!InstalledDatabaseSending().IsDriveReady(driveRoot))
        if (!GlobalX::AskYesNo(DatabaseFileNames::DriveNotReadyQuestion(driveRoot)))
            return;
    QDir::setCurrent(driveRoot);

    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Save  As");
    dialog.FileName = DatabaseFileNames::DriveCopyPath(
        driveRoot, DatabaseFileNames::CabinetBaseName(db_->DatabasePath(), MainWinClock::Now().date()));
    dialog.InitDir = driveRoot;
    // OverwritePrompt is left out because the method asks about an existing file itself below;
    // with the flag the user could be asked twice.
    dialog.Flags = CommonDialog::HideReadOnly;
    dialog.Filter = QStringLiteral("Cibolux Database Cabinet (*.CXC)|*.CXC");
    dialog.ShowSave(this);
    const QString chosen = dialog.FileName;
    // An empty name means no file was chosen, so nothing is deleted or written.
    if (chosen.isEmpty())
        return;
    const QFileInfo existing(chosen);
    // exists() follows a link and is false when its target is missing, so isSymLink() is needed to
    // catch a dangling link too; otherwise the copy could be written through it.
    if (existing.exists() || existing.isSymLink()) {
        if (!GlobalX::AskYesNo(QStringLiteral("A file with this name already exists. Delete?"), QStringLiteral("Delete")))
            return;
        // Only that file: a name holding "*" or "?" is a name here, not a pattern.
        if (!QFile::remove(chosen))
            throw CxError(CxErr::PermissionDenied);
    }
    BusyWithStatus busy(this);
    SetStatusMsg(QStringLiteral("Preparing database..."));
    CopyDatabaseToFile(chosen);
}

void MainWin::PublishAsDataSource_Click()
{
    ::DBClass *session = db_->DBClass();
    // Without a session, or when PublishData returns false, the status line is left as it was.
    if (!session || !session->PublishData())
        return;
    // The wizard closes once the file is written: the status line says where.
    const QString file = InstalledExportPublishing().PublishedFile(*session);
    // No BusyWithStatus is used in this method: its destructor would wipe this text as soon as it
    // was set.
    if (!file.isEmpty())
        SetStatusMsg(QStringLiteral("Published the data source ") + QDir::toNativeSeparators(file) +
                     QLatin1Char('.'));
}

void MainWin::PublishLabelInfoCmd_Click()
{
    bool cancel = false;
    // A cancelled save also cancels the publishing.
    SaveChanges(cancel, true);
    if (!cancel)
        db_->PublishLabellingInfo();
}

void MainWin::ShowPublishedChangesCmd_Click()
{
    // This command takes the published state from the database control, whereas
    // ShowPLIChanges_Click asks the session; the rest is shared.
    showPublishedChanges(db_->IsPublishedDatabase(), QStringLiteral("ShowPublishedChangesCmd_Click"));
}

void MainWin::ShowPLIChanges_Click()
{
    ::DBClass *session = db_->DBClass();
    // Without a session this is false, which leads to the "has not been published" message.
    showPublishedChanges(session && session->IsPublishedDatabase(), QStringLiteral("ShowPLIChanges_Click"));
}

void MainWin::showPublishedChanges(bool isPublished, const QString &procedureName)
{
    // The body captures by reference, so it relies on RunEntryPoint running it before returning,
    // as closeEvent does for its cancel flag.
    DebugMod::RunEntryPoint(kProcSendingCommand, kSendingModule, procedureName, [&] {
        repaint();
        ::DBClass *session = db_->DBClass();
        if (!isPublished || !session) {
            GlobalX::InformationBox(QStringLiteral("This database has not been published."));
            return;
        }
        Server *server = SharedServer();
        // The registry is keyed by the publish ID as text. This test must precede the Item call
        // below, which uses the same key and dereferences the result.
        if (!server || !server->Registry().Exists(db_->PublishID().ToString())) {
            // For a database named "Diet" located in "/data" the message asks for Diet.CXS to be
            // copied to the folder /data; for a SQL Server database the folder is given as
            // APPDATA.
            const QString folder = session->IsSQLServerDatabase() ? QStringLiteral("APPDATA") : session->DatabaseLocation();
            GlobalX::ErrorBox(QStringLiteral("The datasource associated with this database cannot be found. ") +
                              QStringLiteral("To continue the file ") + session->DatabaseName() +
                              QStringLiteral(".CXS will need to be copied ") + QStringLiteral("to the folder ") +
                              folder + QStringLiteral("."));
            return;
        }
        // A new file named after the data source, in the user's documents
        // folder, made exclusively so that nothing planted there is written
        // through.
        Docx::FileFailure failure;
        const QString reportPath =
            Docx::NewChangesReportFile(server->Registry().Item(db_->PublishID().ToString())->name(), QStringLiteral("htm"),
                                       &failure);
        // An empty path means no report file was made, and failure then selects the message.
        if (reportPath.isEmpty()) {
            GlobalX::ErrorBox(Docx::ChangesReportFailureMessage(failure));
            return;
        }
        {
            // The inner block ends the busy state before the finished report is opened, and also
            // if the comparison throws.
            BusyWithStatus busy(this);
            ChangeReports::CompareToDatasource(*session, reportPath);
        }
        Win32API::OpenReportForUser(reportPath);
    });
}
