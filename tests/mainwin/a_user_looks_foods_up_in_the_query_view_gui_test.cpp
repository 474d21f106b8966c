// A user's way through the Query view, on a fresh copy of the standard template
// with the shipped sample foods: View > Query shows "Search In" over the data
// sources with the database's food-selection data sources ticked; typing "apple"
// lists the sample's apples with the chosen nutrient's three value columns; a
// click shows the food's name over its analysis; "Options >" hides the options
// pane and gives its width to the food pane; after a restart the ticks the user
// left come back.
#include "../exchange/sample/ShippedSampleWindow.h"

#include "analysis/widgets/Summaries2.h"
#include "foods/widgets/FoodList2.h"
#include "pickers/DataSourceChoice.h"
#include "pickers/widgets/DatasourceSelListBox2.h"
#include "pickers/widgets/QueryCtrl.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/TextBox2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace a_user_looks_foods_up_in_the_query_view_gui_test {
namespace {

using namespace MainWinDocumentTest;

class TheQueryView : public ShippedSampleWindow {
protected:
    QueryCtrl *OpenQueryView()
    {
        Command(QStringLiteral("ViewQuery"))->trigger();
        auto *view = window_->findChild<QueryCtrl *>(QStringLiteral("QueryCtrl"));
        EXPECT_TRUE(view && view->isVisible());
        return view;
    }
    QVector<int32_t> Ticked(QueryCtrl *view) const
    {
        QVector<int32_t> ids;
        for (int32_t i = 0; i < view->DataSources()->ListCount(); ++i)
            if (view->DataSources()->Selected(i))
                ids << view->DataSources()->ItemData(i);
        return ids;
    }
    void TypeName(QueryCtrl *view, const QString &text)
    {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        QLineEdit *box = view->NameBox()->Box();
        QTest::mouseClick(box, Qt::LeftButton);
        box->setFocus();
        QTest::keyClicks(box, text);
        view->FoodsLB()->FlushPendingSearch();
    }
};

TEST_F(TheQueryView, AUserFindsApplesSeesOneAndTheTicksOutliveARestart)
{
    QueryCtrl *view = OpenQueryView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->TLFrame()->Caption(), QStringLiteral("Search In"));
    EXPECT_TRUE(view->TLFrame()->isVisible());
    EXPECT_LE(view->TLFrame()->geometry().bottom(), view->DataSources()->geometry().top())
        << "the title stands over the data sources";
    ASSERT_GE(view->DataSources()->ListCount(), 1);
    QVector<int32_t> defaults;
    window_->DB()->DBClass()->FoodSelectionDSIds(defaults);
    defaults.removeAll(-1);
    ASSERT_FALSE(defaults.isEmpty());
    EXPECT_EQ(Ticked(view), defaults);

    // "apple" lists the sample's apples, each with the nutrient's three value columns.
    TypeName(view, QStringLiteral("apple"));
    FoodList2 *foods = view->FoodsLB();
    GridModel *hits = foods->Foods()->Model();
    ASSERT_GT(hits->Rows(), 3);
    EXPECT_TRUE(hits->TextMatrix(1, 1).contains(QStringLiteral("Apple"), Qt::CaseInsensitive))
        << hits->TextMatrix(1, 1).toStdString();
    for (int32_t col = 4; col <= 6; ++col)
        EXPECT_GT(hits->ColWidth(col), 0) << col;
    EXPECT_GT(foods->NutrientColRight(), foods->NutrientColLeft());
    EXPECT_TRUE(view->NutrientBtn()->isVisible());

    // A click on the first apple: its name over its analysis.
    GridView *grid = foods->Foods();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(1, 1).center());
    EXPECT_EQ(view->AnalysisLabel()->Caption(), foods->FoodName());
    EXPECT_TRUE(view->AnalysisLabel()->Caption().contains(QStringLiteral("Apple"), Qt::CaseInsensitive));
    GridModel *analysis = view->Analysis()->Analyses()->Model();
    EXPECT_TRUE(QTest::qWaitFor([&] { return analysis->Rows() > 5; }, 3000)) << "the apple's analysis";

    // "Options >" hides the options pane and gives its width to the food pane.
    const QRect before = view->FoodFrame()->geometry();
    const QRect analysisBefore = view->Analysis()->geometry();
    QTest::mouseClick(view->OptionsCmd(), Qt::LeftButton);
    EXPECT_FALSE(view->REctL()->isVisible());
    EXPECT_FALSE(view->DataSources()->isVisible());
    EXPECT_FALSE(view->TLFrame()->isVisible());
    const QRect after = view->FoodFrame()->geometry();
    EXPECT_EQ(after.left(), 0);
    EXPECT_EQ(after.right(), before.right());
    EXPECT_EQ(view->Analysis()->geometry(), analysisBefore) << "the analysis pane keeps its place";
    QTest::mouseClick(view->OptionsCmd(), Qt::LeftButton);
    EXPECT_TRUE(view->DataSources()->isVisible());

    // The user unticks the first data source; a restart brings that back.
    GridView *sources = view->DataSources()->Grid();
    const int32_t first = view->DataSources()->ItemData(0);
    const bool wasTicked = view->DataSources()->Selected(0);
    QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, sources->CellRectPixels(0, 0).center());
    ASSERT_NE(view->DataSources()->Selected(0), wasTicked);
    const QVector<int32_t> left = Ticked(view);
    EXPECT_EQ(window_->DB()->GetUserSettingBoolean(QStringLiteral("Query\\DSList"), QString::number(first), wasTicked),
              !wasTicked);

    ShippedDatabaseWindow::Close();
    StartWindow();
    view = OpenQueryView();
    ASSERT_TRUE(view);
    EXPECT_EQ(Ticked(view), left);
}

TEST_F(TheQueryView, NothingIsAnalysedUntilTheUserChoosesAFood)
{
    QueryCtrl *view = OpenQueryView();
    ASSERT_TRUE(view);
    const QString untitled = view->AnalysisLabel()->Caption();
    TypeName(view, QStringLiteral("apple"));
    FoodList2 *foods = view->FoodsLB();
    ASSERT_GT(foods->Foods()->Model()->Rows(), 3);
    QTest::qWait(300);
    const QString caption = view->AnalysisLabel()->Caption();
    EXPECT_TRUE(caption.isEmpty() || caption == untitled) << "no food was chosen yet: " << caption.toStdString();
    EXPECT_TRUE(foods->FoodName().isEmpty()) << foods->FoodName().toStdString();
    const double weightBefore = foods->NutrientValue(0, QString());
    EXPECT_LT(weightBefore, 0) << "the analysis knows no food yet";

    // The user's click on the second apple chooses it.
    GridView *grid = foods->Foods();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(2, 1).center());
    EXPECT_EQ(view->AnalysisLabel()->Caption(), foods->FoodName());
    EXPECT_TRUE(view->AnalysisLabel()->Caption().contains(QStringLiteral("Apple"), Qt::CaseInsensitive));
    EXPECT_GT(foods->NutrientValue(0, QString()), 0) << "the chosen apple's analysis";
}

} // namespace
} // namespace a_user_looks_foods_up_in_the_query_view_gui_test
