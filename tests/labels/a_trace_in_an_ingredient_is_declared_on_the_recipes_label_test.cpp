// A recipe made with the user's own ingredient that has egg present and milk as
// a trace declares both on its label: the ingredient's amount, the other
// ingredients without either and the recipe's share per serve leave the trace a
// trace.
#include "LabelDatabase.h"

using namespace LabelTest;

namespace {

class ATraceInAnIngredient : public ::testing::Test {
protected:
    // 100 g of a food of the user's own, its attributes as given.
    static std::shared_ptr<Composition> Food(std::initializer_list<std::pair<int32_t, float>> values)
    {
        auto food = std::make_shared<Composition>();
        food->SetNutrients2Zero();
        food->SetNutrient(Id::Weight, 100);
        for (auto [id, v] : values)
            food->SetNutrient(id, v);
        return food;
    }
    static std::shared_ptr<Composition> Amount(const Composition &food, float grams)
    {
        auto row = std::make_shared<Composition>();
        row->SetNut(food, grams, QStringLiteral("G"), QString());
        return row;
    }

    LabelDatabase db;
    Recipe recipe{db};
    LabelSpec label;
};

TEST_F(ATraceInAnIngredient, TheRecipesLabelDeclaresTheTraceAndThePresentAllergen)
{
    const auto custard = Food({{Id::Egg, Presence::Yes}, {Id::Milk, Presence::Trace}});
    const auto syrup = Food({{Id::Milk, 0}});
    const auto sauce = Food({{Id::Milk, Presence::Trace}});

    auto total = std::make_shared<Composition>();
    total->SetNutrients2Zero();
    total->Add(Amount(*custard, 60), true);
    total->Add(Amount(*syrup, 40), true);
    total->Add(Amount(*sauce, 25), true);
    // The label reads the recipe's analysis, here per serve of 50 g of its 125 g.
    total->Mult(50);
    total->Div(125);
    recipe.Analysis().Copy2(total->Values());

    label.setDoc(recipe.Doc());
    label.setAllergenCase(4);
    EXPECT_EQ(recipe.Analysis().Nutrient(Id::Milk), Presence::Trace);
    EXPECT_EQ(label.ContainsAllergenStatement(false), QStringLiteral("Contains Egg, Milk"));
    EXPECT_EQ(label.UnknownAllergens(), QString());
}

} // namespace
