// The main window at start-up opens the database stored as General\DatabasePath,
// reports one that is gone, offers the start window again when the open fails,
// and lets the database go when it closes. Its Debug menu is for developers.
#include "../dbcontrol/DBControlTestSupport.h"
#include "RejectModalWindows.h"

#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "startwindows/StressTestFrm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using MainWinTest::RejectModalWindows;

// Each test stores a path with GlobalX::SetDatabasePath, calls Init on a real MainWin and reads
// the outcome back from Init's success flag, the recorded messages, the DBCC behind window.DB()
// and CurrentNutrients. The files live in a DatabaseFolder owned by the fixture. Messages, stored
// path and CurrentNutrients are shared by the whole process, so the fixture clears the messages
// and the nutrients around a test. A test either uses Window(), which builds one window on demand
// for TearDown to delete, or declares its own MainWin where it needs more than one.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests count recorded messages exactly, so one left by an earlier test would make a
        // size check of 1 fail.
        GlobalX::ClearRecordedMessages();
        CurrentNutrients.reset();
    }
    void TearDown() override
    {
        // After a close has unloaded the window, the QPointer is already null and this delete does
        // nothing.
        delete window_;
        // No event loop runs between tests, so objects waiting on deleteLater are destroyed here,
        // while folder_ and its files still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentNutrients.reset();
    }

    QString Path(const QString &name) const { return folder_.Path(name); }
    // A database with the standard templates, so that start-up finds its start-up template.
    QString MakeDatabase(const QString &name)
    {
        const QString path = folder_.MakeDatabase(name);
        // This session is local to the helper. The window under test later opens the same file
        // through a session of its own.
        DBClass session;
        session.OpenDB2(path);
        ProgramDatabase::AddStandardTemplates(*session.DB());
        return path;
    }
    QString MakeBrokenFile(const QString &name) { return folder_.MakeBrokenFile(name); }
    MainWin *Window()
    {
        // The window is built on first use, so a test can set globals such as DeveloperMode before
        // the constructor runs.
        if (!window_)
            window_ = new MainWin;
        return window_;
    }

    DBControlTest::DatabaseFolder folder_;
    // A QPointer turns null when the window is destroyed, which lets a test see that closing
    // unloaded it.
    QPointer<MainWin> window_;
};

TEST_F(MainWindow, AStoredDatabaseThatIsGoneIsReported)
{
    // Two ways to have no file: no stored path at all, and a path in the test folder where nothing
    // was ever made.
    for (const QString &stored : {QString(), Path(QStringLiteral("Moved.CXB"))}) {
        SCOPED_TRACE(stored.toStdString());
        GlobalX::ClearRecordedMessages();
        GlobalX::SetDatabasePath(stored);
        RejectModalWindows modal;
        // Starts as the opposite of the expected result, so the check passes only if Init writes
        // to it.
        bool success = true;
        MainWin window;
        window.Init(success, true);
        EXPECT_FALSE(success);
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
        const GlobalX::ComposedMessage &box = GlobalX::RecordedMessages().front();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The Cibolux database could not be found.\r\n\r\n")))
            << box.text.toStdString();
        // The stored path stands right before the closing sentence. With no path stored, the
        // expected ending is that sentence alone with its leading blank.
        EXPECT_TRUE(CommonTest::FlatText(box.text).endsWith(stored + QStringLiteral(" It may have been deleted, moved or renamed.")))
            << box.text.toStdString();
        EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
        EXPECT_EQ(box.title, QStringLiteral("Cibolux"));
        // Init was called with true, so the start window was permitted here and still must not
        // appear.
        EXPECT_TRUE(modal.shown.isEmpty()) << "a missing file does not bring the start window back";
        EXPECT_EQ(window.DB()->DBClass(), nullptr);
    }
}

TEST_F(MainWindow, InitOpensTheStoredDatabase)
{
    const QString path = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    GlobalX::SetDatabasePath(path);
    bool success = false;
    // Passing false rules the start window out, so success can come only from the stored path.
    Window()->Init(success, false);
    EXPECT_TRUE(success);
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
    EXPECT_EQ(Window()->DB()->objectName(), QStringLiteral("DB"));
    EXPECT_EQ(Window()->DB()->DatabasePath(), path);
    EXPECT_FALSE(Window()->DB()->iserror());
    ASSERT_TRUE(Window()->DB()->DBClass()->DB());
    EXPECT_EQ(Window()->DB()->DBClass()->OpenDatabasePath(), path);
    ASSERT_TRUE(CurrentNutrients);
    // Both sides must be the same collection, not two with equal contents.
    EXPECT_EQ(CurrentNutrients, Window()->DB()->DBClass()->Nutrients()) << "the session's collection is the current one";
    // The title takes the file name without folder or extension: Kitchen.CXB gives [Kitchen].
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Cibolux [Kitchen]"));
    EXPECT_EQ(Window()->View()->objectName(), QStringLiteral("DBView"));
}

TEST_F(MainWindow, AFailedOpenShowsTheStartWindowOnlyWhenAllowed)
{
    const QString path = MakeBrokenFile(QStringLiteral("Broken.CXB"));
    for (const bool mayShow : {false, true}) {
        SCOPED_TRACE(mayShow ? "start window allowed" : "start window not allowed");
        GlobalX::SetDatabasePath(path);
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo); // no repair
        // Records the names of modal windows that come up, so the two passes can be compared
        // below.
        RejectModalWindows modal;
        bool success = true;
        MainWin window;
        window.Init(success, mayShow);
        EXPECT_FALSE(success);
        EXPECT_TRUE(window.DB()->iserror());
        EXPECT_FALSE(no.boxes.empty()) << "the session said why";
        // The first pass expects an empty list and the second exactly one name, so a start window
        // shown twice fails as well.
        EXPECT_EQ(modal.shown, mayShow ? QStringList{QStringLiteral("StartCibolux2")} : QStringList{});
    }
}

TEST_F(MainWindow, ClosingLetsTheDatabaseGo)
{
    GlobalX::SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    bool success = false;
    Window()->Init(success, false);
    ASSERT_TRUE(success);
    // Set before the close, because the log line checked below is written while the window closes.
    DebugMod::LogToFile = true;
    DBCC *db = Window()->DB();
    // This shared pointer keeps the session object alive after the window lets it go, so its DB()
    // can still be asked.
    const std::shared_ptr<DBClass> session = db->SharedSession();
    Window()->show(); // a hidden window with a database open refuses to close
    EXPECT_TRUE(Window()->close());
    // db belongs to the window but can still be read here: the window's deletion is only posted,
    // and runs at sendPostedEvents further down.
    EXPECT_EQ(db->DatabasePath(), QString());
    EXPECT_FALSE(session->DB()) << "the session was closed";
    EXPECT_EQ(db->DBClass(), nullptr);
    EXPECT_TRUE(db->iserror()) << "no database is open";
    QFile log(DebugMod::LogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("\tCLOSE MAINWIN"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window_) << "closing unloads the window";
}

TEST_F(MainWindow, TheTestWindowCommandIsForDevelopersOnly)
{
    // Searches all descendants by caption and returns null when no action carries it.
    auto testWindowCommand = [](MainWin &window) -> QAction * {
        for (QAction *action : window.findChildren<QAction *>())
            if (action->text() == QStringLiteral("&Test Window"))
                return action;
        return nullptr;
    };
    {
        // Outside developer mode the Debug menu that holds it stays hidden.
        MainWin window;
        QStringList menus;
        for (QAction *action : window.menuBar()->actions())
            if (action->isVisible())
                menus << action->text();
        EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    }

    // Must come before Window(), whose first call builds the window. The ordinary window above has
    // already been destroyed with its block.
    DebugMod::DeveloperMode = true;
    MainWin &window = *Window();
    window.show();
    QAction *command = testWindowCommand(window);
    ASSERT_NE(command, nullptr);
    command->trigger();
    StressTestFrm *stress = StressTestFrm::Loaded();
    ASSERT_NE(stress, nullptr);
    EXPECT_TRUE(stress->isVisible());
    EXPECT_EQ(stress->parentWidget(), &window);
    EXPECT_FALSE(stress->IsRunning()) << "the command opens the window without starting";
    EXPECT_FALSE(DebugMod::StressTestRunning);

    window.StartStressTest();
    EXPECT_EQ(StressTestFrm::Loaded(), stress) << "the loaded window is used again";
    EXPECT_TRUE(stress->IsRunning());
    EXPECT_TRUE(DebugMod::StressTestRunning);

    // Watches the form itself, since the plain pointer would not show that it was deleted.
    QPointer<StressTestFrm> watched(stress);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched) << "the stress-test window goes with the main window";
    EXPECT_TRUE(DebugMod::StressTestRunning);
    // The flag is global and closing leaves it true, so it is put back by hand for the tests that
    // follow.
    DebugMod::StressTestRunning = false;
}

TEST_F(MainWindow, TheStatusBarShowsCountsToDevelopers)
{
    MainWin &window = *Window();
    window.SetStatusMsg(QStringLiteral("Refreshing..."));
    EXPECT_EQ(window.StatusMsg(), QStringLiteral("Refreshing..."));
    DebugMod::DeveloperMode = true;
    window.SetStatusMsg(QStringLiteral("Refreshing..."));
    // With no recordset and no database alive the text would read "Refreshing...RSCount=0;
    // DBCount=0". The live counters are read here because their values depend on what the window
    // holds open.
    EXPECT_EQ(window.StatusMsg(), QStringLiteral("Refreshing...RSCount=") + QString::number(LiveRecordsetCount) +
                                      QStringLiteral("; DBCount=") + QString::number(LiveDatabaseCount));
}

TEST_F(MainWindow, ATransferFileIsNotSilentlyDropped)
{
    MainWin &window = *Window();
    // Compared with its value before the call, not with zero, so the check holds whatever was busy
    // already.
    const int16_t busyBefore = GlobalX::BusyCount();
    window.ImportCASTTransferData(QStringLiteral("/home/user/Lunch.CXV"));
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    const GlobalX::ComposedMessage &box = GlobalX::RecordedMessages().front();
    EXPECT_EQ(CommonTest::FlatText(box.text), QStringLiteral("Unable to import /home/user/Lunch.CXV. Transfer files cannot be imported in this version of the program."));
    EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(window.StatusMsg(), QString());
    // An unchanged count shows that the refused import ended each busy state it began.
    EXPECT_EQ(GlobalX::BusyCount(), busyBefore);
}

} // namespace
