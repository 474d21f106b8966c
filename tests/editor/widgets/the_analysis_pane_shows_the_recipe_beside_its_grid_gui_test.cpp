// The analysis pane as the document editor hosts it: once a food row is added
// and the food-items grid has recalculated, the pane beside it shows the
// recipe's weight and protein; a click on a nutrient's row makes it the grid's
// selected-nutrient column.
#include "EditorFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QPushButton>
#include <QTabBar>

namespace the_analysis_pane_shows_the_recipe_beside_its_grid {

using EditorTest::EditorFixture;

class HostedPane : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The database made by code leaves its nutrients switched off for the views.
        const NutrientsRef nutrients = control->DBClass()->Nutrients();
        ASSERT_NE(nutrients, nullptr);
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            nutrients->items(i)->IsEnabledForView = true;
            nutrients->items(i)->IsEnabledForDB = nutrients->items(i)->CanBeEnabled;
        }
        nutrients->BuildEnabledTable();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        AddStored(9501);
        Reread();
        ASSERT_TRUE(doc()->OpenDoc(9501, false));
        doc()->Doc()->setFoodItems(editor->FoodItemsGrid());
        editor->setShowSummary(true);
        pane()->setView(Summaries2::AllComponentsView);
    }
    Summaries2 *pane() const { return editor->Summaries(); }
    FooditemsArray *grid() const { return editor->FoodItemsGrid(); }
    GridModel &table() const { return pane()->Table(); }
    // The amount row ("N") of a nutrient in the pane's table.
    int32_t AmountRow(int32_t nutId) const
    {
        for (int32_t row = 0; row < table().Rows(); ++row)
            if (AnalysisRows::RowCode(table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    float Shown(int32_t nutId) const
    {
        const int32_t row = AmountRow(nutId);
        return row < 0 ? -99.0f : table().RowData(row).ToSingle();
    }
    // A food row as the grid's editing leaves it, then the grid's own wait for
    // a new total.
    void AddFoodRow(const QString &food, const QString &name, const QString &qty)
    {
        FoodItemsGridCore &core = grid()->Core();
        core.Setfoodid(1, food);
        core.SetFoodName(1, name);
        core.SetFoodQty(1, qty);
        grid()->Refresh2(true, false);
    }
};

TEST_F(HostedPane, TheRecipesWeightAndProteinShowOnceTheGridHasRecalculated)
{
    ASSERT_TRUE(pane()->isVisible());
    AddFoodRow(CalcTest::Flour, QStringLiteral("Flour"), QStringLiteral("200 g"));
    // A recipe without serves opens on its 100 g tab: flour is 10 % protein.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(CalcTest::Weight) == 100.0f; }, 3000))
        << Shown(CalcTest::Weight);
    EXPECT_FLOAT_EQ(Shown(CalcTest::Protein), 10.0f);
    EXPECT_EQ(pane()->AnalysesViewButton()->text(), QStringLiteral("All Components"));

    // The user's "Total" tab: the whole recipe.
    TabStrip2 *tabs = pane()->CXTabStrip();
    QTabBar *bar = tabs->findChild<QTabBar *>(QStringLiteral("TabStrip"));
    ASSERT_NE(bar, nullptr);
    const int32_t total = tabs->TabIndexFromKey(QStringLiteral("Total"));
    ASSERT_GE(total, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(total).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(CalcTest::Weight) == 200.0f; }, 1000))
        << Shown(CalcTest::Weight);
    EXPECT_FLOAT_EQ(Shown(CalcTest::Protein), 20.0f);
}

TEST_F(HostedPane, ClickingANutrientsRowMakesItTheGridsSelectedNutrient)
{
    AddFoodRow(CalcTest::Flour, QStringLiteral("Flour"), QStringLiteral("100 g"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return AmountRow(CalcTest::Protein) >= 0; }, 3000));
    const int32_t row = AmountRow(CalcTest::Protein);
    GridView *analyses = pane()->Analyses();
    analyses->ShowCell(row, AnalysisRows::NameCol);
    const QRect cell = analyses->CellRectPixels(row, AnalysisRows::NameCol);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(analyses->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(pane()->NutrientId().ToString(), QString::number(CalcTest::Protein));
    EXPECT_EQ(grid()->Core().Nutrient(), CalcTest::Protein);
}

} // namespace the_analysis_pane_shows_the_recipe_beside_its_grid
