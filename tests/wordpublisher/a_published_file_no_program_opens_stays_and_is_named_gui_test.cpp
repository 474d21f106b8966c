// A desktop with no program set for the word processor's files: publishing,
// updating and making a template still leave the file where the user saved
// it, and the box names it and its kind once the file is handed on (at Update,
// not at Publish); a template that was already there is only said to have no
// program.
#include "ToolWindowFixture.h"

namespace a_published_file_no_program_opens_stays_and_is_named_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

class NoProgramOpensIt : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        desktop_.opens = false;
    }
    void ExpectOnlyBox(const QString &text, const char *what)
    {
        EXPECT_EQ(ShownMessages(), QStringList{text}) << what;
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << what;
        EXPECT_EQ(GlobalX::RecordedMessages()[0].Icon(), GlobalX::Msg::Information) << what;
    }
};

TEST_F(NoProgramOpensIt, ThePublishedDocumentAndItsUpdateStayAndAreNamed)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    const QString saved = QStringLiteral("Saved as ") + answers_.savedAs +
                          QStringLiteral("; no program is set to open .docx files.");
    EXPECT_TRUE(desktop_.opened.isEmpty()) << "publishing hands nothing on";
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo(answers_.savedAs).isFile());
    EXPECT_TRUE(ToolWindow()->isVisible());
    EXPECT_EQ(ToolWindow()->WorkingFile(), answers_.savedAs);

    GlobalX::ClearRecordedMessages();
    QPushButton *update = ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd"));
    ASSERT_TRUE(update && update->isEnabled());
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(desktop_.opened, QStringList{answers_.savedAs}) << "the desktop was asked";
    ExpectOnlyBox(saved, "update");
    EXPECT_TRUE(QFileInfo(answers_.savedAs).isFile());
}

TEST_F(NoProgramOpensIt, ANewTemplateIsNamedAndAChosenOneOnlyLacksItsProgram)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    const QString card = WriteRecipeCard();
    const QString fresh = files_.filePath(QStringLiteral("Fresh.dotx"));
    const struct {
        const char *command;
        QString answer;
        QString box;
    } cases[] = {
        {"PublishCreateWordTemplateCmd", fresh,
         QStringLiteral("Saved as ") + fresh + QStringLiteral("; no program is set to open .dotx files.")},
        {"PublishOpenWordTemplateCmd", card,
         QStringLiteral("Unable to open ") + card + QStringLiteral(": no program is set to open .dotx files.")},
    };
    for (const auto &c : cases) {
        answers_.savedAs = c.answer;
        answers_.opened = c.answer;
        GlobalX::ClearRecordedMessages();
        Command(QLatin1String(c.command))->trigger();
        ASSERT_TRUE(ToolWindow()) << c.command;
        ExpectOnlyBox(c.box, c.command);
        EXPECT_TRUE(QFileInfo(c.answer).isFile()) << c.command;
        EXPECT_EQ(ToolWindow()->WorkingFile(), c.answer) << c.command;
        ToolWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace a_published_file_no_program_opens_stays_and_is_named_gui_test
