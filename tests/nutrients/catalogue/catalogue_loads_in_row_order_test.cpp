// Loading the built-in catalogue gives all 475 definitions under their ids, in row
// order: each table after the one before, categories one after another in their
// display order, display orders rising within a category, rows of equal display order
// in the order the catalogue lists them. A load that meets a key already held stops
// at that row and keeps what it had added.
#include "LoadedCatalogue.h"

#include "common/CxError.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

namespace {
// Turns the outcome of a load into a number: 0 for a full load, otherwise the number carried by
// the CxError. Any other exception passes through and fails the test. The collection is taken by
// reference, so the caller can look at what a stopped load left in it.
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

TEST(CatalogueLoad, HoldsEveryRowOnceUnderItsDecimalId)
{
    const NutrientDictionary &d = Dictionary();
    ASSERT_EQ(d.Count(), 475);
    EXPECT_EQ(CatalogueRowCount(), 475);
    EXPECT_EQ(d.KeyAt(0), "0");
    EXPECT_EQ(d.KeyAt(162), "2291");
    EXPECT_EQ(d.KeyAt(474), "199");
    EXPECT_EQ(d.Item("0")->Name, "Weight");
    EXPECT_EQ(d.Item("1000")->Name, "Weight of proximates");
    EXPECT_EQ(d.Item("64")->Name, "SG");
    // Keys are compared as text and not as numbers, so other spellings of 1000 must find nothing.
    for (const char *key : {"01000", " 1000", "1000.0", "+1000", "1e3"})
        EXPECT_FALSE(d.Contains(key)) << key;

    // Accepts "0" by itself but no leading zero elsewhere: "64" matches and "064" does not.
    const QRegularExpression plainDigits(QStringLiteral("^(0|[1-9][0-9]*)$"));
    QSet<QString> keys;
    // Starts below the smallest id allowed, which is 0, so the first row replaces it.
    int highest = -1;
    for (int row = 0; row < d.Count(); ++row) {
        const QString key = d.KeyAt(row);
        const Nutrient &n = AtRow(row);
        EXPECT_TRUE(plainDigits.match(key).hasMatch()) << key.toStdString();
        EXPECT_EQ(key, QString::number(n.id));
        EXPECT_GE(n.id, 0);
        EXPECT_FALSE(NutrientIds::IsSkipped(n.id)) << n.id;
        EXPECT_FALSE(n.id >= 500 && n.id <= 999) << n.id;
        // The row is read a second time from the catalogue's own tables, which ties the loaded
        // position to the row number stored there.
        EXPECT_EQ(CatalogueRowAt(row).Row, row);
        EXPECT_EQ(CatalogueRowAt(row).Id, n.id);
        // Looked up before the insert, because a set takes a repeated key without any sign of it.
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        highest = std::max(highest, n.id);
    }
    EXPECT_EQ(keys.size(), 475);
    EXPECT_EQ(highest, 2291);
    EXPECT_EQ(CatalogueRowAt(23).Id, 4);
    // Valid rows run from 0 to 474. The count itself is one past the end and must throw, as must
    // -1.
    EXPECT_THROW(CatalogueRowAt(CatalogueRowCount()), CxError);
    EXPECT_THROW(CatalogueRowAt(-1), CxError);
}

TEST(CatalogueLoad, EachTableHoldsItsIdsInRowOrder)
{
    // One entry a table, in table order.
    const std::vector<QStringList> tables = {
        {"0", "1000", "1045", "190", "267", "268", "64"},
        {"1", "1068", "111", "1069", "112", "1067", "1047", "1048", "2", "1005", "1024", "1025", "3", "151", "1026",
         "55"},
        {"4", "1027", "1080", "8", "107", "10", "9", "29", "5", "110", "68", "69", "1049", "1050", "27", "1028", "32",
         "33", "34", "35", "36", "28"},
        {"115", "118", "116", "117", "119", "120", "152", "7", "6", "26", "147", "60", "49", "146", "145", "148",
         "149", "50", "150", "135", "54", "1046", "66", "65"},
        {"121", "128", "125", "129", "127", "126", "123", "124", "250", "122", "1075", "1076"},
        {"14", "15", "16", "51", "1021", "1022", "1023", "17", "20", "37", "38", "39", "189", "40", "84", "41", "42",
         "248", "43", "185", "186", "187"},
        {"13", "188", "11", "12", "63", "61", "140", "1001", "1002", "141", "142", "143", "144", "253", "254", "62",
         "153", "31", "30"},
        {"18", "1003", "154", "19", "1004", "21", "22", "23", "24", "25", "44", "45", "46", "47", "48", "52", "195",
         "196", "197", "53"},
        {"1011", "1012", "1106", "1128", "1013", "1014", "1126", "1015", "1029", "1006", "1007", "1105", "1127",
         "1008", "1009", "1010", "1016", "1017", "1018", "1019"},
        {"2291", "1097", "1101", "1102", "1100", "1094", "1093", "159", "70", "160", "163", "164", "161", "162",
         "1090", "1044"},
        {"1031", "1032", "1033", "1034", "1035", "1036", "1037", "1038", "1039", "1040", "1041", "1042", "264", "265",
         "266"},
        {"71", "72", "73", "74", "75", "76", "77", "78", "79", "80", "81", "82", "83"},
        {"85", "86", "87", "88", "89", "90", "91", "92", "93", "95", "96", "97", "1197", "106", "98", "99", "100",
         "1201", "101", "102", "103", "1204", "104", "1205", "105"},
        {"165", "166", "167", "168", "169", "170", "171", "172", "173", "1030", "56", "174", "175", "176", "1020",
         "177", "178", "179", "180", "181", "182"},
        {"191", "192", "201", "202", "395", "396", "385", "386", "203", "387", "388", "389", "390", "391", "394", "392",
         "393", "1078", "1077", "1079", "399", "2223", "2217", "2227", "2226", "2280", "2225"},
        {"194", "204", "205", "206", "207", "208", "209", "210", "211", "212", "213", "372", "373", "214", "215", "216",
         "217", "218", "219", "220", "221", "222", "223", "224", "225", "226", "227", "228", "229", "230", "375", "252",
         "374", "193"},
        {"359", "360", "361", "362", "363", "364", "365", "366", "367", "370", "371", "368", "369"},
        {"269", "270", "271", "272", "273", "274", "275", "276", "277", "278", "279", "280", "281", "282", "283", "284",
         "285"},
        {"286", "287", "288", "289", "290", "376", "291", "292", "293", "294", "295", "296", "297", "298", "299", "300",
         "301", "302", "303", "304", "305", "306", "307", "358", "357", "308", "309", "377", "378", "379", "310", "311",
         "313", "312"},
        {"314", "315", "316", "317", "198", "318", "319", "320", "321", "322", "323", "157", "355", "158", "354", "326",
         "356", "327", "332", "328", "249", "330", "331", "325", "329", "324"},
        {"341", "200", "342", "343", "344", "345", "346", "347", "348", "333", "334", "335", "336", "337", "338", "339",
         "340", "384", "380", "353", "381", "382", "383", "352", "349", "350", "351"},
        {"183", "184", "240", "241", "242", "243", "238", "239", "235", "236", "237", "137", "138", "59", "139", "231",
         "232", "233", "234", "244", "245", "246", "247", "257", "155", "130", "131", "132", "133", "134", "136"},
        {"67", "57", "58", "256", "255", "262", "261", "260", "259", "258", "263", "251", "156", "199"},
    };
    // The loop indexes both lists with the same number, so unequal sizes have to end the test
    // here. The same holds for the row counts of each table below.
    ASSERT_EQ(CatalogueTables().size(), tables.size());
    int expectedRow = 0;
    for (size_t t = 0; t < tables.size(); ++t) {
        const CatalogueTable &table = CatalogueTables()[t];
        ASSERT_EQ(table.Rows.size(), size_t(tables[t].size())) << table.Title;
        // Kept before the inner loop moves expectedRow on. The first table has 7 rows, so
        // expectedRow goes from 0 to 7 and the second table starts at 7; its 16 rows bring the
        // third to 23.
        const int firstRow = expectedRow;
        for (const CatalogueRow &row : table.Rows)
            EXPECT_EQ(row.Row, expectedRow++) << table.Title;
        // The loop above checks the row numbers written in the tables; this checks that the loaded
        // keys stand in the same places.
        EXPECT_EQ(KeysFrom(firstRow, int(tables[t].size())), tables[t]) << table.Title;
    }
    EXPECT_EQ(expectedRow, CatalogueRowCount());
    // The ids are not continuous: the table that runs from 85 steps from 93 to 95.
    EXPECT_FALSE(Dictionary().Contains("94"));
}

TEST(CatalogueLoad, CategoriesFollowOneAnotherInDisplayOrder)
{
    // Each category's id and its number of rows, in row order: one run a category.
    const std::vector<std::pair<int, int>> expected = {
        {33, 7}, {2, 62}, {29, 12}, {8, 41}, {5, 20}, {13, 8}, {1, 8}, {14, 4}, {27, 16},
        {10, 53}, {6, 21}, {16, 2}, {34, 1}, {17, 24}, {25, 34}, {35, 13}, {31, 77}, {32, 27},
        {28, 6}, {23, 2}, {22, 3}, {21, 12}, {20, 8}, {18, 11}, {11, 1}, {26, 2},
    };
    // Pairs of category id and length, one for each unbroken run of rows. A category that came
    // back after another would open a second run and no longer match. The first eight lengths add
    // up to 162, which is where category 27 begins.
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        // The test for an empty list comes first because back() may not be called on one.
        if (runs.empty() || runs.back().first != n.CategoryID)
            runs.push_back({n.CategoryID, 0});
        ++runs.back().second;
    }
    EXPECT_EQ(runs, expected);

    const auto categories = CatalogueCategories();
    ASSERT_EQ(categories.size(), 26u);
    // Guards the loop below, which reads both lists by one index. The categories must be listed in
    // the same order as their runs of rows.
    ASSERT_EQ(categories.size(), expected.size());
    for (size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ(categories[i].ID, expected[i].first);
}

TEST(CatalogueLoad, DisplayOrderNeverFallsWithinACategory)
{
    // Starts at 1 because each row is compared with the one before it. The order may drop where
    // the category changes, and equal orders are allowed within one.
    for (int row = 1; row < Dictionary().Count(); ++row) {
        const Nutrient &before = AtRow(row - 1);
        const Nutrient &n = AtRow(row);
        if (before.CategoryID == n.CategoryID) {
            EXPECT_LE(before.DisplayOrder, n.DisplayOrder) << "row " << row << ", id " << n.id;
        }
    }
}

TEST(CatalogueLoad, RowsOfEqualDisplayOrderKeepTheCatalogueOrder)
{
    // Every run of rows sharing one category and one display order, in row order.
    const std::vector<std::vector<int>> ties = {
        {151, 1026},  {1080, 8},    {5, 110},     {147, 60},    {49, 146},    {145, 148, 149},
        {66, 65},     {250, 122},   {51, 1021},   {61, 140, 1001},            {1002, 141},
        {1009, 1010}, {1090, 1044}, {97, 1197},   {1201, 101},  {1204, 104},  {1205, 105},
        {1030, 56},   {386, 203},   {2223, 2217, 2227, 2226, 2280, 2225},     {372, 373},
        {358, 357, 308},            {378, 379},   {313, 312},   {325, 329, 324},
        {341, 200},   {383, 352},   {138, 59},    {67, 57},     {256, 255},
        {262, 261, 260, 259, 258, 263},
    };
    // Groups neighbouring rows with the same category and the same display order, then keeps the
    // groups of two or more. Ids play no part in the order: 1080 stands before 8.
    std::vector<std::vector<int>> runs;
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        // The row > 0 test must come first, or row 0 would ask for row -1. The category is
        // compared as well, since two categories may meet on the same display order.
        const bool continues = row > 0 && AtRow(row - 1).CategoryID == n.CategoryID &&
                               AtRow(row - 1).DisplayOrder == n.DisplayOrder;
        if (continues)
            runs.back().push_back(n.id);
        else
            runs.push_back({n.id});
    }
    // A run of one row is no tie, and the list above leaves such rows out.
    std::erase_if(runs, [](const std::vector<int> &run) { return run.size() == 1; });
    EXPECT_EQ(runs, ties);
}

TEST(CatalogueLoad, ASecondLoadFailsAtTheFirstRowAndKeepsTheFirst)
{
    // The second load meets key "0" at once and stops there, having added nothing, so the count
    // stays at 475. The records are compared by pointer: the first and last must be the same
    // objects as before, not equal copies.
    NutrientDictionary d = NewNutrientDictionary();
    LoadNutrients(d);
    const NutrientRef firstWeight = d.Item("0");
    const NutrientRef lastRow = d.Item("199");
    EXPECT_EQ(loadError(d), CxErr::DuplicateKey);
    EXPECT_EQ(d.Count(), CatalogueRowCount());
    EXPECT_EQ(d.Item("0"), firstWeight);
    EXPECT_EQ(d.Item("199"), lastRow);
}

TEST(CatalogueLoad, AKeyAlreadyHeldStopsTheLoadAtItsRow)
{
    // The first row, total fat (23), the first row of the glycaemic index (162) and the last row.
    for (int stopRow : {0, 23, 162, 474}) {
        SCOPED_TRACE(stopRow);
        // The key is taken from the catalogue by row, so the planted record collides exactly when
        // the load reaches stopRow.
        const QString key = QString::number(CatalogueRowAt(stopRow).Id);
        NutrientDictionary d = NewNutrientDictionary();
        auto planted = std::make_shared<Nutrient>();
        // The planted record takes position 0, which moves each loaded row one place on: catalogue
        // row 0 ends up at position 1.
        d.Add(key, planted);
        EXPECT_EQ(loadError(d), CxErr::DuplicateKey);
        // With stopRow 23, rows 0 to 22 are added beside the planted record, 24 in all. With 0
        // only the planted one is left. An ASSERT, because the loop below reads these positions.
        ASSERT_EQ(d.Count(), 1 + stopRow);
        // The record already held wins; the load must not replace it.
        EXPECT_EQ(d.Item(key), planted);
        for (int row = 0; row < stopRow; ++row) {
            EXPECT_EQ(d.KeyAt(1 + row), QString::number(CatalogueRowAt(row).Id));
            EXPECT_EQ(d.At(1 + row)->id, CatalogueRowAt(row).Id);
        }
        // The row after the stop must be absent, which shows that the load did not skip the
        // collision and go on. Row 474 has no next row, and asking for 475 would throw.
        if (stopRow + 1 < CatalogueRowCount()) {
            EXPECT_FALSE(d.Contains(QString::number(CatalogueRowAt(stopRow + 1).Id)));
        }
    }
    // The loop takes its ids from the catalogue itself, so the ids around two of the stops are
    // fixed here as numbers.
    EXPECT_EQ(CatalogueRowAt(23).Id, 4);
    EXPECT_EQ(CatalogueRowAt(24).Id, 1027);
    EXPECT_EQ(CatalogueRowAt(162).Id, 2291);
    EXPECT_EQ(CatalogueRowAt(163).Id, 1097);
}

TEST(CatalogueLoad, EveryLoadBuildsNewRecords)
{
    // The records are held through shared references and can be changed. Two loads must give
    // different objects with equal contents, or a flag set in one collection would show up in
    // another.
    NutrientDictionary a = NewNutrientDictionary(), b = NewNutrientDictionary();
    LoadNutrients(a);
    LoadNutrients(b);
    EXPECT_NE(a.Item("3"), b.Item("3"));
    EXPECT_TRUE(a.Item("3")->IsEqual(*b.Item("3")));
}
