// The names of published values: the parts a name splits into at "_" (the
// family, the row or nutrient, the column) and the cleaning that turns an old
// variable's name into a value name.
#include "wordpublisher/FieldNames.h"

#include <gtest/gtest.h>

namespace value_names_split_into_parts_and_clean_test {
namespace {

using namespace WordPublisher;

// Parts are counted by position, so an empty one still holds its place: "A__7" gives "A", "" and
// "7", not "A" and "7". Parts a short name lacks come back empty, and what follows a third "_" is
// dropped, as the D of "A_B_C_D" is.
TEST(ValueNames, ANameSplitsIntoUpToThreeParts)
{
    struct Case {
        QString name, part1, part2, part3;
    } cases[] = {
        {"FL_3_12", "FL", "3", "12"},
        {"FLH_12", "FLH", "12", ""},
        {"A_EAR_208", "A", "EAR", "208"},
        {"NIP_PER100_111", "NIP", "PER100", "111"},
        {"DOCNAME", "DOCNAME", "", ""},
        {"A_B_C_D", "A", "B", "C"},
        {"_X", "", "X", ""},
        {"X_", "X", "", ""},
        {"A__7", "A", "", "7"},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NamePart1(c.name), c.part1) << c.name.toStdString();
        EXPECT_EQ(NamePart2(c.name), c.part2) << c.name.toStdString();
        EXPECT_EQ(NamePart3(c.name), c.part3) << c.name.toStdString();
    }
}

// Each bracket, comma or dollar becomes its own "_", then a single "_" is taken off the end:
// "Fat(g)" turns into "Fat_g_" and then "Fat_g", while "X__" keeps one. Blanks and leading
// underscores stay.
TEST(ValueNames, CleaningTurnsBracketsCommasAndDollarsIntoUnderscoresAndDropsOneAtTheEnd)
{
    struct Case {
        QString name, cleaned;
    } cases[] = {
        {"Fat(g)", "Fat_g"},
        {"A,B$", "A_B"},
        {"X__", "X_"},
        {"", ""},
        {"$", ""},
        {"DOCNAME", "DOCNAME"},
        {"Energy (kJ)", "Energy _kJ"},
        {"$$NOTES", "__NOTES"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CleanVariableName(c.name), c.cleaned) << c.name.toStdString();
}

// The builders and the splitters must agree on the layout: a nutrient's number is read from part
// 3, a food list cell's row from part 2 and its column from part 3, but a heading has no row, so
// its column is part 2.
TEST(ValueNames, TheNamesBuiltForAValueSplitBackIntoItsRowColumnAndNutrient)
{
    struct Case {
        QString name, part1, part2, part3;
    } cases[] = {
        {FoodListCellName(3, 12), "FL", "3", "12"},
        {FoodListHeaderName(16), "FLH", "16", ""},
        {NutrientValueName(Family::EAR, 208), "A", "EAR", "208"},
        {NutrientValueName(Family::PanelPer100, 111), "NIP", "PER100", "111"},
        {NutrientValueName(Family::MinGoalPercent, 1003), "A", "MINGOALP", "1003"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NamePart1(c.name), c.part1) << c.name.toStdString();
        EXPECT_EQ(NamePart2(c.name), c.part2) << c.name.toStdString();
        EXPECT_EQ(NamePart3(c.name), c.part3) << c.name.toStdString();
    }
}

TEST(ValueNames, TheTwentyTwoFieldCodesAreTheOnesADocumentCarries)
{
    QStringList codes = FieldCodes();
    EXPECT_EQ(codes.size(), 22);
    EXPECT_EQ(codes.front(), QStringLiteral("DOCNAME"));
    EXPECT_EQ(codes.back(), QStringLiteral("SI"));
    // removeDuplicates edits the list in place and returns how many it removed, so 0 means no code
    // is repeated.
    EXPECT_EQ(codes.removeDuplicates(), 0);
}

} // namespace
} // namespace value_names_split_into_parts_and_clean_test
