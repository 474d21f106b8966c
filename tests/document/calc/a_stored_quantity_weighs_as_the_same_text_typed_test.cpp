// A quantity stored as pasted, imported or written by an earlier version that
// names none of the food's measures exactly ("2 cups", "3 tbsps", "1-1/2 cups",
// "½ cup") weighs as the same text typed into the grid: its word names the
// food's measure by the one typed rule, for a data-source food and for one of
// the database's own documents; a cook's unit the food does not list weighs
// as typed too. A word several measures begin with, or none, still fails, and
// what weighed as stored weighs as before.
#include "CalcDatabase.h"

namespace stored_quantity_as_typed {
namespace {

using namespace CalcTest;

class StoredQuantities : public DairyDatabaseWithDocumentStore {};

TEST_F(StoredQuantities, AStoredQuantityWeighsWhatTheSameTextTypedWeighs)
{
    const Weighing cases[] = {
        {"yogurt", "1002:5", "2 cups", "its cup (8 fl oz), 245 g", 0, 490},
        {"yogurt", "1002:5", "2 cup", "its cup (8 fl oz)", 0, 490},
        {"yogurt", "1002:5", "1 1/2 cup", "one and a half of its cup", 0, 367.5f},
        {"yogurt", "1002:5", "1-1/2 cups", "one and a half of its cup", 0, 367.5f},
        {"yogurt", "1002:5", "0.25 cup", "a quarter of its cup", 0, 61.25f},
        {"yogurt", "1002:5", "½ cup", "half its cup", 0, 122.5f},
        {"yogurt", "1002:5", "1½ cups", "one and a half of its cup", 0, 367.5f},
        {"yogurt", "1002:5", "2 containers", "its container (6 oz), 170 g", 0, 340},
        {"whole milk", "1002:1", "2 cups", "its cup, 244 g", 0, 488},
        {"whole milk", "1002:1", "2 quarts", "its quart, 976 g", 0, 1952},
        {"butter", "1002:2", "3 tbsps", "its tbsp, 14.2 g", 0, 42.6f},
        {"butter", "1002:2", "2 sticks", "its stick, 113 g", 0, 226},
        {"cream, 1.01 g/ml", "1002:3", "1 cups", "the standard cup, as \"1 cup\" typed", 0, 252.5f},
        {"the user's custard", "70", "2 cups", "its cup, 260 g", 0, 520},
        {"the user's custard", "70", "3 tbsps", "its tbsp, 16 g", 0, 48},
        // A cook's "c" is the cup, and a teaspoon is a third of the food's tablespoon.
        {"yogurt", "1002:5", "2 c", "its cup (8 fl oz)", 0, 490},
        {"butter", "1002:2", "1 tsp", "a third of its tbsp", 0, 14.2f / 3},
        {"the user's custard", "70", "1 tsp", "a third of its tbsp", 0, 16.0f / 3},
        // As before: a word of several measures, or of none, or a slip.
        {"butter", "1002:2", "2 each", "nothing: its pat or its stick", 9, NV::Unknown},
        {"yogurt", "1002:5", "2 bowls", "nothing: it has no bowl", 9, NV::Unknown},
        {"yogurt", "1002:5", "2-3 cups", "nothing: a range is no amount", 8, NV::Unknown},
        // What weighed as stored.
        {"whole milk", "1002:1", "1 cup", "its cup", 0, 244},
        {"yogurt", "1002:5", "1 container (6 oz)", "its container", 0, 170},
        {"yogurt", "1002:5", "150g", "grams", 0, 150},
    };
    ExpectEachWeighs(cases);
}

TEST_F(StoredQuantities, AStoredRowOfARecipeWeighsAsTyped)
{
    // A recipe whose rows were pasted: "2 cups" of yogurt and "3 tbsps" of butter.
    AddDocument(72, {{QStringLiteral("1002:5"), "2 cups"}, {QStringLiteral("1002:2"), "3 tbsps"}});
    Reread();
    const Result r = Calc(QStringLiteral("72"), QStringLiteral("100 %%"));
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.Value(Weight), 490 + 42.6f, 0.05);
    EXPECT_NEAR(r.Value(Protein), 4.9f * 3.47f + 0.426f * 0.85f, 0.01);
}

TEST_F(StoredQuantities, TheWeightOfAStoredQuantityFollowsTheSameMeasure)
{
    EXPECT_NEAR(calculator().CalcNutrient(Weight, QStringLiteral("1002:5"), QStringLiteral("2 cups"), QString()), 490,
                0.01);
    EXPECT_NEAR(calculator().CalcNutrient(Protein, QStringLiteral("1002:5"), QStringLiteral("1-1/2 cups"), QString()),
                3.675f * 3.47f, 0.01);
    EXPECT_NEAR(calculator().CalcNutrient(Weight, QStringLiteral("70"), QStringLiteral("2 cups"), QString()), 520,
                0.01);
    // The session's weight of a quantity, as publishing and the study tools ask it.
    const struct {
        const char *key;
        const char *quantity;
        float grams;
    } weights[] = {{"1002:5", "2 cups", 490},
                   {"1002:5", "1-1/2 cups", 367.5f},
                   {"1002:5", "½ container (6 oz)", 85},
                   {"1002:5", "1½ containers", 255},
                   {"70", "2 cups", 520},
                   {"1002:5", "2 c", 490},
                   {"1002:5", "2 bowls", NV::Unknown}};
    for (const auto &w : weights) {
        SCOPED_TRACE(std::string(w.key) + ": " + w.quantity);
        float grams = 0;
        session().CalcWeight(grams, QString::fromUtf8(w.key), QString::fromUtf8(w.quantity), QString());
        EXPECT_NEAR(grams, w.grams, 0.01);
    }
}

TEST_F(StoredQuantities, AMeasureADocumentGetsLaterNamesItsWord)
{
    EXPECT_EQ(Calc(Custard, QStringLiteral("2 bowls")).code, 10);
    // The custard is saved with a bowl of its own: the session reads its rows again.
    AddMeasure(Custard.toInt(), QStringLiteral("bowl (large)"), 300);
    Reread();
    const Result r = Calc(Custard, QStringLiteral("2 bowls"));
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.Value(Weight), 600, 0.01);
}

} // namespace
} // namespace stored_quantity_as_typed
