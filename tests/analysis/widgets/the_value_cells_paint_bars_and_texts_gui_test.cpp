// The analysis table's value cells as the user sees them: pixels of the grabbed
// pane for a short RDI row, an exceeded upper level and an amount, with texts
// and without them while the source recalculates.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "common/diagnostics/DebugMod.h"
#include "ui/support/Monitor.h"

#include <QImage>
#include <QPixmap>

namespace the_value_cells_paint_bars_and_texts {

using namespace AnalysisPaneTest;

class ValueCells : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        PlaceAndBind();
        // The pane's own first refresh, if any, has run before the rows are laid.
        QTest::qWait(60);
        GridView *grid = pane_->Analyses();
        // Until the pane lays itself out, the table goes where no button covers it.
        if (grid->pos() == QPoint(0, 0))
            grid->setGeometry(8, 40, 300, 300);
        GridModel &table = Table();
        table.SetFixedRows(0);
        table.SetFixedCols(0);
        AnalysisRows::ResetGrid(table);
        grid->SetExtendLastCol(true);
        table.SetRows(0);
        AnalysisRows::AddNutrientRow(table, 0, QStringLiteral("RDI"), nullptr, QStringLiteral("Iron"), {});
        table.SetRowData(0, Variant(0.5f));
        AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("UL"), nullptr, QStringLiteral("Zinc"), {});
        table.SetRowData(1, Variant(1.2f));
        AnalysisRows::AddNutrientRow(table, 2, QStringLiteral("N"), nullptr, QStringLiteral("Sodium"),
                                     QStringLiteral("mg"));
        table.SetRowData(2, Variant(12.5f));
        AnalysisRows::AddHeadingRow(table, 3, QStringLiteral("Minerals"));
    }

    // The value cell of a row in the grabbed pane's pixels.
    QRect Cell(int32_t row) const
    {
        GridView *grid = pane_->Analyses();
        QRect cell = grid->CellRectPixels(row, AnalysisRows::ValueCol);
        cell.moveTopLeft(grid->viewport()->mapTo(pane_, cell.topLeft()));
        return cell;
    }
    QImage Grab()
    {
        pane_->Analyses()->viewport()->update();
        QCoreApplication::processEvents();
        return pane_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The pixel at a fraction of the cell's width, dy pixels from its bottom edge
    // (bottom exclusive) or, when negative, from its top.
    static QColor At(const QImage &shot, const QRect &cell, double fraction, int dy)
    {
        const int x = cell.left() + int(fraction * cell.width());
        const int y = dy > 0 ? cell.top() + cell.height() - dy : cell.top() - dy;
        return shot.pixelColor(x, y);
    }
    // Whether some pixel of the cell's right part is a strong red or blue, as
    // the antialiased digits of a warning or a normal text are.
    static bool HasText(const QImage &shot, const QRect &cell, bool red)
    {
        for (int y = cell.top(); y < cell.top() + cell.height() - 6; ++y)
            for (int x = cell.left() + cell.width() / 2; x < cell.left() + cell.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (red ? c.red() > 200 && c.green() < 130 && c.blue() < 130
                        : c.blue() > 200 && c.red() < 130 && c.green() < 130)
                    return true;
            }
        return false;
    }

    const QColor band0 = Monitor::StatusColour(0, 32);
    const QColor band1 = Monitor::StatusColour(1, 32);
    const QColor warningBar = QColor(255, 150, 150);
};

TEST_F(ValueCells, AShortIntakeAndAnExceededUpperLevelShowRedBarsAndTexts)
{
    const QImage shot = Grab();
    const QRect rdi = Cell(0);
    ASSERT_GT(rdi.width(), 120);
    // The RDI row at 50 %: a red bar to 0.1665 of the width over the part left
    // of the band, the band from 0.333 on, the wide tick at 100 %, "50%" in red.
    EXPECT_EQ(At(shot, rdi, 0.08, 3), warningBar);
    EXPECT_EQ(At(shot, rdi, 0.25, 3), band1);
    EXPECT_EQ(At(shot, rdi, 0.25, -2), band1);
    EXPECT_EQ(At(shot, rdi, 0.42, -2), band0);
    EXPECT_EQ(shot.pixelColor(rdi.left(), rdi.top() + 2), QColor(100, 100, 100));
    EXPECT_TRUE(HasText(shot, rdi, true));
    EXPECT_FALSE(HasText(shot, rdi, false));

    // The UL row at 120 %: the band up to 0.666, beyond it status colour 1; the
    // red bar runs to 0.7992; "120%" in red.
    const QRect ul = Cell(1);
    EXPECT_EQ(At(shot, ul, 0.42, -2), band0);
    EXPECT_EQ(At(shot, ul, 0.72, -2), band1);
    EXPECT_EQ(At(shot, ul, 0.76, 3), warningBar);
    EXPECT_EQ(At(shot, ul, 0.86, 3), band1);
    EXPECT_TRUE(HasText(shot, ul, true));

    // The amount row: "12.500 mg" in blue on a white box at the right.
    const QRect amount = Cell(2);
    EXPECT_EQ(shot.pixelColor(amount.right() - 1, amount.top() + 1), QColor(255, 255, 255));
    EXPECT_TRUE(HasText(shot, amount, false));
}

TEST_F(ValueCells, WhileTheSourceRecalculatesBarsStayAndTextsGo)
{
    source_.recalculating = true;
    const QImage shot = Grab();
    const QRect rdi = Cell(0);
    EXPECT_EQ(At(shot, rdi, 0.08, 3), warningBar);
    EXPECT_FALSE(HasText(shot, rdi, true));
    const QRect ul = Cell(1);
    EXPECT_EQ(At(shot, ul, 0.76, 3), warningBar);
    EXPECT_FALSE(HasText(shot, ul, true));
    // The amount keeps a white strip 5 pixels wide at the right edge.
    const QRect amount = Cell(2);
    EXPECT_FALSE(HasText(shot, amount, false));
    EXPECT_EQ(shot.pixelColor(amount.right() - 1, amount.top() + 1), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(amount.right() - 4, amount.top() + 1), QColor(255, 255, 255));
}

TEST_F(ValueCells, AHeadingShowsOnlyTheLineUnderItsCells)
{
    const QImage shot = Grab();
    const QRect heading = Cell(3);
    const QColor background = shot.pixelColor(heading.left() + heading.width() / 2, heading.top() + 2);
    for (double fraction : {0.1, 0.5, 0.9})
        EXPECT_EQ(At(shot, heading, fraction, -2), background) << fraction;
    EXPECT_EQ(At(shot, heading, 0.5, 1), QColor(220, 220, 220));
}

TEST_F(ValueCells, ARatioRowWithoutItsNutrientIsLeftBlankAndTraced)
{
    // No session, so no nutrient collection to find the ratio's nutrient in:
    // the cell keeps its line, the rows around it are drawn, nothing is reported.
    GridModel &table = Table();
    table.SetTextMatrix(1, AnalysisRows::CodeCol, QStringLiteral("BN"));
    table.SetRowData(1, Variant(0.35f));
    const QImage shot = Grab();
    const QRect ratio = Cell(1);
    const QColor background = shot.pixelColor(ratio.left() + ratio.width() / 2, ratio.top() + 2);
    EXPECT_EQ(At(shot, ratio, 0.2, 3), background);
    EXPECT_FALSE(HasText(shot, ratio, false));
    EXPECT_EQ(At(shot, Cell(0), 0.08, 3), warningBar);
    EXPECT_TRUE(DebugMod::TraceListing().contains(QStringLiteral("DrawCell-")));
}

} // namespace the_value_cells_paint_bars_and_texts
