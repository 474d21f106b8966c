// A published document the user moved away, then worked on in the tool
// window: Update, a field button and View each name the file and the folder it
// was in, and nothing is handed on. A file in Writer's own format (.odt) given
// to Open… is named as an OpenDocument file with the way to make a Word
// document of it, whether made by code or saved by Writer itself.
#include "ToolWindowFixture.h"

#include "WordProcessorRun.h"

#include "ZipBytes.h"

#include <QDir>

namespace a_moved_document_or_one_in_writers_format_is_named_with_what_to_do_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

// This is the part of the message after the file's name, and the test compares the whole message,
// so it must match the program's wording to the letter.
const QString kOpenDocumentAdvice =
    QStringLiteral("The file is an OpenDocument file, not a Word document. Writer's File > Save As with the file type "
                   "Word 2007\u2013365 (.docx) makes one the publisher can update.");

class WorkOnAFile : public ToolWindowFixture {
protected:
    // The button is found by its object name and must be enabled, since a click on a disabled
    // button does nothing and would show up only as a missing message. A failed ASSERT returns
    // from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void ClickCommand(const QString &name)
    {
        QPushButton *button = ToolWindow()->findChild<QPushButton *>(name);
        ASSERT_TRUE(button && button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(WorkOnAFile, MovedAwayIsNamedWithTheFolderItWasIn)
{
    PublishEggCustard();
    // A fatal failure in a called function ends only that function, so the test has to stop itself
    // here.
    if (HasFatalFailure())
        return;
    const QString folder = files_.path();
    const QString elsewhere = files_.filePath(QStringLiteral("elsewhere/Egg custard.docx"));
    // QFile::rename makes no folders, so the target's folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
    // Only the file moves: answers_.savedAs still holds the old path, which the checks below rely
    // on.
    ASSERT_TRUE(QFile::rename(answers_.savedAs, elsewhere));
    // Update and the field button share this ending, for example "Egg custard.docx is no longer in
    // /tmp/x." View words its message differently, so its case spells it out in full.
    const QString gone = QStringLiteral("Egg custard.docx is no longer in ") + folder + QLatin1Char('.');
    const struct {
        QString button;
        QString said;
    } cases[] = {
        {QStringLiteral("UpdateCmd"), QStringLiteral("Unable to update document: ") + gone},
        {QStringLiteral("DOCNAME"), QStringLiteral("Unable to place DOCNAME: ") + gone},
        {QStringLiteral("ViewDocumentCmd"),
         QStringLiteral("Unable to open Egg custard.docx: the file is no longer in ") + folder + QLatin1Char('.')},
    };
    for (const auto &c : cases) {
        // Both records are emptied before each click, or the second case would also see the first
        // one's message.
        desktop_.opened.clear();
        GlobalX::ClearRecordedMessages();
        ASSERT_NO_FATAL_FAILURE(ClickCommand(c.button));
        EXPECT_EQ(ShownMessages(), QStringList{c.said}) << c.button.toStdString();
        EXPECT_EQ(desktop_.opened, QStringList{}) << c.button.toStdString() << ": nothing is handed on";
        EXPECT_FALSE(QFileInfo::exists(answers_.savedAs)) << "no file is made up in its place";
        // The window still works on the old path after each command, so the next case starts from
        // the same state.
        EXPECT_EQ(ToolWindow()->WorkingFile(), answers_.savedAs);
    }
}

TEST_F(WorkOnAFile, InWritersOwnFormatIsNamedWithHowToMakeAWordDocumentOfIt)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    const QString made = files_.filePath(QStringLiteral("Made.odt"));
    {
        const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                   "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
                                   "office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                                   "<office:body><office:text><text:p>Egg custard</text:p></office:text></office:body>"
                                   "</office:document-content>";
        // The inner block closes the file at its end, so its bytes are on disk before the window
        // opens it.
        QFile file(made);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TestZip::Zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                 {QStringLiteral("content.xml"), content},
                                 {QStringLiteral("META-INF/manifest.xml"), "<manifest:manifest/>"}}));
    }
    // The file made by code is in the list from the start, so the loop below has something to
    // check even where no word processor is installed.
    QStringList files{made};
    QTemporaryDir profile;
    if (!WordProcessorRun::Program().isEmpty()) {
        QString failure;
        const QString saved = WordProcessorRun::WordProcessor(profile.path())
                                  .Convert(answers_.savedAs, QStringLiteral("odt"), QStringLiteral(".odt"),
                                           files_.filePath(QStringLiteral("by Writer")), &failure);
        ASSERT_FALSE(saved.isEmpty()) << failure.toStdString();
        files << saved;
    }
    for (const QString &odt : files) {
        // The answer has to be in place before the click, which opens this file. For Made.odt the
        // message then begins "Unable to open Made.odt: " and goes on with the advice.
        answers_.opened = odt;
        GlobalX::ClearRecordedMessages();
        ASSERT_NO_FATAL_FAILURE(ClickCommand(QStringLiteral("OpenCmd")));
        EXPECT_EQ(ShownMessages(),
                  QStringList{QStringLiteral("Unable to open ") + QFileInfo(odt).fileName() + QStringLiteral(": ") +
                              kOpenDocumentAdvice})
            << odt.toStdString();
        EXPECT_EQ(ToolWindow()->WorkingFile(), answers_.savedAs) << "the published document stays the one worked on";
    }
}

} // namespace
} // namespace a_moved_document_or_one_in_writers_format_is_named_with_what_to_do_gui_test
