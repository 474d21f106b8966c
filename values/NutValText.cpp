// Value texts, rounding, and the readers of value, fraction, quantity and frequency texts.
#include "values/NutValText.h"

#include "common/diagnostics/DebugMod.h"
#include "values/DecimalDigits.h"
#include "values/NutValArithmetic.h"

#include <QStringList>
#include <algorithm>

namespace CalcFunctions {

using detail::DecimalDigits;

namespace {

// A number text built with '.', '-', ',' and ASCII digits, in the locale's symbols.
QString Localise(const std::string &text, const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    const bool asciiDigits = zero == QLatin1String("0");
    const char32_t zeroCode = zero.toUcs4().value(0, U'0');
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        if (c == '.')
            out += locale.decimalPoint();
        else if (c == '-')
            out += locale.negativeSign();
        else if (c == ',')
            out += locale.groupSeparator();
        else if (c >= '0' && c <= '9' && !asciiDigits) {
            const char32_t digit = zeroCode + static_cast<char32_t>(c - '0');
            out += QString::fromUcs4(&digit, 1);
        } else
            out += QLatin1Char(c);
    }
    return out;
}

// Digit grouping in threes of an integer part of ASCII digits.
std::string Grouped(const std::string &digits)
{
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Patterns are made of '0' (a digit always shown), '#' (a digit shown when
// needed), ',' before the point (digit grouping) and '.'; other characters are
// ignored. The callers pass "0", "0.0" ... "0.00000". The value held is what is
// shown: 12.345 is held as 12.3450003 and shows "12.35", 2.675 as 2.67499995 and
// shows "2.67"; only an exact half (0.125) goes to the even digit.
QString FormatWithPattern(float value, const QString &pattern, const QLocale &locale)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const int minDecimals = static_cast<int>(fracPattern.count(QLatin1Char('0')));
    const int maxDecimals = minDecimals + static_cast<int>(fracPattern.count(QLatin1Char('#')));
    const int minIntDigits = static_cast<int>(intPattern.count(QLatin1Char('0')));
    const bool grouping = intPattern.contains(QLatin1Char(','));

    DecimalDigits d = DecimalDigits::FromFloatExact(value);
    d.RoundToDecimals(maxDecimals);
    std::string fixed = d.ToFixed(minDecimals, maxDecimals);
    std::string sign;
    if (!fixed.empty() && fixed[0] == '-') {
        sign = "-";
        fixed.erase(0, 1);
    }
    const size_t dot = fixed.find('.');
    std::string intPart = fixed.substr(0, dot);
    const std::string fracPart = dot == std::string::npos ? std::string() : fixed.substr(dot);
    if (intPart == "0" && minIntDigits == 0)
        intPart.clear();
    if (static_cast<int>(intPart.size()) < minIntDigits)
        intPart.insert(0, minIntDigits - intPart.size(), '0');
    if (grouping)
        intPart = Grouped(intPart);
    return Localise(sign + intPart + fracPart, locale);
}

// A number text in the locale (no digit grouping), as a double.
bool ParseNumber(const QString &text, const QLocale &locale, double &out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    static const QLocale c = QLocale::c();
    if (locale == c && ReadPlainDecimal(t, out))
        return true;
    QLocale strict(locale);
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double d = strict.toDouble(t, &ok);
    if (!ok)
        return false;
    out = d;
    return true;
}

// A number as a known value; negative, non-finite or too large gives unknown.
NutVal NumberToNutVal(double d)
{
    if (!std::isfinite(d) || d < 0 || d > FLT_MAX)
        return NV::Unknown;
    return d == 0 ? 0.0f : static_cast<float>(d);
}

} // namespace

// Without building a locale: at most 15 digits make a whole number the double holds exactly, and one
// division by an exact power of ten rounds once, as the locale's correctly rounded
// reading does. Anything else (signs, exponents, leading zeros, a bare dot, more
// digits) is left to the locale.
bool ReadPlainDecimal(QStringView t, double &out)
{
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int maxDigits = 15;
    if (t.isEmpty() || t.size() > maxDigits + 1)
        return false;
    if (t.size() > 1 && t[0] == u'0' && t[1] != u'.')
        return false;
    uint64_t whole = 0;
    int digits = 0;
    int fraction = -1;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            whole = whole * 10 + uint64_t(u - u'0');
            ++digits;
            if (fraction >= 0)
                ++fraction;
        } else if (u == u'.' && fraction < 0 && digits > 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > maxDigits || fraction == 0)
        return false;
    out = fraction > 0 ? double(whole) / powersOfTen[fraction] : double(whole);
    return true;
}

QString SingleToText(float value, const QLocale &locale)
{
    if (value == 0 || !std::isfinite(value))
        return Localise("0", locale);
    DecimalDigits d = DecimalDigits::FromFloat(value);
    d.RoundToSignificant(7);
    if (d.IsZero())
        return Localise("0", locale);
    // Fixed notation over the range nutrient amounts take; beyond it, the runtime's
    // scientific form ("2.5E+20").
    if (d.exponent >= -5 && d.exponent < 15)
        return Localise(d.ToFixed(0, 64), locale);
    std::string mantissa = d.negative ? "-" : "";
    mantissa += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        mantissa += "." + d.digits.substr(1);
    const int e = d.exponent;
    std::string exp = std::to_string(e < 0 ? -e : e);
    if (exp.size() < 2)
        exp.insert(0, "0");
    return Localise(mantissa, locale) + QLatin1String("E") + QLatin1String(e < 0 ? "-" : "+")
           + Localise(exp, locale);
}

QString DecimalsFormat(int16_t decimals)
{
    switch (decimals) {
    case 0: return QStringLiteral("0");
    case 1: return QStringLiteral("0.0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("0.000");
    default: return QStringLiteral("0.00000");
    }
}

QString StatusWord(NutVal value)
{
    if (!IsStatusNutVal(value))
        return {};
    const int code = static_cast<int>(-value);
    if (value != -static_cast<float>(code))
        return {};
    switch (code) {
    case NutStatus::Yes: return QStringLiteral("Yes");
    case NutStatus::No: return QStringLiteral("No");
    case NutStatus::Trace: return QStringLiteral("Trace");
    case NutStatus::Maybe: return QStringLiteral("Maybe");
    case NutStatus::SF: return QStringLiteral("SF");
    case NutStatus::SL: return QStringLiteral("SL");
    case NutStatus::Yes1: return DebugMod::DeveloperMode ? QStringLiteral("Yes1") : QStringLiteral("Yes");
    case NutStatus::No1: return DebugMod::DeveloperMode ? QStringLiteral("No1") : QStringLiteral("No");
    case NutStatus::NA: return QStringLiteral("NA");
    case NutStatus::Low: return QStringLiteral("Low");
    case NutStatus::Medium: return QStringLiteral("Medium");
    case NutStatus::High: return QStringLiteral("High");
    default: return {};
    }
}

QString NutValToText(NutVal value, const QString &unknownText, const QString &pattern, int16_t sigFigs,
                     const QLocale &locale)
{
    const NutVal v = SanitizeNutVal(value);
    NutVal r = v;
    if (sigFigs != -1) {
        if (v <= -32)
            r = ToPartialNutVal(RoundToSigFigs(NutValMagnitude(v), sigFigs));
        else
            r = RoundToSigFigs(v, sigFigs);
    }
    if (r >= 0)
        return pattern.isEmpty() ? SingleToText(r, locale) : FormatWithPattern(r, pattern, locale);
    if (r == NV::Unknown)
        return unknownText;
    if (r > -32) {
        const QString word = StatusWord(v);
        if (!word.isEmpty())
            return word;
        return QLatin1String("?") + SingleToText(v, locale) + QLatin1String("?");
    }
    const float m = -r - 32;
    return QLatin1String(">") + (pattern.isEmpty() ? SingleToText(m, locale) : FormatWithPattern(m, pattern, locale));
}

QString FormatNutVal(NutVal value, const QString &unknownText, int16_t decimals, int16_t sigFigs,
                     const QLocale &locale)
{
    // With both decimals and figures a number is rounded once, at the coarser
    // of the two places: rounding at one and then at the other carries twice
    // (1.449 to 1.45 to 1.5). A partial sum's known part is rounded alike.
    if (decimals != -1 && sigFigs != -1) {
        const NutVal v = SanitizeNutVal(value);
        const bool partial = v <= -32 && v != NV::Unknown;
        if (IsKnownNutVal(v) || partial) {
            float m = partial ? NutValMagnitude(v) : v;
            if (SigFigsDecimals(m, sigFigs) < decimals)
                m = RoundToSigFigs(m, sigFigs);
            value = partial ? ToPartialNutVal(m) : m;
            sigFigs = -1;
        }
    }
    return NutValToText(value, unknownText, decimals == -1 ? QString() : DecimalsFormat(decimals), sigFigs, locale);
}

namespace {

// The band of a value, as the power of ten X: the quotient v / X then lies in
// (1, 10] and keeps n figures; above 10^8 more figures stay before the point, at
// 0.001 or less fewer.
int bandExponent(float v)
{
    if (v > 10000)
        return v > 10000000 ? 7 : v > 1000000 ? 6 : v > 100000 ? 5 : 4;
    if (v > 100)
        return v > 1000 ? 3 : 2;
    if (v > 1)
        return v > 10 ? 1 : 0;
    return v > 0.1f ? -1 : v > 0.01f ? -2 : -3;
}

constexpr float kBands[] = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f,
                            10000.0f, 100000.0f, 1000000.0f, 10000000.0f};

} // namespace

int32_t SigFigsDecimals(NutVal value, int16_t n)
{
    return std::max<int16_t>(n, 1) - 1 - bandExponent(value);
}

NutVal RoundToSigFigs(NutVal value, int16_t n)
{
    if (!std::isfinite(value))
        return NV::Unknown;
    if (value < 0)
        return value;
    if (n < 1)
        n = 1;
    const float v = value;
    const float x = kBands[bandExponent(v) + 3];
    DecimalDigits q = DecimalDigits::FromFloat(v / x);
    q.RoundToDecimals(n - 1);
    const float r = q.ToFloat() * x;
    return r <= FLT_MAX ? r : NV::Unknown;
}

NutVal RoundNutVal(NutVal value, int32_t n)
{
    if (!std::isfinite(value))
        return NV::Unknown;
    if (value <= -32)
        return value;
    DecimalDigits d = DecimalDigits::FromFloat(value);
    d.RoundToDecimals(n);
    const float r = d.ToFloat();
    return std::isfinite(r) ? r : NV::Unknown;
}

NutVal NutValFromText(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return NV::Unknown;
    double d;
    if (ParseNumber(t, locale, d))
        return NumberToNutVal(d);

    // The system's own words, whole, before the first-letter reading.
    static const struct {
        const char *word;
        NutVal value;
    } words[] = {{"NA", NV::NA},     {"TRACE", NV::Trace}, {"SF", NV::SF},    {"SL", NV::SL},
                 {"YES1", NV::Yes1}, {"NO1", NV::No1},     {"Y1", NV::Yes1}, {"N1", NV::No1}};
    const QString upper = t.toUpper();
    for (const auto &w : words)
        if (upper == QLatin1String(w.word))
            return w.value;

    switch (upper.at(0).unicode()) {
    case 'Y': return NV::Yes;
    case 'N': return NV::No;
    case 'M':
    case 'C': return NV::Maybe;
    case 'F': return NV::SF;
    case 'L': return NV::SL;
    case '*': return t.size() == 1 ? 1.0f : NutValFromText(t.mid(1), locale);
    default: return NV::Unknown;
    }
}

NutVal NutValFromNumericText(const QString &text, const QLocale &locale)
{
    double d;
    return ParseNumber(text, locale, d) ? NumberToNutVal(d) : NV::Unknown;
}

NutVal NutValFromFractionText(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return NV::Unknown;
    double d;
    if (ParseNumber(text, locale, d))
        return NumberToNutVal(d);
    if (!text.contains(QLatin1Char('/')))
        return NV::Unknown;
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return NV::Unknown;
    return DivNutVal(NutValFromText(parts[0], locale), NutValFromText(parts[1], locale));
}

NutVal NutValFromVariant(const Variant &value)
{
    try {
        switch (value.Type()) {
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Boolean:
            return NumberToNutVal(value.ToDouble());
        case VarType::String: {
            double d;
            return ParseNumber(value.ToString(), QLocale::c(), d) ? NumberToNutVal(d) : NV::Unknown;
        }
        default:
            return NV::Unknown;
        }
    } catch (const CxError &) {
        return NV::Unknown;
    }
}

void SplitQuantityText(const QString &text, QString &numberPart, QString &measurePart)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("dk "))) {
        numberPart = QStringLiteral("dk");
        measurePart = t.mid(2).trimmed();
        return;
    }
    static const QString numberCharacters = QStringLiteral("1234567890.-,/");
    qsizetype i = 0;
    while (i < t.size() && numberCharacters.contains(t.at(i)))
        ++i;
    numberPart = t.left(i);
    measurePart = t.mid(i).trimmed();
}

void ParseQuantityText(const QString &text, NutVal &amount, QString &measure, const QLocale &locale)
{
    QString number;
    SplitQuantityText(text, number, measure);
    amount = NutValFromFractionText(number, locale);
}

namespace {

bool isDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
}

// "1/2" of whole numbers, as people write the part of a mixed number.
bool isPlainFraction(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    return slash > 0 && isDigits(text.left(slash)) && isDigits(text.mid(slash + 1));
}

// The fraction a vulgar fraction character stands for ("1/2" for U+00BD); ""
// for any other character.
QString vulgarFraction(QChar c)
{
    switch (c.unicode()) {
    case 0x00BC: return QStringLiteral("1/4");
    case 0x00BD: return QStringLiteral("1/2");
    case 0x00BE: return QStringLiteral("3/4");
    case 0x2150: return QStringLiteral("1/7");
    case 0x2151: return QStringLiteral("1/9");
    case 0x2152: return QStringLiteral("1/10");
    case 0x2153: return QStringLiteral("1/3");
    case 0x2154: return QStringLiteral("2/3");
    case 0x2155: return QStringLiteral("1/5");
    case 0x2156: return QStringLiteral("2/5");
    case 0x2157: return QStringLiteral("3/5");
    case 0x2158: return QStringLiteral("4/5");
    case 0x2159: return QStringLiteral("1/6");
    case 0x215A: return QStringLiteral("5/6");
    case 0x215B: return QStringLiteral("1/8");
    case 0x215C: return QStringLiteral("3/8");
    case 0x215D: return QStringLiteral("5/8");
    case 0x215E: return QStringLiteral("7/8");
    default: return QString();
    }
}

// A whole number and a fraction joined, as the reader writes them: "1 1/2".
void joinMixedNumber(TypedQuantity &typed, const QString &whole, const QString &fraction, const QLocale &locale)
{
    const NutVal part = NutValFromFractionText(fraction, locale);
    if (whole.isEmpty()) {
        typed.number = fraction;
        typed.amount = part;
        return;
    }
    typed.number = whole + QLatin1Char(' ') + fraction;
    typed.amount = AddNutVal(NutValFromFractionText(whole, locale), part);
}

// A number written with a vulgar fraction, "½", "1½", "1 ½" or "1-½", then the
// measure; false when the text begins otherwise.
bool readVulgarFraction(const QString &text, TypedQuantity &typed, const QLocale &locale)
{
    qsizetype wholeEnd = 0;
    while (wholeEnd < text.size() && text.at(wholeEnd).isDigit())
        ++wholeEnd;
    qsizetype at = wholeEnd;
    if (wholeEnd > 0) {
        while (at < text.size() && text.at(at) == QLatin1Char(' '))
            ++at;
        if (at == wholeEnd && at < text.size() && text.at(at) == QLatin1Char('-'))
            ++at;
    }
    if (at >= text.size())
        return false;
    const QString fraction = vulgarFraction(text.at(at));
    if (fraction.isEmpty())
        return false;
    joinMixedNumber(typed, text.left(wholeEnd), fraction, locale);
    typed.measure = text.mid(at + 1).trimmed();
    return true;
}

} // namespace

TypedQuantity ReadTypedQuantity(const QString &text, const QLocale &locale)
{
    TypedQuantity typed;
    if (readVulgarFraction(text.trimmed(), typed, locale))
        return typed;
    SplitQuantityText(text, typed.number, typed.measure);
    typed.amount = NutValFromFractionText(typed.number, locale);
    // "1-1/2", as the release itself writes its measures: a whole number, a
    // hyphen and a fraction.
    const qsizetype hyphen = typed.number.indexOf(QLatin1Char('-'));
    if (hyphen > 0 && isDigits(typed.number.left(hyphen)) && isPlainFraction(typed.number.mid(hyphen + 1)) &&
        IsKnownNutVal(NutValFromFractionText(typed.number.mid(hyphen + 1), locale))) {
        const QString number = typed.number;
        joinMixedNumber(typed, number.left(hyphen), number.mid(hyphen + 1), locale);
        return typed;
    }
    if (!isDigits(typed.number))
        return typed;
    // The split stops at the blank of "1 1/2 cup": a fraction in front of the
    // measure belongs to the number.
    QString fraction;
    QString rest;
    SplitQuantityText(typed.measure, fraction, rest);
    if (!isPlainFraction(fraction) || !IsKnownNutVal(NutValFromFractionText(fraction, locale)))
        return typed;
    const QString whole = typed.number;
    joinMixedNumber(typed, whole, fraction, locale);
    typed.measure = rest;
    return typed;
}

int16_t FindFirstOf(const QString &text, const QString &characters)
{
    for (qsizetype i = 0; i < text.size() && i < INT16_MAX; ++i)
        if (characters.contains(text.at(i)))
            return static_cast<int16_t>(i + 1);
    return 0;
}

NutVal FrequencyFactor(const QString &frequency, float daysPerMonth, const QLocale &locale)
{
    QString t = frequency.trimmed().toUpper();
    if (t == QLatin1String("YES"))
        t = QStringLiteral("100%");
    else if (t == QLatin1String("NO"))
        t = QStringLiteral("0");
    if (t.isEmpty())
        return 1.0f;

    double d;
    const int16_t p = FindFirstOf(t, QStringLiteral("DWFMY%"));
    if (p > 0) {
        const QString head = t.left(p - 1);
        double n = 1;
        if (ParseNumber(head, locale, d))
            n = d;
        // A negative count would come out as a status code ("-2D" as No).
        const NutVal times = NumberToNutVal(n);
        if (times == NV::Unknown)
            return NV::Unknown;
        const QString tail = t.mid(p - 1);
        if (tail == QLatin1String("D"))
            return times;
        if (tail == QLatin1String("W"))
            return DivNutVal(times, 7);
        if (tail == QLatin1String("F"))
            return DivNutVal(times, 14);
        if (tail == QLatin1String("M"))
            return DivNutVal(times, daysPerMonth);
        if (tail == QLatin1String("Y"))
            return DivNutVal(times, 365);
        if (tail == QLatin1String("%"))
            return DivNutVal(times, 100);
        return NV::Unknown;
    }
    if (t.startsWith(QLatin1Char('N'))) {
        if (!ParseNumber(t.mid(1), locale, d))
            return NV::Unknown;
        const NutVal k = NumberToNutVal(d);
        if (k == NV::Unknown)
            return NV::Unknown;
        return k == 0 ? 0.0f : DivNutVal(1, k);
    }
    return ParseNumber(t, locale, d) ? NumberToNutVal(d) : NV::Unknown;
}

} // namespace CalcFunctions
