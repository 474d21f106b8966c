// The Edit Nutrient Profile dialog's list: a heading before each run of a
// category, a heading's tick reaching its own nutrients only, "Include All
// Nutrients", and OK writing only the listed nutrients' flags.
#include "analysis/NutrientProfile.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <gtest/gtest.h>

namespace the_nutrient_profile_dialog_ticks_by_category {

using namespace NutrientProfile;

// Categories: A (1, 2), B (3, with 4 disabled for view), A again (5); 6 disabled for the database.
NutrientsRef dialogCollection()
{
    const struct {
        int32_t id;
        const char *category;
        bool view, db, profile;
    } rows[] = {
        {1, "A", true, true, true},   {2, "A", true, true, false}, {3, "B", true, true, false},
        {4, "B", false, true, true},  {5, "A", true, true, false}, {6, "A", true, false, false},
    };
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const auto &r : rows) {
        NutrientRef n = MakeDefinition(r.id, {}, QString::fromUtf8(r.category));
        n->IsEnabledForView = r.view;
        n->IsEnabledForDB = r.db;
        n->ShowInSummaryView = r.profile;
        dictionary.Add(NutrientKey(r.id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

QStringList shown(const ProfileChecklist &list)
{
    QStringList texts;
    for (const ProfileChecklist::Entry &e : list.Entries())
        texts << (e.ticked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + e.text;
    return texts;
}

TEST(ProfileChecklist, ListsTheViewableNutrientsUnderTheirCategoryRuns)
{
    const NutrientsRef nutrients = dialogCollection();
    ProfileChecklist list(*nutrients);
    EXPECT_EQ(shown(list), QStringList({"[ ] -- A --", "[x] N1", "[ ] N2", "[ ] -- B --", "[ ] N3", "[ ] -- A --",
                                        "[ ] N5"}));
    EXPECT_EQ(list.Entries().at(1).value, 1);
    EXPECT_EQ(list.Entries().at(3).value, -1);

    // A first nutrient without a category gets no heading.
    const NutrientRef loose = MakeDefinition(9, QStringLiteral("Loose"), QString());
    loose->IsEnabledForView = loose->IsEnabledForDB = true;
    Nutrients single;
    single.LoadFrom(DictionaryOf({loose}), {});
    EXPECT_EQ(shown(ProfileChecklist(single)), QStringList({"[ ] Loose"}));
}

TEST(ProfileChecklist, AHeadingsTickReachesItsOwnNutrientsOnly)
{
    const NutrientsRef nutrients = dialogCollection();
    ProfileChecklist list(*nutrients);
    list.SetTicked(5, true);
    EXPECT_EQ(shown(list), QStringList({"[ ] -- A --", "[x] N1", "[ ] N2", "[ ] -- B --", "[ ] N3", "[x] -- A --",
                                        "[x] N5"}));
    list.SetTicked(0, false);
    list.SetTicked(4, true);
    EXPECT_EQ(shown(list), QStringList({"[ ] -- A --", "[ ] N1", "[ ] N2", "[ ] -- B --", "[x] N3", "[x] -- A --",
                                        "[x] N5"}));
    list.Apply(*nutrients);
    EXPECT_FALSE(nutrients->Item2(1)->ShowInSummaryView);
    EXPECT_TRUE(nutrients->Item2(3)->ShowInSummaryView);
    EXPECT_TRUE(nutrients->Item2(5)->ShowInSummaryView);
    EXPECT_TRUE(nutrients->Item2(4)->ShowInSummaryView) << "not listed: kept";
}

TEST(ProfileChecklist, IncludeAllTicksEveryListedNutrientAndNoHeading)
{
    for (bool include : {true, false}) {
        const NutrientsRef nutrients = dialogCollection();
        ProfileChecklist list(*nutrients);
        list.SetTicked(3, true);
        list.IncludeAll(include);
        for (const ProfileChecklist::Entry &e : list.Entries())
            EXPECT_EQ(e.ticked, !e.IsHeading() && include) << e.text.toStdString();
        list.Apply(*nutrients);
        for (int32_t id : {1, 2, 3, 5})
            EXPECT_EQ(nutrients->Item2(id)->ShowInSummaryView, include) << id;
        EXPECT_TRUE(nutrients->Item2(4)->ShowInSummaryView) << "disabled for view: kept";
        EXPECT_FALSE(nutrients->Item2(6)->ShowInSummaryView) << "disabled for the database: kept";
    }
}

} // namespace the_nutrient_profile_dialog_ticks_by_category
