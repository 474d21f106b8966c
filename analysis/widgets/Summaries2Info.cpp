// The information panel: after the pointer rests 300 ms on a row's name it
// explains the nutrient (its value, references and goals in the current unit)
// under the row, or above it near the pane's bottom, and a 500 ms watch closes
// it once the pointer leaves the names. The row change raises Change for the
// hosts and opens one category heading at a time.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisRows.h"
#include "analysis/NutrientInfoText.h"
#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/WER.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kInfoDelayMs = 300;
constexpr int32_t kMaxInfoWidthTwips = 2880;
constexpr int32_t kInfoIndentTwips = 300;

bool IsNumericId(const QString &id)
{
    bool ok = false;
    QLocale::c().toDouble(id.trimmed(), &ok);
    return ok;
}

} // namespace

void Summaries2::setUpInfo()
{
    // No row is hovered yet, so the first row's panel opens like any other's.
    hoverRow_ = -1;
    infoPane_->setFrameShape(QFrame::Box);
    infoPane_->setLineWidth(1);
    infoPane_->setAutoFillBackground(true);
    infoPane_->setBackgroundRole(QPalette::ToolTipBase);
    info_->setForegroundRole(QPalette::ToolTipText);
    info_->setWordWrap(true);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setTextFormat(Qt::PlainText);
    extendedInfoTimer_->setInterval(1000);
    extendedInfoShowTimer_->setInterval(500);

    connect(&Table(), &GridModel::RowColChange, this,
            [this] { Guard(QStringLiteral("Analyses_RowColChange"), [this] { Analyses_RowColChange(); }); });
    connect(analyses_, &GridView::MouseMove, this, [this](int button, int shift, double x, double y) {
        Guard(QStringLiteral("Analyses_MouseMove"), [&] {
            try {
                Analyses_MouseMove(button, shift, x, y);
            } catch (...) {
                // A pointer move that cannot be followed changes nothing.
            }
        });
    });
    connect(extendedInfoTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("ExtendedInfoTimer_Timer"), [this] { ExtendedInfoTimer_Timer(); }); });
    connect(extendedInfoShowTimer_, &QTimer::timeout, this, [this] {
        Guard(QStringLiteral("ExtendedInfoShowTimer_Timer"), [this] { ExtendedInfoShowTimer_Timer(); });
    });
}

void Summaries2::Analyses_RowColChange()
{
    GridModel &table = Table();
    const int32_t row = table.Row();
    // A rebuild moves the current row with redraw off; hosts hear nothing of it.
    if (!IsGridRedraw() || row < 0 || row >= table.Rows())
        return;
    const QString code = AnalysisRows::RowCode(table, row);
    const QString id = AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol);
    const NutrientsRef nutrients = DBNutrients();

    if (code.compare(QLatin1String("ILIST"), Qt::CaseInsensitive) == 0) {
        msg_->setText(AnalysisRows::CellText(table, row, AnalysisRows::NameCol).trimmed());
        emit Change();
    } else if (id.isEmpty() || !nutrients) {
        const QString hint = QStringLiteral("Click a nutrient for more information.");
        if (msg_->text() != hint)
            msg_->setText(hint);
    } else if (!IsNumericId(id)) {
        WER::ReportAssert(false, QStringLiteral("SU76347"));
    } else if (nutrients->Exists(id)) {
        const NutrientRef nutrient = nutrients->Item(id);
        msg_->setText(nutrient->Name);
        emit Change();
        if (AppEventHub)
            emit AppEventHub->SetDynamicHelpTopic(nutrient->ShortName);
    } else {
        msg_->setText(QStringLiteral("?"));
        emit Change();
    }

    // Accordion: choosing a heading opens it and closes every other open one;
    // choosing a row under a heading leaves the outline as it is.
    const int32_t current = table.Row();
    if (current < 0 || current >= table.Rows() || table.RowOutlineLevel(current) == 2)
        return;
    const int32_t rows = table.Rows();
    for (int32_t h = 0; h <= rows - 2; ++h) {
        if (table.RowOutlineLevel(h) == 1 && table.IsCollapsed(h) == GridCodes::OutlineExpanded &&
            table.RowOutlineLevel(h + 1) == 2)
            table.SetIsCollapsed(h, GridCodes::OutlineCollapsed);
    }
    if (current < rows - 2 && table.RowOutlineLevel(current) == 1 && table.RowOutlineLevel(current + 1) == 2)
        table.SetIsCollapsed(current, GridCodes::OutlineExpanded);
}

void Summaries2::Analyses_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
    const int32_t row = analyses_->MouseRow();
    const int32_t col = analyses_->MouseCol();
    if (row == hoverRow_ || row < 0 || row >= Table().Rows() || col != AnalysisRows::NameCol)
        return;
    hoverRow_ = int16_t(row);
    HideInfoPane();
    extendedInfoShowTimer_->stop();
    extendedInfoTimer_->stop();
    extendedInfoTimer_->setInterval(kInfoDelayMs);
    extendedInfoTimer_->start();
}

void Summaries2::ExtendedInfoTimer_Timer()
{
    extendedInfoTimer_->stop();
    if (analyses_->MouseCol() != AnalysisRows::NameCol || analyses_->MouseRow() == -1)
        return;

    // Twips of the pane's scale, converted at the grid's resolution.
    const auto toTwipsX = [this](int pixels) { return int32_t(std::lround(analyses_->PixelsToTwipsX(pixels))); };
    const auto toTwipsY = [this](int pixels) { return int32_t(std::lround(analyses_->PixelsToTwipsY(pixels))); };
    const int32_t twipsPerPixelX = toTwipsX(1);
    const int32_t twipsPerPixelY = toTwipsY(1);
    const QRect gridBox = analyses_->geometry();
    const int32_t gridLeft = toTwipsX(gridBox.left());
    const int32_t gridTop = toTwipsY(gridBox.top());
    const int32_t gridWidth = toTwipsX(gridBox.width());

    const int32_t left = std::max(0, gridLeft + kInfoIndentTwips);
    const int32_t textWidth = std::min(GlobalX::NonNegative(gridWidth - left), kMaxInfoWidthTwips);
    info_->resize(analyses_->TwipsToPixelsX(textWidth), info_->height());

    // The hovered row's value cell, in the grid's own coordinates.
    QRect cell = analyses_->CellRectPixels(hoverRow_, AnalysisRows::ValueCol);
    cell.moveTopLeft(analyses_->viewport()->mapTo(analyses_, cell.topLeft()));
    const int32_t cellTop = toTwipsY(cell.top());
    const int32_t cellHeight = toTwipsY(cell.height());
    const int32_t below = gridTop + cellTop + cellHeight + 10 * twipsPerPixelX;
    const int32_t padX = 4 * twipsPerPixelX;
    const int32_t padY = 4 * twipsPerPixelY;

    SetNutrientInfo(hoverRow_);

    const QFontMetrics metrics(infoPane_->font());
    const int textPixels = std::max(1, info_->width());
    const int heightPixels =
        info_->text().isEmpty()
            ? 0
            : metrics.boundingRect(QRect(0, 0, textPixels, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, info_->text())
                  .height();
    const int32_t infoHeight = toTwipsY(heightPixels);
    const int32_t width = textWidth;
    const int32_t height = infoHeight + 2 * padY;

    int32_t top = below;
    if (toTwipsY(this->height()) < below + height)
        top = GlobalX::NonNegative(gridTop + cellTop - height - padY);

    infoPane_->setGeometry(analyses_->TwipsToPixelsX(left), analyses_->TwipsToPixelsY(top),
                           analyses_->TwipsToPixelsX(width + 2 * padX), analyses_->TwipsToPixelsY(height));
    info_->setGeometry(analyses_->TwipsToPixelsX(padX), analyses_->TwipsToPixelsY(padY),
                       analyses_->TwipsToPixelsX(width), heightPixels);
    infoPane_->setVisible(!info_->text().isEmpty());
    infoPane_->raise();
    extendedInfoShowTimer_->start();
}

void Summaries2::ExtendedInfoShowTimer_Timer()
{
    if (analyses_->MouseCol() == AnalysisRows::NameCol && analyses_->MouseRow() != -1)
        return;
    extendedInfoShowTimer_->stop();
    HideInfoPane();
    extendedInfoTimer_->stop();
    hoverRow_ = -1;
}

void Summaries2::SetNutrientInfo(int16_t row)
{
    GridModel &table = Table();
    if (row < 0 || row >= table.Rows())
        return;
    const QString code = AnalysisRows::RowCode(table, row);
    const QString id = AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol);
    const NutrientsRef nutrients = DBNutrients();
    if (code.compare(QLatin1String("ILIST"), Qt::CaseInsensitive) == 0 || id.isEmpty() || !nutrients) {
        info_->clear();
        return;
    }
    if (!IsNumericId(id)) {
        WER::ReportAssert(false, QStringLiteral("SU76347"));
        info_->clear();
        return;
    }
    if (!nutrients->Exists(id) || !source_.IsBound()) {
        info_->clear();
        return;
    }
    const NutrientRef nutrient = nutrients->Item(id);
    NutrientInfo::Facts facts = NutrientInfo::FactsOf(*nutrient);
    // Until the first refresh has made the unit tabs (a source busy from the
    // start) there is no unit to ask in: the value is unknown, and no fault.
    const int16_t selected = tabStrip_->SelectedTab();
    if (selected >= 0 && selected < tabStrip_->TabCount()) {
        facts.unitKey = tabStrip_->TabKey(selected);
        facts.value = AnalysisValue(nutrient->id);
    }
    if (rdiSource_) {
        facts.hasReferences = true;
        facts.references = NutrientInfo::ReadReferences(*rdiSource_, nutrient->id);
    }
    if (goalsSource_.IsBound()) {
        facts.hasGoals = true;
        facts.minGoal = goalsSource_.MinGoal(nutrient->id);
        facts.maxGoal = goalsSource_.MaxGoal(nutrient->id);
    }
    const QFontMetricsF metrics(infoPane_->font());
    const QString text = NutrientInfo::InfoText(facts, info_->width(),
                                                [&](const QString &line) { return metrics.horizontalAdvance(line); });
    // The label breaks lines at line feeds alone.
    info_->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Summaries2::HideInfoPane() { infoPane_->hide(); }
