// The pane's layout on screen: the arrow buttons give way in a narrow pane and
// the view button then takes what is left, the Ingredient List view shows its
// nutrient button without moving the table's lower edge, and the name column
// fits the widest name shown.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "ui/controls/TabStrip2.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <cmath>

namespace the_pane_lays_out_in_any_width {

using namespace AnalysisPaneTest;

class PaneLayoutOnScreen : public PaneFixture {
protected:
    void TearDown() override
    {
        Summaries2TestAccess::WatchViewBuilds(*pane_, nullptr);
        PaneFixture::TearDown();
    }
    void ResizeForm(int width)
    {
        form_.resize(width, 480);
        QCoreApplication::processEvents();
        ASSERT_EQ(pane_->width(), width);
    }
    // The client area's width in pixels.
    int ClientWidth() const { return int(std::lround(pane_->CXTabStrip()->ClientWidth() / 15.0)); }
    int ButtonWidth() const { return pane_->PreviousViewButton()->width(); }
};

TEST_F(PaneLayoutOnScreen, ANarrowPaneGivesUpTheArrowsAndThenTheDropDownsRoom)
{
    PlaceAndBind(); // All Components
    ResizeForm(320);
    EXPECT_TRUE(pane_->PreviousViewButton()->isVisible());
    EXPECT_TRUE(pane_->NextViewButton()->isVisible());
    EXPECT_EQ(pane_->AnalysesViewButton()->x(), pane_->PreviousViewButton()->geometry().right() + 1);
    EXPECT_EQ(pane_->NextViewButton()->geometry().right() + 1, pane_->DropDownBtn()->x() + 2 * ButtonWidth());

    // Narrower than the caption and three buttons.
    const QFontMetricsF metrics(pane_->font());
    const int caption = int(std::ceil(metrics.horizontalAdvance(pane_->AnalysesViewButton()->text() + QStringLiteral("  "))));
    ResizeForm(caption + 3 * ButtonWidth());
    EXPECT_FALSE(pane_->PreviousViewButton()->isVisible());
    EXPECT_FALSE(pane_->NextViewButton()->isVisible());
    EXPECT_EQ(pane_->AnalysesViewButton()->width(), ClientWidth() - ButtonWidth());
    EXPECT_EQ(pane_->DropDownBtn()->x(), pane_->AnalysesViewButton()->geometry().right() + 1);

    // Narrower than two buttons: the view button takes the whole width.
    ResizeForm(2 * ButtonWidth());
    ASSERT_LT(ClientWidth(), 2 * ButtonWidth());
    EXPECT_EQ(pane_->AnalysesViewButton()->width(), ClientWidth());
    EXPECT_GE(pane_->DropDownBtn()->x(), pane_->AnalysesViewButton()->geometry().right() + 1);
}

TEST_F(PaneLayoutOnScreen, TheIngredientListShowsItsNutrientButtonAndKeepsTheTablesLowerEdge)
{
    PlaceAndBind();
    ResizeForm(320);
    const QRect table = pane_->Analyses()->geometry();
    EXPECT_FALSE(pane_->NutrientBtn()->isVisible());

    pane_->setView(8);
    ASSERT_EQ(pane_->View(), 8);
    EXPECT_TRUE(pane_->NutrientBtn()->isVisible());
    EXPECT_GT(pane_->NutrientBtn()->y(), pane_->AnalysesViewButton()->geometry().bottom());
    EXPECT_EQ(pane_->NutrientBtn()->width(), ClientWidth());
    EXPECT_GT(pane_->Analyses()->y(), pane_->NutrientBtn()->geometry().bottom() - 1);
    EXPECT_EQ(pane_->Analyses()->geometry().bottom(), table.bottom());

    pane_->setView(7);
    EXPECT_FALSE(pane_->NutrientBtn()->isVisible());
    EXPECT_EQ(pane_->Analyses()->geometry(), table);
}

TEST_F(PaneLayoutOnScreen, TheNameColumnFitsTheWidestNameButNotTheHeadings)
{
    PlaceAndBind();
    ResizeForm(600);
    const QString widest = QStringLiteral("Vitamin B12 (cobalamin)");
    Summaries2TestAccess::WatchViewBuilds(*pane_, [&](int32_t) {
        Table().SetRows(0);
        AnalysisRows::AddHeadingRow(Table(), 0, QStringLiteral("A heading much wider than any name in the view"));
        AnalysisRows::AddNutrientRow(Table(), 1, QStringLiteral("N"), nullptr, QStringLiteral("Iron"), QString());
        AnalysisRows::AddNutrientRow(Table(), 2, QStringLiteral("N"), nullptr, widest, QString());
    });
    pane_->setView(2);
    const QFontMetricsF metrics(pane_->font());
    const double twips = (metrics.horizontalAdvance(widest) + metrics.horizontalAdvance(QStringLiteral("_"))) * 15;
    EXPECT_NEAR(Table().ColWidth(AnalysisRows::NameCol), twips, 1.0);

    // A narrow pane leaves the values 900 twips.
    ResizeForm(140);
    const int32_t tableWidth = pane_->CXTabStrip()->ClientWidth();
    EXPECT_EQ(Table().ColWidth(AnalysisRows::NameCol), std::max(0, tableWidth - 900));
}

} // namespace the_pane_lays_out_in_any_width
