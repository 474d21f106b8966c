// Egg given as a trace on the open recipe's Overrides tab, before the recipe is
// saved, is declared by the recipe's label: over 200 g of an ingredient of the
// user's whose allergens are all No, and over 200 g of one that holds a trace
// of egg itself. Each ingredient is a recipe of a shipped food whose allergens
// the user set with "Set all unknown to No".
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "labelediting/widgets/LabelForm.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/Composition.h"
#include "overrides/NutrientTree.h"
#include "overrides/widgets/Overrides.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>

namespace a_trace_given_on_the_overrides_tab {
namespace {

using namespace MainWinDocumentTest;

constexpr int32_t kEgg = 216;
constexpr NutVal kTrace = -4;
const QString kApples = QStringLiteral("Apples,raw,with skin");

class ATraceOnTheOverridesTab : public ActiveSampleWindow {
protected:
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    Overrides *Pane() const { return Doc()->OverridesGrid(); }
    std::shared_ptr<DocumentClass> Document() const { return Doc()->DocC(); }

    // A new recipe of that name, its first row typed as the user types it.
    void NewRecipe(const QString &name, const QString &search, const QString &food, const QString &quantity)
    {
        ASSERT_NO_FATAL_FAILURE(NewNamed(kRecipe, name));
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), 1, search, food));
        QSignalSpy passes(&Grid()->Core(), &FoodItemsGridCore::AnalysisChanged);
        TypeKeys(quantity);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return passes.count() > 0 && Document()->Analysis()->Weight() > 0; }, 5000));
    }
    // The egg's override as the pane holds it before a save (the pane offers
    // no key for a trace: it comes with stored or imported values), and the
    // total the grid's next pass makes of it.
    void GiveEggAsATrace()
    {
        ClickTab(CiboluxCC1::PaneOverrides);
        ASSERT_TRUE(Pane()->isVisible());
        QSignalSpy passes(&Grid()->Core(), &FoodItemsGridCore::AnalysisChanged);
        Pane()->setNutrientValue(kEgg, -1, kTrace);
        Pane()->Refresh2();
        Pane()->RecalcBoundGrids();
        ASSERT_TRUE(QTest::qWaitFor([&] { return passes.count() > 0; }, 5000));
    }
    // An ingredient of the user's: apples with every allergen set to No, egg
    // then given as a trace where asked; saved.
    void SaveIngredient(const QString &name, bool eggTrace)
    {
        ASSERT_NO_FATAL_FAILURE(NewRecipe(name, QStringLiteral("apples,raw,with"), kApples, QStringLiteral("100 g")));
        ClickTab(CiboluxCC1::PaneOverrides);
        // The egg's Override cell clicked: its picker, with the command, is offered.
        GridView *cells = Pane()->grid();
        int32_t egg = -1;
        for (int32_t r = 1; r < cells->Model()->Rows() && egg < 0; ++r)
            if (cells->Model()->RowData(r).IsNumeric() && cells->Model()->RowData(r).ToInt32() == kEgg)
                egg = r;
        ASSERT_GT(egg, 0);
        cells->ShowCell(egg, NutrientTree::ColOverride);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                          cells->CellRectPixels(egg, NutrientTree::ColOverride).center());
        ASSERT_TRUE(Pane()->YesNoLFTip()->isVisible());
        QPushButton *allNo = Pane()->SetAllergensToNoCmd();
        ASSERT_TRUE(allNo->isEnabled());
        allNo->click();
        if (eggTrace) {
            ASSERT_NO_FATAL_FAILURE(GiveEggAsATrace());
        }
        bool cancel = false;
        saveAs_.cancel = false;
        saveAs_.name = name;
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
    }
    // The label opened from the toolbar over the open recipe.
    void OpenLabel(const QString &shot)
    {
        QAction *button = window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Label"));
        ASSERT_TRUE(button && button->isEnabled());
        QTest::mouseClick(window_->ToolbarNamed(QStringLiteral("Toolbar"))->widgetForAction(button), Qt::LeftButton);
        LabelForm *label = window_->LabelWindow();
        ASSERT_TRUE(label);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(label));
        if (const QString shots = qEnvironmentVariable("CX_TEST_SCREENSHOTS"); !shots.isEmpty()) {
            label->resize(1100, 900);
            QTest::qWait(1500);
            label->grab().save(QDir(shots).filePath(shot));
        }
    }
};

TEST_F(ATraceOnTheOverridesTab, IsDeclaredOverAnAllergenFreeIngredientAndOverATracedOne)
{
    ASSERT_NO_FATAL_FAILURE(SaveIngredient(QStringLiteral("Apple base"), false));
    ASSERT_NO_FATAL_FAILURE(SaveIngredient(QStringLiteral("Apple base traced"), true));

    const struct {
        const char *what;
        const char *search;
        const char *ingredient;
        NutVal eggBefore;
    } cases[] = {
        {"over an allergen-free ingredient", "apple base", "Apple base", -2},
        {"over an ingredient that holds a trace of egg", "apple base tr", "Apple base traced", kTrace},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewRecipe(QStringLiteral("Apple sauce ") + QString::fromUtf8(c.ingredient),
                                          QString::fromUtf8(c.search),
                                          QString::fromUtf8(c.ingredient), QStringLiteral("200 g")));
        EXPECT_EQ(Document()->Analysis()->Nutrient(kEgg), c.eggBefore);
        ASSERT_NO_FATAL_FAILURE(GiveEggAsATrace());
        EXPECT_EQ(Document()->Analysis()->Nutrient(kEgg), kTrace);
        ASSERT_NO_FATAL_FAILURE(OpenLabel(QStringLiteral("trace-label-%1.png").arg(c.eggBefore == kTrace)));

        LabelSpec label;
        label.setDoc(Document());
        EXPECT_EQ(label.ContainsAllergenStatement(false), QStringLiteral("Contains Egg"));
        EXPECT_EQ(label.UnknownAllergens(), QString());
        window_->LabelWindow()->close();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        bool cancel = false;
        saveAs_.cancel = false;
        saveAs_.name = QStringLiteral("Apple sauce ") + QString::fromUtf8(c.ingredient);
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
    }
    // The database with the four recipes, for a look at them in the program.
    if (const QString shots = qEnvironmentVariable("CX_TEST_SCREENSHOTS"); !shots.isEmpty())
        QFile::copy(path_, QDir(shots).filePath(QStringLiteral("trace-recipes.CXB")));
}

} // namespace
} // namespace a_trace_given_on_the_overrides_tab
