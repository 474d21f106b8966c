// The text of one value cell of an analysis table, and one entry of a table's
// format string. The label style follows the panel's rounding: whole numbers
// above 100, one place at or below it, "less than " for amounts too small to
// declare, all compared in single precision as the values are held.
#include "reports/AnalysisTable.h"

#include "reports/ReportCore.h"

#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/Nutrient.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

namespace AnalysisTable {

namespace {

constexpr int16_t PlainSigFigs = -1;
constexpr int16_t LabelSigFigs = 3;
constexpr int32_t EnergyKJId = 112;

} // namespace

QString FormatAnalysisValue(const ReportCore &core, float value, const Nutrient &nutrient, bool IsLabelStyle,
                            bool IsShowRDIPercent)
{
    using namespace CalcFunctions;
    const QString unknown = QStringLiteral("?");
    if (!IsLabelStyle)
        return FormatNutVal(value, unknown, 2, PlainSigFigs) + nutrient.FormattedUnit;

    int16_t places = NutValMagnitude(value) > 100.0f ? 0 : 1;
    // A label setting can lower the places, never raise them; a negative one is
    // no setting.
    if (nutrient.ANZFALabelDecimalPlaces >= 0 && nutrient.ANZFALabelDecimalPlaces < places)
        places = int16_t(nutrient.ANZFALabelDecimalPlaces);

    if (IsUnknownNutVal(value))
        return FormatNutVal(value, unknown, places, LabelSigFigs) + nutrient.Units;

    const float minimum = nutrient.ANZFALabelMinValue;
    if (!IsUnknownNutVal(minimum) && value > 0.001f && value < minimum)
        return QStringLiteral("less than ") + SingleToText(minimum) + nutrient.Units;

    if (core.Panel().mIsShowLessThan && value > 0.001f && value < 0.01f)
        return QStringLiteral("less than 0.01") + nutrient.Units;

    QString text = FormatNutVal(value, unknown, places, LabelSigFigs) + nutrient.Units;
    if (nutrient.id == EnergyKJId && core.Panel().mIsShowCalories) {
        const int16_t caloriePlaces = value > 100.0f ? 0 : 1;
        text += QStringLiteral(" (") + FormatNutVal(KJToKcal(value), unknown, caloriePlaces, LabelSigFigs) +
                QStringLiteral("Cal)");
    } else if (!IsUnknownNutVal(nutrient.AnzfaRDI) && IsShowRDIPercent) {
        const float percent = MultNutVal(DivNutVal(value, nutrient.AnzfaRDI), 100);
        text += QStringLiteral(" (") + FormatNutVal(percent, unknown, 0, PlainSigFigs) + QStringLiteral("%RDI)");
    }
    return text;
}

QString ColumnFormat(int32_t width, bool IsLeftAligned)
{
    return QString(IsLeftAligned ? QLatin1Char('<') : QLatin1Char('>')) + QLatin1Char('~') + QString::number(width);
}

} // namespace AnalysisTable
