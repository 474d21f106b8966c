// The person-and-goals panes' answers and the editor that binds the facades.
#include "PersonAndGoals.h"

namespace ReportTest {

double AmountsGrid::NutrientValue(int32_t NutId, const QString &perunit) const
{
    const auto unit = values.constFind(perunit);
    return unit == values.constEnd() ? -32.0 : unit->value(NutId, -32.0);
}

float PersonPane::value(const char *kind, int32_t id) const
{
    return kinds.value(QLatin1String(kind)).value(id, -32.0f);
}

// Tests for the key, not the amount, so an entry stored as -32 still counts as present.
bool PersonPane::has(const char *kind, int32_t id) const
{
    return kinds.value(QLatin1String(kind)).contains(id);
}

PersonAndGoalsEditor::PersonAndGoalsEditor()
{
    // All the facades share this one grid; both goal facades also share the goals pane, while the
    // RDIS one takes the person.
    analyses_.Init(&grid);
    auto references = std::make_shared<ReferenceFacades::RDIS>();
    references->Init(&grid, &person);
    auto minimums = std::make_shared<ReferenceFacades::mingoals>();
    minimums->Init(&grid, &goals);
    auto maximums = std::make_shared<ReferenceFacades::maxgoals>();
    maximums->Init(&grid, &goals);
    rdis = references;
    minGoals = minimums;
    maxGoals = maximums;
}

} // namespace ReportTest
