// Calculated nutrients come out as a dietitian reads them: energy from each source
// by the database's energy kind, percentages only when the parts add up, glycaemic
// values only when enough of the carbohydrate is assigned, allergen groups Yes as
// soon as one member is.
#include "CompositionFixture.h"

#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "nutrients/composition/CalculatedNutrients.h"

#include <QLocale>
#include <vector>

using namespace CalcFunctions;

namespace {

// One row of the formula table: the stored values given as inputs, the calculated id asked for and
// its expected result. Ids missing from the inputs are unknown, not zero, and the ids in disabled
// are switched off in the collection before the calculation.
struct FormulaCase {
    const char *name;
    std::vector<std::pair<int32_t, float>> inputs;
    int32_t id;
    float expected;
    std::vector<int32_t> disabled;
};

// 1000 kJ of energy as the food standard counts it, with parts of 920 kJ.
std::vector<std::pair<int32_t, float>> energyParts(float total)
{
    // The parts are 10 x 17 for id 3, 10 x 37 for id 4, 20 x 17 for id 110, nothing for id 6 and 5
    // x 8 for id 26: 170 + 370 + 340 + 0 + 40 = 920. A total of 800 is therefore implausible, as
    // 920 exceeds 880, while 1000 is plausible and leaves 80 for the others.
    return {{112, total}, {3, 10}, {4, 10}, {110, 20}, {6, 0}, {26, 5}};
}

// Id 110 is fixed at 100, so the assigned amount reads directly as a percentage: 85 means that 15
// % is unassigned.
std::vector<std::pair<int32_t, float>> glycaemic(float assigned, int32_t id, float value)
{
    return {{110, 100}, {159, assigned}, {id, value}};
}

// This list must stay above formulaCases: both are filled at program start in the order they are
// defined, and the table's rows call allergensAll, which reads it. The order of the ids matters
// too, since one row sets its Yes through r[0], which is id 204.
const std::vector<int32_t> allergens = {204, 208, 206, 210, 212, 214, 216, 218, 220, 226, 228, 222, 224, 230};

std::vector<std::pair<int32_t, float>> allergensAll(float v)
{
    std::vector<std::pair<int32_t, float>> r;
    for (int32_t id : allergens)
        r.emplace_back(id, v);
    return r;
}
// Starts from No for the whole list and replaces one member. An id that is not in the list changes
// nothing and gives no warning, so the row would then test all No.
std::vector<std::pair<int32_t, float>> allergensWith(int32_t id, float v)
{
    auto r = allergensAll(NV::No);
    for (auto &p : r)
        if (p.first == id)
            p.second = v;
    return r;
}

// Negative amounts are partial ones: the known part plus 32, with a minus sign. Id 6 at -34 thus
// carries 2, and 15 + 2 gives -(17 + 32) = -49; likewise 370 + 170 + 80 = 620 without protein
// gives -652. For id 1121 a Yes wins over an unknown member, but a member switched off in the
// collection makes the answer unknown even when another says Yes.
const FormulaCase formulaCases[] = {
    // energy from carbohydrate follows the database's energy kind
    {"1008 with EnergySE", {{110, 10}, {27, 3}, {28, 4}}, 1008, 170, {}},
    {"1008 with EnergyDF", {{110, 10}, {27, 3}, {28, 4}}, 1008, 116, {112}},
    {"1008 with EnergyNoDF", {{110, 10}, {27, 3}, {28, 4}}, 1008, 116, {112, 111}},
    {"1125 without fibre energy", {{26, 5}}, 1125, 0, {112, 111}},
    {"1125 fibre energy", {{26, 5}}, 1125, 40, {}},
    {"1006 protein energy", {{3, 10}}, 1006, 170, {}},
    {"1009 alcohol energy", {{6, 2}}, 1009, 58, {}},
    {"1010 others", energyParts(1000), 1010, 80, {}},
    {"1010 parts exceed the total", energyParts(500), 1010, 0, {}},
    {"1010 without protein in the database", energyParts(1000), 1010, 250, {3}},
    // percentages of energy only when the parts do not exceed the total by 10 %
    {"1011 plausible", energyParts(1000), 1011, 17, {}},
    {"1012 plausible", energyParts(1000), 1012, 37, {}},
    {"1011 implausible", energyParts(800), 1011, U, {}},
    {"1015 implausible", energyParts(800), 1015, U, {}},
    {"1006 still known when implausible", energyParts(800), 1006, 170, {}},
    {"1046 E-Score", {{112, 1125}}, 1046, 4, {}},
    {"1005 kilocalories", {{1, 418.6f}}, 1005, 100, {}},
    // sums that leave out or add what is missing
    {"1000 alcohol unknown left out", {{3, 1}, {4, 2}, {110, 3}, {7, 4}, {26, 5}}, 1000, 15, {}},
    {"1000 alcohol partial added", {{3, 1}, {4, 2}, {110, 3}, {7, 4}, {26, 5}, {6, -34}}, 1000, -49, {}},
    {"1047 unknown polyols add nothing", {{3, 10}, {4, 10}, {110, 10}, {26, 10}}, 1047, 790, {}},
    {"1047 unknown protein makes it partial", {{4, 10}, {110, 10}, {26, 10}}, 1047, -652, {}},
    {"1065 protein from nitrogen", {{53, 2}, {151, 6.25f}}, 1065, 12.5f, {}},
    {"1020 tryptophan from protein", {{3, 10}}, 1020, 100, {}},
    {"1060 carbohydrate by difference", {{0, 100}, {7, 50}, {3, 10}, {4, 10}, {26, 5}, {54, 1}}, 1060, 24, {}},
    {"1038 long-chain omega-3 at 0.15", {{97, 10}, {101, 1}, {104, 1}, {105, 1}}, 1038, 4.5f, {}},
    // glycaemic bands
    {"1094 all assigned", glycaemic(100, 70, 50), 1094, 0, {}},
    {"1094 none assigned", glycaemic(0, 70, 50), 1094, 100, {}},
    {"1094 15 % unassigned", glycaemic(85, 70, 50), 1094, 15, {}},
    {"1097 within 20 %", glycaemic(85, 70, 50), 1097, 50, {}},
    {"1097 over 20 %", glycaemic(75, 70, 50), 1097, U, {}},
    {"1100 within 10 %", glycaemic(95, 160, 40), 1100, 40, {}},
    {"1100 between 10 and 20 %", glycaemic(85, 160, 40), 1100, -72, {}},
    {"1100 over 20 %", glycaemic(75, 160, 40), 1100, U, {}},
    {"1101 medium", glycaemic(100, 70, 56), 1101, NV::Medium, {}},
    {"1101 low", glycaemic(100, 70, 54.9f), 1101, NV::Low, {}},
    {"1101 high", glycaemic(100, 70, 58.3f), 1101, NV::High, {}},
    {"1102 medium", glycaemic(100, 70, 55), 1102, NV::Medium, {}},
    {"1102 low", glycaemic(100, 70, 54.9f), 1102, NV::Low, {}},
    {"1102 high", glycaemic(100, 70, 70.1f), 1102, NV::High, {}},
    {"1101 passes unknown on", glycaemic(75, 70, 56), 1101, U, {}},
    // advisory statements
    {"1077 30 g polyols", {{0, 100}, {122, 30}, {124, 0}, {135, 0}, {128, 0}}, 1077, NV::Yes, {}},
    {"1077 20 g polyols", {{0, 100}, {122, 20}, {124, 0}, {135, 0}, {128, 0}}, 1077, NV::No, {}},
    {"1077 at least 20 g", {{0, 100}, {122, -52}, {124, 0}, {135, 0}, {128, 0}}, 1077, U, {}},
    {"1077 unknown weight", {{122, 20}, {124, 0}, {135, 0}, {128, 0}}, 1077, NV::Yes, {}},
    // allergen groups
    {"1121 all No", allergensAll(NV::No), 1121, NV::No, {}},
    {"1121 one Yes", allergensWith(222, NV::Yes), 1121, NV::Yes, {}},
    {"1121 one unknown", allergensWith(216, U), 1121, U, {}},
    {"1121 one Yes, one unknown", [] { auto r = allergensWith(216, U); r[0].second = NV::Yes; return r; }(), 1121,
     NV::Yes, {}},
    {"1121 one not in the database", allergensWith(222, NV::Yes), 1121, U, {226}},
    {"1120 gluten cereals", allergensWith(210, NV::Yes), 1120, NV::Yes, {}},
    // ids without a formula
    {"1026 reserved row", energyParts(1000), 1026, U, {}},
    {"1200 beyond the formulas", energyParts(1000), 1200, U, {}},
};

using CalculatedNutrients = CompositionTest;

TEST_F(CalculatedNutrients, FormulaTable)
{
    for (const FormulaCase &c : formulaCases) {
        // The framework has already run this once for the test; it runs again for each row because
        // rows switch ids off. Otherwise the row that disables 112 and 111 would still be felt by
        // "1125 fibre energy", which needs them enabled to reach 40.
        SetUp();
        if (!c.disabled.empty())
            for (int32_t id : c.disabled)
                SetEnabled({id}, false);
        NutValArray a;
        // Unknown has to be the starting value: rows such as "1000 alcohol unknown left out"
        // depend on an id without input not being read as zero.
        a.fill(U);
        for (auto [id, v] : c.inputs)
            a[size_t(id)] = v;
        const NutVal r = GetNutVal(a, c.id);
        // Negative results must match exactly. The others allow the small rounding tolerance of
        // EXPECT_FLOAT_EQ, which sums such as 10 x 0.15 + 3 need.
        if (c.expected < 0)
            EXPECT_EQ(r, c.expected) << c.name;
        else
            EXPECT_FLOAT_EQ(r, c.expected) << c.name;
    }
}

// The total may be exceeded by up to 10 %. With 1000 the limit is 1100, well above the parts; 836
// puts the limit just 0.4 below them, so the test fails if the margin is widened even slightly.
TEST_F(CalculatedNutrients, PlausibilityComparesThePartsWithTheTotal)
{
    NutValArray a;
    a.fill(U);
    for (auto [id, v] : energyParts(1000))
        a[size_t(id)] = v;
    EXPECT_TRUE(IsEnergySumPlausible(a));
    a[112] = 836; // 920 > 919.6
    EXPECT_FALSE(IsEnergySumPlausible(a));
}

TEST_F(CalculatedNutrients, OmegaThreeFactorSettingIsReadLocaleIndependently)
{
    // A default-constructed QLocale takes the current default, so this keeps the locale to put
    // back at the end.
    const QLocale saved;
    const QString savedName = MainModule::ProgramName();
    MainModule::SetProgramName(QStringLiteral("cibolux")); // the settings key names the product
    // German writes decimals with a comma. A reader that followed the locale would accept "0,2" as
    // 0.2 and give 5, where 4.5 is expected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    NutValArray a;
    a.fill(U);
    for (auto [id, v] : std::initializer_list<std::pair<int32_t, float>>{{97, 10}, {101, 1}, {104, 1}, {105, 1}})
        a[size_t(id)] = v;
    // The result is 10 x factor + 3, so 0.2 gives 5 and the default 0.15 gives 4.5. Comma,
    // negative, non-numeric, infinite and zero settings all fall back to the default; a zero that
    // was accepted would give 3. The valid setting comes first, so the later rows also show that
    // the fallback is not the last good value.
    struct Case {
        const char *setting;
        float expected;
    } cases[] = {{"0.2", 5}, {"0,2", 4.5f}, {"-1", 4.5f}, {"abc", 4.5f}, {"inf", 4.5f}, {"0", 4.5f}};
    for (const auto &c : cases) {
        bool ok = false;
        Win32API::SetRegValue(Win32API::RegRoot::LocalMachine, Win32API::SettingsKey(QString()),
                              QStringLiteral("LCN3EquivFactor"), Variant(QString::fromUtf8(c.setting)), ok);
        ASSERT_TRUE(ok);
        // The factor is kept between calculations, so it has to be dropped before the setting just
        // written can take effect.
        ResetLCN3EquivFactor();
        EXPECT_FLOAT_EQ(GetNutVal(a, 1038), c.expected) << c.setting;
    }
    // Locale and program name are process-wide and would otherwise carry over into tests that run
    // later.
    QLocale::setDefault(saved);
    MainModule::SetProgramName(savedName);
}

} // namespace
