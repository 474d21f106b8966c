// "Show Keywords" on a list searching its own data sources: the ranked search
// puts the keyword groups of its best tier above the hits, and once twenty or
// more groups stand there no tier of hits follows them unless the list shows
// all.
#include "ScopeFixture.h"

#include "foods/widgets/KeywordSide.h"

#include <gtest/gtest.h>

namespace the_keyword_groups_stand_above_the_ranked_hits_gui_test {

class RankedGroups : public ScopeTest::ShippedDatabaseList {
protected:
    void SetUp() override
    {
        ShippedDatabaseList::SetUp();
        SetFoodListKeywordSide(std::make_shared<KeywordSide>());
        list->setIsShowKeyWords(true);
        list->AddDataSource(1);
    }
    int32_t Kind(int32_t row) const { return Rows().RowData(row).ToInt32(); }
    int32_t CountOfKind(int32_t kind) const
    {
        int32_t count = 0;
        for (int32_t row = 1; row < Rows().Rows(); ++row)
            count += Kind(row) == kind;
        return count;
    }
};

TEST_F(RankedGroups, TwentyFiveGroupsOfWeakHitsStandAloneUnlessAllAreShown)
{
    // With "Apple, raw" of the fixture: 25 foods whose "raw" is a later word,
    // the weakest tier of the ranked search.
    const char *foods[] = {"Apricot", "Avocado", "Banana", "Beetroot", "Blueberry", "Broccoli", "Cabbage", "Carrot",
                           "Celery", "Cherry", "Cucumber", "Fig", "Grape", "Kale", "Kiwifruit", "Leek", "Lettuce",
                           "Mango", "Onion", "Parsnip", "Peach", "Pear", "Plum", "Spinach"};
    int32_t id = 300;
    for (const char *food : foods)
        AddDocument(id++, QString::fromLatin1(food) + QStringLiteral(", raw"), ScopeTest::kFoodTemplate,
                    ScopeTest::kFoods);
    Search(QStringLiteral("raw"));
    EXPECT_EQ(CountOfKind(-1), 25);
    EXPECT_EQ(CountOfKind(FoodList2::HitRowKind), 0) << "no tier below 25 groups";
    EXPECT_EQ(Cell(1, 1), QStringLiteral("Apple,"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Spinach,")));
    ASSERT_TRUE(list->HasKeyWords());
    EXPECT_EQ(list->xxKeyWords().size(), 25);
    EXPECT_EQ(list->xxKeyWords().first(), QStringLiteral("Apple"));

    list->setIsShowAll(true);
    Search(QStringLiteral("raw "));
    EXPECT_EQ(CountOfKind(-1), 25);
    EXPECT_EQ(CountOfKind(FoodList2::HitRowKind), 25);
    EXPECT_EQ(Kind(26), FoodList2::HitRowKind);
}

TEST_F(RankedGroups, AFewGroupsStandAboveTheirHitsAndATermTheTextHoldsIsSkipped)
{
    AddDocument(300, QStringLiteral("Apple, baked"), ScopeTest::kFoodTemplate, ScopeTest::kFoods);
    Search(QStringLiteral("apple,"));
    // "Apple," is held by the text: the choices are the terms after it, in the
    // order of the own names (by name).
    QStringList groups;
    for (int32_t row = 1; row < Rows().Rows() && Kind(row) == -1; ++row)
        groups << Cell(row, 1);
    EXPECT_EQ(groups, (QStringList{QStringLiteral("baked"), QStringLiteral("raw")}));
    EXPECT_EQ(list->xxKeyWords(), (QStringList{QStringLiteral("baked"), QStringLiteral("raw")}));
    EXPECT_EQ(Kind(3), FoodList2::HitRowKind);
    EXPECT_GE(CountOfKind(FoodList2::HitRowKind), 2);
}

} // namespace the_keyword_groups_stand_above_the_ranked_hits_gui_test
