// Journals and logs of the same page size as the file, which every program
// database shares: another database's, or the file's own from before a copy
// of it was put back, is set aside unplayed, the file byte for byte as it was
// and the user told; the file's own is played however its write was cut off
// (mid-way with page 1 in the journal or not, as its commit ended, a log partly
// copied back into the file), and every row is as it was before that write.
#include "KilledWrites.h"
#include "SmallDatabases.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace same_page_size_companions_test {
namespace {

using namespace SmallDatabases;

// A database like the file (three tables in 4,096-byte pages), its own
// random rows, with `history` committed before the write that is killed.
QString otherDatabase(const QTemporaryDir &dir, int tables = 3, const QByteArray &history = {})
{
    const QString other = dir.filePath(QStringLiteral("Other.db"));
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(other + QLatin1String(suffix));
    makeDatabase(other, 4096, tables);
    if (!history.isEmpty())
        DamagedFiles::execute(other, history);
    return other;
}

void moveBeside(const QString &from, const QString &to)
{
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
    QFile::remove(from);
}

// The file in log mode, nothing beside it: the log of the switch went back
// into the file when its writer closed it.
void inLogMode(const QString &path)
{
    DamagedFiles::execute(path, "PRAGMA journal_mode=WAL;");
    ASSERT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    ASSERT_EQ(bytesOf(path).mid(18, 2), QByteArrayLiteral("\x02\x02"));
}

// Every row of a file in log mode, read through a copy in rollback mode.
QStringList rowsOfLogged(const QString &path, const QString &log = {})
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Rows.db"));
    EXPECT_TRUE(QFile::copy(path, copy));
    if (!log.isEmpty()) {
        EXPECT_TRUE(QFile::copy(log, copy + QStringLiteral("-wal")));
    }
    DamagedFiles::execute(copy, "PRAGMA journal_mode=DELETE;");
    return DamagedFiles::Raw(copy).AllRows();
}

enum class Foreign {
    AnotherDatabasesJournalHoldingPage1,
    AnotherDatabasesJournalOfItsSizeWithoutPage1,
    AnotherDatabasesJournalOfACommitKilledAsItEnded,
    AnEarlierWritesJournalBesideARestoredCopy,
    AnEarlierWritesJournalWithoutPage1BesideARestoredCopyOfItsSize,
    AnotherDatabasesLogWritingPage1,
    AnotherDatabasesLogWritingNoPage1,
};

struct ForeignCase {
    const char *name;
    Foreign kind;
};

std::ostream &operator<<(std::ostream &os, const ForeignCase &c)
{
    return os << c.name;
}

class OfTheSamePageSizeNotTheFiles : public ::testing::TestWithParam<ForeignCase> {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }

    // Places the companion beside the file at `path`; gives its path.
    QString place(const QString &path)
    {
        const QString journal = path + QStringLiteral("-journal");
        const QString log = path + QStringLiteral("-wal");
        switch (GetParam().kind) {
        case Foreign::AnotherDatabasesJournalHoldingPage1: {
            // Written once more than the file, so that its counter is ahead.
            const QString other = otherDatabase(scratch_, 3, "UPDATE T3 SET Amount = -Amount;");
            EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "DELETE FROM T2; UPDATE T1 SET Name = 'changed';"));
            moveBeside(other + QStringLiteral("-journal"), journal);
            EXPECT_TRUE(KilledWrites::Holds(journal).page1);
            return journal;
        }
        case Foreign::AnotherDatabasesJournalOfItsSizeWithoutPage1: {
            // Made as the file was: the same pages, the same page 1 but for
            // its rows.
            const QString other = otherDatabase(scratch_);
            EXPECT_EQ(QFileInfo(other).size(), QFileInfo(path).size());
            EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "UPDATE T2 SET Amount = Amount + 1;"));
            moveBeside(other + QStringLiteral("-journal"), journal);
            EXPECT_FALSE(KilledWrites::Holds(journal).page1);
            EXPECT_GT(KilledWrites::Holds(journal).unsynced, 0);
            return journal;
        }
        case Foreign::AnotherDatabasesJournalOfACommitKilledAsItEnded: {
            const QString other = otherDatabase(scratch_, 3, "UPDATE T3 SET Amount = -Amount;");
            EXPECT_TRUE(KilledWrites::DieAtCommit(other, "DELETE FROM T2; UPDATE T1 SET Name = 'changed';"));
            moveBeside(other + QStringLiteral("-journal"), journal);
            EXPECT_TRUE(KilledWrites::Holds(journal).page1);
            return journal;
        }
        case Foreign::AnEarlierWritesJournalBesideARestoredCopy:
        case Foreign::AnEarlierWritesJournalWithoutPage1BesideARestoredCopyOfItsSize: {
            const bool growing = GetParam().kind == Foreign::AnEarlierWritesJournalBesideARestoredCopy;
            // A backup of the file, later writes, a run killed in its last
            // one, then the backup put back in the file's place.
            const QString backup = scratch_.filePath(QStringLiteral("Backup.db"));
            QFile::remove(backup);
            EXPECT_TRUE(QFile::copy(path, backup));
            DamagedFiles::execute(path, growing ? "INSERT INTO T3 (Name, Amount) SELECT Name, Amount FROM T3;"
                                                : "UPDATE T2 SET Amount = Amount * 2;");
            EXPECT_TRUE(KilledWrites::DieMidTransaction(path, growing ? "DELETE FROM T2; UPDATE T1 SET Name = 'changed';"
                                                                      : "UPDATE T2 SET Amount = Amount + 1;"));
            EXPECT_EQ(KilledWrites::Holds(journal).page1, growing);
            EXPECT_GT(KilledWrites::Holds(journal).unsynced, 0);
            EXPECT_TRUE(QFile::remove(path));
            EXPECT_TRUE(QFile::copy(backup, path));
            return journal;
        }
        case Foreign::AnotherDatabasesLogWritingPage1:
        case Foreign::AnotherDatabasesLogWritingNoPage1: {
            const bool page1 = GetParam().kind == Foreign::AnotherDatabasesLogWritingPage1;
            inLogMode(path);
            // Written more often than the file before its log began; of
            // another size where its log never writes page 1.
            const QString other = otherDatabase(scratch_, page1 ? 3 : 4,
                                                "UPDATE T3 SET Amount = -Amount; UPDATE T3 SET Amount = -Amount;");
            EXPECT_TRUE(KilledWrites::DieWithALog(other, page1 ? "DELETE FROM T1; INSERT INTO T2 (Name) SELECT Name FROM T2;"
                                                               : "UPDATE T2 SET Amount = Amount + 1;"));
            moveBeside(other + QStringLiteral("-wal"), log);
            QFile::remove(other + QStringLiteral("-shm"));
            EXPECT_EQ(KilledWrites::Page1FramesOf(log) > 0, page1);
            return log;
        }
        }
        return {};
    }

    QTemporaryDir dir_;
    QTemporaryDir scratch_;
};

TEST_P(OfTheSamePageSizeNotTheFiles, IsSetAsideUnplayedAndTheFileReadAsItStands)
{
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    const QString companion = place(path);
    ASSERT_FALSE(HasFailure());
    const bool logged = companion.endsWith(QLatin1String("-wal"));
    // The rows of the file as it stands, read from a copy with nothing beside it.
    const QString alone = scratch_.filePath(QStringLiteral("Alone.db"));
    QFile::remove(alone);
    ASSERT_TRUE(QFile::copy(path, alone));
    const QStringList rows = logged ? rowsOfLogged(alone) : rowsOf(alone);
    const QByteArray found = digest(path);
    const QByteArray companionFound = bytesOf(companion);

    auto db = DAODBEngine::OpenDatabase(path, false, false);
    db->CheckIntegrity();
    EXPECT_FALSE(DAODBEngine::KeptFileAsFound(path).has_value()) << "nothing of its own was played";
    db->CloseDB();

    const QString setAside = companion + QStringLiteral(".not-this-database");
    EXPECT_EQ(boxes(), QStringList{kSetAside + setAside});
    EXPECT_EQ(bytesOf(setAside), companionFound);
    EXPECT_FALSE(QFileInfo::exists(companion));
    EXPECT_EQ(digest(path), found) << "the file is byte for byte as it was found";
    EXPECT_EQ(logged ? rowsOfLogged(path) : rowsOf(path), rows);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OfTheSamePageSizeNotTheFiles,
    ::testing::Values(
        ForeignCase{"another_databases_journal_holding_page_1", Foreign::AnotherDatabasesJournalHoldingPage1},
        ForeignCase{"another_databases_journal_of_its_size_without_page_1",
                    Foreign::AnotherDatabasesJournalOfItsSizeWithoutPage1},
        ForeignCase{"another_databases_journal_of_a_commit_killed_as_it_ended",
                    Foreign::AnotherDatabasesJournalOfACommitKilledAsItEnded},
        ForeignCase{"an_earlier_writes_journal_beside_a_restored_copy", Foreign::AnEarlierWritesJournalBesideARestoredCopy},
        ForeignCase{"an_earlier_writes_journal_without_page_1_beside_a_restored_copy_of_its_size",
                    Foreign::AnEarlierWritesJournalWithoutPage1BesideARestoredCopyOfItsSize},
        ForeignCase{"another_databases_log_writing_page_1", Foreign::AnotherDatabasesLogWritingPage1},
        ForeignCase{"another_databases_log_writing_no_page_1", Foreign::AnotherDatabasesLogWritingNoPage1}),
    [](const auto &info) { return std::string(info.param.name); });

enum class Own { KilledWithoutPage1, KilledWithPage1, KilledAsItsCommitEnded, LogPartlyCopiedBack };

struct OwnCase {
    const char *name;
    Own kind;
    const char *write;
    const char *secondWrite = "";
};

std::ostream &operator<<(std::ostream &os, const OwnCase &c)
{
    return os << c.name;
}

class TheFilesOwnOfItsPageSize : public ::testing::TestWithParam<OwnCase> {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    QTemporaryDir dir_;
};

TEST_P(TheFilesOwnOfItsPageSize, IsPlayedAndEveryRowIsAsBeforeTheWrite)
{
    const OwnCase &c = GetParam();
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    QStringList expected = rowsOf(path);
    const QByteArray before = digest(path);
    QString companion = path + QStringLiteral("-journal");
    switch (c.kind) {
    case Own::KilledWithoutPage1:
    case Own::KilledWithPage1:
        ASSERT_TRUE(KilledWrites::DieMidTransaction(path, c.write));
        EXPECT_EQ(KilledWrites::Holds(companion).page1, c.kind == Own::KilledWithPage1);
        EXPECT_GT(KilledWrites::Holds(companion).unsynced, 0) << "pages recorded since its last sync";
        break;
    case Own::KilledAsItsCommitEnded:
        ASSERT_TRUE(KilledWrites::DieAtCommit(path, c.write));
        EXPECT_TRUE(KilledWrites::Holds(companion).page1);
        EXPECT_EQ(DamagedFiles::bigEndian(bytesOf(path), 24, 4), KilledWrites::Holds(companion).page1Counter + 1)
            << "page 1 was written, its counter one more";
        EXPECT_EQ(KilledWrites::Holds(companion).unsynced, 0);
        break;
    case Own::LogPartlyCopiedBack:
        companion = path + QStringLiteral("-wal");
        ASSERT_TRUE(KilledWrites::DieWithALogPartlyCopiedBack(path, c.write, c.secondWrite));
        EXPECT_GT(KilledWrites::Page1FramesOf(companion), 1);
        EXPECT_TRUE(bytesOf(companion).contains(bytesOf(path).left(4096))) << "the file's page 1 is one of the log's";
        expected = rowsOfLogged(path, companion);
        break;
    }
    ASSERT_NE(digest(path), before) << "the write reached the file";

    auto db = DAODBEngine::OpenDatabase(path, false, false);
    db->CheckIntegrity();
    EXPECT_TRUE(DAODBEngine::KeptFileAsFound(path).has_value()) << "its own, played";
    db->CloseDB();
    DAODBEngine::ForgetFileAsFound(path);

    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(companion + QStringLiteral(".not-this-database")));
    if (c.kind == Own::LogPartlyCopiedBack)
        DamagedFiles::execute(path, "PRAGMA journal_mode=DELETE;");
    EXPECT_EQ(rowsOf(path), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TheFilesOwnOfItsPageSize,
    ::testing::Values(OwnCase{"killed_mid_way_without_page_1", Own::KilledWithoutPage1, "UPDATE T2 SET Amount = Amount + 1;"},
                      OwnCase{"killed_mid_way_with_page_1", Own::KilledWithPage1,
                              "INSERT INTO T3 (Name, Amount) SELECT Name, Amount FROM T3; DELETE FROM T2;"},
                      OwnCase{"killed_as_its_commit_ended", Own::KilledAsItsCommitEnded,
                              "DELETE FROM T2; UPDATE T1 SET Name = 'changed'; INSERT INTO T3 (Name) SELECT Name FROM T3;"},
                      OwnCase{"its_log_partly_copied_back", Own::LogPartlyCopiedBack,
                              "DELETE FROM T2 WHERE ID % 2 = 0; INSERT INTO T3 (Name) SELECT Name FROM T3;",
                              "DELETE FROM T1 WHERE ID % 3 = 0; INSERT INTO T2 (Name) SELECT Name FROM T2;"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace same_page_size_companions_test
