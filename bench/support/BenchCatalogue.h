// What the value benchmarks calculate with: the shipped catalogue made current,
// every stored id it defines enabled, as an open database would leave it.
#pragma once

#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"

namespace Bench {

inline void MakeCatalogueCurrent()
{
    if (CurrentNutrients)
        return;
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    auto n = std::make_shared<Nutrients>();
    n->LoadFrom(definitions, {});
    for (int16_t i = 0; i < n->count(); ++i)
        n->items(i)->IsEnabledForDB = n->items(i)->id < NutrientIds::StoredCount;
    n->BuildEnabledTable();
    n->SetDefaultEnergyAndCHOForDB();
    MakeCurrentNutrients(n);
}

} // namespace Bench
