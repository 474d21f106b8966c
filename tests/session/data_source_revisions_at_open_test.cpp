// At open, every data source the documents use is compared with the revision
// installed here: one warning per data source that is older or missing; and
// the data sources foods may be picked from leave out the database's own.
#include "SessionTestSupport.h"

#include "session/DataSources.h"
#include "session/ProgramSchema.h"

#include <QHash>

using namespace SessionTest;

namespace {

// Gives the session a fake data source server with a table of installed revisions, writes foods
// that use chosen data sources straight into the database file, then opens it and reads the
// warnings from the boxes. The fixture registers the fake before each test and removes it
// afterwards. Installed revisions and food rows both have to be in place before OpenDB2, because
// the comparison happens during the open.
class FakeServer : public DataSourceServer {
public:
    // Stands for what is installed. An id that is not in it yields an empty name and revision 0,
    // and that is how a missing data source looks to the session.
    QHash<int32_t, std::pair<QString, int32_t>> installed; // id -> name, revision
    void RefreshDataSources(const QString &) override {}
    QString dsname(int32_t id) override { return installed.value(id).first; }
    int32_t DSRevision(int32_t id) override { return installed.value(id).second; }
    // Knows one food, "Carrot", and answers for the first id in the list that is installed. With
    // ids -1 and 12 and only 12 installed, the answer is "12:42"; with none installed it is empty.
    QString FindFoodID(const QString &name, const QVector<int32_t> &ids) override
    {
        for (int32_t id : ids)
            if (installed.contains(id) && name == QStringLiteral("Carrot"))
                return QString::number(id) + QStringLiteral(":42");
        return {};
    }
};

// Holds the server by value, so the pointer it hands out is good for as long as this object lives.
class WithServer : public DataSourceAccess {
public:
    FakeServer server;
    DataSourceServer *Server() override { return &server; }
};

class DataSourceRevisions : public ::testing::Test {
protected:
    void SetUp() override
    {
        sources_ = std::make_shared<WithServer>();
        SetDataSources(sources_);
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        ProgramDatabase::SampleContent content;
        // Without sample documents, the foods a test adds itself are the ones that matter to its
        // warnings.
        content.documents = 0;
        MakeDatabase(path_, ProgramSchema::CurrentVersion, content);
    }
    // The registered access is shared by the whole program, so it is taken back before another
    // test opens a database.
    void TearDown() override { SetDataSources(nullptr); }
    // Adds one food row through a connection of its own and closes it, so the session later opens
    // a file that nobody else holds. The sequence number is fixed at 2, which is why each call in
    // a test uses another document id. Null for the data source marks a food of the database
    // itself.
    void addFood(int32_t doc, const Variant &dsid, const Variant &revision)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodDSRevision) VALUES (?, 2, ?, ?)"),
                    Variant(int32_t(128)), {Variant(doc), dsid, revision});
        db->CloseDB();
    }
    void execute(const QString &sql)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)));
        db->CloseDB();
    }

    std::shared_ptr<WithServer> sources_;
    Folder folder_;
    QString path_;
};

} // namespace

// Foods with no data source have nothing to compare, so the open stays silent although the server
// has nothing installed.
TEST_F(DataSourceRevisions, LocalFoodsOnlyShowNothing)
{
    addFood(1, Variant::Null(), Variant::Null());
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path_);
    EXPECT_FALSE(session.iserror());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

// Data source 12 is installed at revision 4 and used at 2 and 5: the highest, 5, is above 4, so
// one warning names both numbers. Data source 13 is installed at 3 and used at 3, which is enough,
// so it adds no box.
TEST_F(DataSourceRevisions, OneWarningNamesTheHighestRevisionUsed)
{
    sources_->server.installed.insert(12, {QStringLiteral("AUSNUT"), 4});
    sources_->server.installed.insert(13, {QStringLiteral("NUTTAB"), 3});
    addFood(1, Variant(int32_t(12)), Variant(int32_t(2)));
    addFood(2, Variant(int32_t(12)), Variant(int32_t(5)));
    addFood(3, Variant(int32_t(13)), Variant(int32_t(3)));
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path_);
    EXPECT_FALSE(session.iserror());
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("The datasource AUSNUT (Revision 4) is out of date.")), 1);
    EXPECT_EQ(boxes.Count(QStringLiteral("use data from a more recent release (Revision 5). You will need to update your "
                                         "version of Cibolux to ensure")),
              1)
        << boxes.All().toStdString();
}

// Both data sources are installed at 1 and used at 2; what differs is the id. 256 gets the advice
// to install that data source's latest release, while 255, just below, gets the text about a more
// recent release.
TEST_F(DataSourceRevisions, APublishedDataSourceAsksForItsLatestRelease)
{
    sources_->server.installed.insert(256, {QStringLiteral("House recipes"), 1});
    sources_->server.installed.insert(255, {QStringLiteral("Old table"), 1});
    addFood(1, Variant(int32_t(256)), Variant(int32_t(2)));
    addFood(2, Variant(int32_t(255)), Variant(int32_t(2)));
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path_);
    EXPECT_EQ(boxes.Count(QStringLiteral("more recent version (Revision 2). You will need install the latest release of "
                                         "this datasource")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("more recent release (Revision 2).")), 1);
}

// Neither id is installed, so the server can't name them. The name of 40 comes from its row in
// SelectFromDataSources and is shown with the id; 41 has no such row and is shown by its id.
TEST_F(DataSourceRevisions, AMissingDataSourceIsNamed)
{
    execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (40, 'Brand foods', True)"));
    addFood(1, Variant(int32_t(40)), Variant(int32_t(1)));
    addFood(2, Variant(int32_t(41)), Variant(int32_t(1)));
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path_);
    EXPECT_FALSE(session.iserror());
    EXPECT_EQ(boxes.Count(QStringLiteral("The datasource Brand foods (40) is missing. One or more of the documents in this "
                                         "database use data from this datasource. You need to install this datasource "
                                         "before these documents can be analysed correctly.")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("The datasource with ID 41 is missing.")), 1);
}

TEST_F(DataSourceRevisions, SelectableDataSourcesLeaveOutTheDatabasesOwn)
{
    execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (12, 'AUSNUT', True)"));
    execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (300, 'Own', True)"));
    execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (14, 'Off', False)"));
    DBClass session;
    session.OpenDB2(path_);
    QVector<int32_t> ids;
    session.FoodSelectionDSIds(ids);
    // 14 is left out because it is not selected. The list opens with -1, for which this test added
    // no row.
    EXPECT_EQ(ids, (QVector<int32_t>{-1, 12, 300}));
    session.setPublishID(Variant(int32_t(300)));
    // The same vector is passed again with three entries in it, so the expected two also show that
    // the call replaces the old content and doesn't append to it.
    session.FoodSelectionDSIds(ids);
    EXPECT_EQ(ids, (QVector<int32_t>{-1, 12}));
    // Installed late, as the lookup needs it and the open did not. The fake passes over -1 and
    // finds 12.
    sources_->server.installed.insert(12, {QStringLiteral("AUSNUT"), 1});
    EXPECT_EQ(session.FoodIDFromName(QStringLiteral("Carrot")), QStringLiteral("12:42"));
}
