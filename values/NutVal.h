// The encoded nutrient value: one 32-bit float that is a known amount (0 or more),
// unknown (exactly -32), a status code with a word (-1 Yes ... -18 High) or a partial
// sum "at least m" (-m - 32). Here are its split into magnitude and status, the tests
// and comparisons every caller uses, and the two checks. NaN and infinities are never
// valid encodings: every reader here takes them as unknown.
#pragma once

#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>

using NutVal = float;

// The encoded values with a meaning of their own.
namespace NV {
constexpr NutVal Unknown = -32.0f;
constexpr NutVal Yes = -1.0f;
constexpr NutVal No = -2.0f;
constexpr NutVal Trace = -4.0f;
constexpr NutVal Maybe = -8.0f;
constexpr NutVal SF = -9.0f;
constexpr NutVal SL = -10.0f;
constexpr NutVal Yes1 = -11.0f;
constexpr NutVal No1 = -12.0f;
constexpr NutVal NA = -13.0f;
constexpr NutVal Low = -16.0f;
constexpr NutVal Medium = -17.0f;
constexpr NutVal High = -18.0f;
} // namespace NV

// Statuses of the split form. Known (7) and Unknown (32, unknown or partial) are
// never status codes, so one 33 x 33 table per operation combines any two.
namespace NutStatus {
constexpr int32_t Yes = 1;
constexpr int32_t No = 2;
constexpr int32_t Trace = 4;
constexpr int32_t Known = 7;
constexpr int32_t Maybe = 8;
constexpr int32_t SF = 9;
constexpr int32_t SL = 10;
constexpr int32_t Yes1 = 11;
constexpr int32_t No1 = 12;
constexpr int32_t NA = 13;
constexpr int32_t Low = 16;
constexpr int32_t Medium = 17;
constexpr int32_t High = 18;
constexpr int32_t Unknown = 32;
constexpr int32_t Count = 33;

// The codes that have a word (and may be stored).
constexpr bool IsDefinedCode(int32_t code)
{
    switch (code) {
    case Yes: case No: case Trace: case Maybe: case SF: case SL: case Yes1: case No1: case NA:
    case Low: case Medium: case High:
        return true;
    default:
        return false;
    }
}
} // namespace NutStatus

namespace CalcFunctions {

// Any non-finite float becomes unknown; every other value is kept.
inline NutVal SanitizeNutVal(NutVal v) { return std::isfinite(v) ? v : NV::Unknown; }

inline bool IsKnownNutVal(NutVal v) { return v >= 0 && v <= FLT_MAX; }
inline bool IsStatusNutVal(NutVal v) { return v > -32 && v < 0; }

// True for unknown and partial values (and for anything non-finite).
inline bool IsUnknownNutVal(NutVal v) { return !(v > -32 && v <= FLT_MAX); }

// v >= 0: (v, 7); -32 < v < 0: (0, -v to the nearest integer, halves to even);
// v <= -32: (-v - 32, 32).
inline void SplitNutVal(NutVal v, float &magnitude, int32_t &status)
{
    if (v >= 0) {
        if (v <= FLT_MAX) {
            magnitude = v;
            status = NutStatus::Known;
            return;
        }
    } else if (v > -32) {
        magnitude = 0;
        const auto code = static_cast<int32_t>(-v);
        // Codes are whole numbers; anything else goes to the nearest, halves to even
        // (the default rounding mode).
        status = static_cast<float>(code) == -v ? code : static_cast<int32_t>(std::nearbyint(-v));
        return;
    } else if (v >= -FLT_MAX) {
        magnitude = -v - 32;
        status = NutStatus::Unknown;
        return;
    }
    magnitude = 0;
    status = NutStatus::Unknown;
}

// Status 7: the magnitude; status 32: the partial value of the magnitude (unknown
// for 0); any other status: the code itself, the magnitude dropped.
inline NutVal JoinNutVal(float magnitude, int32_t status)
{
    if (status == NutStatus::Known)
        return magnitude >= 0 && magnitude <= FLT_MAX ? magnitude : NV::Unknown;
    if (status == NutStatus::Unknown)
        return magnitude > 0 && magnitude <= FLT_MAX ? -magnitude - 32 : NV::Unknown;
    return -static_cast<float>(status);
}
inline void JoinNutVal(NutVal &v, float magnitude, int32_t status) { v = JoinNutVal(magnitude, status); }

// A known value gives itself, a status its own (negative) value, unknown 0 and a
// partial value its lower bound.
inline float NutValMagnitude(NutVal v)
{
    if (v >= 0)
        return v <= FLT_MAX ? v : 0;
    if (v > -32)
        return v;
    if (v >= -FLT_MAX)
        return -v - 32;
    return 0;
}

// The lower bound of an unknown or partial value; anything else is a caller's error
// (reported with "CF6565615652").
float PartialNutValMagnitude(NutVal v);

// A positive magnitude as a partial value; anything else gives unknown.
inline NutVal ToPartialNutVal(float magnitude)
{
    return magnitude > 0 && magnitude <= FLT_MAX ? -magnitude - 32 : NV::Unknown;
}

inline bool NutValLess(NutVal a, NutVal b) { return NutValMagnitude(a) < NutValMagnitude(b); }
inline bool NutValGreater(NutVal a, NutVal b) { return NutValMagnitude(a) > NutValMagnitude(b); }

// Checks that v is unknown or one of Yes, No, Trace, Maybe, SF, SL, Yes1, No1, NA;
// a known or partial value is a fatal report with the tag.
void AssertStatusNutVal(NutVal v, const QString &tag);
// Checks that a status code is one that may sit in a value array (not Low, Medium,
// High or a code without a word); known, unknown and partial values pass.
void AssertValidNutVal(NutVal v, const QString &tag);

} // namespace CalcFunctions
