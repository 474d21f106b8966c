// Who may read a database after its repair: the repaired file and its backup
// keep the damaged file's owner, group and permissions wherever the user who
// repairs it may give them (root any, a member of the file's group that
// group). Where the user may not, the file's own group is given none of the
// damaged file's group permissions, and the repair's report says whose the
// files now are and who can now read them.
#include "AnotherUser.h"
#include "OwnerAndMode.h"
#include "SmallDatabases.h"

#include "common/MessageBoxes.h"
#include "data/access/MyDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace repaired_files_owner_test {
namespace {

using namespace SmallDatabases;

const QString kRepaired = QStringLiteral("A backup copy of your database file has been created.");

// Users and groups no account on the machine has, so that they are named by number.
constexpr uid_t kOwner = 47002;
constexpr uid_t kRepairer = 47001;
constexpr gid_t kStaff = 47100;
constexpr gid_t kRepairersOwnGroup = 47001;

using OwnerAndMode::Give;
using OwnerAndMode::Stat;

Stat statOf(const QString &path)
{
    return OwnerAndMode::StatOf(path, 0777);
}

// A database with an index page zeroed: damage the repair reads past.
void makeDamaged(const QString &path)
{
    makeDatabase(path);
    const int leaf = DamagedFiles::Raw(path).Pages(QStringLiteral("T1_Name"), "leaf").value(0);
    ASSERT_GT(leaf, 1);
    DamagedFiles::writePage(path, leaf, QByteArray(4096, '\0'));
    ASSERT_NE(DamagedFiles::integrity(path), QStringLiteral("ok"));
}

QStringList backupsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("Kitchen_backup*")}, QDir::Files);
}

QString repairAnswering(const QString &path)
{
    GlobalX::ClearRecordedMessages();
    const bool repaired = MyDatabase::RepairDatabase(path);
    QStringList texts;
    for (const GlobalX::ComposedMessage &m : GlobalX::RecordedMessages()) {
        QString text = m.text;
        texts << text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    }
    return (repaired ? QStringLiteral("repaired: ") : QStringLiteral("not repaired: ")) +
           texts.join(QStringLiteral(" / "));
}

// The repair in the run as another user.
TEST(ARepairAsAnotherUser, AnswersWhatItSaid)
{
    if (AnotherUser::Task().isEmpty())
        GTEST_SKIP() << "runs only as another user, for the tests of whose a repaired file is";
    AnotherUser::Answer(repairAnswering(AnotherUser::File()));
}

TEST(ARepairByRoot, GivesTheRepairedFileAndItsBackupTheDamagedFilesOwnerGroupAndMode)
{
    if (!AnotherUser::CanBecomeAnother())
        GTEST_SKIP() << "needs root, to give files to other users";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDamaged(path);
    ASSERT_FALSE(HasFatalFailure());
    Give(path, kOwner, kStaff, 0640);
    const Stat was = statOf(path);

    const QString said = repairAnswering(path);
    EXPECT_TRUE(said.startsWith(QStringLiteral("repaired: ") + kRepaired)) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("could not be given"))) << said.toStdString();
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(statOf(path), was);
    const QStringList backups = backupsIn(dir.path());
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(statOf(dir.filePath(backups.first())), was);
}

enum class Repairer { MemberOfTheGroup, NoMember };

struct RepairerCase {
    const char *name;
    Repairer who;
    mode_t damaged;      // the damaged file's mode, which lets the repairer write it
    Stat repaired;       // the repaired file's and its backup's
    const char *readers; // who the report says can now read them
};

std::ostream &operator<<(std::ostream &os, const RepairerCase &c)
{
    return os << c.name;
}

class ARepairByAUserWhoMayNotGiveTheOwner : public ::testing::TestWithParam<RepairerCase> {};

TEST_P(ARepairByAUserWhoMayNotGiveTheOwner, KeepsWhatItMayAndSaysWhoCanNowRead)
{
    if (!AnotherUser::CanBecomeAnother())
        GTEST_SKIP() << "needs root, to run the repair as another user";
    const RepairerCase &c = GetParam();
    QTemporaryDir dir;
    QTemporaryDir home;
    const QString folder = dir.filePath(QStringLiteral("Shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Kitchen.CXB");
    makeDamaged(path);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // The group's folder, which its members may write.
    Give(folder, kOwner, kStaff, c.who == Repairer::MemberOfTheGroup ? 0770 : 0777);
    Give(path, kOwner, kStaff, c.damaged);

    const AnotherUser::Who who = c.who == Repairer::MemberOfTheGroup
                                     ? AnotherUser::Who{kRepairer, kRepairersOwnGroup, {kRepairersOwnGroup, kStaff}}
                                     : AnotherUser::Who{kRepairer, kRepairersOwnGroup, {kRepairersOwnGroup}};
    const QStringList answers =
        AnotherUser::Run(who, QStringLiteral("ARepairAsAnotherUser.AnswersWhatItSaid"), QStringLiteral("repair"), path,
                         home.path());
    ASSERT_EQ(answers.size(), 1) << answers.join(QLatin1Char('\n')).toStdString();
    const QString said = answers.first();
    EXPECT_TRUE(said.startsWith(QStringLiteral("repaired: ") + kRepaired)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("The repaired database and its backup could not be given the damaged "
                                             "file's owner and group (user %1, group %2): they belong to user %3, "
                                             "group %4, and can now be read by %5.")
                                  .arg(kOwner)
                                  .arg(kStaff)
                                  .arg(c.repaired.user)
                                  .arg(c.repaired.group)
                                  .arg(QLatin1String(c.readers))))
        << said.toStdString();
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(statOf(path), c.repaired);
    const QStringList backups = backupsIn(folder);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(statOf(folder + QLatin1Char('/') + backups.first()), c.repaired);
}

INSTANTIATE_TEST_SUITE_P(
    Repairers, ARepairByAUserWhoMayNotGiveTheOwner,
    ::testing::Values(
        // The group is given, so that every member can open it still.
        RepairerCase{"a_member_of_the_files_group", Repairer::MemberOfTheGroup, 0660,
                     Stat{kRepairer, kStaff, 0660}, "user 47001 and the members of group 47100"},
        // The repairer's own group is given none of what the damaged file's had.
        RepairerCase{"no_member_of_it", Repairer::NoMember, 0666, Stat{kRepairer, kRepairersOwnGroup, 0606},
                     "every user"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace repaired_files_owner_test
