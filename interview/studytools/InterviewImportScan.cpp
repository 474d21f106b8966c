// The importer's scan of the review folders, the interview identifier, the test
// for an interview already imported, and the copy of one interview database.
#include "interview/studytools/InterviewImportScan.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/Workspace.h"
#include "interview/studytools/InterviewFlagReport.h"
#include "session/DBClass.h"
#include "session/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace InterviewImport {

bool ScansEveryReviewFolder(const QString &databaseName)
{
    return databaseName.endsWith(QStringLiteral("all"), Qt::CaseInsensitive);
}

bool IsScannedReviewFolder(const QString &folderName, bool everyReviewFolder)
{
    // The front entry of the list is the one folder scanned for an ordinary database, so
    // reordering ReviewFolderNames changes which interviews such a database takes.
    for (const QString &review : ReviewFolderNames)
        if (folderName.compare(review, Qt::CaseInsensitive) == 0)
            return everyReviewFolder || review == ReviewFolderNames.front();
    return false;
}

bool IsInterviewDatabaseFile(const QString &path)
{
    const QFileInfo file(path);
    // A file called just ".CXB" has the right suffix but an empty base name; it would give an
    // empty identifier, so it is refused.
    if (file.suffix().compare(QLatin1String("CXB"), Qt::CaseInsensitive) != 0 || file.completeBaseName().isEmpty())
        return false;
    // The kind is looked up only for files whose name has passed, and a file of another kind
    // renamed to ".CXB" is left out here.
    const DAODBEngine::FileKind kind = DAODBEngine::KindOfFile(path);
    return kind == DAODBEngine::FileKind::Sqlite || kind == DAODBEngine::FileKind::Access;
}

// Drops only the last extension: "A12.v2.CXB" gives "A12.v2". IsInterviewImported compares this
// text with the stored descriptions, so another way of forming it would make interviews imported
// earlier look new.
QString InterviewIdentifier(const QString &path)
{
    // Taken by Linux rules: a "\" or ":" in a file name is part of the name.
    return QFileInfo(path).completeBaseName();
}

QDateTime CreationDate(const QString &path)
{
    const QFileInfo file(path);
    const QDateTime born = file.birthTime();
    return born.isValid() ? born : file.lastModified();
}

} // namespace InterviewImport

namespace {

// The copy of one interview database in the per-user temporary folder, in a
// new file no one else could have made; closed and deleted however the
// import ends. Its path is told as soon as it has one.
class InterviewWorkingCopy {
public:
    // Copies first, then opens the copy. pathOut is set only once the copy exists, so it stays as
    // the caller passed it when copying fails.
    InterviewWorkingCopy(const QString &source, QString &pathOut)
    {
        const QString folder = Win32API::TempFolder();
        if (folder.isEmpty())
            throw CxError(CxErr::PathNotFound, QStringLiteral("there is no private temporary folder"));
        for (int attempt = 0;; ++attempt) {
            const QString candidate = folder + QStringLiteral("interview-") +
                                      QString::number(QRandomGenerator::global()->generate64(), 36) +
                                      QStringLiteral(".CXB");
            try {
                DatabaseFiles::CopyToNewFile(source, candidate);
                path_ = candidate;
                pathOut = candidate;
                break;
            } catch (const CxError &e) {
                // Only a name that is already taken is worth another random try. Attempts run from
                // 0 to 20, so the 21st collision is passed on, as is any other error at once.
                if (e.Number() != CxErr::FileAlreadyExists || attempt >= 20)
                    throw;
            }
        }
        try {
            database_ = DAODBEngine::OpenDatabase(path_, false, false, false);
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the file has
            // to be deleted here.
            QFile::remove(path_);
            throw;
        }
    }
    ~InterviewWorkingCopy()
    {
        // The destructor also runs while an import error is unwinding, when a second exception
        // leaving it would end the program.
        try {
            if (database_)
                database_->CloseDB();
        } catch (...) {
            // The file goes below whatever the close said.
        }
        // This object's hold on the database is given up before its file is deleted.
        database_.reset();
        QFile::remove(path_);
    }
    // A second object with the same path would close the database and delete the file while the
    // first still uses them.
    InterviewWorkingCopy(const InterviewWorkingCopy &) = delete;
    InterviewWorkingCopy &operator=(const InterviewWorkingCopy &) = delete;

    MyDatabase &Database() const { return *database_; }

private:
    QString path_;
    std::shared_ptr<MyDatabase> database_;
};

} // namespace

// The path is read through mSession because the parameter has been moved from by then; this relies
// on mSession being declared before mDatabasePath. The session must not be null, and the engine is
// held by reference, so it must outlive the run.
InterviewImportRun::InterviewImportRun(std::shared_ptr<DBClass> session, const QString &sourceFolder,
                                       InterviewCopyEngine &engine)
    : mSession(std::move(session)), mDatabasePath(mSession->DatabasePath()), mSourceFolder(sourceFolder),
      mEngine(engine)
{
}

// Comparing the path as well catches a session that has since opened a different database.
bool InterviewImportRun::SessionStillOpen() const
{
    return mSession->DB() && mSession->DatabasePath() == mDatabasePath;
}

void InterviewImportRun::message(const QString &text)
{
    // The sink is optional, and calling an empty std::function would throw.
    if (mMessageSink)
        mMessageSink(text);
}

void InterviewImportRun::Scan()
{
    // Set before the question, so a No or a missing source folder also counts as scanned, with
    // nothing pending.
    mScanned = true;
    if (GlobalX::AskYesNo(QStringLiteral("Import from website"))) {
        const QDir source(mSourceFolder);
        if (mSourceFolder.isEmpty() || !source.exists()) {
            mSourceMissing = true;
            GlobalX::ErrorBox(QStringLiteral("Unable to find the folder of the study's interviews: ") + mSourceFolder);
        } else {
            const bool every = InterviewImport::ScansEveryReviewFolder(mSession->DatabaseName());
            // Folders come in name order, not in the order of ReviewFolderNames: Approved,
            // Pending, Rejected, Reviewed. The pending list keeps that order.
            for (const QFileInfo &folder :
                 source.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
                if (InterviewImport::IsScannedReviewFolder(folder.fileName(), every))
                    AddReviewFolder(folder.filePath());
        }
    }
    // Until now the maximum was the file count of the last folder; from here the bar counts
    // databases, one step for each ImportNext.
    if (mProgress)
        mProgress->SetMax(int32_t(mPending.size()));
}

void InterviewImportRun::AddReviewFolder(const QString &folder)
{
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    if (mProgress) {
        mProgress->start();
        mProgress->SetMax(int32_t(files.size()));
    }
    for (const QFileInfo &file : files) {
        const QString path = file.filePath();
        // The check on the list keeps a folder that is added twice from queuing its files twice.
        if (InterviewImport::IsInterviewDatabaseFile(path) && !mPending.contains(path))
            mPending << path;
        if (mProgress)
            mProgress->Increment();
    }
}

void InterviewImportRun::ImportNext()
{
    if (mPending.isEmpty())
        return;
    // Dropped from the list even when its import fails, so the run goes on.
    const QString path = mPending.takeFirst();
    ImportInterviewDatabase(path);
    if (mProgress)
        mProgress->Increment();
}

bool InterviewImportRun::IsInterviewImported(const QString &identifier) const
{
    // Any row with this description counts, whichever folder its document is in.
    const Variant found = mSession->DB()->LookupValue(QStringLiteral("SELECT ID FROM Documents WHERE Description=?;"),
                                                      {Variant(identifier)});
    return !found.IsEmpty();
}

void InterviewImportRun::ImportInterviewDatabase(const QString &path)
{
    const QString identifier = InterviewImport::InterviewIdentifier(path);
    const QString reviewFolder = QFileInfo(path).dir().dirName();
    // Asked when a database's turn comes, not during the scan, so it also sees what this run has
    // copied. With "A12.CXB" in both Approved and Pending, the second is skipped once the first is
    // stored under "A12".
    if (IsInterviewImported(identifier)) {
        message(QString());
        return;
    }
    // The file may have been moved or deleted since the scan; it is then passed over without an
    // entry in the failures.
    if (!QFileInfo(path).isFile())
        return;
    message(QStringLiteral("Importing ") + identifier + QStringLiteral("..."));
    // Taken from the interview's own file, since the working copy is a new file with dates of its
    // own.
    const QDateTime created = InterviewImport::CreationDate(path);

    // The copy engine's transaction ends with it; an error that escaped it
    // still leaves no level of it open around the rest of the run.
    const int level = Workspace::Level();
    QString workingPath;
    try {
        // Declared inside the try, so the copy is closed and deleted before the handler below
        // starts its rollbacks.
        InterviewWorkingCopy copy(path, workingPath);
        if (!mEngine.Import24HourRecall(*mSession, copy.Database(), identifier, reviewFolder, created))
            mFailures << QFileInfo(path).fileName() + QStringLiteral(": no importer of program databases is installed");
        else
            mImported << identifier;
    } catch (const CxError &e) {
        // If the level was 0 before and the error left 2 open, two rollbacks bring it back to 0. A
        // rollback that does not lower the level ends the loop, which would otherwise never
        // finish.
        for (int open = Workspace::Level(); open > level; open = Workspace::Level()) {
            mSession->Rollback(true);
            if (Workspace::Level() >= open)
                break;
        }
        // The user knows the interview by its own file, not by the working copy.
        QString reason = e.Description();
        // The path is empty when the copy was never made; replacing an empty text would insert the
        // new path between all the characters of the reason.
        if (!workingPath.isEmpty())
            reason.replace(workingPath, path);
        mFailures << QFileInfo(path).fileName() + QStringLiteral(": ") + reason;
    }
}

// Covers the notes of all documents in the open database, so flags from earlier runs appear again,
// not just those of the interviews imported now.
void InterviewImportRun::WriteFlagReport()
{
    InterviewFlagReport::WriteFlagReport(*mSession);
}
