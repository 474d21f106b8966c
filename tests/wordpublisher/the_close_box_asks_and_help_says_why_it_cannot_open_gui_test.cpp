// The tool window's close box asks before the connection ends, and only the
// user's close box asks; Help opens the publisher folder's help document,
// else the shipped page, with the desktop's handler, and says why when there
// is neither; the main window takes the tool window down when it closes.
#include "ToolWindowFixture.h"

#include "common/ProgramFolders.h"

namespace the_close_box_asks_and_help_says_why_it_cannot_open_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

const QString kQuestion = QStringLiteral("Are you sure you want to close the connection to Microsoft Word?");

class ClosingAndHelp : public ToolWindowFixture {
protected:
    void PublishCard()
    {
        PublishEggCustard();
        statuses_.clear();
    }
};

TEST_F(ClosingAndHelp, TheCloseBoxAsksNoKeepsTheWindowYesUnloadsItAndRestoresTheMainWindow)
{
    PublishCard();
    if (HasFatalFailure())
        return;
    {
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
        ClickCloseBox(ToolWindow());
        ASSERT_EQ(no.boxes.size(), 1u);
        EXPECT_EQ(Flat(no.boxes[0].text), kQuestion);
        EXPECT_EQ(no.boxes[0].Buttons(), GlobalX::Msg::YesNo);
    }
    ASSERT_TRUE(ToolWindow());
    EXPECT_TRUE(ToolWindow()->isVisible());
    EXPECT_TRUE(statuses_.isEmpty());
    EXPECT_TRUE(window_->isMinimized());
    {
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        ClickCloseBox(ToolWindow());
        EXPECT_EQ(yes.boxes.size(), 1u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(ToolWindow());
    EXPECT_EQ(statuses_, QList<int16_t>{1});
    EXPECT_FALSE(window_->isMinimized());
    EXPECT_TRUE(QFileInfo::exists(answers_.savedAs)) << "the published file stays";
}

TEST_F(ClosingAndHelp, HelpOpensTheFoldersHelpDocumentElseTheShippedPageElseSaysWhy)
{
    PublishCard();
    if (HasFatalFailure())
        return;
    QTemporaryDir folder;
    GlobalX::SetProgramFolderOverride(folder.path());
    QPushButton *help = ToolWindow()->findChild<QPushButton *>(QStringLiteral("HelpCmd"));
    ASSERT_TRUE(help);
    struct Case {
        const char *name;
        QStringList files;
        QString opened; // "" for the error box
    } cases[] = {
        {"neither", {}, QString()},
        {"the shipped page", {QStringLiteral("PublishInfo.html")}, QStringLiteral("PublishInfo.html")},
        {"the folder's document first",
         {QStringLiteral("PublishInfo.html"), QStringLiteral("PublishInfo.Doc")},
         QStringLiteral("PublishInfo.Doc")},
    };
    for (const Case &c : cases) {
        for (const QString &name : c.files) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        desktop_.opened.clear();
        GlobalX::ClearRecordedMessages();
        QTest::mouseClick(help, Qt::LeftButton);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(desktop_.opened.isEmpty()) << c.name;
            ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << c.name;
            EXPECT_TRUE(Flat(GlobalX::RecordedMessages()[0].text).startsWith(QStringLiteral("Unable to open help: ")))
                << c.name;
            EXPECT_GT(Flat(GlobalX::RecordedMessages()[0].text).size(), 22) << "a reason follows";
            EXPECT_EQ(GlobalX::RecordedMessages()[0].Icon(), GlobalX::Msg::Critical) << c.name;
        } else {
            EXPECT_TRUE(ShownMessages().isEmpty()) << c.name;
            EXPECT_EQ(desktop_.opened, QStringList{folder.filePath(c.opened)}) << c.name;
        }
        EXPECT_TRUE(ToolWindow()->isVisible()) << c.name;
    }
    GlobalX::SetProgramFolderOverride(TestSupport::BinaryDir());
}

// The page the build ships beside the program is the one Help opens there.
TEST_F(ClosingAndHelp, TheShippedHelpPageLiesBesideTheProgram)
{
    EXPECT_TRUE(QFileInfo(GlobalX::WordPublisherFolder() + QStringLiteral("/PublishInfo.html")).isFile());
}

TEST_F(ClosingAndHelp, TheMainWindowClosingTakesTheToolWindowWithItWithoutAQuestion)
{
    PublishCard();
    if (HasFatalFailure())
        return;
    GlobalX::ClearRecordedMessages();
    // A window left open would be taken for a stray one and end the program here.
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(ToolWindow());
    EXPECT_EQ(statuses_, QList<int16_t>{1});
    EXPECT_FALSE(ShownMessages().contains(kQuestion));
}

} // namespace
} // namespace the_close_box_asks_and_help_says_why_it_cannot_open_gui_test
