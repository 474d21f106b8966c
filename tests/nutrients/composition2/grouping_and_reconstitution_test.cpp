// Reshaping an ingredient list before its statement: ingredients of one declared
// group gathered under the group's name, dried ingredients reconstituted with the
// recipe's water, and the base name a food is declared under.
#include "CatalogueFixture.h"

namespace {

// The builders return a new composition on each call. This matters because the transforms change
// the weights of the ingredients they work on.
class IngredientTransforms : public CatalogueTest {
protected:
    static CompositionRef Member(const char *name, float weight, const char *group)
    {
        CompositionRef c = MakeIngredient(QString::fromLatin1(name), weight);
        c->IList()->SetDeclarationGroup(QString::fromLatin1(group));
        return c;
    }
    // Each name is both key and value, so the spelling asked for is at hand when the group
    // ingredient gets its name.
    static KeyedCollection<QString> Groups(std::initializer_list<const char *> names)
    {
        KeyedCollection<QString> d(true);
        for (const char *n : names)
            d.Add(QString::fromLatin1(n), QString::fromLatin1(n));
        return d;
    }
    // The ratio is the factor from dry to reconstituted weight: 10 at ratio 8 becomes 80 and needs
    // 70 of water. The powder's own water of 0.5 is set so that the tests can see the uptake added
    // to it.
    static CompositionRef MilkPowder(float weight, float ratio)
    {
        CompositionRef c = MakeIngredient(QStringLiteral("milk powder"), weight, IngredientKind::Reconstituted);
        c->SetNutrient(7, 0.5f);
        c->IList()->SetReconstitutionRatio(ratio);
        return c;
    }
    // A water ingredient whose statement keeps it apart from other water entries.
    static CompositionRef Water(float weight, const char *statement = "")
    {
        CompositionRef c = MakeIngredient(QStringLiteral("water"), weight);
        c->IList()->SetCompoundIngredientListGE5(QString::fromLatin1(statement));
        return c;
    }
};

TEST_F(IngredientTransforms, OilsOfOneGroupBecomeOneGroupIngredient)
{
    CompositionRef recipe = MakeRecipe({Member("canola oil", 10, "Vegetable oils"), Member("palm oil", 5, "Vegetable oils"),
                                        MakeIngredient(QStringLiteral("flour"), 100)});
    // The requested name differs from the declared group in letter case. It still matches, and the
    // new entry takes the requested spelling.
    recipe->IList()->ApplyGroupingTransform(Groups({"vegetable OILS"}));

    const IListRef list = recipe->IList();
    ASSERT_EQ(list->count(), 2);
    // The two oils leave the list and their group is appended, so flour moves up to the first
    // place.
    EXPECT_EQ(list->iname(0), QStringLiteral("flour"));
    EXPECT_EQ(list->iname(1), QStringLiteral("vegetable OILS"));
    const CompositionRef group = list->Item(1);
    // The group weighs 10 + 5 = 15 and keeps both oils in its own list, from which the listing
    // writes the brackets. Unlike its members, it carries no group name.
    EXPECT_FLOAT_EQ(group->Weight(), 15);
    EXPECT_EQ(group->IList()->count(), 2);
    EXPECT_TRUE(group->IList()->DeclarationGroup().isEmpty());
    EXPECT_EQ(list->listing(0, false, nullptr, 100, QString()),
              QStringLiteral("flour, vegetable OILS (canola oil, palm oil)"));
}

TEST_F(IngredientTransforms, AGroupNoIngredientCarriesChangesNothing)
{
    // Both calls work on the same recipe, first with a name that matches nothing and then with no
    // names. The oil must keep its place and must not be wrapped in a group.
    CompositionRef recipe = MakeRecipe({Member("canola oil", 10, "Vegetable oils"), MakeIngredient(QStringLiteral("flour"), 100)});
    recipe->IList()->ApplyGroupingTransform(Groups({"Nuts"}));
    recipe->IList()->ApplyGroupingTransform(Groups({}));
    ASSERT_EQ(recipe->IList()->count(), 2);
    EXPECT_EQ(recipe->IList()->iname(0), QStringLiteral("canola oil"));
}

TEST_F(IngredientTransforms, AMemberNamedLikeItsGroupReceivesTheOthers)
{
    // No new entry is made here. The ingredient named like the group stays at its position and
    // grows to 4 + 10 = 14. Its inner list holds just the oil it received, not itself.
    CompositionRef recipe = MakeRecipe({Member("Vegetable oils", 4, "Vegetable oils"), Member("canola oil", 10, "Vegetable oils"),
                                        MakeIngredient(QStringLiteral("flour"), 100)});
    recipe->IList()->ApplyGroupingTransform(Groups({"Vegetable oils"}));
    const IListRef list = recipe->IList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->iname(0), QStringLiteral("Vegetable oils"));
    EXPECT_FLOAT_EQ(list->Item(0)->Weight(), 14);
    EXPECT_EQ(list->Item(0)->IList()->count(), 1);
    EXPECT_EQ(list->Item(0)->IList()->iname(0), QStringLiteral("canola oil"));
}

TEST_F(IngredientTransforms, MilkPowderTakesUpTheWaterItNeeds)
{
    CompositionRef recipe = MakeRecipe({MilkPowder(10, 8), Water(100)});
    // The water has to be measured before the transform, which uses it up.
    EXPECT_FLOAT_EQ(recipe->IList()->AvailableWater(), 100);
    recipe->IList()->ApplyReconstitutedIngredientTransform();
    const CompositionRef powder = recipe->IList()->Item(0);
    // 10 x 8 = 80, so 70 of water moves over: the powder's water becomes 0.5 + 70 = 70.5, and 100
    // - 70 = 30 stays in the recipe.
    EXPECT_FLOAT_EQ(powder->Weight(), 80);
    EXPECT_FLOAT_EQ(powder->Nutrient(7), 70.5f);
    EXPECT_FLOAT_EQ(recipe->IList()->Item(1)->Weight(), 30);
}

TEST_F(IngredientTransforms, TooLittleWaterLeavesTheWeightUnknown)
{
    // The powder needs 70 but there is only 50. Its weight becomes unknown, while its water value
    // still gets the full 70. The water entry is drained to 0, never below, and keeps its place in
    // the list.
    CompositionRef recipe = MakeRecipe({MilkPowder(10, 8), Water(50)});
    recipe->IList()->ApplyReconstitutedIngredientTransform();
    EXPECT_EQ(recipe->IList()->Item(0)->Weight(), NV::Unknown);
    EXPECT_FLOAT_EQ(recipe->IList()->Item(0)->Nutrient(7), 70.5f);
    EXPECT_EQ(recipe->IList()->Item(1)->Weight(), 0);
}

TEST_F(IngredientTransforms, WaterIsTakenInListOrder)
{
    // The statement keeps the second water as an entry of its own. With the same name and no
    // statement the two would become one, and there would be no order to test.
    CompositionRef recipe = MakeRecipe({Water(30), Water(50, "tap water")});
    // RemoveWater counts its argument down to what it could not take. Of the 70, 30 comes from the
    // first entry and 40 from the second, which leaves 0 to find and 10 in the list.
    NutVal amount = 70;
    recipe->IList()->RemoveWater(amount);
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(recipe->IList()->Item(0)->Weight(), 0);
    EXPECT_FLOAT_EQ(recipe->IList()->Item(1)->Weight(), 10);

    // Only 10 is left by now, so 20 of the 30 is handed back as not found.
    NutVal tooMuch = 30;
    recipe->IList()->RemoveWater(tooMuch);
    EXPECT_FLOAT_EQ(tooMuch, 20);
}

TEST_F(IngredientTransforms, WaterInsideASubRecipeCounts)
{
    // The dough is added without merging, so its water stays one level down in its own list. It
    // counts in spite of its capital letters: 20 + 30 = 50.
    CompositionRef dough = MakeIngredient(QStringLiteral("dough"), 40);
    dough->IList()->AddC(MakeIngredient(QStringLiteral("flour"), 20));
    dough->IList()->AddC(MakeIngredient(QStringLiteral("WATER"), 20));
    CompositionRef recipe = MakeRecipe({dough, Water(30)});
    EXPECT_FLOAT_EQ(recipe->IList()->AvailableWater(), 50);
}

TEST_F(IngredientTransforms, ANoWaterListTurnsReconstitutedWeightsUnknown)
{
    // Without any water entry the amount available is a known 0, not unknown. The powder's need of
    // 70 cannot be met, so its weight turns unknown, and the flour is left alone.
    CompositionRef recipe = MakeRecipe({MilkPowder(10, 8), MakeIngredient(QStringLiteral("flour"), 90)});
    EXPECT_EQ(recipe->IList()->AvailableWater(), 0);
    recipe->IList()->ApplyReconstitutedIngredientTransform();
    EXPECT_EQ(recipe->IList()->Item(0)->Weight(), NV::Unknown);
    EXPECT_FLOAT_EQ(recipe->IList()->Item(1)->Weight(), 90);
}

struct BaseNameCase {
    const char *food;
    const char *base;
};

// BaseName is a static function on text, so these cases need no catalogue and use the plain test
// class.
class BaseNames : public testing::TestWithParam<BaseNameCase> {};

TEST_P(BaseNames, AreThePartBeforeTheDetail)
{
    EXPECT_EQ(IList::BaseName(QString::fromLatin1(GetParam().food)), QString::fromLatin1(GetParam().base));
}

// Brackets win over the other separators, and an unclosed one runs to the end of the text. Next
// comes the comma: "Beef -- lean, raw" is cut there and keeps its dashes, which separate only when
// there is no comma. Blanks around a plain name are trimmed, but those inside brackets stay, as in
// " apricot ".
INSTANTIATE_TEST_SUITE_P(Foods, BaseNames,
                         testing::Values(BaseNameCase{"Cheese, cheddar, regular", "Cheese"},
                                         BaseNameCase{"Beef -- lean, raw", "Beef -- lean"},
                                         BaseNameCase{"Beef -- lean raw", "Beef"},
                                         BaseNameCase{"Sauce [tomato sauce] homemade", "tomato sauce"},
                                         BaseNameCase{"Rice [white", "white"}, BaseNameCase{"Milk", "Milk"},
                                         BaseNameCase{"  Milk  ", "Milk"}, BaseNameCase{"Jam [ apricot ]", " apricot "}));

} // namespace
