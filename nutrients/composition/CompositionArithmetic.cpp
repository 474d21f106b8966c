// The operations that set or combine whole value vectors of a composition: set for
// an amount, rescale, copy, add, multiply, divide, reset to neutral zeros, and the
// fill through the database control.
#include "nutrients/composition/Composition.h"

#include "common/diagnostics/WER.h"
#include "nutrients/composition/CalculatedNutrients.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValSpanArithmetic.h"

#include <array>

using namespace CalcFunctions;

namespace {

// The test stands in front of the report so that the tag string is built only for an array of the
// wrong length. Copy2 and Add2 use it because a span carries no guarantee of its size.
void assertWholeArray(std::span<const NutVal> values, const char *tag)
{
    if (values.size() != NutArraySize)
        WER::ReportAssert(false, QString::fromLatin1(tag));
}

// Without nutrient definitions this gives an empty list, so callers can loop over the result with
// no null check. The list is static because a reference to it is returned.
const std::vector<int32_t> &presenceIds()
{
    static const std::vector<int32_t> none;
    const ::Nutrients *nutrients = CurrentNutrients.get();
    return nutrients ? nutrients->PresenceIds() : none;
}

// A trace of an allergen in a food is a trace in any amount of it: where the
// plain scaling made a trace a known amount, the trace comes back.
void keepTracesThroughScaling(std::span<NutVal> scaled, const NutValArray &before, NutVal amount)
{
    // For an unknown, zero or negative amount the result of the plain scaling stands, as the rule
    // holds only for a real portion of the food.
    if (!IsKnownNutVal(amount) || amount <= 0)
        return;
    // The values from before the scaling decide what was a trace. An id that held Trace and now
    // holds a known number goes back to Trace, while one that the scaling left unknown stays so.
    for (int32_t id : presenceIds())
        if (size_t(id) < scaled.size() && before[size_t(id)] == NV::Trace && IsKnownNutVal(scaled[size_t(id)]))
            scaled[size_t(id)] = NV::Trace;
}

} // namespace

// Fills this composition with the values of source for an amount in a measure. Only values are set
// here; the ingredient lists are left alone.
void Composition::SetNut(const Composition &source, NutVal amount, const QString &measure, const QString &frequency)
{
    // With no amount or a blank measure there is nothing to scale by, so the values become unknown
    // rather than zero.
    if (IsUnknownNutVal(amount) || measure.trimmed().isEmpty()) {
        SetNutrients2Unknown();
        return;
    }
    // Upper case lets "g" and "G" select the same basis. A measure other than grams or percent
    // gets basis 0.
    const QString upper = measure.toUpper();
    const int16_t basis = upper == QLatin1String("G") ? AmountBasis::Grams
                        : upper == QLatin1String("%") ? AmountBasis::Percent
                                                      : int16_t(0);
    // A real copy, since source may be this composition, and keepTracesThroughScaling needs the
    // values as they were before the calculation wrote its results.
    const NutValArray sourceValues = source.values();
    CalcNutrientsForAmount(ownValues(), sourceValues, amount, basis, frequency.trimmed(), DaysPerMonth);
    keepTracesThroughScaling(ownValues(), sourceValues, amount);
}

void Composition::ScaleToAmount(NutVal amount, int16_t basis, const QString &frequency, float daysPerMonth)
{
    // The same array is input and output here, so the input is copied first, both for the
    // calculation and for finding the old traces.
    const NutValArray own = values();
    CalcNutrientsForAmount(ownValues(), own, amount, basis, frequency, daysPerMonth);
    keepTracesThroughScaling(ownValues(), own, amount);
}

// Prepares the composition as the start of a sum. The neutral value depends on the data type: 0
// for amounts, No for allergens and yes/no values, Yes1 for suitability claims.
void Composition::SetNutrients2Zero()
{
    const ::Nutrients *nutrients = CurrentNutrients.get();
    WER::ReportAssert(nutrients != nullptr, QStringLiteral("CO394873874"));
    NutValArray &values = ownValues();
    for (int32_t id = 0; id < NutrientIds::StoredCount; ++id) {
        // Unknown is kept for an id that has no definition, for other data types, and for all ids
        // when there are no definitions.
        NutVal v = NV::Unknown;
        if (nutrients && nutrients->Exists2(id)) {
            switch (nutrients->Item2(id)->DataType) {
            case NutrientDataType::Amount: v = 0; break;
            case NutrientDataType::AllergenPresence:
            case NutrientDataType::YesNo: v = NV::No; break;
            case NutrientDataType::SuitabilityClaim: v = NV::Yes1; break;
            default: break;
            }
        }
        values[size_t(id)] = v;
    }
    // Ids whose values describe the food rather than add up over its ingredients.
    for (int32_t id : {NutrientIds::GlycaemicIndex, NutrientIds::GlycaemicIndexMin, NutrientIds::GlycaemicIndexMax,
                       NutrientIds::NitrogenConversionFactor})
        values[size_t(id)] = NV::Unknown;
    // Derivations, sources and messages described the values just overwritten, so they go with
    // them.
    SetDerivations(DerivationCode::None);
    sources_.reset();
    errorTexts_.reset();
    warningTexts_.reset();
}

// A null source leaves the composition as it was.
void Composition::Copy(const CompositionRef &source)
{
    if (source)
        copyFrom(source, source.get() == this);
}

void Composition::copyFrom(const CompositionRef &source, bool sourceHoldsThis)
{
    // Both sides prepare their lists before xlist_ and ilist_ are dereferenced below.
    prepareLists();
    source->prepareLists();
    shareValuesOf(*source);
    if (sourceHoldsThis)
        xlist_->AddHolder(source);
    else
        xlist_->Add(source);
    ilist_->MergeC(source);
}

// Replaces the values alone; lists, derivations and messages are not touched, unlike in Copy.
void Composition::Copy2(std::span<const NutVal> values)
{
    assertWholeArray(values, "CF8722179");
    CopyNutArray(ownValues(), values);
}

// Sums the values first and then joins the lists. A null source adds nothing.
void Composition::Add(const CompositionRef &source, bool merge)
{
    if (!source)
        return;
    WER::ReportAssert(source->doctype_ >= 0 && source->doctype_ <= 4, QStringLiteral("COMP98729838"));
    prepareLists();
    source->prepareLists();
    if (source.get() == this) {
        // A copy, so that a composition added to itself adds what it held before.
        const NutValArray before = values();
        AddValueArray(ownValues(), before);
    } else {
        AddValueArray(ownValues(), source->values());
    }
    addLists(source, merge);
}

// Records source in xlist_, then either appends its ingredients as an entry of their own or merges
// them into the present ones.
void Composition::addLists(const CompositionRef &source, bool merge)
{
    source->prepareLists();
    if (source.get() == this)
        xlist_->AddHolder(source);
    else
        xlist_->Add(source);

    const ::IList &theirs = *source->ilist_;
    // Names that differ only in case count as the same ingredient.
    const bool otherName = theirs.DeclarationName().compare(ilist_->DeclarationName(), Qt::CaseInsensitive) != 0;
    // A group, a compound built from ingredients, or a named item with no ingredients under it can
    // be listed in its own right.
    const bool standsAlone = theirs.IsGroup() || theirs.IngredientType() == IngredientKind::CompoundFromIngredients
                             || (!theirs.DeclarationName().isEmpty() && theirs.count() == 0);
    // Even when merging is asked for, "Salt" with no ingredients of its own is appended to "Bread"
    // as an entry, whereas a source also named "bread" is merged.
    if (!merge || (otherName && standsAlone))
        ilist_->AddC(source);
    else
        ilist_->MergeC(source);
}

void Composition::Add2(std::span<const NutVal> values)
{
    assertWholeArray(values, "CF8722179");
    AddValueArray(ownValues(), values);
}

void Composition::AddValueArray(std::span<NutVal> target, std::span<const NutVal> source)
{
    // Reading past the end gives Unknown, so an empty span is not mistaken for one whose first
    // value is 0.
    auto at = [](std::span<const NutVal> a, int32_t i) { return size_t(i) < a.size() ? a[size_t(i)] : NV::Unknown; };
    // A 0 at id 0 marks a target that holds nothing yet. Its added sulphites start from No, so
    // that the first part added decides the outcome.
    if (target.size() > NutrientIds::AddedSulphites && at(target, 0) == 0)
        target[NutrientIds::AddedSulphites] = NV::No;
    // Must be read before the sum changes target[0]. If one side was empty nothing was mixed, and
    // a Yes for added sulphites is kept at the end.
    const bool eitherEmpty = at(target, 0) == 0 || at(source, 0) == 0;

    const ::Nutrients *nutrients = CurrentNutrients.get();
    WER::ReportAssert(nutrients != nullptr, QStringLiteral("CO9849834"));
    if (!nutrients) {
        // Without definitions there is no telling which ids are enabled or are presences, so the
        // plain sum runs over the shared length.
        const size_t n = std::min(target.size(), source.size());
        for (size_t i = 0; i < n; ++i)
            target[i] = AddNutVal(target[i], source[i]);
    } else {
        const EnabledIdTable enabled = nutrients->EnabledNutrients();
        // With a highest enabled id of 300, a target of 400 and a source of 250 values, end is 301
        // and common is 250. Ids from 250 to 300 are not summed; the disabled ones among them
        // become Unknown.
        const size_t end = size_t(std::min<int32_t>(nutrients->MaxEnabledNutrientId() + 1, int32_t(target.size())));
        const size_t common = std::min(end, source.size());
        // Presences sum by their own rule; taken before the sum, as target and
        // source may be one run.
        const std::vector<int32_t> &presences = nutrients->PresenceIds();
        // Indexed by position in the presence list, not by nutrient id.
        std::array<NutVal, NutrientIds::StoredCount> presenceSums;
        for (size_t i = 0; i < presences.size(); ++i) {
            const auto id = size_t(presences[i]);
            presenceSums[i] = id < common ? AddPresenceNutVal(target[id], source[id]) : NV::Unknown;
        }
        AddNutValsWhereOn(target, source, std::span(enabled).first(common));
        for (size_t id = common; id < end; ++id)
            if (!enabled[id])
                target[id] = NV::Unknown;
        // Written after the general sum, which would otherwise overwrite them.
        for (size_t i = 0; i < presences.size(); ++i)
            if (size_t(presences[i]) < common)
                target[size_t(presences[i])] = presenceSums[i];
    }

    // The ids that do not add up are recomputed from the sums.
    if (target.size() <= NutrientIds::GlycaemicIndexMax)
        return;
    target[NutrientIds::GlycaemicIndex] = GetNutVal(target, 1090);
    target[NutrientIds::GlycaemicIndexMin] = GetNutVal(target, 1098);
    target[NutrientIds::GlycaemicIndexMax] = GetNutVal(target, 1099);
    // A factor is a ratio and cannot be summed: two parts of 6.25 would give 12.5. It is taken
    // from the totals instead, so 12.5 at id 3 over 2 at id 53 gives 6.25.
    target[NutrientIds::NitrogenConversionFactor] = DivNutVal(target[3], target[53]);
    // Added sulphites above a concentration do not survive the mixing of two parts.
    if (target.size() > NutrientIds::AddedSulphites && target[NutrientIds::AddedSulphites] == NV::Yes && !eitherEmpty)
        target[NutrientIds::AddedSulphites] = NV::Unknown;
}

void Composition::Mult(NutVal factor)
{
    const ::Nutrients *nutrients = CurrentNutrients.get();
    WER::ReportAssert(nutrients != nullptr, QStringLiteral("CO984983432"));
    // With no presence list at hand, each stored value gets the plain multiplication.
    if (!nutrients) {
        NutValArray &v = ownValues();
        for (int32_t id = 0; id < NutrientIds::StoredCount; ++id)
            v[size_t(id)] = MultNutVal(v[size_t(id)], factor);
        return;
    }
    const EnabledIdTable enabled = nutrients->EnabledNutrients();
    NutValArray &v = ownValues();
    const std::vector<int32_t> &presences = nutrients->PresenceIds();
    // Presences are set aside because the general multiplication may change them, and their own
    // rule has to start from the old value.
    std::array<NutVal, NutrientIds::StoredCount> presencesBefore;
    for (size_t i = 0; i < presences.size(); ++i)
        presencesBefore[i] = v[size_t(presences[i])];
    // The table is cut just after the highest enabled id, hence the + 1.
    MultNutValsWhereOn(v, factor, std::span(enabled).first(size_t(nutrients->MaxEnabledNutrientId()) + 1));
    for (size_t i = 0; i < presences.size(); ++i)
        v[size_t(presences[i])] = MultPresenceNutVal(presencesBefore[i], factor);
}

void Composition::Div(NutVal factor) { DivideValues(factor); }

// Unlike Mult, this covers all stored ids whether enabled or not, and needs no definitions:
// presenceIds is then empty and only the plain division applies.
void Composition::DivideValues(NutVal factor)
{
    NutValArray &v = ownValues();
    const std::vector<int32_t> &presences = presenceIds();
    std::array<NutVal, NutrientIds::StoredCount> presencesBefore;
    for (size_t i = 0; i < presences.size(); ++i)
        presencesBefore[i] = v[size_t(presences[i])];
    for (int32_t id = 0; id < NutrientIds::StoredCount; ++id)
        v[size_t(id)] = DivNutVal(v[size_t(id)], factor);
    for (size_t i = 0; i < presences.size(); ++i)
        v[size_t(presences[i])] = DivPresenceNutVal(presencesBefore[i], factor);
}

void Composition::SetCompCalc2(CompositionCalculator *calculator, const QString &foodName,
                               const QString &dataSourceId, const QString &foodId, int32_t, const QString &amountText,
                               const QString &measureText, float measureGrams, const QString &frequency,
                               QString &newFoodName, QString &newFoodId, int32_t &, float &newMeasureGrams,
                               int32_t &mapStatus, int32_t &errorCode)
{
    // Data source "A" and food "12" give the key "A:12"; without a data source the key is "12".
    const QString foodKey = dataSourceId.isEmpty() ? foodId : dataSourceId + QLatin1Char(':') + foodId;
    prepareLists();
    // The early exits set mapStatus and errorCode but leave the new name, id and grams, as well as
    // foodid_, as they were.
    if (!calculator) {
        SetNutrients2Unknown();
        ilist_->Reset();
        mapStatus = 0;
        errorCode = 1;
        return;
    }
    // Both texts must be empty to count as no amount, which is a valid zero with errorCode 0. If
    // only one is empty, the calculator decides.
    if (amountText.isEmpty() && measureText.isEmpty()) {
        SetNutrients2Zero();
        ilist_->Reset();
        mapStatus = 0;
        errorCode = 0;
        return;
    }
    // Cleared before the call because the calculator works on this object, and must not find the
    // id of the previous food there.
    foodid_.clear();
    calculator->CalcAmount(*this, foodName, foodKey, amountText, measureText, measureGrams, frequency, newFoodName,
                           newFoodId, newMeasureGrams, mapStatus, errorCode);
    foodid_ = newFoodId;
}
