// The template beside the program holds every table the export fills, each
// column with the type queries against the export expect, and no column the
// export appends itself.
#include "exchange/export/ExportSchema.h"

#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "data/access/TableSchema.h"

#include "../../session/SessionTestSupport.h"
#include "TestSupport.h"
#include "tests/data/access/PlainSqliteReader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// This path is the built file itself. The tests that go through PlainSqlite read it in place,
// while the fixture below opens a copy.
QString BuiltTemplate() { return TestSupport::BinaryDir() + QLatin1Char('/') + ExportSchema::TemplateFileName(); }

struct TableCase {
    const char *table;
    int columns;
};

// Runs its tests once per table and gives each run a fresh copy of the template in its own folder,
// opened through the program's engine.
class TemplateTable : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Template.MDB"));
        // QFile::copy does not overwrite and returns false when the source is missing. The
        // assertion then leaves SetUp before db_ is set, and the test body is skipped.
        ASSERT_TRUE(QFile::copy(BuiltTemplate(), path_)) << "no template at " << BuiltTemplate().toStdString();
        // A copy takes over the permissions of its source, so a read-only template would give a
        // read-only copy without this line.
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db_ = DAODBEngine::OpenDatabase(path_, true, false, false, false);
    }
    void TearDown() override
    {
        // TearDown runs even after SetUp has failed, and db_ is still null then.
        if (db_)
            db_->CloseDB();
    }

    // Declared before db_, so it is destroyed after it: the database handle goes first, then the
    // folder its file lies in.
    SessionTest::Folder folder_;
    QString path_;
    std::shared_ptr<MyDatabase> db_;
};

TEST_P(TemplateTable, HoldsEveryDeclaredColumnWithItsType)
{
    const TableCase &c = GetParam();
    const QString name = QString::fromLatin1(c.table);
    ASSERT_TRUE(GlobalDBFunctions::TableExists(*db_, name)) << c.table;
    const ExportSchema::Table *declared = ExportSchema::FindTable(name);
    ASSERT_NE(declared, nullptr);
    // The declared count and the count in the file are both held against the same number. As the
    // loop then finds the declared names in the file, an extra column there shows up as a wrong
    // count.
    ASSERT_EQ(declared->columns.size(), c.columns) << c.table;
    auto table = db_->TableDefs()->Item(Variant(name));
    EXPECT_EQ(table->Fields()->count(), c.columns) << c.table;
    for (const ExportSchema::Column &col : declared->columns) {
        const QString field = QString::fromLatin1(col.name);
        ASSERT_TRUE(GlobalDBFunctions::TableFieldExists(*table, field)) << c.table << "." << col.name;
        EXPECT_EQ(GlobalDBFunctions::TableFieldType(*table, field), col.type) << c.table << "." << col.name;
    }
    // The export appends the error code; the template must leave room for it.
    EXPECT_FALSE(GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("ErrorCode"))) << c.table;
}

// The export is read by other programs: each text column orders and compares
// in a plain SQLite reader, which has none of the program's collations.
TEST_P(TemplateTable, EveryTextColumnOrdersAndComparesInAnyOtherSqliteReader)
{
    const QString table = QString::fromLatin1(GetParam().table);
    const QStringList texts = PlainSqlite::TextColumns(BuiltTemplate(), table);
    // Without this check a table with no text columns would pass, since the loop would run zero
    // times.
    EXPECT_FALSE(texts.isEmpty()) << GetParam().table;
    for (const QString &column : texts) {
        // Comparing and sorting both need the column's collation, so an unknown one makes the
        // query fail even on an empty table. For Name in Documents this gives WHERE "Name" = 'x'
        // OR "Name" > 'a' ORDER BY "Name".
        const QString sql = QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = 'x' OR \"%2\" > 'a' ORDER BY \"%2\"")
                                .arg(table, column);
        EXPECT_EQ(PlainSqlite::Query(BuiltTemplate(), sql).error, QString()) << sql.toStdString();
    }
}

TEST_P(TemplateTable, StartsEmpty)
{
    auto rs = db_->OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(GetParam().table) +
                                 QStringLiteral(";"));
    // A recordset that stands at its end right after opening has no rows.
    EXPECT_TRUE(rs->EOF_());
}

// The counts leave out ErrorCode: Foods has 3 columns here and 4 once an export has prepared it. A
// table added to the schema needs a case here and a higher count in
// DeclaresNineTablesAndFindsThemWhateverTheCase.
INSTANTIATE_TEST_SUITE_P(Export, TemplateTable,
                         ::testing::Values(TableCase{"NUTRIENTS", 6}, TableCase{"DataSources", 3},
                                           TableCase{"Templates", 2}, TableCase{"Folders", 2},
                                           TableCase{"Documents", 29}, TableCase{"Foods", 3},
                                           TableCase{"FoodAnalyses", 7}, TableCase{"DocAnalyses", 8},
                                           TableCase{"DocFoods", 13}));

TEST(ExportTemplate, DeclaresOnlyCollationsEveryReaderHasAndPassesItsCheck)
{
    // The tables come from the file and not from the schema, so a table that the schema does not
    // declare is checked too.
    for (const QString &table : PlainSqlite::Tables(BuiltTemplate()))
        for (const QString &column : PlainSqlite::TextColumns(BuiltTemplate(), table))
            EXPECT_EQ(PlainSqlite::Query(BuiltTemplate(), QStringLiteral("SELECT 1 FROM \"%1\" ORDER BY \"%2\"")
                                                             .arg(table, column))
                          .error,
                      QString())
                << table.toStdString() << "." << column.toStdString();
    EXPECT_EQ(PlainSqlite::Query(BuiltTemplate(), QStringLiteral("PRAGMA integrity_check")).rows,
              QStringList{QStringLiteral("ok")});
}

TEST(ExportTemplate, DeclaresNineTablesAndFindsThemWhateverTheCase)
{
    EXPECT_EQ(ExportSchema::Tables().size(), 9);
    ASSERT_NE(ExportSchema::FindTable(QStringLiteral("docfoods")), nullptr);
    // A lookup in lower case returns the entry with its declared spelling, so callers can use its
    // name as it stands.
    EXPECT_STREQ(ExportSchema::FindTable(QStringLiteral("docfoods"))->name, "DocFoods");
    // A longer name that merely begins with a declared one must not match.
    EXPECT_EQ(ExportSchema::FindTable(QStringLiteral("DocFoods2")), nullptr);
}

TEST(ExportTemplate, TextColumnsHold255CharactersAndLongTextIsMemo)
{
    const TableSchema documents = ExportSchema::AsTableSchema(*ExportSchema::FindTable(QStringLiteral("Documents")));
    EXPECT_EQ(documents.Field(QStringLiteral("Name"))->EffectiveSize(), 255);
    EXPECT_EQ(documents.Field(QStringLiteral("Notes"))->type, DaoType::Memo);
    EXPECT_TRUE(documents.indexes.isEmpty());
}

} // namespace
