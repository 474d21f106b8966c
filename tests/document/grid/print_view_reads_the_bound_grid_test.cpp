// The print view reports and publishers read: every answer comes from the grid
// it is bound to at the moment of the call; an unbound view asserts (and raises
// Object variable not set rather than read through nothing), except for a row's
// nutrient value, which only raises.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "document/grid/FoodItemsPrintView.h"

namespace FoodGridTest {
namespace {

// Checks that a print view holds no figures of its own: calls on an unbound view must fail, and
// calls on a bound one must match the grid behind it. ErrorOf turns a thrown CxError into its
// number and gives 0 when nothing is thrown, so a call that wrongly succeeds shows up as a
// mismatch. The second test then binds one view to two grids in turn, so an answer kept from the
// first grid would be caught.
int32_t ErrorOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}

TEST_F(FoodItemsView, AnUnboundViewAssertsOrRaises)
{
    fi view;
    {
        // Each call gets a scope and a report collector of its own, so a report raised by one call
        // cannot satisfy the check on the next.
        CommonTest::ExpectReports reports;
        EXPECT_EQ(ErrorOf([&] { view.count(); }), CxErr::ObjectNotSet);
        EXPECT_EQ(reports.Signatures().size(), 1);
        EXPECT_TRUE(reports.Has(QStringLiteral("A-FI881")));
    }
    {
        CommonTest::ExpectReports reports;
        EXPECT_EQ(ErrorOf([&] { view.NumServes2(); }), CxErr::ObjectNotSet);
        EXPECT_TRUE(reports.Has(QStringLiteral("A-FI8853")));
    }
    {
        CommonTest::ExpectReports reports;
        EXPECT_EQ(ErrorOf([&] { view.FoodNutVal(1, 3); }), CxErr::ObjectNotSet);
        EXPECT_TRUE(reports.Signatures().isEmpty()) << "no check of its own";
    }
}

TEST_F(FoodItemsView, TheViewAnswersFromTheGridItIsBoundTo)
{
    grid->SetRowCount(10);
    grid->Model().SetTextMatrix(0, Column::Food, QStringLiteral("Food"));
    grid->Model().SetColWidth(Column::Quantity, 1234);
    grid->Model().SetColHidden(Column::Weight, true);
    fi view;
    view.SetFoodItems(grid.get());
    // Ten rows are allocated, yet the count is 1, because it follows the rows in use and not the
    // size of the grid.
    EXPECT_EQ(view.count(), 1) << "an empty grid: the caption row";
    EXPECT_EQ(view.Cell(0, Column::Food).ToString(), QStringLiteral("Food"));
    EXPECT_EQ(view.Cell(0, Column::Food).Type(), VarType::String);
    EXPECT_EQ(view.ColHeader(Column::Food), QStringLiteral("Food"));
    EXPECT_EQ(view.ColWidth(Column::Quantity), 1234);
    EXPECT_TRUE(view.ColHidden(Column::Weight));
    EXPECT_EQ(view.ItemNutrient(Variant(QStringLiteral("anything"))).ToInt16(), 9999);
    EXPECT_EQ(view.ItemNutrient(Variant()).Type(), VarType::Integer);
    EXPECT_EQ(view.FoodNutVal(2, 3), QString()) << "a row without a composition";
    // The two forms give the same figure, one wrapped in a Variant of type Single and the other as
    // a plain number.
    EXPECT_EQ(view.NumServes().ToSingle(), view.NumServes2());
    EXPECT_EQ(view.NumServes().Type(), VarType::Single);
    EXPECT_EQ(view.YieldPercent().ToSingle(), view.yieldpercent2());
    EXPECT_EQ(view.IsYieldPercent(), grid->IsYieldPercent());
    EXPECT_EQ(view.IsNumberOfServes(), grid->IsNumberOfServes());

    FooditemsArrayCore second(manual.Factory());
    second.SetRowCount(10);
    second.Model().SetTextMatrix(0, Column::Food, QStringLiteral("Ingredient"));
    second.Model().SetTextMatrix(3, Column::Food, QStringLiteral("  Milk "));
    view.SetFoodItems(&second);
    // Text in row 3 makes the count 4, rows 0 to 3: the blank rows 1 and 2 count because a used
    // row stands below them.
    EXPECT_EQ(view.count(), 4);
    EXPECT_EQ(view.ColHeader(Column::Food), QStringLiteral("Ingredient"));
    EXPECT_EQ(view.ItemName(3), QStringLiteral("Milk"));
    // The first grid's 1234 must not survive the new binding, so the width is compared with the
    // second grid's own.
    EXPECT_EQ(view.ColWidth(Column::Quantity), second.ColWidth(Column::Quantity));
}

} // namespace
} // namespace FoodGridTest
