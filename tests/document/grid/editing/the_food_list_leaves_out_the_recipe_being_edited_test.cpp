// The least food list searches the shared food-name cache by every typed word
// and leaves out the document being edited, so a recipe never lists itself.
#include "EditingFixture.h"

#include "common/ControlLookups.h"

namespace FoodGridEditingTest {
namespace {

// Swaps a small set of foods into the shared cache for one test. The destructor puts the old
// contents back however the test ends, so other tests do not see these foods.
struct FoodNameCacheScope {
    FoodNameCacheScope()
    {
        Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
        // A full copy, taken before the cache is emptied on the next line.
        saved = cache;
        cache = {};
        // Slot 0 is empty; the foods are 1 to n.
        cache.names = {QString(), QStringLiteral("Rice, white, boiled"), QStringLiteral("Rice pudding"),
                       QStringLiteral("Brown rice, boiled"), QStringLiteral("Bread, white")};
        // The three lists run side by side: slot 2 is "Rice pudding" with key "7". A plain number
        // is the key of a document, which is what the exclusion below matches.
        cache.keys = {QString(), QStringLiteral("3:101"), QStringLiteral("7"), QStringLiteral("3:102"),
                      QStringLiteral("3:103")};
        cache.status = {0, 0, 0, 0, 0};
    }
    ~FoodNameCacheScope() { Publics::SharedFoodNames() = saved; }
    Publics::FoodNameArrays saved;
};

// The first entry is the heading, which repeats the typed text, so it appears in the expected
// lists as well.
QStringList listedNames(const GridFoodList &list)
{
    QStringList names;
    for (const FoodListEntry &entry : list.Entries())
        names << entry.name;
    return names;
}

TEST(FoodListSearch, EveryTypedWordMustStandInTheNameAndTheEditedDocumentIsLeftOut)
{
    FoodNameCacheScope cache;
    GridFoodList list;
    list.setFilter(QStringLiteral("rice"));
    EXPECT_EQ(listedNames(list), (QStringList{"rice", "Rice, white, boiled", "Rice pudding", "Brown rice, boiled"}));
    EXPECT_EQ(list.ListIndex(), 1) << "the first food is chosen";
    EXPECT_EQ(list.foodid(), QStringLiteral("3:101"));

    // Neither the order nor the case of the words matters. "Rice pudding" drops out because it
    // lacks "boiled".
    list.setFilter(QStringLiteral("boiled RICE"));
    EXPECT_EQ(listedNames(list), (QStringList{"boiled RICE", "Rice, white, boiled", "Brown rice, boiled"}));

    // Set before the filter, so that the search started by setFilter already leaves out document
    // 7.
    list.setExcludeDocID(7);
    list.setFilter(QStringLiteral("rice"));
    EXPECT_FALSE(listedNames(list).contains(QStringLiteral("Rice pudding")));

    // No name matches, so the choice falls back to the heading in entry 0, which has no value to
    // hand on.
    list.setFilter(QStringLiteral("noodle"));
    EXPECT_EQ(list.ListIndex(), 0) << "only the heading is left";
    EXPECT_TRUE(list.value().isEmpty());
}

TEST(MeasuresListSearch, AChosenMeasureStaysChosenWhileTheTypedMeasureStillShowsIt)
{
    GridMeasuresList list;
    list.setFilter(QString());
    // Find ignores case: "G" chooses the measure "g".
    list.Find(QStringLiteral("G"));
    EXPECT_EQ(list.Measure(), QStringLiteral("g"));
    list.setFilter(QStringLiteral("g"));
    EXPECT_EQ(list.Measure(), QStringLiteral("g")) << "typing the amount keeps the measure";
    // "cu" matches "cup" but not "g", so the measure chosen above leaves the list and the choice
    // goes with it.
    list.setFilter(QStringLiteral("cu"));
    EXPECT_EQ(list.Measures(), QStringList{QStringLiteral("cup")});
    EXPECT_TRUE(list.Measure().isEmpty()) << "a measure the filter hides is no longer chosen";
}

} // namespace
} // namespace FoodGridEditingTest
