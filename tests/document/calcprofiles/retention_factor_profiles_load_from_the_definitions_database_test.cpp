// The retention-factor profiles as they load from the definitions database beside
// the program: in the order of their descriptions, with their factors, stray
// factor rows passed over and logged, the shared server handing out one loaded
// collection, and a profile's factors applied to a composition.
#include "ProfilesTestSupport.h"

#include "datasources/Server.h"
#include "nutrients/composition/Composition.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

namespace RetentionFactorProfilesLoadFromTheDefinitionsDatabaseTest {

namespace {

using namespace ProfilesTest;

// The ids go into the factor rows and come back in the log text: the stray-row test looks for
// "nutrient 3", which is Protein here.
constexpr int32_t Protein = 3;
constexpr int32_t Fat = 4;
constexpr int32_t Sodium = 18;
// RetentionFactor gives this value for a nutrient without a factor, and Nutrient gives it for an
// amount the composition does not hold.
constexpr float Unknown = -32.0f;

using RetentionFactorProfilesLoad = ProgramFolder;

TEST_F(RetentionFactorProfilesLoad, TheShippedTablesAreEmptySoNoProfileIsKnown)
{
    RetentionFactorProfiles profiles;
    profiles.Init();
    EXPECT_EQ(profiles.count(), 0);
    EXPECT_FALSE(profiles.Exists(1));
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST_F(RetentionFactorProfilesLoad, ProfilesComeInTheOrderOfTheirDescriptionsWithTheirFactors)
{
    // The rows go in by neither id nor description, so the order checked below has to come from
    // the load. The small b in "beef" matters: a comparison by character code would put it after
    // "Potato", while here it stands before "Carrot". The row without a description sorts ahead of
    // the others.
    AddRows({{30, QStringLiteral("Potato, boiled"), QStringLiteral("Potato"), QStringLiteral("Boiled")},
             {10, QStringLiteral("beef, grilled"), QStringLiteral("Beef"), QStringLiteral("Grilled")},
             {20, QStringLiteral("Carrot, steamed"), std::nullopt, std::nullopt},
             {40, std::nullopt, QStringLiteral("Rice"), QStringLiteral("Boiled")}},
            {{10, Protein, 95.5f}, {10, Sodium, 100.0f}, {10, Fat, std::nullopt}, {30, Protein, 50.0f}});
    RetentionFactorProfiles profiles;
    profiles.Init();

    ASSERT_EQ(profiles.count(), 4);
    // Columns left Null in the rows above are expected as empty texts, as for the name of profile
    // 40 and both parts of profile 20.
    const struct {
        int32_t id;
        const char *name, *namePart, *processPart;
    } expected[] = {{40, "", "Rice", "Boiled"},
                    {10, "beef, grilled", "Beef", "Grilled"},
                    {20, "Carrot, steamed", "", ""},
                    {30, "Potato, boiled", "Potato", "Boiled"}};
    for (int16_t position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        const RetentionFactorProfileRef p = profiles.items(position);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->id(), expected[position].id);
        EXPECT_EQ(p->name, QString::fromUtf8(expected[position].name));
        EXPECT_EQ(p->NamePart, QString::fromUtf8(expected[position].namePart));
        EXPECT_EQ(p->ProcessPart, QString::fromUtf8(expected[position].processPart));
        // Looking up by id must give the very object found by position, not an equal copy.
        EXPECT_EQ(profiles.Item(p->id()), p);
    }

    const RetentionFactorProfileRef beef = profiles.Item(10);
    EXPECT_EQ(beef->RetentionFactor(Protein), 95.5f);
    EXPECT_EQ(beef->RetentionFactor(Sodium), 100.0f);
    EXPECT_EQ(beef->RetentionFactor(Fat), Unknown) << "a Null factor is no factor";
    // Three factor rows name profile 10, but the one for Fat has no value and is not counted.
    EXPECT_EQ(beef->RetentionFactors()->Count(), 2);
    EXPECT_EQ(profiles.Item(20)->RetentionFactors()->Count(), 0);
    EXPECT_EQ(profiles.Item(30)->RetentionFactor(Protein), 50.0f);
    EXPECT_FALSE(profiles.Exists(50));
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST_F(RetentionFactorProfilesLoad, StrayFactorRowsArePassedOverAndLogged)
{
    // The rows below repeat the pair 10 and Protein and name a profile 99 that has no row. The key
    // is dropped first so that the table can take them.
    DropFactorKey();
    // The Fat row stands last on purpose: it shows that loading goes on after both the unknown
    // profile and the repeated nutrient.
    AddRows({{10, QStringLiteral("Beef, grilled"), {}, {}}},
            {{10, Protein, 80.0f}, {99, Protein, 10.0f}, {10, Protein, 20.0f}, {10, Fat, 70.0f}});
    // The log has to be running before Init, because the stray rows are reported during the load.
    StartLog();
    RetentionFactorProfiles profiles;
    profiles.Init();

    ASSERT_EQ(profiles.count(), 1);
    EXPECT_FALSE(profiles.Exists(99));
    const RetentionFactorProfileRef beef = profiles.Item(10);
    EXPECT_EQ(beef->RetentionFactor(Protein), 80.0f) << "the first row is kept";
    EXPECT_EQ(beef->RetentionFactor(Fat), 70.0f) << "rows after a stray one still load";
    const QString log = LogLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("names no profile (99)"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("profile 10 lists nutrient 3 again"))) << qPrintable(log);
}

TEST_F(RetentionFactorProfilesLoad, AskingForAPositionPastTheEndIsACallersError)
{
    AddRows({{10, QStringLiteral("Beef, grilled"), {}, {}}}, {});
    RetentionFactorProfiles profiles;
    profiles.Init();
    // Reports are collected only from here on, so the one expected below belongs to the items
    // call. With a single profile, position 0 is the last valid one and 1 is just past it.
    CommonTest::ExpectReports reports;
    EXPECT_EQ(profiles.items(1), nullptr);
    EXPECT_EQ(reports.Signatures().size(), 1);
}

TEST_F(RetentionFactorProfilesLoad, TheServerLoadsOneCollectionOnFirstRequestAndKeepsIt)
{
    AddRows({{10, QStringLiteral("Beef, grilled"), {}, {}}}, {{10, Protein, 80.0f}});
    // Dropping the shared server first makes the next SharedServer call start with nothing loaded,
    // whatever ran earlier.
    ReleaseSharedServer();
    InstallRetentionFactorProfiles();
    Server *server = SharedServer();
    ASSERT_TRUE(server);
    const auto first = std::dynamic_pointer_cast<RetentionFactorProfiles>(server->RetentionFactorProfiles());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(server->RetentionFactorProfiles(), first) << "loaded once a run";

    // The file is read on first use only: later rows wait for the next refresh.
    AddRows({{20, QStringLiteral("Carrot, steamed"), {}, {}}}, {});
    EXPECT_EQ(first->count(), 1);
    // The first collection is still held while the second is made, so the two cannot share an
    // address and the pointer comparison proves that a new one was loaded.
    server->Refresh();
    const auto second = std::dynamic_pointer_cast<RetentionFactorProfiles>(server->RetentionFactorProfiles());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->count(), 2);

    // The factory and the server outlive the test, so both are taken back for the tests that
    // follow.
    SetRetentionFactorProfilesFactory(nullptr);
    ReleaseSharedServer();
}

class RetentionFactorsApplied : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        // Compositions work with the current nutrients, which are global: they are set after the
        // base folder is ready and cleared again before it is torn down.
        MakeCurrentNutrients(CatalogueNutrients());
    }
    void TearDown() override
    {
        MakeCurrentNutrients(nullptr);
        ProgramFolder::TearDown();
    }
};

TEST_F(RetentionFactorsApplied, AFactorOfOneHundredChangesNothingAndFiftyHalves)
{
    // Fat has a factor of 50 although the food has no fat amount. Multiplying blindly would turn
    // -32 into -16, which the check for an unknown value would catch.
    AddRows({{10, QStringLiteral("Beef, grilled"), {}, {}}, {20, QStringLiteral("No factors"), {}, {}}},
            {{10, Protein, 50.0f}, {10, Sodium, 100.0f}, {10, Fat, 50.0f}});
    RetentionFactorProfiles profiles;
    profiles.Init();

    const struct {
        int32_t profile;
        float protein, sodium, fat;
    } cases[] = {{10, 5.0f, 200.0f, Unknown}, {20, 10.0f, 200.0f, Unknown}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        // Each case needs a fresh food, since the factors change the composition in place. For
        // profile 10, protein becomes 10 * 50 / 100 = 5 and sodium stays 200 * 100 / 100 = 200;
        // profile 20 has no factors and leaves both amounts as they were.
        CompositionRef food = MakeComposition({{0, 100}, {Protein, 10}, {Sodium, 200}});
        food->ApplyRetentionFactors(profiles.Item(c.profile).get());
        EXPECT_FLOAT_EQ(food->Nutrient(Protein), c.protein);
        EXPECT_FLOAT_EQ(food->Nutrient(Sodium), c.sodium);
        EXPECT_EQ(food->Nutrient(Fat), c.fat) << "an unknown value stays unknown";
        EXPECT_FLOAT_EQ(food->Weight(), 100.0f);
    }
}

} // namespace

} // namespace RetentionFactorProfilesLoadFromTheDefinitionsDatabaseTest
