// A table inserted at a caret splits the caret's paragraph, so no table ever
// joins one above it; it takes a table style that styles.xml gains once,
// spans grid columns where asked, and leaves every other part as it was.
#include "docx/DocxTables.h"

#include "PackageReader.h"
#include "WordFixture.h"

#include <gtest/gtest.h>

namespace NewTableTests {

using namespace Docx;

DocxPackage Read(const QByteArray &bytes)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(bytes, &failure)) << failure.toStdString();
    return package;
}

QStringList Texts(const DocxPackage &package)
{
    QStringList texts;
    for (const ParagraphText &p : package.Body().Paragraphs())
        if (!p.inTableCell)
            texts << p.text;
    return texts;
}

NewTable Styled(int rows, int columns)
{
    NewTable table;
    table.rows = rows;
    table.columns = columns;
    table.style = ListTableStyle();
    return table;
}

struct CaretCase {
    const char *name;
    int offset;
    QStringList around; // the texts outside the table, in order
    int after;          // the paragraph after the table
};

class ATableAtTheCaret : public testing::TestWithParam<CaretCase> {};

TEST_P(ATableAtTheCaret, SplitsTheCaretsParagraphAroundIt)
{
    const CaretCase &c = GetParam();
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("Ingredients")) +
                                                    WordFixture::P(QStringLiteral("Method"))));
    QString failure;
    const TableInsertion done = InsertTable(package, {0, c.offset}, Styled(2, 3), &failure);
    ASSERT_EQ(done.table, 0) << failure.toStdString();
    EXPECT_EQ(Texts(package), c.around);
    const std::vector<TableCells> tables = package.Body().Tables();
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].firstParagraphs.size(), 2u);
    EXPECT_EQ(tables[0].firstParagraphs[0].size(), 3u);
    EXPECT_EQ(done.after.paragraph, c.after);
    EXPECT_FALSE(package.Body().IsInTableCell(done.after));
    EXPECT_EQ(package.Body().Paragraphs()[size_t(done.after.paragraph)].text, c.around[1]);
    // The table's paragraph before it is one of its own: the first text part.
    EXPECT_FALSE(package.Body().IsInTableCell({0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Carets, ATableAtTheCaret,
    testing::Values(CaretCase{"AtTheEnd", 11, {QStringLiteral("Ingredients"), QString(), QStringLiteral("Method")}, 7},
                    CaretCase{"InTheMiddle", 5, {QStringLiteral("Ingre"), QStringLiteral("dients"), QStringLiteral("Method")}, 7},
                    CaretCase{"AtTheStart", 0, {QString(), QStringLiteral("Ingredients"), QStringLiteral("Method")}, 7}),
    [](const testing::TestParamInfo<CaretCase> &info) { return std::string(info.param.name); });

TEST(ANewTable, TakesItsStyleOnceAndKeepsEveryOtherPart)
{
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("Foods"))));
    ASSERT_GE(InsertTable(package, {0, 5}, Styled(2, 2)).table, 0);
    ASSERT_GE(InsertTable(package, package.Body().End(), Styled(1, 4)).table, 0);
    const auto entries = PackageReader::Entries(package.Bytes());
    for (const auto &[name, bytes] : entries) {
        if (name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"))) {
            EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
        }
    }
    EXPECT_EQ(entries.at(QStringLiteral("word/media/image1.png")), WordFixture::ImageBytes());
    const QStringList styleIds =
        PackageReader::Attributes(entries.at(QStringLiteral("word/styles.xml")), QStringLiteral("w:style"),
                                  QStringLiteral("w:styleId"));
    EXPECT_EQ(styleIds.count(ListTableStyle().styleId), 1);
    const QByteArray main = entries.at(QStringLiteral("word/document.xml"));
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("w:tblStyle"), QStringLiteral("w:val")),
              QStringList({ListTableStyle().styleId, ListTableStyle().styleId}));
    // Laid out to fit their contents: no fixed layout.
    EXPECT_TRUE(PackageReader::Attributes(main, QStringLiteral("w:tblLayout"), QStringLiteral("w:type")).isEmpty());
    EXPECT_EQ(PackageReader::ReadWordBody(main).tables.size(), 2u);
}

TEST(ANewTable, GivesAnEmptyOrMissingStylesPartItsStyle)
{
    const QByteArray empty = "<?xml version=\"1.0\"?>\n<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";
    for (const bool missing : {false, true}) {
        WordFixture::Entries entries;
        QByteArray types;
        for (const auto &[name, bytes] : PackageReader::Entries(WordFixture::Package(WordFixture::P(QStringLiteral("Foods")), {.image = false}))) {
            if (name == QStringLiteral("word/styles.xml")) {
                if (!missing)
                    entries.emplace_back(name, empty);
                continue;
            }
            QByteArray kept = bytes;
            if (missing && name == QStringLiteral("word/_rels/document.xml.rels")) {
                const qsizetype at = kept.indexOf("relationships/styles");
                const qsizetype from = kept.lastIndexOf("<Relationship", at);
                kept.remove(from, kept.indexOf("/>", at) + 2 - from);
            }
            if (missing && name == QStringLiteral("[Content_Types].xml")) {
                const qsizetype at = kept.indexOf("/word/styles.xml");
                if (at >= 0) {
                    const qsizetype from = kept.lastIndexOf("<Override", at);
                    kept.remove(from, kept.indexOf("/>", at) + 2 - from);
                }
            }
            entries.emplace_back(name, kept);
        }
        DocxPackage package = Read(WordFixture::Zip(entries));
        ASSERT_EQ(package.PartNames().contains(QStringLiteral("word/styles.xml")), !missing);
        QString failure;
        ASSERT_EQ(InsertTable(package, {0, 5}, Styled(2, 2), &failure).table, 0) << failure.toStdString();
        const auto written = PackageReader::Entries(package.Bytes());
        ASSERT_TRUE(written.count(QStringLiteral("word/styles.xml"))) << missing;
        EXPECT_EQ(PackageReader::Attributes(written.at(QStringLiteral("word/styles.xml")), QStringLiteral("w:style"),
                                            QStringLiteral("w:styleId")),
                  QStringList({ListTableStyle().styleId}));
        EXPECT_TRUE(written.at(QStringLiteral("[Content_Types].xml")).contains("/word/styles.xml"));
        EXPECT_TRUE(written.at(QStringLiteral("word/_rels/document.xml.rels")).contains("relationships/styles"));
        for (const auto &[name, bytes] : written)
            EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
    }
}

TEST(ANewTable, SpansTheGridColumnsItsRowsAskFor)
{
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("Panel"))));
    NewTable table = Styled(3, 4);
    table.spans = {{4}, {1, 3}, {}};
    const TableInsertion done = InsertTable(package, {0, 5}, table);
    ASSERT_EQ(done.table, 0);
    const std::optional<TableShape> shape = ReadTable(package, 0);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->gridColumns, 4);
    ASSERT_EQ(shape->rows.size(), 3u);
    EXPECT_EQ(shape->rows[0].spans, std::vector<int>({4}));
    EXPECT_EQ(shape->rows[1].spans, std::vector<int>({1, 3}));
    EXPECT_EQ(shape->rows[2].spans, std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(shape->styleId, ListTableStyle().styleId);
    EXPECT_TRUE(shape->fitToContents);
    // Read back by another program too.
    const QByteArray main = PackageReader::Entries(package.Bytes()).at(QStringLiteral("word/document.xml"));
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("w:gridSpan"), QStringLiteral("w:val")),
              QStringList({QStringLiteral("4"), QStringLiteral("3")}));
}

TEST(ANewTable, IsRefusedWhereNoTableCanGo)
{
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("Foods"))));
    ASSERT_EQ(InsertTable(package, {0, 5}, Styled(2, 2)).table, 0);
    const QByteArray before = package.PartBytes(package.MainPartName());
    const int cell = package.Body().Tables()[0].firstParagraphs[1][1];
    struct Refusal {
        TextPosition at;
        NewTable table;
        QString failure;
    };
    NewTable badSpans = Styled(1, 3);
    badSpans.spans = {{1, 1}};
    const std::vector<Refusal> refusals = {
        {{cell, 0}, Styled(2, 2), QStringLiteral("Cannot create a new table within another table.")},
        {{99, 0}, Styled(2, 2), QStringLiteral("The insertion point is not in the document.")},
        {{0, 99}, Styled(2, 2), QStringLiteral("The insertion point is not in the document.")},
        {{0, 1}, Styled(0, 2), QStringLiteral("The table's rows, columns or spans do not make a table.")},
        {{0, 1}, badSpans, QStringLiteral("The table's rows, columns or spans do not make a table.")},
    };
    for (const Refusal &r : refusals) {
        QString failure;
        EXPECT_EQ(InsertTable(package, r.at, r.table, &failure).table, -1);
        EXPECT_EQ(failure, r.failure);
        EXPECT_EQ(package.PartBytes(package.MainPartName()), before) << r.failure.toStdString();
    }
}

TEST(ANewTable, IsWrittenWithTheMainNamespaceUnderAnyPrefix)
{
    // Another program's writer may name the main namespace "ns0" and not "w".
    QByteArray xml = WordFixture::DocumentXML(WordFixture::P(QStringLiteral("Foods")));
    xml.replace("xmlns:w=", "xmlns:ns0=").replace("<w:", "<ns0:").replace("</w:", "</ns0:").replace(" w:", " ns0:");
    WordFixture::Entries entries;
    for (const auto &[name, bytes] : PackageReader::Entries(WordFixture::Package(QString(), {.image = false})))
        entries.emplace_back(name, name == QStringLiteral("word/document.xml") ? xml : bytes);
    DocxPackage package = Read(WordFixture::Zip(entries));
    ASSERT_EQ(Texts(package), QStringList({QStringLiteral("Foods")}));
    const TableInsertion done = InsertTable(package, {0, 5}, Styled(2, 2));
    ASSERT_EQ(done.table, 0);
    EXPECT_EQ(package.Body().Tables()[0].firstParagraphs.size(), 2u);
    EXPECT_GE(package.Body().InsertControl({package.Body().Tables()[0].firstParagraphs[0][0], 0},
                                           QStringLiteral("FLH_12"), QStringLiteral("Food")),
              0);
    DocxPackage again = Read(package.Bytes());
    EXPECT_EQ(again.Body().ControlsTagged(QStringLiteral("FLH_12")).size(), 1u);
    EXPECT_TRUE(again.Body().ControlsTagged(QStringLiteral("FLH_12"))[0].inTableCell);
}

} // namespace NewTableTests
