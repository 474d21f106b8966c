// What ties a Word file to the program's document besides its body: custom
// document properties (listed, read, set and removed, names without regard to
// case as a word processor compares them), the core title, made where the
// package has none, and the main part's content type that makes a template.
#include "docx/DocxPackage.h"
#include "PackageReader.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Docx;

namespace a_documents_properties_tie_it_to_its_recipe_test {
namespace {

// The numbers 2 and 5 leave a gap, one value is a bool instead of a string, DocId is in mixed
// case, and white space stands between the elements. Each differs from what the tests see in a
// part the package makes itself.
const QByteArray OtherProgramsProperties =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
    "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">\n"
    "  <property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"2\" name=\"Checked\">\n"
    "    <vt:bool>true</vt:bool>\n  </property>\n"
    "  <property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"5\" name=\"DocId\"><vt:lpwstr>17</vt:lpwstr>"
    "</property>\n</Properties>\n";

// Gives a package with one paragraph that has been through the reader, with the fixture's default
// options unless a test names others. The check is an EXPECT since the function returns a value.
DocxPackage Read(const WordFixture::Options &options = {})
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(WordFixture::Package(WordFixture::P(QStringLiteral("x")), options), &failure))
        << failure.toStdString();
    return package;
}

// Writes the package and reads the bytes into a new one, so the tests that use it judge what
// reached the file and not what the first object still remembers.
DocxPackage Reread(const DocxPackage &package)
{
    DocxPackage again;
    QString failure;
    EXPECT_TRUE(again.ReadBytes(package.Bytes(), &failure)) << failure.toStdString();
    return again;
}

TEST(CustomProperties, ARoundTripKeepsEveryValue)
{
    DocxPackage package = Read();
    EXPECT_TRUE(package.CustomPropertyNames().isEmpty());
    EXPECT_FALSE(package.HasCustomProperty(QStringLiteral("DOCID")));
    // The values are ones that are easily lost on the way: markup characters, a single space that
    // trimming would remove, and an empty value. A bare carriage return is turned into a line feed
    // by an XML parser, so "\r\n" comes back whole only if the writer takes care of it.
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("DOCID"), QStringLiteral("42")},
        {QStringLiteral("DOCNAME"), QStringLiteral("Fish & <chips> \"two\"")},
        {QStringLiteral("ISDIET"), QStringLiteral("False")},
        {QStringLiteral("$$NOTES"), QStringLiteral("Cook's notes")},
        {QStringLiteral("FL_1_2"), QStringLiteral(" ")},
        {QStringLiteral("NOTES"), QStringLiteral("one\r\ntwo\tthree")},
        {QStringLiteral("EMPTY"), QString()},
    };
    for (const auto &[name, value] : values)
        ASSERT_TRUE(package.SetCustomProperty(name, value)) << name.toStdString();
    const DocxPackage again = Reread(package);
    QStringList names;
    for (const auto &[name, value] : values) {
        names << name;
        // For EMPTY the value alone proves nothing, since it is compared with an empty string;
        // this check is what shows that the property is there.
        EXPECT_TRUE(again.HasCustomProperty(name)) << name.toStdString();
        EXPECT_EQ(again.CustomProperty(name), value) << name.toStdString();
    }
    // The names must come back in the order they were set, not sorted.
    EXPECT_EQ(again.CustomPropertyNames(), names);
}

TEST(CustomProperties, ThePartComesWithItsRelationshipAndContentType)
{
    DocxPackage package = Read();
    package.SetCustomProperty(QStringLiteral("DOCID"), QStringLiteral("42"));
    // The fixture's package had no custom properties, so the part, its relationship and its
    // content type all have to be made by the one SetCustomProperty call.
    const auto entries = PackageReader::Entries(package.Bytes());
    ASSERT_TRUE(entries.count(QStringLiteral("docProps/custom.xml")));
    const QByteArray custom = entries.at(QStringLiteral("docProps/custom.xml"));
    EXPECT_EQ(PackageReader::XMLError(custom), QString());
    // Numbering starts at 2, because 0 and 1 are reserved in a property set.
    EXPECT_EQ(PackageReader::Attributes(custom, QStringLiteral("property"), QStringLiteral("pid")),
              QStringList{QStringLiteral("2")});
    // The same format id stands on the properties in OtherProgramsProperties above.
    EXPECT_EQ(PackageReader::Attributes(custom, QStringLiteral("property"), QStringLiteral("fmtid")),
              QStringList{QStringLiteral("{D5CDD505-2E9C-101B-9397-08002B2CF9AE}")});
    EXPECT_EQ(PackageReader::Texts(custom, QStringLiteral("vt:lpwstr")), QStringList{QStringLiteral("42")});
    // The relationship belongs to the package as a whole and so stands in _rels/.rels, not among
    // the document's own in word/_rels.
    const QByteArray rels = entries.at(QStringLiteral("_rels/.rels"));
    EXPECT_TRUE(PackageReader::Attributes(rels, QStringLiteral("Relationship"), QStringLiteral("Target"))
                    .contains(QStringLiteral("docProps/custom.xml")));
    const QStringList ids = PackageReader::Attributes(rels, QStringLiteral("Relationship"), QStringLiteral("Id"));
    // A set drops repeats, so it is as large as the list just when no two ids are equal.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()); // no id twice
    const QByteArray types = entries.at(QStringLiteral("[Content_Types].xml"));
    EXPECT_TRUE(types.contains("<Override PartName=\"/docProps/custom.xml\" ContentType=\"application/"
                               "vnd.openxmlformats-officedocument.custom-properties+xml\"/>"));
}

TEST(CustomProperties, NamesAreComparedWithoutRegardToCase)
{
    DocxPackage package = Read({.customXML = OtherProgramsProperties});
    EXPECT_EQ(package.CustomPropertyNames(), (QStringList{QStringLiteral("Checked"), QStringLiteral("DocId")}));
    EXPECT_EQ(package.CustomProperty(QStringLiteral("DOCID")), QStringLiteral("17"));
    // A value of another type reads as its text.
    EXPECT_EQ(package.CustomProperty(QStringLiteral("checked")), QStringLiteral("true"));
    // This finds the existing DocId, whose value was 17, and replaces it. An exact comparison of
    // names would add a second property beside it.
    ASSERT_TRUE(package.SetCustomProperty(QStringLiteral("DOCID"), QStringLiteral("42")));
    ASSERT_TRUE(package.SetCustomProperty(QStringLiteral("isdiet"), QStringLiteral("True")));
    const DocxPackage again = Reread(package);
    // Set under another case, the property keeps its name and its place.
    EXPECT_EQ(again.CustomPropertyNames(),
              (QStringList{QStringLiteral("Checked"), QStringLiteral("DocId"), QStringLiteral("isdiet")}));
    EXPECT_EQ(again.CustomProperty(QStringLiteral("docid")), QStringLiteral("42"));
    // The new number expected below is 5 + 1 = 6. The unused 3 and 4 are not filled, and the
    // existing properties keep their numbers.
    const QByteArray custom = again.PartBytes(QStringLiteral("docProps/custom.xml"));
    // A new property takes the next number after the highest.
    EXPECT_EQ(PackageReader::Attributes(custom, QStringLiteral("property"), QStringLiteral("pid")),
              (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")}));
    // The part is the other program's: one relationship, one content type.
    EXPECT_EQ(again.PartBytes(QStringLiteral("_rels/.rels")).count("custom-properties"), 1);
    EXPECT_EQ(again.PartBytes(QStringLiteral("[Content_Types].xml")).count("custom-properties"), 1);
}

TEST(CustomProperties, RemovingOneLeavesTheOthers)
{
    DocxPackage package = Read({.customXML = OtherProgramsProperties});
    EXPECT_TRUE(package.RemoveCustomProperty(QStringLiteral("CHECKED")));
    // The second removal returns false because the first has taken the property away, so the
    // result tells whether there was anything to remove.
    EXPECT_FALSE(package.RemoveCustomProperty(QStringLiteral("CHECKED")));
    EXPECT_FALSE(package.RemoveCustomProperty(QStringLiteral("nothing")));
    const DocxPackage again = Reread(package);
    EXPECT_EQ(again.CustomPropertyNames(), QStringList{QStringLiteral("DocId")});
    EXPECT_EQ(PackageReader::XMLError(again.PartBytes(QStringLiteral("docProps/custom.xml"))), QString());
}

TEST(CustomProperties, ANameOfNothingIsRefused)
{
    DocxPackage package = Read();
    EXPECT_FALSE(package.SetCustomProperty(QString(), QStringLiteral("x")));
    // A name of blanks counts as no name, so a test for emptiness alone would not be enough.
    EXPECT_FALSE(package.SetCustomProperty(QStringLiteral("  "), QStringLiteral("x")));
    EXPECT_TRUE(package.CustomPropertyNames().isEmpty());
    // The refusal has to come before the part is made; otherwise an empty custom.xml would be left
    // in the package.
    EXPECT_FALSE(PackageReader::Entries(package.Bytes()).count(QStringLiteral("docProps/custom.xml")));
}

// The core flag says whether the package has a core properties part before the title is set.
// Without one, SetTitle has to make the part, its relationship and its content type.
struct TitleCase {
    const char *what;
    bool core;
    QString title;
};

void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.what; }

class TheTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(TheTitle, IsTheCoreTitle)
{
    const TitleCase &c = GetParam();
    DocxPackage package = Read({.core = c.core});
    // A package without a title, or without the part that would hold it, gives an empty string and
    // no error.
    EXPECT_EQ(package.Title(), QString());
    package.SetTitle(c.title);
    const DocxPackage again = Reread(package);
    EXPECT_EQ(again.Title(), c.title);
    const auto entries = PackageReader::Entries(again.Bytes());
    ASSERT_TRUE(entries.count(QStringLiteral("docProps/core.xml")));
    const QByteArray core = entries.at(QStringLiteral("docProps/core.xml"));
    EXPECT_EQ(PackageReader::XMLError(core), QString());
    // Read as another program reads it: dc:title in Dublin Core's namespace.
    QXmlStreamReader reader(core);
    QString read;
    // atEnd() is also true after a parse error, so the loop ends on broken XML too. The element is
    // recognised by its namespace and local name, so the prefix is left out of account.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"title" &&
            reader.namespaceUri() == u"http://purl.org/dc/elements/1.1/")
            read = reader.readElementText();
    EXPECT_EQ(read, c.title);
    // One mention is expected whether the part was there or had to be made: none would leave the
    // title unreachable, two would mean that a second relationship was added.
    EXPECT_EQ(entries.at(QStringLiteral("_rels/.rels")).count("core-properties"), 1);
    EXPECT_EQ(entries.at(QStringLiteral("[Content_Types].xml")).count("core-properties+xml"), 1);
}

INSTANTIATE_TEST_SUITE_P(Titles, TheTitle,
                         testing::Values(TitleCase{"added to the core properties", true, QStringLiteral("Pumpkin soup")},
                                         TitleCase{"with the core properties made", false,
                                                   QStringLiteral("Pumpkin soup 17")},
                                         TitleCase{"with markup", true, QStringLiteral("Fish & <chips>")}));

TEST(TheTitle, ASecondTitleReplacesTheFirst)
{
    DocxPackage package = Read();
    package.SetTitle(QStringLiteral("One"));
    package.SetTitle(QStringLiteral("Two"));
    // Texts lists all dc:title elements, so a second one added behind the first would show as an
    // extra entry in the list.
    const QByteArray core = Reread(package).PartBytes(QStringLiteral("docProps/core.xml"));
    EXPECT_EQ(PackageReader::Texts(core, QStringLiteral("dc:title")), QStringList{QStringLiteral("Two")});
    // The writer's own creator stays.
    EXPECT_EQ(PackageReader::Texts(core, QStringLiteral("dc:creator")), QStringList{QStringLiteral("Cibolux")});
}

TEST(ATemplate, BecomesADocumentByItsContentTypeAndBack)
{
    // The fixture marks the main part with the template's content type. The tests change that type
    // alone, and the part's name and body stay out of it.
    DocxPackage package = Read({.isTemplate = true});
    EXPECT_TRUE(package.IsTemplate());
    package.SetTemplate(false);
    DocxPackage document = Reread(package);
    EXPECT_FALSE(document.IsTemplate());
    const QByteArray types = document.PartBytes(QStringLiteral("[Content_Types].xml"));
    // Both types are checked because switching has to replace the one entry; adding the document's
    // type while the template's stayed would pass the first check and fail the second.
    EXPECT_TRUE(types.contains("wordprocessingml.document.main+xml"));
    EXPECT_FALSE(types.contains("wordprocessingml.template.main+xml"));
    document.SetTemplate(true);
    EXPECT_TRUE(Reread(document).IsTemplate());
    // Switching to what it is already changes nothing.
    DocxPackage same = Read();
    // The fixture's package is already a document, so this call must leave the content types as
    // they were, down to the byte.
    same.SetTemplate(false);
    EXPECT_EQ(PackageReader::Entries(same.Bytes()).at(QStringLiteral("[Content_Types].xml")),
              PackageReader::Entries(WordFixture::Package(WordFixture::P(QStringLiteral("x"))))
                  .at(QStringLiteral("[Content_Types].xml")));
}

TEST(ATemplate, AnEmptyOneIsMadeByCode)
{
    for (const bool isTemplate : {true, false}) {
        DocxPackage package;
        package.CreateEmpty(isTemplate);
        ASSERT_TRUE(package.IsRead());
        EXPECT_EQ(package.IsTemplate(), isTemplate);
        // Even an empty document has one paragraph, which gives a caret a first position, {0, 0},
        // to insert at.
        EXPECT_EQ(package.Body().Paragraphs().size(), 1u);
        EXPECT_EQ(package.MainPartName(), QStringLiteral("word/document.xml"));
        // The flag must also hold after a write and a read, which shows that the package made by
        // code can be read by the same rules as one from a file.
        EXPECT_EQ(Reread(package).IsTemplate(), isTemplate);
    }
}

TEST(AMasterDocument, IsKnownByItsSubdocuments)
{
    DocxPackage master;
    // The subDoc element stands beside the paragraph in the body and refers to its file by a
    // relationship id. The plain package from Read() below is the counterpart without one.
    ASSERT_TRUE(master.ReadBytes(WordFixture::Package(WordFixture::P(QStringLiteral("x")) +
                                                      QStringLiteral("<w:subDoc r:id=\"rId8\"/>"))));
    EXPECT_TRUE(master.Body().HasSubDocuments());
    EXPECT_FALSE(Read().Body().HasSubDocuments());
}

} // namespace
} // namespace a_documents_properties_tie_it_to_its_recipe_test
