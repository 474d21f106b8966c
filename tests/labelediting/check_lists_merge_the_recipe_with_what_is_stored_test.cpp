// The characterising-ingredient and ingredient-group lists after a fill: the
// recipe's names first, a stored plural ticking its singular, stored names the
// recipe lost kept ticked after them, and the ticked set that a tick writes.
#include "labelediting/LabelCheckLists.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Each name serves as both key and value. Every caller here keeps the default, so the recipe and
// stored collections ignore letter case, unlike the one TickedNames returns.
KeyedCollection<QString> Names(const std::vector<const char *> &names, bool caseInsensitive = true)
{
    KeyedCollection<QString> c(caseInsensitive);
    for (const char *n : names)
        c.Add(QString::fromUtf8(n), QString::fromUtf8(n));
    return c;
}

// Keeps the order given. The tests compare whole vectors, so text, tick and position must all
// agree.
std::vector<CheckEntry> Entries(std::initializer_list<std::pair<const char *, bool>> entries)
{
    std::vector<CheckEntry> v;
    for (const auto &[text, ticked] : entries)
        v.push_back({QString::fromUtf8(text), ticked});
    return v;
}

// One fill of the list: the texts it showed before, the recipe's names, the stored names and the
// entries that must result.
struct MergeCase {
    const char *what;
    std::vector<QString> current;
    std::vector<const char *> recipe;
    std::vector<const char *> stored;
    std::vector<CheckEntry> expected;
};

// The parameter is an index into MergeCases, not the case itself.
class CharacterisingIngredientsMerge : public ::testing::TestWithParam<int> {};

// The table is built on the first call and then shared by reference. The plural rule adds a bare
// "s": "Carrots" ticks "Carrot", but "Tomatoes" is not "Tomato" plus "s", so "Tomato" stays
// unticked. In both cases the stored plural still follows as a ticked entry of its own, whereas
// "FLOUR" differs from "Flour" only in case and adds none. The current list matters for its
// spelling: "sugar" survives a recipe that now says "Sugar", while "Honey" takes the place of
// "Sugar" and the surplus "Salt" goes.
const std::vector<MergeCase> &MergeCases()
{
    static const std::vector<MergeCase> cases = {
        {"a stored plural ticks the ingredient and follows the recipe's names", {}, {"Carrot", "Onion"}, {"Carrots"},
         Entries({{"Carrot", true}, {"Onion", false}, {"Carrots", true}})},
        {"a stored name without its plural's s leaves the plural ingredient alone", {}, {"Tomato"}, {"Tomatoes"},
         Entries({{"Tomato", false}, {"Tomatoes", true}})},
        {"a stored name of another case ticks the ingredient once", {}, {"Flour"}, {"FLOUR"},
         Entries({{"Flour", true}})},
        {"a rename in letter case only keeps the old text", {QStringLiteral("sugar"), QStringLiteral("Salt")},
         {"Sugar", "Salt"}, {}, Entries({{"sugar", false}, {"Salt", false}})},
        {"another name replaces the entry and extra entries go", {QStringLiteral("Sugar"), QStringLiteral("Salt")},
         {"Honey"}, {}, Entries({{"Honey", false}})},
        {"a removed ingredient's stored name stays ticked", {QStringLiteral("Milk"), QStringLiteral("Egg")}, {"Milk"},
         {"Egg"}, Entries({{"Milk", false}, {"Egg", true}})},
        {"an empty recipe lists the stored names alone", {}, {}, {"Nuts", "Raisins"},
         Entries({{"Nuts", true}, {"Raisins", true}})},
        {"nothing stored gives no ticks", {}, {"Rice", "Beans"}, {}, Entries({{"Rice", false}, {"Beans", false}})},
    };
    return cases;
}

// The index is not range-checked here, so the range given at the instantiation has to fit the
// table.
TEST_P(CharacterisingIngredientsMerge, GivesTheListAUserExpects)
{
    const MergeCase &c = MergeCases()[size_t(GetParam())];
    EXPECT_EQ(MergeCharacterisingIngredients(c.current, Names(c.recipe), Names(c.stored)), c.expected) << c.what;
}

// The end of Range is exclusive, so this runs indexes 0 to 7. Keep it equal to the number of
// cases: one added beyond it would not run.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterisingIngredientsMerge, ::testing::Range(0, 8));

// Groups follow the same plural rule as ingredients, "Nuts" ticking "Nut" and still being listed,
// but this merge takes no current list, so no earlier spelling can survive.
TEST(IngredientGroupsMerge, RecipeGroupsThenStoredGroupsTheRecipeLost)
{
    const struct {
        const char *what;
        std::vector<const char *> groups;
        std::vector<const char *> stored;
        std::vector<CheckEntry> expected;
    } cases[] = {
        {"a stored plural ticks the group and is listed after it", {"Nut", "Fruit"}, {"Nuts"},
         Entries({{"Nut", true}, {"Fruit", false}, {"Nuts", true}})},
        {"a group no ingredient carries stays ticked", {"Dairy"}, {"Spices"},
         Entries({{"Dairy", false}, {"Spices", true}})},
        {"groups without a declaration give the stored ones", {}, {"Spices"}, Entries({{"Spices", true}})},
        {"nothing stored, nothing ticked", {"Dairy", "Fruit"}, {}, Entries({{"Dairy", false}, {"Fruit", false}})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuildIngredientGroupEntries(Names(c.groups), Names(c.stored)), c.expected) << c.what;
}

// "B" and "b" are both ticked and must both be kept, which a collection that ignores case could
// not tell apart. The unticked "a" must not stand in for "A" either.
TEST(TickedNames, AreTheTickedTextsInListOrderComparedWithCase)
{
    const KeyedCollection<QString> names =
        TickedNames(Entries({{"B", true}, {"a", false}, {"A", true}, {"b", true}, {"C", false}}));
    // Stops the test here if the count is wrong, because the checks below read positions 0 to 2.
    ASSERT_EQ(names.Count(), 3);
    EXPECT_FALSE(names.CaseInsensitiveKeys());
    EXPECT_EQ(names.KeyAt(0), QStringLiteral("B"));
    EXPECT_EQ(names.KeyAt(1), QStringLiteral("A"));
    EXPECT_EQ(names.KeyAt(2), QStringLiteral("b"));
    EXPECT_EQ(names.At(2), QStringLiteral("b"));
    EXPECT_EQ(TickedNames(Entries({{"A", false}})).Count(), 0);
}

// At level 2 the text gets four blanks and then "- ", while level 0 comes back unchanged.
TEST(LabelNutrientRowText, IndentsTwoBlanksALevelWithADashBelowTheTop)
{
    EXPECT_EQ(LabelNutrientRowText(0, QStringLiteral("Fat")), QStringLiteral("Fat"));
    EXPECT_EQ(LabelNutrientRowText(1, QStringLiteral("Saturated")), QStringLiteral("  - Saturated"));
    EXPECT_EQ(LabelNutrientRowText(2, QStringLiteral("Trans")), QStringLiteral("    - Trans"));
}

} // namespace
