// Find quantity: the cursor row's quantity that gives the document a wanted
// value of one nutrient per 100 g, found by halving an interval and
// recalculating the row and the document at every step; and the scan that walks
// the quantity in equal steps.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/MessageBoxes.h"
#include "nutrients/composition/Composition.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Past this many halvings the quantity cannot get closer in single precision:
// the search gives up as when the target lies outside the interval.
constexpr int32_t kMaxHalvings = 64;

bool anyUnknown(std::initializer_list<NutVal> values)
{
    for (NutVal v : values)
        if (CalcFunctions::IsUnknownNutVal(v))
            return true;
    return false;
}

} // namespace

QString FoodItemsGridCore::SearchQuantityText(float qty, const QString &unit)
{
    const QLocale c = QLocale::c();
    if (unit == QLatin1String("g") && qty > 1000)
        return CalcFunctions::NutValToText(CalcFunctions::DivNutVal(qty, 1000), QStringLiteral("?"), QString(), -1,
                                           c) +
               QStringLiteral(" kg");
    return CalcFunctions::NutValToText(qty, QStringLiteral("?"), QString(), -1, c) + unit;
}

namespace {

// Writes the quantity, recalculates the row and the whole document at once and
// reads the nutrient per 100 g of the new total.
NutVal trySearchQuantity(FoodItemsGridCore &grid, int32_t row, const QString &qtyText, int32_t NutId)
{
    grid.Grid().SetTextMatrix(row, FoodItemsGridCore::Quantity, qtyText);
    grid.CalcRow(grid.DB(), row, true, false);
    grid.RecalcDocument(false);
    const auto total = grid.DocAnalysis();
    return total ? total->NutrientPer100G(NutId) : NV::Unknown;
}

} // namespace

void FoodItemsGridCore::FindQty(int32_t NutId, float NutVal, int32_t &IngredRowNum, bool &success)
{
    success = false;
    const int32_t row = mRows.Row();
    IngredRowNum = row;
    if (row < 1 || row >= mRows.Rows())
        return;
    const QString before = mRows.TextMatrix(row, Quantity);
    const bool percent = IsPercentRecipe();
    const QString unit = percent ? QStringLiteral("%") : QStringLiteral("g");

    const float lo = 0;
    const float vLo = trySearchQuantity(*this, row, SearchQuantityText(lo, unit), NutId);
    // Ten times what the rest of the recipe weighs; a percent recipe's row can
    // at most be all of it.
    float hi = 100;
    if (!percent) {
        const auto total = DocAnalysis();
        hi = total ? CalcFunctions::MultNutVal(10, total->Weight()) : NV::Unknown;
    }
    const float vHi = trySearchQuantity(*this, row, SearchQuantityText(hi, unit), NutId);

    if (!anyUnknown({vLo, lo, hi, vHi, NutVal})) {
        mBisectSteps = 0;
        BisectQuantity(NutId, NutVal, row, lo, vLo, hi, vHi, unit, 2, success);
    }
    QString cleared;
    emit StatusMsgChanged(cleared);

    if (!success) {
        trySearchQuantity(*this, row, before, NutId);
        return;
    }
    // A found quantity is a change of the row like a typed one.
    if (mRows.TextMatrix(row, Quantity) != before)
        SetDirty(true);
}

void FoodItemsGridCore::BisectQuantity(int32_t NutId, float NutVal, int32_t row, float lo, float vLo, float hi,
                                       float vHi, const QString &unit, int16_t decimals, bool &success)
{
    if (++mBisectSteps > kMaxHalvings) {
        success = false;
        return;
    }
    const float mid = CalcFunctions::DivNutVal(CalcFunctions::AddNutVal(lo, hi), 2);
    const float vMid = trySearchQuantity(*this, row, SearchQuantityText(mid, unit), NutId);

    const QString midText = CalcFunctions::FormatNutVal(vMid, QStringLiteral("?"), decimals, -1);
    const QString targetText = CalcFunctions::FormatNutVal(NutVal, QStringLiteral("?"), decimals, -1);
    QString status = QStringLiteral("Solving: ") + midText + QStringLiteral(" --> ") + targetText + QStringLiteral(" [") +
                     mRows.TextMatrix(row, Quantity) + QStringLiteral("]");
    emit StatusMsgChanged(status);

    if (anyUnknown({lo, vLo, hi, vHi, NutVal})) {
        GlobalX::InformationBox(QStringLiteral("Unable to caluclate results: one or more values is unknown."));
        success = false;
        return;
    }
    if (midText == targetText) {
        success = true;
        return;
    }
    if (vLo < NutVal) {
        if (vHi < NutVal) {
            success = false;
        } else if (vMid < NutVal) {
            BisectQuantity(NutId, NutVal, row, mid, vMid, hi, vHi, unit, decimals, success);
        } else {
            BisectQuantity(NutId, NutVal, row, lo, vLo, mid, vMid, unit, decimals, success);
        }
    } else if (vLo == NutVal) {
        trySearchQuantity(*this, row, SearchQuantityText(lo, unit), NutId);
        success = true;
    } else {
        if (vHi > NutVal) {
            success = false;
        } else if (vMid > NutVal) {
            BisectQuantity(NutId, NutVal, row, hi, vHi, mid, vMid, unit, decimals, success);
        } else {
            BisectQuantity(NutId, NutVal, row, mid, vMid, lo, vLo, unit, decimals, success);
        }
    }
}

void FoodItemsGridCore::ScanQuantity(int32_t NutId, float NutVal, int32_t row, float start, float end, int32_t steps,
                                     const QString &unit, float &bestQty, bool &success)
{
    success = false;
    bestQty = NV::Unknown;
    if (steps <= 0 || row < 1 || row >= mRows.Rows())
        return;
    const QLocale c = QLocale::c();
    const float step = (end - start) / float(steps);
    const QString targetText = CalcFunctions::FormatNutVal(NutVal, QStringLiteral("?"), 2, -1);
    double bestDistance = std::numeric_limits<double>::infinity();
    QString previous;
    for (float qty = start; qty < end; qty += step) {
        const QString qtyText = CalcFunctions::FormatNutVal(qty, QStringLiteral("?"), 3, -1, c);
        const float value = trySearchQuantity(*this, row, qtyText + unit, NutId);
        const double distance = std::fabs(double(value) - double(NutVal));
        if (distance < bestDistance) {
            bestDistance = distance;
            bestQty = qty;
        }
        if (CalcFunctions::FormatNutVal(value, QStringLiteral("?"), 2, -1) == targetText) {
            success = true;
            return;
        }
        // The step is too small to move the quantity any more.
        if (qtyText == previous)
            return;
        previous = qtyText;
        QString status = QStringLiteral("Finding solution: ") + mRows.TextMatrix(row, Quantity) +
                         QStringLiteral(" --> ") + CalcFunctions::NutValToText(value, QStringLiteral("?"), QString(), -1) +
                         QString::number(NutId);
        emit StatusMsgChanged(status);
    }
}
