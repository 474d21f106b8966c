// "1/2 cup", "1 1/2 cup", "1 1/2 tbsp" and "3/4 tsp" typed into the Quantity
// cell of a shipped food, then Enter: the row keeps what was typed, weighs that
// part of the food's own measure and shows known values, never "?".
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "nutrients/composition/Composition.h"
#include "ui/grid/GridModel.h"

#include <QApplication>

namespace a_fraction_typed_as_the_quantity {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

// The nutrient number used both for the calculated value and for the text the grid shows.
constexpr int32_t kProtein = 3;

class ATypedFraction : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it is checked here
        // before the window is used.
        if (HasFatalFailure())
            return;
        ShowActive();
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // The row's composition once calculated.
    const Composition *RowComposition(int32_t row) const
    {
        const auto &rows = Grid()->Core().RowCompositions;
        // Null both when the list does not reach this row yet and when its slot is still empty.
        return row < int32_t(rows.size()) ? rows[size_t(row)].get() : nullptr;
    }
    float RowGrams(int32_t row) const
    {
        const Composition *c = RowComposition(row);
        // -99 is far from every expected weight, so a wait on this value goes on until the row has
        // been calculated.
        return c ? c->Weight() : -99.0f;
    }
};

TEST_F(ATypedFraction, TheRowWeighsThePartOfTheMeasureAndShowsKnownValues)
{
    const struct {
        const char *food;
        const char *search;
        const char *typed;
        // The expected weight is the fraction times the food's measure: with a cup of milk at 244
        // g, 1/2 gives 122 and 1 1/2 gives 366; a 15 g tbsp gives 22.5 and a 2 g tsp gives 1.5 for
        // 3/4.
        float grams;
    } cases[] = {
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1/2 cup", 122},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1 1/2 cup", 366},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1 1/2 tbsp", 22.5f},
        {"Cream substitute,powdered", "cream substitute,powdered", "3/4 tsp", 1.5f},
    };
    int32_t row = 0;
    for (const auto &c : cases) {
        // Raised before use, so the first food goes into row 1 and each case fills the row below
        // the last.
        ++row;
        SCOPED_TRACE(std::string(c.food) + ": " + c.typed);
        ASSERT_NO_FATAL_FAILURE(
            TakeSampleFood(Grid(), row, QString::fromUtf8(c.search), QString::fromUtf8(c.food)));
        TypeKeys(QString::fromUtf8(c.typed));
        // The focus widget is asked for at the moment of the key press, since typing can move the
        // focus into a cell editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        FooditemsArrayCore &core = Grid()->Core();
        EXPECT_EQ(core.FoodQty(row).toStdString(), c.typed);
        // The weight arrives some time after Enter, so it is polled for up to 3 seconds. The
        // checks below read the composition this wait has seen filled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(RowGrams(row) - c.grams) < 0.01f; }, 3000)) << RowGrams(row);
        EXPECT_EQ(core.RowErrorCode(row), 0);
        // ErrorCol names the column at fault, and is empty when there is none.
        EXPECT_EQ(core.Model().TextMatrix(row, Column::ErrorCol), QString()) << "no column in error";
        const Composition *composition = RowComposition(row);
        ASSERT_TRUE(composition);
        EXPECT_GT(composition->Nutrient(kProtein), 0.0f);
        const QString shown = core.NutrientValueText(row, kProtein);
        EXPECT_FALSE(shown.contains(QLatin1Char('?'))) << shown.toStdString();
    }
}

} // namespace
} // namespace a_fraction_typed_as_the_quantity
