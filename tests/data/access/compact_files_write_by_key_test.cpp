// Recordsets of a Compact file (".CXDL"): a snapshot walks a query cache; other
// recordsets record the values set and write them with one statement, an edited
// row by its primary key alone.
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes to a Compact file through dynasets and reads the result back through recordsets opened
// separately, so that a value still pending in the cursor can't pass for a stored one. The fixture
// supplies two tables: Foods, whose rows are found by ID, and Loose, which is created without a
// key. An edit follows the order Edit, setValue, Update, and a new row the order AddNew, setValue,
// Update; nothing is expected in the file before Update. Snapshots are checked for their count,
// last row and end.
class CompactFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("web.cxdl")));
        Fixtures::MakeFoods(*db);
        auto t = db->CreateTableDef(QStringLiteral("Loose"));
        t->Fields()->Append(t->CreateField(QStringLiteral("A"), Variant(DaoType::Long)));
        t->Fields()->Append(t->CreateField(QStringLiteral("B"), Variant(DaoType::Text), Variant(10)));
        db->TableDefs()->Append(t);
        // Both rows hold A = 1 and no index is appended to the table, so nothing declared in Loose
        // singles out one of them for an edit.
        db->Execute(QStringLiteral("INSERT INTO Loose VALUES (1, 'x')"), Variant(128));
        db->Execute(QStringLiteral("INSERT INTO Loose VALUES (1, 'y')"), Variant(128));
    }
    QString nameOf(int id)
    {
        // Opens the file by its path again instead of going through db, so the name comes from a
        // new recordset and not from the cursor being tested.
        auto rs = DAODBEngine::OpenDatabase(dir.filePath(QStringLiteral("web.cxdl")))
                      ->OpenRecordset(QStringLiteral("SELECT Name FROM Foods WHERE ID=%1").arg(id), RecordsetType::Snapshot);
        return rs->FValue(QStringLiteral("Name")).ToString();
    }
    int32_t errorOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const CxError &e) {
            return e.Number();
        }
        // 0 stands for an action that ended without a CxError.
        return 0;
    }
    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(CompactFile, IsReportedAsACompactFile)
{
    EXPECT_TRUE(db->IsSqlServerCompactDatabase());
    EXPECT_EQ(db->DatabaseType(), 2);
    EXPECT_FALSE(db->IsAccessDatabase());
}

TEST_F(CompactFile, AnEditWritesTheEditedRowOnly)
{
    // The query selects every row; only the current one may change.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID > 0 ORDER BY ID"), RecordsetType::Dynaset);
    // Moves to ID 2, the middle of three rows, so that a write reaching the row before or after it
    // would be noticed.
    rs->MoveNext();
    rs->Edit();
    rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("first")));
    rs->Fields()->Item(Variant(QStringLiteral("IsFavourite")))->setValue(Variant(true));
    // Name is set a second time before Update: the later value replaces "first", and its
    // apostrophe must reach the file unchanged.
    rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("pear's")));
    EXPECT_EQ(rs->Fields()->Item(Variant(QStringLiteral("Name")))->value().ToString(), QStringLiteral("pear's"));
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("green APPLE")) << "FValue reads the stored row";
    rs->Update();
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("green APPLE")) << "the cursor is not read again";
    EXPECT_EQ(nameOf(1), QStringLiteral("Apple pie"));
    EXPECT_EQ(nameOf(2), QStringLiteral("pear's"));
    EXPECT_EQ(nameOf(3), QStringLiteral("Crème BRÛLÉE"));
    // Requery runs the query again and starts at the first row, ID 1, which is why one MoveNext is
    // needed to get back to the edited row.
    rs->Requery();
    rs->MoveNext();
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("pear's"));
}

TEST_F(CompactFile, ValuesAreWrittenAsTheyAreNeverAsStatementText)
{
    // The first two would end a quoted literal and change the statement if pasted into its text;
    // the third holds pattern characters that must be stored literally.
    const QString values[] = {
        QStringLiteral("x' WHERE 1=1; --"),
        QStringLiteral("\"; DELETE FROM Foods; --"),
        QStringLiteral("50% _off_ [*]"),
    };
    // Pairs each value with a row: values[0] goes to ID 1, values[2] to ID 3. Foods starts with
    // three rows, so a fourth value would need a fourth row.
    int id = 1;
    for (const QString &v : values) {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID = %1").arg(id), RecordsetType::Dynaset);
        rs->Edit();
        rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(v));
        rs->Update();
        rs->CloseRS();
        EXPECT_EQ(nameOf(id), v);
        ++id;
    }
    auto all = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods"), RecordsetType::Snapshot);
    EXPECT_EQ(all->RecordCount(), 3) << "no value became part of a statement";
}

TEST_F(CompactFile, ATableWithoutAKeyRefusesAnEdit)
{
    auto rs = db->OpenRecordset(QStringLiteral("Loose"), RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields()->Item(Variant(QStringLiteral("B")))->setValue(Variant(QStringLiteral("z")));
    // Just Update is wrapped, so the refusal has to come here; an error thrown earlier by Edit or
    // setValue would fail the test.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), DaoErr::NotUpdatableQuery);
    auto check = db->OpenRecordset(QStringLiteral("SELECT * FROM Loose WHERE B='z'"), RecordsetType::Dynaset);
    EXPECT_TRUE(check->EOF_()) << "no row was changed";
}

TEST_F(CompactFile, ANewRowListsOnlyItsValues)
{
    auto rs = db->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Dynaset);
    rs->AddNew();
    rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("O'Brien's tart")));
    // Notes is set to Null explicitly while IsFavourite isn't set at all, which separates a
    // written Null from a field left to its default.
    rs->Fields()->Item(Variant(QStringLiteral("Notes")))->setValue(Variant::Null());
    rs->Update();
    // The row's ID was never set: IDs 1 to 3 are taken, so the new row is expected to receive 4.
    EXPECT_EQ(nameOf(4), QStringLiteral("O'Brien's tart"));
    auto check = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=4"), RecordsetType::Dynaset);
    EXPECT_TRUE(check->FValue(QStringLiteral("Notes")).IsNull());
    EXPECT_EQ(check->FValue(QStringLiteral("IsFavourite")), Variant(false)) << "left-out fields take their defaults";
}

TEST_F(CompactFile, AnUpdateWithNothingSetWritesNothing)
{
    auto rs = db->OpenRecordset(QStringLiteral("Foods"), RecordsetType::Dynaset);
    rs->Edit();
    // With no value recorded there is no column to put in a statement, and Update must return
    // without an error.
    rs->Update();
    EXPECT_EQ(nameOf(1), QStringLiteral("Apple pie"));
}

TEST_F(CompactFile, ASnapshotWalksItsCache)
{
    auto empty = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE ID=0"), RecordsetType::Snapshot);
    EXPECT_TRUE(empty->EOF_());
    EXPECT_EQ(empty->RecordCount(), 0);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->RecordCount(), 3);
    // Stops on the third row, not beyond it, so one further MoveNext is what brings the end of the
    // snapshot.
    rs->MoveLAst();
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Crème BRÛLÉE"));
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(rs->Source(), QString());
}

} // namespace
