// The pane as narrow as the editor first lays it beside a food record: a day's
// weight of 150 g must not read "50.000 g" because its first digit fell off the
// cell's left edge, whether the names give way or the amount its decimals.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"

#include <QImage>
#include <QPixmap>

namespace a_narrow_pane_shows_a_days_weight_whole {

using namespace AnalysisPaneTest;

constexpr int32_t Weight = 0;

class NarrowPane : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        form_.resize(150, 480);
    }
    int32_t AmountRow(int32_t nutId) const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    static bool IsText(const QColor &c) { return c.blue() > 200 && c.red() < 130 && c.green() < 130; }
};

TEST_F(NarrowPane, TheWeightOfADayIsShownWithAllItsDigitsInsideItsCell)
{
    source_.style = 1;
    source_.unitValues[QStringLiteral("PerDay")][Weight] = 150.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    pane_->setView(Summaries2::AllComponentsView);
    RefreshNow(true);
    const int32_t row = AmountRow(Weight);
    ASSERT_GE(row, 0) << Names().join('|').toStdString();
    ASSERT_FLOAT_EQ(Table().RowData(row).ToSingle(), 150.0f);

    GridView *grid = pane_->Analyses();
    grid->ShowCell(row, AnalysisRows::ValueCol);
    grid->viewport()->update();
    QCoreApplication::processEvents();
    const QImage shot = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell = grid->CellRectPixels(row, AnalysisRows::ValueCol);
    const qreal ratio = shot.devicePixelRatio();
    int firstText = -1;
    for (int x = cell.left(); x <= cell.right() && firstText < 0; ++x)
        for (int y = cell.top(); y < cell.bottom() - 1; ++y)
            if (IsText(shot.pixelColor(QPointF(x, y).toPoint() * ratio))) {
                firstText = x;
                break;
            }
    ASSERT_GE(firstText, 0) << "the weight is shown";
    // A text cut at the edge has its first pixels on the edge itself.
    EXPECT_GT(firstText, cell.left() + 1) << "cell from " << cell.left() << " to " << cell.right();
}

} // namespace a_narrow_pane_shows_a_days_weight_whole
