// A nutrient value goes into the export file twice: as a column that holds
// only known amounts, and as a row whose flag says whether the amount is
// unknown and whose value keeps the known part of a partial sum or a status.
#include "exchange/export/ExportValues.h"

#include "values/NutVal.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>

namespace {

struct ValueCase {
    const char *what;
    float encoded;
    std::optional<float> wide;
    bool isUnknown;
    std::optional<double> deep;
};

class ValueForms : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueForms, WideColumnHoldsOnlyKnownAmounts)
{
    const ValueCase &c = GetParam();
    EXPECT_EQ(ExportValues::WideValue(c.encoded), c.wide) << c.what;
}

TEST_P(ValueForms, DeepRowFlagsUnknownAndKeepsWhatIsKnown)
{
    const ValueCase &c = GetParam();
    const ExportValues::DeepValue d = ExportValues::DeepForm(c.encoded);
    EXPECT_EQ(d.isUnknown, c.isUnknown) << c.what;
    ASSERT_EQ(d.value.has_value(), c.deep.has_value()) << c.what;
    if (c.deep) {
        EXPECT_NEAR(*d.value, *c.deep, 1e-9) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueForms,
    ::testing::Values(ValueCase{"known", 2.5F, 2.5F, false, 2.5},
                      ValueCase{"zero", 0.0F, 0.0F, false, 0.0},
                      ValueCase{"known, rounded in the row", 1.23456F, 1.23456F, false, 1.235},
                      ValueCase{"unknown", NV::Unknown, std::nullopt, true, std::nullopt},
                      ValueCase{"partial", -33.5F, std::nullopt, true, 1.5},
                      ValueCase{"trace", -4.0F, std::nullopt, false, -4.0},
                      ValueCase{"yes", -1.0F, std::nullopt, false, -1.0},
                      ValueCase{"no", -2.0F, std::nullopt, false, -2.0},
                      ValueCase{"not a number", std::nanf(""), std::nullopt, true, std::nullopt}));

struct RoundCase {
    double value;
    double rounded;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, ToThreePlacesHalvesToEven)
{
    EXPECT_DOUBLE_EQ(ExportValues::RoundTo3(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, Rounding,
                         ::testing::Values(RoundCase{0.0625, 0.062}, RoundCase{0.1875, 0.188},
                                           RoundCase{2.0004, 2.0}, RoundCase{2.0006, 2.001}, RoundCase{168.72, 168.72}));

} // namespace
