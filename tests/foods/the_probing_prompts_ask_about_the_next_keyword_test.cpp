// The probing question an interviewer reads above the list: worded from the
// keywords a search left and the typed filter, short or long by the number of
// keywords and the depth of the filter, and the plain messages when there is
// nothing to ask; the "Same As" answer the host's flags offer first.
#include "foods/ProbePrompts.h"

#include <gtest/gtest.h>

namespace the_probing_prompts_ask_about_the_next_keyword_test {

using FoodSearch::ProbePrompt;
using FoodSearch::ProbeQuestion;

struct PromptCase {
    const char *filter;
    QStringList keywords;
    const char *text;
    bool question;
};

TEST(TheProbingPrompt, IsWordedFromTheKeywordsAndTheFilter)
{
    const PromptCase cases[] = {
        {"Bread,", {"white,", "rye"}, "For the bread was it white, rye or something else?", true},
        {"Bread,",
         {"white,", "wholemeal", "rye", "multigrain,"},
         "For the bread what kind was it? (Was it white, wholemeal, rye, multigrain or something else?)",
         true},
        // Two commas: the short form even with four keywords, the subject turned round.
        {"Bread,white,",
         {"sliced", "toasted", "thick,", "thin"},
         "For the white bread was it sliced, toasted, thick, thin or something else?",
         true},
        // Only the first four are named.
        {"Bread,",
         {"white,", "wholemeal", "rye", "multigrain,", "spelt", "sourdough"},
         "For the bread what kind was it? (Was it white, wholemeal, rye, multigrain or something else?)",
         true},
        {"Snack_food,", {"sweet,", "savoury"}, "For the snack_food was it sweet, savoury or something else?", true},
        // Semicolons are dropped from the answers; letters are lowered.
        {"MILK,", {"Cow;", "Goat,"}, "For the milk was it cow, goat, or something else?", true},
        {"bread", {"white,", "rye"}, "Select to begin probing questions...", false},
        {"Bread,", {}, "Was that...", false},
    };
    for (const PromptCase &c : cases) {
        const ProbePrompt prompt = ProbeQuestion(&c.keywords, QString::fromUtf8(c.filter), QStringLiteral("unused"));
        EXPECT_EQ(prompt.text, QString::fromUtf8(c.text)) << c.filter;
        EXPECT_EQ(prompt.isQuestion, c.question) << c.filter;
    }
}

TEST(TheProbingPrompt, WithoutAKeywordSetShowsTheSearchMessage)
{
    EXPECT_EQ(ProbeQuestion(nullptr, QStringLiteral("Pie,Frozen"), QString()).text, QString());
    const ProbePrompt message =
        ProbeQuestion(nullptr, QStringLiteral("Pie,Frozen"), QStringLiteral("Not found. Check spelling."));
    EXPECT_EQ(message.text, QStringLiteral("Not found. Check spelling."));
    EXPECT_FALSE(message.isQuestion);
}

TEST(TheProbingPrompt, LeadInAndFirstTerm)
{
    EXPECT_EQ(FoodSearch::FirstTerm(QStringLiteral("Bread,white")), QStringLiteral("Bread"));
    EXPECT_EQ(FoodSearch::FirstTerm(QStringLiteral("Bread")), QStringLiteral("Bread"));
    EXPECT_EQ(FoodSearch::ProbeLeadIn(QStringLiteral("BREAD,")), QStringLiteral("For the bread"));
    EXPECT_EQ(FoodSearch::ProbeLeadIn(QStringLiteral("Bread,White,sliced,")), QStringLiteral("For the white bread"));
    EXPECT_EQ(FoodSearch::ProbeLeadIn(QStringLiteral("bread"), QStringLiteral("Breakfast")),
              QStringLiteral("For the bread at breakfast"));
    // The header prompt belongs to the first question only.
    EXPECT_EQ(FoodSearch::ProbeLeadIn(QStringLiteral("Bread,"), QStringLiteral("Breakfast")),
              QStringLiteral("For the bread"));
}

TEST(TheInterviewAnswers, SameAsAboveComesBeforeSameAsBelowForAFirstTerm)
{
    using FoodSearch::SameAsAnswer;
    const QString bread = QStringLiteral("bread");
    EXPECT_EQ(SameAsAnswer(true, bread, true, true), QStringLiteral("Same As Above"));
    EXPECT_EQ(SameAsAnswer(true, bread, false, true), QStringLiteral("Same As Below"));
    EXPECT_EQ(SameAsAnswer(true, bread, false, false), QString());
    EXPECT_EQ(SameAsAnswer(true, QStringLiteral("bread,"), true, true), QString());
    EXPECT_EQ(SameAsAnswer(false, bread, true, true), QString());
}

} // namespace the_probing_prompts_ask_about_the_next_keyword_test
