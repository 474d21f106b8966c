// Word's fields as a published document holds them: simple fields and fields
// of begin, separate and end marks, each with the code as written and the text
// it shows, nested ones after the field that holds them; and a field giving
// way to plain text or to a value's content control in the formatting it had.
#include "docx/DocxPackage.h"
#include "PackageReader.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace Docx;

namespace fields_show_their_code_and_result_and_give_way_to_values_test {
namespace {

// The two-argument arg fills both places in one pass, so a %2 inside the code would not be filled
// by mistake. The code lands in an attribute unescaped and must therefore hold no quotation marks.
QString Simple(const QString &code, const QString &result)
{
    return QStringLiteral("<w:fldSimple w:instr=\"%1\"><w:r><w:rPr><w:b/></w:rPr><w:t>%2</w:t></w:r></w:fldSimple>")
        .arg(code, result);
}

// A field as Word writes one: the code split over runs, a result in its own run.
QString Complex(const QString &code, const QString &result)
{
    // Cutting at the middle usually splits a word: " REF SERVEWT \h " has 16 characters and
    // becomes " REF SER" and "VEWT \h ". The reader must join the pieces with nothing between them
    // to get the code back.
    const qsizetype half = code.size() / 2;
    return QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\">%1</w:instrText></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\">%2</w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                          "<w:r><w:rPr><w:i/></w:rPr><w:t>%3</w:t></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")
        .arg(code.left(half), code.mid(half), result);
}

// Puts six characters before the field and some text after it, so a field's start is at 6 and any
// damage to its neighbours shows in the paragraph's text.
QString Paragraph(const QString &inside)
{
    return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Name: </w:t></w:r>") + inside +
           QStringLiteral("<w:r><w:t xml:space=\"preserve\"> end</w:t></w:r></w:p>");
}

DocxPackage Read(const QString &body)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(WordFixture::Package(body), &failure)) << failure.toStdString();
    return package;
}

// The checks after a change run on a saved and reopened copy, so they test the markup written and
// not just the state in memory.
DocxPackage Reread(const DocxPackage &package)
{
    DocxPackage again;
    QString failure;
    EXPECT_TRUE(again.ReadBytes(package.Bytes(), &failure)) << failure.toStdString();
    return again;
}

struct FieldCase {
    // Free text for failure messages. It may hold blanks because the instantiation passes no name
    // generator, and gtest then numbers the cases.
    const char *what;
    QString paragraph;
    Field::Kind kind;
    QString code;
    // The keyword as FieldKeyword gives it, in capitals, while the code keeps the spelling of the
    // document.
    QString keyword;
    QString result;
};

// Must stay in the struct's namespace for gtest to find it; otherwise it prints the case's bytes.
void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.what; }

// Holds no state of its own. Its three tests run over the same cases, so a new case is tested for
// reading and for both kinds of replacement.
class AField : public testing::TestWithParam<FieldCase> {};

TEST_P(AField, ShowsItsCodeAndResult)
{
    const FieldCase &c = GetParam();
    const DocxPackage package = Read(c.paragraph + WordFixture::P(QStringLiteral("next")));
    const auto fields = package.Body().Fields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].kind, c.kind);
    EXPECT_EQ(fields[0].code, c.code);
    EXPECT_EQ(FieldKeyword(fields[0].code), c.keyword);
    EXPECT_EQ(fields[0].result, c.result);
    EXPECT_EQ(fields[0].start, (TextPosition{0, 6}));
    // The stretch covers the shown result alone: "250 g" runs from 6 to 11, and a field without a
    // result starts and ends at 6.
    EXPECT_EQ(fields[0].end, (TextPosition{0, 6 + int(c.result.size())}));
    EXPECT_EQ(fields[0].depth, 0);
    // The paragraph reads as it shows: the result, never the code.
    EXPECT_EQ(package.Body().Paragraphs().at(0).text, QStringLiteral("Name: ") + c.result + QStringLiteral(" end"));
}

TEST_P(AField, GivesWayToAValue)
{
    const FieldCase &c = GetParam();
    DocxPackage package = Read(c.paragraph + WordFixture::P(QStringLiteral("next")));
    QString failure;
    // The field is named by its place in Fields(), here 0. The call gives the new control's id, or
    // a negative number with the reason in the last argument.
    const int64_t id = package.Body().ReplaceFieldWithControl(0, QStringLiteral("DOCNAME"), QStringLiteral("Soup"), &failure);
    ASSERT_GE(id, 0) << failure.toStdString();
    const DocxPackage again = Reread(package);
    EXPECT_TRUE(again.Body().Fields().empty());
    EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("Name: Soup end"));
    EXPECT_EQ(again.Body().Paragraphs().at(1).text, QStringLiteral("next"));
    // Looking the control up by the returned id in the reopened copy shows that the id was saved
    // with it.
    const auto value = again.Body().Control(id);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->tag, QStringLiteral("DOCNAME"));
    EXPECT_EQ(value->start, (TextPosition{0, 6}));
    const QByteArray xml = again.PartBytes(again.MainPartName());
    EXPECT_EQ(PackageReader::XMLError(xml), QString());
    // No piece of either kind of field may stay behind. A begin mark left without its end would
    // make a broken field of the text that follows.
    EXPECT_FALSE(xml.contains("instrText"));
    EXPECT_FALSE(xml.contains("fldChar"));
    EXPECT_FALSE(xml.contains("fldSimple"));
}

TEST_P(AField, GivesWayToPlainText)
{
    const FieldCase &c = GetParam();
    DocxPackage package = Read(c.paragraph);
    ASSERT_TRUE(package.Body().ReplaceFieldWithText(0, QStringLiteral("Soup")));
    const DocxPackage again = Reread(package);
    EXPECT_TRUE(again.Body().Fields().empty());
    // The text stands as ordinary text, with no control round it that a later update could find.
    EXPECT_TRUE(again.Body().Controls().empty());
    EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("Name: Soup end"));
}

// Both kinds of field appear with and without switches. "ref SERVEWT" checks that the keyword is
// put in capitals while the code is not, " DATE " has no separate mark and so an empty result, and
// the last case has its result run inside a hyperlink, one level deeper than usual.
INSTANTIATE_TEST_SUITE_P(
    Fields, AField,
    testing::Values(
        FieldCase{"a simple variable with a format switch",
                  Paragraph(Simple(QStringLiteral(" DOCVARIABLE DOCNAME \\* MERGEFORMAT "), QStringLiteral("Pumpkin"))),
                  Field::Kind::Simple, QStringLiteral(" DOCVARIABLE DOCNAME \\* MERGEFORMAT "),
                  QStringLiteral("DOCVARIABLE"), QStringLiteral("Pumpkin")},
        FieldCase{"a complex variable with a format switch",
                  Paragraph(Complex(QStringLiteral(" DOCVARIABLE DOCNAME \\* MERGEFORMAT "), QStringLiteral("Pumpkin"))),
                  Field::Kind::Complex, QStringLiteral(" DOCVARIABLE DOCNAME \\* MERGEFORMAT "),
                  QStringLiteral("DOCVARIABLE"), QStringLiteral("Pumpkin")},
        FieldCase{"a reference", Paragraph(Complex(QStringLiteral(" REF SERVEWT \\h "), QStringLiteral("250 g"))),
                  Field::Kind::Complex, QStringLiteral(" REF SERVEWT \\h "), QStringLiteral("REF"),
                  QStringLiteral("250 g")},
        FieldCase{"a simple reference", Paragraph(Simple(QStringLiteral("ref SERVEWT"), QStringLiteral("250 g"))),
                  Field::Kind::Simple, QStringLiteral("ref SERVEWT"), QStringLiteral("REF"), QStringLiteral("250 g")},
        FieldCase{"a field not yet shown",
                  Paragraph(QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DATE "
                                           "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")),
                  Field::Kind::Complex, QStringLiteral(" DATE "), QStringLiteral("DATE"), QString()},
        FieldCase{"a result inside a link",
                  Paragraph(QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DOCVARIABLE "
                                           "X </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                                           "<w:hyperlink w:anchor=\"a\"><w:r><w:t>xx</w:t></w:r></w:hyperlink>"
                                           "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")),
                  Field::Kind::Complex, QStringLiteral(" DOCVARIABLE X "), QStringLiteral("DOCVARIABLE"),
                  QStringLiteral("xx")}));

TEST(Fields, ANestedFieldComesAfterTheOneThatHoldsItAndItsCodeIsNoText)
{
    // A whole field, result included, stands within the code of the outer IF, between its begin
    // and separate marks.
    const QString nested =
        QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> IF "
                       "</w:instrText></w:r>") +
        Complex(QStringLiteral(" DOCVARIABLE ISDIET "), QStringLiteral("True")) +
        QStringLiteral("<w:r><w:instrText xml:space=\"preserve\"> = \"True\" \"Diet\" \"Recipe\" </w:instrText></w:r>"
                       "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>Diet</w:t></w:r>"
                       "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
    const DocxPackage package = Read(Paragraph(nested));
    const auto fields = package.Body().Fields();
    ASSERT_EQ(fields.size(), 2u);
    // The outer field is listed first, although the inner one ends before it.
    EXPECT_EQ(FieldKeyword(fields[0].code), QStringLiteral("IF"));
    EXPECT_EQ(fields[0].result, QStringLiteral("Diet"));
    EXPECT_EQ(fields[0].depth, 0);
    EXPECT_EQ(fields[1].code, QStringLiteral(" DOCVARIABLE ISDIET "));
    // Depth counts the fields round this one, so the inner field has 1 and the outer 0.
    EXPECT_EQ(fields[1].depth, 1);
    // The inner field's result "True" is part of the outer field's code and must not show; the
    // outer result "Diet" does.
    EXPECT_EQ(package.Body().Paragraphs().at(0).text, QStringLiteral("Name: Diet end"));
}

TEST(Fields, ReplacingFromTheLastFieldKeepsTheEarlierOnesInPlace)
{
    DocxPackage package = Read(
        Paragraph(Simple(QStringLiteral(" DOCVARIABLE A "), QStringLiteral("a")) +
                  Complex(QStringLiteral(" DOCVARIABLE B "), QStringLiteral("b"))) +
        QStringLiteral("<w:tbl><w:tr><w:tc>") + Paragraph(Complex(QStringLiteral(" DOCVARIABLE C "), QStringLiteral("c"))) +
        QStringLiteral("</w:tc></w:tr></w:tbl>"));
    // A list taken before any change. Its codes stay readable in the loop while the package's own
    // fields go one by one.
    const auto fields = package.Body().Fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_TRUE(fields[2].inTableCell);
    EXPECT_FALSE(fields[0].inTableCell);
    // Replacing a field takes it off the package's list and moves the later ones down. Going
    // forward, B would be number 0 once A was gone, and index 1 would hit C; going backward the
    // smaller indexes stay right.
    for (int i = int(fields.size()) - 1; i >= 0; --i) {
        // The code starts with a blank, so " DOCVARIABLE A " splits into an empty part 0, the
        // keyword as part 1 and the name as part 2.
        const QString name = fields[size_t(i)].code.section(QLatin1Char(' '), 2, 2);
        // The angle brackets make the text one that must be escaped in XML; reading "<A>" back
        // below shows that it was.
        ASSERT_GE(package.Body().ReplaceFieldWithControl(i, name, QStringLiteral("<") + name + QStringLiteral(">")), 0);
    }
    const DocxPackage again = Reread(package);
    EXPECT_EQ(again.Body().Paragraphs().at(0).text, QStringLiteral("Name: <A><B> end"));
    // The paragraph in the table cell is counted along with the others, as number 1.
    EXPECT_EQ(again.Body().Paragraphs().at(1).text, QStringLiteral("Name: <C> end"));
    ASSERT_EQ(again.Body().Controls().size(), 3u);
    EXPECT_TRUE(again.Body().ControlsTagged(QStringLiteral("C")).at(0).inTableCell);
}

// The field opens in one paragraph and closes in the next. It is listed as a field, but both
// replacements refuse it, since the new value has to stand within a single paragraph.
TEST(Fields, AFieldOverTwoParagraphsIsLeftAsItIs)
{
    DocxPackage package = Read(
        QStringLiteral("<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DOCVARIABLE NOTES "
                       "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>one</w:t></w:r>"
                       "</w:p><w:p><w:r><w:t>two</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"));
    ASSERT_EQ(package.Body().Fields().size(), 1u);
    QString failure;
    EXPECT_EQ(package.Body().ReplaceFieldWithControl(0, QStringLiteral("NOTES"), QStringLiteral("x"), &failure), -1);
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(package.Body().ReplaceFieldWithText(0, QStringLiteral("x")));
    // An index past the end of the list is refused in the same way and does no harm.
    EXPECT_FALSE(package.Body().ReplaceFieldWithText(5, QStringLiteral("x")));
    // None of the refused calls may mark the body as changed.
    EXPECT_FALSE(package.Body().IsChanged());
}

// The begin mark has no end mark in the whole document, so it does not count and the list stays
// empty.
TEST(Fields, AFieldThatNeverEndsIsNoField)
{
    const DocxPackage package = Read(
        QStringLiteral("<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> REF X </w:instrText></w:r>"
                       "<w:r><w:t>shown</w:t></w:r></w:p>"));
    EXPECT_TRUE(package.Body().Fields().empty());
}

TEST(Fields, TheKeywordIsTheCodesFirstWord)
{
    struct Case {
        QString code, keyword;
    };
    // Blanks and tabs before the word are skipped, the word ends at the next one and is put in
    // capitals. A code that is empty or all blanks gives an empty keyword.
    for (const Case &c : {Case{QStringLiteral(" DOCVARIABLE DOCNAME "), QStringLiteral("DOCVARIABLE")},
                          Case{QStringLiteral("ref A"), QStringLiteral("REF")}, Case{QStringLiteral("   "), QString()},
                          Case{QString(), QString()}, Case{QStringLiteral("\tPAGE\t"), QStringLiteral("PAGE")}})
        EXPECT_EQ(FieldKeyword(c.code), c.keyword) << c.code.toStdString();
}

} // namespace
} // namespace fields_show_their_code_and_result_and_give_way_to_values_test
