// An amount of a data-source food calculated into a composition: found by id or
// name, the amount and measure turned into grams, the frequency applied, the
// food's calculation mode and ingredient information, and what the two codes
// tell the caller; the weight of an amount on its own.
#include "FoodFileBuilder.h"

#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "datasources/DataSources.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/IList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace FoodAmountsTest {

using FoodFiles::Food;

namespace {

constexpr int32_t Protein = 3;
constexpr int32_t Sodium = 18;
constexpr float Unknown = -32.0f;
const QString LongMeasure = QStringLiteral("Piece cut from a large family-size pie, about one eighth");
const QString OtherLongMeasure = QStringLiteral("Piece cut from a large family-size pie, about one quarter");
const QString LongPrefix = QStringLiteral("Piece cut from a large family-size pie, about one e");
const QString SharedPrefix = QStringLiteral("Piece cut from a large family-size pie, about one");

Food ApplePie()
{
    Food f{QStringLiteral("Apple pie"), 100};
    f.record.Nutrients = FoodFiles::Values({{0, 100}, {Protein, 2.5f}, {4, 10}, {Sodium, 400}});
    f.record.ServeWt = 150;
    f.record.VolumeML = 100;
    f.record.VolumeG = 103;
    f.record.MeasNames = FoodFiles::MeasureNames({QStringLiteral("Cup"), QStringLiteral("_slice"), LongMeasure,
                                                  OtherLongMeasure});
    f.record.MeasFactors = FoodFiles::MeasureFactors({250, 80, 125, 250});
    f.record.DeclarationName = Variant(QStringLiteral("Apple pie filling"));
    f.record.Info = FoodFiles::Information({}, {}, {}, QStringLiteral("0"), {}, QStringLiteral("Baked goods"));
    return f;
}

Food PlainWater()
{
    Food f{QStringLiteral("Water, plain"), 200};
    f.record.Nutrients = FoodFiles::Values({{0, 100}, {Protein, 0}, {7, 100}});
    f.record.ServeWt = Unknown;
    f.record.VolumeML = Unknown;
    f.record.VolumeG = Unknown;
    return f;
}

Food WithMode(const QString &name, int32_t id, int16_t mode, const QString &mapto = {})
{
    Food f{name, id};
    f.record.Nutrients = FoodFiles::Values({{0, 100}, {Protein, 7}});
    f.record.CalcMethod = mode;
    f.record.maptoid = mapto;
    f.record.DeclarationName = Variant(QStringLiteral("Zed"));
    f.record.IListStr = Variant(QStringLiteral("water, salt"));
    f.record.ServeWt = 30;
    return f;
}

std::vector<Food> Foods()
{
    return {ApplePie(), PlainWater(), WithMode(QStringLiteral("Zeroed"), 300, 2),
            WithMode(QStringLiteral("All unknown"), 400, 3),
            WithMode(QStringLiteral("Mapped to nothing"), 500, 1, QStringLiteral("99:1"))};
}

struct Outcome {
    QString newfoodname = QStringLiteral("(untouched)");
    QString newiid = QStringLiteral("(untouched)");
    QString newmeasureg = QStringLiteral("(untouched)");
    int16_t mapstatus = -1;
    int16_t errorcode = -1;
};

class DataSourceFoodAmounts : public ::testing::Test {
protected:
    void SetUp() override { nutrients_ = BeginCompositionTest(reports_); }
    void TearDown() override
    {
        FlagNaBrandsOn = false;
        EndCompositionTest();
    }

    Outcome Calculate(cxsdrv &ds, Composition &c, const QString &name, const QString &id, const QString &amount,
                      const QString &measure, const QString &frequency = {})
    {
        Outcome o;
        ds.CalcAmount(registry_, c, name, id, amount, measure, QString(), frequency, o.newfoodname, o.newiid,
                      o.newmeasureg, o.mapstatus, o.errorcode, false);
        return o;
    }

    QStringList reports_;
    NutrientsRef nutrients_;
    DataSources registry_;
};

void ExpectNear(float actual, float expected, const char *what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-5f + 1e-6f) << what;
}

struct AmountCase {
    const char *label;
    const char *name;
    const char *id;
    const char *amount;
    const char *measure;
    const char *frequency;
    int16_t mapstatus;
    int16_t errorcode;
    const char *newfoodname;
    const char *newiid;
    float weight; // id 0 after the calculation
    float protein;
};

const AmountCase AmountCases[] = {
    {"same name and id", "Apple pie", "100", "100", "g", "", 3, 0, "Apple pie", "", 100, 2.5f},
    {"renamed since", "Old apple pie", "100", "100", "g", "", 2, 0, "Apple pie", "", 100, 2.5f},
    {"case of the name only", "APPLE PIE", "100", "100", "g", "", 2, 0, "Apple pie", "", 100, 2.5f},
    {"id gone, name in any case", "APPLE PIE", "999", "100", "g", "", 1, 0, "Apple pie", "100", 100, 2.5f},
    {"id not a number, found by name", "apple pie", "x12", "100", "g", "", 1, 0, "Apple pie", "100", 100, 2.5f},
    {"found by id without a name", "", "100", "100", "g", "", 2, 0, "Apple pie", "", 100, 2.5f},
    {"found neither way", "Pear", "999", "100", "g", "", 3, 1, "", "", Unknown, Unknown},
    {"neither name nor id", "", "", "100", "g", "", 3, 2, "(untouched)", "", 0, 0},
    {"empty amount", "Apple pie", "100", "", "g", "", 3, 3, "(untouched)", "", 0, 0},
    {"amount of letters", "Apple pie", "100", "abc", "g", "", 3, 8, "Apple pie", "", Unknown, Unknown},
    {"negative amount", "Apple pie", "100", "-5", "g", "", 3, 8, "Apple pie", "", Unknown, Unknown},
    {"100g alone", "Apple pie", "100", "100g", "", "", 3, 0, "Apple pie", "", 100, 2.5f},
    {"a fraction and a measure", "Apple pie", "100", "1/2 cup", "", "", 3, 0, "Apple pie", "", 125, 3.125f},
    {"100 alone has no measure", "Apple pie", "100", "100", "", "", 3, 4, "Apple pie", "", Unknown, Unknown},
    {"blank measure", "Apple pie", "100", "100", "  ", "", 3, 4, "Apple pie", "", Unknown, Unknown},
    {"ML without a density", "Water, plain", "200", "50", "ML", "", 3, 11, "Water, plain", "", Unknown, Unknown},
    {"50 mL at 103 g per 100 mL", "Apple pie", "100", "50", "mL", "", 3, 0, "Apple pie", "", 51.5f, 1.2875f},
    {"SERVE without a serve weight", "Water, plain", "200", "1", "SERVE", "", 3, 0, "Water, plain", "", Unknown,
     Unknown},
    {"a serve", "Apple pie", "100", "2", "serve", "", 3, 0, "Apple pie", "", 300, 7.5f},
    {"own measure in another case", "Apple pie", "100", "2", "CUP", "", 3, 0, "Apple pie", "", 500, 12.5f},
    {"own measure stored with _", "Apple pie", "100", "1", "Slice", "", 3, 0, "Apple pie", "", 80, 2},
    {"unknown measure", "Apple pie", "100", "1", "bowl", "", 3, 9, "Apple pie", "", Unknown, Unknown},
    {"long measure begun by one name", "Apple pie", "100", "1", "", "", 3, 0, "Apple pie", "", 125, 3.125f},
    {"long measure begun by two names", "Apple pie", "100", "1", "", "", 3, 9, "Apple pie", "", Unknown, Unknown},
    {"per cent", "Apple pie", "100", "50", "%", "", 3, 0, "Apple pie", "", 50, 1.25f},
    {"twice a week", "Apple pie", "100", "100", "g", "2W", 3, 0, "Apple pie", "", 100 * 2 / 7.0f, 2.5f * 2 / 7},
    {"once a month", "Apple pie", "100", "100", "g", " M ", 3, 0, "Apple pie", "", 100 / 28.0f, 2.5f / 28},
    {"mode 2: zero", "Zeroed", "300", "100", "g", "", 3, 0, "Zeroed", "", 0, 0},
    {"mode 3: unknown", "All unknown", "400", "100", "g", "", 3, 0, "All unknown", "", Unknown, Unknown},
    // Unknown values for the amount asked: the weight is that amount.
    {"mapped to a food not installed", "Mapped to nothing", "500", "100", "g", "", 3, 0, "Mapped to nothing", "",
     100, Unknown},
};

TEST_F(DataSourceFoodAmounts, EachCaseGivesItsCodesAndValues)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    for (const AmountCase &k : AmountCases) {
        SCOPED_TRACE(k.label);
        QString measure = QString::fromUtf8(k.measure);
        if (QByteArray(k.label) == "long measure begun by one name")
            measure = LongPrefix;
        else if (QByteArray(k.label) == "long measure begun by two names")
            measure = SharedPrefix;
        Composition c;
        const Outcome o = Calculate(*ds, c, QString::fromUtf8(k.name), QString::fromUtf8(k.id),
                                    QString::fromUtf8(k.amount), measure, QString::fromUtf8(k.frequency));
        EXPECT_EQ(o.mapstatus, k.mapstatus);
        EXPECT_EQ(o.errorcode, k.errorcode);
        EXPECT_EQ(o.newfoodname, QString::fromUtf8(k.newfoodname));
        EXPECT_EQ(o.newiid, QString::fromUtf8(k.newiid));
        const ::NutValArray v = c.Nutrients();
        ExpectNear(v[0], k.weight, "weight");
        ExpectNear(v[Protein], k.protein, "protein");
        if (k.errorcode == 0 && k.weight != Unknown) {
            EXPECT_EQ(o.newmeasureg, QString());
        }
    }
}

TEST_F(DataSourceFoodAmounts, TheFirstCalculationReadsTheRecordsAndUnpacksTheFoodOnce)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    EXPECT_FALSE(ds->IsRecordsLoaded());
    Composition c;
    const Outcome o = Calculate(*ds, c, QStringLiteral("Apple pie"), QStringLiteral("100"), QStringLiteral("1"),
                                QStringLiteral("serve"));
    EXPECT_EQ(o.errorcode, 0);
    EXPECT_TRUE(ds->IsRecordsLoaded());
    int16_t position = -1;
    ASSERT_TRUE(ds->LookupID(100, position));
    EXPECT_TRUE(cxsdrv::IsNutValArray(ds->Record(position).Nutrients));
    // The food next to it was not touched.
    ASSERT_TRUE(ds->LookupID(200, position));
    EXPECT_TRUE(cxsdrv::IsPackedNutVals(ds->Record(position).Nutrients));
}

TEST_F(DataSourceFoodAmounts, TheRecordGivesTheIngredientInformationServeWeightDensityAndGroup)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    Composition pie;
    Calculate(*ds, pie, QStringLiteral("Apple pie"), QStringLiteral("100"), QStringLiteral("100"),
              QStringLiteral("g"));
    EXPECT_EQ(pie.IList()->DeclarationName(), QStringLiteral("Apple pie filling"));
    EXPECT_EQ(pie.IList()->IngredientType(), IngredientKind::SimpleIngredient);
    EXPECT_EQ(pie.IList()->CompoundIngredientListGE5(), QString());
    EXPECT_EQ(pie.FoodGroup(), QStringLiteral("Baked goods"));
    EXPECT_FLOAT_EQ(pie.ServeWt(), 150);
    EXPECT_FLOAT_EQ(pie.Density(), 1.03f);

    // Zero values still declare the food from its record.
    Composition zeroed;
    const Outcome o = Calculate(*ds, zeroed, QStringLiteral("Zeroed"), QStringLiteral("300"), QStringLiteral("100"),
                                QStringLiteral("g"));
    EXPECT_EQ(o.errorcode, 0);
    EXPECT_EQ(zeroed.IList()->DeclarationName(), QStringLiteral("Zed"));
    EXPECT_EQ(zeroed.IList()->CompoundIngredientListGE5(), QStringLiteral("water, salt"));
    EXPECT_EQ(zeroed.IList()->IngredientType(), IngredientKind::CompoundFromOverrides);
    EXPECT_FLOAT_EQ(zeroed.ServeWt(), 30);
    EXPECT_EQ(zeroed.FoodGroup(), QString());

    // Without a declaration name the base name of the stored name stands.
    Composition water;
    Calculate(*ds, water, QStringLiteral("Water, plain"), QStringLiteral("200"), QStringLiteral("1"),
              QStringLiteral("g"));
    EXPECT_EQ(water.IList()->DeclarationName(), QStringLiteral("Water"));
    EXPECT_FLOAT_EQ(water.Density(), Unknown);
}

TEST_F(DataSourceFoodAmounts, AnAdditiveRecordDeclaresAnAdditive)
{
    Food f = ApplePie();
    f.record.IsAdditive = Variant(true);
    auto ds = FoodFiles::Open({f}, 7);
    Composition c;
    Calculate(*ds, c, QStringLiteral("Apple pie"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("g"));
    EXPECT_EQ(c.IList()->IngredientType(), IngredientKind::Additive);
}

TEST_F(DataSourceFoodAmounts, AnOlderFileCarriesValuesBelowId70Only)
{
    Food f{QStringLiteral("Old bread"), 10};
    f.old.Nutrients.fill(5);
    f.old.Nutrients[0] = 100;
    f.old.Nutrients[Protein] = 8;
    f.old.ServeWt = 40;
    f.old.VolumeML = Unknown;
    f.old.VolumeG = Unknown;
    f.old.MeasNames = FoodFiles::MeasureNames({QStringLiteral("Slice")});
    f.old.MeasFactors = FoodFiles::MeasureFactors({30});
    auto ds = FoodFiles::Open({f}, 7, 5);
    ASSERT_TRUE(ds->IsOldRecordLayout());
    Composition c;
    const Outcome o = Calculate(*ds, c, QStringLiteral("Old bread"), QStringLiteral("10"), QStringLiteral("2"),
                                QStringLiteral("slice"));
    EXPECT_EQ(o.errorcode, 0);
    const ::NutValArray v = c.Nutrients();
    EXPECT_FLOAT_EQ(v[0], 60);
    EXPECT_FLOAT_EQ(v[Protein], 4.8f);
    EXPECT_FLOAT_EQ(v[69], 3);
    for (int32_t id : {70, 71, 110, 150, 200, 299})
        EXPECT_EQ(v[size_t(id)], Unknown) << id;
    EXPECT_FLOAT_EQ(c.ServeWt(), 40);
    EXPECT_EQ(c.IList()->DeclarationName(), QStringLiteral("Old bread"));
    EXPECT_EQ(c.IList()->count(), 1);
}

TEST_F(DataSourceFoodAmounts, AShortValueArrayLeavesWhatItCouldNotCarryUnknown)
{
    struct Case {
        int32_t dataSource;
        int32_t last; // the array's last id
        std::vector<int32_t> unknown;
        std::vector<int32_t> kept;
    };
    const Case cases[] = {
        {7, 149, {70, 71, 100, 149, 150, 300}, {3, 69}},
        {10, 149, {70, 150}, {3, 71, 100, 149}},
        {7, 220, {70, 221}, {3, 71, 220}},
        {7, 249, {70, 250}, {3, 71, 249}},
        {7, 250, {250, 251}, {3, 70, 71, 249}},
        {7, 299, {}, {3, 70, 250, 299}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "data source " << k.dataSource << ", last id " << k.last);
        Food f{QStringLiteral("Short"), 1};
        f.record.Nutrients.form = FoodNutrients::Form::Full;
        f.record.Nutrients.full.assign(size_t(k.last + 1), 1);
        f.record.Nutrients.full[0] = 100;
        f.record.Nutrients.full[Protein] = 3;
        auto ds = FoodFiles::Open({f}, k.dataSource);
        Composition c;
        Calculate(*ds, c, QStringLiteral("Short"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("g"));
        const ::NutValArray v = c.Nutrients();
        for (int32_t id : k.unknown)
            EXPECT_EQ(v[size_t(id)], Unknown) << id;
        for (int32_t id : k.kept)
            EXPECT_GE(v[size_t(id)], 0) << id;
    }
}

TEST_F(DataSourceFoodAmounts, SodiumOfDataSource8IsFlaggedOnlyWithTheSwitchOn)
{
    auto ds = FoodFiles::Open({ApplePie()}, 8);
    for (bool on : {true, false}) {
        FlagNaBrandsOn = on;
        Composition c;
        Calculate(*ds, c, QStringLiteral("Apple pie"), QStringLiteral("100"), QStringLiteral("100g"), QString());
        EXPECT_FLOAT_EQ(c.Nutrients()[Sodium], on ? -432.0f : 400.0f) << on;
    }
    FlagNaBrandsOn = true;
    auto other = FoodFiles::Open({ApplePie()}, 9);
    Composition c;
    Calculate(*other, c, QStringLiteral("Apple pie"), QStringLiteral("100"), QStringLiteral("100g"), QString());
    EXPECT_FLOAT_EQ(c.Nutrients()[Sodium], 400);
}

TEST_F(DataSourceFoodAmounts, AFoodAddedWithoutValuesCalculatesUnknown)
{
    Food f{QStringLiteral("Nothing known"), 5};
    auto ds = FoodFiles::Open({f}, 7);
    Composition c;
    const Outcome o = Calculate(*ds, c, QStringLiteral("Nothing known"), QStringLiteral("5"), QStringLiteral("100"),
                                QStringLiteral("g"));
    EXPECT_EQ(o.errorcode, 0);
    const ::NutValArray v = c.Nutrients();
    for (int32_t id = 1; id < 300; ++id)
        ASSERT_EQ(v[size_t(id)], Unknown) << id;
}

struct WeightCase {
    const char *label;
    int32_t foodId;
    float amount;
    const char *measure;
    const char *frequency;
    float weight;
};

const WeightCase WeightCases[] = {
    {"grams need no food", 999, 40, " G ", "", 40},
    {"no measure", 100, 40, "", "", Unknown},
    {"food not found", 999, 40, "cup", "", Unknown},
    {"millilitres", 100, 50, "ml", "", 51.5f},
    {"millilitres without a density", 200, 50, "ml", "", Unknown},
    {"own measure", 100, 2, "cup", "", 500},
    {"measure stored with _", 100, 1, "SLICE", "", 80},
    {"serve is no fixed measure here", 100, 1, "serve", "", Unknown},
    {"grams twice a day", 100, 40, "g", "2D", 80},
    {"a cup a week", 100, 1, "cup", "1W", 250 / 7.0f},
};

TEST_F(DataSourceFoodAmounts, TheWeightOfAnAmount)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    for (const WeightCase &k : WeightCases) {
        SCOPED_TRACE(k.label);
        float wt = 0;
        float amount = k.amount;
        ds->CalcWeight(wt, k.foodId, amount, QString::fromUtf8(k.measure), QString::fromUtf8(k.frequency));
        ExpectNear(wt, k.weight, "weight");
    }
}

TEST_F(DataSourceFoodAmounts, AmountTextsAndMeasurePositions)
{
    EXPECT_FLOAT_EQ(cxsdrv::AmountFromText(QStringLiteral("12.5")), 12.5f);
    EXPECT_FLOAT_EQ(cxsdrv::AmountFromText(QStringLiteral(" 0 ")), 0);
    for (const char *text : {"", "-1", "abc", "1e400", "nan", "12 g"})
        EXPECT_FLOAT_EQ(cxsdrv::AmountFromText(QString::fromUtf8(text)), Unknown) << text;

    auto ds = FoodFiles::Open(Foods(), 7);
    ds->PreLoad();
    int16_t pie = -1;
    ASSERT_TRUE(ds->LookupID(100, pie));
    EXPECT_EQ(ds->FindMeasureIndex(QStringLiteral("cup"), pie), 1);
    EXPECT_EQ(ds->FindMeasureIndex(QStringLiteral("SLICE"), pie), 2);
    EXPECT_EQ(ds->FindMeasureIndex(QStringLiteral("_slice"), pie), 2);
    EXPECT_EQ(ds->FindMeasureIndex(LongMeasure.toUpper(), pie), 3);
    EXPECT_EQ(ds->FindMeasureIndex(LongPrefix, pie), 3);
    EXPECT_EQ(ds->FindMeasureIndex(SharedPrefix, pie), -1);
    EXPECT_EQ(ds->FindMeasureIndex(QStringLiteral("Piece"), pie), -1); // short texts match whole names only
    EXPECT_EQ(ds->FindMeasureIndex(QStringLiteral("bowl"), pie), -1);
    EXPECT_FLOAT_EQ(ds->MeasureWeight(pie, 2), 80);
    EXPECT_FLOAT_EQ(ds->MeasureWeight(pie, 9), Unknown);
    EXPECT_FLOAT_EQ(ds->ServeWeight(pie), 150);
    EXPECT_FLOAT_EQ(ds->VolumeWeight(pie), 103);
    EXPECT_FLOAT_EQ(ds->VolumeMillilitres(pie), 100);
}

} // namespace

} // namespace FoodAmountsTest
