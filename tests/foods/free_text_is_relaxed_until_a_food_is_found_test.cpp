// The relaxing searches over the ranked pass: an ingredient line with amounts
// and units, and a comma-separated description with parts left out, tried as
// simpler filters until the first row is a food and not a new-document row.
#include "FoodSearchFakes.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace free_text_is_relaxed_until_a_food_is_found_test {

using FoodSearchFakes::Names;
using FoodSearchFakes::RelaxingList;

// Built once and shared by the tests. Names() leaves slot 0 empty, so the foods sit at positions 1
// to 8. "New recipe" is there on purpose: RelaxingList takes a hit starting with "New " for a
// new-document row, so it can come up first and still not count as a find.
const Publics::FoodNameArrays &Pantry()
{
    static const Publics::FoodNameArrays names = Names({"Milk, skim", "Rice, brown, boiled", "Rice, white", "Apple, raw",
                                                        "Carrot, raw", "Butter, salted", "New recipe", "Bread"});
    return names;
}

TEST(SmartFilter, SettlesOnTheFirstTryThatFindsAFood)
{
    struct Smart {
        const char *text;
        QStringList tries;
        const char *event; // nullptr: none, the text assigned instead
    };
    // The tries run from strict to loose: the text with a comma added, the text itself, then the
    // stripped text with its last word moved to the front behind a "-". "1 cup brown rice" strips
    // to "  brown rice", which gives "-rice   brown " with the leftover spaces kept. "cups" is not
    // stripped, so it stays in the last try and nothing is found. "new" is a single word and gets
    // no third try.
    const std::vector<Smart> cases = {
        {"skim milk", {"skim milk,"}, "skim milk,"},
        {"rice", {"rice,"}, "rice,"},
        {"1 cup brown rice", {"1 cup brown rice,", "1 cup brown rice", "-rice   brown "}, "-rice   brown "},
        {"2 cups brown rice", {"2 cups brown rice,", "2 cups brown rice", "-rice  cups brown "}, nullptr},
        {"butter chicken", {"butter chicken,", "butter chicken", "-chicken butter "}, nullptr},
        {"apple pie 1 slice", {"apple pie 1 slice,", "apple pie 1 slice", "- apple   "}, "- apple   "},
        {"new", {"new,", "new"}, nullptr},
    };
    for (const Smart &c : cases) {
        RelaxingList list(Pantry());
        const QString text = QString::fromUtf8(c.text);
        FoodSearch::SmartFilter(list, text);
        EXPECT_EQ(list.searched, c.tries) << c.text;
        // The fake starts with searchComplete true, so false here proves that SmartFilter cleared
        // it.
        EXPECT_FALSE(list.searchComplete) << c.text;
        EXPECT_FALSE(list.canInterrupt) << c.text;
        if (c.event) {
            EXPECT_EQ(list.events, QStringList({QString::fromUtf8(c.event)})) << c.text;
            EXPECT_EQ(list.filter, QString::fromUtf8(c.event));
            EXPECT_TRUE(list.assigned.isEmpty()) << c.text;
            EXPECT_EQ(list.currentRow, 1);
        } else {
            // With no find, the user's own text is assigned back, without the added comma, and no
            // completion event is raised.
            EXPECT_TRUE(list.events.isEmpty()) << c.text;
            EXPECT_EQ(list.assigned, QStringList({text})) << c.text;
        }
    }
    RelaxingList brown(Pantry());
    FoodSearch::SmartFilter(brown, QStringLiteral("1 cup brown rice"));
    EXPECT_EQ(brown.HitNames(), QStringList({"Rice, brown, boiled"}));
}

TEST(SmartFilter, AnInterruptedTryRunsAgainAfterTheInputIsHandled)
{
    // Two passes report an interruption and the third completes: three searches, with events
    // pumped once after each interrupted one.
    RelaxingList list(Pantry());
    list.interruptions = 2;
    bool found = false;
    FoodSearch::TryFilter(list, QStringLiteral("apple"), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(list.pumps, 2);
    EXPECT_EQ(list.searched.size(), 3);

    // Starts true so that the false below must have been written by TryFilter: the first row is
    // "New recipe", which is selected but is no food.
    bool newRow = true;
    FoodSearch::TryFilter(list, QStringLiteral("new"), newRow);
    EXPECT_FALSE(newRow);
    EXPECT_EQ(list.currentRow, 1);
}

TEST(SmartFilter, AmountsUnitsAndFillerWordsAreStripped)
{
    // What is removed leaves its surrounding spaces behind. A number may have one decimal part,
    // after a point or a comma; "1.2.3" and "1." are no amounts and stay. Words are matched whole
    // and in any case, so "THE" goes while "cups" and "apples" stay.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"apple pie 1 slice", "apple   "},
        {"1 cup brown rice", "  brown rice"},
        {"2 cups brown rice", " cups brown rice"},
        {"1.5 kg flour", "  flour"},
        {"0,25 g salt", "  salt"},
        {"1.2.3 x", "1.2.3 x"},
        {"1. x", "1. x"},
        {"ice  CREAM of THE", "  CREAM  "},
        {"3 apples", " apples"},
        {"12 Bottle", " "},
    };
    for (const auto &[text, stripped] : cases)
        EXPECT_EQ(FoodSearch::StripAmountsAndUnits(QString::fromUtf8(text)), QString::fromUtf8(stripped)) << text;
}

TEST(FindFilter, LeavesPartsOutUntilAFoodIsFound)
{
    // Neither name matches, so the full sequence of tries shows: the trimmed text, all three
    // stems, the pairs that keep the first stem, then "Carrot raw" once more and "Carrot" alone.
    // The first stem is in every try. The result is the text as passed in, outer spaces included.
    RelaxingList none(Names({"Bread", "Pea soup"}));
    EXPECT_EQ(FoodSearch::FindFilter(none, QStringLiteral(" Carrots, raw, with skin ")),
              QStringLiteral(" Carrots, raw, with skin "));
    EXPECT_EQ(none.searched, QStringList({"Carrots, raw, with skin", "Carrot raw with skin", "Carrot raw",
                                          "Carrot with skin", "Carrot raw", "Carrot"}));
    EXPECT_TRUE(none.searchComplete);
    EXPECT_TRUE(none.canInterrupt);

    // Here the third try succeeds, and the relaxed filter that found the food is returned instead
    // of the input.
    RelaxingList pantry(Pantry());
    EXPECT_EQ(FoodSearch::FindFilter(pantry, QStringLiteral("Carrots, raw, with skin")), QStringLiteral("Carrot raw"));
    EXPECT_EQ(pantry.HitNames(), QStringList({"Carrot, raw"}));
    EXPECT_TRUE(pantry.searchComplete);

    RelaxingList direct(Pantry());
    EXPECT_EQ(FoodSearch::FindFilter(direct, QStringLiteral("apple, raw")), QStringLiteral("apple, raw"));
    EXPECT_EQ(direct.searched.size(), 1);

    // A new-document row first is no find: the parts are tried.
    RelaxingList newRow(Pantry());
    EXPECT_EQ(FoodSearch::FindFilter(newRow, QStringLiteral("New")), QStringLiteral("New"));
    EXPECT_EQ(newRow.searched, QStringList({"New", "New"}));

    // Empty text runs no pass, yet the search counts as complete and just the header row remains.
    RelaxingList empty(Pantry());
    EXPECT_EQ(FoodSearch::FindFilter(empty, QString()), QString());
    EXPECT_TRUE(empty.searched.isEmpty());
    EXPECT_TRUE(empty.searchComplete);
    EXPECT_EQ(empty.RowCount(), 1);
}

TEST(FindFilter, StemsTheParts)
{
    // A plural and its singular share a stem: "Cherry" and "Cherries" both give "Cherr".
    // Four-letter words such as "Figs" keep their s, and a trailing "." or "/" is dropped.
    EXPECT_EQ(FoodSearch::FindFilterParts(QStringLiteral("Berry, Figs ,Chicken,Carrots, Cherries,Tomatoes, ab,Peas.")),
              QStringList({"Berr", "Figs", "Chicken", "Carrot", "Cherr", "Tomato", "ab", "Peas"}));
    EXPECT_EQ(FoodSearch::FindFilterParts(QStringLiteral("Salsa/")), QStringList({"Salsa"}));
    EXPECT_TRUE(FoodSearch::FindFilterParts(QString()).isEmpty());
    // Every stem still starts the words it came from.
    for (const char *word : {"Cherries", "Cherry", "Berries", "Berry", "Tomatoes", "Peaches", "Radishes"}) {
        const QString stem = FoodSearch::FindFilterParts(QString::fromUtf8(word)).value(0);
        EXPECT_TRUE(QString::fromUtf8(word).startsWith(stem)) << word << " " << stem.toStdString();
    }
}

TEST(FindFilter, InputEndsItWithNoResult)
{
    // Unlike TryFilter, FindFilter does not run an interrupted pass again: it returns an empty
    // text and leaves the search marked incomplete.
    RelaxingList first(Pantry());
    first.interruptions = 1;
    EXPECT_EQ(FoodSearch::FindFilter(first, QStringLiteral("apple, raw")), QString());
    EXPECT_FALSE(first.searchComplete);
    EXPECT_FALSE(first.canInterrupt);

    RelaxingList later(Names({"Bread"}));
    later.interruptions = 0;
    FoodSearch::FindFilter(later, QStringLiteral("Carrots, raw")); // no find: flags set
    EXPECT_TRUE(later.searchComplete);
}

TEST(Relaxation, CallerErrorsAreReported)
{
    RelaxingList list(Pantry());
    {
        TestSupport::ExpectReports reports;
        bool found = true;
        FoodSearch::TryFilter(list, QString(), found);
        EXPECT_FALSE(found);
        EXPECT_EQ(FoodSearch::StripAmountsAndUnits(QStringLiteral("   ")), QString());
        list.mode = 1;
        FoodSearch::TryFilter(list, QStringLiteral("apple"), found);
        EXPECT_EQ(FoodSearch::FindFilter(list, QStringLiteral("apple")), QString());
        // The combination already holds one word when size 1 is asked for, so there is nothing
        // left to add and the call is reported.
        QStringList combination{QStringLiteral("a")};
        QString text;
        FoodSearch::TryWordCombinations(list, {QStringLiteral("b")}, combination, 0, 1, found, text);
        QStringList tags;
        // Keeps each signature from its "A-FLR-" tag on, so the comparison does not depend on what
        // precedes it. The tags follow the order of the calls above.
        for (const QString &signature : reports.Signatures())
            tags << signature.mid(signature.indexOf(QLatin1String("A-FLR-")));
        EXPECT_EQ(tags, QStringList({"A-FLR-EmptyTryText", "A-FLR-EmptyStripText",
                                                     "A-FLR-ModeNotSearch", "A-FLR-ModeNotSearch",
                                                     "A-FLR-CombinationSize"}));
    }
    // Each of the refused calls returned before running a pass.
    EXPECT_TRUE(list.searched.isEmpty());
}

TEST(Relaxation, WordCombinationsOfAGivenSize)
{
    RelaxingList list(Pantry());
    QStringList combination;
    QString text;
    bool found = false;
    // Pairs are built in the order of the words and the search stops at the first find. "white
    // rice" finds "Rice, white" although the name has the words the other way round, and the text
    // handed back is that combination.
    FoodSearch::TryWordCombinations(list, {QStringLiteral("chicken"), QStringLiteral("white"), QStringLiteral("rice")},
                                    combination, 0, 2, found, text);
    EXPECT_TRUE(found);
    EXPECT_EQ(text, QStringLiteral("white rice"));
    EXPECT_EQ(list.searched, QStringList({"chicken white", "chicken rice", "white rice"}));
}

} // namespace free_text_is_relaxed_until_a_food_is_found_test
