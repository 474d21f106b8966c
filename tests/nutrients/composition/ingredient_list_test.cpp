// The ingredient list that feeds ingredient statements: ingredients with the same
// declaration name (in any letter case) become one entry, different compound
// statements keep entries apart, sub-recipes are merged in scaled to their weight,
// and nothing is listed while ingredient data is switched off.
#include "CompositionFixture.h"

#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"

#include <bit>

using namespace CalcFunctions;

namespace {

using IngredientList = CompositionTest;

TEST_F(IngredientList, NamesThatDifferOnlyInCaseBecomeOneEntry)
{
    auto recipe = std::make_shared<Composition>();
    recipe->SetNutrients2Zero();
    recipe->Add(MakeIngredient(QStringLiteral("Sugar"), 30), false);
    recipe->Add(MakeIngredient(QStringLiteral("sugar"), 20), false);
    ASSERT_EQ(recipe->IList()->count(), 1);
    EXPECT_EQ(recipe->IList()->iname(0), QStringLiteral("Sugar"));
    EXPECT_EQ(recipe->IList()->iNutVal(0, 0), 50);
    EXPECT_EQ(recipe->IList()->iNutVal(0, 3), 5);
    EXPECT_TRUE(recipe->IList()->Exists2(QStringLiteral("SUGAR::::")));
}

TEST_F(IngredientList, CompoundStatementsFormTheKey)
{
    IList list;
    auto plain = MakeIngredient(QStringLiteral("Chocolate"), 10);
    auto compound = MakeIngredient(QStringLiteral("Chocolate"), 10);
    compound->IList()->SetCompoundIngredientListGE5(QStringLiteral("cocoa, sugar"));
    list.AddC(plain);
    list.AddC(compound);
    EXPECT_EQ(list.count(), 2);

    auto off = MakeIngredient(QStringLiteral("Chocolate"), 5);
    off->IList()->SetCompoundIngredientListLT5(QStringLiteral("-"));
    EXPECT_EQ(off->IList()->key(), plain->IList()->key());
    list.AddC(off);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.iNutVal(0, 0), 15);

    auto contains = MakeIngredient(QStringLiteral("Chocolate"), 5);
    contains->IList()->SetCompoundIngredientListLT5(QStringLiteral("milk solids"));
    EXPECT_EQ(contains->IList()->key(), QStringLiteral("Chocolate::::milk solids"));
}

TEST_F(IngredientList, WeightZeroIsNotStoredUnknownIs)
{
    IList list;
    list.AddC(MakeIngredient(QStringLiteral("Salt"), 0));
    EXPECT_EQ(list.count(), 0);
    list.AddC(MakeIngredient(QStringLiteral("Salt"), U));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(IngredientList, SubRecipeIsMergedScaledToItsWeight)
{
    auto filling = MakeIngredient(QStringLiteral("Filling"), 50);
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Apple"), 120));
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Sugar"), 80));
    ASSERT_EQ(filling->IList()->Total(0), 200);

    IList pie;
    pie.MergeC(filling);
    ASSERT_EQ(pie.count(), 2);
    EXPECT_FLOAT_EQ(pie.iNutVal(0, 0), 30);
    EXPECT_FLOAT_EQ(pie.iNutVal(1, 0), 20);
    EXPECT_FLOAT_EQ(pie.iNutVal(0, 3), 3);
    // The sub-recipe's own ingredients now add up to its weight.
    EXPECT_FLOAT_EQ(filling->IList()->iNutVal(0, 0), 30);
    EXPECT_FLOAT_EQ(filling->IList()->Total(0), 50);
    // A second merge finds the factor 1.
    pie.MergeC(filling);
    EXPECT_FLOAT_EQ(pie.iNutVal(0, 0), 60);
}

// 73 g of ingredients in a 110 g sub-recipe: the first merge scales them by
// 110/73, and their scaled sum rounds to a hair above 110. Merging the same
// sub-recipe again must not scale them by that hair: every merge of it gives
// what the first gave, as a freshly calculated sub-recipe would.
TEST_F(IngredientList, ASubRecipeMergedAgainGivesWhatTheFirstMergeGave)
{
    auto filling = MakeIngredient(QStringLiteral("Filling"), 110);
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Apple"), 11));
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Sugar"), 31));
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Butter"), 31));
    IList first;
    first.MergeC(filling);
    ASSERT_EQ(first.count(), 3);
    for (int pass = 0; pass < 3; ++pass) {
        IList again;
        again.MergeC(filling);
        ASSERT_EQ(again.count(), 3);
        for (int32_t i = 0; i < 3; ++i)
            for (const int32_t id : {0, 3})
                EXPECT_EQ(std::bit_cast<uint32_t>(again.iNutVal(i, id)), std::bit_cast<uint32_t>(first.iNutVal(i, id)))
                    << "merge " << pass + 2 << ", ingredient " << i << ", id " << id;
    }

    // A changed list or weight is scaled again.
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Salt"), 37));
    IList salted;
    salted.MergeC(filling);
    EXPECT_NEAR(salted.Total(0), 110, 0.001);
    EXPECT_NEAR(salted.iNutVal(3, 0), 37 * 110 / 147.0f, 0.01) << "scaled to the weight again";
    filling->SetNutrient(0, 220);
    IList doubled;
    doubled.MergeC(filling);
    EXPECT_NEAR(doubled.Total(0), 220, 0.001);
}

TEST_F(IngredientList, UnknownFactorLeavesTheSourceListAsItIs)
{
    auto filling = MakeIngredient(QStringLiteral("Filling"), U);
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Apple"), 120));
    filling->IList()->AddC(MakeIngredient(QStringLiteral("Sugar"), 80));
    IList pie;
    pie.MergeC(filling);
    ASSERT_EQ(pie.count(), 2);
    EXPECT_EQ(pie.iNutVal(0, 0), U);
    EXPECT_EQ(filling->IList()->iNutVal(0, 0), 120);
    EXPECT_EQ(filling->IList()->iNutVal(1, 0), 80);

    // A known total of 0 gives an unknown factor too; the ingredient's weight stays
    // a known 0, so nothing is stored, and the source keeps its protein.
    auto empty = MakeIngredient(QStringLiteral("Empty"), 50);
    empty->IList()->AddC(MakeIngredient(QStringLiteral("Air"), 10));
    empty->IList()->Item(0)->SetNutrient(0, 0);
    IList other;
    other.MergeC(empty);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(empty->IList()->iNutVal(0, 3), 1);
}

TEST_F(IngredientList, SortIsStableLargestFirst)
{
    IList list;
    list.AddC(MakeIngredient(QStringLiteral("A"), 10));
    list.AddC(MakeIngredient(QStringLiteral("B"), 30));
    list.AddC(MakeIngredient(QStringLiteral("C"), 10));
    list.AddC(MakeIngredient(QStringLiteral("D"), U));
    list.SortOn(0);
    QStringList names;
    for (int32_t i = 0; i < list.count(); ++i)
        names << list.iname(i);
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("B,A,C,D"));
    EXPECT_TRUE(list.Exists2(QStringLiteral("c::::")));
    EXPECT_FALSE(list.Exists(QStringLiteral("C")));
    EXPECT_EQ(list.xIIsGroup(0), QStringLiteral("False"));
    EXPECT_THROW(list.iname(9), CxError);
    list.Remove(QStringLiteral("a::::"));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.iname(1), QStringLiteral("C"));
    EXPECT_FLOAT_EQ(list.Total(0), U - 40); // at least 40
}

TEST_F(IngredientList, SimpleIngredientFromAValueArray)
{
    IList list;
    NutValArray values;
    values.fill(U);
    values[0] = 25;
    list.Add(QStringLiteral("Flour"), QStringLiteral("Cereals"), values, 25);
    ASSERT_EQ(list.count(), 1);
    const CompositionRef stored = list.Item(0);
    EXPECT_EQ(stored->IList()->DeclarationName(), QStringLiteral("Flour"));
    EXPECT_EQ(stored->IList()->DeclarationGroup(), QStringLiteral("Cereals"));
    EXPECT_TRUE(stored->IList()->IsGroup());
    EXPECT_EQ(stored->Label(), QString());
    ASSERT_EQ(stored->XList()->count(), 1);
    EXPECT_EQ(stored->XList()->Item(0)->Label(), QStringLiteral("Flour++"));
}

TEST_F(IngredientList, NothingIsListedWhileIngredientDataIsOff)
{
    auto recipe = std::make_shared<Composition>();
    recipe->Add(MakeIngredient(QStringLiteral("Flour"), 60), false);
    ASSERT_EQ(recipe->IList()->count(), 1);

    GenISDataOn = false;
    auto other = std::make_shared<Composition>();
    auto sub = MakeIngredient(QStringLiteral("Filling"), 50);
    sub->IList()->AddC(MakeIngredient(QStringLiteral("Apple"), 50));
    other->Add(sub, true);
    EXPECT_EQ(other->IList()->count(), 0);
    NutValArray values{};
    other->IList()->Add(QStringLiteral("Salt"), {}, values, 0);
    EXPECT_EQ(other->IList()->count(), 0);

    EXPECT_EQ(recipe->IList()->count(), 1);
    const CompositionRef fresh = recipe->IList()->Item(0);
    EXPECT_EQ(fresh->Weight(), U);
    EXPECT_EQ(fresh->IList()->DeclarationName(), QString());
}

} // namespace
