// "1/2 cup", "3/4 tsp" and "1 1/2 tbsp" as a dietitian types them weigh what
// they say: the row hands the calculator the number and the measure as the grid
// reads them, for a shipped food, a food of the user's own and a recipe; a
// recipe's saved row "1 1/2 cup" weighs one and a half cups, and a saved row
// weighs what the same quantity weighs in the open document's grid.
#include "CalcDatabase.h"

#include "values/NutValText.h"

namespace fractions_and_mixed_numbers {
namespace {

using namespace CalcTest;

class PeoplesQuantities : public DairyDatabase {
protected:
    void SetUp() override
    {
        DairyDatabase::SetUp();
        if (HasFatalFailure())
            return;
        // A teaspoon of the custard, and a recipe saved with a mixed number and
        // a fraction, given a cup of 240 g.
        AddMeasure(Custard.toInt(), QStringLiteral("tsp"), 4);
        AddDocument(72, {{QStringLiteral("1002:1"), "1 1/2 cup"}, {QStringLiteral("1002:4"), "3/4 tsp"}});
        AddMeasure(72, QStringLiteral("cup"), 240);
        Reread();
    }
    // The quantity as the grid's row hands it over: its number ("1 1/2") and its measure.
    Result CalcTyped(const QString &key, const QString &typed)
    {
        const CalcFunctions::TypedQuantity quantity = CalcFunctions::ReadTypedQuantity(typed, QLocale::c());
        return Calc(key, quantity.number, quantity.measure);
    }
};

TEST_F(PeoplesQuantities, ATypedFractionOrMixedNumberWeighsTheMeasureItNames)
{
    const struct {
        const char *food;
        const char *key;
        const char *typed;
        const char *measure;
        float grams;
    } cases[] = {
        {"shipped whole milk", "1002:1", "1/2 cup", "its cup, 244 g", 122},
        {"shipped whole milk", "1002:1", "1 1/2 cup", "its cup, 244 g", 366},
        {"shipped whole milk", "1002:1", "3/4 cup", "its cup, 244 g", 183},
        {"shipped whole milk", "1002:1", "1 1/2 tbsp", "its tbsp, 15 g", 22.5f},
        {"shipped whole milk", "1002:1", "2 3/4 tbsp", "its tbsp, 15 g", 41.25f},
        {"shipped cream substitute", "1002:4", "3/4 tsp", "its tsp, 2 g", 1.5f},
        {"shipped cream substitute", "1002:4", "1 1/2 tsp", "its tsp, 2 g", 3},
        {"the user's custard", "70", "1/2 cup", "its cup, 260 g", 130},
        {"the user's custard", "70", "1 1/2 tbsp", "its tbsp, 16 g", 24},
        {"the user's custard", "70", "3/4 tsp", "its tsp, 4 g", 3},
        {"the recipe", "72", "1/2 cup", "its cup, 240 g", 120},
        {"the recipe", "72", "1 1/2 cup", "its cup, 240 g", 360},
        {"shipped yogurt", "1002:5", "1 1/2 cup (8 fl oz)", "its cup (8 fl oz), 245 g", 367.5f},
        {"shipped yogurt", "1002:5", "2 1/2 container (6 oz)", "its container (6 oz), 170 g", 425},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.food) + ", " + c.typed + ": " + c.measure);
        const Result r = CalcTyped(QString::fromUtf8(c.key), QString::fromUtf8(c.typed));
        EXPECT_EQ(r.code, 0);
        EXPECT_NEAR(r.Value(Weight), c.grams, 0.01);
        EXPECT_TRUE(CalcFunctions::IsKnownNutVal(r.Value(Protein))) << "no value of the row is \"?\"";
    }
}

TEST_F(PeoplesQuantities, ARecipesSavedRowsReadTheirFractionsAndMixedNumbers)
{
    // 1 1/2 cups of milk (366 g) and 3/4 tsp of cream substitute (1.5 g).
    const Result whole = Calc(QStringLiteral("72"), QStringLiteral("100"), QStringLiteral("%%"));
    EXPECT_EQ(whole.code, 0);
    EXPECT_NEAR(whole.Value(Weight), 367.5, 0.01);
    EXPECT_NEAR(whole.Value(Protein), 3.66 * 3.15 + 0.015 * 4.79, 0.01);
}

TEST_F(PeoplesQuantities, ASavedRowWeighsWhatTheGridsRowOfTheSameQuantityWeighs)
{
    const struct {
        const char *key;
        const char *typed;
        float grams;
    } cases[] = {
        {"1002:5", "1 1/2 cup (8 fl oz)", 367.5f}, {"1002:5", "1/2 cup (8 fl oz)", 122.5f},
        {"1002:1", "2 3/4 tbsp", 41.25f},          {"1002:4", "3/4 tsp", 1.5f},
        {"70", "1 1/2 tbsp", 24},                  {"72", "1 1/2 cup", 360},
        {"1002:1", "2 cup", 488},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.typed);
        const QString key = QString::fromUtf8(c.key);
        const QString typed = QString::fromUtf8(c.typed);
        // A saved row holds the quantity in one text; the open document's grid
        // hands over its number and its measure.
        const Result saved = Calc(key, typed);
        const Result open = CalcTyped(key, typed);
        EXPECT_EQ(saved.code, 0);
        EXPECT_EQ(open.code, 0);
        EXPECT_NEAR(saved.Value(Weight), c.grams, 0.01);
        EXPECT_NEAR(open.Value(Weight), c.grams, 0.01);
        EXPECT_FLOAT_EQ(open.Value(Protein), saved.Value(Protein));
        EXPECT_NEAR(calculator().CalcNutrient(Weight, key, typed, QString()), c.grams, 0.01);
    }
}

TEST_F(PeoplesQuantities, AWholeQuantityInOneTextWeighsTheSame)
{
    EXPECT_NEAR(calculator().CalcNutrient(Weight, QStringLiteral("1002:1"), QStringLiteral("1 1/2 cup"), QString()),
                366, 0.01);
    EXPECT_NEAR(calculator().CalcNutrient(Weight, QStringLiteral("70"), QStringLiteral("1 1/2 tbsp"), QString()), 24,
                0.01);
    // A number and a fraction without a measure still has no measure.
    EXPECT_EQ(Calc(QStringLiteral("1002:1"), QStringLiteral("1 1/2")).code, 4);
}

} // namespace
} // namespace fractions_and_mixed_numbers
