// The mixed cases of the value arithmetic: everything that is not two known amounts.
#include "values/NutValArithmetic.h"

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

// A value in its split form.
struct Split {
    explicit Split(NutVal v) { SplitNutVal(v, magnitude, status); }
    float magnitude;
    int32_t status;
};

// A whole status code, or 0.
int32_t WholeStatusCode(NutVal v)
{
    if (!(v < 0 && v > -32))
        return 0;
    const auto c = static_cast<int32_t>(-v);
    return static_cast<float>(c) == -v ? c : 0;
}

// The product of a status and a known amount, s being the table's status for
// the pair; zero times an unknown is a known zero, as in the general path.
NutVal ScaledStatus(int32_t s, NutVal amount)
{
    return s == NutStatus::Unknown && amount == 0 ? 0.0f : JoinNutVal(0.0f, s);
}
} // namespace

NutVal AddNutValSlow(NutVal a, NutVal b)
{
    // Two status codes (presence and yes/no nutrients summed over a recipe): the
    // table alone, as the general path below would give it.
    if (const int32_t ca = WholeStatusCode(a), cb = WholeStatusCode(b); ca && cb)
        return JoinNutVal(0.0f, AddStatusTable[ca][cb]);
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    if (a == NV::Unknown && b <= -32)
        return b;
    if (b == NV::Unknown && a <= -32)
        return a;
    const Split x(a), y(b);
    return JoinNutVal(x.magnitude + y.magnitude, AddStatusTable[x.status][y.status]);
}

NutVal SubNutValSlow(NutVal a, NutVal b)
{
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    const Split x(a), y(b);
    // Taking an unknown, partial or status amount away leaves no lower bound.
    if (y.status != NutStatus::Known)
        return NV::Unknown;
    const float d = x.magnitude - y.magnitude;
    if (!(d >= 0))
        return NV::Unknown;
    return JoinNutVal(d, SubStatusTable[x.status][y.status]);
}

NutVal MultNutValSlow(NutVal a, NutVal b)
{
    // A status scaled by a known amount (a recipe's presence values scaled to an
    // amount): the table alone, as the general path below would give it.
    if (const int32_t ca = WholeStatusCode(a); ca && b >= 0 && b <= FLT_MAX)
        return ScaledStatus(MultStatusTable[ca][NutStatus::Known], b);
    if (const int32_t cb = WholeStatusCode(b); cb && a >= 0 && a <= FLT_MAX)
        return ScaledStatus(MultStatusTable[NutStatus::Known][cb], a);
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    const Split x(a), y(b);
    const float m = x.magnitude * y.magnitude;
    int32_t s = MultStatusTable[x.status][y.status];
    // Zero times an unknown or partial amount is a known zero.
    if ((a == 0 || b == 0) && s == NutStatus::Unknown)
        s = NutStatus::Known;
    return JoinNutVal(m, s);
}

NutVal DivNutValSlow(NutVal a, NutVal b)
{
    if (BothKnownAfterSanitizing(a, b))
        return NV::Unknown;
    const Split x(a), y(b);
    float m = 0;
    if (y.status != NutStatus::Unknown) {
        if (y.magnitude == 0)
            return NV::Unknown; // dividing by a status
        m = x.magnitude / y.magnitude;
    }
    return JoinNutVal(m, DivStatusTable[x.status][y.status]);
}

} // namespace detail

namespace {

bool isPositiveAmount(NutVal v) { return IsKnownNutVal(v) && v > 0; }

// What adds nothing to a trace: nothing of it, or a trace again.
bool leavesATrace(NutVal v) { return v == NV::Trace || v == NV::No || v == 0; }

} // namespace

NutVal MultPresenceNutVal(NutVal a, NutVal b)
{
    if ((a == NV::Trace && isPositiveAmount(b)) || (b == NV::Trace && isPositiveAmount(a)))
        return NV::Trace;
    return MultNutVal(a, b);
}

NutVal DivPresenceNutVal(NutVal a, NutVal b)
{
    if (a == NV::Trace && isPositiveAmount(b))
        return NV::Trace;
    return DivNutVal(a, b);
}

NutVal AddPresenceNutVal(NutVal a, NutVal b)
{
    if ((a == NV::Trace && leavesATrace(b)) || (b == NV::Trace && leavesATrace(a)))
        return NV::Trace;
    return AddNutVal(a, b);
}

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
