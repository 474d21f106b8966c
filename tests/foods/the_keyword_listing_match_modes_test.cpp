// The passes of the keyword listing: which names each match mode takes, the
// prefix-and-words pass, the order in which one word and several words run
// them (each adding to one list, repeats kept), and input polled every 400
// names.
#include "KeywordListingFakes.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace the_keyword_listing_match_modes_test {

using FoodSearchFakes::Names;
using KeywordListingFakes::NamesAt;

// A poll that reports no waiting input, so a pass given it runs through the whole list. The
// interruption test passes its own counting lambdas instead.
const FoodSearch::InputPoll noInput = [] { return false; };

// Runs a single pass over a fresh hit list and turns the positions it wrote back into names, so
// the expectations read as names in the order the pass found them.
QStringList Matched(const QString &text, int32_t mode, const QStringList &names)
{
    const auto arrays = Names(names);
    std::vector<int32_t> hits;
    // Starts as true so that the check below proves MatchNames sets the flag to false itself; a
    // pass that left it untouched would fail.
    bool interrupted = true;
    FoodSearch::MatchNames(text, mode, arrays.names, hits, noInput, interrupted);
    EXPECT_FALSE(interrupted);
    return NamesAt(arrays, hits);
}

TEST(MatchModes, EachModeTakesTheNamesOfItsTable)
{
    // Each name separates two modes. "Bread" has no comma, so it is an exact name but not a first
    // term. "Breadcrumbs" begins with the word without holding it as a whole term, and
    // "Roll,bread" has it only after a comma. The mixed capitals show that case is ignored.
    const QStringList breads = {QStringLiteral("Bread"), QStringLiteral("Bread,white"), QStringLiteral("BREAD,rye"),
                                QStringLiteral("Breadcrumbs"), QStringLiteral("Roll,bread"), QStringLiteral("Brad,white"),
                                QStringLiteral("bred,x")};
    struct Case {
        const char *text;
        int32_t mode;
        QStringList names;
        QStringList expected;
    };
    // In the typed text "_" takes a blank but not an underscore, so "milk_powder" finds "Milk
    // powder, skim" and leaves "Milk_powder". "?" takes one letter, as in "ri?e" for "Rice". "#"
    // takes one digit, so "vitamin b#" fits "Vitamin B6" but not "Vitamin BX", nor, as an exact
    // name, "Vitamin B12". Empty text matches nothing, even as a prefix.
    const Case cases[] = {
        {"bread", FoodSearch::MatchExactName, breads, {QStringLiteral("Bread")}},
        {"bread", FoodSearch::MatchFirstTerm, breads, {QStringLiteral("Bread,white"), QStringLiteral("BREAD,rye")}},
        // The trailing comma is not doubled.
        {"bread,", FoodSearch::MatchFirstTerm, breads, {QStringLiteral("Bread,white"), QStringLiteral("BREAD,rye")}},
        {"bread", FoodSearch::MatchNamePrefix, breads,
         {QStringLiteral("Bread"), QStringLiteral("Bread,white"), QStringLiteral("BREAD,rye"),
          QStringLiteral("Breadcrumbs")}},
        {"bread", FoodSearch::MatchLaterTerm, breads, {QStringLiteral("Roll,bread")}},
        // One letter off: "Bread" (and "Brad") for "bred", but not "bred" itself.
        {"bred", FoodSearch::MatchNearMiss, breads,
         {QStringLiteral("Bread"), QStringLiteral("Bread,white"), QStringLiteral("BREAD,rye"),
          QStringLiteral("Brad,white")}},
        {"bread", FoodSearch::MatchNearMiss, breads, {QStringLiteral("Brad,white"), QStringLiteral("bred,x")}},
        // Two letters allow no difference, and an equal first term is no near miss.
        {"br", FoodSearch::MatchNearMiss, {QStringLiteral("Br"), QStringLiteral("Bra"), QStringLiteral("Brx,y")}, {}},
        {"milk_powder", FoodSearch::MatchNamePrefix,
         {QStringLiteral("Milk powder, skim"), QStringLiteral("Milk, powder"), QStringLiteral("Milk_powder")},
         {QStringLiteral("Milk powder, skim")}},
        {"ri?e", FoodSearch::MatchNamePrefix, {QStringLiteral("Rice, white"), QStringLiteral("Rye")},
         {QStringLiteral("Rice, white")}},
        {"vitamin b#", FoodSearch::MatchExactName,
         {QStringLiteral("Vitamin B6"), QStringLiteral("Vitamin BX"), QStringLiteral("Vitamin B12")},
         {QStringLiteral("Vitamin B6")}},
        {"", FoodSearch::MatchNamePrefix, breads, {}},
    };
    // The same text occurs in several rows, so a failure prints the mode as well to identify the
    // row.
    for (const Case &c : cases)
        EXPECT_EQ(Matched(QString::fromUtf8(c.text), c.mode, c.names), c.expected)
            << c.text << " mode " << c.mode;
}

TEST(MatchModes, APassAppendsToTheListSoFirstTermsFollowedByPrefixesAreListedTwice)
{
    const auto arrays = Names({QStringLiteral("Bread,white"), QStringLiteral("Breadcrumbs")});
    std::vector<int32_t> hits;
    bool interrupted = false;
    FoodSearch::MatchNames(QStringLiteral("bread"), FoodSearch::MatchFirstTerm, arrays.names, hits, noInput, interrupted);
    // The list is not cleared between the passes. "Bread,white" was taken as a first term and is
    // appended again here as a prefix, while "Breadcrumbs" comes from this pass alone.
    FoodSearch::MatchNames(QStringLiteral("bread"), FoodSearch::MatchNamePrefix, arrays.names, hits, noInput, interrupted);
    EXPECT_EQ(NamesAt(arrays, hits),
              (QStringList{QStringLiteral("Bread,white"), QStringLiteral("Bread,white"), QStringLiteral("Breadcrumbs")}));
}

TEST(MatchModes, AModeOutsideTheTableIsAFatalReportAndMatchesNothing)
{
    const auto arrays = Names({QStringLiteral("Bread")});
    // Set up before the call so that the report made by MatchNames is collected here and can be
    // examined afterwards.
    TestSupport::ExpectReports reports;
    std::vector<int32_t> hits;
    bool interrupted = false;
    FoodSearch::MatchNames(QStringLiteral("bread"), 3, arrays.names, hits, noInput, interrupted);
    EXPECT_TRUE(hits.empty());
    // An ASSERT, because front() on an empty list in the next check would be undefined behaviour.
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_TRUE(reports.Reports().front().Signature.endsWith(QStringLiteral("F-FL438478347")))
        << reports.Reports().front().Signature.toStdString();
}

TEST(MatchModes, PrefixAndWordsTakesNamesBeginningWithTheBaseHoldingEveryWord)
{
    // The base must stand at the start of the name, which keeps "Roll,bread,white,sliced" out of
    // the "bread," rows. The words may come in either order after it, so "white sliced" also finds
    // "Bread,sliced white". An empty word list asks for nothing more than the base and takes all
    // four bread names.
    const auto arrays = Names({QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,sliced white"),
                               QStringLiteral("Bread,whitebait"), QStringLiteral("Roll,bread,white,sliced"),
                               QStringLiteral("Bread,rye")});
    struct Case {
        const char *base;
        const char *words;
        QStringList expected;
    };
    const Case cases[] = {
        {"bread,", "white sliced", {QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,sliced white")}},
        {"bread,", "", {QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,sliced white"),
                        QStringLiteral("Bread,whitebait"), QStringLiteral("Bread,rye")}},
        {"roll,", "sliced", {QStringLiteral("Roll,bread,white,sliced")}},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> hits;
        bool interrupted = false;
        FoodSearch::MatchPrefixAndWords(QString::fromUtf8(c.base), QString::fromUtf8(c.words), arrays.names, hits,
                                        noInput, interrupted);
        EXPECT_EQ(NamesAt(arrays, hits), c.expected) << c.base << " / " << c.words;
    }
}

TEST(MatchModes, OneWordRunsFirstTermsNearMissesPrefixesAndLaterTermsInThatOrder)
{
    // The list order differs from the expected order, so the result shows the order of the passes.
    // "Bread,rye" is the first term, "Brea,old" is one letter short, the prefix pass then takes
    // "Breadcrumbs" and "Bread,rye" in list order, and "Toast,bread" has the word in a later term.
    const auto arrays = Names({QStringLiteral("Toast,bread"), QStringLiteral("Breadcrumbs"), QStringLiteral("Bread,rye"),
                               QStringLiteral("Brea,old")});
    std::vector<int32_t> hits;
    bool interrupted = false;
    FoodSearch::MatchSingleWord(QStringLiteral("bread"), hits, arrays.names, noInput, interrupted);
    EXPECT_EQ(NamesAt(arrays, hits),
              (QStringList{QStringLiteral("Bread,rye"), QStringLiteral("Brea,old"), QStringLiteral("Breadcrumbs"),
                           QStringLiteral("Bread,rye"), QStringLiteral("Toast,bread")}));

    // A name that is the word ends the search there.
    const auto exact = Names({QStringLiteral("Bread,rye"), QStringLiteral("Bread")});
    // MatchSingleWord appends, so the hits of the first search have to go before the list is used
    // again. In the second search "Bread,rye" stands earlier in the list and would be a first
    // term, yet only the exact name is listed.
    hits.clear();
    FoodSearch::MatchSingleWord(QStringLiteral("BREAD"), hits, exact.names, noInput, interrupted);
    EXPECT_EQ(NamesAt(exact, hits), QStringList{QStringLiteral("Bread")});
}

TEST(MatchModes, SeveralWordsTryTheWholeTextThenEachWordAsTheStartOfTheName)
{
    // "White,bread" does not begin with the whole text "white bread", because its comma is not
    // taken for the typed blank. It is found only when "white" is tried as the start. "Bread,rye"
    // lacks "white" and enters through the last pass alone.
    const auto arrays = Names({QStringLiteral("Bread,white"), QStringLiteral("White bread rolls"),
                               QStringLiteral("White,bread"), QStringLiteral("Bread,rye")});
    std::vector<int32_t> hits;
    bool interrupted = false;
    FoodSearch::MatchSeveralWords(QStringLiteral("white bread"), hits, arrays.names, noInput, interrupted);
    EXPECT_EQ(NamesAt(arrays, hits),
              (QStringList{// the whole text as the start of a name
                           QStringLiteral("White bread rolls"),
                           // "bread" first holding "white", then "white" first holding "bread"
                           QStringLiteral("Bread,white"), QStringLiteral("White bread rolls"),
                           QStringLiteral("White,bread"),
                           // the last word as a first term
                           QStringLiteral("Bread,white"), QStringLiteral("Bread,rye")}));
}

TEST(MatchModes, InputIsPolledEvery400NamesAndStopsThePassWithItsFirstHitsKept)
{
    // A thousand names that all match, so the number of hits equals the number of names the pass
    // has looked at.
    QStringList names;
    for (int i = 1; i <= 1000; ++i)
        names << QStringLiteral("Bread,%1").arg(i);
    const auto arrays = Names(names);

    int polls = 0;
    std::vector<int32_t> hits;
    bool interrupted = false;
    // The comma operator counts the call and then returns false, so the pass goes on after each
    // poll.
    FoodSearch::MatchNames(QStringLiteral("bread"), FoodSearch::MatchFirstTerm, arrays.names, hits,
                           [&polls] { return ++polls, false; }, interrupted);
    EXPECT_FALSE(interrupted);
    EXPECT_EQ(polls, 2) << "at 400 and 800";
    EXPECT_EQ(hits.size(), 1000u);

    hits.clear();
    polls = 0;
    FoodSearch::MatchNames(QStringLiteral("bread"), FoodSearch::MatchFirstTerm, arrays.names, hits,
                           [&polls] { return ++polls, true; }, interrupted);
    EXPECT_TRUE(interrupted);
    EXPECT_EQ(polls, 1);
    // The poll at position 400 comes after that name has been matched, so its hit is kept too.
    // Positions start at 1, which makes the first hit 1 and the last 400.
    ASSERT_EQ(hits.size(), 400u);
    EXPECT_EQ(hits.front(), 1);
    EXPECT_EQ(hits.back(), 400);

    // The poll answers true throughout, so the false results at 399 and 401 come from the position
    // alone: only multiples of 400 consult it.
    for (const auto &[position, expected] : {std::pair{399, false}, {400, true}, {800, true}, {401, false}})
        EXPECT_EQ(FoodSearch::IsInterruptedAt(position, [] { return true; }), expected) << position;
    // Position 400 by itself does not interrupt; the poll must also report input.
    EXPECT_FALSE(FoodSearch::IsInterruptedAt(400, noInput));
}

} // namespace the_keyword_listing_match_modes_test
