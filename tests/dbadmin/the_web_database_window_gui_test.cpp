// The web database window around its client: without one every web database is
// refused before any work; with one it runs an operation modally with a bar that
// shows time spent, keeps the outcome the client reports and tells the main
// window when the client's own refresh ends.
#include "tests/dbadmin/WebLoginFixture.h"

#include "dbadmin/AdminDatabaseDialogs.h"
#include "dbadmin/GetPasswordDlg.h"
#include "session/DBClass.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

using namespace WebLoginTest;

TEST_F(WebDatabaseLogin, WithoutAClientTheWindowAnswersNothing)
{
    CXZDatabaseFrm form(nullptr, secrets_);
    EXPECT_FALSE(form.IsExtensionsOkay());
    EXPECT_EQ(form.LocalPath(), "");
    EXPECT_EQ(form.DatabaseName(), "");
    EXPECT_EQ(form.LocalShortcutPath(), "");
    EXPECT_FALSE(form.isBusy());
    // Closing with no client has to be harmless: the timer stays off, and neither an error nor a
    // cancel is recorded.
    form.CloseDB();
    EXPECT_FALSE(form.ProgressTimer()->isActive());
    EXPECT_EQ(form.errorcode(), 0);
    EXPECT_FALSE(form.Cancelled());
}

TEST_F(WebDatabaseLogin, TheSessionRefusesAWebDatabaseWithoutAClient)
{
    SetDatabaseDialogs(std::make_shared<AdminDatabaseDialogs>(secrets_));
    QTemporaryDir folder;
    const QString cxz = folder.filePath("Web.CXZ");
    {
        // The inner block ends the QFile's life, which flushes and closes it before the session
        // looks at the path.
        QFile file(cxz);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("shortcut");
    }
    DBClass session;
    session.OpenDB2(cxz);
    // Both variables start with the opposite of what is expected, so the checks fail if
    // CreateCXZDatabase leaves them untouched.
    QString created = "left over";
    bool success = true;
    session.CreateCXZDatabase(created, success);
    // The dialogs are set through a free function and would outlive this test, so they are taken
    // out before the checks, where a failing ASSERT would leave the function early.
    SetDatabaseDialogs(nullptr);
    EXPECT_EQ(session.DB(), nullptr);
    EXPECT_FALSE(success);
    EXPECT_EQ(created, "");
    // Two web requests were made, the open and the create, and two boxes with the same opening
    // words are expected.
    ASSERT_EQ(boxes_.boxes.size(), 2u);
    for (const GlobalX::ComposedMessage &box : boxes_.boxes)
        EXPECT_TRUE(CommonTest::FlatText(box.text).startsWith("Unable to create database.")) << box.text.toStdString();
    EXPECT_EQ(secrets_->Count(), 0);
}

TEST_F(WebDatabaseLogin, AnOperationRunsModallyWithTheBarAndKeepsTheOutcome)
{
    auto script = Script();
    // The fake client holds its operation until Complete is called, which keeps OpenDb waiting
    // long enough to look at the window.
    script->waitForTest = true;
    script->errorCode = 70000; // beyond 16 bits: kept whole
    script->errorMessage = "The project is locked.";
    script->cancelled = false;
    FakeServerClient *client = nullptr;
    auto form = Form(script, &client);
    EXPECT_TRUE(form->IsExtensionsOkay());
    EXPECT_EQ(form->LocalShortcutPath(), "/local/Web.CXZ");

    // The values are gathered while OpenDb blocks and compared after it returns. The defaults are
    // the opposite of the expected values, so a callback that never ran makes the checks fail.
    struct Seen {
        QString caption;
        bool visible = false, modal = false, cancelEnabled = true, timerOn = false, shownAfterEscape = false;
        int maximum = 0, interval = 0;
        QString label;
    } seen;
    std::vector<int> bar;
    // Watches the bar for two ticks while the window waits, then lets the client end.
    QTimer watch;
    // At 20 ms the watch looks about ten times per 200 ms tick of the window's timer, so its first
    // reading comes before the bar has moved.
    watch.setInterval(20);
    // Capturing locals by reference works because OpenDb returns only after Complete, and the
    // watch is stopped before that.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        bar.push_back(form->ProgressBar()->value());
        if (bar.size() == 1) {
            seen.caption = form->windowTitle();
            seen.visible = form->isVisible();
            seen.modal = QApplication::activeModalWidget() == form.get();
            seen.cancelEnabled = form->CancelCmd()->isEnabled();
            seen.timerOn = form->ProgressTimer()->isActive();
            seen.maximum = form->ProgressBar()->maximum();
            seen.interval = form->ProgressTimer()->interval();
            client->Listener()->ProgressDescription("Copying tables...");
            // If this percentage reached the bar, the value would jump to 80, pass the limit of 6
            // at once and fail the final check for exactly 6.
            client->Listener()->ProgressPercent(80);
            seen.label = form->ProgressLabel()->text();
            // Escape cannot break off the client's work.
            QTest::keyClick(form.get(), Qt::Key_Escape);
            seen.shownAfterEscape = form->isVisible();
        }
        // The bar gains 3 with each tick, going 0, 3, 6, so 6 means two ticks have passed. The
        // watch stops first so that Complete cannot be called a second time.
        if (form->ProgressBar()->value() >= 6) {
            watch.stop();
            client->Complete();
        }
    });
    watch.start();
    QElapsedTimer clock;
    clock.start();
    form->OpenDb("https://projects.example.org/Projects/P/Web.CXZ");
    // Two ticks are nominally 400 ms; the lower limit leaves room for a timer that fires a little
    // early.
    EXPECT_GE(clock.elapsed(), 350) << "two ticks of 200 ms";
    EXPECT_EQ(seen.caption, "Opening...");
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.cancelEnabled);
    EXPECT_TRUE(seen.shownAfterEscape);
    EXPECT_TRUE(seen.timerOn);
    EXPECT_EQ(seen.maximum, 100);
    EXPECT_EQ(seen.interval, 200);
    EXPECT_EQ(seen.label, "Copying tables...");
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.front(), 0);
    // The bar keeps its last value after the operation has ended, although the window is hidden
    // and the timer is stopped.
    EXPECT_EQ(form->ProgressBar()->value(), 6) << "the client's percentage is not shown";

    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->ProgressTimer()->isActive());
    EXPECT_EQ(form->errorcode(), 70000);
    EXPECT_EQ(form->ErrorMessage(), "The project is locked.");
    EXPECT_FALSE(form->Cancelled());
    EXPECT_EQ(form->ProgressLabel()->text(), "") << "an open empties the text";
    EXPECT_EQ(script->calls, QStringList({"open https://projects.example.org/Projects/P/Web.CXZ"}));

    // The script is shared with the client inside the form, so this change applies to the next
    // operation, and CreateDB returns without a call to Complete.
    script->waitForTest = false;
    form->CreateDB();
    EXPECT_EQ(form->windowTitle(), "Creating...");
    EXPECT_EQ(script->calls.last(), "create 24 hour recall.cxt");
    EXPECT_TRUE(form->RevertToServerVersion());
    form->CloseDB();
    // The first two calls, the open and the create, are skipped to leave only what followed.
    EXPECT_EQ(script->calls.mid(2), QStringList({"revert", "close"}));
    // IsExtensionsOkay was true at the start; after CloseDB the form answers as one without a
    // client.
    EXPECT_FALSE(form->IsExtensionsOkay());
}

TEST_F(WebDatabaseLogin, TheRefreshOfTheClientIsToldInTheMainWindowsStatusBar)
{
    QMainWindow main;
    main.setObjectName("MainWin");
    auto *panel = new QLabel(&main);
    panel->setObjectName("StatusMsg");
    main.statusBar()->addWidget(panel, 1);
    FakeServerClient *client = nullptr;
    auto form = Form(Script(), &client);

    struct Case {
        bool mainShown;
        int32_t code;
        QString message, panel;
    };
    // Code 0 gives the fixed completion text, another code adds the client's message, and a hidden
    // main window keeps its text as it was.
    const Case cases[] = {
        {true, 0, "", "Refesh completed"},
        {true, 12, "The server is gone.", "Unable to refresh: The server is gone."},
        {false, 0, "", "unchanged"},
    };
    for (const Case &c : cases) {
        main.setVisible(c.mainShown);
        // Resetting the text each round keeps the previous message from satisfying the check,
        // which the last case depends on.
        panel->setText("unchanged");
        client->Listener()->RefreshCompleted(false, c.code, c.message);
        EXPECT_EQ(panel->text(), c.panel);
        // The code is kept even when the main window is hidden, and the 0 after 12 shows that a
        // later success replaces an earlier error.
        EXPECT_EQ(form->errorcode(), c.code);
    }
}

TEST_F(WebDatabaseLogin, ASaveAsksFirstInDeveloperModeAndADeclineStartsNothing)
{
    // The flag is shared by the whole program, so its old value is put back after the second save.
    const bool wasDeveloper = DebugMod::DeveloperMode;
    DebugMod::DeveloperMode = true;
    auto script = Script();
    auto form = Form(script);
    {
        // Each answering object lives in its own block, so the "No" is gone before the "Yes" takes
        // over.
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
        form->Save("Study");
        ASSERT_EQ(no.boxes.size(), 1u);
        EXPECT_EQ(CommonTest::FlatText(no.boxes[0].text), "DEBUG: Are you sure you want to save Study?");
    }
    EXPECT_TRUE(form->Cancelled());
    // Declining marks the form as cancelled before the client hears of the save.
    EXPECT_TRUE(script->calls.isEmpty());
    {
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        form->Save("Study");
    }
    DebugMod::DeveloperMode = wasDeveloper;
    EXPECT_EQ(script->calls, QStringList({"save Study"}));
    EXPECT_EQ(form->DatabaseName(), "Study");
    // The accepted save also clears the cancelled mark left by the declined one.
    EXPECT_FALSE(form->Cancelled());
}

TEST_F(WebDatabaseLogin, DisablingAWindowDisablesEveryControlOnIt)
{
    CXZDatabaseFrm progress(nullptr, secrets_);
    LoginForm login;
    GetPasswordDlg prompt;
    for (QWidget *window : std::initializer_list<QWidget *>{&progress, &login, &prompt}) {
        // QWidget has no DisableUI, so it is called by name through the meta-object; invokeMethod
        // returns false when a window lacks it.
        ASSERT_TRUE(QMetaObject::invokeMethod(window, "DisableUI")) << window->objectName().toStdString();
        EXPECT_FALSE(window->isEnabled());
        // Direct children are enough, since Qt disables deeper widgets along with their parent.
        for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
}
