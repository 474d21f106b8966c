// The Help menu as a user meets it: which items show for the variant, the
// update setting and developer mode; Help Topics opening the help of the open
// database's kind and saying once when that kind changed; the web pages and the
// About window.
#include "ShippedDatabaseWindow.h"

#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/StartupFlags.h"
#include "common/WebAddresses.h"
#include "common/diagnostics/DebugMod.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "support/HTMLHelp.h"
#include "ui/controls/Web.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace help_menu_and_help_topics_gui_test {
namespace {

using namespace MainWinDocumentTest;

// What reaches the desktop: every address and file, accepted or refused as set.
class RecordingDesktop {
public:
    // The installed launcher captures this recorder, so the recorder must stay alive for as long
    // as the launcher is in place. The destructor ends that by putting back the launcher that was
    // set before, and so later tests never call into a destroyed object.
    RecordingDesktop()
    {
        Win32API::DesktopLauncher launcher;
        // The address is noted before the answer is given, so a refused address counts in opened
        // as well. The answer is read from accepts at the moment of the call, which lets a test
        // turn refusal on between two commands without installing anything again.
        launcher.openUrl = [this](const QUrl &url) {
            opened << url;
            return accepts;
        };
        previous_ = Win32API::SetDesktopLauncher(launcher);
    }
    ~RecordingDesktop() { Win32API::SetDesktopLauncher(previous_); }
    QList<QUrl> opened;
    bool accepts = true;

private:
    Win32API::DesktopLauncher previous_;
};

// Closes the first modal window that appears once it says it is ready.
void closeModalWhen(std::function<bool(QWidget *)> ready, QString *seen = nullptr)
{
    // Call this before triggering the command: a modal window keeps trigger() from returning until
    // it closes, so only a timer running inside that window's event loop can close it. The timer
    // has no parent and keeps polling every 10 ms until ready accepts a modal window.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ready, seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !ready(modal))
            return;
        // The name is copied before close(), because the window may be gone once it has closed.
        if (seen)
            *seen = modal->objectName();
        modal->close();
        // The timer is still delivering its own timeout here, so it is released with deleteLater()
        // and not with delete.
        timer->deleteLater();
    });
    timer->start(10);
}

// Gives each test a temporary program folder in which a folder of pages stands for each help file.
// A test picks the kind with SetKind, then PressF1 runs the command and returns the messages,
// while helpShown_ collects the page texts and LastHelp reads what the command stored.
class HelpMenu : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        ShippedDatabaseWindow::SetUp();
        ASSERT_TRUE(programFolder_.isValid());
        // With a Data folder a developer's run keeps to this folder too.
        ASSERT_TRUE(QDir(programFolder_.path()).mkpath(QStringLiteral("Data")));
        // The window has already been opened by the base SetUp with the tests' usual program
        // folder. Only then is the override moved to the temporary one, and the former value is
        // kept for TearDown to put back.
        testProgramFolder_ = GlobalX::ProgramFolder();
        GlobalX::SetProgramFolderOverride(programFolder_.path());
        HelpFolder(QStringLiteral("CIBOLUXPRO"));
        HelpFolder(QStringLiteral("CIBOLUXNL"));
    }
    void TearDown() override
    {
        // The override and the three flags are global to the process, so they would carry over
        // into the next test. The folder is put back here, before the members are destroyed,
        // because programFolder_ deletes its directory then.
        GlobalX::SetProgramFolderOverride(testProgramFolder_);
        DebugMod::DeveloperMode = false;
        DebugMod::IdeMode = false;
        MainModule::UpdateServiceModeValue = 0;
        ShippedDatabaseWindow::TearDown();
    }
    // The folder of pages that stands for a help file, with its contents page.
    void HelpFolder(const QString &name)
    {
        // For "CIBOLUXPRO" this makes CIBOLUXPRO/index.html under the program folder with the text
        // "Help of CIBOLUXPRO", which PressF1 later reads back to tell which help was shown. The
        // file is flushed and closed when page goes out of scope at the end.
        const QString folder = programFolder_.path() + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile page(folder + QStringLiteral("/index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Help of " + name.toLatin1() + "</p></body></html>");
    }
    // In these tests edition 4 leads to CIBOLUXPRO.CHM and edition 3 to CIBOLUXNL.CHM.
    void SetKind(int32_t edition) { window_->DB()->DBClass()->setDatabaseApplicationEdition(edition); }
    // The boxes' texts; the help shown is noted in helpShown_ and its window closed.
    QStringList PressF1()
    {
        // The box answerer has to exist before the trigger, so that every message is answered with
        // OK and the command can return. An empty result means that the command said nothing.
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        Command(QStringLiteral("HelpTopicsCmd"))->trigger();
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes.boxes)
            texts << CommonTest::FlatText(box.text);
        // Each help window is deleted as soon as it is read, so the next press finds only its own
        // and helpShown_ gains one entry per help shown. findChildren returns a separate list,
        // which the deletions do not change. When no help opened, the loop adds nothing.
        for (HelpContentsWindow *help : window_->findChildren<HelpContentsWindow *>()) {
            EXPECT_TRUE(help->isVisible());
            EXPECT_TRUE(help->isWindow()) << "a window of its own, owned by the main window";
            helpShown_ << help->Page()->toPlainText();
            delete help;
        }
        return texts;
    }
    QString LastHelp() const
    {
        // The default is an empty string, so an empty result means that no help file has been kept
        // yet.
        return Win32API::ReadSetting(QStringLiteral("Help"), QStringLiteral("LastHelp"), Variant(QString()),
                                     Win32API::SettingType::Text);
    }
    bool ShownOnMenuBar(const QString &caption) const
    {
        // The caption is compared with its mnemonic, as in "&Debug". A menu that exists but is
        // hidden gives false, just like one that is absent.
        for (QAction *menu : window_->menuBar()->actions())
            if (menu->isVisible() && menu->text() == caption)
                return true;
        return false;
    }

    // As members, the settings sandbox and the variant are in place before SetUp opens the window,
    // and they last until after TearDown has run.
    CommonTest::SettingsSandbox settings_;
    CommonTest::RunAs cibolux_{QStringLiteral("cibolux")};
    QTemporaryDir programFolder_;
    // The folder the tests' databases find the program's files in.
    QString testProgramFolder_;
    RecordingDesktop desktop_;
    // Grows over the whole test, since PressF1 never clears it; the expected lists therefore cover
    // every press so far.
    QStringList helpShown_;
};

TEST_F(HelpMenu, ShowsWhatTheVariantTheUpdateSettingAndDeveloperModeAllow)
{
    window_->RefreshCommandState();
    EXPECT_FALSE(ShownOnMenuBar(QStringLiteral("&Debug"))) << "no Debug menu outside developer mode";
    EXPECT_TRUE(Command(QStringLiteral("TechSupportCmd"))->isVisible());
    EXPECT_TRUE(Command(QStringLiteral("LiveUpdateCmd"))->isVisible());
    EXPECT_EQ(Command(QStringLiteral("CXOnTheWebCmd"))->text(), QStringLiteral("Cibolux on the Web"));

    DebugMod::DeveloperMode = true;
    window_->RefreshCommandState();
    EXPECT_TRUE(ShownOnMenuBar(QStringLiteral("&Debug")));
    DebugMod::DeveloperMode = false;
    window_->RefreshCommandState();
    EXPECT_FALSE(ShownOnMenuBar(QStringLiteral("&Debug")));

    // Only mode 1 hides the update item: it showed with the mode at its start value above, and
    // mode 2 brings it back. A check for any mode other than 0 would fail on the last step.
    MainModule::UpdateServiceModeValue = 1;
    window_->RefreshCommandState();
    EXPECT_FALSE(Command(QStringLiteral("LiveUpdateCmd"))->isVisible()) << "update-service mode 1";
    MainModule::UpdateServiceModeValue = 2;
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("LiveUpdateCmd"))->isVisible());

    {
        // The variant changes only for this block. At its end the fixture's own variant applies
        // again, and the refresh after the block must bring Technical Support back.
        CommonTest::RunAs menuvo(QStringLiteral("menuvo"));
        window_->RefreshCommandState();
        EXPECT_FALSE(Command(QStringLiteral("TechSupportCmd"))->isVisible()) << "no Technical Support under Menuvo";
        EXPECT_EQ(Command(QStringLiteral("CXOnTheWebCmd"))->text(), QStringLiteral("Menuvo on the Web"));
    }
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("TechSupportCmd"))->isVisible());
}

TEST_F(HelpMenu, InAnInterviewItOpensTheGuidanceAndForDevelopersThePassGuide)
{
    QTemporaryDir guidance;
    ASSERT_TRUE(guidance.isValid());
    for (const auto &[name, text] : {std::pair{"default.htm", "Before the first pass"}, {"pass_1.htm", "The quick list"}}) {
        QFile page(guidance.path() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<html><body><p>") + text + "</p></body></html>");
    }
    // Both commands take their page from this one folder: the guidance shows default.htm and the
    // pass guide shows pass_1.htm. The differing texts prove further down that each window loaded
    // its own page.
    Win32API::WriteSetting(QStringLiteral("Interview"), QStringLiteral("GuidanceFolder"), Variant(guidance.path()));
    QAction *guidanceCmd = Command(QStringLiteral("InterviewGuidanceCmd"));
    QAction *passesCmd = Command(QStringLiteral("InterviewPassesCmd"));
    ASSERT_NE(guidanceCmd, nullptr);
    ASSERT_NE(passesCmd, nullptr);
    window_->RefreshCommandState();
    EXPECT_FALSE(guidanceCmd->isVisible()) << "not outside an interview";
    EXPECT_FALSE(passesCmd->isVisible());

    Doc()->DocControl()->Doc()->SetInterviewMode(true);
    window_->RefreshCommandState();
    EXPECT_TRUE(guidanceCmd->isVisible());
    EXPECT_FALSE(passesCmd->isVisible()) << "the pass guide is for developers";
    // The interview toolbar's Tools button drops the Help menu that holds them.
    QMenu *help = window_->Menu(QStringLiteral("HelpMenu"));
    // The trigger returns with the menu still open, so its visibility can be checked directly and
    // it has to be closed by hand before the test goes on.
    window_->ToolbarButton(QStringLiteral("InterviewToolbar"), QStringLiteral("Tools"))->trigger();
    EXPECT_TRUE(help->isVisible());
    help->close();
    const QList<QAction *> items = help->actions();
    const qsizetype logging = items.indexOf(Command(QStringLiteral("ShowLogMenu")));
    // indexOf gives -1 for an item that is not in the menu. Without this check, logging + 1 would
    // then be 0 and a guidance item at the very top would pass as standing just after Logging.
    ASSERT_GE(logging, 0);
    EXPECT_EQ(items.indexOf(guidanceCmd), logging + 1) << "just after Logging";
    EXPECT_EQ(items.indexOf(passesCmd), logging + 2);
    EXPECT_EQ(guidanceCmd->text(), QStringLiteral("Interview Guidance"));
    EXPECT_EQ(passesCmd->text(), QStringLiteral("Interview Passes"));

    // Looks through all top-level windows of the application by object name and skips hidden ones,
    // so the size of the result tells how many such windows the user sees.
    auto openWindows = [](const char *name) {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                found << w;
        return found;
    };
    // Triggered twice on purpose: the second call must reuse the first window, so exactly one may
    // be found.
    guidanceCmd->trigger();
    guidanceCmd->trigger();
    const QList<QWidget *> guidanceWindows = openWindows("QuickCodeWizard2");
    ASSERT_EQ(guidanceWindows.size(), 1) << "the open window comes to the front";
    EXPECT_EQ(guidanceWindows[0]->parentWidget(), window_.data());
    Web *page = guidanceWindows[0]->findChild<Web *>(QStringLiteral("Web"));
    ASSERT_NE(page, nullptr);
    // The page loads asynchronously, so its text is read only once fetching has ended. The wait
    // gives up after 20 seconds and fails the test.
    ASSERT_TRUE(QTest::qWaitFor([page] { return !page->IsFetching(); }, 20000));
    EXPECT_EQ(page->ShownText(), QStringLiteral("Before the first pass"));

    DebugMod::DeveloperMode = true;
    window_->RefreshCommandState();
    ASSERT_TRUE(passesCmd->isVisible());
    passesCmd->trigger();
    const QList<QWidget *> passWindows = openWindows("QuickCodeWizard");
    ASSERT_EQ(passWindows.size(), 1);
    Web *passPage = passWindows[0]->findChild<Web *>(QStringLiteral("Web"));
    ASSERT_NE(passPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([passPage] { return !passPage->IsFetching(); }, 20000));
    EXPECT_EQ(passPage->ShownText(), QStringLiteral("The quick list"));

    // Closing destroys these windows, which would leave plain pointers dangling. A QPointer turns
    // null instead, and that is what the last two checks look at.
    const QPointer<QWidget> guidanceWindow = guidanceWindows[0];
    const QPointer<QWidget> passWindow = passWindows[0];
    Doc()->DocControl()->Doc()->SetInterviewMode(false);
    window_->RefreshCommandState();
    EXPECT_FALSE(guidanceCmd->isVisible());
    EXPECT_FALSE(passesCmd->isVisible());
    guidanceWindow->close();
    passWindow->close();
    QTest::qWait(0);
    // A deferred deletion is only a posted event, and no outer event loop runs in a test to
    // deliver it, so it is sent explicitly before the pointers are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guidanceWindow.isNull()) << "closing unloads it";
    EXPECT_TRUE(passWindow.isNull());
}

TEST_F(HelpMenu, HelpTopicsTellsOncePerChangeOfKindAndOpensThatKindsFile)
{
    // No .CHM file is ever written. The command stores this path as the last help, while the text
    // shown comes from the folder of the same name without the extension.
    const QString pro = programFolder_.path() + QStringLiteral("/CIBOLUXPRO.CHM");
    const QString nl = programFolder_.path() + QStringLiteral("/CIBOLUXNL.CHM");
    const QString labelling = QStringLiteral("You have opened a Cibolux database designed for new product development "
                                             "and nutrition labelling.");
    const QString dietary = QStringLiteral("You have opened a Cibolux database designed for dietary analysis, menu "
                                           "planning and recipe analysis.");

    SetKind(4);
    EXPECT_EQ(PressF1(), QStringList()) << "the first help ever says nothing";
    EXPECT_EQ(LastHelp(), pro);
    EXPECT_EQ(PressF1(), QStringList());

    // The stored path still names the CIBOLUXPRO file, so asking for CIBOLUXNL counts as a change
    // and gives one message. That press stores the new path, which is why the next one compares
    // equal and stays silent.
    SetKind(3);
    const QStringList told = PressF1();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(labelling)) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("Cibolux help will be customized for these tasks.")));
    EXPECT_EQ(PressF1(), QStringList()) << "told once";
    EXPECT_EQ(LastHelp(), nl);

    // The same file written in other capitals is no change of kind.
    Win32API::WriteSetting(QStringLiteral("Help"), QStringLiteral("LastHelp"), Variant(nl.toLower()));
    EXPECT_EQ(PressF1(), QStringList());

    SetKind(4);
    const QStringList back = PressF1();
    ASSERT_EQ(back.size(), 1);
    EXPECT_TRUE(back[0].startsWith(dietary));

    // Six presses in order: two with kind 4, two with kind 3, one after the stored path was put in
    // lower case, and one back in kind 4. A notice never takes the place of the help, so each
    // press has its entry.
    EXPECT_EQ(helpShown_, (QStringList{"Help of CIBOLUXPRO", "Help of CIBOLUXPRO", "Help of CIBOLUXNL",
                                       "Help of CIBOLUXNL", "Help of CIBOLUXNL", "Help of CIBOLUXPRO"}));
    EXPECT_TRUE(desktop_.opened.isEmpty()) << "the help is the program's own";
}

TEST_F(HelpMenu, MissingHelpIsSaidByTheViewerOrForDevelopersBeforeAnyNotice)
{
    SetKind(4);
    QDir(programFolder_.path() + QStringLiteral("/CIBOLUXPRO")).removeRecursively();
    const QString pro = programFolder_.path() + QStringLiteral("/CIBOLUXPRO.CHM");
    EXPECT_EQ(PressF1(), QStringList{QStringLiteral("Error: Cannot open help file ") + pro + QLatin1Char('.')});
    EXPECT_EQ(LastHelp(), pro) << "kept although it did not show";
    EXPECT_TRUE(helpShown_.isEmpty());

    // In this mode the file is looked for in ../help before anything else happens. The kind did
    // change from 4 to 3, yet the only message is the one about the missing file, and the stored
    // path stays at CIBOLUXPRO.
    DebugMod::IdeMode = true;
    SetKind(3);
    QDir(programFolder_.path() + QStringLiteral("/CIBOLUXNL")).removeRecursively();
    const QString inHelpFolder = programFolder_.path() + QStringLiteral("/../help/CIBOLUXNL.CHM");
    const QStringList told = PressF1();
    ASSERT_EQ(told.size(), 1) << "no kind notice, no viewer";
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The Cibolux help file ") + inHelpFolder + QStringLiteral(" is missing.")))
        << told[0].toStdString();
    EXPECT_EQ(LastHelp(), pro) << "nothing shown, nothing kept";
    EXPECT_TRUE(helpShown_.isEmpty());

    // A developer's help folder beside the program folder is shown.
    const QString besideProgram = programFolder_.path() + QStringLiteral("/../help/CIBOLUXNL");
    ASSERT_TRUE(QDir().mkpath(besideProgram));
    QFile page(besideProgram + QStringLiteral("/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Help beside the program</p></body></html>");
    // Closed explicitly because page is still in scope during the next press, and the text must be
    // on disk by then.
    page.close();
    // The failed attempt stored nothing, so the last help is still CIBOLUXPRO and the change to
    // kind 3 is announced now, together with the help.
    EXPECT_EQ(PressF1().size(), 1) << "the kind changed since the last help";
    EXPECT_EQ(helpShown_, QStringList{"Help beside the program"});
    // This folder lies beside programFolder_ and not inside it, so the temporary directory does
    // not remove it on its own.
    QDir(besideProgram).removeRecursively();
}

TEST_F(HelpMenu, MenuvoShowsTheWebHelpAndKeepsNoHelpFile)
{
    const QString address = GlobalX::Deployment().makerSite + QStringLiteral("/apps/mv6/help/default.htm");
    {
        CommonTest::RunAs menuvo(QStringLiteral("menuvo"));
        EXPECT_EQ(PressF1(), QStringList());
        ASSERT_EQ(desktop_.opened.size(), 1);
        EXPECT_EQ(desktop_.opened[0].toString(), address);
        // The second press meets a desktop that refuses the address, and the user is told which
        // address failed. Neither press may store a help file, which the check after the block
        // confirms.
        desktop_.accepts = false;
        EXPECT_EQ(PressF1(), QStringList{QStringLiteral("Unable to open ") + address + QLatin1Char('.')});
    }
    EXPECT_TRUE(LastHelp().isEmpty());
}

TEST_F(HelpMenu, TheWebItemsOpenTheVariantsPagesAndARefusalIsSaidOnce)
{
    window_->RefreshCommandState();
    Command(QStringLiteral("CXOnTheWebCmd"))->trigger();
    Command(QStringLiteral("TechSupportCmd"))->trigger();
    ASSERT_EQ(desktop_.opened.size(), 2);
    EXPECT_EQ(desktop_.opened[0], QUrl(GlobalX::HomeUrl()));
    EXPECT_EQ(desktop_.opened[1], QUrl(GlobalX::ProductUrl() + QStringLiteral("/support.html")));

    desktop_.accepts = false;
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    Command(QStringLiteral("TechSupportCmd"))->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text),
              QStringLiteral("Unable to open ") + GlobalX::ProductUrl() + QStringLiteral("/support.html."));
}

TEST_F(HelpMenu, AboutShowsItsWindowModallyAndReleasesIt)
{
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("AboutCmd"))->isVisible());
    ASSERT_TRUE(Command(QStringLiteral("AboutCmd"))->isEnabled());
    EXPECT_EQ(Command(QStringLiteral("AboutCmd"))->text(), QStringLiteral("&About Cibolux"));
    QString seen;
    bool modal = false;
    // Armed before the trigger, which returns only after the window has closed. The callback
    // writes to modal and seen while the command is still running, so both are filled in when the
    // checks below read them.
    closeModalWhen(
        [&modal](QWidget *window) {
            modal = window->isModal();
            return true;
        },
        &seen);
    Command(QStringLiteral("AboutCmd"))->trigger();
    EXPECT_EQ(seen, QStringLiteral("About"));
    EXPECT_TRUE(modal);
    // Checked straight after the trigger without delivering deferred deletions, so the command
    // itself must have destroyed the window and not merely hidden it.
    EXPECT_TRUE(window_->findChildren<QDialog *>(QStringLiteral("About")).isEmpty());
}

} // namespace
} // namespace help_menu_and_help_topics_gui_test
