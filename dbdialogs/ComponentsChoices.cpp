// The components page's choices without a window.
#include "dbdialogs/ComponentsChoices.h"

#include "nutrients/model/Nutrient.h"

namespace ComponentsChoices {

NutListRef OfferedNutrients(int32_t code, const Nutrients &open)
{
    // Both kSelected and kAll end here, with null for no restriction.
    if (code != kLabelling)
        return nullptr;
    // When the open database has no labelling list this stays empty but is not null, so a caller
    // can tell it from the unrestricted case.
    auto offered = std::make_shared<NutList>();
    if (NutListRef labelling = open.RecommendedForLabelling())
        offered->ORMerge(*labelling);
    return offered;
}

void KeepCoreNutrients(const Nutrients &open, Nutrients &source)
{
    for (const int32_t id : {1, 111, 5}) {
        if (!open.Exists2(id) || !source.Exists2(id))
            continue;
        NutrientRef mine = open.Item2(id);
        NutrientRef theirs = source.Item2(id);
        // The flag is only ever switched on: a nutrient disabled in the open database leaves the
        // source's own setting as it is.
        if (mine && theirs && mine->IsEnabledForDB)
            theirs->IsEnabledForDB = true;
    }
}

} // namespace ComponentsChoices
