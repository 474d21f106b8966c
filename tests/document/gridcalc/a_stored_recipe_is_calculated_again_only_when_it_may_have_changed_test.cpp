// The grid keeps the stored recipes its rows name from one pass to the next:
// a second pass over the same rows calculates none of them again and gives the
// same total, while a recipe saved in between or the ingredient tree opened in
// between has them calculated afresh.
#include "GridCalcFixture.h"

#include "document/calc/DocCalc.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/XList.h"

using namespace GridCalcTest;

namespace {

class KeptRecipes : public GridCalcFixture {
protected:
    static constexpr int32_t kChain = 60; // 60 uses 61 uses 62 (flour)

    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddCake();
        AddChain(kChain, 3);
        Reread();
        GridRow cake;
        cake.food = QStringLiteral("Cake");
        cake.key = QString::number(kCake);
        cake.qty = QStringLiteral("150 g");
        GridRow chain = cake;
        chain.food = QStringLiteral("Chain");
        chain.key = QString::number(kChain);
        chain.qty = QStringLiteral("80 g");
        GridRow milk;
        milk.food = QStringLiteral("Milk");
        milk.key = Milk;
        milk.qty = QStringLiteral("40 g");
        SetRows({cake, milk, chain, cake});
        grid->setStyle(1);
    }
    void TearDown() override
    {
        IngredientTreeOpen = false;
        GenAnalyserDataOn = true;
        GridCalcFixture::TearDown();
    }

    NutVal Total(int32_t id) const { return grid->DocAnalysis() ? grid->DocAnalysis()->Nutrient(id) : -1; }
};

TEST_F(KeptRecipes, ASecondPassCalculatesNoRecipeAgainAndGivesTheSameTotal)
{
    grid->Refresh2(true, true);
    EXPECT_EQ(calculator().PassCalculations(), 4) << "the cake and the three levels of the chain";
    const NutValArray first = grid->DocAnalysis()->Nutrients();
    grid->Refresh2(true, true);
    EXPECT_EQ(calculator().PassCalculations(), 0);
    EXPECT_EQ(calculator().PassReuses(), 3);
    EXPECT_EQ(grid->DocAnalysis()->Nutrients(), first);
    EXPECT_FALSE(calculator().IsInPass());
}

TEST_F(KeptRecipes, ARecipeSavedBetweenPassesIsCalculatedAgain)
{
    grid->Refresh2(true, true);
    const NutVal weight = Total(Weight);
    const NutVal protein = Total(Protein);
    // 100 g of sugar more in the recipe at the bottom of the chain.
    AddRow(kChain + 2, Row{Sugar, QStringLiteral("100 g")});
    Reread();
    grid->Refresh2(true, true);
    EXPECT_EQ(calculator().PassCalculations(), 4);
    EXPECT_FLOAT_EQ(Total(Weight), weight) << "the rows' quantities are as they were";
    EXPECT_LT(Total(Protein), protein) << "the chain now holds sugar in place of some flour";
}

TEST_F(KeptRecipes, OpeningTheIngredientTreeBetweenPassesBringsTheContributions)
{
    GenAnalyserDataOn = false;
    IngredientTreeOpen = false;
    grid->Refresh2(true, true);
    ASSERT_EQ(grid->RowCompositions[1]->XList()->count(), 0) << "no contributions are recorded";

    IngredientTreeOpen = true;
    grid->Refresh2(true, true);
    EXPECT_EQ(calculator().PassReuses(), 1) << "recalculated once, then reused";
    EXPECT_GT(grid->RowCompositions[1]->XList()->count(), 0) << "the cake's rows are recorded";
    EXPECT_GT(grid->RowCompositions[3]->XList()->count(), 0) << "the chain's rows are recorded";
}

} // namespace
