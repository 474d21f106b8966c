// The keyword list's load over databases made from the standard template: one
// entry a base keyword whatever its case, written as the first name in name
// order has it; names that begin with "." give none and names that begin with a
// comma an empty one; documents in the templates and deleted-items folders and
// in folders whose name begins with "_" give none.
#include "KeywordListDatabase.h"

#include "curation/keywords/KeywordList.h"

namespace keyword_list_shows_each_base_keyword_once_test {
namespace {

using KeywordListTest::KeywordListDatabase;

struct Placed {
    const char *name;
    const char *folder;
};

class KeywordListLoad : public KeywordListDatabase {
protected:
    QStringList Load(std::initializer_list<Placed> names)
    {
        for (const Placed &p : names)
            AddName(QString::fromUtf8(p.name), QString::fromUtf8(p.folder));
        return KeywordList::LoadList(&Open());
    }
};

TEST_F(KeywordListLoad, EachBaseKeywordOnceAsTheFirstNameInNameOrderWritesIt)
{
    const struct {
        const char *what;
        std::initializer_list<Placed> names;
        QStringList expected;
    } cases[] = {
        {"two cases of one keyword", {{"Drink,Cold", "Foods"}, {"drink,hot", "Foods"}}, {QStringLiteral("Drink")}},
        {"the lower case first in name order", {{"Drink,Cold", "Foods"}, {"drink,apple", "Foods"}},
         {QStringLiteral("drink")}},
        {"a name without a comma", {{"Water", "Foods"}, {"Water,Tap", "Foods"}}, {QStringLiteral("Water")}},
        {"a name that begins with a full stop", {{".Hidden,Soup", "Foods"}}, {}},
        {"a name that begins with a comma", {{",Lead", "Foods"}}, {QString()}},
        {"keywords of other folders, in name order",
         {{"Tea,Green", "Foods"}, {"Bread,White", "NewFoods"}, {"Kiwi,Gold", "My_Foods"}, {"Yam", "Archived"}},
         {QStringLiteral("Bread"), QStringLiteral("Kiwi"), QStringLiteral("Tea"), QStringLiteral("Yam")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Afresh();
        EXPECT_EQ(Load(c.names), c.expected);
    }
}

TEST_F(KeywordListLoad, TemplatesDeletedItemsAndUnderscoreFoldersAreLeftOut)
{
    const QStringList kept = Load({{"Apple,Green", "Templates"},
                                   {"Banana,Ripe", "Deleted Items"},
                                   {"Cherry,Red", "_Archived"},
                                   {"Date,Dried", "_Superceded"},
                                   {"Egg,Boiled", "Foods"}});
    EXPECT_EQ(kept, QStringList{QStringLiteral("Egg")}) << "the template's own documents give none either";
}

TEST_F(KeywordListLoad, NoSessionGivesNoKeywords)
{
    EXPECT_TRUE(KeywordList::LoadList(nullptr).isEmpty());
}

} // namespace
} // namespace keyword_list_shows_each_base_keyword_once_test
