// A nutrient's column in the export file is named from its name and units, so
// that a query written against one export works against the next.
#include "exchange/export/ExportValues.h"

#include <gtest/gtest.h>

namespace {

struct ColumnCase {
    const char *name;
    const char *units;
    const char *column;
};

class ColumnName : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnName, DotsAndBlanksBecomeDashesAndTheUnitsFollow)
{
    const ColumnCase &c = GetParam();
    EXPECT_EQ(ExportValues::NutrientColumnName(QString::fromUtf8(c.name), QString::fromUtf8(c.units)),
              QString::fromUtf8(c.column));
}

INSTANTIATE_TEST_SUITE_P(Nutrients, ColumnName,
                         ::testing::Values(ColumnCase{"Vit. A", "ug", "vit--a_ug"},
                                           ColumnCase{"Total fat", "g", "total-fat_g"},
                                           ColumnCase{"Energy", "kJ", "energy_kj"},
                                           ColumnCase{"Vit. B12", "ug", "vit--b12_ug"},
                                           ColumnCase{"Fatty acids, total saturated", "g",
                                                      "fatty-acids,-total-saturated_g"},
                                           ColumnCase{"Weight", "", "weight_"}));

} // namespace
