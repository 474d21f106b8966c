// A new published file stamped from a template: a copy switched from template
// to document, its values filled in from the editor, its identifying
// variables, its title and its old variable fields converted, while the
// template stays as it was.
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/PublishedVariables.h"

#include "common/ProductIdentity.h"
#include "tests/common/PrintQString.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace PublishedFile;
using namespace WordPublisher;

namespace {

// GoogleTest builds this fixture anew for each test, so every test has its own folder, template
// and fake editor, and may spoil them freely.
struct NewDocument : ::testing::Test {
    QTemporaryDir folder;
    QString templatePath;
    QString newPath;
    // The template's bytes as first written, kept so that a test can show it unchanged byte for
    // byte.
    QByteArray templateBytes;
    FakeEditor editor;
    FieldValueTable values;

    NewDocument()
    {
        templatePath = folder.filePath(QStringLiteral("Recipe card.dotx"));
        newPath = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
        // DOCNAME stands here twice, as a control in the first paragraph and as an old DOCVARIABLE
        // field in the last. The second use is the one expected to become a reference to the
        // first.
        templateBytes = Package(
            Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("<DOCNAME>"), 1))
                + Paragraph(TextRun(QStringLiteral("Serve ")) + Control(QStringLiteral("SERVEWT"), QStringLiteral("<SERVEWT>"), 2))
                + Paragraph(TextRun(QStringLiteral("By ")) + SimpleField(QStringLiteral(" DOCVARIABLE DOCNAME \\* MERGEFORMAT "), QStringLiteral("x"))),
            {{QStringLiteral("$$NOTES"), QStringLiteral("Notes")}}, true);
        WriteFile(templatePath, templateBytes);
        editor.values = {{QStringLiteral("SERVEWT"), QStringLiteral("250")}};
        GlobalX::ClearRecordedMessages();
    }
};

TEST_F(NewDocument, IsADocumentWithTheValuesVariablesAndTitle)
{
    // The user's id ends up after the name in the title, giving "Pumpkin soup 17". The test of an
    // unsaved document sets no id and expects the bare name.
    editor.userId = QStringLiteral("17");
    const UpdateResult result = CreateNewDocument(templatePath, newPath, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();

    // The new file is read in two ways. Read shows the reference as the field that is stored,
    // while ReadPublished below shows it as a control with a RefTag and leaves no fields.
    const Docx::DocxPackage file = Read(ReadFileBytes(newPath));
    ASSERT_TRUE(file.IsRead());
    ASSERT_EQ(file.Body().Fields().size(), 1u) << "the second use of the name is a reference field";
    EXPECT_EQ(file.Body().Fields()[0].code, QStringLiteral(" REF DOCNAME \\h "));
    const Docx::DocxPackage package = ReadPublished(ReadFileBytes(newPath));
    EXPECT_FALSE(package.IsTemplate());
    EXPECT_EQ(package.Title(), QStringLiteral("Pumpkin soup 17"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("DOCID")), QStringLiteral("42"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("ISDIET")), QStringLiteral("False"));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
    EXPECT_FALSE(package.HasCustomProperty(QStringLiteral("$$NOTES")));

    const auto controls = Controls(package);
    // The template had two controls; the third is the converted field. The count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0], std::make_pair(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")));
    EXPECT_EQ(controls[1], std::make_pair(QStringLiteral("SERVEWT"), QStringLiteral("250")));
    EXPECT_EQ(controls[2], std::make_pair(RefTag(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup")));
    EXPECT_TRUE(package.Body().Fields().empty());

    EXPECT_EQ(ReadFileBytes(templatePath), templateBytes);
}

// Refusal does not mean that no file is made: the copy exists, is a document and has its title,
// but ISUPDATED stays "False" and its document id reads as -1.
TEST_F(NewDocument, OfANewProgramDocumentIsStampedButNotFilledIn)
{
    editor.unsaved = true;
    editor.id = 0;
    const UpdateResult result = CreateNewDocument(templatePath, newPath, editor, values);
    EXPECT_EQ(result.outcome, UpdateOutcome::Refused);
    EXPECT_EQ(ShownMessages(), QStringList{Flat(GlobalX::SubstituteProductName(
                                   QStringLiteral("Cannot update using a new Cibolux document.\r\nYou must save it first.")))});

    // Reading the file also proves that it was written in spite of the refused update.
    Docx::DocxPackage package;
    ASSERT_TRUE(package.ReadFile(newPath));
    EXPECT_FALSE(package.IsTemplate());
    EXPECT_EQ(package.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("False"));
    EXPECT_EQ(WorkDocID(package), -1);
    EXPECT_EQ(package.Title(), QStringLiteral("Pumpkin soup"));
}

TEST_F(NewDocument, IsNotMadeFromAFileThatIsNoWordDocument)
{
    // This overwrites the good template that the constructor wrote.
    ASSERT_TRUE(WriteFile(templatePath, "not a package"));
    EXPECT_EQ(CreateNewDocument(templatePath, newPath, editor, values).outcome, UpdateOutcome::Failed);
    const QStringList shown = ShownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Unable to create document: "))) << shown[0].toStdString();
    // A template that can't be read leaves nothing behind at the new path, and the editor's build
    // count stays at 0.
    EXPECT_FALSE(QFileInfo::exists(newPath));
    EXPECT_EQ(editor.builds, 0);
}

TEST_F(NewDocument, NeverTakesItsTemplatesPlace)
{
    // The same path is given as template and as new file. The call has to fail before it writes,
    // which the byte comparison below shows.
    EXPECT_EQ(CreateNewDocument(templatePath, templatePath, editor, values).outcome, UpdateOutcome::Failed);
    EXPECT_EQ(ReadFileBytes(templatePath), templateBytes);
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_TRUE(ShownMessages()[0].startsWith(QStringLiteral("Unable to create document: ")));
}

TEST_F(NewDocument, IsNotWrittenWhereAWordProcessorHoldsTheFile)
{
    // Two files set the scene: one already at the new path, and beside it a lock file named the
    // way LibreOffice does it, ".~lock." before the file's name and "#" after it. The outcome is
    // Locked rather than Failed, and the held file keeps its content.
    WriteFile(newPath, "held");
    WriteFile(folder.filePath(QStringLiteral(".~lock.Pumpkin soup.docx#")), "lock");
    EXPECT_EQ(CreateNewDocument(templatePath, newPath, editor, values).outcome, UpdateOutcome::Locked);
    EXPECT_EQ(ReadFileBytes(newPath), QByteArray("held"));
    EXPECT_EQ(editor.builds, 0);
}

} // namespace
