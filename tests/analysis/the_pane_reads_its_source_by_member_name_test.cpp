// The pane's calls on whatever it analyses: members found by name, arguments
// converted to the member's own types, and the contract's answers for members
// a source lacks.
#include "AnalysisFakes.h"

#include "analysis/AnalysisSource.h"

#include <gtest/gtest.h>

namespace the_pane_reads_its_source_by_member_name {

using namespace AnalysisTest;

TEST(AnalysisSourceCalls, AnswersEveryMemberOfTheContractByName)
{
    FakeSelectionSource source;
    source.values[18] = 12.5f;
    source.unitValues[QStringLiteral("Per100g")][18] = 3.25f;
    source.derivations[18] = 7;
    source.style = 1;
    source.liquid = true;
    source.serves = true;
    source.recalculating = true;
    source.selected = true;
    source.ingredients = std::make_shared<::IList>();
    source.labelDefs = std::make_shared<::NutList>(std::initializer_list<int32_t>{1, 18});

    const AnalysisSourceCalls calls(&source);
    EXPECT_FLOAT_EQ(calls.NutrientValue(18, QStringLiteral("Total")), 12.5f);
    EXPECT_FLOAT_EQ(calls.NutrientValue(18, QStringLiteral("Per100g")), 3.25f);
    EXPECT_EQ(source.unitCodesAsked, QStringList({QStringLiteral("Total"), QStringLiteral("Per100g")}));
    EXPECT_EQ(calls.NutrientDerivation(18), 7);
    EXPECT_EQ(calls.Style(), QStringLiteral("1"));
    EXPECT_TRUE(calls.IsLiquid());
    EXPECT_TRUE(calls.IsServes());
    EXPECT_TRUE(calls.IsRecalculating());
    EXPECT_TRUE(calls.IsSelectedAnalysis());
    EXPECT_EQ(calls.IList(), source.ingredients);
    EXPECT_EQ(calls.NutLabelDefs(), source.labelDefs);
}

TEST(AnalysisSourceCalls, GivesTheContractsAnswersForAMissingSourceOrMember)
{
    FakeAnalysisSource withoutSelection;
    EXPECT_FALSE(AnalysisSourceCalls(&withoutSelection).IsSelectedAnalysis());

    QObject bare;
    for (QObject *object : {static_cast<QObject *>(nullptr), &bare}) {
        const AnalysisSourceCalls calls(object);
        EXPECT_FLOAT_EQ(calls.NutrientValue(1, QStringLiteral("Total")), -32.0f);
        EXPECT_EQ(calls.NutrientDerivation(1), 4);
        EXPECT_EQ(calls.Style(), QStringLiteral("0"));
        EXPECT_FALSE(calls.IsRecalculating());
        EXPECT_EQ(calls.IList(), nullptr);
        EXPECT_EQ(calls.NutLabelDefs(), nullptr);
    }
    EXPECT_FALSE(AnalysisSourceCalls().IsBound());
}

TEST(GoalsCalls, AnswersGoalsByNameAndUnknownWithoutAGoalsObject)
{
    FakeGoals goals;
    goals.minimums[18] = 5;
    goals.maximums[18] = 20;
    const GoalsCalls calls(&goals);
    EXPECT_FLOAT_EQ(calls.MinGoal(18), 5);
    EXPECT_FLOAT_EQ(calls.MaxGoal(18), 20);
    EXPECT_FLOAT_EQ(calls.MinGoal(1), -32);
    EXPECT_FLOAT_EQ(GoalsCalls().MaxGoal(18), -32);
}

} // namespace the_pane_reads_its_source_by_member_name
