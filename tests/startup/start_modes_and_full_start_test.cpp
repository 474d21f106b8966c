// The start modes that do one job and end (a schema upgrade, publishing in one
// batch step), a full start to the visible main window with the splash before
// it, the upgrade report handed to the desktop, a window left behind by a
// failed start, and when the automatic update check falls due.
#include "StartupTestSupport.h"

#include "common/ProductIdentity.h"
#include "common/ShellServices.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DataSources.h"
#include "session/ExportPublishing.h"
#include "session/ProgramDatabaseBuilder.h"
#include "startwindows/Welcome.h"

#include <QDate>
#include <QLabel>
#include <QUrl>
#include <memory>

using namespace StartupTest;

namespace {

class StartModes : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
    }
};

// Reads the version through a session of its own that ends with the call, so the check shares no
// session with the start under test.
int versionOf(const QString &path)
{
    DBClass session;
    return session.DBVersion2(path);
}

// Records the publishing calls; publishes nothing.
class RecordingPublisher : public ExportPublishing {
public:
    bool PublishData(DBClass &session) override
    {
        // The path is noted before the answer is given, so a refused publication still leaves its
        // entry in the list.
        published << session.DatabasePath();
        return answer;
    }
    QStringList published;
    bool answer = true;
};

// Looks at the splash while the loader makes the shared server.
class SplashWitness : public DataSourceAccess {
public:
    DataSourceServer *Server() override
    {
        // The loader makes the server first; the session asks for it again when it opens.
        auto *splash = qobject_cast<Welcome *>(GlobalX::FindLoadedForm(QStringLiteral("Welcome")));
        // Server is asked more than once in a start. The empty list marks the first call that
        // finds the splash, and later calls leave that first look untouched.
        if (splash && texts.isEmpty()) {
            visible = splash->isVisible();
            texts << splash->Title()->text() << splash->VersionLabel()->text() << splash->BLabel()->text()
                  << splash->Build()->text();
            // isHidden tells whether the label itself was hidden, whereas isVisible would also be
            // false merely because the splash around it was not showing.
            buildShown = !splash->Build()->isHidden();
        }
        if (leaveWindow) {
            // The widget has no parent and nothing here deletes it, so it outlives the call as a
            // top-level window. The object name is what the closing message is expected to show.
            auto *left = new QWidget;
            left->setObjectName(QStringLiteral("Leftover"));
        }
        return nullptr;
    }
    bool visible = false;
    // Starts as true so that a splash that was never seen fails the check for a hidden build label
    // instead of passing by default.
    bool buildShown = true;
    bool leaveWindow = false;
    QStringList texts;
};

} // namespace

TEST_F(StartModes, SchemaUpgradeModeUpgradesTheNamedDatabaseAndOpensNoWindow)
{
    const QString older = WorkPath(QStringLiteral("Old.CXB"));
    ProgramDatabase::CreateFile(older, 14);
    // Proves the starting point: without it, a file created at version 19 would pass the later
    // check with no upgrade done.
    ASSERT_EQ(versionOf(older), 14);

    const auto outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("-updateschema"), older});
    EXPECT_FALSE(outcome.runMessageLoop);
    EXPECT_EQ(outcome.exitStatus, 0) << AllBoxes().toStdString();
    EXPECT_EQ(versionOf(older), 19);
    EXPECT_TRUE(LoadedWindowNames().isEmpty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(StartModes, SchemaUpgradeModeEndsAtOnceWithoutAnUpgradableFile)
{
    const QString missing = WorkPath(QStringLiteral("Nowhere.CXB"));
    struct Case {
        QStringList arguments;
        QString message;
    };
    // The first case gives the switch with no path, the second a path where no file exists.
    // Exactly one box is expected in each pass, so boxes must not carry over from one Start to the
    // next.
    for (const Case &c : {Case{{QStringLiteral("-updateschema")}, QStringLiteral("Database Path must be specified on the command line.")},
                          Case{{QStringLiteral("-updateschema"), missing}, QStringLiteral("File not found: ") + missing}}) {
        SCOPED_TRACE(c.message.toStdString());
        const auto outcome = Start(QStringLiteral("cibolux"), c.arguments);
        EXPECT_FALSE(outcome.runMessageLoop);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(FlatText(boxes[0].text), FlatText(c.message));
        EXPECT_EQ(ends, std::vector<int>{1});
        EXPECT_TRUE(LoadedWindowNames().isEmpty());
    }
}

TEST_F(StartModes, BatchPublishingPublishesAnOpenedDatabaseAndNothingElse)
{
    // The test keeps its own share of the publisher, so it can read the list and change the answer
    // after handing it over.
    auto publisher = std::make_shared<RecordingPublisher>();
    SetExportPublishing(publisher);
    const QString database = NewDatabase(QStringLiteral("Publish.CXB"));
    // 4096 bytes of the letter x: the file exists and has a size, but it is no database, so the
    // start fails on opening and not on a missing file.
    const QString damaged = WriteFile(QStringLiteral("Damaged.CXB"), QByteArray(4096, 'x'));

    auto outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("-run:pli"), database});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(publisher->published, QStringList{database});
    EXPECT_TRUE(LoadedWindowNames().isEmpty());
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString();

    // The list grows across starts. Emptied here, it shows whether the damaged file reached the
    // publisher at all.
    publisher->published.clear();
    outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("-run:pli"), damaged});
    EXPECT_FALSE(outcome.runMessageLoop);
    EXPECT_NE(outcome.exitStatus, 0);
    EXPECT_TRUE(publisher->published.isEmpty());
    EXPECT_TRUE(LoadedWindowNames().isEmpty());

    // Publishing that was not done is no success.
    publisher->answer = false;
    // The list is still empty after the damaged start, so the single entry expected below comes
    // from this start. The publisher was asked, and its false answer is what makes the exit status
    // non-zero.
    outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("-run:pli"), database});
    EXPECT_NE(outcome.exitStatus, 0);
    EXPECT_EQ(publisher->published, QStringList{database});
    SetExportPublishing(nullptr);
}

TEST_F(StartModes, AFullStartShowsTheSplashFirstAndThenTheMainWindowOnTheDatabase)
{
    auto witness = std::make_shared<SplashWitness>();
    SetDataSources(witness);
    const QString database = NewDatabase(QStringLiteral("Default.CXB"));

    const auto outcome = Start(QStringLiteral("cibolux"), {database});
    // Taken out before the first ASSERT, because a failing ASSERT returns from the test at once
    // and would leave the witness in place for later tests.
    SetDataSources(nullptr);
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString(); // no upgrade or create question

    EXPECT_TRUE(witness->visible);
    // The order is that of the witness: title, version, BLabel, build. BLabel is empty, and the
    // build text is filled in although its label is hidden.
    EXPECT_EQ(witness->texts, (QStringList{QStringLiteral("Cibolux 2009"), QStringLiteral("Version 6.0.2562"),
                                           QString(), QStringLiteral("Build 2562")}));
    EXPECT_FALSE(witness->buildShown);
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Welcome")));

    auto *main = qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    DBClass *session = main->DB()->DBClass();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(main->DB()->DatabasePath(), database);
    // Compares the pointers, not the contents: the program-wide nutrients must be the very object
    // that the session holds.
    EXPECT_EQ(CurrentNutrients.get(), session->Nutrients().get());
    EXPECT_TRUE(LogText().contains(QStringLiteral("\tEND START")));
}

TEST_F(StartModes, AnUpgradeReportReachesTheDesktopAsALocalFileAfterTheMainWindowShows)
{
    const QString database = NewDatabase(QStringLiteral("Study.CXB"));
    // This file beside the database, with the same base name, sets this start apart from the plain
    // full start above. The report takes that base name too: Study.CXB gives "Study Upgrade
    // Report.htm".
    WriteFile(QStringLiteral("Study.CX3"));
    QList<QUrl> opened;
    bool mainVisibleThen = false;
    Win32API::DesktopLauncher launcher;
    // The window is looked up inside the call, since after Start returns it could no longer be
    // told which came first. The function holds references to locals of this test, so it must not
    // stay installed beyond it.
    launcher.openUrl = [&](const QUrl &url) {
        opened << url;
        QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
        mainVisibleThen = main && main->isVisible();
        return true;
    };
    const auto previous = Win32API::SetDesktopLauncher(launcher);
    const auto outcome = Start(QStringLiteral("cibolux"), {database});
    Win32API::SetDesktopLauncher(previous);

    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), WorkPath(QStringLiteral("Study Upgrade Report.htm")));
    EXPECT_TRUE(mainVisibleThen);
}

TEST_F(StartModes, AFailedStartThatLeavesAWindowEndsAtOnceNamingIt)
{
    auto witness = std::make_shared<SplashWitness>();
    witness->leaveWindow = true;
    SetDataSources(witness);
    const QString damaged = WriteFile(QStringLiteral("Damaged.CXB"), QByteArray(4096, 'x'));

    const auto outcome = Start(QStringLiteral("cibolux"), {damaged});
    SetDataSources(nullptr);
    EXPECT_FALSE(outcome.runMessageLoop);
    ASSERT_FALSE(boxes.empty());
    // The last box is the one checked, as the failed opening may have shown boxes of its own
    // before it.
    EXPECT_EQ(FlatText(boxes.back().text), QStringLiteral("Form still loaded:Leftover"));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0], 0);
    EXPECT_FALSE(LogText().contains(QStringLiteral("\tEND START")));
}

TEST_F(StartModes, TheAutomaticUpdateCheckFallsDueAsTheUserAsked)
{
    // Both dates are midnight values turned to text through Variant, because the setting is stored
    // and read back as text.
    const QString today = Variant(DateValue::FromDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)))).ToString();
    const QString longAgo =
        Variant(DateValue::FromDateTime(QDateTime(QDate::currentDate().addDays(-8), QTime(0, 0)))).ToString();
    struct Case {
        const char *what;
        bool autoCheck;
        QString lastChecked;
        bool localUpdate;
        bool ide;
        bool due;
    };
    // The rows show which condition wins. Without the user's wish nothing is due, even if never
    // checked; a local update makes a check due although one was made today; the development
    // environment overrules both a local update and a missing date.
    const Case cases[] = {
        {"not asked for", false, QString(), false, false, false},
        {"never checked", true, QString(), false, false, true},
        {"checked today", true, today, false, false, false},
        {"checked today, local update", true, today, true, false, true},
        {"checked eight days ago", true, longAgo, false, false, true},
        {"run from the development environment", true, QString(), true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All four inputs are written in every pass, so no row inherits a value from the row
        // before it.
        Win32API::WriteSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), c.autoCheck);
        Win32API::WriteSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"), Variant(c.lastChecked));
        Win32API::WriteSettingBool(QStringLiteral("Debug"), QStringLiteral("LocalUpdate"), c.localUpdate);
        DebugMod::IdeMode = c.ide;
        EXPECT_EQ(MainModule::IsUpdateCheckDue(), c.due);
    }
    // The flag is a static that outlives the test, and the last row leaves it true.
    DebugMod::IdeMode = false;
}
