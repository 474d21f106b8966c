// Recipe and diet totals come out right: a food is set for its amount and measure,
// parts add up (with the values that do not add up recomputed), an empty total
// starts from neutral values by data type, and a nutrient the database lacks never
// slips a number into a total.
#include "CompositionFixture.h"

#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"

using namespace CalcFunctions;

namespace {

using CompositionArithmetic = CompositionTest;

// A source with each kind of value SetNut treats differently: id 3 scales with the amount, id 4 is
// a known zero, and ids 70, 151 and 163 are carried over whatever the weight.
CompositionRef twoHundredGrams()
{
    return MakeComposition({{0, 200}, {3, 20}, {4, 0}, {70, 55}, {151, 6.25f}, {163, 40}, {164, 70}, {216, NV::Yes}});
}

// Grams scale by amount over weight: 100 of 200 g halves the 20 of id 3 to 10, and the frequency "
// 2D " doubles that to 20 and the weight to 200. Percent takes a share of the source's own weight,
// so 50 % is 100 g. The measure ignores case but not blanks: " g" is treated like "cup", whose
// weight is unknown.
TEST_F(CompositionArithmetic, SetNutForGramsPercentAndOtherMeasures)
{
    const auto source = twoHundredGrams();
    struct Case {
        const char *measure;
        NutVal amount;
        const char *frequency;
        float weight;
        float protein;
    } cases[] = {
        {"g", 100, "", 100, 10},       {"G", 100, " 2D ", 200, 20}, {"%", 50, "", 100, 10},
        {"cup", 1, "", U, U},          {" g", 100, "", U, U},
    };
    for (const auto &c : cases) {
        Composition t;
        t.SetNut(*source, c.amount, QString::fromUtf8(c.measure), QString::fromUtf8(c.frequency));
        EXPECT_EQ(t.Weight(), c.weight) << c.measure;
        EXPECT_EQ(t.Nutrient(3), c.protein) << c.measure;
        EXPECT_EQ(t.Nutrient(4), 0) << c.measure; // a known zero stays zero
        EXPECT_EQ(t.Nutrient(70), 55) << c.measure;
        EXPECT_EQ(t.Nutrient(151), 6.25f) << c.measure;
        EXPECT_EQ(t.Nutrient(163), 40) << c.measure;
    }
    // A blank measure makes even the known zero unknown, unlike "cup" above, where it survives. An
    // unknown amount in grams does the same.
    for (const char *measure : {"", "   "}) {
        Composition t;
        t.SetNut(*source, 100, QString::fromUtf8(measure), {});
        EXPECT_EQ(t.Nutrient(4), U);
    }
    Composition t;
    t.SetNut(*source, U, QStringLiteral("g"), {});
    EXPECT_EQ(t.Nutrient(4), U);
}

TEST_F(CompositionArithmetic, ZeroingByDataTypeOverTheShippedCatalogue)
{
    Composition c;
    // Set beforehand so that the check for 0 in the loop proves that zeroing also clears
    // derivations.
    c.SetNutrientDerivation(3, DerivationCode::Override);
    c.SetNutrients2Zero();
    // Counted so that the loop can't pass emptily: with a collection holding no ids, each one
    // would take the unknown branch and nothing would be tested by data type.
    int amounts = 0, presence = 0, claims = 0;
    for (int32_t id = 0; id < 300; ++id) {
        const NutVal v = c.Values()[size_t(id)];
        EXPECT_EQ(c.NutrientDerivation(id), 0) << id;
        // These four stay unknown whatever their data type, because adding them up has no meaning;
        // a zero here would look like a real value.
        if (id == 70 || id == 151 || id == 163 || id == 164) {
            EXPECT_EQ(v, U) << id;
            continue;
        }
        // This check has to come before Item2, whose result is dereferenced below.
        if (!nutrients->Exists2(id)) {
            EXPECT_EQ(v, U) << id;
            continue;
        }
        switch (nutrients->Item2(id)->DataType) {
        case 1: EXPECT_EQ(v, 0) << id; ++amounts; break;
        case 2:
        case 3: EXPECT_EQ(v, NV::No) << id; ++presence; break;
        case 4: EXPECT_EQ(v, NV::Yes1) << id; ++claims; break;
        default: EXPECT_EQ(v, U) << id; break;
        }
    }
    EXPECT_GT(amounts, 100);
    EXPECT_GT(presence, 10);
    EXPECT_EQ(c.Nutrient(216), NV::No); // egg, an allergen presence
}

// Id 70 is recomputed from the sums of ids 160 and 159: (10 + 21) / (20 + 30) x 100 = 62, where
// adding the stored 50 and 70 would give 120. Id 151 is in neither part, so its 25 / 4 = 6.25 can
// come only from the summed ids 3 and 53.
TEST_F(CompositionArithmetic, AddingTwoPartsRecomputesWhatDoesNotAddUp)
{
    auto total = std::make_shared<Composition>();
    total->SetNutrients2Zero();
    auto a = MakeComposition({{0, 100}, {3, 10}, {53, 2}, {159, 20}, {160, 10}, {230, NV::Yes}, {70, 50}});
    auto b = MakeComposition({{0, 100}, {3, 15}, {53, 2}, {159, 30}, {160, 21}, {230, NV::Yes}, {70, 70}});
    total->Add(a, false);
    // One side was empty: Yes for added sulphites stays.
    EXPECT_EQ(total->Nutrient(230), NV::Yes);
    total->Add(b, false);
    EXPECT_EQ(total->Weight(), 200);
    EXPECT_EQ(total->Nutrient(3), 25);
    // Two non-empty parts that both say Yes for 230 give unknown.
    EXPECT_EQ(total->Nutrient(230), U);
    // The summed load over the summed assigned carbohydrate, not the sum of indices.
    EXPECT_FLOAT_EQ(total->Nutrient(70), 31.0f / 50 * 100);
    EXPECT_FLOAT_EQ(total->Nutrient(151), 25.0f / 4);
    // Contributions are counted per added part, whatever the names; only the ingredient list
    // combines entries.
    EXPECT_EQ(total->XList()->count(), 2);
    // Both parts are declared without a name, so they share one ingredient entry.
    ASSERT_EQ(total->IList()->count(), 1);
    EXPECT_EQ(total->IList()->iNutVal(0, 0), 200);
}

TEST_F(CompositionArithmetic, DisabledIdsBecomeUnknownInAddAndMult)
{
    SetEnabled({5}, false);
    auto total = MakeComposition({{0, 100}, {5, 3}, {3, 1}});
    auto part = MakeComposition({{0, 100}, {5, 3}, {3, 1}});
    total->Add(part, false);
    // Read from the stored values to see what was really written. Both sides hold 3, so an Add
    // that ignored the switch would leave 6.
    EXPECT_EQ(total->Values()[5], U);
    EXPECT_EQ(total->Nutrient(3), 2);

    auto m = MakeComposition({{0, 100}, {5, 3}, {3, 1}, {4, 0}, {216, NV::Yes}});
    // Doubling scales amounts only: the allergen presence in id 216 is a code, not a quantity, and
    // must come through unchanged.
    m->Mult(2);
    EXPECT_EQ(m->Values()[5], U);
    EXPECT_EQ(m->Nutrient(3), 2);
    EXPECT_EQ(m->Nutrient(216), NV::Yes);
    // With an unknown factor a known zero is still zero, but the presence code becomes unknown
    // along with the amounts.
    m->Mult(U);
    EXPECT_EQ(m->Nutrient(3), U);
    EXPECT_EQ(m->Nutrient(4), 0);
    EXPECT_EQ(m->Nutrient(216), U);
}

TEST_F(CompositionArithmetic, CopyAndArrays)
{
    auto source = twoHundredGrams();
    Composition c;
    c.Copy(source);
    EXPECT_EQ(c.Values(), source->Values());
    // The list holds the source object itself, not a copy of it.
    EXPECT_EQ(c.XList()->Item(0), source);

    NutValArray a;
    a.fill(1);
    c.Copy2(a);
    EXPECT_EQ(c.Nutrient(3), 1);
    c.Add2(a);
    EXPECT_EQ(c.Nutrient(3), 2);
    EXPECT_EQ(c.XList()->count(), 1); // Add2 records nothing

    // Two entries reach only ids 0 and 1. The short array is reported, what it has is still
    // copied, and id 3 keeps the 2 left by Add2.
    const float shortArray[] = {5, 5};
    c.Copy2(shortArray);
    EXPECT_TRUE(Reported(QStringLiteral("A-CF8722179")));
    EXPECT_EQ(c.Nutrient(0), 5);
    EXPECT_EQ(c.Nutrient(3), 2);
}

// Without the flag the recipe enters as a single ingredient under its own name. With it the
// recipe's entries move up and "Pastry" itself disappears; the total's name differs from the
// recipe's only in case, and the merge still happens.
TEST_F(CompositionArithmetic, MergeFlagDecidesOneIngredientOrItsIngredients)
{
    auto recipe = MakeIngredient(QStringLiteral("Pastry"), 100);
    recipe->IList()->AddC(MakeIngredient(QStringLiteral("Flour"), 60));
    recipe->IList()->AddC(MakeIngredient(QStringLiteral("Butter"), 40));

    auto asOne = std::make_shared<Composition>();
    asOne->Add(recipe, false);
    ASSERT_EQ(asOne->IList()->count(), 1);
    EXPECT_EQ(asOne->IList()->iname(0), QStringLiteral("Pastry"));

    auto merged = std::make_shared<Composition>();
    merged->IList()->SetDeclarationName(QStringLiteral("pastry"));
    merged->Add(recipe, true);
    ASSERT_EQ(merged->IList()->count(), 2);
    EXPECT_EQ(merged->IList()->iname(0), QStringLiteral("Flour"));
    EXPECT_EQ(merged->IList()->iname(1), QStringLiteral("Butter"));
}

TEST_F(CompositionArithmetic, FillThroughTheDatabaseControl)
{
    // Stands in for the database: it records the key it is handed and returns fixed results, so
    // the test sees both what the composition passes on and what it takes back.
    struct Calculator : CompositionCalculator {
        QString key;
        void CalcAmount(Composition &c, const QString &, const QString &foodKey, const QString &, const QString &,
                        float, const QString &, QString &newFoodName, QString &newFoodId, float &, int32_t &mapStatus,
                        int32_t &errorCode) override
        {
            key = foodKey;
            c.SetNutrient(0, 42);
            newFoodName = QStringLiteral("Apple");
            newFoodId = foodKey;
            mapStatus = 2;
            errorCode = 0;
        }
    } calculator;
    Composition c;
    QString name, id;
    // Both start at -1, which no call here returns, so the checks show that they were written.
    int32_t unused = 0, map = -1, error = -1;
    float grams = 0;
    c.SetCompCalc2(&calculator, QStringLiteral("apple"), QStringLiteral("7"), QStringLiteral("123"), 0,
                   QStringLiteral("1"), QStringLiteral("g"), 1, {}, name, id, unused, grams, map, error);
    // The two key parts "7" and "123" are joined with a colon, and the joined key also becomes the
    // food id.
    EXPECT_EQ(calculator.key, QStringLiteral("7:123"));
    EXPECT_EQ(c.foodid(), QStringLiteral("7:123"));
    EXPECT_EQ(c.Weight(), 42);
    EXPECT_EQ(map, 2);

    // Without a calculator the call reports error 1 and makes the weight unknown, so the 42 of the
    // earlier fill does not linger.
    c.SetCompCalc2(nullptr, {}, {}, QStringLiteral("9"), 0, QStringLiteral("1"), QStringLiteral("g"), 1, {}, name,
                   id, unused, grams, map, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(c.Weight(), U);
    // Empty amount and measure are no error and give weight 0. The calculator would have set 42,
    // so its value is not what ends up here.
    c.SetCompCalc2(&calculator, {}, {}, QStringLiteral("9"), 0, {}, {}, 1, {}, name, id, unused, grams, map, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(c.Weight(), 0);
}

} // namespace
