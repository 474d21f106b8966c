// Every food of the shipped sample, calculated as a document row calculates it
// (100 g from the data source, then the missing values derived, the lower
// bounds the publication could work out included): where the
// release states protein, fat, water, ash and fibre and they leave a
// difference that is not negative, the food's dietary fibre, its carbohydrate
// and its energy by the food standard are known; so are its energy ratios, its
// values per megajoule and a day's energy against an energy requirement.
#include "TestSupport.h"
#include "calcbinding/CalcLib.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/DataSourceServices.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QFile>
#include <gtest/gtest.h>

namespace shipped_energy {
namespace {

using namespace CalcFunctions;

constexpr int32_t Protein = 3, Fat = 4, Alcohol = 6, Water = 7, Fibre = 26, FibreProsky = 60, Sugars = 27,
                  Starch = 28, Ash = 54, CarbohydrateSE = 110, EnergySE = 112;

class ShippedFoods : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS");
        ASSERT_TRUE(QFile::exists(path_)) << path_.toStdString();
        CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
        MakeCurrentNutrients(CatalogueNutrients());
        InstallDataSourceServices();
        server_ = SharedServer();
        ASSERT_TRUE(server_);
        sample_.Init(path_, false, true);
    }
    void TearDown() override
    {
        ReleaseSharedServer();
        MakeCurrentNutrients(nullptr);
    }

    // An amount of a food as a row of a document gets it.
    CompositionRef Food(int32_t foodId, float grams)
    {
        auto c = std::make_shared<Composition>();
        QString name, iid, measureG;
        int16_t map = 0, error = 0;
        sample_.CalcAmount(server_->Registry(), *c, QString(), QString::number(foodId),
                           SingleToText(grams, QLocale::c()), QStringLiteral("G"), QString(), QString(), name, iid,
                           measureG, map, error, false);
        EXPECT_EQ(error, 0) << foodId;
        c->SetDerivations(DerivationCode::Reference);
        c->AttemptToDeriveMissingValues();
        return c;
    }

    QString path_;
    Server *server_ = nullptr;
    cxsdrv sample_;
};

TEST_F(ShippedFoods, EveryFoodWithItsProximatesStatedHasItsStandardEnergyAndCarbohydrate)
{
    ASSERT_GT(sample_.count(), 600);
    int32_t checked = 0;
    for (int16_t position = 0; position < sample_.count(); ++position) {
        const int32_t id = sample_.FoodIDs(position);
        auto stored = [&](int32_t nutrient) { return sample_.StoredNutVal(server_->Registry(), position, nutrient); };
        const float fibre = IsKnownNutVal(stored(Fibre)) ? stored(Fibre) : stored(FibreProsky);
        const float parts[] = {stored(Protein), stored(Fat), stored(Water), stored(Ash), fibre};
        if (!std::all_of(std::begin(parts), std::end(parts), [](float v) { return IsKnownNutVal(v); }))
            continue;
        double difference = 100.0;
        for (float v : parts)
            difference -= v;
        if (IsKnownNutVal(stored(Alcohol)))
            difference -= stored(Alcohol);
        if (difference < 0)
            continue;
        ++checked;
        auto food = Food(id, 100);
        EXPECT_FLOAT_EQ(food->Nutrient(Fibre), fibre) << id;
        EXPECT_TRUE(IsKnownNutVal(food->Nutrient(CarbohydrateSE))) << id << " " << food->Nutrient(CarbohydrateSE);
        EXPECT_TRUE(IsKnownNutVal(food->Nutrient(EnergySE))) << id << " " << food->Nutrient(EnergySE);
        // Without starch the carbohydrate is the one by difference.
        if (!IsKnownNutVal(stored(Starch)) && IsKnownNutVal(food->Nutrient(CarbohydrateSE))) {
            EXPECT_NEAR(food->Nutrient(CarbohydrateSE), difference, 0.01) << id;
        }
    }
    EXPECT_GT(checked, 500) << "the release states its proximates for most of its foods";
}

TEST_F(ShippedFoods, AFewFoodsHaveTheFiguresWorkedByHand)
{
    // Per 100 g from the release's figures, energy by 17, 37, 17, 8 and 29 kJ/g.
    const struct {
        int32_t food;
        const char *name;
        float fibre;
        float carbohydrate;
        int32_t carbohydrateCode;
        float energy;
    } foods[] = {
        {1001, "butter, salted: 100 - 15.87 - 0.85 - 81.11 - 2.11 - 0", 0.0f, 0.06f,
         DerivationCode::CarbohydrateByDifference, 3016.5f},
        {1077, "whole milk: 100 - 88.13 - 3.15 - 3.25 - 0.67 - 0", 0.0f, 4.80f,
         DerivationCode::CarbohydrateByDifference, 255.4f},
        {9003, "raw apple: sugars 10.39 + starch 0.05", 2.4f, 10.44f, -1, 207.4f},
    };
    for (const auto &f : foods) {
        auto food = Food(f.food, 100);
        EXPECT_NEAR(food->Nutrient(Fibre), f.fibre, 0.001) << f.name;
        EXPECT_NEAR(food->Nutrient(CarbohydrateSE), f.carbohydrate, 0.005) << f.name;
        if (f.carbohydrateCode >= 0) {
            EXPECT_EQ(food->NutrientDerivation(CarbohydrateSE), f.carbohydrateCode) << f.name;
        }
        EXPECT_NEAR(food->Nutrient(EnergySE), f.energy, 0.1) << f.name;
    }
    // The release's sugars of milk exceed its carbohydrate by difference; both
    // stay as the release gives them.
    auto milk = Food(1077, 100);
    EXPECT_NEAR(milk->Nutrient(Sugars), 5.05f, 0.001);
    EXPECT_NEAR(milk->Nutrient(CarbohydrateSE), 4.80f, 0.005);
}

TEST_F(ShippedFoods, TheReleasesFibreStaysWhereTheReleasePutsIt)
{
    int16_t apple = 0;
    ASSERT_TRUE(sample_.LookupID(9003, apple));
    EXPECT_FLOAT_EQ(sample_.StoredNutVal(server_->Registry(), apple, FibreProsky), 2.4f);
    auto food = Food(9003, 100);
    EXPECT_FLOAT_EQ(food->Nutrient(FibreProsky), 2.4f);
    EXPECT_FLOAT_EQ(food->Nutrient(Fibre), 2.4f);
}

TEST_F(ShippedFoods, EnergyRatiosValuesPerMegajouleAndADaysEnergyAgainstItsNeedAreKnown)
{
    auto butter = Food(1001, 100);
    // Protein, fat and carbohydrate as shares of the energy.
    const float protein = butter->Nutrient(1011), fat = butter->Nutrient(1012), carbohydrate = butter->Nutrient(1013);
    ASSERT_TRUE(IsKnownNutVal(protein) && IsKnownNutVal(fat) && IsKnownNutVal(carbohydrate))
        << protein << " " << fat << " " << carbohydrate;
    EXPECT_NEAR(protein, 100.0 * 0.85 * 17 / 3016.54, 0.05);
    EXPECT_NEAR(fat, 100.0 * 81.11 * 37 / 3016.54, 0.05);
    EXPECT_NEAR(butter->NutrientPer1MJ(Fat, EnergySE), 81.11 * 1000 / 3016.54, 0.05);

    // A day of 250 g milk and 20 g butter against 8700 kJ.
    auto day = Food(1077, 250);
    day->Add(Food(1001, 20), true);
    day->AttemptToDeriveMissingValues();
    const double energy = 2.5 * 255.4 + 0.2 * 3016.54;
    ASSERT_TRUE(IsKnownNutVal(day->Nutrient(EnergySE))) << day->Nutrient(EnergySE);
    EXPECT_NEAR(day->Nutrient(EnergySE), energy, 0.5);
    const float share = PercentNutVal(day->Nutrient(EnergySE), 8700);
    ASSERT_TRUE(IsKnownNutVal(share)) << share;
    EXPECT_NEAR(share, 100 * energy / 8700, 0.01);
}

} // namespace
} // namespace shipped_energy
