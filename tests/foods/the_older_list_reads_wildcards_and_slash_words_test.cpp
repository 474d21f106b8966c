// The older food search list's reading of a filter through the one search
// engine: "?", "#" and "*" as wildcards ("[" still literal), every "/" word set
// aside, a filter of "/" words alone listing foods by source, and lists far
// beyond 32,767 names written to their last name.
#include "FoodSearchFakes.h"

#include <gtest/gtest.h>

namespace the_older_list_reads_wildcards_and_slash_words_test {

using FoodSearchFakes::HitList;
using FoodSearchFakes::Names;

// Turns on the older list's reading and leaves every other option at its default. It is also the
// default argument of Search below, so a test that wants the current list's reading has to pass {}
// itself.
FoodSearch::RankedSearchOptions Older()
{
    FoodSearch::RankedSearchOptions options;
    options.olderListRules = true;
    return options;
}

// Runs a whole pass over the arrays and returns the names it listed, sorted without regard to
// case. Sorting drops the rank order on purpose of comparison: callers check which names are
// found, while the tests of order read HitNames() directly.
QStringList Search(const Publics::FoodNameArrays &arrays, const QString &filter,
                   FoodSearch::RankedSearchOptions options = Older())
{
    HitList hits(arrays);
    // Starts as true so that the check after the pass proves SearchAndRank cleared it.
    bool interrupted = true;
    FoodSearch::SearchAndRank(arrays, filter, options, hits, interrupted);
    EXPECT_FALSE(interrupted);
    QStringList names = hits.HitNames();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The names are built on the first call and shared by const reference from then on, so a test that
// needs sources or statuses builds its own arrays.
const Publics::FoodNameArrays &Kitchen()
{
    // Several names are near misses for one another: "Vitamin Bx" and "Vitamin C" must stay out of
    // "vitamin b#", "ab" must stay out of "a[b", and "Ri?e literal" is the one name holding a
    // typed "?".
    static const Publics::FoodNameArrays names = Names(
        {QStringLiteral("Rice, white, boiled"), QStringLiteral("Rice"), QStringLiteral("Ride-on mower"),
         QStringLiteral("Brown rice"), QStringLiteral("Vitamin B1 tablet"), QStringLiteral("Vitamin B6 tablet"),
         QStringLiteral("Vitamin Bx"), QStringLiteral("Vitamin C"), QStringLiteral("a[b"), QStringLiteral("ab"),
         QStringLiteral("Ri?e literal"), QStringLiteral("Bread, white"), QStringLiteral("Buttermilk"),
         QStringLiteral("Milk, cow")});
    return names;
}

TEST(OlderListFilter, WildcardsMatchAsTheOlderListReadsThem)
{
    // "?" takes one character of any kind, so "ri?e" reaches "Ride-on mower" and also the "?" in
    // "Ri?e literal"; "#" takes a digit, which leaves "Vitamin Bx" out. A leading "*" lifts the
    // need to start a word, so "*m?lk" finds "Buttermilk". A leading "-" ties the term to the
    // start of the name, so "-r?ce" leaves "Brown rice" out, and it still works with a wildcard
    // behind it.
    const struct Case {
        const char *filter;
        QStringList found;
    } cases[] = {
        {"ri?e", {"Brown rice", "Rice", "Rice, white, boiled", "Ri?e literal", "Ride-on mower"}},
        {"vitamin b#", {"Vitamin B1 tablet", "Vitamin B6 tablet"}},
        {"a[b", {"a[b"}},
        // A word starting with "b", then anything, then a "d".
        {"b*d", {"Bread, white", "Rice, white, boiled"}},
        {"*m?lk", {"Buttermilk", "Milk, cow"}},
        {"-r?ce", {"Rice", "Rice, white, boiled"}},
    };
    for (const Case &c : cases) {
        QStringList expected = c.found;
        // Sorted the same way as the result of Search, so the order within a table row has no
        // effect.
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(Search(Kitchen(), QString::fromLatin1(c.filter)), expected) << c.filter;
    }
}

TEST(OlderListFilter, TheCurrentListStillTakesPatternCharactersLiterally)
{
    // The empty options leave the older rules off, so the "?" has to stand in the name itself and
    // one name is left of the five the older rules find.
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("ri?e"), {}), QStringList{QStringLiteral("Ri?e literal")});
    EXPECT_TRUE(Search(Kitchen(), QStringLiteral("vitamin b#"), {}).isEmpty());
    // Typing on after a search under the other rules still finds what these rules find.
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("ri?"), {}).size(), 1);
    // The same filter over the same arrays gives 5 names, then 1, as the rules switch. Anything
    // the engine keeps from one search for the next must therefore depend on the rules as well as
    // on the text.
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("ri?e")).size(), 5);
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("ri?e"), {}).size(), 1);
}

// Matching and ranking read the term differently. "ri?e" matches both names as a pattern, but the
// tier is chosen by looking for the typed characters "ri?e", which neither name contains, so even
// the exact-looking "Rice" falls to the weakest tier.
TEST(OlderListFilter, WildcardNamesTakeTheTierOfTheTermAsTyped)
{
    const Publics::FoodNameArrays names = Names({QStringLiteral("Rice"), QStringLiteral("Ricecake")});
    FoodSearch::RankedTiers tiers;
    FoodSearch::RankEntries(names, QStringLiteral("ri?e"), {}, tiers, true);
    EXPECT_TRUE(tiers.tier[0].empty());
    EXPECT_TRUE(tiers.tier[1].empty());
    // Index 2 is the third tier, and the numbers are positions in the name list, which count from
    // 1.
    EXPECT_EQ(tiers.tier[2], (std::vector<int32_t>{1, 2}));
}

// With the last argument true, "/" words are taken out wherever they stand and each one replaces
// the qualifier before it: "rice /abc /de" leaves the term "rice" and the qualifier "de". A "~"
// becomes a space inside one term, so "brown~rice /x white" gives two terms, not three.
TEST(OlderListFilter, EverySlashWordIsSetAsideAndTheLastNamesTheQualifier)
{
    struct Case {
        const char *text;
        QStringList terms;
        const char *qualifier;
    } cases[] = {
        {"rice /abc", {"rice"}, "abc"},
        {"/abc rice", {"rice"}, "abc"},
        {"rice /abc /de", {"rice"}, "de"},
        {"/abc", {}, "abc"},
        {"brown~rice /x white", {"brown rice", "white"}, "x"},
    };
    for (const Case &c : cases) {
        QStringList terms;
        QString qualifier;
        FoodSearch::SplitSearchTerms(QString::fromLatin1(c.text), terms, qualifier, true);
        EXPECT_EQ(terms, c.terms) << c.text;
        EXPECT_EQ(qualifier, QString::fromLatin1(c.qualifier)) << c.text;
    }
    // The current list sets aside a last "/" word only.
    QStringList terms;
    // Without the last argument, "/abc" in front of "rice" stays a term, slash included.
    QString qualifier;
    FoodSearch::SplitSearchTerms(QStringLiteral("/abc rice"), terms, qualifier);
    EXPECT_EQ(terms, (QStringList{QStringLiteral("/abc"), QStringLiteral("rice")}));
}

TEST(OlderListFilter, AQualifierBesideTermsChangesNothing)
{
    const QStringList rice = Search(Kitchen(), QStringLiteral("rice"));
    // Without this guard the comparisons below would also hold if every search came back empty.
    ASSERT_FALSE(rice.isEmpty());
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("rice /abc")), rice);
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("rice /abc /de")), rice);
    EXPECT_EQ(Search(Kitchen(), QStringLiteral("/abc rice")), rice);
}

// The qualifier is compared with the start of a food's folder or data source, in any case. "ABC
// foods", "abcde" and "Abc" match, while "Xabc" does not, which keeps "Fig" out.
TEST(OlderListFilter, AQualifierAloneListsTheFoodsOfMatchingSourcesWhateverTheirStatus)
{
    Publics::FoodNameArrays arrays = Names({QStringLiteral("Apple"), QStringLiteral(".Pear"), QStringLiteral("Plum"),
                                            QStringLiteral("Fig"), QStringLiteral("Kiwi")},
                                           {0, 4, 4, 0, 0});
    arrays.folders[1] = QStringLiteral("ABC foods");
    arrays.dataSources[2] = QStringLiteral("abcde");
    arrays.dataSources[3] = QStringLiteral("Abc");
    arrays.folders[4] = QStringLiteral("Xabc");
    arrays.dataSources[5] = QStringLiteral("ABC");
    FoodSearch::RankedSearchOptions options = Older();
    // Would drop ".Pear" and "Plum", both of status 4, from an ordinary search; a listing by
    // source passes over it.
    options.scope.excludeStatus = 4;
    // The left-out document is a position, here 5 for "Kiwi". Its source "ABC" matches, so this
    // setting alone keeps it off the list.
    options.scope.excludeDocId = 5;
    HitList hits(arrays);
    bool interrupted = true;
    FoodSearch::SearchAndRank(arrays, QStringLiteral("/abc"), options, hits, interrupted);
    // Cache order, "." names after the others; the excluded document stays out.
    EXPECT_EQ(hits.HitNames(), (QStringList{QStringLiteral("Apple"), QStringLiteral("Plum"), QStringLiteral(".Pear")}));

    // Without the older rules a "/" word alone lists everything in scope.
    HitList current(arrays);
    // Here the status mask does apply, so positions 2 and 3 drop out. "Fig" is listed although its
    // source does not match, and "Kiwi" returns because no document is left out.
    FoodSearch::RankedSearchOptions plain;
    plain.scope.excludeStatus = 4;
    FoodSearch::SearchAndRank(arrays, QStringLiteral("/abc"), plain, current, interrupted);
    EXPECT_EQ(current.HitNames(), (QStringList{QStringLiteral("Apple"), QStringLiteral("Fig"), QStringLiteral("Kiwi")}));
}

// 40,500 positions do not fit a signed 16-bit number, so a narrow counter or row value anywhere on
// the way would lose or garble the end of the list.
TEST(OlderListFilter, OverFortyThousandNamesShowingAllListsTheLast)
{
    QStringList names;
    for (int i = 0; i < 40500; ++i)
        names << QStringLiteral("Food %1, raw").arg(i);
    const Publics::FoodNameArrays arrays = Names(names);
    FoodSearch::RankedSearchOptions options = Older();
    options.showAll = true;
    HitList hits(arrays);
    bool interrupted = true;
    FoodSearch::SearchAndRank(arrays, QStringLiteral("f??d"), options, hits, interrupted);
    EXPECT_FALSE(interrupted);
    // Row 0 is the heading row, so 40,500 names make 40,501 rows.
    ASSERT_EQ(hits.rows.size(), size_t(40501));
    EXPECT_EQ(hits.rows.back(), 40500);
    // The names are numbered from 0 and the positions from 1, so position 40,500 holds "Food
    // 40499, raw".
    EXPECT_EQ(arrays.names.at(hits.rows.back()), QStringLiteral("Food 40499, raw"));
}

} // namespace the_older_list_reads_wildcards_and_slash_words_test
