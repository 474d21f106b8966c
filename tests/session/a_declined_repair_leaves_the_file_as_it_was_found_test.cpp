// An open that meets damage after it has chosen what to store (a copy of the
// shipped template, whose edition code is not yet set) writes none of it: a
// declined repair leaves the file byte for byte as it was, and an accepted
// one keeps the file as it was found as its backup.
#include "SessionTestSupport.h"

#include "session/DatabaseFiles.h"

#include <QRandomGenerator>

using namespace SessionTest;

namespace {

const QString kOffer = QStringLiteral("Attempt to recover database?");

// A copy of the shipped template with the page of its folders overwritten, in
// a state a clean close would have vouched for: as a fault of the disk leaves
// a file no write has touched, so that no whole-file check runs and the open's
// own reads meet the damage.
QString damagedTemplate(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Kitchen.CXB"));
    EXPECT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Column(path, QStringLiteral("SELECT StatusID FROM Properties"), QStringLiteral("StatusID")),
              QStringList{QStringLiteral("<null>")});
    int folders = 0;
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name='Folders' AND pagetype='leaf'", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            folders = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    EXPECT_GT(folders, 1);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    QRandomGenerator random{quint32(folders)};
    QByteArray bytes(4096, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    f.seek(qint64(folders - 1) * bytes.size());
    f.write(bytes);
    f.close();
    Win32API::WriteSetting(Win32API::DatabaseSettingsSection(path, QStringLiteral("Session")),
                           QStringLiteral("CheckedFileState"), Variant(DatabaseFiles::FileStateText(path)));
    return path;
}

} // namespace

TEST(DamageMetLateInTheOpen, ADeclinedRepairLeavesTheFileByteForByte)
{
    Folder folder;
    const QString path = damagedTemplate(folder);
    const QByteArray found = Digest(path);
    const uint64_t checks = MyDatabase::IntegrityChecksRun();

    Boxes boxes(AnswerNoTo(kOffer));
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(MyDatabase::IntegrityChecksRun(), checks) << "the open's own reads met the damage";
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(boxes.Count(kOffer), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), found) << "nothing was written to the file";
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Kitchen.CXB")}) << folder.Listing();
}

TEST(DamageMetLateInTheOpen, TheRepairsBackupIsTheFileAsFound)
{
    Folder folder;
    const QString path = damagedTemplate(folder);
    const QByteArray found = Digest(path);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(boxes.Count(kOffer), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("A backup copy of your database file has been created.")), 1)
        << boxes.All().toStdString();
    session.CloseDB();
    const QStringList backups = folder.Files().filter(QStringLiteral("Kitchen_backup"));
    ASSERT_EQ(backups.size(), 1) << folder.Listing();
    EXPECT_EQ(Digest(folder.Path(backups.first())), found);
}

// The code the open chose is stored once the open has succeeded.
TEST(DamageMetLateInTheOpen, ASoundOpenStillStoresTheEditionCode)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Sound.CXB"));
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(session.DatabaseApplicationEdition(), 4);
    session.CloseDB();
    EXPECT_EQ(Column(path, QStringLiteral("SELECT StatusID FROM Properties"), QStringLiteral("StatusID")),
              QStringList{QStringLiteral("4")});
}
