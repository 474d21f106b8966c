// Server database addresses are told from file paths in any letter case and split
// at their last ".", so that dotted server names keep their catalog.
#include "CommonTestSupport.h"

#include "common/ServerAddress.h"

using namespace GlobalX;

TEST(ServerPaths, SplitAtTheLastDot)
{
    struct Case {
        QString path;
        bool isServer;
        QString server, catalog;
    } cases[] = {
        {"CXSERVER::sql01.Clinic", true, "sql01", "Clinic"},
        {"cxserver::sql01.corp.local.Clinic", true, "sql01.corp.local", "Clinic"},
        {"cxserver::db.example.org.Trial_2", true, "db.example.org", "Trial_2"},
        {"cxserver::localhost", true, "localhost", ""},
        {"/data/clinic.cxb", false, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsServerPath(c.path), c.isServer) << c.path.toStdString();
        if (!c.isServer)
            continue;
        EXPECT_EQ(ServerPathServer(c.path), c.server);
        EXPECT_EQ(ServerPathCatalog(c.path), c.catalog);
    }
    CommonTest::ExpectReports reports;
    EXPECT_EQ(ServerPathCatalog("/data/a.cxb"), "");
    EXPECT_TRUE(reports.Has("A-GX328378"));
}
