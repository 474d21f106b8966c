// Codes of the allergen, yes-or-no and suitability rows. Suitability claims keep
// codes of their own (Yes1, No1) that print as plain "Yes" and "No" outside
// developer mode, so a claim stays apart from an attribute in storage.
#include "overrides/PresenceCodes.h"

#include "common/TextConversions.h"
#include "nutrients/model/Nutrients.h"

namespace PresenceCodes {

bool IsCodeType(int32_t dataType) { return dataType == Presence || dataType == YesNo || dataType == Suitability; }

// Id 0 is a valid nutrient here; only negative row data, such as a category's -1, is turned away
// before the catalogue is asked.
int32_t DataTypeOf(const Nutrients *catalogue, int32_t rowData)
{
    if (!catalogue || rowData < 0 || !catalogue->Exists2(rowData))
        return Amount;
    const NutrientRef nutrient = catalogue->Item2(rowData);
    return nutrient ? nutrient->DataType : Amount;
}

bool IsCodeRow(const Nutrients *catalogue, int32_t rowData) { return IsCodeType(DataTypeOf(catalogue, rowData)); }

// The same letter stores different codes by type: Y gives Yes on presence and yes-or-no rows but
// Yes1 on a suitability row. C and M both give Maybe, and only on presence rows, as do L for SL
// and F for SF.
std::optional<NutVal> CodeForLetter(int32_t dataType, QChar letter)
{
    const QChar c = letter.toUpper();
    switch (dataType) {
    case Presence:
        if (c == u'Y')
            return Yes;
        if (c == u'N')
            return No;
        if (c == u'C' || c == u'M')
            return Maybe;
        if (c == u'L')
            return SL;
        if (c == u'F')
            return SF;
        return std::nullopt;
    case YesNo:
        if (c == u'Y')
            return Yes;
        if (c == u'N')
            return No;
        return std::nullopt;
    case Suitability:
        if (c == u'Y')
            return Yes1;
        if (c == u'N')
            return No1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The row's type is not considered: F answers true even for a yes-or-no row, where CodeForLetter
// gives no code. A caller that cares has to ask both.
bool LetterHidesPickers(QChar letter)
{
    const QChar c = letter.toUpper();
    return c == u'C' || c == u'M' || c == u'L' || c == u'F';
}

Picker PickerFor(int32_t dataType)
{
    switch (dataType) {
    case Presence:
        return AllergenPicker;
    case YesNo:
        return YesNoPicker;
    case Suitability:
        return SuitabilityPicker;
    default:
        return NoPicker;
    }
}

// The order is part of the contract, since OptionShades takes its hover index as a position in
// this list.
QStringList OptionTags(Picker picker)
{
    switch (picker) {
    case AllergenPicker:
        return {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("C"), QStringLiteral("SF"),
                QStringLiteral("SL")};
    case YesNoPicker:
    case SuitabilityPicker:
        return {QStringLiteral("Yes"), QStringLiteral("No")};
    default:
        return {};
    }
}

// Tags are compared with regard to case, unlike the shading. "M" is accepted for Maybe beside the
// listed "C", as with the typed letters.
std::optional<NutVal> CodeForOption(Picker picker, const QString &tag)
{
    switch (picker) {
    case AllergenPicker:
        if (tag == QLatin1String("Yes"))
            return Yes;
        if (tag == QLatin1String("No"))
            return No;
        if (tag == QLatin1String("SL"))
            return SL;
        if (tag == QLatin1String("SF"))
            return SF;
        if (tag == QLatin1String("C") || tag == QLatin1String("M"))
            return Maybe;
        return std::nullopt;
    case YesNoPicker:
        if (tag == QLatin1String("Yes"))
            return Yes;
        if (tag == QLatin1String("No"))
            return No;
        return std::nullopt;
    case SuitabilityPicker:
        if (tag == QLatin1String("Yes"))
            return Yes1;
        if (tag == QLatin1String("No"))
            return No1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The result has one shade per tag, in the same order. The hover shade is written last, so it
// covers the match shade when the mouse is over the matching option; an index outside the list,
// such as -1, changes nothing.
std::vector<uint32_t> OptionShades(const QStringList &tags, const QString &cellText, int32_t hoverIndex,
                                   uint32_t background)
{
    std::vector<uint32_t> shades;
    shades.reserve(size_t(tags.size()));
    for (const QString &tag : tags)
        shades.push_back(tag.compare(cellText, Qt::CaseInsensitive) == 0 ? MatchShade : background);
    if (hoverIndex >= 0 && hoverIndex < int32_t(shades.size()))
        shades[size_t(hoverIndex)] = HoverShade;
    return shades;
}

// Cell positions are relative to the grid, so the grid's own offset is added. With gridTop 500,
// cellTop 3000, cellHeight 300 and a picker of 1200, the top is 3800; in a pane of 4500 it would
// end at 5000, so it moves up to 500 + 3000 - 1200 = 2300.
PickerPlace PlacePicker(int32_t gridLeft, int32_t gridTop, int32_t cellLeft, int32_t cellTop, int32_t cellHeight,
                        int32_t pickerHeight, int32_t paneHeight)
{
    PickerPlace place;
    place.left = gridLeft + cellLeft;
    place.top = gridTop + cellTop + cellHeight;
    if (place.top + pickerHeight > paneHeight)
        place.top = GlobalX::NonNegative(gridTop + cellTop - pickerHeight);
    return place;
}

// The results are positions in the vector passed in, not grid rows, so the caller has to map them
// back if it left rows out.
std::vector<size_t> RowsToSetNo(const std::vector<CodeRow> &rows)
{
    std::vector<size_t> chosen;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].overrideText.isEmpty() && rows[i].rowData != -1 && rows[i].isAllergen)
            chosen.push_back(i);
    return chosen;
}

// This asks for more than RowsToSetNo does: the held value must be unknown as well. An allergen
// row with an empty text but a known held value is chosen there and does not count here.
bool HasUnknownAllergen(const std::vector<CodeRow> &rows)
{
    for (const CodeRow &row : rows)
        if (row.overrideText.isEmpty() && row.rowData != -1 && row.isAllergen &&
            CalcFunctions::IsUnknownNutVal(row.held))
            return true;
    return false;
}

} // namespace PresenceCodes
