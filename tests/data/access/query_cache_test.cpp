// The query cache: rows read once, a key's run of rows found at once, columns
// found without regard to case, and the rows read again after Requery.
#include "DatabaseFixtures.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "data/access/RSCache.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class QueryCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("c.CXB")));
        auto t = db->CreateTableDef(QStringLiteral("DocFoods"));
        t->Fields()->Append(t->CreateField(QStringLiteral("Id"), Variant(DaoType::Long)));
        t->Fields()->Append(t->CreateField(QStringLiteral("SeqNo"), Variant(DaoType::Long)));
        t->Fields()->Append(t->CreateField(QStringLiteral("FoodName"), Variant(DaoType::Text), Variant(50)));
        db->TableDefs()->Append(t);
    }
    void add(int id, int seq, const char *name)
    {
        // The INSERT names no columns, so the values must follow the order in which SetUp appended
        // the fields.
        db->Execute(QStringLiteral("INSERT INTO DocFoods VALUES (%1, %2, '%3')").arg(id).arg(seq).arg(QLatin1String(name)), Variant(128));
    }
    // Returns the run of rows for a key: s is its first row, n its length and e its last row,
    // counted from 0, so e = s + n - 1. A key that isn't found gives -1, 0, -1.
    void findStart(RSCache &c, int id, int &s, int &n, int &e) { c.FindStart(id, s, n, e); }

    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(QueryCache, AnEmptyQueryHasNoRows)
{
    RSCache c;
    c.Init2(db, QStringLiteral("SELECT * FROM DocFoods ORDER BY Id, SeqNo"), true);
    EXPECT_EQ(c.count(), 0);
    int s, n, e;
    findStart(c, 5, s, n, e);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(e, -1);
}

TEST_F(QueryCache, AKeyGivesItsRunOfRows)
{
    add(5, 1, "a");
    add(5, 2, "b");
    add(5, 3, "c");
    add(7, 1, "d");
    RSCache c;
    // The sort by Id keeps rows with the same key next to each other, so that one start and one
    // length can describe them.
    c.Init2(db, QStringLiteral("SELECT * FROM DocFoods ORDER BY Id, SeqNo"), true);
    int s, n, e;
    findStart(c, 5, s, n, e);
    EXPECT_EQ(std::make_tuple(s, n, e), std::make_tuple(0, 3, 2));
    findStart(c, 7, s, n, e);
    EXPECT_EQ(std::make_tuple(s, n, e), std::make_tuple(3, 1, 3));
    findStart(c, 6, s, n, e);
    EXPECT_EQ(std::make_tuple(s, n, e), std::make_tuple(-1, 0, -1));
    EXPECT_EQ(c.value(1, QStringLiteral("FOODNAME")).ToString(), QStringLiteral("b"));
}

TEST_F(QueryCache, AKeyOfMinusOneAtTheStartIsNotIndexed)
{
    add(-1, 1, "a");
    add(3, 1, "b");
    RSCache c;
    c.Init2(db, QStringLiteral("SELECT * FROM DocFoods ORDER BY Id"), true);
    int s, n, e;
    // The row is there, yet the lookup answers as it does for a missing key.
    findStart(c, -1, s, n, e);
    EXPECT_EQ(s, -1);
}

TEST_F(QueryCache, RequeryReadsRowsWrittenSince)
{
    add(1, 1, "a");
    RSCache c;
    c.Init2(db, QStringLiteral("SELECT * FROM DocFoods ORDER BY Id"), true);
    EXPECT_EQ(c.count(), 1);
    add(2, 1, "b");
    // The second row is already in the table, but the cache still answers from the rows it read
    // before.
    EXPECT_EQ(c.count(), 1);
    c.Requery();
    int s, n, e;
    findStart(c, 2, s, n, e);
    EXPECT_EQ(s, 1);
}

TEST_F(QueryCache, TextInTheKeyColumnMarksADamagedDatabase)
{
    add(1, 1, "a");
    RSCache c;
    // FoodName comes first in the query, which makes it the key column; a key must be a number,
    // and "a" is not.
    c.Init2(db, QStringLiteral("SELECT FoodName, Id FROM DocFoods"), true);
    // This must exist before count(), the call that is expected to raise the report.
    TestSupport::ExpectReports reports;
    c.count();
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("F-RSC872871")));
}

} // namespace
