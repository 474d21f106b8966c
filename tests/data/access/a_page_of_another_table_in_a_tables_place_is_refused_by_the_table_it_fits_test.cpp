// A file of three small tables, each with an index, two of one shape (a whole
// number and a text a row) and one with a third field, where one table's leaf
// was written over another's. The repair keeps no row of another table as a
// table's own where the rows fit that table better: rows holding more values
// than the table has fields are refused, named for the table whose tree holds
// the same page, or, where no tree holds it any more, for the one table whose
// fields they all fit, which does not get them. Rows that fit both tables of
// one shape alike are kept in both, and the report names both tables; no row
// is kept in silence.
#include "SmallDatabases.h"

#include "data/access/SqliteConnection.h"

#include <QTemporaryDir>

namespace another_tables_page_test {
namespace {

// Pairs and Twins of one shape, Triples with a third field; 30 rows each, of
// numbers of their own, so that each index holds another number for a row id
// than the others.
void makeTables(const QString &path)
{
    QByteArray sql = "BEGIN;";
    int own = 0;
    for (const char *table : {"Pairs", "Twins", "Triples"}) {
        const QByteArray t(table);
        const bool third = t == "Triples";
        sql += "CREATE TABLE " + t + " (A INTEGER, B TEXT" + (third ? ", C INTEGER" : "") + ");";
        sql += "CREATE INDEX " + t + "_A ON " + t + " (A);";
        sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) INSERT INTO " + t +
               " SELECT i * 10 + " + QByteArray::number(own++) + ", '" + t + " ' || i" + (third ? ", i" : "") +
               " FROM n;";
    }
    DamagedFiles::execute(path, sql + "COMMIT;");
}

int leafOf(const QString &path, const char *table)
{
    const QList<int> pages = DamagedFiles::Raw(path).Pages(QString::fromLatin1(table), "leaf");
    EXPECT_EQ(pages.size(), 1) << table;
    return pages.value(0);
}

QStringList rowsOf(const QString &path, const char *table)
{
    return DamagedFiles::Raw(path).Rows(QByteArray("SELECT rowid, * FROM ") + table + " NOT INDEXED ORDER BY rowid");
}

struct Case {
    const char *name;
    const char *from;
    const char *over;
    bool fromLost; // the page copied is lost from its own place
    QStringList said;
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

class AnotherTablesLeaf : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir dir_;
};

TEST_P(AnotherTablesLeaf, IsRefusedOrKeptByWhatItsRowsFit)
{
    const Case &c = GetParam();
    const QString path = dir_.filePath(QStringLiteral("Small.db"));
    makeTables(path);
    const QString original = dir_.filePath(QStringLiteral("Original.db"));
    ASSERT_TRUE(QFile::copy(path, original));
    const int from = leafOf(path, c.from);
    DamagedFiles::copyPage(path, from, leafOf(path, c.over));
    if (c.fromLost)
        DamagedFiles::scramblePage(path, from);
    ASSERT_NE(DamagedFiles::integrity(path), QStringLiteral("ok"));

    const QString repaired = dir_.filePath(QStringLiteral("Repaired.db"));
    EXPECT_EQ(SqliteEngine::RepairFile(path, repaired), c.said);
    EXPECT_EQ(DamagedFiles::integrity(repaired), QStringLiteral("ok"));
    const bool both = c.said.join(QString()).contains(QStringLiteral("kept in both"));
    EXPECT_EQ(rowsOf(repaired, c.over), both ? rowsOf(original, c.from) : QStringList());
    EXPECT_EQ(rowsOf(repaired, c.from), c.fromLost ? QStringList() : rowsOf(original, c.from));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnotherTablesLeaf,
    ::testing::Values(
        Case{"a_wider_tables_leaf", "Triples", "Pairs", false,
             {QStringLiteral("Table Pairs: 0 rows kept, 30 could not be read."),
              QStringLiteral("Table Pairs: 30 rows read from its pages are not its own: they are rows of table "
                             "Triples, which holds them too.")}},
        Case{"a_wider_tables_leaf_lost_from_its_place", "Triples", "Pairs", true,
             {QStringLiteral("Table Pairs: 0 rows kept, 30 could not be read."),
              QStringLiteral("Table Pairs: 30 rows read from its pages are not its own: they fit table Triples, "
                             "which does not hold them."),
              QStringLiteral("Table Triples: 0 rows kept, 30 could not be read.")}},
        Case{"a_leaf_of_a_table_of_the_same_shape", "Pairs", "Twins", false,
             {QStringLiteral("Table Pairs: 30 rows read from its pages are also rows of table Twins, on a page "
                             "that both tables hold; they fit both, and have been kept in both."),
              QStringLiteral("Table Twins: 30 rows read from its pages are also rows of table Pairs, on a page "
                             "that both tables hold; they fit both, and have been kept in both.")}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace another_tables_page_test
