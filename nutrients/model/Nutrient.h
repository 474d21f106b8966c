// The definition of one nutrient or labelling attribute: 50 public fields in their
// fixed order, shared by reference between the nutrient collection and every caller.
// A new record holds 0, empty texts and false; CompleteDefinition fills the fields
// that follow from the others when a definition is read.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <variant>

class Nutrient {
public:
    int16_t USDANutrientNumber = 0; // -1: none
    QString NuttabID;               // empty: none
    QString CategoryName;
    int32_t CategoryID = 0;
    int32_t id = 0;
    QString Name;
    QString OriginalName;
    QString Units;
    QString FormattedUnit;
    QString ShortName;
    QString FullName;
    QString Abbreviation;
    float DisplayOrder = 0;
    bool IsEnabledForView = false;
    bool IsEnabledForEdit = false;
    bool IsEnabledForDB = false;
    bool CanBeEnabled = false;
    bool IsCalculated = false;
    bool IsRDI = false;
    bool IsEnergy = false;
    bool CanSetAsGoal = false;
    bool ShowInSummaryView = false;
    QString InFoodsId;
    bool IsEnergyRatio = false;
    bool IsRatio = false;
    bool IsPMSFatRatio = false;
    QString AltDisplayName;
    int16_t DecimalPlaces = 0;
    QString Description;
    QString AltNameWhenParentIsVisible;
    int32_t ParentNutID = 0;       // -1: none
    float LabelDisplayOrder = 0;   // -1: none
    int32_t LabelParentNutID = 0;  // -1: none
    int32_t BaseNutrientID = 0;    // -1: none
    QString LabelName;
    float ANZFALabelMinValue = 0;  // -32: none
    int32_t ANZFALabelDecimalPlaces = 0; // -1: not given
    float ANZFALabelMinValue2 = 0;
    bool IsMandatoryNutrient = false;
    bool IsCharacterisingComponent = false;
    bool CanShowInNIP = false;
    int32_t DataType = 0;          // 1 amount, 2 allergen presence, 3 yes/no, 4 suitability claim
    bool IsWarningOrAdvisory = false;
    bool IsAllergen = false;
    QString LabelStatement;
    bool IsModified = false;
    bool IsPublished = false;
    float AnzfaDI = 0;             // -32: none
    float AnzfaRDI = 0;            // -32: none
    int16_t CalcNutID = 0;         // 0: none

    // Every field equal: numbers by value, floats exactly, texts case-sensitively.
    bool IsEqual(const Nutrient &other) const;
    // Visits the same fields of both records; a developer hook with no effect.
    void AssertIsSame(const Nutrient &other) const;
};

using NutrientRef = std::shared_ptr<Nutrient>;

// The program-wide value for "none" in the float fields.
constexpr float NutrientNoValue = -32.0f;

// Data types of a definition (Nutrient::DataType).
namespace NutrientDataType {
constexpr int32_t Amount = 1;
constexpr int32_t AllergenPresence = 2;
constexpr int32_t YesNo = 3;
constexpr int32_t SuitabilityClaim = 4;
} // namespace NutrientDataType

// The 50 fields by name, in declaration order, for code that walks a record
// (comparison, the catalogue source generator).
struct NutrientField {
    const char *name;
    std::variant<int16_t Nutrient::*, int32_t Nutrient::*, float Nutrient::*, QString Nutrient::*, bool Nutrient::*> member;
};
const std::array<NutrientField, 50> &NutrientFields();

// Completes a definition whose source values are set, by the loading rules:
// the name and unit copies, the short, label and statement names falling back to
// Name, FullName, calculated ids (1000 and up), the edit flag, the ratio flag, the
// second label minimum, the characterising flag from the category's group type
// (4), and the per-database flags cleared. Used by every reader of definitions.
void CompleteDefinition(Nutrient &nutrient, int32_t categoryGroupType);

// 0.1 for -1 decimals, else 1 divided by ten once per decimal, in float steps.
float LabelMinimumForDecimals(int32_t labelDecimalPlaces);

// Name, a blank and the unit in parentheses; the name alone without a unit.
QString FullNameOf(const QString &name, const QString &units);
