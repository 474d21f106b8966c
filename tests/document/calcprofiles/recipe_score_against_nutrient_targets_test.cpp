// How a recipe total scores against nutrient targets per 100 g: relative
// deviations summed, no score where a zero meets a non-zero, the 1 % tolerance,
// targets bracketed by two trials, and the percentage left to the rows above.
#include "document/calc/RecipeScore.h"

#include "nutrients/composition/Composition.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include <gtest/gtest.h>

namespace RecipeScoreAgainstNutrientTargetsTest {

namespace {

using namespace RecipeScore;

// Small tables of targets and totals are run through the scoring functions, with nutrients named
// by their id and amounts given per 100 g. The fixture's helpers turn those tables into the
// collections and compositions the functions take; targets and directions are keyed by the id
// written as text. The fixture also installs the nutrient catalogue for the length of each test,
// so the tables are built inside the test bodies, after SetUp. The percentage test at the end
// needs no catalogue and runs without the fixture.
constexpr int32_t Protein = 3;
constexpr int32_t Fat = 4;
constexpr int32_t Alcohol = 6;
constexpr int32_t Water = 7;
constexpr int32_t Sodium = 18;
// A negative value marks an amount that is not known; it is not a quantity and must not be scaled.
constexpr float Unknown = -32.0f;

class RecipeScoreTest : public ::testing::Test {
protected:
    void SetUp() override { MakeCurrentNutrients(CatalogueNutrients()); }
    void TearDown() override { MakeCurrentNutrients(nullptr); }

    // A total of that weight holding the given values per 100 g.
    static CompositionRef Total(std::initializer_list<std::pair<int32_t, float>> per100g, float grams = 100)
    {
        // Nutrient 0 holds the weight. The others are stored for the whole weight, so 15 per 100 g
        // in 250 g is stored as 37.5, and the scoring has to divide it back. A negative value goes
        // in as it is, since scaling would turn the unknown marker into another number.
        CompositionRef c = MakeComposition({{0, grams}});
        for (const auto &[id, value] : per100g)
            c->SetNutrient(id, value < 0 ? value : value * grams / 100);
        return c;
    }
    static NutrientTargets Targets(std::initializer_list<std::pair<int32_t, float>> targets)
    {
        NutrientTargets t;
        for (const auto &[id, value] : targets)
            t.Add(QString::number(id), value);
        return t;
    }
    static TargetDirections Directions(std::initializer_list<std::pair<int32_t, int>> directions)
    {
        TargetDirections d;
        for (const auto &[id, value] : directions)
            d.Add(QString::number(id), QString::number(value));
        return d;
    }
};

TEST_F(RecipeScoreTest, TheScoreSumsRelativeDeviationsAndAZeroAgainstANonZeroGivesNoScore)
{
    // A deviation is the larger of the two amounts over the smaller, less one: 15 against 10 gives
    // 0.5, and 4 against 5 gives 0.25, not 0.2. A zero against a non-zero has no such ratio and
    // gives -1, which later targets do not change and which also replaces the 100000 of an earlier
    // unknown. Two zeros match and add nothing.
    const struct {
        const char *what;
        NutrientTargets targets;
        CompositionRef total;
        float score;
    } cases[] = {
        {"a perfect match", Targets({{Protein, 10}, {Fat, 5}}), Total({{Protein, 10}, {Fat, 5}}), 0.0f},
        {"above and below", Targets({{Protein, 10}, {Fat, 5}}), Total({{Protein, 15}, {Fat, 4}}), 0.5f + 0.25f},
        {"per 100 g of a larger total", Targets({{Protein, 10}}), Total({{Protein, 15}}, 250), 0.5f},
        {"a target of 0 with a value", Targets({{Protein, 0}}), Total({{Protein, 3}}), -1.0f},
        {"a value of 0 for a target", Targets({{Protein, 10}}), Total({{Protein, 0}}), -1.0f},
        {"both 0", Targets({{Protein, 0}}), Total({{Protein, 0}}), 0.0f},
        {"no score stays no score", Targets({{Protein, 0}, {Fat, 5}}), Total({{Protein, 3}, {Fat, 10}}), -1.0f},
        {"no score after an unknown", Targets({{Fat, 5}, {Protein, 0}}), Total({{Protein, 3}}), -1.0f},
        {"an unknown value", Targets({{Protein, 10}, {Fat, 5}}), Total({{Protein, 10}}), 100000.0f},
        {"an unknown target", Targets({{Protein, Unknown}}), Total({{Protein, 10}}), 100000.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(ScoreAgainstTargets(c.targets, *c.total), c.score);
    }
}

TEST_F(RecipeScoreTest, TheDirectionsAreEmptiedAndGivenOnePerTarget)
{
    // The entry for sodium is there beforehand with the value 1; it must be gone afterwards, as
    // the count of five and sodium's new "0" show.
    TargetDirections directions = Directions({{Sodium, 1}});
    const NutrientTargets targets = Targets({{Protein, 10}, {Fat, 10}, {Sodium, 10}, {Alcohol, 0}, {Water, 10}});
    // A direction of 0 allows more than the 1 % tolerance does: sodium at 10.9 for 10 is 9 % over
    // and still "0", while 15 % either way gives "1" or "-1". Alcohol's zero target leaves the
    // total without a score, yet every target still gets its direction.
    ScoreAgainstTargets(targets, *Total({{Protein, 11.5f}, {Fat, 8.5f}, {Sodium, 10.9f}, {Alcohol, 2}}), &directions);
    ASSERT_EQ(directions.Count(), 5);
    EXPECT_EQ(directions.Item(QString::number(Protein)), QStringLiteral("1"));
    EXPECT_EQ(directions.Item(QString::number(Fat)), QStringLiteral("-1"));
    EXPECT_EQ(directions.Item(QString::number(Sodium)), QStringLiteral("0"));
    EXPECT_EQ(directions.Item(QString::number(Alcohol)), QStringLiteral("1")) << "a value above a target of 0";
    EXPECT_EQ(directions.Item(QString::number(Water)), QStringLiteral("0")) << "an unknown value";
}

TEST_F(RecipeScoreTest, OnePercentEitherSideIsWithinTolerance)
{
    // The limits themselves are within: 99 and 101 for 100, 49.5 and 50.5 for 50. One percent of 0
    // is 0, so a zero target accepts only zero. An unknown on one side is outside, but on both
    // sides it counts as a match.
    const struct {
        float target, value;
        bool within;
    } cases[] = {
        {100, 99, true},   {100, 101, true},     {100, 98.9f, false}, {100, 101.1f, false},
        {50, 49.5f, true}, {50, 50.5f, true},    {0, 0, true},        {0, 0.01f, false},
        {10, Unknown, false}, {Unknown, 10, false}, {Unknown, Unknown, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.value);
        // Fat matches exactly in each case, so the answer depends on protein alone.
        EXPECT_EQ(AllTargetsWithinTolerance(Targets({{Protein, c.target}, {Fat, 5}}),
                                            *Total({{Protein, c.value}, {Fat, 5}})),
                  c.within);
    }
    // The other way round, one target out of tolerance is enough to fail the whole, though protein
    // matches.
    EXPECT_FALSE(AllTargetsWithinTolerance(Targets({{Protein, 100}, {Fat, 5}}), *Total({{Protein, 100}, {Fat, 6}})));
}

TEST_F(RecipeScoreTest, TargetsAreBracketedUnlessOnePointsTheSameWayInBoth)
{
    // Only the same non-zero direction in both trials fails, since the target then lies beyond
    // both. In "both above" fat is bracketed, but protein at 1 and 1 decides. A 0 in either trial,
    // or an entry missing from the second, does not fail.
    const struct {
        const char *what;
        TargetDirections first, second;
        bool bracketed;
    } cases[] = {
        {"opposite ways", Directions({{Protein, 1}, {Fat, -1}}), Directions({{Protein, -1}, {Fat, 1}}), true},
        {"within in one", Directions({{Protein, 1}}), Directions({{Protein, 0}}), true},
        {"both above", Directions({{Protein, 1}, {Fat, -1}}), Directions({{Protein, 1}, {Fat, 1}}), false},
        {"both below", Directions({{Protein, -1}}), Directions({{Protein, -1}}), false},
        {"both within", Directions({{Protein, 0}}), Directions({{Protein, 0}}), true},
        {"missing in the second", Directions({{Protein, 1}}), Directions({}), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AllTargetsBracketed(c.first, c.second), c.bracketed);
    }
}

TEST(RecipeRemainingPercent, HundredLessTheRowsFromTheGivenOneDown)
{
    // Rows are numbered from 1. For row 2 the rows 30, 20 and 10 are taken from 100, leaving the
    // 40 of the row above; row 5 is one past the end and takes nothing away.
    const std::vector<float> percentages{40, 30, 20, 10};
    EXPECT_FLOAT_EQ(RemainingPercent(2, percentages), 40.0f);
    EXPECT_FLOAT_EQ(RemainingPercent(4, percentages), 90.0f);
    EXPECT_FLOAT_EQ(RemainingPercent(1, percentages), 0.0f);
    EXPECT_FLOAT_EQ(RemainingPercent(5, percentages), 100.0f) << "no rows below the last";
}

} // namespace

} // namespace RecipeScoreAgainstNutrientTargetsTest
