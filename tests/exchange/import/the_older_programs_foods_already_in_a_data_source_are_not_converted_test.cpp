// The older program's foods against the standard data sources: a food its
// nutrient table names and the data source holds is not converted, and rows
// left unlinked are linked to the country's data source, then to any
// document of their name.
#include "RovaniConversionFixture.h"

#include "session/DataSources.h"

#include <QHash>
#include <QPair>

namespace rovani_data_sources {
namespace {

using namespace rovani_conversion;
using namespace RovaniDumpFiles;

// Data sources 1 and 2 with a few foods, found by name in any letter case.
class FakeServer : public DataSourceServer {
public:
    // The keys are in small letters because foodid lowers the name it is asked for; an entry with
    // a capital would never be found.
    QHash<QPair<int32_t, QString>, QString> foods{{{1, QStringLiteral("apple")}, QStringLiteral("71")},
                                                  {{1, QStringLiteral("cheese")}, QStringLiteral("72")},
                                                  {{1, QStringLiteral("banana")}, QStringLiteral("73")},
                                                  {{2, QStringLiteral("kiwi")}, QStringLiteral("81")}};
    void RefreshDataSources(const QString &) override {}
    // Ids other than 1 and 2 have no name.
    QString dsname(int32_t id) override { return id == 1 || id == 2 ? QStringLiteral("DS%1").arg(id) : QString(); }
    int32_t DSRevision(int32_t) override { return 1; }
    // Finds nothing by this way, so an id from this server in the tests below can only come from
    // foodid.
    QString FindFoodID(const QString &, const QVector<int32_t> &) override { return {}; }
    // A food the data source does not hold gives an empty text, the default of QHash::value.
    QString foodid(const QString &name, int32_t dataSourceId) override
    {
        return foods.value({dataSourceId, name.toLower()});
    }
};

class FakeAccess : public DataSourceAccess {
public:
    FakeServer server;
    // The server is a member, so the pointer is good only as long as this object lives; the
    // fixture's shared pointer sees to that.
    DataSourceServer *Server() override { return &server; }
};

class RovaniDataSources : public RovaniConversionTest {
protected:
    void SetUp() override
    {
        // The data sources are set before the base fixture starts and taken away after it has
        // ended, so they are there for as long as its session is.
        SetDataSources(access_);
        RovaniConversionTest::SetUp();
    }
    void TearDown() override
    {
        RovaniConversionTest::TearDown();
        SetDataSources(nullptr);
    }
    std::shared_ptr<FakeAccess> access_ = std::make_shared<FakeAccess>();
};

TEST_F(RovaniDataSources, AFoodTheNamedDataSourceHoldsIsNotConvertedNorLogged)
{
    // Three foods tell apart what decides: apple is in the source its table names; CHEESE is in
    // source 1, but its table Home names no source; Banana is in source 1, but OCNZ97 leads to
    // source 2, which has only kiwi. So the last two are converted.
    DumpFood inSource;
    inSource.name = QStringLiteral("Q:APPLE");
    inSource.table = QStringLiteral("nut92x");
    DumpFood ownTable = inSource;
    ownTable.table = QStringLiteral("Home");
    ownTable.name = QStringLiteral("Q:CHEESE");
    DumpFood otherSource = inSource;
    otherSource.table = QStringLiteral("OCNZ97");
    otherSource.name = QStringLiteral("Q:Banana");
    ASSERT_TRUE(RunDump(Dump({inSource, ownTable, otherSource}, {}, {}))) << boxes_.All().toStdString();
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("Name")),
              (QStringList{QStringLiteral("Banana"), QStringLiteral("Cheese")}));
    // The skipped food is left out without a trace; CHEESE is logged as the dump spells it.
    EXPECT_FALSE(Log().contains(QStringLiteral("APPLE")));
    EXPECT_TRUE(Log().contains(QStringLiteral("CHEESE")));
}

TEST_F(RovaniDataSources, UnlinkedRowsGoToTheCountrysDataSourceThenToADocumentOfTheirName)
{
    // A document of an earlier day with an unlinked row, and a document called Cheese.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, DocType) VALUES (9001, 3, 'Old diet', 2)"));
    // The row has a name but no food id. It belongs to a document the conversion did not make,
    // which shows that linking reaches beyond the new documents.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName) VALUES (9001, 0, 'Banana')"));
    session_.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, DocType) VALUES (9002, 3, 'Cheese', 1)"));
    DumpFood cake;
    cake.name = QStringLiteral("Q:Cake");
    cake.ingredients = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("c"), QStringLiteral("CHEESE")},
                        {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("c"), QStringLiteral("apple")}};
    ASSERT_TRUE(RunDump(Dump({}, {cake}, {}))) << boxes_.All().toStdString();

    // Banana gets food 73 of data source 1, the country's.
    EXPECT_EQ(Column(QStringLiteral("SELECT FoodID AS V FROM DocFoods WHERE Id=9001")), QStringList{QStringLiteral("73")});
    EXPECT_EQ(Column(QStringLiteral("SELECT fooddsid AS V FROM DocFoods WHERE Id=9001")), QStringList{QStringLiteral("1")});
    // CHEESE ends at document 9002 with no data source id, although source 1 has a cheese with id
    // 72. Apple gets 71 of source 1.
    EXPECT_EQ(Rows(QStringLiteral("Cake"), QStringLiteral("FoodID")),
              (QStringList{QStringLiteral("9002"), QStringLiteral("71")}));
    EXPECT_EQ(Rows(QStringLiteral("Cake"), QStringLiteral("fooddsid")),
              (QStringList{QStringLiteral("<null>"), QStringLiteral("1")}));
}

} // namespace
} // namespace rovani_data_sources
