// Opening a session on a path in three layers (the settings record and checks of
// OpenDB2, the checks, repairs and upgrade of OpenDb1, the engine open of
// OpenPhysicalDatabase) and closing it again. A refusal or failure never raises
// to the caller: the session shows its message and reports through iserror.
// Damage met anywhere in the file while it opens is such a failure, with the
// offer to repair the file, never a runtime-error report; so is another user's
// hold on the file that outlasts the engine's wait, with the word to try again.
// A database the user may not write is opened read-only and nothing is written
// to it while it opens or closes. Nothing the open stores is written before the
// whole open has succeeded, so that an open that fails leaves the file as it
// found it.
#include "session/DBClass.h"

#include "common/CommandLine.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/TransactionScope.h"
#include "nutrients/composition/CalculationFlags.h"
#include "session/DatabaseDialogs.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/ProgramFileChecks.h"
#include "session/ProgramSchema.h"
#include "session/StartupHooks.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QThread>
#include <optional>

namespace {

constexpr int32_t kProcOpenDB2 = 101001;
constexpr int32_t kProcOpenDb1 = 101002;
constexpr int32_t kProcOpenPhysical = 101003;
constexpr int32_t kTracePath = 101004;

const QString kCRLF = QStringLiteral("\r\n");
// Where the state of a file a session closed cleanly is kept, per database. The
// value's name is new with the check that compares each index with its rows: a
// file vouched for by the older check of the pages alone is read through once more.
const QString kFileStateSection = QStringLiteral("Session");
const QString kSoundFileState = QStringLiteral("CheckedFileState");

QString inUseText(const QString &path)
{
    return QStringLiteral("Unable to open ") + path + QLatin1Char('.') + kCRLF + kCRLF +
           QStringLiteral("The database is in use by another user. Try again in a moment.");
}

// The engine could not open a file this account may read: another user holds
// it (a write under way, an exclusive open), not a want of permission.
bool heldAtOpen(const CxError &e, const QString &path)
{
    if (e.Number() != DaoErr::CannotOpenFile || GlobalX::IsServerPath(path))
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

bool isServerDatabaseFile(const QString &path)
{
    const QString ext = GlobalX::FileExtension(path);
    return ext.compare(QLatin1String("CXZ"), Qt::CaseInsensitive) == 0 ||
           ext.compare(QLatin1String("INFO"), Qt::CaseInsensitive) == 0;
}

// Damage the engine met in the file (a page it could not read as a page, or a
// file no longer of its kind).
bool isDamage(const CxError &e)
{
    return e.Number() == DaoErr::Corrupt || e.Number() == DaoErr::UnrecognisedFormat;
}

// Writes the empty text to a setting; one that already holds it is left as it
// is, so that an open rewrites the settings file only when something changes.
void clearSetting(const QString &section, const QString &name)
{
    Variant stored;
    if (Win32API::QueryRegValue(Win32API::RegKey{Win32API::RegRoot::CurrentUser, Win32API::SettingsKey(section)}, name,
                                stored) == 0 &&
        stored.Type() == VarType::String && stored.ToString().isEmpty())
        return;
    Win32API::WriteSetting(section, name, Variant(QString()));
}

// The engine's copy of the file as this open found it (taken where it played
// a journal of the file's own in) is the backup of a repair this open offers,
// and of nothing before or after.
class FileAsFoundForThisOpen {
public:
    explicit FileAsFoundForThisOpen(const QString &path) : path_(path) { DAODBEngine::ForgetFileAsFound(path_); }
    ~FileAsFoundForThisOpen() { DAODBEngine::ForgetFileAsFound(path_); }
    FileAsFoundForThisOpen(const FileAsFoundForThisOpen &) = delete;
    FileAsFoundForThisOpen &operator=(const FileAsFoundForThisOpen &) = delete;

private:
    QString path_;
};

enum class StepOutcome { Done, Damaged, InUse, Reported };

// Runs a body of the open. Damage it meets is handed back, for the open to fail
// as the engine's open of a damaged file does, and so is a lock of another user
// that outlasted the engine's wait, for the open to fail as a busy file does;
// any other error goes to the runtime-error report, or to the caller while
// error handlers are off.
template <class Body>
StepOutcome runOpenStep(DebugMod::ProcFrame &frame, const QString &procedure, Body &&body,
                        std::optional<CxError> &damage)
{
    try {
        body();
        return StepOutcome::Done;
    } catch (const CxError &e) {
        if (isDamage(e) || DaoErrors::IsAnotherUsersLock(e)) {
            damage = e;
            frame.DropInnerFrames();
            return isDamage(e) ? StepOutcome::Damaged : StepOutcome::InUse;
        }
        if (!DebugMod::ErrorHandlersOn)
            throw;
        DebugMod::HandleCaughtError(frame, QStringLiteral("DBClass"), procedure);
    } catch (...) {
        if (!DebugMod::ErrorHandlersOn)
            throw;
        DebugMod::HandleCaughtError(frame, QStringLiteral("DBClass"), procedure);
    }
    return StepOutcome::Reported;
}

} // namespace

bool DBClass::IsValidDatabasePath(const QString &path)
{
    return MainModule::IsUrl(path) || GlobalX::IsServerPath(path) || GlobalX::FileExists(path);
}

bool DBClass::iserror() const
{
    return mLastOpenErrorNumber != 0 || mIsOpenFailed;
}

QString DBClass::OpenDatabasePath() const
{
    return mDB ? mDatabasePath : QString();
}

void DBClass::OpenDB2(const QString &path)
{
    DebugMod::ProcFrame frame(kProcOpenDB2);
    TimerClass stopwatch;
    stopwatch.Reset();
    DebugMod::LogLine(QStringLiteral("BEGIN OPEN DATABASE ") + path);
    const FileAsFoundForThisOpen asFound(path);
    CloseDB(false);
    // Every open starts with a clean record, so that a good reopen reports success.
    mIsOpenFailed = false;
    mLastOpenErrorNumber = 0;
    mLastOpenErrorDescription.clear();

    if (path.isEmpty() || (!MainModule::IsUrl(path) && !GlobalX::FileExists(path) && !GlobalX::IsServerPath(path))) {
        mDatabasePath.clear();
        mIsOpenFailed = true;
        return;
    }
    bool success = false;
    {
        const QScopedValueRollback<bool> held(mOpenWritesWait, true);
        OpenDb1(path, success, false);
    }
    if (!success) {
        mIsOpenFailed = true;
        return;
    }

    // The edition code the database open just read or chose is kept: reading
    // the settings row for it again would find the same code.
    auto body = [&] {
        readSettingsRecord();
        DiscardFoodNameCache();
        bool reloaded = false;
        LoadFoodNames(true, reloaded);
        mReferenceSource.reset();
        mDatabasePath = path;
        CheckDataSourceRevisions();
        DebugMod::LogLine(QStringLiteral("END OPEN DATABASE ") + path + QStringLiteral("  - time=") +
                          stopwatch.ElapsedSeconds() + QStringLiteral("secs"));
        Nutrients();
        GenerateUpgradeReport();
        writeOpenChanges();
    };
    std::optional<CxError> damage;
    switch (runOpenStep(frame, QStringLiteral("OpenDB2"), body, damage)) {
    case StepOutcome::Done:
        return;
    case StepOutcome::Damaged:
        mDatabasePath.clear();
        if (repairedAfterDamage(path, *damage)) {
            const QScopedValueRollback<bool> once(mRepairingOpen, true);
            OpenDB2(path);
        }
        return;
    case StepOutcome::InUse:
        mDatabasePath.clear();
        failInUse(path, *damage);
        return;
    case StepOutcome::Reported:
        try {
            const DebugMod::ErrorState &captured = DebugMod::CapturedError();
            mIsOpenFailed = captured.Number != 0;
            GlobalX::ShowError(QStringLiteral("Unable to open ") + path + kCRLF + kCRLF + captured.Description +
                               QStringLiteral(" [") + captured.Source + QLatin1Char(']'));
            CloseDB(false);
            mDatabasePath.clear();
        } catch (...) {
            DebugMod::HandleCaughtError(frame, QStringLiteral("DBClass"), QStringLiteral("OpenDB2"),
                                        WER::KindDataAccess);
        }
    }
}

void DBClass::OpenDb(const QString &path, bool &success, bool silent)
{
    const FileAsFoundForThisOpen asFound(path);
    OpenDb1(path, success, silent);
}

void DBClass::OpenDb1(const QString &path, bool &success, bool silent)
{
    (void)silent;
    DebugMod::ProcFrame frame(kProcOpenDb1);
    success = false;
    mLastOpenErrorNumber = 0;
    mLastOpenErrorDescription.clear();
    mEditionCache = 0;
    mUnstoredEdition = 0;
    auto body = [&] {
        WER::ReportAssert(IsValidDatabasePath(path), QStringLiteral("DBC-ValidPath"));
        mMeasures.reset();
        mNutrients.reset();
        TerminateCaches();

        bool opened = false;
        OpenPhysicalDatabase(path, opened, false, false);
        if (!opened)
            return;
        if (refuseOpen(path))
            return;

        const int32_t version = DBVersion(*mDB);
        if (version > ProgramSchema::CurrentVersion) {
            InstalledStartupHooks().HideWelcome();
            GlobalX::ErrorBox(QStringLiteral("The database ") + path +
                              QStringLiteral(" was created by a more recent version of Cibolux.") + kCRLF + kCRLF +
                              QStringLiteral("You will need to update your version of Cibolux to open this database."));
            CloseDatabaseObject();
            CloseServerDatabase();
            return;
        }
        if (version < ProgramSchema::CurrentVersion && GlobalX::IsServerPath(path)) {
            InstalledStartupHooks().HideWelcome();
            GlobalX::ErrorBox(QStringLiteral("This database was created using an earlier build of Cibolux and "
                                             "cannot be converted to the latest version."));
            CloseDatabaseObject();
            return;
        }
        // A table of the schema that the file lacks, or a field of one, is
        // damage: the file is offered for repair, which makes the table again,
        // rather than met by the first read or write that needs it. An older
        // file is held to the schema of its own version before the upgrade is
        // offered, so that the upgrade only ever starts from a whole file.
        if (!ProgramSchema::Lacks(*mDB, version).isEmpty())
            DaoErrors::Raise(DaoErr::Corrupt, {path});
        if (version < ProgramSchema::CurrentVersion) {
            InstalledStartupHooks().HideWelcome();
            const bool upgraded = UpgradeDatabase(path);
            DatabaseFiles::DeleteLeftoverWorkingCopy(path);
            if (!upgraded)
                return;
            // The replaced database's nutrient data cache describes the old file.
            deleteNutrientCacheFile(DatabaseFiles::WorkingCopyName(path));
            InstalledStartupHooks().ShowWelcome(false);
        }
        if (!GlobalX::IsServerPath(path) && !MainModule::IsUrl(path))
            DatabaseFiles::DeleteLeftoverWorkingCopy(path);
        DeleteAutoSaveLeftovers();

        addStudyDatabaseMark(path);
        openSessionRecordsets();
        defaultEdition();
        mDocCalc = InstalledDocumentCalculation().NewDocCalc(*this);
        if (DataSourceServer *server = InstalledDataSources().Server())
            server->RefreshDataSources(GlobalX::IsServerPath(path) || MainModule::IsUrl(path) ? QString()
                                                                                        : GlobalX::FolderOfFile(path));
        if (!mOpenWritesWait)
            writeOpenChanges();
        success = true;
        // The per-database settings the flags come from are this database's.
        mDatabasePath = path;
        setProgramWideFlags();
        if (!InstalledStartupHooks().InterviewMode()) {
            clearSetting(QStringLiteral("General"), QStringLiteral("RecoverDBPath"));
            clearSetting(QStringLiteral("General"), QStringLiteral("RecoverType"));
        }
    };
    std::optional<CxError> damage;
    switch (runOpenStep(frame, QStringLiteral("OpenDb1"), body, damage)) {
    case StepOutcome::Damaged:
        success = false;
        if (repairedAfterDamage(path, *damage)) {
            const QScopedValueRollback<bool> once(mRepairingOpen, true);
            OpenDb1(path, success, silent);
        }
        break;
    case StepOutcome::InUse:
        success = false;
        failInUse(path, *damage);
        break;
    case StepOutcome::Done:
    case StepOutcome::Reported:
        break;
    }
}

// Another user held the file past the engine's wait: the open fails with the
// file closed and nothing written to it (a write the open had begun is rolled
// back), and the user is told to try again, which a moment later succeeds.
void DBClass::failInUse(const QString &path, const CxError &lock)
{
    abandonOpen();
    mLastOpenErrorNumber = lock.Number();
    mLastOpenErrorDescription = lock.Description();
    mIsOpenFailed = true;
    InstalledStartupHooks().HideWelcome();
    GlobalX::ShowError(inUseText(path));
}

// Damage met while the database opens fails the open as the engine's open of a
// damaged file does: the file is closed with nothing written to it, a file the
// user may write is offered for repair, and after a repair the open runs once
// more. False when the open has failed.
bool DBClass::repairedAfterDamage(const QString &path, const CxError &damage)
{
    bool repairable = !mRepairingOpen && mDB && mDB->Updatable() && !mServerDatabaseForm &&
                      !GlobalX::IsServerPath(path);
    abandonOpen();
    // The repair replaces the file: never under another holder's feet.
    repairable = repairable && !DatabaseFiles::IsInUse(path);
    // The engine's text names the database, whatever statement met the damage.
    const CxError named = DaoErrors::Make(damage.Number(), {path});
    if (repairable && GlobalX::AskYesNo(named.Description() + QStringLiteral("\r\n\r\nAttempt to recover database?")) &&
        MyDatabase::RepairDatabase(path))
        return true;
    mLastOpenErrorNumber = named.Number();
    mLastOpenErrorDescription = named.Description();
    mIsOpenFailed = true;
    GlobalX::ShowError(QStringLiteral("Unable to open ") + path + QLatin1Char('.') + kCRLF + kCRLF +
                       named.Description() + QStringLiteral(" (") + QString::number(named.Number()) + QLatin1Char(')'));
    return false;
}

// Closes what an open that met damage had opened, writing nothing back.
void DBClass::abandonOpen()
{
    mMeasures.reset();
    TerminateCaches();
    mNutrients.reset();
    mDocCalc.reset();
    closeSessionRecordsets();
    CloseDatabaseObject();
    if (mServerDatabaseForm)
        CloseServerDatabase();
}

// The checks that refuse a file before its version is read. A file whose
// settings table is missing, empty or holds no version cannot be used; nor can
// one whose version is below 1, which no database ever had and no upgrade
// starts from.
bool DBClass::refuseOpen(const QString &path)
{
    bool valid = TableExists(QStringLiteral("Properties"));
    if (valid && IsSqlServerCompactDatabase())
        SeedFromStandardTemplate();
    if (valid)
        valid = ProgramSchema::StatedVersion(*mDB).has_value();
    if (!valid) {
        InstalledStartupHooks().HideWelcome();
        GlobalX::ShowError(QStringLiteral("The file ") + path +
                           QStringLiteral(" does not appear to be a valid Cibolux database or is corrupt."));
        CloseDatabaseObject();
        CloseServerDatabase();
        return true;
    }
    if (IncompatibleBetaVersion()) {
        CloseDatabaseObject();
        return true;
    }
    return false;
}

void DBClass::OpenPhysicalDatabase(const QString &pathIn, bool &success, bool exclusive, bool OpenAsDAO)
{
    DebugMod::ProcFrame frame(kProcOpenPhysical);
    success = false;
    mIsRevertToServerVersionOnClose = false;
    DebugMod::TraceText(kTracePath, QStringLiteral("Path=") + pathIn);
    QString path = pathIn;

    if (MainModule::IsUrl(path)) {
        // A web database is reached through its server database file.
        mIsOpenFailed = true;
        GlobalX::ShowError(QStringLiteral("Unable to open ") + path + QLatin1Char('.') + kCRLF + kCRLF +
                           QStringLiteral("A web address is not a database file."));
        return;
    }
    if (isServerDatabaseFile(path)) {
        mServerDatabaseForm = NewServerDatabaseForm();
        if (!mServerDatabaseForm)
            return;
        if (!mServerDatabaseForm->IsExtensionsOkay()) {
            GlobalX::ErrorBox(QStringLiteral("Unable to create database.\r\rCibolux Server Extensions are not "
                                             "installed or there is a configuration error."));
            mServerDatabaseForm.reset();
            return;
        }
        for (;;) {
            mServerDatabaseForm->OpenDb(path);
            if (mServerDatabaseForm->errorcode() == 0 || mServerDatabaseForm->Cancelled())
                break;
            if (!GlobalX::AskRetry(QStringLiteral("Error: ") + mServerDatabaseForm->ErrorMessage()))
                break;
        }
        WriteLog(mServerDatabaseForm->LogInfo());
        if (mServerDatabaseForm->Cancelled() || mServerDatabaseForm->errorcode() != 0) {
            CloseServerDatabase();
            return;
        }
        path = mServerDatabaseForm->LocalPath();
        WER::ReportAssert(!path.isEmpty(), QStringLiteral("DBC-LocalPath"));
    }

    const bool isServer = GlobalX::IsServerPath(path);
    const std::optional<ServerLogin> login = isServer ? InstalledDatabaseDialogs().LoginFor(path) : std::nullopt;
    // A file as a clean close left it is not read through again; any other file
    // (after a session that did not close, or a change made outside) is.
    bool checkWholeFile = isServer || !fileLeftSound(path);
    auto openOnce = [&](bool readOnly, bool attemptRepair) {
        const bool repairOffered = attemptRepair && checkWholeFile;
        if (login)
            mDB = DAODBEngine::OpenDatabase(path, exclusive, readOnly, repairOffered, OpenAsDAO, *login);
        else
            mDB = DAODBEngine::OpenDatabase(path, exclusive, readOnly, repairOffered, OpenAsDAO);
        // Damage anywhere in the file fails the open before any use; an open
        // that offers the repair has had the file checked already.
        if (!attemptRepair && checkWholeFile)
            mDB->CheckIntegrity();
    };
    auto open = [&](bool readOnly, bool attemptRepair) {
        if (checkWholeFile)
            return openOnce(readOnly, attemptRepair);
        try {
            openOnce(readOnly, attemptRepair);
        } catch (const CxError &e) {
            // Damage found all the same: the open that checks and offers the repair.
            if (!isDamage(e))
                throw;
            checkWholeFile = true;
            openOnce(readOnly, attemptRepair);
        }
    };
    std::optional<CxError> failure;
    // A file the user marked read-only opens read-only, for every user alike; so
    // does one in a folder the user cannot write, where no journal can be made.
    const bool writeRefused =
        !isServer && (DatabaseFiles::IsMarkedReadOnly(path) || DatabaseFiles::IsInReadOnlyFolder(path));
    // A file another user holds is waited for as long as the engine waits for
    // a lock, a write under way being over in a moment.
    QDeadlineTimer patience(DaoErrors::LockWaitMs);
    for (;;) {
        failure.reset();
        try {
            open(writeRefused, !writeRefused);
        } catch (const CxError &e) {
            failure = e;
        }
        if (!failure || !heldAtOpen(*failure, path) || patience.hasExpired())
            break;
        QThread::msleep(100);
    }
    if (failure && failure->Number() == DaoErr::CannotOpenFile && !writeRefused) {
        failure.reset();
        try {
            open(true, false);
        } catch (const CxError &e) {
            failure = e;
        }
    }
    if (failure) {
        mLastOpenErrorNumber = failure->Number();
        mLastOpenErrorDescription = failure->Description();
        mIsOpenFailed = mLastOpenErrorNumber != 0;
        CloseDatabaseObject();
        if (heldAtOpen(*failure, path)) {
            InstalledStartupHooks().HideWelcome();
            GlobalX::ShowError(inUseText(path));
        } else {
            GlobalX::ShowError(QStringLiteral("Unable to open ") + path + QLatin1Char('.') + kCRLF + kCRLF +
                               failure->Description() + QStringLiteral(" (") + QString::number(failure->Number()) +
                               QLatin1Char(')'));
        }
        return;
    }
    mIsOpen = true;
    success = true;
    WER::ReportAssert(mDB != nullptr, QStringLiteral("DBC-NoDB"));
    mOpenLock.Acquire(path);
    if (!isServer) {
        mVouchedFile = path;
        mDamageMetAtOpen = DaoErrors::DamageMet();
    }
}

// The file is as a session that met no damage left it when it closed. A
// session that ends without its close (killed, a power cut) and wrote to the
// file leaves it in another state, and so does any change made outside.
bool DBClass::fileLeftSound(const QString &path) const
{
    const QString state = DatabaseFiles::FileStateText(path);
    return !state.isEmpty() && storedSoundFileState(path) == state;
}

QString DBClass::storedSoundFileState(const QString &path) const
{
    return Win32API::ReadSetting(Win32API::DatabaseSettingsSection(path, kFileStateSection), kSoundFileState,
                                 Variant(QString()), Win32API::SettingType::Text);
}

void DBClass::recordSoundFileState(const QString &path, bool sound)
{
    const QString state = sound ? DatabaseFiles::FileStateText(path) : QString();
    if (storedSoundFileState(path) != state)
        Win32API::WriteSetting(Win32API::DatabaseSettingsSection(path, kFileStateSection), kSoundFileState,
                               Variant(state));
}

void DBClass::CloseDatabaseObject()
{
    mIsOpen = false;
    mPendingEdition = 0;
    mPendingStudyMark = false;
    mVouchedFile.clear();
    mDocumentsTableKept = false;
    mDocumentAttributes.reset();
    mRSUpdateID.reset();
    mRSDocuments.reset();
    mRSProperties.reset();
    if (mDB) {
        try {
            if (mDB->IsOpen())
                mDB->CloseDB();
        } catch (...) {
        }
        mDB.reset();
    }
    mOpenLock.Release();
}

void DBClass::CloseDB(bool IsRevertToPreviousVersion)
{
    if (!mIsOpen)
        return;
    WER::ReportAssert(mDB != nullptr, QStringLiteral("DBC-CloseNoDB"));
    mMeasures.reset();
    TerminateCaches();
    if (mDB && mDB->Updatable() && mNutrients)
        writeBackNutrientFlags();
    mNutrients.reset();
    mDocCalc.reset();
    closeSessionRecordsets();
    const QString vouched = mVouchedFile;
    CloseDatabaseObject();
    // A session that met damage anywhere leaves its file to be checked again.
    if (!vouched.isEmpty())
        recordSoundFileState(vouched, DaoErrors::DamageMet() == mDamageMetAtOpen);
    if (mServerDatabaseForm) {
        if (IsRevertToPreviousVersion || mIsRevertToServerVersionOnClose)
            mServerDatabaseForm->RevertToServerVersion();
        CloseServerDatabase();
    }
}

void DBClass::writeBackNutrientFlags()
{
    // One commit for all the rows that differ: a new database has every row to
    // write, and a commit a row makes closing it take seconds. The transaction
    // begins at the first such row, so that closing a database whose rows
    // already hold the choices only reads it and leaves its file as it was.
    std::optional<TransactionScope<DBClass>> transaction;
    auto rs = OpenRecordset(QStringLiteral("Nutrients"), RecordsetType::Dynaset);
    while (!rs->EOF_()) {
        const Variant id = rs->FValue(QStringLiteral("id"));
        if (!id.IsNull() && mNutrients->Exists2(id.ToInt32())) {
            const NutrientRef n = mNutrients->Item2(id.ToInt32());
            const Variant summary = rs->FValue(QStringLiteral("ShowInSummaryView"));
            const Variant published = rs->FValue(QStringLiteral("IsPublished"));
            if (!summary.IsNull() && !published.IsNull() && summary.ToBool() == n->ShowInSummaryView &&
                published.ToBool() == n->IsPublished) {
                rs->MoveNext();
                continue;
            }
            if (!transaction)
                transaction.emplace(*this);
            EditRecord(*rs);
            rs->Fields()->Item(Variant(QStringLiteral("ShowInSummaryView")))
                ->setValue(Variant(int16_t(n->ShowInSummaryView ? -1 : 0)));
            rs->Fields()->Item(Variant(QStringLiteral("IsPublished")))->setValue(Variant(n->IsPublished));
            UpdateRecord(*rs);
        }
        rs->MoveNext();
    }
    rs->CloseRS();
    if (transaction)
        transaction->Commit();
}

void DBClass::readSettingsRecord()
{
    auto rs = OpenRecordset(QStringLiteral("SELECT * FROM Properties;"), RecordsetType::Dynaset);
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC-PropertiesRow"));
    if (rs->EOF_()) {
        rs->CloseRS();
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    }
    mDeletedItemsFolderID = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("DeletedItemsfolder")), 0);
    mTemplatesFolderID = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("TemplatesFolder")), 0);
    mStartUpTemplateID = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("StartUpTemplateID")), 0);
    mPublishID = rs->FValue(QStringLiteral("PublishID"));
    mIsAllowSelectionFromDatabase = GlobalX::ToBoolean(rs->FValue(QStringLiteral("IsAllowSelectionFromDatabase")), false);
    mIsAllowSelectionFromDataSources =
        GlobalX::ToBoolean(rs->FValue(QStringLiteral("IsAllowSelectionFromDataSources")), false);
    mRefDataSourcePathName = GlobalX::NullToText(rs->FValue(QStringLiteral("RefDataSourcePathName")));
    rs->CloseRS();
    mDeletedItemsFolderName = FolderName(mDeletedItemsFolderID);
    mTemplatesFolderName = FolderName(mTemplatesFolderID);
    if (GlobalX::FileExtension(mRefDataSourcePathName).isEmpty())
        mRefDataSourcePathName += QStringLiteral(".CXX");
}

void DBClass::addStudyDatabaseMark(const QString &path)
{
    if (!MainModule::ExtendedFeaturesOn || !mDB->Updatable())
        return;
    auto properties = mDB->TableDefs()->Item(Variant(QStringLiteral("Properties")));
    if (GlobalDBFunctions::TableFieldExists(*properties, QStringLiteral("IsPIPDatabase")))
        return;
    if (!IsSkarn(path) && !IsQuelt(path))
        return;
    mPendingStudyMark = true;
}

// What the open chose to store (the study mark, the edition code) is written
// only once the open has read all it reads: an open that meets damage, or fails
// otherwise, leaves the file byte for byte as it found it, so that a declined
// repair changes nothing and an accepted one backs up the file as it was.
void DBClass::writeOpenChanges()
{
    if (mPendingStudyMark) {
        mPendingStudyMark = false;
        // The session's own rows of the settings table are read again with the new field.
        closeSessionRecordsets();
        auto properties = mDB->TableDefs()->Item(Variant(QStringLiteral("Properties")));
        GlobalDBFunctions::AddBooleanField(*properties, QStringLiteral("IsPIPDatabase"), false, true, false);
        ExecuteSQL(QStringLiteral("UPDATE Properties SET IsPIPDatabase=True;"));
        openSessionRecordsets();
        mIsPostInterviewProcessing.reset();
    }
    if (mPendingEdition != 0) {
        const int32_t code = mPendingEdition;
        mPendingEdition = 0;
        setDatabaseApplicationEdition(code);
    }
}

void DBClass::openSessionRecordsets()
{
    mRSUpdateID = OpenRecordset(QStringLiteral("SELECT UpdateID FROM Properties;"), RecordsetType::Dynaset);
    // The documents table is read when a document's attribute is first asked
    // for: an open reads no document.
    mDocumentsTableKept = true;
    mRSProperties = OpenRecordset(QStringLiteral("Properties"), RecordsetType::Dynaset);
    WER::ReportAssert(!mRSProperties->EOF_(), QStringLiteral("DBC-SessionProperties"));
}

std::shared_ptr<MyRecordset> DBClass::DocumentsTable()
{
    // The caller may read the table again, after writing to the file itself.
    mDocumentAttributes.reset();
    if (!mRSDocuments && mDocumentsTableKept) {
        mRSDocuments = OpenRecordset(QStringLiteral("Documents"), RecordsetType::Table);
        mRSDocuments->setIndex(QStringLiteral("PrimaryKey"));
    }
    return mRSDocuments;
}

void DBClass::closeSessionRecordsets()
{
    mDocumentsTableKept = false;
    mDocumentAttributes.reset();
    for (auto *rs : {&mRSUpdateID, &mRSDocuments, &mRSProperties}) {
        if (*rs) {
            try {
                (*rs)->CloseRS();
            } catch (const CxError &) {
            }
            rs->reset();
        }
    }
}

void DBClass::defaultEdition()
{
    if (DatabaseApplicationEdition() != 0)
        return;
    int32_t code = 4;
    if (MainModule::IsMenuvo())
        code = 1;
    else if (LooksLikeLabellingDatabase())
        code = 3;
    // A database opened read-only keeps its file as it is: the code holds for
    // this session only. Otherwise it is stored once the open has succeeded.
    mEditionCache = code;
    if (mDB->Updatable())
        mPendingEdition = code;
    else
        mUnstoredEdition = code;
}

void DBClass::setProgramWideFlags()
{
    const int32_t edition = DatabaseApplicationEdition();
    const QString section = QStringLiteral("Calculations");
    // An empty or unreadable setting text takes the default.
    FlagNaBrandsOn = edition == 4 &&
                     GlobalX::ToBoolean(GetUserSetting(section, QStringLiteral("IsFlagNaBrands"), Variant(false),
                                                       Win32API::SettingType::Text),
                                        false);
    GenISDataOn = GlobalX::ToBoolean(GetUserSetting(section, QStringLiteral("GenISData"), Variant(QString()),
                                                    Win32API::SettingType::Text),
                                     true) ||
                  DatabaseApplicationEdition() == 1;
    GenAnalyserDataOn = GlobalX::ToBoolean(GetUserSetting(section, QStringLiteral("GenAnalyserData"),
                                                          Variant(QString()), Win32API::SettingType::Text),
                                           true) ||
                        DatabaseApplicationEdition() == 1;
}
