// The rows of allergens, yes-or-no attributes and suitability claims: the letter
// that sets each code, the picker that hangs beside the cell, its shading and
// what a click on an option stores, and the "Set all unknown to No" command.
#include "overrides/PresenceCodes.h"

#include "OverridesFixtures.h"

#include <gtest/gtest.h>

// A named namespace: the directives stay out of the other files of a batch.
namespace codeRowsTakeA {

using namespace PresenceCodes;

// An empty code means that the letter sets nothing in a row of that type.
struct LetterCase {
    int32_t dataType;
    char letter;
    std::optional<NutVal> code;
};

class ACodeLetter : public ::testing::TestWithParam<LetterCase> {};

TEST_P(ACodeLetter, SetsTheCodeOfItsRowsType)
{
    const LetterCase &c = GetParam();
    EXPECT_EQ(CodeForLetter(c.dataType, QChar::fromLatin1(c.letter)), c.code)
        << "type " << c.dataType << " letter " << c.letter;
}

// The row's type decides what a letter means: Y gives Yes for Presence and YesNo but Yes1 for
// Suitability, and L is a code for Presence alone. C and M both give Maybe, and case makes no
// difference. Amount and the type 0 take no letter.
INSTANTIATE_TEST_SUITE_P(
    Table, ACodeLetter,
    ::testing::Values(LetterCase{Presence, 'M', Maybe}, LetterCase{Presence, 'm', Maybe}, LetterCase{Presence, 'C', Maybe},
                      LetterCase{Presence, 'c', Maybe}, LetterCase{Presence, 'Y', Yes}, LetterCase{Presence, 'n', No},
                      LetterCase{Presence, 'L', SL}, LetterCase{Presence, 'F', SF}, LetterCase{Presence, 'X', std::nullopt},
                      LetterCase{Presence, ' ', std::nullopt}, LetterCase{YesNo, 'Y', Yes}, LetterCase{YesNo, 'N', No},
                      LetterCase{YesNo, 'L', std::nullopt}, LetterCase{YesNo, 'M', std::nullopt},
                      LetterCase{Suitability, 'Y', Yes1}, LetterCase{Suitability, 'n', No1},
                      LetterCase{Suitability, 'C', std::nullopt}, LetterCase{Amount, 'Y', std::nullopt},
                      LetterCase{0, 'Y', std::nullopt}));

TEST(ACodeLetter, OfAnUncertainPresenceHidesThePickers)
{
    // The letter is judged without its row's type, in either case; the four listed here are those
    // that give Maybe, SL or SF in a Presence row.
    for (const char letter : {'C', 'm', 'L', 'f'})
        EXPECT_TRUE(LetterHidesPickers(QChar::fromLatin1(letter))) << letter;
    for (const char letter : {'Y', 'n'})
        EXPECT_FALSE(LetterHidesPickers(QChar::fromLatin1(letter))) << letter;
}

TEST(ThePickers, FollowTheRowsType)
{
    EXPECT_EQ(PickerFor(Presence), AllergenPicker);
    EXPECT_EQ(PickerFor(YesNo), YesNoPicker);
    EXPECT_EQ(PickerFor(Suitability), SuitabilityPicker);
    EXPECT_EQ(PickerFor(Amount), NoPicker);
    EXPECT_FALSE(IsCodeType(Amount));
    EXPECT_TRUE(IsCodeType(Suitability));
}

TEST(ACodeRow, IsANutrientOfACodeType)
{
    const NutrientsRef catalogue =
        OverridesFixtures::Catalogue({{0, QStringLiteral("Weight")},
                                      {400, QStringLiteral("Peanut"), QStringLiteral("Allergens"), {}, -1, Presence},
                                      {410, QStringLiteral("Vegan"), QStringLiteral("Suitability"), {}, -1, Suitability}});
    EXPECT_TRUE(IsCodeRow(catalogue.get(), 400));
    EXPECT_TRUE(IsCodeRow(catalogue.get(), 410));
    EXPECT_EQ(DataTypeOf(catalogue.get(), 410), Suitability);
    // Id 0 is in the catalogue but has no code type, -1 and 77 are not in it, and a null catalogue
    // has to answer false instead of being read.
    EXPECT_FALSE(IsCodeRow(catalogue.get(), 0));
    EXPECT_FALSE(IsCodeRow(catalogue.get(), -1));
    EXPECT_FALSE(IsCodeRow(catalogue.get(), 77));
    EXPECT_FALSE(IsCodeRow(nullptr, 400));
}

// The tag is the text that identifies an option within its picker; an empty code means that this
// picker has no such option.
struct OptionCase {
    Picker picker;
    const char *tag;
    std::optional<NutVal> code;
};

class AnOptionClick : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AnOptionClick, StoresItsCode)
{
    EXPECT_EQ(CodeForOption(GetParam().picker, QString::fromLatin1(GetParam().tag)), GetParam().code)
        << GetParam().tag;
}

// The option for Maybe goes by the tag "C", so the tag "Maybe" stores nothing. "Yes" and "No"
// occur in several pickers, which is why the picker has to be passed along: in the
// SuitabilityPicker they give Yes1 and No1.
INSTANTIATE_TEST_SUITE_P(
    Table, AnOptionClick,
    ::testing::Values(OptionCase{AllergenPicker, "C", Maybe}, OptionCase{AllergenPicker, "Yes", Yes},
                      OptionCase{AllergenPicker, "No", No}, OptionCase{AllergenPicker, "SF", SF},
                      OptionCase{AllergenPicker, "SL", SL}, OptionCase{AllergenPicker, "Maybe", std::nullopt},
                      OptionCase{YesNoPicker, "Yes", Yes}, OptionCase{YesNoPicker, "No", No},
                      OptionCase{SuitabilityPicker, "Yes", Yes1}, OptionCase{SuitabilityPicker, "No", No1},
                      OptionCase{YesNoPicker, "C", std::nullopt}));

TEST(TheOptions, ShadeTheCellsCodeAndTheOneUnderTheMouse)
{
    // The colour passed in comes back for options that neither match nor lie under the mouse.
    constexpr uint32_t window = 0xFFFFFF;
    const QStringList tags = OptionTags(AllergenPicker);
    // The cell's text is compared without regard to case, and -1 says that the mouse is over no
    // option.
    EXPECT_EQ(OptionShades(tags, QStringLiteral("yes"), -1, window),
              (std::vector<uint32_t>{MatchShade, window, window, window, window}));
    // The hovered position counts from 0, so 2 shades the third option while the match keeps its
    // own shade.
    EXPECT_EQ(OptionShades(tags, QStringLiteral("Yes"), 2, window),
              (std::vector<uint32_t>{MatchShade, window, HoverShade, window, window}));
    // Maybe's tag never equals a cell's text.
    EXPECT_EQ(OptionShades(tags, QStringLiteral("Maybe"), -1, window),
              (std::vector<uint32_t>(5, window)));
    EXPECT_EQ(OptionShades(OptionTags(YesNoPicker), QStringLiteral("No"), -1, window),
              (std::vector<uint32_t>{window, MatchShade}));
}

TEST(APicker, HangsBelowTheResultCellOrAboveItNearTheBottom)
{
    // Grid at (2265, 450), cell at (4000, 3000) 255 high, picker 915 high.
    const PickerPlace below = PlacePicker(2265, 450, 4000, 3000, 255, 915, 8000);
    // The cell's position is relative to the grid: left is 2265 + 4000 = 6265, and top is the
    // cell's lower edge, 450 + 3000 + 255 = 3705. The picker ends at 3705 + 915 = 4620, within the
    // 8000 available.
    EXPECT_EQ(below.left, 6265);
    EXPECT_EQ(below.top, 3705);
    const PickerPlace above = PlacePicker(2265, 450, 4000, 6900, 255, 915, 8000);
    // Below the cell the picker would end at 450 + 6900 + 255 + 915 = 8520, past 8000, so its
    // lower edge is put on the cell's top instead.
    EXPECT_EQ(above.top, 450 + 6900 - 915);
    const PickerPlace noRoom = PlacePicker(0, 0, 4000, 300, 255, 915, 1000);
    // Neither side has room: below it would end at 1470 of 1000, and above it would start at 300 -
    // 915 = -615, which is held at 0.
    EXPECT_EQ(noRoom.top, 0);
}

TEST(SettingAllUnknownToNo, TakesTheEmptyAllergenRows)
{
    // A row is taken when its flag is true, its text is empty and its held value is -32. The third
    // row fails because it already has a code, the first and the fourth because their flag is
    // false.
    const std::vector<CodeRow> rows{{-1, false, QString(), -32},
                                    {400, true, QString(), -32},
                                    {401, true, QStringLiteral("Yes"), -1},
                                    {402, false, QString(), -32},
                                    {403, true, QString(), -32}};
    EXPECT_TRUE(HasUnknownAllergen(rows));
    // The answer holds positions in the list, not nutrient ids: 1 and 4 stand for the rows of 400
    // and 403.
    EXPECT_EQ(RowsToSetNo(rows), (std::vector<size_t>{1, 4}));
    std::vector<CodeRow> after = rows;
    // The positions come from the unchanged list while the copy is written, so filling one row
    // can't shift or drop the next. Both the held code and the shown text are set, as a row counts
    // as unknown by these two.
    for (const size_t i : RowsToSetNo(rows)) {
        after[i].held = No;
        after[i].overrideText = QStringLiteral("No");
    }
    EXPECT_FALSE(HasUnknownAllergen(after));
}

} // namespace
