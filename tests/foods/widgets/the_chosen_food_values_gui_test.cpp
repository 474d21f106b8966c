// The list as the analysis pane's source: the values of 100 g of the food in the
// current row by unit code, calculated once per selection, its facts, and the
// column edges a host lines its own controls up with.
#include "ScopeFixture.h"

#include "nutrients/composition/IList.h"
#include "values/NutVal.h"

#include <QMetaObject>

namespace the_chosen_food_values {

using namespace ScopeTest;

// The id under which these tests set and ask for protein. Id 0 is the weight in grams, and 1, 111
// and 112 are the energies.
constexpr int32_t kProtein = 3;

// 200 g calculated with 20 g protein: per 100 g 10, in total 20; a density of
// 1.5 and a serve of 50 g.
void appleValues(Composition &c)
{
    // Comes first, so that a nutrient not set below reads as unknown and not as zero.
    c.SetNutrients2Unknown();
    // The weight that per-100-g values are scaled by: 20 g of protein in 200 g is 20 * 100 / 200 =
    // 10.
    c.SetNutrient(0, 200);
    c.SetNutrient(kProtein, 20);
    // The three energies get the same 800, so the value per megajoule doesn't depend on which of
    // them is the default energy.
    c.SetNutrient(1, 800);
    c.SetNutrient(111, 800);
    c.SetNutrient(112, 800);
    // Makes the food a liquid: 10 g per 100 g times 1.5 g per ml is 15 g per 100 ml.
    c.SetDensity(1.5f);
    // A serve of 50 g holds half of the 10 g per 100 g, so PerServe is 5.
    c.SetServeWt(50);
}

// Leaves "Apple, raw" as the current row with nothing calculated yet. CalcAmount records each call
// before it looks for made-up values, so db->calls counts the faked calculations too.
class ChosenFood : public ShippedDatabaseList {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base only returns from the base's SetUp; without the check
        // after it, the code below would go on with a database control or list that may be null.
        ShippedDatabaseList::SetUp();
        if (HasFatalFailure())
            return;
        // The copy enables no nutrient of its own: protein and the energies are enabled here.
        std::shared_ptr<Nutrients> nutrients = db->Nutrients();
        // An id the nutrient definitions don't hold gives null and is passed over.
        for (int32_t id : {kProtein, 1, 111, 112})
            if (NutrientRef n = nutrients->Item2(id))
                n->IsEnabledForDB = true;
        // Runs after the flags are set, so that the table and the default energy take in the
        // nutrients just enabled.
        nutrients->BuildEnabledTable();
        nutrients->SetDefaultEnergyAndCHOForDB();
        // The keys are the document ids as text, "101" and "100". They are registered before a row
        // is chosen, so no question can reach the real calculation first.
        db->madeUp[QString::number(kAppleRaw)] = appleValues;
        db->madeUp[QString::number(kApplePie)] = appleValues;
        Search(QStringLiteral("apple"));
        Choose(QStringLiteral("Apple, raw"));
    }
    double Value(const QString &unit) { return list->NutrientValue(kProtein, unit); }
};

// Upper and lower case give the same answer, PerDay equals Per100g, an empty code means Total, and
// a code without an answer here, such as PerWeek, gives 0.
TEST_F(ChosenFood, UnitCodesAnswerInAnyLetterCase)
{
    // Filled by the same function as the list's food, so the 100 ml and 1 MJ expectations come
    // from Composition's own arithmetic.
    Composition expected;
    appleValues(expected);
    const int32_t energy = db->Nutrients()->DefaultEnergyForDB()->id;
    const struct {
        const char *unit;
        double value;
    } cases[] = {
        {"Per100g", 10},
        {"per100G", 10},
        {"PerDay", 10},
        {"PERDAY", 10},
        {"perday", 10},
        {"Per100ML", expected.NutrientPer100ML(kProtein)},
        {"per100ml", expected.NutrientPer100ML(kProtein)},
        {"PerServe", 5},
        {"Total", 20},
        {"", 20},
        {"1MJ", expected.NutrientPer1MJ(kProtein, energy)},
        {"1mj", expected.NutrientPer1MJ(kProtein, energy)},
        {"EERM", 0},
        {"PerWeek", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_FLOAT_EQ(float(Value(QString::fromLatin1(c.unit))), float(c.value));
    }
    // The table takes this value from Composition, so a literal pins it as well: 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(float(Value(QStringLiteral("Per100ML"))), 15.0f);
    // Rules out that both sides of the table's comparison were merely unknown, which is -32.
    EXPECT_GT(Value(QStringLiteral("1MJ")), 0);
}

// Only the megajoule value needs an energy nutrient: without one it is -32, the unknown value,
// while Per100g still answers 10.
TEST_F(ChosenFood, ADatabaseWithoutAnEnergyNutrientAnswersUnknownPerMegajoule)
{
    std::shared_ptr<Nutrients> nutrients = db->Nutrients();
    NutrientDictionary definitions = nutrients->Definitions();
    for (const char *energy : {"1", "111", "112"})
        if (definitions.Contains(QString::fromLatin1(energy)))
            definitions.Remove(QString::fromLatin1(energy));
    // Reloads the session's nutrients without the three energies but with the label nutrients they
    // had, which leaves no default energy to pick.
    nutrients->LoadFrom(definitions, nutrients->LabelNuts());
    ASSERT_EQ(nutrients->DefaultEnergyForDB(), nullptr);
    EXPECT_EQ(Value(QStringLiteral("1MJ")), -32);
    EXPECT_EQ(Value(QStringLiteral("Per100g")), 10);
}

TEST_F(ChosenFood, QuestionsAboutOneRowShareOneCalculationOf100Grams)
{
    EXPECT_EQ(Value(QStringLiteral("Per100g")), 10);
    // 200 although 100 g is asked for: the made-up composition weighs 200 g whatever the amount.
    EXPECT_EQ(list->NutrientValue(0, QStringLiteral("Total")), 200);
    EXPECT_TRUE(list->IsLiquid());
    EXPECT_TRUE(list->IsServes());
    // The answers of these two calls don't matter here; they are asked only to show that they add
    // no calculation.
    list->NutrientDerivation(kProtein);
    list->IList();
    ASSERT_EQ(db->calls.size(), 1u);
    EXPECT_EQ(db->calls[0].key, QString::number(kAppleRaw));
    EXPECT_EQ(db->calls[0].amount, QStringLiteral("100"));
    EXPECT_EQ(db->calls[0].measure, QStringLiteral("G"));
    EXPECT_EQ(db->calls[0].grams, 100.0f);
}

TEST_F(ChosenFood, ANewSearchDropsTheCalculation)
{
    // Asked only to cause the first calculation; its result is not needed.
    Value(QStringLiteral("Per100g"));
    Search(QStringLiteral("apple pie"));
    Choose(QStringLiteral("Apple pie"));
    Value(QStringLiteral("Per100g"));
    ASSERT_EQ(db->calls.size(), 2u);
    // Both foods have the same made-up values, so only the recorded key shows that the second
    // answer was calculated for the pie.
    EXPECT_EQ(db->calls[1].key, QString::number(kApplePie));
}

// Row 0 holds no food. That calls is still empty also shows that choosing "Apple, raw" in SetUp
// calculated nothing by itself.
TEST_F(ChosenFood, TheHeaderRowAnswersWithoutCalculating)
{
    list->setListIndex(0);
    EXPECT_EQ(list->NutrientDerivation(kProtein), 4);
    EXPECT_FALSE(list->IsLiquid());
    EXPECT_FALSE(list->IsServes());
    EXPECT_EQ(list->IList(), nullptr);
    EXPECT_TRUE(db->calls.empty());
}

TEST_F(ChosenFood, AFoodWithoutDensityOrServeIsNeitherLiquidNorServed)
{
    // Replacing the values here is early enough, because the first question, not the selection,
    // starts the calculation.
    db->madeUp[QString::number(kAppleRaw)] = [](Composition &c) {
        c.SetNutrients2Unknown();
        c.SetNutrient(0, 100);
        c.SetNutrient(kProtein, 1);
    };
    EXPECT_FALSE(list->IsLiquid());
    EXPECT_FALSE(list->IsServes());
    // The food was calculated all the same; only its density and serve are unknown.
    EXPECT_NE(list->IList(), nullptr);
}

// The analysis pane reaches the list by member name.
TEST_F(ChosenFood, ThePaneReadsTheValuesByMemberName)
{
    // invokeMethod finds the member by its name and argument types as text, so renaming it or
    // changing a type would still compile and only fail here at run time. The direct connection
    // fills the return value before the call returns.
    double value = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "NutrientValue", Qt::DirectConnection, Q_RETURN_ARG(double, value),
                                          Q_ARG(int32_t, kProtein), Q_ARG(QString, QStringLiteral("PerDay"))));
    EXPECT_EQ(value, 10);
    // Starts as the opposite of the expected answer, so a value never written would fail the
    // check.
    bool recalculating = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "IsRecalculating", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, recalculating)));
    EXPECT_FALSE(recalculating);
    int32_t style = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "Style", Qt::DirectConnection, Q_RETURN_ARG(int32_t, style)));
    EXPECT_EQ(style, 0);
    EXPECT_EQ(list->NutLabelDefs(), nullptr);
}

TEST(ChosenFoodWithoutDatabase, EveryValueIsUnknownAndNothingIsCalculated)
{
    QWidget form;
    auto *list = new FoodList2(&form);
    GridModel &rows = *list->Foods()->Model();
    rows.SetRows(2);
    rows.SetTextMatrix(1, 1, QStringLiteral("Apple"));
    // The row gets a key as well as a name, so the unknown values come from the lack of a database
    // and not from an empty row.
    rows.SetTextMatrix(1, 3, QStringLiteral("1001:1"));
    list->setListIndex(1);
    for (const char *unit : {"Per100g", "Per100ML", "PerServe", "Total", "1MJ"}) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(list->NutrientValue(3, QString::fromLatin1(unit)), -32);
    }
    EXPECT_FALSE(list->IsLiquid());
    EXPECT_FALSE(list->IsServes());
    EXPECT_FALSE(list->IsRecalculating());
}

// The name edge sums columns 0 and 1, the left edge columns 0 to 2 and the right edge runs through
// the value columns: 2880 + 1440 = 4320, and 4320 + 3 * 750 = 6570.
TEST(ChosenFoodColumns, EdgesAreTheSumsOfTheColumnWidthsWithNoBorderTerm)
{
    QWidget form;
    auto *list = new FoodList2(&form);
    GridModel &rows = *list->Foods()->Model();
    const struct {
        const char *what;
        std::array<int32_t, 8> widths;
        int32_t name, left, right;
    } cases[] = {
        {"value columns at their initial widths", {0, 2880, 1440, 0, 750, 750, 750, 0}, 2880, 4320, 6570},
        {"the name column widened by the user", {0, 3000, 1440, 0, 750, 750, 750, 0}, 3000, 4440, 6690},
        {"names only", {0, 5000, 0, 0, 0, 0, 0, 0}, 5000, 5000, 5000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All eight widths are set for each case, since the cases share one list and would
        // otherwise inherit widths from the one before.
        for (int32_t col = 0; col < 8; ++col)
            rows.SetColWidth(col, c.widths[size_t(col)]);
        EXPECT_EQ(list->NameColWidth(), c.name);
        EXPECT_EQ(list->NutrientColLeft(), c.left);
        EXPECT_EQ(list->NutrientColRight(), c.right);
    }
}

} // namespace the_chosen_food_values
