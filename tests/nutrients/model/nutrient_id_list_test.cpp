#include "nutrients/model/NutList.h"

#include "common/CxError.h"

#include <gtest/gtest.h>

namespace NutrientIdListTest {

namespace {
std::vector<int32_t> ids(const NutList &list)
{
    return list.Ids();
}

int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}
} // namespace

TEST(NutrientIdList, KeepsTheOrderOfAddingAndClosesGaps)
{
    NutList list;
    list.Add(5);
    list.Add(3);
    list.Add(7);
    EXPECT_EQ(list.NutId(0), 5);
    EXPECT_EQ(list.NutId(1), 3);
    EXPECT_EQ(list.NutId(2), 7);
    list.Remove(3);
    EXPECT_EQ(list.NutId(1), 7);
    EXPECT_EQ(list.count(), 2);
    list.Add(3);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{5, 7, 3}));
    list.Add(-1);
    EXPECT_TRUE(list.Exists(-1));
}

TEST(NutrientIdList, RefusesDuplicatesAndAbsentIdsWithoutChange)
{
    NutList list{1, 2};
    EXPECT_EQ(errorOf([&] { list.Add(2); }), 457);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(errorOf([&] { list.Remove(9); }), 5);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(errorOf([&] { list.NutId(2); }), 9);
    EXPECT_EQ(errorOf([&] { list.NutId(-1); }), 9);
    list.RemoveAll();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.Exists(1));
}

TEST(NutrientIdList, AndMergeKeepsOnlySharedIdsInTheirOrder)
{
    struct Case {
        std::vector<int32_t> list, other, result;
    } cases[] = {
        {{1, 2, 3}, {3}, {3}},
        {{1, 2, 3}, {}, {}},
        {{4}, {1, 2}, {}},
        {{1, 2, 3}, {3, 2, 1}, {1, 2, 3}},
        {{1, 2, 3, 4}, {4, 1}, {1, 4}},
    };
    for (const Case &c : cases) {
        NutList list, other;
        for (int32_t id : c.list)
            list.Add(id);
        for (int32_t id : c.other)
            other.Add(id);
        list.ANDMerge(other);
        EXPECT_EQ(ids(list), c.result);
        EXPECT_EQ(ids(other), c.other);
        for (size_t i = 0; i < c.result.size(); ++i)
            EXPECT_TRUE(list.Exists(c.result[i]));
    }
}

TEST(NutrientIdList, OrMergeAppendsTheMissingIds)
{
    NutList list{1, 2};
    list.ORMerge(NutList{2, 3, 1, 4});
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3, 4}));
    list.ORMerge(list);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(list.NutId(3), 4);
}

} // namespace NutrientIdListTest
