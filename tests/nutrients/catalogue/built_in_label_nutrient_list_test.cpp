// The built-in label nutrient list names, in panel order, the catalogue rows that may
// appear in a nutrition information panel: by label order, ties in row order.
#include "LoadedCatalogue.h"

#include "nutrients/catalogue/LabelNutList.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

TEST(CatalogueLabelNutList, HoldsTheNinetyThreePanelNutrientsInPanelOrder)
{
    // The reference starts out null and the load has to set it. The two ASSERTs end the test
    // before a null list or a short one is read by position.
    NutListRef list;
    LoadLabelNutList(list);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 93);
    EXPECT_EQ(list->NutId(0), 112);
    EXPECT_EQ(list->NutId(1), 3);
    EXPECT_EQ(list->NutId(92), 58);
    // Ids 118, 116, 117 and 119 are not in number order; they stand as in the catalogue's rows.
    EXPECT_EQ(list->NutId(17), 118);
    EXPECT_EQ(list->NutId(18), 116);
    EXPECT_EQ(list->NutId(19), 117);
    EXPECT_EQ(list->NutId(20), 119);
    EXPECT_EQ(list->NutId(25), 26);
    EXPECT_EQ(list->NutId(66), 264);
    EXPECT_EQ(list->NutId(91), 193);
    // Id 165 falls on position 73 and 182 on 90, just before 193 at 91. The run is unbroken only
    // because 1030, 56 and 1020, which stand among these rows in the catalogue, are left out.
    for (int id = 165; id <= 182; ++id)
        EXPECT_EQ(list->NutId(73 + id - 165), id);
    EXPECT_TRUE(list->Exists(193));
    EXPECT_FALSE(list->Exists(251));
    for (int id : {1030, 56, 1020})
        EXPECT_FALSE(list->Exists(id));
}

TEST(CatalogueLabelNutList, EqualsThePanelRowsOfTheCatalogueByLabelOrderThenRow)
{
    std::vector<int> rows;
    for (int row = 0; row < Dictionary().Count(); ++row)
        if (AtRow(row).CanShowInNIP)
            rows.push_back(row);
    // The rows were gathered in ascending order, and a stable sort keeps that order among equal
    // label orders. A plain std::sort could swap ties and make the comparison fail at random.
    std::stable_sort(rows.begin(), rows.end(),
                     [](int a, int b) { return AtRow(a).LabelDisplayOrder < AtRow(b).LabelDisplayOrder; });
    std::vector<int32_t> expected;
    for (int row : rows)
        expected.push_back(AtRow(row).id);

    NutListRef list;
    LoadLabelNutList(list);
    EXPECT_EQ(list->Ids(), expected);

    // Every entry is a stored value of the catalogue between 3 and 266.
    for (int32_t id : list->Ids()) {
        EXPECT_GE(id, 3);
        EXPECT_LE(id, 266);
        EXPECT_TRUE(ById(id).CanShowInNIP);
    }
    // Only one entry stands before its label parent: 119 before 26.
    for (int position = 0; position < list->count(); ++position) {
        // A row without a label parent holds -1, and a parent may itself be off the panel; in both
        // cases there is no position to compare.
        const int parent = ById(list->NutId(position)).LabelParentNutID;
        if (parent == -1 || !list->Exists(parent))
            continue;
        const auto &ids = list->Ids();
        const long parentPosition = std::find(ids.begin(), ids.end(), parent) - ids.begin();
        // Id 119 is at position 20 and its parent 26 at position 25.
        if (list->NutId(position) == 119) {
            EXPECT_GT(parentPosition, position);
        } else {
            EXPECT_LT(parentPosition, position) << list->NutId(position);
        }
    }
}

TEST(CatalogueLabelNutList, ANewCallLeavesTheFormerListAsItWas)
{
    // Both references point to one list at first. The load must therefore put a new list in the
    // reference it is given and not refill the shared object, or the former holder would see its
    // three ids change.
    auto former = std::make_shared<NutList>(NutList{1, 2, 3});
    NutListRef list = former;
    LoadLabelNutList(list);
    EXPECT_NE(list, former);
    EXPECT_EQ(list->count(), 93);
    EXPECT_EQ(former->Ids(), (std::vector<int32_t>{1, 2, 3}));

    NutListRef again = list;
    LoadLabelNutList(again);
    // The first check compares the pointers and the second the contents: a new object with equal
    // entries.
    EXPECT_NE(again, list);
    EXPECT_EQ(*again, *list);
}
