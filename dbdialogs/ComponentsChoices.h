// What the components page offers: its three choices and the nutrients each
// one lists, and the nutrients a reset from a template keeps enabled.
#pragma once

#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"

#include <QString>
#include <array>
#include <cstdint>

namespace ComponentsChoices {

struct Entry {
    const char *text;
    int32_t code;
};
inline constexpr int32_t kLabelling = -3;
inline constexpr int32_t kSelected = -2;
inline constexpr int32_t kAll = -1;
inline constexpr std::array<Entry, 3> kEntries{{
    {"commonly used for labelling", kLabelling},
    {"that are currently selected", kSelected},
    {"all nutrients available in Cibolux", kAll},
}};

// The list offered for a choice other than the ticked ones: the labelling
// nutrients of the open database, or none (nothing restricted).
NutListRef OfferedNutrients(int32_t code, const Nutrients &open);

// Energy and carbohydrate stay enabled in the source where the open database has them.
void KeepCoreNutrients(const Nutrients &open, Nutrients &source);

} // namespace ComponentsChoices
