// A database whose only damage is one index (its pages overwritten), though
// every row can be read: the repair offered at the open and Compact & Repair
// both make the file again from its rows, every row of every table kept and
// the index made anew. Where a page of a table itself is lost, the repair keeps
// every row it can read (those after the damage too) and says what it could
// not keep, while the compaction refuses and leaves the file as it was.
#include "RecordingProgress.h"
#include "SessionTestSupport.h"

#include "data/access/DaoErrors.h"
#include "data/access/SqliteConnection.h"
#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <QRandomGenerator>

#include <algorithm>

namespace a_database_damaged_only_in_an_index_test {
namespace {

using namespace SessionTest;

const QString kRepairQuestion = QStringLiteral("Attempt to recover database?");
const QString kRepairedBox = QStringLiteral("A backup copy of your database file has been created.");
const QString kNotKept = QStringLiteral("except:");

int caseless(void *, int an, const void *a, int bn, const void *b)
{
    return QString::fromUtf8(static_cast<const char *>(a), an)
        .compare(QString::fromUtf8(static_cast<const char *>(b), bn), Qt::CaseInsensitive);
}

// The file as SQLite itself sees it, with the program's collation.
class Raw {
public:
    explicit Raw(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_create_collation(db_, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    }
    ~Raw() { sqlite3_close(db_); }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    // Each row of the query as one text; a failing query gives "error: ...".
    QStringList Rows(const QByteArray &sql) const
    {
        QStringList rows;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db_))};
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
                row << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
            }
            rows << row.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE)
            rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(s);
        return rows;
    }
    // Every row of every table, read from the tables themselves (never
    // through an index), each with its table's name.
    QStringList AllRows() const
    {
        QStringList all;
        for (const QString &table : Rows("SELECT name FROM sqlite_schema WHERE type='table' AND name NOT LIKE "
                                         "'sqlite%' ORDER BY name")) {
            const QByteArray quoted = '"' + table.toUtf8() + '"';
            for (const QString &row : Rows("SELECT * FROM " + quoted + " NOT INDEXED ORDER BY rowid"))
                all << table + QLatin1Char(':') + row;
        }
        return all;
    }
    int Page(const QByteArray &sql) const
    {
        const QStringList rows = Rows(sql);
        return rows.isEmpty() ? 0 : rows.first().toInt();
    }

private:
    sqlite3 *db_ = nullptr;
};

int pageSizeOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(18);
    const int size = (uint8_t(head[16]) << 8) | uint8_t(head[17]);
    return size == 1 ? 65536 : size;
}

QByteArray readPage(const QString &path, int page)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(page - 1) * pageSizeOf(path)))
        return {};
    return f.read(pageSizeOf(path));
}

void scramblePage(const QString &path, int page)
{
    const int size = pageSizeOf(path);
    QRandomGenerator random{quint32(page)};
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(page - 1) * size));
    ASSERT_EQ(f.write(bytes), size);
}

uint32_t bigEndian(const QByteArray &bytes, int at, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | uint8_t(bytes[at + i]);
    return value;
}

// A database with many rows in DocFoods, a table of several pages.
QString makeDatabase(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 120;
    content.foodsPerDocument = 12;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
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

QString integrity(const QString &path)
{
    return Raw(path).Rows("PRAGMA integrity_check").join(QLatin1Char(' '));
}

} // namespace

// The rows of every table once a session has opened and closed the file, as
// the open writes its own.
QStringList rowsOnceOpened(const QString &path)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    return Raw(path).AllRows();
}

TEST(DamagedOnlyInAnIndex, TheRepairKeepsEveryRowAndMakesTheIndexAnew)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QString twin = folder.Path(QStringLiteral("Twin.CXB"));
    ASSERT_TRUE(QFile::copy(path, twin));
    const QString index = damageAnIndex(path);
    ASSERT_NE(integrity(path), QStringLiteral("ok"));
    ASSERT_EQ(Raw(path).AllRows(), Raw(twin).AllRows()) << "every row can still be read";
    const QStringList rows = rowsOnceOpened(twin);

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
    EXPECT_TRUE(Boxes::Flat(boxes.shown[0].text).startsWith(QStringLiteral("Unable to compact database. ")))
        << boxes.All().toStdString();
    EXPECT_EQ(bar.value, 1);
    EXPECT_EQ(Digest(path), damaged);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}

} // namespace a_database_damaged_only_in_an_index_test
