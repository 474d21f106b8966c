// A database at start whose damage lies on page 1 alone, opened as a user's
// run opens it: its first 512 bytes zeroed (a bad first sector), the whole
// page zeroed, only the b-tree header of its list of tables zeroed, or a
// header claiming more pages than the file holds. Every other page is whole.
// The open offers the repair without writing anything; declined, the file is
// as it was found; accepted, every document and every row of every table come
// back with nothing reported lost, and the next start says nothing. Where
// nothing of the list of tables is left, the box says what the pages show.
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"

#include "nutrients/model/Nutrients.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

namespace first_page_at_start_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;

enum class Damage { FirstSector, WholePage, TreeHeader, PageCountClaimed };

struct Case {
    const char *name;
    Fixture fixture;
    Damage damage;
    Answer answer;
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

void damage(const QString &path, Damage d)
{
    switch (d) {
    case Damage::FirstSector:
        return WriteAt(path, 0, QByteArray(512, '\0'));
    case Damage::WholePage:
        return WriteAt(path, 0, QByteArray(DamagedFiles::pageSizeOf(path), '\0'));
    case Damage::TreeHeader:
        return WriteAt(path, 100, QByteArray(12, '\0'));
    case Damage::PageCountClaimed:
        // A count the header's change counter vouches for, as it did for the true one.
        ASSERT_EQ(BytesOf(path).mid(24, 4), BytesOf(path).mid(92, 4));
        return WriteAt(path, 28, QByteArray(4, '\xff'));
    }
}

// The rows of each table of the file.
QMap<QString, int> rowsByTable(const QStringList &rows)
{
    QMap<QString, int> counts;
    for (const QString &row : rows)
        ++counts[row.section(QLatin1Char(':'), 0, 0)];
    return counts;
}

class FirstPage : public StartsInAFolder<Case> {};

TEST_P(FirstPage, DamagedAloneLosesNoDocument)
{
    const Case &c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_NO_FATAL_FAILURE(CopyFixture(c.fixture, path));
    const QStringList rows = DamagedFiles::Raw(path).AllRows();
    const int documents = int(TableRows(path, QStringLiteral("Documents")).size());
    ASSERT_GT(documents, 0);
    if (c.damage != Damage::PageCountClaimed) {
        ASSERT_GT(DamagedFiles::Raw(path).Pages(QStringLiteral("sqlite_schema"), "leaf").size(), 1)
            << "the list of tables has leaves past page 1";
    }
    ASSERT_NO_FATAL_FAILURE(damage(path, c.damage));
    const QByteArray found = Digest(path);

    QList<bool> untouchedAtTheQuestion;
    StartUp run = Start(path, [&](const QString &box) {
        if (!box.contains(kOffer))
            return 0;
        untouchedAtTheQuestion << (Digest(path) == found &&
                                   QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
        return c.answer == Answer::Yes ? int(GlobalX::Msg::ResultYes) : int(GlobalX::Msg::ResultNo);
    });
    run.Close();
    ExpectNoEndReportOrWindow(run);
    const std::string said = run.Said();
    EXPECT_EQ(untouchedAtTheQuestion, QList<bool>{true}) << "offered once, nothing written before the answer\n" << said;
    EXPECT_EQ(run.Count(QStringLiteral("Unrecognized database format")), 0) << said;
    const QStringList backups = Backups();
    if (c.answer == Answer::No) {
        ExpectDeclinedAndAsFound(run, path, found, backups);
        return;
    }
    EXPECT_TRUE(run.success) << said;
    ASSERT_EQ(backups.size(), 1) << said;
    // Nothing is reported lost, since nothing was.
    EXPECT_EQ(run.Count(kRepaired), 1) << said;
    EXPECT_TRUE(run.boxes.contains(kRepaired + QLatin1Char(' ') +
                                   QDir::toNativeSeparators(folder_.filePath(backups.first()))))
        << said;
    EXPECT_EQ(Digest(folder_.filePath(backups.first())), found) << "the backup is the file as it was found";
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
    const QStringList repaired = DamagedFiles::Raw(path).AllRows();
    EXPECT_EQ(rowsByTable(repaired), rowsByTable(rows)) << "each table's rows";
    EXPECT_EQ(repaired, rows) << "every row";
    EXPECT_EQ(TableRows(path, QStringLiteral("Documents")).size(), documents);
    ExpectAQuietNextStart(path);
}

constexpr Fixture T = Fixture::Template;
constexpr Fixture D = Fixture::Documents;

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPage,
    ::testing::Values(Case{"documents_first_sector_zeroed_declined", D, Damage::FirstSector, Answer::No},
                      Case{"documents_first_sector_zeroed_repaired", D, Damage::FirstSector, Answer::Yes},
                      Case{"documents_page_one_zeroed_declined", D, Damage::WholePage, Answer::No},
                      Case{"documents_page_one_zeroed_repaired", D, Damage::WholePage, Answer::Yes},
                      Case{"documents_tree_header_zeroed_declined", D, Damage::TreeHeader, Answer::No},
                      Case{"documents_tree_header_zeroed_repaired", D, Damage::TreeHeader, Answer::Yes},
                      Case{"template_page_count_claimed_declined", T, Damage::PageCountClaimed, Answer::No},
                      Case{"template_page_count_claimed_repaired", T, Damage::PageCountClaimed, Answer::Yes},
                      Case{"documents_page_count_claimed_repaired", D, Damage::PageCountClaimed, Answer::Yes}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace first_page_at_start_test
