// The reference names of a keyword, read from a client study's QueltDocuments
// table: three runs in name order (the keyword and a comma at the start, after
// a blank and before a comma, after a blank), a name shown once for each run it
// matches, only the study's folder, the keyword always a plain text, and no
// list at all without the table.
#include "KeywordListDatabase.h"

#include "curation/keywords/KeywordList.h"

namespace study_reference_names_follow_the_keyword_test {
namespace {

using KeywordListTest::KeywordListDatabase;

class ReferenceNames : public KeywordListDatabase {
protected:
    void SetUp() override
    {
        KeywordListDatabase::SetUp();
        MakeReferenceTable();
        for (const char *name : {"Soup, Chicken, dk", "Chicken,Roast", "chicken,boiled", "Roast Chicken", "Chickpea,Dry",
                                 "Lamb's fry,Grilled", "Milk,Skim", "Pie [Meat],Beef", "Pie*,Apple"})
            AddReference(QString::fromUtf8(name));
        AddReference(QStringLiteral("Chicken,Other study"), 42);
    }
};

TEST_F(ReferenceNames, EachRunAddsItsNamesInNameOrder)
{
    const struct {
        const char *keyword;
        QStringList expected;
    } cases[] = {
        // Run one, then "Soup, Chicken, dk" in run two and again in run three.
        {"Chicken",
         {QStringLiteral("chicken,boiled"), QStringLiteral("Chicken,Roast"), QStringLiteral("Soup, Chicken, dk"),
          QStringLiteral("Roast Chicken"), QStringLiteral("Soup, Chicken, dk")}},
        {"Lamb's fry", {QStringLiteral("Lamb's fry,Grilled")}},
        {"Zucchini", {}},
        // A keyword's wildcard characters are only characters of it.
        {"M*k", {}},
        {"Pie*", {QStringLiteral("Pie*,Apple")}},
        {"Pie [Meat]", {QStringLiteral("Pie [Meat],Beef")}},
    };
    DBClass &db = Open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        const std::optional<QStringList> names = KeywordList::ReferenceNames(db, QString::fromUtf8(c.keyword));
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(*names, c.expected);
    }
}

class NoReferenceTable : public KeywordListDatabase {};

TEST_F(NoReferenceTable, GivesNoListAtAll)
{
    AddName(QStringLiteral("Chicken,Roast"));
    EXPECT_FALSE(KeywordList::ReferenceNames(Open(), QStringLiteral("Chicken")).has_value());
}

} // namespace
} // namespace study_reference_names_follow_the_keyword_test
