// The analysis pane's menu rules: offered views and stepping, categories and
// their headings, the table menu's enabling and the nutrient menu's entries.
#include "analysis/ViewMenuRules.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "nutrients/model/Nutrients.h"
#include "ui/grid/GridModel.h"

#include <algorithm>

namespace ViewMenuRules {

namespace {

bool sameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }


} // namespace

OfferedViews ViewsOffered(bool isFoodRecord, bool energyEnabled)
{
    const bool record = isFoodRecord;
    return {energyEnabled, true, true, record, record, record, record, !record, true, !record};
}

QString ListViewCaption(bool isFoodRecord)
{
    return isFoodRecord ? QStringLiteral("Food List") : QStringLiteral("Ingredient List");
}

QStringList MenuCategories(const Nutrients &nutrients)
{
    QStringList categories;
    QString lastListed;
    for (int16_t position = 0; position < nutrients.count(); ++position) {
        const NutrientRef nutrient = nutrients.items(position);
        if (!AnalysisViews::IsEnabled(*nutrient) || sameText(nutrient->CategoryName, lastListed))
            continue;
        categories << nutrient->CategoryName;
        lastListed = nutrient->CategoryName;
    }
    return categories;
}

int32_t CategoryHeadingRow(const GridModel &table, const QString &caption)
{
    int32_t found = -1;
    for (int32_t row = 0; row < table.Rows(); ++row)
        if (AnalysisRows::RowCode(table, row).isEmpty() &&
            sameText(AnalysisRows::CellText(table, row, AnalysisRows::NameCol).trimmed(), caption))
            found = row;
    return found;
}

SelectionRange TableSelection(const GridModel &table)
{
    const int32_t row = table.Row();
    const int32_t rowSel = table.RowSel();
    SelectionRange range;
    range.first = std::min(row, rowSel);
    range.last = std::max(row, rowSel);
    range.valid = range.first >= 0 && range.last < table.Rows();
    return range;
}

ListMenuState ListMenuEnabling(const GridModel &table, int32_t view)
{
    const SelectionRange range = TableSelection(table);
    bool allNutrientRows = range.valid;
    for (int32_t row = range.first; allNutrientRows && row <= range.last; ++row)
        allNutrientRows = sameText(AnalysisRows::RowCode(table, row), QStringLiteral("N"));
    ListMenuState state;
    state.addEnabled = view != ProfileView && allNutrientRows;
    state.removeEnabled = view == ProfileView && range.valid;
    return state;
}

std::vector<NutrientMenuEntry> NutrientMenuEntries(const Nutrients &nutrients, int32_t byNutrientId)
{
    std::vector<NutrientMenuEntry> entries;
    // A collection without the weight still offers it, under its usual name.
    const QString weightName = nutrients.Exists2(WeightNutrientId) ? nutrients.Item2(WeightNutrientId)->Name
                                                                    : QStringLiteral("Weight");
    entries.push_back({0, weightName, WeightNutrientId, byNutrientId == WeightNutrientId});
    entries.push_back({2, QStringLiteral("Dry Weight"), DryWeightNutrientId, byNutrientId == DryWeightNutrientId});
    int32_t next = FirstProfileEntry;
    for (int16_t position = 0; position < nutrients.count(); ++position) {
        const NutrientRef n = nutrients.items(position);
        if (n->id == WeightNutrientId || !n->ShowInSummaryView || !AnalysisViews::IsEnabled(*n) ||
            n->IsEnergyRatio || n->IsPMSFatRatio || sameText(n->Name, entries.back().caption))
            continue;
        entries.push_back({next++, n->Name, n->id, n->id == byNutrientId});
    }
    return entries;
}

QString ByNutrientCaption(const Nutrients *nutrients, int32_t nutId)
{
    if (!nutrients || !nutrients->Exists2(nutId))
        return QStringLiteral("By Nutrient:") + QString::number(nutId);
    return QStringLiteral("By ") + nutrients->Item2(nutId)->Name;
}

} // namespace ViewMenuRules
