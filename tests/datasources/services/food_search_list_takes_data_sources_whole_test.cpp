// The food-name list of an open database with real data sources installed: the
// database's own foods count against the 32,000 names, a data source goes in
// whole or not at all, and the user is told once.
#include "../DataSourceTestSupport.h"
#include "../../session/FoodNamesTestSupport.h"

#include "common/ProgramFolders.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/StandardMeasures.h"

using namespace SessionTest;
using namespace FoodNamesTest;

namespace {

// Compared with the text of the box the program shows, so it has to match that text to the letter.
const QString kLimitText = QStringLiteral("Unable to load all foodnames. Maxiumum limit exceeded.");

class FoodSearchListWithDataSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(GlobalX::ProgramFolder() + QStringLiteral("/Data"));
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        MakeFoodsDatabase(path_);
        InstallDataSourceServices();
    }
    // The name cache, the installed services and the shared server are not owned by the fixture
    // and would carry over into the next test, so each is cleared here.
    void TearDown() override
    {
        DBClass::DiscardFoodNameCache();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }
    // A data source of n foods "<name> 00001" ... beside the database, selected.
    void install(int32_t id, const QString &name, int n)
    {
        DataSourceTest::Builder source(id, name);
        // The number is padded to five digits, giving "First 00001" up to "First 20000", so
        // alphabetical order equals numerical order. The same number serves as the food's id.
        for (int i = 1; i <= n; ++i)
            source.Add(name + QStringLiteral(" %1").arg(i, 5, 10, QLatin1Char('0')), i);
        ASSERT_TRUE(DataSourceTest::WriteFile(folder_.Path(name + QStringLiteral(".CXS")), source.Bytes()));
        // The row must carry the same id and name as the file just written, because it is what
        // marks this data source as selected.
        ExecuteOn(path_, QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (?, ?, True)"),
                  {Variant(id), Variant(name)});
    }
    static Publics::FoodNameArrays &cache() { return Publics::SharedFoodNames(); }

    Folder folder_;
    QString path_;
};

} // namespace

// With 11999 documents, First brings the total to 31999 and fits, while Second would pass the
// limit. With 12000, First would reach exactly 32000 and is refused, so the total must stay below
// that number.
TEST_F(FoodSearchListWithDataSources, DataSourcesGoInWholeBelow32000NamesAndTheBoxIsShownOnce)
{
    install(31, QStringLiteral("First"), 20000);
    install(32, QStringLiteral("Second"), 20000);
    const struct {
        int documents;
        int expectedUpperBound;
        QString lastSource;
    } cases[] = {
        {11999, 31999, QStringLiteral("First")},
        {12000, 12000, QString()},
    };
    // Ids and counts run on between cases, as both use one database: the second case adds a single
    // document, with id 16999.
    int32_t nextId = 5000;
    int present = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.documents);
        RawConnection raw(path_);
        ASSERT_EQ(raw.AddDocuments(c.documents - present, nextId, kKitchenFolder, kFoodTemplate,
                                   QStringLiteral("Dish %1").arg(nextId)),
                  QString());
        nextId += c.documents - present;
        present = c.documents;

        // Must exist before the database is opened, since opening builds the list and shows the
        // box.
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path_);
        // Names count from index 1, hence the size less one. In the second case the last source is
        // empty, because the list ends with a food of the database itself.
        EXPECT_EQ(cache().names.size() - 1, c.expectedUpperBound);
        EXPECT_EQ(cache().dataSources.last(), c.lastSource);
        EXPECT_EQ(cache().icons.size(), static_cast<size_t>(c.expectedUpperBound + 1));
        EXPECT_EQ(boxes.Count(kLimitText), 1) << boxes.All().toStdString();
        // Second is refused in one case and both data sources in the other, yet a single box is
        // allowed, of this or any other text.
        EXPECT_EQ(boxes.shown.size(), 1u);
        session.CloseDB();
    }
}
