// Who may read a database after Compact and Repair: the compacted file, which
// takes the database's place, keeps its owner, group and permissions wherever
// the user who compacts it may give them (root any, a member of the file's
// group that group). Where the user may not, the file's own group is given
// none of the database's group permissions, and the user is told whose the
// file now is and who can now read it, as a repair's report tells it.
#include "OwnerAndMode.h"
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <sys/stat.h>

namespace a_compacted_database_keeps_its_owner_test {
namespace {

using namespace SessionTest;

// Users and groups no account on the machine has, so that they are named by number.
constexpr uid_t kOwner = 47002;
constexpr uid_t kCompactor = 47001;
constexpr gid_t kStaff = 47100;
constexpr gid_t kCompactorsOwnGroup = 47001;

using OwnerAndMode::Give;
using OwnerAndMode::Stat;

Stat statOf(const QString &path)
{
    return OwnerAndMode::StatOf(path, 07777);
}

// Opens the database, compacts it as the user does (Tools > Compact and
// Repair, its question answered Yes) and gives the boxes shown, with
// "compacted" or "not compacted" last.
QString compact(const QString &path)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    if (session.iserror())
        return boxes.All() + QStringLiteral("\n---\nnot opened");
    boxes.shown.clear();
    const bool compacted = session.Compact(false, nullptr);
    session.CloseDB();
    return boxes.All() + QStringLiteral("\n---\n") +
           (compacted ? QStringLiteral("compacted") : QStringLiteral("not compacted"));
}

TEST(ACompactionByRoot, GivesTheCompactedFileTheDatabasesOwnerGroupAndModeWithoutAWord)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give files to other users";
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Kitchen.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    Give(path, kOwner, kStaff, 0640);
    const Stat was = statOf(path);

    const QString said = compact(path);
    EXPECT_TRUE(said.endsWith(QStringLiteral("\ncompacted"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("could not be given"))) << said.toStdString();
    EXPECT_EQ(statOf(path), was);
}

enum class Compactor { MemberOfTheGroup, NoMember };

struct CompactorCase {
    const char *name;
    Compactor who;
    mode_t database;     // the database's mode, which lets the compactor write it
    Stat compacted;      // the compacted file's
    const char *readers; // who the box says can now read it
};

std::ostream &operator<<(std::ostream &os, const CompactorCase &c)
{
    return os << c.name;
}

class ACompactionByAUserWhoMayNotGiveTheOwner : public ::testing::TestWithParam<CompactorCase> {};

TEST_P(ACompactionByAUserWhoMayNotGiveTheOwner, KeepsWhatItMayAndSaysWhoCanNowRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to run the compaction as another user";
    const CompactorCase &c = GetParam();
    Folder folder;
    const QString home = HomeFor(folder);
    const QString shared = folder.Path(QStringLiteral("Shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // The group's folder, which its members may write.
    Give(shared, kOwner, kStaff, c.who == Compactor::MemberOfTheGroup ? 0770 : 0777);
    OpenTheWayTo(shared);
    const QString path = shared + QStringLiteral("/Kitchen.CXB");
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    Give(path, kOwner, kStaff, c.database);

    const Account who = c.who == Compactor::MemberOfTheGroup
                            ? Account{kCompactor, kCompactorsOwnGroup, {kCompactorsOwnGroup, kStaff}}
                            : Account{kCompactor, kCompactorsOwnGroup, {kCompactorsOwnGroup}};
    const std::optional<QString> shown = RunAs(who, [&] {
        qputenv("TMPDIR", QFile::encodeName(home));
        Win32API::SetSettingsFolders(home + QStringLiteral("/user"), home + QStringLiteral("/machine"));
        GlobalX::SetDataRootOverride(home + QStringLiteral("/data"));
        return compact(path);
    });
    ASSERT_TRUE(shown.has_value());
    const QString said = *shown;
    EXPECT_TRUE(said.endsWith(QStringLiteral("\ncompacted"))) << said.toStdString();
    EXPECT_EQ(Boxes::Flat(said).count(QStringLiteral("could not be given")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("The compacted database %1 could not be given the owner and group of "
                                             "the file it replaced (user %2, group %3): it belongs to user %4, group "
                                             "%5, and can now be read by %6.")
                                  .arg(path)
                                  .arg(kOwner)
                                  .arg(kStaff)
                                  .arg(c.compacted.user)
                                  .arg(c.compacted.group)
                                  .arg(QLatin1String(c.readers))))
        << said.toStdString();
    EXPECT_EQ(statOf(path), c.compacted);
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Kitchen.CXB")});
}

INSTANTIATE_TEST_SUITE_P(
    Compactors, ACompactionByAUserWhoMayNotGiveTheOwner,
    ::testing::Values(
        // The group is given, so that every member can open it still.
        CompactorCase{"a_member_of_the_files_group", Compactor::MemberOfTheGroup, 0660,
                      Stat{kCompactor, kStaff, 0660}, "user 47001 and the members of group 47100"},
        // The compactor's own group is given none of what the database's had.
        CompactorCase{"no_member_of_it", Compactor::NoMember, 0666, Stat{kCompactor, kCompactorsOwnGroup, 0606},
                      "every user"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace a_compacted_database_keeps_its_owner_test
