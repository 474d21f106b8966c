// A database whose only damage is one index (its pages overwritten), though
// every row can be read: the repair offered at the open and Compact & Repair
// both make the file again from its rows, every row of every table kept and
// the index made anew. Where a page of a table itself is lost, the repair keeps
// every row it can read (those after the damage too) and says what it could
// not keep, while the compaction refuses and leaves the file as it was.
#include "DamagedFiles.h"
#include "RecordingProgress.h"
#include "RowsOnceOpened.h"
#include "SessionTestSupport.h"

#include "data/access/DaoErrors.h"
#include "data/access/SqliteConnection.h"
#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <algorithm>

namespace a_database_damaged_only_in_an_index_test {
namespace {

using namespace SessionTest;
using namespace DamagedFiles;

const QString kRepairQuestion = QStringLiteral("Attempt to recover database?");
const QString kRepairedBox = QStringLiteral("A backup copy of your database file has been created.");
const QString kNotKept = QStringLiteral("except:");

// A database with many rows in DocFoods, a table of several pages.
QString makeDatabase(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 120;
    content.foodsPerDocument = 12;
    MakeDatabaseWithTemplates(path, ProgramSchema::CurrentVersion, content);
    return path;
}

// The DocFoods index with the most pages, every page of it overwritten.
QString damageAnIndex(const QString &path)
{
    const Raw raw(path);
    const QStringList indexes =
        raw.Rows("SELECT name FROM sqlite_schema WHERE type='index' AND tbl_name='DocFoods' ORDER BY name");
    EXPECT_FALSE(indexes.isEmpty());
    if (indexes.isEmpty())
        return {};
    const QString index = indexes.first();
    // The index's pages: its root and, below an interior root, every child.
    const int root = raw.Page("SELECT rootpage FROM sqlite_schema WHERE name='" + index.toUtf8() + "'");
    QList<int> pages{root};
    const QByteArray top = readPage(path, root);
    if (uint8_t(top[0]) == 0x02) {
        const int cells = int(bigEndian(top, 3, 2));
        for (int i = 0; i < cells; ++i)
            pages << int(bigEndian(top, int(bigEndian(top, 12 + 2 * i, 2)), 4));
        pages << int(bigEndian(top, 8, 4));
    }
    for (int page : pages)
        scramblePage(path, page);
    return index;
}

// One leaf in the middle of the DocFoods table overwritten; the number of rows
// it held.
int damageATablePage(const QString &path)
{
    const Raw raw(path);
    const int root = raw.Page("SELECT rootpage FROM sqlite_schema WHERE name='DocFoods'");
    const QByteArray top = readPage(path, root);
    EXPECT_EQ(uint8_t(top[0]), 0x05) << "the table spans several pages";
    const int cells = int(bigEndian(top, 3, 2));
    EXPECT_GE(cells, 2);
    const int leaf = int(bigEndian(top, int(bigEndian(top, 12 + 2 * (cells / 2), 2)), 4));
    const int rows = int(bigEndian(readPage(path, leaf), 3, 2));
    scramblePage(path, leaf);
    return rows;
}

} // namespace

TEST(DamagedOnlyInAnIndex, TheRepairKeepsEveryRowAndMakesTheIndexAnew)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QString twin = folder.Path(QStringLiteral("Twin.CXB"));
    ASSERT_TRUE(QFile::copy(path, twin));
    const QString index = damageAnIndex(path);
    ASSERT_NE(integrity(path), QStringLiteral("ok"));
    ASSERT_EQ(Raw(path).AllRows(), Raw(twin).AllRows()) << "every row can still be read";
    const QStringList rows = RowsOnceOpened(twin);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepairedBox), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kNotKept), 0) << "nothing was lost: " << boxes.All().toStdString();
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(Raw(path).AllRows(), rows);
    EXPECT_EQ(Raw(path).Rows("SELECT name FROM sqlite_schema WHERE name='" + index.toUtf8() + "'"), QStringList{index});
}

TEST(DamagedOnlyInAnIndex, ARepairThatCannotWriteItsNewFileSaysSoAndCallsNothingDamaged)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    damageAnIndex(path);
    const QString nowhere = folder.Path(QStringLiteral("missing/Repaired.CXB"));
    try {
        SqliteEngine::RepairFile(path, nowhere);
        FAIL() << "a file was made where no folder is";
    } catch (const CxError &e) {
        EXPECT_NE(e.Number(), DaoErr::Corrupt) << e.Description().toStdString();
        EXPECT_FALSE(e.Description().contains(path)) << e.Description().toStdString();
    }
}

TEST(DamagedOnlyInAnIndex, CompactAndRepairKeepsEveryRowAndMakesTheIndexAnew)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QStringList rows = Raw(path).AllRows();
    const QString index = damageAnIndex(path);
    ASSERT_NE(integrity(path), QStringLiteral("ok"));

    DBClass session;
    RecordingProgress bar;
    Boxes boxes;
    EXPECT_TRUE(DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar)) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_EQ(bar.value, 2);
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(Raw(path).AllRows(), rows);
    EXPECT_EQ(Raw(path).Rows("SELECT name FROM sqlite_schema WHERE name='" + index.toUtf8() + "'"), QStringList{index});
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}

TEST(DamagedInATable, TheRepairKeepsEveryRowItCanReadAndSaysWhatItCouldNot)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QStringList docFoods = Raw(path).Rows("SELECT rowid FROM DocFoods ORDER BY rowid");
    const int lost = damageATablePage(path);
    ASSERT_GT(lost, 0);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    ASSERT_EQ(boxes.Count(kRepairedBox), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kNotKept), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Table DocFoods: %1 rows kept, %2 could not be read.")
                              .arg(docFoods.size() - lost)
                              .arg(lost)),
              1)
        << "lost " << lost << ": " << boxes.All().toStdString();
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    // Exactly the rows of the lost page are gone, those on both sides of it kept.
    const QStringList kept = Raw(path).Rows("SELECT rowid FROM DocFoods ORDER BY rowid");
    ASSERT_EQ(kept.size(), docFoods.size() - lost);
    const qsizetype gap = std::mismatch(kept.begin(), kept.end(), docFoods.begin()).first - kept.begin();
    EXPECT_GT(gap, 0) << "rows before the lost page";
    EXPECT_LT(gap, kept.size()) << "rows after the lost page";
    EXPECT_EQ(kept.mid(gap), docFoods.mid(gap + lost));
}

TEST(DamagedInATable, CompactAndRepairRefusesAndLeavesTheFileAsItWas)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    ASSERT_GT(damageATablePage(path), 0);
    const QByteArray damaged = Digest(path);

    DBClass session;
    RecordingProgress bar;
    Boxes boxes;
    EXPECT_FALSE(DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar));
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    const QString text = Boxes::Flat(boxes.shown[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to compact database. The database is still damaged: Table "
                                               "DocFoods: ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" The database has not been changed."))) << text.toStdString();
    EXPECT_EQ(bar.value, 1);
    EXPECT_EQ(Digest(path), damaged);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}

} // namespace a_database_damaged_only_in_an_index_test
