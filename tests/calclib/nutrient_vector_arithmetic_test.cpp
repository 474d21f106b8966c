// The 75-slot nutrient vector arithmetic: sums and products that carry unknown and
// partial values, status codes that make a result unknown, guarded division, the
// calculated values 1000 to 1024, scaling for amounts and frequencies, and the yield
// weight and moisture adjustments.
#include "calclib/cxcalc20.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Vector = std::array<float, 75>;
// Values below this one are partial: the known part x is stored as -32 - x, so -36 means at least
// 4. Small negatives such as -1 and -4 are status codes, not amounts.
constexpr float U = -32.0f; // unknown

// The array starts uninitialised and relies on CxFoodSetNutrients to write all 75 slots.
Vector Filled(float value)
{
    Vector v;
    CxFoodSetNutrients(v.data(), value);
    return v;
}

enum class Op { Add, Mul, Div };

// The why text is printed when a case fails, since the encoded numbers alone are hard to read.
struct ValueCase {
    float a;
    Op op;
    float b;
    float expected;
    const char *why;
};

// a op b through the exports: CxCompAdd for a + b, CxCompAddRatio onto a known 0 for
// a x b (0 plus any product is the product), DivBy for a / b.
float Apply(const ValueCase &c)
{
    // Only slot 1 carries the case; the other slots are known zeros.
    Vector d = Filled(0.0f);
    Vector s = Filled(0.0f);
    switch (c.op) {
    case Op::Add:
        d[1] = c.a;
        s[1] = c.b;
        CxCompAdd(d.data(), s.data());
        return d[1];
    case Op::Mul:
        s[1] = c.a;
        CxCompAddRatio(d.data(), s.data(), c.b);
        return d[1];
    case Op::Div:
        d[1] = c.a;
        DivBy(d.data(), c.b);
        return d[1];
    }
    // Reached only if op holds none of the three values.
    return 0.0f;
}

class ValueArithmetic : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueArithmetic, FollowsTheValueTables)
{
    const ValueCase &c = GetParam();
    EXPECT_FLOAT_EQ(Apply(c), c.expected) << c.why;
}

// Normal by itself, but its square, 1e-60, is far below the smallest float above zero.
const float kTiny = 1e-30f;
// About 1.4e-42, below the smallest normal float of about 1.2e-38. Multiplied by 1 it would come
// out unchanged, so the unknown result in that case is due to the operand and not to the product.
const float kDenormal = std::numeric_limits<float>::denorm_min() * 1000.0f;

// Known parts are combined first and then encoded again: -36 + 2 is 4 + 2 = 6, stored as -38, and
// -34 x 5 is 2 x 5 = 10, stored as -42. Unknown behaves as a partial of 0, which is why adding 5
// gives -37 while multiplying by 5 leaves -32. The overflow case would reach 3e39, above the float
// maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueArithmetic,
    ::testing::Values(ValueCase{1.5f, Op::Add, 2.25f, 3.75f, "known + known"},
                      ValueCase{2.0f, Op::Add, -36.0f, -38.0f, "known + partial of 4 is partial of 6"},
                      ValueCase{-36.0f, Op::Add, 2.0f, -38.0f, "partial + known"},
                      ValueCase{U, Op::Add, 5.0f, -37.0f, "unknown + 5 is partial of 5"},
                      ValueCase{U, Op::Add, U, U, "unknown + unknown"},
                      ValueCase{-40.0f, Op::Add, -36.0f, -44.0f, "partial 8 + partial 4 is partial 12"},
                      ValueCase{5.0f, Op::Add, -4.0f, U, "a status code makes it unknown"},
                      ValueCase{-4.0f, Op::Add, 5.0f, U, "a status code makes it unknown"},
                      ValueCase{-1.0f, Op::Add, -36.0f, U, "status + partial"},
                      ValueCase{2.5f, Op::Mul, 4.0f, 10.0f, "known x known"},
                      ValueCase{-34.0f, Op::Mul, 5.0f, -42.0f, "partial 2 x 5 is partial 10"},
                      ValueCase{U, Op::Mul, 5.0f, U, "unknown x 5 stays unknown"},
                      ValueCase{3.0f, Op::Mul, -4.0f, U, "x a status code"},
                      ValueCase{3.0e38f, Op::Mul, 10.0f, U, "overflow"},
                      ValueCase{kTiny, Op::Mul, kTiny, U, "underflow"},
                      ValueCase{kDenormal, Op::Mul, 1.0f, U, "a denormal operand"},
                      ValueCase{9.0f, Op::Div, 4.0f, 2.25f, "known / known"},
                      ValueCase{-40.0f, Op::Div, 2.0f, -36.0f, "partial 8 / 2 is partial 4"},
                      ValueCase{10.0f, Op::Div, -36.0f, U, "by a partial"},
                      ValueCase{10.0f, Op::Div, U, U, "by unknown"},
                      ValueCase{10.0f, Op::Div, 0.0f, U, "by zero"},
                      ValueCase{0.0f, Op::Div, 0.0f, U, "zero by zero"},
                      ValueCase{-40.0f, Op::Div, 0.0f, U, "partial by zero"},
                      ValueCase{-4.0f, Op::Div, 2.0f, U, "a status code divided"}));

TEST(NutrientVector, SettingASlotOutsideTheVectorReturns6AndChangesNothing)
{
    // Slots run from 0 to 74, so 75 is the first one refused. Comparing the whole vector shows
    // that no neighbouring slot was written either.
    Vector v = Filled(1.0f);
    EXPECT_EQ(CxSetNutrientValue(v.data(), 75, 9.0f), 6);
    EXPECT_EQ(CxSetNutrientValue(v.data(), -1, 9.0f), 6);
    EXPECT_EQ(v, Filled(1.0f));
    EXPECT_EQ(CxSetNutrientValue(v.data(), 74, 9.0f), 0);
    EXPECT_EQ(v[74], 9.0f);
    // A null vector has its own code, 5, distinct from the 6 for a bad slot.
    EXPECT_EQ(CxSetNutrientValue(nullptr, 3, 9.0f), 5);
}

TEST(NutrientVector, FillingKeepsTheValuesBits)
{
    // The quiet bit is clear, so arithmetic on the value could set it and change the pattern. The
    // bits are compared through memcpy because a NaN never equals itself.
    const uint32_t bits = 0x7FA01234u; // a NaN with a payload
    float value;
    std::memcpy(&value, &bits, sizeof value);
    Vector v{};
    CxFoodSetNutrients(v.data(), value);
    for (float slot : v) {
        uint32_t got;
        std::memcpy(&got, &slot, sizeof got);
        ASSERT_EQ(got, bits);
    }
}

// A per-100 g food: energy 2000 kJ, protein 10, fat 20, carbohydrate 30, alcohol 2,
// saturated 5, monounsaturated 8, polyunsaturated 4, retinol 100, beta-carotene
// equivalents 60, niacin 3, sodium 230, potassium 391, slot 55 = 120.
Vector Food()
{
    Vector v = Filled(0.0f);
    // Slot 0 is the weight the other values belong to. At 100 g, the per-100 g basis (-3) and the
    // own-weight basis (-1) give the same factors.
    v[0] = 100;
    v[1] = 2000;
    v[3] = 10;
    v[4] = 20;
    v[5] = 30;
    v[6] = 2;
    // Slot 7 is the water that the yield tests change.
    v[7] = 30;
    v[8] = 5;
    v[9] = 8;
    v[10] = 4;
    v[11] = 100;
    v[12] = 60;
    v[16] = 3;
    v[18] = 230;
    v[19] = 391;
    v[55] = 120;
    return v;
}

// The defaults ask for 100 g on the per-100 g basis, a factor of 1, so a plain Get(v, id) returns
// the unscaled value.
float Get(const Vector &v, int16_t id, float amount = 100.0f, int16_t basis = -3)
{
    // A start value no test expects: a call that returns 0 without storing a result then fails the
    // comparison.
    float result = 12345.0f;
    EXPECT_EQ(CxGetNutrientValue(v.data(), id, &result, amount, basis), 0);
    return result;
}

TEST(NutrientVector, CalculatedValues)
{
    const Vector v = Food();
    // Several cases build on one another. 1006 to 1009 are the energies of protein, fat,
    // carbohydrate and alcohol: 10 x 17 = 170, 20 x 37 = 740, 30 x 16 = 480 and 2 x 29 = 58,
    // together 1448. 1010 is the rest, 2000 - 1448 = 552, and 1011 to 1015 are these five as
    // percentages of 2000. 1024 is the fatty acid sum 5 + 8 + 4 = 17, which 1016 to 1018 divide
    // by. The ids 999, 1025 and -1 give unknown, still with return code 0.
    const struct {
        int16_t id;
        float expected;
    } cases[] = {
        {1000, 100.0f}, {1001, 10.0f}, {1002, 110.0f}, {1003, 230 * 0.043483932f}, {1004, 391 * 0.025578065f},
        {1005, 2000 / 4.186f}, {1006, 170.0f}, {1007, 740.0f}, {1008, 480.0f}, {1009, 58.0f},
        {1010, 2000.0f - 1448.0f}, {1011, 8.5f}, {1012, 37.0f}, {1013, 24.0f}, {1014, 2.9f},
        {1015, 27.6f}, {1016, 8.0f / 17 * 100}, {1017, 4.0f / 17 * 100}, {1018, 5.0f / 17 * 100},
        {1019, 80.0f}, {1020, 100.0f}, {1021, 2.0f}, {1022, 100.0f / 60}, {1023, 3.0f + 100.0f / 60},
        {1024, 17.0f}, {999, U}, {1025, U}, {-1, U},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Get(v, c.id), c.expected, 1e-3f) << c.id;
}

TEST(NutrientVector, EnergyFromOtherSourcesIsNeverNegative)
{
    // The plain difference, 1000 - 1448 = -448, must not be stored: in this encoding it would read
    // as a partial value of 416.
    Vector v = Food();
    v[1] = 1000; // below the 1448 kJ that protein, fat, carbohydrate and alcohol give
    EXPECT_EQ(Get(v, 1010), U);
    EXPECT_EQ(Get(v, 1015), U);

    v[1] = -1032; // at least 1000 kJ: the difference is no lower bound either
    EXPECT_EQ(Get(v, 1010), U);
    v[1] = -2032; // at least 2000 kJ: energy from other sources is at least 552
    // The lower bound 2000 - 1448 = 552 is itself stored as a partial: -32 - 552 = -584.
    EXPECT_FLOAT_EQ(Get(v, 1010), -584.0f);

    v[1] = -4; // a status code
    EXPECT_EQ(Get(v, 1010), U);
}

TEST(NutrientVector, GettingAValueScalesItToTheAmount)
{
    const Vector v = Food();
    EXPECT_FLOAT_EQ(Get(v, 3, 50.0f, -3), 5.0f);     // half of a per-100 g value
    EXPECT_FLOAT_EQ(Get(v, 3, 25.0f, -1), 2.5f);     // a quarter of the food's 100 g
    EXPECT_FLOAT_EQ(Get(v, 1011, 50.0f, -3), 8.5f);  // a percentage is not scaled
    EXPECT_FLOAT_EQ(Get(v, 1006, 50.0f, -3), 85.0f); // a calculated amount is
    EXPECT_EQ(Get(v, 3, 50.0f, 0), U);               // an unknown basis
    // A null vector or a null result pointer returns 5, while the unknown basis above still
    // returns 0 and stores unknown.
    float result = 0;
    EXPECT_EQ(CxGetNutrientValue(v.data(), 3, nullptr, 50.0f, -3), 5);
    EXPECT_EQ(CxGetNutrientValue(nullptr, 3, &result, 50.0f, -3), 5);
}

TEST(NutrientVector, CalculatingForTheSourcesOwnWeightCopiesIt)
{
    Vector s = Food();
    s[20] = -36.0f; // a partial value survives the round trip
    s[21] = U;
    // Filled with 7 so that a slot that was skipped, or added to instead of overwritten, would
    // differ from the source.
    Vector d = Filled(7.0f);
    // Asking for the source's own weight on basis -1 is a factor of 100 / 100 = 1, so even the
    // encoded values must come back exactly.
    ASSERT_EQ(CxCompCalcAmount(d.data(), s.data(), s[0], -1), 0);
    EXPECT_EQ(d, s);
    // The same vector as source and destination.
    ASSERT_EQ(CxCompCalcAmount(s.data(), s.data(), 50.0f, -3), 0);
    EXPECT_FLOAT_EQ(s[1], 1000.0f);
    // The weight in slot 0 is scaled along with the nutrients.
    EXPECT_FLOAT_EQ(s[0], 50.0f);
}

TEST(NutrientVector, FrequenciesScaleToADailyAmount)
{
    const Vector s = Food();
    // The number counts servings and the letter names the period: "2w" is 0.7 x 2 / 7 = 0.2 a day.
    // A month is 28 days unless the days argument replaces it, as with 30. A number without a
    // letter counts per day, a letter without a number gives 0, and an empty text leaves the plain
    // amount.
    const struct {
        const char *frequency;
        int16_t days;
        float factor; // of the per-100 g value, for 70 g
    } cases[] = {
        {"2w", 0, 0.7f * 2 / 7}, {"2W", 0, 0.7f * 2 / 7}, {"3m", 0, 0.7f * 3 / 28}, {"3m", 30, 0.7f * 3 / 30},
        {"10d", 0, 7.0f},         {"1f", 0, 0.7f / 14}, {"4y", 0, 0.7f * 4 / 365}, {"2", 0, 1.4f},
        {"w", 0, 0.0f},           {"", 0, 0.7f},       {" 2d", 0, 1.4f},
    };
    for (const auto &c : cases) {
        Vector d{};
        ASSERT_EQ(CxCompCalcAmountEx(d.data(), s.data(), 70.0f, -3, c.frequency, c.days), 0);
        EXPECT_NEAR(d[3], 10.0f * c.factor, 1e-4f) << c.frequency;
        // Both exports must give identical vectors, so the second is compared exactly and not
        // within a tolerance.
        Vector e{};
        CalcAmountEx(e.data(), s.data(), 70.0f, -3, c.frequency, c.days);
        EXPECT_EQ(d, e) << c.frequency;
    }
    // 2w of 70 g per 100 g gives 0.2 of each value.
    Vector d{};
    CxCompCalcAmountEx(d.data(), s.data(), 70.0f, -3, "2w", 0);
    EXPECT_NEAR(d[1], 400.0f, 1e-2f);
}

TEST(NutrientVector, AnUnreadableFrequencyMakesTheScaledValuesUnknown)
{
    const Vector s = Food();
    // A negative count must not reach the result as a number: "-40d" would give 10 x 0.7 x -40 =
    // -280, which would read as a partial value of 248.
    for (const char *frequency : {"12345", "-2d", "-40d", "nan", "9e99"}) {
        Vector d{};
        CxCompCalcAmountEx(d.data(), s.data(), 70.0f, -3, frequency, 0);
        EXPECT_EQ(d[3], U) << frequency;
        EXPECT_EQ(d[1], U) << frequency;
    }
}

TEST(NutrientVector, AddingWithAFrequencyTakesItByReference)
{
    const Vector s = Food();
    Vector d = Filled(1.0f);
    // The call takes the address of the text pointer, so the frequency needs a variable of its
    // own.
    const char *frequency = "2w";
    ASSERT_EQ(CxCompAddAmount2(d.data(), s.data(), 70.0f, -3, &frequency, 30.0f), 0);
    // 70 g twice a week adds 10 x 0.2 = 2; the 30 days passed do not alter a weekly frequency.
    EXPECT_NEAR(d[3], 1.0f + 2.0f, 1e-4f);

    Vector plain = Filled(1.0f);
    // A null text means no frequency, so the whole amount is added: 1 + 10 x 0.7 = 8.
    const char *none = nullptr;
    CxCompAddAmount2(plain.data(), s.data(), 70.0f, -3, &none, 30.0f);
    EXPECT_FLOAT_EQ(plain[3], 8.0f);

    Vector unknown = Filled(1.0f);
    const char *tooLong = "12345";
    CxCompAddAmount2(unknown.data(), s.data(), 70.0f, -3, &tooLong, 30.0f);
    EXPECT_FLOAT_EQ(unknown[3], -33.0f); // 1 plus an unknown amount: at least 1
}

TEST(NutrientVector, AddingScaledByRetentionFactorsAndRatios)
{
    const Vector s = Food();
    Vector rf = Filled(0.5f);
    rf[4] = U;
    Vector d = Filled(2.0f);
    ASSERT_EQ(CxCompAddAmountWithRF(d.data(), s.data(), 50.0f, -3, rf.data()), 0);
    // Amount and factor multiply before the addition: 10 x 0.5 x 0.5 = 2.5 is added to the 2
    // already there.
    EXPECT_FLOAT_EQ(d[3], 2.0f + 10 * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(d[4], -34.0f); // an unknown factor leaves "at least 2"

    Vector r = Filled(1.0f);
    ASSERT_EQ(CxCompAddRatio(r.data(), s.data(), 0.25f), 0);
    EXPECT_FLOAT_EQ(r[1], 501.0f);

    Vector amount = Filled(0.0f);
    ASSERT_EQ(CxCompAddAmount(amount.data(), s.data(), 200.0f, -3), 0);
    EXPECT_FLOAT_EQ(amount[5], 60.0f);

    // With one vector on both sides, each slot must be read as source before its sum is stored:
    // 2000 + 2000 = 4000.
    Vector same = Food();
    ASSERT_EQ(CxCompAdd(same.data(), same.data()), 0);
    EXPECT_FLOAT_EQ(same[1], 4000.0f);
}

// The expected values after applying yield to a food of weight 100, water 60 and alcohol 5.
struct YieldCase {
    float yield;
    float weight, water, alcohol; // after
};

class YieldWeight : public ::testing::TestWithParam<YieldCase> {};

TEST_P(YieldWeight, MovesTheDifferenceThroughWaterAndAlcohol)
{
    Vector v = Filled(1.0f);
    v[0] = 100;
    v[7] = 60;
    v[6] = 5;
    ASSERT_EQ(CxApplyYieldWeight(v.data(), GetParam().yield), 0);
    EXPECT_FLOAT_EQ(v[0], GetParam().weight);
    EXPECT_FLOAT_EQ(v[7], GetParam().water);
    EXPECT_FLOAT_EQ(v[6], GetParam().alcohol);
    // Slots 1 and 8 stand for the nutrients that a change of weight must leave as they are.
    EXPECT_EQ(v[1], 1.0f);
    EXPECT_EQ(v[8], 1.0f);
}

// A gain goes to water alone: at 120, water rises from 60 to 80. A loss takes alcohol first and
// then water: 97 takes 3 of the 5 alcohol, and 90 takes all 5 and then 5 of water, leaving 55. At
// 0 the loss of 100 exceeds the 65 available, and both stop at 0. A yield that is unknown or a
// status code makes all three values unknown.
INSTANTIATE_TEST_SUITE_P(Yields, YieldWeight,
                         ::testing::Values(YieldCase{120, 120, 80, 5}, YieldCase{100, 100, 60, 5},
                                           YieldCase{97, 97, 60, 2}, YieldCase{95, 95, 60, 0},
                                           YieldCase{90, 90, 55, 0}, YieldCase{0, 0, 0, 0},
                                           YieldCase{U, U, U, U}, YieldCase{-4, U, U, U}));

TEST(NutrientVector, YieldWeightWithoutAKnownWeightMakesAllThreeUnknown)
{
    // Without a starting weight there is no difference to distribute, and the given yield of 90 is
    // not stored as the weight either.
    Vector v = Filled(1.0f);
    v[0] = U;
    CxApplyYieldWeight(v.data(), 90);
    EXPECT_EQ(v[0], U);
    EXPECT_EQ(v[7], U);
    EXPECT_EQ(v[6], U);
    EXPECT_EQ(v[1], 1.0f);

    Vector noAlcohol = Filled(1.0f);
    noAlcohol[0] = 100;
    noAlcohol[7] = 60;
    // The new weight needs no alcohol value, so it becomes 90, but the loss of 10 cannot be
    // divided between water and alcohol and both become unknown.
    noAlcohol[6] = -4;
    CxApplyYieldWeight(noAlcohol.data(), 90);
    EXPECT_EQ(noAlcohol[0], 90.0f);
    EXPECT_EQ(noAlcohol[7], U);
    EXPECT_EQ(noAlcohol[6], U);
}

TEST(NutrientVector, MoistureFactorScalesEverythingButTheWeight)
{
    Vector v = Food();
    v[7] = 80;
    // The baseline for the comparison and the starting point of the two further calls, which must
    // not see the scaled vector.
    const Vector before = v;
    ASSERT_EQ(CxApplyMoistureFactor(v.data(), 50.0f), 0);
    EXPECT_EQ(v[0], 100.0f);
    for (int i = 1; i < 75; ++i)
        EXPECT_FLOAT_EQ(v[i], before[i] * 2) << i;

    // An unknown moisture leaves the vector as it is, unlike an unknown yield, which makes its
    // three slots unknown.
    Vector unchanged = before;
    CxApplyMoistureFactor(unchanged.data(), U);
    EXPECT_EQ(unchanged, before);

    Vector allWater = before;
    allWater[7] = 100; // no dry matter: the factor divides by zero
    CxApplyMoistureFactor(allWater.data(), 50.0f);
    EXPECT_EQ(allWater[0], 100.0f);
    EXPECT_EQ(allWater[1], U);
}

TEST(NutrientVector, TheCallersFloatingPointStateIsKept)
{
    // Exception flags stay set until cleared, so flags raised by earlier tests would otherwise
    // fail this check.
    std::feclearexcept(FE_ALL_EXCEPT);
    Vector v = Food();
    DivBy(v.data(), 0.0f);
    // The temporary Food() lives until the end of the full expression, so its data stays valid
    // during the call.
    CxCompAddRatio(v.data(), Food().data(), 3.0e38f);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
    // Confirms that the operations did take effect and gave unknown, while raising none of the
    // tested flags in the caller's environment.
    EXPECT_EQ(v[1], U);
}

} // namespace
