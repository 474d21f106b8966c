// Texts and order of the standard measures list. The factor is written as a
// single-precision number in the general form: seven significant digits at most,
// the user's decimal separator and no thousands separator ("- 1000g").
#include "measures/StandardMeasureItems.h"

namespace StandardMeasureItems {

QString ItemText(const StandardMeasure &unit, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const QString factor = plain.toString(double(unit.factor), 'g', 7);
    if (unit.isVolume && unit.factor != 1.0f)
        return unit.fullName + QStringLiteral(" - ") + factor + QStringLiteral(" mL");
    if (unit.isWeight && unit.factor != 1.0f)
        return unit.fullName + QStringLiteral(" - ") + factor + QStringLiteral("g");
    return unit.fullName;
}

QVector<Item> Items(const QVector<StandardMeasure> &units, const QLocale &locale)
{
    QVector<Item> items;
    for (const bool enabledPass : {true, false})
        for (qsizetype i = 0; i < units.size(); ++i)
            if (units[i].enabled == enabledPass)
                items.push_back({ItemText(units[i], locale), int16_t(i + 1), enabledPass});
    return items;
}

} // namespace StandardMeasureItems
