// The keyword side of the food search list: the keyword groups of the ranked
// search, the keyword and interview listing with its probing prompt, and the
// word index of the cache's names. Until that side is installed the list shows
// no groups, lists its hits by the ranked search, leaves the prompt as it is,
// and indexes the first comma part of each name.
#pragma once

#include "common/ControlLookups.h"

#include <QStringList>
#include <memory>
#include <vector>

class FoodList2;

class FoodListKeywordSide {
public:
    virtual ~FoodListKeywordSide() = default;
    // The keyword groups of one tier of hits (positions into the arrays), in the
    // order their rows are written. Sets interrupted when it gave way to input.
    virtual QStringList BuildLevelGroups(FoodList2 &list, const Publics::FoodNameArrays &arrays,
                                         const std::vector<int32_t> &tier, bool &interrupted);
    // The keyword and interview listing in place of the ranked search; false when
    // this side does not list, and the ranked search runs instead.
    virtual bool ListByKeywords(FoodList2 &list, const Publics::FoodNameArrays &arrays, bool &interrupted);
    // The prompt above the list after a completed search.
    virtual void UpdateProbePrompt(FoodList2 &list);
    // The word index of the names.
    virtual QStringList BuildWordList(const Publics::FoodNameArrays &arrays);
};

FoodListKeywordSide &InstalledFoodListKeywordSide();
// Null puts the list's own least side back.
void SetFoodListKeywordSide(std::shared_ptr<FoodListKeywordSide> side);
