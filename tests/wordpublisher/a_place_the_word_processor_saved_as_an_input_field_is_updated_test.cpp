// The desktop's word processor, saving in its own format and back, turns each
// value's control into an input field inside the value's bookmark. Update
// finds every place by its bookmark all the same: it writes the value there as
// a control again, leaves the user's text round it, and keeps the second use of
// a name a reference. A place whose bookmark holds more than a value's text is
// named in one box after the file is written, and its references stay.
#include "PublishedFileFixture.h"

#include "tests/common/PrintQString.h"
#include "tests/docx/BookmarkPairs.h"
#include "tests/docx/PackageReader.h"

#include <gtest/gtest.h>

namespace a_place_the_word_processor_saved_as_an_input_field_is_updated_test {
namespace {

using namespace PublishedFile;
using namespace WordPublisher;

const std::vector<std::pair<QString, QString>> kPublished = PublishedVariables();

QString Run(const QString &part)
{
    return QStringLiteral("<w:r><w:rPr><w:rFonts w:ascii=\"Liberation Serif\"/></w:rPr>") + part + QStringLiteral("</w:r>");
}

// A value as the word processor writes it back from its own format: the
// bookmark round an input field whose result is the value's text.
QString InputFieldPlace(const QString &name, int id, const QString &shown)
{
    return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(id).arg(name) +
           Run(QStringLiteral("<w:fldChar w:fldCharType=\"begin\"></w:fldChar>")) +
           Run(QStringLiteral("<w:instrText xml:space=\"preserve\"> FILLIN &quot;&quot;</w:instrText>")) +
           Run(QStringLiteral("<w:fldChar w:fldCharType=\"separate\"/>")) +
           Run(shown.isEmpty() ? QString() : QStringLiteral("<w:t xml:space=\"preserve\">%1</w:t>").arg(shown)) +
           Run(QStringLiteral("<w:fldChar w:fldCharType=\"end\"/>")) +
           QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(id);
}

QStringList ParagraphTexts(const Docx::DocxPackage &package)
{
    QStringList texts;
    for (const Docx::ParagraphText &p : package.Body().Paragraphs())
        texts << p.text;
    return texts;
}

struct InputFieldPlaces : PublishedFileTest {
    Docx::DocxPackage File() const { return Read(ReadFileBytes(path)); }
    void ExpectWholeBookmarks() const
    {
        const QStringList faults =
            BookmarkPairs::Faults(PackageReader::Entries(ReadFileBytes(path)).at(QStringLiteral("word/document.xml")));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
    }
};

TEST_F(InputFieldPlaces, AnUpdateWritesEachValueInItsPlaceAndKeepsTheUsersText)
{
    ASSERT_TRUE(WriteFile(path, Package(Paragraph(TextRun(QStringLiteral("Title: ")) +
                                                  InputFieldPlace(QStringLiteral("DOCNAME"), 0, QStringLiteral("Old soup")) +
                                                  TextRun(QStringLiteral(" by me"))) +
                                        Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                  InputFieldPlace(QStringLiteral("SERVEWT"), 1, QStringLiteral("100")) +
                                                  TextRun(QStringLiteral(" g"))) +
                                        Paragraph(TextRun(QStringLiteral("Again: ")) +
                                                  ComplexField(QStringLiteral(" REF DOCNAME \\h "), QStringLiteral("Old soup"))) +
                                        Paragraph(TextRun(QStringLiteral("Note: ")) +
                                                  InputFieldPlace(QStringLiteral("NOTES"), 2, QString()) +
                                                  TextRun(QStringLiteral("."))),
                                        kPublished)));
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(result.rewritten, QStringList({QStringLiteral("DOCNAME"), QStringLiteral("SERVEWT"), QStringLiteral("NOTES")}));
    EXPECT_TRUE(result.unwritten.isEmpty()) << result.unwritten.join(u' ').toStdString();
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();

    const Docx::DocxPackage file = File();
    EXPECT_EQ(ParagraphTexts(file), QStringList({QStringLiteral("Title: Pumpkin soup by me"), QStringLiteral("Serve: 250 g"),
                                                 QStringLiteral("Again: Pumpkin soup"), QStringLiteral("Note: Serve hot.")}));
    EXPECT_EQ(FieldCodes(file), QStringList{QStringLiteral(" REF DOCNAME \\h ")})
        << "the input fields gave way to the values; the name's second use is still a reference";
    EXPECT_EQ(BookmarkText(file, QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup")) << "the title keeps the name's place";
    EXPECT_EQ(BookmarkText(file, QStringLiteral("SERVEWT")), QStringLiteral("250"));
    EXPECT_EQ(BookmarkText(file, QStringLiteral("NOTES")), QStringLiteral("Serve hot"));
    EXPECT_EQ(Controls(file), (std::vector<std::pair<QString, QString>>{{QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")},
                                                                        {QStringLiteral("SERVEWT"), QStringLiteral("250")},
                                                                        {QStringLiteral("NOTES"), QStringLiteral("Serve hot")}}))
        << "each value stands in its control again";
    ExpectWholeBookmarks();

    // A note emptied in the program leaves its place holding a blank, and
    // the place stays for the next note.
    editor.values[QStringLiteral("NOTES")] = QString();
    ASSERT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated);
    EXPECT_EQ(File().Body().Paragraphs().at(3).text, QStringLiteral("Note:  ."));
    editor.values[QStringLiteral("NOTES")] = QStringLiteral("Serve warm");
    ASSERT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated);
    EXPECT_EQ(File().Body().Paragraphs().at(3).text, QStringLiteral("Note: Serve warm."));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
}

// A bookmark over two paragraphs holds more than a value's text: the update
// writes every other value, names that place in one box, and leaves its
// bookmark and the reference to it as they were.
TEST_F(InputFieldPlaces, APlaceItCannotWriteIsNamedInOneBoxAndKeepsItsReference)
{
    ASSERT_TRUE(WriteFile(path, Package(Paragraph(InputFieldPlace(QStringLiteral("DOCNAME"), 0, QStringLiteral("Old soup"))) +
                                        Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                  QStringLiteral("<w:bookmarkStart w:id=\"1\" w:name=\"SERVEWT\"/>") +
                                                  TextRun(QStringLiteral("100"))) +
                                        Paragraph(TextRun(QStringLiteral("g")) + QStringLiteral("<w:bookmarkEnd w:id=\"1\"/>")) +
                                        Paragraph(TextRun(QStringLiteral("Again: ")) +
                                                  ComplexField(QStringLiteral(" REF SERVEWT \\h "), QStringLiteral("100"))),
                                        kPublished)));
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(result.unwritten, QStringList{QStringLiteral("SERVEWT")});
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(ShownMessages().at(0), Flat(UnwrittenPlacesMessage({QStringLiteral("SERVEWT")}, QStringLiteral("Pumpkin soup.docx"))));
    EXPECT_TRUE(ShownMessages().at(0).startsWith(QStringLiteral("These places could not be updated: SERVEWT.")))
        << ShownMessages().at(0).toStdString();
    EXPECT_EQ(GlobalX::RecordedMessages()[0].Icon(), GlobalX::Msg::Exclamation);

    const Docx::DocxPackage file = File();
    EXPECT_EQ(ParagraphTexts(file), QStringList({QStringLiteral("Pumpkin soup"), QStringLiteral("Serve: 100"),
                                                 QStringLiteral("g"), QStringLiteral("Again: 100")}));
    EXPECT_EQ(FieldCodes(file), QStringList{QStringLiteral(" REF SERVEWT \\h ")}) << "the reference is not made the value";
    bool kept = false;
    for (const Docx::Bookmark &b : file.Body().Bookmarks())
        kept = kept || (b.name == QLatin1String("SERVEWT") && b.start == Docx::TextPosition{1, 7} && b.end == Docx::TextPosition{2, 1});
    EXPECT_TRUE(kept) << "the place stays where the user left it";
    ExpectWholeBookmarks();
}

} // namespace
} // namespace a_place_the_word_processor_saved_as_an_input_field_is_updated_test
