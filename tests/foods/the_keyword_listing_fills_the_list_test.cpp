// The keyword and interview listing as a user sees the list after typing: the
// filter read as a place in the comma hierarchy, plurals searched as their
// terms, the next terms offered as choices, the interview's answer rows and
// messages when nothing is found, and an interrupted listing leaving the list
// as it was.
#include "KeywordListingFakes.h"

#include <gtest/gtest.h>

namespace the_keyword_listing_fills_the_list_test {

using FoodSearch::ChoiceColour;
using FoodSearchFakes::Names;
using KeywordListingFakes::ListedRows;

// Keeps the names, the term index and the shown rows together between calls, so a second List on
// the same object starts from the index and the rows that the first one left.
struct Listing {
    explicit Listing(const QStringList &names) : arrays(Names(names)), rows(arrays) {}
    bool List(const QString &filter, const FoodSearch::KeywordListingOptions &options = {})
    {
        // Starts as true, so a false result can only come from the listing itself.
        bool interrupted = true;
        FoodSearch::ListByKeywords(arrays, filter, options, index, rows, interrupted);
        return interrupted;
    }
    // Has to stay declared before rows: members are initialised in the order of declaration, and
    // rows is constructed from arrays.
    Publics::FoodNameArrays arrays;
    FoodSearch::KeywordTermIndex index;
    ListedRows rows;
};

FoodSearch::KeywordListingOptions Keywords()
{
    FoodSearch::KeywordListingOptions options;
    options.showKeyWords = true;
    return options;
}

// Interview mode is set on top of the keyword choices, so the two helpers differ in that one
// option.
FoodSearch::KeywordListingOptions Interview()
{
    FoodSearch::KeywordListingOptions options;
    options.showKeyWords = true;
    options.interviewMode = true;
    return options;
}

// The first two names hold the same words in a different order, the lamb has the words but another
// first term, and "Beef,Minced" lacks "lean". Each tests one condition of a search for "beef,
// minced lean".
const QStringList beef = {QStringLiteral("Beef,Minced,Lean"), QStringLiteral("Beef,Lean,Minced"),
                          QStringLiteral("Beef,Steak,Raw"), QStringLiteral("Lamb,Minced,Lean"),
                          QStringLiteral("Beef,Minced")};

TEST(KeywordText, TheFilterIsReadLowerCaseAfterItsLastSemicolonAndBeforeABrace)
{
    // The text after the last ";" is taken, and a "{" ends it. Only then is "[" turned into "{",
    // because the other order would cut "bread[white]" down to "bread". Doubled commas and runs of
    // blanks shrink to one, and "*" becomes a blank.
    const std::pair<const char *, const char *> cases[] = {
        {"  Bread  White ", "bread white"},
        {"bread{white", "bread"},
        {"bread[white]", "bread{white}"}, // a typed "[" is searched, not cut
        {"pie; tart;  Bread,,white", "bread,white"},
        {"pie*apple", "pie apple"},
        {"   ", ""},
    };
    for (const auto &[filter, text] : cases)
        EXPECT_EQ(FoodSearch::PrepareKeywordText(QString::fromUtf8(filter)), QString::fromUtf8(text)) << filter;
    EXPECT_EQ(FoodSearch::TextAfterLast(QStringLiteral("a;b"), QStringLiteral(";")), QStringLiteral("b"));
    // Without the separator the whole text comes back, and its blanks are not trimmed.
    EXPECT_EQ(FoodSearch::TextAfterLast(QStringLiteral(" a "), QStringLiteral(";")), QStringLiteral(" a "));
    // A closing comma counts too, although no term follows it.
    EXPECT_EQ(FoodSearch::CountCommas(QStringLiteral("Bread,white,")), 2);
}

TEST(KeywordText, TheLastCommaSplitsABaseFromTheWordsAfterIt)
{
    struct Case {
        const char *text, *base, *rest;
    };
    // What follows the last comma decides. After a blank, as in "beef, minced lean", all the words
    // are free and the base is "beef,". Without one, the first word still belongs to the
    // hierarchy, so "beef,minced lean" has the base "beef,minced" and leaves "lean". Without a
    // comma the base is empty and everything is words.
    const Case cases[] = {
        {"beef, minced lean", "beef,", "minced lean"},
        {"beef,minced lean", "beef,minced", "lean"},
        {"beef,minced", "beef,minced", ""},
        {"minced lean", "", "minced lean"},
    };
    for (const Case &c : cases) {
        QString base, rest;
        FoodSearch::SplitAtLastComma(QString::fromUtf8(c.text), base, rest);
        EXPECT_EQ(base, QString::fromUtf8(c.base)) << c.text;
        EXPECT_EQ(rest, QString::fromUtf8(c.rest)) << c.text;
    }
}

TEST(KeywordListing, ABaseAndWordsListNamesBeginningWithTheBaseHoldingEveryWord)
{
    Listing listing(beef);
    EXPECT_FALSE(listing.List(QStringLiteral("beef, minced lean")));
    // The words may stand in either order, but the base must open the name, which rules out
    // "Lamb,Minced,Lean".
    EXPECT_EQ(listing.rows.Texts(), (QStringList{QStringLiteral("Beef,Minced,Lean"), QStringLiteral("Beef,Lean,Minced")}));
    EXPECT_TRUE(listing.rows.statusMessage.isEmpty());
}

TEST(KeywordListing, APluralIsSearchedAsTheTermItIsThePluralOf)
{
    // "Pineapple,raw" holds "apple" only inside a word and must not appear among the results.
    Listing listing({QStringLiteral("Apple,raw"), QStringLiteral("Apple,baked"), QStringLiteral("Pineapple,raw")});
    listing.List(QStringLiteral("apples"));
    // As "apple": first terms, then prefixes (the same names again, kept twice).
    EXPECT_EQ(listing.rows.Texts(), (QStringList{QStringLiteral("Apple,raw"), QStringLiteral("Apple,baked"),
                                                 QStringLiteral("Apple,raw"), QStringLiteral("Apple,baked")}));
    EXPECT_TRUE(listing.index.IsBuilt());
}

TEST(KeywordListing, TheTermIndexIsBuiltOnceFromTheFirstNamesListed)
{
    Listing listing({QStringLiteral("Apple,raw")});
    listing.List(QStringLiteral("apple"));
    const qsizetype terms = listing.index.TermCount();
    // The names are replaced while the index object stays, so the index goes on describing the
    // apple list. Whoever loads other names has to supply a fresh index for plurals to be
    // recognised.
    listing.arrays = Names({QStringLiteral("Pear,raw"), QStringLiteral("Pear,baked")});
    listing.List(QStringLiteral("pears"));
    EXPECT_EQ(listing.index.TermCount(), terms);
    // "pears" is no plural the index knows: found only as a near miss.
    EXPECT_EQ(listing.rows.Texts(), (QStringList{QStringLiteral("Pear,raw"), QStringLiteral("Pear,baked")}));
}

TEST(KeywordListing, ANameEqualToTheFilterIsListedAlone)
{
    Listing listing(beef);
    listing.List(QStringLiteral("beef,steak,raw"), Keywords());
    // The one choice "Raw" repeats the text: the hit is shown instead.
    EXPECT_EQ(listing.rows.Texts(), QStringList{QStringLiteral("Beef,Steak,Raw")});
    // A listed name has kind 1, not ChoiceRowKind. The number is not its position, since
    // "Beef,Steak,Raw" is the third name.
    EXPECT_EQ(listing.rows.rows[1].kind, 1);
    // An empty keyword list was handed over, which is not the same as none: a listing without
    // keyword groups leaves the optional unset.
    ASSERT_TRUE(listing.rows.keywords.has_value());
    EXPECT_TRUE(listing.rows.keywords->isEmpty());
}

TEST(KeywordListing, TheNextTermsAreOfferedAsChoicesUnderTheCommonPrefix)
{
    Listing listing({QStringLiteral("Beef,Minced,Lean"), QStringLiteral("Beef,Steak,Raw")});
    listing.List(QStringLiteral("beef,"), Keywords());
    EXPECT_EQ(listing.rows.Texts(), (QStringList{QStringLiteral("Minced,"), QStringLiteral("Steak,")}));
    // Row 0 is the header, so the choices begin at row 1.
    for (size_t r = 1; r < listing.rows.rows.size(); ++r) {
        EXPECT_EQ(listing.rows.rows[r].kind, FoodSearch::ChoiceRowKind);
        EXPECT_EQ(listing.rows.rows[r].colour, ChoiceColour::Plain);
    }
    EXPECT_EQ(listing.rows.baseQName, QStringLiteral("Beef,"));
    EXPECT_EQ(listing.rows.keywords, (QStringList{QStringLiteral("Minced,"), QStringLiteral("Steak,")}));
    EXPECT_TRUE(listing.rows.log.contains(QStringLiteral("select again")));

    // The same search without keyword groups lists the names.
    listing.List(QStringLiteral("beef,"));
    EXPECT_EQ(listing.rows.Texts(), (QStringList{QStringLiteral("Beef,Minced,Lean"), QStringLiteral("Beef,Steak,Raw")}));
    // The second listing must clear what the first one set; a base or keywords left over would
    // belong to choices that are no longer shown.
    EXPECT_FALSE(listing.rows.keywords.has_value());
    EXPECT_TRUE(listing.rows.baseQName.isEmpty());
}

TEST(InterviewListing, SameAsAboveOrBelowComesFirstForAFilterWithoutAComma)
{
    struct Case {
        bool above, below;
        const char *filter;
        const char *first;
    };
    // Without a comma the "Same As" row stands before the choices, and "Above" wins the first
    // place when both are set. Once "beef," has its comma the row is absent and the first choice
    // "Minced," leads.
    const Case cases[] = {
        {true, false, "beef", "Same As Above"},
        {false, true, "beef", "Same As Below"},
        {true, true, "beef", "Same As Above"},
        {true, false, "beef,", "Minced,"},
        {false, false, "beef", "Beef,"},
    };
    for (const Case &c : cases) {
        Listing listing(beef);
        auto options = Interview();
        options.setAsAbove = c.above;
        options.setAsBelow = c.below;
        listing.List(QString::fromUtf8(c.filter), options);
        // Row 1 is read next, so the test stops here if there is only the header.
        ASSERT_GT(listing.rows.rows.size(), 1u) << c.filter;
        EXPECT_EQ(listing.rows.rows[1].text, QString::fromUtf8(c.first)) << c.filter << c.above << c.below;
        EXPECT_EQ(listing.rows.rows[1].kind, FoodSearch::ChoiceRowKind);
    }
}

TEST(InterviewListing, NothingFoundGivesTheTextBackOtherOrTheCategoriesWithAMessage)
{
    struct Case {
        const char *filter;
        bool interview;
        QStringList rows;
        // A null pointer stands for the long message above, which only the category case expects.
        const char *message;
    };
    const QString longMessage = QStringLiteral(
        "Not found. Check spelling, or ask questions to determine the category below, or type name of food category:");
    // With a comma in the filter the interview gives back "Pie,Takeaway" or "pie,homemade "
    // exactly as typed, closing blank included, and otherwise offers "Other". Without a comma it
    // offers the categories. Outside the interview no row is added, and just the message tells
    // whether a comma was typed.
    const Case cases[] = {
        {"Pie,Takeaway", true, {QStringLiteral("Pie,Takeaway")}, "Was that..."},
        {"pie,homemade ", true, {QStringLiteral("pie,homemade ")}, "Was that..."},
        {"Pie,Frozen", true, {QStringLiteral("Other")}, "Not found. Check spelling."},
        {"Pie,Takeaway", false, {}, "Not found. Check spelling."},
        {"Pie,Frozen", false, {}, "Not found. Check spelling."},
        {"xyzzy", true, FoodSearch::CategoryChoices(), nullptr},
        {"xyzzy", false, {}, "Not found."},
        {"   ", false, {}, "Not found."},
    };
    for (const Case &c : cases) {
        Listing listing(beef);
        listing.List(QString::fromUtf8(c.filter), c.interview ? Interview() : Keywords());
        EXPECT_EQ(listing.rows.Texts(), c.rows) << c.filter;
        EXPECT_EQ(listing.rows.statusMessage, c.message ? QString::fromUtf8(c.message) : longMessage) << c.filter;
        // The rows offered here are answers, not keyword groups, so the keywords stay unset in
        // every case.
        EXPECT_FALSE(listing.rows.keywords.has_value()) << c.filter;
    }

    // The text offered back is a blue question row; the categories have their own colour.
    Listing takeaway(beef);
    takeaway.List(QStringLiteral("Pie,Takeaway"), Interview());
    EXPECT_EQ(takeaway.rows.rows[1].kind, FoodSearch::QuestionRowKind);
    EXPECT_EQ(takeaway.rows.rows[1].colour, ChoiceColour::Question);
    // The base gets a closing comma that the shown row does not have, so a further term can follow
    // it directly.
    EXPECT_EQ(takeaway.rows.baseQName, QStringLiteral("Pie,Takeaway,"));
    Listing categories(beef);
    categories.List(QStringLiteral("xyzzy"), Interview());
    // The header and the 17 categories, which puts "DK" at row 17.
    ASSERT_EQ(categories.rows.rows.size(), 18u);
    EXPECT_EQ(categories.rows.rows[1].text, QStringLiteral("Recipe,"));
    EXPECT_EQ(categories.rows.rows[17].text, QStringLiteral("DK"));
    for (size_t r = 1; r < categories.rows.rows.size(); ++r) {
        EXPECT_EQ(categories.rows.rows[r].kind, FoodSearch::ChoiceRowKind);
        EXPECT_EQ(categories.rows.rows[r].colour, ChoiceColour::Category);
    }
}

TEST(InterviewListing, OtherAndDontKnowGroupsBecomeTheAnswerRowsAfterTheChoices)
{
    const QStringList pies = {QStringLiteral("Pie,Apple"), QStringLiteral("Pie,DK,unknown"), QStringLiteral("Pie,Meat"),
                              QStringLiteral("Pie,Commercial,Apple"), QStringLiteral("Pie,Commercial,Meat")};
    struct Case {
        const char *filter;
        bool interview;
        QStringList rows;
    };
    // For "pie," the "DK," group moves from its place after "Apple" to the very end, and "Other"
    // is added since no name supplies it. Outside the interview the "DK," group is left out
    // altogether. Under "pie,commercial," there is neither, so both are added, and this "DK" has
    // no comma because no terms follow it.
    const Case cases[] = {
        {"pie,", true,
         {QStringLiteral("Apple"), QStringLiteral("Meat"), QStringLiteral("Commercial,"), QStringLiteral("Other"),
          QStringLiteral("DK,")}},
        {"pie,", false, {QStringLiteral("Apple"), QStringLiteral("Meat"), QStringLiteral("Commercial,")}},
        {"pie,commercial,", true,
         {QStringLiteral("Apple"), QStringLiteral("Meat"), QStringLiteral("Other"), QStringLiteral("DK")}},
    };
    for (const Case &c : cases) {
        Listing listing(pies);
        listing.List(QString::fromUtf8(c.filter), c.interview ? Interview() : Keywords());
        EXPECT_EQ(listing.rows.Texts(), c.rows) << c.filter << " interview " << c.interview;
    }
}

TEST(KeywordListing, ATypedBracketIsSearchedWhereABraceCutsTheFilter)
{
    Listing listing({QStringLiteral("Bread"), QStringLiteral("Bread{white}")});
    listing.List(QStringLiteral("bread{white"));
    // The brace leaves "bread" to search for, and a name equal to the filter is listed alone.
    EXPECT_EQ(listing.rows.Texts(), QStringList{QStringLiteral("Bread")});
    listing.List(QStringLiteral("bread[white"));
    // The bracket is searched as a brace, giving "bread{white". The name is found in two passes
    // and listed twice, as with the apples above.
    EXPECT_EQ(listing.rows.Texts(), (QStringList{QStringLiteral("Bread{white}"), QStringLiteral("Bread{white}")}));
}

TEST(KeywordListing, HitsAreWrittenAfterTheAnswerRowsDotNamesLastWithOneRefreshAtRow100)
{
    QStringList names;
    std::vector<int32_t> hits;
    for (int i = 1; i <= 150; ++i) {
        // Positions 50, 100 and 150 become dot names, leaving 147 plain ones.
        names << (i % 50 == 0 ? QStringLiteral(".Bread,%1") : QStringLiteral("Bread,%1")).arg(i);
        hits.push_back(i);
    }
    Listing listing(names);
    FoodSearch::AddChoiceRow(listing.rows, QStringLiteral("Same As Above"), true, false);
    // The header and the answer row are already there, so writing starts at row 2.
    int32_t row = listing.rows.RowCount();
    bool interrupted = true;
    FoodSearch::WriteTierLong(row, hits, listing.arrays, listing.rows, interrupted);
    EXPECT_FALSE(interrupted);
    // The row number is advanced for the caller to the first free row: 2 and 150 hits make 152.
    EXPECT_EQ(row, 152);
    // The list is brought to its full length in one step before any hit is written, instead of
    // growing row by row.
    EXPECT_EQ(listing.rows.log, (QStringList{QStringLiteral("rows 152"), QStringLiteral("refresh")}));
    const QStringList texts = listing.rows.Texts();
    ASSERT_EQ(texts.size(), 151);
    EXPECT_EQ(texts.at(0), QStringLiteral("Same As Above"));
    EXPECT_EQ(texts.at(1), QStringLiteral("Bread,1"));
    // Index 0 is the answer row and 1 to 147 are the plain names, so the dot names begin at 148
    // and keep their own order.
    EXPECT_EQ(texts.mid(148), (QStringList{QStringLiteral(".Bread,50"), QStringLiteral(".Bread,100"),
                                           QStringLiteral(".Bread,150")}));
    // The second run has just the three dot names, too few to reach another poll.
    EXPECT_EQ(listing.rows.polls, 1) << "after the 100th hit of the first run";
}

TEST(KeywordListing, AnInterruptedListingLeavesTheListAsItWas)
{
    QStringList names;
    for (int i = 1; i <= 500; ++i)
        names << QStringLiteral("Bread,%1").arg(i);
    Listing listing(names);
    // Placed directly as the result of an earlier listing, to show whether the interrupted one
    // touches it.
    listing.rows.rows.push_back(KeywordListingFakes::Row{0, QStringLiteral("earlier"), -1});
    listing.rows.pendingAt = [](int32_t) { return true; };
    EXPECT_TRUE(listing.List(QStringLiteral("bread"), Keywords()));
    EXPECT_EQ(listing.rows.Texts(), QStringList{QStringLiteral("earlier")});
    // The message is left alone too, so no "Not found." appears for a search that was not
    // finished.
    EXPECT_EQ(listing.rows.statusMessage, QString());

    // Input while the hits are written: the rows not written are cut.
    Listing writing(names);
    // Two exact passes, four more and the look before the rows go by; the 100th
    // hit written is polled.
    writing.rows.pendingAt = [](int32_t poll) { return poll > 7; };
    EXPECT_TRUE(writing.List(QStringLiteral("bread")));
    const QStringList texts = writing.rows.Texts();
    // The list ends after the 100 names written instead of keeping 400 blank rows. The older
    // two-tier search differs here: it leaves its unwritten rows in place.
    EXPECT_EQ(texts.size(), 100);
    EXPECT_FALSE(texts.contains(QString()));
}

} // namespace the_keyword_listing_fills_the_list_test
