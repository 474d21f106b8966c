// Each food in the export file is known by its data source and food id, a food
// of the program database by its id alone; a food with no name anywhere is
// named from that key.
#include "exchange/export/ExportValues.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    Variant foodId;
    Variant dataSourceId;
    const char *key;
    const char *unknownName;
};

class FoodKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FoodKey, JoinsTheDataSourceAndTheFood)
{
    const KeyCase &c = GetParam();
    EXPECT_EQ(ExportValues::ExportFoodKey(c.foodId, c.dataSourceId), QString::fromUtf8(c.key));
}

TEST_P(FoodKey, NamesAFoodWithoutNameFromItsKey)
{
    const KeyCase &c = GetParam();
    EXPECT_EQ(ExportValues::UnknownFoodName(c.foodId, c.dataSourceId), QString::fromUtf8(c.unknownName));
}

INSTANTIATE_TEST_SUITE_P(
    Foods, FoodKey,
    ::testing::Values(KeyCase{Variant(int32_t(3456)), Variant(int32_t(12)), "12:3456", "Unknown Food 12:3456"},
                      KeyCase{Variant(int32_t(1)), Variant(int32_t(1028)), "1028:1", "Unknown Food 1028:1"},
                      KeyCase{Variant(int32_t(77)), Variant::Null(), "77", "Unknown Food :77"},
                      KeyCase{Variant(int32_t(-5)), Variant::Null(), "-5", "Unknown Food :-5"}));

} // namespace
