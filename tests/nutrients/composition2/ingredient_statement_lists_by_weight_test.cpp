// The ingredient statement: heaviest first, compound ingredients with their own
// ingredients or replacement statement, characterising percentages, processing aids
// only with an allergen, small added water left out, and the marks the label reads.
#include "CatalogueFixture.h"

namespace {

class IngredientStatement : public CatalogueTest {
protected:
    // Runs the top-level listing with percentages allowed and no parent name to leave out. The
    // default null characterising list means no ingredient shows a percentage, so most tests
    // compare names, order and marks alone.
    static QString Statement(const CompositionRef &recipe, const KeyedCollection<QString> *characterising = nullptr)
    {
        return recipe->IList()->listing(0, false, characterising, 100, QString());
    }
    static KeyedCollection<QString> Names(std::initializer_list<const char *> names)
    {
        // The names are the keys and the values stay empty, because the listing asks only whether
        // an ingredient's name is in the collection.
        KeyedCollection<QString> d(true);
        for (const char *n : names)
            d.Add(QString::fromLatin1(n), QString());
        return d;
    }
    // A compound ingredient of milk and sugar (2 : 1) weighing the given grams.
    static CompositionRef Chocolate(float weight)
    {
        CompositionRef c = MakeIngredient(QStringLiteral("chocolate"), weight);
        // For 30 g this gives 20 g milk and 10 g sugar. The parts add up to the parent's weight,
        // and milk comes first in an expected "milk, sugar" by weight.
        c->IList()->AddC(MakeIngredient(QStringLiteral("milk"), weight * 2 / 3));
        c->IList()->AddC(MakeIngredient(QStringLiteral("sugar"), weight / 3));
        return c;
    }
};

TEST_F(IngredientStatement, ListsHeaviestFirstAndLeavesOutLittleWater)
{
    // The order given here is deliberately not the expected one, so the result proves the sorting.
    // Water is 4 g of 95 g, about 4.2 %, and is dropped, while the lighter salt stays: the
    // omission is for water, not for small ingredients in general.
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("salt"), 1), MakeIngredient(QStringLiteral("water"), 4),
                                        MakeIngredient(QStringLiteral("flour"), 60), MakeIngredient(QStringLiteral("sugar"), 30)});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, sugar, salt"));

    // At 6 % the water is declared in its place by weight.
    CompositionRef wetter = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 60), MakeIngredient(QStringLiteral("sugar"), 30),
                                        MakeIngredient(QStringLiteral("Water"), 6), MakeIngredient(QStringLiteral("salt"), 1)});
    EXPECT_EQ(Statement(wetter), QStringLiteral("flour, sugar, Water, salt"));
}

TEST_F(IngredientStatement, ACompoundUnderFivePerCentUsesItsShortStatement)
{
    // 3 g beside 97 g of flour is 3 % of the recipe, which puts the chocolate below the 5 % limit.
    // The short text then replaces "milk, sugar" altogether and gets "Contains " in front.
    CompositionRef chocolate = Chocolate(3);
    chocolate->IList()->SetCompoundIngredientListLT5(QStringLiteral("milk solids"));
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 97), chocolate});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, chocolate (Contains milk solids)"));
}

TEST_F(IngredientStatement, AShortStatementThatSaysContainsIsNotDoubled)
{
    CompositionRef chocolate = Chocolate(3);
    // The lower-case "contains" is recognised as the lead-in, so none is added, and the text keeps
    // its own capitalisation.
    chocolate->IList()->SetCompoundIngredientListLT5(QStringLiteral("contains milk"));
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 97), chocolate});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, chocolate (contains milk)"));
}

TEST_F(IngredientStatement, ADashSwitchesTheShortStatementOff)
{
    CompositionRef chocolate = Chocolate(3);
    chocolate->IList()->SetCompoundIngredientListLT5(QStringLiteral("-"));
    // The long statement is set to show that it does not step in: at 3 % it does not apply, so
    // with the short one switched off the listing falls back to the real members, milk and sugar.
    chocolate->IList()->SetCompoundIngredientListGE5(QStringLiteral("cocoa, milk"));
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 97), chocolate});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, chocolate (milk, sugar)"));
}

TEST_F(IngredientStatement, FromFivePerCentTheLongStatementApplies)
{
    // 8 g of 100 g is 8 %, so the short text is passed over even though it is set. The long text
    // is used as typed, without the "Contains " that a short one receives.
    CompositionRef chocolate = Chocolate(8);
    chocolate->IList()->SetCompoundIngredientListLT5(QStringLiteral("milk solids"));
    chocolate->IList()->SetCompoundIngredientListGE5(QStringLiteral("cocoa, milk"));
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 92), chocolate});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, chocolate (cocoa, milk)"));

    // With neither replacement text set, the same 8 % compound lists its own members by weight.
    CompositionRef plain = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 92), Chocolate(8)});
    EXPECT_EQ(Statement(plain), QStringLiteral("flour, chocolate (milk, sugar)"));
}

TEST_F(IngredientStatement, AFoodListingOnlyItselfShowsItsName)
{
    // The parent and its only member differ in case alone and still count as the same food. No
    // brackets follow, and the parent's spelling is the one shown.
    CompositionRef cheese = MakeIngredient(QStringLiteral("Cheese"), 50);
    cheese->IList()->AddC(MakeIngredient(QStringLiteral("cheese"), 50));
    CompositionRef recipe = MakeRecipe({cheese, MakeIngredient(QStringLiteral("bread"), 40)});
    EXPECT_EQ(Statement(recipe), QStringLiteral("Cheese, bread"));
}

TEST_F(IngredientStatement, ProcessingAidsAppearOnlyWithAnAllergen)
{
    // The aid starts with no allergen set, and the same object is changed step by step below. The
    // recipe is built again for each check, so every statement is made from the aid's current
    // values.
    CompositionRef aid = MakeIngredient(QStringLiteral("enzyme preparation"), 1, IngredientKind::ProcessingAid);
    CompositionRef flour = MakeIngredient(QStringLiteral("flour"), 99);
    EXPECT_EQ(Statement(MakeRecipe({flour, aid})), QStringLiteral("flour"));

    // Unknown allergen presence counts as none.
    aid->SetNutrient(220, NV::Unknown);
    EXPECT_EQ(Statement(MakeRecipe({flour, aid})), QStringLiteral("flour"));

    aid->SetNutrient(220, NV::Yes); // milk
    // With the allergen present the aid takes its place by weight after the flour. The braces mark
    // the first word of the name only, not the whole name.
    EXPECT_EQ(Statement(MakeRecipe({flour, aid})), QStringLiteral("flour, {enzyme} preparation"));

    // An inedible component is left out as well; this one carries no allergen value.
    CompositionRef wrapper = MakeIngredient(QStringLiteral("string"), 1, IngredientKind::InedibleComponent);
    EXPECT_EQ(Statement(MakeRecipe({flour, wrapper})), QStringLiteral("flour"));
}

TEST_F(IngredientStatement, AnAllergenTheDatabaseDoesNotUseHidesNoOther)
{
    // Wheat is not used by this database; the aid's milk must still be declared.
    SetEnabled({204}, false);
    CompositionRef aid = MakeIngredient(QStringLiteral("enzyme preparation"), 1, IngredientKind::ProcessingAid);
    aid->SetNutrient(220, NV::Yes);
    // These are set to No so that 220 is the only reason to declare the aid. A check that let the
    // unset 204 decide the answer would lose the milk and fail here.
    for (int32_t id : {206, 208, 210, 212, 214, 216, 218, 222, 224, 226, 228, 230})
        aid->SetNutrient(id, NV::No);
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 99), aid});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, {enzyme} preparation"));
}

TEST_F(IngredientStatement, AnAllergenMarksTheWholeSubStatement)
{
    CompositionRef chocolate = Chocolate(30);
    // The allergen is set on the chocolate itself, not on its milk member. The listing therefore
    // cannot tie it to one member and puts the braces round all of them, leaving the compound's
    // name unmarked.
    chocolate->SetNutrient(220, NV::Yes);
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 70), chocolate});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, chocolate ({milk, sugar})"));
}

TEST_F(IngredientStatement, AnIngredientWithoutANameReadsAsQuestionMarks)
{
    // A null name does not remove the ingredient. It keeps its place by weight, and the question
    // marks make the gap visible in the statement.
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 70), MakeIngredient(QString(), 30)});
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, ??"));
}

TEST_F(IngredientStatement, TheParentsOwnNameIsLeftOut)
{
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 70), MakeIngredient(QStringLiteral("sugar"), 30)});
    // The last argument is the parent's name. It is compared without regard to case, so "FLOUR"
    // removes "flour" although it is the heaviest ingredient.
    EXPECT_EQ(recipe->IList()->listing(0, false, nullptr, 100, QStringLiteral("FLOUR")), QStringLiteral("sugar"));
}

// One rounding example: the share in per cent and the text expected for it, without a per cent
// sign.
struct PercentCase {
    float percent;
    const char *text;
};

class PercentTexts : public IngredientStatement, public testing::WithParamInterface<PercentCase> {};

TEST_P(PercentTexts, RoundSmallPercentagesToHalves)
{
    // PercentText changes its argument, so the parameter is first copied into a variable that may
    // be written to.
    NutVal p = GetParam().percent;
    EXPECT_EQ(IList::PercentText(p), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, PercentTexts,
                         testing::Values(PercentCase{0.2f, "0"}, PercentCase{0.3f, "0.5"}, PercentCase{2.75f, "2.5"},
                                         PercentCase{2.8f, "3"}, PercentCase{4.9f, "5"}, PercentCase{37.4f, "37"},
                                         PercentCase{NV::Unknown, "?"}));

TEST_F(IngredientStatement, PercentTextLeavesTheRoundedValue)
{
    NutVal p = 2.8f;
    // The returned text is ignored; only the effect on the argument matters. A caller that still
    // needs the exact share must keep its own copy before the call.
    IList::PercentText(p);
    EXPECT_EQ(p, 3);
}

TEST_F(IngredientStatement, CharacterisingIngredientsShowTheirPercentage)
{
    // "almond" has to match "almonds" and "raisins" has to match "raisin", so singular and plural
    // count as one name. "strawberry" is not in the recipe and adds nothing.
    const KeyedCollection<QString> characterising = Names({"strawberry", "almond", "raisins"});
    CompositionRef almonds = MakeIngredient(QStringLiteral("almonds"), 2.5f);
    almonds->SetNutrient(226, NV::Yes); // tree nuts
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 90), MakeIngredient(QStringLiteral("raisin"), 7.5f),
                                        almonds});
    // The weights total 100 g, so raisin's 7.5 % prints as 8 and almonds' 2.5 % keeps its half.
    // The allergen braces close before the percentage, and flour, not being characterising, has
    // none.
    EXPECT_EQ(Statement(recipe, &characterising), QStringLiteral("flour, raisin (8%), {almonds} (2.5%)"));

    // Asked to show no percentages, or without characterising ingredients: none.
    EXPECT_EQ(recipe->IList()->listing(0, true, &characterising, 100, QString()),
              QStringLiteral("flour, raisin, {almonds}"));
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, raisin, {almonds}"));
}

TEST_F(IngredientStatement, AnAdditiveClassListsItsCodesOnce)
{
    // Builds an additive named after its class, with the code as its single member, so the
    // statement can show the class once with the codes in brackets.
    auto additive = [](const char *code, float weight) {
        CompositionRef a = MakeIngredient(QStringLiteral("Emulsifier"), weight, IngredientKind::Additive);
        a->IList()->AddC(MakeIngredient(QString::fromLatin1(code), weight));
        return a;
    };
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 90), additive("471", 1), additive("322", 2)});
    // Three ingredients were passed in, but the two with the same class name have become one entry
    // by the time the recipe is built.
    ASSERT_EQ(recipe->IList()->count(), 2);
    EXPECT_EQ(Statement(recipe), QStringLiteral("flour, Emulsifier (322, 471)"));

    // Codes that several members share appear once.
    CompositionRef shared = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 90), additive("322, 471", 2),
                                        additive("471, 476", 1)});
    EXPECT_EQ(Statement(shared), QStringLiteral("flour, Emulsifier (322, 471, 476)"));
}

TEST_F(IngredientStatement, AZeroTotalMarksEveryProportionUnknown)
{
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 60), MakeIngredient(QStringLiteral("water"), 2)});
    for (int32_t i = 0; i < recipe->IList()->count(); ++i)
        recipe->IList()->Item(i)->SetNutrient(0, 0);
    const KeyedCollection<QString> characterising = Names({"flour"});
    EXPECT_EQ(Statement(recipe, &characterising), QStringLiteral("{?flour (?%)?}, {?water?}"));
}

TEST_F(IngredientStatement, AnEmptyListGivesAnEmptyStatement)
{
    // Qt treats a null and an empty string as equal, so this check accepts either.
    EXPECT_EQ(Statement(MakeRecipe({})), QString());
}

TEST_F(IngredientStatement, OneIngredientLineCarriesItsOwnListing)
{
    // The stray blanks are part of the test: the name is trimmed at both ends and each comma is
    // followed by exactly one blank.
    CompositionRef named = MakeIngredient(QStringLiteral(" Cheese,cheddar ,regular "), 10);
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("flour"), 70), Chocolate(30), named});
    EXPECT_EQ(recipe->IList()->iName2(1, nullptr), QStringLiteral("chocolate (milk, sugar)"));
    EXPECT_EQ(recipe->IList()->iName2(2, nullptr), QStringLiteral("Cheese, cheddar, regular"));
}

TEST_F(IngredientStatement, NamesOfTheWholeTreeHeaviestFirst)
{
    // Sugar occurs twice, 20 g directly and 10 g inside the chocolate, yet gives a single key. The
    // compound's own name is listed as well as its members.
    CompositionRef recipe = MakeRecipe({MakeIngredient(QStringLiteral("sugar"), 20), Chocolate(30),
                                        MakeIngredient(QStringLiteral("flour"), 50)});
    EXPECT_EQ(recipe->IList()->Listing3().Keys(),
              (QStringList{QStringLiteral("flour"), QStringLiteral("chocolate"), QStringLiteral("milk"),
                           QStringLiteral("sugar")}));
}

TEST_F(IngredientStatement, GroupsOfTheListItself)
{
    CompositionRef canola = MakeIngredient(QStringLiteral("canola oil"), 10);
    canola->IList()->SetDeclarationGroup(QStringLiteral("Vegetable oils"));
    // The two group names differ only in case and merge into one key. The spelling kept is that of
    // canola, the heavier oil, although palm is passed in first. Flour has no group and adds no
    // key.
    CompositionRef palm = MakeIngredient(QStringLiteral("palm oil"), 5);
    palm->IList()->SetDeclarationGroup(QStringLiteral("vegetable OILS"));
    CompositionRef recipe = MakeRecipe({palm, canola, MakeIngredient(QStringLiteral("flour"), 100)});
    EXPECT_EQ(recipe->IList()->LabelGroups().Keys(), QStringList{QStringLiteral("Vegetable oils")});
}

} // namespace
