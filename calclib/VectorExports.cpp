// The 75-slot nutrient vector exports: setting and reading values (with the
// calculated values 1000 to 1024), adding and scaling vectors for an amount, a
// consumption frequency and retention factors, and yield and moisture adjustments.
#include "calclib/cxcalc20.h"
#include "calclib/VectorValues.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

using namespace cxcalc::vec;

namespace {

constexpr int kSlots = 75;
constexpr int16_t kBadSlot = 6;
constexpr int16_t kMissingArgument = 5;

// Slots by the program's nutrient ids.
enum Slot {
    // These are the slots that the code below reads by name; the loops treat all 75 alike by
    // index.
    Weight = 0, Energy = 1, Protein = 3, Fat = 4, Carbohydrate = 5, Alcohol = 6, Water = 7,
    SaturatedFat = 8, MonounsaturatedFat = 9, PolyunsaturatedFat = 10, Retinol = 11,
    BetaCaroteneEquivalents = 12, Niacin = 16, Sodium = 18, Potassium = 19, Slot55 = 55,
};

// Gives the quantity that the source's values refer to. The weight is handed back as stored, even
// when it is unknown, partial or 0, because Div then gives unknown and the callers need no test of
// their own.
float Basis(const float *source, int16_t code)
{
    if (code == -3)
        return 100.0f;
    if (code == -1)
        return source[Weight];
    return kUnknown;
}

// The value of a nutrient id in a vector: a slot, a calculated value, or unknown.
float Value(const float *v, int id)
{
    // Ids below 0, from 75 to 999 and above 1024 reach the default case and give unknown, not an
    // error.
    if (id >= 0 && id < kSlots)
        return v[id];
    // Calculated values may build on one another through recursion, and the guarded operations
    // carry unknown and partial inputs along. Each case refers only to slots or to calculated ids
    // that do not lead back to it, so the recursion ends.
    switch (id) {
    case 1000: return Value(v, Weight);
    // Retinol equivalents from the beta-carotene equivalents, which already count
    // the other carotenoids.
    case 1001: return Div(Value(v, BetaCaroteneEquivalents), 6.0f);
    case 1002: return Add(Value(v, Retinol), Value(v, 1001));
    case 1003: return Mul(Value(v, Sodium), 0.043483932f);
    case 1004: return Mul(Value(v, Potassium), 0.025578065f);
    case 1005: return Div(Value(v, Energy), 4.186f);
    case 1006: return Mul(Value(v, Protein), 17.0f);
    case 1007: return Mul(Value(v, Fat), 37.0f);
    case 1008: return Mul(Value(v, Carbohydrate), 16.0f);
    case 1009: return Mul(Value(v, Alcohol), 29.0f);
    // What is left of the energy after the four shares. With energy 1000, protein 10, fat 10,
    // carbohydrate 20 and alcohol 0 the shares are 170 + 370 + 320 + 0 = 860, which leaves 140,
    // and id 1015 gives 14. If one share is not known, or the shares exceed the energy, Sub gives
    // unknown.
    case 1010:
        return Sub(Value(v, Energy),
                   Add(Add(Add(Value(v, 1006), Value(v, 1007)), Value(v, 1008)), Value(v, 1009)));
    case 1011: return Mul(Div(Value(v, 1006), Value(v, Energy)), 100.0f);
    case 1012: return Mul(Div(Value(v, 1007), Value(v, Energy)), 100.0f);
    case 1013: return Mul(Div(Value(v, 1008), Value(v, Energy)), 100.0f);
    case 1014: return Mul(Div(Value(v, 1009), Value(v, Energy)), 100.0f);
    case 1015: return Mul(Div(Value(v, 1010), Value(v, Energy)), 100.0f);
    case 1016: return Mul(Div(Value(v, MonounsaturatedFat), Value(v, 1024)), 100.0f);
    case 1017: return Mul(Div(Value(v, PolyunsaturatedFat), Value(v, 1024)), 100.0f);
    case 1018: return Mul(Div(Value(v, SaturatedFat), Value(v, 1024)), 100.0f);
    case 1019: return Mul(Div(Value(v, PolyunsaturatedFat), Value(v, SaturatedFat)), 100.0f);
    case 1020: return Mul(Value(v, Protein), 10.0f);
    case 1021: return Mul(Value(v, Slot55), 0.016666668f);
    case 1022: return Mul(Value(v, 1020), 0.016666668f);
    case 1023: return Add(Value(v, Niacin), Value(v, 1022));
    // The divisor of ids 1016 to 1018. One unknown part makes this sum partial, and Div accepts
    // only a known divisor, so all three percentages become unknown; a sum of 0 does the same.
    case 1024:
        return Add(Add(Value(v, MonounsaturatedFat), Value(v, PolyunsaturatedFat)), Value(v, SaturatedFat));
    default: return kUnknown;
    }
}

// Created once and kept for the life of the process. It fixes the decimal point whatever locale
// the program has set, so "1.5w" reads as 1.5 everywhere.
locale_t NumberLocale()
{
    static const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The per-day factor of a frequency text such as "2w" or "3m". A text longer than four
// characters, and a factor that is negative or not finite, is unknown, so it is never
// read back as a status code or a partial value.
float FrequencyFactor(const char *text, float daysInMonth)
{
    // Looks at no more than five characters, so a long or unterminated text is not read to its
    // end. Past this test the text is known to end within four characters, which strtod_l and
    // strpbrk rely on.
    const std::size_t length = ::strnlen(text, 5);
    if (length > 4)
        return kUnknown;
    char *end = nullptr;
    double n = ::strtod_l(text, &end, NumberLocale());
    // A text without a leading number counts as 0, so "w" alone gives the factor 0, not 1.
    if (end == text)
        n = 0.0;
    const char *letter = std::strpbrk(text, "dwfmyDWFMY");
    double f = n;
    if (letter) {
        // Setting bit 0x20 folds the letter to lower case. "2w" gives 2/7, about 0.286, and "3m"
        // gives 0.1 with 30 days in the month or 3/28 when daysInMonth is not positive. For "d",
        // or without a letter, the number stands as it is.
        switch (*letter | 0x20) {
        case 'w': f = n * (1.0 / 7.0); break;
        case 'f': f = n * (1.0 / 14.0); break;
        case 'm': f = n / (daysInMonth > 0.0f ? static_cast<double>(daysInMonth) : 28.0); break;
        case 'y': f = n * (1.0 / 365.0); break;
        default: break;
        }
    }
    const float factor = static_cast<float>(f);
    // Written as a negated comparison so that a NaN is caught along with negative numbers.
    if (!(factor >= 0.0f) || std::isinf(factor))
        return kUnknown;
    return factor;
}

bool HasText(const char *text)
{
    return text && *text;
}

} // namespace

extern "C" CXCALC20_API int16_t CxFoodSetNutrients(float *vector, float value)
{
    if (!vector)
        return kMissingArgument;
    // The bytes are copied without arithmetic, so status codes and partial values are stored as
    // given and no FloatScope is needed.
    for (int i = 0; i < kSlots; ++i)
        std::memcpy(&vector[i], &value, sizeof value);
    return 0;
}

extern "C" CXCALC20_API int16_t CxSetNutrientValue(float *vector, int16_t slot, float value)
{
    // The slot is tested before the vector, so a bad slot together with a null vector returns 6,
    // not 5.
    if (slot < 0 || slot >= kSlots)
        return kBadSlot;
    if (!vector)
        return kMissingArgument;
    std::memcpy(&vector[slot], &value, sizeof value);
    return 0;
}

extern "C" CXCALC20_API int16_t CxGetNutrientValue(const float *vector, int16_t id, float *result, float amount,
                                                   int16_t basis)
{
    if (!vector || !result)
        return kMissingArgument;
    FloatScope scope;
    // An id without a value still returns 0; the caller sees unknown in *result. For the other ids
    // a stored 8 with amount 50 and basis -3 gives 8 * 0.5 = 4, and a status code comes out as
    // unknown because Mul does not pass it on.
    const float value = Value(vector, id);
    // The percentages and the ratio do not scale with the amount.
    if (id >= 1011 && id <= 1019)
        *result = value;
    else
        *result = Mul(value, Div(amount, Basis(vector, basis)));
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompAdd(float *d, const float *s)
{
    if (!d || !s)
        return kMissingArgument;
    // The scope must cover all the guarded arithmetic: it clears and tests the exception flags,
    // and the caller's own flags and masks come back when the scope ends.
    FloatScope scope;
    for (int i = 0; i < kSlots; ++i)
        d[i] = Add(d[i], s[i]);
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompAddAmount(float *d, const float *s, float amount, int16_t basis)
{
    if (!d || !s)
        return kMissingArgument;
    FloatScope scope;
    // Worked out before the loop, because d and s may be the same vector and slot 0 changes in the
    // first round. With an unknown basis the factor is unknown: a known 5 in d then becomes -37, a
    // partial of at least 5, since the sum still holds what was there.
    const float f = Div(amount, Basis(s, basis));
    for (int i = 0; i < kSlots; ++i)
        d[i] = Add(d[i], Mul(s[i], f));
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompAddAmount2(float *d, const float *s, float amount, int16_t basis,
                                                 const char *const *frequency, float daysInMonth)
{
    if (!d || !s)
        return kMissingArgument;
    FloatScope scope;
    float f = Div(amount, Basis(s, basis));
    const char *text = frequency ? *frequency : nullptr;
    // An empty text leaves the factor alone, while a text that cannot be used makes it unknown.
    if (HasText(text))
        f = Mul(f, FrequencyFactor(text, daysInMonth));
    for (int i = 0; i < kSlots; ++i)
        d[i] = Add(d[i], Mul(s[i], f));
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompAddAmountWithRF(float *d, const float *s, float amount, int16_t basis,
                                                      const float *retentionFactors)
{
    if (!d || !s || !retentionFactors)
        return kMissingArgument;
    FloatScope scope;
    const float f = Div(amount, Basis(s, basis));
    // The retention factor of a slot multiplies its scaled value as a plain fraction: 10 with f =
    // 0.5 and retention 0.8 adds 4. Slot 0 is treated like the rest.
    for (int i = 0; i < kSlots; ++i)
        d[i] = Add(d[i], Mul(Mul(s[i], f), retentionFactors[i]));
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompAddRatio(float *d, const float *s, float ratio)
{
    if (!d || !s)
        return kMissingArgument;
    FloatScope scope;
    for (int i = 0; i < kSlots; ++i)
        d[i] = Add(d[i], Mul(s[i], ratio));
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompCalcAmount(float *d, const float *s, float amount, int16_t basis)
{
    if (!d || !s)
        return kMissingArgument;
    FloatScope scope;
    // Read before the loop overwrites slot 0, which matters when d and s are the same vector.
    const float b = Basis(s, basis);
    for (int i = 0; i < kSlots; ++i)
        d[i] = Div(Mul(s[i], amount), b);
    return 0;
}

extern "C" CXCALC20_API int16_t CxCompCalcAmountEx(float *d, const float *s, float amount, int16_t basis,
                                                   const char *frequency, int16_t daysInMonth)
{
    if (!d || !s)
        return kMissingArgument;
    FloatScope scope;
    // The reciprocal of the basis and the frequency factor are joined first, and each slot is
    // multiplied by the amount and then by this. A value of 5 with amount 200, basis -3 and "1w"
    // gives 1000 * 0.01 / 7, about 1.43.
    float g = Div(1.0f, Basis(s, basis));
    if (HasText(frequency))
        g = Mul(g, FrequencyFactor(frequency, static_cast<float>(daysInMonth)));
    for (int i = 0; i < kSlots; ++i)
        d[i] = Mul(Mul(s[i], amount), g);
    return 0;
}

extern "C" CXCALC20_API int16_t CalcAmountEx(float *d, const float *s, float amount, int16_t basis,
                                             const char *frequency, int16_t daysInMonth)
{
    return CxCompCalcAmountEx(d, s, amount, basis, frequency, daysInMonth);
}

extern "C" CXCALC20_API int16_t DivBy(float *vector, float divisor)
{
    if (!vector)
        return kMissingArgument;
    FloatScope scope;
    // A divisor that is 0 or not known turns every slot into unknown.
    for (int i = 0; i < kSlots; ++i)
        vector[i] = Div(vector[i], divisor);
    return 0;
}

extern "C" CXCALC20_API int16_t CxApplyYieldWeight(float *vector, float yieldWeight)
{
    if (!vector)
        return kMissingArgument;
    FloatScope scope;
    const float weight = vector[Weight];
    float water = vector[Water];
    float alcohol = vector[Alcohol];
    // Without a known weight, or a known yield, nothing can be said of weight, water
    // and alcohol.
    if (!IsKnown(weight) || !IsKnown(yieldWeight)) {
        vector[Weight] = vector[Water] = vector[Alcohol] = kUnknown;
        return 0;
    }
    // A gain in weight is counted as water. If water is unknown the result is partial: a gain of
    // 10 gives -42, at least 10.
    if (Greater(yieldWeight, weight)) {
        water = Add(water, Sub(yieldWeight, weight));
    } else {
        // A loss is taken from alcohol first and then from water. With weight 100, alcohol 10,
        // water 50 and yield 80 the loss is 20: alcohol drops to 0 and water to 40. With alcohol
        // 30 it would drop to 10 and water would stay at 50. An unknown alcohol leaves the split
        // open, so both become unknown.
        const float loss = Sub(weight, yieldWeight);
        if (!IsKnown(alcohol)) {
            water = alcohol = kUnknown;
        } else if (Less(loss, alcohol)) {
            alcohol = Sub(alcohol, loss);
        } else {
            const float remaining = Sub(loss, alcohol);
            alcohol = 0.0f;
            if (!IsKnown(water))
                water = kUnknown;
            else if (Greater(remaining, water))
                water = 0.0f;
            else
                water = Sub(water, remaining);
        }
    }
    // Only these three slots change; the other nutrients keep their totals.
    vector[Weight] = yieldWeight;
    vector[Water] = water;
    vector[Alcohol] = alcohol;
    return 0;
}

extern "C" CXCALC20_API int16_t CxApplyMoistureFactor(float *vector, float moisture)
{
    if (!vector)
        return kMissingArgument;
    FloatScope scope;
    const float weight = vector[Weight];
    const float water = vector[Water];
    // The vector stays untouched and the call still returns 0 when one of the three is not known.
    if (!IsKnown(weight) || !IsKnown(moisture) || !IsKnown(water))
        return 0;
    const float dryTimes100 = Mul(Sub(weight, water), 100.0f);
    const float factor = Div(Mul(Sub(100.0f, moisture), water), dryTimes100);
    // Starts at 1, so the weight in slot 0 is kept while water is scaled with the other slots.
    for (int i = 1; i < kSlots; ++i)
        vector[i] = Mul(vector[i], factor);
    return 0;
}
