// The Value and Status columns of a stored nutrient value.
#include "values/StoredNutVal.h"

#include "values/NutValText.h"

namespace CalcFunctions {

StoredNutVal NutValToStored(NutVal value)
{
    StoredNutVal s{Variant::Null(), Variant::Null()};
    const NutVal v = SanitizeNutVal(value);
    // A status is held as its negated code, so -13 leaves Value Null and puts 13 in Status. A
    // negative that is fractional, at or below -32, or not a defined code matches neither branch
    // and leaves both columns Null.
    if (v >= 0)
        s.Value = Variant(v);
    else if (v > -32 && v == std::nearbyint(v) && NutStatus::IsDefinedCode(static_cast<int32_t>(-v)))
        s.Status = Variant(static_cast<int32_t>(-v));
    return s;
}

NutVal NutValFromStored(const Variant &value, const Variant &status)
{
    // A Value that is present decides alone: Status is not consulted even when that Value reads as
    // unknown.
    if (!value.IsNull() && !value.IsEmpty())
        return NutValFromVariant(value);
    if (status.IsNull() || status.IsEmpty())
        return NV::Unknown;
    const NutVal s = NutValFromVariant(status);
    if (!(s > 0 && s < NutStatus::Count))
        return NV::Unknown;
    const auto code = static_cast<int32_t>(std::nearbyint(s));
    return NutStatus::IsDefinedCode(code) ? -static_cast<float>(code) : NV::Unknown;
}

} // namespace CalcFunctions
