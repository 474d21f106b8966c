// The value cell's plan by row code. Products and quotients are those of the
// encoded values, so an unknown row value stays unknown and draws no bar.
#include "analysis/CellPlan.h"

#include "common/CxError.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrient.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <cmath>

namespace AnalysisCells {

QColor SeparatorColour() { return QColor(220, 220, 220); }
QColor BorderColour() { return QColor(100, 100, 100); }
QColor ScaleColour() { return QColor(150, 150, 150); }
QColor NormalBarColour() { return QColor(200, 200, 255); }
QColor WarningBarColour() { return QColor(255, 150, 150); }
QColor EnergyBarColour() { return QColor(200, 200, 200); }
QColor NormalTextColour() { return QColor(50, 50, 255); }
QColor WarningTextColour() { return QColor(250, 50, 50); }
QColor TextBoxColour() { return QColor(255, 255, 255); }

float CellPlan::BarExtent() const
{
    const float magnitude = CalcFunctions::NutValMagnitude(barFraction);
    if (!barRow || !(magnitude > 0))
        return 0;
    return magnitude > 1 ? 1.0f : magnitude;
}

NutVal RowValue(const Variant &rowData)
{
    return rowData.Type() == VarType::Single ? CalcFunctions::SanitizeNutVal(rowData.ToSingle()) : NV::Unknown;
}

namespace {

using namespace CalcFunctions;

// The warning tests compare the lower bound a partial value carries, so that "at
// least 150 %" of an upper level warns as 150 % does; an unknown value has none
// (below 1, not above it) and a status code is below 1.
bool IsBelowOne(NutVal value) { return NutValMagnitude(value) < 1; }
bool IsAboveOne(NutVal value) { return NutValMagnitude(value) > 1; }

void SetBar(CellPlan &plan, float low, float high, int32_t ticks, int32_t wide, NutVal fraction,
            const QColor &colour)
{
    plan.barRow = true;
    plan.bandLow = low;
    plan.bandHigh = high;
    plan.tickCount = ticks;
    plan.wideTick = wide;
    plan.barFraction = fraction;
    plan.barColour = colour;
}

// A ratio nutrient's band runs between the person's dietary targets (given in
// percent); a target that is unknown or 0 leaves that end of the cell open.
void RatioBand(const CellInputs &in, float &low, float &high)
{
    low = 0;
    high = 1;
    if (!in.nutrient->IsRatio || !in.references)
        return;
    low = DivNutVal(in.references->SDTMin(in.nutrient->id), 100);
    high = DivNutVal(in.references->SDTMax(in.nutrient->id), 100);
    if (!IsKnownNutVal(low) || low == 0)
        low = 0;
    if (!IsKnownNutVal(high) || high == 0)
        high = 1;
}

// Blanks appended until the text is as wide as the reference; a width function
// that never grows stops at a few blanks.
QString PadTo(QString text, double reference, const TextWidthFn &textWidth)
{
    if (!textWidth)
        return text;
    for (int i = 0; i < 16 && textWidth(text) < reference; ++i)
        text += QLatin1Char(' ');
    return text;
}

} // namespace

QString PercentText(NutVal ratio)
{
    return FormatNutVal(MultNutVal(ratio, 100), QStringLiteral("?"), 0, -1) + QLatin1Char('%');
}

QString IngredientText(NutVal share)
{
    const int16_t decimals = share < 1 ? 3 : share < 10 ? 2 : 1;
    return FormatNutVal(share, QStringLiteral("?"), decimals, -1) + QLatin1Char('%');
}

QString AmountText(NutVal amount, const QString &units, const QString &betweenText, const TextWidthFn &textWidth,
                   int16_t decimals)
{
    const double reference = textWidth ? std::round(textWidth(QStringLiteral("mg"))) : 0;
    if (amount == NV::Unknown)
        return QStringLiteral("?") + PadTo(QString(), reference, textWidth);
    return FormatNutVal(amount, QStringLiteral("?"), decimals, -1) + QLatin1Char(' ') + betweenText +
           PadTo(units.left(3), reference, textWidth);
}

QString FittedText(const QString &text, const CellInputs &in, NutVal amount)
{
    if (in.textRoom < 0 || !in.textWidth || text.isEmpty())
        return text;
    const auto fits = [&](const QString &candidate) { return in.textWidth(candidate) <= in.textRoom; };
    // The cell is drawn right-aligned and clipped at its left edge, where the
    // leading digits would go: "150.000 g" would read "50.000 g".
    QString shortest = text;
    if (fits(shortest))
        return shortest;
    if (in.code.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0 && amount != NV::Unknown) {
        for (int16_t decimals = 2; decimals >= 0; --decimals) {
            shortest = AmountText(amount, in.units, in.betweenText, in.textWidth, decimals);
            if (fits(shortest))
                return shortest;
        }
    }
    // Then without the blanks that line the units up.
    while (shortest.endsWith(QLatin1Char(' ')))
        shortest.chop(1);
    if (fits(shortest))
        return shortest;
    QString marks = QStringLiteral("#");
    while (marks.size() < shortest.size() && fits(marks + QLatin1Char('#')))
        marks += QLatin1Char('#');
    return marks;
}

CellPlan PlanValueCell(const CellInputs &in)
{
    CellPlan plan;
    const NutVal value = RowValue(in.rowData);
    const QString code = in.code.toUpper();

    if (code == QLatin1String("RDI") || code == QLatin1String("EAR") || code == QLatin1String("AI") ||
        code == QLatin1String("SDTMIN")) {
        const bool short_ = IsBelowOne(value);
        SetBar(plan, WideScale, 1, 5, 2, MultNutVal(value, WideScale),
               short_ ? WarningBarColour() : NormalBarColour());
        plan.text = PercentText(value);
        plan.textWarning = short_;
    } else if (code == QLatin1String("UL") || code == QLatin1String("SDTMAX")) {
        const bool over = IsAboveOne(value);
        SetBar(plan, 0, NarrowScale, 5, 4, MultNutVal(value, NarrowScale),
               over ? WarningBarColour() : NormalBarColour());
        plan.text = PercentText(value);
        plan.textWarning = over;
    } else if (code == QLatin1String("EER")) {
        SetBar(plan, 0, 1, 5, 2, MultNutVal(value, WideScale), EnergyBarColour());
        plan.text = PercentText(value);
    } else if (code == QLatin1String("DI") || code == QLatin1String("REFRDI")) {
        SetBar(plan, WideScale, 1, 5, 2, MultNutVal(value, WideScale), NormalBarColour());
    } else if (code == QLatin1String("BGMIN")) {
        SetBar(plan, WideScale, 1, 5, 2, MultNutVal(value, WideScale), NormalBarColour());
        plan.text = PercentText(value);
        plan.textWarning = IsBelowOne(value);
    } else if (code == QLatin1String("BGMAX")) {
        SetBar(plan, 0, WideScale, 5, 2, MultNutVal(value, WideScale), NormalBarColour());
        plan.text = PercentText(value);
        plan.textWarning = IsAboveOne(value);
    } else if (code == QLatin1String("BN")) {
        if (!in.nutrient)
            throw CxError(CxErr::ObjectNotSet);
        float low = 0;
        float high = 1;
        RatioBand(in, low, high);
        SetBar(plan, low, high, 5, -1, value, NormalBarColour());
        plan.text = PercentText(value);
    } else if (code == QLatin1String("ILIST")) {
        if (in.isIngredientView)
            SetBar(plan, 0, 1, 3, -1, DivNutVal(value, 100), NormalBarColour());
        else
            plan.whiteBox = true;
        plan.text = IngredientText(value);
    } else if (code == QLatin1String("N")) {
        plan.whiteBox = true;
        plan.text = AmountText(value, in.units, in.betweenText, in.textWidth);
        plan.textWarning = IsUnknownNutVal(value);
    }

    // While the source recalculates its figures are stale: bars stay, texts go.
    if (in.recalculating)
        plan.text.clear();
    plan.text = FittedText(plan.text, in, value);
    return plan;
}

} // namespace AnalysisCells
