// What stands beside a database file when it is opened. A journal or log of
// another file is never played into it: it is moved aside under a name that
// says so, never over an earlier one, and the user is told; one that cannot be
// moved fails the open with the file unread. The file's own hot journal (a
// write killed mid-way) and its own log are played, the file and its companion
// first kept as they were found; a journal another process is still writing is
// left alone, also where that write ends while the open looks at its journal.
#include "KilledWrites.h"
#include "LockingProcess.h"
#include "SmallDatabases.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/SqliteCompanions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace companions_test {
namespace {

using namespace SmallDatabases;

void openAndClose(const QString &path, bool readOnly = false)
{
    auto db = DAODBEngine::OpenDatabase(path, false, readOnly);
    db->CloseDB();
}

enum class Foreign { JournalOfAnotherPageSize, LogOfAnotherDatabase, JournalOfNoKnownKind };

struct ForeignCase {
    const char *name;
    Foreign kind;
};

std::ostream &operator<<(std::ostream &os, const ForeignCase &c)
{
    return os << c.name;
}

// A companion of another database (or of none) for the file, where it stands
// beside it; gives its path.
QString placeForeign(Foreign kind, const QString &path, const QTemporaryDir &dir)
{
    const QString other = dir.filePath(QStringLiteral("Other.db"));
    QFile::remove(other);
    switch (kind) {
    case Foreign::JournalOfAnotherPageSize:
        makeDatabase(other, 1024);
        EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "UPDATE T1 SET Name = 'changed'; DELETE FROM T2;"));
        EXPECT_TRUE(QFile::copy(other + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
        QFile::remove(other + QStringLiteral("-journal"));
        return path + QStringLiteral("-journal");
    case Foreign::LogOfAnotherDatabase:
        // Of the same page size: a log is never the file's while the file is in rollback mode.
        makeDatabase(other, 4096);
        EXPECT_TRUE(KilledWrites::DieWithALog(other, "DELETE FROM T1; CREATE TABLE Extra (x);"));
        EXPECT_TRUE(QFile::copy(other + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
        QFile::remove(other + QStringLiteral("-wal"));
        QFile::remove(other + QStringLiteral("-shm"));
        return path + QStringLiteral("-wal");
    case Foreign::JournalOfNoKnownKind: {
        QFile f(path + QStringLiteral("-journal"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
        return f.fileName();
    }
    }
    return {};
}

class AnotherFilesCompanion : public ::testing::TestWithParam<ForeignCase> {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    QTemporaryDir dir_;
};

TEST_P(AnotherFilesCompanion, IsSetAsideUnplayedAndTheUserIsTold)
{
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    const QStringList rows = rowsOf(path);
    const QByteArray found = digest(path);

    // Twice: the second is set aside beside the first, which stays as it was.
    QStringList movedTo;
    QList<QByteArray> companions;
    for (int time = 1; time <= 2; ++time) {
        const QString companion = placeForeign(GetParam().kind, path, dir_);
        companions << bytesOf(companion);
        ASSERT_FALSE(companions.last().isEmpty());
        openAndClose(path);
        EXPECT_FALSE(QFileInfo::exists(companion)) << time;
        movedTo << companion + (time == 1 ? QStringLiteral(".not-this-database")
                                          : QStringLiteral(".not-this-database-2"));
    }
    EXPECT_EQ(digest(path), found) << "the file is byte for byte as it was found";
    EXPECT_EQ(rowsOf(path), rows);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(bytesOf(movedTo[i]), companions[i]) << movedTo[i].toStdString();
    EXPECT_EQ(boxes(), (QStringList{kSetAside + movedTo[0], kSetAside + movedTo[1]}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnotherFilesCompanion,
                         ::testing::Values(ForeignCase{"journal_of_another_page_size", Foreign::JournalOfAnotherPageSize},
                                           ForeignCase{"log_of_another_database", Foreign::LogOfAnotherDatabase},
                                           ForeignCase{"journal_of_no_known_kind", Foreign::JournalOfNoKnownKind}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file opened read-only keeps another file's companion out as well.
TEST(CompanionsBesideAFile, AReadOnlyOpenSetsAnotherFilesLogAsideToo)
{
    GlobalX::ClearRecordedMessages();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    const QStringList rows = rowsOf(path);
    const QString log = placeForeign(Foreign::LogOfAnotherDatabase, path, dir);
    openAndClose(path, true);
    EXPECT_FALSE(QFileInfo::exists(log));
    EXPECT_EQ(rowsOf(path), rows);
    EXPECT_EQ(boxes(), QStringList{kSetAside + log + QStringLiteral(".not-this-database")});
}

// Where the companion cannot be moved (its new name would be too long for the
// folder), the open fails before anything is read, and nothing is changed.
TEST(CompanionsBesideAFile, OneThatCannotBeSetAsideFailsTheOpenWithTheFileUnread)
{
    GlobalX::ClearRecordedMessages();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString(247 - 4, QLatin1Char('K')) + QStringLiteral(".CXB"));
    makeDatabase(path);
    const QByteArray found = digest(path);
    const QString journal = placeForeign(Foreign::JournalOfAnotherPageSize, path, dir);
    const QByteArray journalBytes = bytesOf(journal);
    try {
        openAndClose(path);
        ADD_FAILURE() << "the open went on";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::DiskError);
        EXPECT_EQ(e.Description(), QStringLiteral("A journal file that does not belong to this database was found "
                                                  "beside it and could not be set aside: ") +
                                       journal);
    }
    EXPECT_EQ(digest(path), found);
    EXPECT_EQ(bytesOf(journal), journalBytes);
    EXPECT_TRUE(boxes().isEmpty());
}

enum class Own { HotJournal, Log };

struct OwnCase {
    const char *name;
    Own kind;
};

std::ostream &operator<<(std::ostream &os, const OwnCase &c)
{
    return os << c.name;
}

class TheFilesOwnCompanion : public ::testing::TestWithParam<OwnCase> {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    QTemporaryDir dir_;
};

TEST_P(TheFilesOwnCompanion, IsPlayedWithTheFileKeptAsFoundFirst)
{
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    const QByteArray change = "UPDATE T1 SET Name = 'changed'; DELETE FROM T2; INSERT INTO T3 (Name) SELECT Name FROM T1;";
    QStringList expected;
    QString companion;
    if (GetParam().kind == Own::HotJournal) {
        // The killed write is undone.
        expected = rowsOf(path);
        const QByteArray before = digest(path);
        ASSERT_TRUE(KilledWrites::DieMidTransaction(path, change));
        companion = path + QStringLiteral("-journal");
        ASSERT_NE(digest(path), before) << "the write had reached the file";
    } else {
        // The committed write is kept: what a copy of the file and its log read.
        ASSERT_TRUE(KilledWrites::DieWithALog(path, change));
        companion = path + QStringLiteral("-wal");
        QTemporaryDir copy;
        const QString copied = copy.filePath(QStringLiteral("Copy.CXB"));
        ASSERT_TRUE(QFile::copy(path, copied));
        ASSERT_TRUE(QFile::copy(companion, copied + QStringLiteral("-wal")));
        DamagedFiles::execute(copied, "PRAGMA journal_mode=DELETE;");
        expected = rowsOf(copied);
        ASSERT_TRUE(expected.contains(QStringLiteral("T1:1|changed|1.5")));
    }
    const QByteArray databaseFound = bytesOf(path);
    const QByteArray companionFound = bytesOf(companion);
    ASSERT_GT(companionFound.size(), 32);

    auto db = DAODBEngine::OpenDatabase(path, false, false);
    const std::optional<DAODBEngine::FileAsFound> kept = DAODBEngine::KeptFileAsFound(path);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(bytesOf(kept->database), databaseFound);
    EXPECT_EQ(bytesOf(kept->companion), companionFound);
    EXPECT_EQ(kept->companion, kept->database + companion.mid(path.size()));
    db->CloseDB();
    DAODBEngine::ForgetFileAsFound(path);
    EXPECT_FALSE(DAODBEngine::KeptFileAsFound(path).has_value());
    EXPECT_FALSE(QFileInfo::exists(kept->database)) << "the copy goes with the open it was kept for";

    if (GetParam().kind == Own::Log)
        DamagedFiles::execute(path, "PRAGMA journal_mode=DELETE;");
    EXPECT_EQ(rowsOf(path), expected);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TheFilesOwnCompanion,
                         ::testing::Values(OwnCase{"hot_journal_of_a_killed_write", Own::HotJournal},
                                           OwnCase{"log_of_its_own", Own::Log}),
                         [](const auto &info) { return std::string(info.param.name); });

// While another process holds the file's write lock, what stands beside it is
// that write's business (SQLite plays nothing then, and the writer overwrites
// the journal as it goes): it is neither judged nor copied.
TEST(CompanionsBesideAFile, AJournalBesideAFileAnotherProcessIsWritingIsLeftAsItIs)
{
    GlobalX::ClearRecordedMessages();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    const QByteArray found = digest(path);
    LockingProcess writer(path, SQLITE_OPEN_READWRITE,
                          [](sqlite3 *db) { return sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr); });
    ASSERT_TRUE(writer.Locked()) << writer.Code();
    const QString journal = placeForeign(Foreign::JournalOfAnotherPageSize, path, dir);
    const QByteArray journalBytes = bytesOf(journal);

    auto db = DAODBEngine::OpenDatabase(path, false, false);
    EXPECT_FALSE(DAODBEngine::KeptFileAsFound(path).has_value());
    db->CloseDB();
    EXPECT_EQ(bytesOf(journal), journalBytes);
    EXPECT_EQ(digest(path), found);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
}

// A write that ends while the open looks at its journal (the journal gone
// between one look at it and the next, as when another run of the program
// saves just then) is never taken for another file's: the open goes on
// without a word and nothing is moved.
std::optional<LockingProcess> gWriterEndingAtTheLook;

TEST(CompanionsBesideAFile, AWriteEndingWhileItsJournalIsLookedAtIsNeverTakenForAnotherFiles)
{
    GlobalX::ClearRecordedMessages();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path);
    // Without syncs the write's journal shows its first byte from the start,
    // as a journal does from its commit on: the moment a save ends.
    gWriterEndingAtTheLook.emplace(path, SQLITE_OPEN_READWRITE, [](sqlite3 *db) {
        return sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN IMMEDIATE; UPDATE T1 SET Amount = 7;", nullptr, nullptr,
                            nullptr);
    });
    ASSERT_TRUE(gWriterEndingAtTheLook->Locked()) << gWriterEndingAtTheLook->Code();
    ASSERT_NE(bytesOf(path + QStringLiteral("-journal")).left(1), QByteArray(1, '\0'));
    // The write ends, its journal with it, the moment the open has read the
    // journal's first byte.
    SqliteEngine::Companions::JudgingTestHook = [](const QString &) { gWriterEndingAtTheLook.reset(); };
    QString failure;
    try {
        auto db = DAODBEngine::OpenDatabase(path, false, false);
        db->CloseDB();
    } catch (const CxError &e) {
        failure = e.Description();
    }
    SqliteEngine::Companions::JudgingTestHook = nullptr;
    gWriterEndingAtTheLook.reset();
    EXPECT_EQ(failure, QString());
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.not-this-database*")}, QDir::Files).isEmpty());
}

} // namespace
} // namespace companions_test
