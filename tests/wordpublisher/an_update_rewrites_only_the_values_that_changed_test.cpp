// Updating a published file from its program document: only a value whose
// text differs (not merely in case) is rewritten, a name the table lacks keeps
// its text, references follow their values; the checks that refuse an update
// (a master document, a new document, a declined switch, a word processor
// holding the file, a failing source) leave the file byte for byte as it was.
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/PublishedVariables.h"

#include "common/ProductIdentity.h"
#include "tests/common/PrintQString.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace PublishedFile;
using namespace WordPublisher;

namespace {

// Five controls, which the tests address by position: 0 the name, 1 a value that will differ (250
// against 300), 2 one that differs only in case, 3 a name the editor's table lacks, and 4 a
// reference to control 1.
const QString kPublishedBody =
    Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup"), 11))
    + Paragraph(TextRun(QStringLiteral("Serve ")) + Control(QStringLiteral("SERVEWT"), QStringLiteral("250"), 12)
                + TextRun(QStringLiteral(" g")))
    + Paragraph(Control(QStringLiteral("NOTES"), QStringLiteral("SERVE HOT"), 13))
    + Paragraph(Control(QStringLiteral("A_EAR_208"), QStringLiteral("kept from before"), 14))
    + Paragraph(Control(RefTag(QStringLiteral("SERVEWT")), QStringLiteral("250"), 15));

// DOCID stands first, and the tests that need a file of another document overwrite it by position.
const std::vector<std::pair<QString, QString>> kPublishedProperties = {
    {QStringLiteral("DOCID"), QStringLiteral("42")},
    {QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")},
    {QStringLiteral("ISDIET"), QStringLiteral("False")},
    {QStringLiteral("ISUPDATED"), QStringLiteral("True")},
};

// Puts an expected message through the product name substitution and Flat, so that it can be
// compared with the messages recorded from the program.
QString Shown(const QString &message)
{
    return Flat(GlobalX::SubstituteProductName(message));
}

// One file in its own folder with an editor and a value table. It is apart from the test fixture
// so that a test with many cases can make a new one for each, with no file, message or count left
// over from the case before.
struct Scene {
    QTemporaryDir folder;
    QString path;
    FakeEditor editor;
    FieldValueTable values;

    Scene()
    {
        path = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
        // SERVEWT differs from the 250 in the file; NOTES differs from it only in case. No entry
        // is given for A_EAR_208.
        editor.values = {{QStringLiteral("SERVEWT"), QStringLiteral("300")}, {QStringLiteral("NOTES"), QStringLiteral("Serve hot")}};
        GlobalX::ClearRecordedMessages();
    }
    // Writes the file and returns the bytes written, which a test can compare with the file after
    // an update that must not touch it.
    QByteArray Publish(const QString &body = kPublishedBody,
                       const std::vector<std::pair<QString, QString>> &properties = kPublishedProperties,
                       bool isTemplate = false)
    {
        const QByteArray bytes = Package(body, properties, isTemplate);
        EXPECT_TRUE(WriteFile(path, bytes));
        return bytes;
    }
    // As the publisher reads it, references as controls.
    Docx::DocxPackage Reread() const { return ReadPublished(ReadFileBytes(path)); }
};

// Takes its members from Scene, so the tests below use path, editor and values directly.
struct Updating : ::testing::Test, Scene {};

TEST_F(Updating, OnlyTheValueThatChangedIsRewrittenAndItsReferencesFollow)
{
    Publish();
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    // The value is named once. The reference to it changes as well, but is not listed apart.
    EXPECT_EQ(result.rewritten, QStringList{QStringLiteral("SERVEWT")});

    const Docx::DocxPackage package = Reread();
    const auto controls = Controls(package);
    ASSERT_EQ(controls.size(), 5u);
    EXPECT_EQ(controls[0].second, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(controls[1].second, QStringLiteral("300"));
    EXPECT_EQ(controls[2].second, QStringLiteral("SERVE HOT")) << "equal but for case: not rewritten";
    EXPECT_EQ(controls[3].second, QStringLiteral("kept from before")) << "a name the table lacks keeps its text";
    // The reference held 250 like its value; if it were left behind, the document would show two
    // different weights.
    EXPECT_EQ(controls[4].second, QStringLiteral("300"));
    // The text around the control, "Serve " and " g", must stay in place when the control between
    // them is rewritten.
    EXPECT_EQ(package.Body().Paragraphs().at(1).text, QStringLiteral("Serve 300 g"));
    EXPECT_EQ(package.Title(), QStringLiteral("Pumpkin soup"));
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(Updating, AValueOfSeveralLinesThatDidNotChangeIsNotRewritten)
{
    // The method's lines were placed as line breaks; the table holds them as CRs.
    Publish(Paragraph(QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"METHOD\"/><w:id w:val=\"5\"/><w:text w:multiLine=\"1\"/></w:sdtPr>"
                                     "<w:sdtContent><w:r><w:t>Simmer</w:t><w:br/><w:t>Blend</w:t></w:r>"
                                     "<w:r><w:rPr><w:b/></w:rPr><w:br/><w:t>Serve hot</w:t></w:r></w:sdtContent></w:sdt>")));
    // One break is written as a CR and the other as CR LF, while the file has a line break element
    // for both. Each form must count as one break, or the value would look changed at every
    // update.
    editor.values = {{QStringLiteral("METHOD"), QStringLiteral("Simmer\rBlend\r\nServe hot")}};
    const QByteArray before = ReadFileBytes(path);
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated);
    EXPECT_TRUE(result.rewritten.isEmpty()) << result.rewritten.join(u',').toStdString();
    // The bold run would be lost if the control's content were replaced, so this shows that the
    // text was left alone and not rewritten with the same words.
    EXPECT_TRUE(Reread().PartBytes(QStringLiteral("word/document.xml")).contains("<w:b/>")) << "the user's bold line stays";
    // An update with no rewritten value still saves the file, so its bytes differ even though the
    // visible text does not.
    EXPECT_NE(ReadFileBytes(path), before) << "the variables are written all the same";
}

TEST_F(Updating, ANeverPublishedFileIsPublishedAndMarked)
{
    // No custom properties at all: nothing ties the file to a program document, so the update
    // publishes it from the one the editor has open.
    Publish(Paragraph(Control(QStringLiteral("SERVEWT"), QStringLiteral("?"), 3)), {});
    // Set before the update because the title is made during it, from the document's name and this
    // id.
    editor.userId = QStringLiteral("17");
    ASSERT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated);

    const Docx::DocxPackage package = Reread();
    // 42 is the id of the document open in the editor, now written to the file so that later
    // updates find it.
    EXPECT_EQ(package.CustomProperty(QStringLiteral("DOCID")), QStringLiteral("42"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("ISDIET")), QStringLiteral("False"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
    EXPECT_EQ(package.Title(), QStringLiteral("Pumpkin soup 17"));
    EXPECT_EQ(Controls(package).at(0).second, QStringLiteral("300"));
}

TEST_F(Updating, AFileOfAnotherProgramDocumentHasTheEditorSwitchToItFirst)
{
    auto properties = kPublishedProperties;
    // The editor has document 42 open, so a DOCID of 7 makes the update ask for a switch first.
    properties[0].second = QStringLiteral("7");
    Publish(kPublishedBody, properties);
    // Lets the request for document 7 succeed; without this entry the switch would count as
    // declined.
    editor.openable = {{7, QStringLiteral("Lentil soup")}};

    ASSERT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated);
    EXPECT_EQ(editor.raised, (std::vector<std::pair<int16_t, int32_t>>{{2, 7}}));
    const Docx::DocxPackage package = Reread();
    // The name comes from document 7, which shows that the values were built after the switch and
    // not before it.
    EXPECT_EQ(Controls(package).at(0).second, QStringLiteral("Lentil soup"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("DOCID")), QStringLiteral("7"));
}

TEST_F(Updating, ANewUnsavedDocumentIsSwitchedToTheFilesDocumentNotRefused)
{
    auto properties = kPublishedProperties;
    properties[0].second = QStringLiteral("7");
    Publish(kPublishedBody, properties);
    // An unsaved document with id 0 would be refused as a source for a file that names no
    // document. This file names document 7, so the switch has to come before that check.
    editor.id = 0;
    editor.unsaved = true;
    editor.openable = {{7, QStringLiteral("Lentil soup")}};

    EXPECT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated);
    EXPECT_EQ(editor.id, 7);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
}

TEST_F(Updating, EveryRefusalSaysWhyAndLeavesTheFileAsItWas)
{
    // A way to prepare a scene, and what the update must then return, show and ask of the editor.
    struct Case {
        const char *what;
        // Prepares the scene and returns the file's bytes, to be compared after the update.
        std::function<QByteArray(Scene &)> arrange;
        UpdateOutcome outcome;
        QString message;
        // How often the editor was asked to build its values. Zero means that the refusal came
        // before that; only the failing source gets as far as one.
        int builds;
    };
    // A copy of the usual properties with another DOCID. The case that uses it captures this
    // lambda by value.
    auto withDocId = [](const QString &id) {
        auto properties = kPublishedProperties;
        properties[0].second = id;
        return properties;
    };
    const Case cases[] = {
        {"a master document",
         [](Scene &t) { return t.Publish(kPublishedBody + Paragraph(QString()) + SubDocument()); },
         UpdateOutcome::Refused, QStringLiteral("Cannot update a master document."), 0},
        {"a new program document and a file never updated",
         [](Scene &t) {
             // Both are needed for the refusal: a new document in the editor, and a file without
             // DOCID that gives nothing to switch to.
             t.editor.unsaved = true;
             t.editor.id = 0;
             return t.Publish(kPublishedBody, {});
         },
         UpdateOutcome::Refused,
         QStringLiteral("Cannot update using a new Cibolux document.\r\nYou must save it first."), 0},
        {"the switch to the file's program document declined",
         [withDocId](Scene &t) { return t.Publish(kPublishedBody, withDocId(QStringLiteral("7"))); },
         UpdateOutcome::Refused, QStringLiteral("Document could not be updated."), 0},
        {"a failing source",
         [](Scene &t) {
             // The editor's reason must reach the user after the program's own words, and a
             // failure at this point must still leave the file unwritten.
             t.editor.failure = QStringLiteral("The database is closed.");
             return t.Publish();
         },
         UpdateOutcome::Failed, QStringLiteral("Unable to update document: The database is closed."), 1},
        {"a word processor's lock file",
         [](Scene &t) {
             // The lock file's name has "~$" in place of the first two letters: "Pumpkin
             // soup.docx" becomes "~$mpkin soup.docx".
             WriteFile(t.folder.filePath(QStringLiteral("~$mpkin soup.docx")), "lock");
             return t.Publish();
         },
         UpdateOutcome::Locked, QString(), 0},
        {"another word processor's lock file",
         [](Scene &t) {
             // The other form keeps the whole file name, between ".~lock." and "#".
             WriteFile(t.folder.filePath(QStringLiteral(".~lock.Pumpkin soup.docx#")), "lock");
             return t.Publish();
         },
         UpdateOutcome::Locked, QString(), 0},
    };
    for (const Case &c : cases) {
        // Its constructor also clears the recorded messages, so each case sees only its own.
        Scene t;
        const QByteArray before = c.arrange(t);
        const UpdateResult result = UpdateDocument(t.path, t.editor, t.values);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        // A refusal for a lock names the document.
        const QString message = c.outcome == UpdateOutcome::Locked ? Docx::OpenInAnotherProgramMessage(t.path) : c.message;
        // Compares the whole list, so a refusal that was silent or shown twice fails here.
        EXPECT_EQ(ShownMessages(), QStringList{Shown(message)}) << c.what;
        EXPECT_EQ(ReadFileBytes(t.path), before) << c.what;
        EXPECT_EQ(t.editor.builds, c.builds) << c.what;
        EXPECT_LE(t.editor.raised.size(), 1u) << c.what << ": the update asks for its document once";
    }
}

// A file or folder this user may only read: the update is refused before the
// editor is asked for anything, in a sentence that names the file and says
// what lets the update go on, and the file stays as it was.
TEST_F(Updating, AFileOrFolderTheUserMayOnlyReadIsRefusedSayingWhatLetsItGoOn)
{
    // The two ways in which writing can be barred. In the first the folder is writable and the
    // file is not; in the second it is the other way round, which still stops the update because
    // the new copy is saved in the folder.
    const struct Case {
        const char *what;
        QFile::Permissions file;
        QFile::Permissions folder;
        QString reason;
    } cases[] = {
        {"a file the user may only read", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther,
         QStringLiteral("the file's permissions let you only read it. Give yourself the right to write it")},
        {"a folder the user may only read in", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther,
         QStringLiteral("its folder's permissions let you only read in it, and a change is saved as a new copy of the "
                        "file there. Give yourself the right to write in the folder")},
    };
    for (const Case &c : cases) {
        Scene t;
        // A folder inside the temporary one, so that its permissions can be taken away without
        // touching those of the folder that has to be removed at the end.
        const QString folder = QDir(t.folder.path()).filePath(QStringLiteral("moved"));
        ASSERT_TRUE(QDir().mkpath(folder));
        t.path = QDir(folder).filePath(QStringLiteral("Diet day.docx"));
        // Written before the permissions are changed, since Publish itself needs to write here.
        const QByteArray before = t.Publish();
        ASSERT_TRUE(QFile::setPermissions(t.path, c.file));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        const QString expected = QStringLiteral("Unable to update document: Diet day.docx in ") + folder +
                                 QStringLiteral(" cannot be changed: ") + c.reason +
                                 QStringLiteral(", or save a copy of the document in a folder of your own from the "
                                                "word processor and open that copy here, then try again.");
        // Gives its result as 0 or 1 and prints the details, so that it can be used in the same
        // way when called directly and when run through RunWithoutRightsIn.
        const auto attempt = [&] {
            GlobalX::ClearRecordedMessages();
            const UpdateResult result = UpdateDocument(t.path, t.editor, t.values);
            const QStringList shown = ShownMessages();
            // All four must hold: the outcome, the exact sentence, no values built and no document
            // asked for.
            if (result.outcome != UpdateOutcome::Failed || shown != QStringList{Shown(expected)} ||
                t.editor.builds != 0 || !t.editor.raised.empty()) {
                std::fprintf(stderr, "%s: %s\n", c.what, qPrintable(shown.join(QLatin1Char('|'))));
                return 1;
            }
            return 0;
        };
        // The administrator may write anything: the user's part is played by an account without rights.
        const int code = ::geteuid() == 0 ? TestSupport::RunWithoutRightsIn(folder, attempt) : attempt();
        EXPECT_EQ(code, 0) << c.what;
        // Gives the folder back to its owner, so that the file can be read on the next line and
        // the temporary folder removed afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(ReadFileBytes(t.path), before) << c.what;
    }
}

TEST_F(Updating, AFileThatIsNoWordDocumentSaysWhyAndStaysAsItWas)
{
    ASSERT_TRUE(WriteFile(path, "not a package"));
    EXPECT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Failed);
    const QStringList shown = ShownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Unable to update document: "))) << shown[0].toStdString();
    // The prefix alone would also pass the check above; a longer text means that a reason was
    // added to it.
    EXPECT_GT(shown[0].size(), QStringLiteral("Unable to update document: ").size()) << "the reason follows";
    EXPECT_EQ(ReadFileBytes(path), QByteArray("not a package"));
    EXPECT_EQ(editor.builds, 0);
}

TEST_F(Updating, AFileThatNamesNoDocumentCannotBeFound)
{
    // A DOCID of one blank counts as no id, so no request may be made for it. The name in the
    // message is the file's DOCNAME.
    const Docx::DocxPackage package = Read(Package(kPublishedBody, {{QStringLiteral("DOCID"), QStringLiteral(" ")},
                                                                    {QStringLiteral("DOCNAME"), QStringLiteral("Lemon cake")}}));
    OpenSourceDocument(package, editor);
    EXPECT_TRUE(editor.raised.empty());
    EXPECT_EQ(ShownMessages(), QStringList{Shown(QStringLiteral("Cannot find Lemon cake.\r\nIt was never saved."))});
}

TEST_F(Updating, ATemplatesPlaceholdersAreRewrittenOnceAndTheUpdateEnds)
{
    // The last argument makes the file a template, where a rewritten control shows its name in
    // angle brackets instead of the value.
    Publish(kPublishedBody, kPublishedProperties, true);
    const UpdateResult result = UpdateDocument(path, editor, values);
    // The placeholder does not equal the value 300 either, so an update that went on until the
    // texts matched would not come to an end.
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated);
    EXPECT_EQ(result.rewritten, QStringList{QStringLiteral("SERVEWT")}) << "only a text that differs from its value";
    const auto controls = Controls(Reread());
    // The value and its reference both show the placeholder of the value's name, not that of the
    // reference's tag.
    EXPECT_EQ(controls.at(1).second, QStringLiteral("<SERVEWT>"));
    EXPECT_EQ(controls.at(4).second, QStringLiteral("<SERVEWT>"));
}

TEST(UpdatingCaption, NamesTheDocumentOnceHoweverOftenItIsUpdated)
{
    // The caption before the update and the one expected after it for the document "Pumpkin soup".
    struct Case {
        const char *caption;
        const char *shown;
    } const cases[] = {
        {"Soup.docx", "Soup.docx  [Pumpkin soup]"},
        {"Soup.docx  [Lentil soup]", "Soup.docx  [Pumpkin soup]"},
        {"Soup.docx  [A]  [B]", "Soup.docx  [Pumpkin soup]"},
        {"", "  [Pumpkin soup]"},
    };
    // A name from an earlier update is replaced, not followed by another, and with two of them
    // both go. An empty caption still gets the two blanks before the bracket.
    for (const Case &c : cases)
        EXPECT_EQ(UpdatingCaption(QString::fromLatin1(c.caption), QStringLiteral("Pumpkin soup")),
                  QString::fromLatin1(c.shown))
            << c.caption;
}

TEST(DocumentTitle, IsTheNameAndTheUserIdWhenThereIsOne)
{
    // Without a user id the title is the bare name, with no blank after it.
    EXPECT_EQ(DocumentTitle(QStringLiteral("Pumpkin soup"), QString()), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(DocumentTitle(QStringLiteral("Pumpkin soup"), QStringLiteral("17")), QStringLiteral("Pumpkin soup 17"));
}

} // namespace
