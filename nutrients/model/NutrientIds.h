// The ids of the nutrient space: its ranges, and the nutrients that calculation
// code and tests name. Each is named after the catalogue's row (its name or
// short name), so code, tests and benchmarks spell one id one way.
#pragma once

#include <cstdint>

namespace NutrientIds {

constexpr int32_t MaxId = 5000;            // the by-id table has slots 0 to 5000
constexpr int32_t FirstLabelAttribute = 300;
constexpr int32_t FirstSkipped = 500;      // 500 to 999 are never loaded
constexpr int32_t LastSkipped = 999;
constexpr int32_t FirstCalculated = 1000;
constexpr int32_t StoredCount = 300;       // stored ids 0 to 299
inline bool IsSkipped(int32_t id) { return id >= FirstSkipped && id <= LastSkipped; }

// Stored nutrients.
constexpr int32_t Weight = 0;
constexpr int32_t EnergyNoDF = 1;
constexpr int32_t Protein = 3;
constexpr int32_t Fat = 4;                 // "Total fat"
constexpr int32_t Alcohol = 6;
constexpr int32_t Water = 7;
constexpr int32_t Fibre = 26;              // "Dietary fibre"
constexpr int32_t GlycaemicIndex = 70;     // "Glycemic index of assigned carbohydrate"
constexpr int32_t CarbohydrateSE = 110;
constexpr int32_t EnergyDF = 111;
constexpr int32_t EnergySE = 112;
constexpr int32_t FirstSugarAlcohol = 122; // "Erythritol", the first of the sugar alcohols
constexpr int32_t LastSugarAlcohol = 129;  // "Xylitol", the last
constexpr int32_t Polydextrose = 135;
constexpr int32_t OrganicAcids = 150;
constexpr int32_t NitrogenConversionFactor = 151;
constexpr int32_t GlycaemicIndexMin = 163; // "GI-min"
constexpr int32_t GlycaemicIndexMax = 164; // "GI-max"
constexpr int32_t AddedSulphites = 230;    // "Added sulphites>10mg/kg"

// Calculated nutrients.
constexpr int32_t ProximatesWeight = 1000;   // "Weight of proximates"
constexpr int32_t EnergySECalculated = 1047; // "EnergySE(calculated)"

} // namespace NutrientIds
