// The body as a view shows it and a caret moves in it: every paragraph in
// document order, those of table cells and content controls too, with tabs,
// line breaks and fields' results, but neither field codes, deleted text nor
// the text boxes of drawings; bookmarks and tables at their places.
#include "docx/DocxPackage.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace Docx;
using WordFixture::P;

namespace a_paragraph_reads_as_a_word_processor_shows_it_test {
namespace {

DocxPackage Read(const QString &body)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(WordFixture::Package(body), &failure)) << failure.toStdString();
    return package;
}

TEST(AParagraph, ReadsAsItIsShown)
{
    struct Case {
        const char *what;
        QString xml;
        QString reads;
    };
    const Case cases[] = {
        {"runs", QStringLiteral("<w:p><w:r><w:t>Pump</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>kin</w:t></w:r></w:p>"),
         QStringLiteral("Pumpkin")},
        {"a tab and breaks",
         QStringLiteral("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr><w:r><w:t>a</w:t>"
                        "<w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:cr/></w:r></w:p>"),
         QStringLiteral("a\tb\nc\n")},
        {"entities", QStringLiteral("<w:p><w:r><w:t>Fish &amp; &lt;chips&gt; &#233;</w:t></w:r></w:p>"),
         QStringLiteral("Fish & <chips> \u00e9")},
        {"tracked changes",
         QStringLiteral("<w:p><w:del w:id=\"1\" w:author=\"a\"><w:r><w:delText>old</w:delText></w:r></w:del>"
                        "<w:ins w:id=\"2\" w:author=\"a\"><w:r><w:t>new</w:t></w:r></w:ins></w:p>"),
         QStringLiteral("new")},
        {"a link", QStringLiteral("<w:p><w:hyperlink r:id=\"rId3\"><w:r><w:t>see</w:t></w:r></w:hyperlink></w:p>"),
         QStringLiteral("see")},
        {"a drawing's text box",
         QStringLiteral("<w:p><w:r><w:t>a</w:t></w:r><w:r><w:drawing><w:txbxContent><w:p><w:r><w:t>box</w:t></w:r></w:p>"
                        "</w:txbxContent></w:drawing></w:r></w:p>"),
         QStringLiteral("a")},
        {"an empty paragraph", QStringLiteral("<w:p/>"), QString()},
    };
    for (const Case &c : cases) {
        const DocxPackage package = Read(c.xml);
        const auto paragraphs = package.Body().Paragraphs();
        ASSERT_EQ(paragraphs.size(), 1u) << c.what;
        EXPECT_EQ(paragraphs[0].text, c.reads) << c.what;
        EXPECT_EQ(package.Body().End(), (TextPosition{0, int(c.reads.size())})) << c.what;
    }
}

TEST(AParagraph, TablesAndTheirCellsAreNamedByTheirFirstParagraphs)
{
    const QString nested = QStringLiteral("<w:tbl><w:tr><w:tc>") + P(QStringLiteral("inner")) +
                           QStringLiteral("</w:tc></w:tr></w:tbl>");
    const DocxPackage package = Read(
        P(QStringLiteral("before")) + QStringLiteral("<w:tbl><w:tr><w:tc>") + P(QStringLiteral("a1")) +
        P(QStringLiteral("a1 more")) + QStringLiteral("</w:tc><w:tc>") + nested + P(QStringLiteral("b1")) +
        QStringLiteral("</w:tc></w:tr><w:tr><w:tc>") + P(QStringLiteral("a2")) +
        QStringLiteral("</w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>") + P(QStringLiteral("after")));
    const auto paragraphs = package.Body().Paragraphs();
    QStringList texts;
    for (const auto &p : paragraphs)
        texts << p.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("before"), QStringLiteral("a1"), QStringLiteral("a1 more"),
                                  QStringLiteral("inner"), QStringLiteral("b1"), QStringLiteral("a2"), QString(),
                                  QStringLiteral("after")}));
    const auto tables = package.Body().Tables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].firstParagraphs, (std::vector<std::vector<int>>{{1, 3}, {5, 6}}));
    EXPECT_EQ(tables[0].depth, 0);
    EXPECT_EQ(tables[1].firstParagraphs, (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(tables[1].depth, 1);
    for (int i = 0; i < int(paragraphs.size()); ++i) {
        const bool inCell = i >= 1 && i <= 6;
        EXPECT_EQ(paragraphs[size_t(i)].inTableCell, inCell) << i;
        EXPECT_EQ(package.Body().IsInTableCell({i, 0}), inCell) << i;
    }
    EXPECT_FALSE(package.Body().IsInTableCell({99, 0}));
}

TEST(AParagraph, BookmarksStandWhereTheyBeginAndEnd)
{
    DocxPackage package = Read(QStringLiteral(
        "<w:p><w:r><w:t xml:space=\"preserve\">Name: </w:t></w:r><w:bookmarkStart w:id=\"3\" w:name=\"DOCNAME\"/>"
        "<w:r><w:t>Soup</w:t></w:r><w:bookmarkEnd w:id=\"3\"/></w:p>"
        "<w:p><w:bookmarkStart w:id=\"4\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"4\"/></w:p>"));
    const auto bookmarks = package.Body().Bookmarks();
    ASSERT_EQ(bookmarks.size(), 2u);
    EXPECT_EQ(bookmarks[0].name, QStringLiteral("DOCNAME"));
    EXPECT_EQ(bookmarks[0].id, 3);
    EXPECT_EQ(bookmarks[0].start, (TextPosition{0, 6}));
    EXPECT_EQ(bookmarks[0].end, (TextPosition{0, 10}));
    EXPECT_TRUE(package.Body().RemoveBookmark(QStringLiteral("docname")));
    EXPECT_FALSE(package.Body().RemoveBookmark(QStringLiteral("docname")));
    ASSERT_EQ(package.Body().Bookmarks().size(), 1u);
    package.Body().RemoveAllBookmarks();
    EXPECT_TRUE(package.Body().Bookmarks().empty());
    // The text the bookmark held stays.
    DocxPackage again;
    ASSERT_TRUE(again.ReadBytes(package.Bytes()));
    EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("Name: Soup"));
    EXPECT_FALSE(again.PartBytes(again.MainPartName()).contains("bookmark"));
}

TEST(AParagraph, APartWrittenWithoutAPrefixIsReadAndChangedAsWell)
{
    // Word's namespace as the default one: new elements need a prefix for their
    // attributes. With and without the XML declaration.
    const QByteArray root = "<document xmlns=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<body><p><r><t>plain</t></r></p></body></document>";
    for (const QByteArray &main : {QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + root, root}) {
        WordFixture::Entries entries;
        DocxPackage start;
        start.CreateEmpty(false);
        for (const QString &name : start.PartNames())
            entries.emplace_back(name, name == start.MainPartName() ? main : start.PartBytes(name));
        DocxPackage package;
        ASSERT_TRUE(package.ReadBytes(WordFixture::Zip(entries)));
        EXPECT_EQ(package.Body().Paragraphs().at(0).text, QStringLiteral("plain"));
        const int64_t id = package.Body().InsertControl({0, 5}, QStringLiteral("DOCNAME"), QStringLiteral("!"));
        DocxPackage again;
        QString failure;
        ASSERT_TRUE(again.ReadBytes(package.Bytes(), &failure)) << failure.toStdString();
        EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("plain!"));
        ASSERT_TRUE(again.Body().Control(id));
        EXPECT_EQ(again.Body().Control(id)->tag, QStringLiteral("DOCNAME"));
    }
}

} // namespace
} // namespace a_paragraph_reads_as_a_word_processor_shows_it_test
