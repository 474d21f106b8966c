// The nutrient collection the graph benchmarks plot: 475 enabled nutrients,
// energy among them under its usual id, each with a name and a short name.
#pragma once

#include "nutrients/model/Nutrients.h"

#include <memory>

namespace GraphBench {

constexpr int32_t kNutrients = 475;
constexpr int32_t kEnergy = 111;

inline std::shared_ptr<Nutrients> LargeCollection()
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (int32_t id = 1; id <= kNutrients; ++id) {
        auto n = std::make_shared<Nutrient>();
        n->id = id;
        n->Name = id == kEnergy ? QStringLiteral("Energy") : QStringLiteral("Nutrient number %1").arg(id);
        n->ShortName = QStringLiteral("N%1").arg(id);
        n->IsEnabledForDB = n->IsEnabledForView = true;
        dictionary.Add(NutrientKey(id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

} // namespace GraphBench
