// Whole-run addition and multiplication. A group of four values goes in one step
// when every value in it is a known amount with a finite result, a status the
// operation gives back unchanged, or switched off; any other group goes value by
// value through the scalar operations, so every result is theirs.
#include "values/NutValSpanArithmetic.h"

#include <array>
#include <cstring>
#include <utility>

namespace CalcFunctions {

namespace {

// GCC and Clang vector types: four single-precision lanes (SSE2 on x86-64).
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));
constexpr size_t Width = sizeof(Lanes) / sizeof(float);
static_assert(Width == 4);

Lanes load(const NutVal *p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void store(NutVal *p, Lanes v) { std::memcpy(p, &v, sizeof v); }

Lanes broadcast(NutVal v) { return Lanes{v, v, v, v}; }

bool all(LaneMask m)
{
    uint64_t halves[2];
    std::memcpy(halves, &m, sizeof halves);
    return (halves[0] & halves[1]) == ~uint64_t(0);
}

// Four switches read as one word: the common case of all four on costs one test.
bool allOn(const bool *on)
{
    uint32_t word;
    std::memcpy(&word, on, sizeof word);
    return word == 0x01010101u || (on[0] && on[1] && on[2] && on[3]);
}

// Set where a switch is off.
LaneMask offMask(const bool *on) { return LaneMask{on[0], on[1], on[2], on[3]} == 0; }

// Lane by lane: where pick is set, a, else b.
Lanes blend(LaneMask pick, Lanes a, Lanes b) { return (Lanes)((pick & (LaneMask)a) | (~pick & (LaneMask)b)); }

// The encoded result of a status looked up in a table, as the scalar operations
// turn it into a value.
constexpr NutVal StatusResult(int32_t status)
{
    return status == NutStatus::Known     ? 0.0f
           : status == NutStatus::Unknown ? NV::Unknown
                                          : -static_cast<float>(status);
}

// The whole status codes (1 to 31) that an operation gives back unchanged.
template <typename Keeps>
constexpr size_t CountStatuses(Keeps keeps)
{
    size_t n = 0;
    for (int32_t c = 1; c < NutStatus::Unknown; ++c)
        n += keeps(c) ? 1 : 0;
    return n;
}

template <size_t N, typename Keeps>
constexpr std::array<NutVal, N> ListStatuses(Keeps keeps)
{
    std::array<NutVal, N> list{};
    size_t n = 0;
    for (int32_t c = 1; c < NutStatus::Unknown; ++c)
        if (keeps(c))
            list[n++] = -static_cast<float>(c);
    return list;
}

// A status code added to itself that stays itself (No + No is No).
constexpr auto KeepsSum = [](int32_t c) { return StatusResult(AddStatusTable[c][c]) == -static_cast<float>(c); };
constexpr auto SelfSums = ListStatuses<CountStatuses(KeepsSum)>(KeepsSum);

// A status code scaled by a known amount that stays itself (No x 2 is No).
constexpr auto KeepsProduct = [](int32_t c) {
    return StatusResult(MultStatusTable[c][NutStatus::Known]) == -static_cast<float>(c);
};
constexpr auto SelfProducts = ListStatuses<CountStatuses(KeepsProduct)>(KeepsProduct);

// Set where a lane holds one of the listed values (the comparisons unrolled).
template <size_t N, size_t... K>
LaneMask oneOf(Lanes v, const std::array<NutVal, N> &list, std::index_sequence<K...>)
{
    return (LaneMask{} | ... | (v == list[K]));
}

template <size_t N>
LaneMask oneOf(Lanes v, const std::array<NutVal, N> &list)
{
    return oneOf(v, list, std::make_index_sequence<N>());
}

} // namespace

void AddNutValsWhereOn(std::span<NutVal> values, std::span<const NutVal> addends, std::span<const bool> on)
{
    const size_t n = on.size();
    NutVal *t = values.data();
    const NutVal *s = addends.data();
    const bool *e = on.data();
    const Lanes unknown = broadcast(NV::Unknown);
    size_t i = 0;
    for (; i + Width <= n; i += Width) {
        const Lanes a = load(t + i);
        const Lanes b = load(s + i);
        const Lanes sum = a + b;
        const LaneMask known = (a >= 0) & (b >= 0) & (sum <= FLT_MAX);
        const bool everyOn = allOn(e + i);
        const LaneMask off = everyOn ? LaneMask{} : offMask(e + i);
        LaneMask handled = known | off;
        // Equal statuses that stay themselves, and unknown with unknown.
        if (!all(handled))
            handled |= (a == b) & (oneOf(a, SelfSums) | (a == NV::Unknown));
        if (all(handled)) {
            const Lanes r = blend(known, sum, a);
            store(t + i, everyOn ? r : blend(off, unknown, r));
            continue;
        }
        for (size_t k = i; k < i + Width; ++k)
            t[k] = e[k] ? AddNutVal(t[k], s[k]) : NV::Unknown;
    }
    for (; i < n; ++i)
        t[i] = e[i] ? AddNutVal(t[i], s[i]) : NV::Unknown;
}

void MultNutValsWhereOn(std::span<NutVal> values, NutVal factor, std::span<const bool> on)
{
    const size_t n = on.size();
    NutVal *v = values.data();
    const bool *e = on.data();
    size_t i = 0;
    // With a known factor a status goes by the table of a status times a known
    // amount, and unknown times a positive amount stays unknown.
    if (factor >= 0 && factor <= FLT_MAX) {
        const Lanes unknown = broadcast(NV::Unknown);
        const LaneMask unknownStays = broadcast(factor) > 0;
        for (; i + Width <= n; i += Width) {
            const Lanes x = load(v + i);
            const Lanes product = x * factor;
            const LaneMask known = (x >= 0) & (product <= FLT_MAX);
            const bool everyOn = allOn(e + i);
            const LaneMask off = everyOn ? LaneMask{} : offMask(e + i);
            LaneMask handled = known | off;
            if (!all(handled))
                handled |= oneOf(x, SelfProducts) | ((x == NV::Unknown) & unknownStays);
            if (all(handled)) {
                const Lanes r = blend(known, product, x);
                store(v + i, everyOn ? r : blend(off, unknown, r));
                continue;
            }
            for (size_t k = i; k < i + Width; ++k)
                v[k] = e[k] ? MultNutVal(v[k], factor) : NV::Unknown;
        }
    }
    for (; i < n; ++i)
        v[i] = e[i] ? MultNutVal(v[i], factor) : NV::Unknown;
}

} // namespace CalcFunctions
