// The analysis pane as the document editor hosts it: once a food row is added
// and the food-items grid has recalculated, the pane beside it shows the
// recipe's weight and protein; a click on a nutrient's row makes it the grid's
// selected-nutrient column.
#include "EditorFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "nutrients/model/NutList.h"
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

// The ingredient list of the grid's recipe, by weight; a click on an
// ingredient makes the grid leave its nutrient column and shade the rows that
// hold that ingredient.
TEST_F(HostedPane, TheIngredientListSharesTheRecipesWeightAndAClickNamesTheGridsColumn)
{
    AddStored(9504, {{CalcTest::Flour, QStringLiteral("200 g")}, {CalcTest::Milk, QStringLiteral("100 g")}});
    Reread();
    ASSERT_NO_FATAL_FAILURE(Open(9504));
    pane()->setView(Summaries2::IngredientListView);
    ASSERT_TRUE(QTest::qWaitFor([this] { return table().Rows() == 2; }, 3000)) << table().Rows();
    QTest::qWait(60);
    ASSERT_EQ(table().Rows(), 2);
    EXPECT_EQ(AnalysisRows::RowCode(table(), 0), QStringLiteral("ILIST"));
    EXPECT_NEAR(table().RowData(0).ToSingle(), 66.67f, 0.01f);
    EXPECT_NEAR(table().RowData(1).ToSingle(), 33.33f, 0.01f);
    const QString first = table().TextMatrix(0, AnalysisRows::NameCol).trimmed();
    EXPECT_TRUE(first.contains(QStringLiteral("Flour"), Qt::CaseInsensitive)) << first.toStdString();

    GridView *analyses = pane()->Analyses();
    const QRect cell = analyses->CellRectPixels(1, AnalysisRows::NameCol);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(analyses->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(pane()->NutrientId().ToInt32(), -2);
    // The grid takes -2 as its ingredient-list column: no nutrient's column.
    EXPECT_LT(grid()->Core().Nutrient(), 0);
    // The grid shades the rows that hold that ingredient.
    const QColor shaded(200, 200, 150);
    EXPECT_EQ(grid()->Core().Grid().CellBackColor(2, FoodItemsGridCore::Food), shaded);
    EXPECT_NE(grid()->Core().Grid().CellBackColor(1, FoodItemsGridCore::Food), shaded);
}

// Looking at the label views of an opened recipe changes neither its label
// list nor its modified flag.
TEST_F(HostedPane, TheLabelViewsLeaveTheOpenedRecipeUnchanged)
{
    AddStored(9505, {{CalcTest::Flour, QStringLiteral("100 g")}});
    Reread();
    ASSERT_NO_FATAL_FAILURE(Open(9505));
    (void)QTest::qWaitFor([this] { return !grid()->IsRecalculating() && !pane()->FullRefreshPending(); }, 3000);
    editor->setDirty(false);
    const std::shared_ptr<NutList> labels = doc()->Doc()->NutLabelDefs();
    const int32_t listed = labels ? labels->count() : 0;
    for (int32_t view : {Summaries2::LabelView, Summaries2::DailyIntakesView}) {
        pane()->setView(view);
        pane()->Refresh2(true);
        QTest::qWait(80);
        EXPECT_TRUE(table().Rows() > 3) << view;
        const std::shared_ptr<NutList> now = doc()->Doc()->NutLabelDefs();
        EXPECT_EQ(now ? now->count() : 0, listed) << view;
        EXPECT_FALSE(editor->Dirty()) << view;
    }
}

// The editor opens each document as the main window asks it to: a recipe and a
// food record each come back on the view last chosen for their kind.
TEST_F(HostedPane, EachKindOfDocumentOpensOnTheViewLastChosenForIt)
{
    AddStored(9502, {{CalcTest::Flour, QStringLiteral("100 g")}});
    AddStored(9503, {{CalcTest::Flour, QStringLiteral("100 g")}}, 2);
    Reread();
    const auto settle = [this] {
        (void)QTest::qWaitFor([this] { return !grid()->IsRecalculating() && !pane()->FullRefreshPending(); }, 3000);
        QTest::qWait(60);
    };
    const auto tabKeys = [this] {
        QStringList keys;
        for (int16_t i = 0; i < pane()->CXTabStrip()->TabCount(); ++i)
            keys << pane()->CXTabStrip()->TabKey(i);
        return keys;
    };

    ASSERT_NO_FATAL_FAILURE(Open(9502));
    settle();
    pane()->setView(Summaries2::LabelView);
    settle();
    ASSERT_EQ(pane()->AnalysesViewButton()->text(), QStringLiteral("Label"));

    ASSERT_NO_FATAL_FAILURE(Open(9503));
    settle();
    EXPECT_EQ(tabKeys(), QStringList({"AvgDay", "1MJ"}));
    EXPECT_EQ(pane()->View(), Summaries2::GeneralView);
    EXPECT_EQ(pane()->AnalysesViewButton()->text(), QStringLiteral("General"));
    pane()->setView(Summaries2::GoalsView);
    settle();

    ASSERT_NO_FATAL_FAILURE(Open(9502));
    settle();
    EXPECT_EQ(pane()->View(), Summaries2::LabelView);
    EXPECT_EQ(pane()->AnalysesViewButton()->text(), QStringLiteral("Label"));
    EXPECT_EQ(tabKeys(), QStringList({"100g", "1MJ", "Total"}));

    ASSERT_NO_FATAL_FAILURE(Open(9503));
    settle();
    EXPECT_EQ(pane()->View(), Summaries2::GoalsView);
    EXPECT_EQ(pane()->AnalysesViewButton()->text(), QStringLiteral("Goals"));
    QTest::mouseClick(pane()->NextViewButton(), Qt::LeftButton);
    EXPECT_EQ(pane()->AnalysesViewButton()->text(), QStringLiteral("Food List"));
}

} // namespace the_analysis_pane_shows_the_recipe_beside_its_grid
