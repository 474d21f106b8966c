// Turning a catalogue row into a complete Nutrient: the row's values, its
// category, then the derived fields by the same rules as a definitions database.
#include "nutrients/catalogue/CatalogueRow.h"

// Fills a new Nutrient from one constant row, decoding the texts from UTF-8 and testing the Flags
// word bit by bit. The one-argument form finds the category through the row's CategoryID and hands
// over to the two-argument form, which does the work. That form copies the row's values first and
// calls CompleteDefinition last. Each call makes its own object, so two loads never share a
// Nutrient through this code.
NutrientRef BuildCatalogueNutrient(const CatalogueRow &row)
{
    return BuildCatalogueNutrient(row, CatalogueCategoryById(row.CategoryID));
}

NutrientRef BuildCatalogueNutrient(const CatalogueRow &row, const CatalogueCategory &category)
{
    using namespace CatalogueFlag;
    auto n = std::make_shared<Nutrient>();
    n->USDANutrientNumber = row.USDANutrientNumber;
    n->NuttabID = QString::fromUtf8(row.NuttabID);
    n->CategoryName = QString::fromUtf8(category.Name);
    // Taken from the category passed in, not from row.CategoryID, so the id, the name and the
    // group type agree even when a caller supplies its own category.
    n->CategoryID = category.ID;
    n->id = row.Id;
    n->Name = QString::fromUtf8(row.Name);
    n->Units = QString::fromUtf8(row.Units);
    n->ShortName = QString::fromUtf8(row.ShortName);
    n->DisplayOrder = row.DisplayOrder;
    // A row with Edit | Enable | Energy | Goal holds 1 + 2 + 16 + 32 = 51, so those four tests
    // give true and the other flag tests false.
    n->IsEnabledForEdit = (row.Flags & Edit) != 0;
    n->CanBeEnabled = (row.Flags & Enable) != 0;
    n->IsCalculated = (row.Flags & Calc) != 0;
    n->IsRDI = (row.Flags & Rdi) != 0;
    n->IsEnergy = (row.Flags & Energy) != 0;
    n->CanSetAsGoal = (row.Flags & Goal) != 0;
    n->InFoodsId = QString::fromUtf8(row.InFoodsId);
    n->IsEnergyRatio = (row.Flags & ERatio) != 0;
    n->IsPMSFatRatio = (row.Flags & Pms) != 0;
    n->AltDisplayName = QString::fromUtf8(row.AltDisplayName);
    n->DecimalPlaces = row.DecimalPlaces;
    n->Description = QString::fromUtf8(row.Description);
    n->AltNameWhenParentIsVisible = QString::fromUtf8(row.AltNameWhenParentIsVisible);
    n->ParentNutID = row.ParentNutID;
    n->LabelDisplayOrder = row.LabelDisplayOrder;
    n->LabelParentNutID = row.LabelParentNutID;
    n->BaseNutrientID = row.BaseNutrientID;
    n->LabelName = QString::fromUtf8(row.LabelName);
    n->ANZFALabelMinValue = row.ANZFALabelMinValue;
    n->ANZFALabelDecimalPlaces = row.ANZFALabelDecimalPlaces;
    n->IsMandatoryNutrient = (row.Flags & Mand) != 0;
    n->CanShowInNIP = (row.Flags & Nip) != 0;
    n->DataType = row.DataType;
    n->IsWarningOrAdvisory = (row.Flags & Warning) != 0;
    n->IsAllergen = (row.Flags & Allergen) != 0;
    n->LabelStatement = QString::fromUtf8(row.LabelStatement);
    n->AnzfaDI = row.AnzfaDI;
    n->AnzfaRDI = row.AnzfaRDI;
    n->CalcNutID = row.CalcNutID;
    // Has to come after the assignments, because the derived fields build on them. The group type
    // travels as an argument since no assignment above stores it in the Nutrient.
    CompleteDefinition(*n, category.GroupType);
    return n;
}
