/*
 * Converts cell references and numbers between their text and binary forms, keeping no state
 * between calls. References are split into letters and row digits, and both parts are checked
 * against the workbook's limits; a bad one is answered with 0, false or an empty string, not an
 * exception. Numbers are first reduced to significant digits and a decimal exponent, from which
 * plain or exponent notation is then laid out, independent of locale.
 */
#include "common/spreadsheet/SpreadsheetCells.h"

#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Spreadsheet {

namespace {

constexpr int CellsMaxSignificantDigits = 15;

// The digits and decimal exponent of a finite, non-zero magnitude:
// d1.d2...dn x 10^exponent, without trailing zeros.
struct CellsDecimal {
    std::string digits;
    int exponent = 0;
};

// A negative precision gives the shortest digits that read back as the same double; otherwise
// precision counts the digits after the point, one fewer than the significant ones. 1500 becomes
// digits "15" with exponent 3.
CellsDecimal CellsScientific(double magnitude, int precision)
{
    char buffer[64];
    const auto result = precision < 0
                            ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
                            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                            precision);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    const size_t e = text.find('e');
    CellsDecimal decimal;
    for (char c : text.substr(0, e))
        if (c != '.')
            decimal.digits.push_back(c);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return decimal;
}

} // namespace

int ColumnNumber(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (QChar c : letters) {
        const char16_t u = c.unicode();
        int digit = 0;
        if (u >= u'A' && u <= u'Z')
            digit = u - u'A' + 1;
        else if (u >= u'a' && u <= u'z')
            digit = u - u'a' + 1;
        else
            return 0;
        // Letters count from 1, with no zero digit: "AB" is 1 * 26 + 2 = 28.
        column = column * 26 + digit;
    }
    return column <= SpreadsheetWorkbook::MaxColumns ? column : 0;
}

QString ColumnLetters(int column)
{
    if (column < 1 || column > SpreadsheetWorkbook::MaxColumns)
        return {};
    QString letters;
    while (column > 0) {
        // Subtracting 1 makes up for the missing zero digit: 28 gives B, then 27 / 26 = 1 gives A;
        // 26 gives Z and ends.
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

bool ParseCellReference(QStringView reference, int *row, int *column)
{
    qsizetype split = 0;
    while (split < reference.size() && reference[split].isLetter())
        ++split;
    const int parsedColumn = ColumnNumber(reference.left(split));
    const QStringView digits = reference.mid(split);
    // Seven digits at most keep the sum below within int; refusing a leading zero rules out row 0
    // and forms such as "A01". The outputs stay untouched on failure.
    if (parsedColumn == 0 || digits.isEmpty() || digits.size() > 7 || digits[0] == u'0')
        return false;
    int parsedRow = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        parsedRow = parsedRow * 10 + (c.unicode() - u'0');
    }
    if (parsedRow > SpreadsheetWorkbook::MaxRows)
        return false;
    *row = parsedRow;
    *column = parsedColumn;
    return true;
}

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    CellsDecimal decimal = CellsScientific(magnitude, -1);
    // Rounding can carry into the exponent, so both parts are taken anew: 999999999999999.9
    // becomes "1" with exponent 15, hence "1E+15".
    if (int(decimal.digits.size()) > CellsMaxSignificantDigits)
        decimal = CellsScientific(magnitude, CellsMaxSignificantDigits - 1);
    const std::string &digits = decimal.digits;
    const int e = decimal.exponent;
    std::string text = value < 0 ? "-" : "";
    // Plain notation covers 0.0001 up to, but not including, 1E+15.
    if (e >= -4 && e < CellsMaxSignificantDigits) {
        if (e < 0) {
            text += "0.";
            text.append(size_t(-e - 1), '0');
            text += digits;
        } else if (int(digits.size()) <= e + 1) {
            text += digits;
            text.append(size_t(e + 1) - digits.size(), '0');
        } else {
            text += digits.substr(0, size_t(e) + 1);
            text += '.';
            text += digits.substr(size_t(e) + 1);
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += e < 0 ? "E-" : "E+";
        const int power = std::abs(e);
        // The exponent has at least two digits: 0.00001 gives "1E-05".
        if (power < 10)
            text += '0';
        text += std::to_string(power);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace Spreadsheet
