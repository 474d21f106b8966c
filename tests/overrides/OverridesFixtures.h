// Small nutrient catalogues for the overrides tests, built in the order given
// (the order the tree and the store walk), each nutrient enabled unless told.
#pragma once

#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"

#include <QString>
#include <initializer_list>
#include <memory>

namespace OverridesFixtures {

struct Def {
    int32_t id;
    QString name;
    QString category = QStringLiteral("General");
    QString units = QString();
    int32_t parent = -1;
    int32_t dataType = 1;
    bool enabled = true;
    bool allergen = false;
};

inline NutrientsRef Catalogue(std::initializer_list<Def> defs)
{
    NutrientDictionary d = NewNutrientDictionary();
    for (const Def &def : defs) {
        auto n = std::make_shared<Nutrient>();
        n->id = def.id;
        n->Name = def.name;
        n->CategoryName = def.category;
        n->Units = def.units;
        n->ParentNutID = def.parent;
        n->LabelParentNutID = -1;
        n->BaseNutrientID = -1;
        n->USDANutrientNumber = -1;
        n->DataType = def.dataType;
        n->IsAllergen = def.allergen;
        n->CanBeEnabled = true;
        n->IsEnabledForDB = def.enabled;
        n->IsEnabledForEdit = def.enabled;
        n->IsEnabledForView = def.enabled;
        d.Add(NutrientKey(def.id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(d, {});
    return nutrients;
}

} // namespace OverridesFixtures
