// The nutrient groups and calculation modes of Composition::ApplyOverride: a
// document's calculation method per group says where that group's values come from.
#pragma once

#include <cstdint>

// One bit each; the overrides pane shows "Base " & group name & " on:".
namespace OverrideType {
constexpr int32_t Analyses = 1;      // every nutrient enabled for edit
constexpr int32_t GlycemicIndex = 2; // ids 70, 163 and 164
constexpr int32_t AminoAcids = 4;    // category 6
constexpr int32_t Carotenoids = 8;   // accepted, covers nothing
constexpr int32_t Flavonoids = 16;   // categories 20, 21, 22, 23 and 28
constexpr int32_t FattyAcids = 32;   // category 10, then the fat fractions
} // namespace OverrideType

namespace OverrideMode {
constexpr int32_t FromIngredients = 0; // nothing is overridden
constexpr int32_t BasedOnFood = 1;     // from a base composition of 100 g of the mapped food
constexpr int32_t Zero = 2;
constexpr int32_t Unknown = 3;
} // namespace OverrideMode
