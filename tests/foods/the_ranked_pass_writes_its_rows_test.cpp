// The ranked pass writing a list: tiers best first and "." names last, the
// limits on the weaker tiers (with keyword groups above them too), showing all,
// input polled every 100 names or rows, and lists beyond 32,767 names.
#include "FoodSearchFakes.h"

#include <gtest/gtest.h>

namespace the_ranked_pass_writes_its_rows_test {

using FoodSearchFakes::HitList;
using FoodSearchFakes::Names;

// tier1 names "Food, n", tier2 "Food n x", tier3 "Green food n", for the filter "food".
Publics::FoodNameArrays Tiered(int tier1, int tier2, int tier3)
{
    // The weakest tier goes in first, so the list order is the reverse of the rank order and a
    // pass that merely kept the list order would fail.
    QStringList names;
    for (int i = 0; i < tier3; ++i)
        names << QStringLiteral("Green food %1").arg(i);
    for (int i = 0; i < tier2; ++i)
        names << QStringLiteral("Food %1 x").arg(i);
    for (int i = 0; i < tier1; ++i)
        names << QStringLiteral("Food, %1").arg(i);
    // One name that "food" does not find. It shows up as the difference between a filtered and a
    // blank search: 80 hits against 81 names in StepsInOrder.
    names << QStringLiteral("Bread");
    return Names(names);
}

// What a test needs to know of a run. The flag starts as true so that an uninterrupted pass has to
// clear it.
struct Pass {
    bool interrupted = true;
    std::vector<int32_t> tierOfRow; // from row 1; 0 a group row
};

// Runs the pass, then works out the tier of each row from how its name begins instead of asking
// the engine, so the engine's ranking is checked from outside. This holds for names made by Tiered
// and the filter "food"; with other names the tiers it reports mean nothing.
Pass RunPass(const Publics::FoodNameArrays &arrays, HitList &hits, const QString &filter,
         FoodSearch::RankedSearchOptions options = {})
{
    Pass pass;
    FoodSearch::SearchAndRank(arrays, filter, options, hits, pass.interrupted);
    // Row 0 is the heading and is skipped.
    for (size_t r = 1; r < hits.rows.size(); ++r) {
        const int32_t position = hits.rows[r];
        // Group rows carry the negative value -2, which is no index into the names, so the lookup
        // is made for positive positions alone.
        const QString name = position > 0 ? arrays.names.at(position) : QString();
        // A row that is neither a known name nor a group becomes -1, a value no expected list
        // contains, so a stray row such as "Bread" fails the comparison.
        pass.tierOfRow.push_back(name.startsWith(QLatin1String("Food,"))      ? 1
                                 : name.startsWith(QLatin1String("Food "))    ? 2
                                 : name.startsWith(QLatin1String("Green"))    ? 3
                                 : position == -2                             ? 0
                                                                              : -1);
    }
    return pass;
}

// Spells out runs of equal tiers: {{1, 30}, {2, 40}} becomes thirty 1s followed by forty 2s.
std::vector<int32_t> Rows(std::initializer_list<std::pair<int32_t, int32_t>> runs)
{
    std::vector<int32_t> rows;
    for (const auto &[tier, count] : runs)
        rows.insert(rows.end(), size_t(count), tier);
    return rows;
}

TEST(RankedPass, WeakerTiersStartOnlyWhileTheListIsShort)
{
    struct Limit {
        int tier1, tier2, tier3;
        bool showAll;
        std::vector<int32_t> rows;
    };
    // The limit is tested before a tier starts, not while it is written. After 48 hits the second
    // tier still starts and is written in full, giving 53 rows and shutting out the third; after
    // 49 it does not start. The first tier has no such limit here, as the 120 rows show, and a
    // third tier with nothing above it is written whole.
    const std::vector<Limit> limits = {
        {30, 40, 10, false, Rows({{1, 30}, {2, 40}})},
        {49, 5, 5, false, Rows({{1, 49}})},
        {48, 5, 5, false, Rows({{1, 48}, {2, 5}})},
        {30, 40, 10, true, Rows({{1, 30}, {2, 40}, {3, 10}})},
        {5, 5, 5, false, Rows({{1, 5}, {2, 5}, {3, 5}})},
        {0, 0, 60, false, Rows({{3, 60}})},
        {120, 0, 3, false, Rows({{1, 120}})},
    };
    for (const Limit &l : limits) {
        const auto arrays = Tiered(l.tier1, l.tier2, l.tier3);
        HitList hits(arrays);
        FoodSearch::RankedSearchOptions options;
        options.showAll = l.showAll;
        const Pass pass = RunPass(arrays, hits, QStringLiteral("food"), options);
        EXPECT_FALSE(pass.interrupted);
        EXPECT_EQ(pass.tierOfRow, l.rows) << l.tier1 << "/" << l.tier2 << "/" << l.tier3;
        // The first row count set makes room for every hit found plus the heading, before the
        // limits have their say: 30 + 40 + 10 + 1 = 81.
        EXPECT_EQ(hits.log.filter(QStringLiteral("rows ")).first(),
                  QStringLiteral("rows %1").arg(l.tier1 + l.tier2 + l.tier3 + 1));
        // Afterwards the list is cut to the rows really written, 71 in the same example, so no
        // empty rows stay at the end.
        EXPECT_EQ(hits.RowCount(), int32_t(l.rows.size()) + 1);
    }
}

TEST(RankedPass, StepsInOrder)
{
    const auto arrays = Tiered(30, 40, 10);
    HitList hits(arrays);
    RunPass(arrays, hits, QStringLiteral("food"));
    // Rows are written between "redraw off" and "redraw on", and the closing "rows 71" trims the
    // room made for 81. The single poll is the one before writing, since 81 names do not reach the
    // hundred that makes the scan poll.
    EXPECT_EQ(hits.log, QStringList({"clear key", "refresh", "poll", "rows 81", "redraw off", "redraw on",
                                     "select first", "rows 71"}));
    EXPECT_EQ(hits.baseQName, QString());

    HitList blank(arrays);
    RunPass(arrays, blank, QString());
    // A blank filter lists all 81 names, so the 82 rows set at first are already right and no
    // trimming follows. It also runs without the early refresh.
    EXPECT_EQ(blank.log, QStringList({"clear key", "poll", "rows 82", "redraw off", "redraw on", "select first"}));
}

// The dot orders names inside one tier and does not move them below weaker tiers: ".Salad, hidden"
// still stands above "Green salad", while ".My salad" comes after "Egg salad".
TEST(RankedPass, DotNamesComeLastInTheirTier)
{
    const auto arrays = Names({".My salad", "Green salad", "Salad, mine", ".Salad, hidden", "Egg salad", ".Zest"});
    HitList hits(arrays);
    RunPass(arrays, hits, QStringLiteral("salad"));
    EXPECT_EQ(hits.HitNames(),
              QStringList({"Salad, mine", ".Salad, hidden", "Green salad", "Egg salad", ".My salad"}));
    HitList blank(arrays);
    // A filter of spaces counts as blank, so every name is listed. Names without a dot come first,
    // and both groups keep the order of the list.
    RunPass(arrays, blank, QStringLiteral("  "));
    EXPECT_EQ(blank.HitNames(), QStringList({"Green salad", "Salad, mine", "Egg salad", ".My salad", ".Salad, hidden",
                                             ".Zest"}));
}

TEST(RankedPass, InputIsPolledEveryHundredNames)
{
    struct Poll {
        int names;
        const char *filter;
        int polls; // with no input pending: the scan's polls and the one before writing
    };
    // "zzz" finds nothing, so its polls are one per full hundred scanned plus the one before
    // writing: 200 names give 2 + 1 = 3. The blank filter writes its names too, so 100 names give
    // one poll in the scan, one before writing and one at the hundredth row.
    const std::vector<Poll> cases = {{99, "zzz", 1}, {100, "zzz", 2}, {199, "zzz", 2}, {200, "zzz", 3},
                                     {99, "", 1},    {100, "", 3}};
    for (const Poll &c : cases) {
        QStringList names;
        for (int i = 0; i < c.names; ++i)
            names << QStringLiteral("Food %1").arg(i);
        const auto arrays = Names(names);
        HitList hits(arrays);
        bool interrupted = true;
        FoodSearch::SearchAndRank(arrays, QString::fromUtf8(c.filter), {}, hits, interrupted);
        EXPECT_FALSE(interrupted);
        EXPECT_EQ(hits.polls, c.polls) << c.names << " '" << c.filter << "'";
    }
}

TEST(RankedPass, PendingInputStopsThePass)
{
    QStringList hundred, ninetyNine;
    for (int i = 0; i < 100; ++i)
        hundred << QStringLiteral("Food, %1").arg(i);
    ninetyNine = hundred.mid(0, 99);
    const auto big = Names(hundred);
    const auto small = Names(ninetyNine);

    // During the scan: the rows stay as they were, drawing is on again.
    HitList during(big);
    // Stands for a list left by an earlier search, so that an untouched list can be told from an
    // emptied one.
    during.rows = {-1, 7, 8};
    // The callback gets the running number of the poll and answers whether input is waiting.
    during.interruptAt = [](int32_t poll) { return poll == 1; };
    EXPECT_TRUE(RunPass(big, during, QStringLiteral("food")).interrupted);
    EXPECT_EQ(during.rows, std::vector<int32_t>({-1, 7, 8}));
    EXPECT_EQ(during.log, QStringList({"clear key", "refresh", "poll", "redraw on"}));

    // 99 names are never polled by the scan; the check before writing still is.
    HitList before(small);
    before.rows = {-1, 7, 8};
    before.interruptAt = [](int32_t poll) { return poll == 1; };
    EXPECT_TRUE(RunPass(small, before, QStringLiteral("food")).interrupted);
    EXPECT_EQ(before.rows, std::vector<int32_t>({-1, 7, 8}));
    // The pass stops before any row count is set, which is why the earlier rows survive.
    EXPECT_EQ(before.log, QStringList({"clear key", "refresh", "poll"}));

    // While writing: the list is cut after the last row written.
    QStringList many;
    for (int i = 0; i < 250; ++i)
        many << QStringLiteral("Food, %1").arg(i);
    const auto arrays = Names(many);
    HitList writing(arrays);
    writing.interruptAt = [](int32_t poll) { return poll == 4; }; // 2 scan polls, 1 before writing, 1 at row 100
    EXPECT_TRUE(RunPass(arrays, writing, QStringLiteral("food")).interrupted);
    // The heading and the 100 rows written remain of the 251 rows there was room for.
    EXPECT_EQ(writing.RowCount(), 101);
    EXPECT_EQ(writing.hitRowsWritten, 100);
    // One refresh at the start and one on the way, the latter before the input stopped the
    // writing.
    EXPECT_EQ(writing.log.count(QStringLiteral("refresh")), 2);
}

TEST(RankedPass, TheListRefreshesOnceWhenRowHundredIsReached)
{
    // The heading counts towards the hundred here: 99 names and the heading fill it, 98 do not.
    // The polling while writing counts names without the heading, so the two fall one row apart.
    for (const auto &[count, refreshes] : std::vector<std::pair<int, int>>{{98, 1}, {99, 2}, {250, 2}}) {
        const auto arrays = Tiered(count, 0, 0);
        HitList hits(arrays);
        RunPass(arrays, hits, QStringLiteral("food"));
        EXPECT_EQ(hits.log.count(QStringLiteral("refresh")), refreshes) << count;
    }
}

TEST(RankedPass, KeywordGroupsStandAboveTheTiers)
{
    struct Groups {
        int groups;
        bool showAll;
        std::vector<int32_t> rows;
    };
    // Groups use up the room of the tiers, and here even the first tier is held back, which hits
    // alone do not do. Showing all lifts this limit as well, and keywords switched on with no
    // groups to show leave the usual tiers.
    const std::vector<Groups> cases = {
        {19, false, Rows({{0, 19}, {1, 5}, {2, 5}, {3, 5}})},
        // Twenty or more groups: no tier starts, the weakest included.
        {25, false, Rows({{0, 25}})},
        {25, true, Rows({{0, 25}, {1, 5}, {2, 5}, {3, 5}})},
        {0, false, Rows({{1, 5}, {2, 5}, {3, 5}})},
    };
    for (const Groups &c : cases) {
        const auto arrays = Tiered(5, 5, 5);
        HitList hits(arrays);
        hits.groupCount = c.groups;
        FoodSearch::RankedSearchOptions options;
        options.showKeyWords = true;
        options.showAll = c.showAll;
        const Pass pass = RunPass(arrays, hits, QStringLiteral("food"), options);
        EXPECT_EQ(pass.tierOfRow, c.rows) << c.groups << (c.showAll ? " all" : "");
    }
}

TEST(RankedPass, NoHitsWithKeywordsOnKeepsTheFilterAsBaseName)
{
    const auto arrays = Tiered(1, 1, 1);
    HitList hits(arrays);
    // Groups are on offer, yet the list ends with the heading alone: a search without hits writes
    // no group rows.
    hits.groupCount = 3;
    FoodSearch::RankedSearchOptions options;
    options.showKeyWords = true;
    RunPass(arrays, hits, QStringLiteral("  Zebra cake "), options);
    // The filter is kept trimmed but with its capitals as typed.
    EXPECT_EQ(hits.baseQName, QStringLiteral("Zebra cake"));
    EXPECT_EQ(hits.RowCount(), 1);
    HitList off(arrays);
    RunPass(arrays, off, QStringLiteral("zebra"));
    EXPECT_EQ(off.baseQName, QString());
}

// Positions above 32,767 have to survive in each part of the pass: the scan, the written rows and
// the left-out document.
TEST(RankedPass, FortyThousandNamesAreSearchedToTheLast)
{
    QStringList names;
    // Counting from 1 makes the number in the name equal to its position, and the 39,999 foods put
    // the zucchini at position 40,000.
    for (int i = 1; i < 40000; ++i)
        names << QStringLiteral("Food, %1").arg(i);
    names << QStringLiteral("Zucchini, the last");
    const auto arrays = Names(names);
    FoodSearch::RankedSearchOptions options;
    options.showAll = true;

    HitList all(arrays);
    RunPass(arrays, all, QString(), options);
    ASSERT_EQ(all.RowCount(), 40001);
    EXPECT_EQ(all.rows[40000], 40000);
    EXPECT_EQ(all.HitNames().last(), QStringLiteral("Zucchini, the last"));

    HitList last(arrays);
    RunPass(arrays, last, QStringLiteral("zucchini"), options);
    ASSERT_EQ(last.RowCount(), 2);
    EXPECT_EQ(last.rows[1], 40000);
    EXPECT_TRUE(last.log.contains(QStringLiteral("select first")));

    FoodSearch::SearchScope scope;
    scope.excludeDocId = 40000;
    FoodSearch::RankedTiers tiers;
    FoodSearch::RankEntries(arrays, QStringLiteral("zucchini"), scope, tiers);
    // The name would stand in the first tier for this filter, so an empty tier shows that the
    // scope compared the full position.
    EXPECT_TRUE(tiers.tier[0].empty());
}

// The same arrays object is changed between searches, so anything the engine remembers about it
// has to be dropped when its contents change, not merely when another object is passed.
TEST(RankedPass, AChangedListIsSearchedAsItIsNow)
{
    auto arrays = Names({"Apple, raw", "Pear, raw", "Plum, raw"});
    HitList first(arrays);
    RunPass(arrays, first, QStringLiteral("raw"));
    EXPECT_EQ(first.HitNames().size(), 3);

    // Changes one name in place, so the list keeps its length and a check of the size alone would
    // miss it.
    arrays.names[2] = QStringLiteral("Quince, RAW");
    HitList changed(arrays);
    RunPass(arrays, changed, QStringLiteral("quince"));
    EXPECT_EQ(changed.HitNames(), QStringList({"Quince, RAW"}));

    // The empty text fills index 0, which holds no food because positions count from 1.
    arrays.names = QStringList({QString(), QStringLiteral("Kiwi")});
    HitList replaced(arrays);
    RunPass(arrays, replaced, QStringLiteral("k"));
    EXPECT_EQ(replaced.HitNames(), QStringList({"Kiwi"}));

    // Growing the list must be noticed too. "Kale" comes after "Kiwi" because names of one tier
    // keep list order and are not sorted by letter.
    arrays.names.append(QStringLiteral("Kale"));
    arrays.status.push_back(0);
    arrays.keys.append(QStringLiteral("9"));
    HitList appended(arrays);
    RunPass(arrays, appended, QStringLiteral("k"));
    EXPECT_EQ(appended.HitNames(), QStringList({"Kiwi", "Kale"}));
}

} // namespace the_ranked_pass_writes_its_rows_test
