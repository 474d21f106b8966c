// A user's way through the Food/Ingredient Tree, on a fresh copy of the
// standard template with the shipped sample foods and contributions not kept
// by the database's setting: a recipe of milk and egg; View > "&Food/Ingredient
// Tree" says "Recalculating..." while the recipe is calculated once, then the
// window shows the recipe and its two foods, with the toolbar's "Analyses"
// button pressed and the item checked; protein's row clicked in the analysis
// pane shows in the tree 100 ms later, its abbreviation as the header; the window's close box unchecks the item, releases the button and
// stops the recording of contributions.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "links/tree/widgets/XListCtl.h"
#include "links/tree/widgets/XListFrm.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/XList.h"
#include "nutrients/model/Nutrients.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace a_user_sees_what_a_recipe_is_made_of_in_the_food_ingredient_tree {
namespace {

using namespace MainWinDocumentTest;

const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");
constexpr int32_t kProtein = 3;

class IngredientTreeWindow : public ActiveSampleWindow {
protected:
    void SetUp() override
    {
        ActiveSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        // As the database's "Always generate data required to view relationships" off leaves it.
        GenAnalyserDataOn = false;
        IngredientTreeOpen = false;
    }
    void TearDown() override
    {
        ActiveSampleWindow::TearDown();
        GenAnalyserDataOn = true;
        IngredientTreeOpen = false;
    }
    QAction *TreeCommand() const { return window_->Command(QStringLiteral("ViewAnalyser")); }
    QAction *AnalysesButton() const { return window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Analyses")); }
    GridModel &TreeGrid() const { return *window_->TreeWindow()->XListCtl()->Grid()->Model(); }
    QStringList TreeLabels() const
    {
        QStringList labels;
        for (int32_t r = 1; r < TreeGrid().Rows(); ++r)
            labels << TreeGrid().TextMatrix(r, 0);
        return labels;
    }
};

TEST_F(IngredientTreeWindow, TheTreeShowsTheRecipesFoodsAndFollowsTheChosenNutrient)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("MILK AND EGG"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("milk"), kMilk, QStringLiteral("250"));
    if (HasFatalFailure())
        return;
    AddSampleFood(items, 2, QStringLiteral("egg"), kEgg, QStringLiteral("50"));
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Doc()->Analysis()->xlist2()->count(), 0) << "nothing recorded while the setting is off";

    // Each calculation's end, with what the status bar said meanwhile.
    QStringList statusDuringCalculations;
    QObject::connect(Doc(), &CiboluxCC1::AnalysisChanged, window_,
                     [this, &statusDuringCalculations] { statusDuringCalculations << window_->StatusMsg(); });
    emit window_->Menu(QStringLiteral("ViewMenu"))->aboutToShow();
    ASSERT_TRUE(TreeCommand()->isVisible());
    ASSERT_TRUE(TreeCommand()->isEnabled());
    EXPECT_EQ(TreeCommand()->text(), QStringLiteral("&Food/Ingredient Tree"));
    TreeCommand()->trigger();

    EXPECT_EQ(statusDuringCalculations, QStringList{QStringLiteral("Recalculating...")}) << "calculated once";
    EXPECT_EQ(window_->StatusMsg(), QString());
    XListFrm *tree = window_->TreeWindow();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tree));
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("Food/Ingredient Tree"));
    EXPECT_TRUE(TreeCommand()->isChecked());
    EXPECT_TRUE(AnalysesButton()->isChecked());
    EXPECT_TRUE(IngredientTreeOpen);
    EXPECT_EQ(TreeLabels(), (QStringList{QStringLiteral("Milk and egg is composed from:"), kMilk, kEgg}));

    // Protein's row clicked in the analysis pane beside the food items.
    Summaries2 *pane = Doc()->Summaries();
    if (!pane->isVisible())
        window_->AnalysesPaneCmd_Click();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->isVisible(); }, 2000));
    GridModel &table = pane->Table();
    int32_t proteinRow = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int32_t r = 0; r < table.Rows() && proteinRow < 0; ++r)
                if (AnalysisRows::RowCode(table, r) == QLatin1String("N") &&
                    AnalysisRows::CellText(table, r, AnalysisRows::NutIdCol) == QString::number(kProtein))
                    proteinRow = r;
            return proteinRow >= 0;
        },
        3000));
    GridView *analyses = pane->Analyses();
    analyses->ShowCell(proteinRow, AnalysisRows::NameCol);
    const QRect cell = analyses->CellRectPixels(proteinRow, AnalysisRows::NameCol);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(analyses->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());

    IngredientTree::XListCtl *control = tree->XListCtl();
    ASSERT_TRUE(QTest::qWaitFor([control] { return control->Timer()->isActive(); }, 2000))
        << "the grid announces its nutrient, the tree waits 100 ms";
    ASSERT_TRUE(QTest::qWaitFor([control] { return !control->Timer()->isActive(); }, 2000));
    const QString abbreviation = window_->DB()->Nutrients()->Abbreviation(Variant(QString::number(kProtein)));
    EXPECT_EQ(control->NutId(), kProtein);
    EXPECT_EQ(TreeGrid().TextMatrix(0, 1), abbreviation + QLatin1Char(' '));
    EXPECT_FALSE(TreeGrid().RowHidden(0)) << "the header shows the abbreviation";
    EXPECT_FALSE(TreeGrid().ColHidden(1));
    for (int32_t r = 1; r < TreeGrid().Rows(); ++r)
        EXPECT_FALSE(TreeGrid().TextMatrix(r, 1).isEmpty()) << r;

    tree->close();
    EXPECT_EQ(window_->TreeWindow(), nullptr);
    EXPECT_FALSE(TreeCommand()->isChecked());
    EXPECT_FALSE(AnalysesButton()->isChecked());
    EXPECT_FALSE(IngredientTreeOpen) << "contributions are no longer recorded";
}

} // namespace
} // namespace a_user_sees_what_a_recipe_is_made_of_in_the_food_ingredient_tree
