// What the program asks about single data-source foods: names and ids, the food
// list for the food-name cache, the fixed measures and the measure, ingredient
// and advanced information, question codes, and a file read again when it
// changed on disk.
#include "FoodFileBuilder.h"

#include "tests/nutrients/shared/CompositionTestBasics.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace FoodLookupsTest {

using FoodFiles::Food;

namespace {

constexpr float Unknown = -32.0f;

Food Described(const QString &name, int32_t id)
{
    Food f{name, id};
    f.record.Nutrients = FoodFiles::Values({{0, 100}, {3, 1}});
    f.record.ServeWt = Unknown;
    f.record.VolumeML = Unknown;
    f.record.VolumeG = Unknown;
    return f;
}

std::vector<Food> Foods()
{
    Food soup = Described(QStringLiteral("Soup, tomato"), 30);
    soup.record.ServeWt = 250;
    soup.record.VolumeML = 100;
    soup.record.VolumeG = 102;
    soup.record.IsLiquid = -1;
    soup.record.DefMeas = QStringLiteral("cup");
    soup.record.MeasNames = FoodFiles::MeasureNames({QStringLiteral("cup"), QStringLiteral("bowl"),
                                                     QStringLiteral("ladle")});
    soup.record.MeasFactors = FoodFiles::MeasureFactors({250, 400, 60});
    soup.record.IsAdditive = Variant(false);
    soup.record.IListStr = Variant(QStringLiteral("tomato, water"));
    soup.record.DeclarationName = Variant(QStringLiteral("Tomato soup"));
    soup.record.maptoid = QStringLiteral("12:345");
    soup.record.Info = FoodFiles::Information(QStringLiteral("S-1"), QStringLiteral("R1"), QStringLiteral("R2"),
                                              QStringLiteral("3"), QString(), QStringLiteral("Soups"));

    Food acid = Described(QStringLiteral("Citric acid"), 20);
    acid.record.IsAdditive = Variant(true);
    acid.record.IListStr = Variant(QStringLiteral("E330"));
    acid.record.VolumeML = 100;
    acid.record.VolumeG = 0; // a volume that weighs nothing is still a volume
    acid.record.Info = FoodFiles::Information({}, {}, {}, QStringLiteral("often"), {}, {});
    acid.hidden = true;

    Food bread = Described(QStringLiteral("Bread"), 10);
    bread.record.IListStr = Variant(QStringLiteral("flour, water"));
    return {soup, acid, bread};
}

class DataSourceFoodLookups : public ::testing::Test {
protected:
    void SetUp() override { nutrients_ = BeginCompositionTest(reports_); }
    void TearDown() override { EndCompositionTest(); }
    QStringList reports_;
    NutrientsRef nutrients_;
};

TEST_F(DataSourceFoodLookups, NamesAndIdsAreFoundWithTheIndexesAlone)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    EXPECT_TRUE(ds->FoodExists(QStringLiteral("BREAD")));
    EXPECT_FALSE(ds->FoodExists(QStringLiteral("Bread rolls")));
    EXPECT_EQ(ds->foodid(QStringLiteral("soup, TOMATO")), QStringLiteral("30"));
    EXPECT_EQ(ds->foodid(QStringLiteral("Soup")), QString());
    EXPECT_EQ(ds->FoodName(20), QStringLiteral("Citric acid"));
    EXPECT_EQ(ds->FoodName(21), QString());
    EXPECT_TRUE(ds->Exists(10));
    EXPECT_FALSE(ds->Exists(11));
    EXPECT_EQ(ds->DocumentFile(10), QString());
    EXPECT_FALSE(ds->IsRecordsLoaded());
}

TEST_F(DataSourceFoodLookups, AFoodWithoutANameDoesNotExist)
{
    auto ds = FoodFiles::Open({Described(QString(), 5), Described(QStringLiteral("Named"), 6)}, 7);
    EXPECT_FALSE(ds->Exists(5));
    EXPECT_TRUE(ds->Exists(6));
}

TEST_F(DataSourceFoodLookups, TheFoodListSkipsHiddenFoodsAndEndsAtItsLastEntry)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    QStringList names, ids, folders;
    for (int i = 0; i <= 10; ++i) {
        names << QStringLiteral("earlier %1").arg(i);
        ids << QStringLiteral("1:%1").arg(i);
        folders << QStringLiteral("folder");
    }
    ds->GetNames(names, ids, folders);
    ASSERT_EQ(names.size(), 13);
    ASSERT_EQ(ids.size(), 13);
    ASSERT_EQ(folders.size(), 13);
    EXPECT_EQ(names[10], QStringLiteral("earlier 10"));
    EXPECT_EQ(names.mid(11), (QStringList{QStringLiteral("Bread"), QStringLiteral("Soup, tomato")}));
    EXPECT_EQ(ids.mid(11), (QStringList{QStringLiteral("7:10"), QStringLiteral("7:30")}));
    EXPECT_EQ(folders.mid(11), (QStringList{QString(), QString()}));

    QStringList n2, i2, f2;
    ds->GetNames(n2, i2, f2);
    EXPECT_EQ(n2, (QStringList{QStringLiteral("Bread"), QStringLiteral("Soup, tomato")}));

    QVector<QStringList> rows;
    ds->AppendFoodRows(rows);
    ASSERT_EQ(rows.size(), 3); // hidden foods included
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("7:10"), QStringLiteral("Bread")}));
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("7:20"), QStringLiteral("Citric acid")}));
}

TEST_F(DataSourceFoodLookups, TheFoodListRefusesToGrowPastTheNameLimit)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    QStringList names(31998), ids(31998), folders(31998);
    EXPECT_THROW(ds->GetNames(names, ids, folders), CxError);
    EXPECT_EQ(names.size(), 31998);
}

TEST_F(DataSourceFoodLookups, TheFixedMeasuresOfAFood)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    const struct {
        const char *foodid;
        QStringList measures;
    } cases[] = {
        {"30", {QString(), QStringLiteral("serves"), QStringLiteral("g"), QStringLiteral("ml")}},
        {"20", {QString(), QStringLiteral("g"), QStringLiteral("ml")}},
        {"10", {QString(), QStringLiteral("g")}},
        {"99", {QString(), QStringLiteral("g")}},
        {"30-1", {QString(), QStringLiteral("serves"), QStringLiteral("g"), QStringLiteral("ml")}},
    };
    for (const auto &k : cases) {
        QStringList list{QStringLiteral("left over")};
        ds->Measures(QString::fromUtf8(k.foodid), list);
        EXPECT_EQ(list, k.measures) << k.foodid;
    }
}

TEST_F(DataSourceFoodLookups, TheMeasureInformationOfAFood)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    QStringList names;
    QVector<float> weights;
    bool isserve = false, isvolume = false, liquid = false;
    QString defmeas;
    float ml = 1, g = 1, edible = 1;
    ds->GetMeasInfo(QStringLiteral("30"), names, weights, isserve, isvolume, liquid, defmeas, ml, g, edible);
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("cup"), QStringLiteral("bowl"), QStringLiteral("ladle")}));
    EXPECT_EQ(weights, (QVector<float>{0, 250, 400, 60}));
    EXPECT_TRUE(isserve);
    EXPECT_TRUE(isvolume);
    EXPECT_TRUE(liquid);
    EXPECT_EQ(defmeas, QStringLiteral("cup"));
    EXPECT_FLOAT_EQ(ml, 100);
    EXPECT_FLOAT_EQ(g, 102);
    EXPECT_FLOAT_EQ(edible, Unknown);

    ds->GetMeasInfo(QStringLiteral("20"), names, weights, isserve, isvolume, liquid, defmeas, ml, g, edible);
    EXPECT_EQ(names, QStringList{QString()});
    EXPECT_EQ(weights, QVector<float>{0});
    EXPECT_FALSE(isserve);
    EXPECT_TRUE(isvolume);
    EXPECT_FALSE(liquid);
    EXPECT_FLOAT_EQ(g, 0);

    // A food not found leaves the weights and numbers as they were.
    weights = {9, 9};
    ml = g = edible = 5;
    isserve = isvolume = liquid = true;
    defmeas = QStringLiteral("x");
    ds->GetMeasInfo(QStringLiteral("12a"), names, weights, isserve, isvolume, liquid, defmeas, ml, g, edible);
    EXPECT_EQ(names, QStringList{QString()});
    EXPECT_EQ(weights, (QVector<float>{9, 9}));
    EXPECT_FALSE(isserve || isvolume || liquid);
    EXPECT_EQ(defmeas, QString());
    EXPECT_FLOAT_EQ(ml + g + edible, 15);
}

TEST_F(DataSourceFoodLookups, TheIngredientAndAdvancedInformationAndQuestions)
{
    auto ds = FoodFiles::Open(Foods(), 7);
    const struct {
        const char *foodid;
        const char *declaration;
        bool additive;
        const char *code;
        const char *statement;
    } ingredientCases[] = {
        {"20", "", true, "E330", ""},
        {"30", "Tomato soup", false, "", "tomato, water"},
        {"10", "", false, "", "flour, water"},
        {"77", "", false, "", ""},
    };
    for (const auto &k : ingredientCases) {
        QString declaration = QStringLiteral("x"), code = QStringLiteral("x"), statement = QStringLiteral("x");
        bool additive = !k.additive;
        ds->GetIListInfo(QString::fromUtf8(k.foodid), declaration, additive, code, statement);
        EXPECT_EQ(declaration, QString::fromUtf8(k.declaration)) << k.foodid;
        EXPECT_EQ(additive, k.additive) << k.foodid;
        EXPECT_EQ(code, QString::fromUtf8(k.code)) << k.foodid;
        EXPECT_EQ(statement, QString::fromUtf8(k.statement)) << k.foodid;
    }

    QString sourceid, user1, user2, mapto;
    ds->GetAdvancedInfo(QStringLiteral("30"), sourceid, user1, user2, mapto);
    EXPECT_EQ((QStringList{sourceid, user1, user2, mapto}),
              (QStringList{QStringLiteral("S-1"), QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("12:345")}));
    ds->GetAdvancedInfo(QStringLiteral("10"), sourceid, user1, user2, mapto); // no information list
    EXPECT_EQ((QStringList{sourceid, user1, user2, mapto}), (QStringList{QString(), QString(), QString(), QString()}));

    EXPECT_EQ(ds->GetQuestions(QStringLiteral("30")), 3);
    EXPECT_EQ(ds->GetQuestions(QStringLiteral("20")), 0); // not a number
    EXPECT_EQ(ds->GetQuestions(QStringLiteral("10")), 0);
    EXPECT_EQ(ds->GetQuestions(QStringLiteral("99")), 0);
}

TEST_F(DataSourceFoodLookups, AnOlderFileHasMeasuresButNoIngredientInformation)
{
    Food f{QStringLiteral("Old cheese"), 4};
    f.old.ServeWt = 20;
    f.old.VolumeML = Unknown;
    f.old.VolumeG = Unknown;
    f.old.MeasNames = FoodFiles::MeasureNames({QStringLiteral("slice")});
    f.old.MeasFactors = FoodFiles::MeasureFactors({21});
    auto ds = FoodFiles::Open({f}, 7, 4);
    QStringList list;
    ds->Measures(QStringLiteral("4"), list);
    EXPECT_EQ(list, (QStringList{QString(), QStringLiteral("serves"), QStringLiteral("g")}));
    QStringList names;
    QVector<float> weights;
    bool isserve = false, isvolume = true, liquid = true;
    QString defmeas;
    float ml = 0, g = 0, edible = 0;
    ds->GetMeasInfo(QStringLiteral("4"), names, weights, isserve, isvolume, liquid, defmeas, ml, g, edible);
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("slice")}));
    EXPECT_EQ(weights, (QVector<float>{0, 21}));
    EXPECT_TRUE(isserve);
    EXPECT_FALSE(isvolume);

    QString declaration = QStringLiteral("x"), code, statement;
    bool additive = true;
    ds->GetIListInfo(QStringLiteral("4"), declaration, additive, code, statement);
    EXPECT_EQ(declaration, QString());
    EXPECT_FALSE(additive);
    EXPECT_EQ(ds->GetQuestions(QStringLiteral("4")), 0);
}

// Fields of another kind than the publisher writes (a file damaged or made by
// another program) read as absent: nothing fails and nothing is made up.
TEST_F(DataSourceFoodLookups, FieldsOfAnotherKindReadAsAbsent)
{
    Food odd = Described(QStringLiteral("Odd"), 1);
    odd.record.MeasNames = Variant(int32_t(5));
    odd.record.IsAdditive = Variant(QStringLiteral("yes"));
    odd.record.Info = Variant(3.5f);
    Food texts = Described(QStringLiteral("Texts for weights"), 2);
    texts.record.MeasNames = FoodFiles::MeasureNames({QStringLiteral("cup")});
    VariantArray factors(VarType::String, 0, 1);
    factors.Set(1, Variant(QStringLiteral("a cupful")));
    texts.record.MeasFactors = Variant(std::move(factors));
    auto ds = FoodFiles::Open({odd, texts}, 7);

    QStringList names;
    QVector<float> weights;
    bool isserve = false, isvolume = false, liquid = false;
    QString defmeas;
    float ml = 0, g = 0, edible = 0;
    ds->GetMeasInfo(QStringLiteral("1"), names, weights, isserve, isvolume, liquid, defmeas, ml, g, edible);
    EXPECT_EQ(names, QStringList{QString()});
    ds->GetMeasInfo(QStringLiteral("2"), names, weights, isserve, isvolume, liquid, defmeas, ml, g, edible);
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("cup")}));
    EXPECT_EQ(weights, (QVector<float>{0, Unknown}));

    QString declaration, code, statement;
    bool additive = true;
    ds->GetIListInfo(QStringLiteral("1"), declaration, additive, code, statement);
    EXPECT_FALSE(additive);
    QString sourceid, user1, user2, mapto;
    ds->GetAdvancedInfo(QStringLiteral("1"), sourceid, user1, user2, mapto);
    EXPECT_EQ(sourceid, QString());
    EXPECT_EQ(ds->GetQuestions(QStringLiteral("1")), 0);
    EXPECT_FALSE(ds->GetRecipeInfo(QStringLiteral("1")));
    EXPECT_EQ(ds->FindMeasureIndex(QStringLiteral("cup"), 0), -1);
    EXPECT_FLOAT_EQ(ds->MeasureWeight(1, 1), Unknown);
}

TEST_F(DataSourceFoodLookups, AmountTextsSplitAtTheirLeadingNumber)
{
    const struct {
        const char *text;
        float amount;
        const char *measure;
    } cases[] = {
        {"100g", 100, "g"}, {"2.5 cups", 2.5f, "cups"}, {"abc", Unknown, "abc"}, {"1/2 cup", 1, "/2 cup"},
        {"", Unknown, ""},
    };
    for (const auto &k : cases) {
        float amount = 0;
        QString measure;
        cxsdrv::SplitAmountText(QString::fromUtf8(k.text), amount, measure);
        EXPECT_FLOAT_EQ(amount, k.amount) << k.text;
        EXPECT_EQ(measure, QString::fromUtf8(k.measure)) << k.text;
    }
}

TEST_F(DataSourceFoodLookups, AFileWrittenAgainIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Foods.cxs"));
    ASSERT_TRUE(FoodFiles::WriteFile(path, FoodFiles::FileBytes(Foods(), 7)));
    cxsdrv ds;
    ds.Init(path, false, true);
    bool changed = true;
    ds.Refresh2(changed);
    EXPECT_FALSE(changed);

    ASSERT_TRUE(FoodFiles::WriteFile(path, FoodFiles::FileBytes({Described(QStringLiteral("Rice"), 50)}, 7)));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    ds.Refresh2(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(ds.FoodName(50), QStringLiteral("Rice"));
    EXPECT_EQ(ds.FoodName(10), QString());
    EXPECT_TRUE(ds.IsRecordsLoaded()); // read as it was before: every record
    ds.Refresh2(changed);
    EXPECT_FALSE(changed);

    ASSERT_TRUE(FoodFiles::WriteFile(path, FoodFiles::FileBytes(Foods(), 7)));
    ds.Refresh();
    EXPECT_EQ(ds.FoodName(10), QStringLiteral("Bread"));
    EXPECT_FALSE(ds.IsRecordsLoaded());

    // A data source made from bytes has no file to compare with.
    auto fromBytes = FoodFiles::Open(Foods(), 7);
    fromBytes->Refresh2(changed);
    EXPECT_FALSE(changed);
}

} // namespace

} // namespace FoodLookupsTest
