// A typed filter against short name lists: which names it finds, in which rank
// tier, and the rules around the terms (phrases, qualifiers, synonyms, literal
// pattern characters, letters of any case and accent).
#include "FoodSearchFakes.h"

#include <gtest/gtest.h>

namespace typed_filters_find_and_rank_foods_test {

using FoodSearchFakes::Names;

// One name and the tier the filter should give it, counted from 1 as in the table and not from 0
// as in the engine's array.
struct Expect {
    const char *name;
    int tier; // 0: not found
};

// The order of the names matters: the first gets position 1, and TiersOf returns its answers in
// this same order.
struct Case {
    const char *filter;
    std::vector<Expect> names;
};

// The tier of every name of the case: 0 when the filter does not find it.
std::vector<int> TiersOf(const Case &c)
{
    QStringList names;
    for (const Expect &e : c.names)
        names << QString::fromUtf8(e.name);
    const auto arrays = Names(names);
    FoodSearch::RankedTiers tiers;
    FoodSearch::RankEntries(arrays, QString::fromUtf8(c.filter), {}, tiers);
    // Names no tier mentions keep the 0 and so count as not found.
    std::vector<int> found(c.names.size(), 0);
    // Turns positions counted from 1 into indexes from 0, and tier indexes 0 to 2 into tiers 1 to
    // 3. A name listed in two tiers would show the weaker one, since later tiers overwrite earlier
    // ones.
    for (int t = 0; t < 3; ++t)
        for (int32_t position : tiers.tier[t])
            found[size_t(position - 1)] = t + 1;
    return found;
}

// For "rice" the first tier takes names whose first part, up to a comma or the end, is the term.
// The second takes names that merely begin with it, as "Rice bran", or have it before a later
// comma, as "Wild rice, raw". The third takes a word start elsewhere, as "Brown rice". "Licorice"
// has the letters inside a word and is not found.
TEST(TypedFilters, FindNamesInTheirRankTiers)
{
    // A comma typed after a term also accepts the end of the name, so "raw," finds "Raw"; after a
    // leading "*" it must really be there, so "*milk," misses "Milk". A "*" elsewhere is an
    // ordinary character. Synonyms work one way: "aubergine" finds "Eggplant, raw", but "eggplant"
    // does not find "Aubergine". Case is ignored, also in Greek, while accents count, so "crème"
    // misses "Creme".
    const std::vector<Case> cases = {
        {"rice",
         {{"Rice", 1}, {"Rice, white, boiled", 1}, {"Rice bran", 2}, {"Ricecakes, plain", 2}, {"Wild rice, raw", 2},
          {"Brown rice", 3}, {"Licorice", 0}}},
        {"milk, skim",
         {{"Milk, cow, skim", 1}, {"Milk, skim, fluid", 1}, {"Skim milk", 2}, {"Yoghurt, skim milk", 2},
          {"Milk chocolate, skim", 0}, {"Skimmed milk", 2}}},
        {"-rice brown", {{"Rice, brown, boiled", 1}, {"Brown rice", 0}, {"Rice, white", 0}, {"Ricebrown", 0}}},
        {"Milk", {{"Milk", 1}, {"Milk, cow", 1}, {"Buttermilk", 0}}},
        {"ice~cream", {{"Ice cream, vanilla", 1}, {"Ice, cream", 0}, {"Soft ice cream", 3}}},
        {"aubergine", {{"Eggplant, raw", 3}, {"Aubergine", 1}, {"Eggplants", 3}}},
        {"cherries", {{"Cherry, raw", 3}, {"Cherries, sweet", 1}}},
        {"hamburger", {{"Burger, beef", 3}, {"Hamburger", 1}}},
        {"eggplant", {{"Aubergine", 0}, {"Eggplant, raw", 1}}},
        {"*milk", {{"Buttermilk", 3}, {"Milk", 3}, {"Soy drink", 0}}},
        {"*milk,", {{"Buttermilk, dried", 2}, {"Milk", 0}}},
        {"[canned]", {{"Beans [canned]", 3}, {"Beans (canned)", 0}, {"Beans canned", 0}}},
        {"cola?", {{"Cola?", 1}, {"Colas", 0}, {"Cola", 0}}},
        {"no#5", {{"No#5 mix", 2}, {"No55 mix", 0}}},
        {"a*b", {{"A*b", 1}, {"Axxb", 0}, {"Ab", 0}}},
        {"skim", {{"Skimmed milk", 2}, {"Milk, skimmed", 3}}},
        {"crème", {{"CRÈME BRÛLÉE", 2}, {"Crème, fraîche", 1}, {"Creme", 0}}},
        {"ÜBER", {{"über, fein", 1}, {"Lebkuchen (Über)", 3}}},
        {"σαλατα", {{"ΣΑΛΑΤΑ, χωριάτικη", 1}}},
        {"(raw", {{"Carrot (raw)", 3}, {"Carrot, raw", 0}}},
        {"raw,", {{"Carrot, raw", 2}, {"Raw", 1}, {"Raw, carrot", 1}, {"Carrot, rawish", 0}}},
    };
    for (const Case &c : cases) {
        const std::vector<int> found = TiersOf(c);
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(found[i], c.names[i].tier) << c.filter << " / " << c.names[i].name;
    }
}

TEST(TypedFilters, QualifierSemicolonAndCaseChangeNothing)
{
    // The names fill all three tiers for "rice" and include one it does not find, so the
    // comparison below has something to lose in each tier.
    const auto arrays = Names({"Rice", "Rice, white, boiled", "Brown rice", "Rice bran", "Wild rice, raw", "Bread"});
    FoodSearch::RankedTiers plain;
    FoodSearch::RankEntries(arrays, QStringLiteral("rice"), {}, plain);
    // Text up to the first semicolon is dropped, as are a last "/" word, a lone "/" at the end and
    // spaces around the term, which leaves "rice" each time.
    for (const char *filter : {"rice /usda", "x; rice", "  RICE  ", "a b; rice /sr28", "rice  /"}) {
        FoodSearch::RankedTiers tiers;
        FoodSearch::RankEntries(arrays, QString::fromUtf8(filter), {}, tiers);
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(tiers.tier[t], plain.tier[t]) << filter << " tier " << t + 1;
    }
}

TEST(TypedFilters, SplitIntoTermsAndQualifier)
{
    struct Split {
        const char *text;
        QStringList terms;
        const char *qualifier;
    };
    // Only the first semicolon cuts, so "a;b;c" keeps "b;c" as one term. Of two "/" words at the
    // end the last becomes the qualifier and the other stays a term with its slash. A "/" standing
    // alone in front is a term as well.
    const std::vector<Split> splits = {
        {"  rice   brown  ", {"rice", "brown"}, ""},
        {"x; ice~cream /usda", {"ice cream"}, "usda"},
        {"a;b;c", {"b;c"}, ""},
        {"/ sr28", {"/", "sr28"}, ""},
        {"/sr28", {}, "sr28"},
        {"rice /a /b", {"rice", "/a"}, "b"},
        {"", {}, ""},
        {"-rice", {"-rice"}, ""},
    };
    for (const Split &s : splits) {
        QStringList terms;
        // Starts with old text so that the rows expecting an empty qualifier prove the function
        // clears what the caller passed in.
        QString qualifier = QStringLiteral("old");
        FoodSearch::SplitSearchTerms(QString::fromUtf8(s.text), terms, qualifier);
        EXPECT_EQ(terms, s.terms) << s.text;
        EXPECT_EQ(qualifier, QString::fromUtf8(s.qualifier)) << s.text;
    }
}

TEST(TypedFilters, NameTestsTheListsShare)
{
    const QStringList terms{QStringLiteral("milk"), QStringLiteral("*ter")};
    // "milk" has to start a word, while "*ter" may stand inside one. "Buttermilk" alone satisfies
    // "*ter" but not "milk", so the next line fails.
    EXPECT_TRUE(FoodSearch::MatchesAllTerms(QStringLiteral("Buttermilk, MILK powder"), terms));
    EXPECT_FALSE(FoodSearch::MatchesAllTerms(QStringLiteral("Buttermilk"), terms));
    EXPECT_TRUE(FoodSearch::AllTermsAtWordStart(QStringLiteral("Milk]water"), {QStringLiteral("water")}));
    // The two tests differ in what ends a word: a closing bracket does for AllTermsAtWordStart, a
    // double quote does not, though MatchesAllTerms accepts the quote. Swapping one for the other
    // would change which names a list shows.
    EXPECT_FALSE(FoodSearch::AllTermsAtWordStart(QStringLiteral("Milk\"water"), {QStringLiteral("water")}));
    EXPECT_TRUE(FoodSearch::MatchesAllTerms(QStringLiteral("Milk\"water"), {QStringLiteral("water")}));
    EXPECT_TRUE(FoodSearch::AllTermsAtWordStart(QStringLiteral("Soup (Pea)"), {QStringLiteral("PEA"), QStringLiteral("*ou")}));
    // This variant passes over terms that begin with "/", where the plain one looks for them in
    // the name and fails.
    EXPECT_TRUE(FoodSearch::AllTermsAtWordStartExceptSlash(QStringLiteral("Soup"), {QStringLiteral("/x"), QStringLiteral("soup")}));
    EXPECT_FALSE(FoodSearch::AllTermsAtWordStart(QStringLiteral("Soup"), {QStringLiteral("/x")}));
    EXPECT_TRUE(FoodSearch::MatchesAllTermsSimple(QStringLiteral("Pea soup"), {QStringLiteral("SOUP"), QStringLiteral("*ea")}));
    EXPECT_FALSE(FoodSearch::MatchesAllTermsSimple(QStringLiteral("Peasoup"), {QStringLiteral("soup")}));
    // Here a term may stand anywhere, even inside a word, so "Peasoup" passes although the simple
    // word test above refuses it.
    EXPECT_TRUE(FoodSearch::ContainsAllTerms(QStringLiteral("Peasoup"), {QStringLiteral("SOUP"), QStringLiteral("eas")}));
    EXPECT_TRUE(FoodSearch::ContainsAllElements(QStringLiteral("Crème Brûlée"), {QStringLiteral("CRÈME"), QStringLiteral("brû")}));
    EXPECT_FALSE(FoodSearch::ContainsAllElements(QStringLiteral("Crème"), {QStringLiteral("creme")}));
    EXPECT_TRUE(FoodSearch::ArrayContainsText({QStringLiteral("Apple"), QStringLiteral("PEAR")}, QStringLiteral("pear")));
    // The whole text has to be equal apart from case; a beginning is not enough.
    EXPECT_FALSE(FoodSearch::ArrayContainsText({QStringLiteral("Apple")}, QStringLiteral("app")));
    EXPECT_TRUE(FoodSearch::StartsWithText(QStringLiteral("Äpfel, roh"), QStringLiteral("äPF")));
    // An empty beginning fits any name, so a caller for whom empty means "no match" has to test
    // for it first.
    EXPECT_TRUE(FoodSearch::StartsWithText(QStringLiteral("x"), QString()));
    EXPECT_FALSE(FoodSearch::StartsWithText(QStringLiteral("Apfel"), QStringLiteral("pf")));
    // The dot is put between the two parts when both are present, so a missing folder or source
    // leaves no stray dot.
    EXPECT_EQ(FoodSearch::SourceText(QStringLiteral("Recipes"), QStringLiteral("USDA")), QStringLiteral("Recipes.USDA"));
    EXPECT_EQ(FoodSearch::SourceText(QString(), QStringLiteral("USDA")), QStringLiteral("USDA"));
    EXPECT_EQ(FoodSearch::SourceText(QStringLiteral("Recipes"), QString()), QStringLiteral("Recipes"));
    EXPECT_EQ(FoodSearch::SourceText(QString(), QString()), QString());
}

TEST(TypedFilters, RankTierOfOneName)
{
    struct Rank {
        const char *name;
        QStringList terms;
        int tier;
    };
    // The order of the terms does not matter: "Rice, brown" reaches tier 1 through its second term
    // "rice". "Brown rice" gets 2, as it begins with "brown" but no comma follows. For the
    // synonym, a comma typed after "aubergine" lifts "Eggplant, raw" from 3 to 2.
    const std::vector<Rank> ranks = {
        {"Milk", {"milk,"}, 1},
        {"Milk", {"MILK"}, 1},
        {"Rice, brown", {"brown", "rice"}, 1},
        {"Brown rice", {"rice", "brown"}, 2},
        {"Eggplant, raw", {"aubergine"}, 3},
        {"Eggplant, raw", {"aubergine,"}, 2},
    };
    for (const Rank &r : ranks)
        EXPECT_EQ(FoodSearch::RankTier(QString::fromUtf8(r.name), r.terms), r.tier) << r.name;
}

TEST(TypedFilters, StatusMasksAndTheLeftOutDocument)
{
    // Status bits: 1 a document, 4 hidden, 8 a data-source food.
    const auto arrays = Names({"Apple, raw", "Apple, dried", "Apple pie", "Apple juice"}, {1, 1 | 4, 8, 8 | 4});
    struct Scope {
        int32_t include, exclude, excludeDoc;
        std::vector<int32_t> found;
    };
    // An include mask of 0 asks for nothing, and otherwise one shared bit is enough: 1 | 8 lets in
    // both kinds of food. An exclude bit wins over an include bit, so the name with status 8 | 4
    // stays out of {8, 4}. The left-out document is a position; -1 and the 5 beyond the last name
    // leave out none.
    const std::vector<Scope> scopes = {
        {0, 0, -1, {1, 2, 3, 4}},
        {1, 0, -1, {1, 2}},
        {0, 4, -1, {1, 3}},
        {1 | 8, 4, -1, {1, 3}},
        {8, 4, -1, {3}},
        {0, 0, 2, {1, 3, 4}},
        {0, 0, 5, {1, 2, 3, 4}},
    };
    for (const Scope &s : scopes)
        for (const QString &filter : {QString(), QStringLiteral("apple")}) {
            FoodSearch::SearchScope scope;
            scope.includeStatus = s.include;
            scope.excludeStatus = s.exclude;
            scope.excludeDocId = s.excludeDoc;
            FoodSearch::RankedTiers tiers;
            FoodSearch::RankEntries(arrays, filter, scope, tiers);
            // The tiers are joined and sorted because the blank filter and "apple" may rank the
            // same names differently, while the scope has to let through the same positions for
            // both.
            std::vector<int32_t> found;
            for (const auto &t : tiers.tier)
                found.insert(found.end(), t.begin(), t.end());
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, s.found) << s.include << " " << s.exclude << " " << s.excludeDoc << " '"
                                      << filter.toStdString() << "'";
        }
    EXPECT_TRUE(FoodSearch::SearchScope{}.PassesStatusFilter(0));
    // The top bit makes the mask a negative number, so a shared bit has to be tested as "not
    // zero"; a test for "greater than zero" would refuse the status in the next line.
    EXPECT_FALSE((FoodSearch::SearchScope{int32_t(0x80000000), 0, -1}.PassesStatusFilter(1)));
    EXPECT_TRUE((FoodSearch::SearchScope{int32_t(0x80000000), 0, -1}.PassesStatusFilter(int32_t(0x80000001))));
}

} // namespace typed_filters_find_and_rank_foods_test
