// Back up Database as a user meets it: the copy is written under the
// database's own extension (a name typed without one gets it), opens with the
// database's documents, holds no write that came while it was made, never
// replaces an earlier file (the name offered is a free one, and a name taken
// is refused naming that file), and the status line says where it went; a name
// ending in ".CXC" gets a cabinet of the database that the program's installer
// and an outside extractor read back byte for byte.
#include "../common/FileDialogTyping.h"
#include "../common/ModalScript.h"
#include "DatabaseFileScripts.h"
#include "KeptCabinetBuilds.h"

#include "calcbinding/CalcLib.h"
#include "support/CXCFileInstaller.h"
#include "support/InstallerDlg.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/DatabaseFiles.h"

#include <QAction>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <utility>

namespace a_backup_is_a_copy_of_the_database_that_replaces_nothing_gui_test {
namespace {

using namespace DatabaseFileScripts;

// Description and pattern alternate between the bars, and the order of the pairs is the order the
// user sees. The first test compares the whole string, so moving the cabinet pair to the front
// fails there.
const QString kCiboluxCopies =
    QStringLiteral("Cibolux Database (*.cxb)|*.cxb|Cibolux Cabinet File (*.cxc)|*.cxc");

// The documents' names in a database file, in the order of their ids; opening
// a damaged file fails.
QStringList DocumentNames(const QString &path)
{
    // The file is opened anew by its path, so the names come from what is on disk and not from the
    // window's open database. The same function therefore reads the original, a copy and an
    // installed file alike.
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM Documents ORDER BY ID"));
    QStringList names;
    // A table without rows ends the loop before its first pass and gives an empty list. A name
    // held twice is listed twice, so comparing two lists also compares the number of documents.
    for (; !rs->EOF_(); rs->MoveNext())
        names << rs->FValue(QStringLiteral("Name")).ToString();
    rs->CloseRS();
    db->CloseDB();
    return names;
}

// What a test does at the moment the first block of a copy is written: once.
QString busyDatabase;
// Full path of the file that anotherBackupTakesTheName creates. The hook empties it on its first
// call, so it has to be set again before each use.
QString nameToTake;
void anotherUserWritesMeanwhile(DatabaseFiles::Moment)
{
    // Emptying the global first makes each later call of the hook return at once, and leaves the
    // test a sign that the hook ran at all.
    const QString path = std::exchange(busyDatabase, QString());
    if (path.isEmpty())
        return;
    // One transaction that touches the file from its first page to past its
    // end: a document, a new table and enough rows to grow the file.
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // With a single transaction there are just two sound states for a copy to hold: everything
    // below or nothing of it. A copy that mixes pages from before and after the commit is what the
    // test wants to catch.
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType) VALUES (9001, 5, "
                               "'Written meanwhile', 1)"));
    db->Execute(QStringLiteral("CREATE TABLE Meanwhile (ID LONG, Note MEMO)"));
    const QString note = QString(2000, QLatin1Char('x'));
    // 200 rows of 2000 characters come to 400,000 characters of notes, so the file has to grow by
    // many pages while the copy is being made.
    for (int32_t row = 0; row < 200; ++row)
        db->Execute(QStringLiteral("INSERT INTO Meanwhile (ID, Note) VALUES (?, ?)"), Variant(int32_t(128)),
                    {Variant(row), Variant(note)});
    // The commit happens inside the hook, so the other user's write is complete before the copying
    // goes on.
    db->CommitTrans();
    db->CloseDB();
}
void anotherBackupTakesTheName(DatabaseFiles::Moment)
{
    // NewOnly makes the open fail if the file is already there, so the hook itself can never
    // overwrite a backup. The file is closed when the QFile goes out of scope, which puts the
    // bytes in place before the hook returns.
    QFile other(std::exchange(nameToTake, QString()));
    if (!other.fileName().isEmpty() && other.open(QIODevice::NewOnly))
        other.write("another backup");
}

// Fixture that runs the backup command with scripted answers to the file dialog and records the
// message boxes. Expected paths are built with Backup(), which adds no extension: a test writes
// out the one it expects.
class BackingUp : public FoodsWindow {
protected:
    void TearDown() override
    {
        // The hook is a global that outlives the window. Clearing it here keeps it from firing in
        // a later test when a test ends before its own reset.
        DatabaseFiles::TestHook = nullptr;
        FoodsWindow::TearDown();
    }
    // The tests look at files, boxes and the status line right after this call, so the command has
    // to be finished when trigger() returns.
    void BackUp() { Command(QStringLiteral("BackupCmd"))->trigger(); }
    QString Backups() const { return Folder() + QStringLiteral("/Cibolux Backups"); }
    QString Backup(const char *name) const { return Backups() + QLatin1Char('/') + QLatin1String(name); }
};

TEST_F(BackingUp, TheCopyTakesTheDatabasesExtensionAndTheStatusLineSaysWhere)
{
    // The offered name carries the date and the minute, so the clock is held still: 15:45 on 16
    // December 2024 becomes "16-Dec-24 03-45PM".
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    // The rule for the extension, case by case: "Monday" has none and becomes "Monday.CXB",
    // "Tuesday.CXB" stays as it is, and "Friday.bak" keeps the one the user typed although it is
    // not the database's own.
    const struct {
        QString answer;
        QString written;
    } cases[] = {
        {kAccept, Backup("Foods Backup (16-Dec-24 03-45PM).CXB")},
        {Backup("Monday"), Backup("Monday.CXB")},
        {Backup("Tuesday.CXB"), Backup("Tuesday.CXB")},
        {Backup("Friday.bak"), Backup("Friday.bak")},
    };
    for (const auto &c : cases) {
        dialog_.shows.clear();
        dialog_.answers = {c.answer};
        BackUp();
        // Fatal, because the next line reads the first entry. The list was cleared for this case,
        // so one entry means that the dialog came up exactly once.
        ASSERT_EQ(dialog_.shows.size(), 1u);
        EXPECT_EQ(dialog_.shows[0].filter, kCiboluxCopies) << "a copy of the database first, then a cabinet";
        EXPECT_TRUE(IsDatabaseFile(c.written)) << c.written.toStdString();
        EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + c.written);
        EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('|').toStdString();
    }
    // Hidden and system files are listed too, so that a temporary file left by the copying would
    // show up. QDir sorts by name, which fixes the order of the expected list.
    EXPECT_EQ(QDir(Backups()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Foods Backup (16-Dec-24 03-45PM).CXB", "Friday.bak", "Monday.CXB", "Tuesday.CXB"}))
        << "no copy without an extension, and nothing left over";
}

TEST_F(BackingUp, TheCopyOpensWithTheDatabasesDocuments)
{
    SavedRecipe(QStringLiteral("Apple pie"));
    SavedRecipe(QStringLiteral("Scones"));
    dialog_.answers = {kAccept};
    BackUp();
    const QStringList copies = QDir(Backups()).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QStringList documents = DocumentNames(Backups() + QLatin1Char('/') + copies[0]);
    // The two names are looked for on their own because the comparison of the lists below would
    // also hold if both were empty.
    EXPECT_TRUE(documents.contains(QStringLiteral("Apple pie")));
    EXPECT_TRUE(documents.contains(QStringLiteral("Scones")));
    EXPECT_EQ(documents, DocumentNames(path_));
    EXPECT_EQ(window_->DB()->DatabasePath(), path_) << "the database stays open";
}

TEST_F(BackingUp, AWriteThatComesWhileTheCopyIsMadeIsNotHalfInIt)
{
    SavedRecipe(QStringLiteral("Apple pie"));
    // Read before the hook is armed: this is the state the copy has to show, whatever is written
    // later.
    const QStringList before = DocumentNames(path_);
    busyDatabase = path_;
    DatabaseFiles::TestHook = anotherUserWritesMeanwhile;
    dialog_.answers = {Backup("Monday")};
    BackUp();
    DatabaseFiles::TestHook = nullptr;
    // If the hook never ran, nothing was written during the copy and the checks below would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(busyDatabase.isEmpty()) << "the other user wrote while the copy was made";
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('|').toStdString();
    // Shows that the other write did reach the database, so its absence from the copy is not due
    // to a write that failed.
    EXPECT_TRUE(DocumentNames(path_).contains(QStringLiteral("Written meanwhile")));

    QStringList copied;
    try {
        // A copy with pages from both states may fail to open at all. The error is caught so that
        // the test reports a damaged copy with its cause instead of an unexpected exception.
        copied = DocumentNames(Backup("Monday.CXB"));
    } catch (const CxError &e) {
        FAIL() << "the copy is damaged: " << e.Description().toStdString();
    }
    EXPECT_EQ(copied, before) << "the database as it stood before the other write";
}

// The box that refuses a name a file has, as its lines read: the file with
// its folder, and what to do.
QString NameTaken(const QString &path)
{
    // The path has to be the one the backup would be written to, extension included: for a typed
    // "Monday" the box names "Monday.CXB".
    return QStringLiteral("A file with this name already exists: ") + path +
           QStringLiteral(" A backup never replaces an earlier file: back up again under another name.");
}

TEST_F(BackingUp, ASecondBackupInTheSameMinuteIsWrittenBesideTheFirst)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    const QString dated = Backup("Foods Backup (16-Dec-24 03-45PM)");
    // Each pass leaves its file in place, so the next one finds one more name taken: first no
    // number, then (2), then (3). The number goes between the dated name and the extension.
    for (const QString &written : {dated + QStringLiteral(".CXB"), dated + QStringLiteral(" (2).CXB"),
                                   dated + QStringLiteral(" (3).CXB")}) {
        SCOPED_TRACE(written.toStdString());
        dialog_.answers = {kAccept};
        BackUp();
        EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('|').toStdString();
        EXPECT_TRUE(IsDatabaseFile(written));
        EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + written);
    }
    EXPECT_EQ(dialog_.shows.back().proposed, dated + QStringLiteral(" (3)")) << "the name offered is a free one";
}

// The program's real file dialog: Enter takes the name it offers, once it has
// read the folder.
CommonTest::ModalScript::Step TakeTheOfferedName(QStringList &seen)
{
    // The step holds a reference to the caller's list, which must outlive the script. It returns
    // false, without noting a name, until the dialog, its name field and the folder's listing are
    // all there.
    return [&seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !CommonTest::FolderRead(dialog))
            return false;
        seen << name->text();
        // Return closes the dialog, so the key press is handed to Later and not sent from within
        // the step that is still working on that dialog.
        CommonTest::ModalScript::Later([name] { QTest::keyClick(name, Qt::Key_Return); });
        return true;
    };
}

TEST_F(BackingUp, TheRealDialogWritesEachBackupOfAMinuteUnderItsOwnNameAndTheDatabasesExtension)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    ASSERT_TRUE(QDir().mkpath(Backups()));
    WriteFile(Backup("Sunday.CXB"), "earlier backup");
    // Without a runner the program opens its real dialog. The scripted one is kept and put back
    // below; the checks in between are EXPECTs, because a failed ASSERT would return before it is
    // restored.
    const auto scripted = CommonDialog::SetRunner(nullptr);
    QStringList seen;
    for (int32_t time = 0; time < 2; ++time) {
        CommonTest::ModalScript script({TakeTheOfferedName(seen)});
        BackUp();
        // Nothing left means the step was carried out. A backup that opened no dialog would leave
        // one.
        EXPECT_EQ(script.Left(), 0u);
    }
    CommonDialog::SetRunner(scripted);
    EXPECT_EQ(seen, (QStringList{"Foods Backup (16-Dec-24 03-45PM)", "Foods Backup (16-Dec-24 03-45PM) (2)"}));
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('|').toStdString();
    // The copy with (2) comes first in the list because a space sorts before the dot of the
    // extension.
    EXPECT_EQ(QDir(Backups()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Foods Backup (16-Dec-24 03-45PM) (2).CXB", "Foods Backup (16-Dec-24 03-45PM).CXB",
                           "Sunday.CXB"}))
        << "spelt as the database's own extension";
    EXPECT_EQ(window_->StatusMsg(),
              QStringLiteral("Database backed up to ") + Backup("Foods Backup (16-Dec-24 03-45PM) (2).CXB"));
}

TEST_F(BackingUp, AnEarlierFileIsNeverReplaced)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    ASSERT_TRUE(QDir().mkpath(Backups()));
    WriteFile(Backup("Monday.CXB"), "earlier backup");
    // Both spellings lead to the same file, so the check for a taken name has to come after the
    // extension is added.
    for (const char *typed : {"Monday", "Monday.CXB"}) {
        // An earlier backup's word on the status line is not this one's.
        dialog_.answers = {Backup("Sunday")};
        BackUp();
        ASSERT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + Backup("Sunday.CXB"));
        // Removed so that the next pass can write it again; otherwise that backup would itself be
        // refused as a name already taken.
        QFile::remove(Backup("Sunday.CXB"));

        boxes_.boxes.clear();
        dialog_.answers = {Backup(typed)};
        BackUp();
        EXPECT_EQ(boxes_.Texts(), QStringList({NameTaken(Backup("Monday.CXB"))})) << typed;
        EXPECT_EQ(FileBytes(Backup("Monday.CXB")), QByteArray("earlier backup")) << typed;
        EXPECT_TRUE(window_->StatusMsg().isEmpty()) << typed;
    }

    // Another backup takes the name while this one is written.
    boxes_.boxes.clear();
    // The name is still free when the user chooses it and is taken only once writing has begun. A
    // check made before the copy cannot notice this, so the last step of the backup must refuse an
    // existing file too.
    nameToTake = Backup("Tuesday.CXB");
    DatabaseFiles::TestHook = anotherBackupTakesTheName;
    dialog_.answers = {Backup("Tuesday")};
    BackUp();
    DatabaseFiles::TestHook = nullptr;
    EXPECT_EQ(FileBytes(Backup("Tuesday.CXB")), QByteArray("another backup"));
    EXPECT_EQ(boxes_.Texts(), QStringList({NameTaken(Backup("Tuesday.CXB"))}));
    EXPECT_TRUE(window_->StatusMsg().isEmpty()) << "nothing was backed up";
    // Just the two files of the others remain: the refused copy leaves no partial or temporary
    // file behind.
    EXPECT_EQ(QDir(Backups()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Monday.CXB", "Tuesday.CXB"}));
}

// The files a cabinet holds, extracted by gcab (an extractor of another
// make), as their paths below the folder.
QStringList ExtractedByGcab(const QString &cabinet, const QString &folder)
{
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("--extract"), QStringLiteral("--directory"), folder, cabinet});
    // A program that cannot be started, does not finish in time, crashes or reports an error gives
    // one line with its error output. The caller's comparison then fails and shows the reason.
    if (!gcab.waitForFinished() || gcab.exitStatus() != QProcess::NormalExit || gcab.exitCode() != 0)
        return {QStringLiteral("gcab failed: ") + QString::fromLocal8Bit(gcab.readAllStandardError())};
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // QDirIterator promises no order, so the paths are sorted to give the same list on each run.
    files.sort();
    return files;
}

// Adds what a cabinet needs to the plain backup fixture: the calculation library and a builder
// that keeps the bytes it was given to pack.
class BackingUpAsACabinet : public BackingUp {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        BackingUp::SetUp();
        SetHelpAndInstallation(builds_);
    }
    void TearDown() override
    {
        SetHelpAndInstallation(nullptr);
        BackingUp::TearDown();
    }
    // Shared with the program, so that the test can read in packed what went into the cabinet.
    // Both extractors are held against those bytes, since the database itself is open again by
    // then.
    std::shared_ptr<KeptCabinetBuilds::KeptBuilds> builds_ = std::make_shared<KeptCabinetBuilds::KeptBuilds>();
};

TEST_F(BackingUpAsACabinet, ANameEndingInCxcGetsACabinetThatIsReadBackByteForByte)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    SavedRecipe(QStringLiteral("Apple pie"));
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/elsewhere")));
    // The extension counts in either case, and the file keeps the spelling the user typed.
    for (const char *name : {"Weekly.cxc", "Monthly.CXC"}) {
        boxes_.boxes.clear();
        // Emptied so that the bytes of the first cabinet cannot pass for those of the second.
        builds_->packed.clear();
        const QString cabinet = Folder() + QStringLiteral("/elsewhere/") + QLatin1String(name);
        dialog_.answers = {cabinet};
        BackUp();
        EXPECT_TRUE(boxes_.boxes.empty()) << name << ": " << boxes_.Texts().join('|').toStdString();
        EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + cabinet) << "where it went";
        // An SQLite file begins with these words. The check also rules out empty bytes, with which
        // the comparisons below could hold for files that were never extracted.
        ASSERT_TRUE(builds_->packed.startsWith("SQLite format 3")) << name << ": the database was packed";
        EXPECT_TRUE(DocumentNames(path_).contains(QStringLiteral("Apple pie")));
        EXPECT_EQ(window_->DB()->DatabasePath(), path_) << "the database is open again";

        // An outside extractor finds the database, byte for byte.
        QTemporaryDir outside;
        EXPECT_EQ(ExtractedByGcab(cabinet, outside.path()), QStringList{QStringLiteral("Databases/Foods.CXB")})
            << name;
        EXPECT_EQ(FileBytes(outside.filePath(QStringLiteral("Databases/Foods.CXB"))), builds_->packed) << name;

        // The program's own installer installs it, byte for byte.
        QTemporaryDir receiver;
        const QString savedAs = receiver.filePath(QStringLiteral("Restored.CXB"));
        // The lambda refers to savedAs, which lives for one pass only, so the previous dialog is
        // put back right after the installation.
        const auto previous =
            InstallerDlg::SetSaveDialog([&](const InstallerDlg::SaveRequest &) { return savedAs; });
        QString installed;
        const bool succeeded = CXCFileInstaller::ExtractAndInstall(cabinet, installed);
        InstallerDlg::SetSaveDialog(previous);
        EXPECT_TRUE(succeeded) << name;
        EXPECT_EQ(installed, savedAs) << name;
        EXPECT_EQ(FileBytes(savedAs), builds_->packed) << name;
        EXPECT_TRUE(DocumentNames(savedAs).contains(QStringLiteral("Apple pie"))) << name;
    }
    EXPECT_EQ(QDir(Folder() + QStringLiteral("/elsewhere")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Monthly.CXC", "Weekly.cxc"}))
        << "nothing left beside the cabinets";
    // The folder of the last backup is offered next.
    dialog_.answers = {QString()};
    BackUp();
    // No number is added, because this folder holds no file with the dated name: the two cabinets
    // there were named by hand.
    EXPECT_EQ(dialog_.shows.back().proposed, Folder() + QStringLiteral("/elsewhere/Foods Backup (16-Dec-24 03-45PM)"));
}

TEST_F(BackingUpAsACabinet, ACabinetNeverReplacesAnEarlierFile)
{
    ASSERT_TRUE(QDir().mkpath(Backups()));
    WriteFile(Backup("Weekly.CXC"), "earlier cabinet");
    dialog_.answers = {Backup("Weekly.CXC")};
    BackUp();
    EXPECT_EQ(boxes_.Texts(), QStringList({NameTaken(Backup("Weekly.CXC"))}));
    EXPECT_EQ(FileBytes(Backup("Weekly.CXC")), QByteArray("earlier cabinet"));
    // The taken name is refused before the work starts, not after a cabinet has been built.
    EXPECT_TRUE(builds_->packed.isEmpty()) << "nothing was packed";
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
}

TEST_F(BackingUp, ACopyThatCannotBeWrittenIsReportedAndClaimsNothing)
{
    dialog_.answers = {Folder() + QStringLiteral("/missing/Monday")};
    BackUp();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("Unable to copy database: "))) << boxes_.Texts()[0].toStdString();
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
    // The command reports the missing folder and does not create it.
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/missing")));
    // A failed backup has to give the window back to the user, with the same database still open.
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
}

} // namespace
} // namespace a_backup_is_a_copy_of_the_database_that_replaces_nothing_gui_test
