// A host's binding of the whole pane over the shipped database: after Init and a
// full refresh the pane lays out the view it remembers for that kind of
// analysis, shows the unit tabs of that kind, and each value cell shows its
// value in the selected tab's unit, drawn in the table.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/CellPlan.h"
#include "ui/controls/TabStrip2.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace the_whole_pane_shows_a_bound_analysis_after_a_full_refresh {

using namespace AnalysisPaneTest;

constexpr int32_t Protein = 3;
constexpr int32_t Sodium = 18;

class WholePaneRefresh : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
    }
    void Remember(const QString &name, int32_t view)
    {
        Session()->SaveUserSetting(QStringLiteral("AnalysisPane"), name, Variant(view));
    }
    QStringList TabCaptions() const
    {
        QStringList captions;
        for (int16_t i = 0; i < pane_->CXTabStrip()->TabCount(); ++i)
            captions << pane_->CXTabStrip()->TabCaption(i);
        return captions;
    }
    // The amount row ("N") of a nutrient.
    int32_t AmountRow(int32_t nutId) const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    // Whether the row's value cell, as the pane paints it, holds text pixels of
    // the normal (blue) text colour in its right half.
    bool ShowsBlueText(int32_t row)
    {
        GridView *grid = pane_->Analyses();
        grid->ShowCell(row, AnalysisRows::ValueCol);
        grid->viewport()->update();
        QCoreApplication::processEvents();
        const QImage shot = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect cell = grid->CellRectPixels(row, AnalysisRows::ValueCol);
        for (int y = cell.top(); y < cell.bottom() - 2; ++y)
            for (int x = cell.left() + cell.width() / 2; x < cell.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 130 && c.green() < 130)
                    return true;
            }
        return false;
    }
};

TEST_F(WholePaneRefresh, ARecipeOpensOnItsRememberedViewWithItsTabsAndValues)
{
    Remember(QStringLiteral("AnalysisB"), Summaries2::GeneralView);
    source_.style = 0;
    source_.serves = true;
    source_.unitValues[QStringLiteral("PerServe")][Protein] = 12.5f;
    source_.unitValues[QStringLiteral("Per100g")][Protein] = 25.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    // The host's opening: the remembered view, then a full refresh.
    pane_->SetDefaultView();
    RefreshNow(true);

    EXPECT_EQ(pane_->View(), Summaries2::GeneralView);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("General"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Energy Ratios"))) << Names().join('|').toStdString();
    EXPECT_EQ(TabCaptions(), QStringList({"Serve", "100g", "1MJ", "Total"}));
    EXPECT_EQ(pane_->CXTabStrip()->SelectedTab(), 0);
    EXPECT_FALSE(pane_->FullRefreshPending());

    const int32_t row = AmountRow(Protein);
    ASSERT_GE(row, 0) << Names().join('|').toStdString();
    EXPECT_EQ(Table().TextMatrix(row, AnalysisRows::NameCol), QStringLiteral("Protein"));
    EXPECT_FLOAT_EQ(Table().RowData(row).ToSingle(), 12.5f);
    AnalysisCells::CellInputs in;
    in.code = AnalysisRows::RowCode(Table(), row);
    in.rowData = Table().RowData(row);
    in.units = AnalysisRows::CellText(Table(), row, AnalysisRows::UnitsCol);
    EXPECT_TRUE(AnalysisCells::PlanValueCell(in).text.startsWith(QStringLiteral("12.500 g")));
    EXPECT_TRUE(ShowsBlueText(row));

    // The user's tab: the values follow in its unit.
    pane_->CXTabStrip()->SetSelectedTab(1);
    QTest::qWait(40);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(Table().RowData(AmountRow(Protein)).ToSingle(), 25.0f);
}

TEST_F(WholePaneRefresh, AFoodRecordOpensOnItsOwnRememberedViewWithTheDayTabs)
{
    Remember(QStringLiteral("AnalysisA"), Summaries2::AllComponentsView);
    Remember(QStringLiteral("AnalysisB"), Summaries2::LabelView);
    source_.style = 1;
    source_.unitValues[QStringLiteral("PerDay")][Sodium] = 1500.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    pane_->SetDefaultView();
    RefreshNow(true);

    EXPECT_EQ(pane_->View(), Summaries2::AllComponentsView);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("All Components"));
    EXPECT_EQ(TabCaptions(), QStringList({"Avg/Day", "1MJ"}));
    const int32_t row = AmountRow(Sodium);
    ASSERT_GE(row, 0);
    EXPECT_FLOAT_EQ(Table().RowData(row).ToSingle(), 1500.0f);
    EXPECT_TRUE(ShowsBlueText(row));
    // The food record's pane remembers its view apart from the recipe's.
    EXPECT_EQ(Session()->GetUserSetting(QStringLiteral("AnalysisPane"), QStringLiteral("AnalysisB"), Variant(-1), 8),
              QStringLiteral("7"));
}

TEST_F(WholePaneRefresh, AnUnknownValueShowsAQuestionMarkInRed)
{
    source_.style = 0;
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    pane_->setView(Summaries2::AllComponentsView);
    RefreshNow(true);
    const int32_t row = AmountRow(Sodium);
    ASSERT_GE(row, 0);
    EXPECT_FLOAT_EQ(Table().RowData(row).ToSingle(), -32.0f);
    EXPECT_FALSE(ShowsBlueText(row));
}

} // namespace the_whole_pane_shows_a_bound_analysis_after_a_full_refresh
