// The nutrient profile's commands on the table's selection, their keys, and
// the check list behind the Edit Nutrient Profile dialog.
#include "analysis/NutrientProfile.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "analysis/ViewMenuRules.h"
#include "common/VirtualKeys.h"
#include "nutrients/model/Nutrients.h"
#include "ui/grid/GridModel.h"

namespace NutrientProfile {

namespace {

// Gives the flag to the nutrient of every "N" row from first to last.
int32_t setFlag(const GridModel &table, Nutrients &nutrients, int32_t first, int32_t last, bool inProfile)
{
    int32_t changed = 0;
    for (int32_t row = first; row <= last; ++row) {
        if (AnalysisRows::RowCode(table, row).compare(QStringLiteral("N"), Qt::CaseInsensitive) != 0)
            continue;
        bool numeric = false;
        const int32_t id = AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol).toInt(&numeric);
        if (!numeric || !nutrients.Exists2(id))
            continue;
        const NutrientRef nutrient = nutrients.Item2(id);
        if (nutrient->ShowInSummaryView != inProfile) {
            nutrient->ShowInSummaryView = inProfile;
            ++changed;
        }
    }
    return changed;
}

} // namespace

int32_t AddSelection(const GridModel &table, Nutrients &nutrients)
{
    const ViewMenuRules::SelectionRange range = ViewMenuRules::TableSelection(table);
    if (!range.valid)
        return 0;
    return setFlag(table, nutrients, range.first, range.last, true);
}

bool RemoveSelection(const GridModel &table, Nutrients &nutrients)
{
    const ViewMenuRules::SelectionRange range = ViewMenuRules::TableSelection(table);
    if (!range.valid || range.first <= 0)
        return false;
    setFlag(table, nutrients, range.first, range.last, false);
    return true;
}

KeyCommand KeyCommandFor(int keyCode, int shift, int32_t view)
{
    if (shift & (ShiftState::Shift | ShiftState::Ctrl | ShiftState::Alt))
        return KeyCommand::None;
    if (keyCode == VirtualKey::Delete && view == ViewMenuRules::ProfileView)
        return KeyCommand::Remove;
    if (keyCode == VirtualKey::Insert && view != ViewMenuRules::ProfileView)
        return KeyCommand::Add;
    return KeyCommand::None;
}

ProfileChecklist::ProfileChecklist(const Nutrients &nutrients)
{
    QString previousCategory;
    for (int16_t position = 0; position < nutrients.count(); ++position) {
        const NutrientRef n = nutrients.items(position);
        if (!AnalysisViews::IsEnabled(*n))
            continue;
        if (n->CategoryName != previousCategory)
            entries_.push_back({QStringLiteral("-- ") + n->CategoryName + QStringLiteral(" --"), -1, false});
        previousCategory = n->CategoryName;
        entries_.push_back({n->FullName, n->id, n->ShowInSummaryView});
    }
}

void ProfileChecklist::SetTicked(int32_t index, bool ticked)
{
    if (index < 0 || index >= Count())
        return;
    entries_[size_t(index)].ticked = ticked;
    if (!entries_[size_t(index)].IsHeading())
        return;
    for (size_t below = size_t(index) + 1; below < entries_.size() && !entries_[below].IsHeading(); ++below)
        entries_[below].ticked = ticked;
}

void ProfileChecklist::IncludeAll(bool ticked)
{
    for (Entry &entry : entries_)
        entry.ticked = entry.IsHeading() ? false : ticked;
}

void ProfileChecklist::Apply(Nutrients &nutrients) const
{
    for (const Entry &entry : entries_)
        if (!entry.IsHeading() && nutrients.Exists2(entry.value))
            nutrients.Item2(entry.value)->ShowInSummaryView = entry.ticked;
}

} // namespace NutrientProfile
