// The least keyword side of the food search list.
#include "foods/widgets/FoodListKeywordSide.h"

#include <QSet>

// Answers each keyword request with the least that lets a search carry on. Both listing calls
// clear interrupted themselves, so a caller's old value cannot pass for a stop, and the false from
// ListByKeywords hands the search to the ranked pass.
QStringList FoodListKeywordSide::BuildLevelGroups(FoodList2 &, const Publics::FoodNameArrays &,
                                                  const std::vector<int32_t> &, bool &interrupted)
{
    interrupted = false;
    return {};
}

bool FoodListKeywordSide::ListByKeywords(FoodList2 &, const Publics::FoodNameArrays &, bool &interrupted)
{
    interrupted = false;
    return false;
}

void FoodListKeywordSide::UpdateProbePrompt(FoodList2 &) {}

QStringList FoodListKeywordSide::BuildWordList(const Publics::FoodNameArrays &arrays)
{
    QStringList words;
    QSet<QString> seen;
    for (qsizetype i = 1; i < arrays.names.size(); ++i) {
        // "Milk, whole" then "milk, skim" yield one entry, "Milk": duplicates are matched in lower
        // case and the first spelling stays.
        const QString word = arrays.names.at(i).section(QLatin1Char(','), 0, 0).trimmed();
        if (!word.isEmpty() && !seen.contains(word.toLower())) {
            seen.insert(word.toLower());
            words << word;
        }
    }
    return words;
}

namespace {
std::shared_ptr<FoodListKeywordSide> &installedSide()
{
    static std::shared_ptr<FoodListKeywordSide> side;
    return side;
}
} // namespace

FoodListKeywordSide &InstalledFoodListKeywordSide()
{
    static FoodListKeywordSide least;
    // The reference is good only until the next SetFoodListKeywordSide, which may destroy the
    // installed side.
    return installedSide() ? *installedSide() : least;
}

void SetFoodListKeywordSide(std::shared_ptr<FoodListKeywordSide> side)
{
    installedSide() = std::move(side);
}
