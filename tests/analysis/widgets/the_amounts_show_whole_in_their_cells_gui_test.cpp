// The amounts of the General view as the user reads them in a narrow pane: each
// amount keeps its three decimals and its unit, and the whole text stands inside
// the part of its cell that shows, beside the scroll bar, however long the names.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/CellPlan.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <cmath>

namespace the_amounts_show_whole_in_their_cells {

using namespace AnalysisPaneTest;

constexpr int32_t Weight = 0;
constexpr int32_t Sodium = 18;

class AmountsInANarrowPane : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
    }
    // The pane at this size on the General view, its amounts as the source gives them.
    void ShowGeneralView(int width, int height)
    {
        form_.resize(width, height);
        PlaceAndBind();
        QCoreApplication::processEvents();
        pane_->setView(Summaries2::GeneralView);
        RefreshNow();
        QCoreApplication::processEvents();
    }
    int32_t RowOf(int32_t nutId) const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    // The text the value cell of an amount row draws, in the grid's font.
    QString AmountText(int32_t row) const
    {
        const QFontMetricsF metrics(pane_->Analyses()->font());
        return AnalysisCells::AmountText(Table().RowData(row).ToSingle(),
                                         AnalysisRows::CellText(Table(), row, AnalysisRows::UnitsCol),
                                         AnalysisRows::CellText(Table(), row, 2),
                                         [&](const QString &text) { return metrics.horizontalAdvance(text) * 15.0; });
    }
    // What shows of the value cell, the row scrolled to the top: its part
    // inside the grid's viewport.
    QRect ShownValueCell(int32_t row) const
    {
        GridView *grid = pane_->Analyses();
        grid->SetTopRow(row);
        QCoreApplication::processEvents();
        return grid->CellRectPixels(row, AnalysisRows::ValueCol) & grid->viewport()->rect();
    }
    // The text's width with the white box's margin around it.
    double DrawnWidth(const QString &text) const
    {
        return QFontMetricsF(pane_->Analyses()->font()).horizontalAdvance(text) + 5;
    }
};

TEST_F(AmountsInANarrowPane, OneHundredGramsReadsWithItsThreeDecimalsAndFitsItsCell)
{
    source_.values = {{Weight, 100.0f}, {Sodium, 2350.5f}};
    ShowGeneralView(170, 260);
    ASSERT_TRUE(pane_->Analyses()->verticalScrollBar()->isVisible()) << "the rows outnumber the pane's height";

    const int32_t weight = RowOf(Weight);
    ASSERT_GE(weight, 0);
    const QString text = AmountText(weight);
    EXPECT_TRUE(text.startsWith(QStringLiteral("100.000 g"))) << text.toStdString();
    EXPECT_LE(DrawnWidth(text), ShownValueCell(weight).width()) << text.toStdString();

    const int32_t sodium = RowOf(Sodium);
    ASSERT_GE(sodium, 0);
    const QString sodiumText = AmountText(sodium);
    EXPECT_TRUE(sodiumText.startsWith(QStringLiteral("2350.500 mg"))) << sodiumText.toStdString();
    EXPECT_LE(DrawnWidth(sodiumText), ShownValueCell(sodium).width()) << sodiumText.toStdString();

}

TEST_F(AmountsInANarrowPane, AWidePaneKeepsTheNamesWhole)
{
    source_.values = {{Weight, 100.0f}};
    ShowGeneralView(400, 600);
    const QFontMetricsF metrics(pane_->font());
    double widest = 0;
    for (int32_t row = 0; row < Table().Rows(); ++row)
        if (!AnalysisRows::RowCode(Table(), row).isEmpty())
            widest = std::max(widest, metrics.horizontalAdvance(AnalysisRows::CellText(Table(), row, 8)));
    EXPECT_GE(Table().ColWidth(AnalysisRows::NameCol), widest * 15);
}

} // namespace the_amounts_show_whole_in_their_cells
