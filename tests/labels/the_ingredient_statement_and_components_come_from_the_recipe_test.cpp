// The ingredient statement is the user's override, the recipe's own statement or
// its ingredients by weight, or with the ingredients pane hidden its declaration
// name; it reads "** NOT CALCULATED **" while ingredient data is off. The
// characterising components show their share to the nearest half under 5 %.
#include "LabelDatabase.h"

#include "nutrients/composition/CalculationFlags.h"

using namespace LabelTest;

namespace {

class IngredientStatement : public ::testing::Test {
protected:
    void TearDown() override { GenISDataOn = true; }
    void HideIngredientsPane()
    {
        VariantArray flags(VarType::Variant, 0, 1);
        flags.Set(0, Variant(true));
        flags.Set(1, Variant(false));
        recipe->setDataProperty(QStringLiteral("IsTabVisible"), Variant(flags));
    }

    LabelDatabase db;
    Recipe recipe{db};
    LabelSpec label;
};

TEST_F(IngredientStatement, TheIngredientsByWeightWithTheirKeywordsKeptOrTaken)
{
    recipe.AddIngredient(QStringLiteral("sugar"), 20).AddIngredient(QStringLiteral("{milk} powder"), 70);
    label.setDoc(recipe.Doc());
    label.setIngredientStatementCase(2);
    EXPECT_EQ(label.IngredientStatement(true), QStringLiteral("{Milk} powder, sugar"));
    EXPECT_EQ(label.IngredientStatement(false), QStringLiteral("Milk powder, sugar"));
    label.setIngredientStatementCase(3);
    EXPECT_EQ(label.IngredientStatement(true), QStringLiteral("{Milk} Powder, Sugar"));
}

TEST_F(IngredientStatement, TheOverrideIsUsedButNotWhileIngredientDataIsOff)
{
    recipe->setIngredientStatementOverride(QStringLiteral("wheat flour ,water ."));
    label.setDoc(recipe.Doc());
    label.setIngredientStatementCase(4);
    EXPECT_EQ(label.IngredientStatement(false), QStringLiteral("wheat flour, water"));
    GenISDataOn = false;
    EXPECT_EQ(label.IngredientStatement(false), QStringLiteral("** NOT CALCULATED **"));
    recipe->setIngredientStatementOverride(QString());
    EXPECT_EQ(label.IngredientStatement(true), QStringLiteral("** NOT CALCULATED **"));
}

TEST_F(IngredientStatement, TheRecipesOwnStatementDecidesAndADashMeansNone)
{
    recipe.AddIngredient(QStringLiteral("sugar"), 20);
    recipe->setDataProperty(QStringLiteral("IListName"), Variant(QStringLiteral("custard mix")));
    label.setDoc(recipe.Doc());
    label.setIngredientStatementCase(4);
    const struct {
        const char *what;
        QString own;
        bool paneHidden;
        float majorAllergens;
        QString statement;
    } cases[] = {
        {"its own statement", QStringLiteral("milk, sugar"), false, Presence::No, QStringLiteral("milk, sugar")},
        {"a dash gives none", QStringLiteral("-"), false, Presence::No, QString()},
        {"none, pane hidden: the declaration name", QStringLiteral("-"), true, Presence::No,
         QStringLiteral("custard mix")},
        {"with a major allergen its first word is a keyword", QStringLiteral("-"), true, Presence::Yes,
         QStringLiteral("{custard} mix")},
        {"a statement of its own keeps the name away", QStringLiteral("egg"), true, Presence::Yes,
         QStringLiteral("egg")},
    };
    for (const auto &c : cases) {
        recipe->setDataProperty(QStringLiteral("IListSubIngredientStatement"), Variant(c.own));
        if (c.paneHidden)
            HideIngredientsPane();
        recipe.Set(Id::Milk, c.majorAllergens);
        EXPECT_EQ(label.IngredientStatement(true), c.statement) << c.what;
    }
}

TEST(CharacterisingComponents, UnderFivePercentToTheNearestHalfFromFiveWhole)
{
    LabelDatabase db;
    const struct {
        float grams; // per 100 g of the recipe
        QString shown;
    } cases[] = {
        {4.2f, QStringLiteral("4")},   {4.25f, QStringLiteral("4.5")}, {4.75f, QStringLiteral("4.5")},
        {4.8f, QStringLiteral("5")},   {5.4f, QStringLiteral("5")},    {-32, QStringLiteral("0")},
        {0.1f, QStringLiteral("0")},   {12.6f, QStringLiteral("13")},
    };
    for (const auto &c : cases) {
        Recipe recipe(db, 200);
        recipe.Set(Id::Protein, c.grams < 0 ? c.grams : c.grams * 2);
        recipe->setCharacterisingComponentsDefs(std::make_shared<NutList>(std::initializer_list<int32_t>{Id::Protein}));
        LabelSpec label;
        label.setDoc(recipe.Doc());
        label.setCharacterisingComponentsCase(4);
        EXPECT_EQ(label.CharacterisingComponents(), QStringLiteral("Protein: ") + c.shown + QLatin1Char('%'))
            << c.grams;
    }
}

TEST(CharacterisingComponents, JoinedBySpacesInTheirCaseLeavingOutWhatTheDatabaseLacks)
{
    LabelDatabase db;
    Recipe recipe(db, 100);
    recipe.Set({{Id::Protein, 10}, {Id::Sugars, 2.5f}, {Id::Fat, 1}});
    recipe->setCharacterisingComponentsDefs(
        std::make_shared<NutList>(std::initializer_list<int32_t>{Id::Sugars, 4999, Id::Fat, Id::Protein}));
    db.Enable(Id::Fat, false);
    LabelSpec label;
    label.setDoc(recipe.Doc());
    label.setCharacterisingComponentsCase(1);
    EXPECT_EQ(label.CharacterisingComponents(), QStringLiteral("SUGARS: 2.5% PROTEIN: 10%"));
}

} // namespace
