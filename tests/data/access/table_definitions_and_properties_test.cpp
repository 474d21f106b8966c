// Tables are listed, tested for without regard to case, created from a definition,
// renamed, linked from another file and dropped; database properties are read,
// added and removed.
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyProperties.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks table definitions and database properties on a database file that is created for each
// test in a temporary folder and filled with Foods. A definition starts as an object from
// CreateTableDef, receives its fields or its link, and becomes a table once it is appended to
// TableDefs. Calls that should fail run through definitionErrorOf, which returns the number of a
// CxError, or 0 when nothing was thrown; other exceptions pass through.
int32_t definitionErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}

class TableDefinitions : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("main.CXB")));
        Fixtures::MakeFoods(*db);
    }
    void TearDown() override
    {
        // A test may have closed the database itself, as the one on compacting does, so it is
        // closed here only if it is still open.
        if (db->IsOpen())
            db->CloseDB();
    }
    // Declared before db and therefore destroyed after it, so the fixture lets go of the database
    // before the folder is removed.
    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(TableDefinitions, ExistsIgnoresLetterCaseAndLeavesNoError)
{
    auto defs = db->TableDefs();
    EXPECT_TRUE(defs->Exists(QStringLiteral("FOODS")));
    EXPECT_FALSE(defs->Exists(QString()));
    EXPECT_FALSE(defs->Exists(QStringLiteral("Drinks")));
    EXPECT_TRUE(GlobalDBFunctions::TableExists(*db, QStringLiteral("foods")));
    // Exists answers false for an unknown name, while Item raises an error for the same name.
    EXPECT_EQ(definitionErrorOf([&] { defs->Item(Variant(QStringLiteral("Drinks"))); }), DaoErr::ItemNotFound);
}

TEST_F(TableDefinitions, ItemsCountFromZero)
{
    auto defs = db->TableDefs();
    const int n = defs->count();
    ASSERT_GT(n, 0);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << defs->Item(Variant(i))->name();
    EXPECT_TRUE(names.contains(QStringLiteral("Foods")));
    // Valid positions run from 0 to n - 1, so n itself is the first one to be refused.
    EXPECT_EQ(definitionErrorOf([&] { defs->Item(Variant(n)); }), DaoErr::ItemNotFound);
}

TEST_F(TableDefinitions, ANewDefinitionIsNoTableUntilAppended)
{
    auto defs = db->TableDefs();
    const int before = defs->count();
    auto t = db->CreateTableDef(QStringLiteral("Measures"));
    // Fields are added while the definition is still a free object. Nothing reaches the database
    // until the definition itself is appended.
    t->Fields()->Append(t->CreateField(QStringLiteral("Name"), Variant(DaoType::Text), Variant(20)));
    EXPECT_FALSE(defs->Exists(QStringLiteral("Measures")));
    EXPECT_EQ(defs->count(), before);
    defs->Append(t);
    EXPECT_TRUE(defs->Exists(QStringLiteral("Measures")));
    // defs was fetched before the table existed, so the collection must follow changes and not
    // keep its first list.
    EXPECT_EQ(defs->count(), before + 1);
    // An ordinary table has both link texts empty; the linked table further down sets them.
    EXPECT_EQ(t->Connect(), QString());
    EXPECT_EQ(t->SourceTableName(), QString());
    // Appending the same definition again gives NameInCollection, whereas a new definition with
    // the name of an existing table gives TableExists further down. Callers can tell the two cases
    // apart.
    EXPECT_EQ(definitionErrorOf([&] { defs->Append(t); }), DaoErr::NameInCollection);
    auto empty = db->CreateTableDef(QString());
    EXPECT_EQ(empty->name(), QString());
    auto twice = db->CreateTableDef(QStringLiteral("Foods"));
    // Gives the definition a field, so that the name is what makes the append fail.
    twice->Fields()->Append(twice->CreateField(QStringLiteral("X"), Variant(DaoType::Long)));
    EXPECT_EQ(definitionErrorOf([&] { defs->Append(twice); }), DaoErr::TableExists);
}

TEST_F(TableDefinitions, ATableIsRenamedAndDropped)
{
    auto t = db->TableDefs()->Item(Variant(QStringLiteral("Foods")));
    // Setting the name of a definition taken from the collection renames the table at once,
    // without another Append.
    t->setName(QStringLiteral("Ingredients"));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Ingredients"), RecordsetType::Snapshot);
    EXPECT_EQ(GlobalDBFunctions::FullRecordCount(*rs), 3);
    rs->CloseRS();
    // This insert must succeed first. It shows that the renamed table takes rows, so the next
    // failure comes from the empty text, a rule that has survived the renaming.
    db->Execute(QStringLiteral("INSERT INTO Ingredients (Name) VALUES ('x')"), Variant(128));
    EXPECT_EQ(definitionErrorOf([&] { db->Execute(QStringLiteral("INSERT INTO Ingredients (Name) VALUES ('')"), Variant(128)); }),
              DaoErr::ZeroLength);
    db->TableDefs()->Delete(QStringLiteral("ingredients"));
    EXPECT_FALSE(db->TableDefs()->Exists(QStringLiteral("Ingredients")));
    EXPECT_EQ(definitionErrorOf([&] { db->TableDefs()->Delete(QStringLiteral("Ingredients")); }), DaoErr::ItemNotFound);
    // A query on a dropped table reports TableNotFound, while the collection reports ItemNotFound
    // for the same name.
    EXPECT_EQ(definitionErrorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM Ingredients")); }), DaoErr::TableNotFound);
}

TEST_F(TableDefinitions, ALinkedTableReadsAnotherFileAndJoinsWithLocalTables)
{
    const QString otherPath = dir.filePath(QStringLiteral("other.CXB"));
    {
        auto other = Fixtures::NewDatabaseFile(otherPath);
        auto t = other->CreateTableDef(QStringLiteral("R_Ingredient"));
        t->Fields()->Append(t->CreateField(QStringLiteral("C_Id"), Variant(DaoType::Long)));
        t->Fields()->Append(t->CreateField(QStringLiteral("C_Desc"), Variant(DaoType::Text), Variant(40)));
        other->TableDefs()->Append(t);
        other->Execute(QStringLiteral("INSERT INTO R_Ingredient VALUES (2, 'Sugar')"), Variant(128));
        other->Execute(QStringLiteral("INSERT INTO R_Ingredient VALUES (9, 'Salt')"), Variant(128));
        // The other file is closed, and its objects go out of scope, before the link to it is
        // made.
        other->CloseDB();
    }
    auto link = db->CreateTableDef(QStringLiteral("KHIngredient"));
    // A link is given no fields of its own: the connect text names the file and the source name
    // names the table in it.
    link->setConnect(QStringLiteral(";DATABASE=") + otherPath);
    link->setSourceTableName(QStringLiteral("R_Ingredient"));
    db->TableDefs()->Append(link);
    db->TableDefs()->Item(Variant(QStringLiteral("KHIngredient")))->RefreshLink();
    EXPECT_EQ(db->TableDefs()->Item(Variant(QStringLiteral("KHIngredient")))->Connect(), QStringLiteral(";DATABASE=") + otherPath);

    // A comma join across two files. The linked IDs are 2 and 9 and Foods holds 1 to 3, so just ID
    // 2 pairs up: Sugar with green APPLE.
    auto rs = db->OpenRecordset(
        QStringLiteral("SELECT KH.C_Desc, D.Name FROM KHIngredient KH, Foods D WHERE KH.C_Id = D.ID"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->FValue(QStringLiteral("C_Desc")).ToString(), QStringLiteral("Sugar"));
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("green APPLE"));
    rs->CloseRS();
    auto fields = db->TableDefs()->Item(Variant(QStringLiteral("KHIngredient")))->Fields();
    // The size comes from the definition in the other file, since none was given for the link.
    EXPECT_EQ(fields->Item(Variant(QStringLiteral("C_Desc")))->Size(), 40);

    db->TableDefs()->Delete(QStringLiteral("KHIngredient"));
    auto other = DAODBEngine::OpenDatabase(otherPath);
    auto still = other->OpenRecordset(QStringLiteral("R_Ingredient"), RecordsetType::Snapshot);
    EXPECT_EQ(GlobalDBFunctions::FullRecordCount(*still), 2) << "removing a link leaves the other file alone";
}

TEST_F(TableDefinitions, ALinkToAMissingFileFailsOnRefresh)
{
    auto link = db->CreateTableDef(QStringLiteral("Gone"));
    link->setConnect(QStringLiteral(";DATABASE=") + dir.filePath(QStringLiteral("none.CXB")));
    link->setSourceTableName(QStringLiteral("X"));
    // The missing file is already noticed at Append; RefreshLink is not called in this test.
    EXPECT_EQ(definitionErrorOf([&] { db->TableDefs()->Append(link); }), DaoErr::FileNotFound);
}

TEST_F(TableDefinitions, PropertiesAreFoundWhateverTheirCase)
{
    auto props = db->Properties();
    EXPECT_TRUE(props->Exists(QStringLiteral("updatable")));
    EXPECT_EQ(props->Item(Variant(QStringLiteral("Updatable")))->value(), Variant(true));
    // Unlike TableDefs, this collection hands out an object for an unknown name. The error comes
    // later, when its value is read, so callers should ask Exists first.
    auto missing = props->Item(Variant(QStringLiteral("Replicable")));
    EXPECT_FALSE(props->Exists(QStringLiteral("Replicable")));
    EXPECT_EQ(definitionErrorOf([&] { missing->value(); }), CxErr::ObjectNotSet);
    props->Append(QStringLiteral("AppTitle"), DaoType::Text, Variant(QStringLiteral("Cibolux")));
    // Properties are fetched anew here, so the value is read through the database and not just
    // through the collection that added it.
    EXPECT_EQ(db->Properties()->Item(Variant(QStringLiteral("apptitle")))->value().ToString(), QStringLiteral("Cibolux"));
    EXPECT_EQ(definitionErrorOf([&] { props->Append(QStringLiteral("AppTitle"), DaoType::Text, Variant(QStringLiteral("x"))); }),
              DaoErr::NameInCollection);
    const int before = props->count();
    // CreateProperty alone adds nothing to the collection, so the count stays the same.
    db->CreateProperty(QStringLiteral("Unappended"), Variant(DaoType::Text), QStringLiteral("x"));
    EXPECT_EQ(props->count(), before);
    props->Delete(QStringLiteral("AppTitle"));
    EXPECT_FALSE(props->Exists(QStringLiteral("AppTitle")));
}

TEST_F(TableDefinitions, DatabaseFilesCarryNoPassword)
{
    // Changing from no password to no password is accepted; asking for a real one raises
    // NotSupported.
    db->NewPassword(QString(), QString());
    EXPECT_EQ(definitionErrorOf([&] { db->NewPassword(QString(), QStringLiteral("secret")); }), DaoErr::NotSupported);
}

TEST_F(TableDefinitions, TheEngineIsReportedAsADatabaseFile)
{
    EXPECT_TRUE(db->IsAccessDatabase());
    EXPECT_TRUE(db->CanCompactDatabase());
    EXPECT_FALSE(db->IsSQLServerDatabase());
    EXPECT_FALSE(db->IsSqlServerCompactDatabase());
    // 0 marks a database file here; a server database answers 1.
    EXPECT_EQ(db->DatabaseType(), 0);
    EXPECT_TRUE(db->Updatable());
    EXPECT_TRUE(db->name().endsWith(QStringLiteral("main.CXB")));
}

TEST_F(TableDefinitions, ACompactedCopyKeepsEveryTableAndRule)
{
    // The source is closed before it is compacted, and CompactDatabase works on the two paths, not
    // on an open database.
    db->CloseDB();
    const QString copy = dir.filePath(QStringLiteral("copy.CXB"));
    DAODBEngine::CompactDatabase(dir.filePath(QStringLiteral("main.CXB")), copy);
    // The copy now exists, and a second run must refuse to overwrite it.
    EXPECT_EQ(definitionErrorOf([&] { DAODBEngine::CompactDatabase(dir.filePath(QStringLiteral("main.CXB")), copy); }),
              DaoErr::DatabaseExists);
    auto c = DAODBEngine::OpenDatabase(copy);
    auto rs = c->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Snapshot);
    EXPECT_EQ(GlobalDBFunctions::FullRecordCount(*rs), 3);
    // 51 characters are too many for Name. That the copy still refuses them shows that the length
    // rule was carried over along with the rows.
    EXPECT_EQ(definitionErrorOf([&] { c->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('") + QString(51, QLatin1Char('x')) + QStringLiteral("')"), Variant(128)); }),
              DaoErr::FieldTooSmall);
}

} // namespace
