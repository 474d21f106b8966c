// The row form of the built-in nutrient catalogue: one constant row per shipped
// definition, holding the values that a definitions row gives (defaults are the
// values most rows share), and the function that turns a row into a complete
// Nutrient. Every table of the catalogue is an array of these rows in row order.
#pragma once

#include "nutrients/model/Nutrient.h"

#include <cstdint>
#include <span>

// Boolean columns of a row, as the row tables name them.
namespace CatalogueFlag {
constexpr uint32_t Edit = 1u << 0;     // IsEnabledForEdit (before the calculated rule)
constexpr uint32_t Enable = 1u << 1;   // CanBeEnabled
constexpr uint32_t Calc = 1u << 2;     // IsCalculated (ids of 1000 and up are always)
constexpr uint32_t Rdi = 1u << 3;      // IsRDI
constexpr uint32_t Energy = 1u << 4;   // IsEnergy
constexpr uint32_t Goal = 1u << 5;     // CanSetAsGoal
constexpr uint32_t ERatio = 1u << 6;   // IsEnergyRatio
constexpr uint32_t Pms = 1u << 7;      // IsPMSFatRatio
constexpr uint32_t Mand = 1u << 8;     // IsMandatoryNutrient
constexpr uint32_t Nip = 1u << 9;      // CanShowInNIP
constexpr uint32_t Warning = 1u << 10; // IsWarningOrAdvisory
constexpr uint32_t Allergen = 1u << 11; // IsAllergen
} // namespace CatalogueFlag

// One row. Texts are UTF-8 and stored exactly; an empty LabelName or
// LabelStatement stands for Name. IsRatio, the copies of Name and Units, FullName,
// Abbreviation, ANZFALabelMinValue2 and IsCharacterisingComponent (group type 4 of
// the category) are derived; the per-database flags start false.
struct CatalogueRow {
    int32_t Row = 0; // row number, 0 to 474
    int32_t CategoryID = 0;
    int32_t Id = 0;
    const char *Name = "";
    const char *ShortName = ""; // empty: Name
    const char *Units = "";
    int16_t DecimalPlaces = 0;
    float DisplayOrder = 0;
    int16_t USDANutrientNumber = -1;
    const char *NuttabID = "";
    const char *InFoodsId = "";
    int32_t ParentNutID = -1;
    const char *AltNameWhenParentIsVisible = "";
    const char *AltDisplayName = "";
    uint32_t Flags = 0;
    float LabelDisplayOrder = -1;
    const char *LabelName = "";
    int32_t LabelParentNutID = -1;
    float ANZFALabelMinValue = NutrientNoValue;
    int32_t ANZFALabelDecimalPlaces = -1;
    float AnzfaDI = NutrientNoValue;
    float AnzfaRDI = NutrientNoValue;
    int16_t CalcNutID = 0;
    const char *Description = "";
    int32_t BaseNutrientID = -1;
    int32_t DataType = NutrientDataType::Amount;
    const char *LabelStatement = "";
};

// A category (the seed of the definitions database's NutrientGroups).
struct CatalogueCategory {
    int32_t ID = 0;
    const char *Name = "";
    int32_t GroupType = 0; // 4: characterising components
    int32_t DisplayOrder = 0;
};

// The 26 categories in catalogue order.
std::span<const CatalogueCategory> CatalogueCategories();
// The category of an id; an unknown id raises 5.
const CatalogueCategory &CatalogueCategoryById(int32_t id);

// A new, complete Nutrient from a row: the row's values, its category's name,
// and the derived fields by the loading rules (CompleteDefinition).
NutrientRef BuildCatalogueNutrient(const CatalogueRow &row);
// The same with the category given rather than looked up.
NutrientRef BuildCatalogueNutrient(const CatalogueRow &row, const CatalogueCategory &category);
