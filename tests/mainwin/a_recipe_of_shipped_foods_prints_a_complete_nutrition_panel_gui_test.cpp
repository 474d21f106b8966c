// The main job on the shipped foods, on a fresh copy of the standard template:
// a recipe of 250 g whole milk, 20 g butter and "1 large" egg typed into its
// grid, a serve of 160 g (2 serves) typed into its serves box, saved, and its label opened from
// the toolbar. The panel's energy, protein, fat, saturated fat, carbohydrate,
// sugars and sodium per serve and per 100 g are those worked by hand from the
// release's figures, and the allergens the release does not state are listed
// as of unknown status.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReportFakes.h"
#include "SampleFoodRows.h"
#include "tests/reports/widgets/ViewerTexts.h"

#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "labelediting/widgets/LabelForm.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/Composition.h"
#include "reports/PrinterCatalogue.h"
#include "reports/widgets/CXReportsCtl.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolBar>

namespace a_recipe_of_shipped_foods_prints_a_complete_nutrition_panel_gui_test {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

const QString kRecipeName = QStringLiteral("Custard base");

class TheShippedFoodsPanel : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(catalogue_);
        ShippedSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        ShowActive();
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        SetPrinterCatalogue(nullptr);
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }

    // The food typed into the row's Food cell, its hit taken, then the quantity
    // typed and Enter.
    void AddByKeys(int32_t row, const QString &search, const QString &name, const QString &quantity)
    {
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, search, name));
        TypeKeys(quantity);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_FALSE(Grid()->Core().FoodQty(row).isEmpty()) << quantity.toStdString();
    }
    float RowGrams(int32_t row) const
    {
        const auto &rows = Grid()->Core().RowCompositions;
        return row < int32_t(rows.size()) && rows[size_t(row)] ? rows[size_t(row)]->Weight() : -99.0f;
    }
    QAction *LabelButton() const { return window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Label")); }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
};

// Worked by hand from the release's figures per 100 g (sampledata/usda-sr28):
//   whole milk 01077: protein 3.15, fat 3.25, saturated 1.865, by difference
//     4.80, sugars 5.05, sodium 43 mg;
//   butter 01001: protein 0.85, fat 81.11, saturated 51.368, by difference
//     0.06, sugars 0.06, sodium 643 mg;
//   egg 01123: protein 12.56, fat 9.51, saturated 3.126, by difference 0.72,
//     sugars 0.37, sodium 142 mg; no food has fibre or alcohol.
// The recipe, 2.5 x milk + 0.2 x butter + 0.5 x egg = 320 g:
//   protein 14.325, fat 29.102, saturated 16.4991, carbohydrate 12.372,
//   sugars 12.822, sodium 307.1 mg, energy 17 x 14.325 + 37 x 29.102 +
//   17 x 12.372 = 1530.623 kJ (365.65 Cal).
// A serve is half of it, 100 g is 100/320 of it. Each text is the unrounded
// value rounded once at the label's places (3 figures, at most one decimal,
// none above 100, none for sodium).
struct PanelRow {
    int32_t id;
    const char *name;
    double perServe;
    const char *perServeText;
    double per100g;
    const char *per100gText;
};
const PanelRow kPanel[] = {
    {112, "energy", 765.31, "765kJ (183Cal)", 478.32, "478kJ (114Cal)"},
    {3, "protein", 7.1625, "7.2g", 4.4766, "4.5g"},
    {4, "fat", 14.551, "14.6g", 9.0944, "9.1g"},
    {8, "saturated fat", 8.2496, "8.2g", 5.1560, "5.2g"},
    {110, "carbohydrate", 6.186, "6.2g", 3.8663, "3.9g"},
    {27, "sugars", 6.411, "6.4g", 4.0069, "4.0g"},
    {18, "sodium", 153.55, "154mg", 95.969, "96mg"},
};

TEST_F(TheShippedFoodsPanel, TheLabelOfMilkButterAndAnEggShowsTheHandWorkedPanelAndUnknownAllergens)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Doc()->NameBox()->hasFocus(); }, 2000));
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), kRecipeName);
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));

    AddByKeys(1, QStringLiteral("milk,whole,3.25"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
              QStringLiteral("250 g"));
    AddByKeys(2, QStringLiteral("butter,salted"), QStringLiteral("Butter,salted"), QStringLiteral("20 g"));
    AddByKeys(3, QStringLiteral("egg,whole,raw"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("1 large"));
    if (HasFatalFailure())
        return;
    const float grams[] = {250, 20, 50};
    for (int32_t row = 1; row <= 3; ++row)
        EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(RowGrams(row) - grams[row - 1]) < 0.01f; }, 3000))
            << row << ": " << RowGrams(row);

    const std::shared_ptr<DocumentClass> document = Doc()->DocC();
    ASSERT_TRUE(document);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(document->Analysis()->Weight() - 320) < 0.01f; }, 5000))
        << document->Analysis()->Weight();

    // A serve of 160 g, typed into the serves box: two serves of the 320 g.
    auto *serves = Grid()->findChild<QLineEdit *>(QStringLiteral("Serves"));
    ASSERT_TRUE(serves);
    QTest::mouseClick(serves, Qt::LeftButton);
    serves->selectAll();
    QTest::keyClicks(serves, QStringLiteral("160"));
    QTest::keyClick(serves, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(document->ServeWt() - 160) < 0.01f; }, 3000))
        << document->ServeWt();
    EXPECT_NEAR(document->NumberOfServes(), 2, 0.001);

    saveAs_.cancel = false;
    saveAs_.name = kRecipeName;
    window_->Save(cancel);
    ASSERT_FALSE(cancel);

    ASSERT_TRUE(LabelButton() && LabelButton()->isEnabled());
    QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
    QTest::mouseClick(bar->widgetForAction(LabelButton()), Qt::LeftButton);
    LabelForm *labelWindow = window_->LabelWindow();
    ASSERT_TRUE(labelWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(labelWindow));
    const QStringList shown = ReportTest::ViewerTexts(labelWindow->CXReport());
    // A picture of the label as the user sees it, where one is asked for.
    if (const QString shots = qEnvironmentVariable("CX_TEST_SCREENSHOTS"); !shots.isEmpty()) {
        labelWindow->resize(1100, 900);
        QTest::qWait(200);
        labelWindow->grab().save(QDir(shots).filePath(QStringLiteral("shipped-foods-label.png")));
    }

    LabelSpec label;
    label.setDoc(document);
    for (const PanelRow &row : kPanel) {
        SCOPED_TRACE(row.name);
        const auto analysis = document->Analysis();
        EXPECT_NEAR(analysis->Nutrient(row.id) / 2, row.perServe, 0.005 * row.perServe);
        EXPECT_EQ(label.NutrientPerServeValue2(row.id).toStdString(), row.perServeText);
        EXPECT_EQ(label.NutrientPer100gValue2(row.id).toStdString(), row.per100gText);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.perServeText))) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.per100gText)));
    }
    // The release states no allergens: every one the label lists is of unknown status.
    EXPECT_EQ(label.ContainsAllergenStatement(false), QString());
    const QString unknown = label.UnknownAllergens();
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("Unknown status: "), Qt::CaseInsensitive)) << unknown.toStdString();
    EXPECT_TRUE(unknown.contains(QStringLiteral("Milk"), Qt::CaseInsensitive)) << unknown.toStdString();
    EXPECT_TRUE(unknown.contains(QStringLiteral("Egg"), Qt::CaseInsensitive)) << unknown.toStdString();
}

} // namespace
} // namespace a_recipe_of_shipped_foods_prints_a_complete_nutrition_panel_gui_test
