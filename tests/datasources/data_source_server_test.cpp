// The shared data-source server: a refresh empties the registry and drops what
// it made, the brands file is found in any letter case and opened on demand, the
// profiles come from the calculation's factory, and a food name is turned into
// the key of the one data source that holds it.
#include "RegistryTestSupport.h"

#include "datasources/BrandDS.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "nutrients/composition/Composition.h"

#include <QRegularExpression>

namespace DataSourceServerTest {

namespace {

using namespace RegistryTest;

// Adds to the shared machine fixture the global state that a server touches, so that one test's
// factory, shared server or closing flag does not reach the next.
class DataSourceServer : public Machine {
protected:
    void SetUp() override
    {
        Machine::SetUp();
        GlobalX::SetDefaultFolderPath(QString());
    }
    // Runs even when a test stopped at a failed ASSERT, for instance while the closing flag was
    // still set. The server's globals are reset before the base fixture takes its own set-up down.
    void TearDown() override
    {
        SetRetentionFactorProfilesFactory(nullptr);
        ReleaseSharedServer();
        DebugMod::ReportingOrClosing = false;
        Machine::TearDown();
    }
    QString BrandsFolder() const { return Root() + QStringLiteral("/data/Ombrix Software/Cibolux/Database Files"); }
};

// Bread has id 1 in each of these sources, while the id of Milk is chosen by the caller. A key
// such as "9:90" therefore shows both which source and which food was found.
Source WithMilk(int32_t id, int32_t foodId)
{
    return Source{id, QStringLiteral("Source %1").arg(id), 1,
                  {Plain(QStringLiteral("Bread"), 1), Plain(QStringLiteral("Milk"), foodId)}};
}

TEST_F(DataSourceServer, FindFoodIdNamesTheOneDataSourceThatHoldsTheFood)
{
    WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), WithMilk(5, 50));
    WriteDataSource(DatabaseFolder(), QStringLiteral("b.CXS"), WithMilk(9, 90));
    Source noMilk{6, QStringLiteral("No milk"), 1, {Plain(QStringLiteral("Bread"), 1)}};
    WriteDataSource(DatabaseFolder(), QStringLiteral("c.CXS"), noMilk);
    // The files are written first because the registry learns of them when Refresh reads the
    // folder.
    Server server;
    server.Registry().Refresh(DatabaseFolder());

    // The list counts from 1: element 0 is skipped whatever it holds. For {0, 6, 9}, source 6 has
    // no Milk and 9 has it as food 90, which gives "9:90". A second hit, as in {0, 5, 9}, makes
    // the answer empty.
    struct Case {
        QVector<int32_t> list;
        const char *key;
    };
    const Case cases[] = {
        {{0, 6, 9}, "9:90"},  // only 9 has Milk
        {{0, 5, 9}, ""},      // both have it
        {{9, 6}, ""},         // element 0 is a placeholder
        {{0}, ""},            // the placeholder alone
        {{}, ""},             // no list
        {{0, 77, 5}, "5:50"}, // a data source not installed is passed over
    };
    for (const Case &c : cases) {
        // The ids are joined only to label a failing case.
        QStringList ids;
        for (int32_t id : c.list)
            ids << QString::number(id);
        EXPECT_EQ(server.FindFoodID(QStringLiteral("Milk"), c.list), QLatin1String(c.key)) << ids.join(',').toStdString();
    }
    EXPECT_EQ(server.FindFoodID(QStringLiteral("milk"), {0, 9}), QStringLiteral("9:90")) << "any case";
}

TEST_F(DataSourceServer, AbbreviationsOfInstalledDataSourcesOnly)
{
    WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), OneFood(5, QStringLiteral("KELMORA2009")));
    WriteDataSource(DatabaseFolder(), QStringLiteral("b.CXS"), OneFood(6, QStringLiteral("Nutrients Galore")));
    Server server;
    server.Registry().Refresh(DatabaseFolder());
    // This name has an abbreviation of its own. The next one is simply cut to its first six
    // characters, and an id that is not installed gives an empty text.
    EXPECT_EQ(server.DSAbbreviation(5), QStringLiteral("km09"));
    EXPECT_EQ(server.DSAbbreviation(6), QStringLiteral("Nutrie"));
    EXPECT_EQ(server.DSAbbreviation(7), QString());
}

TEST_F(DataSourceServer, RefreshEmptiesTheRegistryAndLogsItsTime)
{
    WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), OneFood(5, QStringLiteral("Five")));
    Server server;
    server.Registry().Refresh(DatabaseFolder());
    ASSERT_EQ(server.Registry().count(), 1);
    // Holding the old registry keeps its memory in use, so the new one cannot get the same address
    // and the pointer comparison below is meaningful.
    const std::shared_ptr<DataSources> before = server.SharedRegistry();

    // Logging starts after the registry was filled, so the log holds just the begin and end lines
    // of the server's own refresh.
    StartLog();
    server.Refresh();
    EXPECT_NE(server.SharedRegistry(), before);
    EXPECT_EQ(server.Registry().count(), 0);
    EXPECT_EQ(before->count(), 1) << "whoever still holds the old registry keeps it";
    const QStringList log = LogLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("BEGIN DATA SERVER REFRESH"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^END DATA SERVER REFRESH \\d+\\.\\d{3}secs$")).match(log[1]).hasMatch())
        << log[1].toStdString();

    // Set to true beforehand so that false can only come from the call.
    bool changed = true;
    server.Refresh2(changed);
    EXPECT_FALSE(changed) << "an empty registry re-reads nothing";
}

TEST_F(DataSourceServer, QuestionsPassToTheRegistry)
{
    WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), WithMilk(5, 50));
    Server server;
    server.Registry().Refresh(DatabaseFolder());
    // The two lookups differ in form: the first takes the source id as text and returns the bare
    // food id, the second takes a number and returns the full key "5:50".
    EXPECT_EQ(server.foodid(QStringLiteral("Milk"), QStringLiteral("5")), QStringLiteral("50"));
    EXPECT_EQ(server.foodid2(QStringLiteral("Milk"), 5), QStringLiteral("5:50"));
    // The stored name is "Source 5", so the lookup by name ignores case.
    EXPECT_EQ(server.dsid(QStringLiteral("source 5")), 5);
    EXPECT_EQ(server.dsname(5), QStringLiteral("Source 5"));
    EXPECT_EQ(server.DSRevision(5), 1);
    EXPECT_EQ(server.FoodName(5, 50), QStringLiteral("Milk"));
    EXPECT_EQ(server.FoodName1(QStringLiteral("5:50")), QStringLiteral("Milk"));
    EXPECT_TRUE(server.FoodExists(QStringLiteral("5:50")));
    EXPECT_FALSE(server.FoodExists(QStringLiteral("6:50")));

    Composition c;
    QString newName, newId, newMeasure;
    // Both start at 0, so the 3 and the 1 expected below must be set by CalcAmount. Source 99 of
    // the key is not in the registry.
    int16_t mapStatus = 0, errorCode = 0;
    server.CalcAmount(c, QStringLiteral("Milk"), QStringLiteral("99:1"), QStringLiteral("100g"), QString(), QString(),
                      QString(), newName, newId, newMeasure, mapStatus, errorCode);
    EXPECT_EQ(mapStatus, 3);
    EXPECT_EQ(errorCode, 1);
}

TEST_F(DataSourceServer, TheBrandsFileIsFoundInAnyLetterCase)
{
    // With no brands file made yet, the answer is the path in its standard spelling and not an
    // empty text.
    EXPECT_EQ(Server::BrandsFilePath(), BrandsFolder() + QStringLiteral("/brands.cxp"));
    const QString odd = Root() + QStringLiteral("/data/OMBRIX SOFTWARE/cibolux/database files");
    ASSERT_TRUE(QDir().mkpath(odd));
    // Opening for writing is enough to create an empty file, and the temporary object closes it at
    // the end of the statement. The path returned next must use the spelling found on disk, for
    // the folders as well as the file.
    QFile(odd + QStringLiteral("/Brands.CXP")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Server::BrandsFilePath(), odd + QStringLiteral("/Brands.CXP"));
}

TEST_F(DataSourceServer, WithoutABrandsFileThereIsNoneEachTimeItIsAskedFor)
{
    Server server;
    EXPECT_EQ(server.BrandsDS(), nullptr);
    EXPECT_EQ(server.BrandsDS(), nullptr);

    // Looked for again on the next call.
    ASSERT_TRUE(QDir().mkpath(BrandsFolder()));
    {
        // The block ends the writing object's life before the server opens the file. Alloc sets
        // the room for one brand, and Add then fills position 0.
        BrandDS brands;
        brands.Init(BrandsFolder() + QStringLiteral("/brands.cxp"), true, false);
        brands.Alloc(1);
        brands.Add(0, QStringLiteral("Fizzy Cola"), QString(), QString(), 1);
        ASSERT_TRUE(brands.SaveAs(BrandsFolder() + QStringLiteral("/brands.cxp")));
    }
    const std::shared_ptr<BrandDS> opened = server.BrandsDS();
    ASSERT_NE(opened, nullptr);
    // Once opened, the same object is handed out again; only the earlier failure was not
    // remembered.
    EXPECT_EQ(server.BrandsDS(), opened);
    EXPECT_EQ(opened->count(), 1);

    server.Refresh();
    EXPECT_NE(server.BrandsDS(), opened) << "a refresh drops the brands file outside an interview";

    // An interview opens it with the refresh, before it is asked for.
    MainModule::InterviewMode = true;
    Server interview;
    // The file is removed after the server was constructed and before it is asked, so a non-null
    // answer can only come from a brands object opened during construction.
    ASSERT_TRUE(QFile::remove(BrandsFolder() + QStringLiteral("/brands.cxp")));
    EXPECT_NE(interview.BrandsDS(), nullptr);
}

TEST_F(DataSourceServer, ProfilesAreMadeOncePerRefresh)
{
    Server server;
    EXPECT_EQ(server.RetentionFactorProfiles(), nullptr) << "no factory, no profiles";

    int made = 0;
    // The factory is global and holds a reference to the local counter, so it must not outlive
    // this test; TearDown clears it. Setting it after the first question also shows that the
    // earlier null was not kept.
    SetRetentionFactorProfilesFactory([&made] {
        ++made;
        return std::make_shared<CxObject>();
    });
    const std::shared_ptr<CxObject> first = server.RetentionFactorProfiles();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(server.RetentionFactorProfiles(), first);
    EXPECT_EQ(made, 1);
    server.Refresh();
    // The first object is still held here, so a different pointer really means a new object. The
    // counter confirms one creation before the refresh and one after.
    EXPECT_NE(server.RetentionFactorProfiles(), first);
    EXPECT_EQ(made, 2);
}

TEST_F(DataSourceServer, TheSharedServerIsOneAndNoneWhileTheProgramCloses)
{
    // A server left from earlier would hide whether the closing flag prevents a new one from being
    // made, so it is dropped first.
    ReleaseSharedServer();
    DebugMod::ReportingOrClosing = true;
    EXPECT_EQ(SharedServer(), nullptr);
    DebugMod::ReportingOrClosing = false;
    Server *server = SharedServer();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(SharedServer(), server);
    EXPECT_EQ(server->Registry().count(), 0);
}

} // namespace

} // namespace DataSourceServerTest
