// The graphs' test source and settings sandbox.
#include "GraphFakes.h"

#include "common/Variant.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

namespace GraphTest {

// Builds the nutrients, percentages and settings the graph tests run on. A Source hands the
// address of its one amounts map to its references and both goal fakes, so a test sets an amount
// once and each percentage worked out from it follows. The sandbox points the settings store at a
// temporary folder under a fixed program name.
std::shared_ptr<Nutrients> Collection(const std::vector<NutrientRow> &rows)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const NutrientRow &row : rows) {
        NutrientRef n = MakeDefinition(row.id, row.name);
        n->ShortName = row.shortName;
        n->IsEnergyRatio = row.energyRatio;
        n->IsEnabledForView = row.view;
        n->IsEnabledForDB = row.db;
        dictionary.Add(NutrientKey(row.id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

namespace {
float percentIn(const QMap<int32_t, float> *amounts, int32_t id, float reference)
{
    const float amount = amounts ? amounts->value(id, -32.0f) : -32.0f;
    // A goal of 0 gives the unknown -32 here, not a division by zero; written as a negation, the
    // test also turns away a NaN reference.
    if (amount < 0 || !(reference > 0))
        return -32.0f;
    return amount / reference * 100.0f;
}
} // namespace

float FakeReferences::percent(const char *kind, int32_t id) const
{
    // The given percentage is keyed by nutrient alone, so it answers for whichever kind is asked.
    if (percents.contains(id))
        return percents.value(id);
    return percentIn(amounts, id, references.value(QString::fromLatin1(kind)).value(id, -32.0f));
}

float FakeMinGoals::MinGoalPercent(int32_t id, const QString &) { return percentIn(amounts, id, MinGoal(id)); }
float FakeMaxGoals::MaxGoalPercent(int32_t id, const QString &) { return percentIn(amounts, id, MaxGoal(id)); }

Source::Source()
{
    // These point into this very object, so a Source has to stay where it was made.
    rdis.amounts = &amounts;
    min.amounts = &amounts;
    max.amounts = &amounts;
    nutrients = std::make_shared<Nutrients>();
}

SettingsSandbox::SettingsSandbox()
{
    // Read before the next line replaces it, as the destructor puts this name back.
    program_ = MainModule::ProgramName();
    MainModule::SetProgramName(QStringLiteral("cibolux"));
    Win32API::SetSettingsFolders(folder_.path() + QStringLiteral("/user"), folder_.path() + QStringLiteral("/machine"));
}

SettingsSandbox::~SettingsSandbox()
{
    MainModule::SetProgramName(program_);
}

QString SettingsSandbox::Stored(const QString &section, const QString &name) const
{
    return Win32API::ReadSetting(section, name, Variant(QString()), Win32API::SettingType::Text);
}

void SettingsSandbox::Store(const QString &section, const QString &name, const QString &text) const
{
    Win32API::WriteSetting(section, name, Variant(text));
}

} // namespace GraphTest
