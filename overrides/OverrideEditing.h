// The typing rules of the overrides grid that need no widget: which cells open
// an editor, which keys the Override cell takes, what a typed text stores, and
// where Enter leaves the cursor. Typed values are read in the user's locale.
#pragma once

#include "values/NutVal.h"

#include <QLocale>
#include <QString>
#include <cstdint>

namespace OverrideEditing {

// The Override cell of an amount row and the Note cell of any nutrient row.
bool CanEdit(int32_t row, int32_t col, int32_t rowData, bool codeRow);

// A key typed into the Override cell: Enter always passes; otherwise the
// numeric filter, with word values on code rows. The Note cell takes every key.
bool KeyAllowed(int32_t col, int16_t keyAscii, const QString &currentText, bool codeRow);

// The value a typed Override text stores (unknown removes the override), and
// whether the cell keeps the text (it is emptied for unknown).
struct TypedValue {
    NutVal value = -32;
    bool keepText = false;
};
TypedValue ReadTyped(const QString &text, const QLocale &locale = QLocale());

// Enter moves the cursor down only above the second-last row.
bool EnterMovesDown(int32_t row, int32_t rowCount);

// The moisture box's filter: numbers only.
bool MoistureKeyAllowed(int16_t keyAscii, const QString &currentText);

} // namespace OverrideEditing
