// A database whose run was killed mid-write, its own hot journal beside it,
// opened where the recovery cannot finish: read-only, or as a user who may not
// write the file, its journal or its folder. The open is refused saying that
// the database was left in the middle of a change, naming the journal and
// what finishes the recovery; the file and the journal are left byte for byte
// as they were, and an open where they can be written then finishes it.
#include "AnotherUser.h"
#include "KilledWrites.h"
#include "SmallDatabases.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace left_mid_write_test {
namespace {

using namespace SmallDatabases;

QString refusal(const QString &path)
{
    return QStringLiteral("The database was left in the middle of a change: its journal ") + path +
           QStringLiteral("-journal stands beside it. Opening the database once where it can be written finishes the "
                          "recovery. The database and its journal have been left as they are.");
}

// The open's answer: the error it raised, or "opened".
QString answerOfOpen(const QString &path, bool readOnly)
{
    try {
        auto db = DAODBEngine::OpenDatabase(path, false, readOnly);
        db->CloseDB();
        return QStringLiteral("opened");
    } catch (const CxError &e) {
        return QString::number(e.Number()) + QLatin1Char('|') + e.Description() +
               (DAODBEngine::IsLeftMidChange(e) ? QStringLiteral("|left mid-change") : QString());
    }
}

// A database with a run killed while it wrote: its rows before the write,
// the file and its journal as the kill left them.
struct LeftMidWrite {
    QStringList rows;
    QByteArray file;
    QByteArray journal;
};

LeftMidWrite killWhileWriting(const QString &path)
{
    makeDatabase(path);
    LeftMidWrite left;
    left.rows = rowsOf(path);
    EXPECT_TRUE(KilledWrites::DieMidTransaction(path, "UPDATE T1 SET Name = 'changed'; DELETE FROM T2;"));
    left.file = bytesOf(path);
    left.journal = bytesOf(path + QStringLiteral("-journal"));
    EXPECT_FALSE(left.journal.isEmpty());
    return left;
}

TEST(ADatabaseLeftMidWrite, OpenedReadOnlyIsRefusedNamingItsJournalAndLeftAsItIs)
{
    GlobalX::ClearRecordedMessages();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    const LeftMidWrite left = killWhileWriting(path);

    EXPECT_EQ(answerOfOpen(path, true), QStringLiteral("3027|") + refusal(path) + QStringLiteral("|left mid-change"));
    EXPECT_TRUE(bytesOf(path) == left.file);
    EXPECT_TRUE(bytesOf(path + QStringLiteral("-journal")) == left.journal);
    EXPECT_FALSE(DAODBEngine::KeptFileAsFound(path).has_value());
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());

    // Where it can be written, the recovery finishes.
    EXPECT_EQ(answerOfOpen(path, false), QStringLiteral("opened"));
    DAODBEngine::ForgetFileAsFound(path);
    EXPECT_EQ(rowsOf(path), left.rows);
}

// Each refusal in the run as the other user.
TEST(ADatabaseLeftMidWriteAsAnotherUser, AnswersItsOpen)
{
    if (AnotherUser::Task().isEmpty())
        GTEST_SKIP() << "runs only as another user, for the tests of who may write a file";
    AnotherUser::Answer(answerOfOpen(AnotherUser::File(), AnotherUser::Task() == QLatin1String("read-only")));
}

enum class Refused { FileMarkedReadOnly, FileOfAnotherUser, FolderReadOnly, JournalReadOnly };

struct WhereCase {
    const char *name;
    Refused where;
};

std::ostream &operator<<(std::ostream &os, const WhereCase &c)
{
    return os << c.name;
}

class WhereItsRecoveryCannotFinish : public ::testing::TestWithParam<WhereCase> {};

TEST_P(WhereItsRecoveryCannotFinish, AnOpenToWriteIsRefusedAndLeavesTheFileAndJournal)
{
    if (!AnotherUser::CanBecomeAnother())
        GTEST_SKIP() << "needs root, to run the open as a user who may not write the file";
    QTemporaryDir dir;
    QTemporaryDir home;
    const QString folder = dir.filePath(QStringLiteral("Shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Kitchen.CXB");
    const QString journal = path + QStringLiteral("-journal");
    const LeftMidWrite left = killWhileWriting(path);
    auto mode = [](const QString &p, mode_t m) { ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), m), 0); };
    mode(dir.path(), 0755);
    mode(folder, 0777);
    mode(path, 0666);
    mode(journal, 0666);
    switch (GetParam().where) {
    case Refused::FileMarkedReadOnly:
        mode(path, 0444);
        break;
    case Refused::FileOfAnotherUser:
        mode(path, 0644);
        break;
    case Refused::FolderReadOnly:
        mode(folder, 0555);
        break;
    case Refused::JournalReadOnly:
        mode(journal, 0444);
        break;
    }
    const AnotherUser::Who nobody{65534, 65534, {65534}};
    const QStringList answers = AnotherUser::Run(nobody, QStringLiteral("ADatabaseLeftMidWriteAsAnotherUser.AnswersItsOpen"),
                                                 QStringLiteral("read-write"), path, home.path());
    EXPECT_EQ(answers, QStringList{QStringLiteral("3027|") + refusal(path) + QStringLiteral("|left mid-change")});
    EXPECT_TRUE(bytesOf(path) == left.file) << "the file as the kill left it";
    EXPECT_TRUE(bytesOf(journal) == left.journal);
    mode(folder, 0755);
}

INSTANTIATE_TEST_SUITE_P(Places, WhereItsRecoveryCannotFinish,
                         ::testing::Values(WhereCase{"the_file_marked_read_only", Refused::FileMarkedReadOnly},
                                           WhereCase{"the_file_another_users", Refused::FileOfAnotherUser},
                                           WhereCase{"the_folder_read_only", Refused::FolderReadOnly},
                                           WhereCase{"the_journal_read_only", Refused::JournalReadOnly}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace left_mid_write_test
