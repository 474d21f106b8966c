// The food search list in interview mode with the program's keyword side: the
// user types, and the list narrows the food down with the next terms as
// choice rows, answers "Same As Above", offers a typed ending back as a blue
// question, and falls back on "Other" or the food categories with a message.
#include "FoodListFixture.h"

#include "foods/widgets/KeywordSide.h"

#include <gtest/gtest.h>

namespace the_keyword_groups_lead_the_interview_gui_test {

class InterviewList : public FoodListTest::FoodListFixture {
protected:
    void SetUp() override
    {
        FoodListFixture::SetUp();
        SetFoodListKeywordSide(std::make_shared<KeywordSide>());
        OpenShippedDatabase();
        FillNames({QStringLiteral("Beef,Minced,Lean"), QStringLiteral("Beef,Steak,Raw"),
                   QStringLiteral("Bread,white,sliced"), QStringLiteral("Bread,white,toasted"),
                   QStringLiteral("Bread,rye"), QStringLiteral("Pie,Apple"), QStringLiteral("Snack Food,sweet,biscuit")});
        Place();
        list_->setIsInterviewMode(true);
    }
    void TearDown() override
    {
        SetFoodListKeywordSide(nullptr);
        FoodListFixture::TearDown();
    }
    // Types the text into the host's box as a user does and waits for the list.
    void Type(const QString &text)
    {
        text_->clear();
        QTest::keyClicks(text_, text);
        ASSERT_TRUE(QTest::qWaitFor([this, text] { return list_->Filter() == text && list_->IsFilterComplete(); }, 5000))
            << text.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !list_->FilterTimer()->isActive(); }, 5000));
    }
    int32_t Kind(int32_t row) const { return Grid().RowData(row).ToInt32(); }
};

TEST_F(InterviewList, EachChoiceGoesOneTermDeeperUnderTheCommonPrefix)
{
    struct Step {
        const char *typed;
        const char *base;
        QStringList rows;
        QStringList keywords;
    };
    const Step steps[] = {
        {"bread", "", {QStringLiteral("Bread,"), QStringLiteral("Other")}, {QStringLiteral("Bread,")}},
        {"Bread,", "Bread,", {QStringLiteral("white,"), QStringLiteral("rye"), QStringLiteral("Other"), QStringLiteral("DK")},
         {QStringLiteral("white,"), QStringLiteral("rye")}},
        {"Bread,white,", "Bread,white,",
         {QStringLiteral("sliced"), QStringLiteral("toasted"), QStringLiteral("Other"), QStringLiteral("DK")},
         {QStringLiteral("sliced"), QStringLiteral("toasted")}},
        {"beef,", "Beef,", {QStringLiteral("Minced,"), QStringLiteral("Steak,"), QStringLiteral("Other"), QStringLiteral("DK")},
         {QStringLiteral("Minced,"), QStringLiteral("Steak,")}},
        // A choice written back with its blank as "_" lists the next level.
        {"Snack_Food,", "Snack Food,", {QStringLiteral("sweet,"), QStringLiteral("Other"), QStringLiteral("DK")},
         {QStringLiteral("sweet,")}},
    };
    for (const Step &step : steps) {
        Type(QString::fromUtf8(step.typed));
        EXPECT_EQ(Names(), step.rows) << step.typed;
        EXPECT_EQ(list_->BaseQName(), QString::fromUtf8(step.base)) << step.typed;
        ASSERT_TRUE(list_->HasKeyWords()) << step.typed;
        EXPECT_EQ(list_->xxKeyWords(), step.keywords) << step.typed;
        for (int32_t row = 1; row < Grid().Rows(); ++row)
            EXPECT_EQ(Kind(row), -1) << step.typed << " row " << row;
    }
}

TEST_F(InterviewList, SameAsAboveIsTheFirstAnswerForAFoodWithoutAComma)
{
    list_->setisSetAsAbove(true);
    Type(QStringLiteral("beef"));
    ASSERT_GT(Grid().Rows(), 2);
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("Same As Above"));
    EXPECT_EQ(Kind(1), -1);
    Type(QStringLiteral("beef,"));
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("Minced,"));
}

TEST_F(InterviewList, NothingFoundOffersTheTextBackOtherOrTheCategories)
{
    Type(QStringLiteral("Pie,Takeaway"));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Pie,Takeaway")});
    EXPECT_EQ(Kind(1), -2);
    EXPECT_EQ(Grid().CellForeColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(list_->StatusMessage(), QStringLiteral("Was that..."));
    EXPECT_FALSE(list_->HasKeyWords());

    Type(QStringLiteral("Pie,Frozen"));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Other")});
    EXPECT_EQ(Kind(1), -1);
    EXPECT_EQ(list_->StatusMessage(), QStringLiteral("Not found. Check spelling."));

    Type(QStringLiteral("xyzzy"));
    ASSERT_EQ(Grid().Rows(), 18);
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("Recipe,"));
    EXPECT_EQ(Grid().TextMatrix(3, 1), QStringLiteral("Snack Food,"));
    EXPECT_EQ(Grid().TextMatrix(17, 1), QStringLiteral("DK"));
    for (int32_t row = 1; row < Grid().Rows(); ++row) {
        EXPECT_EQ(Kind(row), -1);
        EXPECT_EQ(Grid().CellForeColor(row, 1), QColor(50, 50, 155));
    }
    EXPECT_TRUE(list_->StatusMessage().startsWith(QStringLiteral("Not found. Check spelling, or ask questions")));
}

TEST_F(InterviewList, AFoodNamedInFullIsListedAsItsHit)
{
    Type(QStringLiteral("bread,white,sliced"));
    ASSERT_EQ(Names(), QStringList{QStringLiteral("Bread,white,sliced")});
    EXPECT_EQ(Kind(1), FoodList2::HitRowKind);
    EXPECT_EQ(Grid().TextMatrix(1, 3), QStringLiteral("1003"));
    // The one hit is chosen, as the interview always selects the first.
    EXPECT_EQ(list_->ListIndex(), 1);
    EXPECT_EQ(list_->foodid(), QStringLiteral("1003"));
}

} // namespace the_keyword_groups_lead_the_interview_gui_test
