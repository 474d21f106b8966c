// Jet's table statements run through Execute change the database as the table
// definitions do, on either engine: a new table lands in the database itself
// with the layer's declaration of its fields (a TEXT(10) field refuses 11
// characters after reopening), indexes and fields come and go, a dropped table
// leaves TableDefs at once; a statement the layer cannot carry out is refused
// with an engine error and changes nothing.
#include "DatabaseFixtures.h"

#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <functional>
#include <gtest/gtest.h>

using Fixtures::Engine;

namespace {

// Sends Jet table statements through Execute and reads the outcome back through TableDefs as plain
// lines of text, so a whole table can be compared in one check. tables() and shape() describe what
// the database holds, errorOf() turns a thrown engine error into its number, and reopened() swaps
// db for a freshly opened one, so that later reads show what was stored and not what the old
// object remembered. The tests run on SQLite and on Postgres, and start from the fixture's Foods
// table.
class TableStatementsOn : public Fixtures::FoodsOn {
protected:
    // The database as a program starting anew would find it.
    std::shared_ptr<MyDatabase> reopened()
    {
        // The old object is closed before db is replaced, so definitions and recordsets taken from
        // it earlier must not be used after this call.
        db->CloseDB();
        db = t_->OpenAgain();
        return db;
    }

    // System tables are left out by their MSys prefix, whatever its letter case. The layer's own
    // MSysCxFields therefore does not show, and a database with just Foods gives exactly one name.
    static QStringList tables(MyDatabase &d)
    {
        QStringList out;
        auto defs = d.TableDefs();
        for (int i = 0; i < defs->count(); ++i) {
            const QString name = defs->Item(Variant(i))->name();
            if (!name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
                out << name;
        }
        return out;
    }

    // "Name type [(size)] [required] [auto]" for each field, then "index: fields [primary] [unique]".
    static QStringList shape(MyDatabase &d, const QString &table)
    {
        QStringList out;
        // The definition is looked up anew on each call, so a check straight after a statement
        // shows whether TableDefs has followed the change without a reopening.
        auto def = d.TableDefs()->Item(Variant(table));
        auto fields = def->Fields();
        for (int i = 0; i < fields->count(); ++i) {
            auto f = fields->Item(Variant(i));
            QString s = QStringLiteral("%1 %2").arg(f->name()).arg(f->FType());
            // Only text fields get a size: TEXT(10) gives "Code 10 (10)", first the type number
            // and then the size, while a LONG gives just "Amount 4".
            if (f->FType() == DaoType::Text)
                s += QStringLiteral(" (%1)").arg(f->Size());
            if (f->Required())
                s += QStringLiteral(" required");
            // Attributes holds several flags in one number, so the flag is picked out with & and
            // not compared for equality.
            if (f->Attributes() & DaoAttr::AutoIncrField)
                s += QStringLiteral(" auto");
            out << s;
        }
        // Indexes follow the fields in the same list. Order matters where a test compares the
        // whole list, but not where it asks contains().
        auto indexes = def->Indexes();
        for (int i = 0; i < indexes->count(); ++i) {
            auto x = indexes->Item(Variant(i));
            // Fields() carries the sort direction as a sign before each name, so (Energy DESC,
            // Name) reads "-Energy;+Name".
            QString s = x->name() + QStringLiteral(": ") + x->Fields();
            if (x->Primary())
                s += QStringLiteral(" primary");
            if (x->Unique())
                s += QStringLiteral(" unique");
            out << s;
        }
        return out;
    }

    // Returns 0 when the action throws nothing, so an expected error that does not come shows up
    // as a mismatch. Exceptions of types other than CxError pass through to the test runner.
    static int32_t errorOf(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const CxError &e) {
            // A wrong source is reported without leaving the function, so the error number still
            // reaches the caller's own check.
            EXPECT_EQ(e.Source(), QStringLiteral("DAO")) << e.Description().toStdString();
            return e.Number();
        }
        return 0;
    }

    void run(const QString &statement) { db->Execute(statement, Variant(128)); }
};

TEST_P(TableStatementsOn, CreateTableMakesTheDeclaredTableInTheDatabase)
{
    run(QStringLiteral("CREATE TABLE Extras (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Code TEXT(10) NOT NULL, "
                       "Amount LONG DEFAULT 7, Price CURRENCY, [Long Note] MEMO, Seen YESNO, At DATETIME, Ratio DOUBLE, "
                       "Small SHORT, Tiny BYTE, Tag GUID, Picture LONGBINARY, Label VARCHAR(20), Whole INTEGER, "
                       "Part REAL, Plain TEXT, CONSTRAINT ByCodeAndAt UNIQUE (Code, At))"));
    // Some declarations come back in another form: INTEGER is type 4 like LONG, while SHORT is 3;
    // VARCHAR(20) is the same type 10 as TEXT; TEXT without a size gets 255. The primary key
    // reports itself as unique too, though the statement does not say UNIQUE.
    const QStringList expected = {
        QStringLiteral("ID 4 auto"),         QStringLiteral("Code 10 (10) required"),
        QStringLiteral("Amount 4"),          QStringLiteral("Price 5"),
        QStringLiteral("Long Note 12"),      QStringLiteral("Seen 1"),
        QStringLiteral("At 8"),              QStringLiteral("Ratio 7"),
        QStringLiteral("Small 3"),           QStringLiteral("Tiny 2"),
        QStringLiteral("Tag 15"),            QStringLiteral("Picture 11"),
        QStringLiteral("Label 10 (20)"),     QStringLiteral("Whole 4"),
        QStringLiteral("Part 6"),            QStringLiteral("Plain 10 (255)"),
        QStringLiteral("PrimaryKey: +ID primary unique"),
        QStringLiteral("ByCodeAndAt: +Code;+At unique"),
    };
    // The same list is checked before and after reopening: the first shows that the open object
    // knows the table, the second that the declaration was stored with the database.
    EXPECT_EQ(shape(*db, QStringLiteral("Extras")), expected) << "at once";
    reopened();
    EXPECT_TRUE(tables(*db).contains(QStringLiteral("Extras")));
    EXPECT_EQ(shape(*db, QStringLiteral("Extras")), expected) << "after reopening";

    // Eleven characters for a TEXT(10) field; the ten characters inserted below just fit.
    EXPECT_EQ(errorOf([&] { run(QStringLiteral("INSERT INTO Extras (Code) VALUES ('12345678901')")); }),
              DaoErr::FieldTooSmall);
    // Code is NOT NULL and gets no value here, so the row is refused although Amount is valid.
    EXPECT_EQ(errorOf([&] { run(QStringLiteral("INSERT INTO Extras (Amount) VALUES (1)")); }), DaoErr::RequiredField);
    run(QStringLiteral("INSERT INTO Extras (Code, At) VALUES ('1234567890', #2020-01-02#)"));
    // Repeats both Code and At of the row just stored, which is what the two-field unique
    // constraint forbids. This line depends on the insert before it.
    EXPECT_EQ(errorOf([&] { run(QStringLiteral("INSERT INTO Extras (Code, At) VALUES ('1234567890', #2020-01-02#)")); }),
              DaoErr::DuplicateKey);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Code, Amount FROM Extras"), RecordsetType::Snapshot);
    // Only a lower bound is checked, because a refused insert may use up a number, as it does with
    // a Postgres sequence.
    EXPECT_GE(rs->FValue(QStringLiteral("ID")).ToInt32(), 1) << "numbered by the engine";
    EXPECT_EQ(rs->FValue(QStringLiteral("Code")).ToString(), QStringLiteral("1234567890"));
    EXPECT_EQ(rs->FValue(QStringLiteral("Amount")).ToInt32(), 7) << "the default";
}

TEST_P(TableStatementsOn, IndexStatementsMakeAndDropIndexesOfATable)
{
    run(QStringLiteral("CREATE INDEX ByEnergy ON Foods (Energy DESC, Name)"));
    // The IGNORE NULL option must be accepted, but shape() does not report it; the check below
    // sees just the field, its direction and the uniqueness.
    run(QStringLiteral("CREATE UNIQUE INDEX ByAdded ON Foods (Added ASC) WITH IGNORE NULL"));
    reopened();
    QStringList foods = shape(*db, QStringLiteral("Foods"));
    EXPECT_TRUE(foods.contains(QStringLiteral("ByEnergy: -Energy;+Name"))) << foods.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(foods.contains(QStringLiteral("ByAdded: +Added unique"))) << foods.join(QLatin1Char('\n')).toStdString();
    // Relies on a Foods row that already has this Added value, so the new unique index is what
    // refuses Fig.
    EXPECT_EQ(errorOf([&] { run(QStringLiteral("INSERT INTO Foods (Name, Added) VALUES ('Fig', #2010-03-05 14:07:33#)")); }),
              DaoErr::DuplicateKey);

    run(QStringLiteral("DROP INDEX ByEnergy ON Foods"));
    EXPECT_FALSE(shape(*db, QStringLiteral("Foods")).contains(QStringLiteral("ByEnergy: -Energy;+Name"))) << "at once";
    reopened();
    // Read again after the reopening: ByEnergy must stay away and its neighbour ByAdded must have
    // survived the drop.
    foods = shape(*db, QStringLiteral("Foods"));
    EXPECT_FALSE(foods.contains(QStringLiteral("ByEnergy: -Energy;+Name")));
    EXPECT_TRUE(foods.contains(QStringLiteral("ByAdded: +Added unique")));
}

TEST_P(TableStatementsOn, AlterTableAddsAndDropsFieldsAndConstraints)
{
    // The word COLUMN is optional both when adding and when dropping, so the statements here use
    // both forms.
    run(QStringLiteral("ALTER TABLE Foods ADD COLUMN Code TEXT(10)"));
    run(QStringLiteral("ALTER TABLE Foods ADD Grams DOUBLE"));
    // Needs the Code field added above. The rows already in Foods have no Code yet, so the unique
    // index must accept several Nulls.
    run(QStringLiteral("ALTER TABLE Foods ADD CONSTRAINT ByCode UNIQUE (Code)"));
    // A constraint written behind the field makes a named index in the same statement, which shows
    // as "ByBatch: +Batch unique".
    run(QStringLiteral("ALTER TABLE Foods ADD COLUMN Batch TEXT(8) CONSTRAINT ByBatch UNIQUE"));
    run(QStringLiteral("ALTER TABLE Foods DROP COLUMN Notes"));
    reopened();
    QStringList foods = shape(*db, QStringLiteral("Foods"));
    EXPECT_TRUE(foods.contains(QStringLiteral("Code 10 (10)")));
    EXPECT_TRUE(foods.contains(QStringLiteral("Grams 7")));
    EXPECT_TRUE(foods.contains(QStringLiteral("ByCode: +Code unique")));
    EXPECT_TRUE(foods.contains(QStringLiteral("Batch 10 (8)")));
    EXPECT_TRUE(foods.contains(QStringLiteral("ByBatch: +Batch unique")));
    EXPECT_FALSE(foods.contains(QStringLiteral("Notes 12")));
    EXPECT_EQ(errorOf([&] { run(QStringLiteral("UPDATE Foods SET Code = '12345678901' WHERE ID = 1")); }),
              DaoErr::FieldTooSmall);
    // Row 1 takes 'A' first; only then can the same value in row 2 break ByCode.
    run(QStringLiteral("UPDATE Foods SET Code = 'A' WHERE ID = 1"));
    EXPECT_EQ(errorOf([&] { run(QStringLiteral("UPDATE Foods SET Code = 'A' WHERE ID = 2")); }), DaoErr::DuplicateKey);

    run(QStringLiteral("ALTER TABLE Foods DROP CONSTRAINT ByCode"));
    run(QStringLiteral("ALTER TABLE Foods DROP Grams"));
    reopened();
    foods = shape(*db, QStringLiteral("Foods"));
    EXPECT_FALSE(foods.contains(QStringLiteral("ByCode: +Code unique")));
    EXPECT_FALSE(foods.contains(QStringLiteral("Grams 7")));
    // Dropping the constraint removes its index but must leave the field it covered.
    EXPECT_TRUE(foods.contains(QStringLiteral("Code 10 (10)")));
}

TEST_P(TableStatementsOn, DropTableRemovesTheTableAtOnce)
{
    run(QStringLiteral("DROP TABLE Foods"));
    EXPECT_FALSE(db->TableDefs()->Exists(QStringLiteral("Foods")));
    EXPECT_FALSE(tables(*db).contains(QStringLiteral("Foods")));
    // The layer's field records are queried directly, since tables() hides MSys tables and would
    // not show rows left behind.
    auto left = db->OpenRecordset(QStringLiteral("SELECT * FROM MSysCxFields WHERE TableName = 'Foods'"), RecordsetType::Snapshot);
    EXPECT_TRUE(left->EOF_()) << "the layer's records of the table's fields went with it";
    // A table of the same name starts afresh.
    run(QStringLiteral("CREATE TABLE Foods (Code TEXT(4))"));
    // Comparing the whole list proves that no field or index of the dropped Foods comes back with
    // the new one.
    EXPECT_EQ(shape(*db, QStringLiteral("Foods")), QStringList({QStringLiteral("Code 10 (4)")}));
    reopened();
    EXPECT_EQ(shape(*db, QStringLiteral("Foods")), QStringList({QStringLiteral("Code 10 (4)")}));
}

TEST_P(TableStatementsOn, AStatementTheLayerCannotCarryOutIsRefused)
{
    // Some statements fail only after a valid beginning: "x LONG, x TEXT" at its second field, and
    // the one adding Kcal at its index name, as Foods already has an index called Name. Nothing of
    // the valid part may remain. A missing table has two error numbers: TableNotFound for CREATE
    // INDEX and TableMissing for DROP TABLE.
    const struct {
        const char *statement;
        int32_t error;
    } cases[] = {
        {"CREATE VIEW Cheap AS SELECT * FROM Foods", DaoErr::InvalidStatement},
        {"VACUUM", DaoErr::InvalidStatement},
        {"ALTER TABLE Foods ALTER COLUMN Name TEXT(80)", DaoErr::NotSupported},
        {"CREATE TABLE Bad (x WIBBLE)", DaoErr::FieldSyntax},
        {"CREATE TABLE Bad (x TEXT(0))", DaoErr::FieldSyntax},
        {"CREATE TABLE Bad (x LONG", DaoErr::CreateTableSyntax},
        {"CREATE TABLE Bad (x LONG) AND MORE", DaoErr::CreateTableSyntax},
        {"CREATE TABLE Bad (x LONG, x TEXT)", DaoErr::FieldDefinedTwice},
        {"CREATE TABLE Bad (Ref LONG CONSTRAINT ToFoods REFERENCES Foods (ID))", DaoErr::NotSupported},
        {"CREATE TABLE Bad (x LONG, CONSTRAINT PrimaryKey PRIMARY KEY (y))", DaoErr::BadIndexField},
        {"CREATE TABLE Foods (x LONG)", DaoErr::TableExists},
        {"CREATE INDEX ByWhat ON Foods (NoSuchField)", DaoErr::BadIndexField},
        {"CREATE INDEX Name ON Foods (Energy)", DaoErr::IndexExists},
        {"CREATE INDEX ByWhat ON NoSuchTable (a)", DaoErr::TableNotFound},
        {"CREATE INDEX ByWhat Foods (Energy)", DaoErr::CreateIndexSyntax},
        {"DROP TABLE NoSuchTable", DaoErr::TableMissing},
        {"DROP TABLE Foods, Other", DaoErr::DropSyntax},
        {"DROP INDEX NoSuch ON Foods", DaoErr::ItemNotFound},
        {"DROP INDEX Name", DaoErr::DropSyntax},
        {"ALTER TABLE Foods ADD COLUMN Name TEXT(5)", DaoErr::FieldDefinedTwice},
        {"ALTER TABLE Foods ADD COLUMN Kcal LONG CONSTRAINT Name UNIQUE", DaoErr::IndexExists},
        {"ALTER TABLE Foods DROP COLUMN NoSuchField", DaoErr::ItemNotFound},
        {"ALTER TABLE Foods RENAME TO Other", DaoErr::AlterTableSyntax},
        {"CREATE TABLE Bad (x LONG DEFAULT)", DaoErr::FieldSyntax},
        {"CREATE TABLE Bad (x LONG DEFAULT ?)", DaoErr::FieldSyntax},
    };
    // Taken once, before the loop. The cases share one database, so a change left by one of them
    // would also fail those after it.
    const QStringList before = shape(*db, QStringLiteral("Foods"));
    for (const auto &c : cases) {
        EXPECT_EQ(errorOf([&] { run(QString::fromUtf8(c.statement)); }), c.error) << c.statement;
        // An exact list, so a half-made Bad fails here just as a lost Foods would.
        EXPECT_EQ(tables(*db), QStringList({QStringLiteral("Foods")})) << c.statement;
        EXPECT_EQ(shape(*db, QStringLiteral("Foods")), before) << c.statement;
    }
    // The statement itself is valid, so Bad would appear if the surplus value were merely ignored.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("CREATE TABLE Bad (x LONG)"), Variant(128), {Variant(1)}); }),
              DaoErr::TooFewParameters)
        << "a value for a statement that takes none";
    EXPECT_EQ(tables(*db), QStringList({QStringLiteral("Foods")}));
}

// The engine's name becomes part of the test name, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Engines, TableStatementsOn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace
