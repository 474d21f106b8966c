// The real SR28 release imported once into a database from the shipped
// template: a folder per food group, a food per food, the stored values in
// the units of the nutrients they feed, the household measures, and only the
// nutrients the release uses left enabled.
#include "UsdaImportTestSupport.h"

#include "document/calc/DocCalc.h"
#include "document/calc/DocumentCalculationService.h"
#include "session/DocumentCalculation.h"

#include <QElapsedTimer>

namespace usda_import_whole {

using UsdaImportTest::TargetDatabase;

class UsdaImportOfSr28 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        release_ = new UsdaAsciiRelease(UsdaImportTest::Sr28Folder());
        // The calculation as start-up installs it, so the foods can be used.
        InstallDocumentCalculation();
        db_ = new TargetDatabase;
        foodTemplate_ = db_->Count(QStringLiteral("SELECT ID FROM Documents WHERE Name='Food' AND FolderId=?"),
                                   {Variant(db_->session.TemplatesFolderID())});
        QElapsedTimer clock;
        clock.start();
        db_->Import(*release_->Database());
        seconds_ = clock.elapsed() / 1000.0;
    }
    static void TearDownTestSuite()
    {
        delete db_;
        delete release_;
        SetDocumentCalculation(nullptr);
        db_ = nullptr;
        release_ = nullptr;
    }

    static inline UsdaAsciiRelease *release_ = nullptr;
    static inline TargetDatabase *db_ = nullptr;
    static inline double foodTemplate_ = 0;
    static inline double seconds_ = 0;
};

TEST_F(UsdaImportOfSr28, RunsItsFiveStepsAndSaysWhereItImportedFrom)
{
    EXPECT_EQ(db_->labels.toStdString(),
              "Creating folders|Importing documents|Importing nutrient profiles|Importing measures|Update enabled nutrients");
    EXPECT_TRUE(db_->finished) << db_->boxes.All().toStdString();
    ASSERT_EQ(db_->boxes.shown.size(), 1u) << db_->boxes.All().toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(db_->boxes.shown[0].text).toStdString(), "Finished importing from usda-sr28.");
    // The bar counts each step's source rows: foods, values, food and measure
    // pairs, then the release's 149 nutrient numbers on the hidden bar.
    EXPECT_EQ(db_->bar.maxima, (QVector<int32_t>{8789, 51974, 15114}));
    EXPECT_EQ(db_->bar.increments, 8789 + 51974 + 15114 + 149);
    EXPECT_FALSE(db_->bar.visible);
    RecordProperty("ImportSeconds", QString::number(seconds_, 'f', 2).toStdString());
    EXPECT_LT(seconds_, 30.0);
}

TEST_F(UsdaImportOfSr28, EachFoodGroupIsAFolderUnderItsCode)
{
    // The codes of the release's 25 groups, without their leading zeros.
    const QString codes = QStringLiteral("100,200,300,400,500,600,700,800,900,1000,1100,1200,1300,1400,1500,1600,"
                                         "1700,1800,1900,2000,2100,2200,2500,3500,3600");
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE ID IN (") + codes + QLatin1Char(')')), 25);
    const struct {
        int32_t id;
        const char *name;
    } cases[] = {{100, "Dairy and Egg Products"}, {600, "Soups, Sauces, and Gravies"}, {3600, "Restaurant Foods"}};
    for (const auto &c : cases)
        EXPECT_EQ(db_->Lookup(QStringLiteral("SELECT Name FROM Folders WHERE ID=?"), {Variant(c.id)}).ToString().toStdString(),
                  c.name);
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE ID=100 AND FolderType=0")), 1)
        << "a standard folder, which the lists of foods show";
}

TEST_F(UsdaImportOfSr28, EveryFoodIsADocumentBasedOnTheFoodTemplate)
{
    ASSERT_GT(foodTemplate_, 0);
    const QString imported = QStringLiteral(" FROM Documents WHERE BasedOnTemplateID=? AND Icon=2 AND DocType=1 AND "
                                            "YieldType='Percent' AND ServeType='NumServes' AND VolumeML IS NULL AND "
                                            "VolumeG IS NULL AND yieldvalue IS NULL AND ServeValue IS NULL");
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*)") + imported, {Variant(foodTemplate_)}), 8789);
    // The last line of the foods' file has no line end, and is a food all the same.
    EXPECT_EQ(db_->Lookup(QStringLiteral("SELECT FolderId FROM Documents WHERE ID=93600")).ToDouble(), 1500);

    const struct {
        int32_t id;
        const char *name;
        int32_t folder;
    } cases[] = {
        {1001, "Butter,salted", 100},
        {93600, "Turtle,green,raw", 1500},
        // A name longer than the column keeps the characters that fit.
        {1221, "Yogurt,vanilla or lemon flavor,nonfat milk,sweetened with low-calorie sweetener,fortified with vitam", 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(db_->Lookup(QStringLiteral("SELECT Name FROM Documents WHERE ID=?"), {Variant(c.id)}).ToString().toStdString(),
                  c.name);
        EXPECT_EQ(db_->Lookup(QStringLiteral("SELECT FolderId FROM Documents WHERE ID=?"), {Variant(c.id)}).ToDouble(),
                  c.folder);
    }
}

TEST_F(UsdaImportOfSr28, StoredValuesAreTheReleasesInTheUnitOfTheNutrientTheyFeed)
{
    const struct {
        int32_t doc;
        int32_t nutrient;
        float value;
    } cases[] = {
        {1001, 3, 0.85f},   // protein
        {1001, 4, 81.11f},  // total fat
        {1001, 7, 15.87f},  // water
        {1001, 18, 643.0f}, // sodium
        {1001, 60, 0.0f},   // fibre by Prosky, the nutrient of USDA number 291
        // 51 IU of vitamin D are 1.275 ug; 0.004 mg of manganese are 4 ug;
        // retinol activity equivalents come in ug, as the nutrient keeps them.
        {1077, 37, 1.275f},
        {1077, 44, 4.0f},
        {1077, 188, 46.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.doc << " nutrient " << c.nutrient);
        const Variant v = db_->Value(c.doc, c.nutrient);
        ASSERT_FALSE(v.IsEmpty());
        EXPECT_FLOAT_EQ(v.ToSingle(), c.value);
    }
    EXPECT_TRUE(db_->Value(1001, 26).IsEmpty()) << "dietary fibre has no USDA number";
    // Only the foods of the two groups the fixture's values cover hold any.
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM DocNutrients WHERE Id NOT IN "
                                        "(SELECT ID FROM Documents WHERE FolderId=100 OR FolderId=900)")),
              0);
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT Id FROM DocNutrients)")), 643);
}

TEST_F(UsdaImportOfSr28, AnImportedFoodUsedInARecipeBringsItsStoredValues)
{
    auto &calculator = *std::dynamic_pointer_cast<DocCalc>(db_->session.DocCalc());
    const struct {
        int32_t nutrient;
        float per50g;
    } cases[] = {{0, 50.0f}, {3, 0.425f}, {4, 40.555f}, {18, 321.5f}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(calculator.CalcNutrient(c.nutrient, QStringLiteral("1001"), QStringLiteral("50 g"), QString()),
                        c.per50g)
            << "nutrient " << c.nutrient;
    EXPECT_FLOAT_EQ(calculator.CalcNutrient(3, QStringLiteral("1001"), QStringLiteral("1 stick"), QString()),
                    0.85f * 1.13f)
        << "a household measure of the release";
}

TEST_F(UsdaImportOfSr28, HouseholdMeasuresGiveTheGramsOfOneUnit)
{
    const struct {
        int32_t doc;
        const char *measure;
        float grams;
    } cases[] = {
        {1001, "stick", 113.0f},
        {1026, "slices", 170.0f / 6.0f},
        {1036, "cup", 248.0f}, // the first of two "cup" rows: .5 cup of 124 g
        {22996, "Entr\u00E9e", 269.0f},
        {5057, "breast, bone removed (yield from 1 lb ready-to-coo", 174.0f},
        {5057, "breast, bone removed", 290.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.measure);
        const Variant v = db_->Grams(c.doc, QString::fromUtf8(c.measure));
        ASSERT_FALSE(v.IsEmpty());
        EXPECT_FLOAT_EQ(v.ToSingle(), c.grams);
    }
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures WHERE Id=1036")), 1);
    // "g" is a standard weight unit: food 7034 keeps only its slice.
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures WHERE Id=7034")), 1);
    EXPECT_TRUE(db_->Grams(7034, QStringLiteral("g")).IsEmpty());
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures")), 15113);
    EXPECT_EQ(db_->Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures WHERE Description IS NOT NULL")), 0);
}

TEST_F(UsdaImportOfSr28, OnlyTheWeightAndTheNutrientsTheReleaseUsesStayEnabled)
{
    const struct {
        int32_t id;
        bool enabled;
    } cases[] = {{0, true}, {3, true}, {4, true}, {18, true}, {37, true}, {44, true}, {60, true}, {26, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(db_->session.Nutrients()->Item2(c.id)->IsEnabledForDB, c.enabled);
        const Variant stored = db_->Lookup(QStringLiteral("SELECT IsEnabledForView FROM Nutrients WHERE id=?"), {Variant(c.id)});
        EXPECT_EQ(!stored.IsEmpty() && !stored.IsNull() && stored.ToBool(), c.enabled);
    }
}

} // namespace usda_import_whole
