// A float as decimal digits: either the decimal number its shortest round-trip
// text shows (the rounding routines: 2.675 typed rounds to 2.68) or every digit of
// the value it holds (display patterns: 2.675 held is 2.67499995 and shows 2.67).
// Rounding sends exact halves to the even digit.
#pragma once

#include <string>

namespace CalcFunctions::detail {

struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading zeros, no trailing zeros; empty for zero
    int exponent = 0;   // value = digits[0].digits[1..] x 10^exponent

    // The shortest digits that read back as the value.
    static DecimalDigits FromFloat(float value);
    // All digits of the value held (a float's binary value has a finite decimal form).
    static DecimalDigits FromFloatExact(float value);

    bool IsZero() const { return digits.empty(); }
    // Keeps the first `keep` digits (fewer than one rounds to zero or to one unit
    // at the first dropped place), halves to even.
    void RoundToDigits(int keep);
    void RoundToDecimals(int decimals) { RoundToDigits(exponent + 1 + decimals); }
    void RoundToSignificant(int n) { RoundToDigits(n); }

    // Fixed notation with '.' and '-', between minDecimals and maxDecimals decimals
    // (trailing zeros beyond minDecimals dropped); no rounding is done here.
    std::string ToFixed(int minDecimals, int maxDecimals) const;
    float ToFloat() const;
};

} // namespace CalcFunctions::detail
