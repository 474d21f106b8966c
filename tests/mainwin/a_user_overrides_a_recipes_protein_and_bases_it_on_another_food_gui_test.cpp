// The Overrides tab on a copy of the standard template with the shipped sample
// foods: a new recipe of one sample food; Protein's Override cell, "12.5", Enter;
// the recalculated Result reads 12.500; Ctrl+S; opened again, Protein shows 12.5
// and the weight row 100; "Other item..." in "Base analysis on:" asks the food
// picker, and the sample food chosen there becomes the mapped entry.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "mainwin/MainWin.h"
#include "overrides/NutrientTree.h"
#include "overrides/widgets/Overrides.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/widgets/GridView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

namespace a_user_overrides_a_recipes_protein {
namespace {

using namespace MainWinDocumentTest;
using NutrientTree::ColOverride;
using NutrientTree::ColResult;

constexpr int32_t kProtein = 3;
const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");

// The picker as a user answers it: the sample food of that name chosen.
class ChoosingPicker : public FoodPicker {
public:
    explicit ChoosingPicker(QString key) : key_(std::move(key)) {}
    QString GetFoodID(DBCC *, const QString &, const QString &key, const QString &, int32_t) override
    {
        askedKey = key;
        ++calls;
        return key_;
    }
    QString askedKey;
    int calls = 0;

private:
    QString key_;
};

class OverridesTab : public ActiveSampleWindow {
protected:
    void TearDown() override
    {
        SetFoodPicker(nullptr);
        ActiveSampleWindow::TearDown();
    }
    Overrides *Pane() const { return Doc()->OverridesGrid(); }
    GridView *Cells() const { return Pane()->grid(); }
    int32_t RowOf(int32_t id) const
    {
        GridModel *model = Cells()->Model();
        for (int32_t r = 1; r < model->Rows(); ++r)
            if (model->RowData(r).IsNumeric() && model->RowData(r).ToInt32() == id)
                return r;
        return -1;
    }
};

TEST_F(OverridesTab, AProteinOverrideIsSavedAndTheRecipeCanBeBasedOnASampleFood)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Egg with my protein"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("egg"), kEgg, QStringLiteral("100"));
    if (HasFatalFailure())
        return;

    ClickTab(CiboluxCC1::PaneOverrides);
    ASSERT_TRUE(Pane()->isVisible());
    const int32_t protein = RowOf(kProtein);
    ASSERT_GT(protein, 0);
    Cells()->ShowCell(protein, ColOverride);
    QTest::mouseClick(Cells()->viewport(), Qt::LeftButton, {}, Cells()->CellRectPixels(protein, ColOverride).center());
    TypeKeys(QStringLiteral("12.5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cells()->Model()->TextMatrix(protein, ColOverride), QStringLiteral("12.5"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Cells()->Model()->TextMatrix(protein, ColResult) == QStringLiteral("12.500"); }, 5000))
        << Cells()->Model()->TextMatrix(protein, ColResult).toStdString();

    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew()) << "Ctrl+S saved the named recipe";
    EXPECT_FALSE(Doc()->Dirty());
    const int32_t saved = Doc()->docid();
    const QString eggKey = items->Core().foodid(1);
    ASSERT_FALSE(eggKey.isEmpty());

    // Opened again: the override and the weight it refers to came back from the store.
    bool opened = false;
    window_->OpenDocument(saved, opened);
    ASSERT_TRUE(opened);
    ClickTab(CiboluxCC1::PaneOverrides);
    ASSERT_GT(RowOf(kProtein), 0);
    EXPECT_EQ(Cells()->Model()->TextMatrix(RowOf(kProtein), ColOverride), QStringLiteral("12.5"));
    ASSERT_GT(RowOf(0), 0);
    EXPECT_EQ(Cells()->Model()->TextMatrix(RowOf(0), ColOverride), QStringLiteral("100"));
    EXPECT_FALSE(Pane()->Dirty());

    // "Other item..." asks the picker; the sample food chosen becomes the mapped entry.
    auto picker = std::make_shared<ChoosingPicker>(eggKey);
    SetFoodPicker(picker);
    QComboBox *methods = Pane()->CalcMethods();
    ASSERT_TRUE(methods->isVisible());
    methods->setCurrentIndex(methods->findText(QStringLiteral("Other item...")));
    EXPECT_EQ(picker->calls, 1);
    EXPECT_EQ(picker->askedKey, QStringLiteral("Default"));
    EXPECT_EQ(methods->currentIndex(), methods->count() - 1);
    EXPECT_TRUE(methods->currentText().startsWith(kEgg)) << methods->currentText().toStdString();
    EXPECT_EQ(Doc()->Doc()->DataProperty(QStringLiteral("MapToID")).ToString(), eggKey);
    EXPECT_EQ(Doc()->Doc()->DataProperty(QStringLiteral("CalcMethod")).ToInt32(), 1);
}

} // namespace
} // namespace a_user_overrides_a_recipes_protein
