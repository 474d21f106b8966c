// The session with the data sources installed as the program installs them: a
// database opened beside a data-source file finds its foods by name, key and
// display name, and the nutrient data cache's files are written and read back.
#include "../DataSourceTestSupport.h"
#include "../../session/DatabaseWithDocuments.h"

#include "common/ControlLookups.h"
#include "common/ProgramFolders.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

using namespace SessionTest;

namespace {

// Puts a data-source file numbered 1001 and the row that selects it in place before any database
// is opened, then queries the session and the installed services. SetUp prepares the folder,
// services, file and row; each test calls open() itself, so everything the session looks up at
// opening is already there. The second test goes through the data-source file service instead,
// saving a built source and opening it again. The services are shared by the whole process, so
// TearDown takes them out again.
class InstalledDataSources : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        QDir().mkpath(GlobalX::ProgramFolder() + QStringLiteral("/Data"));
        InstallDataSourceServices();
        DataSourceTest::Builder garden(1001, QStringLiteral("Garden foods"));
        garden.Revision(3);
        garden.Add(QStringLiteral("Apple"), 1).Value(0, 100.0f).Value(1, 230.0f);
        garden.Add(QStringLiteral("Banana"), 2).Value(0, 100.0f).Value(1, 380.0f);
        garden.Add(QStringLiteral("Cherry"), 3).Hidden();
        ASSERT_TRUE(DataSourceTest::WriteFile(folder_.Path(QStringLiteral("Garden.CXS")), garden.Bytes()));
        execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) "
                               "VALUES (1001, 'Garden foods', True)"));
    }
    void TearDown() override
    {
        // The session closes first, while the services it works with are still installed; only
        // then are they taken out, so the next test starts without them.
        session_.CloseDB();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }
};

} // namespace

TEST_F(InstalledDataSources, ADatabaseOpenedBesideADataSourceFindsItsFoods)
{
    open();
    // The leading :: is needed: inside a test derived from the fixture, the plain name means the
    // fixture class, not the global function.
    DataSourceServer *server = ::InstalledDataSources().Server();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->dsname(1001), QStringLiteral("Garden foods"));
    EXPECT_EQ(server->DSRevision(1001), 3);
    // The stored name is "Garden foods", so this lookup ignores letter case.
    EXPECT_EQ(session_.DSIDFromName(QStringLiteral("GARDEN FOODS")), 1001);
    EXPECT_EQ(session_.FoodIDFromName(QStringLiteral("Banana")), QStringLiteral("1001:2"));
    // A key is the source's id, a colon and the food's id; the display name puts GARDEN before the
    // food's name, not the full "Garden foods".
    EXPECT_EQ(session_.FoodDisplayName(QStringLiteral("1001:1"), true), QStringLiteral("GARDEN:Apple"));
    // Hiding a food keeps it out of the lists only: 3 still exists by key, while 4 was never
    // added.
    EXPECT_TRUE(session_.FoodExists(QStringLiteral("1001:3")));
    EXPECT_FALSE(session_.FoodExists(QStringLiteral("1001:4")));

    Publics::FoodNameArrays names;
    session_.GetDocFoodNames({-1, 1001}, names);
    const qsizetype apple = names.names.indexOf(QStringLiteral("Apple"));
    // The assertion stops the test before a -1 could index the two lists below, which run parallel
    // to the names. Position 0 fails too.
    ASSERT_GT(apple, 0);
    EXPECT_EQ(names.keys[apple], QStringLiteral("1001:1"));
    EXPECT_EQ(names.dataSources[apple], QStringLiteral("Garden foods"));
    EXPECT_FALSE(names.names.contains(QStringLiteral("Cherry"))); // hidden from food lists
}

TEST_F(InstalledDataSources, NutrientDataCacheFilesAreWrittenAndReadBack)
{
    open(); // values are read through the open database's nutrients
    DataSourceTest::Builder cache(4242);
    cache.Add(QStringLiteral("Scone"), 7).Value(0, 100.0f).Value(1, 1500.0f);
    CxsFile built(std::shared_ptr<cxsdrv>(cache.Build()));
    const QString path = folder_.Path(QStringLiteral("Foods.TMP"));
    // The rest reads this file back, so a failed save ends the test here.
    ASSERT_TRUE(InstalledDataSourceFiles().SaveAs(built, path));

    auto read = InstalledDataSourceFiles().Open(path);
    ASSERT_NE(read, nullptr);
    float n100 = 0, nmj = 0, n100dw = 0, perUnit = 1, kjPerUnit = 2;
    // A marker that shows whether the call touches the quantity: a food that is found leaves it
    // alone, one that is not found empties it.
    QString quantity = QStringLiteral("kept");
    read->NutVal3(7, 0, n100, nmj, n100dw, QString(), perUnit, kjPerUnit, quantity);
    EXPECT_EQ(n100, 100.0f);
    EXPECT_EQ(quantity, QStringLiteral("kept"));
    // The cache holds only food 7, so 8 is not found, which shows as -32 in the first value.
    read->NutVal3(8, 0, n100, nmj, n100dw, QString(), perUnit, kjPerUnit, quantity);
    EXPECT_EQ(n100, -32.0f);
    EXPECT_EQ(quantity, QString());

    // A damaged cache file is no cache: the session builds it again.
    ASSERT_TRUE(DataSourceTest::WriteFile(path, QByteArray("Ombrix_DS_B ") + QByteArray(200, '\x7f')));
    // Unusable content and a path without a file give the same result, a null pointer rather than
    // an exception.
    EXPECT_EQ(InstalledDataSourceFiles().Open(path), nullptr);
    EXPECT_EQ(InstalledDataSourceFiles().Open(folder_.Path(QStringLiteral("missing.TMP"))), nullptr);
}
