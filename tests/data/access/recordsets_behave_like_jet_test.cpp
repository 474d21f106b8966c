// What callers rely on in a recordset, on every engine: LIKE and text comparison
// without letter case, FindFirst with Jet criteria, Seek on the primary key, new
// rows with their defaults and auto-numbers, edits seen at once, Yes/No values,
// whole Memo texts and nested transactions.
#include "DatabaseFixtures.h"
#include "TestSupport.h"

#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <gtest/gtest.h>

using Fixtures::Engine;

namespace {

// Runs one set of recordset checks on SQLite and again on PostgreSQL, so a difference between the
// engines shows as a failure in one of the two instances. The tests work on the inherited db: they
// write through Execute, or through Edit or AddNew followed by setValue and Update, and then read
// back through a recordset. names and count wrap the opening and reading of a query. The IDs and
// totals expected below rest on three starting rows: 1 Apple pie, 2 green APPLE and 3 Crème
// BRÛLÉE.
class RecordsetOn : public Fixtures::FoodsOn {
protected:
    // Keeps the order in which the query delivers its rows, so a caller that expects several names
    // needs an ORDER BY. The query must yield a column called Name, by alias if necessary; a query
    // without rows gives an empty list.
    QStringList names(const QString &sql)
    {
        QStringList out;
        auto rs = db->OpenRecordset(sql, RecordsetType::Snapshot);
        // The end is tested before the first read, so an empty result never reaches FValue, which
        // needs a current row.
        while (!rs->EOF_()) {
            out << rs->FValue(QStringLiteral("Name")).ToString();
            rs->MoveNext();
        }
        rs->CloseRS();
        return out;
    }

    // Opens a new dynaset on each call, so the number shows the table as it stands at that moment,
    // including changes of a transaction that is still open.
    int32_t count(const QString &sql)
    {
        auto rs = db->OpenRecordset(sql, RecordsetType::Dynaset);
        return GlobalDBFunctions::FullRecordCount(*rs);
    }

};

TEST_P(RecordsetOn, LikeFindsRowsWhateverTheirCase)
{
    // The star stands for any run of characters, also an empty one: "Apple pie" has nothing before
    // the match and "green APPLE" has nothing after it.
    EXPECT_EQ(names(QStringLiteral("SELECT * FROM Foods WHERE Name LIKE '*apple*' ORDER BY ID")),
              QStringList({QStringLiteral("Apple pie"), QStringLiteral("green APPLE")}));
    // Accented letters must fold too. SQLite's built-in LIKE folds ASCII letters alone and would
    // not match û with Û.
    EXPECT_EQ(names(QStringLiteral("SELECT * FROM Foods WHERE Name LIKE '*brûlée*'")),
              QStringList({QStringLiteral("Crème BRÛLÉE")}));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE Name LIKE 'CRÈME*'")), 1);
    // NOT applies to the whole LIKE comparison, not to Name: two of the three rows match the
    // pattern, which leaves one.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE NOT Name LIKE '*apple*'")), 1);
}

TEST_P(RecordsetOn, TextComparesAndSortsWithoutLetterCase)
{
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE Name = 'APPLE PIE'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE Name = 'crème brûlée'")), 1);
    EXPECT_EQ(names(QStringLiteral("SELECT Name FROM Foods ORDER BY Name")),
              QStringList({QStringLiteral("Apple pie"), QStringLiteral("Crème BRÛLÉE"), QStringLiteral("green APPLE")}));
}

TEST_P(RecordsetOn, FindFirstTakesJetCriteria)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Dynaset);
    // Jet criteria accept double quotes around a text value, where standard SQL would read "GREEN
    // apple" as a column name.
    rs->FindFirst(QStringLiteral("Name = \"GREEN apple\" AND Energy > 100"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 2);
    // The table-and-bang form of a field name must resolve against the recordset's own columns.
    // Without a star at the end, the pattern matches names that end in "brûlée".
    rs->FindFirst(QStringLiteral("Foods!Name Like '*brûlée' Or Energy < 0"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 3);
    rs->FindFirst(QStringLiteral("Energy > 5000"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 3) << "a failed find keeps the current row";
    // The current row is 3 and the match is row 1, so the search has to start again from the first
    // row instead of going on from the current one.
    rs->FindFirst(QStringLiteral("IsFavourite = True AND Not IsNull(Added)"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 1);
}

TEST_P(RecordsetOn, SeekFindsARowByItsPrimaryKey)
{
    auto rs = db->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Table);
    // Seek compares its values with the current index, so the index is chosen before the first
    // SeekRow.
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->SeekRow(QStringLiteral("="), Variant(3));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Crème BRÛLÉE"));
    rs->SeekRow(QStringLiteral("="), Variant(99));
    EXPECT_TRUE(rs->NoMatch());
    // The second key value does not change the outcome: the first row with an ID of at least 2 is
    // still row 2.
    rs->SeekRow(QStringLiteral(">="), Variant(2), Variant(7));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 2);
    // Rows 1 and 2 both lie below 3; "<" must land on the nearest one, 2, and not on the first in
    // the table.
    rs->SeekRow(QStringLiteral("<"), Variant(3));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 2);
}

TEST_P(RecordsetOn, ANewRowIsReachedThroughLastModified)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Dynaset);
    // Fixes row 1 as the current row, so that the check after Update has a known row to return to.
    rs->MoveFirst();
    rs->AddNew();
    // Read before Update, so the value comes from the column's default and not from a stored row.
    EXPECT_EQ(rs->Fields()->Item(Variant(QStringLiteral("IsFavourite")))->value(), Variant(false))
        << "a new row shows its constant defaults";
    rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("Banana")));
    rs->Update();
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 1) << "the row current before AddNew stays current";
    // Update does not move to the new row. Without this jump the reads below would still show row
    // 1.
    rs->setBookmark(rs->LastModified());
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Banana"));
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 4);
    EXPECT_EQ(rs->FValue(QStringLiteral("IsFavourite")), Variant(false));
    // The open dynaset counts its own addition, and the separate query after it shows that the row
    // has reached the table as well.
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods")), 4);
}

TEST_P(RecordsetOn, ADynasetSeesItsOwnEdits)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Name, Energy FROM Foods WHERE ID=2"), RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields()->Item(Variant(QStringLiteral("Energy")))->setValue(Variant(123.5));
    rs->Update();
    // Read without moving or requerying, so the open recordset itself must show the new value.
    // 123.5 has an exact binary form, which makes the plain comparison of doubles valid.
    EXPECT_EQ(rs->FValue(QStringLiteral("Energy")).ToDouble(), 123.5);
    auto again = db->OpenRecordset(QStringLiteral("SELECT Energy FROM Foods WHERE ID=2"), RecordsetType::Snapshot);
    EXPECT_EQ(again->FValue(QStringLiteral("Energy")).ToDouble(), 123.5);
}

// A German user's numeric locale reaches the C runtime; numbers the server
// sends as text must still read whole.
TEST_P(RecordsetOn, NumbersReadWholeUnderACommaRuntimeLocale)
{
    // Stays in scope to the end of the test, so the update and the read both run under it. With a
    // decimal comma, C functions such as strtod stop at the point and would turn "123.75" into
    // 123.
    TestSupport::CommaNumericLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no German locale can be compiled here";
    db->Execute(QStringLiteral("UPDATE Foods SET Energy = 123.75 WHERE ID=2"));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Energy FROM Foods WHERE ID=2"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->FValue(QStringLiteral("Energy")).ToDouble(), 123.75);
}

TEST_P(RecordsetOn, ASnapshotRefusesEdits)
{
    auto rs = db->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Snapshot);
    // A try block is used because the number and source of the error are checked too. FAIL returns
    // from the test and does not throw, so it cannot end up in the handler.
    try {
        rs->Edit();
        FAIL() << "a snapshot took an edit";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::ReadOnly);
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    }
}

TEST_P(RecordsetOn, YesNoIsMinusOneOrZeroAndAnyNonZeroIsTrue)
{
    // Stores a plain 1 where Jet's own True is -1. A comparison with -1 alone would miss row 2;
    // here rows 1 and 2 must count as True, which leaves row 3 as the single False.
    db->Execute(QStringLiteral("UPDATE Foods SET IsFavourite = 1 WHERE ID = 2"), Variant(128));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE IsFavourite = True")), 2);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=2"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->FValue(QStringLiteral("IsFavourite")), Variant(true));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE IsFavourite = False")), 1);
}

TEST_P(RecordsetOn, DatesReadBackAsWritten)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Added FROM Foods WHERE ID=1"), RecordsetType::Snapshot);
    const Variant v = rs->FValue(QStringLiteral("Added"));
    ASSERT_EQ(v.Type(), VarType::Date);
    EXPECT_EQ(v.ToDate().ToDateTime(), QDateTime(QDate(2010, 3, 5), QTime(14, 7, 33)));
    // Date literals are month first, so this is 5 March. The half-open range takes in 14:07:33 on
    // that day, which a comparison for equality with the bare date would miss.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE Added >= #3/5/2010# AND Added < #3/6/2010#")), 1);
}

TEST_P(RecordsetOn, AMemoIsReadWhole)
{
    // 70,003 characters go past the 65,535 that a 16-bit length can hold, and the different ending
    // makes a lost tail visible.
    const QString longText = QString(70000, QLatin1Char('x')) + QStringLiteral("end");
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=1"), RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields()->Item(Variant(QStringLiteral("Notes")))->setValue(Variant(longText));
    rs->Update();
    rs->CloseRS();
    auto back = db->OpenRecordset(QStringLiteral("SELECT Notes FROM Foods WHERE ID=1"), RecordsetType::Snapshot);
    EXPECT_EQ(back->Fields()->Item(Variant(QStringLiteral("Notes")))->value().ToString(), longText);
    auto empty = db->OpenRecordset(QStringLiteral("SELECT Notes FROM Foods WHERE ID=2"), RecordsetType::Snapshot);
    // A Memo that was never filled reads as Null, not as an empty text.
    EXPECT_TRUE(empty->Fields()->Item(Variant(QStringLiteral("Notes")))->value().IsNull());
}

TEST_P(RecordsetOn, ARollbackInsideANestedTransactionKeepsTheOuterWork)
{
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Kiwi')"), Variant(128));
    db->BeginTrans();
    db->Execute(QStringLiteral("DELETE * FROM Foods"), Variant(128));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods")), 0);
    // Undoes the inner level, the deletion, and leaves the outer transaction open. The three
    // starting rows and Kiwi are back, and CommitTrans then keeps all four.
    db->Rollback();
    db->CommitTrans();
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods")), 4);
    EXPECT_EQ(names(QStringLiteral("SELECT Name FROM Foods WHERE ID=4")), QStringList({QStringLiteral("Kiwi")}));
}

TEST_P(RecordsetOn, GetRowsGivesFieldsByRows)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Name FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    const Variant all = rs->GetRows(-1);
    ASSERT_TRUE(all.IsArray());
    // Fields come first and rows second, both counted from 0: two columns give an upper bound of
    // 1, three rows give 2, and {1, 2} is the Name of the third row.
    EXPECT_EQ(all.Array().UBound(1), 1);
    EXPECT_EQ(all.Array().UBound(2), 2);
    EXPECT_EQ(all.Array().At({1, 2}).ToString(), QStringLiteral("Crème BRÛLÉE"));
    // GetRows reads from the current row onwards, so the cursor is put on the third row first.
    // Asking for 100 rows then yields the single one left, with an upper bound of 0.
    rs->MoveFirst();
    rs->MoveNext();
    rs->MoveNext();
    const Variant some = rs->GetRows(100);
    EXPECT_EQ(some.Array().UBound(2), 0) << "from the third row on";
    auto none = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=0"), RecordsetType::Snapshot);
    // Without rows the result is an Empty Variant and no array, so callers must test for that
    // before they ask for bounds.
    EXPECT_TRUE(none->GetRows(-1).IsEmpty());
}

TEST_P(RecordsetOn, MovingPastTheEndIsRefused)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=1"), RecordsetType::Dynaset);
    EXPECT_FALSE(rs->BOF());
    // Stepping from the last row to the end is allowed; the next step, taken from the end, raises
    // the error.
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    try {
        rs->MoveNext();
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::NoCurrentRecord);
    }
    auto empty = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=0"), RecordsetType::Dynaset);
    EXPECT_TRUE(empty->EOF_());
    EXPECT_TRUE(empty->BOF());
}

TEST_P(RecordsetOn, ParametersAreBoundNotSpliced)
{
    // The apostrophe would end a quoted literal if the value were pasted into the statement. The
    // bound name also matches "Apple pie" without regard to case, so one row changes.
    db->Execute(QStringLiteral("UPDATE Foods SET Notes = ? WHERE Name = ?"), Variant(128),
                {Variant(QStringLiteral("it's; DELETE FROM Foods")), Variant(QStringLiteral("APPLE PIE"))});
    EXPECT_EQ(db->RecordsAffected(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods")), 3);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Notes FROM Foods WHERE ID=1"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->FValue(QStringLiteral("Notes")).ToString(), QStringLiteral("it's; DELETE FROM Foods"));
}

TEST_P(RecordsetOn, MultiTableUpdatesJoinTheirTables)
{
    auto t = db->CreateTableDef(QStringLiteral("Labels"));
    t->Fields()->Append(t->CreateField(QStringLiteral("FoodID"), Variant(DaoType::Long)));
    t->Fields()->Append(t->CreateField(QStringLiteral("Label"), Variant(DaoType::Text), Variant(50)));
    db->TableDefs()->Append(t);
    db->Execute(QStringLiteral("INSERT INTO Labels (FoodID) VALUES (1)"), Variant(128));
    db->Execute(QStringLiteral("INSERT INTO Labels (FoodID) VALUES (3)"), Variant(128));
    // Joins by a comma and a WHERE clause, with aliases and bangs. Labels has rows for foods 1 and
    // 3, so two rows change and food 2 plays no part.
    db->Execute(QStringLiteral("UPDATE Labels AS l, Foods AS f SET l!Label = f!Name WHERE l!FoodID=f!ID;"), Variant(128));
    EXPECT_EQ(db->RecordsAffected(), 2);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Label AS Name FROM Labels ORDER BY FoodID"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Apple pie"));
    rs->MoveNext();
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Crème BRÛLÉE"));
    // The same kind of update in its INNER JOIN form, this time writing to Foods; the filter on
    // FoodID limits it to row 3.
    db->Execute(QStringLiteral("UPDATE Foods INNER JOIN Labels ON Foods.ID = Labels.FoodID SET Foods.Energy = 7 WHERE Labels.FoodID = 3"),
                Variant(128));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Foods WHERE Energy = 7")), 1);
}

// The engine's name becomes the suffix of the test name. GoogleTest accepts letters, digits and
// underscores there, so EngineName must return nothing else.
INSTANTIATE_TEST_SUITE_P(Engines, RecordsetOn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace
