// A Word document read and written back: every part still parses, parts the
// program does not understand (an image) come out byte for byte, an untouched
// package comes out part for part as it went in, and a change to one value
// leaves the rest of the body's XML, unknown elements and attributes included,
// as it was.
#include "docx/DocxPackage.h"
#include "PackageReader.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Docx;

namespace a_changed_document_keeps_every_part_it_did_not_touch_test {
namespace {

// A paragraph with attributes and elements of a later Word, a value control,
// a table and a drawing's alternate content: things the model must carry.
const QString KeptParagraph = QStringLiteral(
    "<w:p w14:paraId=\"1A2B3C4D\" w:rsidR=\"00AB12CD\"><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>"
    "<w:r><w:rPr><w:b/></w:rPr><w:t>Lemon &amp; lime</w:t></w:r>"
    "<w14:unknownThing w14:val=\"x\"><w:r><w:t>inside</w:t></w:r></w14:unknownThing>"
    "<!-- a comment --><w:proofErr w:type=\"spellStart\"/>"
    "<w:r><w:t xml:space='preserve'>a<![CDATA[<b> & ]]>c &#233; &#x41;</w:t></w:r><?cx a note?>\n  <w:r ></w:r></w:p>");
// The content control is tagged DOCNAME, has id 100 and holds an italic run. The tests find it by
// that tag and replace its text, while the "Name: " run in front lies outside the control and has
// to stay.
const QString ValueParagraph = QStringLiteral(
    "<w:p><w:r><w:t xml:space=\"preserve\">Name: </w:t></w:r>"
    "<w:sdt><w:sdtPr><w:tag w:val=\"DOCNAME\"/><w:id w:val=\"100\"/><w:text/></w:sdtPr>"
    "<w:sdtContent><w:r><w:rPr><w:i/></w:rPr><w:t>Old name</w:t></w:r></w:sdtContent></w:sdt></w:p>");
// The test that changes a value looks for this whole string in the written XML, so a writer that
// reordered attributes, added white space or closed an empty element in another way would fail it.
const QString TableXML = QStringLiteral(
    "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid>"
    "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr>"
    "</w:tbl>");
// The r:embed attribute points to a relationship by its id, so a drawing like this one keeps its
// picture only while both the id and the relationship entry survive the write.
const QString DrawingParagraph = QStringLiteral(
    "<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"w14\"><w:drawing><w14:thing r:embed=\"rId7\"/>"
    "</w:drawing></mc:Choice><mc:Fallback><w:pict/></mc:Fallback></mc:AlternateContent></w:r></w:p>");

// The package is built anew on each call. Tests that call this more than once compare one result
// with another, so they rely on the same parts coming out each time. KeptParagraph comes first in
// the body and is therefore paragraph 0.
QByteArray Sample()
{
    return WordFixture::Package(KeptParagraph + ValueParagraph + TableXML + DrawingParagraph);
}

// The edits reach several parts at once: the value and the new control change the body, and the
// title, the custom property and the template switch change parts or content types outside it. A
// well-formedness check after just one of them would leave the other writers untried.
TEST(AChangedDocumentKeepsItsParts, EveryPartParsesAfterAWrite)
{
    DocxPackage package;
    QString failure;
    ASSERT_TRUE(package.ReadBytes(Sample(), &failure)) << failure.toStdString();
    const int64_t id = package.Body().ControlsTagged(QStringLiteral("DOCNAME")).at(0).id;
    // The new text holds <, & and quotes, which need care in XML, and a line break, which has no
    // plain character form in a run's text. The same string is expected back from the second read
    // below.
    ASSERT_TRUE(package.Body().SetControlText(id, QStringLiteral("Pumpkin <soup> & \"bread\"\nline two")));
    package.Body().InsertControl({0, 3}, QStringLiteral("SERVEWT"), QStringLiteral("250 g"));
    package.SetTitle(QStringLiteral("Pumpkin soup"));
    package.SetCustomProperty(QStringLiteral("DOCID"), QStringLiteral("42"));
    package.SetTemplate(true);
    // By now a control has also gone in at {0, 3}, which is inside "Lemon & lime", after "Lem".
    // The run there has to be divided in two and both halves must stay well formed.
    const auto entries = PackageReader::Entries(package.Bytes(&failure));
    ASSERT_FALSE(entries.empty()) << failure.toStdString();
    // The image is not XML and would fail the parse, so it is passed over here; its bytes are
    // compared in the next test.
    for (const auto &[name, bytes] : entries) {
        if (name.endsWith(QStringLiteral(".png")))
            continue;
        // XMLError gives an empty string for a part that parses. Comparing with QString() instead
        // of testing for emptiness makes a failure print the parser's message.
        EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
    }
    // And the program reads its own output again.
    DocxPackage again;
    // This is the second call of Bytes() on the same package, so writing must not use up or alter
    // what the package holds.
    ASSERT_TRUE(again.ReadBytes(package.Bytes(), &failure)) << failure.toStdString();
    EXPECT_EQ(again.Title(), QStringLiteral("Pumpkin soup"));
    // The property was set as DOCID and is asked for in lower case, so this also checks that the
    // lookup ignores case after a round trip.
    EXPECT_EQ(again.CustomProperty(QStringLiteral("docid")), QStringLiteral("42"));
    EXPECT_TRUE(again.IsTemplate());
    EXPECT_EQ(again.Body().ControlsTagged(QStringLiteral("DOCNAME")).at(0).text,
              QStringLiteral("Pumpkin <soup> & \"bread\"\nline two"));
}

// The text added at the end of the body and the new property force a real rewrite. Without a
// change, the image could come through merely because the whole package was passed on as it was.
TEST(AChangedDocumentKeepsItsParts, AnImageSurvivesByteForByte)
{
    DocxPackage package;
    ASSERT_TRUE(package.ReadBytes(Sample()));
    package.Body().InsertText(package.Body().End(), QStringLiteral("more"));
    package.SetCustomProperty(QStringLiteral("ISDIET"), QStringLiteral("False"));
    const auto entries = PackageReader::Entries(package.Bytes());
    // The count is asserted first because at() on a missing key throws, which would end the test
    // without saying which part was gone.
    ASSERT_TRUE(entries.count(QStringLiteral("word/media/image1.png")));
    EXPECT_EQ(entries.at(QStringLiteral("word/media/image1.png")), WordFixture::ImageBytes());
    // The relationship that names it is there too.
    EXPECT_TRUE(entries.at(QStringLiteral("word/_rels/document.xml.rels")).contains("media/image1.png"));
}

// Parts are compared after unpacking, by name and content. The order of the entries in the zip and
// the way they are compressed are left open.
TEST(AChangedDocumentKeepsItsParts, AnUntouchedPackageComesOutPartForPart)
{
    const auto before = PackageReader::Entries(Sample());
    DocxPackage package;
    ASSERT_TRUE(package.ReadBytes(Sample()));
    // Reading lists, looking at every model: nothing changes.
    package.Body().Paragraphs();
    package.Body().Fields();
    package.Body().Controls();
    package.Title();
    package.CustomPropertyNames();
    // The calls above are readers, so none may set the changed flag. A reader that tidied the XML
    // on the way would show up here or in the comparison of the parts.
    EXPECT_FALSE(package.Body().IsChanged());
    const auto after = PackageReader::Entries(package.Bytes());
    // Equal sizes together with the loop below prove that the two sets of parts are the same:
    // nothing is lost, and nothing is added either.
    ASSERT_EQ(after.size(), before.size());
    for (const auto &[name, bytes] : before) {
        ASSERT_TRUE(after.count(name)) << name.toStdString();
        EXPECT_EQ(after.at(name), bytes) << name.toStdString();
    }
}

TEST(AChangedDocumentKeepsItsParts, AChangedValueLeavesTheRestOfTheBodyAsItWas)
{
    DocxPackage package;
    ASSERT_TRUE(package.ReadBytes(Sample()));
    // The tag in the file is DOCNAME, so finding the control by "docname" shows that tags are
    // matched without regard to case.
    const int64_t id = package.Body().ControlsTagged(QStringLiteral("docname")).at(0).id;
    ASSERT_TRUE(package.Body().SetControlText(id, QStringLiteral("New name")));
    EXPECT_TRUE(package.Body().IsChanged());
    const QByteArray xml = PackageReader::Entries(package.Bytes()).at(QStringLiteral("word/document.xml"));
    // Each fragment must be found as one unbroken run of bytes, so even a harmless rewriting
    // counts as a failure: the single quotes round 'preserve', the CDATA section, the comment, the
    // character references and the space in "<w:r >" all have to stay as typed.
    for (const QString &kept : {KeptParagraph, TableXML, DrawingParagraph,
                                QStringLiteral("<w:r><w:t xml:space=\"preserve\">Name: </w:t></w:r>"),
                                QStringLiteral("<w:sdtPr><w:tag w:val=\"DOCNAME\"/><w:id w:val=\"100\"/><w:text/></w:sdtPr>")})
        EXPECT_TRUE(xml.contains(kept.toUtf8())) << kept.toStdString();
    // The old text must be gone, not merely followed by the new one. In the check after this, the
    // italic rPr is the one from ValueParagraph, while xml:space="preserve" is new: the old run
    // did not have it.
    EXPECT_FALSE(xml.contains("Old name"));
    // The value keeps its own formatting.
    EXPECT_TRUE(xml.contains("<w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">New name</w:t>"));
    // The declaration and the root's namespaces as they were.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document"));
    // Namespace declarations have to stay even where the body seems not to use them, since
    // prefixes can also be named inside attribute values, as Requires="w14" does in the drawing.
    EXPECT_TRUE(xml.contains(WordFixture::BodyNamespaces));
}

// Each case is checked for the same five things: the read fails, a reason is given, the package
// does not count as read, its body has no paragraphs and it writes no bytes.
TEST(AChangedDocumentKeepsItsParts, APackageThatIsNoWordDocumentIsRefusedAndLeavesNothing)
{
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // The parts are taken from the good sample and the main part is left out, so its absence is
    // the one thing that sets this package apart from a readable one.
    WordFixture::Entries noMain;
    for (const auto &[name, bytes] : PackageReader::Entries(Sample()))
        if (name != QStringLiteral("word/document.xml"))
            noMain.emplace_back(name, bytes);
    // This main part is well-formed XML with a small entity that is declared and used, so a
    // parser's syntax error alone would not account for the refusal.
    WordFixture::Entries withDTD;
    for (const auto &[name, bytes] : PackageReader::Entries(Sample()))
        withDTD.emplace_back(name, name == QStringLiteral("word/document.xml")
                                       ? QByteArray("<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY a \"aaaa\">]>"
                                                    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                                    "wordprocessingml/2006/main\"><w:body>&a;</w:body></w:document>")
                                       : bytes);
    // Cutting the main part to half its length leaves its elements open. The zip itself stays
    // whole, so the failure has to be noticed while the XML is read, not while the package is
    // unpacked.
    WordFixture::Entries broken;
    for (const auto &[name, bytes] : PackageReader::Entries(Sample()))
        broken.emplace_back(name, name == QStringLiteral("word/document.xml") ? bytes.left(bytes.size() / 2) : bytes);
    // Part names are compared without regard to case: which of the two is the body?
    WordFixture::Entries twice;
    for (const auto &[name, bytes] : PackageReader::Entries(Sample()))
        twice.emplace_back(name, bytes);
    // The added part is a valid body in its own right and differs in name from the first only by
    // the case of "WORD", so a reader that compared names exactly would see no clash.
    twice.emplace_back(QStringLiteral("WORD/document.xml"), WordFixture::DocumentXML(WordFixture::P(QStringLiteral("x"))));
    // Elements nested far deeper than any document's, as a crafted file may.
    WordFixture::Entries deep;
    // The 200000 opening tags are matched by as many closing ones, so the depth is what is wrong
    // here and not the syntax. A reader that recursed once per element could run out of stack on
    // it.
    for (const auto &[name, bytes] : PackageReader::Entries(Sample()))
        deep.emplace_back(name, name == QStringLiteral("word/document.xml")
                                    ? WordFixture::DocumentXML(QStringLiteral("<w:p>").repeated(200000) +
                                                               QStringLiteral("</w:p>").repeated(200000))
                                    : bytes);
    // The "no zip" bytes begin with a zip entry's signature but have no valid header behind it, so
    // looking at the first four bytes is not enough. The workbook has content types and package
    // relationships, yet neither names a main part.
    const Case cases[] = {
        {"elements nested too deeply", WordFixture::Zip(deep)},
        {"no zip", QByteArray("PK\x03\x04 not really a zip")},
        {"empty", QByteArray()},
        {"a zip without a main part", WordFixture::Zip(noMain)},
        {"a main part with a document type", WordFixture::Zip(withDTD)},
        {"a main part cut short", WordFixture::Zip(broken)},
        {"a part twice", WordFixture::Zip(twice)},
        {"a workbook", WordFixture::Zip({{QStringLiteral("[Content_Types].xml"),
                                          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
                                         {QStringLiteral("_rels/.rels"),
                                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                          "relationships\"/>"}})},
    };
    // Package and failure text are made new for each case, so nothing left by one case can hide or
    // cause a result in the next. The checks are EXPECT, which lets the remaining cases run after
    // a failure.
    for (const Case &c : cases) {
        DocxPackage package;
        QString failure;
        EXPECT_FALSE(package.ReadBytes(c.bytes, &failure)) << c.what;
        EXPECT_FALSE(failure.isEmpty()) << c.what;
        EXPECT_FALSE(package.IsRead()) << c.what;
        // Body() has to be usable even after a failed read, giving an empty body instead of one
        // that was partly filled.
        EXPECT_TRUE(package.Body().Paragraphs().empty()) << c.what;
        EXPECT_TRUE(package.Bytes().isEmpty()) << c.what;
    }
}

TEST(AChangedDocumentKeepsItsParts, SavingReplacesTheFileWholeAndLeavesNothingBeside)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Soup.docx"));
    {
        // The inner block closes the file, and so flushes it, before the package opens the same
        // path. Without it, ReadFile could find a file that is still short.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Sample());
    }
    DocxPackage package;
    ASSERT_TRUE(package.ReadFile(path));
    package.SetCustomProperty(QStringLiteral("DOCNAME"), QStringLiteral("Soup"));
    QString failure;
    ASSERT_TRUE(package.Save(path, &failure)) << failure.toStdString();
    // Hidden files are listed too, so a temporary file left behind would be caught even if its
    // name began with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Soup.docx")});
    DocxPackage again;
    ASSERT_TRUE(again.ReadFile(path));
    EXPECT_EQ(again.CustomProperty(QStringLiteral("DOCNAME")), QStringLiteral("Soup"));

    // A package that was never read writes nothing and leaves the file alone.
    const QByteArray saved = PackageReader::EntriesOfFile(path).at(QStringLiteral("word/document.xml"));
    // The failed read of a missing file leaves this package unread. Saving it over the good file
    // must be refused before that file is touched, which the comparison with the bytes taken
    // beforehand shows.
    DocxPackage empty;
    EXPECT_FALSE(empty.ReadFile(folder.filePath(QStringLiteral("missing.docx")), &failure));
    EXPECT_FALSE(empty.Save(path, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(PackageReader::EntriesOfFile(path).at(QStringLiteral("word/document.xml")), saved);
}

} // namespace
} // namespace a_changed_document_keeps_every_part_it_did_not_touch_test
