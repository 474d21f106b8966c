// The repair keeps a row only where it fits its table: a page of the schema
// copied over the page of Folders is not taken for folders (their numbers
// would be texts, and the next read of them would fail), nor is a page of
// another table, which is named; the folders it covered are counted as lost
// by the table's index, and the standard folders and a folder for each
// folder the documents are in are made again; two folders that share an ID
// keep the first and the unique index, and the program opens the repaired
// database and reads it. Rows of another table read from a page of
// Documents are not kept, though they fit its columns, and the documents
// they stood before are. A sound database, the shipped template or
// one with saved documents, is repaired and compacted with nothing lost.
#include "DamagedFiles.h"
#include "RecordingProgress.h"
#include "SessionTestSupport.h"

#include "data/access/SqliteConnection.h"
#include "dbdialogs/DatabaseCompaction.h"
#include "session/ProgramFileChecks.h"
#include "session/ProgramSchema.h"
#include "TestSupport.h"

namespace a_repair_keeps_only_rows_that_fit_their_table_test {
namespace {

using namespace SessionTest;
using namespace DamagedFiles;

const QString kRepairedBox = QStringLiteral("A backup copy of your database file has been created.");

QString savedDocuments(const Folder &folder, const QString &name = QStringLiteral("Study.CXB"))
{
    const QString path = folder.Path(name);
    MakeDatabaseWithTemplates(path, ProgramSchema::CurrentVersion);
    return path;
}

QString shippedTemplate(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Template.CXB"));
    EXPECT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The session opens the file and reads every folder, as the navigation does.
QStringList foldersReadThroughTheSession(const QString &path)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    QStringList folders;
    if (!session.iserror()) {
        auto rs = session.DB()->OpenRecordset(QStringLiteral("SELECT * FROM Folders ORDER BY ID"),
                                              RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            folders << QString::number(rs->FValue(QStringLiteral("ID")).ToInt32()) + QLatin1Char(' ') +
                           rs->FValue(QStringLiteral("Name")).ToString();
            rs->MoveNext();
        }
        rs->CloseRS();
        EXPECT_EQ(session.FolderExists(folders.isEmpty() ? QStringLiteral("none") : folders.first().section(' ', 1)),
                  !folders.isEmpty());
    }
    session.CloseDB();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    return folders;
}

// Another page copied over the only leaf of Folders: its rows are not taken
// for folders (`refused` says why), every folder the table held is counted as
// lost by its index, the standard folders and those the documents are in come
// back, and the program opens the repaired database and reads them.
void expectNoFolderTakenFrom(const QString &path, int page, const QString &refused)
{
    ProgramSchema::InstallForRepair();
    const int held = Raw(path).Page("SELECT count(*) FROM Folders");
    const QList<int> folders = Raw(path).Pages(QStringLiteral("Folders"), "leaf");
    ASSERT_EQ(folders.size(), 1);
    copyPage(path, page, folders.first());
    const int cells = Raw(path).Page("SELECT count(*) FROM Folders NOT INDEXED");
    ASSERT_GT(cells, 0);

    Boxes boxes;
    ASSERT_TRUE(MyDatabase::RepairDatabase(path)) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepairedBox), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Table Folders: %1 rows read from its pages are not its own%2")
                              .arg(cells)
                              .arg(refused)),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Table Folders: 0 rows kept, %1 could not be read.").arg(held)), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("could not be written again")), 0) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("could not be made again")), 0) << boxes.All().toStdString();
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));

    EXPECT_EQ(boxes.Count(QStringLiteral("Folders that documents are in were missing: the standard folders Templates, "
                                         "Deleted Items, My Documents, Food Records, Recipes, Foods and Ingredients "
                                         "have been made again, and the other folders that held documents have been "
                                         "made again without their names, as Folder 10, Folder 27 and Folder 44.")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(foldersReadThroughTheSession(path),
              QStringList({QStringLiteral("1 Templates"), QStringLiteral("2 Deleted Items"),
                           QStringLiteral("3 My Documents"), QStringLiteral("4 Food Records"),
                           QStringLiteral("5 Recipes"), QStringLiteral("6 Foods"), QStringLiteral("7 Ingredients"),
                           QStringLiteral("10 Folder 10"), QStringLiteral("27 Folder 27"), QStringLiteral("44 Folder 44")}));
}

TEST(ARepair, TakesNoPageOfTheSchemaForFoldersAndTheProgramReadsWhatItKept)
{
    Folder folder;
    const QString path = savedDocuments(folder);
    QList<int> schema = Raw(path).Pages(QStringLiteral("sqlite_schema"), "leaf");
    schema.removeAll(1);
    ASSERT_FALSE(schema.isEmpty());
    expectNoFolderTakenFrom(path, schema.first(), QStringLiteral(" (a value of ID is not a number)."));
}

// DocNutrients' rows hold numbers where a folder holds its name: SQLite keeps
// every value of a text column as text, so they were never folders; they are
// the rows of DocNutrients' own page.
TEST(ARepair, TakesNoRowWithANumberForItsTextForAFolder)
{
    Folder folder;
    const QString path = savedDocuments(folder);
    const QList<int> nutrients = Raw(path).Pages(QStringLiteral("DocNutrients"), "leaf");
    ASSERT_EQ(nutrients.size(), 1);
    expectNoFolderTakenFrom(path, nutrients.first(),
                            QStringLiteral(": they are rows of table DocNutrients, which holds them too."));
}

TEST(ARepair, KeepsTheFirstOfTwoFoldersThatShareAnIdAndTheirUniqueIndex)
{
    Folder folder;
    const QString path = savedDocuments(folder);
    const QStringList before = foldersReadThroughTheSession(path);
    ASSERT_FALSE(before.isEmpty());
    // The unique index no longer holds the table to it, and a second folder
    // takes the first one's ID.
    execute(path, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = replace(sql, 'UNIQUE ', '') "
                       "WHERE name = 'Folders$PrimaryKey';");
    execute(path, "INSERT INTO Folders (ID, Name, FolderType, IsPublished) SELECT ID, 'A twin', FolderType, "
                       "IsPublished FROM Folders ORDER BY ID LIMIT 1;"
                       "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = replace(sql, 'CREATE INDEX', "
                       "'CREATE UNIQUE INDEX') WHERE name = 'Folders$PrimaryKey';");
    ASSERT_NE(integrity(path), QStringLiteral("ok"));

    Boxes boxes;
    ASSERT_TRUE(MyDatabase::RepairDatabase(path)) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Table Folders: 1 rows could not be written again (UNIQUE constraint "
                                         "failed: Folders.ID).")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("could not be made again")), 0) << boxes.All().toStdString();
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(Raw(path).Rows("SELECT sql LIKE 'CREATE UNIQUE INDEX%' FROM sqlite_schema WHERE name = "
                             "'Folders$PrimaryKey'"),
              QStringList{QStringLiteral("1")});

    EXPECT_EQ(foldersReadThroughTheSession(path), before);
}

// The leaf of DocNutrients over the first leaf of Documents: its rows fit
// the documents' first columns (numbers all), and their row ids run past the
// documents that follow; they are DocNutrients' own page's rows.
TEST(ARepair, KeepsNoRowOfAnotherTableAndEveryDocumentAfterIt)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 36;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    const QList<int> leaves = Raw(path).Pages(QStringLiteral("Documents"), "leaf");
    ASSERT_GE(leaves.size(), 3);
    const QList<qint64> covered = leafRowIds(readPage(path, leaves.first()));
    QStringList expected;
    for (const QString &row : Raw(path).Rows("SELECT _rowid_, * FROM Documents ORDER BY _rowid_"))
        if (!covered.contains(row.section(QLatin1Char('|'), 0, 0).toLongLong()))
            expected << row;
    const int held = Raw(path).Page("SELECT count(*) FROM Documents");
    const QList<int> strangers = Raw(path).Pages(QStringLiteral("DocNutrients"), "leaf");
    ASSERT_EQ(strangers.size(), 1);
    const int strangerRows = int(leafRowIds(readPage(path, strangers.first())).size());
    copyPage(path, strangers.first(), leaves.first());

    const QString repaired = folder.Path(QStringLiteral("Repaired.CXB"));
    const QStringList lost = SqliteEngine::RepairFile(path, repaired);
    EXPECT_EQ(lost, QStringList({QStringLiteral("Table Documents: %1 rows kept, %2 could not be read.")
                                     .arg(expected.size())
                                     .arg(held - expected.size()),
                                 QStringLiteral("Table Documents: %1 rows read from its pages are not its own: they "
                                                "are rows of table DocNutrients, which holds them too.")
                                     .arg(strangerRows)}));
    EXPECT_EQ(Raw(repaired).Rows("SELECT _rowid_, * FROM Documents ORDER BY _rowid_"), expected);
    EXPECT_EQ(integrity(repaired), QStringLiteral("ok"));
}

class ASoundDatabase : public ::testing::TestWithParam<bool> {
protected:
    QString Make() { return GetParam() ? shippedTemplate(folder_) : savedDocuments(folder_); }
    Folder folder_;
};

TEST_P(ASoundDatabase, IsRepairedWithNothingLost)
{
    const QString path = Make();
    const QString repaired = folder_.Path(QStringLiteral("Repaired.CXB"));
    EXPECT_EQ(SqliteEngine::RepairFile(path, repaired), QStringList());
    EXPECT_EQ(integrity(repaired), QStringLiteral("ok"));
    EXPECT_EQ(Raw(repaired).AllRows(), Raw(path).AllRows());
}

TEST_P(ASoundDatabase, IsCompactedWithNothingLost)
{
    const QString path = Make();
    const QStringList rows = Raw(path).AllRows();
    DBClass session;
    RecordingProgress bar;
    Boxes boxes;
    EXPECT_TRUE(DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar)) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(Raw(path).AllRows(), rows);
}

INSTANTIATE_TEST_SUITE_P(, ASoundDatabase, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "ShippedTemplate" : "SavedDocuments");
                         });

} // namespace
} // namespace a_repair_keeps_only_rows_that_fit_their_table_test
