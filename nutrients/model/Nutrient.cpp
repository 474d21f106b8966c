// The nutrient record's field table, comparison and the loading rules that
// complete a definition from its source values.
#include "nutrients/model/Nutrient.h"

namespace {
// The member pointer's type selects the instantiation, so one generic visitor serves all five
// alternatives of the field variant. Floats go through plain ==, so a NaN would make a record
// unequal even to itself.
template <class T>
bool fieldEqual(const Nutrient &a, const Nutrient &b, T Nutrient::*member)
{
    return a.*member == b.*member;
}
} // namespace

const std::array<NutrientField, 50> &NutrientFields()
{
// Name and member pointer come from the same token, so the two cannot drift apart. The array size
// is fixed: one entry too many fails to compile, but one too few leaves a last element with a null
// name and a null member pointer, which the comparison would then dereference. Change the size
// together with the list.
#define CX_FIELD(f) NutrientField{#f, &Nutrient::f}
    static const std::array<NutrientField, 50> fields = {
        CX_FIELD(USDANutrientNumber), CX_FIELD(NuttabID), CX_FIELD(CategoryName),
        CX_FIELD(CategoryID), CX_FIELD(id), CX_FIELD(Name), CX_FIELD(OriginalName),
        CX_FIELD(Units), CX_FIELD(FormattedUnit), CX_FIELD(ShortName), CX_FIELD(FullName),
        CX_FIELD(Abbreviation), CX_FIELD(DisplayOrder), CX_FIELD(IsEnabledForView),
        CX_FIELD(IsEnabledForEdit), CX_FIELD(IsEnabledForDB), CX_FIELD(CanBeEnabled),
        CX_FIELD(IsCalculated), CX_FIELD(IsRDI), CX_FIELD(IsEnergy), CX_FIELD(CanSetAsGoal),
        CX_FIELD(ShowInSummaryView), CX_FIELD(InFoodsId), CX_FIELD(IsEnergyRatio),
        CX_FIELD(IsRatio), CX_FIELD(IsPMSFatRatio), CX_FIELD(AltDisplayName),
        CX_FIELD(DecimalPlaces), CX_FIELD(Description), CX_FIELD(AltNameWhenParentIsVisible),
        CX_FIELD(ParentNutID), CX_FIELD(LabelDisplayOrder), CX_FIELD(LabelParentNutID),
        CX_FIELD(BaseNutrientID), CX_FIELD(LabelName), CX_FIELD(ANZFALabelMinValue),
        CX_FIELD(ANZFALabelDecimalPlaces), CX_FIELD(ANZFALabelMinValue2),
        CX_FIELD(IsMandatoryNutrient), CX_FIELD(IsCharacterisingComponent),
        CX_FIELD(CanShowInNIP), CX_FIELD(DataType), CX_FIELD(IsWarningOrAdvisory),
        CX_FIELD(IsAllergen), CX_FIELD(LabelStatement), CX_FIELD(IsModified),
        CX_FIELD(IsPublished), CX_FIELD(AnzfaDI), CX_FIELD(AnzfaRDI), CX_FIELD(CalcNutID),
    };
#undef CX_FIELD
    return fields;
}

// Stops at the first difference. Only fields in the table count, so a new field is ignored until
// it is listed there; the IsModified and IsPublished flags do count.
bool Nutrient::IsEqual(const Nutrient &other) const
{
    for (const NutrientField &field : NutrientFields()) {
        const bool same = std::visit([&](auto member) { return fieldEqual(*this, other, member); }, field.member);
        if (!same)
            return false;
    }
    return true;
}

void Nutrient::AssertIsSame(const Nutrient &other) const
{
    // A place for a developer's breakpoint: walks the fields and reports nothing.
    for (const NutrientField &field : NutrientFields())
        std::visit([&](auto member) { (void)fieldEqual(*this, other, member); }, field.member);
}

float LabelMinimumForDecimals(int32_t labelDecimalPlaces)
{
    if (labelDecimalPlaces == -1)
        return 0.1f;
    // No decimals leaves 1 and two give 1 / 10 / 10, about 0.01. A count below -1 skips the loop
    // and also yields 1.
    float value = 1.0f;
    for (int32_t i = 0; i < labelDecimalPlaces; ++i)
        value = value / 10.0f;
    return value;
}

QString FullNameOf(const QString &name, const QString &units)
{
    return units.isEmpty() ? name : name + QStringLiteral(" (") + units + QStringLiteral(")");
}

void CompleteDefinition(Nutrient &n, int32_t categoryGroupType)
{
    n.OriginalName = n.Name;
    n.FormattedUnit = n.Units;
    if (n.ShortName.isEmpty())
        n.ShortName = n.Name;
    n.FullName = FullNameOf(n.Name, n.Units);
    // Must follow the ShortName fallback, or a definition without a short name would get an empty
    // abbreviation.
    n.Abbreviation = n.ShortName;
    n.IsEnabledForView = true;
    // The calculated rule comes first: a calculated nutrient is never editable,
    // whatever its own column says.
    if (n.id >= 1000)
        n.IsCalculated = true;
    // Id 1000 is forced to calculated, while 999 keeps the flag it came with; either way a set
    // flag switches editing off. Group overrides of a composition take only nutrients enabled for
    // edit, so this also keeps calculated ones out of them.
    n.IsEnabledForEdit = n.IsEnabledForEdit && !n.IsCalculated;
    n.IsEnabledForDB = false;
    n.ShowInSummaryView = false;
    n.IsRatio = n.IsEnergyRatio || n.IsPMSFatRatio;
    if (n.LabelName.isEmpty())
        n.LabelName = n.Name;
    // Overwrites whatever the field held, so the decimal places must be set before the call.
    n.ANZFALabelMinValue2 = LabelMinimumForDecimals(n.ANZFALabelDecimalPlaces);
    n.IsCharacterisingComponent = categoryGroupType == 4;
    if (n.LabelStatement.isEmpty())
        n.LabelStatement = n.Name;
    n.IsModified = false;
    n.IsPublished = false;
}
