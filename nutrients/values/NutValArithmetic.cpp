// The mixed cases of the value arithmetic: everything that is not two known amounts.
#include "nutrients/values/NutValArithmetic.h"

namespace CalcFunctions {
namespace detail {

namespace {
// Non-finite operands read as unknown. Two known operands after that mean the
// inline path failed on an overflow (or a negative difference, a zero divisor).
bool BothKnownAfterSanitizing(NutVal &a, NutVal &b)
{
    a = SanitizeNutVal(a);
    b = SanitizeNutVal(b);
    return a >= 0 && b >= 0;
}
} // namespace

NutVal AddNutValSlow(NutVal a, NutVal b)
{
    // Two status codes (presence and yes/no nutrients summed over a recipe): the
    // table alone, as the general path below would give it.
    if (a < 0 && a > -32 && b < 0 && b > -32) {
        const auto ca = static_cast<int32_t>(-a);
        const auto cb = static_cast<int32_t>(-b);
        if (static_cast<float>(ca) == -a && static_cast<float>(cb) == -b) {
            const int32_t s = AddStatusTable[ca][cb];
            return s == NutStatus::Known ? 0.0f : s == NutStatus::Unknown ? NV::Unknown : -static_cast<float>(s);
        }
    }
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    if (a == NV::Unknown && b <= -32)
        return b;
    if (b == NV::Unknown && a <= -32)
        return a;
    float ma, mb;
    int32_t sa, sb;
    SplitNutVal(a, ma, sa);
    SplitNutVal(b, mb, sb);
    return JoinNutVal(ma + mb, AddStatusTable[sa][sb]);
}

NutVal SubNutValSlow(NutVal a, NutVal b)
{
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    float ma, mb;
    int32_t sa, sb;
    SplitNutVal(a, ma, sa);
    SplitNutVal(b, mb, sb);
    // Taking an unknown, partial or status amount away leaves no lower bound.
    if (sb != NutStatus::Known)
        return NV::Unknown;
    const float d = ma - mb;
    if (!(d >= 0))
        return NV::Unknown;
    return JoinNutVal(d, SubStatusTable[sa][sb]);
}

namespace {
// A whole status code, or 0.
int32_t WholeStatusCode(NutVal v)
{
    if (!(v < 0 && v > -32))
        return 0;
    const auto c = static_cast<int32_t>(-v);
    return static_cast<float>(c) == -v ? c : 0;
}
} // namespace

NutVal MultNutValSlow(NutVal a, NutVal b)
{
    // A status scaled by a known amount (a recipe's presence values scaled to an
    // amount): the table alone, as the general path below would give it.
    if (const int32_t ca = WholeStatusCode(a); ca && b >= 0 && b <= FLT_MAX) {
        const int32_t s = MultStatusTable[ca][NutStatus::Known];
        return s == NutStatus::Known || (s == NutStatus::Unknown && b == 0) ? 0.0f
               : s == NutStatus::Unknown                                   ? NV::Unknown
                                                                           : -static_cast<float>(s);
    }
    if (const int32_t cb = WholeStatusCode(b); cb && a >= 0 && a <= FLT_MAX) {
        const int32_t s = MultStatusTable[NutStatus::Known][cb];
        return s == NutStatus::Known || (s == NutStatus::Unknown && a == 0) ? 0.0f
               : s == NutStatus::Unknown                                   ? NV::Unknown
                                                                           : -static_cast<float>(s);
    }
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    float ma, mb;
    int32_t sa, sb;
    SplitNutVal(a, ma, sa);
    SplitNutVal(b, mb, sb);
    const float m = ma * mb;
    int32_t s = MultStatusTable[sa][sb];
    // Zero times an unknown or partial amount is a known zero.
    if ((a == 0 || b == 0) && s == NutStatus::Unknown)
        s = NutStatus::Known;
    return JoinNutVal(m, s);
}

NutVal DivNutValSlow(NutVal a, NutVal b)
{
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    float ma, mb;
    int32_t sa, sb;
    SplitNutVal(a, ma, sa);
    SplitNutVal(b, mb, sb);
    float m = 0;
    if (sb != NutStatus::Unknown) {
        if (mb == 0)
            return NV::Unknown; // dividing by a status
        m = ma / mb;
    }
    return JoinNutVal(m, DivStatusTable[sa][sb]);
}

} // namespace detail

NutVal PercentNutVal(NutVal a, NutVal b)
{
    a = SanitizeNutVal(a);
    b = SanitizeNutVal(b);
    if (b < 0 || b == 0)
        return NV::Unknown;
    if (a >= 0) {
        const float r = 100.0f * a / b;
        return r <= FLT_MAX ? r : NV::Unknown;
    }
    if (a <= -32) {
        const float r = 100.0f * (-a - 32) / b;
        return ToPartialNutVal(r);
    }
    return NV::Unknown;
}

NutVal MergeStatusNutVal(NutVal a, NutVal b)
{
    a = SanitizeNutVal(a);
    b = SanitizeNutVal(b);
    if (a == b)
        return a;
    if (b == NV::Yes)
        return NV::Yes;
    if (a == NV::Maybe || a == NV::No || a == NV::No1 || a == NV::Yes1)
        return b;
    return NV::Unknown;
}

} // namespace CalcFunctions
