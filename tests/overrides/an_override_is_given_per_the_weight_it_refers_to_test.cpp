// The values the food-items grid's recalculation reads from the pane: an
// override is per 100 g unless the weight itself is overridden, indices and
// ratios never scale, and a cleared value or note is gone.
#include "overrides/OverrideSet.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The held pairs are set in the order listed, a weight of -1 asks for the value as held, and an
// expected -32 means that no value is answered.
struct ValueCase {
    const char *what;
    std::vector<std::pair<int32_t, float>> held;
    int32_t id;
    float weight;
    float expected;
};

class AnOverrideIsGivenPerItsWeight : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AnOverrideIsGivenPerItsWeight, AnswersTheScaledValue)
{
    const ValueCase &c = GetParam();
    OverrideSet set;
    // Every value goes in with -1, so it is held as given and the scaling happens when it is read.
    // The table lists id 0 after the nutrient, so a weight that arrives later must still count for
    // values already held.
    for (const auto &[id, value] : c.held)
        set.setNutrientValue(id, -1, value);
    // An override of 10 asked for a 250 g total gives 10 * 250 / 100 = 25, and with the weight
    // overridden to 50 it gives 10 * 250 / 50 = 50. A weight of 0 has to answer -32 instead of
    // dividing.
    EXPECT_FLOAT_EQ(set.NutrientValue(c.id, c.weight), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnOverrideIsGivenPerItsWeight,
    ::testing::Values(
        ValueCase{"unscaled ask", {{5, 10}}, 5, -1, 10},
        ValueCase{"per 100 g to a 250 g total", {{5, 10}}, 5, 250, 25},
        ValueCase{"per an overridden 50 g", {{5, 10}, {0, 50}}, 5, 250, 50},
        ValueCase{"the weight without an override", {}, 0, -1, 100},
        ValueCase{"a nutrient without an override", {{5, 10}}, 7, 250, -32},
        ValueCase{"glycaemic index of assigned carbohydrate", {{70, 55}}, 70, 250, 55},
        ValueCase{"nitrogen factor", {{151, 6.25f}}, 151, 250, 6.25f},
        ValueCase{"minimum glycaemic index", {{163, 40}}, 163, 250, 40},
        ValueCase{"maximum glycaemic index", {{164, 70}}, 164, 250, 70},
        ValueCase{"a weight override of 0 leaves no scaled value", {{5, 10}, {0, 0}}, 5, 250, -32},
        ValueCase{"an index with a weight of 0 is still answered", {{70, 55}, {0, 0}}, 70, 250, 55},
        ValueCase{"a status code is held", {{300, -1}}, 300, -1, -1},
        ValueCase{"a status code does not scale", {{300, -1}}, 300, 250, -1}));

TEST(TheOverrideSet, ClearingAValueDropsItFromTheCount)
{
    OverrideSet set;
    set.setNutrientValue(5, -1, 10);
    // Zero is a real value and counts as an override; it is -32 that clears one.
    set.setNutrientValue(6, -1, 0);
    ASSERT_EQ(set.count(), 2);
    set.setNutrientValue(5, -1, -32);
    EXPECT_EQ(set.count(), 1);
    EXPECT_FLOAT_EQ(set.NutrientValue(5, -1), -32);
    EXPECT_FLOAT_EQ(set.NutrientValue(6, -1), 0);
}

TEST(TheOverrideSet, AnEmptyNoteClearsTheNote)
{
    OverrideSet set;
    set.setNutrientNote(5, QStringLiteral("from the label"));
    EXPECT_EQ(set.NutrientNote(5), QStringLiteral("from the label"));
    set.setNutrientNote(5, QString());
    EXPECT_EQ(set.NutrientNote(5), QString());
    EXPECT_EQ(set.NutrientNote(9), QString());
}

TEST(TheOverrideSet, EveryChangeMarksItDirty)
{
    OverrideSet set;
    ASSERT_FALSE(set.Dirty());
    // Nothing is held for id 5, yet clearing it still sets the flag: the call counts, not a
    // difference in the values.
    set.setNutrientValue(5, -1, -32);
    EXPECT_TRUE(set.Dirty());
    set.setDirty(false);
    set.setNutrientNote(5, QString());
    EXPECT_TRUE(set.Dirty());
}

TEST(TheOverrideSet, APartialValueIsRefusedWithAReport)
{
    TestSupport::ExpectReports reports;
    OverrideSet set;
    set.setNutrientValue(5, -1, 12);
    // The refused -40 also removes the 12 held before it, so the count falls to 0 instead of
    // staying at 1.
    set.setNutrientValue(5, -1, -40);
    EXPECT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(set.count(), 0);
}

TEST(TheOverrideSet, ClearingEverythingEmptiesValuesAndNotes)
{
    OverrideSet set;
    set.setNutrientValue(5, -1, 10);
    set.setNutrientNote(6, QStringLiteral("n"));
    // Resetting the flag here makes sure that the last check sees the mark of ClearOverrides and
    // not that of the two setters.
    set.setDirty(false);
    set.ClearOverrides();
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.NutrientNote(6), QString());
    EXPECT_TRUE(set.Dirty());
}

} // namespace
