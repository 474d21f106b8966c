// The Columns menu's show and hide of a column that the figures depend on: a
// record of two days is analysed as one total while its Day column is hidden
// and as an average day once the user shows it; hiding it again discards the
// days, and the figures beside the grid follow each time.
#include "FoodGridFixture.h"
#include "StoredRowsSupport.h"

#include "nutrients/composition/Composition.h"

#include <map>

namespace FoodGridTest {
namespace showing_or_hiding_a_column {
namespace {

using CalcTest::Flour;
using CalcTest::Milk;
using CalcTest::Weight;

// The Columns menu's item of the Day column.
constexpr int16_t kDayItem = 0;

class DayColumn : public BoundFoodItemsView {
protected:
    void SetUp() override
    {
        BoundFoodItemsView::SetUp();
        if (HasFatalFailure())
            return;
        const QStringList rows{QString(), storedRow({}),
                               storedRow({{Column::Day, QStringLiteral("Mon")}, {Column::FoodKey, Flour},
                                          {Column::Food, QStringLiteral("Flour")},
                                          {Column::Quantity, QStringLiteral("100 g")}}),
                               storedRow({{Column::Day, QStringLiteral("Tue")}, {Column::FoodKey, Milk},
                                          {Column::Food, QStringLiteral("Milk")},
                                          {Column::Quantity, QStringLiteral("300 g")}})};
        // A layout stored with the Day column hidden.
        view->Model().SetColHidden(Column::Day, true);
        VariantArray foods(VarType::String, 0, int32_t(rows.size()) - 1);
        for (qsizetype i = 0; i < rows.size(); ++i)
            foods.Set(int32_t(i), Variant(rows[i]));
        view->LoadRows(Variant(std::move(foods)));
        view->Refresh2(true, true);
    }
    // The weight the pane reads once the grid's waiting pass has run.
    double Weighed()
    {
        for (int tick = 0; tick < 8; ++tick)
            for (ManualGridTimer *timer : manual.timers)
                timer->Advance(250);
        return view->NutrientValue(Weight, QStringLiteral("PerDay"));
    }
};

TEST_F(DayColumn, ShowingAndHidingItChangesTheFiguresBesideTheGrid)
{
    ASSERT_TRUE(view->Model().ColHidden(Column::Day));
    EXPECT_DOUBLE_EQ(view->NutrientValue(Weight, QStringLiteral("PerDay")), 400) << "both days as one total";

    view->FoodItemsHeaderShowCmd_Click(kDayItem);
    ASSERT_FALSE(view->Model().ColHidden(Column::Day));
    EXPECT_DOUBLE_EQ(Weighed(), 200) << "the average of the two days";
    EXPECT_EQ(view->numdays(), 2);

    view->FoodItemsHeaderShowCmd_Click(kDayItem);
    ASSERT_TRUE(view->Model().ColHidden(Column::Day));
    EXPECT_DOUBLE_EQ(Weighed(), 400) << "the days are gone with their column";
}

} // namespace
} // namespace showing_or_hiding_a_column
} // namespace FoodGridTest
