// The tool window stands over the program's own windows only while the
// program is in use: once the user is in another program (the word processor
// an update has just handed the document to) it is not kept on top, so that
// program's window can come over it, and it is on top again when the user comes
// back. Back from the word processor, its view shows the file as saved there,
// with the caret where it was, so a place chosen in it is the place in the file.
#include "ToolWindowFixture.h"

#include <QPlainTextEdit>
#include <QWindow>

namespace the_tool_window_gives_way_to_the_word_processor_and_shows_what_was_saved_there_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

bool KeptOnTop(QWidget *window)
{
    return window && window->windowHandle() && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// What the window system says when the user goes to another program and comes back.
void UserGoesToAnotherProgram()
{
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
}
void UserComesBack()
{
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
}

class ToolWindowBesideTheWordProcessor : public ToolWindowFixture {
protected:
    QPlainTextEdit *View() const { return ToolWindow()->findChild<QPlainTextEdit *>(QStringLiteral("DocumentView")); }
    // The published file as the word processor saves it with a line of the
    // user's own below the name, a moment later than the program wrote it.
    void SaveInTheWordProcessor(const QString &line)
    {
        Docx::DocxPackage published = Read(ReadFileBytes(answers_.savedAs));
        std::vector<std::pair<QString, QString>> variables;
        for (const QString &name : published.CustomPropertyNames())
            variables.emplace_back(name, published.CustomProperty(name));
        const QDateTime written = QFileInfo(answers_.savedAs).lastModified();
        ASSERT_TRUE(WriteFile(answers_.savedAs,
                              Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("Egg custard"), 1)) +
                                          Paragraph(TextRun(line)) +
                                          Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                    Control(QStringLiteral("SERVEWT"), QStringLiteral("60"), 2)),
                                      variables)));
        QFile file(answers_.savedAs);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written.addSecs(2), QFileDevice::FileModificationTime));
    }
};

TEST_F(ToolWindowBesideTheWordProcessor, GivesWayWhileTheUserIsInAnotherProgramAndIsOnTopAgainOnTheReturn)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(ToolWindow()->isVisible());
    ASSERT_TRUE(KeptOnTop(ToolWindow())) << "over the program's windows while the program is in use";
    for (int round = 0; round < 2; ++round) {
        UserGoesToAnotherProgram();
        EXPECT_FALSE(KeptOnTop(ToolWindow())) << "the word processor's window may come over it";
        EXPECT_TRUE(ToolWindow()->isVisible());
        UserComesBack();
        EXPECT_TRUE(KeptOnTop(ToolWindow())) << "over the program's windows again";
    }
}

TEST_F(ToolWindowBesideTheWordProcessor, BackFromTheWordProcessorItsViewShowsTheFileAsSavedThere)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    QPlainTextEdit *view = View();
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->toPlainText().contains(QStringLiteral("Whisk well")));
    ToolWindow()->SetCaret({0, 3});

    UserGoesToAnotherProgram();
    UserComesBack();
    EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("Whisk well"))) << "a file nobody changed is not read again";

    UserGoesToAnotherProgram();
    SaveInTheWordProcessor(QStringLiteral("Whisk well"));
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("Whisk well"))) << "read only once the user is back";
    UserComesBack();
    EXPECT_EQ(view->toPlainText().split(QLatin1Char('\n')).value(1), QStringLiteral("Whisk well"));
    EXPECT_EQ(ToolWindow()->Caret().paragraph, 0);
    EXPECT_EQ(ToolWindow()->Caret().offset, 3);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
}

} // namespace
} // namespace the_tool_window_gives_way_to_the_word_processor_and_shows_what_was_saved_there_gui_test
