// Journals and logs beside a database at start, all of the program's own page
// size: the shipped template's beside a database of saved documents and the
// other way round, another database's log beside one in log mode, a journal of
// the file's own earlier write beside a backup of it put back, and the file's
// own journal however its write was cut off. Opened as a user's run opens it:
// another file's companion is set aside unplayed and the file read as it
// stands, nothing written before any question; where that file is damaged,
// the repair is offered, declined and accepted; the file's own is played,
// every row there.
#include "../data/access/KilledWrites.h"
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"

#include "nutrients/model/Nutrients.h"

#include <QDir>
#include <QTemporaryDir>

namespace same_page_size_journal_at_start_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;

// What is done to the file before the program starts on it.
enum class Setup {
    TheTemplatesJournal,           // the template's hot journal (page 1 in it) beside the documents
    TheDocumentsJournal,           // the documents' hot journal of a write in place (no page 1) beside the template
    AnotherDatabasesLog,           // the documents' log beside the template in log mode
    ItsEarlierWritesJournal,       // a backup put back, the journal of a write killed after it beside it
    DamagedTheTemplatesJournal,    // an index page zeroed, the template's hot journal beside it
    ItsOwnJournalWithoutPage1,     // its own write in place killed mid-way
    ItsOwnJournalOfAnEndingCommit, // its own write killed as its commit ended
};

enum class Outcome { SetAside, Played, SetAsideThenRefused, SetAsideThenRepaired };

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

struct Prepared {
    QStringList rows;  // what the program must show once it is done
    QString companion; // what stands beside the file
    QByteArray companionBytes;
};

// A working copy of a fixture in the scratch folder.
QString copyOf(Fixture fixture, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    EXPECT_TRUE(QFile::copy(FixturePath(fixture), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

Prepared prepare(Setup setup, const QString &path, const QString &scratch)
{
    Prepared p;
    const QString journal = path + QStringLiteral("-journal");
    auto placeFrom = [&](const QString &other, const QString &suffix) {
        p.companion = path + suffix;
        p.companionBytes = BytesOf(other + suffix);
        QFile::remove(other + suffix);
        QFile f(p.companion);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.companionBytes);
    };
    p.rows = RowsOfACopy(path);
    switch (setup) {
    case Setup::TheTemplatesJournal: {
        const QString other = copyOf(Fixture::Template, scratch, QStringLiteral("Other.CXB"));
        EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "DELETE FROM Nutrients; DELETE FROM Folders; DELETE FROM Documents;"));
        EXPECT_TRUE(KilledWrites::Holds(other + QStringLiteral("-journal")).page1);
        placeFrom(other, QStringLiteral("-journal"));
        break;
    }
    case Setup::TheDocumentsJournal: {
        const QString other = copyOf(Fixture::Documents, scratch, QStringLiteral("Other.CXB"));
        EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "UPDATE DocFoods SET FoodName = upper(FoodName);"));
        EXPECT_FALSE(KilledWrites::Holds(other + QStringLiteral("-journal")).page1);
        placeFrom(other, QStringLiteral("-journal"));
        break;
    }
    case Setup::AnotherDatabasesLog: {
        DamagedFiles::execute(path, "PRAGMA journal_mode=WAL;");
        const QString other = copyOf(Fixture::Documents, scratch, QStringLiteral("Other.CXB"));
        EXPECT_TRUE(KilledWrites::DieWithALog(other, "DELETE FROM DocFoods WHERE ID % 2 = 0; DELETE FROM Documents;"));
        placeFrom(other, QStringLiteral("-wal"));
        QFile::remove(other + QStringLiteral("-shm"));
        break;
    }
    case Setup::ItsEarlierWritesJournal: {
        // A backup, the descriptions of every document written since, a run
        // killed while it wrote them again; then the backup put back.
        const QString backup = scratch + QStringLiteral("/Backup.CXB");
        QFile::remove(backup);
        EXPECT_TRUE(QFile::copy(path, backup));
        DamagedFiles::execute(path, "UPDATE Documents SET Description = 'Written after the backup ' || ID;");
        EXPECT_TRUE(KilledWrites::DieMidTransaction(path, "UPDATE Documents SET Description = 'Killed ' || ID;"));
        EXPECT_TRUE(QFileInfo::exists(journal));
        p.companion = journal;
        p.companionBytes = BytesOf(journal);
        EXPECT_TRUE(QFile::remove(path));
        EXPECT_TRUE(QFile::copy(backup, path));
        break;
    }
    case Setup::DamagedTheTemplatesJournal: {
        ZeroPage(path, DamagedFiles::Raw(path).Pages(QStringLiteral("Documents$FolderId"), "leaf").value(0));
        const QString other = copyOf(Fixture::Template, scratch, QStringLiteral("Other.CXB"));
        EXPECT_TRUE(KilledWrites::DieMidTransaction(other, "DELETE FROM Nutrients; DELETE FROM Folders; DELETE FROM Documents;"));
        placeFrom(other, QStringLiteral("-journal"));
        break;
    }
    case Setup::ItsOwnJournalWithoutPage1:
        EXPECT_TRUE(KilledWrites::DieMidTransaction(path, "UPDATE DocFoods SET FoodName = upper(FoodName);"));
        EXPECT_FALSE(KilledWrites::Holds(journal).page1);
        p.companion = journal;
        p.companionBytes = BytesOf(journal);
        break;
    case Setup::ItsOwnJournalOfAnEndingCommit:
        EXPECT_TRUE(KilledWrites::DieAtCommit(path, "DELETE FROM DocFoods; DELETE FROM Folders;"));
        p.companion = journal;
        p.companionBytes = BytesOf(journal);
        break;
    }
    EXPECT_GT(p.companionBytes.size(), 32) << p.companion.toStdString();
    return p;
}

class SamePageSizeAtStart : public StartsInAFolder<Case> {
protected:
    QTemporaryDir scratch_;
};

TEST_P(SamePageSizeAtStart, NothingIsPlayedInThatIsNotTheFilesOwn)
{
    const Case &c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_NO_FATAL_FAILURE(CopyFixture(c.fixture, path));
    const Prepared prepared = prepare(c.setup, path, scratch_.path());
    ASSERT_FALSE(HasFailure());
    const QByteArray found = Digest(path);

    QList<bool> unchangedAtTheQuestion;
    StartUp run = Start(path, [&](const QString &box) {
        if (!box.contains(kOffer))
            return 0;
        unchangedAtTheQuestion << (Digest(path) == found);
        return c.answer == Answer::Yes ? int(GlobalX::Msg::ResultYes) : int(GlobalX::Msg::ResultNo);
    });
    run.Close();
    ExpectNoEndReportOrWindow(run);
    const std::string said = run.Said();

    const QString setAside = prepared.companion + QStringLiteral(".not-this-database");
    const QStringList backups = QDir(folder_.path()).entryList({QStringLiteral("Kitchen_backup*")}, QDir::Files);
    if (c.outcome != Outcome::Played) {
        EXPECT_EQ(run.Count(kSetAside + setAside), 1) << said;
        EXPECT_EQ(BytesOf(setAside), prepared.companionBytes) << "set aside as it was";
        EXPECT_FALSE(QFileInfo::exists(prepared.companion));
    }
    switch (c.outcome) {
    case Outcome::SetAside:
        EXPECT_TRUE(run.success) << said;
        EXPECT_EQ(run.boxes.size(), 1) << said;
        EXPECT_EQ(Digest(path), found) << "the file is byte for byte as it was found";
        EXPECT_EQ(RowsOfACopy(path), prepared.rows);
        break;
    case Outcome::Played:
        EXPECT_TRUE(run.success) << said;
        EXPECT_TRUE(run.boxes.isEmpty()) << said;
        EXPECT_FALSE(QFileInfo::exists(prepared.companion));
        EXPECT_EQ(RowsOfACopy(path), prepared.rows) << "every row as it was before the killed write";
        break;
    case Outcome::SetAsideThenRefused:
        EXPECT_FALSE(run.success) << said;
        EXPECT_EQ(unchangedAtTheQuestion, QList<bool>{true}) << said;
        EXPECT_EQ(Digest(path), found) << "the file is byte for byte as it was found";
        EXPECT_TRUE(backups.isEmpty()) << backups.join(QLatin1Char(' ')).toStdString();
        break;
    case Outcome::SetAsideThenRepaired: {
        EXPECT_TRUE(run.success) << said;
        EXPECT_EQ(unchangedAtTheQuestion, QList<bool>{true}) << said;
        EXPECT_EQ(run.Count(kRepaired), 1) << said;
        ASSERT_EQ(backups.size(), 1) << said;
        EXPECT_EQ(Digest(folder_.filePath(backups.first())), found) << "the backup is the file as it was found";
        EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
        EXPECT_EQ(RowsOfACopy(path), prepared.rows) << "every row (the damage was to an index)";
        StartUp again = Start(path, {});
        again.Close();
        EXPECT_TRUE(again.success);
        EXPECT_TRUE(again.boxes.isEmpty()) << again.Said();
        break;
    }
    }
}

constexpr Fixture T = Fixture::Template;
constexpr Fixture D = Fixture::Documents;

INSTANTIATE_TEST_SUITE_P(
    Cases, SamePageSizeAtStart,
    ::testing::Values(
        Case{"documents_with_the_templates_journal", D, Setup::TheTemplatesJournal, Answer::No, Outcome::SetAside},
        Case{"template_with_the_documents_journal", T, Setup::TheDocumentsJournal, Answer::No, Outcome::SetAside},
        Case{"template_in_log_mode_with_the_documents_log", T, Setup::AnotherDatabasesLog, Answer::No,
             Outcome::SetAside},
        Case{"documents_put_back_beside_its_earlier_writes_journal", D, Setup::ItsEarlierWritesJournal, Answer::No,
             Outcome::SetAside},
        Case{"documents_damaged_with_the_templates_journal_declined", D, Setup::DamagedTheTemplatesJournal, Answer::No,
             Outcome::SetAsideThenRefused},
        Case{"documents_damaged_with_the_templates_journal_repaired", D, Setup::DamagedTheTemplatesJournal, Answer::Yes,
             Outcome::SetAsideThenRepaired},
        Case{"documents_its_own_journal_without_page_1", D, Setup::ItsOwnJournalWithoutPage1, Answer::No,
             Outcome::Played},
        Case{"documents_its_own_journal_of_an_ending_commit", D, Setup::ItsOwnJournalOfAnEndingCommit, Answer::No,
             Outcome::Played},
        Case{"template_its_own_journal_of_an_ending_commit", T, Setup::ItsOwnJournalOfAnEndingCommit, Answer::No,
             Outcome::Played}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace same_page_size_journal_at_start_test
