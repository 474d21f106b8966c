// A Word document as another program opens it: a zip whose every part parses
// as XML, whose content types name every part, whose relationships lead to
// parts that are there, and whose body holds the paragraphs, runs and table
// cells put in, with the document's font in its styles.
#include "docx/DocxDocument.h"
#include "PackageReader.h"

#include <QSet>
#include <QXmlStreamReader>
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace Docx;

namespace {

Document SampleDocument()
{
    Document document;
    document.fontName = QStringLiteral("Times New Roman");
    document.fontSize = 12;
    document.title = QStringLiteral("Lemon Cake");
    document.AddParagraph(QStringLiteral("Lemon Cake"), true);
    Paragraph &statement = document.AddParagraph(QStringLiteral("Contains "));
    statement.runs.push_back({QStringLiteral("milk"), true, false, QString(), 0});
    statement.runs.push_back({QStringLiteral(" and "), false, true, QStringLiteral("Courier New"), 8});
    statement.runs.push_back({QStringLiteral("egg"), true, false, QString(), 0});
    Table &table = document.AddTable({2000, 1200, 1200});
    auto cell = [](const QString &text, bool bold = false) {
        return Cell{{Paragraph{{Run{text, bold, false, QString(), 0}}, Alignment::Right}}};
    };
    table.rows.push_back({cell(QString()), cell(QStringLiteral("Per serve"), true), cell(QStringLiteral("Per 100 g"), true)});
    table.rows.push_back({cell(QStringLiteral("Energy")), cell(QStringLiteral("1200 kJ"))}); // short row
    return document;
}

struct ContentTypes {
    QSet<QString> defaults;  // extensions
    QSet<QString> overrides; // part names without the leading "/"
};

ContentTypes ReadContentTypes(const QByteArray &xml)
{
    ContentTypes types;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"Default")
            types.defaults << reader.attributes().value(QStringLiteral("Extension")).toString().toLower();
        else if (reader.name() == u"Override")
            types.overrides << reader.attributes().value(QStringLiteral("PartName")).toString().mid(1);
    }
    return types;
}

TEST(AWordDocumentIsAPackage, EveryPartParsesAsXML)
{
    const auto entries = PackageReader::Entries(SampleDocument().PackageBytes());
    ASSERT_GE(entries.size(), 5u);
    for (const auto &[name, xml] : entries)
        EXPECT_EQ(PackageReader::XMLError(xml), QString()) << name.toStdString();
}

TEST(AWordDocumentIsAPackage, TheContentTypesNameEveryPartAndTheMainPartsByName)
{
    const auto entries = PackageReader::Entries(SampleDocument().PackageBytes());
    ASSERT_TRUE(entries.count(QStringLiteral("[Content_Types].xml")));
    const ContentTypes types = ReadContentTypes(entries.at(QStringLiteral("[Content_Types].xml")));
    for (const auto &[name, xml] : entries) {
        if (name == QStringLiteral("[Content_Types].xml"))
            continue;
        const QString extension = name.section(QLatin1Char('.'), -1).toLower();
        EXPECT_TRUE(types.overrides.contains(name) || types.defaults.contains(extension)) << name.toStdString();
    }
    // A reader finds the body and the styles by their own content types, not by "xml" alone.
    for (const char *part : {"word/document.xml", "word/styles.xml", "docProps/core.xml"})
        EXPECT_TRUE(types.overrides.contains(QLatin1String(part))) << part;
    // And every override names a part that is there.
    for (const QString &part : types.overrides)
        EXPECT_TRUE(entries.count(part)) << part.toStdString();
}

TEST(AWordDocumentIsAPackage, EveryRelationshipLeadsToAPartThatIsThere)
{
    const auto entries = PackageReader::Entries(SampleDocument().PackageBytes());
    ASSERT_TRUE(entries.count(QStringLiteral("_rels/.rels")));
    ASSERT_TRUE(entries.count(QStringLiteral("word/_rels/document.xml.rels")));
    const QStringList top = PackageReader::Attributes(entries.at(QStringLiteral("_rels/.rels")),
                                                      QStringLiteral("Relationship"), QStringLiteral("Target"));
    EXPECT_TRUE(top.contains(QStringLiteral("word/document.xml")));
    for (const QString &target : top)
        EXPECT_TRUE(entries.count(target)) << target.toStdString();
    const QStringList fromBody = PackageReader::Attributes(entries.at(QStringLiteral("word/_rels/document.xml.rels")),
                                                           QStringLiteral("Relationship"), QStringLiteral("Target"));
    EXPECT_TRUE(fromBody.contains(QStringLiteral("styles.xml")));
    for (const QString &target : fromBody)
        EXPECT_TRUE(entries.count(QStringLiteral("word/") + target)) << target.toStdString();
}

TEST(AWordDocumentIsAPackage, TheBodyHoldsTheParagraphsRunsAndCells)
{
    const auto entries = PackageReader::Entries(SampleDocument().PackageBytes());
    const PackageReader::WordBody body = PackageReader::ReadWordBody(entries.at(QStringLiteral("word/document.xml")));
    ASSERT_GE(body.paragraphs.size(), 2u);
    ASSERT_EQ(body.paragraphs[0].size(), 1u);
    EXPECT_EQ(body.paragraphs[0][0].text, QStringLiteral("Lemon Cake"));
    EXPECT_TRUE(body.paragraphs[0][0].bold);
    const auto &statement = body.paragraphs[1];
    ASSERT_EQ(statement.size(), 4u);
    const std::vector<std::tuple<QString, bool, bool>> expected = {
        {QStringLiteral("Contains "), false, false},
        {QStringLiteral("milk"), true, false},
        {QStringLiteral(" and "), false, true},
        {QStringLiteral("egg"), true, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(statement[i].text, std::get<0>(expected[i])) << i;
        EXPECT_EQ(statement[i].bold, std::get<1>(expected[i])) << i;
        EXPECT_EQ(statement[i].italic, std::get<2>(expected[i])) << i;
    }
    ASSERT_EQ(body.tables.size(), 1u);
    ASSERT_EQ(body.tables[0].size(), 2u);
    EXPECT_EQ(body.tables[0][0], QStringList({QString(), QStringLiteral("Per serve"), QStringLiteral("Per 100 g")}));
    // A short row is filled out to the table's columns.
    EXPECT_EQ(body.tables[0][1], QStringList({QStringLiteral("Energy"), QStringLiteral("1200 kJ"), QString()}));
    EXPECT_EQ(body.boldCells[0][0], std::vector<bool>({false, true, true}));
    EXPECT_EQ(PackageReader::Attributes(entries.at(QStringLiteral("word/document.xml")), QStringLiteral("w:gridCol"),
                                        QStringLiteral("w:w")),
              QStringList({QStringLiteral("2000"), QStringLiteral("1200"), QStringLiteral("1200")}));
}

TEST(AWordDocumentIsAPackage, TheStylesCarryTheDocumentsFontAndARunItsOwn)
{
    const auto entries = PackageReader::Entries(SampleDocument().PackageBytes());
    const QByteArray &styles = entries.at(QStringLiteral("word/styles.xml"));
    EXPECT_TRUE(PackageReader::Attributes(styles, QStringLiteral("w:rFonts"), QStringLiteral("w:ascii"))
                    .contains(QStringLiteral("Times New Roman")));
    EXPECT_TRUE(PackageReader::Attributes(styles, QStringLiteral("w:sz"), QStringLiteral("w:val"))
                    .contains(QStringLiteral("24"))); // half-points
    const QByteArray &document = entries.at(QStringLiteral("word/document.xml"));
    EXPECT_EQ(PackageReader::Attributes(document, QStringLiteral("w:rFonts"), QStringLiteral("w:ascii")),
              QStringList({QStringLiteral("Courier New")}));
    EXPECT_EQ(PackageReader::Attributes(document, QStringLiteral("w:sz"), QStringLiteral("w:val")),
              QStringList({QStringLiteral("16")}));
    EXPECT_EQ(PackageReader::Texts(entries.at(QStringLiteral("docProps/core.xml")), QStringLiteral("dc:title")),
              QStringList({QStringLiteral("Lemon Cake")}));
}

TEST(AWordDocumentIsAPackage, AnEmptyDocumentAndABodyEndingInATableStillOpen)
{
    Document empty;
    Document endsInTable;
    endsInTable.AddTable({1440}).rows.push_back({Cell{}});
    for (const Document *document : {&empty, &endsInTable}) {
        const auto entries = PackageReader::Entries(document->PackageBytes());
        ASSERT_TRUE(entries.count(QStringLiteral("word/document.xml")));
        const QByteArray &xml = entries.at(QStringLiteral("word/document.xml"));
        EXPECT_EQ(PackageReader::XMLError(xml), QString());
        // Every cell ends in a paragraph, and a table is never the body's last block.
        const QString text = QString::fromUtf8(xml);
        EXPECT_FALSE(text.contains(QStringLiteral("</w:tcPr></w:tc>")));
        EXPECT_FALSE(text.contains(QStringLiteral("</w:tbl><w:sectPr>")));
    }
}

} // namespace
