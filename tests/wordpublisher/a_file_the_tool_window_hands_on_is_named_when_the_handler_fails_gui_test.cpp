// The desktop's own handler over every hand-over of the publisher: the
// published document after its Update (Tools > Publish with Microsoft Word
// hands nothing on), when the user asks to see it, and Help's page. A handler that fails (3, "no method available", where no
// program is set for the kind) gets the word that no handler gets, naming the
// file, which stays; one that opens the file gets none.
#include "ToolWindowFixture.h"

#include "DesktopHandler.h"

#include "common/ProgramFolders.h"

namespace a_file_the_tool_window_hands_on_is_named_when_the_handler_fails_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;
using TestSupport::DesktopHandler;

class ThePublishersHandOvers : public ToolWindowFixture, public ::testing::WithParamInterface<std::optional<int>> {
protected:
    // The boxes of one step once its hand-over has ended.
    QStringList Said()
    {
        EXPECT_TRUE(DesktopHandler::WaitForHandOvers());
        const QStringList shown = ShownMessages();
        GlobalX::ClearRecordedMessages();
        return shown;
    }
};

TEST_P(ThePublishersHandOvers, AFailingHandlerIsAnsweredAsNoHandlerAndAWorkingOneNeedsNoWord)
{
    DesktopHandler handler(GetParam());
    const bool opens = GetParam() == 0;
    const bool started = GetParam().has_value();
    GlobalX::ClearRecordedMessages();

    PublishEggCustard();
    if (HasFatalFailure())
        return;
    const QString document = answers_.savedAs;
    const QStringList noProgram{QStringLiteral("Saved as ") + document +
                                QStringLiteral("; no program is set to open .docx files.")};
    EXPECT_EQ(Said(), QStringList{}) << "publish";
    EXPECT_EQ(handler.Handed(), QStringList{}) << "publish";
    EXPECT_TRUE(QFileInfo(document).isFile());
    EXPECT_TRUE(ToolWindow()->isVisible());

    QPushButton *update = ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd"));
    ASSERT_TRUE(update && update->isEnabled());
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(Said(), opens ? QStringList{} : noProgram) << "update";
    EXPECT_EQ(handler.Handed(), started ? QStringList{document} : QStringList{}) << "update";
    EXPECT_TRUE(QFileInfo(document).isFile());

    QPushButton *view = ToolWindow()->findChild<QPushButton *>(QStringLiteral("ViewDocumentCmd"));
    ASSERT_TRUE(view && view->isEnabled());
    QTest::mouseClick(view, Qt::LeftButton);
    // Nothing was written for it: the box names the document the window shows.
    EXPECT_EQ(Said(), opens ? QStringList{}
                            : QStringList{QStringLiteral("Unable to open ") + document +
                                          QStringLiteral(": no program is set to open .docx files.")})
        << "view";
    EXPECT_EQ(handler.Handed(), started ? (QStringList{document, document}) : QStringList{}) << "view";
    EXPECT_TRUE(QFileInfo(document).isFile());

    QTemporaryDir folder;
    GlobalX::SetProgramFolderOverride(folder.path());
    const QString page = folder.filePath(QStringLiteral("PublishInfo.html"));
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("HelpCmd")), Qt::LeftButton);
    EXPECT_EQ(Said(), opens ? QStringList{}
                            : QStringList{QStringLiteral(
                                  "Unable to open help: no program could be found to open PublishInfo.html.")})
        << "help";
    EXPECT_EQ(handler.Handed().size(), started ? 3 : 0) << "help";
    if (started) {
        EXPECT_EQ(handler.Handed().value(2), page);
    }
    GlobalX::SetProgramFolderOverride(TestSupport::BinaryDir());
}

INSTANTIATE_TEST_SUITE_P(Handlers, ThePublishersHandOvers,
                         ::testing::Values(std::optional<int>(3), std::optional<int>(0), std::optional<int>()),
                         [](const ::testing::TestParamInfo<std::optional<int>> &info) {
                             return info.param ? "Exits" + std::to_string(*info.param) : std::string("None");
                         });

} // namespace
} // namespace a_file_the_tool_window_hands_on_is_named_when_the_handler_fails_gui_test
