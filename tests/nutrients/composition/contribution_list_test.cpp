// The Food/Ingredient Tree sees how a total was made: contributions are recorded
// by reference while the tree is open or the setting asks for them, and a food is
// found at any depth of the calculation.
#include "CompositionFixture.h"

#include "nutrients/composition/XList.h"

using namespace CalcFunctions;

namespace {

using ContributionList = CompositionTest;

TEST_F(ContributionList, RecordsOnlyWhenAskedFor)
{
    GenAnalyserDataOn = false;
    IngredientTreeOpen = false;
    auto total = std::make_shared<Composition>();
    total->Add(MakeComposition({{0, 10}, {3, 1}}), false);
    EXPECT_EQ(total->XList()->count(), 0);
    EXPECT_EQ(total->XList()->Total(3), 0);

    IngredientTreeOpen = true;
    total->Add(MakeComposition({{0, 10}, {3, 1}}), false);
    EXPECT_EQ(total->XList()->count(), 1);
    IngredientTreeOpen = false; // the tree window closed
    total->Add(MakeComposition({{0, 10}, {3, 1}}), false);
    EXPECT_EQ(total->XList()->count(), 1);
}

TEST_F(ContributionList, HoldsTheAddedCompositionsThemselves)
{
    auto total = std::make_shared<Composition>();
    auto a = MakeComposition({{0, 10}, {3, 1}});
    auto b = MakeComposition({{0, 20}, {3, U}});
    auto c = MakeComposition({{0, 30}, {3, 3}});
    total->Add(a, false);
    total->Add(b, false);
    total->Copy(c);
    ASSERT_EQ(total->XList()->count(), 3);
    EXPECT_EQ(total->XList()->Item(1), b);
    EXPECT_EQ(total->XList()->NutVal(2, 0), 30);
    // An unknown contribution makes the total "at least" the known ones.
    EXPECT_EQ(total->XList()->Total(3), AddNutVal(AddNutVal(AddNutVal(0, 1), U), 3));
    EXPECT_EQ(total->XList()->Total(3), -36);
    EXPECT_THROW(total->XList()->Item(3), CxError);

    total->XList()->Mult(2);
    EXPECT_EQ(a->Weight(), 20); // changed in place, for every holder
}

TEST_F(ContributionList, FindsAFoodAtAnyDepth)
{
    auto leaf = MakeComposition({{0, 10}});
    leaf->Setfoodid(QStringLiteral("12:345"));
    auto middle = std::make_shared<Composition>();
    middle->Add(leaf, false);
    auto upper = std::make_shared<Composition>();
    upper->Add(middle, false);
    auto top = std::make_shared<Composition>();
    top->Setfoodid(QStringLiteral("Doc7"));
    top->Add(upper, false);

    EXPECT_TRUE(top->IsFoodInCalcList(QStringLiteral("doc7")));
    EXPECT_TRUE(top->IsFoodInCalcList(QStringLiteral("12:345")));
    EXPECT_FALSE(top->IsFoodInCalcList(QStringLiteral("12:346")));
}

TEST_F(ContributionList, ACycleEndsTheSearch)
{
    auto a = MakeComposition({{0, 10}});
    auto b = MakeComposition({{0, 10}});
    a->Add(b, false);
    b->Add(a, false);
    a->Add(a, false);
    EXPECT_FALSE(a->IsFoodInCalcList(QStringLiteral("nowhere")));
    b->Setfoodid(QStringLiteral("B"));
    EXPECT_TRUE(a->IsFoodInCalcList(QStringLiteral("b")));
    // Break the cycle so that the compositions are released.
    a->Init();
    b->Init();
}

} // namespace
