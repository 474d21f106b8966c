// The upgraded database takes the place of the file the user really has: a
// symbolic link stays a link and its target is upgraded, with the backup beside
// the target; a file upgraded by another account keeps its owner, group and
// permissions, or the upgrade is refused with the file untouched; a folder the
// account cannot write is named in the message by the file it could not make.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"


#include <sys/stat.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

int versionOf(const QString &path)
{
    return Column(path, QStringLiteral("SELECT DBVersion FROM Properties"), QStringLiteral("DBVersion")).value(0).toInt();
}

struct Owner {
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    bool operator==(const Owner &o) const { return uid == o.uid && gid == o.gid && mode == o.mode; }
};

Owner ownerOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

std::ostream &operator<<(std::ostream &out, const Owner &o)
{
    return out << o.uid << ':' << o.gid << " mode " << std::oct << o.mode << std::dec;
}

void setOwner(const QString &path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chown(native.constData(), uid, gid), 0);
    ASSERT_EQ(::chmod(native.constData(), mode), 0);
}

// Opens a database as another account, in a child process whose settings,
// data and temporary folders are in `home`, which that account may write. The
// texts of the boxes the child showed come back, with "opened" or "not opened"
// last.
QString openAs(const Account &account, const QString &home, const QString &path)
{
    const std::optional<QString> shown = RunAs(account, [&] {
        qputenv("TMPDIR", QFile::encodeName(home));
        Win32API::SetSettingsFolders(home + QStringLiteral("/user"), home + QStringLiteral("/machine"));
        GlobalX::SetDataRootOverride(home + QStringLiteral("/data"));
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        const bool opened = !session.iserror();
        session.CloseDB();
        return boxes.All() + QStringLiteral("\n---\n") +
               (opened ? QStringLiteral("opened") : QStringLiteral("not opened"));
    });
    return shown.value_or(QStringLiteral("could not become the other account"));
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// An account and a group that no one on the machine has.
constexpr uid_t kSomeone = 43210;
constexpr gid_t kTheirGroup = 43210;
constexpr gid_t kSharedGroup = 43211;

} // namespace

TEST(UpgradeThroughALink, TheTargetIsUpgradedAndTheLinkStays)
{
    Folder a;
    Folder b;
    const QString real = a.Path(QStringLiteral("Db.CXB"));
    const QString link = b.Path(QStringLiteral("Db.CXB"));
    MakeDatabase(real, 12);
    const QByteArray before = Digest(real);
    ASSERT_TRUE(QFile::link(real, link));

    Boxes boxes;
    DBClass session;
    session.OpenDB2(link);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(versionOf(real), ProgramSchema::CurrentVersion);
    EXPECT_EQ(Digest(a.Path(BackupName(QStringLiteral("Db")))), before);
    EXPECT_EQ(a.Listing(), (BackupName(QStringLiteral("Db")) + QStringLiteral(", Db.CXB")).toStdString());
    EXPECT_EQ(b.Listing(), "Db.CXB");
}

TEST(UpgradeThroughALink, ACompactionThroughTheLinkCompactsTheTarget)
{
    Folder a;
    Folder b;
    const QString real = a.Path(QStringLiteral("Db.CXB"));
    const QString link = b.Path(QStringLiteral("Db.CXB"));
    MakeDatabase(real, ProgramSchema::CurrentVersion);
    ASSERT_TRUE(QFile::link(real, link));
    DBClass session;
    session.OpenDB2(link);
    ASSERT_FALSE(session.iserror());
    Boxes boxes;
    session.Compact(false, nullptr);
    ASSERT_TRUE(session.DB()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(a.Listing(), "Db.CXB");
    EXPECT_EQ(b.Listing(), "Db.CXB");
}

// The administrator upgrades a user's database: the upgraded file and the
// backup are the user's, with the permissions the file had.
TEST(UpgradeByAnotherAccount, TheAdministratorGivesTheFileBackToItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another account needs the administrator";
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Theirs.CXB"));
    MakeDatabase(path, 12);
    setOwner(path, kNobody, kNoGroup, 0640);
    const Owner before = ownerOf(path);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_EQ(versionOf(path), ProgramSchema::CurrentVersion);
    EXPECT_EQ(ownerOf(path), before);
    EXPECT_EQ(ownerOf(folder.Path(BackupName(QStringLiteral("Theirs")))), before);
}

// A member of the file's group upgrades it: the owner cannot be given, the
// group is, the group keeps the access it had, and the user is told whose the
// file now is.
TEST(UpgradeByAnotherAccount, AMemberOfTheGroupKeepsTheFileInTheGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as other accounts needs the administrator";
    Folder folder;
    const QString home = HomeFor(folder);
    const QString shared = folder.Path(QStringLiteral("shared"));
    QDir().mkpath(shared);
    setOwner(shared, kNobody, kSharedGroup, 0770);
    const QString path = shared + QStringLiteral("/Group.CXB");
    MakeDatabase(path, 12);
    setOwner(path, kNobody, kSharedGroup, 0660);

    const QString shown = openAs({kSomeone, kTheirGroup, {kSharedGroup}}, home, path);
    ASSERT_TRUE(shown.endsWith(QStringLiteral("\nopened"))) << shown.toStdString();
    // The file's owner goes by the name the machine gives it; the others have none.
    EXPECT_TRUE(shown.contains(QStringLiteral("The upgraded database could not be given the owner and group of the "
                                              "file it replaced (user ")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(", group %2): it belongs to user %1, group %2, and can now be read by "
                                              "user %1 and the members of group %2.")
                                   .arg(kSomeone)
                                   .arg(kSharedGroup)))
        << shown.toStdString();

    EXPECT_EQ(versionOf(path), ProgramSchema::CurrentVersion);
    EXPECT_EQ(ownerOf(path), (Owner{kSomeone, kSharedGroup, 0660}));
    EXPECT_EQ(ownerOf(shared + QLatin1Char('/') + BackupName(QStringLiteral("Group"))).gid, kSharedGroup);
}

// An account outside the file's group may write the file, but the upgraded file
// could not be the group's: the upgrade is refused and the file left as it was.
TEST(UpgradeByAnotherAccount, AnAccountOutsideTheGroupIsRefusedAndTheFileUntouched)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as other accounts needs the administrator";
    Folder folder;
    const QString home = HomeFor(folder);
    const QString path = folder.Path(QStringLiteral("Open.CXB"));
    MakeDatabase(path, 12);
    setOwner(path, kNobody, kSharedGroup, 0666);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0777);
    const QByteArray digest = Digest(path);
    const Owner before = ownerOf(path);

    const QString shown = openAs({kSomeone, kTheirGroup, {}}, home, path);
    EXPECT_TRUE(shown.contains(QStringLiteral("needs to be upgraded by the owner of the file or a member of its group: "
                                              "the upgraded file could not be given the group of ") +
                               path + QLatin1Char('.')))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\nnot opened"))) << shown.toStdString();
    EXPECT_EQ(Digest(path), digest);
    EXPECT_EQ(ownerOf(path), before);
    EXPECT_EQ(folder.Listing(), "Open.CXB");
}

// The account may write the database but not its folder: the upgrade cannot
// make its working copy there, says so by the copy's name, and changes nothing.
TEST(UpgradeByAnotherAccount, AFolderItCannotWriteNamesTheWorkingCopy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder the account cannot write needs another account than the administrator";
    Folder folder;
    const QString home = HomeFor(folder);
    const QString locked = folder.Path(QStringLiteral("locked"));
    QDir().mkpath(locked);
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    const QString path = locked + QStringLiteral("/Db.CXB");
    MakeDatabase(path, 12);
    setOwner(path, kNobody, kNoGroup, 0644);
    const QByteArray digest = Digest(path);

    const QString shown = openAs({kNobody, kNoGroup, {}}, home, path);
    EXPECT_TRUE(shown.contains(QStringLiteral("Unable to create copy of database: Permission denied - cannot create the "
                                              "working copy ") +
                               locked + QStringLiteral("/Db.TMP")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Db.CXB"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\nnot opened"))) << shown.toStdString();
    EXPECT_EQ(Digest(path), digest);
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Db.CXB")});
}
