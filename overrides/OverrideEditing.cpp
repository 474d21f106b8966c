// Typing rules of the overrides grid. A comma the key filter lets through is a
// decimal sign only where the user's locale writes one; elsewhere the text reads
// as no value and the override goes, as any unreadable text does.
#include "overrides/OverrideEditing.h"

#include "common/InputFilters.h"
#include "values/NutValText.h"

namespace OverrideEditing {

bool CanEdit(int32_t row, int32_t col, int32_t rowData, bool codeRow)
{
    if (row <= 0 || rowData == -1)
        return false;
    if (col == 6)
        return true;
    return col == 4 && !codeRow;
}

bool KeyAllowed(int32_t col, int16_t keyAscii, const QString &currentText, bool codeRow)
{
    if (col != 4 || keyAscii == 13)
        return true;
    return GlobalX::IsNumericKeyAllowed(keyAscii, currentText, codeRow, codeRow);
}

TypedValue ReadTyped(const QString &text, const QLocale &locale)
{
    TypedValue typed;
    typed.value = CalcFunctions::NutValFromText(text, locale);
    typed.keepText = !CalcFunctions::IsUnknownNutVal(typed.value);
    if (!typed.keepText)
        typed.value = NV::Unknown;
    return typed;
}

bool EnterMovesDown(int32_t row, int32_t rowCount) { return row < rowCount - 2; }

bool MoistureKeyAllowed(int16_t keyAscii, const QString &currentText)
{
    return GlobalX::IsNumericKeyAllowed(keyAscii, currentText, false, false);
}

} // namespace OverrideEditing
