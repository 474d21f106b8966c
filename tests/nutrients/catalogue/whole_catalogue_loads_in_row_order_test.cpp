// Loading the built-in catalogue gives all 475 definitions under their ids, in row
// order: categories one after another in their display order, display orders rising
// within a category, and rows of equal display order in the order the catalogue
// lists them.
#include "LoadedCatalogue.h"

#include "common/CxError.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

// Ties four things together for each row: its position, its dictionary key, the id in the
// definition and the Row and Id of the source table. Ids do not rise with the rows; the highest
// one, 2291, stands at row 162.
TEST(CatalogueRowOrder, HoldsEveryRowOnceUnderItsDecimalId)
{
    const NutrientDictionary &d = Dictionary();
    ASSERT_EQ(d.Count(), 475);
    EXPECT_EQ(CatalogueRowCount(), 475);
    EXPECT_EQ(d.KeyAt(0), "0");
    EXPECT_EQ(d.KeyAt(474), "199");
    EXPECT_EQ(d.KeyAt(162), "2291");

    // Accepts 0 itself but no sign, blank or leading zero, so a key such as "007" would fail.
    const QRegularExpression plainDigits(QStringLiteral("^(0|[1-9][0-9]*)$"));
    QSet<QString> keys;
    int highest = -1;
    for (int row = 0; row < d.Count(); ++row) {
        const QString key = d.KeyAt(row);
        const Nutrient &n = AtRow(row);
        EXPECT_TRUE(plainDigits.match(key).hasMatch()) << key.toStdString();
        EXPECT_EQ(key, QString::number(n.id));
        // The ids from 500 to 999 are kept free, so a new row must take its id from outside that
        // range.
        EXPECT_FALSE(n.id >= 500 && n.id <= 999) << n.id;
        EXPECT_EQ(CatalogueRowAt(row).Row, row);
        EXPECT_EQ(CatalogueRowAt(row).Id, n.id);
        keys.insert(key);
        highest = std::max(highest, n.id);
    }
    // The set drops repeats, so a size of 475 shows that all keys differ.
    EXPECT_EQ(keys.size(), 475);
    EXPECT_EQ(highest, 2291);
}

// Lists the keys of the 313 rows from 162 to the end, block by block. Moving, adding or removing a
// row means changing its block and the first row of every block after it.
TEST(CatalogueRowOrder, EachRowRunHoldsItsIdsInOrder)
{
    struct Run {
        int firstRow;
        QStringList keys;
    };
    const std::vector<Run> runs = {
        {162, {"2291", "1097", "1101", "1102", "1100", "1094", "1093", "159", "70", "160", "163", "164", "161", "162",
               "1090", "1044"}},
        {178, {"1031", "1032", "1033", "1034", "1035", "1036", "1037", "1038", "1039", "1040", "1041", "1042", "264",
               "265", "266"}},
        {193, {"71", "72", "73", "74", "75", "76", "77", "78", "79", "80", "81", "82", "83"}},
        {206, {"85", "86", "87", "88", "89", "90", "91", "92", "93", "95", "96", "97", "1197", "106", "98", "99", "100",
               "1201", "101", "102", "103", "1204", "104", "1205", "105"}},
        {231, {"165", "166", "167", "168", "169", "170", "171", "172", "173", "1030", "56", "174", "175", "176", "1020",
               "177", "178", "179", "180", "181", "182"}},
        {252, {"191", "192", "201", "202", "395", "396", "385", "386", "203", "387", "388", "389", "390", "391", "394",
               "392", "393", "1078", "1077", "1079", "399", "2223", "2217", "2227", "2226", "2280", "2225"}},
        {279, {"194", "204", "205", "206", "207", "208", "209", "210", "211", "212", "213", "372", "373", "214", "215",
               "216", "217", "218", "219", "220", "221", "222", "223", "224", "225", "226", "227", "228", "229", "230",
               "375", "252", "374", "193"}},
        {313, {"359", "360", "361", "362", "363", "364", "365", "366", "367", "370", "371", "368", "369"}},
        {326, {"269", "270", "271", "272", "273", "274", "275", "276", "277", "278", "279", "280", "281", "282", "283",
               "284", "285"}},
        {343, {"286", "287", "288", "289", "290", "376", "291", "292", "293", "294", "295", "296", "297", "298", "299",
               "300", "301", "302", "303", "304", "305", "306", "307", "358", "357", "308", "309", "377", "378", "379",
               "310", "311", "313", "312"}},
        {377, {"314", "315", "316", "317", "198", "318", "319", "320", "321", "322", "323", "157", "355", "158", "354",
               "326", "356", "327", "332", "328", "249", "330", "331", "325", "329", "324"}},
        {403, {"341", "200", "342", "343", "344", "345", "346", "347", "348", "333", "334", "335", "336", "337", "338",
               "339", "340", "384", "380", "353", "381", "382", "383", "352", "349", "350", "351"}},
        {430, {"183", "184", "240", "241", "242", "243", "238", "239", "235", "236", "237", "137", "138", "59", "139",
               "231", "232", "233", "234", "244", "245", "246", "247", "257", "155", "130", "131", "132", "133", "134",
               "136"}},
        {461, {"67", "57", "58", "256", "255", "262", "261", "260", "259", "258", "263", "251", "156", "199"}},
    };
    int expectedFirst = 162;
    for (const Run &run : runs) {
        // Proves that the blocks join without a gap or an overlap. The first has 16 keys, so the
        // second must start at 162 + 16 = 178, and the last must end at 475.
        EXPECT_EQ(run.firstRow, expectedFirst);
        EXPECT_EQ(KeysFrom(run.firstRow, int(run.keys.size())), run.keys) << "rows from " << run.firstRow;
        expectedFirst = run.firstRow + int(run.keys.size());
    }
    EXPECT_EQ(expectedFirst, 475);
    // The fatty acid ids skip from 93 to 95 in the block at row 206; 94 is not found elsewhere
    // either.
    EXPECT_FALSE(Dictionary().Contains("94"));
}

// Each pair is a category id and its number of rows, in catalogue order. The pairs also fix the
// positions: the first nine add up to 178, so category 10 with its 53 rows fills rows 178 to 230.
TEST(CatalogueRowOrder, CategoriesFollowOneAnotherInDisplayOrder)
{
    const std::vector<std::pair<int, int>> expected = {
        {33, 7}, {2, 62}, {29, 12}, {8, 41}, {5, 20}, {13, 8}, {1, 8}, {14, 4}, {27, 16},
        {10, 53}, {6, 21}, {16, 2}, {34, 1}, {17, 24}, {25, 34}, {35, 13}, {31, 77}, {32, 27},
        {28, 6}, {23, 2}, {22, 3}, {21, 12}, {20, 8}, {18, 11}, {11, 1}, {26, 2},
    };
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        // A new run starts whenever the category changes. If a category came back later it would
        // get a second entry and the comparison would fail, so this also proves that its rows
        // stand together.
        if (runs.empty() || runs.back().first != n.CategoryID)
            runs.push_back({n.CategoryID, 0});
        ++runs.back().second;
        EXPECT_EQ(n.CategoryName, QString::fromUtf8(CatalogueCategoryById(n.CategoryID).Name)) << n.id;
    }
    EXPECT_EQ(runs, expected);

    const auto categories = CatalogueCategories();
    // Must stop the test on a mismatch, as the loop uses one index for both lists.
    ASSERT_EQ(categories.size(), expected.size());
    for (size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ(categories[i].ID, expected[i].first);
}

TEST(CatalogueRowOrder, DisplayOrderNeverFallsWithinACategory)
{
    for (int row = 1; row < Dictionary().Count(); ++row) {
        const Nutrient &before = AtRow(row - 1);
        const Nutrient &n = AtRow(row);
        // Display orders are compared only inside a category, since the first row of the next one
        // may start lower. Equal values pass here; the next test fixes their order.
        if (before.CategoryID == n.CategoryID) {
            EXPECT_LE(before.DisplayOrder, n.DisplayOrder) << "row " << row << ", id " << n.id;
        }
    }
}

// Display order alone does not settle these places, and neither does the id: 1201 stands before
// 101, but 97 before 1197. A sort by category and display order therefore has to be stable to keep
// them.
TEST(CatalogueRowOrder, RowsOfEqualDisplayOrderKeepTheCatalogueOrder)
{
    // Each group shares one category and one display order and stands in this order.
    const std::vector<std::vector<int>> ties = {
        {250, 122},      {1090, 1044}, {97, 1197},  {1201, 101}, {1204, 104}, {1205, 105}, {1030, 56},
        {386, 203},      {2223, 2217, 2227, 2226, 2280, 2225},   {372, 373},  {358, 357, 308},
        {378, 379},      {313, 312},   {325, 329, 324},          {341, 200},  {383, 352},  {138, 59},
        {67, 57},        {256, 255},   {262, 261, 260, 259, 258, 263},
    };
    for (const std::vector<int> &tie : ties) {
        const QString first = QString::number(tie.front());
        int position = -1;
        for (int row = 0; row < Dictionary().Count(); ++row)
            if (Dictionary().KeyAt(row) == first)
                position = row;
        // Without this stop, a missing id would leave position at -1 and the lookup below would
        // ask for a row before the first.
        ASSERT_GE(position, 0) << tie.front();
        for (size_t i = 0; i < tie.size(); ++i) {
            // The group must fill consecutive rows. For example, 97 is at row 217, so 1197 must be
            // at row 218.
            const Nutrient &n = AtRow(position + int(i));
            EXPECT_EQ(n.id, tie[i]);
            EXPECT_EQ(n.DisplayOrder, ById(tie.front()).DisplayOrder) << n.id;
            EXPECT_EQ(n.CategoryID, ById(tie.front()).CategoryID) << n.id;
        }
    }
}

// Key "0" is already held on the second load, so it fails before adding anything and the count
// stays at 475. The two references taken beforehand show that the first and last entries were not
// replaced.
TEST(CatalogueRowOrder, ASecondLoadFailsAtTheFirstRowAndKeepsTheFirst)
{
    NutrientDictionary d = NewNutrientDictionary();
    LoadNutrients(d);
    const NutrientRef firstWeight = d.Item("0");
    const NutrientRef lastRow = d.Item("199");
    // A try block is used instead of EXPECT_THROW because the error number is checked as well.
    try {
        LoadNutrients(d);
        FAIL() << "a second load was accepted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::DuplicateKey);
    }
    EXPECT_EQ(d.Count(), 475);
    EXPECT_EQ(d.Item("0"), firstWeight);
    EXPECT_EQ(d.Item("199"), lastRow);
}

// A failed load is not rolled back: the rows added before the clash stay, so a caller that catches
// the error holds a partly filled dictionary.
TEST(CatalogueRowOrder, AKeyAlreadyHeldStopsTheLoadAtItsRow)
{
    // "2291" is row 162, the first row of the glycaemic index: rows 0 to 161 go in.
    NutrientDictionary d = NewNutrientDictionary();
    auto planted = std::make_shared<Nutrient>();
    d.Add("2291", planted);
    EXPECT_THROW(LoadNutrients(d), CxError);
    // One planted entry and rows 0 to 161 make 163.
    ASSERT_EQ(d.Count(), 1 + 162);
    EXPECT_EQ(d.Item("2291"), planted);
    // The planted entry takes position 0 and moves each loaded row up by one, so row 0 is at
    // position 1 and row 161 at position 162.
    EXPECT_EQ(d.KeyAt(1), "0");
    EXPECT_EQ(d.At(162)->id, CatalogueRowAt(161).Id);
    // 1097 is row 163, right after the clash, so its absence shows that the load stopped and did
    // not just skip the held key.
    EXPECT_FALSE(d.Contains("1097"));
}
