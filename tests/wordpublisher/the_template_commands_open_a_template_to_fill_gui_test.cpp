// The main window's two template commands: Create Word Template makes an
// empty template where the user says, Modify Word Template takes the one the
// user chooses; either shows the tool window on it without putting the main
// window aside, and a cancelled dialog leaves no window behind. In a template
// a field button writes the value's name between "<" and ">".
#include "ToolWindowFixture.h"

#include <QPlainTextEdit>

namespace the_template_commands_open_a_template_to_fill_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

class TemplateCommands : public ToolWindowFixture {};

TEST_F(TemplateCommands, EachShowsTheToolWindowOnItsTemplateAndCancelLeavesNoWindow)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    const QString card = WriteRecipeCard();
    const QString fresh = files_.filePath(QStringLiteral("Fresh.dotx"));
    struct Case {
        const char *name;
        const char *command;
        QString answer;
        QString working; // "" when no window is to stay
    } cases[] = {
        {"create, cancelled", "PublishCreateWordTemplateCmd", QString(), QString()},
        {"modify, cancelled", "PublishOpenWordTemplateCmd", QString(), QString()},
        {"create", "PublishCreateWordTemplateCmd", fresh, fresh},
        {"modify", "PublishOpenWordTemplateCmd", card, card},
    };
    for (const Case &c : cases) {
        statuses_.clear();
        answers_.savedAs = c.answer;
        answers_.opened = c.answer;
        Command(QLatin1String(c.command))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(statuses_.isEmpty()) << c.name << ": the main window is not put aside";
        EXPECT_FALSE(window_->isMinimized()) << c.name;
        if (c.working.isEmpty()) {
            EXPECT_FALSE(ToolWindow()) << c.name;
            continue;
        }
        ASSERT_TRUE(ToolWindow()) << c.name << ShownMessages().join(u'|').toStdString();
        EXPECT_TRUE(ToolWindow()->isVisible()) << c.name;
        EXPECT_EQ(ToolWindow()->WorkingFile(), c.working) << c.name;
        Docx::DocxPackage shown;
        ASSERT_TRUE(shown.ReadFile(c.working)) << c.name;
        EXPECT_TRUE(shown.IsTemplate()) << c.name;
        EXPECT_TRUE(desktop_.opened.contains(c.working)) << c.name;
        ToolWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TemplateCommands, InATemplateTheNotesButtonWritesTheNameOfTheValue)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    answers_.savedAs = files_.filePath(QStringLiteral("Notes.dotx"));
    Command(QStringLiteral("PublishCreateWordTemplateCmd"))->trigger();
    ASSERT_TRUE(ToolWindow());
    QPushButton *notes = FieldButton(QStringLiteral("NOTES"));
    ASSERT_TRUE(notes);
    ASSERT_TRUE(notes->isEnabled());
    ToolWindow()->SetCaret({0, 0});
    QTest::mouseClick(notes, Qt::LeftButton);
    const Docx::DocxPackage filled = Read(ReadFileBytes(answers_.savedAs));
    EXPECT_TRUE(filled.IsTemplate());
    EXPECT_EQ(Controls(filled), (std::vector<std::pair<QString, QString>>{{QStringLiteral("NOTES"), QStringLiteral("<NOTES>")}}));
    EXPECT_EQ(ToolWindow()->findChild<QPlainTextEdit *>(QStringLiteral("DocumentView"))->toPlainText(),
              QStringLiteral("<NOTES> "));
    EXPECT_EQ(ToolWindow()->Caret(), (Docx::TextPosition{0, 8})) << "the caret follows the value and its blank";
}

} // namespace
} // namespace the_template_commands_open_a_template_to_fill_gui_test
