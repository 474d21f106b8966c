// The Data Manager's product documents and the EAN data manager's base
// products take their names from one clean-up of the product description:
// they cut alike, and part only where a name is left as one word with no
// unit, which the Data Manager drops and the EAN data manager keeps.
#include "tests/common/PrintQString.h"

#include "interview/studytools/EanProductCodes.h"
#include "interview/studytools/ProductTextFiles.h"

#include <gtest/gtest.h>

namespace product_descriptions_are_cut_alike {
namespace {

TEST(ProductDescriptions, CutAlikeForBothToolsButForASingleWord)
{
    const struct {
        const char *description;
        const char *document; // the Data Manager's name
        const char *base;     // the EAN data manager's name
    } cases[] = {
        // One word left, no unit: dropped as a brand or count, or kept.
        {"Milk", "", "Milk"},
        {"Lemonade bottle", "", "Lemonade"},
        {"Sugar 1/2 kg", "", "Sugar"},
        {"Eggs 12", "", "Eggs"},
        {"GM", "", "Gm"},
        // A unit was cut: one word is a name for both.
        {"Water 1.5LTR", "Water", "Water"},
        {"Vitamin G", "Vitamin", "Vitamin"},
        // A pack word counts at the very end and in any case, but only after a blank.
        {"Soft Drink CAN", "Soft drink", "Soft drink"},
        {"Cans of Beans", "Cans of beans", "Cans of beans"},
        {"Beer 50L wooden keg", "Beer", "Beer"},
        // Only blanks are trimmed: a tab before a cut stays with the name.
        {"Orange Juice\t(No Added Sugar)", "Orange juice\t", "Orange juice\t"},
        {"Diet Cola\t375ml", "Diet cola\t", "Diet cola\t"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        const QString description = QString::fromLatin1(c.description);
        EXPECT_EQ(ProductTextFile::CleanProductDescription(description), QString::fromLatin1(c.document));
        EXPECT_EQ(EanProductCodes::CleanProductDescription(description), QString::fromLatin1(c.base));
    }
}

} // namespace
} // namespace product_descriptions_are_cut_alike
