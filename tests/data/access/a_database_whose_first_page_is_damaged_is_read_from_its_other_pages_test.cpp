// A database whose page 1 alone is damaged: its first 512 bytes zeroed (a bad
// first sector), only the b-tree header of its list of tables zeroed, or the
// whole page zeroed. Its other pages are whole: they show the page size, and
// the list of tables has its leaves on them wherever it grew past page 1 (or
// its rows still stand on page 1 past the damage). The open refuses the file
// as damage; the repair reads the list from those rows and every table from
// its root, and every row comes back. Where a leaf of the list was lost with
// page 1, the report counts the tables it can no longer lead to. Where no row
// of the list is left, the open offers no repair and the box says what the
// pages show.
#include "SmallDatabases.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"

#include <QDir>
#include <QTemporaryDir>

namespace damaged_first_page_test {
namespace {

using namespace SmallDatabases;

enum class Damage { FirstSector, TreeHeader, WholePage, AllButTheHeader };

struct Case {
    const char *name;
    int pageSize;
    int tables; // many tables put the list of them past page 1
    Damage damage;
    bool listOnPageOne; // page 1 is the list's only leaf, not its root above other leaves
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

void zero(const QString &path, qint64 from, qint64 bytes)
{
    DamagedFiles::writeAt(path, from, QByteArray(bytes, '\0'));
}

void damage(const QString &path, int pageSize, Damage d)
{
    switch (d) {
    case Damage::FirstSector:
        return zero(path, 0, 512);
    case Damage::TreeHeader:
        return zero(path, 100, 12);
    case Damage::WholePage:
        return zero(path, 0, pageSize);
    case Damage::AllButTheHeader:
        return zero(path, 100, pageSize - 100);
    }
}

class AFirstPageDamaged : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir dir_;
};

TEST_P(AFirstPageDamaged, IsRefusedAsDamageAndRepairedWithEveryRow)
{
    const Case &c = GetParam();
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path, c.pageSize, c.tables);
    const QStringList rows = rowsOf(path);
    ASSERT_EQ(rows.size(), 300 * c.tables);
    const QList<int> leaves = DamagedFiles::Raw(path).Pages(QStringLiteral("sqlite_schema"), "leaf");
    ASSERT_EQ(leaves == QList<int>{1}, c.listOnPageOne) << leaves.size() << " leaves";
    // Page 1 points to its children in 6 bytes each at least, after its headers.
    if (c.tables > 100) {
        ASSERT_GT(leaves.size(), (c.pageSize - 112) / 6) << "more leaves than page 1 can point to";
    }
    ASSERT_NO_FATAL_FAILURE(damage(path, c.pageSize, c.damage));
    const QByteArray found = digest(path);

    expectRefusedAsDamage(path, found);

    const QString repaired = dir_.filePath(QStringLiteral("Repaired.CXB"));
    EXPECT_EQ(DAODBEngine::RepairDatabase(path, repaired), QStringList());
    EXPECT_EQ(DamagedFiles::integrity(repaired), QStringLiteral("ok"));
    EXPECT_EQ(rowsOf(repaired), rows) << "every row";
    EXPECT_EQ(DamagedFiles::pageSizeOf(repaired), c.pageSize);
    EXPECT_EQ(digest(path), found) << "the damaged file is only read";
    auto db = DAODBEngine::OpenDatabase(repaired, false, false, true);
    db->CloseDB();
}

constexpr Damage kSector = Damage::FirstSector;
constexpr Damage kTree = Damage::TreeHeader;
constexpr Damage kPage = Damage::WholePage;

INSTANTIATE_TEST_SUITE_P(
    Cases, AFirstPageDamaged,
    ::testing::Values(Case{"list_past_page_one_first_sector_zeroed", 4096, 60, kSector, false},
                      Case{"list_past_page_one_tree_header_zeroed", 4096, 60, kTree, false},
                      Case{"list_past_page_one_page_zeroed", 4096, 60, kPage, false},
                      Case{"list_past_page_one_first_sector_zeroed_on_1024", 1024, 60, kSector, false},
                      Case{"list_of_more_leaves_than_page_one_holds_page_zeroed_on_512", 512, 200, kPage, false},
                      Case{"list_on_page_one_first_sector_zeroed", 4096, 3, kSector, true},
                      Case{"list_on_page_one_tree_header_zeroed", 4096, 3, kTree, true},
                      Case{"list_on_page_one_first_sector_zeroed_on_65536", 65536, 3, kSector, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Page 1 zeroed and with it the last leaf of the list of tables: the tables
// the leaf named are not in what the repair reads of the list, and the report
// says how many tables whose pages are still there could not be read; every
// other table comes back whole.
TEST(AFirstPageDamagedWithALeafOfItsList, SaysHowManyTablesCouldNotBeRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path, 4096, 40);
    const QStringList rows = rowsOf(path);
    const QList<int> leaves = DamagedFiles::Raw(path).Pages(QStringLiteral("sqlite_schema"), "leaf");
    ASSERT_GT(leaves.size(), 1);
    ASSERT_NO_FATAL_FAILURE(damage(path, 4096, Damage::WholePage));
    ASSERT_NO_FATAL_FAILURE(zero(path, qint64(leaves.last() - 1) * 4096, 4096));

    const QString repaired = dir.filePath(QStringLiteral("Repaired.CXB"));
    const QStringList report = DAODBEngine::RepairDatabase(path, repaired);
    EXPECT_EQ(DamagedFiles::integrity(repaired), QStringLiteral("ok"));
    const QStringList kept = DamagedFiles::Raw(repaired).Rows("SELECT name FROM sqlite_schema WHERE type = 'table'");
    ASSERT_GT(kept.size(), 0);
    ASSERT_LT(kept.size(), 40);
    const int lost = 40 - int(kept.size());
    EXPECT_EQ(report, QStringList{QStringLiteral("The file's first page could not be read, and its list of tables was "
                                                 "read from its other pages: %1 tables whose pages are still in the "
                                                 "file are not named there, and their rows could not be read.")
                                      .arg(lost)});
    QStringList whole;
    for (const QString &row : rows)
        if (kept.contains(row.section(QLatin1Char(':'), 0, 0)))
            whole << row;
    EXPECT_EQ(rowsOf(repaired), whole) << "every row of every table named";
}

// A list of tables that stood on page 1 alone, and page 1 zeroed: the other
// pages are a database's, but nothing says what table any of them is of. No
// repair is offered (it could read nothing), and the box says what was found.
TEST(AListOfTablesLostWithItsPage, IsNotOfferedForRepairAndTheBoxSaysWhatThePagesShow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path, 4096, 3);
    const int trees = DamagedFiles::treePagesAfterTheFirst(path);
    const int pages = DamagedFiles::pageCount(path);
    ASSERT_GT(trees, 1);
    ASSERT_NO_FATAL_FAILURE(damage(path, 4096, Damage::WholePage));
    const QByteArray found = digest(path);
    QStringList asked;
    const auto previous = GlobalX::SetMessagePresenter([&asked](const GlobalX::ComposedMessage &box) {
        asked << box.text;
        return GlobalX::Msg::ResultYes;
    });
    try {
        auto db = DAODBEngine::OpenDatabase(path, false, false, true);
        db->CloseDB();
        ADD_FAILURE() << "opened";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::UnrecognisedFormat);
        EXPECT_EQ(e.Description(),
                  DaoErrors::Text(DaoErr::UnrecognisedFormat, {path}) +
                      QStringLiteral(" %1 of its %2 pages can be read as pages of a database, but none of them holds a "
                                     "row of the file's list of tables, which says what table each page is of, so "
                                     "there is nothing a repair could recover.")
                          .arg(trees)
                          .arg(pages));
    }
    GlobalX::SetMessagePresenter(previous);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(digest(path), found);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Kitchen_backup*")}).size(), 0);
}

// The same list with the header left and the rest of page 1 zeroed: the file
// still names itself a database, so its repair is offered, and it says what
// it found in place of a list of tables.
TEST(AListOfTablesLostWithItsPage, UnderItsHeaderGivesARepairThatSaysWhatThePagesShow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path, 4096, 3);
    const int trees = DamagedFiles::treePagesAfterTheFirst(path);
    const int pages = DamagedFiles::pageCount(path);
    ASSERT_NO_FATAL_FAILURE(damage(path, 4096, Damage::AllButTheHeader));
    const QByteArray found = digest(path);
    const QString repaired = dir.filePath(QStringLiteral("Repaired.CXB"));
    try {
        DAODBEngine::RepairDatabase(path, repaired);
        ADD_FAILURE() << "repaired";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::Corrupt);
        EXPECT_EQ(e.Description(),
                  QStringLiteral("Nothing could be read from %1: its list of tables cannot be read; %2 of its %3 pages "
                                 "can be read as pages of a database, but none of them holds a row of the file's list "
                                 "of tables, which says what table each page is of. The database has not been changed.")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(trees)
                      .arg(pages));
    }
    EXPECT_FALSE(QFileInfo::exists(repaired));
    EXPECT_EQ(digest(path), found);
}

} // namespace
} // namespace damaged_first_page_test
