// Files written by Access itself (97, 2000 and 2007 formats) open read-only: their
// tables list, their fields read with their types, their rows read through a
// snapshot, and every kind of write is refused with the engine's error while the
// file keeps every byte. A damaged copy gives an error, never a crash or a hang.
#include "DatabaseFixtures.h"
#include "TestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyProperties.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char *name;
    int32_t type;
    int32_t size; // Text only; 0 where not checked
};

// What one Access file must give when read; the tests below run once for each entry.
struct AccessFile {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *id;
    const char *file;
    const char *version;
    // The complete list, sorted without regard to case: the test compares it whole, so a system
    // table in the engine's list would fail it.
    std::vector<const char *> tables;
    const char *table; // the table read below
    int rows;
    std::vector<FieldCase> fields;
    const char *firstRowQuery; // a query whose first row is known
    // The write tests also put the value x in this field of the table, so it must be a field that
    // takes text.
    const char *textField;
    const char *text;
};

// clang-format off
const AccessFile kFiles[] = {
    {"Access97", "nwind.mdb", "3.0",
     {"Categories", "Customers", "Employees", "Order Details", "Orders", "Products", "Shippers", "Suppliers"},
     "Products", 77,
     {{"ProductID", DaoType::Long, 0}, {"ProductName", DaoType::Text, 40}, {"QuantityPerUnit", DaoType::Text, 20},
      {"UnitPrice", DaoType::Currency, 0}, {"UnitsInStock", DaoType::Integer, 0}, {"Discontinued", DaoType::Boolean, 0}},
     "SELECT * FROM Products WHERE ProductID = 1", "ProductName", "Chai"},
    {"Access2000", "test2V2000.mdb", "4.0",
     {"MSP_PROJECTS"},
     "MSP_PROJECTS", 1,
     {{"PROJ_ID", DaoType::Long, 0}, {"PROJ_NAME", DaoType::Text, 255}, {"PROJ_PROP_AUTHOR", DaoType::Memo, 0},
      {"PROJ_OPT_CALC_ACT_COSTS", DaoType::Boolean, 0}, {"PROJ_OPT_CURRENCY_DIGITS", DaoType::Integer, 0},
      {"PROJ_INFO_CURRENT_DATE", DaoType::Date, 0}},
     "SELECT * FROM MSP_PROJECTS", "PROJ_NAME", "Project1"},
    {"Access2007", "ASampleDatabase.accdb", "12.0",
     {"Asset Items"},
     "Asset Items", 65,
     {{"Asset No", DaoType::Text, 5}, {"Asset Category", DaoType::Text, 20}, {"Acquired", DaoType::Date, 0},
      {"Cost", DaoType::Currency, 0}, {"Warranty", DaoType::Long, 0}, {"Comments", DaoType::Memo, 0}},
     "SELECT * FROM [Asset Items] ORDER BY [Asset No]", "Make", "GEO Rocket"},
};
// clang-format on

void PrintTo(const AccessFile &f, std::ostream *os)
{
    *os << f.file;
}

QString accessFile(const char *file)
{
    return TestSupport::FixturesDir() + QStringLiteral("/access/") + QString::fromUtf8(file);
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A file that can't be read gives the same empty array as an empty file. Two failed reads
    // would therefore compare equal, which is why SetUp checks that the original isn't empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The error an action raises; number 0 when it raised none.
CxError raisedError(const std::function<void()> &action)
{
    // Only a CxError is turned into a result. Any other exception passes through and fails the
    // test, so an error of the wrong kind can't go unnoticed.
    try {
        action();
    } catch (const CxError &e) {
        return e;
    }
    return CxError(0, QStringLiteral("no error"));
}

class RealAccessFile : public ::testing::TestWithParam<AccessFile> {
protected:
    void SetUp() override
    {
        // A writable copy: the engine must leave it alone even where it could write.
        path = folder.filePath(QString::fromUtf8(GetParam().file));
        ASSERT_TRUE(QFile::copy(accessFile(GetParam().file), path));
        // QFile::copy carries the permissions over, and the source may be read-only. With a
        // writable copy, a refused write has to come from the engine and not from the file system.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Read before the database is opened, so a change made by opening alone would show too.
        original = bytesOf(path);
        ASSERT_FALSE(original.isEmpty());
        db = DAODBEngine::OpenDatabase(path);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when db is still null. The
        // database is closed before the bytes are compared, so anything written at closing is
        // caught as well.
        if (db && db->IsOpen())
            db->CloseDB();
        db.reset();
        EXPECT_EQ(bytesOf(path), original) << "the Access file changed";
    }

    QString table() const { return QString::fromUtf8(GetParam().table); }

    QTemporaryDir folder;
    QString path;
    QByteArray original;
    std::shared_ptr<MyDatabase> db;
};

TEST_P(RealAccessFile, OpensReadOnlyAsItsAccessVersion)
{
    EXPECT_FALSE(db->Updatable());
    EXPECT_EQ(db->version(), QString::fromUtf8(GetParam().version));
    // The kind is asked for while the database is open, so the open file must not keep others from
    // reading it.
    EXPECT_EQ(DAODBEngine::KindOfFile(path), DAODBEngine::FileKind::Access);
}

TEST_P(RealAccessFile, ListsItsTables)
{
    auto defs = db->TableDefs();
    QStringList names;
    for (int i = 0; i < defs->count(); ++i)
        names << defs->Item(Variant(i))->name();
    // The order of the engine's list is not part of the test; sorting both sides alike leaves only
    // the names to compare.
    names.sort(Qt::CaseInsensitive);
    QStringList expected;
    for (const char *t : GetParam().tables)
        expected << QString::fromUtf8(t);
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(defs->Exists(table().toUpper())) << "table names are found whatever their case";
}

TEST_P(RealAccessFile, ReadsItsFieldsWithTheirTypes)
{
    auto fields = db->TableDefs()->Item(Variant(table()))->Fields();
    for (const FieldCase &f : GetParam().fields) {
        const QString name = QString::fromUtf8(f.name);
        // A missing field ends the test here, since the checks below need the field itself.
        ASSERT_TRUE(fields->Exists(name)) << f.name;
        auto field = fields->Item(Variant(name));
        EXPECT_EQ(field->FType(), f.type) << f.name;
        if (f.size) {
            EXPECT_EQ(field->Size(), f.size) << f.name;
        }
    }
}

TEST_P(RealAccessFile, ReadsItsRowsThroughASnapshot)
{
    const AccessFile &c = GetParam();
    auto all = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table()), RecordsetType::Snapshot);
    // The full count is expected at once, with no move to the last row first. The walk below then
    // checks that as many rows can really be reached.
    EXPECT_EQ(all->RecordCount(), c.rows);
    int walked = 0;
    for (all->MoveFirst(); !all->EOF_(); all->MoveNext())
        ++walked;
    EXPECT_EQ(walked, c.rows);
    all->CloseRS();

    auto first = db->OpenRecordset(QString::fromUtf8(c.firstRowQuery), RecordsetType::Snapshot);
    ASSERT_FALSE(first->EOF_());
    EXPECT_EQ(first->FValue(QString::fromUtf8(c.textField)).ToString(), QString::fromUtf8(c.text));
    first->CloseRS();

    // For the 2007 file this name is Asset Items, with its blank and without brackets, so a bare
    // name must be taken as a table and not read as SQL.
    auto byName = db->OpenRecordset(table(), RecordsetType::Snapshot);
    EXPECT_EQ(byName->RecordCount(), c.rows) << "a table opens by its name alone";
}

TEST_P(RealAccessFile, RefusesEveryWriteAndKeepsItsBytes)
{
    const QString t = table();
    const QString field = QString::fromUtf8(GetParam().textField);
    // Each action is a whole write from start to end, and the error may come from any of its
    // steps: a recordset may refuse at Edit or only at Update. The actions run in turn on one open
    // database, so a DROP TABLE that went through would also upset those after it.
    const struct {
        const char *what;
        std::function<void()> write;
    } writes[] = {
        {"AddNew on a dynaset",
         [&] {
             auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t), RecordsetType::Dynaset);
             rs->AddNew();
             rs->Fields()->Item(Variant(field))->setValue(Variant(QStringLiteral("x")));
             rs->Update();
         }},
        {"Edit on a dynaset",
         [&] {
             auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t), RecordsetType::Dynaset);
             rs->Edit();
             rs->Fields()->Item(Variant(field))->setValue(Variant(QStringLiteral("x")));
             rs->Update();
         }},
        {"Edit on a table recordset",
         [&] {
             auto rs = db->OpenRecordset(t, RecordsetType::Table);
             // No field is changed between Edit and Update, so the refusal can't depend on there
             // being a new value.
             rs->Edit();
             rs->Update();
         }},
        {"UPDATE", [&] { db->Execute(QStringLiteral("UPDATE [%1] SET [%2] = 'x'").arg(t, field), Variant(128)); }},
        {"DELETE", [&] { db->Execute(QStringLiteral("DELETE * FROM [%1]").arg(t), Variant(128)); }},
        {"INSERT", [&] { db->Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES ('x')").arg(t, field)); }},
        {"CREATE TABLE", [&] { db->Execute(QStringLiteral("CREATE TABLE Extra (ID LONG)")); }},
        {"DROP TABLE", [&] { db->Execute(QStringLiteral("DROP TABLE [%1]").arg(t)); }},
        {"a new table definition",
         [&] {
             // The definition is built in full before it is appended, so this covers an engine
             // that objects only when the table would be created.
             auto def = db->CreateTableDef(QStringLiteral("Extra"));
             def->Fields()->Append(def->CreateField(QStringLiteral("ID"), Variant(DaoType::Long)));
             db->TableDefs()->Append(def);
         }},
        {"a table deleted", [&] { db->TableDefs()->Delete(t); }},
        {"a table renamed", [&] { db->TableDefs()->Item(Variant(t))->setName(QStringLiteral("Renamed")); }},
        {"a field appended",
         [&] {
             auto def = db->TableDefs()->Item(Variant(t));
             def->Fields()->Append(def->CreateField(QStringLiteral("Extra"), Variant(DaoType::Long)));
         }},
        {"a field deleted", [&] { db->TableDefs()->Item(Variant(t))->Fields()->Delete(field); }},
        {"a property appended",
         [&] { db->Properties()->Append(QStringLiteral("Extra"), DaoType::Text, Variant(QStringLiteral("x"))); }},
    };
    for (const auto &w : writes) {
        const CxError e = raisedError(w.write);
        EXPECT_EQ(e.Number(), DaoErr::ReadOnly) << w.what << ": " << e.Description().toStdString();
        EXPECT_EQ(e.Source(), QStringLiteral("DAO")) << w.what;
        // Compared after each write and not just at the end, so the message names the action that
        // changed the file.
        EXPECT_EQ(bytesOf(path), original) << w.what;
    }
    // The file's bytes alone would not show a write that reached only the rows held in memory, so
    // the table is counted again through the same database.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t), RecordsetType::Snapshot);
    EXPECT_EQ(rs->RecordCount(), GetParam().rows) << "nothing was written, not even to the loaded copy";
}

INSTANTIATE_TEST_SUITE_P(Formats, RealAccessFile, ::testing::ValuesIn(kFiles),
                         [](const auto &info) { return std::string(info.param.id); });

TEST(RealAccessFileContents, NorthwindValuesReadAsAccessHoldsThem)
{
    // Opened in place and not as a copy, since this test only reads.
    auto db = DAODBEngine::OpenDatabase(accessFile("nwind.mdb"));
    // The pattern is in small letters and the product is Chai, so the row is found only if case is
    // ignored. The join also makes the engine read two tables and match them by CategoryID.
    auto rs = db->OpenRecordset(
        QStringLiteral("SELECT p.ProductName, p.UnitPrice, p.Discontinued, c.CategoryName FROM Products AS p "
                       "INNER JOIN Categories AS c ON p.CategoryID = c.CategoryID WHERE p.ProductName LIKE 'chai*'"),
        RecordsetType::Snapshot);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FValue(QStringLiteral("UnitPrice")).ToDouble(), 18.0);
    EXPECT_EQ(rs->FValue(QStringLiteral("Discontinued")), Variant(false));
    EXPECT_EQ(rs->FValue(QStringLiteral("CategoryName")).ToString(), QStringLiteral("Beverages"));
    rs->CloseRS();

    auto products = db->TableDefs()->Item(Variant(QStringLiteral("Products")));
    EXPECT_TRUE(products->Fields()->Item(Variant(QStringLiteral("ProductName")))->Required());
    EXPECT_FALSE(products->Fields()->Item(Variant(QStringLiteral("QuantityPerUnit")))->Required());
    auto table = db->OpenRecordset(QStringLiteral("Products"), RecordsetType::Table);
    // SeekRow looks the value up in the current index, so the index has to be chosen first, and on
    // a recordset of the Table type.
    table->setIndex(QStringLiteral("PrimaryKey"));
    table->SeekRow(QStringLiteral("="), Variant(1));
    ASSERT_FALSE(table->NoMatch());
    EXPECT_EQ(table->FValue(QStringLiteral("ProductName")).ToString(), QStringLiteral("Chai"));
    // The table holds 77 products and none is numbered 78. The seek must report this through
    // NoMatch, although the seek before it found a row.
    table->SeekRow(QStringLiteral("="), Variant(78));
    EXPECT_TRUE(table->NoMatch());
    table->CloseRS();

    auto emp = db->OpenRecordset(QStringLiteral("SELECT * FROM Employees ORDER BY EmployeeID"), RecordsetType::Snapshot);
    const Variant born = emp->FValue(QStringLiteral("BirthDate"));
    // The type is asserted first, because a date delivered as text or as a number might still
    // convert to the right day below.
    ASSERT_EQ(born.Type(), VarType::Date);
    EXPECT_EQ(born.ToDate().ToDateTime().date(), QDate(1948, 12, 8));
    EXPECT_GT(emp->FValue(QStringLiteral("Notes")).ToString().size(), 100) << "a Memo is read";
    EXPECT_EQ(emp->FValue(QStringLiteral("ReportsTo")).ToInt32(), 2) << "fields after a Memo and a picture read right";
    // The recordset here is a temporary that lives to the end of the whole expression, long enough
    // for its value to be read.
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM [Order Details]"), RecordsetType::Snapshot)
                  ->FValue(QStringLiteral("n"))
                  .ToInt32(),
              2155);
    db->CloseDB();
}

TEST(RealAccessFileContents, MemosReadWhole)
{
    // The length is checked together with both ends of the text: a memo cut short fails on its
    // length or its end, and one with stray characters in front fails on its start.
    const struct {
        const char *file;
        const char *query;
        const char *field;
        qsizetype length;
        const char *start;
        const char *end;
    } memos[] = {
        {"nwind.mdb", "SELECT Notes FROM Employees WHERE EmployeeID = 1", "Notes", 175, "Education includes a BA",
         "sters International."},
        {"test2V2000.mdb", "SELECT PROJ_PROP_AUTHOR FROM MSP_PROJECTS", "PROJ_PROP_AUTHOR", 348, "Jon Iles this is",
         "lkfslkd jflksjadf as"},
    };
    for (const auto &m : memos) {
        auto db = DAODBEngine::OpenDatabase(accessFile(m.file));
        auto rs = db->OpenRecordset(QString::fromUtf8(m.query), RecordsetType::Snapshot);
        const QString text = rs->FValue(QString::fromUtf8(m.field)).ToString();
        EXPECT_EQ(text.size(), m.length) << m.file;
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(m.start))) << m.file;
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(m.end))) << m.file;
        rs->CloseRS();
        db->CloseDB();
    }
}

TEST(RealAccessFileContents, ACompactedCopyIsADatabaseFileWithEveryRow)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("nwind.CXB"));
    // Compacting also converts: the source is an Access file, and the result must be a SQLite file
    // that holds the same rows.
    DAODBEngine::CompactDatabase(accessFile("nwind.mdb"), copy);
    ASSERT_EQ(DAODBEngine::KindOfFile(copy), DAODBEngine::FileKind::Sqlite);
    auto db = DAODBEngine::OpenDatabase(copy);
    // Being read-only belongs to the Access format and must not pass to the copy.
    EXPECT_TRUE(db->Updatable());
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Products ORDER BY ProductID"), RecordsetType::Snapshot);
    EXPECT_EQ(rs->RecordCount(), 77);
    EXPECT_EQ(rs->FValue(QStringLiteral("ProductName")).ToString(), QStringLiteral("Chai"));
    rs->CloseRS();
    db->CloseDB();
}

TEST(RealAccessFileContents, ALinkedAccessTableJoinsLocalTablesAndStaysReadOnly)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("nwind.mdb"));
    ASSERT_TRUE(QFile::copy(accessFile("nwind.mdb"), source));
    // Made writable for the same reason as in RealAccessFile: a refusal must come from the engine.
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = bytesOf(source);
    // The local database can be written, so the refusals below must come from the linked table and
    // not from the database as a whole.
    auto db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("local.CXB")));
    Fixtures::MakeFoods(*db);
    auto link = db->CreateTableDef(QStringLiteral("AccessProducts"));
    // The link is described by the file it points to and the table's name there. Both are set
    // before Append, which adds it to the database; locally the table goes by AccessProducts.
    link->setConnect(QStringLiteral(";DATABASE=") + source);
    link->setSourceTableName(QStringLiteral("Products"));
    db->TableDefs()->Append(link);

    // The join crosses the two files: the three foods meet the products with the same numbers, so
    // three rows come back, the first pairing Chai with Apple pie.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT p.ProductName, f.Name FROM AccessProducts AS p, Foods AS f "
                                               "WHERE p.ProductID = f.ID ORDER BY f.ID"),
                                RecordsetType::Snapshot);
    ASSERT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->FValue(QStringLiteral("ProductName")).ToString(), QStringLiteral("Chai"));
    EXPECT_EQ(rs->FValue(QStringLiteral("Name")).ToString(), QStringLiteral("Apple pie"));
    rs->CloseRS();
    const struct {
        const char *what;
        std::function<void()> write;
    } writes[] = {
        {"DELETE", [&] { db->Execute(QStringLiteral("DELETE * FROM AccessProducts"), Variant(128)); }},
        {"UPDATE", [&] { db->Execute(QStringLiteral("UPDATE AccessProducts SET ProductName = 'x'"), Variant(128)); }},
        {"INSERT", [&] { db->Execute(QStringLiteral("INSERT INTO AccessProducts (ProductID) VALUES (500)"), Variant(128)); }},
        {"Edit",
         [&] {
             auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM AccessProducts"), RecordsetType::Dynaset);
             // The recordset itself opens, as reading is allowed; the error has to come from here
             // or from a later step.
             rs->Edit();
             rs->Fields()->Item(Variant(QStringLiteral("ProductName")))->setValue(Variant(QStringLiteral("x")));
             rs->Update();
         }},
    };
    for (const auto &w : writes) {
        const CxError e = raisedError(w.write);
        EXPECT_EQ(e.Number(), DaoErr::ReadOnly) << w.what << ": " << e.Description().toStdString();
        EXPECT_EQ(e.Source(), QStringLiteral("DAO")) << w.what;
    }
    // The link must still read all its rows after the refused writes, the DELETE among them.
    auto again = db->OpenRecordset(QStringLiteral("SELECT * FROM AccessProducts"), RecordsetType::Snapshot);
    EXPECT_EQ(again->RecordCount(), 77);
    again->CloseRS();
    db->CloseDB();
    // Compared after closing, so a write put off until then would show too.
    EXPECT_EQ(bytesOf(source), before);
}

// Copies of nwind.mdb cut short or overwritten in the middle.
struct Damage {
    const char *id;
    // An entry either cuts the copy or overwrites part of it, never both. In pages of 2048 bytes
    // the whole file is 756 pages: 774144 keeps 378 of them and 1474560 keeps 720, both ending on
    // a page boundary, while 20000 and 1500000 end inside a page.
    qint64 keep;     // bytes kept from the start; -1 for the whole file
    qint64 garbleAt; // where random bytes overwrite the copy; -1 for nowhere
    qint64 garbleBytes;
};

// clang-format off
const Damage kDamage[] = {
    {"HeaderOnly",                 64,       -1, 0},
    {"FirstPageOnly",              2048,     -1, 0},
    {"CatalogCut",                 20000,    -1, 0},
    {"HalfTheFile",                774144,   -1, 0},
    {"LastPagesMissing",           1474560,  -1, 0},
    {"CutInsideAPage",             1500000,  -1, 0},
    {"OneByteShort",               1548287,  -1, 0},
    {"CatalogPagesOverwritten",    -1,       4096, 16384},
    {"DataPagesOverwritten",       -1,       600000, 200000},
};
// clang-format on

void PrintTo(const Damage &d, std::ostream *os)
{
    *os << d.id;
}

class DamagedAccessFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAccessFile, GivesAnErrorNeverACrash)
{
    const Damage &d = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.mdb"));
    QByteArray bytes = bytesOf(accessFile("nwind.mdb"));
    // The places in kDamage fit this exact file only. The check also catches a file that couldn't
    // be read, and it keeps the overwriting inside the array: the furthest byte written lies just
    // before 800000.
    ASSERT_EQ(bytes.size(), 1548288);
    if (d.keep >= 0)
        bytes.truncate(d.keep);
    if (d.garbleAt >= 0) {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(42);
        for (qint64 i = 0; i < d.garbleBytes; ++i)
            bytes[d.garbleAt + i] = static_cast<char>(random.bounded(256));
    }
    {
        // The inner block closes the file at its end, so the bytes are written out before the
        // engine opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QElapsedTimer clock;
    clock.start();
    // If an error is thrown part way, CloseDB is passed over and the database is let go as the
    // shared pointers unwind. The checks on the file below cover that case too.
    const CxError e = raisedError([&] {
        auto db = DAODBEngine::OpenDatabase(path);
        // Whatever opened must read every table or fail cleanly.
        auto defs = db->TableDefs();
        // Damage in a data page may stay unseen while the file opens and its tables are listed, so
        // each listed table is opened as well.
        for (int i = 0; i < defs->count(); ++i)
            db->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(defs->Item(Variant(i))->name()), RecordsetType::Snapshot);
        db->CloseDB();
    });
    EXPECT_LT(clock.elapsed(), 20000) << "the damaged file was given up in good time";
    // The engine must not try to repair the file, whether it opened or was refused.
    EXPECT_EQ(bytesOf(path), bytes) << "the damaged file is untouched";
    // Access keeps no checksums: overwritten rows may read as other values, but
    // a cut file is always refused.
    if (d.garbleAt >= 0 && e.Number() == 0)
        return;
    // A cut file that raised no error arrives here with number 0 and fails. Either number will do,
    // since a cut may leave too little to recognise the format or a known format with pages gone.
    EXPECT_TRUE(e.Number() == DaoErr::Corrupt || e.Number() == DaoErr::UnrecognisedFormat) << e.Number();
    EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    // The message must name the file, so that the user can tell which database is damaged.
    EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
}

INSTANTIATE_TEST_SUITE_P(NwindCopies, DamagedAccessFile, ::testing::ValuesIn(kDamage),
                         [](const auto &info) { return std::string(info.param.id); });

} // namespace
