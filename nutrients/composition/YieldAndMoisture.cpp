// Yield and moisture adjustment of a finished recipe total. Both change only the
// weight and the water (the yield also the alcohol and the energies), so every
// other nutrient keeps its amount and its concentration follows the new weight;
// the ingredients named water are rescaled so that the statement shows the water
// gained or lost.
#include "nutrients/composition/Composition.h"

#include "nutrients/composition/IList.h"
#include "nutrients/model/NutrientIds.h"

#include <cmath>
#include <vector>

using namespace CalcFunctions;

namespace {

constexpr int32_t EnergyIdsLosingAlcohol[] = {NutrientIds::EnergyNoDF, NutrientIds::EnergySE, NutrientIds::EnergyDF};

// The composition's own value of an id, as every adjustment here reads it.
NutVal OwnValue(const Composition &c, int32_t id) { return c.NutrientVal(id, 100, AmountBasis::Percent); }

// Water ingredients that share one change share it by weight, so that together
// they gain or lose exactly the change; one water ingredient takes all of it.
// Where the shares cannot be known (a water weight unknown, or no water at all)
// each takes the whole change.
void RescaleWaterIngredients(const IListRef &list, NutVal change, bool gain)
{
    if (!list)
        return;
    std::vector<CompositionRef> waters;
    for (int32_t i = 0; i < list->count(); ++i)
        if (list->iname(i).compare(QLatin1String("water"), Qt::CaseInsensitive) == 0)
            waters.push_back(list->Item(i));
    if (waters.empty())
        return;

    NutVal totalWater = 0;
    for (const CompositionRef &x : waters)
        totalWater = AddNutVal(totalWater, x->Nutrient(NutrientIds::Weight));
    const bool spread = waters.size() > 1 && IsKnownNutVal(totalWater) && totalWater > 0;

    for (const CompositionRef &x : waters) {
        const NutVal weight = x->Nutrient(NutrientIds::Weight);
        const NutVal share = spread ? MultNutVal(change, DivNutVal(weight, totalWater)) : change;
        const NutVal newWeight = gain ? AddNutVal(weight, share) : SubNutVal(weight, share);
        NutVal ratio = DivNutVal(newWeight, weight);
        if (IsUnknownNutVal(ratio))
            ratio = 0;
        x->Mult(ratio);
    }
}

} // namespace

void Composition::ApplyYield(NutVal yieldWeight) { ApplyYieldWeightFactor(yieldWeight); }

void Composition::ApplyYieldWeightFactor(NutVal yieldWeight)
{
    const NutVal y = yieldWeight;
    const NutVal w = OwnValue(*this, NutrientIds::Weight);
    const NutVal h = OwnValue(*this, NutrientIds::Water);
    const NutVal a0 = OwnValue(*this, NutrientIds::Alcohol);
    const NutVal a = IsUnknownNutVal(a0) ? 0.0f : a0;

    NutVal newWeight;
    NutVal newWater;
    NutVal newAlcohol;
    NutVal change; // the water the ingredients gain or lose
    bool gain = false;

    if (IsUnknownNutVal(y) || IsUnknownNutVal(w)) {
        newWeight = newWater = newAlcohol = change = NV::Unknown;
    } else if (y == w) {
        return;
    } else if (NutValLess(w, y)) {
        change = SubNutVal(y, w);
        newWeight = y;
        newWater = AddNutVal(h, change);
        newAlcohol = a;
        gain = true;
    } else {
        NutVal loss = SubNutVal(w, y);
        newWeight = y;
        if (!NutValGreater(loss, a)) {
            // The alcohol alone takes the loss.
            newAlcohol = SubNutVal(a, loss);
            newWater = h;
        } else {
            // The alcohol boils off first, then the water goes.
            loss = SubNutVal(loss, a);
            newAlcohol = 0;
            if (IsUnknownNutVal(h)) {
                AddWarning(QStringLiteral("Unknown water value"));
                newWater = h;
            } else if (!NutValGreater(loss, h)) {
                newWater = SubNutVal(h, loss);
            } else if (NutValLess(loss, MultNutVal(h, 1.1f))) {
                newWater = 0;
                AddWarning(QStringLiteral("Yield factor is less than dry weight"));
            } else {
                // Read before anything here is stored, so it weighs the proximates
                // as they were.
                const float proximates = NutValMagnitude(Nutrient(NutrientIds::ProximatesWeight));
                if (NutValGreater(y, proximates)) {
                    newWater = 0;
                    AddWarning(QStringLiteral("Yield factor is less than dry weight (based on water content)"));
                } else {
                    newWeight = NV::Unknown;
                    newWater = 0;
                    AddError(QStringLiteral("Yield factor is less than calculated dry weight"));
                }
            }
        }
        change = loss;
    }

    SetNutrient(NutrientIds::Weight, newWeight);
    SetNutrient(NutrientIds::Water, newWater);

    NutVal alcoholLost;
    if (IsUnknownNutVal(a0)) {
        SetNutrient(NutrientIds::Alcohol, NV::Unknown);
        alcoholLost = 0;
    } else {
        SetNutrient(NutrientIds::Alcohol, newAlcohol);
        alcoholLost = SubNutVal(a0, newAlcohol);
    }
    const NutVal alcoholEnergy = AlcoholToKJ(alcoholLost);
    if (alcoholEnergy != 0)
        for (int32_t id : EnergyIdsLosingAlcohol)
            SetNutrient(id, SubNutVal(OwnValue(*this, id), alcoholEnergy));

    RescaleWaterIngredients(IList(), change, gain);
}

void Composition::ApplyMoistureFactor(NutVal finalMoisture, bool updateIngredients)
{
    const NutVal m = finalMoisture;
    moistureCorrection_ = m;
    const NutVal w = OwnValue(*this, NutrientIds::Weight);
    const NutVal h = OwnValue(*this, NutrientIds::Water);

    NutVal newWeight = NV::Unknown;
    NutVal newWater = NV::Unknown;
    // Only known amounts describe a weight, its water and a percentage; a final
    // moisture below 0 would make the water negative, which no value can hold.
    if (IsKnownNutVal(m) && IsKnownNutVal(w) && IsKnownNutVal(h) && w - h >= 0) {
        // The dry matter stays and the water becomes m per cent of the new weight.
        const double dry = double(w) - double(h);
        const double weight = dry / (1.0 - double(m) / 100.0);
        const double water = double(m) / 100.0 * weight;
        if (std::isfinite(weight) && weight >= 0 && weight <= FLT_MAX && std::isfinite(water) && water >= 0
            && water <= FLT_MAX) {
            newWeight = float(weight);
            newWater = float(water);
        }
    }

    const NutVal oldWater = OwnValue(*this, NutrientIds::Water);
    bool gain;
    NutVal change;
    if (NutValLess(newWater, oldWater)) {
        gain = false;
        change = SubNutVal(oldWater, newWater);
    } else {
        gain = true;
        change = SubNutVal(newWater, oldWater);
    }

    SetNutrient(NutrientIds::Weight, newWeight);
    SetNutrient(NutrientIds::Water, newWater);
    if (updateIngredients)
        RescaleWaterIngredients(IList(), change, gain);
}
