// A database whose run was killed mid-write, its own hot journal beside it,
// which the session opens read-only because the user marked it so: the open
// fails with a box that says the database was left in the middle of a change,
// names the journal and says what finishes the recovery, and the file and
// journal stay as they are. Marked writable again, it opens with every row as
// it was before the killed write.
#include "SessionTestSupport.h"

#include "../data/access/KilledWrites.h"
#include "session/ProgramSchema.h"

namespace left_mid_write_session_test {

using namespace SessionTest;

namespace {

TEST(ADatabaseLeftMidWriteMarkedReadOnly, IsRefusedNamingItsJournalAndOpensOnceWritable)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Kitchen.CXB"));
    const QString journal = path + QStringLiteral("-journal");
    MakeDatabase(path, ProgramSchema::CurrentVersion, {.folders = 3, .documents = 12, .foodsPerDocument = 6});
    const int documents = [&] {
        auto db = DAODBEngine::OpenDatabase(path, false, true);
        const int n = db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM DocFoods"), {}).ToInt32();
        db->CloseDB();
        return n;
    }();
    ASSERT_GT(documents, 0);
    ASSERT_TRUE(KilledWrites::DieMidTransaction(path, "DELETE FROM DocFoods; DELETE FROM Folders;"));
    const QByteArray file = Digest(path);
    const QByteArray journalBytes = Digest(journal);
    const QFileDevice::Permissions writable = QFile::permissions(path);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        EXPECT_TRUE(session.iserror());
        EXPECT_EQ(boxes.All(), QStringLiteral("Unable to open ") + path +
                                   QStringLiteral(". The database was left in the middle of a change: its journal ") +
                                   journal +
                                   QStringLiteral(" stands beside it. Opening the database once where it can be "
                                                  "written finishes the recovery. The database and its journal have "
                                                  "been left as they are. (3027)"));
    }
    EXPECT_EQ(Digest(path), file);
    EXPECT_EQ(Digest(journal), journalBytes);

    ASSERT_TRUE(QFile::setPermissions(path, writable));
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_EQ(session.DB()->LookupValue(QStringLiteral("SELECT COUNT(*) FROM DocFoods"), {}).ToInt32(), documents);
    session.CloseDB();
    EXPECT_FALSE(QFileInfo::exists(journal));
}

} // namespace
} // namespace left_mid_write_session_test
