// Lookups, sums and scaling of value arrays.
#include "nutrients/composition/NutValArray.h"

#include "common/diagnostics/WER.h"
#include "nutrients/composition/CalculatedNutrients.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValSpanArithmetic.h"
#include "values/NutValText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace CalcFunctions {

namespace {

// Reads single values from arrays indexed by nutrient id, adds them up and scales them to an
// amount. Lookups by id go through GetNutValById, which hands ids above 999 to CalcNutrient and
// tests stored ids against the shared CurrentNutrients; ElementOrUnknown skips that test and
// checks only the bounds. For scaling, AmountFactor works out one factor, which
// CalcNutrientsForAmount applies to a whole array and GetNutValForAmount to one value. An index
// outside the array reads as unknown rather than raising an error.
NutVal ElementOrUnknown(std::span<const NutVal> values, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[size_t(index)] : NV::Unknown;
}

// The same test as the value check, without building the tag unless it fails.
bool IsValidArrayValue(NutVal v)
{
    // Numbers from 0 up and anything at or below -32 pass at once; between them only the listed
    // codes do. NaN fails both comparisons and so passes too.
    return !(v > -32 && v < 0) || v == NV::Yes || v == NV::No || v == NV::Yes1 || v == NV::No1 || v == NV::NA
           || v == NV::Maybe || v == NV::Trace || v == NV::SF || v == NV::SL;
}

} // namespace

bool IsEnabledStoredId(int32_t id)
{
    // The range test comes before IsEnabledNutrient, so that call sees only ids from 0 to below
    // StoredCount.
    const Nutrients *nutrients = CurrentNutrients.get();
    return nutrients && id >= 0 && id < NutrientIds::StoredCount && nutrients->IsEnabledNutrient(id);
}

NutVal GetNutValById(std::span<const NutVal> values, int32_t id, NutList *tracking)
{
    if (id > 999)
        return CurrentNutrients ? CalcNutrient(values, id, tracking) : NV::Unknown;
    if (id >= NutrientIds::StoredCount || !IsEnabledStoredId(id))
        return NV::Unknown;
    // Recorded once per id and before the read, so an enabled id is tracked even when the array is
    // too short to hold it.
    if (tracking && !tracking->Exists(id))
        tracking->Add(id);
    return ElementOrUnknown(values, id);
}

NutVal GetNutValFromVariant(const Variant &array, int32_t id)
{
    if (!array.IsArray())
        return NV::Unknown;
    const VariantArray &a = array.Array();
    // An element's position is its nutrient id, so a lower bound other than 0 would shift values
    // to the wrong ids.
    if (a.Dimensions() != 1 || a.LBound() != 0)
        return NV::Unknown;
    std::vector<NutVal> copy;
    copy.reserve(a.Size());
    for (const Variant &v : a.Items()) {
        try {
            copy.push_back(SanitizeNutVal(v.ToSingle()));
        } catch (const CxError &) {
            // The placeholder keeps later elements at their own index, and one unreadable element
            // does not discard the others.
            copy.push_back(NV::Unknown);
        }
    }
    return GetNutValById(copy, id, nullptr);
}

void SetNutArrayValue(std::span<NutVal> values, int32_t index, NutVal value)
{
    if (index >= 0 && static_cast<size_t>(index) < values.size())
        values[size_t(index)] = value;
}

void SetNutArrayUnknown(std::span<NutVal> values)
{
    const size_t n = std::min(values.size(), size_t(NutrientIds::StoredCount));
    for (size_t i = 0; i < n; ++i)
        values[i] = NV::Unknown;
}

void CopyNutArray(std::span<NutVal> destination, std::span<const NutVal> source)
{
    const size_t n = std::min(destination.size(), source.size());
    std::copy_n(source.begin(), n, destination.begin());
}

void SumNutValRange(NutVal &sum, std::span<const NutVal> values, int32_t first, int32_t last, NutList *tracking)
{
    sum = 0;
    // A disabled id adds unknown through AddNutVal and the loop goes on, where SumNutValList stops
    // at once. With first above last the sum stays 0.
    for (int32_t id = first; id <= last; ++id)
        sum = AddNutVal(sum, GetNutValById(values, id, tracking));
}

void SumNutValList(NutVal &sum, std::span<const NutVal> values, std::span<const int32_t> ids, NutList *tracking)
{
    sum = 0;
    if (ids.empty())
        return;
    const Nutrients *nutrients = CurrentNutrients.get();
    // A group of presences keeps a trace of any of them, as the arrays' sums do.
    bool presences = false;
    // The first id alone decides the start value and the kind of addition, so a list of mixed
    // types is summed by the rules of its first member.
    if (nutrients && nutrients->Exists2(ids[0])) {
        const int32_t type = nutrients->Item2(ids[0])->DataType;
        sum = type == NutrientDataType::Amount ? 0.0f : type == NutrientDataType::SuitabilityClaim ? NV::Yes1 : NV::No;
        presences = type == NutrientDataType::AllergenPresence;
    } else {
        sum = NV::No;
    }
    for (int32_t id : ids) {
        if (id < NutrientIds::FirstCalculated && !IsEnabledStoredId(id)) {
            sum = NV::Unknown;
            // This also drops ids the caller had recorded before this sum.
            if (tracking)
                tracking->RemoveAll();
            return;
        }
        const NutVal v = GetNutValById(values, id, tracking);
        sum = presences ? AddPresenceNutVal(sum, v) : AddNutVal(sum, v);
    }
}

NutVal AmountFactor(std::span<const NutVal> values, NutVal amount, int16_t basis, const QString &frequency,
                    float daysPerMonth, int32_t energyId)
{
    NutVal f;
    switch (basis) {
    case AmountBasis::PerEnergy:
        WER::ReportAssert(energyId == 1 || energyId == 111 || energyId == 112, QStringLiteral("CF76767623"));
        f = DivNutVal(amount, ElementOrUnknown(values, energyId));
        break;
    case AmountBasis::Percent:
        f = DivNutVal(amount, 100);
        break;
    case AmountBasis::Grams:
        // With 200 in element 0, an amount of 50 gives 0.25; on the percent basis the same 50
        // gives 0.5.
        f = DivNutVal(amount, ElementOrUnknown(values, 0));
        break;
    default:
        f = NV::Unknown;
        break;
    }
    if (!frequency.isEmpty())
        f = MultNutVal(f, FrequencyFactor(frequency, daysPerMonth));
    return f;
}

NutVal WeightForAmount(NutVal amount, int16_t basis, const QString &frequency, float daysPerMonth)
{
    NutVal w = basis == AmountBasis::Grams ? amount : NV::Unknown;
    if (!frequency.isEmpty())
        w = MultNutVal(w, FrequencyFactor(frequency, daysPerMonth));
    return w;
}

void CalcNutrientsForAmount(std::span<NutVal> target, std::span<const NutVal> source, NutVal amount, int16_t basis,
                            const QString &frequency, float daysPerMonth)
{
    if (target.size() != source.size())
        WER::ReportAssert(false, QStringLiteral("CF81-%1:%2").arg(qsizetype(target.size()) - 1).arg(qsizetype(source.size()) - 1));
    const size_t n = std::min(target.size(), source.size());

    // Taken before the target is written: when scaling in place, the weight in element 0 that it
    // divides by is about to change.
    const NutVal f = AmountFactor(source, amount, basis, frequency, daysPerMonth, 0);
    // The negated comparison catches NaN as well as negative values, and isfinite rejects
    // infinity. The whole target is filled, even past the source's length.
    if (!(amount >= 0) || !std::isfinite(amount)) {
        for (NutVal &v : target)
            v = NV::Unknown;
        return;
    }
    // Values that describe the food, not the amount, stay as they are.
    const NutVal gi = ElementOrUnknown(source, 70);
    const NutVal giMin = ElementOrUnknown(source, 163);
    const NutVal giMax = ElementOrUnknown(source, 164);
    // Unlike the three reads above, this one applies the enabled test, so a disabled 151 ends up
    // unknown in the target.
    const NutVal nitrogenFactor = GetNutValById(source, 151, nullptr);

    // Four values a step where every one of them allows it, each with the result
    // the single multiplication gives.
    static const std::array<bool, NutArraySize> everyValue = [] {
        std::array<bool, NutArraySize> on;
        on.fill(true);
        return on;
    }();
    // The scaling below works in place on the target, so the source is copied in first unless both
    // already share their data.
    if (target.data() != source.data())
        std::copy_n(source.begin(), n, target.begin());
    // The mask has NutArraySize (301) flags; longer arrays take the plain loop.
    if (n <= everyValue.size()) {
        MultNutValsWhereOn(target.first(n), f, std::span<const bool>(everyValue).first(n));
    } else {
        for (size_t i = 0; i < n; ++i)
            target[i] = MultNutVal(target[i], f);
    }
    // Checks the scaled values, before 70, 151, 163 and 164 are put back.
    for (size_t i = 0; i < n; ++i)
        if (!IsValidArrayValue(target[i]))
            WER::ReportAssert(false, QStringLiteral("CF78-") + SingleToText(target[i], QLocale::c()));
    SetNutArrayValue(target, 70, gi);
    SetNutArrayValue(target, 163, giMin);
    SetNutArrayValue(target, 164, giMax);
    SetNutArrayValue(target, 151, nitrogenFactor);
    // Set from the amount itself, so it does not depend on the source weight. For 50 g from a 200
    // g array, a value of 8 becomes 2 and element 0 becomes 50.
    if (basis == AmountBasis::Grams && !target.empty())
        target[0] = WeightForAmount(amount, basis, frequency, daysPerMonth);
}

void GetNutValForAmount(std::span<const NutVal> values, int32_t id, NutVal &value, NutVal amount, int16_t basis,
                        NutList *tracking, int32_t energyId)
{
    // Looked up before the unscaled test, so that tracking covers unscaled ids too.
    const NutVal v = GetNutValById(values, id, tracking);
    if (IsUnscaledNutrient(id)) {
        value = v;
        return;
    }
    // The empty text skips the frequency factor, so DaysPerMonth has no effect here.
    const NutVal f = AmountFactor(values, amount, basis, QString(), DaysPerMonth, energyId);
    const Nutrients *nutrients = CurrentNutrients.get();
    const bool presence = nutrients && nutrients->Exists2(id) &&
                          nutrients->Item2(id)->DataType == NutrientDataType::AllergenPresence;
    value = presence ? MultPresenceNutVal(v, f) : MultNutVal(v, f);
}

bool IsUnscaledNutrient(int32_t id)
{
    if (id >= 1011 && id <= 1019)
        return true;
    switch (id) {
    // The stored ids 70, 151, 163 and 164 are also the ones CalcNutrientsForAmount restores after
    // scaling; the two sets must stay in step.
    case 1094: case 151: case 70: case 163: case 164: case 1097: case 1101: case 1102: case 1106: case 1126:
    case 1128: case 1039:
        return true;
    default:
        return false;
    }
}

bool IsUnscaledNutrient(const Variant &id)
{
    try {
        // An id that cannot be converted counts as scaled.
        return IsUnscaledNutrient(id.ToInt32());
    } catch (const CxError &) {
        return false;
    }
}

// For example, 418.6 kJ gives 100 kcal.
NutVal KJToKcal(NutVal value) { return DivNutVal(value, 4.186f); }
NutVal AlcoholToKJ(NutVal value) { return MultNutVal(value, 29); }

} // namespace CalcFunctions
