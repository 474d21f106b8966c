// "1 cup" of a milk or "1 tbsp" of a butter that has no density weighs what the
// food's own measure of that name says, for a data-source food and for one of
// the database's own documents; a food with a density keeps the standard cup.
// A spoon it has no measure of is worked from the spoon it has.
#include "CalcDatabase.h"

namespace household_measures {
namespace {

using namespace CalcTest;

const QString WholeMilk = QStringLiteral("1002:1");
const QString Butter = QStringLiteral("1002:2");
const QString Cream = QStringLiteral("1002:3");

class HouseholdMeasures : public DairyDatabase {
protected:
    void SetUp() override
    {
        DairyDatabase::SetUp();
        if (HasFatalFailure())
            return;
        // The user's syrup, with a density.
        AddDocument(71, {{Milk, "100 g"}}, {{QStringLiteral("VolumeML"), Variant(100.0f)},
                                            {QStringLiteral("VolumeG"), Variant(130.0f)}});
        AddMeasure(71, QStringLiteral("cup"), 300);
        Reread();
    }
};

TEST_F(HouseholdMeasures, AFoodsOwnMeasureWeighsWhereTheStandardUnitCannot)
{
    const Weighing cases[] = {
        {"whole milk", "1002:1", "1 cup", "its cup, 244 g", 0, 244},
        {"whole milk", "1002:1", "2 tbsp", "its tbsp, 15 g", 0, 30},
        {"whole milk", "1002:1", "1/2 cup", "half its cup", 0, 122},
        {"butter", "1002:2", "1 tbsp", "its tbsp, 14.2 g", 0, 14.2f},
        {"butter", "1002:2", "1 stick", "its stick, 113 g", 0, 113},
        {"butter", "1002:2", "1 tsp", "a third of its tbsp", 0, 14.2f / 3},
        {"cream, 1.01 g/ml", "1002:3", "1 cup", "the standard cup, 250 ml", 0, 252.5f},
        {"the user's custard", "70", "1 cup", "its cup, 260 g", 0, 260},
        {"the user's custard", "70", "3 tbsp", "its tbsp, 16 g", 0, 48},
        {"the user's custard", "70", "1 tsp", "nothing: it has no tsp", 11, NV::Unknown},
        {"the user's syrup, 1.3 g/ml", "71", "1 cup", "the standard cup, 250 ml", 0, 325},
    };
    ExpectEachWeighs(cases);
}

TEST_F(HouseholdMeasures, TheWeightOfAQuantityFollowsTheSameMeasure)
{
    EXPECT_NEAR(calculator().CalcNutrient(Weight, WholeMilk, QStringLiteral("1 cup"), QString()), 244, 0.01);
    EXPECT_NEAR(calculator().CalcNutrient(Protein, WholeMilk, QStringLiteral("1 cup"), QString()), 2.44 * 3.15, 0.01);
    EXPECT_NEAR(calculator().CalcNutrient(Weight, QStringLiteral("70"), QStringLiteral("2 cup"), QString()), 520, 0.01);
}

} // namespace
} // namespace household_measures
