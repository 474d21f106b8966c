// The wide tables gain an error code column and one column per export
// nutrient, in export order, up to the engine's 255 fields; a row's known
// values land in them and everything else is Null.
#include "exchange/export/NutrientColumns.h"

#include "ExportTestSupport.h"

#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "nutrients/composition/Composition.h"

#include <gtest/gtest.h>

namespace wideTables {

using ExportColumns::ExportNutrient;

// Ids and column names both count from 0, so Numbered(3) gives n0_g, n1_g and n2_g. The number in
// the last column of a table therefore tells how many nutrients found room.
QList<ExportNutrient> Numbered(int count)
{
    QList<ExportNutrient> list;
    for (int i = 0; i < count; ++i)
        list.append({i, QStringLiteral("n%1_g").arg(i)});
    return list;
}

// Gives each test its own copy of the export template, so columns and rows added by one test are
// not there for the next.
class WideTable : public ::testing::Test {
protected:
    void SetUp() override { db_ = DAODBEngine::OpenDatabase(ExportTest::CopyOfTemplate(folder_), true, false, false, false); }
    void TearDown() override
    {
        // Opening may have failed in SetUp, which leaves no database to close.
        if (db_)
            db_->CloseDB();
    }
    // Looks the table up again on each call, so FieldNames reads the fields as they are after the
    // columns were prepared.
    std::shared_ptr<MyTableDef> Table(const QString &name) { return db_->TableDefs()->Item(Variant(name)); }
    QStringList FieldNames(const QString &table)
    {
        QStringList names;
        auto fields = Table(table)->Fields();
        // The index goes into the Variant as a number, which picks the field by position and so
        // keeps the table's own order. Tables stop at 255 fields, well within int16_t.
        for (int16_t i = 0; i < fields->count(); ++i)
            names << fields->Item(Variant(i))->name();
        return names;
    }

    SessionTest::Folder folder_;
    std::shared_ptr<MyDatabase> db_;
};

TEST_F(WideTable, ErrorCodeThenNutrientColumnsInExportOrder)
{
    // The start position -1 keeps the columns the table already has and adds the new ones behind
    // them.
    ExportColumns::PrepareNutrientColumns(*db_, QStringLiteral("Foods"), -1,
                                          {{1, QStringLiteral("total-fat_g")}, {7, QStringLiteral("vit--a_ug")}});
    EXPECT_EQ(FieldNames(QStringLiteral("Foods")),
              (QStringList{QStringLiteral("FoodID"), QStringLiteral("Name"), QStringLiteral("FoodGroup"),
                           QStringLiteral("ErrorCode"), QStringLiteral("total-fat_g"), QStringLiteral("vit--a_ug")}));
    auto table = Table(QStringLiteral("Foods"));
    EXPECT_EQ(GlobalDBFunctions::TableFieldType(*table, QStringLiteral("ErrorCode")), DaoType::Integer);
    EXPECT_EQ(GlobalDBFunctions::TableFieldType(*table, QStringLiteral("vit--a_ug")), DaoType::Single);
}

struct CapCase {
    const char *table;
    int extraTemplateFields; // added to the template's table before the export
    int nutrients;
    int expectedNutrientColumns;
};

class FieldCap : public WideTable, public ::testing::WithParamInterface<CapCase> {};

// Fills a table up to or past the limit and checks both how many nutrient columns were made and
// which one came last.
TEST_P(FieldCap, StopsAt255Fields)
{
    const CapCase &c = GetParam();
    const QString name = QString::fromLatin1(c.table);
    auto table = Table(name);
    for (int i = 0; i < c.extraTemplateFields; ++i)
        table->Fields()->Append(table->CreateField(QStringLiteral("Extra%1").arg(i), Variant(DaoType::Text)));
    // Taken after the extra fields are added, so these count against the 255 like the template's
    // own.
    const int before = table->Fields()->count();
    ExportColumns::PrepareNutrientColumns(*db_, name, -1, Numbered(c.nutrients));
    const QStringList names = FieldNames(name);
    // The 1 is the error code column. Documents with one extra field has 30 + 1 + 300 = 331 wanted
    // fields and stops at 255.
    EXPECT_EQ(names.size(), std::min(before + 1 + c.nutrients, 255));
    EXPECT_EQ(names.size() - before - 1, c.expectedNutrientColumns);
    if (c.expectedNutrientColumns > 0) {
        // Nutrients without room are cut from the end of the list: with 224 columns the last is
        // n223_g.
        EXPECT_EQ(names.last(), QStringLiteral("n%1_g").arg(c.expectedNutrientColumns - 1));
    }
}

// Foods has 3 fields and the error code, which leaves 255 - 4 = 251: the cases with 251 and 252
// nutrients stand on both sides of that edge. DocFoods has 13 and the error code, so 241 of its
// 500 fit.
INSTANTIATE_TEST_SUITE_P(Export, FieldCap,
                         ::testing::Values(
                             // 31 fields once the error code is there: room for 224 nutrients.
                             CapCase{"Documents", 1, 300, 224}, CapCase{"Documents", 0, 10, 10},
                             CapCase{"Foods", 0, 251, 251}, CapCase{"Foods", 0, 252, 251},
                             CapCase{"DocFoods", 0, 500, 241}));

TEST_F(WideTable, AnExistingErrorCodeIsKeptAndNotDoubled)
{
    auto table = Table(QStringLiteral("Foods"));
    // Written in lower case on purpose of the check: the existing column has to be recognised
    // whatever its case.
    table->Fields()->Append(table->CreateField(QStringLiteral("errorcode"), Variant(DaoType::Integer)));
    ExportColumns::PrepareNutrientColumns(*db_, QStringLiteral("Foods"), -1, Numbered(2));
    // Three template fields, one error code and two nutrients make 6; a second error code column
    // would make 7.
    EXPECT_EQ(FieldNames(QStringLiteral("Foods")).size(), 3 + 1 + 2);
}

TEST_F(WideTable, AStartPositionDropsTheColumnsOfAnEarlierExport)
{
    ExportColumns::PrepareNutrientColumns(*db_, QStringLiteral("Foods"), -1, Numbered(5));
    // Foods has 3 + 1 + 5 = 9 fields after the first call. Position 3, counted from 0, is the
    // first one behind the template's own columns, so the five old nutrient columns go and
    // energy_kj is the sole nutrient left.
    ExportColumns::PrepareNutrientColumns(*db_, QStringLiteral("Foods"), 3, {{9, QStringLiteral("energy_kj")}});
    EXPECT_EQ(FieldNames(QStringLiteral("Foods")),
              (QStringList{QStringLiteral("FoodID"), QStringLiteral("Name"), QStringLiteral("FoodGroup"),
                           QStringLiteral("ErrorCode"), QStringLiteral("energy_kj")}));
}

TEST_F(WideTable, ASecondNutrientOfTheSameColumnNameGetsNoColumnAndWritesNothing)
{
    // The two names differ in case alone, which makes them the same column to the engine.
    const QList<ExportNutrient> nutrients = {{1, QStringLiteral("fat_g")}, {2, QStringLiteral("FAT_g")}};
    ExportColumns::PrepareNutrientColumns(*db_, QStringLiteral("Foods"), -1, nutrients);
    // Three template fields, the error code and one column for the two nutrients.
    EXPECT_EQ(FieldNames(QStringLiteral("Foods")).size(), 5);

    // The current nutrients are shared by the whole program, so the collection in place is kept
    // here and put back once the row is written. No fatal assertion may stand in between, as it
    // would return early and leave the test's collection to later tests.
    auto previous = CurrentNutrients;
    MakeCurrentNutrients(ExportTest::Collection(
        {{0, QStringLiteral("Weight"), QStringLiteral("g")}, {1, QStringLiteral("Fat"), QStringLiteral("g")},
         {2, QStringLiteral("Fat"), QStringLiteral("g")}}));
    Composition composition;
    composition.SetNutrient(1, 10.0F);
    composition.SetNutrient(2, 99.0F);
    auto rs = db_->OpenRecordset(QStringLiteral("Foods"), 2);
    rs->AddNew();
    rs->Fields()->Item(Variant(QStringLiteral("FoodID")))->setValue(Variant(QStringLiteral("1")));
    // Must come between AddNew and Update, because the values go into the new row that Update then
    // saves.
    ExportColumns::WriteNutrientColumns(*rs, composition, nutrients, 0);
    rs->Update();
    rs->CloseRS();
    MakeCurrentNutrients(previous);

    auto back = db_->OpenRecordset(QStringLiteral("SELECT * FROM Foods;"));
    ASSERT_FALSE(back->EOF_());
    // Had the second nutrient been written as well, its 99 would have replaced the 10 in the
    // shared column.
    EXPECT_FLOAT_EQ(back->Fields()->FValue(Variant(QStringLiteral("fat_g"))).ToDouble(), 10.0);
}

struct RowCase {
    const char *what;
    float encoded;
    bool isNull;
};

// Writes one row with a single nutrient per case and reads it back through a second recordset, so
// the stored value is what gets compared.
class RowValues : public WideTable, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowValues, OnlyKnownValuesAreWritten)
{
    const RowCase &c = GetParam();
    const QList<ExportNutrient> nutrients = {{3, QStringLiteral("protein_g")}};
    ExportColumns::PrepareNutrientColumns(*db_, QStringLiteral("Foods"), -1, nutrients);
    auto previous = CurrentNutrients;
    MakeCurrentNutrients(ExportTest::Collection(
        {{0, QStringLiteral("Weight"), QStringLiteral("g")}, {3, QStringLiteral("Protein"), QStringLiteral("g")}}));
    Composition composition;
    composition.SetNutrient(3, c.encoded);
    auto rs = db_->OpenRecordset(QStringLiteral("Foods"), 2);
    rs->AddNew();
    // The error code 7 is unlike the nutrient values of the cases, so a value landing in the wrong
    // column would be noticed.
    ExportColumns::WriteNutrientColumns(*rs, composition, nutrients, 7);
    rs->Update();
    rs->CloseRS();
    MakeCurrentNutrients(previous);

    auto back = db_->OpenRecordset(QStringLiteral("SELECT * FROM Foods;"));
    ASSERT_FALSE(back->EOF_());
    EXPECT_EQ(back->Fields()->FValue(Variant(QStringLiteral("ErrorCode"))).ToInt32(), 7) << c.what;
    const Variant v = back->Fields()->FValue(Variant(QStringLiteral("protein_g")));
    // The field is Null for the negative encodings, while the error code of the same row is still
    // written.
    EXPECT_EQ(v.IsNull(), c.isNull) << c.what;
    // A Null has no number to compare, so the value is checked for known amounts alone.
    if (!c.isNull) {
        EXPECT_FLOAT_EQ(v.ToDouble(), c.encoded) << c.what;
    }
}

// Zero is a known amount and must arrive as 0, not as Null. Unknown, partial and trace values are
// encoded as negative numbers, which must not reach the table as amounts.
INSTANTIATE_TEST_SUITE_P(Export, RowValues,
                         ::testing::Values(RowCase{"known", 8.0F, false}, RowCase{"zero", 0.0F, false},
                                           RowCase{"unknown", -32.0F, true}, RowCase{"partial", -40.0F, true},
                                           RowCase{"trace", -4.0F, true}));

TEST(ExportNutrients, AreThoseEnabledForTheDatabaseAndForViewInCollectionOrder)
{
    // Hidden and Off each have one of the two flags off, so the test shows that either one is
    // enough to leave a nutrient out.
    auto nutrients = ExportTest::Collection({{0, QStringLiteral("Weight"), QStringLiteral("g")},
                                             {1, QStringLiteral("Total fat"), QStringLiteral("g")},
                                             {2, QStringLiteral("Hidden"), QStringLiteral("g"), false, true},
                                             {3, QStringLiteral("Off"), QStringLiteral("g"), true, false},
                                             {7, QStringLiteral("Vit. A"), QStringLiteral("ug")}});
    const QList<ExportNutrient> list = ExportColumns::ExportNutrients(*nutrients);
    QStringList columns;
    for (const ExportNutrient &n : list)
        columns << n.column;
    // Column names are the lower-case name, an underscore and the unit. The full stop and the
    // space in "Vit. A" become a hyphen each, hence the two hyphens in vit--a_ug.
    EXPECT_EQ(columns, (QStringList{QStringLiteral("weight_g"), QStringLiteral("total-fat_g"),
                                    QStringLiteral("vit--a_ug")}));
}

} // namespace wideTables
