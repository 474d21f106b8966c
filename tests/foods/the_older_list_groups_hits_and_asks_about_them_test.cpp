// The older food search list's rules without a window: the prefix grouping of
// its hits with the base name and keyword list, the level grouping around 1000
// hits, the probe prompt read from the keywords, the filter rule that lets the
// same text cancel a waiting search, the word index and the column edges.
#include "FoodSearchFakes.h"
#include "foods/OlderListRules.h"

#include <gtest/gtest.h>

namespace the_older_list_groups_hits_and_asks_about_them_test {

using namespace OlderListRules;

// Builds the two inputs the grouping functions take: a name array whose first real entry is at
// index 1, and the hit positions pointing into it. Each name given becomes a hit, in the order
// given.
struct Hits {
    // Index 0 holds an empty placeholder, so a position of 0 never refers to a hit.
    QStringList names{QString()};
    std::vector<int32_t> positions;
    explicit Hits(const QStringList &list)
    {
        for (const QString &name : list) {
            names << name;
            // Taken after the append, so size minus one is the index of the name just added: the
            // first name gets position 1.
            positions.push_back(int32_t(names.size() - 1));
        }
    }
};

// Reports no waiting input, so the grouping runs to its end.
const InputPoll never = [] { return false; };

TEST(OlderListGroups, PrefixGroupingFindsTheBaseAndTheNextTerms)
{
    // The base is the shared beginning that the filter names, and the groups are the terms that
    // follow it. For "bread" the base is "Bread,", and "Bread,white,toasted" gives "white," with a
    // comma because another term follows, while "Bread,rye" gives plain "rye". The prompt drops
    // those commas.
    const struct Case {
        QStringList hits;
        const char *filter;
        const char *base;
        QStringList groups;
        QStringList keyWords;
        const char *prompt;
    } cases[] = {
        {{"Bread,white,toasted", "Bread,wholemeal", "Bread,rye"}, "bread", "Bread,", {"white,", "wholemeal", "rye"},
         {"white,", "wholemeal", "rye"}, "What kind was it? (Was it white, wholemeal, rye or something else)"},
        {{"Bread,white"}, "bread", "Bread,", {"white"}, {"white"}, "Was that white?"},
        // The only group is in the filter already: no row, but the prompt asks.
        {{"Bread,white"}, "bread white", "Bread,", {}, {"white"}, "Was that white?"},
        // "nfs" as the last term gives no group; in the middle it does.
        {{"Beef,nfs", "Beef,nfs,raw", "Beef,ns as to cut", "Beef,steak"}, "beef", "Beef,", {"nfs,", "steak"},
         {"nfs,", "steak"}, "Was that nfs, steak or something else?"},
        // ";" and "." names take no part.
        {{"Milk,cow", ";Milk note", ".Milk,goat", "Milk,goat"}, "milk", "Milk,", {"cow", "goat"}, {"cow", "goat"},
         "Was that cow, goat or something else?"},
        // A prefix the filter does not name stays in the groups.
        {{"Bread,white", "Bread,rye"}, "loaf", "", {"Bread,"}, {"Bread,"}, "Was that Bread,?"},
        // Blanks in a term are "~" in the filter.
        {{"Ice cream,vanilla", "Ice cream,chocolate"}, "ice~cream", "Ice cream,", {"vanilla", "chocolate"},
         {"vanilla", "chocolate"}, "Was that vanilla, chocolate or something else?"},
    };
    for (const Case &c : cases) {
        const Hits hits(c.hits);
        // The same grouping feeds the prompt check below, so each row tests the path from hits
        // through keywords to the caption.
        const Grouping grouping = BuildKeywordGroups(hits.names, hits.positions, QString::fromLatin1(c.filter), never);
        EXPECT_FALSE(grouping.interrupted);
        EXPECT_EQ(grouping.baseQName, QString::fromLatin1(c.base)) << c.filter;
        EXPECT_EQ(grouping.groups.Items(), c.groups) << c.filter;
        EXPECT_EQ(grouping.keyWords.Items(), c.keyWords) << c.filter;
        EXPECT_EQ(UpdateProbePrompt(grouping.keyWords.Items(), QString::fromLatin1(c.filter)).caption,
                  QString::fromLatin1(c.prompt))
            << c.filter;
    }
}

TEST(OlderListGroups, ANameBeginningWithAColonGrowsTheBaseWithoutTheFilter)
{
    // The filter "tomato" names neither "Brand" nor "Sauce", yet both terms join the base because
    // the leading colon lifts that condition. The base stops growing where the names part, at
    // "tomato" and "chilli".
    const Hits hits({QStringLiteral(":Brand,Sauce,tomato"), QStringLiteral(":Brand,Sauce,chilli")});
    const Grouping grouping = BuildKeywordGroups(hits.names, hits.positions, QStringLiteral("tomato"), never);
    EXPECT_EQ(grouping.baseQName, QStringLiteral(":Brand,Sauce,"));
    EXPECT_EQ(grouping.groups.Items(), (QStringList{QStringLiteral("tomato"), QStringLiteral("chilli")}));
}

TEST(OlderListGroups, WaitingInputStopsTheGroupingAfterAHundredHits)
{
    // With 250 hits, a full pass polls twice, after 100 and after 200.
    QStringList names;
    for (int i = 0; i < 250; ++i)
        names << QStringLiteral("Bread,kind %1").arg(i);
    const Hits hits(names);
    int polls = 0;
    // Input is waiting at the very first poll, which falls while the base is still being worked
    // out. The result therefore carries neither a base nor groups.
    const Grouping base = BuildKeywordGroups(hits.names, hits.positions, QStringLiteral("bread"), [&] {
        ++polls;
        return true;
    });
    EXPECT_TRUE(base.interrupted);
    EXPECT_EQ(polls, 1);
    EXPECT_TRUE(base.baseQName.isEmpty());
    EXPECT_EQ(base.groups.Count(), 0);

    polls = 0;
    const Grouping groups = BuildKeywordGroups(hits.names, hits.positions, QStringLiteral("bread"), [&] {
        return ++polls == 3; // the base's two polls pass, the groups' first stops
    });
    EXPECT_TRUE(groups.interrupted);
    // The names all differ in their second term, so the hundred hits handled before the stop leave
    // a hundred groups. What was gathered is kept, and the interrupted flag tells the caller that
    // it is partial.
    EXPECT_EQ(groups.groups.Count(), 100);
}

TEST(OlderListProbe, ThePromptFollowsTheKeywords)
{
    // A missing keyword list gives no caption, whereas an empty one says that nothing was found.
    // Two keywords are asked as "Was that", and three or more as "What kind was it?" with at most
    // six listed, so "g" and "h" are left out. A leading colon turns into "from" unless the filter
    // has the colon as well. The general "Was that..." is shown but not spoken.
    const struct Case {
        std::optional<QStringList> keyWords;
        const char *filter;
        const char *caption;
        bool spoken;
    } cases[] = {
        {std::nullopt, "bread", "", false},
        {QStringList{"white", "rye"}, "", "Was that...", false},
        {QStringList{"White bread", "rye"}, "white", "Was that...", false},
        {QStringList{"white"}, "", "", false},
        {QStringList{"white"}, "bread", "Was that white?", true},
        {QStringList{":Woolworths"}, "bread", "Was that from Woolworths?", true},
        {QStringList{":Woolworths"}, ":woolworths", "Was that :Woolworths?", true},
        {QStringList{}, "bread", "No item found... <try again or verbatim reponse>", true},
        {QStringList{"White,", "Rye"}, "bread", "Was that white, rye or something else?", true},
        {QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}, "x",
         "What kind was it? (Was it a, b, c, d, e, f or something else)", true},
    };
    for (const Case &c : cases) {
        const ProbePrompt prompt = UpdateProbePrompt(c.keyWords, QString::fromLatin1(c.filter));
        EXPECT_EQ(prompt.caption, QString::fromLatin1(c.caption)) << c.filter;
        EXPECT_EQ(prompt.spoken, c.spoken) << c.filter;
    }
}

TEST(OlderListGroups, LevelGroupingBuildsLevelsUpToAThousandHitsAndFirstTermsAbove)
{
    // Even numbers give the lamb name and odd ones the beef name, so lamb comes first. The 1001
    // hits are one more than level grouping handles, so the first call returns whole first terms
    // with their commas and no keywords.
    QStringList names;
    for (int i = 0; i < 1001; ++i)
        names << (i % 2 ? QStringLiteral("Beef,steak,%1").arg(i) : QStringLiteral("Lamb [x],chop--%1").arg(i));
    Hits all(names);
    const LevelGrouping above = BuildLevelGroups(all.names, all.positions, QString(), false, never);
    EXPECT_EQ(above.groups.Items(), (QStringList{QStringLiteral("Lamb [x],"), QStringLiteral("Beef,")}));
    EXPECT_FALSE(above.keyWords.has_value());

    // Only the position is removed and the names stay at 1001, so it is the number of hits that
    // decides. At exactly 1000 the levels are built: "Lamb [x]," is cut to "Lamb", and the
    // keywords lose the comma that the group "Beef," keeps.
    all.positions.pop_back();
    const LevelGrouping levels = BuildLevelGroups(all.names, all.positions, QString(), false, never);
    EXPECT_EQ(levels.groups.Items(), (QStringList{QStringLiteral("Lamb"), QStringLiteral("Beef,")}));
    // Stops the test here if there are no keywords, since the next line dereferences the optional.
    ASSERT_TRUE(levels.keyWords.has_value());
    EXPECT_EQ(levels.keyWords->Items(), (QStringList{QStringLiteral("Lamb"), QStringLiteral("Beef")}));
}

TEST(OlderListGroups, LevelGroupingGoesDeeperWhileTheFilterNamesTheOnlyGroup)
{
    // All three names share the first term. The filter "beef" names that only group, so the
    // grouping moves on to the second terms, and the two minced hits become one entry. "lamb" does
    // not name it, so the result stays at "Beef,".
    const Hits hits({QStringLiteral("Beef,minced,lean"), QStringLiteral("Beef,minced,regular"),
                     QStringLiteral("Beef,steak,rump")});
    const LevelGrouping beef = BuildLevelGroups(hits.names, hits.positions, QStringLiteral("beef"), false, never);
    EXPECT_EQ(beef.groups.Items(), (QStringList{QStringLiteral("minced,"), QStringLiteral("steak,")}));
    EXPECT_EQ(beef.keyWords->Items(), (QStringList{QStringLiteral("minced"), QStringLiteral("steak")}));

    const LevelGrouping none = BuildLevelGroups(hits.names, hits.positions, QStringLiteral("lamb"), false, never);
    EXPECT_EQ(none.groups.Items(), QStringList{QStringLiteral("Beef,")});
}

TEST(OlderListGroups, InDeveloperModeLevelGroupingEndsWithOtherAndDontKnow)
{
    // With developer mode off the terms appear in hit order and nothing is dropped. With it on,
    // "NFS" and "ns as to kind" disappear, and "Other" moves from between the two kinds to after
    // them.
    const Hits hits({QStringLiteral("Bread,NFS"), QStringLiteral("Bread,ns as to kind"), QStringLiteral("Bread,rye"),
                     QStringLiteral("Bread,Other"), QStringLiteral("Bread,white")});
    const LevelGrouping plain = BuildLevelGroups(hits.names, hits.positions, QStringLiteral("bread"), false, never);
    EXPECT_EQ(plain.groups.Items(), (QStringList{QStringLiteral("NFS"), QStringLiteral("ns as to kind"),
                                                 QStringLiteral("rye"), QStringLiteral("Other"),
                                                 QStringLiteral("white")}));
    const LevelGrouping developer = BuildLevelGroups(hits.names, hits.positions, QStringLiteral("bread"), true, never);
    EXPECT_EQ(developer.groups.Items(), (QStringList{QStringLiteral("rye"), QStringLiteral("white"),
                                                     QStringLiteral("Other"), QStringLiteral("Other,"),
                                                     QStringLiteral("Don't Know")}));

    // No hit has "Other" as a term here, so both closing entries are added by the grouping itself.
    const Hits few({QStringLiteral("Bread,rye"), QStringLiteral("Bread,white")});
    const LevelGrouping added = BuildLevelGroups(few.names, few.positions, QStringLiteral("bread"), true, never);
    EXPECT_EQ(added.groups.Items(), (QStringList{QStringLiteral("rye"), QStringLiteral("white"),
                                                 QStringLiteral("Other"), QStringLiteral("Don't know")}));
}

TEST(OlderListRulesTable, TheSameTextOnlyCancelsAWaitingSearch)
{
    // The texts are compared without outer blanks or case, so "Rice " counts as the "rice" already
    // searched for and is not taken. Empty or blank text is taken even when the current search
    // text is empty too.
    const struct Case {
        const char *given;
        const char *searchText;
        bool takes;
    } cases[] = {
        {"Rice ", "rice", false}, {"rice", "rice", false}, {"rice", "", true},
        {"", "", true},           {"  ", "", true},        {"rice", "ric", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TakesNewSearchText(QString::fromLatin1(c.given), QString::fromLatin1(c.searchText)), c.takes)
            << c.given << "|" << c.searchText;
}

TEST(OlderListRulesTable, WordIndexTakesCleanedFirstTermsOnce)
{
    // Only the part before the first comma counts. Brackets, "-" and "/" become blanks and the
    // ends are trimmed, but inner blanks are not merged, hence the two in "Bread  rye". Repeats
    // are found with case respected, so "bread" stays beside "Bread". The empty entry and " . "
    // have nothing left and add no word.
    const QStringList names{QString(), QStringLiteral("Bread, white"), QStringLiteral("Bread (rye)"),
                            QStringLiteral("Bread, rye"), QStringLiteral("bread"), QStringLiteral("Semi-skim/milk"),
                            QStringLiteral(" . "), QStringLiteral("[Snack]")};
    EXPECT_EQ(BuildWordIndex(names), (QStringList{QStringLiteral("Bread"), QStringLiteral("Bread  rye"),
                                                  QStringLiteral("bread"), QStringLiteral("Semi skim milk"),
                                                  QStringLiteral("Snack")}));
}

TEST(OlderListRulesTable, ValueColumnEdgesGainOneWithTheBorder)
{
    // The left edge is the sum of the first four widths, 0 + 2880 + 1440 + 0 = 4320, and the right
    // edge adds the three of 750 to reach 6570. The border shifts both edges by one, so the
    // distance between them stays 2250.
    const std::vector<int32_t> widths{0, 2880, 1440, 0, 750, 750, 750};
    EXPECT_EQ(NutrientColLeft(widths, false), 4320);
    EXPECT_EQ(NutrientColLeft(widths, true), 4321);
    EXPECT_EQ(NutrientColRight(widths, false), 6570);
    EXPECT_EQ(NutrientColRight(widths, true), 6571);
}

TEST(OlderListRulesTable, OnlyAHitRowWithADatabaseHasAComposition)
{
    // The row must lie above 0 and below the row count, so with a count of 5 row 5 is already
    // outside. The last case has a valid row but no database.
    EXPECT_TRUE(ComposesCurrentRow(1, 5, true));
    EXPECT_FALSE(ComposesCurrentRow(0, 5, true));
    EXPECT_FALSE(ComposesCurrentRow(5, 5, true));
    EXPECT_FALSE(ComposesCurrentRow(1, 5, false));
}

} // namespace the_older_list_groups_hits_and_asks_about_them_test
