// The guarded operations on encoded values: each computes in double precision,
// rounds to a float, and gives unknown when the operation raised an invalid
// operation, a division by zero, an overflow or an underflow, or had a denormal
// operand. An inexact result alone is fine.
#include "calclib/VectorValues.h"

#include <cmath>
#include <optional>

namespace cxcalc::vec {

namespace {

enum class Kind { Known, Status, Open }; // Open: unknown or partial

Kind KindOf(float v)
{
    if (v >= 0.0f)
        return Kind::Known;
    if (v > kUnknown && v < 0.0f)
        return Kind::Status;
    return Kind::Open; // -32, below it, and a NaN, which counts as unknown
}

// The known part of an unknown or partial value: at least this much.
float KnownPart(float v)
{
    if (std::isnan(v))
        return 0.0f;
    return static_cast<float>(-static_cast<double>(v) - 32.0);
}

float PartialOf(float atLeast)
{
    return static_cast<float>(-static_cast<double>(atLeast) - 32.0);
}

enum class Op { Add, Sub, Mul, Div };

std::optional<float> Guarded(float a, float b, Op op)
{
    if (std::fpclassify(a) == FP_SUBNORMAL || std::fpclassify(b) == FP_SUBNORMAL)
        return std::nullopt;
    // volatile keeps the computation between the clearing and the test of the flags.
    volatile double x = a;
    volatile double y = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double wide = 0.0;
    switch (op) {
    case Op::Add: wide = x + y; break;
    case Op::Sub: wide = x - y; break;
    case Op::Mul: wide = x * y; break;
    case Op::Div: wide = x / y; break;
    }
    volatile float result = static_cast<float>(wide);
    const bool failed = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW) != 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    const float r = result;
    if (failed || std::isnan(r))
        return std::nullopt;
    return r;
}

// Addition and multiplication share one table: a status code on either side gives
// unknown; an unknown or partial side contributes its known part and makes the
// result partial.
float Combine(float a, float b, Op op)
{
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka == Kind::Status || kb == Kind::Status)
        return kUnknown;
    if (ka == Kind::Known && kb == Kind::Known)
        return Guarded(a, b, op).value_or(kUnknown);
    const auto r = Guarded(ka == Kind::Known ? a : KnownPart(a), kb == Kind::Known ? b : KnownPart(b), op);
    return r ? PartialOf(*r) : kUnknown;
}

} // namespace

bool IsKnown(float v)
{
    return KindOf(v) == Kind::Known;
}

float Add(float a, float b)
{
    return Combine(a, b, Op::Add);
}

float Mul(float a, float b)
{
    return Combine(a, b, Op::Mul);
}

float Div(float a, float b)
{
    const Kind ka = KindOf(a);
    if (ka == Kind::Status || KindOf(b) != Kind::Known)
        return kUnknown;
    if (ka == Kind::Known)
        return Guarded(a, b, Op::Div).value_or(kUnknown);
    const auto r = Guarded(KnownPart(a), b, Op::Div);
    return r ? PartialOf(*r) : kUnknown;
}

float Sub(float a, float b)
{
    const Kind ka = KindOf(a);
    if (KindOf(b) != Kind::Known)
        return kUnknown;
    if (ka == Kind::Known)
        return a < b ? kUnknown : Guarded(a, b, Op::Sub).value_or(kUnknown);
    if (ka == Kind::Open) {
        const auto r = Guarded(KnownPart(a), b, Op::Sub);
        return (r && *r >= 0.0f) ? PartialOf(*r) : kUnknown;
    }
    return kUnknown;
}

bool Less(float a, float b)
{
    if (KindOf(a) != Kind::Known)
        return false;
    switch (KindOf(b)) {
    case Kind::Known: return a < b;
    case Kind::Status: return false;
    case Kind::Open: return a < KnownPart(b);
    }
    return false;
}

bool Greater(float a, float b)
{
    return KindOf(a) == Kind::Known && KindOf(b) == Kind::Known && a > b;
}

} // namespace cxcalc::vec
