// The pane's spine without a window: view stepping, the remembered view, the
// current row's id and name, and the layout in twips.
#include "analysis/AnalysisPaneSpine.h"

#include "analysis/AnalysisRows.h"
#include "ui/grid/GridModel.h"

#include <algorithm>

namespace AnalysisPane {

namespace {

int32_t wrapUp(int32_t view) { return view > LastViewEntry ? 0 : view; }
int32_t wrapDown(int32_t view) { return view < 0 ? LastViewEntry : view; }

} // namespace

ViewStep StepView(int32_t view, int16_t step, bool skipHidden, const std::function<bool(int32_t)> &isVisible)
{
    ViewStep result;
    if (view < 0 || view > LastViewEntry)
        view = 0;
    view += step;
    if (skipHidden) {
        // A step of 0 would stand still on a hidden entry: search forward then.
        const int32_t direction = step < 0 ? -1 : 1;
        view = wrapUp(wrapDown(view));
        const int32_t first = view;
        for (int32_t tries = 0; tries < ViewEntryCount; ++tries) {
            if (isVisible(view)) {
                result.view = view;
                return result;
            }
            view = wrapUp(wrapDown(view + direction));
        }
        result.view = first;
        return result;
    }
    view = wrapUp(std::max(view, 0));
    result.view = view;
    for (int32_t tries = 0; tries < ViewEntryCount; ++tries) {
        if (isVisible(view)) {
            result.view = view;
            break;
        }
        view = wrapUp(view + 1);
    }
    result.wrongStep = step != 0;
    return result;
}

int32_t ViewFromProperty(int32_t value) { return std::max(value, 0); }

QString RememberedViewSection() { return QStringLiteral("AnalysisPane"); }

QString RememberedViewValueName(bool foodRecordStyle)
{
    return foodRecordStyle ? QStringLiteral("AnalysisA") : QStringLiteral("AnalysisB");
}

bool IsEnergyEnabled(const Nutrients *nutrients)
{
    if (!nutrients)
        return false;
    const QString kilojoules = QStringLiteral("1");
    const QString kilocalories = QStringLiteral("111");
    if (!nutrients->Exists(kilojoules) || !nutrients->Exists(kilocalories))
        return false;
    const NutrientRef first = nutrients->Item(kilojoules);
    const NutrientRef second = nutrients->Item(kilocalories);
    return (first && first->IsEnabledForDB) || (second && second->IsEnabledForDB);
}

int32_t DefaultView(bool energyEnabled) { return energyEnabled ? 0 : 2; }

Variant NutrientId(const GridModel &table, int32_t row)
{
    if (table.Rows() <= 0 || row < 0 || row >= table.Rows())
        return Variant(QString());
    if (AnalysisRows::RowCode(table, row).compare(QLatin1String("ILIST"), Qt::CaseInsensitive) == 0)
        return Variant(int32_t(-2));
    const QString id = AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol);
    bool numeric = false;
    const double number = id.trimmed().toDouble(&numeric);
    if (numeric && number < -1)
        return Variant(QString());
    return Variant(id);
}

QString IngredientName(const GridModel &table, int32_t row)
{
    if (row < 0 || row >= table.Rows())
        return QString();
    if (AnalysisRows::RowCode(table, row).compare(QLatin1String("ILIST"), Qt::CaseInsensitive) != 0)
        return QString();
    return AnalysisRows::CellText(table, row, AnalysisRows::NameCol);
}

PaneLayout ArrangeControls(const LayoutInput &in)
{
    PaneLayout out;
    const int32_t L = in.left;
    const int32_t T = in.top;
    const int32_t W = std::max(in.width, 0);
    const int32_t H = std::max(in.height, 0);
    const int32_t bw = std::max(in.buttonWidth, 0);
    const int32_t bh = std::max(in.buttonHeight, 0);
    const int32_t px = std::max(in.pixel, 0);

    const int32_t w = W - 3 * bw;
    if (in.captionWidth <= w) {
        out.arrowsShown = true;
        out.previousButton = QRect(L, T, bw, bh);
        out.dropDownButton = QRect(L + W - 2 * bw, T, bw, bh);
        out.nextButton = QRect(L + W - bw, T, bw, bh);
        out.viewButton = QRect(L + bw, T, w, bh);
    } else {
        const int32_t viewWidth = W - bw < bw ? W : W - bw;
        out.viewButton = QRect(L, T, viewWidth, bh);
        out.dropDownButton = QRect(L + viewWidth, T, bw, bh);
    }

    int32_t T2 = T + bh + px;
    int32_t tableHeight = std::max(0, H - bh);
    out.nutrientButtonShown = in.view == IngredientListView;
    out.nutrientButton = QRect(L, T2, W, bh);
    if (out.nutrientButtonShown) {
        // The table starts a button row lower; it loses that row too, so that its
        // lower edge stays at the client area's as in every other view.
        T2 += bh + px;
        tableHeight = std::max(0, tableHeight - (bh + px));
    }
    out.table = QRect(L, T2 - 10, W, tableHeight + 10);
    out.message = QRect(out.table.left() + 50, out.table.top() + 50, std::max(0, out.table.width() - 100),
                        std::max(0, out.table.height() - 100));
    return out;
}

int32_t NameColumnWidth(const GridModel &table, int32_t tableWidth,
                        const std::function<double(const QString &)> &measure, int32_t widestValue)
{
    const int32_t valueWidth = std::max<int32_t>(900, widestValue);
    const double underscore = measure(QStringLiteral("_"));
    double widest = 0;
    for (int32_t row = 0; row < table.Rows(); ++row) {
        if (AnalysisRows::RowCode(table, row).isEmpty())
            continue;
        widest = std::max(widest, measure(AnalysisRows::CellText(table, row, AnalysisRows::NameCol)) + underscore);
    }
    int32_t width = int32_t(widest + 0.5);
    if (tableWidth - width < valueWidth)
        width = std::max(0, tableWidth - valueWidth);
    return width;
}

} // namespace AnalysisPane
