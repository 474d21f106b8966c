// The copy of a file an open keeps before the engine plays the file's own hot
// journal into it is the backup of a repair that open offers, and of no later
// one: an open that succeeds drops it, and a later open that meets damage
// backs up the file as that open found it. The repaired file may be read by
// those who could read the damaged one, and by no one else.
#include "SessionTestSupport.h"

#include "../data/access/KilledWrites.h"
#include "session/ProgramSchema.h"

#include <QRegularExpression>

namespace a_repairs_backup_test {

using namespace SessionTest;

namespace {

const QString kOffer = QStringLiteral("Attempt to recover database?");
const QString kRepaired = QStringLiteral("A backup copy of your database file has been created.");

// The first leaf page of a table or index, as SQLite's page statistics list it.
int firstLeafOf(const QString &path, const char *name)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno", -1, &s,
                       nullptr);
    sqlite3_bind_text(s, 1, name, -1, SQLITE_STATIC);
    const int page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return page;
}

void zeroPage(const QString &path, int page)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(18);
    const int pageSize = uint8_t(head[16]) << 8 | uint8_t(head[17]);
    ASSERT_TRUE(f.seek(qint64(page - 1) * pageSize));
    f.write(QByteArray(pageSize, '\0'));
}

TEST(TheFileAsFound, IsTheBackupOfTheOpenThatFoundItAndOfNoLaterOne)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Kitchen.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion, {.folders = 3, .documents = 12, .foodsPerDocument = 6});
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        session.CloseDB();
    }
    const int indexLeaf = firstLeafOf(path, "Documents$FolderId");
    ASSERT_GT(indexLeaf, 1);

    // A run killed while it wrote: the next open plays its journal and goes on.
    ASSERT_TRUE(KilledWrites::DieMidTransaction(path, "DELETE FROM DocFoods; DELETE FROM Folders;"));
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-journal")));
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        EXPECT_FALSE(DAODBEngine::KeptFileAsFound(path).has_value()) << "the open is over";
        session.CloseDB();
    }

    // Then a fault of the disk, and an open that meets it.
    zeroPage(path, indexLeaf);
    const QByteArray found = Digest(path);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kOffer), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepaired), 1) << boxes.All().toStdString();
    session.CloseDB();
    const QStringList backups = folder.Files().filter(QRegularExpression(QStringLiteral("^Kitchen_backup\\d+\\.CXB$")));
    ASSERT_EQ(backups.size(), 1) << folder.Listing();
    const QString backup = folder.Path(backups.first());
    EXPECT_EQ(Digest(backup), found) << "the file as this open found it";
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("-journal"))) << "no journal stood beside it";
}

TEST(TheRepairedFile, IsReadByWhoeverCouldReadTheDamagedOne)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Private.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    zeroPage(path, firstLeafOf(path, "Documents$FolderId"));
    const QFileDevice::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path, own));
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepaired), 1) << boxes.All().toStdString();
    session.CloseDB();
    EXPECT_EQ(QFile::permissions(path), own);
}

} // namespace
} // namespace a_repairs_backup_test
