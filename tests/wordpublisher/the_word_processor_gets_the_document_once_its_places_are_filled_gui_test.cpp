// The tool window's view is where the places go: Publish shows the new
// document there and hands nothing to the desktop, whose word processor would
// hold the file and refuse every field button. The desktop's handler gets the
// document after Update, with its places filled, and whenever the user asks
// with View in Word Processor; an update that left a place unwritten names it
// and hands nothing on.
#include "ToolWindowFixture.h"

#include "wordpublisher/DocumentUpdate.h"

#include "tests/common/PrintQString.h"

#include <QAction>
#include <QMenu>

namespace the_word_processor_gets_the_document_once_its_places_are_filled_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

class HandingOn : public ToolWindowFixture {
protected:
    // A recipe card to fill: a title, a serve and an ingredients line; the
    // serve's bookmark, when given, runs on into the next paragraph.
    QString WriteCard(bool serveOverTwoParagraphs = false)
    {
        const QString path = files_.filePath(QStringLiteral("Card.dotx"));
        const QString serve = serveOverTwoParagraphs
                                  ? Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                              QStringLiteral("<w:bookmarkStart w:id=\"1\" w:name=\"SERVEWT\"/>") +
                                              TextRun(QStringLiteral("<SERVEWT>"))) +
                                        Paragraph(TextRun(QStringLiteral("a serve")) + QStringLiteral("<w:bookmarkEnd w:id=\"1\"/>"))
                                  : Paragraph(TextRun(QStringLiteral("Serve: ")));
        EXPECT_TRUE(WriteFile(path, Package(Paragraph(TextRun(QStringLiteral("Title: "))) + serve +
                                                Paragraph(TextRun(QStringLiteral("Ingredients: "))),
                                            {}, true)));
        return path;
    }
    void Click(const QString &name)
    {
        auto *button = ToolWindow()->findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ChooseServeWeight()
    {
        auto *menu = ToolWindow()->findChild<QMenu *>(QStringLiteral("ServesMenu"));
        ASSERT_TRUE(menu);
        for (QAction *action : menu->actions())
            if (action->text() == QLatin1String("Serve Weight"))
                return action->trigger();
        FAIL() << "no Serve Weight";
    }
};

TEST_F(HandingOn, TheDesktopGetsTheDocumentOnlyAfterUpdateWithItsPlacesFilled)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    answers_.chosenTemplate = WriteCard();
    answers_.savedAs = files_.filePath(QStringLiteral("Card.docx"));
    Publish();
    ASSERT_TRUE(ToolWindow()) << ShownMessages().join(u'|').toStdString();
    EXPECT_TRUE(desktop_.opened.isEmpty()) << "Publish hands the empty document to no one";
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();

    // Three places, each written into the file as the view shows it; the
    // desktop still has nothing, so no word processor holds the file.
    ToolWindow()->SetCaret({0, 7});
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("DOCNAME")));
    ToolWindow()->SetCaret({1, 7});
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("SERVES")));
    ASSERT_NO_FATAL_FAILURE(ChooseServeWeight());
    ToolWindow()->SetCaret({2, 13});
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("INGREDIENTSTATEMENT")));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
    EXPECT_TRUE(desktop_.opened.isEmpty());

    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("UpdateCmd")));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
    ASSERT_EQ(desktop_.opened, QStringList{answers_.savedAs}) << "the updated document, once";
    const Docx::DocxPackage handed = Read(desktop_.contents.at(0));
    ASSERT_TRUE(handed.IsRead());
    const QString statement = ToolWindow()->FieldValues().Value(QStringLiteral("INGREDIENTSTATEMENT"));
    ASSERT_FALSE(statement.trimmed().isEmpty());
    ASSERT_FALSE(statement.contains(QStringLiteral("Unavailable")));
    const auto paragraphs = handed.Body().Paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].text, QStringLiteral("Title: Egg custard "));
    EXPECT_EQ(paragraphs[1].text, QStringLiteral("Serve: 60 g"));
    EXPECT_EQ(paragraphs[2].text, QStringLiteral("Ingredients: ") + statement + QStringLiteral(" "));
    EXPECT_EQ(BookmarkText(handed, QStringLiteral("DOCNAME")), QStringLiteral("Egg custard"));
    EXPECT_EQ(BookmarkText(handed, QStringLiteral("SERVEWT")), QStringLiteral("60"));
    EXPECT_EQ(BookmarkText(handed, QStringLiteral("INGREDIENTSTATEMENT")), statement);
    EXPECT_EQ(handed.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));

    // The user asks to see it again.
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("ViewDocumentCmd")));
    EXPECT_EQ(desktop_.opened, QStringList({answers_.savedAs, answers_.savedAs}));
    EXPECT_EQ(desktop_.contents.at(1), ReadFileBytes(answers_.savedAs)) << "handed on as it is, unchanged";
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
}

// View in Word Processor hands the file on as it is: without a program for
// it the box says so, naming the file (not just written); a file gone from its
// folder is named, and nothing is handed on.
TEST_F(HandingOn, TheViewCommandSaysWhyTheDocumentCannotBeSeen)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    const struct {
        const char *name;
        bool opens;
        bool removed;
        QString box; // "" for none
        int handed;
    } cases[] = {
        {"a program opens it", true, false, QString(), 1},
        {"no program is set", false, false,
         QStringLiteral("Unable to open ") + answers_.savedAs + QStringLiteral(": no program is set to open .docx files."), 1},
        {"the file is gone", true, true,
         QStringLiteral("Unable to open Egg custard.docx: the file is no longer in ") + files_.path() + QStringLiteral("."), 0},
    };
    for (const auto &c : cases) {
        desktop_.opened.clear();
        desktop_.opens = c.opens;
        if (c.removed) {
            ASSERT_TRUE(QFile::remove(answers_.savedAs));
        }
        GlobalX::ClearRecordedMessages();
        ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("ViewDocumentCmd"))) << c.name;
        EXPECT_EQ(desktop_.opened.size(), c.handed) << c.name;
        EXPECT_EQ(ShownMessages(), c.box.isEmpty() ? QStringList() : QStringList{c.box}) << c.name;
    }
}

// A place the update could not write: the box names it, at Publish and at
// each Update, and the file is not handed on as if it were current.
TEST_F(HandingOn, AnUpdateThatLeftAPlaceUnwrittenNamesItAndHandsNothingOn)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    answers_.chosenTemplate = WriteCard(true);
    answers_.savedAs = files_.filePath(QStringLiteral("Card.docx"));
    const QString box = Flat(WordPublisher::UnwrittenPlacesMessage({QStringLiteral("SERVEWT")}, QStringLiteral("Card.docx")));
    GlobalX::ClearRecordedMessages();
    Publish();
    ASSERT_TRUE(ToolWindow()) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(ShownMessages(), QStringList{box});

    ToolWindow()->SetCaret({0, 7});
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("DOCNAME")));
    GlobalX::ClearRecordedMessages();
    ASSERT_NO_FATAL_FAILURE(Click(QStringLiteral("UpdateCmd")));
    EXPECT_EQ(ShownMessages(), QStringList{box});
    EXPECT_TRUE(desktop_.opened.isEmpty()) << "a document with a place left unwritten is not handed on as current";
    EXPECT_EQ(Read(ReadFileBytes(answers_.savedAs)).Body().Paragraphs().at(0).text, QStringLiteral("Title: Egg custard "))
        << "the places it could write are written";
}

} // namespace
} // namespace the_word_processor_gets_the_document_once_its_places_are_filled_gui_test
