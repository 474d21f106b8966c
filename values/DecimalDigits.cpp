// Decimal digits of a float and their rounding.
#include "values/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace CalcFunctions::detail {

namespace {
// An all-zero string ends up empty, which is how zero is stored; the exponent belongs to the first
// digit, so dropping trailing zeros keeps the value.
void trimTrailingZeros(std::string &d)
{
    while (!d.empty() && d.back() == '0')
        d.pop_back();
}

// "d.ddde±x" as digits and exponent.
DecimalDigits FromScientific(const std::string &s)
{
    DecimalDigits d;
    size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    const size_t e = s.find('e');
    for (; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    // atoi takes the sign too: "e-05" gives -5, "e+02" gives 2.
    d.exponent = std::atoi(s.c_str() + e + 1);
    trimTrailingZeros(d.digits);
    return d;
}
} // namespace

DecimalDigits DecimalDigits::FromFloat(float value)
{
    // Zero, infinities and NaN leave here with empty digits; FromScientific needs an 'e', which
    // "inf" and "nan" lack.
    if (value == 0 || !std::isfinite(value))
        return {};
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(std::string(buf, res.ptr));
}

DecimalDigits DecimalDigits::FromFloatExact(float value)
{
    if (value == 0 || !std::isfinite(value))
        return {};
    // A float has at most 112 significant decimal digits; with more asked for, the
    // text is exact and only pads with zeros.
    char buf[160];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 120);
    return FromScientific(std::string(buf, res.ptr));
}

void DecimalDigits::RoundToDigits(int keep)
{
    if (digits.empty() || keep >= static_cast<int>(digits.size()))
        return;
    // Reached through RoundToDecimals: 0.004 to one decimal asks for -3 + 1 + 1 = -1 digits, too
    // small to round up.
    if (keep < 0) {
        digits.clear();
        return;
    }
    const char first = digits[keep];
    bool restNonZero = false;
    for (size_t i = keep + 1; i < digits.size(); ++i)
        if (digits[i] != '0')
            restNonZero = true;
    // With no digit kept, the one before counts as an even 0, so 0.5 to no decimals gives zero and
    // 0.51 gives 1.
    const bool lastKeptOdd = keep > 0 && ((digits[keep - 1] - '0') % 2 == 1);
    // 2675 kept to 3 digits is an exact half after an odd 7 and becomes 268; 2665 stays 266.
    const bool up = first > '5' || (first == '5' && (restNonZero || lastKeptOdd));
    digits.resize(keep);
    if (up) {
        // The carry runs left through nines: 9.996 to 3 digits turns 999 into 000, then 1000 with
        // exponent 1, trimmed to "1", which is 10.
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            // Every kept digit carried (or none was kept): one unit at the next place up.
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    trimTrailingZeros(digits);
}

std::string DecimalDigits::ToFixed(int minDecimals, int maxDecimals) const
{
    std::string intPart, fracPart;
    if (exponent >= 0) {
        // Places past the stored digits are zeros trimmed earlier: "12" with exponent 3 gives
        // 1200.
        for (int i = 0; i <= exponent; ++i)
            intPart.push_back(i < static_cast<int>(digits.size()) ? digits[i] : '0');
        if (static_cast<int>(digits.size()) > exponent + 1)
            fracPart = digits.substr(exponent + 1);
    } else {
        intPart = "0";
        if (!digits.empty())
            fracPart = std::string(-exponent - 1, '0') + digits;
    }
    // Rounding to zero leaves the old exponent behind, which could otherwise print several zeros.
    if (digits.empty())
        intPart = "0";
    // Extra decimals are cut, so 1.29 with at most one gives 1.2; round first where that matters.
    if (static_cast<int>(fracPart.size()) > maxDecimals)
        fracPart.resize(maxDecimals);
    trimTrailingZeros(fracPart);
    if (static_cast<int>(fracPart.size()) < minDecimals)
        fracPart.append(minDecimals - fracPart.size(), '0');
    std::string out;
    if (negative && !digits.empty())
        out.push_back('-');
    out += intPart;
    if (!fracPart.empty())
        out += "." + fracPart;
    return out;
}

float DecimalDigits::ToFloat() const
{
    if (digits.empty())
        return 0.0f;
    std::string s = negative ? "-" : "";
    s += digits.substr(0, 1);
    if (digits.size() > 1)
        s += "." + digits.substr(1);
    s += "e" + std::to_string(exponent);
    float f = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), f);
    // from_chars leaves f unchanged here, so the exponent's sign tells overflow from underflow.
    // The largest float rounded to 4 digits, 3.403e38, becomes infinity.
    if (res.ec == std::errc::result_out_of_range)
        return exponent > 0 ? (negative ? -HUGE_VALF : HUGE_VALF) : (negative ? -0.0f : 0.0f);
    return f;
}

} // namespace CalcFunctions::detail
