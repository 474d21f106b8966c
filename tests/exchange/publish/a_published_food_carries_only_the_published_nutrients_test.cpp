// What a published food's values are: the analysis of 100 g of its document,
// kept for the published nutrients (and the ones that go with them), unknown
// for the rest; the cost never goes out.
#include "PublishBuildFixture.h"

#include <algorithm>

namespace PublishBuildTest {
namespace {

class PublishBuildValues : public PublishBuildDatabase {};

// Every position known, so that what the filter leaves is what it keeps.
std::vector<float> AllKnown()
{
    std::vector<float> v(301);
    for (size_t k = 0; k < v.size(); ++k)
        v[k] = float(k) + 0.5f;
    return v;
}

std::vector<int32_t> KnownIn(const std::vector<float> &v)
{
    std::vector<int32_t> ids;
    for (size_t k = 0; k < v.size(); ++k)
        if (v[k] != -32.0f)
            ids.push_back(int32_t(k));
    return ids;
}

TEST_F(PublishBuildValues, TheFilterKeepsPublishedNutrientsAndTheirCompanions)
{
    struct Case {
        const char *name;
        std::vector<int32_t> published;
        bool includeAll;
        std::vector<int32_t> expected;
    } cases[] = {
        {"only energy", {EnergyId}, false, {0, EnergyId, 300}},
        {"nothing published", {}, false, {0, 300}},
        {"the glycaemic index brings its carbohydrate and load", {70}, false, {0, 70, 159, 160, 300}},
        {"the glycaemic-index minimum brings the load minimum", {163}, false, {0, 161, 163, 300}},
        {"the glycaemic-index maximum brings the load maximum", {164}, false, {0, 162, 164, 300}},
        {"the carbohydrate alone stays alone", {159}, false, {0, 159, 300}},
        {"the cost is never published", {190, EnergyId}, false, {0, EnergyId, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PublishOnly({});
        for (const int32_t id : c.published)
            nutrients().Item2(id)->IsPublished = true;
        const std::vector<float> kept = Publishing::PublishedValues(AllKnown(), nutrients(), c.includeAll);
        EXPECT_EQ(KnownIn(kept), c.expected);
        for (const int32_t id : c.expected)
            EXPECT_FLOAT_EQ(kept[size_t(id)], float(id) + 0.5f);
    }
}

TEST_F(PublishBuildValues, EveryNutrientKeepsAllDefinedIdsButTheCost)
{
    PublishOnly({});
    const std::vector<float> kept = Publishing::PublishedValues(AllKnown(), nutrients(), true);
    for (int32_t id = 1; id < 300; ++id) {
        SCOPED_TRACE(id);
        const bool expected = nutrients().Exists2(id) && id != 190;
        EXPECT_EQ(kept[size_t(id)] != -32.0f, expected);
    }
    EXPECT_FLOAT_EQ(kept[0], 0.5f);
    EXPECT_FLOAT_EQ(kept[300], 300.5f);
    EXPECT_EQ(kept[190], -32.0f);
}

TEST_F(PublishBuildValues, TheTicksOfAPublicationDecideTheFoodsValues)
{
    // 100 g of a recipe of 50 g flour and 50 g milk.
    Doc(101, QStringLiteral("Pancake batter"), PublishedFolder,
        {Ing(CalcTest::Flour, QStringLiteral("50 g")), Ing(CalcTest::Milk, QStringLiteral("50 g"))});
    struct Case {
        const char *name;
        QVector<std::pair<int32_t, bool>> ticks;
        bool includeAll;
        float protein;
        float fat;
        float water;
        bool proteinPublishedAfter; // the ticks stay in the definitions, unless every nutrient goes
    } cases[] = {
        {"protein and water ticked", {{-1, true}, {CalcTest::Protein, true}, {CalcTest::Fat, false},
                                      {CalcTest::Water, true}}, false, 7, -32, 50, true},
        {"fat ticked, the others cleared", {{CalcTest::Protein, false}, {CalcTest::Fat, true},
                                            {CalcTest::Water, false}}, false, -32, 3, -32, false},
        {"every nutrient, whatever the ticks", {{CalcTest::Protein, false}}, true, 7, 3, 50, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PublishOnly({CalcTest::Protein, CalcTest::Fat, CalcTest::Water});
        Built b = Compile(QStringLiteral("5000"), false, c.includeAll, true, c.ticks);
        ASSERT_FALSE(b.failed) << Boxes().join(QLatin1Char('|')).toStdString();
        auto reader = Reopened(*b.writer);
        const ReadFood food = FoodOf(*reader, 101);
        ASSERT_TRUE(food.record);
        EXPECT_FLOAT_EQ(food.Value(0), 100);
        EXPECT_FLOAT_EQ(food.Value(CalcTest::Protein), c.protein);
        EXPECT_FLOAT_EQ(food.Value(CalcTest::Fat), c.fat);
        EXPECT_FLOAT_EQ(food.Value(CalcTest::Water), c.water);
        EXPECT_EQ(nutrients().Item2(CalcTest::Protein)->IsPublished, c.proteinPublishedAfter);
    }
}

TEST_F(PublishBuildValues, OnlyEnergyTickedLeavesTheWeightEnergyAndTheLastPosition)
{
    Doc(101, QStringLiteral("Pancake batter"), PublishedFolder,
        {Ing(CalcTest::Flour, QStringLiteral("50 g")), Ing(CalcTest::Milk, QStringLiteral("50 g"))});
    QVector<std::pair<int32_t, bool>> ticks;
    for (const Publishing::NutrientLine &line : Publishing::UpdateNutrients(nutrients()))
        if (line.itemData != -1)
            ticks.append({line.itemData, line.itemData == EnergyId});
    Built b = Compile(QStringLiteral("5000"), false, false, true, ticks);
    ASSERT_FALSE(b.failed);
    auto reader = Reopened(*b.writer);
    const ReadFood food = FoodOf(*reader, 101);
    ASSERT_TRUE(food.record);
    for (const int16_t id : food.KnownIds())
        EXPECT_TRUE(id == 0 || id == EnergyId || id == 300) << id;
    EXPECT_FLOAT_EQ(food.Value(0), 100);
    EXPECT_NE(food.Value(EnergyId), -32.0f);
}

} // namespace
} // namespace PublishBuildTest
