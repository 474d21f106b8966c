// The analyses of a database written as a data-source file through the
// exchange services, as the session's test-data command asks: every food of
// the sample database, its published ones shown and the rest hidden; a path
// that cannot be written answers false.
#include "../../session/SessionTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/DataSourceServices.h"
#include "document/calc/DocumentCalculationService.h"
#include "exchange/ExchangeServices.h"
#include "session/DocumentCalculation.h"
#include "session/ExportPublishing.h"

#include <QFile>
#include <gtest/gtest.h>

namespace exchange_services {

TEST(ExchangeServicesWrite, TheSampleDatabasesAnalysesBecomeAWholeFileOrNone)
{
    SessionTest::Boxes boxes;
    SessionTest::Folder folder;
    CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
    InstallDataSourceServices();
    InstallDocumentCalculation();
    const QString database = folder.Path(QStringLiteral("Sample.CXB"));
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/exchange/sample/USDA SR28.CXB"), database));
    QFile(database).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DBClass session;
    session.OpenDB2(database);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();

    ExchangeServices services;
    const QString path = folder.Path(QStringLiteral("Analyses.CXS"));
    ASSERT_TRUE(services.WriteAnalysesAsDataSource(session, path)) << boxes.All().toStdString();
    {
        cxsdrv written;
        written.Init(path, false, true);
        EXPECT_EQ(written.count(), 8789) << "every food of the database";
        int16_t butter = 0;
        ASSERT_TRUE(written.LookupID(1001, butter));
        EXPECT_FALSE(written.IsHidden1(butter)) << "its folder is published";
        int16_t broccoli = 0;
        ASSERT_TRUE(written.LookupID(11090, broccoli));
        EXPECT_TRUE(written.IsHidden1(broccoli)) << "its folder is not";
        EXPECT_FLOAT_EQ(written.StoredNutVal(SharedServer()->Registry(), butter, 3), 0.85f);
    }
    // A path the writer cannot make is no success, and leaves nothing behind.
    const QString nowhere = folder.Path(QStringLiteral("missing/Analyses.CXS"));
    EXPECT_FALSE(services.WriteAnalysesAsDataSource(session, nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to create file")), 1) << boxes.All().toStdString();

    session.CloseDB();
    SetDocumentCalculation(nullptr);
    ReleaseSharedServer();
}

} // namespace exchange_services
