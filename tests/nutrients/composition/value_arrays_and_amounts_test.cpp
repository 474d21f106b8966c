// A food's values read by nutrient id only where the database has the nutrient, and
// scale to the amount and frequency eaten, except the values that describe the food
// itself (glycaemic index and its bounds, the nitrogen factor).
#include "CompositionFixture.h"

#include "nutrients/composition/NutValArray.h"

using namespace CalcFunctions;

namespace {

NutValArray hundredGrams()
{
    NutValArray a;
    a.fill(U);
    a[0] = 100;
    a[3] = 10;   // protein
    a[4] = 5;    // fat
    a[5] = 12.3f;
    a[7] = 60;   // water
    a[70] = 55;  // glycaemic index of the assigned carbohydrate
    a[151] = 6.25f;
    a[163] = 40;
    a[164] = 70;
    a[216] = NV::Yes; // egg
    a[300] = 9;
    return a;
}

using ValueArrays = CompositionTest;

TEST_F(ValueArrays, LookupsAnswerOnlyForEnabledStoredIds)
{
    const NutValArray a = hundredGrams();
    EXPECT_EQ(GetNutVal(a, 5), 12.3f);
    SetEnabled({5}, false);
    EXPECT_EQ(GetNutVal(a, 5), U); // the array holds 12.3, the database does not have the nutrient
    EXPECT_EQ(GetNutVal(a, 0), 100);
    for (int32_t id : {450, -1, 300, 299 + 2})
        EXPECT_EQ(GetNutVal(a, id), U) << id;
    EXPECT_EQ(GetNutVal(std::span<const NutVal>(a).first(4), 7), U); // outside the array

    MakeCurrentNutrients(nullptr);
    EXPECT_EQ(GetNutVal(a, 0), U);
    EXPECT_EQ(GetNutVal(a, 1006), U);
}

TEST_F(ValueArrays, TrackingRecordsTheStoredIdsAValueRestsOn)
{
    const NutValArray a = hundredGrams();
    NutList tracking;
    EXPECT_EQ(GetNutValById(a, 1006, &tracking), 170);
    EXPECT_EQ(tracking.Ids(), std::vector<int32_t>{3});
    GetNutValById(a, 1006, &tracking);
    EXPECT_EQ(tracking.count(), 1);
}

TEST_F(ValueArrays, PresenceListsSumFromNo)
{
    NutValArray a;
    a.fill(U);
    const int32_t ids[] = {204, 206, 208};
    for (int32_t id : ids)
        a[size_t(id)] = NV::No;
    NutVal sum;
    SumNutValList(sum, a, ids, nullptr);
    EXPECT_EQ(sum, NV::No);
    a[206] = NV::Yes;
    SumNutValList(sum, a, ids, nullptr);
    EXPECT_EQ(sum, NV::Yes);

    // A trace of one, or of several, is a trace of the group; Yes still wins.
    a[206] = NV::Trace;
    SumNutValList(sum, a, ids, nullptr);
    EXPECT_EQ(sum, NV::Trace);
    a[204] = NV::Trace;
    SumNutValList(sum, a, ids, nullptr);
    EXPECT_EQ(sum, NV::Trace);
    a[208] = NV::Yes;
    SumNutValList(sum, a, ids, nullptr);
    EXPECT_EQ(sum, NV::Yes);
    // A trace read for an amount of a food of known weight stays a trace.
    a[0] = 100;
    NutVal v;
    GetNutValForAmount(a, 206, v, 37, AmountBasis::Grams, nullptr, 0);
    EXPECT_EQ(v, NV::Trace);

    NutList tracking;
    SetEnabled({208}, false);
    SumNutValList(sum, a, ids, &tracking);
    EXPECT_EQ(sum, U);
    EXPECT_EQ(tracking.count(), 0);
}

TEST_F(ValueArrays, ScalingToAnAmount)
{
    const NutValArray source = hundredGrams();
    struct Case {
        const char *name;
        NutVal amount;
        int16_t basis;
        const char *frequency;
        float factor;
        float weight;
    } cases[] = {
        {"150 g", 150, AmountBasis::Grams, "", 1.5f, 150},
        {"150 g twice a day", 150, AmountBasis::Grams, "2D", 3, 300},
        {"20 per cent", 20, AmountBasis::Percent, "", 0.2f, 20},
    };
    for (const auto &c : cases) {
        NutValArray t{};
        CalcNutrientsForAmount(t, source, c.amount, c.basis, QString::fromUtf8(c.frequency), DaysPerMonth);
        EXPECT_FLOAT_EQ(t[3], 10 * c.factor) << c.name;
        EXPECT_FLOAT_EQ(t[4], 5 * c.factor) << c.name;
        EXPECT_FLOAT_EQ(t[0], c.weight) << c.name;
        EXPECT_EQ(t[216], NV::Yes) << c.name;
        EXPECT_EQ(t[8], U) << c.name;
        // what describes the food stays
        EXPECT_EQ(t[70], 55) << c.name;
        EXPECT_EQ(t[151], 6.25f) << c.name;
        EXPECT_EQ(t[163], 40) << c.name;
        EXPECT_EQ(t[164], 70) << c.name;
    }

    NutValArray t{};
    CalcNutrientsForAmount(t, source, U, AmountBasis::Grams, {}, DaysPerMonth);
    for (NutVal v : t)
        EXPECT_EQ(v, U);

    // In place, as a composition rescales itself.
    NutValArray own = source;
    CalcNutrientsForAmount(own, own, 50, AmountBasis::Grams, {}, DaysPerMonth);
    EXPECT_EQ(own[0], 50);
    EXPECT_EQ(own[3], 5);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ValueArrays, AmountFactorsAndFixedConversions)
{
    NutValArray a = hundredGrams();
    a[112] = 2000;
    EXPECT_EQ(AmountFactor(a, 50, AmountBasis::Grams, {}, DaysPerMonth, 0), 0.5f);
    EXPECT_EQ(AmountFactor(a, 1000, AmountBasis::PerEnergy, {}, DaysPerMonth, 112), 0.5f);
    EXPECT_EQ(AmountFactor(a, 50, -2, {}, DaysPerMonth, 0), U);
    EXPECT_EQ(AmountFactor(a, 100, AmountBasis::Grams, QStringLiteral("-2D"), DaysPerMonth, 0), U);
    EXPECT_EQ(WeightForAmount(150, AmountBasis::Grams, QStringLiteral("3W"), DaysPerMonth), 150 * (3.0f / 7));
    EXPECT_EQ(WeightForAmount(150, AmountBasis::Percent, {}, DaysPerMonth), U);

    a[1] = 1000;
    a[6] = 2;
    NutVal v;
    GetNutValForAmount(a, 1012, v, 37, AmountBasis::Grams, nullptr, 0);
    EXPECT_EQ(v, GetNutVal(a, 1012));
    GetNutValForAmount(a, 3, v, 37, AmountBasis::Grams, nullptr, 0);
    EXPECT_FLOAT_EQ(v, 3.7f);

    EXPECT_FLOAT_EQ(KJToKcal(418.6f), 100);
    EXPECT_EQ(AlcoholToKJ(10), 290);
    EXPECT_TRUE(IsUnscaledNutrient(Variant(int32_t(1015))));
    EXPECT_FALSE(IsUnscaledNutrient(1020));
}

} // namespace
