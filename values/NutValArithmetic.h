// Addition, subtraction, multiplication and division of encoded nutrient values.
// Two known amounts combine arithmetically in single precision; anything else goes
// through the split form and one 33 x 33 status table per operation. No operation
// raises: overflow, division by zero and invalid operations give unknown.
#pragma once

#include "values/NutVal.h"

#include <array>

namespace CalcFunctions {

// Entry [status of the first operand][status of the second] is the status of the result.
using StatusTable = std::array<std::array<int32_t, NutStatus::Count>, NutStatus::Count>;

constexpr void SetStatusTableEntry(StatusTable &table, bool symmetric, int32_t i, int32_t j, int32_t value)
{
    table[i][j] = value;
    if (symmetric)
        table[j][i] = value;
}

constexpr StatusTable UnknownStatusTable()
{
    StatusTable t{};
    for (auto &row : t)
        for (auto &e : row)
            e = NutStatus::Unknown;
    return t;
}

constexpr StatusTable BuildAddTable()
{
    using namespace NutStatus;
    StatusTable t = UnknownStatusTable();
    for (int32_t s : {Yes, No, Trace, Known, Maybe, SF, SL, NA, Unknown})
        SetStatusTableEntry(t, true, Yes, s, Yes);
    SetStatusTableEntry(t, true, No, No, No);
    SetStatusTableEntry(t, true, No, Trace, Trace);
    SetStatusTableEntry(t, true, No, Known, Known);
    SetStatusTableEntry(t, true, No, Maybe, Maybe);
    SetStatusTableEntry(t, true, No, SF, SF);
    SetStatusTableEntry(t, true, No, SL, SL);
    SetStatusTableEntry(t, true, No, NA, No);
    SetStatusTableEntry(t, true, Trace, Known, Known);
    SetStatusTableEntry(t, true, Known, Known, Known);
    SetStatusTableEntry(t, true, Maybe, Maybe, Maybe);
    SetStatusTableEntry(t, true, SF, SF, SF);
    SetStatusTableEntry(t, true, SL, SL, SL);
    SetStatusTableEntry(t, true, SL, SF, SL);
    SetStatusTableEntry(t, true, SL, Maybe, Maybe);
    SetStatusTableEntry(t, true, Yes1, Yes1, Yes1);
    SetStatusTableEntry(t, true, Yes1, No1, No1);
    SetStatusTableEntry(t, true, No1, No1, No1);
    SetStatusTableEntry(t, true, No1, Unknown, No1);
    SetStatusTableEntry(t, true, NA, NA, NA);
    return t;
}

constexpr StatusTable BuildSubTable()
{
    StatusTable t = UnknownStatusTable();
    SetStatusTableEntry(t, false, NutStatus::Known, NutStatus::Known, NutStatus::Known);
    return t;
}

// Scaling a status by a known amount keeps it (a trace or not-applicable value
// becomes known); anything else is unknown. Multiplication scales either way
// round, division only the dividend.
constexpr StatusTable BuildScalingTable(bool symmetric)
{
    using namespace NutStatus;
    StatusTable t = UnknownStatusTable();
    SetStatusTableEntry(t, symmetric, Yes, Known, Yes);
    SetStatusTableEntry(t, symmetric, No, Known, No);
    SetStatusTableEntry(t, symmetric, Trace, Known, Known);
    SetStatusTableEntry(t, symmetric, Maybe, Known, Maybe);
    SetStatusTableEntry(t, symmetric, SF, Known, SF);
    SetStatusTableEntry(t, symmetric, SL, Known, SL);
    SetStatusTableEntry(t, symmetric, Yes1, Known, Yes1);
    SetStatusTableEntry(t, symmetric, No1, Known, No1);
    SetStatusTableEntry(t, symmetric, NA, Known, Known);
    SetStatusTableEntry(t, symmetric, Known, Known, Known);
    return t;
}

// Built once, at compile time, and never changed.
inline constexpr StatusTable AddStatusTable = BuildAddTable();
inline constexpr StatusTable SubStatusTable = BuildSubTable();
inline constexpr StatusTable MultStatusTable = BuildScalingTable(true);
inline constexpr StatusTable DivStatusTable = BuildScalingTable(false);

namespace detail {
NutVal AddNutValSlow(NutVal a, NutVal b);
NutVal SubNutValSlow(NutVal a, NutVal b);
NutVal MultNutValSlow(NutVal a, NutVal b);
NutVal DivNutValSlow(NutVal a, NutVal b);
} // namespace detail

// The common case of two known amounts stays inline and never touches a table.
inline NutVal AddNutVal(NutVal a, NutVal b)
{
    if (a >= 0 && b >= 0) {
        const NutVal r = a + b;
        if (r <= FLT_MAX)
            return r;
    }
    return detail::AddNutValSlow(a, b);
}

// a - b. Only a lower bound minus a known amount stays a lower bound: a known or
// partial value minus an unknown, partial or status value is unknown, as is any
// negative difference.
inline NutVal SubNutVal(NutVal a, NutVal b)
{
    if (a >= 0 && b >= 0) {
        const NutVal r = a - b;
        if (r >= 0 && r <= FLT_MAX)
            return r;
    }
    return detail::SubNutValSlow(a, b);
}

inline NutVal MultNutVal(NutVal a, NutVal b)
{
    if (a >= 0 && b >= 0) {
        const NutVal r = a * b;
        if (r <= FLT_MAX)
            return r;
    }
    return detail::MultNutValSlow(a, b);
}

inline NutVal DivNutVal(NutVal a, NutVal b)
{
    if (a >= 0 && b > 0) {
        const NutVal r = a / b;
        if (r <= FLT_MAX)
            return r;
    }
    return detail::DivNutValSlow(a, b);
}

// ((a x b) x c) x d
inline NutVal MultNutVals(NutVal a, NutVal b, NutVal c, NutVal d)
{
    return MultNutVal(MultNutVal(MultNutVal(a, b), c), d);
}

// The arithmetic of a presence (an allergen, yes or no): a trace of it is a trace in
// any amount of the food and in any mixture, so a trace scaled by a positive known
// factor, divided by one, or added to a known 0, No or another trace stays a trace.
// Yes still wins, and everything else is as the plain operations give it.
NutVal MultPresenceNutVal(NutVal a, NutVal b);
NutVal DivPresenceNutVal(NutVal a, NutVal b);
NutVal AddPresenceNutVal(NutVal a, NutVal b);

// a as a percentage of b: 100 x a / b for known values; a partial a gives the
// partial percentage; a status, an unknown or negative b, or b = 0 give unknown.
NutVal PercentNutVal(NutVal a, NutVal b);

// Combines a status held so far (a) with one coming in (b): equal stays, an incoming
// Yes wins, a held Maybe, No, No1 or Yes1 gives way, anything else is unknown.
NutVal MergeStatusNutVal(NutVal a, NutVal b);

} // namespace CalcFunctions
