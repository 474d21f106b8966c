// A float as the decimal number its shortest round-trip text shows, for rounding
// that sends exact decimal halves to the even digit and for number texts that are
// built digit by digit (no binary surprises such as 2.675 printing as 2.67).
#pragma once

#include <string>

namespace CalcFunctions::detail {

struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading zeros, no trailing zeros; empty for zero
    int exponent = 0;   // value = digits[0].digits[1..] x 10^exponent

    static DecimalDigits FromFloat(float value);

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
