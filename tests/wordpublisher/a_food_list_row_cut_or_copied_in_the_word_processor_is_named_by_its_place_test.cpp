// Rows the user cuts, copies or moves in the word processor carry the names
// of the rows they came from. At Update every row under the headings is named
// by its place, the first row the recipe's first food, whatever names it
// holds, and the table ends as one row a food in the recipe's order, each
// food once and as a value, not a reference to another row.
#include "FoodListFixture.h"

#include "docx/DocxTables.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace FoodListRowPlaceTests {

using namespace FoodListFixture;
using PublishedFile::ShownMessages;

const QStringList kFoods = {QStringLiteral("Egg"), QStringLiteral("Milk"), QStringLiteral("Sugar"), QStringLiteral("Flour")};

// A recipe's table of Food, Quantity and Note over four foods.
void FourFoods(PublishedList &file)
{
    file.RecipeOfTheSoup();
    for (int i = 0; i < kFoods.size(); ++i)
        file.AddFood(kFoods.at(i), QString::number(100 * (i + 1)) + QStringLiteral(" g"));
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
}

// The table's rows (the heading row 0) rearranged as the word processor
// leaves them: rows cut, copied or moved, with everything they hold.
void Rearrange(PublishedList &file, const std::vector<int> &order)
{
    ASSERT_EQ(ListRowsOf(file.package, 0).size(), size_t(kFoods.size()) + 1);
    RearrangeRows(file.package, order);
}

struct RowCase {
    const char *name;
    std::vector<int> order; // the rows left in the table, by their first place
};

void PrintTo(const RowCase &c, std::ostream *os) { *os << c.name; }

class AFoodListWhoseRowsTheUserChanged : public testing::TestWithParam<RowCase> {};

TEST_P(AFoodListWhoseRowsTheUserChanged, EndsAsOneRowAFoodInTheRecipesOrder)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(FourFoods(file));
    ASSERT_NO_FATAL_FAILURE(Rearrange(file, GetParam().order));

    std::vector<QStringList> named, shown;
    for (size_t r = 0; r < size_t(kFoods.size()); ++r) {
        const QString n = QString::number(r + 1);
        named.push_back({QStringLiteral("FL_") + n + QStringLiteral("_12"), QStringLiteral("FL_") + n + QStringLiteral("_13"),
                         QStringLiteral("FL_") + n + QStringLiteral("_16")});
        shown.push_back({kFoods.at(qsizetype(r)) + QStringLiteral(" "), QString::number(100 * (r + 1)) + QStringLiteral(" g "),
                         QStringLiteral("  ")}); // an empty note holds a blank, then the cell's blank
    }
    // Twice: the second update finds the table as the first left it.
    for (const char *round : {"first update", "second update"}) {
        file.Update();
        EXPECT_TRUE(ShownMessages().isEmpty()) << round << ": " << ShownMessages().join(u'|').toStdString();
        const ListRows rows = ListRowsOf(file.package, 0);
        ASSERT_EQ(rows.size(), size_t(kFoods.size()) + 1) << round;
        for (size_t r = 1; r < rows.size(); ++r) {
            QStringList tags;
            for (const auto &[tag, text] : rows[r])
                tags << tag;
            EXPECT_EQ(tags, named[r - 1]) << round << ", row " << r << ": each a value of its own row";
        }
        const std::vector<QStringList> texts = ListTableTexts(file.package, 0);
        EXPECT_EQ(std::vector<QStringList>(texts.begin() + 1, texts.end()), shown) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(WhatTheUserDid, AFoodListWhoseRowsTheUserChanged,
                         testing::Values(RowCase{"AMiddleRowCut", {0, 1, 3, 4}}, RowCase{"TheFirstRowCut", {0, 2, 3, 4}},
                                         RowCase{"TheLastRowCut", {0, 1, 2, 3}}, RowCase{"TwoRowsCut", {0, 1, 4}},
                                         RowCase{"ARowCopied", {0, 1, 2, 2, 3, 4}}, RowCase{"TwoRowsSwapped", {0, 2, 1, 3, 4}},
                                         RowCase{"ARowMovedToTheEnd", {0, 2, 3, 4, 1}}),
                         [](const testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

} // namespace FoodListRowPlaceTests
