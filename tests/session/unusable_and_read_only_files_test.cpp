// Files the session cannot use are refused with their messages and left as
// they are; a file the user marked read-only, or one in a folder the user
// cannot write, opens read-only and is not written while it opens and closes.
#include "SessionTestSupport.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "session/ProgramSchema.h"

#include <QDateTime>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

// The time of the last change is held beside the digest because a file rewritten with the same
// bytes has the same digest but a new time.
struct Stamp {
    QByteArray digest;
    QDateTime modified;
    bool operator==(const Stamp &o) const { return digest == o.digest && modified == o.modified; }
};

Stamp stampOf(const QString &path)
{
    return {Digest(path), QFileInfo(path).lastModified()};
}

} // namespace

TEST(UnusableFiles, AMoreRecentVersionIsRefusedAndNotWritten)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Future.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        auto properties = db->TableDefs()->Item(Variant(QStringLiteral("Properties")));
        // The field's validation rule is removed first, so that it cannot refuse a version number
        // the program itself would not store.
        properties->Fields()->Item(Variant(QStringLiteral("DBVersion")))->setValidationRule(QString());
        db->Execute(QStringLiteral("UPDATE Properties SET DBVersion=20;"), Variant(int32_t(128)));
        db->CloseDB();
    }
    // Taken once the preparing connection is closed, so the stamp covers the changed version and a
    // difference later can come only from the session's open.
    const Stamp before = stampOf(path);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    // A refused file must not stay behind as the session's open database.
    EXPECT_FALSE(session.DB());
    // The whole message with the path is looked for and must be shown exactly once, so a second
    // report of the same refusal fails too.
    EXPECT_EQ(boxes.Count(QStringLiteral("The database ") + path +
                          QStringLiteral(" was created by a more recent version of Cibolux. You will need to update your "
                                         "version of Cibolux to open this database.")),
              1)
        << boxes.All().toStdString();
    EXPECT_TRUE(stampOf(path) == before);
}

// No version is below 1: such a file is refused as a missing version is,
// before the upgrade is offered, and left byte for byte as it was.
class StoredVersionBelowOne : public ::testing::TestWithParam<int> {};

TEST_P(StoredVersionBelowOne, IsNotAValidDatabase)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Zero.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        auto properties = db->TableDefs()->Item(Variant(QStringLiteral("Properties")));
        properties->Fields()->Item(Variant(QStringLiteral("DBVersion")))->setValidationRule(QString());
        // GetParam is the version under test; everything else in the file is a complete database
        // of the current version, so the number alone must cause the refusal.
        db->Execute(QStringLiteral("UPDATE Properties SET DBVersion=%1;").arg(GetParam()), Variant(int32_t(128)));
        db->CloseDB();
    }
    const QByteArray before = Digest(path);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(boxes.Count(QStringLiteral("The file ") + path +
                          QStringLiteral(" does not appear to be a valid Cibolux database or is corrupt.")),
              1)
        << boxes.All().toStdString();
    // The number is lower than the current version, as that of an old database is, so a plain
    // "older than current" check would offer the upgrade here.
    EXPECT_EQ(boxes.Count(QStringLiteral("Upgrade now?")), 0) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), before);
    // The database is the folder's one file: no copy and no journal was left beside it.
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Zero.CXB")});
}

// 0 is the nearest value below the first version, -1 the nearest negative one, and -32768 the
// lowest a signed 16-bit number can hold.
INSTANTIATE_TEST_SUITE_P(Versions, StoredVersionBelowOne, ::testing::Values(0, -1, -32768));

TEST(UnusableFiles, AFileWithoutTheSettingsTableIsNotValid)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Other.CXB"));
    DAODBEngine::CreateDatabase(path);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        // One of the program's own tables is made, so the file is a working database with known
        // content and lacks just the settings.
        ProgramSchema::CreateTable(*db, ProgramSchema::Table(QStringLiteral("Folders"))->At(19));
        db->CloseDB();
    }
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(boxes.Count(QStringLiteral("The file ") + path +
                          QStringLiteral(" does not appear to be a valid Cibolux database or is corrupt.")),
              1)
        << boxes.All().toStdString();
}

TEST(UnusableFiles, ASettingsTableWithoutItsRowIsNotValid)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Empty.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        // The table and its fields remain, so a check that merely looks for the table would pass;
        // the version has to be read from a row that is not there.
        db->Execute(QStringLiteral("DELETE FROM Properties;"), Variant(int32_t(128)));
        db->CloseDB();
    }
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(boxes.Count(QStringLiteral("does not appear to be a valid Cibolux database or is corrupt.")), 1)
        << boxes.All().toStdString();
}

// A named pipe given as the database is refused at once with the engine's
// "not a database" error, and no repair is offered. Should the open wait on
// the pipe, the test fails and the pipe is fed until the open returns.
TEST(UnusableFiles, ANamedPipeIsRefusedAtOnce)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("pipe.CXB"));
    // Opening a pipe for reading normally blocks until a writer comes, and none comes here, so a
    // plain open would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    Boxes boxes;
    DBClass session;
    // Opened on another thread so that this one can measure the time; launch::async keeps the call
    // from being put off until get.
    auto opened = std::async(std::launch::async, [&] { session.OpenDB2(path); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the open waits on the pipe";
        const QByteArray noise(4096, 'n');
        // The future made by std::async waits for its task when destroyed, so leaving early would
        // hang the test. Feeding the pipe lets the open finish, and the failure is already
        // recorded.
        while (opened.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            // With O_NONBLOCK, opening a pipe for writing fails at once while nobody reads it,
            // instead of blocking this thread as well; the loop then simply tries again.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                (void)!::write(fd, noise.constData(), noise.size());
                ::close(fd);
            }
        }
    }
    // Waits for the end of the open and throws again here whatever it threw, before the session is
    // looked at from this thread.
    opened.get();
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3343) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << boxes.All().toStdString();
    // A file that is no database is told apart from a damaged one, for which recovery would be
    // offered.
    EXPECT_EQ(boxes.Count(QStringLiteral("Attempt to recover database?")), 0) << boxes.All().toStdString();
}

TEST(ReadOnlyFiles, OpenReadOnlyAndNothingIsWritten)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Locked.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    // Taken after the rights are changed and before the first open.
    const Stamp before = stampOf(path);
    Boxes boxes;
    {
        DBClass session;
        session.OpenDB2(path);
        EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
        // An ASSERT, because the following lines use the database and would fail on a null one.
        ASSERT_TRUE(session.DB());
        EXPECT_FALSE(session.DB()->Updatable());
        // The missing edition code holds for this session only.
        EXPECT_EQ(session.DatabaseApplicationEdition(), 4);
        // Closed, and the session destroyed, within the block, so the stamp below also covers
        // anything written on closing.
        session.CloseDB();
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_TRUE(stampOf(path) == before);
    // The folder itself can be written here, so a journal or copy would have been possible and
    // would show up in this list.
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Locked.CXB")});
}

// The user may write the file but not its folder, where the engine makes its
// journal while it writes: the database opens read-only as a read-only file
// does, the missing edition code holds for the session only, and the file is
// not written. Run as a user without rights, since the administrator may write
// any folder.
TEST(ReadOnlyFiles, AFolderTheUserCannotWriteOpensTheDatabaseReadOnly)
{
    // nobody when the tests run as the administrator, else the user running them.
    const Account user = ::geteuid() == 0 ? Account{65534, 65534, {}} : Account{::getuid(), ::getgid(), {}};
    Folder folder;
    const QString home = HomeFor(folder);
    const QString shared = folder.Path(QStringLiteral("Shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // The other user must be able to pass through the folders above, or the open would fail for a
    // reason the test is not about.
    OpenTheWayTo(shared);
    const QString path = shared + QStringLiteral("/Never opened.CXB");
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    // The file belongs to the user and may be written by its owner, so the folder's rights are all
    // that stands in the way of writing.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    // Set after the database is made, since making a file needs the right to write its folder.
    // 0555 still lets the user list and enter it.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0555), 0);
    const Stamp before = stampOf(path);

    // The checks come back as one text: empty when all held, otherwise what went wrong, joined by
    // "; ". No value at all means that the case could not be run as that user.
    const std::optional<QString> wrong = RunAs(user, [&] {
        // Temporary files, settings and data are sent to folders under home before the session is
        // made, so that the user's lack of rights elsewhere does not disturb the open.
        qputenv("TMPDIR", QFile::encodeName(home));
        Win32API::SetSettingsFolders(home + QStringLiteral("/user"), home + QStringLiteral("/machine"));
        GlobalX::SetDataRootOverride(home + QStringLiteral("/data"));
        QStringList wrong;
        TestSupport::ExpectReports reports;
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        if (session.iserror() || !session.DB()) {
            wrong << QStringLiteral("did not open");
        } else {
            if (session.DB()->Updatable())
                wrong << QStringLiteral("opened writable");
            if (session.DatabaseApplicationEdition() != 4)
                wrong << QStringLiteral("edition %1, not 4").arg(session.DatabaseApplicationEdition());
            session.CloseDB();
        }
        if (!boxes.shown.empty())
            wrong << QStringLiteral("boxes: ") + boxes.All();
        // Opening read-only is an expected outcome here, so it must raise no internal error
        // report, just as it shows no box.
        if (reports.Count() != 0)
            wrong << QStringLiteral("error reports: ") + reports.Signatures().join(QLatin1Char(' '));
        return wrong.join(QStringLiteral("; "));
    });
    ::chmod(QFile::encodeName(shared).constData(), 0755);
    // The folder's rights are already given back at this point, so it can be cleared away after a
    // skip as well.
    if (!wrong)
        GTEST_SKIP() << "cannot run the case as a user without rights here";
    EXPECT_TRUE(wrong->isEmpty()) << wrong->toStdString();
    EXPECT_TRUE(stampOf(path) == before) << "the file was written";
    // Hidden files are listed too, so a journal or temporary file under a dotted name would be
    // seen.
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Never opened.CXB")});
}

TEST(ReadOnlyFiles, AnOlderReadOnlyDatabaseIsRefusedAndNeverCopied)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("oldlocked.CXB"));
    // Version 14 is older than the current one, so the file would need an upgrade, which cannot be
    // written into a read-only file.
    MakeDatabase(path, 14);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const Stamp before = stampOf(path);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    // The message names the database without folder and extension and with a capital first letter:
    // "oldlocked.CXB" is shown as "Oldlocked".
    EXPECT_EQ(boxes.Count(QStringLiteral("Cannot open database Oldlocked . You are attempting to open the database for "
                                         "read-only access.")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("needs to be opened for read-write access first.")), 1);
    EXPECT_TRUE(stampOf(path) == before);
    // An upgrade that made a copy before it noticed the missing right to write would leave a
    // second file here.
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("oldlocked.CXB")});
}
