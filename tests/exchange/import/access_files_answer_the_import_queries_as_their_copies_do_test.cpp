// The food-table imports query a genuine Access file in place with the shapes of
// their own queries: a bracketed table name with a blank, aliases, First() and
// MAX() over GROUP BY, an aliased inner join. On the sample Access file's "Order
// Details" every such query gives the rows a database-file copy of the same
// tables gives, and First() takes each group's first row in the table's order.
#include "../../session/SessionTestSupport.h"

#include "data/access/MyField.h"

#include <map>

namespace nuttab_import {

QString accessSample()
{
    return TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb");
}

// The rows of a query, each as its fields' texts joined by "|".
QStringList rowsOf(MyDatabase &db, const QString &sql)
{
    QStringList out;
    auto rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
    const int fields = rs->Fields()->count();
    while (!rs->EOF_()) {
        QStringList row;
        for (int i = 0; i < fields; ++i) {
            // Fields are taken by position, so the aliases in a query do not matter here.
            const Variant v = rs->Fields()->Item(Variant(int16_t(i)))->value();
            // Seven significant digits hide the noise of single precision: 0.15 stored as a single
            // is about 0.150000006 and still prints as 0.15. A null gets its own mark so it cannot
            // pass for 0.
            row << (v.IsNull() ? QStringLiteral("<null>") : QString::number(v.ToDouble(), 'g', 7));
        }
        out << row.join(u'|');
        rs->MoveNext();
    }
    rs->CloseRS();
    return out;
}

// The two tables copied row by row, in the Access file's order, into a new database file.
void copyTables(MyDatabase &access, const QString &path)
{
    DAODBEngine::CreateDatabase(path);
    auto copy = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // Goes with each Execute below, the inserts included.
    const Variant failOnError(int32_t(128));
    copy->Execute(QStringLiteral("CREATE TABLE [Order Details] (OrderID LONG, ProductID LONG, UnitPrice CURRENCY, "
                                 "Quantity INTEGER, Discount SINGLE)"),
                  failOnError);
    copy->Execute(QStringLiteral("CREATE TABLE Products (ProductID LONG, ProductName TEXT(40), UnitPrice CURRENCY)"),
                  failOnError);
    // Values are bound by position: the select list, the insert's columns and its question marks
    // must agree in order and number, and fields must be that number.
    const struct {
        const char *select, *insert;
        int fields;
    } tables[] = {
        {"SELECT OrderID, ProductID, UnitPrice, Quantity, Discount FROM [Order Details]",
         "INSERT INTO [Order Details] (OrderID, ProductID, UnitPrice, Quantity, Discount) VALUES (?, ?, ?, ?, ?)", 5},
        {"SELECT ProductID, ProductName, UnitPrice FROM Products",
         "INSERT INTO Products (ProductID, ProductName, UnitPrice) VALUES (?, ?, ?)", 3},
    };
    // One transaction spans both tables, so the thousands of inserts are not each committed on
    // their own.
    copy->BeginTrans();
    for (const auto &t : tables) {
        // No ORDER BY: the rows come as the Access file yields them and are inserted in that
        // sequence, which the First() comparisons rely on.
        auto rs = access.OpenRecordset(QString::fromLatin1(t.select), RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            QVector<Variant> values;
            for (int i = 0; i < t.fields; ++i)
                values << rs->Fields()->Item(Variant(int16_t(i)))->value();
            copy->Execute(QString::fromLatin1(t.insert), failOnError, values);
            rs->MoveNext();
        }
        rs->CloseRS();
    }
    copy->CommitTrans();
    // Closed here because the fixture opens the finished file again for itself.
    copy->CloseDB();
}

class NuttabAccessPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Together with the check on the copy, this makes sure two different kinds of file are
        // compared; otherwise equal results would prove little.
        ASSERT_EQ(DAODBEngine::KindOfFile(accessSample()), DAODBEngine::FileKind::Access);
        access_ = DAODBEngine::OpenDatabase(accessSample(), false, true, false, false);
        // The copy is named .mdb too, yet must be recognised as Sqlite, so the extension cannot be
        // what decides the kind.
        const QString path = folder_.Path(QStringLiteral("nwind copy.mdb"));
        copyTables(*access_, path);
        ASSERT_EQ(DAODBEngine::KindOfFile(path), DAODBEngine::FileKind::Sqlite);
        copy_ = DAODBEngine::OpenDatabase(path, false, true, false, false);
    }
    // Runs even when an assertion in SetUp fails. Then copy_, or both pointers, may still be null,
    // hence the checks.
    void TearDown() override
    {
        if (copy_)
            copy_->CloseDB();
        if (access_)
            access_->CloseDB();
    }

    // Declared before the databases, so it is destroyed after them.
    SessionTest::Folder folder_;
    std::shared_ptr<MyDatabase> access_, copy_;
};

TEST_F(NuttabAccessPath, TheImportQueryShapesGiveTheSameRowsOnTheAccessFileAsOnItsCopy)
{
    // The fixed row counts keep two empty results from passing as equal. Grouping by order and
    // product still gives 2155 rows, as many as the table has, so each pair occurs once; grouping
    // by order alone leaves 830.
    const struct {
        const char *shape;
        const char *sql;
        int rows;
    } cases[] = {
        {"a bracketed name with a blank, aliases, the source's order",
         "SELECT OrderID AS DocID, [ProductID] AS IngredientDocId, Quantity AS Weight,Discount AS RetentionFactorID "
         " FROM [Order Details];",
         2155},
        {"First() over GROUP BY of two columns",
         "SELECT OrderID AS ID, ProductID AS Measure, First(Quantity) AS Amt, First(UnitPrice) AS EPWeight"
         " FROM [Order Details] GROUP BY OrderID, ProductID;",
         2155},
        {"First() over GROUP BY of one column",
         "SELECT OrderID AS ID, First(ProductID) AS Product, First(Quantity) AS Amt FROM [Order Details] GROUP BY "
         "OrderID",
         830},
        {"MAX() over GROUP BY with bracketed names",
         "SELECT [OrderID] AS DocID,MAX([Discount]) AS Yield FROM [Order Details] GROUP BY [OrderID]", 830},
        {"an aliased inner join",
         " SELECT OD.[OrderID] AS COFACode, OD.ProductID AS NutrientID,  OD.Quantity AS Val, Products.UnitPrice AS "
         "ConvFactor FROM [Order Details] AS OD INNER JOIN Products ON OD.[ProductID] = Products.ProductID;",
         2155},
    };
    for (const auto &c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        const QStringList fromAccess = rowsOf(*access_, sql);
        EXPECT_EQ(fromAccess.size(), c.rows) << c.shape;
        EXPECT_EQ(fromAccess, rowsOf(*copy_, sql)) << c.shape;
    }
}

// Agreement between the two files would not show that First() is right, as both could pick the
// same wrong row. Here each is held against a result worked out without GROUP BY.
TEST_F(NuttabAccessPath, FirstTakesEachGroupsFirstRowInTheTablesOrder)
{
    // The first row of each order as the table holds them, walked by hand.
    std::map<int32_t, QString> first;
    QStringList order;
    auto all = access_->OpenRecordset(QStringLiteral("SELECT OrderID, ProductID, Quantity FROM [Order Details]"),
                                      RecordsetType::Snapshot);
    while (!all->EOF_()) {
        const int32_t id = all->FValue(QStringLiteral("OrderID")).ToInt32();
        // Later rows of an order are skipped. If an order's rows were product 11 with quantity 12,
        // then product 42 with quantity 10, the entry would stay "id|11|12". The bars match the
        // way rowsOf joins fields, and whole numbers of up to seven digits print alike in both.
        if (!first.count(id))
            first[id] = QStringLiteral("%1|%2|%3")
                            .arg(id)
                            .arg(all->FValue(QStringLiteral("ProductID")).ToInt32())
                            .arg(all->FValue(QStringLiteral("Quantity")).ToInt32());
        all->MoveNext();
    }
    all->CloseRS();
    QStringList expected;
    // The map runs through its keys in ascending order, which is why the query below needs ORDER
    // BY OrderID to line up with it.
    for (const auto &[id, row] : first)
        expected << row;
    ASSERT_EQ(expected.size(), 830);
    const QString sql = QStringLiteral("SELECT OrderID AS ID, First(ProductID) AS Product, First(Quantity) AS Amt "
                                       "FROM [Order Details] GROUP BY OrderID ORDER BY OrderID");
    for (MyDatabase *db : {access_.get(), copy_.get()})
        EXPECT_EQ(rowsOf(*db, sql), expected) << (db == access_.get() ? "Access file" : "copy");
}

} // namespace nuttab_import
