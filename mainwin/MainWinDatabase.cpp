// The main window's side: switching to another database (the previous one
// taken back when the new one does not open), copying the open one to a file
// or a cabinet, and the end of an interview on a web database: its commit to
// the server and the fresh server database for the next one.
#include "mainwin/MainWin.h"

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/ShellServices.h"
#include "common/CommandLine.h"
#include "common/diagnostics/WER.h"
#include "curation/keywords/widgets/EditKeywordsFrm.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWinDatabaseCommands.h"
#include "mainwin/rules/ClosingQuestion.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

namespace {

const QString kDatabaseGeneral = QStringLiteral("General");
const QString kDatabaseCRLF = QStringLiteral("\r\n");

// The hourglass for one step, off again however the step ends.
class DatabaseHourglass {
public:
    explicit DatabaseHourglass(QWidget *window) : window_(window) { GlobalX::SetBusy(window_, true); }
    ~DatabaseHourglass() { GlobalX::SetBusy(window_, false); }
    DatabaseHourglass(const DatabaseHourglass &) = delete;
    DatabaseHourglass &operator=(const DatabaseHourglass &) = delete;

private:
    QWidget *window_;
};

// A server address may name a database that is no file here.
bool mayOpen(const QString &path)
{
    return MainModule::IsUrl(path) || GlobalX::IsServerPath(path) || GlobalX::FileExists(path);
}

} // namespace

bool MainWin::isOpenOn(const QString &path) const
{
    // The control keeps the session it had when a new path does not open, so
    // its error flag alone does not tell; the path it took does.
    return !path.isEmpty() && db_->DatabasePath() == path && !db_->iserror() && hasOpenDatabase();
}

bool MainWin::OpenDatabase(const QString &path)
{
    if (!mayOpen(path)) {
        GlobalX::InformationBox(QStringLiteral("File ") + path + QStringLiteral(" does not exist."));
        return false;
    }
    const QString name = GlobalX::IsServerPath(path) ? GlobalX::ServerPathCatalog(path) : path;
    SetStatusMsg(QStringLiteral("Opening ") + name + QStringLiteral("..."));
    bool opened = false;
    {
        DatabaseHourglass busy(this);

        // The open document is let go first: a new one of the current database
        // (none when that database could not be reopened after a change).
        if (hasOpenDatabase())
            doc_->OpenDoc(db_->StartUpTemplateID(), true);
        RefreshLabelCommands();
        ShowLabelWindow(false);
        // The keyword editor and the food matching work on the session that is
        // about to end: they close, the grid's unsaved edits going with it as
        // they do whenever it is closed, the matching's ticks stored first.
        if (keywordsWin_)
            keywordsWin_->close();
        if (FDDBuilder *matching = FDDBuilder::OpenWindow())
            matching->close();
        const QString fallback = db_->DatabasePath();

        db_->SetDatabasePath(path);
        opened = isOpenOn(path);
        if (!opened) {
            // The session has said why; the previous database takes its place.
            db_->SetDatabasePath(fallback);
            if (!isOpenOn(fallback)) {
                GlobalX::InformationBox(QStringLiteral("Cannot re-open database ") + path + kDatabaseCRLF +
                                        kDatabaseCRLF + QStringLiteral("Cibolux will be close."));
                SetStatusMsg(QString());
                hide();
                RequestClose(MainWinRules::CloseCause::Program);
                return false;
            }
        }

        ::DBClass *session = db_->DBClass();
        if (session->IsUpgradeReport())
            Win32API::OpenForUser(session->UpgradeReportPath());
        MakeCurrentNutrients(session->Nutrients());
        GlobalX::SetDatabasePath(db_->DatabasePath());
        history_.Clear();

        const int32_t recall = session->Default24HourRecall();
        // The next interview's database opens at its recall, for the interview
        // when the program runs interviews.
        if (recall != -1)
            doc_->OpenDoc(recall, false, MainModule::InterviewMode);
        else
            doc_->OpenDoc(db_->StartUpTemplateID(), true);
        SetCaption();
        RefreshCommandState();
        AddRecentDatabase(db_->DatabasePath());
        SetStatusMsg(QString());
    }
    // Unasked, a run that could only say a template is missing stays away: the
    // user hears of it when starting one.
    if (IsAutoSynchronise() && db_->IsLinked().ToBool() && db_->ReadyToSynchroniseUnasked())
        DoSynchronise(false);
    return opened;
}

void MainWin::CopyDatabaseToFile(const QString &targetPath)
{
    setEnabled(false);
    struct EnableAgain {
        MainWin *window;
        ~EnableAgain() { window->setEnabled(true); }
    } enableAgain{this};
    DatabaseHourglass busy(this);
    if (GlobalX::FileExtension(targetPath).compare(QLatin1String("CXC"), Qt::CaseInsensitive) == 0) {
        db_->CreateCABFile(targetPath);
    } else if (::DBClass *session = db_->DBClass()) {
        // The copy reports its own failure.
        bool success = false;
        session->CopyDatabase(targetPath, success, false);
    }
}

bool MainWin::SaveToServer()
{
    MainWinDatabaseCommands &server = InstalledMainWinDatabaseCommands();
    bool cancel = false;
    // A local interview database (the developer's own file) has no server to
    // commit to: the interview is saved and goes no further.
    if (!server.IsWebDatabase(*db_)) {
        DatabaseHourglass busy(this);
        Save(cancel);
        return false;
    }
    {
        DatabaseHourglass busy(this);
        Save(cancel);
    }
    // An interview whose document is not saved is not committed, and its
    // recovery keys stay for the next start.
    if (cancel)
        return false;
    bool success = false;
    {
        DatabaseHourglass busy(this);
        server.SaveChangesToWeb(*db_, success, this);
    }
    Win32API::WriteSetting(kDatabaseGeneral, QStringLiteral("RecoverDBPath"), Variant(QString()));
    Win32API::WriteSetting(kDatabaseGeneral, QStringLiteral("RecoverType"), Variant(QString()));
    SetCaption();
    return success;
}

bool MainWin::StartNextInterview()
{
    MainWinDatabaseCommands &server = InstalledMainWinDatabaseCommands();
    const QString before = server.LocalPath(*db_);
    bool success = false;
    {
        DatabaseHourglass busy(this);
        success = CreateServerDatabase();
    }
    const bool moved = !DatabaseControls::SameDatabase(before, server.LocalPath(*db_));
    if (success)
        WER::ReportAssert(moved, QStringLiteral("MW983498433554"));
    else
        WER::ReportAssert(!moved, QStringLiteral("MW983498348112"));
    SetCaption();
    return success;
}

bool MainWin::CreateServerDatabase()
{
    WER::ReportAssert(IsInterviewMode(), QStringLiteral("MW87238723"));
    QString path;
    bool success = false;
    SetStatusMsg(QStringLiteral("Creating..."));
    {
        DatabaseHourglass busy(this);
        InstalledMainWinDatabaseCommands().CreateCXZDatabase(*db_, path, success);
    }
    SetStatusMsg(QString());
    if (success && !OpenDatabase(path)) {
        // The previous database is open again (or the window has closed).
        if (isVisible())
            GlobalX::InformationBox(QStringLiteral("Unable to open the new server database ") + path +
                                    QStringLiteral("."));
        success = false;
    }
    return success;
}
