#include "nutrients/catalogue/CatalogueTables.h"

#include "common/CxError.h"

#include <gtest/gtest.h>

namespace {
// The ids of rows 0 to 161, in row order.
constexpr int32_t kFirstRowIds[] = {
    0, 1000, 1045, 190, 267, 268, 64, 1, 1068, 111, 1069, 112, 1067, 1047, 1048, 2, 1005, 1024,
    1025, 3, 151, 1026, 55, 4, 1027, 1080, 8, 107, 10, 9, 29, 5, 110, 68, 69, 1049, 1050, 27, 1028,
    32, 33, 34, 35, 36, 28, 115, 118, 116, 117, 119, 120, 152, 7, 6, 26, 147, 60, 49, 146, 145, 148,
    149, 50, 150, 135, 54, 1046, 66, 65, 121, 128, 125, 129, 127, 126, 123, 124, 250, 122, 1075,
    1076, 14, 15, 16, 51, 1021, 1022, 1023, 17, 20, 37, 38, 39, 189, 40, 84, 41, 42, 248, 43, 185,
    186, 187, 13, 188, 11, 12, 63, 61, 140, 1001, 1002, 141, 142, 143, 144, 253, 254, 62, 153, 31,
    30, 18, 1003, 154, 19, 1004, 21, 22, 23, 24, 25, 44, 45, 46, 47, 48, 52, 195, 196, 197, 53,
    1011, 1012, 1106, 1128, 1013, 1014, 1126, 1015, 1029, 1006, 1007, 1105, 1127, 1008, 1009, 1010,
    1016, 1017, 1018, 1019};
constexpr int kFirstRows = int(std::size(kFirstRowIds));

int loadError(NutrientDictionary &collection)
{
    try {
        LoadNutrients(collection);
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}
} // namespace

TEST(CatalogueLoad, GivesRowsZeroTo161InRowOrderUnderTheirIdText)
{
    ASSERT_EQ(kFirstRows, 162);
    NutrientDictionary collection = NewNutrientDictionary();
    LoadNutrients(collection);
    ASSERT_EQ(collection.Count(), CatalogueRowCount());
    ASSERT_GE(collection.Count(), kFirstRows);
    for (int row = 0; row < kFirstRows; ++row) {
        EXPECT_EQ(collection.KeyAt(row), QString::number(kFirstRowIds[row])) << "row " << row;
        EXPECT_EQ(collection.At(row)->id, kFirstRowIds[row]);
    }
    EXPECT_EQ(collection.Item("0")->Name, "Weight");
    EXPECT_EQ(collection.Item("1000")->Name, "Weight of proximates");
    EXPECT_EQ(collection.Item("64")->Name, "SG");
}

TEST(CatalogueLoad, TablesFollowOneAnotherWithoutGaps)
{
    int expected = 0;
    for (const CatalogueTable &table : CatalogueTables()) {
        ASSERT_FALSE(table.Rows.empty()) << table.Title;
        for (const CatalogueRow &row : table.Rows)
            EXPECT_EQ(row.Row, expected++) << table.Title;
    }
    EXPECT_EQ(expected, CatalogueRowCount());
    EXPECT_EQ(CatalogueRowAt(23).Id, 4);
    EXPECT_THROW(CatalogueRowAt(CatalogueRowCount()), CxError);
    EXPECT_THROW(CatalogueRowAt(-1), CxError);
}

TEST(CatalogueLoad, KeysAreExactlyTheDecimalId)
{
    NutrientDictionary collection = NewNutrientDictionary();
    LoadNutrients(collection);
    for (const char *key : {"01000", " 1000", "1000.0", "+1000", "1e3"})
        EXPECT_FALSE(collection.Contains(key)) << key;
    for (const QString &key : collection.Keys()) {
        const int id = key.toInt();
        EXPECT_EQ(QString::number(id), key);
        EXPECT_FALSE(id >= 500 && id <= 999) << id;
    }
}

TEST(CatalogueLoad, AnOccupiedFirstKeyAddsNothing)
{
    NutrientDictionary collection = NewNutrientDictionary();
    auto mine = std::make_shared<Nutrient>();
    collection.Add("0", mine);
    EXPECT_EQ(loadError(collection), 457);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Item("0"), mine);
}

TEST(CatalogueLoad, ASecondLoadFailsAndLeavesTheFirstIntact)
{
    NutrientDictionary collection = NewNutrientDictionary();
    LoadNutrients(collection);
    const NutrientRef weight = collection.Item("0");
    EXPECT_EQ(loadError(collection), 457);
    EXPECT_EQ(collection.Count(), CatalogueRowCount());
    EXPECT_EQ(collection.Item("0"), weight);
}

TEST(CatalogueLoad, AFailureAtARowKeepsExactlyTheRowsBeforeIt)
{
    // Key "4" is row 23, total fat.
    NutrientDictionary collection = NewNutrientDictionary();
    collection.Add("4", std::make_shared<Nutrient>());
    EXPECT_EQ(loadError(collection), 457);
    ASSERT_EQ(collection.Count(), 1 + 23);
    for (int row = 0; row < 23; ++row)
        EXPECT_EQ(collection.KeyAt(1 + row), QString::number(kFirstRowIds[row]));
    EXPECT_FALSE(collection.Contains("1027"));
}

TEST(CatalogueLoad, EveryLoadBuildsNewRecords)
{
    NutrientDictionary a = NewNutrientDictionary(), b = NewNutrientDictionary();
    LoadNutrients(a);
    LoadNutrients(b);
    EXPECT_NE(a.Item("3"), b.Item("3"));
    EXPECT_TRUE(a.Item("3")->IsEqual(*b.Item("3")));
}
