// What a table's declaration promises holds for every writer, the recordsets and
// raw SQL alike: Text sizes, Required, zero-length texts, validation rules,
// unique indexes, defaults and auto-numbers; and the declaration reads back as it
// was made.
#include "DatabaseFixtures.h"

#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <gtest/gtest.h>

using Fixtures::Engine;

namespace {

// Each test in this fixture runs once per engine named at the end of the file, on the `db` and the
// Foods table that FoodsOn provides. The helpers turn a refusal into a number that a test can
// compare with a DaoErr value, and they count rows through a fresh query, so a test can check both
// the error and what the table holds afterwards.
class FieldRulesOn : public Fixtures::FoodsOn {
protected:
    // Runs f at once and returns the number of the CxError it throws, or 0 if it returns normally,
    // so an expected 0 means the write was accepted. An exception of another type is not caught
    // here and fails the test.
    int32_t errorOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const CxError &e) {
            // EXPECT rather than ASSERT, because ASSERT returns without a value and would not
            // compile in a function that returns a number.
            EXPECT_EQ(e.Source(), QStringLiteral("DAO")) << e.Description().toStdString();
            lastDescription = e.Description();
            return e.Number();
        }
        return 0;
    }
    // The 128 makes a refused row throw. WithoutFailOnErrorARowErrorChangesNothingAndIsNotRaised
    // leaves it out and gets no error for a duplicate key, so a test that expects an error from a
    // row must go through here or pass 128 itself.
    void exec(const QString &sql) { db->Execute(sql, Variant(128)); }
    int32_t rows(const QString &sql)
    {
        auto rs = db->OpenRecordset(sql, RecordsetType::Snapshot);
        return GlobalDBFunctions::FullRecordCount(*rs);
    }

    // DocTypes: DocID Long, Type Integer, Code Text 10 (required, no empty text),
    // Version Integer with the rule "=19", primary key on DocID and Type.
    void makeDocTypes()
    {
        auto t = db->CreateTableDef(QStringLiteral("DocTypes"));
        t->Fields()->Append(t->CreateField(QStringLiteral("DocID"), Variant(DaoType::Long)));
        t->Fields()->Append(t->CreateField(QStringLiteral("Type"), Variant(DaoType::Integer)));
        // Code is the one field marked required and closed to empty texts, so an insert has to
        // name it even where a test is about something else.
        auto code = t->CreateField(QStringLiteral("Code"), Variant(DaoType::Text), Variant(10));
        code->setRequired(true);
        code->setAllowZeroLength(false);
        t->Fields()->Append(code);
        auto version = t->CreateField(QStringLiteral("Version"), Variant(DaoType::Integer));
        // A row that leaves Version out still passes this rule: the insert of (1, 1, 'A') in
        // ADuplicateKeyIsRefused names no Version and is accepted.
        version->setValidationRule(QStringLiteral("=19"));
        t->Fields()->Append(version);
        auto pk = t->CreateIndex(QStringLiteral("PrimaryKey"));
        // The order of these two calls is the order of the key, which TheIndexTextReadsAsDeclared
        // reads back as "+DocID;+Type".
        pk->AppendField(pk->CreateField(QStringLiteral("DocID")));
        pk->AppendField(pk->CreateField(QStringLiteral("Type")));
        pk->setPrimary(true);
        t->Indexes()->Append(pk);
        // The table joins the database last, when its fields, rule and index are complete, so the
        // tests meet the whole declaration at once.
        db->TableDefs()->Append(t);
    }

    // Written only when errorOf catches an error. After a call that returns 0 it still holds the
    // text of an earlier refusal, so read it directly after a refusal that is expected.
    QString lastDescription;
};

TEST_P(FieldRulesOn, ATextOfFiftyRefusesFiftyOneCharacters)
{
    const QString fits(50, QLatin1Char('a'));
    // A different letter from the accepted text, so the count at the end of the test can tell the
    // one accepted write from the refused ones.
    const QString tooLong(51, QLatin1Char('b'));
    auto rs = db->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Dynaset);
    rs->Edit();
    // The recordset refuses the value as soon as it is set, not at Update. The edit stays open,
    // and the fitting text set next is saved by the same Edit and Update pair.
    EXPECT_EQ(errorOf([&] { rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(tooLong)); }),
              DaoErr::FieldTooSmall);
    rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(fits));
    rs->Update();
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("UPDATE Foods SET Name = '") + tooLong + QStringLiteral("' WHERE ID=2")); }),
              DaoErr::FieldTooSmall);
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO Foods (Name) VALUES ('") + tooLong + QStringLiteral("')")); }),
              DaoErr::FieldTooSmall);
    // The text now arrives as a bound parameter, so its length cannot be seen in the SQL and has
    // to be checked on the value or by the table.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE Foods SET Name = ? WHERE ID=3"), Variant(128), {Variant(tooLong)}); }),
              DaoErr::FieldTooSmall);
    // U+00E9 takes two bytes in UTF-8, so these 50 characters are 100 bytes. A size counted in
    // bytes would refuse them, while the 51 characters tried next are too long either way.
    const QString wide = QString(50, QChar(0x00E9));
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE Foods SET Name = ? WHERE ID=3"), Variant(128), {Variant(wide)}); }), 0)
        << "the size counts characters, not bytes";
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE Foods SET Name = ? WHERE ID=3"), Variant(128),
                                        {Variant(wide + QChar(0x00E9))}); }),
              DaoErr::FieldTooSmall);
    // Still the three rows of the fixture: the refused INSERT left nothing behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods")), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Name = '") + fits + QStringLiteral("'")), 1);
}

TEST_P(FieldRulesOn, SetFieldStringCutsToTheFieldSize)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=1"), RecordsetType::Dynaset);
    rs->Edit();
    auto name = rs->Fields()->Item(Variant(QStringLiteral("Name")));
    // Where setValue raises FieldTooSmall, this helper shortens the text itself: of 60 characters
    // the first 50 are stored and no error comes.
    GlobalDBFunctions::SetFieldString(*name, QString(60, QLatin1Char('z')));
    rs->Update();
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QString(50, QLatin1Char('z')));
}

TEST_P(FieldRulesOn, AValidationRuleBlocksAWrongValue)
{
    makeDocTypes();
    // The UPDATE below has no WHERE and needs a stored row to touch. In an empty table it would
    // change nothing and the rule would not be tried.
    exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code, Version) VALUES (1, 1, 'A', 19)"));
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("UPDATE DocTypes SET Version = 20")); }), DaoErr::ValidationRule);
    // No validation text is set on this field, so the message quotes the rule itself.
    EXPECT_TRUE(lastDescription.contains(QStringLiteral("=19")));
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code, Version) VALUES (2, 1, 'B', 18)")); }),
              DaoErr::ValidationRule);
    // The schema version's writer: clear the rule, write, set the rule anew.
    auto field = db->TableDefs()->Item(Variant(QStringLiteral("DocTypes")))->Fields()->Item(Variant(QStringLiteral("Version")));
    // The old rule has to go first: with "=19" still in force, writing 20 would be refused just as
    // it was above.
    field->setValidationRule(QString());
    exec(QStringLiteral("UPDATE DocTypes SET Version = 20"));
    field->setValidationRule(QStringLiteral("=20"));
    EXPECT_EQ(field->ValidationRule(), QStringLiteral("=20"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM DocTypes WHERE Version = 20")), 1);
    // Reading the rule back shows what is declared; this shows that it is enforced, since 19,
    // valid a moment ago, is now refused.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("UPDATE DocTypes SET Version = 19")); }), DaoErr::ValidationRule);
}

TEST_P(FieldRulesOn, AValidationTextIsTheMessage)
{
    makeDocTypes();
    auto field = db->TableDefs()->Item(Variant(QStringLiteral("DocTypes")))->Fields()->Item(Variant(QStringLiteral("Version")));
    field->setValidationText(QStringLiteral("The version is fixed."));
    // Key and Code are valid here, which leaves the Version of 18 as the one reason for a refusal.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code, Version) VALUES (2, 1, 'B', 18)")); }),
              DaoErr::ValidationRule);
    // The whole message is the text that was set, with neither the rule nor the field name added
    // to it.
    EXPECT_EQ(lastDescription, QStringLiteral("The version is fixed."));
}

TEST_P(FieldRulesOn, RequiredAndEmptyTextsAreRefused)
{
    makeDocTypes();
    // The key is complete, so the missing Code is what gets reported, and the message names it as
    // table and field.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type) VALUES (1, 1)")); }), DaoErr::RequiredField);
    EXPECT_TRUE(lastDescription.contains(QStringLiteral("DocTypes.Code")));
    // An empty text is a value and not a Null, so it meets the zero-length check and not the one
    // for required fields.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code) VALUES (1, 1, '')")); }),
              DaoErr::ZeroLength);
    // DocID was not marked required. It is refused as Null because it belongs to the primary key,
    // and therefore under a different number.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO DocTypes (Type, Code) VALUES (1, 'x')")); }), DaoErr::NullInIndex);
}

TEST_P(FieldRulesOn, ADuplicateKeyIsRefused)
{
    makeDocTypes();
    exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code) VALUES (1, 1, 'A')"));
    // The key is the pair of DocID and Type, so (1, 1) collides although the Code differs.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code) VALUES (1, 1, 'B')")); }),
              DaoErr::DuplicateKey);
    auto rs = db->OpenRecordset(QStringLiteral("DocTypes"), RecordsetType::Dynaset);
    rs->AddNew();
    rs->Fields()->Item(Variant(QStringLiteral("DocID")))->setValue(Variant(1));
    rs->Fields()->Item(Variant(QStringLiteral("Type")))->setValue(Variant(1));
    rs->Fields()->Item(Variant(QStringLiteral("Code")))->setValue(Variant(QStringLiteral("C")));
    // Setting the three values raises nothing, because a duplicate shows only once the row as a
    // whole is written. The error therefore comes from Update, unlike a text that is too long.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), DaoErr::DuplicateKey);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM DocTypes")), 1);
}

TEST_P(FieldRulesOn, WithoutFailOnErrorARowErrorChangesNothingAndIsNotRaised)
{
    makeDocTypes();
    exec(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code) VALUES (1, 1, 'A')"));
    // Executed without the 128, so the duplicate is passed over in silence and RecordsAffected is
    // the one sign that no row was written.
    db->Execute(QStringLiteral("INSERT INTO DocTypes (DocID, Type, Code) VALUES (1, 1, 'B')"));
    EXPECT_EQ(db->RecordsAffected(), 0);
    // A statement that cannot run at all still throws without the 128; just the errors of single
    // rows are kept quiet.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("INSERT INTO NoSuchTable (a) VALUES (1)")); }), DaoErr::TableNotFound);
}

TEST_P(FieldRulesOn, TheIndexTextReadsAsDeclared)
{
    makeDocTypes();
    auto indexes = db->TableDefs()->Item(Variant(QStringLiteral("DocTypes")))->Indexes();
    // Asked for in lower case although it was declared as PrimaryKey: names are found whatever
    // their letter case. ASSERT, because the next step reads that index.
    ASSERT_TRUE(indexes->Exists(QStringLiteral("primarykey")));
    EXPECT_EQ(indexes->Item(Variant(QStringLiteral("PrimaryKey")))->Fields(), QStringLiteral("+DocID;+Type"));
    auto foods = db->TableDefs()->Item(Variant(QStringLiteral("Foods")))->Indexes();
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("Name")))->Fields(), QStringLiteral("+Name"));
    EXPECT_EQ(foods->count(), 2);
    // Deletes whatever stands first until nothing is left. After each deletion the next index
    // moves to position 0, whereas a counter going up from 0 to 1 would miss the second of the
    // two. The loop ends only if count() follows the deletions.
    while (foods->count() > 0)
        foods->Delete(foods->Item(Variant(0))->name());
    EXPECT_EQ(foods->count(), 0);
    EXPECT_FALSE(foods->Exists(QStringLiteral("Name")));
}

TEST_P(FieldRulesOn, TheDeclarationReadsBackAsMade)
{
    makeDocTypes();
    auto fields = db->TableDefs()->Item(Variant(QStringLiteral("doctypes")))->Fields();
    ASSERT_EQ(fields->count(), 4);
    QStringList order;
    for (int i = 0; i < fields->count(); ++i)
        order << fields->Item(Variant(i))->name();
    // Positions follow the order in which makeDocTypes appended the fields.
    EXPECT_EQ(order, QStringList({QStringLiteral("DocID"), QStringLiteral("Type"), QStringLiteral("Code"), QStringLiteral("Version")}));
    auto code = fields->Item(Variant(QStringLiteral("CODE")));
    EXPECT_EQ(code->FType(), DaoType::Text);
    EXPECT_EQ(code->Size(), 10);
    EXPECT_TRUE(code->Required());
    EXPECT_FALSE(code->AllowZeroLength());
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("Type")))->FType(), DaoType::Integer);
    auto foods = db->TableDefs()->Item(Variant(QStringLiteral("Foods")))->Fields();
    // Masked with the flag, so other attributes the field may carry do not disturb the comparison.
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("ID")))->Attributes() & DaoAttr::AutoIncrField, DaoAttr::AutoIncrField);
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("IsFavourite")))->FType(), DaoType::Boolean);
    // The default reads back in the words of the declaration, not as the 0 that the translator
    // makes of False for SQLite.
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("IsFavourite")))->Defaultvalue().ToString(), QStringLiteral("False"));
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("Added")))->FType(), DaoType::Date);
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("Notes")))->FType(), DaoType::Memo);
    EXPECT_EQ(foods->Item(Variant(QStringLiteral("Energy")))->FType(), DaoType::Double);
    // The columns of a query carry the declared type and size of the table fields they come from.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name, Energy FROM Foods"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->Fields()->Item(Variant(0))->FType(), DaoType::Text);
    EXPECT_EQ(rs->Fields()->Item(Variant(0))->Size(), 50);
}

TEST_P(FieldRulesOn, FieldsAddedLaterLeaveExistingRowsEmptyAndFillNewOnes)
{
    auto t = db->TableDefs()->Item(Variant(QStringLiteral("Foods")));
    GlobalDBFunctions::AddField(*t, QStringLiteral("VersionGUID"), Variant(QStringLiteral("GenGUID()")), DaoType::GUID, true);
    GlobalDBFunctions::AddBooleanField(*t, QStringLiteral("IsNew"), true, true, false);
    GlobalDBFunctions::AddTextField(*t, QStringLiteral("Unit"), QStringLiteral("g"), 5, true, false);
    // The same field is added a second time on purpose: the call has to pass without an error when
    // Unit is already there.
    GlobalDBFunctions::AddTextField(*t, QStringLiteral("Unit"), QStringLiteral("g"), 5, true, false);
    auto stamp = t->CreateField(QStringLiteral("ModifiedAt"), Variant(DaoType::Date));
    stamp->setDefaultvalue(Variant(QStringLiteral("Now()")));
    t->Fields()->Append(stamp);
    // Defaults do not reach back to the three stored rows. Unit and VersionGUID are Null in them,
    // and IsNew reads False although its default is True.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE VersionGUID IS NULL AND Unit IS NULL AND IsNew = False")), 3);
    // Names one field only, so the others are filled from their defaults.
    exec(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Date')"));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE Name='Date'"), RecordsetType::Snapshot);
    const QString guid = rs->FValue(QStringLiteral("VersionGUID")).ToString();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith(QLatin1Char('{')));
    EXPECT_EQ(rs->FValue(QStringLiteral("IsNew")), Variant(true));
    EXPECT_EQ(rs->FValue(QStringLiteral("Unit")).ToString(), QStringLiteral("g"));
    // The moment itself differs from run to run, so the type of the value is what gets checked.
    EXPECT_EQ(rs->FValue(QStringLiteral("ModifiedAt")).Type(), VarType::Date);
    EXPECT_EQ(rs->FValue(QStringLiteral("ID")).ToInt32(), 4);
    auto fields = t->Fields();
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("VersionGUID")))->Attributes() & DaoAttr::SystemField, DaoAttr::SystemField);
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("Unit")))->Size(), 5);
}

TEST_P(FieldRulesOn, FieldsAreRenamedAndDroppedWithTheirData)
{
    auto t = db->TableDefs()->Item(Variant(QStringLiteral("Foods")));
    t->Fields()->Item(Variant(QStringLiteral("Energy")))->setName(QStringLiteral("Kilojoules"));
    // The value 1500 is found under the new name, so the rename kept the column's contents.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Kilojoules = 1500")), 1);
    // Foods has an index on Name, and a field that an index uses cannot be dropped. Notes, dropped
    // next, is in none.
    EXPECT_EQ(errorOf([&] { t->Fields()->Delete(QStringLiteral("Name")); }), DaoErr::FieldInIndex);
    t->Fields()->Delete(QStringLiteral("Notes"));
    EXPECT_FALSE(t->Fields()->Exists(QStringLiteral("Notes")));
    // "Apple pie" and "green APPLE" are still there and still match without regard to letter case
    // after the column was dropped.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Name LIKE '*apple*'")), 2);
    // The size is fixed once the field belongs to a table; even making it larger is refused.
    EXPECT_EQ(errorOf([&] { t->Fields()->Item(Variant(QStringLiteral("Name")))->setSize(80); }), DaoErr::InvalidOperation);
    t->Fields()->Item(Variant(QStringLiteral("Added")))->setOrdinalPosition(0);
    EXPECT_EQ(t->Fields()->Item(Variant(0))->name(), QStringLiteral("Added"));
    // Opened after the move, so that SELECT * delivers the columns in their new order. The Name
    // read below shows that the values moved along with their columns.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->Fields()->Item(Variant(0))->name(), QStringLiteral("Added"));
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Apple pie"));
    exec(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Fig')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE ID = 4")), 1) << "numbers go on after a rebuild";
}

// A rule given to a field that already holds rows is not tested against them:
// the stored rows stay as they are, and the rule holds for every value written
// to the field from then on, by an insert or an edit.
TEST_P(FieldRulesOn, ARuleGivenLaterLeavesStoredRowsAndHoldsForNewValues)
{
    auto t = db->TableDefs()->Item(Variant(QStringLiteral("Foods")));
    // The row with 1500 already breaks this rule, and two rows have no Added date, yet setting the
    // rules raises nothing.
    t->Fields()->Item(Variant(QStringLiteral("Energy")))->setValidationRule(QStringLiteral("<=1000"));
    t->Fields()->Item(Variant(QStringLiteral("Notes")))->setAllowZeroLength(false);
    t->Fields()->Item(Variant(QStringLiteral("Added")))->setRequired(true);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Energy > 1000")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Added IS NULL")), 2);

    // Needs the stored row with 1000, which keeps the rule, so the refusal comes from the new
    // value of 1600.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("UPDATE Foods SET Energy = 1600 WHERE Energy = 1000")); }),
              DaoErr::ValidationRule);
    // Added is supplied here and Energy is in range in the next insert, so each statement has a
    // single fault and its error number is certain.
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO Foods (Name, Energy, Added) VALUES ('Fig', 1200, #2020-01-01#)")); }),
              DaoErr::ValidationRule);
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("INSERT INTO Foods (Name, Energy) VALUES ('Fig', 100)")); }),
              DaoErr::RequiredField);
    EXPECT_EQ(errorOf([&] { exec(QStringLiteral("UPDATE Foods SET Notes = '' WHERE Energy = 1000")); }),
              DaoErr::ZeroLength);
    // None of the four refused statements left a trace.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Name = 'Fig' OR Energy = 1600 OR Notes = ''")), 0);
    // Notes is left out and so is Null, which the ban on empty texts does not touch.
    exec(QStringLiteral("INSERT INTO Foods (Name, Energy, Added) VALUES ('Fig', 100, #2020-01-01#)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Foods WHERE Name = 'Fig'")), 1);
}

// The last argument names each run after its engine, so a failure shows which of the two broke the
// rule.
INSTANTIATE_TEST_SUITE_P(Engines, FieldRulesOn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace
