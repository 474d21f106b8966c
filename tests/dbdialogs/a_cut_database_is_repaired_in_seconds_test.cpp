// A database file cut short (its last 100 bytes gone, or its last page), made
// from the shipped template and from a database with saved documents, and one
// whose table reads its rows out of order before a lost page: the open refuses
// it and offers the repair, and the repair ends in seconds with every row on
// the pages that are still whole, saying what it could not keep. A repair that
// loops is ended by a watchdog after a minute, so it fails rather than hangs.
#include "DamagedFiles.h"
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"
#include "TestSupport.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace a_cut_database_is_repaired_in_seconds_test {
namespace {

using namespace SessionTest;
using namespace DamagedFiles;

// Ends the process when the body it guards has not ended within a minute.
class Watchdog {
public:
    explicit Watchdog(const char *what)
        : thread_([this, what] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::minutes(1), [this] { return done_; })) {
                  std::fprintf(stderr, "%s did not end within a minute\n", what);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

enum class Start { Template, SavedDocuments };
enum class Damage { Last100BytesCut, LastPageCut, PagesOutOfOrder };

struct Case {
    const char *name;
    Start start;
    Damage damage;
};

QString makeDatabase(const Folder &folder, Start start)
{
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    if (start == Start::Template) {
        EXPECT_TRUE(
            QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    } else {
        ProgramDatabase::SampleContent content;
        content.documents = 80;
        content.foodsPerDocument = 8;
        MakeDatabaseWithTemplates(path, ProgramSchema::CurrentVersion, content);
    }
    return path;
}

// For a cut: folders are added, one at a time, until the file's last page is the last
// leaf of Folders holding at least `rows` of them (a new last leaf is added at
// the end of the file); the number of folders on it.
int endWithAFoldersLeaf(const QString &path, int rows)
{
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    int onLastPage = 0;
    for (int i = 0; i < 3000 && onLastPage < rows; ++i) {
        const QByteArray insert = QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES "
                                                 "(%1, 'Added folder %1', 1, 0)")
                                      .arg(50000 + i)
                                      .toUtf8();
        EXPECT_EQ(sqlite3_exec(db, insert.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT ncell FROM dbstat WHERE name='Folders' AND pagetype='leaf' AND pageno = "
                           "(SELECT page_count FROM pragma_page_count)",
                           -1, &s, nullptr);
        onLastPage = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    EXPECT_GE(onLastPage, rows);
    return onLastPage;
}

// The table and the row ids lost to the damage, done to the file: for a cut,
// the folders of the last page (the last leaf of Folders); out of
// order, a leaf of DocFoods copied over a later one, and the leaf after that
// overwritten, so that the rows read go back before a page that cannot be read.
QPair<QString, QList<qint64>> damage(const QString &path, Damage how)
{
    if (how == Damage::PagesOutOfOrder) {
        const QList<int> leaves = Raw(path).Pages(QStringLiteral("DocFoods"), "leaf");
        EXPECT_GE(leaves.size(), 6);
        if (leaves.size() < 6)
            return {};
        const QList<qint64> lost = leafRowIds(readPage(path, leaves[3])) + leafRowIds(readPage(path, leaves[4]));
        copyPage(path, leaves[1], leaves[3]);
        scramblePage(path, leaves[4]);
        return {QStringLiteral("DocFoods"), lost};
    }
    const int last = int(QFileInfo(path).size() / pageSizeOf(path));
    EXPECT_EQ(Raw(path).Pages(QStringLiteral("Folders"), "leaf").last(), last);
    const QList<qint64> lost = leafRowIds(readPage(path, last));
    cut(path, how == Damage::Last100BytesCut ? 100 : pageSizeOf(path));
    return {QStringLiteral("Folders"), lost};
}

class ADamagedDatabase : public ::testing::TestWithParam<Case> {};

TEST_P(ADamagedDatabase, IsRepairedInSecondsWithEveryRowOnItsWholePages)
{
    Folder folder;
    const QString path = makeDatabase(folder, GetParam().start);
    if (GetParam().damage != Damage::PagesOutOfOrder)
        endWithAFoldersLeaf(path, 20);
    const QString twin = folder.Path(QStringLiteral("Twin.CXB"));
    ASSERT_TRUE(QFile::copy(path, twin));
    const auto [table, lost] = damage(path, GetParam().damage);
    ASSERT_FALSE(lost.isEmpty());
    const int rows = Raw(twin).Page("SELECT count(*) FROM " + table.toUtf8());

    // What should be kept: every row but those lost, as a session leaves them
    // once it has opened and closed the file.
    QStringList ids;
    for (qint64 id : lost)
        ids << QString::number(id);
    execute(twin, QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)").arg(table, ids.join(QLatin1Char(','))).toUtf8());
    QStringList expected;
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(twin);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        session.CloseDB();
        expected = Raw(twin).AllRows();
    }

    Boxes boxes;
    DBClass session;
    {
        Watchdog watchdog("the repair of a damaged database");
        session.OpenDB2(path);
    }
    EXPECT_EQ(boxes.Count(QStringLiteral("Attempt to recover database?")), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("A backup copy of your database file has been created.")), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("except: Table %1: %2 rows kept, %3 could not be read.")
                              .arg(table)
                              .arg(rows - lost.size())
                              .arg(lost.size())),
              1)
        << boxes.All().toStdString();
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(Raw(path).AllRows(), expected);
}

INSTANTIATE_TEST_SUITE_P(, ADamagedDatabase,
                         ::testing::Values(Case{"TemplateLast100BytesCut", Start::Template, Damage::Last100BytesCut},
                                           Case{"TemplateLastPageCut", Start::Template, Damage::LastPageCut},
                                           Case{"DocumentsLast100BytesCut", Start::SavedDocuments, Damage::Last100BytesCut},
                                           Case{"DocumentsLastPageCut", Start::SavedDocuments, Damage::LastPageCut},
                                           Case{"DocumentsPagesOutOfOrder", Start::SavedDocuments, Damage::PagesOutOfOrder}),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace a_cut_database_is_repaired_in_seconds_test
