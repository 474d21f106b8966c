// A database at start as users' machines hand it over after a crash or a
// fault: with another file's journal or log beside it, with its own hot
// journal or log, damaged with one of those beside it, or with one field of
// its header changed. Opened as a user's run opens it (the main window's
// start-up, the message boxes answered): another file's companion is set aside
// unplayed and the user told, the file as it was; the file's own is played,
// every row there; a repair keeps the file as it was found as its backup; a
// changed header is damage offered for repair, and the repair gives every row
// back in a file that then opens without a word.
#include "../data/access/KilledWrites.h"
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"

#include "nutrients/model/Nutrients.h"

#include <QDir>
#include <QTemporaryDir>

namespace beside_or_atop_a_database_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;

// Every row of every table of a file with nothing beside it.
QStringList rowsOf(const QString &path)
{
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    return RowsOfACopy(path);
}

// What is done to the file before the program starts on it.
enum class Setup {
    ForeignJournal,        // another database's hot journal, of 1,024-byte pages
    ForeignLog,            // another database's log, beside a file in rollback mode
    OwnHotJournal,         // a write of its own killed mid-way
    OwnLog,                // a write of its own in log mode, the log left beside it
    DamagedForeignJournal, // an index page zeroed, another database's journal beside it
    DamagedOwnHotJournal,  // a write of its own killed, then an index page zeroed
    EncodingUtf16,         // the header's text encoding 2
    PageSize1024,          // the header's page size changed
    PageSize8192,
    PageSize65536,
    ReservedBytes16,       // 16 bytes said to be reserved at the end of each page
};

enum class Outcome { SetAside, Played, RefusedWithTheOffer, Repaired };

struct Case {
    const char *name;
    Fixture fixture;
    Setup setup;
    Answer answer;
    Outcome outcome;
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

// What the setup leaves for the checks.
struct Prepared {
    QStringList rows;  // the rows the program must show once it is done
    QString companion; // what stands beside the file, if anything
    QByteArray companionBytes;
};

// A database made by code in pages of 1,024 bytes, with a write to it killed:
// its hot journal.
QByteArray foreignJournal(const QString &folder)
{
    const QString other = folder + QStringLiteral("/Other.db");
    DamagedFiles::execute(other, "PRAGMA page_size=1024; CREATE TABLE Other (ID INTEGER PRIMARY KEY, Name TEXT);"
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                 "INSERT INTO Other (Name) SELECT hex(randomblob(40)) FROM n;");
    EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "UPDATE Other SET Name = 'changed';"));
    return BytesOf(other + QStringLiteral("-journal"));
}

// Another program database's log: the documents fixture turned to log mode by
// a write whose process died.
QByteArray foreignLog(const QString &folder)
{
    const QString other = folder + QStringLiteral("/Other.CXB");
    EXPECT_TRUE(QFile::copy(FixturePath(Fixture::Documents), other));
    QFile(other).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(KilledWrites::DieWithALog(other, "DELETE FROM DocFoods WHERE ID % 2 = 0; DELETE FROM Documents;"));
    return BytesOf(other + QStringLiteral("-wal"));
}

Prepared prepare(Setup setup, const QString &path, const QString &scratch)
{
    Prepared p;
    p.rows = rowsOf(path);
    const int indexLeaf = DamagedFiles::Raw(path).Pages(QStringLiteral("Documents$FolderId"), "leaf").value(0);
    auto place = [&](const QString &suffix, const QByteArray &bytes) {
        p.companion = path + suffix;
        p.companionBytes = bytes;
        QFile f(p.companion);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    switch (setup) {
    case Setup::ForeignJournal:
        place(QStringLiteral("-journal"), foreignJournal(scratch));
        break;
    case Setup::ForeignLog:
        place(QStringLiteral("-wal"), foreignLog(scratch));
        break;
    case Setup::OwnHotJournal:
        EXPECT_TRUE(KilledWrites::DieMidTransaction(path, "DELETE FROM DocFoods; DELETE FROM Folders;"));
        p.companion = path + QStringLiteral("-journal");
        p.companionBytes = BytesOf(p.companion);
        break;
    case Setup::OwnLog: {
        EXPECT_TRUE(KilledWrites::DieWithALog(path, "DELETE FROM DocFoods WHERE ID % 3 = 0;"));
        p.companion = path + QStringLiteral("-wal");
        p.companionBytes = BytesOf(p.companion);
        // What the file and its log hold, read from a copy of both.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("Logged.CXB"));
        EXPECT_TRUE(QFile::copy(path, copy));
        EXPECT_TRUE(QFile::copy(p.companion, copy + QStringLiteral("-wal")));
        DamagedFiles::execute(copy, "PRAGMA journal_mode=DELETE;");
        const QStringList before = p.rows;
        p.rows = DamagedFiles::Raw(copy).AllRows();
        EXPECT_LT(p.rows.size(), before.size()) << "the log holds a change";
        break;
    }
    case Setup::DamagedForeignJournal:
        ZeroPage(path, indexLeaf);
        place(QStringLiteral("-journal"), foreignJournal(scratch));
        break;
    case Setup::DamagedOwnHotJournal:
        // The killed write touches no page of the documents' index, so that
        // undoing it leaves the damage.
        EXPECT_TRUE(KilledWrites::DieMidTransaction(path, "DELETE FROM DocFoods;"));
        ZeroPage(path, indexLeaf);
        p.companion = path + QStringLiteral("-journal");
        p.companionBytes = BytesOf(p.companion);
        break;
    case Setup::EncodingUtf16:
        WriteAt(path, 56, QByteArray::fromHex("00000002"));
        break;
    case Setup::PageSize1024:
        WriteAt(path, 16, QByteArray::fromHex("0400"));
        break;
    case Setup::PageSize8192:
        WriteAt(path, 16, QByteArray::fromHex("2000"));
        break;
    case Setup::PageSize65536:
        WriteAt(path, 16, QByteArray::fromHex("0001"));
        break;
    case Setup::ReservedBytes16:
        WriteAt(path, 20, QByteArray::fromHex("10"));
        break;
    }
    if (!p.companion.isEmpty()) {
        EXPECT_GT(p.companionBytes.size(), 32) << p.companion.toStdString();
    }
    return p;
}

class AtStart : public StartsInAFolder<Case> {
protected:
    QTemporaryDir scratch_;
};

TEST_P(AtStart, NothingIsPlayedInThatIsNotTheFilesOwn)
{
    const Case &c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_NO_FATAL_FAILURE(CopyFixture(c.fixture, path));
    const Prepared prepared = prepare(c.setup, path, scratch_.path());
    const QByteArray found = Digest(path);

    StartUp run = Start(path, AnswerTheOffer(c.answer));
    run.Close();
    ExpectNoEndReportOrWindow(run);
    const std::string said = run.Said();

    const QString setAside = prepared.companion + QStringLiteral(".not-this-database");
    const QStringList backups = Backups();
    switch (c.outcome) {
    case Outcome::SetAside:
        EXPECT_TRUE(run.success) << said;
        EXPECT_EQ(run.boxes, QStringList{kSetAside + setAside});
        EXPECT_EQ(Digest(path), found) << "the file is byte for byte as it was found";
        EXPECT_EQ(BytesOf(setAside), prepared.companionBytes);
        EXPECT_EQ(rowsOf(path), prepared.rows);
        break;
    case Outcome::Played:
        EXPECT_TRUE(run.success) << said;
        EXPECT_TRUE(run.boxes.isEmpty()) << said;
        EXPECT_EQ(rowsOf(path), prepared.rows);
        break;
    case Outcome::RefusedWithTheOffer:
        EXPECT_EQ(run.Count(kOffer), 1) << said;
        EXPECT_EQ(run.Count(QStringLiteral("Unable to open ") + path + QStringLiteral(". Cannot open database '") + path +
                        QStringLiteral("'")),
                  1)
            << said;
        ExpectDeclinedAndAsFound(run, path, found, backups);
        break;
    case Outcome::Repaired: {
        EXPECT_TRUE(run.success) << said;
        EXPECT_EQ(run.Count(kOffer), 1) << said;
        EXPECT_EQ(run.Count(kRepaired), 1) << said;
        EXPECT_EQ(run.Count(kLost), 0) << said;
        const bool foreign = c.setup == Setup::DamagedForeignJournal;
        EXPECT_EQ(run.Count(kSetAside), foreign ? 1 : 0) << said;
        ASSERT_EQ(backups.size(), 1) << said;
        const QString backup = folder_.filePath(backups.first());
        EXPECT_EQ(Digest(backup), found) << "the backup is the file as it was found";
        if (foreign) {
            EXPECT_EQ(BytesOf(setAside), prepared.companionBytes);
        } else if (!prepared.companion.isEmpty()) {
            EXPECT_EQ(BytesOf(backup + QStringLiteral("-journal")), prepared.companionBytes)
                << "its journal beside it, as it was found";
        }
        EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
        EXPECT_EQ(rowsOf(path), prepared.rows) << "every row";
        // The repaired file opens with nothing said.
        ExpectAQuietNextStart(path);
        break;
    }
    }
}

constexpr Fixture T = Fixture::Template;
constexpr Fixture D = Fixture::Documents;

INSTANTIATE_TEST_SUITE_P(
    Cases, AtStart,
    ::testing::Values(
        Case{"template_another_files_journal", T, Setup::ForeignJournal, Answer::No, Outcome::SetAside},
        Case{"documents_another_files_journal", D, Setup::ForeignJournal, Answer::No, Outcome::SetAside},
        Case{"template_another_databases_log", T, Setup::ForeignLog, Answer::No, Outcome::SetAside},
        Case{"documents_its_own_hot_journal", D, Setup::OwnHotJournal, Answer::No, Outcome::Played},
        Case{"documents_its_own_log", D, Setup::OwnLog, Answer::No, Outcome::Played},
        Case{"documents_damaged_another_files_journal", D, Setup::DamagedForeignJournal, Answer::Yes,
             Outcome::Repaired},
        Case{"documents_damaged_its_own_hot_journal", D, Setup::DamagedOwnHotJournal, Answer::Yes, Outcome::Repaired},
        Case{"template_encoding_declined", T, Setup::EncodingUtf16, Answer::No, Outcome::RefusedWithTheOffer},
        Case{"template_encoding_repaired", T, Setup::EncodingUtf16, Answer::Yes, Outcome::Repaired},
        Case{"documents_encoding_repaired", D, Setup::EncodingUtf16, Answer::Yes, Outcome::Repaired},
        Case{"template_page_size_1024_repaired", T, Setup::PageSize1024, Answer::Yes, Outcome::Repaired},
        Case{"documents_page_size_1024_declined", D, Setup::PageSize1024, Answer::No, Outcome::RefusedWithTheOffer},
        Case{"documents_page_size_8192_repaired", D, Setup::PageSize8192, Answer::Yes, Outcome::Repaired},
        Case{"template_page_size_65536_repaired", T, Setup::PageSize65536, Answer::Yes, Outcome::Repaired},
        Case{"template_reserved_bytes_repaired", T, Setup::ReservedBytes16, Answer::Yes, Outcome::Repaired},
        Case{"documents_reserved_bytes_declined", D, Setup::ReservedBytes16, Answer::No, Outcome::RefusedWithTheOffer},
        Case{"documents_reserved_bytes_repaired", D, Setup::ReservedBytes16, Answer::Yes, Outcome::Repaired}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace beside_or_atop_a_database_test
