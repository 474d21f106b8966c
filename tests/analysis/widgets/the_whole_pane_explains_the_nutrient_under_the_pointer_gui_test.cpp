// The whole pane's information panel over the shipped database: resting on a
// nutrient the refresh has filled explains it in the selected tab's unit; a
// pane whose source is still busy before its first refresh, and so has no unit
// tab yet, explains it too, without a report.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "ui/controls/TabStrip2.h"

#include <QFrame>
#include <QLabel>

namespace the_whole_pane_explains_the_nutrient_under_the_pointer {

using namespace AnalysisPaneTest;

constexpr int32_t Calcium = 22;

class WholePaneInfo : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        Nutrients()->Item2(Calcium)->DecimalPlaces = 1;
        source_.style = 0;
        source_.unitValues[QStringLiteral("Per100g")][Calcium] = 120.0f;
        source_.unitValues[QStringLiteral("Total")][Calcium] = 360.0f;
        rdis_->references[QStringLiteral("rdi")][Calcium] = 1000.0f;
        form_.resize(360, 640);
    }
    int32_t RowOf(int32_t nutId) const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    // Rests the pointer on the row's name until the panel explains that row's
    // nutrient (or has had time to).
    void RestOn(int32_t row)
    {
        const QString name = Table().TextMatrix(row, AnalysisRows::NameCol);
        GridView *grid = pane_->Analyses();
        grid->ShowCell(row, AnalysisRows::NameCol);
        QCoreApplication::processEvents();
        const QPoint at = grid->CellRectPixels(row, AnalysisRows::NameCol).center();
        QTest::mouseMove(grid->viewport(), at - QPoint(0, 1));
        QTest::mouseMove(grid->viewport(), at);
        (void)QTest::qWaitFor(
            [&] { return pane_->InfoPane()->isVisible() && pane_->Info()->text().startsWith(name); }, 800);
    }
};

TEST_F(WholePaneInfo, ANutrientIsExplainedInTheSelectedTabsUnit)
{
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    pane_->setView(Summaries2::AllComponentsView);
    RefreshNow(true);
    const int32_t row = RowOf(Calcium);
    ASSERT_GE(row, 0);
    RestOn(row);
    ASSERT_TRUE(pane_->InfoPane()->isVisible());
    EXPECT_TRUE(pane_->Info()->text().contains(QStringLiteral("100g: 120.0mg"))) << pane_->Info()->text().toStdString();

    // Another tab: the panel opened again reads that unit.
    pane_->CXTabStrip()->SetSelectedTab(int16_t(pane_->CXTabStrip()->TabIndexFromKey(QStringLiteral("Total"))));
    RefreshNow(false);
    // Leaving the names closes the panel; resting on the name again reopens it.
    GridView *grid = pane_->Analyses();
    QTest::mouseMove(grid->viewport(), grid->CellRectPixels(row, AnalysisRows::ValueCol).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !pane_->InfoPane()->isVisible(); }, 1000));
    RestOn(row);
    ASSERT_TRUE(pane_->InfoPane()->isVisible());
    EXPECT_TRUE(pane_->Info()->text().contains(QStringLiteral("Total: 360.0mg"))) << pane_->Info()->text().toStdString();
}

TEST_F(WholePaneInfo, BeforeTheFirstRefreshHasMadeTheTabsANutrientIsExplainedWithoutAReport)
{
    // The host's source is busy from the start, so no refresh has run yet.
    source_.recalculating = true;
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    pane_->setView(Summaries2::AllComponentsView);
    QTest::qWait(40);
    ASSERT_EQ(pane_->CXTabStrip()->TabCount(), 0);
    const int32_t row = RowOf(Calcium);
    ASSERT_GE(row, 0);
    RestOn(row);
    ASSERT_TRUE(pane_->InfoPane()->isVisible());
    const QStringList lines = pane_->Info()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0), Nutrients()->Item2(Calcium)->Name);
    // No value line; the reference's share is unknown.
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("RDI: 1000.0mg"))) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(" (%)"))) << lines.at(1).toStdString();
}

} // namespace the_whole_pane_explains_the_nutrient_under_the_pointer
