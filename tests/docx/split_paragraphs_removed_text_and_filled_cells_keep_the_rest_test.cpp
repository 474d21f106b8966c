// The body edits the model does not make itself: a paragraph split at the
// caret keeps its look on both halves, text removed within a paragraph keeps
// the look of what stays, and a new table's cells filled in one pass read back
// in any document; every part an edit does not touch is carried byte for byte.
#include "WordFixture.h"

#include "docx/DocxBodyEdits.h"
#include "docx/DocxPackage.h"
#include "docx/DocxTables.h"

#include "tests/common/PrintQString.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace Docx;

struct InsertedCells {
    TableInsertion inserted;
    bool filled = false;
};

DocxPackage Read(const QByteArray &bytes)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(bytes, &failure)) << failure.toStdString();
    return package;
}

QStringList Texts(const DocxPackage &p)
{
    QStringList texts;
    for (const ParagraphText &t : p.Body().Paragraphs())
        texts << t.text;
    return texts;
}

QByteArray Main(const DocxPackage &p) { return p.PartBytes(p.MainPartName()); }

const QString Formatted = QStringLiteral("<w:p w14:paraId=\"1A2B3C4D\"><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                                         "<w:r><w:rPr><w:b/></w:rPr><w:t>Bold text</w:t></w:r>"
                                         "<w:r><w:t xml:space=\"preserve\"> plain</w:t></w:r></w:p>");

// A two-by-two table at the caret, its heading row of texts and a row of two values.
InsertedCells TwoByTwo(DocxPackage &package, const TextPosition &at)
{
    NewTable shape;
    shape.rows = 2;
    shape.columns = 2;
    const TableInsertion inserted = InsertTable(package, at, shape);
    const bool filled =
        inserted.table >= 0 &&
        FillTableCells(package, inserted.table,
                       {{0, 0, {CellPiece::Text(QStringLiteral("Name"))}},
                        {0, 1, {CellPiece::Text(QStringLiteral("Value"))}},
                        {1, 0, {CellPiece::Control(QStringLiteral("A_N_5"), QStringLiteral("Protein"))}},
                        {1, 1, {CellPiece::Control(QStringLiteral("A_AVGDAY_5"), QStringLiteral("12.3")),
                                CellPiece::Text(QStringLiteral(" "))}}});
    return {inserted, filled};
}

TEST(BodyEdits, ASplitParagraphKeepsItsLookOnBothHalves)
{
    DocxPackage package = Read(WordFixture::Package(Formatted));
    const TextPosition next = SplitParagraph(package, {0, 4});
    EXPECT_EQ(next, (TextPosition{1, 0}));
    const DocxPackage file = Read(package.Bytes());
    EXPECT_EQ(Texts(file), (QStringList{QStringLiteral("Bold"), QStringLiteral(" text plain")}));
    const QByteArray xml = Main(file);
    EXPECT_EQ(xml.count("<w:jc w:val=\"center\"/>"), 2);
    EXPECT_EQ(xml.count("<w:b/>"), 2) << "the split run is bold on both sides";
    EXPECT_EQ(xml.count("w14:paraId"), 1) << "the new paragraph has no identifier of another's";
}

TEST(BodyEdits, AParagraphSplitsAtItsEndsAndNotInsideAValueOrAField)
{
    const QString control = QStringLiteral(
        "<w:p><w:sdt><w:sdtPr><w:tag w:val=\"DOCNAME\"/><w:id w:val=\"4\"/><w:text/></w:sdtPr>"
        "<w:sdtContent><w:r><w:t>Soup</w:t></w:r></w:sdtContent></w:sdt></w:p>");
    const QString field = QStringLiteral(
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> REF A_N_5 </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>Protein</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t xml:space=\"preserve\"> after</w:t></w:r></w:p>");
    struct Case {
        const char *what;
        QString body;
        TextPosition at;
        QStringList paragraphs;
    };
    const Case cases[] = {
        {"an empty paragraph", QStringLiteral("<w:p/>"), {0, 0}, {QString(), QString()}},
        {"its start", WordFixture::P(QStringLiteral("Text")), {0, 0}, {QString(), QStringLiteral("Text")}},
        {"its end", WordFixture::P(QStringLiteral("Text")), {0, 4}, {QStringLiteral("Text"), QString()}},
        {"inside a value", control, {0, 2}, {QStringLiteral("Soup")}},
        {"inside a field's result", field, {0, 3}, {QStringLiteral("Protein after")}},
        {"after the field", field, {0, 8}, {QStringLiteral("Protein "), QStringLiteral("after")}},
    };
    for (const Case &c : cases) {
        DocxPackage package = Read(WordFixture::Package(c.body));
        const TextPosition next = SplitParagraph(package, c.at);
        const bool split = c.paragraphs.size() == 2;
        const TextPosition expected = split ? TextPosition{1, 0} : c.at;
        EXPECT_EQ(next, expected) << c.what;
        const DocxPackage file = Read(package.Bytes());
        EXPECT_EQ(Texts(file), c.paragraphs) << c.what;
        EXPECT_EQ(file.Body().Fields().size(), c.body == field ? 1u : 0u) << c.what << ": the field stays whole";
        EXPECT_EQ(file.Body().Controls().size(), c.body == control ? 1u : 0u) << c.what;
    }
}

// The first paragraph's text in bold runs and in plain ones.
std::pair<QString, QString> BoldAndPlain(const DocxPackage &p)
{
    QXmlStreamReader reader(Main(p));
    QString bold, plain, run;
    bool isBold = false, inFirst = false;
    int paragraphs = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"p")
            inFirst = ++paragraphs == 1;
        if (!inFirst)
            continue;
        if (reader.isStartElement() && reader.name() == u"r") {
            isBold = false;
            run.clear();
        } else if (reader.isStartElement() && reader.name() == u"b") {
            isBold = true;
        } else if (reader.isStartElement() && reader.name() == u"t") {
            run += reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == u"r") {
            (isBold ? bold : plain) += run;
        }
    }
    return {bold, plain};
}

TEST(BodyEdits, RemovedTextLeavesTheLookOfWhatStays)
{
    struct Case {
        TextPosition from, to;
        QString bold, plain;
        bool done;
    };
    const Case cases[] = {
        {{0, 2}, {0, 12}, QStringLiteral("Bo"), QStringLiteral("ain"), true},           // across runs
        {{0, 7}, {0, 2}, QStringLiteral("Boxt"), QStringLiteral(" plain"), true},       // either order, in one run
        {{0, 3}, {0, 3}, QStringLiteral("Bold text"), QStringLiteral(" plain"), true},  // nothing selected
        {{0, 3}, {1, 1}, QStringLiteral("Bold text"), QStringLiteral(" plain"), false}, // two paragraphs
    };
    for (const Case &c : cases) {
        DocxPackage package = Read(WordFixture::Package(Formatted + WordFixture::P(QStringLiteral("Second"))));
        EXPECT_EQ(DeleteText(package, c.from, c.to), c.done) << c.bold.toStdString();
        const DocxPackage file = Read(package.Bytes());
        EXPECT_EQ(Texts(file).front(), c.bold + c.plain);
        EXPECT_EQ(BoldAndPlain(file), std::make_pair(c.bold, c.plain));
        EXPECT_EQ(Texts(file).back(), QStringLiteral("Second"));
    }
}

TEST(BodyEdits, FilledCellsReadBackAndEveryOtherPartIsCarriedAsItWas)
{
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("Before")) +
                                                    WordFixture::P(QStringLiteral("After"))));
    std::map<QString, QByteArray> before;
    for (const QString &name : package.PartNames())
        before[name] = package.PartBytes(name);
    const InsertedCells made = TwoByTwo(package, {0, 6});
    ASSERT_TRUE(made.filled);
    const DocxPackage file = Read(package.Bytes());
    ASSERT_EQ(file.Body().Tables().size(), 1u);
    EXPECT_EQ(Texts(file), (QStringList{QStringLiteral("Before"), QStringLiteral("Name"), QStringLiteral("Value"),
                                        QStringLiteral("Protein"), QStringLiteral("12.3 "), QString(),
                                        QStringLiteral("After")}));
    ASSERT_EQ(file.Body().Controls().size(), 2u);
    EXPECT_EQ(file.Body().Controls().back().tag, QStringLiteral("A_AVGDAY_5"));
    EXPECT_TRUE(file.Body().Controls().back().plainText);
    EXPECT_NE(file.Body().Controls().front().id, file.Body().Controls().back().id);
    for (const auto &[name, bytes] : before) {
        if (name != file.MainPartName()) {
            EXPECT_EQ(file.PartBytes(name), bytes) << name.toStdString() << " was touched";
        }
    }
}

TEST(BodyEdits, CellsAreFilledInADocumentWithoutPrefixes)
{
    const QByteArray main = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                            "<document xmlns=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<body><p><r><t>Plain</t></r></p></body></document>";
    WordFixture::Entries entries;
    for (Docx::Document::Part &part : Docx::Document().Parts())
        entries.emplace_back(part.name, part.name == QStringLiteral("word/document.xml") ? main : part.xml);
    DocxPackage package = Read(WordFixture::Zip(entries));
    ASSERT_TRUE(TwoByTwo(package, {0, 5}).filled);
    const DocxPackage file = Read(package.Bytes());
    ASSERT_EQ(file.Body().Tables().size(), 1u);
    EXPECT_EQ(Texts(file).mid(0, 3), (QStringList{QStringLiteral("Plain"), QStringLiteral("Name"), QStringLiteral("Value")}));
    EXPECT_EQ(file.Body().Controls().size(), 2u);
}

TEST(BodyEdits, NoSuchTableOrCaretChangesNothing)
{
    DocxPackage package = Read(WordFixture::Package(WordFixture::P(QStringLiteral("Only"))));
    const QByteArray before = Main(package);
    QString failure;
    EXPECT_FALSE(FillTableCells(package, 0, {{0, 0, {CellPiece::Text(QStringLiteral("x"))}}}, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(SplitParagraph(package, {3, 0}), (TextPosition{3, 0}));
    EXPECT_FALSE(DeleteText(package, {0, 1}, {0, 9}));
    EXPECT_EQ(Main(package), before);
}

} // namespace
