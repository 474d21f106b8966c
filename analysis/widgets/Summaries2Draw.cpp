// The value cells drawn from what the refresh left in each row: a light line
// under every cell, and in the value column the plan of the row (bands, ticks
// and bars against its reference, the value's text and colour) painted through
// the drawing routines on the grid's painter, in pixels, right and bottom
// exclusive.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisRows.h"
#include "analysis/CellPlan.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/DrawFunctions.h"
#include "values/NutValArithmetic.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTraceDrawCell = 22105;
// The white box behind a text reaches this many pixels left of it.
constexpr int kTextBoxMargin = 5;

} // namespace

void Summaries2::setUpDrawing()
{
    // The grid paints every cell itself and hands each one over afterwards; the
    // line under each cell is the pane's own, so the grid draws none.
    analyses_->SetOwnerDraw(true);
    analyses_->SetGridLines(0);
    // The name column is as wide as the names, not the headings: a heading's
    // caption runs on over the empty value cell of its row.
    analyses_->SetSpillText(true);
    connect(analyses_, &GridView::DrawCell, this,
            [this](QPainter *painter, int32_t row, int32_t col, int left, int top, int right, int bottom,
                   bool &done) {
                if (painter)
                    Guard(QStringLiteral("Analyses_DrawCell"),
                          [&] { Analyses_DrawCell(*painter, row, col, left, top, right, bottom, done); });
            });
}

Variant Summaries2::DrawBar(QPainter &dc, int32_t row, int32_t col, int32_t left, int32_t top, int32_t right,
                            int32_t bottom, bool done, float value, bool warning)
{
    // A bar beyond its scale stops at the cell's right edge.
    const NutVal drawn = CalcFunctions::NutValMagnitude(value) > 1 ? 1.0f : value;
    DrawFunctions::DrawValueBar(dc, row, col, left, top, right, bottom, done, drawn,
                                warning ? AnalysisCells::WarningBarColour() : AnalysisCells::NormalBarColour());
    return Variant();
}

AnalysisCells::CellInputs Summaries2::ValueCellInputs(int32_t row, const QFontMetricsF &metrics,
                                                     NutrientRef &nutrient) const
{
    const GridModel &table = Table();
    AnalysisCells::CellInputs in;
    in.code = AnalysisRows::RowCode(table, row);
    in.rowData = table.RowData(row);
    in.units = AnalysisRows::CellText(table, row, AnalysisRows::UnitsCol);
    in.betweenText = AnalysisRows::CellText(table, row, 2);
    in.isIngredientView = isIngredientView_;
    in.references = rdiSource_.get();
    const double twipsPerPixel = analyses_->PixelsToTwipsX(1);
    in.textWidth = [&metrics, twipsPerPixel](const QString &text) {
        return metrics.horizontalAdvance(text) * twipsPerPixel;
    };
    if (in.code.compare(QLatin1String("BN"), Qt::CaseInsensitive) == 0) {
        const NutrientsRef nutrients = DBNutrients();
        const int32_t nutId =
            int32_t(std::lround(AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol).toDouble()));
        if (nutrients && nutrients->Exists2(nutId))
            nutrient = nutrients->Item2(nutId);
        in.nutrient = nutrient.get();
    }
    return in;
}

int32_t Summaries2::WidestValueText() const
{
    // Measured as the cells draw: in the grid's font, with the white box's
    // margin, whether or not the source is recalculating just now.
    const QFontMetricsF metrics(analyses_->font());
    const GridModel &table = Table();
    double widest = 0;
    for (int32_t row = 0; row < table.Rows(); ++row) {
        try {
            NutrientRef nutrient;
            const AnalysisCells::CellPlan plan = AnalysisCells::PlanValueCell(ValueCellInputs(row, metrics, nutrient));
            if (!plan.text.isEmpty())
                widest = std::max(widest, metrics.horizontalAdvance(plan.text) + kTextBoxMargin);
        } catch (const CxError &) {
            // A row its cell cannot draw has no text to make room for.
        }
    }
    // Whole pixels and one more, since the widths in twips are rounded to
    // pixels on the way to the screen.
    return widest > 0 ? int32_t(std::lround((std::ceil(widest) + 1) * analyses_->PixelsToTwipsX(1))) : 0;
}

void Summaries2::Analyses_DrawCell(QPainter &dc, int32_t row, int32_t col, int left, int top, int right,
                                   int bottom, bool &done)
{
    if (DebugMod::ReportingOrClosing)
        return;
    DrawAnalysisCell(dc, row, col, left, top, right, bottom, done);
}

void Summaries2::DrawAnalysisCell(QPainter &dc, int32_t row, int32_t col, int left, int top, int right,
                                  int bottom, bool &done)
{
    dc.save();
    try {
        DrawFunctions::DrawLine(dc, left, bottom - 1, right - 1, 1, AnalysisCells::SeparatorColour(), 0);
        if (col != AnalysisRows::ValueCol) {
            dc.restore();
            return;
        }
        const QFontMetricsF metrics(dc.font());
        NutrientRef nutrient;
        AnalysisCells::CellInputs in = ValueCellInputs(row, metrics, nutrient);
        // A text wider than the room left gives up decimals rather than digits.
        in.textRoom = std::max(0, right - left - kTextBoxMargin) * analyses_->PixelsToTwipsX(1);
        // A source that cannot answer counts as not recalculating.
        try {
            in.recalculating = source_.IsRecalculating();
        } catch (...) {
            in.recalculating = false;
        }
        const AnalysisCells::CellPlan plan = AnalysisCells::PlanValueCell(in);

        if (plan.barRow) {
            DrawFunctions::DrawRangeBar(dc, row, col, left, top, right, bottom, done, plan.bandLow, plan.bandHigh,
                                        0);
            DrawFunctions::DrawScaleTicks(dc, row, col, left, top, right, bottom, AnalysisCells::ScaleColour(),
                                          plan.tickCount, plan.wideTick, done);
            if (plan.barColour == AnalysisCells::EnergyBarColour()) {
                const NutVal drawn = plan.BarExtent() >= 1 ? 1.0f : plan.barFraction;
                DrawFunctions::DrawValueBar(dc, row, col, left + 1, top, right, bottom, done, drawn,
                                            plan.barColour);
            } else {
                DrawBar(dc, row, col, left + 1, top, right, bottom, done, plan.barFraction,
                        plan.barColour == AnalysisCells::WarningBarColour());
            }
            DrawFunctions::FillBand(dc, left, top, bottom, 1, AnalysisCells::BorderColour());
        }

        if (plan.whiteBox) {
            const int width = int(std::lround(metrics.horizontalAdvance(plan.text))) + kTextBoxMargin;
            DrawFunctions::FillRectangle(dc, std::max(0, right - width), top, right, bottom,
                                         AnalysisCells::TextBoxColour());
        }
        if (!plan.text.isEmpty()) {
            dc.setPen(plan.TextColour());
            dc.drawText(QRect(left, top, right - left, bottom - top),
                        Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, plan.text);
        }
    } catch (const CxError &error) {
        // What was drawn stays; the cell is left at that.
        DebugMod::TraceText(kTraceDrawCell, QStringLiteral("DrawCell-") + error.Description());
    } catch (const std::exception &error) {
        DebugMod::TraceText(kTraceDrawCell, QStringLiteral("DrawCell-") + QString::fromUtf8(error.what()));
    }
    dc.restore();
}
