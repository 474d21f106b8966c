// The user's path through the program's help, on a copy of the shipped
// database: Help Topics opens a help window on the contents page the build
// ships for the database's kind; the dynamic-help window follows the topic the
// program announces, its close box clears "&Dynamic Help", and the command
// opens a fresh, blank window where the last one was left. ("&Dynamic Help" is
// hidden on the Help menu and no toolbar button carries it, so the test runs
// the command's handler.)
#include "ShippedDatabaseWindow.h"
#include "tests/ui/supportwin/LoopbackPages.h"

#include "common/ProgramFolders.h"
#include "common/WebAddresses.h"
#include "common/diagnostics/AppEvents.h"
#include "mainwin/rules/HelpFileRules.h"
#include "support/HTMLHelp.h"
#include "support/HelpWindows.h"
#include "support/WebHelpPane.h"
#include "ui/controls/TabStrip2.h"
#include "ui/controls/Web.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace the_help_topics_and_the_dynamic_help_window_show_the_programs_help_gui_test {
namespace {

using namespace MainWinDocumentTest;

// The product site on the loopback: every path gets a page that names it.
class ContextHelpSite : public SupportTest::LoopbackPages {
public:
    ContextHelpSite() : previous_(GlobalX::Deployment())
    {
        GlobalX::DeploymentAddresses site = previous_;
        site.makerSite = Root();
        GlobalX::SetDeployment(site);
    }
    ~ContextHelpSite() override { GlobalX::SetDeployment(previous_); }

private:
    GlobalX::DeploymentAddresses previous_;
};

class ProgramsHelp : public ShippedDatabaseWindow {
protected:
    void TearDown() override
    {
        for (HelpContentsWindow *help : window_->findChildren<HelpContentsWindow *>())
            delete help;
        ShippedDatabaseWindow::TearDown();
    }
    // F1 with the program's own folder, where the build ships the help; the
    // window it opened.
    HelpContentsWindow *PressF1()
    {
        const QString testFolder = GlobalX::ProgramFolder();
        GlobalX::SetProgramFolderOverride(TestSupport::BinaryDir());
        CommonTest::AnswerBoxes notices(GlobalX::Msg::ResultOK);
        Command(QStringLiteral("HelpTopicsCmd"))->trigger();
        GlobalX::SetProgramFolderOverride(testFolder);
        for (const GlobalX::ComposedMessage &box : notices.boxes)
            EXPECT_EQ(box.Icon(), GlobalX::Msg::Information) << box.text.toStdString();
        const QList<HelpContentsWindow *> shown = window_->findChildren<HelpContentsWindow *>();
        EXPECT_EQ(shown.size(), 1);
        return shown.value(0);
    }
    QString ShippedContents(int32_t edition) const
    {
        const QString name = HelpFileRules::HelpFileName(QStringLiteral("cibolux"), edition);
        return QFileInfo(TestSupport::BinaryDir() + QLatin1Char('/') + name + QStringLiteral("/index.html"))
            .canonicalFilePath();
    }
    WebHelpPane *DynamicHelpPane() const
    {
        return window_->DynamicHelpWindow() ? window_->DynamicHelpWindow()->Pane() : nullptr;
    }

    CommonTest::SettingsSandbox settings_;
    CommonTest::RunAs cibolux_{QStringLiteral("cibolux")};
};

} // namespace

TEST_F(ProgramsHelp, HelpTopicsOpensItsWindowOnTheShippedContentsPageOfTheDatabasesKind)
{
    window_->RefreshCommandState();
    ASSERT_TRUE(Command(QStringLiteral("HelpTopicsCmd"))->isVisible());
    ASSERT_TRUE(Command(QStringLiteral("HelpTopicsCmd"))->isEnabled());
    const int32_t edition = window_->DB()->DBClass()->DatabaseApplicationEdition();
    ASSERT_NE(edition, HelpFileRules::kLabellingEdition) << "the standard template analyses diets";

    HelpContentsWindow *help = PressF1();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->ShownPage(), ShippedContents(edition));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Cibolux Help"));
    const QString text = help->Page()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cibolux Help"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("dietary analysis, menu planning and recipe analysis")));
    delete help;

    // A labelling database has help of its own.
    window_->DB()->DBClass()->setDatabaseApplicationEdition(HelpFileRules::kLabellingEdition);
    help = PressF1();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->ShownPage(), ShippedContents(HelpFileRules::kLabellingEdition));
    EXPECT_TRUE(help->Page()->toPlainText().contains(QStringLiteral("new product development and nutrition labelling")));
}

TEST_F(ProgramsHelp, DynamicHelpFollowsTheTopicAndItsCloseBoxClearsTheCommand)
{
    ContextHelpSite site;
    QAction *command = Command(QStringLiteral("ViewDynamicHelp"));
    ASSERT_NE(command, nullptr);

    window_->ViewDynamicHelp_Click();
    QPointer<DynamicHelpFrm> help = window_->DynamicHelpWindow();
    ASSERT_TRUE(help);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(command->isChecked());
    EXPECT_EQ(help->parentWidget(), window_.data());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(DynamicHelpPane()->TabStrip()->TabCaption(1), QStringLiteral("Nutrition"));

    // As the editor announces the user-id box the user enters.
    emit CreateAppEventHub()->SetDynamicHelpTopic(QStringLiteral("General.ID2"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !DynamicHelpPane()->WebView()->IsFetching(); }, 20000));
    EXPECT_EQ(site.requested, QStringList{"/cibolux/cs/general.id2.htm"});
    EXPECT_EQ(DynamicHelpPane()->WebView()->ShownText().trimmed(),
              QStringLiteral("Page /cibolux/cs/general.id2.htm"));
    EXPECT_EQ(DynamicHelpPane()->TabStrip()->TabCaption(1), QStringLiteral("General.ID2"));

    help->move(help->pos() + QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->frameGeometry().topLeft() != QPoint(); }));
    const QRect left = help->frameGeometry();
    help->close();
    EXPECT_FALSE(command->isChecked()) << "the close box clears the check mark";
    EXPECT_EQ(window_->DynamicHelpWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());

    // A topic announced while no window is open is kept nowhere.
    emit CreateAppEventHub()->SetDynamicHelpTopic(QStringLiteral("Iron"));
    window_->ViewDynamicHelp_Click();
    ASSERT_TRUE(window_->DynamicHelpWindow());
    EXPECT_TRUE(command->isChecked());
    EXPECT_EQ(window_->DynamicHelpWindow()->frameGeometry().topLeft(), left.topLeft()) << "where the last one was left";
    // Placed before it has a frame, the window is at the stored outer size once shown with it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_->DynamicHelpWindow()));
    EXPECT_EQ(window_->DynamicHelpWindow()->frameGeometry().size(), left.size());
    EXPECT_EQ(DynamicHelpPane()->TabStrip()->TabCaption(1), QStringLiteral("Nutrition"));
    EXPECT_EQ(DynamicHelpPane()->WebView()->ShownText(), QString());
    EXPECT_EQ(site.requested.size(), 1);

    window_->ViewDynamicHelp_Click();
    EXPECT_EQ(window_->DynamicHelpWindow(), nullptr);
    EXPECT_FALSE(command->isChecked());
}

} // namespace the_help_topics_and_the_dynamic_help_window_show_the_programs_help_gui_test
