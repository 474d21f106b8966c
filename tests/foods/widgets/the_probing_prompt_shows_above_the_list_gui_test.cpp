// The probing question above the food search list in an interview: navy for a
// question, the list's own colour for a message, the rows pushed below it; the
// host's header prompt clearing it; and the list's uncalled routines (the
// two-tier search, the value-column fillers, the brand question) on its grid.
#include "FoodListFixture.h"

#include "foods/widgets/KeywordPromptSide.h"

#include <QLabel>

namespace the_probing_prompt_shows_above_the_list_gui_test {

using FoodListTest::FoodListFixture;

// Checks the wording, colour and place of the question above the list. The text is built from the
// filter and the list's keywords: a filter ending in a comma asks about the choices, while a bare
// first word gives a message. Tests search through the text box, put their own keywords into the
// list and then have the prompt updated, in that order. The last ones call routines of the list
// directly and read its grid and label.
const QColor kNavy(0, 0, 128);

class TheProbingPrompt : public FoodListFixture {
protected:
    // An interview list that has searched for the filter, with the keywords the
    // choices left.
    void SearchedInInterview(const QString &filter, const QStringList &keywords)
    {
        list_->setIsInterviewMode(true);
        text_->setText(filter);
        // Setting a text the box already holds sends no change and starts no search, so successive
        // calls in one test need different filters or this wait fails.
        ASSERT_TRUE(WaitForList());
        // Replaces the list's keywords in place once the search is over. The prompt is worded from
        // them, so this has to come before the update.
        list_->xxKeyWords() = keywords;
        KeywordPrompts::UpdateProbePrompt(*list_);
    }
    QLabel &Prompt() const { return *list_->Prompt(); }
    QColor PromptColour() const { return Prompt().palette().color(QPalette::WindowText); }
};

TEST_F(TheProbingPrompt, AsksInNavyAboveTheChoices)
{
    OpenShippedDatabase();
    Place();
    SearchedInInterview(QStringLiteral("Bread,"), {QStringLiteral("white,"), QStringLiteral("rye")});
    // The comma ending "Bread," and "white," is dropped, the food is put in lower case, and "or
    // something else" closes the choices.
    EXPECT_EQ(Prompt().text(), QStringLiteral("For the bread was it white, rye or something else?"));
    EXPECT_EQ(PromptColour(), kNavy);
    EXPECT_EQ(Prompt().font().pointSize(), 10);
    EXPECT_TRUE(Prompt().isVisible());
    // The grid must start below the label, so the question covers no rows.
    EXPECT_GT(list_->Foods()->y(), Prompt().geometry().bottom());

    const QStringList four{QStringLiteral("sliced"), QStringLiteral("toasted"), QStringLiteral("thick,"),
                           QStringLiteral("thin")};
    // The parts of the filter are turned round, so "Bread,white," reads "white bread".
    SearchedInInterview(QStringLiteral("Bread,white,"), four);
    EXPECT_EQ(Prompt().text(), QStringLiteral("For the white bread was it sliced, toasted, thick, thin or something else?"));
    // The same four choices with a one-part filter give the longer form with "what kind was it?",
    // while two choices above gave the short one.
    SearchedInInterview(QStringLiteral("Bread,"), four);
    EXPECT_EQ(Prompt().text(),
              QStringLiteral("For the bread what kind was it? (Was it sliced, toasted, thick, thin or something else?)"));
    EXPECT_EQ(PromptColour(), kNavy);
}

TEST_F(TheProbingPrompt, AFirstWordInvitesTheQuestionsInTheListsOwnColour)
{
    OpenShippedDatabase();
    Place();
    // No comma in the filter means no food is chosen yet, so the single keyword is not turned into
    // a question.
    SearchedInInterview(QStringLiteral("bread"), {QStringLiteral("Bread,")});
    EXPECT_EQ(Prompt().text(), QStringLiteral("Select to begin probing questions..."));
    // Compared with the list's palette and not with a fixed colour, as that depends on the
    // desktop. The next check rules out that it happens to be navy.
    EXPECT_EQ(PromptColour(), list_->palette().color(QPalette::WindowText));
    EXPECT_NE(PromptColour(), kNavy);
    SearchedInInterview(QStringLiteral("Pie,Takeaway"), {});
    EXPECT_EQ(Prompt().text(), QStringLiteral("Was that..."));
}

TEST_F(TheProbingPrompt, IsHiddenOutsideAnInterviewButWordedAllTheSame)
{
    OpenShippedDatabase();
    Place();
    text_->setText(QStringLiteral("Bread,"));
    ASSERT_TRUE(WaitForList());
    list_->xxKeyWords() = {QStringLiteral("white,"), QStringLiteral("rye")};
    // Outside an interview the text is still worked out and set; only the label stays hidden.
    KeywordPrompts::UpdateProbePrompt(*list_);
    EXPECT_EQ(Prompt().text(), QStringLiteral("For the bread was it white, rye or something else?"));
    EXPECT_FALSE(Prompt().isVisible());
}

TEST_F(TheProbingPrompt, TheHostsHeaderPromptClearsItAndTheAnswerFlagsAreKept)
{
    OpenShippedDatabase();
    Place();
    SearchedInInterview(QStringLiteral("Bread,"), {QStringLiteral("white,"), QStringLiteral("rye")});
    ASSERT_FALSE(Prompt().text().isEmpty());
    // The host's prompt is stored in the list and empties the probing label, so the two are not
    // shown together.
    list_->setHeaderPrompt(QStringLiteral("Breakfast"));
    EXPECT_EQ(Prompt().text(), QString());
    EXPECT_EQ(list_->HeaderPrompt(), QStringLiteral("Breakfast"));
    EXPECT_FALSE(list_->isSetAsAbove());
    EXPECT_FALSE(list_->isSetAsBelow());
    list_->setisSetAsAbove(true);
    list_->setisSetAsBelow(true);
    EXPECT_TRUE(list_->isSetAsAbove());
    EXPECT_TRUE(list_->isSetAsBelow());
}

TEST_F(TheProbingPrompt, TheBrandQuestionTakesTheBrandEntryOut)
{
    OpenShippedDatabase();
    Place();
    list_->setIsInterviewMode(true);
    text_->setText(QStringLiteral("Bread,"));
    ASSERT_TRUE(WaitForList());
    // The entry "brand..." is a marker and not a choice. It adds the brand question and is then
    // removed from the list's own keywords, so it does not turn up among the answers.
    list_->xxKeyWords() = {QStringLiteral("brand..."), QStringLiteral("white,"), QStringLiteral("rye")};
    list_->UpdateBrandProbePrompt();
    EXPECT_EQ(Prompt().text(), QStringLiteral("For the bread do you know the brand? If No: Was it white, rye or something else?"));
    EXPECT_EQ(PromptColour(), kNavy);
    EXPECT_EQ(list_->xxKeyWords(), (QStringList{QStringLiteral("white,"), QStringLiteral("rye")}));
}

TEST_F(TheProbingPrompt, TheTwoTierSearchWritesItsRowsIntoTheGrid)
{
    OpenShippedDatabase();
    Place();
    list_->FlushPendingSearch();
    // Starts as true so that the false expected below must have been written by the search.
    bool cancelled = true;
    list_->TwoTierSearch(Publics::SharedFoodNames(), QStringLiteral("bread"), cancelled);
    EXPECT_FALSE(cancelled);
    // Names beginning with the word come before the one that has it later, so "Banana bread" is
    // last.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Bread, white"), QStringLiteral("Bread, wholemeal, toasted"),
                                    QStringLiteral("Banana bread")}));
    EXPECT_EQ(Grid().RowData(1).ToInt32(), FoodList2::HitRowKind);
}

TEST_F(TheProbingPrompt, TheValueFillersKeepWrittenCellsAndShowUnknownWithoutADatabase)
{
    // A list of its own with no database, so values cannot be looked up and the unknown mark is
    // expected.
    FoodList2 list;
    GridModel &grid = *list.Foods()->Model();
    grid.SetRows(3);
    ASSERT_GE(grid.Cols(), 7);
    // A filled first value column marks the row as done, so filling row 1 must leave "1.50" alone
    // while row 2 is written.
    grid.SetTextMatrix(1, 4, QStringLiteral("1.50"));
    list.FillRowValues(1);
    list.FillRowValues(2);
    list.FillRowValues(7); // past the last row: nothing
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("1.50"));
    // The mark goes into the first value column only; columns 5 and 6 stay blank.
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("?"));
    EXPECT_EQ(grid.TextMatrix(2, 5), QString());
    EXPECT_EQ(grid.TextMatrix(2, 6), QString());
    list.ClearValueColumns();
    // Clearing also removes the "1.50" written by hand, so the fill that follows treats row 1 like
    // any other and marks it unknown.
    for (int32_t row = 1; row < 3; ++row)
        for (int32_t col = 4; col < grid.Cols(); ++col)
            EXPECT_EQ(grid.TextMatrix(row, col), QString()) << row << "," << col;
    list.FillValueColumns(true);
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("?"));
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("?"));
}

} // namespace the_probing_prompt_shows_above_the_list_gui_test
