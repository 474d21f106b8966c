// A database named on the command line by a path relative to the working folder
// is kept by its absolute path, as the stored database and in the recent list,
// so the start window's entry opens it when the program starts from another
// folder; every store of a database path keeps a relative one absolute.
#include "StartupTestSupport.h"

#include "common/FileListClass.h"
#include "common/FilesAndPaths.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbadmin/RecentDatabasesCommandList.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "startwindows/StartCibolux2.h"
#include "ui/controls/CommandLinkList.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

using namespace StartupTest;

namespace {

class RelativePaths : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
        previousFolder_ = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder_);
        StartupSandbox::TearDown();
    }
    static MainWin *LoadedMainWin()
    {
        return qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    }
    QString previousFolder_;
};

} // namespace

TEST_F(RelativePaths, ADatabaseOpenedByARelativePathIsListedAbsoluteAndFoundFromAnotherFolder)
{
    const QString study = NewDatabase(QStringLiteral("Diet study.CXB"));
    ASSERT_TRUE(QDir::setCurrent(Root()));
    auto outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("work/Diet study.CXB")});
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    MainWin *main = LoadedMainWin();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->DB()->DatabasePath(), study);
    EXPECT_EQ(GlobalX::GetDatabasePath(), study);
    EXPECT_EQ(main->RecentDatabaseList().FileName(1), study);
    closeAllWindows();

    // Started from another folder, the start window's entry is the file.
    ASSERT_TRUE(QDir::setCurrent(Root() + QStringLiteral("/documents")));
    GlobalX::SetDatabasePath(QString());
    boxes.clear();
    StartCibolux2 window;
    window.show();
    ASSERT_EQ(window.RecentDatabases()->DatabasePath(0), study);
    QAbstractButton *entry = window.RecentDatabases()->Links()->Link(0);
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString();
    EXPECT_FALSE(window.IsCancelled());
    EXPECT_EQ(GlobalX::GetDatabasePath(), study);
}

TEST_F(RelativePaths, EveryStoredDatabasePathIsKeptAbsolute)
{
    ASSERT_TRUE(QDir::setCurrent(Root()));
    const QString relative = QStringLiteral("work/../work/Menus.CXB");
    const QString absolute = WorkPath(QStringLiteral("Menus.CXB"));
    FileListClass recent;
    recent.setSection(QStringLiteral("RecentDatabases"));
    recent.Add(relative);
    GlobalX::SetDatabasePath(relative);
    GlobalX::SetInterviewDatabasePath(relative);
    EXPECT_EQ(recent.FileName(1), absolute);
    EXPECT_EQ(GlobalX::GetDatabasePath(), absolute);
    EXPECT_EQ(GlobalX::GetInterviewDatabasePath(), absolute);

    // Addresses, absolute paths and the Windows forms a setting may hold stay as given.
    for (const QString &kept :
         {QStringLiteral("cxserver::db1.Menus"), QStringLiteral("https://example.org/Menus.CXB"), absolute,
          QStringLiteral("C:\\Data\\Menus.CXB"), QStringLiteral("\\\\server\\share\\Menus.CXB"), QString()}) {
        SCOPED_TRACE(kept.toStdString());
        EXPECT_EQ(GlobalX::AbsoluteDatabasePath(kept), kept);
    }
}
