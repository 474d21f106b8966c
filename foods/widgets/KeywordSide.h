// The food search list's keyword side: the keyword groups above the ranked
// hits and the keyword and interview listing, from the engine in
// foods/KeywordListing.h and foods/KeywordChoices.h, written into the list's
// grid. The program installs it at start-up; the prompt after a search is
// worded by KeywordPrompts.
#pragma once

#include "foods/widgets/FoodListKeywordSide.h"

class KeywordSide : public FoodListKeywordSide {
public:
    QStringList BuildLevelGroups(FoodList2 &list, const Publics::FoodNameArrays &arrays,
                                 const std::vector<int32_t> &tier, bool &interrupted) override;
    bool ListByKeywords(FoodList2 &list, const Publics::FoodNameArrays &arrays, bool &interrupted) override;
    void UpdateProbePrompt(FoodList2 &list) override;
    QStringList BuildWordList(const Publics::FoodNameArrays &arrays) override;

private:
    class ListHost;
    // Pending input while the list may give way to it.
    static bool inputPending(FoodList2 &list);
};

// Makes KeywordSide the keyword side of every food search list.
void InstallKeywordSide();
