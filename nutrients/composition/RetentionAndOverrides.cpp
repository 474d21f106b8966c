// Changes made to a calculated composition: cooking retention factors, and the
// base-analysis-on overrides that replace one nutrient group's values by those of
// another food, by zero or by unknown.
#include "nutrients/composition/Composition.h"

#include "nutrients/composition/OverrideKinds.h"
#include "nutrients/composition/RetentionFactors.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"

#include <span>

using namespace CalcFunctions;

namespace {

constexpr int32_t GlycemicIds[] = {NutrientIds::GlycaemicIndex, NutrientIds::GlycaemicIndexMin,
                                   NutrientIds::GlycaemicIndexMax};
constexpr int32_t FlavonoidCategories[] = {20, 21, 22, 23, 28};
constexpr int32_t AminoAcidCategory = 6;
constexpr int32_t FattyAcidCategory = 10;
constexpr int32_t EveryCategory = -1;

// Saturated, polyunsaturated, trans and monounsaturated fat from their fatty-acid sums.
constexpr std::pair<int32_t, int32_t> FattyAcidSums[] = {{1031, 8}, {1033, 10}, {1034, 107}, {1032, 9}};

// Codes whose values an override with ignore-if-defined may replace: data source,
// base, missing, sum and mapped. User overrides (3) and derived values stay.
bool IsReplaceable(int32_t code)
{
    using namespace DerivationCode;
    return code == Reference || code == Base || code == Missing || code == Sum || code == Mapped;
}

// A group walk reaches every nutrient of the collection, labelling attributes and
// calculated nutrients included; only the stored ids have a place in a composition.
bool HasValueSlot(int32_t id) { return id >= 0 && id < NutrientIds::StoredCount; }

// Whether a group walk over a category (or every category) takes a nutrient.
bool InOverrideGroup(const ::Nutrient &n, int32_t category)
{
    return n.IsEnabledForEdit && (category == EveryCategory || n.CategoryID == category) && HasValueSlot(n.id);
}

// The categories whose nutrients an override of a group type replaces. The
// glycaemic index is replaced id by id; carotenoids cover nothing.
std::span<const int32_t> OverrideCategories(int32_t type)
{
    static constexpr int32_t Every[] = {EveryCategory};
    static constexpr int32_t AminoAcidCategories[] = {AminoAcidCategory};
    static constexpr int32_t FattyAcidCategories[] = {FattyAcidCategory};
    switch (type) {
    case OverrideType::Analyses:
        return Every;
    case OverrideType::AminoAcids:
        return AminoAcidCategories;
    case OverrideType::Flavonoids:
        return FlavonoidCategories;
    case OverrideType::FattyAcids:
        return FattyAcidCategories;
    default:
        return {};
    }
}

} // namespace

void Composition::ApplyRetentionFactors(const RetentionFactorSource *profile)
{
    if (!profile)
        return;
    const RetentionFactorDictionary *factors = profile->RetentionFactors();
    if (!factors)
        return;
    for (int i = 0; i < factors->Count(); ++i) {
        const float factor = factors->At(i);
        if (factor == 100)
            continue;
        bool ok = false;
        const int32_t id = factors->KeyAt(i).trimmed().toInt(&ok);
        if (!ok)
            continue;
        SetNutrient(id, DivNutVal(MultNutVal(Nutrient(id), factor), 100));
    }
}

void Composition::SetOverrideValue(int32_t id, NutVal value, int32_t derivationCode, bool ignoreIfDefined,
                                   const NutListRef &sources)
{
    if (ignoreIfDefined && !IsReplaceable(NutrientDerivation(id)))
        return;
    SetNutrient(id, value);
    SetNutrientDerivation(id, derivationCode);
    if (sources && sources_)
        sources_->insert(id, sources);
}

void Composition::SetGroupOverrideValue(int32_t category, NutVal value, int32_t derivationCode,
                                        const ::Nutrients &nutrients, bool ignoreIfDefined)
{
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const NutrientRef n = nutrients.items(i);
        if (InOverrideGroup(*n, category))
            SetOverrideValue(n->id, value, derivationCode, ignoreIfDefined, nullptr);
    }
}

void Composition::CopyGroupOverrideValues(int32_t category, const Composition &base, int32_t derivationCode,
                                          const ::Nutrients &nutrients, bool ignoreIfDefined)
{
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const NutrientRef n = nutrients.items(i);
        if (InOverrideGroup(*n, category))
            SetOverrideValue(n->id, base.Nutrient(n->id), derivationCode, ignoreIfDefined, nullptr);
    }
}

void Composition::ApplyOverride(const ::Nutrients &nutrients, int32_t type, int32_t mode, const CompositionRef &base,
                                bool ignoreIfDefined)
{
    using namespace OverrideType;
    const int32_t code = DerivationCode::Base;

    switch (mode) {
    case OverrideMode::FromIngredients:
        return;
    case OverrideMode::BasedOnFood:
        // No mapped food for the group: nothing to base the values on.
        if (!base)
            return;
        // The base food is first scaled to this composition's weight, protein or
        // fat, as the group asks; the glycaemic index is copied as it stands.
        switch (type) {
        case Analyses:
        case Flavonoids:
            base->Mult(DivNutVal(Weight(), base->Weight()));
            break;
        case GlycemicIndex:
            for (int32_t id : GlycemicIds)
                SetOverrideValue(id, base->Nutrient(id), code, ignoreIfDefined, nullptr);
            break;
        case AminoAcids:
            base->Mult(DivNutVal(Nutrient(NutrientIds::Protein), base->Nutrient(NutrientIds::Protein)));
            break;
        case FattyAcids:
            base->Mult(DivNutVal(Nutrient(NutrientIds::Fat), base->Nutrient(NutrientIds::Fat)));
            break;
        default: // carotenoids and unknown types
            return;
        }
        for (int32_t category : OverrideCategories(type))
            CopyGroupOverrideValues(category, *base, code, nutrients, ignoreIfDefined);
        break;
    case OverrideMode::Zero:
    case OverrideMode::Unknown: {
        const NutVal value = mode == OverrideMode::Zero ? 0.0f : NV::Unknown;
        if (type == GlycemicIndex)
            for (int32_t id : GlycemicIds)
                SetOverrideValue(id, value, code, ignoreIfDefined, nullptr);
        for (int32_t category : OverrideCategories(type))
            SetGroupOverrideValue(category, value, code, nutrients, ignoreIfDefined);
        break;
    }
    default:
        return;
    }

    if (type == FattyAcids) {
        // The fat fractions follow the fatty acids just set, but never replace a
        // value the user gave or one derived, whatever the caller asked.
        for (auto [calculatedId, targetId] : FattyAcidSums) {
            auto used = std::make_shared<::NutList>();
            NutVal v;
            GetNutrient(calculatedId, v, used.get());
            SetOverrideValue(targetId, v, DerivationCode::Calculated, true, used);
        }
        AttemptToDeriveMissingValues();
    }
}

// ---- Older members kept in the interface

void Composition::xSetGIToUnknown()
{
    for (int32_t id : GlycemicIds) {
        SetNutrient(id, NV::Unknown);
        SetNutrientDerivation(id, DerivationCode::Override);
    }
}

void Composition::xCopyGIValuesFrom(const Composition &other)
{
    for (int32_t id : GlycemicIds) {
        SetNutrient(id, other.Nutrient(id));
        SetNutrientDerivation(id, DerivationCode::Override);
    }
}

void Composition::xSetToUnknown(int32_t type)
{
    if (type == OverrideType::GlycemicIndex)
        xSetGIToUnknown();
}

void Composition::xCopyValuesFrom(int32_t type, const Composition &other)
{
    if (type == OverrideType::GlycemicIndex)
        xCopyGIValuesFrom(other);
}
