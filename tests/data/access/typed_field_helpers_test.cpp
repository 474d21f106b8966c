// The typed readers and writers of single field values and the quoting of text.
#include "DatabaseFixtures.h"

#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the single-value helpers against a real Foods row, so Null, type mismatches and defaults
// come from actual fields. The fixture keeps a recordset open on the row with ID 2, and the reader
// and writer tests fetch their fields from it by name. Writes go between Edit and Update on that
// recordset. The quoting, counting and schema tests work on the database or on recordsets of their
// own.
class TypedFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("t.CXB")));
        Fixtures::MakeFoods(*db);
        // A Dynaset, because the tests edit this row; its Notes and Added start out Null.
        rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=2"), RecordsetType::Dynaset);
    }
    std::shared_ptr<MyField> field(const char *name) { return rs->Fields()->Item(Variant(QString::fromLatin1(name))); }

    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
    std::shared_ptr<MyRecordset> rs;
};

TEST_F(TypedFields, ReadersGiveTheDefaultForNull)
{
    EXPECT_EQ(GlobalDBFunctions::FieldString(*field("Notes"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(GlobalDBFunctions::FieldString(*field("Name"), QString()), QStringLiteral("green APPLE"));
    // This reader takes no default from the caller: Null comes back as -32, as the last check of
    // this test shows.
    EXPECT_EQ(GlobalDBFunctions::FieldNutValue(*field("Energy")), 200.0f);
    EXPECT_EQ(GlobalDBFunctions::FieldLong(*field("ID"), -1), 2);
    EXPECT_EQ(GlobalDBFunctions::FieldBoolean(*field("IsFavourite"), true), false);
    EXPECT_EQ(GlobalDBFunctions::FieldDate(*field("Added"), DateValue{5}).serial, 5);
    // A value can be set only while the row is being edited. No Update follows, so the Null is
    // seen through the field and not saved by this test.
    rs->Edit();
    field("Energy")->setValue(Variant::Null());
    EXPECT_EQ(GlobalDBFunctions::FieldNutValue(*field("Energy")), -32.0f);
}

TEST_F(TypedFields, AReaderOfTheWrongTypeIsAnInternalError)
{
    TestSupport::ExpectReports reports;
    // ID is a Long, read with FieldLong above. The mismatch is reported rather than thrown, so the
    // returned value is ignored and the report is what counts.
    GlobalDBFunctions::FieldInteger(*field("ID"), 0);
    // An assertion that stops the test, since taking the first signature needs a non-empty list.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("A-DBF-FieldInteger-4")));
}

TEST_F(TypedFields, WritersStoreNullForTheEmptyCases)
{
    rs->Edit();
    // Zero is a real amount and must stay distinct from a missing one, so it is stored as 0 and
    // not as Null.
    GlobalDBFunctions::SetFieldNutValue(*field("Energy"), 0);
    EXPECT_EQ(field("Energy")->value().ToDouble(), 0.0);
    // The marker -32 is not the only value stored as Null: -40 and -2 lie on either side of it and
    // end up the same.
    for (float v : {-32.0f, -40.0f, -2.0f}) {
        GlobalDBFunctions::SetFieldNutValue(*field("Energy"), v);
        EXPECT_TRUE(field("Energy")->value().IsNull()) << v;
    }
    // Trailing blanks are cut before the test for emptiness, so three spaces become Null while
    // "abc  " is kept as "abc".
    GlobalDBFunctions::SetFieldString(*field("Notes"), QStringLiteral("   "));
    EXPECT_TRUE(field("Notes")->value().IsNull());
    GlobalDBFunctions::SetFieldString(*field("Notes"), QStringLiteral("abc  "));
    EXPECT_EQ(field("Notes")->value().ToString(), QStringLiteral("abc"));
    GlobalDBFunctions::SetFieldBoolean(*field("IsFavourite"), true);
    // The fraction is half a day and has to survive the round trip through Update.
    GlobalDBFunctions::SetFieldDate(*field("Added"), DateValue{40242.5});
    rs->Update();
    EXPECT_EQ(rs->FValue(QStringLiteral("IsFavourite")), Variant(true));
    EXPECT_EQ(rs->FValue(QStringLiteral("Added")).ToDate().serial, 40242.5);
}

TEST_F(TypedFields, QuotingDoublesSingleQuotes)
{
    EXPECT_EQ(GlobalDBFunctions::SQLQuote(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(GlobalDBFunctions::SQLQuote(QString()), QStringLiteral("''"));
    // SQLEscape doubles the quotes but adds none around the text, so the caller supplies the
    // enclosing pair; SQLQuote adds them itself.
    EXPECT_EQ(GlobalDBFunctions::SQLEscape(Variant::Null()), QString());
    EXPECT_EQ(GlobalDBFunctions::SQLEscape(Variant(QStringLiteral("O'Brien"))), QStringLiteral("O''Brien"));
    // A quoted value finds its row and nothing else.
    const QString evil = QStringLiteral("x' OR '1'='1");
    // The text becomes 'x'' OR ''1''=''1', a single literal that no food is named. With its quotes
    // left undoubled, the condition would hold for every row and EOF_ would be false.
    auto found = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE Name = ") + GlobalDBFunctions::SQLQuote(evil),
                                   RecordsetType::Snapshot);
    EXPECT_TRUE(found->EOF_());
}

TEST_F(TypedFields, FullRecordCountLeavesTheFirstRowCurrent)
{
    auto all = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Dynaset);
    // Moves off the first row, so the ID of 1 below shows that counting repositions the recordset.
    all->MoveNext();
    EXPECT_EQ(GlobalDBFunctions::FullRecordCount(*all), 3);
    EXPECT_EQ(all->FValue(QStringLiteral("ID")).ToInt32(), 1);
}

TEST_F(TypedFields, SchemaHelpersAddAFieldOnce)
{
    auto t = db->TableDefs()->Item(Variant(QStringLiteral("Foods")));
    GlobalDBFunctions::AddLongField(*t, QStringLiteral("FolderID"), true, false, Variant(false));
    // With this flag set, a field that already exists is no error: nothing is added and the null
    // result tells the caller so.
    EXPECT_EQ(GlobalDBFunctions::AddLongField(*t, QStringLiteral("FolderID"), true, false, Variant(false)), nullptr);
    // A Null default leaves the field's default text empty, whereas the 0 given for Level is kept
    // as "0".
    GlobalDBFunctions::AddIntegerField(*t, QStringLiteral("Rank"), Variant::Null(), true, false);
    GlobalDBFunctions::AddIntegerField(*t, QStringLiteral("Level"), Variant(0), true, false);
    GlobalDBFunctions::AddSingleField(*t, QStringLiteral("Weight"), true, Variant(false));
    GlobalDBFunctions::AddDateField(*t, QStringLiteral("Checked"), true);
    GlobalDBFunctions::AddMemoField(*t, QStringLiteral("Comment"), true);
    auto fields = t->Fields();
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("Rank")))->Defaultvalue().ToString(), QString());
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("Level")))->Defaultvalue().ToString(), QStringLiteral("0"));
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("Weight")))->FType(), DaoType::Single);
    try {
        // With the last argument false, a repeated name raises an error instead of being accepted.
        GlobalDBFunctions::AddDateField(*t, QStringLiteral("Checked"), false);
        FAIL() << "a field added twice";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::FieldDefinedTwice);
    }
    TestSupport::ExpectReports reports;
    // Name already exists as text, so even the tolerant form does not accept it as a date: it
    // reports the clash and does not throw.
    GlobalDBFunctions::AddDateField(*t, QStringLiteral("Name"), true);
    EXPECT_EQ(reports.Count(), 1) << "a field of another type is an internal error";
}

} // namespace
