// The upgrade of a database below the current schema version. The file itself
// is never changed in place: the user is asked first, the database is copied
// into a working file beside it, every step runs on that copy, and only when
// all have succeeded is the database copied to a backup (a name no earlier
// backup has) and replaced by the working file in one rename. Whatever fails,
// the working file is removed and the database stays exactly as it was.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "session/DatabaseFiles.h"
#include "session/ProgramFileChecks.h"
#include "session/ProgramSchema.h"
#include "session/ProgressWindow.h"
#include "session/StartupHooks.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

const QString kTwoBreaks = QStringLiteral("\r\n\r\n");

// The progress window advances this many times in a run (one more with a report).
constexpr int kProgressSteps = 10;

} // namespace

QString ConversionErrorText(const CxError &error, const QString &table, const QString &file)
{
    QString text = QStringLiteral("Unable to convert database: ") + error.Description() + QStringLiteral(" (") +
                   QString::number(error.Number()) + QLatin1Char(')');
    if (table.isEmpty() && file.isEmpty())
        return text;
    QStringList said;
    if (!table.isEmpty())
        said << QStringLiteral("The upgrade could not change the table ") + table + QLatin1Char('.');
    if (!file.isEmpty())
        said << QStringLiteral("The database ") + file + QStringLiteral(" has not been changed.");
    return text + kTwoBreaks + said.join(QLatin1Char(' '));
}

// Every step runs on the working copy, so that whatever fails, the database
// itself is still as it was found: the box says so, and names the table the
// step could not change where the engine refused a change of one.
void DBClass::reportConversionError(const CxError &error)
{
    const QString table = mDB ? mDB->TableOfRefusal(error) : QString();
    InstalledStartupHooks().HideWelcome();
    GlobalX::ErrorBox(ConversionErrorText(error, table, mUpgradeFile));
}

// Runs one conversion step. An engine error is shown to the user and closes the
// database, and the step reports failure; in developer mode the error is left to
// travel on, so that it stops where it was raised.
bool DBClass::runConversionStep(const std::function<void()> &step)
{
    if (DebugMod::DeveloperMode) {
        step();
        return true;
    }
    try {
        step();
    } catch (const CxError &e) {
        reportConversionError(e);
        CloseDatabaseObject();
        return false;
    }
    return true;
}

void DBClass::noteForUser(const QString &note)
{
    mUpgradeNotes << note;
}

bool DBClass::UpgradeDatabase(const QString &path)
{
    mUpgradeNotes.clear();
    const QScopedValueRollback<QString> upgrading(mUpgradeFile, path);
    const QString base = GlobalX::FileBaseName(path);
    const QString BASE = base.toUpper();
    QString sentence = base;
    sentence = GlobalX::SentenceCase(sentence);

    // The work is done beside the file the path names in the end, so that a
    // symbolic link stays a link and its target is upgraded.
    const QString file = DatabaseFiles::ResolvedPath(path);
    // A file the user may write in a folder they may not: the working copy
    // cannot be made, and that is the file to name.
    if (!DatabaseFiles::IsMarkedReadOnly(file)) {
        try {
            DatabaseFiles::CheckFolderWritable(QFileInfo(file).absolutePath());
        } catch (const CxError &e) {
            InstalledStartupHooks().HideWelcome();
            GlobalX::ErrorBox(QStringLiteral("Unable to create copy of database: ") + e.Description() +
                              QStringLiteral(" - cannot create the working copy ") +
                              DatabaseFiles::WorkingCopyName(file));
            CloseDatabaseObject();
            return false;
        }
    }

    if (!mDB->Updatable()) {
        InstalledStartupHooks().HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("Cannot open database ") + sentence + QStringLiteral(" .") + kTwoBreaks +
                          QStringLiteral("You are attempting to open the database for read-only access. This "
                                         "database was created by an earlier version of Cibolux and ") +
                          QStringLiteral("needs to be opened for read-write access first."));
        CloseDatabaseObject();
        return false;
    }

    // The upgraded file replaces the old one: made by an account that cannot
    // give it the old file's group, it would take the database from its owner.
    if (!DatabaseFiles::CanKeepGroupOf(file)) {
        InstalledStartupHooks().HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("Cannot open database ") + sentence + QStringLiteral(" .") + kTwoBreaks +
                          QStringLiteral("This database was created by an earlier version of Cibolux and needs to be "
                                         "upgraded by the owner of the file or a member of its group: the upgraded "
                                         "file could not be given the group of ") +
                          file + QLatin1Char('.'));
        CloseDatabaseObject();
        return false;
    }
    QString backupPath = DatabaseFiles::FreeBackupName(file, QDate::currentDate());
    const QString question =
        QStringLiteral("The database ") + BASE + QStringLiteral(" was created using an earlier version of Cibolux. ") +
        GlobalX::ProductFullName() + QStringLiteral(" needs to modify this database before it can be opened.") +
        QStringLiteral(" Before updating this database Cibolux will make a backup copy with the name ") +
        QFileInfo(backupPath).fileName() + QLatin1Char('.') + kTwoBreaks +
        QStringLiteral("CAUTION: If you continue you will not be able to open ") + BASE +
        QStringLiteral(" with earlier versions of Cibolux.") + kTwoBreaks + QStringLiteral("Upgrade now?");
    InstalledStartupHooks().HideWelcome();
    if (!GlobalX::AskYesNo(question, QStringLiteral("Upgrade ") + sentence)) {
        CloseDatabaseObject();
        return false;
    }

    InstalledStartupHooks().ShowWelcome(false);
    CloseDatabaseObject();
    // Another running copy of the program would go on writing the old file.
    if (DatabaseFiles::IsInUse(file)) {
        InstalledStartupHooks().HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("Unable to update database: ") + CxError(CxErr::PermissionDenied).Description() +
                          QStringLiteral(" - the file is in use by another application"));
        return false;
    }

    const QString work = DatabaseFiles::FreeWorkingCopyName(file);
    auto removeWork = [&] {
        CloseDatabaseObject();
        if (QFileInfo::exists(work))
            QFile::remove(work);
    };
    try {
        DAODBEngine::CompactDatabase(file, work);
    } catch (const CxError &e) {
        removeWork();
        InstalledStartupHooks().HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("Unable to create copy of database: ") + e.Description());
        return false;
    }
    WER::ReportAssert(QFileInfo::exists(work), QStringLiteral("DBC-WorkingCopy"));

    bool opened = false;
    OpenPhysicalDatabase(work, opened, true, true);
    if (!opened) {
        removeWork();
        return false;
    }
    int32_t workVersion = 0;
    try {
        workVersion = DBVersion(*mDB);
        // The stored calculation objects of version 5 are rebuilt by this program.
        if (workVersion == 5)
            mDB->Execute(QStringLiteral("UPDATE Documents SET CObj=NULL;"));
    } catch (const CxError &e) {
        reportConversionError(e);
        removeWork();
        return false;
    }
    CloseDatabaseObject();

    bool report = false;
    if (workVersion == 5) {
        if (MainModule::FindVersion3Folder().isEmpty()) {
            if (!GlobalX::AskYesNo(
                    QStringLiteral("Cannot generate upgrade report. Upgrade anyway?") + kTwoBreaks +
                    QStringLiteral("To generate an upgrade report for this database Cibolux Version 3 must be "
                                   "installed. ") +
                    QStringLiteral("The upgrade report will show important changes in the nutrition labelling "
                                   "information generated with version 3 as compared to the latest version. ") +
                    QStringLiteral("If this is an important database, it is recommended that you re-install Cibolux "
                                   "version 3 on this computer before converting this database."))) {
                removeWork();
                return false;
            }
        } else {
            for (;;) {
                const int answer = GlobalX::AskYesNoCancelPlain(
                    QStringLiteral("Cibolux can create an upgrade report during this upgrade.") + kTwoBreaks +
                    QStringLiteral("The upgrade report will show important changes in the nutrition labelling "
                                   "information generated with version 3 as compared to the latest version. ") +
                    QStringLiteral("If this is an important database, creating an upgrade report is strongly "
                                   "recommended. Create report?"));
                if (answer == GlobalX::Msg::ResultCancel) {
                    removeWork();
                    return false;
                }
                if (answer == GlobalX::Msg::ResultYes) {
                    report = true;
                    break;
                }
                if (GlobalX::AskYesNo(QStringLiteral("Continue without generating upgrade report?")))
                    break;
            }
        }
    }

    InstalledProgressWindow().ShowProgress(kProgressSteps + (report ? 1 : 0),
                                           QStringLiteral("Upgrading ") + base + QStringLiteral("..."));
    auto advance = [] { InstalledProgressWindow().StepProgress(-1, QString()); };
    auto fail = [&] {
        InstalledProgressWindow().CloseProgress();
        removeWork();
        return false;
    };

    if (report) {
        advance();
        if (!GenerateVersion3TestData(work))
            return fail();
    }

    advance();
    try {
        CompactDatabaseFile(work, 64);
    } catch (const CxError &e) {
        InstalledProgressWindow().CloseProgress();
        removeWork();
        GlobalX::ErrorBox(QStringLiteral("Unable to compact database: ") + e.Description());
        return false;
    }

    advance();
    OpenPhysicalDatabase(work, opened, true, true);
    if (!opened)
        return fail();
    advance();

    // An engine error in any step ends the run here, never the program.
    QStringList lacks;
    try {
        bool reported = false;
        if (!runUpgradeChain(reported))
            return fail();
        removeSitePasswords();
        // What the open would refuse as damage never replaces the database.
        lacks = ProgramSchema::Lacks(*mDB, ProgramSchema::CurrentVersion);
    } catch (const CxError &e) {
        InstalledProgressWindow().CloseProgress();
        reportConversionError(e);
        removeWork();
        return false;
    }
    if (!lacks.isEmpty()) {
        InstalledProgressWindow().CloseProgress();
        removeWork();
        InstalledStartupHooks().HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("Unable to convert database: the upgrade could not make the database "
                                         "whole: ") +
                          lacks.join(QStringLiteral("; ")) + QLatin1Char('.') + kTwoBreaks + QStringLiteral("The database ") +
                          path + QStringLiteral(" has not been changed."));
        return false;
    }

    advance();
    CloseDatabaseObject();

    try {
        try {
            DatabaseFiles::CopyToNewFile(file, backupPath, true);
        } catch (const CxError &e) {
            // Another backup took the name since the question: the next free one.
            if (e.Number() != CxErr::FileAlreadyExists)
                throw;
            backupPath = DatabaseFiles::FreeBackupName(file, QDate::currentDate());
            DatabaseFiles::CopyToNewFile(file, backupPath, true);
        }
    } catch (const CxError &e) {
        InstalledProgressWindow().CloseProgress();
        removeWork();
        InstalledStartupHooks().HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("Unable to create copy of database: ") + e.Description());
        return false;
    }

    advance();
    try {
        const QString notKept = DatabaseFiles::ReplaceAtomically(file, work, QStringLiteral("The upgraded database"));
        if (!notKept.isEmpty())
            noteForUser(notKept);
    } catch (const CxError &e) {
        InstalledProgressWindow().CloseProgress();
        removeWork();
        InstalledStartupHooks().HideWelcome();
        QString text = QStringLiteral("Unable to update database: ") + e.Description();
        if (e.Number() == CxErr::PermissionDenied)
            text += QStringLiteral(" - the file is in use by another application");
        GlobalX::ErrorBox(text);
        return false;
    }

    advance();
    WER::ReportAssert(IsValidDatabasePath(path), QStringLiteral("DBC-UpgradedPath"));
    OpenPhysicalDatabase(path, opened, false, false);
    InstalledProgressWindow().CloseProgress();
    if (!opened)
        return false;
    DebugMod::SafeDoEvents();
    if (!mUpgradeNotes.isEmpty()) {
        InstalledStartupHooks().HideWelcome();
        GlobalX::WarningBox(mUpgradeNotes.join(kTwoBreaks) + kTwoBreaks +
                            QStringLiteral("The database as it was before the upgrade is kept in ") +
                            QFileInfo(backupPath).fileName() + QLatin1Char('.'));
    }
    return true;
}

// Every step leaves the next version, so one pass walks from the stored version
// to the current one. False when a step of the first two has reported its own
// failure; an engine error of any step is raised to the driver.
bool DBClass::runUpgradeChain(bool &stepFailed)
{
    stepFailed = false;
    auto requireAtLeast = [&](int version) {
        const int32_t now = DBVersion(*mDB);
        WER::ReportAssert(now >= version, QStringLiteral("DBC-Chain") + QString::number(version));
        if (now < version)
            throw CxError(CxErr::InvalidProcedureCall,
                          QStringLiteral("The database did not reach schema version %1.").arg(version));
    };
    const int32_t start = DBVersion(*mDB);
    if (start >= 1 && start <= 4 && !UpgradeToVersion5()) {
        stepFailed = true;
        return false;
    }
    InstalledProgressWindow().StepProgress(-1, QString());
    requireAtLeast(5);
    using Step = void (DBClass::*)(bool &);
    static const Step steps[] = {
        nullptr,                          &DBClass::UpgradeFromVersion6,  &DBClass::UpgradeFromVersion7,
        &DBClass::UpgradeFromVersion8,    &DBClass::UpgradeFromVersion9,  &DBClass::UpgradeFromVersion10,
        &DBClass::UpgradeFromVersion11,   &DBClass::UpgradeFromVersion12, &DBClass::UpgradeFromVersion13,
        &DBClass::UpgradeFromVersion14,   &DBClass::UpgradeFromVersion15, &DBClass::UpgradeFromVersion16,
        &DBClass::UpgradeFromVersion17,   &DBClass::UpgradeFromVersion18,
    };
    for (int n = 5; n < ProgramSchema::CurrentVersion; ++n) {
        if (DBVersion(*mDB) == n) {
            if (n == 5) {
                if (!UpgradeFromVersion5()) {
                    stepFailed = true;
                    return false;
                }
            } else {
                bool success = true;
                (this->*steps[n - 5])(success);
            }
        }
        if (n == 5 || n == 6 || n == 7)
            InstalledProgressWindow().StepProgress(-1, QString());
        requireAtLeast(n + 1);
    }
    const int32_t reached = DBVersion(*mDB);
    WER::ReportAssert(reached == ProgramSchema::CurrentVersion, QStringLiteral("DBC-Chain19"));
    if (reached != ProgramSchema::CurrentVersion)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The database did not reach schema version %1.")
                                                       .arg(ProgramSchema::CurrentVersion));
    return true;
}

// A site password is never kept in the clear: an upgrade that finds one removes
// it, and the user enters it again where the document library asks for it.
void DBClass::removeSitePasswords()
{
    if (!TableExists(QStringLiteral("PIFConfigurations")))
        return;
    auto table = mDB->TableDefs()->Item(Variant(QStringLiteral("PIFConfigurations")));
    if (!GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("SPSitePassword")))
        return;
    auto rs = OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM PIFConfigurations WHERE SPSitePassword IS NOT NULL;"),
                            RecordsetType::Snapshot);
    const int32_t n = rs->EOF_() ? 0 : rs->FValue(QStringLiteral("N")).ToInt32();
    rs->CloseRS();
    if (n == 0)
        return;
    ExecuteSQL(QStringLiteral("UPDATE PIFConfigurations SET SPSitePassword=NULL;"));
    noteForUser(QStringLiteral("The document library passwords stored in this database have been removed: a password "
                               "is no longer kept in the database. Enter it again when you next connect to the "
                               "document library."));
}

// Version 3 of the program, which made the analyses and labels the report
// compares with, does not run on this platform; no test data can be made.
bool DBClass::GenerateVersion3TestData(const QString &workingCopy)
{
    (void)workingCopy;
    InstalledProgressWindow().CloseProgress();
    return false;
}
