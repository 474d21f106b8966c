// One damaged file, one repair. A b-tree page whose pointer array names a cell
// outside the page (past its end, inside its own header, or running over its
// end) once had the engine read memory beyond the page, so that what a repair
// kept changed from run to run with the layout of memory. Each such file is
// repaired here in this process and in child processes of other hash seeds:
// the report and every row kept are the same each time, and they are the best
// the file allows, every row but the damaged cell's.
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DeclaredSchema.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace repaired_alike_test {
namespace {

using namespace MainWinTest::DatabaseAtStart;

constexpr char kChildSource[] = "CX_REPAIR_ALIKE_SOURCE";

// What a repair gave: its report, and every row of the repaired file.
struct Result {
    QStringList report;
    QStringList rows;

    QString Line() const
    {
        const QByteArray digest = QCryptographicHash::hash(rows.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
        return QStringLiteral("%1 rows %2; %3").arg(rows.size()).arg(QString::fromLatin1(digest.toHex()), report.join(QStringLiteral(" || ")));
    }
};

Result repair(const QString &source, const QString &folder)
{
    const QString destination = folder + QStringLiteral("/Repaired.CXB");
    QFile::remove(destination);
    Result r;
    try {
        r.report = DAODBEngine::RepairDatabase(source, destination, InstalledDeclaredSchema());
        r.rows = DamagedFiles::Raw(destination).AllRows();
    } catch (const CxError &e) {
        r.report << QStringLiteral("failed: ") + e.Description();
    }
    QFile::remove(destination);
    return r;
}

// The repair as a child process of this test program runs it, with the hash
// seed given.
QString repairInChild(const QString &source, const QString &seed)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=RepairInAChild.SaysWhatItKept")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildSource), source);
    environment.insert(QStringLiteral("QT_HASH_SEED"), seed);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start();
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the child did not finish");
    }
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("RESULT ")))
            return line.mid(7);
    return QStringLiteral("the child said nothing (exit %1)").arg(child.exitCode());
}

// Where the damage goes: a leaf of the named table (or of the list of
// tables), its first cell pointer set to `pointer`, or to a place inside
// the page from which the cell runs over the page's end.
struct Case {
    const char *name;
    const char *table;
    int leaf; // which of its leaves, in page order
    int pointer; // -1: near the page's end
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

class DamagedCell : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir folder_;
};

TEST_P(DamagedCell, IsRepairedAlikeInEveryRunAndKeepsEveryOtherRow)
{
    const Case &c = GetParam();
    const QString fixture = FixturePath(Fixture::Documents);
    { DBClass session; } // the program's schema, installed for the repair
    const QString path = folder_.filePath(QStringLiteral("Kitchen.CXB"));
    ASSERT_TRUE(QFile::copy(fixture, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QStringList rows = DamagedFiles::Raw(path).AllRows();
    const QString table = QString::fromLatin1(c.table);
    const QList<int> leaves = DamagedFiles::Raw(path).Pages(table, "leaf");
    ASSERT_GT(leaves.size(), c.leaf) << c.table;
    const int leaf = leaves[c.leaf];
    QByteArray page = DamagedFiles::readPage(path, leaf);
    const int treeAt = leaf == 1 ? 100 : 0;
    const qint64 lostRow = DamagedFiles::leafRowIds(page, treeAt).value(0);
    const int pointer = c.pointer >= 0 ? c.pointer : page.size() - 5;
    page[treeAt + 8] = char(pointer >> 8);
    page[treeAt + 9] = char(pointer & 0xff);
    DamagedFiles::writePage(path, leaf, page);

    const Result here = repair(path, folder_.path());
    // The best the file allows: every row but those of the damaged cell. A
    // cell of the list of tables names a table or an index: an index is made
    // again from the program's declaration, and a table named only by the
    // lost cell is made again as the declaration has it.
    QString lostTable = table;
    QStringList lostRows;
    if (table == QStringLiteral("sqlite_schema")) {
        const QStringList entry = DamagedFiles::Raw(fixture).Rows("SELECT type, name FROM sqlite_schema WHERE rowid = " +
                                                                  QByteArray::number(lostRow));
        ASSERT_EQ(entry.size(), 1);
        lostTable = entry.first().startsWith(QStringLiteral("table|")) ? entry.first().section(QLatin1Char('|'), 1)
                                                                       : QString();
    } else {
        const QStringList lost = DamagedFiles::Raw(fixture).Rows("SELECT * FROM \"" + table.toUtf8() +
                                                                 "\" WHERE rowid = " + QByteArray::number(lostRow));
        ASSERT_EQ(lost.size(), 1);
        lostRows << table + QLatin1Char(':') + lost.first();
        const auto held = std::count_if(rows.begin(), rows.end(),
                                        [&](const QString &r) { return r.startsWith(table + QLatin1Char(':')); });
        EXPECT_EQ(here.report, QStringList{QStringLiteral("Table %1: %2 rows kept, 1 could not be read.").arg(table).arg(held - 1)});
    }
    const QSet<QString> kept(here.rows.begin(), here.rows.end());
    const QSet<QString> found(rows.begin(), rows.end());
    QStringList missing, added;
    for (const QString &r : rows)
        if (!kept.contains(r) && !lostRows.contains(r) &&
            (table != QStringLiteral("sqlite_schema") || lostTable.isEmpty() || !r.startsWith(lostTable + QLatin1Char(':'))))
            missing << r.left(120);
    for (const QString &r : here.rows)
        if (!found.contains(r) && (lostTable.isEmpty() || !r.startsWith(lostTable + QLatin1Char(':'))))
            added << r.left(120);
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " rows lost, the first " << missing.first().toStdString();
    EXPECT_TRUE(added.isEmpty()) << added.size() << " rows not the file's, the first " << added.first().toStdString();
    if (table != QStringLiteral("sqlite_schema")) {
        EXPECT_EQ(here.rows.size(), rows.size() - 1);
    }

    for (const QString &seed : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        EXPECT_EQ(repairInChild(path, seed).toStdString(), here.Line().toStdString()) << "QT_HASH_SEED=" << seed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCell,
    ::testing::Values(Case{"a_food_rows_cell_past_the_page", "DocFoods", 3, 0xffff},
                      Case{"a_food_rows_cell_over_the_page_end", "DocFoods", 5, -1},
                      Case{"a_document_cell_inside_the_pointers", "Documents", 0, 8},
                      Case{"a_cell_of_the_list_of_tables_past_the_page", "sqlite_schema", 1, 0xffff},
                      Case{"a_cell_of_the_first_leaf_of_the_list_of_tables", "sqlite_schema", 0, 0xffff}),
    [](const auto &info) { return std::string(info.param.name); });

// The child's half: repairs the file it is given and prints what it kept.
TEST(RepairInAChild, SaysWhatItKept)
{
    const QString source = qEnvironmentVariable(kChildSource);
    if (source.isEmpty())
        GTEST_SKIP() << "run by the damaged-cell cases as their child";
    { DBClass session; }
    QTemporaryDir folder;
    std::cout << "RESULT " << repair(source, folder.path()).Line().toStdString() << std::endl;
}

} // namespace
} // namespace repaired_alike_test
