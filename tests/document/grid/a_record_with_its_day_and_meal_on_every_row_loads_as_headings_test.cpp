// A food record whose stored rows each carry their day and meal (as the
// document's own rows table keeps them, or another program writes them) loads
// with a heading row for each day and meal; every row keeps a calculation slot
// of its own, so the pass gives each food its own amount and the total adds
// them, with no report of a row count gone wrong.
#include "FoodGridFixture.h"
#include "StoredRowsSupport.h"

#include "nutrients/composition/Composition.h"

#include <map>

namespace FoodGridTest {
namespace a_record_with_its_day_and_meal_on_every_row {
namespace {

using CalcTest::Flour;
using CalcTest::Milk;
using CalcTest::Weight;

QString food(const char *day, const char *meal, const QString &key, const char *name, const char *qty)
{
    return storedRow({{Column::Day, QString::fromLatin1(day)},
                      {Column::Meal, QString::fromLatin1(meal)},
                      {Column::FoodKey, key},
                      {Column::Food, QString::fromLatin1(name)},
                      {Column::Quantity, QString::fromLatin1(qty)}});
}

class EveryRowsDayAndMeal : public BoundFoodItemsView {};

TEST_F(EveryRowsDayAndMeal, LoadAsHeadingsAndEachFoodIsCalculatedOnItsOwnRow)
{
    view->LoadRows(foodsValue({QString(), storedRow({}),
                               food("Mon", "Breakfast", Flour, "Flour", "100 g"),
                               food("Mon", "Breakfast", Milk, "Milk", "200 g"),
                               food("Mon", "Lunch", Flour, "Flour", "50 g"),
                               food("Tue", "Breakfast", Milk, "Milk", "30 g"),
                               food("Tue", "Dinner", Flour, "Flour", "7 g")}));
    for (const Column col : {Column::Day, Column::Meal})
        view->SetColumnVisible(col, true, 900);
    ASSERT_EQ(view->RowCompositions.size(), size_t(view->RowCount()));

    // The headings stand on rows of their own, above their foods.
    QStringList outline;
    std::map<int32_t, double> grams;
    for (int32_t row = 1; row < view->UsedRowCount(); ++row) {
        if (view->IsDayHeading(row))
            outline << view->dayname(row);
        else if (view->IsMealHeading(row))
            outline << QStringLiteral("  ") + view->MealName(row);
        else if (!view->FoodName(row).isEmpty())
            outline << QStringLiteral("    ") + view->FoodQty(row);
    }
    EXPECT_EQ(outline, QStringList({"Mon", "  Breakfast", "    100 g", "    200 g", "  Lunch", "    50 g", "Tue",
                                    "  Breakfast", "    30 g", "  Dinner", "    7 g"}));

    view->Refresh2(true, true);
    for (int32_t row = 1; row < view->UsedRowCount(); ++row) {
        if (view->IsDayHeading(row) || view->IsMealHeading(row) || view->FoodName(row).isEmpty())
            continue;
        const auto &c = view->RowCompositions[size_t(row)];
        ASSERT_TRUE(c) << "row " << row;
        EXPECT_FLOAT_EQ(float(c->Nutrient(Weight)), view->FoodQty(row).chopped(2).toFloat()) << "row " << row;
    }
    ASSERT_TRUE(view->DocAnalysis());
    EXPECT_FLOAT_EQ(float(view->NutrientValue(Weight, QStringLiteral("PerDay"))), 387.0f / 2);
    EXPECT_EQ(view->numdays(), 2);
}

} // namespace
} // namespace a_record_with_its_day_and_meal_on_every_row
} // namespace FoodGridTest
