// A data-source food's nutrient values: as stored, per 100 g, per megajoule and
// per 100 g dry weight; the calculation modes; names, ids and hidden flags by
// position; whether a nutrient has values in a data source; food ids from text;
// the recipe summary, the abbreviation and the two forms of a food's values.
#include "FoodFileBuilder.h"

#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "datasources/DataSources.h"
#include "datasources/RecipeInfoClass.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"

#include <gtest/gtest.h>

#include <deque>

namespace FoodValuesTest {

using FoodFiles::Food;

namespace {

constexpr int32_t Protein = 3;
constexpr int32_t Fat = 4;
constexpr int32_t Alcohol = 6;
constexpr int32_t Water = 7;
constexpr int32_t GlycaemicIndex = 70;
// Marks a value that is not known. Values below zero are markers or partial sums, not amounts.
constexpr float Unknown = -32.0f;
constexpr float Trace = -4.0f;

class DataSourceFoodValues : public ::testing::Test {
protected:
    void SetUp() override { nutrients_ = BeginCompositionTest(reports_); }
    void TearDown() override
    {
        // The draw function belongs to the class, not to one data source, and one test installs a
        // lambda that refers to its own local variables. Without this reset a later test could
        // call it after those variables are gone.
        cxsdrv::SetSampleDraw({});
        EndCompositionTest();
    }

    // Food 1: 250 g holding 25 g of protein, 1500 kJ, 50 g water, 5 g alcohol, a
    // glycaemic index of 55; then one food per calculation mode.
    std::shared_ptr<cxsdrv> Foods()
    {
        // The numbers are chosen to be followed by hand: per 100 g the food has 10 of protein, 600
        // kJ, 20 g of water and 2 g of alcohol.
        Food measured{QStringLiteral("Measured"), 1};
        measured.record.Nutrients = FoodFiles::Values({{0, 250},
                                                       {Protein, 25},
                                                       {int16_t(DefaultEnergyNutrientId), 1500},
                                                       {Water, 50},
                                                       {Alcohol, 5},
                                                       {GlycaemicIndex, 55}});
        // No nutrients are stored, so the 0 that the tests expect comes from calculation mode 2
        // alone.
        Food zero{QStringLiteral("Zero"), 2};
        zero.record.CalcMethod = 2;
        Food unknown{QStringLiteral("Unknown"), 3};
        unknown.record.CalcMethod = 3;
        // A protein value of 1 is stored on purpose: mode 3 must answer Unknown in spite of it.
        unknown.record.Nutrients = FoodFiles::Values({{0, 100}, {Protein, 1}});
        Food mapped{QStringLiteral("Mapped"), 4};
        mapped.record.CalcMethod = 1;
        // registry_ is not refreshed in this fixture, so data source 99 cannot be found and the
        // mapping leads nowhere.
        mapped.record.maptoid = QStringLiteral("99:1");
        Food keyless{QStringLiteral("Mapped without a data source"), 5};
        keyless.record.CalcMethod = 1;
        // A key without the "data source:" part; it must give Unknown too, not food 1 of this data
        // source.
        keyless.record.maptoid = QStringLiteral("1");
        return FoodFiles::Open({measured, zero, unknown, mapped, keyless}, 7);
    }

    QStringList reports_;
    NutrientsRef nutrients_;
    DataSources registry_;
};

// The start values show what a call wrote: a 7 or "kept" still there afterwards was left alone by
// NutVal3.
struct PerBasis {
    float n100 = 1, nmj = 1, n100dw = 1, nwtperunit = 7, nkjperunit = 7;
    QString Qty = QStringLiteral("kept");
};

PerBasis NutVal3(cxsdrv &ds, DataSources &registry, int32_t foodid, int32_t id)
{
    PerBasis r;
    ds.NutVal3(registry, foodid, id, r.n100, r.nmj, r.n100dw, QString(), r.nwtperunit, r.nkjperunit, r.Qty);
    return r;
}

// Per megajoule, 600 kJ per 100 g means 1000 kJ come with 1000 / 600 of 100 g, so 10 of protein
// becomes about 16.7. On dry weight, 10 in 78 g becomes about 12.8.
TEST_F(DataSourceFoodValues, ValuesPerHundredGramsPerMegajouleAndPerDryWeight)
{
    auto ds = Foods();
    const PerBasis protein = NutVal3(*ds, registry_, 1, Protein);
    EXPECT_FLOAT_EQ(protein.n100, 10);
    EXPECT_FLOAT_EQ(protein.nmj, 10 * (1000 / 600.0f));
    // Dry weight: 250 - 50 water - 5 alcohol = 195 g, 78 g per 100 g.
    EXPECT_FLOAT_EQ(protein.n100dw, 10 * (100 / 78.0f));
    // For a food that exists, the weight per unit and the quantity text stay as the caller set
    // them.
    EXPECT_FLOAT_EQ(protein.nwtperunit, 7);
    EXPECT_EQ(protein.Qty, QStringLiteral("kept"));

    // Water and alcohol are what is taken off to get the dry weight, so a value per dry weight has
    // no meaning for them and is Unknown. Per 100 g they are scaled as usual: 50 of 250 g is 20,
    // and 5 of 250 g is 2.
    for (int32_t id : {Water, Alcohol}) {
        const PerBasis r = NutVal3(*ds, registry_, 1, id);
        EXPECT_FLOAT_EQ(r.n100, id == Water ? 20 : 2) << id;
        EXPECT_FLOAT_EQ(r.n100dw, Unknown) << id;
        EXPECT_GT(r.nmj, 0) << id;
    }

    // An index is not an amount: 55 stays 55 on all three bases, although the food weighs 250 g
    // and would otherwise give 22 per 100 g.
    const PerBasis gi = NutVal3(*ds, registry_, 1, GlycaemicIndex);
    EXPECT_FLOAT_EQ(gi.n100, 55);
    EXPECT_FLOAT_EQ(gi.nmj, 55);
    EXPECT_FLOAT_EQ(gi.n100dw, 55);

    // For an id that is not in the file every output is overwritten, including the ones a known
    // food leaves alone: the numbers become Unknown and the text is emptied.
    const PerBasis missing = NutVal3(*ds, registry_, 42, Protein);
    EXPECT_FLOAT_EQ(missing.n100, Unknown);
    EXPECT_FLOAT_EQ(missing.nmj, Unknown);
    EXPECT_FLOAT_EQ(missing.n100dw, Unknown);
    EXPECT_FLOAT_EQ(missing.nwtperunit, Unknown);
    EXPECT_FLOAT_EQ(missing.nkjperunit, Unknown);
    EXPECT_EQ(missing.Qty, QString());
}

// Compares the stored value with the one per 100 g. For food 1 these are 25 and 10; for the other
// modes they agree, as 0 and Unknown are not changed by scaling. Nutrient 300 and food 42 do not
// exist in the file and answer Unknown instead of failing.
TEST_F(DataSourceFoodValues, StoredValuesFollowTheCalculationMode)
{
    auto ds = Foods();
    const struct {
        int32_t food;
        int32_t nutrient;
        float stored;
        float n100;
    } cases[] = {
        {1, Protein, 25, 10},         {1, Fat, Unknown, Unknown},  {1, 300, Unknown, Unknown},
        {2, Protein, 0, 0},           {3, Protein, Unknown, Unknown}, {4, Protein, Unknown, Unknown},
        {5, Protein, Unknown, Unknown}, {42, Protein, Unknown, Unknown},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "food " << k.food << ", nutrient " << k.nutrient);
        EXPECT_FLOAT_EQ(ds->NutVal2(registry_, k.food, k.nutrient), k.stored);
        EXPECT_FLOAT_EQ(NutVal3(*ds, registry_, k.food, k.nutrient).n100, k.n100);
    }
    // A calculated nutrient comes from the stored ones.
    EXPECT_FLOAT_EQ(ds->NutVal2(registry_, 1, 1045), 195);
}

TEST_F(DataSourceFoodValues, ValuesOfAListOfNutrients)
{
    auto ds = Foods();
    QVector<float> n100, nmj, n100dw;
    float wt = 7, kj = 7;
    QString qty = QStringLiteral("kept");
    // Results come in the order of the ids asked for, so index 0 is protein and index 1 is water.
    ds->NutValArray(registry_, 1, {Protein, Water}, n100, nmj, n100dw, QString(), wt, kj, qty);
    EXPECT_EQ(n100, (QVector<float>{10, 20}));
    EXPECT_FLOAT_EQ(n100dw[1], Unknown);
    EXPECT_EQ(qty, QStringLiteral("kept"));
    // The same vectors are passed again with the first food's results still in them, so the call
    // must replace their contents and not append to them.
    ds->NutValArray(registry_, 42, {Protein, Water}, n100, nmj, n100dw, QString(), wt, kj, qty);
    EXPECT_EQ(n100, (QVector<float>{Unknown, Unknown}));
    EXPECT_EQ(nmj, (QVector<float>{Unknown, Unknown}));
    EXPECT_FLOAT_EQ(wt, Unknown);
    EXPECT_EQ(qty, QString());
}

TEST_F(DataSourceFoodValues, AnOlderFileHasNoValuesFromId70)
{
    Food f{QStringLiteral("Old"), 1};
    // The whole array is filled with 9, so the change from 9 at id 69 to Unknown at id 70 marks
    // where the values of this file form end.
    f.old.Nutrients.fill(9);
    f.old.Nutrients[0] = 100;
    auto ds = FoodFiles::Open({f}, 7, 5);
    EXPECT_FLOAT_EQ(ds->NutVal2(registry_, 1, 69), 9);
    EXPECT_FLOAT_EQ(ds->NutVal2(registry_, 1, 70), Unknown);
    EXPECT_FLOAT_EQ(ds->NutVal2(registry_, 1, 110), Unknown);
}

TEST_F(DataSourceFoodValues, NamesIdsAndHiddenFlagsByPositionNeedNoRecords)
{
    Food shown{QStringLiteral("Shown"), 8};
    Food hidden{QStringLiteral("Hidden"), 9};
    hidden.hidden = true;
    auto ds = FoodFiles::Open({shown, hidden}, 7);
    // These calls take a position counted from 0, not a food id: position 0 is the food with id 8.
    EXPECT_EQ(ds->FoodNames(1), QStringLiteral("Hidden"));
    EXPECT_EQ(ds->FoodIDs(0), 8);
    EXPECT_FALSE(ds->IsHidden1(0));
    EXPECT_TRUE(ds->IsHidden1(1));
    // Has to come after the reads above, since it shows that none of them loaded the records.
    EXPECT_FALSE(ds->IsRecordsLoaded());
    // One past the end and a negative position both throw instead of giving an empty name or a
    // false flag.
    EXPECT_THROW(ds->FoodNames(2), CxError);
    EXPECT_THROW(ds->IsHidden1(-1), CxError);
}

// A data source of n foods holding the value at the listed positions.
std::shared_ptr<cxsdrv> Sample(int n, std::initializer_list<int> holding, float value,
                               std::initializer_list<int> hiddenAt = {})
{
    std::vector<Food> foods;
    for (int i = 0; i < n; ++i) {
        // The number is padded to three digits, "Food 007", so an order by name is the same as the
        // order by position. Ids are the position plus 1.
        Food f{QStringLiteral("Food %1").arg(i, 3, 10, QLatin1Char('0')), i + 1};
        f.record.Nutrients = FoodFiles::Values({{0, 100}});
        for (int p : holding)
            if (p == i)
                f.record.Nutrients = FoodFiles::Values({{0, 100}, {Protein, value}});
        // Once set, the flag stays set while the remaining positions are compared.
        for (int p : hiddenAt)
            f.hidden = f.hidden || p == i;
        foods.push_back(f);
    }
    return FoodFiles::Open(foods, 7);
}

// The last argument is the share of sampled foods, in percent, that must hold the nutrient. With
// nothing sampled the share counts as 0, which is enough for a threshold of 0 but not for 1, even
// if the only food holds protein.
TEST_F(DataSourceFoodValues, AvailabilityComesFromARememberedSample)
{
    EXPECT_FALSE(Sample(1, {0}, 5)->IsAvailableNutrient(registry_, Protein, 1)); // nothing to draw from
    EXPECT_TRUE(Sample(1, {}, 5)->IsAvailableNutrient(registry_, Protein, 0));
    EXPECT_TRUE(Sample(0, {}, 5)->IsAvailableNutrient(registry_, Protein, 0));
    EXPECT_FALSE(Sample(0, {}, 5)->IsAvailableNutrient(registry_, Protein, 1));

    // Every draw the first food: all hold it, or none do.
    cxsdrv::SetSampleDraw([](int32_t) { return 0; });
    // Trace is below zero but counts as holding a value, so the share is 100 percent.
    auto traces = Sample(3, {0}, Trace);
    EXPECT_TRUE(traces->IsAvailableNutrient(registry_, Protein, 100));
    EXPECT_FALSE(traces->IsAvailableNutrient(registry_, Fat, 1));

    // The first answer stands, though the draws now find no value.
    cxsdrv::SetSampleDraw([](int32_t n) { return n; });
    EXPECT_TRUE(traces->IsAvailableNutrient(registry_, Protein, 100));
    // The remembered answer belongs to nutrient and threshold together. 99 has not been asked
    // before, so it is sampled anew, finds no protein and fails, although the stricter 100 above
    // still answers true.
    EXPECT_FALSE(traces->IsAvailableNutrient(registry_, Protein, 99));
}

TEST_F(DataSourceFoodValues, TheSampleSkipsHiddenFoodsAndStopsAtAHundred)
{
    // Foods 0 to 9 draw in turn; 0 and 1 are hidden, half of the others hold protein.
    std::vector<int32_t> draws;
    int next = 0;
    cxsdrv::SetSampleDraw([&](int32_t n) {
        draws.push_back(n);
        return next++ % 10;
    });
    // The first sample draws positions 0 to 8: 0 and 1 are hidden, and of the seven from 2 to 8
    // four hold protein, about 57 percent. That passes 50 and fails 60.
    auto ds = Sample(10, {2, 3, 4, 5}, 1, {0, 1});
    EXPECT_TRUE(ds->IsAvailableNutrient(registry_, Protein, 50));
    // Draws stop when hidden and drawn reach count - 1: 2 hidden + 7 drawn.
    EXPECT_EQ(draws.size(), 9u);
    // The draw function is given the highest position it may return, 9 for ten foods, not the
    // number of foods.
    EXPECT_EQ(draws.front(), 9);
    // A new threshold means a new sample, and next runs on from 9: positions 9, 0 and 1, then 2 to
    // 7. Again two are hidden and four of seven hold protein.
    EXPECT_FALSE(ds->IsAvailableNutrient(registry_, Protein, 60)); // 4 of 7

    draws.clear();
    // With 300 foods the count - 1 limit would allow 299 draws, so the 100 counted below come from
    // the upper limit.
    auto big = Sample(300, {}, 1);
    EXPECT_FALSE(big->IsAvailableNutrient(registry_, Protein, 1));
    EXPECT_EQ(draws.size(), 100u);

    auto all = Sample(3, {}, 1, {0, 1, 2});
    EXPECT_FALSE(all->IsAvailableNutrient(registry_, Protein, 1)); // ends though every food is hidden
}

TEST_F(DataSourceFoodValues, AvailableNutrientsListsTheOnesThatCanBeEnabled)
{
    cxsdrv::SetSampleDraw([](int32_t) { return 0; });
    auto ds = Sample(3, {0}, 5);
    const std::shared_ptr<NutList> list = ds->AvailableNutrients(*nutrients_, registry_, 10);
    ASSERT_TRUE(list);
    // The expected result is read from the nutrient itself, because a nutrient found in every
    // sampled food is still left out of the list if it cannot be enabled.
    EXPECT_EQ(list->Exists(Protein), nutrients_->Item2(Protein)->CanBeEnabled);
    EXPECT_FALSE(list->Exists(Fat));
}

TEST_F(DataSourceFoodValues, FoodIdsFromText)
{
    const struct {
        const char *text;
        int32_t id;
    } cases[] = {
        {"1234", 1234}, {"1234-2", 1234}, {"", -1}, {"12a", -1}, {" 77 ", 77}, {"12.5", 12},
        {"13.5", 14},   {"-5", -1},       {"99999999999", -1}, {"1e3", 1000},
    };
    for (const auto &k : cases)
        EXPECT_EQ(cxsdrv::FoodIdFromText(QString::fromUtf8(k.text)), k.id) << k.text;
}

TEST_F(DataSourceFoodValues, TheRecipeSummaryKeptWithAFood)
{
    // Already in the exact form that ToStr writes, so the text can be compared unchanged after
    // passing through the file.
    const QString recipe = QStringLiteral("1\r4\r0\r- egg\tEgg\t7:2\t2\t\t\t\r");
    Food withRecipe{QStringLiteral("Cake"), 1};
    withRecipe.record.Info = FoodFiles::Information({}, {}, {}, QStringLiteral("0"), recipe, {});
    Food emptyRecipe{QStringLiteral("Bun"), 2};
    emptyRecipe.record.Info = FoodFiles::Information({}, {}, {}, QStringLiteral("0"), {}, {});
    Food noQuestions{QStringLiteral("Tart"), 3};
    // The recipe is the same good text as in food 1; the "x" where the others have "0" is enough
    // to make the whole summary unreadable.
    noQuestions.record.Info = FoodFiles::Information({}, {}, {}, QStringLiteral("x"), recipe, {});
    auto ds = FoodFiles::Open({withRecipe, emptyRecipe, noQuestions}, 7);

    const auto info = ds->GetRecipeInfo(QStringLiteral("1"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ToStr(), recipe);
    EXPECT_FALSE(ds->GetRecipeInfo(QStringLiteral("2")));
    EXPECT_FALSE(ds->GetRecipeInfo(QStringLiteral("3")));
    EXPECT_FALSE(ds->GetRecipeInfo(QStringLiteral("9")));

    // A file of the older form gives no recipe summary, even for a food that exists.
    Food old{QStringLiteral("Cake"), 1};
    EXPECT_FALSE(FoodFiles::Open({old}, 7, 5)->GetRecipeInfo(QStringLiteral("1")));
}

// The data sources are opened without foods, so the abbreviation depends on the name and not on
// the contents. A name that is not recognised comes back whole, as the last case shows.
TEST_F(DataSourceFoodValues, TheAbbreviationOfADataSource)
{
    const struct {
        const char *name;
        const char *abbreviation;
    } cases[] = {
        {"NUTTAB 2006", "nu06"},
        {"AUSNUT 2007 foods", "au07"},
        {"Kelmora2009", "km09"},
        {"AusNut (All Foods)", "au99"},
        {"Nuttab 2010", "Nuttab 2010"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(FoodFiles::Open({}, 7, 6, QString::fromUtf8(k.name))->Abbrev(), QString::fromUtf8(k.abbreviation))
            << k.name;
    EXPECT_EQ(FoodFiles::Open({}, 7)->Abbrev(), QStringLiteral("Test foods"));
}

TEST_F(DataSourceFoodValues, PackedAndFullValues)
{
    FoodNutrients v;
    // A new value counts as packed before anything was done to it, so packing it is harmless and
    // gives the Empty form.
    EXPECT_TRUE(cxsdrv::IsPackedNutVals(v));
    cxsdrv::PackNutVals(v);
    EXPECT_EQ(v.form, FoodNutrients::Form::Empty);
    cxsdrv::UnpackNutVals(v);
    ASSERT_TRUE(cxsdrv::IsNutValArray(v));
    ASSERT_EQ(v.full.size(), 301u);
    for (int32_t id = 0; id < 300; ++id)
        ASSERT_EQ(v.full[size_t(id)], Unknown) << id;

    // Only exactly unknown is left out: statuses and partial sums are kept.
    v.full[2] = 0;
    v.full[5] = Trace;
    v.full[9] = -40;
    v.full[299] = 1.5f;
    cxsdrv::PackNutVals(v);
    ASSERT_EQ(v.form, FoodNutrients::Form::Packed);
    EXPECT_EQ(v.ids, (std::vector<int16_t>{2, 5, 9, 299}));
    EXPECT_EQ(v.values, (std::vector<float>{0, Trace, -40, 1.5f}));

    // With nothing left to keep, the result is the Empty form and not a Packed one with empty
    // lists.
    FoodNutrients unknownOnly;
    unknownOnly.form = FoodNutrients::Form::Full;
    unknownOnly.full.assign(301, Unknown);
    cxsdrv::PackNutVals(unknownOnly);
    EXPECT_EQ(unknownOnly.form, FoodNutrients::Form::Empty);

    // Ids of 300 and above are not values of a food.
    FoodNutrients beyond = FoodFiles::Values({{4, 2}, {300, 9}, {1200, 9}});
    cxsdrv::UnpackNutVals(beyond);
    EXPECT_EQ(beyond.full[4], 2);
    EXPECT_EQ(beyond.full[299], Unknown);

    Composition c;
    c.SetNutrients2Unknown();
    c.SetNutrient(0, 100);
    c.SetNutrient(Protein, 3);
    c.SetNutrient(Fat, -36); // partial: left out
    // Stricter than PackNutVals above, which kept -40: here the partial -36 is dropped as well as
    // the unknown values. Fat therefore comes back as Unknown and not as -36.
    const FoodNutrients packed = cxsdrv::PackComposition(c);
    EXPECT_EQ(packed.ids, (std::vector<int16_t>{0, Protein}));
    Composition back;
    cxsdrv::UnpackToComposition(packed, back);
    EXPECT_EQ(back.Nutrients()[Protein], 3);
    EXPECT_EQ(back.Nutrients()[Fat], Unknown);
}

} // namespace

} // namespace FoodValuesTest
