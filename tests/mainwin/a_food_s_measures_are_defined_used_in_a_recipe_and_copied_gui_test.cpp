// A user's way through a food's measures on a fresh copy of the standard
// template with the shipped sample foods: a Cup typed on a new food's measures
// tab and saved with Ctrl+S, offered and used by a recipe made from the food,
// then kept from a rename; and "Copy Measures From..." taking the sample
// butter's measures.
#include "../exchange/sample/ShippedSampleWindow.h"

#include "../common/CommonTestSupport.h"
#include "document/grid/FoodItemsEditPorts.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "measures/widgets/MeasuresDefinitionGrid.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace a_food_s_measures_are_defined_used_in_a_recipe_and_copied_gui_test {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

// The sample's salted butter.
const QString kButter = QStringLiteral("1028:1001");

class PickButter : public FoodPicker {
public:
    QString GetFoodID(DBCC *, const QString &caption, const QString &, const QString &, int32_t) override
    {
        captions << caption;
        return kButter;
    }
    QStringList captions;
};

class AFoodsMeasures : public ShippedSampleWindow {
protected:
    void TearDown() override
    {
        SetFoodPicker(nullptr);
        ShippedSampleWindow::TearDown();
    }
    void Type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    MeasuresDefinitionGrid *Tab() { return Doc()->MeasuresCC(); }
    QString TabCell(int32_t row, int32_t col) { return Tab()->Grid()->Model()->TextMatrix(row, col); }
    void DoubleClickName(int32_t row)
    {
        GridView *grid = Tab()->Grid();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(row, 1).center());
    }
};

TEST_F(AFoodsMeasures, ACupIsDefinedUsedByARecipeKeptFromARenameAndReplacedByTheButtersMeasures)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);

    // The new food's measures tab: Cup, 250 g.
    NewNamed(kFood, QStringLiteral("Shortbread"));
    ClickTab(CiboluxCC1::PaneMeasures);
    ASSERT_TRUE(Tab()->isVisible());
    DoubleClickName(1);
    ASSERT_TRUE(Tab()->Grid()->IsEditing());
    Type(QStringLiteral("Cup"));
    Press(Qt::Key_Return);
    Type(QStringLiteral("250"));
    Press(Qt::Key_Return);
    EXPECT_EQ(TabCell(1, 1), QStringLiteral("Cup"));
    EXPECT_EQ(TabCell(1, 2), QStringLiteral("250"));
    EXPECT_EQ(Tab()->Grid()->Model()->Col(), 3) << "Enter walks on to the description";
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew()) << "Ctrl+S saved the named food";
    const int32_t food = Doc()->docid();
    QStringList names;
    QVector<float> weights;
    window_->DB()->DBClass()->GetMeasureList(QString::number(food), names, weights);
    ASSERT_TRUE(names.contains(QStringLiteral("Cup"))) << names.join("|").toStdString();
    EXPECT_EQ(weights[names.indexOf(QStringLiteral("Cup"))], 250.0f);

    // A recipe made from it: the Quantity column offers the cup, and 2 Cup is saved.
    NewNamed(kRecipe, QStringLiteral("Shortbread tray"));
    ClickTab(1);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(items->isVisible());
    QTest::mouseClick(items->Grid()->viewport(), Qt::LeftButton, {},
                      items->Grid()->CellRectPixels(1, Column::Food).center());
    Type(QStringLiteral("Shortb"));
    Press(Qt::Key_Return);
    ASSERT_EQ(items->Core().FoodName(1), QStringLiteral("Shortbread"));
    ASSERT_EQ(items->Core().Model().Col(), Column::Quantity);
    Type(QStringLiteral("2 Cup"));
    const auto lists = items->findChildren<QWidget *>();
    GridMeasuresList *offered = nullptr;
    for (QWidget *w : lists)
        if (auto *list = dynamic_cast<GridMeasuresList *>(w); list && list->Visible())
            offered = list;
    ASSERT_NE(offered, nullptr) << "a measures list under the Quantity cell";
    // The picker rebuilds its rows a moment after the last key.
    EXPECT_TRUE(QTest::qWaitFor([offered] { return offered->Measures().contains(QStringLiteral("Cup")); }, 3000))
        << offered->Measures().join("|").toStdString();
    Press(Qt::Key_Return);
    EXPECT_EQ(items->Core().FoodQty(1), QStringLiteral("2 Cup"));
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew());
    const int32_t recipe = Doc()->docid();
    EXPECT_NE(recipe, food);

    // Back on the food: its Cup is in use and keeps its name.
    Doc()->OpenDoc(food, false);
    ASSERT_EQ(Doc()->docid(), food);
    ClickTab(CiboluxCC1::PaneMeasures);
    ASSERT_EQ(TabCell(1, 1), QStringLiteral("Cup"));
    EXPECT_TRUE(Tab()->InfoBox()->text().contains(QStringLiteral("Shortbread tray")))
        << Tab()->InfoBox()->text().toStdString();
    DoubleClickName(1);
    EXPECT_FALSE(Tab()->Grid()->IsEditing());
    EXPECT_EQ(Tab()->InfoBox()->text(), QStringLiteral("Cannot rename this measure: it is already in use."));
    EXPECT_EQ(Tab()->InfoBox()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // "Copy Measures From..." with the sample butter chosen in the picker.
    auto picker = std::make_shared<PickButter>();
    SetFoodPicker(picker);
    QTest::mouseClick(Tab()->CopyFromCmd(), Qt::LeftButton);
    EXPECT_EQ(picker->captions, QStringList({QStringLiteral("Copy Measures From")}));
    QStringList copied;
    for (int32_t row = 1; !TabCell(row, 1).isEmpty(); ++row)
        copied << TabCell(row, 1) + QStringLiteral("=") + TabCell(row, 2);
    copied.sort();
    EXPECT_EQ(copied, QStringList({QStringLiteral("cup=227"), QStringLiteral("pat (1\" sq, 1/3\" high)=5"),
                                   QStringLiteral("stick=113"), QStringLiteral("tbsp=14.2")}))
        << copied.join("|").toStdString();
    EXPECT_TRUE(Doc()->Dirty());
}

} // namespace
} // namespace a_food_s_measures_are_defined_used_in_a_recipe_and_copied_gui_test
