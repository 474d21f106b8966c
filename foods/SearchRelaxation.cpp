// The relaxing searches (first form: the text searched as given).
#include "foods/SearchRelaxation.h"

namespace FoodSearch {

QString StripAmountsAndUnits(const QString &text) { return text; }
QStringList FindFilterParts(const QString &text) { return text.split(QLatin1Char(',')); }

void TryFilter(RelaxationHost &host, const QString &text, bool &found)
{
    host.SetFilterText(text);
    while (host.RunSearch())
        host.PumpEvents();
    found = false;
    if (host.RowCount() > 1) {
        host.SetCurrentRow(1);
        found = !host.IsWizardSelected();
    }
}

void SmartFilter(RelaxationHost &host, const QString &text) { host.AssignFilter(text); }

QString FindFilter(RelaxationHost &host, const QString &text)
{
    bool found = false;
    TryFilter(host, text, found);
    host.SetCanInterruptSearch();
    host.SetSearchComplete(true);
    return text;
}

void TryWordCombinations(RelaxationHost &, const QStringList &, QStringList &, int32_t, int32_t, bool &found,
                         QString &)
{
    found = false;
}

} // namespace FoodSearch
