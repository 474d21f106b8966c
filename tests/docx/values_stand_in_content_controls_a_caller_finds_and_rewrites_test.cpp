// Values stand in plain-text content controls: written at a place in a
// paragraph's text in the formatting around them, found by their tag without
// regard to case, rewritten and removed, each with an id no other control has.
// A line break in a value is Word's own, markup is escaped, and characters XML
// cannot hold are dropped.
#include "docx/DocxPackage.h"
#include "PackageReader.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <set>

#include <gtest/gtest.h>

using namespace Docx;
using WordFixture::P;

namespace values_stand_in_content_controls_a_caller_finds_and_rewrites_test {
namespace {

// One bold run of 11 characters, so the places in it run from 0 to 11. The tests below count on
// that length.
const QString BoldHello = QStringLiteral(
    "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Hello world</w:t></w:r></w:p>");
// Two cells, one with text and one with an empty paragraph. Placed after BoldHello they are the
// paragraphs 1 and 2 of the body.
const QString Cell = QStringLiteral(
    "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr>"
    "<w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>");
// Writes a control that w:text marks as plain text. The strings go in as raw XML, so they must not
// hold markup. The text is filled in last, so a per cent sign in it is not taken for a marker.
QString Control(const QString &tag, int id, const QString &text)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"%1\"/><w:id w:val=\"%2\"/><w:text/></w:sdtPr>"
                          "<w:sdtContent><w:r><w:t xml:space=\"preserve\">%3</w:t></w:r></w:sdtContent></w:sdt>")
        .arg(tag)
        .arg(id)
        .arg(text);
}

DocxPackage Read(const QString &body)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(WordFixture::Package(body), &failure)) << failure.toStdString();
    return package;
}

// The package written and read again, as the next session finds it.
DocxPackage Reread(const DocxPackage &package)
{
    // Tests that look at the result of this see what was written to the bytes, not what the
    // changed package still holds in memory.
    DocxPackage again;
    QString failure;
    EXPECT_TRUE(again.ReadBytes(package.Bytes(), &failure)) << failure.toStdString();
    return again;
}

QByteArray MainPart(const DocxPackage &package) { return package.PartBytes(package.MainPartName()); }

// A place given as the paragraph's index in the body and the offset in its text, with what the
// paragraph must read once the value is in.
struct PlaceCase {
    const char *what;
    TextPosition at;
    QString paragraphReads; // after "<v>" went in
    bool inCell;
};

void PrintTo(const PlaceCase &c, std::ostream *os) { *os << c.what; }

class AValueGoesInAtAPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(AValueGoesInAtAPlace, AndReadsBackThere)
{
    const PlaceCase &c = GetParam();
    DocxPackage package = Read(BoldHello + Cell);
    TextPosition after;
    // The value is itself markup, so the test also shows that it is escaped. It counts as the
    // three characters it reads as, not as the longer escaped form: put in at 5, it ends at 8.
    const int64_t id = package.Body().InsertControl(c.at, QStringLiteral("SERVEWT"), QStringLiteral("<v>"), &after);
    ASSERT_GE(id, 0);
    EXPECT_EQ(after, (TextPosition{c.at.paragraph, c.at.offset + 3}));
    const DocxPackage again = Reread(package);
    EXPECT_EQ(again.Body().Paragraphs().at(size_t(c.at.paragraph)).text, c.paragraphReads);
    // The tag was written in capitals and is asked for in small letters, which must find it all
    // the same.
    const auto controls = again.Body().ControlsTagged(QStringLiteral("servewt"));
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].id, id);
    EXPECT_EQ(controls[0].text, QStringLiteral("<v>"));
    EXPECT_TRUE(controls[0].plainText);
    EXPECT_EQ(controls[0].start, c.at);
    EXPECT_EQ(controls[0].end, after);
    EXPECT_EQ(controls[0].inTableCell, c.inCell);
    EXPECT_EQ(again.Body().IsInTableCell(c.at), c.inCell);
    EXPECT_EQ(PackageReader::XMLError(MainPart(again)), QString());
}

// Offset 11 is the end of "Hello world" and still a valid place. The last case has no run to split
// or to take formatting from, just an empty paragraph.
INSTANTIATE_TEST_SUITE_P(
    Places, AValueGoesInAtAPlace,
    testing::Values(PlaceCase{"the start", {0, 0}, QStringLiteral("<v>Hello world"), false},
                    PlaceCase{"inside a run", {0, 5}, QStringLiteral("Hello<v> world"), false},
                    PlaceCase{"the end", {0, 11}, QStringLiteral("Hello world<v>"), false},
                    PlaceCase{"a table cell", {1, 2}, QStringLiteral("ce<v>ll"), true},
                    PlaceCase{"an empty cell", {2, 0}, QStringLiteral("<v>"), true}));

TEST(ValuesInContentControls, AValueTakesTheFormattingOfTheTextBeforeIt)
{
    DocxPackage package = Read(BoldHello);
    package.Body().InsertControl({0, 5}, QStringLiteral("DOCNAME"), QStringLiteral("X"));
    const auto body = PackageReader::ReadWordBody(MainPart(Reread(package)));
    ASSERT_EQ(body.paragraphs.size(), 1u);
    // The value goes into the middle of one run, which has to be split in two. Both halves must
    // keep the bold, not just the value between them.
    ASSERT_EQ(body.paragraphs[0].size(), 3u); // "Hello", "X", " world"
    for (const auto &run : body.paragraphs[0])
        EXPECT_TRUE(run.bold) << run.text.toStdString();
    EXPECT_EQ(body.paragraphs[0][2].text, QStringLiteral(" world"));
}

TEST(ValuesInContentControls, APlaceOutsideTheBodyWritesNothing)
{
    // The body has the paragraphs 0 to 2 and the first is 11 characters long, so 3 and 12 are each
    // one past the end. InsertControl answers with -1, InsertText gives back the place it was
    // given, and the package must not count as changed.
    for (const TextPosition at : {TextPosition{3, 0}, TextPosition{0, 12}, TextPosition{-1, 0}, TextPosition{0, -1}}) {
        DocxPackage package = Read(BoldHello + Cell);
        EXPECT_EQ(package.Body().InsertControl(at, QStringLiteral("X"), QStringLiteral("y")), -1);
        EXPECT_EQ(package.Body().InsertText(at, QStringLiteral("y")), at);
        EXPECT_FALSE(package.Body().IsChanged());
    }
}

TEST(ValuesInContentControls, AValueAtTheEndOfAnotherStandsBesideIt)
{
    DocxPackage package = Read(QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Name: </w:t></w:r>") +
                               Control(QStringLiteral("DOCNAME"), 7, QStringLiteral("Soup")) + QStringLiteral("</w:p>"));
    // "Name: " takes the offsets 0 to 6 and "Soup" 6 to 10.
    const ContentControl name = package.Body().ControlsTagged(QStringLiteral("DOCNAME")).at(0);
    EXPECT_EQ(name.start, (TextPosition{0, 6}));
    EXPECT_EQ(name.end, (TextPosition{0, 10}));
    // A place at the value's end lies in it, as the caret at its end does.
    ASSERT_EQ(package.Body().ControlsAt({0, 10}).size(), 1u);
    EXPECT_TRUE(package.Body().ControlsAt({0, 5}).empty());
    // Offset 10 counts as inside the first control, yet the new one must be placed after it as a
    // neighbour. Nested, it would become part of the first value, and rewriting that would take it
    // away.
    const int64_t ref = package.Body().InsertControl({0, 10}, QStringLiteral("REF DOCNAME"), QStringLiteral("Soup"));
    const DocxPackage again = Reread(package);
    EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("Name: SoupSoup"));
    EXPECT_EQ(again.Body().Control(7)->text, QStringLiteral("Soup"));
    // The new one is not inside the first.
    const auto at = again.Body().ControlsAt({0, 12});
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0].id, ref);
}

TEST(ValuesInContentControls, TheInnermostControlAtAPlaceComesLast)
{
    DocxPackage package = Read(QStringLiteral(
        "<w:p><w:sdt><w:sdtPr><w:tag w:val=\"OUTER\"/><w:id w:val=\"1\"/></w:sdtPr><w:sdtContent>"
        "<w:r><w:t xml:space=\"preserve\">a </w:t></w:r>") +
        Control(QStringLiteral("INNER"), 2, QStringLiteral("b")) + QStringLiteral("</w:sdtContent></w:sdt></w:p>"));
    // The outer control reads "a b" and the inner one just "b", so offset 3 is the end of both. A
    // caller that wants the nearest control takes the last one.
    const auto at = package.Body().ControlsAt({0, 3});
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].tag, QStringLiteral("OUTER"));
    EXPECT_EQ(at[1].tag, QStringLiteral("INNER"));
    EXPECT_EQ(at[0].text, QStringLiteral("a b"));
    // The outer control has no w:text among its properties, which is what makes a control a
    // plain-text one.
    EXPECT_FALSE(at[0].plainText);
}

// A value to write, how it must read afterwards, and how many breaks the XML must hold for it.
struct TextCase {
    const char *what;
    QString value;
    QString reads;
    int breaks; // w:br written
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.what; }

class AValuesText : public testing::TestWithParam<TextCase> {};

TEST_P(AValuesText, IsWrittenAsWordHoldsIt)
{
    const TextCase &c = GetParam();
    DocxPackage package = Read(P(QStringLiteral("x ")) + QStringLiteral("<w:p>") +
                               Control(QStringLiteral("NOTES"), 3, QStringLiteral("old")) + QStringLiteral("</w:p>"));
    // The control stands in the second paragraph, and the first is left free for the control
    // inserted at the end of the test.
    ASSERT_TRUE(package.Body().SetControlText(3, c.value));
    const DocxPackage again = Reread(package);
    const QByteArray xml = MainPart(again);
    ASSERT_EQ(PackageReader::XMLError(xml), QString());
    EXPECT_EQ(again.Body().Control(3)->text, c.reads);
    EXPECT_EQ(PackageReader::Texts(xml, QStringLiteral("w:br")).size(), c.breaks);
    // A value of many lines stays a plain-text control that may hold them.
    if (c.breaks > 0) {
        EXPECT_EQ(PackageReader::Attributes(xml, QStringLiteral("w:text"), QStringLiteral("w:multiLine")),
                  QStringList{QStringLiteral("1")});
    }
    // A control inserted with the same text reads the same.
    package.Body().InsertControl({0, 0}, QStringLiteral("OTHER"), c.value);
    // Goes on with the package first changed, not with the one read back, so a rewrite and an
    // insertion are also tried one after the other on the same body.
    EXPECT_EQ(Reread(package).Body().ControlsTagged(QStringLiteral("OTHER")).at(0).text, c.reads);
}

// CR and LF together count as one break, but each alone counts as one too, so "a\rb\nc" needs two.
// A tab is no break. The empty value must leave the control in place with no text.
INSTANTIATE_TEST_SUITE_P(
    Texts, AValuesText,
    testing::Values(TextCase{"plain", QStringLiteral("Pumpkin soup"), QStringLiteral("Pumpkin soup"), 0},
                    TextCase{"markup", QStringLiteral("<b>Fat & oil</b> \"a\" 'b' ]]>"),
                             QStringLiteral("<b>Fat & oil</b> \"a\" 'b' ]]>"), 0},
                    TextCase{"CR LF", QStringLiteral("one\r\ntwo"), QStringLiteral("one\ntwo"), 1},
                    TextCase{"CR and LF alone", QStringLiteral("a\rb\nc"), QStringLiteral("a\nb\nc"), 2},
                    TextCase{"a tab", QStringLiteral("a\tb"), QStringLiteral("a\tb"), 0},
                    TextCase{"characters XML cannot hold",
                             QStringLiteral("Sugar") + QChar(0x01) + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("s"),
                             QStringLiteral("Sugars"), 0},
                    TextCase{"nothing", QString(), QString(), 0},
                    TextCase{"blanks at the ends", QStringLiteral("  a  "), QStringLiteral("  a  "), 0}));

TEST(ValuesInContentControls, ManyValuesAreRewrittenAtOnce)
{
    struct Case {
        const char *what;
        QString body;
    };
    // A and B share a paragraph and C has one of its own, so rewriting A shifts the text of B but
    // not that of C.
    const QString side = QStringLiteral("<w:p>") + Control(QStringLiteral("A"), 1, QStringLiteral("a")) +
                         Control(QStringLiteral("B"), 2, QStringLiteral("b")) + QStringLiteral("</w:p>") +
                         QStringLiteral("<w:p>") + Control(QStringLiteral("C"), 3, QStringLiteral("c")) +
                         QStringLiteral("</w:p>");
    // B and C inside A: rewriting A takes them away.
    const QString nested = QStringLiteral(
        "<w:p><w:sdt><w:sdtPr><w:tag w:val=\"A\"/><w:id w:val=\"1\"/></w:sdtPr><w:sdtContent>") +
        Control(QStringLiteral("B"), 2, QStringLiteral("b")) + Control(QStringLiteral("C"), 3, QStringLiteral("c")) +
        QStringLiteral("</w:sdtContent></w:sdt></w:p>");
    for (const Case &c : {Case{"side by side", side}, Case{"one inside another", nested}}) {
        DocxPackage package = Read(c.body);
        // The id 99 belongs to no control; it is passed over and not counted, which makes two. In
        // the nested body 3 lies inside 1 and is still counted, although the rewriting of 1 leaves
        // nothing of it.
        const int done = package.Body().SetControlTexts(
            {{3, QStringLiteral("three")}, {99, QStringLiteral("none")}, {1, QStringLiteral("one\ntwo")}});
        EXPECT_EQ(done, 2) << c.what;
        const DocxPackage again = Reread(package);
        EXPECT_EQ(again.Body().Control(1)->text, QStringLiteral("one\ntwo")) << c.what;
        EXPECT_EQ(PackageReader::XMLError(MainPart(again)), QString()) << c.what;
    }
    // The ids come in the reverse of their order in the document. B is not named and must keep its
    // text although A before it grows from one character to three, so the first paragraph reads
    // "oneb".
    DocxPackage package = Read(side);
    package.Body().SetControlTexts({{3, QStringLiteral("three")}, {1, QStringLiteral("one")}});
    const DocxPackage again = Reread(package);
    EXPECT_EQ(again.Body().Control(3)->text, QStringLiteral("three"));
    EXPECT_EQ(again.Body().Control(2)->text, QStringLiteral("b"));
    EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("oneb"));
    EXPECT_EQ(Read(side).Body().SetControlTexts({}), 0);
}

TEST(ValuesInContentControls, EveryControlHasAnIdNoOtherHas)
{
    // Two controls share an id and one has none, as other programs write them.
    DocxPackage package = Read(QStringLiteral("<w:p>") + Control(QStringLiteral("A"), 5, QStringLiteral("a")) +
                               Control(QStringLiteral("B"), 5, QStringLiteral("b")) +
                               QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"C\"/></w:sdtPr><w:sdtContent><w:r><w:t>c"
                                              "</w:t></w:r></w:sdtContent></w:sdt></w:p>") +
                               P(QStringLiteral("text")));
    // The offsets go round from 0 to 3, so later values land beside values already written and not
    // just in plain text. Each insertion must find an id that is still free.
    for (int i = 0; i < 30; ++i)
        package.Body().InsertControl({1, i % 4}, QStringLiteral("V") + QString::number(i), QStringLiteral("v"));
    const DocxPackage again = Reread(package);
    const auto controls = again.Body().Controls();
    // The three controls that were there at the start and the thirty inserted.
    ASSERT_EQ(controls.size(), 33u);
    std::set<int64_t> ids;
    for (const ContentControl &c : controls) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.tag.toStdString() << " " << c.id;
        EXPECT_GE(c.id, 0);
        // Word keeps this id as a signed 32-bit number, so a larger one would not be valid in the
        // document.
        EXPECT_LE(c.id, int64_t(std::numeric_limits<int32_t>::max()));
    }
    // The first keeps its id; each can be rewritten alone.
    EXPECT_EQ(again.Body().ControlsTagged(QStringLiteral("A")).at(0).id, 5);
    DocxPackage changing = Reread(package);
    // The second control with the id 5 has been given another. Had it kept 5, rewriting by id
    // could have reached A in its place.
    const int64_t b = changing.Body().ControlsTagged(QStringLiteral("B")).at(0).id;
    ASSERT_TRUE(changing.Body().SetControlText(b, QStringLiteral("bee")));
    EXPECT_EQ(changing.Body().ControlsTagged(QStringLiteral("A")).at(0).text, QStringLiteral("a"));
    EXPECT_EQ(changing.Body().ControlsTagged(QStringLiteral("B")).at(0).text, QStringLiteral("bee"));
}

TEST(ValuesInContentControls, AnIdAtTheTopOfTheRangeGivesTheNextOneALowerFreeId)
{
    DocxPackage package = Read(QStringLiteral("<w:p>") + Control(QStringLiteral("A"), 2147483647, QStringLiteral("a")) +
                               Control(QStringLiteral("B"), 1, QStringLiteral("b")) + QStringLiteral("</w:p>"));
    // One more than the highest id would be 2147483648, which no longer fits in 32 bits. The
    // search has to go back to the low numbers, where 1 is taken and 2 is free.
    const int64_t id = package.Body().InsertControl({0, 0}, QStringLiteral("C"), QStringLiteral("c"));
    EXPECT_EQ(id, 2);
}

TEST(ValuesInContentControls, ARemovedControlLeavesItsTextOrNothing)
{
    struct Case {
        const char *what;
        bool keepText;
        QString reads;
    };
    for (const Case &c : {Case{"kept", true, QStringLiteral("Name: Soup!")}, Case{"gone", false, QStringLiteral("Name: !")}}) {
        DocxPackage package = Read(QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Name: </w:t></w:r>") +
                                   Control(QStringLiteral("DOCNAME"), 7, QStringLiteral("Soup")) +
                                   QStringLiteral("<w:r><w:t>!</w:t></w:r></w:p>"));
        // Keeping the text takes away the control round it and leaves "Soup" as ordinary text of
        // the paragraph. Either way the id is gone, so removing or rewriting it a second time must
        // fail.
        ASSERT_TRUE(package.Body().RemoveControl(7, c.keepText)) << c.what;
        const DocxPackage again = Reread(package);
        EXPECT_EQ(again.Body().Paragraphs().at(0).text, c.reads) << c.what;
        EXPECT_TRUE(again.Body().Controls().empty()) << c.what;
        EXPECT_FALSE(package.Body().RemoveControl(7, c.keepText)) << c.what;
        EXPECT_FALSE(package.Body().SetControlText(7, QStringLiteral("x"))) << c.what;
    }
}

TEST(ValuesInContentControls, AControlOfWholeParagraphsReadsAndRewritesAsOne)
{
    const QString cell = QStringLiteral(
        "<w:tbl><w:tr><w:tc><w:sdt><w:sdtPr><w:tag w:val=\"METHOD\"/><w:id w:val=\"9\"/></w:sdtPr><w:sdtContent>"
        "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>Step one</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Step two</w:t></w:r></w:p></w:sdtContent></w:sdt></w:tc></w:tr></w:tbl>");
    DocxPackage package = Read(cell + P(QStringLiteral("after")));
    const ContentControl method = *package.Body().Control(9);
    // A control round whole paragraphs reads as their texts joined by line breaks. Its end is
    // given in the last of them: paragraph 1, offset 8, the length of "Step two".
    EXPECT_EQ(method.text, QStringLiteral("Step one\nStep two"));
    EXPECT_EQ(method.start, (TextPosition{0, 0}));
    EXPECT_EQ(method.end, (TextPosition{1, 8}));
    EXPECT_TRUE(method.inTableCell);
    // The new value has a line break as well, but it is written as a break within one paragraph.
    // The cell goes from two paragraphs to one, and that one keeps the centring of the first.
    ASSERT_TRUE(package.Body().SetControlText(9, QStringLiteral("Mix\nBake")));
    DocxPackage again = Reread(package);
    EXPECT_EQ(again.Body().Control(9)->text, QStringLiteral("Mix\nBake"));
    EXPECT_EQ(again.Body().Paragraphs().size(), 2u); // one paragraph in the cell, one after
    EXPECT_TRUE(MainPart(again).contains("<w:jc w:val=\"center\"/>"));
    // Removed with its text, the cell still ends in a paragraph.
    ASSERT_TRUE(again.Body().RemoveControl(9, false));
    const DocxPackage last = Reread(again);
    // A table cell must end in a paragraph, or Word takes the file for damaged. The cell that lost
    // its whole content therefore still has paragraph 0, and "after" is paragraph 1.
    EXPECT_EQ(last.Body().Tables().at(0).firstParagraphs, (std::vector<std::vector<int>>{{0}}));
    EXPECT_TRUE(last.Body().IsInTableCell({0, 0}));
    EXPECT_EQ(last.Body().Paragraphs().at(1).text, QStringLiteral("after"));
}

TEST(ValuesInContentControls, PlainTextGoesInAtTheCaretAndMovesItOn)
{
    DocxPackage package = Read(BoldHello);
    TextPosition caret{0, 5};
    caret = package.Body().InsertText(caret, QStringLiteral(","));
    // The place given back goes into the next call, so that text typed on lands in order. The
    // comma moves the caret from 5 to 6; " dear" adds five and the CR LF counts as one line break,
    // which gives 12.
    caret = package.Body().InsertText(caret, QStringLiteral(" dear\r\n"));
    EXPECT_EQ(caret, (TextPosition{0, 12}));
    EXPECT_EQ(Reread(package).Body().Paragraphs().at(0).text, QStringLiteral("Hello, dear\n world"));
}

} // namespace
} // namespace values_stand_in_content_controls_a_caller_finds_and_rewrites_test
