// The keyword choices a user is offered: after the listing, the terms that
// follow as far as the typed text already names the hierarchy; after the
// ranked search, the first level of terms the text does not fix (only first
// terms above 1000 hits); how a choice row reads; and the word list.
#include "FoodSearchFakes.h"
#include "foods/KeywordChoices.h"

#include <gtest/gtest.h>

namespace the_keyword_choices_follow_the_typed_terms_test {

using FoodSearchFakes::Names;

// Reports no pending input at any poll, so a build that uses it runs to its end.
const FoodSearch::InputPoll noInput = [] { return false; };

// Turns every name into a hit. Counting starts at 1 because position 0 holds no food, and an empty
// array gives no hits.
std::vector<int32_t> AllOf(const Publics::FoodNameArrays &arrays)
{
    std::vector<int32_t> hits;
    for (int32_t i = 1; i < int32_t(arrays.names.size()); ++i)
        hits.push_back(i);
    return hits;
}

// Runs the build without interruption and returns its result. All the names are passed as hits
// with no search before it, so a case must list only names that its typed text would have found.
FoodSearch::PrefixChoices Prefix(const QStringList &names, const QString &typed)
{
    const auto arrays = Names(names);
    FoodSearch::PrefixChoices out;
    // Set to true beforehand, so the check below proves that the build clears it.
    bool cancelled = true;
    FoodSearch::BuildPrefixChoices(arrays.names, AllOf(arrays), typed, noInput, out, cancelled);
    EXPECT_FALSE(cancelled);
    return out;
}

// The counterpart of Prefix for the choices by level; developer mode is an argument here, not the
// global switch.
FoodSearch::LevelChoices Level(const QStringList &names, const QString &typed, bool developerMode = false)
{
    const auto arrays = Names(names);
    FoodSearch::LevelChoices out;
    bool cancelled = true;
    FoodSearch::BuildLevelChoices(arrays.names, AllOf(arrays), typed, developerMode, noInput, out, cancelled);
    EXPECT_FALSE(cancelled);
    return out;
}

TEST(PrefixChoices, TheChoicesContinueWhereTheTypedTextLeavesTheHierarchy)
{
    const QStringList breads = {QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,white,toasted"),
                                QStringLiteral("Bread,rye")};
    // "Bread,rye" is left out because it is no hit for "Bread,white,". If it were passed, the
    // names would have only "Bread," in common and the base would be shorter.
    const QStringList whites = {QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,white,toasted")};
    struct Case {
        QStringList names;
        const char *typed;
        // The part of the hierarchy already settled. In each case a key is this base followed by
        // the item, as "Bread," and "white," give "Bread,white,".
        const char *base;
        QStringList keys;
        QStringList items;
    };
    // Names that share their next term give one choice: for "Bread," the two white breads become a
    // single "white,". Its comma tells that more terms follow, while "rye" ends its name and has
    // none. Without a typed comma "bread" settles nothing, so the base is empty and the choice is
    // "Bread," itself. The terms "nfs" and "ns as to type" are left out, and only "thick" remains.
    const Case cases[] = {
        // The first term is the text itself: the hierarchy starts from the top.
        {breads, "bread", "", {QStringLiteral("Bread,")}, {QStringLiteral("Bread,")}},
        {breads, "Bread,", "Bread,", {QStringLiteral("Bread,white,"), QStringLiteral("Bread,rye")},
         {QStringLiteral("white,"), QStringLiteral("rye")}},
        {whites, "Bread,white,", "Bread,white,", {QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,white,toasted")},
         {QStringLiteral("sliced"), QStringLiteral("toasted")}},
        // The one choice would repeat the text: none, and the hit is shown.
        {{QStringLiteral("Bread,white,sliced")}, "Bread,white,sliced", "Bread,white,", {}, {}},
        {{QStringLiteral("Bread,white,nfs"), QStringLiteral("Bread,white,ns as to type"), QStringLiteral("Bread,white,thick")},
         "bread,white,", "Bread,white,", {QStringLiteral("Bread,white,thick")}, {QStringLiteral("thick")}},
        // Chosen terms come back with blanks as "_".
        {{QStringLiteral("Snack food,sweet"), QStringLiteral("Snack food,salty")}, "snack_food,", "Snack food,",
         {QStringLiteral("Snack food,sweet"), QStringLiteral("Snack food,salty")},
         {QStringLiteral("sweet"), QStringLiteral("salty")}},
    };
    for (const Case &c : cases) {
        const auto out = Prefix(c.names, QString::fromUtf8(c.typed));
        EXPECT_EQ(out.baseQName, QString::fromUtf8(c.base)) << c.typed;
        EXPECT_EQ(out.choices.Keys(), c.keys) << c.typed;
        EXPECT_EQ(out.choices.Items(), c.items) << c.typed;
        // In this build the keywords repeat the choice items with their commas; the level build
        // further down drops the commas.
        EXPECT_EQ(out.keywords.Items(), c.items) << c.typed;
    }
}

TEST(PrefixChoices, ADotNameNeitherLimitsThePrefixNorGivesAChoiceWhereverItStands)
{
    // ".Loaf" has no term in common with the breads, so counting it would shorten the base to
    // nothing. It is tried between the breads and after them, and a name beginning with ";" is
    // treated alike.
    for (const QStringList &names :
         {QStringList{QStringLiteral("Bread,white,sliced"), QStringLiteral(".Loaf"), QStringLiteral("Bread,white,toasted")},
          QStringList{QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,white,toasted"), QStringLiteral(".Loaf")},
          QStringList{QStringLiteral("Bread,white,sliced"), QStringLiteral(";Loaf"), QStringLiteral("Bread,white,toasted")}}) {
        const auto out = Prefix(names, QStringLiteral("Bread,white,"));
        EXPECT_EQ(out.baseQName, QStringLiteral("Bread,white,")) << names.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(out.choices.Items(), (QStringList{QStringLiteral("sliced"), QStringLiteral("toasted")}));
    }
}

TEST(PrefixChoices, InputAtThe100thHitCancelsTheBuild)
{
    QStringList names;
    // Every name has its own second term, so each hit adds a choice and the 100th hit is also the
    // 100th choice.
    for (int i = 1; i <= 250; ++i)
        names << QStringLiteral("Bread,%1").arg(i);
    const auto arrays = Names(names);
    int polls = 0;
    FoodSearch::PrefixChoices out;
    bool cancelled = false;
    // The poll counts its own calls and answers true at the third. Working out the prefix over 250
    // hits uses two, at 100 and 200, so the third falls into the collecting of choices.
    FoodSearch::BuildPrefixChoices(arrays.names, AllOf(arrays), QStringLiteral("bread,"),
                                   [&polls] { return ++polls == 3; }, out, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(polls, 3) << "two in the prefix's level, the third at the 100th choice";
    // A cancelled build leaves what it had gathered so far, so a caller has to look at cancelled
    // before using the choices.
    EXPECT_EQ(out.choices.Count(), 100);
}

TEST(LevelChoices, TheFirstLevelWithSeveralTermsOrOneTheTextLacksIsOffered)
{
    struct Case {
        QStringList names;
        const char *typed;
        QStringList items;
        // The same terms as the items but without the closing comma, as "Bread" for "Bread,".
        QStringList keywords;
    };
    // Levels are tried from the left. With "toast" the only first term is "Bread", which the text
    // lacks, so it is offered though there is no other. With "a" the first level already has three
    // terms and is offered at once. With "snack_food sweet" the "_" is read as a blank, the first
    // two levels are single terms the text holds, and the third gives "biscuit" and "bar".
    const Case cases[] = {
        // Remarks after "--" and notes in "[...]" are no terms; "Bread," is skipped, the text holds it.
        {{QStringLiteral("Bread,white -- 1234"), QStringLiteral("Bread,rye [wholemeal]")}, "bread",
         {QStringLiteral("white"), QStringLiteral("rye")}, {QStringLiteral("white"), QStringLiteral("rye")}},
        {{QStringLiteral("Bread,white"), QStringLiteral("Bread,rye")}, "toast", {QStringLiteral("Bread,")},
         {QStringLiteral("Bread")}},
        {{QStringLiteral("Bread,white"), QStringLiteral("Milk,skim"), QStringLiteral("Tea")}, "a",
         {QStringLiteral("Bread,"), QStringLiteral("Milk,"), QStringLiteral("Tea")},
         {QStringLiteral("Bread"), QStringLiteral("Milk"), QStringLiteral("Tea")}},
        {{QStringLiteral("Snack food,sweet,biscuit"), QStringLiteral("Snack food,sweet,bar")}, "snack_food sweet",
         {QStringLiteral("biscuit"), QStringLiteral("bar")}, {QStringLiteral("biscuit"), QStringLiteral("bar")}},
    };
    for (const Case &c : cases) {
        const auto out = Level(c.names, QString::fromUtf8(c.typed));
        EXPECT_EQ(out.choices.Items(), c.items) << c.typed;
        EXPECT_EQ(out.keywords.Items(), c.keywords) << c.typed;
    }
}

TEST(LevelChoices, Above1000HitsOnlyFirstTermsAreOfferedAndTheKeywordsAreEmptied)
{
    QStringList names;
    // Odd positions give "Bread 0" to "Bread 4" and even ones "Milk" with a blank before its
    // comma, which makes 1001 names with few different first terms.
    for (int i = 0; i < 1001; ++i)
        names << (i % 2 ? QStringLiteral("Bread %1, white").arg(i % 5) : QStringLiteral("Milk , skim %1").arg(i));
    // Replaces a milk name, so the count stays at 1001. Having no comma, "Tea" does not appear
    // among the choices expected below.
    names[10] = QStringLiteral("Tea");
    const auto out = Level(names, QStringLiteral("a"));
    // The order is that of first appearance: position 0 gives "Milk,", then 1, 3, 5, 7 and 9 give
    // the remainders 1, 3, 0, 2 and 4. The blank before the comma in "Milk ," is gone.
    EXPECT_EQ(out.choices.Items(), (QStringList{QStringLiteral("Milk,"), QStringLiteral("Bread 1,"),
                                                QStringLiteral("Bread 3,"), QStringLiteral("Bread 0,"),
                                                QStringLiteral("Bread 2,"), QStringLiteral("Bread 4,")}));
    EXPECT_TRUE(out.keywords.IsEmpty());
    // At 1000 hits the terms are still split.
    names.removeLast();
    // One name fewer reaches the limit without passing it, and keywords being present shows that
    // the terms were split.
    EXPECT_FALSE(Level(names, QStringLiteral("a")).keywords.IsEmpty());
}

TEST(LevelChoices, DeveloperModeClosesTheChoicesWithOtherAndDontKnow)
{
    struct Case {
        QStringList names;
        QStringList keys;
        QStringList items;
    };
    // In the first case "ns," moves behind "brown" and is shown as "Other," while its key stays
    // "ns,". The names have no plain "Other" or "NFS", so both are added. In the second case both
    // exist, so they are only moved to the end. The spelling tells the two ways apart: an added
    // row reads "Don't know", a term from the names "Don't Know".
    const Case cases[] = {
        {{QStringLiteral("Toast,ns,a"), QStringLiteral("Toast,brown")},
         {QStringLiteral("brown"), QStringLiteral("ns,"), QStringLiteral("Other"), QStringLiteral("NFS")},
         {QStringLiteral("brown"), QStringLiteral("Other,"), QStringLiteral("Other"), QStringLiteral("Don't know")}},
        {{QStringLiteral("Toast,Other"), QStringLiteral("Toast,NFS"), QStringLiteral("Toast,brown")},
         {QStringLiteral("brown"), QStringLiteral("Other"), QStringLiteral("NFS")},
         {QStringLiteral("brown"), QStringLiteral("Other"), QStringLiteral("Don't Know")}},
    };
    for (const Case &c : cases) {
        const auto out = Level(c.names, QStringLiteral("toast"), true);
        EXPECT_EQ(out.choices.Keys(), c.keys);
        EXPECT_EQ(out.choices.Items(), c.items);
    }
    // Without the switch the terms stand alone.
    EXPECT_EQ(Level(cases[0].names, QStringLiteral("toast")).choices.Items(),
              (QStringList{QStringLiteral("ns,"), QStringLiteral("brown")}));
}

class Rows : public FoodSearch::ChoiceRowSink {
public:
    // Keeps a copy of each row, since the reference is only promised for the length of the call.
    void AppendChoiceRow(const FoodSearch::ChoiceRow &row) override { rows.push_back(row); }
    std::vector<FoodSearch::ChoiceRow> rows;
};

TEST(ChoiceRows, ARowShowsItsTextWithoutBlanksAfterCommasInTheColourOfItsKind)
{
    struct Case {
        const char *text;
        bool choice, category;
        const char *shown;
        // -1 for a row that is a choice and -2 for one that is not; being a category changes the
        // colour but not this number.
        int32_t kind;
        FoodSearch::ChoiceColour colour;
    };
    // Both blanks after the comma in "Pie,  Takeaway" go, while the blank inside "Snack Food"
    // stays.
    const Case cases[] = {
        {"Snack Food, sweet", true, false, "Snack Food,sweet", -1, FoodSearch::ChoiceColour::Plain},
        {"Pie,  Takeaway", false, false, "Pie,Takeaway", -2, FoodSearch::ChoiceColour::Question},
        {"Cake,", true, true, "Cake,", -1, FoodSearch::ChoiceColour::Category},
    };
    Rows sink;
    for (const Case &c : cases)
        FoodSearch::AddChoiceRow(sink, QString::fromUtf8(c.text), c.choice, c.category);
    // Stops the test if the counts differ, because the loop below uses the row number as an index
    // into the cases.
    ASSERT_EQ(sink.rows.size(), std::size(cases));
    for (size_t i = 0; i < sink.rows.size(); ++i) {
        EXPECT_EQ(sink.rows[i].text, QString::fromUtf8(cases[i].shown));
        EXPECT_EQ(sink.rows[i].rowKind, cases[i].kind);
        EXPECT_EQ(sink.rows[i].colour, cases[i].colour);
    }

    Rows categories;
    FoodSearch::AddCategoryRows(categories);
    QStringList texts;
    for (const auto &row : categories.rows) {
        texts << row.text;
        EXPECT_EQ(row.colour, FoodSearch::ChoiceColour::Category);
    }
    // These 17 rows have a fixed order. "Supplement", "Vegetable" and "DK" carry no comma, unlike
    // the others.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Recipe,"), QStringLiteral("Supplement"), QStringLiteral("Snack Food,"),
                                  QStringLiteral("Cake,"), QStringLiteral("Cheese,"), QStringLiteral("Dip,"),
                                  QStringLiteral("Drink,"), QStringLiteral("Sandwich,"), QStringLiteral("Sauce,"),
                                  QStringLiteral("Soup,"), QStringLiteral("Pastry,"), QStringLiteral("Dessert,"),
                                  QStringLiteral("Cereal,"), QStringLiteral("Meat,"), QStringLiteral("Fruit,"),
                                  QStringLiteral("Vegetable"), QStringLiteral("DK")}));
}

TEST(WordList, EachNamesFirstTermWithoutPunctuationOnceInNameOrder)
{
    // Punctuation becomes a blank and the ends are trimmed. "(Bread) roll" keeps two blanks
    // inside, one from the bracket and one of its own, and "Milk-shake" becomes "Milk shake".
    // "..." leaves nothing and is skipped. The second "Bread" is a duplicate, but "bread" differs
    // in case and is kept.
    const auto arrays = Names({QStringLiteral(" Bread , white"), QStringLiteral("(Bread) roll"),
                               QStringLiteral("Milk-shake, choc"), QStringLiteral("Bread, rye"), QStringLiteral("..."),
                               QStringLiteral("bread")});
    EXPECT_EQ(FoodSearch::BuildWordList(arrays.names),
              (QStringList{QStringLiteral("Bread"), QStringLiteral("Bread  roll"), QStringLiteral("Milk shake"),
                           QStringLiteral("bread")}));
    // A list without even its unused first position gives an empty result.
    EXPECT_TRUE(FoodSearch::BuildWordList({}).isEmpty());
}

} // namespace the_keyword_choices_follow_the_typed_terms_test
