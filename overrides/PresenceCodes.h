// The codes of allergens, yes-or-no attributes and suitability claims on the
// overrides grid: which rows hold codes, the letter that sets each code, the
// small picker a code row shows beside its cell, where it hangs, how its options
// are shaded and what a click stores, and the "Set all unknown to No" command.
#pragma once

#include "values/NutVal.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class Nutrients;

namespace PresenceCodes {

// Data types of a nutrient.
enum DataType : int32_t { Amount = 1, Presence = 2, YesNo = 3, Suitability = 4 };

// Codes as held values.
constexpr NutVal Yes = NV::Yes;
constexpr NutVal No = NV::No;
constexpr NutVal Maybe = NV::Maybe;
constexpr NutVal SF = NV::SF;
constexpr NutVal SL = NV::SL;
constexpr NutVal Yes1 = NV::Yes1;
constexpr NutVal No1 = NV::No1;

bool IsCodeType(int32_t dataType);
// A row whose nutrient (its row data) the catalogue defines with a code type;
// category rows, amount rows and a pane without a catalogue give false.
bool IsCodeRow(const Nutrients *catalogue, int32_t rowData);
// The nutrient's data type; Amount for a category row, an unknown id or no catalogue.
int32_t DataTypeOf(const Nutrients *catalogue, int32_t rowData);

// The code a letter sets on a row of the type (any case); none for a letter
// that does not fit it, for an amount row and for Space.
std::optional<NutVal> CodeForLetter(int32_t dataType, QChar letter);
// Maybe, SF and SL hide the pickers before the cursor moves on.
bool LetterHidesPickers(QChar letter);

// The three pickers.
enum Picker : int32_t { NoPicker = -1, AllergenPicker = 0, YesNoPicker = 1, SuitabilityPicker = 2 };
// YesNoLFTip for presence, YesNoTip for yes or no, NoYesTip for suitability.
Picker PickerFor(int32_t dataType);
// The option tags of a picker in index order ("Yes", "No", "C", "SF", "SL" for allergens).
QStringList OptionTags(Picker picker);
// The code an option's tag stores; none for a tag outside the picker's list.
std::optional<NutVal> CodeForOption(Picker picker, const QString &tag);

// Option shading.
constexpr uint32_t MatchShade = 0xF0F0F0; // the option that matches the cell's text
constexpr uint32_t HoverShade = 0xC8C8C8; // the option under the mouse
// Each option's background: MatchShade where its tag equals the cell text
// (without regard to case), HoverShade at hoverIndex (>= 0), else background.
std::vector<uint32_t> OptionShades(const QStringList &tags, const QString &cellText, int32_t hoverIndex,
                                   uint32_t background);

// Where a picker hangs, in the pane's twips: below the Result cell, or above it
// (never above 0) when it would pass the pane's inner height.
struct PickerPlace {
    int32_t left = 0;
    int32_t top = 0;
};
PickerPlace PlacePicker(int32_t gridLeft, int32_t gridTop, int32_t cellLeft, int32_t cellTop, int32_t cellHeight,
                        int32_t pickerHeight, int32_t paneHeight);

// A row as the "Set all unknown to No" command sees it.
struct CodeRow {
    int32_t rowData = -1;
    bool isAllergen = false;
    QString overrideText;
    NutVal held = -32;
};
// The rows the command gives No: an empty Override cell on an allergen row.
std::vector<size_t> RowsToSetNo(const std::vector<CodeRow> &rows);
// The command has something to do: such a row whose override is unknown.
bool HasUnknownAllergen(const std::vector<CodeRow> &rows);

} // namespace PresenceCodes
