// The fried-foods check walks every row once, in records and recipes alike,
// with the bar counting each row, and writes nothing and shows nothing.
#include "RecallDatabase.h"

namespace FriedFoodsCheckTest {
namespace {

using namespace RecallTest;

// The first set of rows goes into the fixture's record and the second into a document standing for
// a recipe.
struct CheckCase {
    const char *name;
    QVector<FoodRow> recordRows;
    QVector<FoodRow> recipeRows;
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

// The second case has 9 rows in the record and 2 in the recipe, so the bar must count 11. Its last
// Chips has no row after it in the record, and the next row of the walk belongs to the other
// document.
const CheckCase kChecks[] = {
    {"no rows at all", {}, {}},
    {"fried foods with their first ingredients",
     {{.ql = "Chips", .food = Chips, .name = "Chips"},
      {.ql = "", .food = Cheese, .name = "Cheese"},
      {.ql = "- Oil", .food = Oil, .name = "Oil, olive"},
      {.ql = "- Pasta", .food = Pasta, .name = "Pasta"},
      {.ql = "Chips", .food = Chips, .name = "Chips"},
      {.ql = "Apple", .food = Apple, .name = "Apple", .meal = "lunch"},
      {.ql = "Stew", .food = Stew, .name = "Stew"},
      {.ql = "- Beef mince", .food = BeefMince, .name = "Beef mince"},
      {.ql = "Chips", .food = Chips, .name = "Chips"}},
     {{.ql = "Chips", .food = Chips, .name = "Chips"}, {.ql = "- Oil", .food = Oil, .name = "Oil"}}},
};

class FriedFoodsCheck : public RecallDatabase, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FriedFoodsCheck, CountsEveryRowAndKeepsEverythingAsItWas)
{
    AddRows(kRecord, GetParam().recordRows);
    AddRecord(kSecondRecord, QStringLiteral("Fish and chips"), 1);
    AddRows(kSecondRecord, GetParam().recipeRows);
    Open();
    const QStringList before = Everything();
    // With no rows this is 0, and the bar must still be given that range and started once.
    const int32_t rows = int32_t(GetParam().recordRows.size() + GetParam().recipeRows.size());

    CountingProgress progress;
    manager.FriedFoodsCheck(&progress);
    EXPECT_EQ(progress.maxima, QList<int32_t>{rows});
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.increments, rows);
    // The bar is optional. This second call runs without one, before the comparison, so neither
    // way of calling may write anything or show a box.
    manager.FriedFoodsCheck();
    EXPECT_EQ(Everything(), before);
    EXPECT_TRUE(database.Boxes().shown.empty()) << database.Boxes().All().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Records, FriedFoodsCheck, ::testing::ValuesIn(kChecks));

} // namespace
} // namespace FriedFoodsCheckTest
