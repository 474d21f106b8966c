// How a spreadsheet names its cells and writes its numbers as text: column
// letters ("A" is 1, "AB" 28, "XFD" 16384), cell references ("AB12") and the
// shortest text of a number that the reader gives for a numeric cell.
#pragma once

#include <QString>
#include <QStringView>

namespace Spreadsheet {

// The column of letters "A" to "XFD" (upper or lower case); 0 for anything
// else, a column past XFD included.
int ColumnNumber(QStringView letters);
// The letters of a column from 1 to 16384; "" outside.
QString ColumnLetters(int column);

// A cell reference without "$" marks: letters, then a row from 1 to 1048576
// without leading zeros. False (row and column left alone) for anything else.
bool ParseCellReference(QStringView reference, int *row, int *column);

// A number as the spreadsheet shows it in a cell of the General format, in
// the C locale: at most 15 significant digits (the shortest form that reads
// back as the same number, rounded to 15 digits where it needs more, so 0.1 +
// 0.2 is "0.3"), no trailing zeros, a decimal point only with a fraction;
// plain digits from 0.0001 up to 15 digits before the point ("75", "0.5",
// "-32", "123456789012345"), otherwise one digit, the rest of the digits after
// a point, "E", a sign and at least two digits of exponent ("1E+20",
// "1.5E-07"). Minus zero is "0". Infinity and not-a-number, which no cell can
// hold, are "" .
QString NumberText(double value);

} // namespace Spreadsheet
