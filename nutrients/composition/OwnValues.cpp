// The one rule for a document's own value of a nutrient against its total.
#include "nutrients/composition/OwnValues.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"

namespace OwnValues {

// Turns a value given per some weight into the value a total should hold, and writes it there.
// Apply reads the total's current value and weight and asks ScalesWithWeight and IsPresence which
// arithmetic fits; Next then works out the result without touching the total. A current value that
// is no status is replaced, not added to.
bool ScalesWithWeight(int32_t id)
{
    using namespace NutrientIds;
    return id != GlycaemicIndex && id != NitrogenConversionFactor && id != GlycaemicIndexMin &&
           id != GlycaemicIndexMax;
}

bool IsPresence(const Nutrients *catalogue, int32_t id)
{
    if (!catalogue || !catalogue->Exists2(id))
        return false;
    const NutrientRef nutrient = catalogue->Item2(id);
    return nutrient && nutrient->DataType == NutrientDataType::AllergenPresence;
}

NutVal Next(NutVal given, NutVal current, NutVal weight, NutVal per, bool scales, bool presence)
{
    using namespace CalcFunctions;
    // Returned before any scaling or merging, so a trace replaces a held No but not a held Yes.
    if (presence && given == NV::Trace)
        return current == NV::Yes ? NV::Yes : NV::Trace;
    NutVal next = given;
    // An amount of 5 per 100 g in a total of 250 g gives 5 x 250 / 100 = 12.5.
    if (scales)
        next = presence ? DivPresenceNutVal(MultPresenceNutVal(given, weight), per)
                        : DivNutVal(MultNutVal(given, weight), per);
    if (IsStatusNutVal(current))
        next = MergeStatusNutVal(current, next);
    return next;
}

bool Apply(Composition &total, const Nutrients *catalogue, int32_t id, NutVal given, NutVal per)
{
    if (id <= 0 || id > Composition::MaxNutrients())
        return false;
    total.SetNutrient(id, Next(given, total.Nutrient(id), total.Weight(), per, ScalesWithWeight(id),
                               IsPresence(catalogue, id)));
    total.SetNutrientDerivation(id, DerivationCode::Override);
    return true;
}

} // namespace OwnValues
