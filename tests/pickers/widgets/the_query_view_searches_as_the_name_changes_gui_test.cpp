// The Query view on screen: typing a name searches the ticked data sources, a
// change of letter case alone does not search again, a click on a hit shows its
// name over its analysis, and a nutrient row of the analysis names the value
// columns while the ingredient-list row leaves the button and the columns alone.
#include "PickerFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "foods/widgets/FoodList2.h"
#include "pickers/widgets/DatasourceSelListBox2.h"
#include "pickers/widgets/QueryCtrl.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/TextBox2.h"
#include "ui/grid/widgets/GridView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace TheQueryViewSearchesAsTheNameChangesTest {
namespace {

using namespace PickerTest;

constexpr int32_t kOrchard = 31;

class QueryView : public PickerMachine {
protected:
    void SetUp() override
    {
        PickerMachine::SetUp();
        std::vector<RegistryTest::Food> apples;
        for (int32_t i = 1; i <= 3; ++i)
            apples.push_back(RegistryTest::Plain(QStringLiteral("Apple %1").arg(i), i, {{3, 10.0f * i}, {4, 1.0f}}));
        OpenWith({{kOrchard, QStringLiteral("Orchard"), apples}}, {kOrchard});
        view = new QueryCtrl(&form);
        view->LoadProperties(PropertyBag());
        view->setGeometry(0, 0, 1000, 600);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        view->Init(db, nullptr, nullptr);
    }
    void Type(const QString &text)
    {
        // The box clears its grey prompt when it takes the focus, as a click gives it.
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QLineEdit *box = view->NameBox()->Box();
        if (!box->hasFocus()) {
            QTest::mouseClick(box, Qt::LeftButton);
            box->setFocus();
        }
        box->end(false);
        QTest::keyClicks(view->NameBox()->Box(), text);
        view->FoodsLB()->FlushPendingSearch();
    }

    QueryCtrl *view = nullptr;
};

TEST_F(QueryView, ACaseOnlyChangeOfTheNameDoesNotSearchAgain)
{
    ASSERT_EQ(view->DataSources()->ListCount(), 1);
    EXPECT_TRUE(view->DataSources()->Selected(0)) << "the database's food-selection data source, on first use";
    Type(QStringLiteral("apple"));
    EXPECT_EQ(view->FoodsLB()->Filter(), QStringLiteral("apple"));
    EXPECT_EQ(view->FoodsLB()->ListCount(), 4) << "the header and three apples";

    QLineEdit *box = view->NameBox()->Box();
    box->setSelection(0, 1);
    QTest::keyClicks(box, QStringLiteral("A"));
    ASSERT_EQ(view->NameBox()->Text(), QStringLiteral("Apple"));
    EXPECT_EQ(view->FoodsLB()->Filter(), QStringLiteral("apple")) << "no new search";

    Type(QStringLiteral(" 2"));
    EXPECT_EQ(view->FoodsLB()->Filter(), QStringLiteral("Apple 2"));
}

TEST_F(QueryView, ANutrientRowNamesTheColumnsAndTheIngredientListRowLeavesThem)
{
    Type(QStringLiteral("apple"));
    view->FoodsLB()->setListIndex(1);
    EXPECT_EQ(view->AnalysisLabel()->Caption(), view->FoodsLB()->FoodName());
    EXPECT_TRUE(view->AnalysisLabel()->Caption().startsWith(QStringLiteral("Apple")));

    GridModel *table = view->Analysis()->Analyses()->Model();
    // The pane fills its rows on its own timer.
    ASSERT_TRUE(WaitFor([&] { return table->Rows() > 5; }));
    const NutrientsRef nutrients = db->DBClass()->Nutrients();
    int32_t nutrientRow = -1;
    int32_t otherRow = -1;
    for (int32_t r = table->FixedRows(); r < table->Rows(); ++r) {
        bool numeric = false;
        const int32_t id = AnalysisRows::CellText(*table, r, AnalysisRows::NutIdCol).trimmed().toInt(&numeric);
        if (numeric && id > 0 && nutrients->Exists(QString::number(id))) {
            if (nutrientRow < 0)
                nutrientRow = r;
            else if (otherRow < 0)
                otherRow = r;
        }
    }
    ASSERT_GE(otherRow, 0) << "the analysis lists nutrients";
    const QString id = AnalysisRows::CellText(*table, nutrientRow, AnalysisRows::NutIdCol).trimmed();
    table->SetRow(nutrientRow);
    EXPECT_EQ(view->FoodsLB()->Nutrient(), id);
    EXPECT_EQ(view->NutrientBtn()->text(), nutrients->Item(id)->FullName.replace(QStringLiteral("&"), QStringLiteral("&&")));

    const QString caption = view->NutrientBtn()->text();
    const QRect button = view->NutrientBtn()->geometry();
    table->SetTextMatrix(otherRow, AnalysisRows::CodeCol, QStringLiteral("ILIST"));
    table->SetRow(otherRow);
    EXPECT_EQ(view->Analysis()->NutrientId().ToInt32(), -2);
    EXPECT_EQ(view->NutrientBtn()->text(), caption);
    EXPECT_EQ(view->NutrientBtn()->geometry(), button);
    EXPECT_EQ(view->FoodsLB()->Nutrient(), id);
}

} // namespace
} // namespace TheQueryViewSearchesAsTheNameChangesTest
