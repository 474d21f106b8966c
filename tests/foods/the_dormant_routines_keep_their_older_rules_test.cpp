// The routines the food search list keeps without a caller: the older search
// that lists names beginning with the first word before the rest, its "-" and
// "/" forms, its order and interruption; the brand question; the keyword-set
// test; and the two small text tests.
#include "FoodSearchFakes.h"

#include "common/diagnostics/DebugMod.h"
#include "foods/DormantSearch.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace the_dormant_routines_keep_their_older_rules_test {

using FoodSearchFakes::HitList;
using FoodSearchFakes::Names;

// A hit list that also logs each written row, to see where the repaint falls.
class RowLoggingList : public HitList {
public:
    using HitList::HitList;
    // The base stores the row before the entry is logged, and both write to the same inherited
    // log. One list therefore shows the order of row writes against entries such as "refresh".
    void WriteHitRow(int32_t row, int32_t position) override
    {
        HitList::WriteHitRow(row, position);
        log << QStringLiteral("row %1").arg(row);
    }
};

// Names with folders and sources: "Aus" folders, "AUSNUT" sources, others "UK".
struct Food {
    const char *name;
    const char *folder;
    const char *source;
    // Compared with the scope's excludeStatus: with 4 there, "Bread rolls" and "Apple, raw" drop
    // out of a search that names no source.
    int32_t status;
};

// Builds the eight names that the cases below search. The expected rows depend on the order of
// this table as well as on its texts, so a new entry belongs at the end, and every case it matches
// then needs it too.
Publics::FoodNameArrays Kitchen()
{
    const Food foods[] = {
        {"Bread, white", "Aus foods", "", 0},       // key 1
        {"Banana bread", "UK", "", 0},              // key 2
        {"Bread rolls", "UK", "AUSNUT", 4},         // key 3: status 4
        {"Breadcrumbs", "UK", "UK", 0},             // key 4
        {".Bread, old entry", "UK", "", 0},         // key 5
        {"Bread, rye", "UK", "", 0},                // key 6: excluded below
        {"Apple, raw", "Aus foods", "", 4},         // key 7
        {"Toast, bread, white", "Australia", "", 0} // key 8
    };
    QStringList names;
    std::vector<int32_t> status;
    for (const Food &f : foods) {
        names << QString::fromUtf8(f.name);
        status.push_back(f.status);
    }
    Publics::FoodNameArrays arrays = Names(names, status);
    // Position 0 of the arrays holds no food, so entry i of the table lands at i + 1: "Bread,
    // white" is foods[0] but key 1, and "Toast, bread, white" is foods[7] but key 8. Without the
    // shift each folder and source would belong to the name after its own.
    for (qsizetype i = 0; i < names.size(); ++i) {
        arrays.folders[i + 1] = QString::fromUtf8(foods[i].folder);
        arrays.dataSources[i + 1] = QString::fromUtf8(foods[i].source);
    }
    return arrays;
}

struct SearchCase {
    const char *text;
    // The hit names from top to bottom, without the header row.
    QStringList rows;
};

TEST(TheTwoTierSearch, ListsNamesBeginningWithTheFirstWordFirst)
{
    const Publics::FoodNameArrays arrays = Kitchen();
    FoodSearch::SearchScope scope;
    // Status 4 hides keys 3 and 7, and document 6 hides "Bread, rye". Both stay hidden only while
    // the text names no source.
    scope.excludeStatus = 4;
    scope.excludeDocId = 6;
    // For "bread" the first tier takes keys 1 and 4, since 3 has status 4 and 6 is excluded. The
    // second tier adds 2 and 8, and the dot name 5 closes the list. With "/aus" a folder or a
    // source beginning with "aus" in any case is enough: keys 1, 7 and 8 match by folder, key 3 by
    // its source "AUSNUT". The "-" has no effect beside a source, so "Toast, bread, white" is
    // listed there as well.
    const SearchCase cases[] = {
        // Names that begin with the word, then those holding it at a word start.
        {"bread", {"Bread, white", "Breadcrumbs", "Banana bread", "Toast, bread, white", ".Bread, old entry"}},
        // Only names that begin with the word.
        {"-bread", {"Bread, white", "Breadcrumbs"}},
        // A source restriction takes the place of the status test.
        {"bread /aus", {"Bread, white", "Bread rolls", "Toast, bread, white"}},
        {"-bread /aus", {"Bread, white", "Bread rolls", "Toast, bread, white"}},
        // Every name of the source, in list order, whatever its status and key.
        {"/aus", {"Bread, white", "Bread rolls", "Apple, raw", "Toast, bread, white"}},
        // Everything the status and the excluded key let through, dot names last.
        {"", {"Bread, white", "Banana bread", "Breadcrumbs", "Toast, bread, white", ".Bread, old entry"}},
        {"BREAD WHITE", {"Bread, white", "Toast, bread, white"}},
    };
    for (const SearchCase &c : cases) {
        HitList list(arrays);
        // Starts as true so that the check below fails unless the search itself clears it.
        bool cancelled = true;
        FoodSearch::TwoTierSearch(arrays, QString::fromUtf8(c.text), scope, list, cancelled);
        EXPECT_FALSE(cancelled) << c.text;
        EXPECT_EQ(list.HitNames(), c.rows) << c.text;
        // The extra row is the header at row 0, which a search leaves in place.
        EXPECT_EQ(list.RowCount(), c.rows.size() + 1) << c.text;
    }
}

TEST(TheTwoTierSearch, RepaintsOnceAfterTheNinetyNinthRow)
{
    QStringList names;
    for (int i = 1; i <= 150; ++i)
        names << QStringLiteral("Food %1").arg(i);
    const auto arrays = Names(names);
    RowLoggingList list(arrays);
    bool cancelled = false;
    // An empty text and a default scope let every name through, so the 150 names fill rows 1 to
    // 150 below the header.
    FoodSearch::TwoTierSearch(arrays, QString(), {}, list, cancelled);
    EXPECT_EQ(list.RowCount(), 151);
    // Exactly one repaint is expected although the list goes on to row 150, so it must not be
    // repeated for later rows.
    EXPECT_EQ(list.log.count(QStringLiteral("refresh")), 1);
    const qsizetype refresh = list.log.indexOf(QStringLiteral("refresh"));
    // The neighbours of the "refresh" entry fix its place: row 99 is already written and row 100
    // is not.
    EXPECT_EQ(list.log.at(refresh - 1), QStringLiteral("row 99"));
    EXPECT_EQ(list.log.at(refresh + 1), QStringLiteral("row 100"));
}

TEST(TheTwoTierSearch, PendingInputStopsItBeforeAnyRowIsWritten)
{
    // With 450 names and a look for input at every 100th position, a full pass polls four times.
    // Polls 1 to 4 belong to the first pass, 5 to 8 to the second, and 9 onwards to the writing of
    // rows. The three poll numbers below are chosen from this, so a change to the number of names
    // moves them to other stages.
    QStringList names;
    for (int i = 1; i <= 450; ++i)
        names << QStringLiteral("Apple %1").arg(i);
    const auto arrays = Names(names);
    {
        // The first pass stops at position 100.
        HitList list(arrays);
        list.interruptAt = [](int32_t poll) { return poll == 1; };
        bool cancelled = false;
        FoodSearch::TwoTierSearch(arrays, QStringLiteral("apple"), {}, list, cancelled);
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(list.polls, 1);
        // Only the header is left: the search had not yet made room for any hits.
        EXPECT_EQ(list.RowCount(), 1);
        EXPECT_EQ(list.hitRowsWritten, 0);
    }
    {
        // The second pass switches drawing back on as it stops.
        HitList list(arrays);
        list.interruptAt = [](int32_t poll) { return poll == 5; };
        bool cancelled = false;
        FoodSearch::TwoTierSearch(arrays, QStringLiteral("apple"), {}, list, cancelled);
        EXPECT_TRUE(cancelled);
        // Drawing has to be on again on this early way out too, or the list would stay unpainted
        // after a cancelled search.
        EXPECT_EQ(list.log.last(), QStringLiteral("redraw on"));
        EXPECT_EQ(list.hitRowsWritten, 0);
    }
    {
        // While writing, the rows not yet written stay as they were.
        HitList list(arrays);
        list.interruptAt = [](int32_t poll) { return poll == 10; };
        bool cancelled = false;
        FoodSearch::TwoTierSearch(arrays, QStringLiteral("apple"), {}, list, cancelled);
        EXPECT_TRUE(cancelled);
        // All 450 rows are made before the first is filled, so the count is already 451 with the
        // header. Poll 9 comes at the 100th written row and poll 10 at the 200th, which is where
        // writing ends.
        EXPECT_EQ(list.RowCount(), 451);
        EXPECT_EQ(list.hitRowsWritten, 200);
    }
}

TEST(TheTwoTierSearch, SearchesToTheEndOfAListLongerThanSixteenBitPositions)
{
    QStringList names;
    // Gives 39999 names, so that "Zucchini, raw" stands at position 40000, beyond 32767, the
    // largest value of a signed 16-bit integer.
    for (int i = 1; i < 40000; ++i)
        names << QStringLiteral("Food %1").arg(i);
    names << QStringLiteral("Zucchini, raw");
    const auto arrays = Names(names);
    HitList list(arrays);
    bool cancelled = false;
    FoodSearch::TwoTierSearch(arrays, QStringLiteral("zucchini"), {}, list, cancelled);
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(list.RowCount(), 2);
    // The rows hold positions in the name list. A position narrowed to 16 bits on its way here
    // would show as a wrong or negative number.
    EXPECT_EQ(list.rows[1], 40000);
    EXPECT_EQ(list.HitNames(), QStringList{QStringLiteral("Zucchini, raw")});

    // The first search tests a single far hit; this one also needs a row count above 32767, with
    // 40000 hits and the header.
    HitList everything(arrays);
    FoodSearch::TwoTierSearch(arrays, QString(), {}, everything, cancelled);
    ASSERT_EQ(everything.RowCount(), 40001);
    EXPECT_EQ(everything.rows.back(), 40000);
}

TEST(TheTwoTierSearch, ReportsAMissingNameListAndADeveloperModeDisagreement)
{
    {
        // Arrays without any names are reported and treated as a finished search with no hits:
        // cancelled is cleared and the header stays.
        const Publics::FoodNameArrays none;
        HitList list(none);
        bool cancelled = true;
        TestSupport::ExpectReports reports;
        FoodSearch::TwoTierSearch(none, QStringLiteral("bread"), {}, list, cancelled);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(list.RowCount(), 1);
        ASSERT_EQ(reports.Count(), 1);
        // Only the end of the signature is compared, so whatever stands before the identifier may
        // change without breaking the test.
        EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("A-FL991")));
    }
    // "cherries" passes the pattern test through its synonym but not the word-start test.
    const auto arrays = Names({QStringLiteral("Bread, cherry"), QStringLiteral("Bread, cherries")});
    HitList list(arrays);
    bool cancelled = false;
    // The disagreement between the two tests is checked with this global switch on, so it is set
    // just for the one call.
    DebugMod::DeveloperMode = true;
    {
        TestSupport::ExpectReports reports;
        FoodSearch::TwoTierSearch(arrays, QStringLiteral("bread cherries"), {}, list, cancelled);
        // Switched off before the assertions, because a failing ASSERT leaves the test at once and
        // would leave the mode on for the tests that run after it.
        DebugMod::DeveloperMode = false;
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("A-FL0490309")));
    }
    // The report does not change the result: "Bread, cherry" passes the pattern test only, so it
    // is not listed.
    EXPECT_EQ(list.HitNames(), QStringList{QStringLiteral("Bread, cherries")});
}

struct BrandCase {
    const char *filter;
    const char *header;
    QStringList keywords;
    const char *text;
    // False when the filter has no comma or there are no keywords, even though a text is returned
    // in both cases.
    bool question;
    QStringList left; // the keywords after the question
};

TEST(TheBrandQuestion, AsksForTheBrandWhenTheKeywordsOfferOne)
{
    // An exact "Brand..." is taken out of the keywords and asked about first. The keywords lose
    // their own commas in the sentence, so "white," and "rye" read "white, rye or something else".
    // Two keywords give the short "was it", while four or five give "what kind was it?" with the
    // list in brackets. The filter "Bread,white," is spoken from its last term to its first, as
    // "white bread".
    const BrandCase cases[] = {
        {"Bread,",
         "",
         {"Brand...", "white,", "rye"},
         "For the bread do you know the brand? If No: Was it white, rye or something else?",
         true,
         {"white,", "rye"}},
        // Found whatever its case.
        {"Bread,",
         "",
         {"BRAND...", "white,", "rye"},
         "For the bread do you know the brand? If No: Was it white, rye or something else?",
         true,
         {"white,", "rye"}},
        // "Brand...," is named like any keyword and stays.
        {"Bread,",
         "",
         {"Brand...,", "white,", "wholemeal", "rye", "multigrain,"},
         "For the bread do you know the brand? If No: What kind was it? (Was it brand..., white, wholemeal, rye or "
         "something else?)",
         true,
         {"Brand...,", "white,", "wholemeal", "rye", "multigrain,"}},
        {"Bread,white,",
         "",
         {"sliced", "toasted", "thick,", "thin"},
         "For the white bread what kind was it? (Was it sliced, toasted, thick, thin or something else?)",
         true,
         {"sliced", "toasted", "thick,", "thin"}},
        {"Bread,", "", {"white,", "rye"}, "For the bread was it white, rye or something else?", true, {"white,", "rye"}},
        // Without a comma the question is still worded, with the header prompt.
        {"bread",
         "Breakfast",
         {"white,", "rye"},
         "For the bread at breakfast was that white, rye or something else?",
         false,
         {"white,", "rye"}},
        {"Bread,", "", {}, "Was that...", false, {}},
    };
    for (const BrandCase &c : cases) {
        // The routine removes the brand entry through the pointer it is given, so each case works
        // on a copy and the changed list is compared afterwards.
        QStringList keywords = c.keywords;
        const FoodSearch::ProbePrompt prompt = FoodSearch::BrandProbeQuestion(
            &keywords, QString::fromUtf8(c.filter), QString::fromUtf8(c.header), QString());
        EXPECT_EQ(prompt.text, QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(prompt.isQuestion, c.question) << c.text;
        EXPECT_EQ(keywords, c.left) << c.text;
    }
    // A null list differs from an empty one: the fourth argument comes back unchanged as the text,
    // where an empty list gives "Was that...".
    const FoodSearch::ProbePrompt none =
        FoodSearch::BrandProbeQuestion(nullptr, QStringLiteral("Bread,"), QString(), QStringLiteral("Not found."));
    EXPECT_EQ(none.text, QStringLiteral("Not found."));
    EXPECT_FALSE(none.isQuestion);
}

TEST(TheKeywordSetTest, FindsTheControlsNameWithOrWithoutItsLastComma)
{
    // One keyword is stored without a comma and one with it, so both ways of matching are tried.
    const QStringList keywords{QStringLiteral("white"), QStringLiteral("Rye,")};
    EXPECT_TRUE(FoodSearch::IsNameKeyword(QStringLiteral("white"), keywords));
    // Not in the list as written; it is found once its last comma is dropped.
    EXPECT_TRUE(FoodSearch::IsNameKeyword(QStringLiteral("white,"), keywords));
    EXPECT_TRUE(FoodSearch::IsNameKeyword(QStringLiteral("Rye,"), keywords));
    // Case counts unless the caller asks otherwise, so "rye," misses "Rye," here and finds it in
    // the next call.
    EXPECT_FALSE(FoodSearch::IsNameKeyword(QStringLiteral("rye,"), keywords));
    EXPECT_TRUE(FoodSearch::IsNameKeyword(QStringLiteral("rye,"), keywords, Qt::CaseInsensitive));
    EXPECT_FALSE(FoodSearch::IsNameKeyword(QStringLiteral("brown"), keywords));
    // A name of blanks only is reported as well as refused, unlike a name that is merely absent,
    // such as "brown".
    TestSupport::ExpectReports reports;
    EXPECT_FALSE(FoodSearch::IsNameKeyword(QStringLiteral("  "), keywords));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("A-FL4873847")))
        << reports.Signatures().first().toStdString();
}

TEST(TheTextTests, SingularFormAndLeadingColonOrDot)
{
    // Just the final "s" is cut, with no knowledge of spelling: "cherries" becomes "cherrie", not
    // "cherry". Four-letter words such as "peas" and "OATS" keep theirs, and the case of the rest
    // is untouched.
    const std::pair<const char *, const char *> singular[] = {
        {"apples", "apple"}, {"GRAPES", "GRAPE"}, {"cherries", "cherrie"}, {"peas", "peas"},
        {"bread", "bread"},  {"OATS", "OATS"},    {"", ""},
    };
    for (const auto &[text, expected] : singular)
        EXPECT_EQ(FoodSearch::SingularForm(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
    // Empty text counts as beginning with a colon or dot, so a true result does not promise that
    // there is a first character to read.
    const std::pair<const char *, bool> leading[] = {{".Bread", true}, {":x", true}, {"Bread", false}, {"", true}};
    for (const auto &[text, expected] : leading)
        EXPECT_EQ(FoodSearch::BeginsWithColonOrDot(QString::fromUtf8(text)), expected) << text;
}

} // namespace the_dormant_routines_keep_their_older_rules_test
