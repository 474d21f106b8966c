// A cook writes ounces, pounds, millilitres and spoons whatever the food's own
// measures are: the ounce and the pound weigh as grams do; a spoon, cup or
// fluid ounce the food does not list is worked from its own spoon, cup or
// fluid-ounce measure nearest in size, millilitres and litres from the largest;
// a cook's spelling names the food's measure; "each" is the food's one piece.
// For a data-source food and for one of the database's own documents, stored
// or asked through the session; a food with a density of its own keeps the
// standard units, and what weighed before weighs the same.
#include "CalcDatabase.h"

namespace cooks_units {
namespace {

using namespace CalcTest;

constexpr double kOunce = 28.349523125;
constexpr double kPound = 453.59237;
constexpr double kCupMl = 236.5882365;

class CooksUnits : public DairyDatabaseWithDocumentStore {
protected:
    void SetUp() override
    {
        DairyDatabaseWithDocumentStore::SetUp();
        if (HasFatalFailure())
            return;
        // The user's syrup, with a density and a cup of its own.
        AddDocument(Syrup.toInt(), {{Milk, "100 g"}},
                    {{QStringLiteral("VolumeML"), Variant(100.0f)}, {QStringLiteral("VolumeG"), Variant(130.0f)}});
        AddMeasure(Syrup.toInt(), QStringLiteral("cup"), 300);
        Reread();
    }
    const QString Syrup = QStringLiteral("71");
};

TEST_F(CooksUnits, WeighFromTheFoodsOwnMeasuresAndTheUsCustomaryRelations)
{
    const Weighing cases[] = {
        {"butter", "1002:2", "4 oz", "the ounce", 0, 4 * kOunce},
        {"butter", "1002:2", "1 lb", "the pound", 0, kPound},
        {"yogurt", "1002:5", "4 ounces", "the ounce", 0, 4 * kOunce},
        {"the user's custard", "70", "4 oz", "the ounce", 0, 4 * kOunce},
        {"milk", "1002:1", "250 ml", "its cup", 0, 250 * 244 / kCupMl},
        {"milk", "1002:1", "1 l", "its cup", 0, 1000 * 244 / kCupMl},
        {"the user's custard", "70", "250 ml", "its cup", 0, 250 * 260 / kCupMl},
        {"milk", "1002:1", "3 tsp", "its tbsp", 0, 15},
        {"butter", "1002:2", "1 teaspoon", "its tbsp", 0, 14.2 / 3},
        {"butter", "1002:2", "1 fl oz", "two of its tbsp", 0, 28.4},
        {"the user's custard", "70", "1 fl oz", "two of its tbsp", 0, 32},
        {"yogurt", "1002:5", "2 tbsp", "its cup (8 fl oz)", 0, 2 * 245 / 16.0},
        {"cream substitute", "1002:4", "1 tbsp", "three of its tsp", 0, 6},
        // A cook's spellings.
        {"milk", "1002:1", "2 tablespoons", "its tbsp", 0, 30},
        {"milk", "1002:1", "1 fluid ounce", "its fl oz", 0, 30.5},
        {"milk", "1002:1", "1 Tbsp", "its tbsp", 0, 15},
        // "each": the one piece, or a choice still to make.
        {"cream substitute", "1002:4", "2 each", "its packet", 0, 6},
        {"butter", "1002:2", "2 each", "nothing: its pat or its stick", 9, NV::Unknown},
        // A density of its own keeps the standard units and weighs the others.
        {"cream, 1.01 g/ml", "1002:3", "1 cup", "the standard cup, 250 ml", 0, 252.5},
        {"cream, 1.01 g/ml", "1002:3", "2 tsp", "the standard tsp, 5 ml", 0, 10.1},
        {"cream, 1.01 g/ml", "1002:3", "1 fl oz", "its density", 0, kCupMl / 8 * 1.01},
        {"the user's syrup, 1.3 g/ml", "71", "1 cup", "the standard cup, 250 ml", 0, 325},
        {"the user's syrup, 1.3 g/ml", "71", "1 fl oz", "its density", 0, kCupMl / 8 * 1.3},
        // What weighed before.
        {"cream substitute", "1002:4", "3 tsp", "its tsp", 0, 6},
        {"milk", "1002:1", "2 tbsp", "its tbsp", 0, 30},
        {"butter", "1002:2", "1 stick", "its stick", 0, 113},
        {"yogurt", "1002:5", "150 g", "grams", 0, 150},
    };
    ExpectEachWeighs(cases);
}

TEST_F(CooksUnits, ARecipeOfThemAndTheSessionsWeightCountEveryRow)
{
    AddDocument(72, {{QStringLiteral("1002:5"), "4 oz"}, {QStringLiteral("1002:2"), "1 tsp"}});
    Reread();
    const Result r = Calc(QStringLiteral("72"), QStringLiteral("100 %%"));
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.Value(Weight), 4 * kOunce + 14.2 / 3, 0.05);
    EXPECT_NEAR(r.Value(Protein), 4 * kOunce / 100 * 3.47 + 14.2 / 300 * 0.85, 0.01);

    EXPECT_NEAR(calculator().CalcNutrient(Weight, QStringLiteral("1002:1"), QStringLiteral("250 ml"), QString()),
                250 * 244 / kCupMl, 0.01);
    float grams = 0;
    session().CalcWeight(grams, Custard, QStringLiteral("1 lb"), QString());
    EXPECT_NEAR(grams, kPound, 0.01);
}

} // namespace
} // namespace cooks_units
