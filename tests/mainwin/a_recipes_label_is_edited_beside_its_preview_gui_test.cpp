// A user's way to a recipe's food label, on a fresh copy of the standard
// template with the shipped sample foods and a fake printer catalogue: a saved
// recipe of milk and butter; the toolbar's "Label" opens the label window on
// "General", captioned with the recipe's name, its preview showing the food
// label; three letters typed as the label's name are written once when the
// write timer fires and the preview follows; F7 on the window closes it and the
// command's check mark and button go off.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReportFakes.h"
#include "tests/reports/widgets/ViewerTexts.h"
#include "SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "labelediting/widgets/EditLabelsUserControl.h"
#include "labelediting/widgets/LabelForm.h"
#include "reports/PrinterCatalogue.h"
#include "reports/surface/KeptPage.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace a_recipes_label_is_edited_beside_its_preview_gui_test {
namespace {

using namespace MainWinDocumentTest;

const QString kRecipeName = QStringLiteral("Milk and butter");

class ARecipesLabel : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(catalogue_);
        ShippedSampleWindow::SetUp();
        ShowActive();
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        SetPrinterCatalogue(nullptr);
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    void SaveRecipeOfTwoFoods()
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), kRecipeName);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        AddSampleFood(Grid(), 1, QStringLiteral("milk"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
                      QStringLiteral("200"));
        AddSampleFood(Grid(), 2, QStringLiteral("butter"), QStringLiteral("Butter,salted"), QStringLiteral("10"));
        saveAs_.cancel = false;
        saveAs_.name = kRecipeName;
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
        ASSERT_FALSE(Doc()->isnew());
    }
    QAction *LabelButton() const { return window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Label")); }
    QAction *ViewReports() const { return window_->Command(QStringLiteral("ViewReports")); }
    // The texts of the label as the preview's renderer in use drew it.
    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
};

TEST_F(ARecipesLabel, TheToolbarsLabelOpensTheWindowWhoseNameTypingIsWrittenOnceAndF7ClosesIt)
{
    SaveRecipeOfTwoFoods();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(LabelButton());
    ASSERT_TRUE(LabelButton()->isEnabled());
    QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
    QTest::mouseClick(bar->widgetForAction(LabelButton()), Qt::LeftButton);
    LabelForm *label = window_->LabelWindow();
    ASSERT_TRUE(label);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(label));
    EXPECT_EQ(label->windowTitle(), kRecipeName + QStringLiteral(" label"));
    EXPECT_TRUE(ViewReports()->isChecked());
    EXPECT_TRUE(LabelButton()->isChecked());
    EditLabelsUserControl *pane = label->EditLabels();
    EXPECT_EQ(pane->Tabs()->tabText(pane->Tabs()->currentIndex()), QStringLiteral("General"));
    EXPECT_FALSE(pane->Timer()->isActive()) << "opening writes nothing";
    const QStringList before = ReportTest::ViewerTexts(label->CXReport());
    EXPECT_TRUE(before.join(QLatin1Char('|')).contains(QStringLiteral("NUTRITION INFORMATION"), Qt::CaseInsensitive))
        << before.join(QLatin1Char('|')).toStdString();

    QSignalSpy analysis(Doc(), &CiboluxCC1::AnalysisChanged);
    QLineEdit *name = pane->LabelNameBox();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Dew"));
    EXPECT_EQ(Doc()->LabelName(), QString()) << "not before the timer";
    EXPECT_EQ(analysis.count(), 0);
    QMetaObject::invokeMethod(pane->Timer(), "timeout");
    EXPECT_EQ(Doc()->LabelName(), QStringLiteral("Dew"));
    EXPECT_FALSE(pane->Timer()->isActive()) << "written once";
    EXPECT_GT(analysis.count(), 0);
    const QStringList after = ReportTest::ViewerTexts(label->CXReport());
    EXPECT_TRUE(after.contains(QStringLiteral("Dew"))) << after.join(QLatin1Char('|')).toStdString();

    label->activateWindow();
    label->setFocus();
    QTest::keyClick(label, Qt::Key_F7);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_->LabelWindow(), nullptr);
    EXPECT_FALSE(ViewReports()->isChecked());
    EXPECT_FALSE(LabelButton()->isChecked());
}

} // namespace
} // namespace a_recipes_label_is_edited_beside_its_preview_gui_test
