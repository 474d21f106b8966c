// Summing and scaling a whole run of values (a recipe total, an ingredient scaled to
// its share) gives, element for element and bit for bit, what the single-value
// operations give: known amounts, every status, unknown, partial, non-finite and
// switched-off elements, in groups that are all alike and in groups that are mixed.
#include "values/NutValSpanArithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace WholeRunsCombineLikeSingleValuesTest {

using namespace CalcFunctions;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// Everything a value array can hold, and some things it should not.
std::vector<float> Samples()
{
    std::vector<float> v = {0.0f, -0.0f, 1e-45f, 0.5f, 1, 3, 100, 12345.5f, FLT_MAX / 2, FLT_MAX, Inf, -Inf, NaN,
                            -32, -33, -40.5f, -FLT_MAX, -1.5f, -2.5f, -31.7f, -0.25f};
    for (int c = 1; c <= 31; ++c)
        v.push_back(-float(c));
    return v;
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

struct ValueRun {
    std::vector<float> values;
    std::vector<float> addends;
    std::vector<char> on; // vector<bool> has no span
};

// Every pair of samples, once side by side (mixed groups) and once four times over
// (groups that are all alike), all switched on; then the same with a random part
// switched off.
std::vector<ValueRun> Runs()
{
    const std::vector<float> s = Samples();
    ValueRun mixed, alike;
    for (float a : s)
        for (float b : s) {
            mixed.values.push_back(a);
            mixed.addends.push_back(b);
            for (int k = 0; k < 4; ++k) {
                alike.values.push_back(a);
                alike.addends.push_back(b);
            }
        }
    // An odd length leaves a tail shorter than a group.
    mixed.values.push_back(1);
    mixed.addends.push_back(2);
    mixed.on.assign(mixed.values.size(), 1);
    alike.on.assign(alike.values.size(), 1);
    std::vector<ValueRun> runs = {mixed, alike};
    std::mt19937 random(7);
    for (ValueRun r : {mixed, alike}) {
        for (char &e : r.on)
            e = random() % 5 != 0;
        runs.push_back(r);
    }
    return runs;
}

// The switches as the operations take them.
struct OnFlags {
    explicit OnFlags(const std::vector<char> &on) : flags(new bool[on.size()]), size(on.size())
    {
        for (size_t i = 0; i < size; ++i)
            flags[i] = on[i] != 0;
    }
    operator std::span<const bool>() const { return {flags.get(), size}; }
    std::unique_ptr<bool[]> flags;
    size_t size;
};

TEST(WholeRuns, AddLikeSingleValues)
{
    for (const ValueRun &r : Runs()) {
        std::vector<float> sums = r.values;
        AddNutValsWhereOn(sums, r.addends, OnFlags(r.on));
        for (size_t i = 0; i < sums.size(); ++i) {
            const float expected = r.on[i] ? AddNutVal(r.values[i], r.addends[i]) : NV::Unknown;
            ASSERT_TRUE(SameBits(sums[i], expected))
                << r.values[i] << " + " << r.addends[i] << " gave " << sums[i] << ", not " << expected;
        }
    }
}

TEST(WholeRuns, AddARunToItself)
{
    const ValueRun r = Runs()[0];
    std::vector<float> twice = r.values;
    AddNutValsWhereOn(twice, twice, OnFlags(r.on));
    for (size_t i = 0; i < twice.size(); ++i)
        ASSERT_TRUE(SameBits(twice[i], AddNutVal(r.values[i], r.values[i]))) << r.values[i];
}

TEST(WholeRuns, ScaleLikeSingleValues)
{
    std::vector<float> factors = Samples();
    factors.push_back(0.25f);
    factors.push_back(1e30f);
    for (const ValueRun &r : Runs())
        for (float f : factors) {
            std::vector<float> scaled = r.values;
            MultNutValsWhereOn(scaled, f, OnFlags(r.on));
            for (size_t i = 0; i < scaled.size(); ++i) {
                const float expected = r.on[i] ? MultNutVal(r.values[i], f) : NV::Unknown;
                ASSERT_TRUE(SameBits(scaled[i], expected))
                    << r.values[i] << " x " << f << " gave " << scaled[i] << ", not " << expected;
            }
        }
}

} // namespace

} // namespace WholeRunsCombineLikeSingleValuesTest
