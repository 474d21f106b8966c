// The rules the object lists share without a window: new items go to their
// place ignoring letter case, equal texts in the order added; a refilled combo
// finds its item again by id first, then by its exact name.
#include "tests/dbadmin/browser/BrowserDatabases.h"

#include "dbadmin/lists/ObjectListRules.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace ARefilledComboFindsItsItemTest {
namespace {

using BrowserTest::RecordingList;

// Adds each text where the sorted rule puts it, as the sorted adapters do.
class SortedRecordingList : public RecordingList {
public:
    void AddItem(const QString &text) override
    {
        const int32_t position = ObjectListRules::SortedPosition(*this, text);
        items.insert(items.begin() + position, {text, 0, false, ++serials});
        newIndex = position;
    }
};

TEST(ObjectListSorting, ItemsGoToTheirPlaceIgnoringLetterCaseAndEqualTextsStayInTheOrderAdded)
{
    SortedRecordingList list;
    for (const char *text : {"soups", "Apple", "banana", "RECIPE", "Recipe", "apple"}) {
        list.AddItem(QString::fromLatin1(text));
        list.SetItemData(list.NewIndex(), list.serials);
    }
    EXPECT_EQ(list.Texts(), (QStringList{"Apple", "apple", "banana", "RECIPE", "Recipe", "soups"}));
    EXPECT_EQ(list.Data(), (QVector<int32_t>{2, 6, 3, 4, 5, 1})) << "NewIndex must point at the item just added";
}

TEST(ObjectListSorting, ARefilledComboFindsItsItemByIdFirstThenByExactName)
{
    RecordingList list;
    for (const auto &[text, data] : std::vector<std::pair<QString, int32_t>>{
             {QStringLiteral("Old recipes"), 7}, {QStringLiteral("Recipes"), 9}, {QStringLiteral("soups"), 12}}) {
        list.AddItem(text);
        list.SetItemData(list.NewIndex(), data);
    }
    const struct {
        const char *keptData;
        const char *keptText;
        int32_t found;
    } cases[] = {
        {"7", "Recipes", 0},  // renamed: found by its id before another item's name
        {"44", "Recipes", 1}, // replaced by a folder of the same name
        {"44", "SOUPS", -1},  // the name's case counts
        {"", "soups", 2},     // nothing was selected, only a text was shown
        {"", "", -1},
        {"12", "", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ObjectListRules::ItemToKeep(list, QString::fromLatin1(c.keptData), QString::fromLatin1(c.keptText)),
                  c.found)
            << c.keptData << " " << c.keptText;
}

TEST(ObjectListSorting, ByTextIgnoringCaseTheLastMatchWins)
{
    RecordingList list;
    for (const char *text : {"Meal", "Recipe", "RECIPE", "Soup"})
        list.AddItem(QString::fromLatin1(text));
    const struct {
        const char *text;
        int32_t exact;
        int32_t ignoringCase;
    } cases[] = {{"recipe", -1, 2}, {"Recipe", 1, 2}, {"SOUP", -1, 3}, {"Bread", -1, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(ObjectListRules::FindText(list, QString::fromLatin1(c.text)), c.exact) << c.text;
        EXPECT_EQ(ObjectListRules::FindTextLastIgnoringCase(list, QString::fromLatin1(c.text)), c.ignoringCase)
            << c.text;
    }
}

} // namespace
} // namespace ARefilledComboFindsItsItemTest
