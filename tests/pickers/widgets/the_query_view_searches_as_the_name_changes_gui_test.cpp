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
#include "ui/controls/NutrientChooserPort.h"
#include "ui/controls/TextBox2.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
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

TEST_F(QueryView, TheNameBoxsArrowKeysMoveTheListAndStopAtItsEnds)
{
    Type(QStringLiteral("apple"));
    ASSERT_EQ(view->FoodsLB()->ListCount(), 4);
    const struct {
        int32_t from;
        Qt::Key key;
        int32_t to;
    } cases[] = {{1, Qt::Key_Down, 2}, {3, Qt::Key_Down, 3}, {2, Qt::Key_Up, 1},
                 {1, Qt::Key_Up, 1},   {1, Qt::Key_PageDown, 3}, {3, Qt::Key_PageUp, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(int(c.key));
        view->FoodsLB()->setListIndex(c.from);
        QTest::keyClick(view->NameBox()->Box(), c.key);
        EXPECT_EQ(view->FoodsLB()->ListIndex(), c.to);
        EXPECT_EQ(view->NameBox()->Text(), QStringLiteral("apple"));
    }
}

TEST_F(QueryView, ANutrientRowNamesTheColumnsAndTheIngredientListRowLeavesThem)
{
    Type(QStringLiteral("apple"));
    view->FoodsLB()->setListIndex(1);
    // The choice reaches the view once the list's row change has settled.
    EXPECT_TRUE(WaitFor([&] { return view->AnalysisLabel()->Caption() == view->FoodsLB()->FoodName(); }));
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

// The chooser as the user answers it: a nutrient, or Cancel.
class ScriptedChooser : public NutrientChooserPort {
public:
    ScriptedChooser(int32_t id, bool cancel, bool &excludedRatios) : id_(id), cancel_(cancel), excluded_(excludedRatios) {}
    void SelectNutrient(const NutrientsRef &, bool excludeRatios) override { excluded_ = excludeRatios; }
    bool Cancelled() const override { return cancel_; }
    int32_t NutId() const override { return cancel_ ? 0 : id_; }

private:
    int32_t id_;
    bool cancel_;
    bool &excluded_;
};

TEST_F(QueryView, OtherNutrientTakesTheChoosersAnswerAndCancelLeavesTheColumns)
{
    const NutrientsRef nutrients = db->DBClass()->Nutrients();
    ASSERT_TRUE(nutrients && nutrients->Exists(QStringLiteral("3")));
    const struct {
        bool cancel;
        const char *nutrient;
    } cases[] = {{false, "3"}, {true, "3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cancel);
        bool excluded = false;
        const NutrientChooserMaker before = SetNutrientChooserMaker([&](QWidget *) {
            return std::make_unique<ScriptedChooser>(3, c.cancel, excluded);
        });
        ASSERT_TRUE(view->BuildNutrientsMenu());
        QAction *other = view->NutrientsMenu()->findChild<QAction *>(QStringLiteral("OtherNutrientCmd"));
        ASSERT_TRUE(other);
        other->trigger();
        SetNutrientChooserMaker(before);
        EXPECT_TRUE(excluded) << "the energy and P:M:S ratios are left out";
        EXPECT_EQ(view->FoodsLB()->Nutrient(), QLatin1String(c.nutrient));
        EXPECT_EQ(view->NutrientBtn()->text(),
                  QString(nutrients->Item(QStringLiteral("3"))->FullName).replace(QStringLiteral("&"), QStringLiteral("&&")));
    }
}

TEST_F(QueryView, WithoutAnOpenDatabaseTheViewEmptiesItsListsAndDoesNothingElse)
{
    ASSERT_EQ(view->DataSources()->ListCount(), 1);
    DBCC closed(&form);
    view->Init(&closed, nullptr, nullptr);
    EXPECT_EQ(view->DataSources()->ListCount(), 0);
    EXPECT_EQ(view->ActiveDB(), nullptr);
    EXPECT_EQ(GlobalX::RecordedMessages().size(), 0u);
}

} // namespace
} // namespace TheQueryViewSearchesAsTheNameChangesTest
