// The ingredient-proportion solver: ranges narrowed from the declared values, the
// ordering of the statement kept, and a plain report when no proportions fit.
#include "CatalogueFixture.h"

#include "common/MessageBoxes.h"
#include "nutrients/composition/ProportionSolver.h"

namespace {

using Values = std::array<float, SolverNutrients::GoalCount>;

// Protein 20 g per 100 g, nothing else.
constexpr Values ProteinOnly = {20, 0, 0, 0, 0, 0};
constexpr Values Nothing = {0, 0, 0, 0, 0, 0};

TEST(ProportionSolver, FirstMaximaFollowTheStatementOrder)
{
    Solver s;
    for (const char *name : {"a", "b", "c", "d"})
        s.AddIngredientValues(QString::fromLatin1(name), Nothing);
    EXPECT_FLOAT_EQ(s.MaxV(0), 120);
    EXPECT_FLOAT_EQ(s.MaxV(1), 60);
    EXPECT_FLOAT_EQ(s.MaxV(2), 40);
    EXPECT_FLOAT_EQ(s.MaxV(3), 30);
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(s.MinV(i), 0);
}

TEST(ProportionSolver, OneProteinGoalNarrowsBothIngredients)
{
    Solver s;
    s.AddGoal(0, 10);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.AddIngredientValues(QStringLiteral("B"), Nothing);
    s.FindSolutionSpace(0.1f);
    ASSERT_TRUE(s.IsSuccess());
    EXPECT_FLOAT_EQ(s.MinV(0), 45);
    EXPECT_FLOAT_EQ(s.MaxV(0), 55);
    EXPECT_FLOAT_EQ(s.AvgV(0), 50);
    // B has no protein, so the goal gives it no bound; the order lowers its 60.
    EXPECT_FLOAT_EQ(s.MinV(1), 0);
    EXPECT_FLOAT_EQ(s.MaxV(1), 55);
    EXPECT_EQ(s.PassCount(), 2);
}

TEST(ProportionSolver, SmallGoalsUseTheToleranceFloor)
{
    // 2 x 0.1 would allow 0.2; the floor of 0.5 allows 2 +/- 0.5 g, so 7.5 to 12.5 %.
    Solver s;
    s.AddGoal(0, 2);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.FindSolutionSpace(0.1f);
    ASSERT_TRUE(s.IsSuccess());
    EXPECT_FLOAT_EQ(s.MinV(0), 7.5f);
    EXPECT_FLOAT_EQ(s.MaxV(0), 12.5f);
}

TEST(ProportionSolver, BoundsWithinTheCollapseZoneBecomeOneValue)
{
    Solver s;
    s.AddGoal(0, 10);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.SetMinV(0, 54.9995f);
    s.FindSolutionSpace(0.1f);
    ASSERT_TRUE(s.IsSuccess());
    EXPECT_FLOAT_EQ(s.MinV(0), 55);
    EXPECT_FLOAT_EQ(s.MaxV(0), 55);
    // The collapse is no change, so the first pass already settles.
    EXPECT_EQ(s.PassCount(), 1);
}

// Protein 10 asks for 45 to 55 % of A, fat 10 for at most 22 %.
Solver Contradiction()
{
    Solver s;
    s.AddGoal(0, 10);
    s.AddGoal(1, 10);
    s.AddIngredientValues(QStringLiteral("Milk powder"), Values{20, 50, 0, 0, 0, 0});
    return s;
}

TEST(ProportionSolver, AContradictionNamesTheIngredientAndGoal)
{
    Solver s = Contradiction();
    s.FindSolutionSpace(0.1f);
    EXPECT_FALSE(s.IsSuccess());
    EXPECT_EQ(s.FailingIngredient(), 0);
    EXPECT_EQ(s.FailingGoal(), 0);
    EXPECT_EQ(s.FailureMessage(),
              QStringLiteral("No solution is possible [Milk powder  min=0 max=22 Nutrient= 0 value/100g= 20]"));
}

TEST(ProportionSolver, SolveReportsAFailureInAnErrorBox)
{
    GlobalX::ClearRecordedMessages();
    Solver s = Contradiction();
    s.Solve();
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    const GlobalX::ComposedMessage &box = GlobalX::RecordedMessages().front();
    EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
    // The box lays the text out (wrapping, blanks); the text itself is tested above.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("No solution is possible [Milk powder")));
    GlobalX::ClearRecordedMessages();
}

TEST(ProportionSolver, SolveShowsNothingOnSuccess)
{
    GlobalX::ClearRecordedMessages();
    Solver s;
    s.AddGoal(0, 10);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.Solve();
    EXPECT_TRUE(s.IsSuccess());
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST(ProportionSolver, ASearchThatDoesNotSettleIsGivenUp)
{
    // The example needs two passes; allowed one, the search stops and names the
    // narrowing that moved last (A's minimum, by the protein goal).
    Solver s;
    s.AddGoal(0, 10);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.AddIngredientValues(QStringLiteral("B"), Nothing);
    s.SetPassLimit(1);
    s.FindSolutionSpace(0.1f);
    EXPECT_FALSE(s.IsSuccess());
    EXPECT_EQ(s.PassCount(), 1);
    EXPECT_EQ(s.FailureMessage(),
              QStringLiteral("No solution is possible [A  min=45 max=55 Nutrient= 0 value/100g= 20]"));
}

TEST(ProportionSolver, DefaultPassLimitIsBounded)
{
    EXPECT_GT(Solver::MaxPasses, 0);
    Solver s;
    s.AddGoal(0, 10);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.AddIngredientValues(QStringLiteral("B"), Nothing);
    s.FindSolutionSpace(0.1f);
    EXPECT_LE(s.PassCount(), Solver::MaxPasses);
}

TEST(ProportionSolver, NoIngredientsIsTriviallySettled)
{
    Solver s;
    s.AddGoal(0, 10);
    s.FindSolutionSpace(0.1f);
    EXPECT_TRUE(s.IsSuccess());
    EXPECT_EQ(s.IngredCount(), 0);
    EXPECT_THROW(s.MinV(0), CxError);
}

class SolverWithCompositions : public CatalogueTest {};

TEST_F(SolverWithCompositions, GoalsAndValuesComeFromPer100gValues)
{
    // Product 200 g with 20 g protein: 10 g per 100 g.
    CompositionRef product = MakeComposition({{0, 200}, {3, 20}, {4, 0}, {8, 0}, {110, 0}, {27, 0}, {18, 0}});
    // 50 g holding 10 g protein: 20 g per 100 g.
    CompositionRef a = MakeComposition({{0, 50}, {3, 10}, {4, 0}, {8, 0}, {110, 0}, {27, 0}, {18, 0}});
    CompositionRef b = MakeComposition({{0, 50}, {3, 0}, {4, 0}, {8, 0}, {110, 0}, {27, 0}, {18, 0}});
    Solver s;
    s.AddGoals(product);
    s.AddIngredient(QStringLiteral("A"), a);
    s.AddIngredient(QStringLiteral("B"), b);
    ASSERT_EQ(s.GoalCount(), 6);
    EXPECT_FLOAT_EQ(s.Goal(0), 10);
    EXPECT_EQ(s.IngredC(0), a);
    EXPECT_EQ(s.IngredName(1), QStringLiteral("B"));
    s.Solve();
    ASSERT_TRUE(s.IsSuccess());
    EXPECT_FLOAT_EQ(s.MinV(0), 45);
    EXPECT_FLOAT_EQ(s.MaxV(0), 55);
    EXPECT_FLOAT_EQ(s.MaxV(1), 55);

    // A copy reads the same goals and ingredients and keeps the bounds.
    std::unique_ptr<Solver> copy;
    s.CopyTo(copy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GoalCount(), 6);
    EXPECT_EQ(copy->IngredCount(), 2);
    EXPECT_FLOAT_EQ(copy->MinV(0), 45);
    EXPECT_FLOAT_EQ(copy->MaxV(1), 55);
    EXPECT_EQ(copy->IngredC(0), a);
}

TEST(ProportionSolver, CopyKeepsGoalsGivenOneByOne)
{
    Solver s;
    s.AddGoal(0, 10);
    s.AddIngredientValues(QStringLiteral("A"), ProteinOnly);
    s.SetMaxV(0, 70);
    const std::unique_ptr<Solver> copy = s.CopyTo();
    ASSERT_EQ(copy->GoalCount(), 1);
    EXPECT_FLOAT_EQ(copy->Goal(0), 10);
    EXPECT_FLOAT_EQ(copy->MaxV(0), 70);
}

} // namespace
