// A database at start whose first bytes were changed (the magic string that
// names its kind, or the whole header), every page whole, opened as a user's
// run opens it: it is damage, offered for repair; declined, the file stays as
// it was found; accepted, every row comes back and the next start says
// nothing. A file in which nothing of its list of tables can be read is not
// offered for a repair that could read nothing, and the box says what its
// pages show.
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"

#include "nutrients/model/Nutrients.h"

#include <QDir>
#include <QTemporaryDir>

namespace changed_first_bytes_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;

struct Case {
    const char *name;
    Fixture fixture;
    int at;
    QByteArray bytes;
    Answer answer;
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

class FirstBytes : public StartsInAFolder<Case> {};

TEST_P(FirstBytes, AreDamageThatARepairReadsPast)
{
    const Case &c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_NO_FATAL_FAILURE(CopyFixture(c.fixture, path));
    const QStringList rows = DamagedFiles::Raw(path).AllRows();
    WriteAt(path, c.at, c.bytes);
    const QByteArray found = Digest(path);

    StartUp run = Start(path, AnswerTheOffer(c.answer));
    run.Close();
    ExpectNoEndReportOrWindow(run);
    const std::string said = run.Said();
    EXPECT_EQ(run.Count(kOffer), 1) << said;
    EXPECT_EQ(run.Count(QStringLiteral("Unrecognized database format")), 0) << said;
    const QStringList backups = Backups();
    if (c.answer == Answer::No) {
        ExpectDeclinedAndAsFound(run, path, found, backups);
        return;
    }
    EXPECT_TRUE(run.success) << said;
    EXPECT_EQ(run.Count(kRepaired), 1) << said;
    EXPECT_EQ(run.Count(QStringLiteral("could not be read")), 0) << said;
    ASSERT_EQ(backups.size(), 1) << said;
    EXPECT_EQ(Digest(folder_.filePath(backups.first())), found) << "the backup is the file as it was found";
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));
    EXPECT_EQ(DamagedFiles::Raw(path).AllRows(), rows) << "every row";
    ExpectAQuietNextStart(path);
}

constexpr Fixture T = Fixture::Template;
constexpr Fixture D = Fixture::Documents;

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstBytes,
    ::testing::Values(Case{"template_magic_last_byte_repaired", T, 15, QByteArray("!"), Answer::Yes},
                      Case{"documents_magic_first_byte_declined", D, 0, QByteArray("s"), Answer::No},
                      Case{"documents_magic_zeroed_repaired", D, 0, QByteArray(16, '\0'), Answer::Yes},
                      Case{"template_whole_header_zeroed_declined", T, 0, QByteArray(100, '\0'), Answer::No},
                      Case{"documents_whole_header_zeroed_repaired", D, 0, QByteArray(100, '\0'), Answer::Yes}),
    [](const auto &info) { return std::string(info.param.name); });

// The documents fixture with its first page and every leaf of its list of
// tables zeroed: its other pages are still a database's, but nothing says
// what table any of them is of. No repair is offered, which could read
// nothing, and the box says what the pages show.
TEST(NothingOfItsListOfTables, IsNotOfferedForRepairAndTheBoxSaysWhatThePagesShow)
{
    CurrentNutrients.reset();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_NO_FATAL_FAILURE(CopyFixture(Fixture::Documents, path));
    const QList<int> leaves = DamagedFiles::Raw(path).Pages(QStringLiteral("sqlite_schema"), "leaf");
    const int trees = DamagedFiles::treePagesAfterTheFirst(path);
    const int pages = DamagedFiles::pageCount(path);
    ASSERT_GT(leaves.size(), 1);
    for (int leaf : leaves)
        ASSERT_NO_FATAL_FAILURE(ZeroPage(path, leaf));
    WriteAt(path, 0, QByteArray(DamagedFiles::pageSizeOf(path), '\0'));
    const QByteArray found = Digest(path);

    StartUp run = Start(path, [](const QString &) { return int(GlobalX::Msg::ResultYes); });
    run.Close();
    const std::string said = run.Said();
    EXPECT_FALSE(run.success) << said;
    EXPECT_EQ(run.ends, 0) << said;
    EXPECT_TRUE(run.reports.isEmpty()) << run.reports.join(QLatin1Char(' ')).toStdString() << "\n" << said;
    EXPECT_EQ(run.Count(kOffer), 0) << said;
    EXPECT_EQ(run.Count(QStringLiteral("Unable to open ") + path), 1) << said;
    EXPECT_EQ(run.Count(QStringLiteral("%1 of its %2 pages can be read as pages of a database, but none of them holds "
                                       "a row of the file's list of tables, which says what table each page is of, "
                                       "so there is nothing a repair could recover.")
                            .arg(trees - int(leaves.size()))
                            .arg(pages)),
              1)
        << said;
    EXPECT_EQ(Digest(path), found);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("Kitchen_backup*")}, QDir::Files).isEmpty());
    CurrentNutrients.reset();
}

} // namespace
} // namespace changed_first_bytes_test
