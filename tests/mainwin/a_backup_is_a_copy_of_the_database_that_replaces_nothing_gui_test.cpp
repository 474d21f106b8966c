// Back up Database as a user meets it: the copy is written under the
// database's own extension (a name typed without one gets it), opens with the
// database's documents, holds no write that came while it was made, never
// replaces an earlier file, and the status line says where it went.
#include "DatabaseFileScripts.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/DatabaseFiles.h"

#include <QAction>
#include <QFileInfo>

#include <utility>

namespace a_backup_is_a_copy_of_the_database_that_replaces_nothing_gui_test {
namespace {

using namespace DatabaseFileScripts;

const QString kCiboluxCopies = QStringLiteral("Cibolux Database (*.cxb)|*.cxb");

// The documents' names in a database file, in the order of their ids; opening
// a damaged file fails.
QStringList DocumentNames(const QString &path)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM Documents ORDER BY ID"));
    QStringList names;
    for (; !rs->EOF_(); rs->MoveNext())
        names << rs->FValue(QStringLiteral("Name")).ToString();
    rs->CloseRS();
    db->CloseDB();
    return names;
}

// What a test does at the moment the first block of a copy is written: once.
QString busyDatabase;
QString nameToTake;
void anotherUserWritesMeanwhile(DatabaseFiles::Moment)
{
    const QString path = std::exchange(busyDatabase, QString());
    if (path.isEmpty())
        return;
    // One transaction that touches the file from its first page to past its
    // end: a document, a new table and enough rows to grow the file.
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType) VALUES (9001, 5, "
                               "'Written meanwhile', 1)"));
    db->Execute(QStringLiteral("CREATE TABLE Meanwhile (ID LONG, Note MEMO)"));
    const QString note = QString(2000, QLatin1Char('x'));
    for (int32_t row = 0; row < 200; ++row)
        db->Execute(QStringLiteral("INSERT INTO Meanwhile (ID, Note) VALUES (?, ?)"), Variant(int32_t(128)),
                    {Variant(row), Variant(note)});
    db->CommitTrans();
    db->CloseDB();
}
void anotherBackupTakesTheName(DatabaseFiles::Moment)
{
    QFile other(std::exchange(nameToTake, QString()));
    if (!other.fileName().isEmpty() && other.open(QIODevice::NewOnly))
        other.write("another backup");
}

class BackingUp : public FoodsWindow {
protected:
    void TearDown() override
    {
        DatabaseFiles::TestHook = nullptr;
        FoodsWindow::TearDown();
    }
    void BackUp() { Command(QStringLiteral("BackupCmd"))->trigger(); }
    QString Backups() const { return Folder() + QStringLiteral("/Cibolux Backups"); }
    QString Backup(const char *name) const { return Backups() + QLatin1Char('/') + QLatin1String(name); }
};

TEST_F(BackingUp, TheCopyTakesTheDatabasesExtensionAndTheStatusLineSaysWhere)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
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
        ASSERT_EQ(dialog_.shows.size(), 1u);
        EXPECT_EQ(dialog_.shows[0].filter, kCiboluxCopies) << "a copy of the database, offered as one";
        EXPECT_TRUE(IsDatabaseFile(c.written)) << c.written.toStdString();
        EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + c.written);
        EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('|').toStdString();
    }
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
    EXPECT_TRUE(documents.contains(QStringLiteral("Apple pie")));
    EXPECT_TRUE(documents.contains(QStringLiteral("Scones")));
    EXPECT_EQ(documents, DocumentNames(path_));
    EXPECT_EQ(window_->DB()->DatabasePath(), path_) << "the database stays open";
}

TEST_F(BackingUp, AWriteThatComesWhileTheCopyIsMadeIsNotHalfInIt)
{
    SavedRecipe(QStringLiteral("Apple pie"));
    const QStringList before = DocumentNames(path_);
    busyDatabase = path_;
    DatabaseFiles::TestHook = anotherUserWritesMeanwhile;
    dialog_.answers = {Backup("Monday")};
    BackUp();
    DatabaseFiles::TestHook = nullptr;
    ASSERT_TRUE(busyDatabase.isEmpty()) << "the other user wrote while the copy was made";
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('|').toStdString();
    EXPECT_TRUE(DocumentNames(path_).contains(QStringLiteral("Written meanwhile")));

    QStringList copied;
    try {
        copied = DocumentNames(Backup("Monday.CXB"));
    } catch (const CxError &e) {
        FAIL() << "the copy is damaged: " << e.Description().toStdString();
    }
    EXPECT_EQ(copied, before) << "the database as it stood before the other write";
}

TEST_F(BackingUp, AnEarlierFileIsNeverReplaced)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    ASSERT_TRUE(QDir().mkpath(Backups()));
    WriteFile(Backup("Monday.CXB"), "earlier backup");
    for (const char *typed : {"Monday", "Monday.CXB"}) {
        boxes_.boxes.clear();
        dialog_.answers = {Backup(typed)};
        BackUp();
        EXPECT_EQ(boxes_.Texts(), QStringList({"A file with this name already exists."})) << typed;
        EXPECT_EQ(FileBytes(Backup("Monday.CXB")), QByteArray("earlier backup")) << typed;
        EXPECT_TRUE(window_->StatusMsg().isEmpty()) << typed;
    }

    // Another backup takes the name while this one is written.
    boxes_.boxes.clear();
    nameToTake = Backup("Tuesday.CXB");
    DatabaseFiles::TestHook = anotherBackupTakesTheName;
    dialog_.answers = {Backup("Tuesday")};
    BackUp();
    DatabaseFiles::TestHook = nullptr;
    EXPECT_EQ(FileBytes(Backup("Tuesday.CXB")), QByteArray("another backup"));
    EXPECT_EQ(boxes_.Texts(), QStringList({"A file with this name already exists."}));
    EXPECT_TRUE(window_->StatusMsg().isEmpty()) << "nothing was backed up";
    EXPECT_EQ(QDir(Backups()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Monday.CXB", "Tuesday.CXB"}));
}

TEST_F(BackingUp, ACabinetNameIsRefusedWhileNoCabinetCanBeWritten)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    for (const char *name : {"Weekly.cxc", "Weekly.CXC"}) {
        boxes_.boxes.clear();
        dialog_.answers = {Folder() + QStringLiteral("/elsewhere/") + QLatin1String(name)};
        ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/elsewhere")));
        BackUp();
        ASSERT_EQ(boxes_.boxes.size(), 1u) << name;
        EXPECT_EQ(boxes_.boxes[0].Icon(), GlobalX::Msg::Information);
        EXPECT_TRUE(boxes_.Texts()[0].startsWith(
            QStringLiteral("Backups as cabinet files (.CXC) are not available in this version of the program.")))
            << boxes_.Texts()[0].toStdString();
        EXPECT_TRUE(boxes_.Texts()[0].contains(QStringLiteral(".CXB"))) << "the extension that can be written";
        EXPECT_TRUE(QDir(Folder() + QStringLiteral("/elsewhere")).isEmpty()) << name;
        EXPECT_TRUE(window_->StatusMsg().isEmpty());
    }
    // The refusal remembered no folder.
    dialog_.answers = {QString()};
    BackUp();
    EXPECT_EQ(dialog_.shows.back().proposed, Backup("Foods Backup (16-Dec-24 03-45PM)"));
}

TEST_F(BackingUp, ACopyThatCannotBeWrittenIsReportedAndClaimsNothing)
{
    dialog_.answers = {Folder() + QStringLiteral("/missing/Monday")};
    BackUp();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("Unable to copy database: "))) << boxes_.Texts()[0].toStdString();
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/missing")));
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
}

} // namespace
} // namespace a_backup_is_a_copy_of_the_database_that_replaces_nothing_gui_test
