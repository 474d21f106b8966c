// A bulk write asks for the same statement thousands of times, and the layer
// keeps what it worked out for it. A table changed between two writes must be
// written as it now is: a dropped field is refused as unknown, a field of a new
// type takes its values by that type, and a table that has become a link
// takes the row into the file it links to.
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Changes a table's definition between two writes of the same kind and checks that the second
// write follows the new definition. Each test starts from a new file with the table Extra, writes
// once through addRow or insertNote, drops or replaces a field or the whole table, and writes
// again. The first write matters: without it nothing has been worked out that could be out of
// date. changeErrorOf turns a refusal into its error number, with 0 for a write that went through,
// and lets exceptions other than CxError pass.
int32_t changeErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}

class TableChangedBetweenWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("main.CXB")));
        auto t = db->CreateTableDef(QStringLiteral("Extra"));
        t->Fields()->Append(t->CreateField(QStringLiteral("Code"), Variant(DaoType::Text), Variant(10)));
        t->Fields()->Append(t->CreateField(QStringLiteral("Note"), Variant(DaoType::Text), Variant(40)));
        db->TableDefs()->Append(t);
    }
    void TearDown() override
    {
        // The link test closes db itself before it reads the other file, so closing depends on the
        // state found here.
        if (db->IsOpen())
            db->CloseDB();
    }

    void addRow(const Variant &code, const QString &note)
    {
        auto rs = db->OpenRecordset(QStringLiteral("Extra"), RecordsetType::Dynaset);
        rs->AddNew();
        rs->Fields()->Item(Variant(QStringLiteral("Code")))->setValue(code);
        rs->Fields()->Item(Variant(QStringLiteral("Note")))->setValue(Variant(note));
        rs->Update();
        rs->CloseRS();
    }
    // The new field has the old one's name but is not a conversion of it: the values stored under
    // the old Code go with it. The table's definition is fetched again after the deletion, not
    // carried over from before it.
    void replaceCode(int32_t type)
    {
        auto fields = db->TableDefs()->Item(Variant(QStringLiteral("Extra")))->Fields();
        fields->Delete(QStringLiteral("Code"));
        auto def = db->TableDefs()->Item(Variant(QStringLiteral("Extra")));
        def->Fields()->Append(def->CreateField(QStringLiteral("Code"), Variant(type)));
    }
    void insertNote(const QString &note)
    {
        // The text must stay the same from call to call, with only the bound note differing; a
        // changed text would be another statement, and the tests would no longer run one statement
        // twice.
        db->Execute(QStringLiteral("INSERT INTO Extra (Note) VALUES (?);"), Variant(128), {Variant(note)});
    }

    // Declared before db, so it is destroyed after it: the folder and its files are removed only
    // once the fixture has let go of the database.
    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(TableChangedBetweenWrites, AFieldDroppedBetweenTwoRowsIsRefusedAsUnknown)
{
    addRow(Variant(QStringLiteral("A1")), QStringLiteral("first"));
    db->TableDefs()->Item(Variant(QStringLiteral("Extra")))->Fields()->Delete(QStringLiteral("Code"));
    EXPECT_EQ(changeErrorOf([&] { addRow(Variant(QStringLiteral("A2")), QStringLiteral("second")); }), DaoErr::ItemNotFound);
    auto rs = db->OpenRecordset(QStringLiteral("Extra"), RecordsetType::Snapshot);
    EXPECT_EQ(GlobalDBFunctions::FullRecordCount(*rs), 1) << "the refused row is not half written";
}

TEST_F(TableChangedBetweenWrites, AFieldOfANewTypeTakesItsValuesByThatType)
{
    addRow(Variant(QStringLiteral("007")), QStringLiteral("as text"));
    replaceCode(DaoType::Double);
    addRow(Variant(QStringLiteral("2.50")), QStringLiteral("as a number"));
    // The row is picked by its note, as the table still holds the first row, added while Code was
    // text.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Code FROM Extra WHERE Note='as a number';"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_DOUBLE_EQ(rs->FValue(QStringLiteral("Code")).ToDouble(), 2.5);
    // A value of 2.5 does not by itself show how the field is typed, so the type is checked as
    // well.
    EXPECT_EQ(rs->Fields()->Item(Variant(QStringLiteral("Code")))->FType(), DaoType::Double);
}

TEST_F(TableChangedBetweenWrites, AStatementRunAgainAfterTheTableBecameALinkWritesTheLinkedFile)
{
    const QString otherPath = dir.filePath(QStringLiteral("other.CXB"));
    {
        auto other = Fixtures::NewDatabaseFile(otherPath);
        auto t = other->CreateTableDef(QStringLiteral("Remote"));
        // Remote has a Note but no Code. The insert names only Note, so the same statement fits
        // both the local table and this one.
        t->Fields()->Append(t->CreateField(QStringLiteral("Note"), Variant(DaoType::Text), Variant(40)));
        other->TableDefs()->Append(t);
        other->CloseDB();
    }
    // This row goes into the local Extra and disappears with it in the next step, which also frees
    // the name for the link.
    insertNote(QStringLiteral("local"));
    db->TableDefs()->Delete(QStringLiteral("Extra"));
    auto link = db->CreateTableDef(QStringLiteral("Extra"));
    // The file and the table in it are both set before Append, which is given the finished link.
    link->setConnect(QStringLiteral(";DATABASE=") + otherPath);
    link->setSourceTableName(QStringLiteral("Remote"));
    db->TableDefs()->Append(link);
    insertNote(QStringLiteral("linked"));
    db->CloseDB();

    // The file is opened on its own after db is closed, so the row is read from where it was
    // stored and not through the link.
    auto other = DAODBEngine::OpenDatabase(otherPath);
    auto rs = other->OpenRecordset(QStringLiteral("Remote"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->FValue(QStringLiteral("Note")).ToString(), QStringLiteral("linked"));
    // Exactly one row: linked arrived, and local never reached this file.
    EXPECT_EQ(GlobalDBFunctions::FullRecordCount(*rs), 1);
}

TEST_F(TableChangedBetweenWrites, AStatementRunAgainAfterItsTableWasDroppedIsRefused)
{
    insertNote(QStringLiteral("before"));
    db->TableDefs()->Delete(QStringLiteral("Extra"));
    // Any error number will do here; only a write that seems to succeed, giving 0, fails the test.
    EXPECT_NE(changeErrorOf([&] { insertNote(QStringLiteral("after")); }), 0);
}

} // namespace
