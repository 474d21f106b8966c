// The About window as a user meets it: its caption, name, version and notices;
// the licence agreement to read, or why it cannot be; the system-information
// button enabled only where the tool is installed; and the developers' words
// typed into the window, read by OK, Enter or Escape, each reaching the error
// reports (recorded by the test hook in place of the program's end) or the
// stress-test window, while any other typing closes the window like OK.
#include "OptionsDialogFixture.h"

#include "tests/common/PrintQString.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "mainwin/dialogs/About.h"
#include "mainwin/rules/AboutWindowRules.h"
#include "startwindows/StressTestFrm.h"
#include "startwindows/StressTestTarget.h"
#include "support/LicenseAgreementFrm.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace the_about_window_gui_test {
namespace {

// The minimum the About window needs to be opened over something: a plain widget that serves as
// its parent and as the window a stress test would drive. The actions and moves are empty, so a
// stress test opened on this target has nothing to change.
class AboutTarget : public StressTestTarget {
public:
    AboutTarget() { window.resize(400, 300); }
    QWidget *TargetWindow() override { return &window; }
    bool IsTargetVisible() const override { return window.isVisible(); }
    void FocusTarget() override {}
    void TestAction(const QString &, const QString &) override {}
    void GotoNextItem() override {}
    void GotoRandomItem() override {}
    void GotoFirstItem() override {}
    QWidget window;
};

// The first modal window that appears, its name kept and the window closed.
class CloseNextModal {
public:
    explicit CloseNextModal(std::function<void(QWidget *)> look = {}) : look_(std::move(look))
    {
        // Polling from a timer is what gets past a modal window: the click that opens it does not
        // return until the window closes, yet timers still fire in its event loop. Create this
        // object before that click.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // The About window may itself be the active modal one. Its ticks are passed over, so
            // that the window it opens is closed and not About.
            if (!modal || modal->objectName() == QLatin1String("About"))
                return;
            seen = modal->objectName();
            // The callback runs while the window is still open, since visibility and similar state
            // can no longer be read after the close.
            if (look_)
                look_(modal);
            modal->close();
            // One window per object: a second modal window would stay open and hold up the test.
            timer_.stop();
        });
        timer_.start(10);
    }
    QString seen;

private:
    std::function<void(QWidget *)> look_;
    QTimer timer_;
};

// Every program start reaches the test instead of the desktop.
class RecordedStarts {
public:
    RecordedStarts()
    {
        Win32API::DesktopLauncher launcher;
        // The launcher holds a pointer to this object, so the object must stay in place until the
        // destructor puts the previous launcher back. The result is read at each call, which lets
        // a test turn success into failure between two clicks.
        launcher.startProgram = [this](const QString &program, const QStringList &, const QString &) {
            started << program;
            return starts;
        };
        previous_ = Win32API::SetDesktopLauncher(launcher);
    }
    ~RecordedStarts() { Win32API::SetDesktopLauncher(previous_); }
    QStringList started;
    bool starts = true;

private:
    Win32API::DesktopLauncher previous_;
};

class AboutWindow : public ::testing::Test {
protected:
    // The licence is looked up in an empty temporary folder, so it is missing unless a test writes
    // it there.
    void SetUp() override { GlobalX::SetProgramFolderOverride(programFolder_.path()); }
    void TearDown() override
    {
        // The stress-test window is a child of the target's window. Deleting it here, before the
        // fixture's members go, leaves the target nothing to delete; where no such window was
        // opened the pointer is null and delete does nothing.
        delete StressTestFrm::Loaded();
        GlobalX::SetProgramFolderOverride(QString());
    }
    std::unique_ptr<About> Show()
    {
        // The window has both a Qt parent and a unique_ptr. That is no double delete, because the
        // pointer is a local of the test and goes before the fixture's target; a destroyed child
        // takes itself off its parent's list.
        auto about = std::make_unique<About>(&target_.window, &target_);
        about->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(about.get()));
        return about;
    }

    CommonTest::SettingsSandbox settings_;
    CommonTest::RunAs cibolux_{QStringLiteral("cibolux")};
    QTemporaryDir programFolder_;
    AboutTarget target_;
};

TEST_F(AboutWindow, ShowsTheProductItsVersionAndItsNotices)
{
    auto about = Show();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Cibolux"));
    EXPECT_EQ(about->ProductName()->text(), QStringLiteral("Cibolux 2009"));
    EXPECT_EQ(about->ProductName()->property("Tag").toString(), QStringLiteral("MAININSTRUCTION"));
    EXPECT_EQ(about->Version()->text(), QStringLiteral("Version: ") + GlobalX::VersionText());
    // The check above holds for any version, as both sides come from the program. This one pins
    // the number and has to be changed together with it.
    EXPECT_EQ(about->Version()->text(), QStringLiteral("Version: 6.0.2562"));
    EXPECT_EQ(about->NoticeBox()->text(), QStringLiteral("Copyright © 2026 Ombrix Software"));
    EXPECT_EQ(about->Text1()->text(), QStringLiteral("All rights reserved"));
    EXPECT_TRUE(about->ProtectionNotice()->text().contains(QStringLiteral("\"License Agreement\"")));
    EXPECT_EQ(about->LicenseAgreementCmd()->text(), QStringLiteral("License Agreement"));
    EXPECT_EQ(about->SysInfoCmd()->text(), QStringLiteral("System Info"));
    EXPECT_TRUE(about->OKCmd()->isDefault());
    EXPECT_EQ(about->TypedCommand(), QString()) << "a fresh window starts with nothing typed";
}

TEST_F(AboutWindow, TheMenuvoVariantNamesItself)
{
    // Laid over the fixture's own identity for this test alone, and made before the window so that
    // the caption and name are built from it.
    CommonTest::RunAs menuvo(QStringLiteral("menuvo"));
    auto about = Show();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Menuvo"));
    EXPECT_TRUE(about->ProductName()->text().startsWith(QStringLiteral("Menuvo")));
}

TEST_F(AboutWindow, SystemInfoStartsOnlyWhereTheToolIsInstalled)
{
    // Nothing registers the tool here, and the fixed place does not exist.
    {
        auto about = Show();
        // The path is reported even though nothing is there; only the disabled button tells the
        // user so.
        EXPECT_EQ(about->SystemInfoPath(), QString::fromLatin1(AboutWindowRules::kFixedSystemInfoPath));
        EXPECT_FALSE(about->SysInfoCmd()->isEnabled());
    }
    // A tool of that name on the PATH.
    QTemporaryDir tools;
    const QString tool = tools.path() + QStringLiteral("/msinfo32");
    {
        QFile file(tool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // The temporary folder goes first, so this file is found ahead of any real tool of the same
    // name.
    qputenv("PATH", tools.path().toLocal8Bit() + ':' + path);
    RecordedStarts starts;
    {
        auto about = Show();
        EXPECT_EQ(about->SystemInfoPath(), tool);
        ASSERT_TRUE(about->SysInfoCmd()->isEnabled());
        QTest::mouseClick(about->SysInfoCmd(), Qt::LeftButton);
        EXPECT_EQ(starts.started, QStringList{tool});

        // The same window is clicked again, now with a launcher that reports failure, which must
        // give one message and leave the window open.
        starts.starts = false;
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        QTest::mouseClick(about->SysInfoCmd(), Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Unable to start ") + tool);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Cibolux"));
        EXPECT_TRUE(about->isVisible()) << "the window stays";
    }
    qputenv("PATH", path);
}

TEST_F(AboutWindow, TheLicenceAgreementOpensForReading)
{
    {
        QFile licence(programFolder_.path() + QStringLiteral("/license.txt"));
        ASSERT_TRUE(licence.open(QIODevice::WriteOnly));
        licence.write("END USER LICENSE AGREEMENT\nYou may use this program.\n");
    }
    auto about = Show();
    QString text;
    // Starts as true so that the check below cannot pass unless the callback ran and found the
    // button hidden.
    bool acceptShown = true;
    QString closeCaption;
    CloseNextModal closer([&](QWidget *modal) {
        auto *window = qobject_cast<LicenseAgreementFrm *>(modal);
        // A failed ASSERT here leaves only the callback. The closer still closes the window, and
        // the test goes on to fail on the empty text.
        ASSERT_NE(window, nullptr);
        text = window->AgreementText();
        acceptShown = window->AcceptButton()->isVisible();
        closeCaption = window->DeclineButton()->text();
    });
    QTest::mouseClick(about->LicenseAgreementCmd(), Qt::LeftButton);
    EXPECT_EQ(closer.seen, QStringLiteral("LicenseAgreementFrm"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("END USER LICENSE AGREEMENT")));
    EXPECT_FALSE(acceptShown) << "nothing to accept from here";
    EXPECT_EQ(closeCaption, QStringLiteral("Close"));
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->findChildren<LicenseAgreementFrm *>().isEmpty()) << "released once read";
}

TEST_F(AboutWindow, AMissingLicenceSaysWhichFileAndWhy)
{
    auto about = Show();
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    QTest::mouseClick(about->LicenseAgreementCmd(), Qt::LeftButton);
    // Fatal, because the next lines index the first box.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString path = programFolder_.path() + QStringLiteral("/license.txt");
    const QString text = boxes.boxes[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to open ") + path + QStringLiteral("\r\n\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("File not found"))) << text.toStdString();
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutWindow, KeysAreCountedOnceWhereverTheyAreTyped)
{
    auto about = Show();
    // Into the focused button, which leaves letters to the window, and into the window itself.
    QTest::keyClicks(about->OKCmd(), QStringLiteral("str"));
    QTest::keyClicks(about.get(), QStringLiteral("ess"));
    QTest::keyClicks(about->LicenseAgreementCmd(), QStringLiteral("Test"));
    // A key the button ignores travels on to its parent. Were it counted at both stops, "str"
    // would already read "ssttrr"; counted once, "str", "ess" and "Test" join to "stressTest",
    // with the case kept as typed.
    EXPECT_EQ(about->TypedCommand(), QStringLiteral("stressTest"));
    QTest::keyClick(about.get(), Qt::Key_Tab);
    EXPECT_EQ(about->TypedCommand(), QStringLiteral("stressTest")) << "moving between the buttons types nothing";
}

// One typed text, confirmed one way, and what the user and the reports see.
struct TypedCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char *name;
    const char *typed;
    Qt::Key confirm; // Qt::Key_unknown: a click on OK
    bool closes;
    // The ends of the reports' signatures, in order.
    std::vector<const char *> reports;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; without it
// a failing row is printed as raw bytes.
void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << c.name;
}

class TypedWords : public AboutWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedWords, AreReadWhenOKIsPressed)
{
    const TypedCase &c = GetParam();
    // Made before the window, so that a report raised at any later point is caught and counted.
    TestSupport::ExpectReports reports;
    auto about = Show();
    QTest::keyClicks(about->OKCmd(), QLatin1String(c.typed));
    if (c.confirm == Qt::Key_unknown)
        QTest::mouseClick(about->OKCmd(), Qt::LeftButton);
    else
        QTest::keyClick(about->OKCmd(), c.confirm);

    EXPECT_EQ(about->isVisible(), !c.closes);
    const QStringList signatures = reports.Signatures();
    // The counts must agree before the loop, which uses the row's index on the signatures too. An
    // empty list in the row therefore also proves that nothing was reported.
    ASSERT_EQ(signatures.size(), static_cast<qsizetype>(c.reports.size())) << signatures.join(QLatin1Char(' ')).toStdString();
    for (size_t i = 0; i < c.reports.size(); ++i)
        EXPECT_TRUE(signatures[static_cast<qsizetype>(i)].endsWith(QLatin1String(c.reports[i]))) << signatures[static_cast<qsizetype>(i)].toStdString();
    if (!c.reports.empty()) {
        // With the text cleared, the window that stayed open starts afresh: a further OK does not
        // read the same word again.
        EXPECT_EQ(about->TypedCommand(), QString()) << "the word is used up";
    }
    EXPECT_EQ(DebugMod::StackDepth(), 0) << "every frame of the descent is gone";
}

// Together the rows show that the whole text is compared, whatever its case: "bug" and "BUG" both
// report and keep the window open, while "BUGx" and "xBUG" report nothing and close it. Only the
// end of each signature is compared, so a row may give a longer or shorter tail.
INSTANTIATE_TEST_SUITE_P(
    AboutWindow, TypedWords,
    ::testing::Values(
        TypedCase{"bug_in_small_letters", "bug", Qt::Key_unknown, false, {"-R-CIBOLUX-F-About.OKCmd_Click-E11"}},
        TypedCase{"BUG_by_Escape", "BUG", Qt::Key_Escape, false, {"-F-About.OKCmd_Click-E11"}},
        // The depth limit's report, then (where that did not end the program)
        // the full stack's error met on the way down.
        TypedCase{"STACK", "STACK", Qt::Key_Return, false, {"-F-2121-99999", "-F-About.5498735-E9"}},
        TypedCase{"ASSERT", "Assert", Qt::Key_unknown, false, {"-A-TEST1234"}},
        TypedCase{"BUGx_closes_like_OK", "BUGx", Qt::Key_unknown, true, {}},
        TypedCase{"xBUG_by_Enter_closes", "xBUG", Qt::Key_Return, true, {}},
        TypedCase{"nothing_typed_by_Escape_closes", "", Qt::Key_Escape, true, {}}),
    [](const ::testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.name); });

TEST_F(AboutWindow, BugIsReportedEvenWithTheErrorHandlersOff)
{
    TestSupport::ExpectReports reports;
    DebugMod::ErrorHandlersOn = false;
    auto about = Show();
    QTest::keyClicks(about.get(), QStringLiteral("bug"));
    QTest::keyClick(about.get(), Qt::Key_Return);
    // Switched back before the first ASSERT, which would leave the test at once and carry the
    // setting into later tests.
    DebugMod::ErrorHandlersOn = true;
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures()[0].endsWith(QStringLiteral("-F-About.OKCmd_Click-E11"))) << reports.Signatures()[0].toStdString();
}

TEST_F(AboutWindow, StressTestHidesTheWindowAndOpensTheStressTestIdle)
{
    target_.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target_.window));
    auto about = Show();
    QTest::keyClicks(about.get(), QStringLiteral("stresstest"));
    QTest::mouseClick(about->OKCmd(), Qt::LeftButton);

    // Hidden, not destroyed: the test still owns the window and can ask it.
    EXPECT_FALSE(about->isVisible());
    StressTestFrm *stress = StressTestFrm::Loaded();
    ASSERT_NE(stress, nullptr);
    EXPECT_TRUE(stress->isVisible());
    EXPECT_FALSE(stress->IsRunning()) << "idle";
    EXPECT_FALSE(DebugMod::StressTestRunning);
    // Qt destroys children with their parent, so a stress-test window parented to About would be
    // lost when About goes.
    EXPECT_EQ(stress->parentWidget(), &target_.window) << "over the main window";
}

} // namespace
} // namespace the_about_window_gui_test
