// The pane's geometry: the unit tab strip over the whole pane, the buttons, the
// table and the message box in its client area, the name column fitted to the
// names shown and narrowed so that no value text is cut; the host's font and
// colours followed. The places themselves are
// worked out in twips by the engine; this side measures and moves.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisPaneSpine.h"
#include "analysis/AnalysisRefresh.h"
#include "analysis/AnalysisRows.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

int32_t toTwipsX(const QWidget *w, int pixels) { return int32_t(std::lround(pixels * 1440.0 / w->logicalDpiX())); }
int32_t toTwipsY(const QWidget *w, int pixels) { return int32_t(std::lround(pixels * 1440.0 / w->logicalDpiY())); }

// A text's width in twips in the pane's font.
double textWidthTwips(const QWidget *pane, const QFontMetricsF &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text) * 1440.0 / pane->logicalDpiX();
}

// A child placed in twips of the pane.
void place(QWidget *pane, QWidget *child, const QRect &twips)
{
    child->setGeometry(GlobalX::TwipsRectInPixels(pane, twips));
}

// The width of the vertical scroll bar the grid shows when its rows are taller
// than its viewport, in pixels; 0 when they fit. Worked out from the rows, since
// the bar itself comes and goes only after the grid has laid itself out.
int verticalBarNeed(const GridView &grid)
{
    const QScrollBar *bar = grid.verticalScrollBar();
    if (!bar || grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return 0;
    const GridModel &table = *grid.Model();
    const int room = grid.viewport()->height();
    int used = 0;
    for (int32_t row = 0; row < table.Rows() && used <= room; ++row)
        used += grid.RowHeightPixels(row);
    if (used <= room)
        return 0;
    return bar->isVisibleTo(&grid) ? bar->width() : bar->sizeHint().width();
}

} // namespace

void Summaries2::Layout() { ArrangeControls(); }

void Summaries2::AmbientChanged(const QString &propertyName)
{
    (void)propertyName;
    // The table's ground, and the rows and area that show it, in the system's
    // 3-D light colour; entry rows paint their own window colour over it.
    const QColor light = QApplication::palette().color(QPalette::Midlight);
    analyses_->SetBackColor(light);
    analyses_->SetBackColorAlternate(light);
    analyses_->SetBackColorBkg(light);
    FollowContainerFont();
}

void Summaries2::ArrangeControls()
{
    // The strip lays out its client area in its resize handler; a pane not shown
    // yet would otherwise read the client area of the strip's last size.
    tabStrip_->setGeometry(rect());
    if (tabStrip_->testAttribute(Qt::WA_PendingResizeEvent)) {
        tabStrip_->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(tabStrip_->size(), QSize());
        QCoreApplication::sendEvent(tabStrip_, &resize);
    }

    const QFontMetricsF metrics(font());
    AnalysisPane::LayoutInput in;
    in.left = tabStrip_->Clientleft();
    in.top = tabStrip_->ClientTop();
    in.width = tabStrip_->ClientWidth();
    in.height = tabStrip_->ClientHeight();
    in.buttonWidth = toTwipsX(this, previousButton_->width());
    in.buttonHeight = toTwipsY(this, viewButton_->height());
    in.pixel = Win32API::TwipsPerPixelY();
    in.captionWidth = int32_t(std::lround(textWidthTwips(this, metrics, viewButton_->text() + QStringLiteral("  "))));
    in.view = view_;
    WER::ReportAssert(in.width >= 0, QStringLiteral("SUM873823"));
    const AnalysisPane::PaneLayout out = AnalysisPane::ArrangeControls(in);

    previousButton_->setVisible(out.arrowsShown);
    nextButton_->setVisible(out.arrowsShown);
    if (out.arrowsShown) {
        place(this, previousButton_, out.previousButton);
        place(this, nextButton_, out.nextButton);
    }
    // The view button keeps its own height.
    const QRect viewButton = GlobalX::TwipsRectInPixels(this, out.viewButton);
    viewButton_->setGeometry(viewButton.x(), viewButton.y(), viewButton.width(), viewButton_->height());
    place(this, dropDownButton_, out.dropDownButton);
    dropDownButton_->raise();

    place(this, nutrientButton_, out.nutrientButton);
    nutrientButton_->setVisible(out.nutrientButtonShown);
    msg_->hide();

    WER::ReportAssert(out.table.height() - 10 >= 0, QStringLiteral("SUM873824"));
    place(this, analyses_, out.table);
    place(this, noNRVsMessage_, out.message);
    tableWidth_ = out.table.width();
    FitNameColumn();
}

void Summaries2::FitNameColumn()
{
    const QFontMetricsF metrics(font());
    GridModel &table = Table();
    WER::ReportAssert(table.Cols() > AnalysisRows::NameCol, QStringLiteral("SUMM872871"));
    if (table.Cols() <= AnalysisRows::NameCol)
        return;
    int32_t nameWidth = 0;
    if (view_ == IngredientListView && isIngredientView_) {
        // The ingredient tree's names sit behind its nodes and indents: the grid
        // fits them, kept short of the bars as the refresh keeps them.
        analyses_->AutoSize(AnalysisRows::NameCol);
        const int32_t gridWidth = int32_t(analyses_->PixelsToTwipsX(analyses_->width()));
        nameWidth = AnalysisRefresh::IngredientNameColumnWidth(table.ColWidth(AnalysisRows::NameCol), gridWidth);
    } else {
        // The value column is what the table shows beside the names: the
        // vertical scroll bar, when the rows need it, takes its share first.
        const int32_t shownWidth = std::max(0, tableWidth_ - toTwipsX(this, verticalBarNeed(*analyses_)));
        nameWidth = AnalysisPane::NameColumnWidth(
            table, shownWidth, [&](const QString &text) { return textWidthTwips(this, metrics, text); },
            WidestValueText());
    }
    WER::ReportAssert(nameWidth >= 0, QStringLiteral("SU82387283"));
    table.SetColWidth(AnalysisRows::NameCol, nameWidth);
}

void Summaries2::ResetGrid()
{
    AnalysisRows::ResetGrid(Table());
    // Every row is a table row: no caption row or column.
    Table().SetFixedRows(0);
    Table().SetFixedCols(0);
    analyses_->SetExtendLastCol(true);
}
