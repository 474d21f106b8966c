// Unit corrections for USDA Standard Reference values whose unit differs from the
// unit of the catalogue row they feed. The USDA importer multiplies each imported
// value of such a number by its factor before storing it.
#pragma once

#include <cstdint>

// Manganese (USDA number 315) comes in mg and feeds id 44, kept in ug.
constexpr int16_t UsdaManganeseNumber = 315;
// Vitamin D (USDA number 324) comes in IU and feeds id 37, kept in ug.
constexpr int16_t UsdaVitaminDNumber = 324;

// The factor for a USDA nutrient number: 1 when the units agree.
double UsdaUnitFactor(int16_t usdaNutrientNumber);
