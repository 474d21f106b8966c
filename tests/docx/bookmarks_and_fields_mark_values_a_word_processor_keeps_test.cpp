// The marks a word processor keeps when it saves a file without content
// controls' tags: a control gets a bookmark of its name round it, a bookmark's
// text becomes a control again, a control gives way to a REF field showing its
// text, and a table row's copies take their bookmarks renamed.
#include "docx/DocxTables.h"

#include "PackageReader.h"
#include "WordFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace BookmarkMarkTests {

using namespace Docx;

// The text and tag go into the markup unescaped, so callers must pass text that is already fit for
// XML. An empty tag leaves out the w:tag element altogether, which is how a control that lost its
// tag looks. The run is bold so that a test can tell whether a value's formatting outlived a
// change. The arg calls bind to the last literal alone, so a percent sign in the tag is not taken
// for a place marker.
QString Sdt(const QString &tag, const QString &text, int id)
{
    const QString tagXml = tag.isEmpty() ? QString() : QStringLiteral("<w:tag w:val=\"%1\"/>").arg(tag);
    return QStringLiteral("<w:sdt><w:sdtPr>") + tagXml +
           QStringLiteral("<w:id w:val=\"%2\"/><w:text/></w:sdtPr><w:sdtContent><w:r><w:rPr><w:b/></w:rPr><w:t>%1</w:t>"
                          "</w:r></w:sdtContent></w:sdt>")
               .arg(text)
               .arg(id);
}

// Without xml:space="preserve" the blanks at the ends of a run may be dropped, and the positions
// the tests count, such as 6 after "Name: ", would no longer hold.
QString TextRun(const QString &text)
{
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">") + text + QStringLiteral("</w:t></w:r>");
}

// EXPECT stands here because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one. After a failed read the test goes on with whatever the package holds.
DocxPackage Read(const QByteArray &bytes)
{
    DocxPackage package;
    QString failure;
    EXPECT_TRUE(package.ReadBytes(bytes, &failure)) << failure.toStdString();
    return package;
}

// The package written and read again, as the next program to open it sees it.
DocxPackage Reread(const DocxPackage &package)
{
    QString failure;
    const QByteArray bytes = package.Bytes(&failure);
    EXPECT_FALSE(bytes.isEmpty()) << failure.toStdString();
    // An empty error text means the main part is well-formed. Checking it here makes every test
    // that rereads a package also a test of the markup it wrote.
    EXPECT_EQ(PackageReader::XMLError(PackageReader::Entries(bytes).at(QStringLiteral("word/document.xml"))), QString());
    return Read(bytes);
}

// Gives a copy of the first bookmark whose name matches exactly, case included, or nothing when
// there is none. Callers assert on the result before they read from it.
std::optional<Bookmark> Named(const DocxPackage &package, const QString &name)
{
    for (const Bookmark &b : package.Body().Bookmarks())
        if (b.name == name)
            return b;
    return std::nullopt;
}

// The document starts with control 7 and, in the next paragraph, an older bookmark that already
// has the wanted name under id 4. Marking must put a new bookmark round the control and drop the
// old one, as a bookmark's name stands for one place in a document.
TEST(BookmarkMarks, AControlIsMarkedByABookmarkRoundItsTextAndNoOtherOfThatName)
{
    DocxPackage package = Read(WordFixture::Package(
        QStringLiteral("<w:p>") + TextRun(QStringLiteral("Name: ")) + Sdt(QStringLiteral("DOCNAME"), QStringLiteral("Egg custard"), 7) +
        QStringLiteral("</w:p><w:p><w:bookmarkStart w:id=\"4\" w:name=\"DOCNAME\"/>") + TextRun(QStringLiteral("old")) +
        QStringLiteral("<w:bookmarkEnd w:id=\"4\"/></w:p>")));
    ASSERT_TRUE(package.Body().MarkControl(7, QStringLiteral("DOCNAME")));
    // An unknown control id is answered with false. The single bookmark found after the reread
    // shows that this failed call neither added a second one nor removed the first.
    EXPECT_FALSE(package.Body().MarkControl(99, QStringLiteral("DOCNAME"))) << "no such control";
    const DocxPackage written = Reread(package);
    ASSERT_EQ(written.Body().Bookmarks().size(), 1u);
    const Bookmark mark = written.Body().Bookmarks().front();
    EXPECT_EQ(mark.name, QStringLiteral("DOCNAME"));
    // "Name: " takes characters 0 to 5, so the value starts at 6, and the 11 characters of "Egg
    // custard" bring the end to 17. The end is the position after the last character, and the
    // marks themselves take up no position.
    EXPECT_EQ(mark.start, (TextPosition{0, 6}));
    EXPECT_EQ(mark.end, (TextPosition{0, 17}));
    EXPECT_NE(mark.id, 4) << "a bookmark of its own";
    // Marking goes round the control and does not use it up: it is still there with its tag.
    ASSERT_EQ(written.Body().Controls().size(), 1u);
    EXPECT_EQ(written.Body().Controls().front().tag, QStringLiteral("DOCNAME"));
}

// What a word processor leaves of a value: its bookmark round plain runs, or
// round a control that lost its tag.
TEST(BookmarkMarks, ABookmarksTextBecomesAControlAndAnUntaggedControlTakesATag)
{
    // Four leftovers in one body: SERVEWT round the runs "6" and "0", NOTES round nothing, control
    // 5 without a tag, and HALF, which stands between a field's begin and end marks and holds just
    // the field's code.
    DocxPackage package = Read(WordFixture::Package(
        QStringLiteral("<w:p>") + TextRun(QStringLiteral("Serve: ")) + QStringLiteral("<w:bookmarkStart w:id=\"1\" w:name=\"SERVEWT\"/>") +
        TextRun(QStringLiteral("6")) + TextRun(QStringLiteral("0")) + QStringLiteral("<w:bookmarkEnd w:id=\"1\"/>") + TextRun(QStringLiteral(" g")) +
        QStringLiteral("</w:p><w:p><w:bookmarkStart w:id=\"2\" w:name=\"NOTES\"/><w:bookmarkEnd w:id=\"2\"/>") +
        TextRun(QStringLiteral(".")) + QStringLiteral("</w:p><w:p>") + Sdt(QString(), QStringLiteral("x"), 5) +
        QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:bookmarkStart w:id=\"3\" w:name=\"HALF\"/>"
                       "<w:r><w:instrText> PAGE </w:instrText></w:r><w:bookmarkEnd w:id=\"3\"/>"
                       "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>")));
    DocxBody &body = package.Body();
    const int64_t serve = body.WrapBookmark(QStringLiteral("SERVEWT"), QStringLiteral("SERVEWT"));
    // The first argument is the bookmark to look for and the second the tag for the new control.
    // The document spells this one NOTES, so asking for "notes" shows that the search ignores
    // case, and the tag checked below shows that the second argument is taken as written.
    const int64_t notes = body.WrapBookmark(QStringLiteral("notes"), QStringLiteral("NOTES"));
    // A new control's id is zero or more; -1 is kept for a bookmark that could not be wrapped.
    ASSERT_GE(serve, 0);
    ASSERT_GE(notes, 0);
    // The field's begin and end marks lie outside the bookmark, so a control round the code would
    // split the field. The call refuses and leaves the bookmark's content alone.
    EXPECT_EQ(body.WrapBookmark(QStringLiteral("HALF"), QStringLiteral("HALF")), -1) << "half a field is no text";
    // No bookmark has this name, which gives the same -1 as one that cannot be wrapped.
    EXPECT_EQ(body.WrapBookmark(QStringLiteral("NONE"), QStringLiteral("NONE")), -1);
    EXPECT_TRUE(body.SetControlTag(5, QStringLiteral("DOCNAME")));

    const DocxPackage written = Reread(package);
    const std::vector<ContentControl> controls = written.Body().Controls();
    // Two wrapped bookmarks and the retagged control make three, listed in document order. The
    // refused calls added none.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].tag, QStringLiteral("SERVEWT"));
    // The runs "6" and "0" end up in one control and read as one value.
    EXPECT_EQ(controls[0].text, QStringLiteral("60"));
    EXPECT_TRUE(controls[0].plainText);
    EXPECT_EQ(controls[1].tag, QStringLiteral("NOTES"));
    // A bookmark round nothing still becomes a control, so an empty value keeps its place in the
    // document.
    EXPECT_EQ(controls[1].text, QString());
    EXPECT_EQ(controls[2].tag, QStringLiteral("DOCNAME"));
    // The tag given back stands where Word reads it, before the control's id.
    const QByteArray main = PackageReader::Entries(written.Bytes()).at(QStringLiteral("word/document.xml"));
    // The id element must follow the tag with nothing between them. The tag's markup is 24
    // characters long, sizeof less one for the closing null, so the id has to be found exactly 24
    // bytes on. A missing id makes indexOf give -1 and fails the comparison as well.
    const qsizetype tagAt = main.indexOf("<w:tag w:val=\"DOCNAME\"/>");
    ASSERT_GE(tagAt, 0);
    EXPECT_EQ(main.indexOf("<w:id w:val=\"5\"/>", tagAt) - tagAt, qsizetype(sizeof("<w:tag w:val=\"DOCNAME\"/>") - 1));
    // The " g" stood after the bookmark's end and so stays outside the control, while the
    // paragraph still reads as before.
    EXPECT_EQ(written.Body().Paragraphs()[0].text, QStringLiteral("Serve: 60 g"));
    const std::optional<Bookmark> kept = Named(written, QStringLiteral("SERVEWT"));
    ASSERT_TRUE(kept) << "the bookmark stays round the new control";
    // Bookmark and control cover the same stretch, from 7 after "Serve: " to 9 after "60". That
    // lets the value be found by its bookmark again if a later save drops the tag once more.
    EXPECT_EQ(kept->start, controls[0].start);
    EXPECT_EQ(kept->end, controls[0].end);
}

// What a word processor leaves of a value after a save in its own format
// and back: an input field in the value's bookmark, its result the value.
// The bookmark's text becomes a control that shows what the field showed,
// with the result's look; the field's code is gone. A field that runs out of
// the bookmark, or one closed there but opened before it, is half a field:
// the bookmark is left as it is.
struct FieldInABookmark {
    // This becomes part of the test's name through the generator at the end of the instantiation,
    // so gtest accepts just letters, digits and underscores here, and no two cases may share one.
    const char *name;
    QString inside;  // what stands between the bookmark's ends
    // An empty text is a result of its own, a control showing nothing, which is why the refused
    // cases need the separate mark "-".
    QString shown;   // the control's text; "-" when the bookmark stays as it was
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FieldInABookmark &c, std::ostream *os) { *os << c.name; }

// The field's own marks and code are italic while results are bold. A control that took its look
// from the begin mark instead of the result would therefore show up as italic.
QString FieldRun(const QString &part)
{
    return QStringLiteral("<w:r><w:rPr><w:i/></w:rPr>") + part + QStringLiteral("</w:r>");
}
QString FieldChar(const QString &type)
{
    return FieldRun(QStringLiteral("<w:fldChar w:fldCharType=\"%1\"/>").arg(type));
}
// The code is put in unescaped, so quotation marks reach this function as &quot; already.
QString Code(const QString &code)
{
    return FieldRun(QStringLiteral("<w:instrText xml:space=\"preserve\">%1</w:instrText>").arg(code));
}
QString BoldRun(const QString &text)
{
    return QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(text);
}
// Builds a whole field in the order the format needs: begin, code, separate, result, end. An empty
// result is still a run with bold formatting but no text, so there is a look to keep even when
// nothing is shown.
QString InputField(const QString &result)
{
    return FieldChar(QStringLiteral("begin")) + Code(QStringLiteral(" FILLIN &quot;&quot;")) +
           FieldChar(QStringLiteral("separate")) + (result.isEmpty() ? QStringLiteral("<w:r><w:rPr><w:b/></w:rPr></w:r>") : BoldRun(result)) +
           FieldChar(QStringLiteral("end"));
}

class AFieldInAValuesBookmark : public testing::TestWithParam<FieldInABookmark> {};

// One body serves both outcomes. The bookmark must survive in either; after that the refused cases
// check that nothing changed and return, and the others check the new control.
TEST_P(AFieldInAValuesBookmark, GivesWayToItsResultInAControlOrLeavesTheBookmark)
{
    const FieldInABookmark &c = GetParam();
    DocxPackage package = Read(WordFixture::Package(
        QStringLiteral("<w:p>") + TextRun(QStringLiteral("Serve: ")) +
        QStringLiteral("<w:bookmarkStart w:id=\"1\" w:name=\"SERVEWT\"/>") + c.inside +
        QStringLiteral("<w:bookmarkEnd w:id=\"1\"/>") + TextRun(QStringLiteral(" a serve")) + QStringLiteral("</w:p>")));
    // Text and field count are taken before the wrap, as WrapBookmark works on the package in
    // place.
    const QString before = package.Body().Paragraphs().at(0).text;
    const size_t fieldsBefore = package.Body().Fields().size();
    const int64_t id = package.Body().WrapBookmark(QStringLiteral("SERVEWT"), QStringLiteral("SERVEWT"));
    const DocxPackage written = Reread(package);
    const std::optional<Bookmark> mark = Named(written, QStringLiteral("SERVEWT"));
    ASSERT_TRUE(mark) << "the bookmark stays";
    // A refusal has to leave no trace: no control, the same number of fields and the same text
    // after a save.
    if (QLatin1String("-") == c.shown) {
        EXPECT_EQ(id, -1);
        EXPECT_TRUE(written.Body().Controls().empty());
        EXPECT_EQ(written.Body().Fields().size(), fieldsBefore) << "the field stays";
        EXPECT_EQ(written.Body().Paragraphs().at(0).text, before);
        return;
    }
    ASSERT_GE(id, 0);
    const std::vector<ContentControl> controls = written.Body().Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].tag, QStringLiteral("SERVEWT"));
    EXPECT_EQ(controls[0].text, c.shown);
    EXPECT_TRUE(controls[0].plainText);
    // The bookmark has to close tightly round the control even though the field's marks between
    // its ends have been removed.
    EXPECT_EQ(mark->start, controls[0].start);
    EXPECT_EQ(mark->end, controls[0].end);
    EXPECT_TRUE(written.Body().Fields().empty()) << "the field's code is gone";
    // The first comparison shows that the text did not change, the second pins down what it is, so
    // a reader that misread the field both times in the same way would still be caught.
    EXPECT_EQ(written.Body().Paragraphs().at(0).text, before) << "the text reads as it did";
    EXPECT_EQ(written.Body().Paragraphs().at(0).text, QStringLiteral("Serve: ") + c.shown + QStringLiteral(" a serve"));
    const QByteArray main = PackageReader::Entries(written.Bytes()).at(QStringLiteral("word/document.xml"));
    // An empty value has no text to search for. For the others the first character is enough and
    // holds whether the runs were joined or kept apart: "60 g" is found by "6" in both layouts.
    if (!c.shown.isEmpty()) {
        EXPECT_TRUE(main.contains("<w:b/></w:rPr><w:t xml:space=\"preserve\">" + c.shown.left(1).toUtf8()))
            << "the value keeps the result's look: " << main.toStdString();
    }
    // Written again, it is a value the update rewrites like any other.
    DocxPackage again = Read(written.Bytes());
    // The id read from the first saved copy is used on a second one, so it must be stored in the
    // file. The new text replaces the control's whole content: "Serve: 60 g a serve" becomes
    // "Serve: 80 a serve", with no " g" left over.
    ASSERT_TRUE(again.Body().SetControlText(controls[0].id, QStringLiteral("80")));
    EXPECT_EQ(Reread(again).Body().Paragraphs().at(0).text, QStringLiteral("Serve: 80 a serve"));
}

// The cases cover a field alone, one showing nothing, one between runs, where "6", "0" and " g"
// join to "60 g", the single-element form, a nested one and two halves. In the nested case the
// inner result "1" belongs to the outer field's code, so it must not reach the value, which is
// just "60".
INSTANTIATE_TEST_SUITE_P(
    WhatTheWordProcessorLeft, AFieldInAValuesBookmark,
    testing::Values(
        FieldInABookmark{"AnInputFieldShowingTheValue", InputField(QStringLiteral("60")), QStringLiteral("60")},
        FieldInABookmark{"AnInputFieldShowingNothing", InputField(QString()), QString()},
        FieldInABookmark{"AnInputFieldBetweenRunsOfText",
                         BoldRun(QStringLiteral("6")) + InputField(QStringLiteral("0")) + BoldRun(QStringLiteral(" g")),
                         QStringLiteral("60 g")},
        FieldInABookmark{"ASimpleField",
                         QStringLiteral("<w:fldSimple w:instr=\" FILLIN &quot;&quot; \">") + BoldRun(QStringLiteral("60")) +
                             QStringLiteral("</w:fldSimple>"),
                         QStringLiteral("60")},
        FieldInABookmark{"AFieldInsideAnother",
                         FieldChar(QStringLiteral("begin")) + Code(QStringLiteral(" IF ")) + InputField(QStringLiteral("1")) +
                             Code(QStringLiteral(" = 1 ")) + FieldChar(QStringLiteral("separate")) + BoldRun(QStringLiteral("60")) +
                             FieldChar(QStringLiteral("end")),
                         QStringLiteral("60")},
        FieldInABookmark{"AFieldThatRunsOutOfIt",
                         FieldChar(QStringLiteral("begin")) + Code(QStringLiteral(" FILLIN ")) + FieldChar(QStringLiteral("separate")) +
                             BoldRun(QStringLiteral("60")),
                         QStringLiteral("-")},
        FieldInABookmark{"AFieldThatEndsInIt", BoldRun(QStringLiteral("60")) + FieldChar(QStringLiteral("end")), QStringLiteral("-")}),
    [](const testing::TestParamInfo<FieldInABookmark> &info) { return std::string(info.param.name); });

// The opposite direction to wrapping: control 3 is taken out and a field put in its place, with
// the control's text as the field's result, so a reader sees no difference until the field is
// updated.
TEST(BookmarkMarks, AControlGivesWayToAReferenceFieldShowingItsText)
{
    DocxPackage package = Read(WordFixture::Package(
        QStringLiteral("<w:p>") + TextRun(QStringLiteral("Again: ")) + Sdt(QStringLiteral("REF DOCNAME"), QStringLiteral("Egg custard"), 3) +
        TextRun(QStringLiteral(".")) + QStringLiteral("</w:p>")));
    // The doubled backslash is C++ escaping; the document gets \h, the switch that makes a
    // reference a link to its bookmark.
    ASSERT_TRUE(package.Body().ReplaceControlWithField(3, QStringLiteral(" REF DOCNAME \\h ")));
    const DocxPackage written = Reread(package);
    EXPECT_TRUE(written.Body().Controls().empty());
    const std::vector<Field> fields = written.Body().Fields();
    ASSERT_EQ(fields.size(), 1u);
    // The field is written with begin, separate and end marks and not as a single fldSimple
    // element.
    EXPECT_EQ(fields[0].kind, Field::Kind::Complex);
    EXPECT_EQ(fields[0].code, QStringLiteral(" REF DOCNAME \\h "));
    EXPECT_EQ(fields[0].result, QStringLiteral("Egg custard"));
    // The field's code adds nothing to the paragraph's text, and the runs on both sides stay where
    // they were.
    EXPECT_EQ(written.Body().Paragraphs()[0].text, QStringLiteral("Again: Egg custard."));
    const QByteArray main = PackageReader::Entries(written.Bytes()).at(QStringLiteral("word/document.xml"));
    // The bold comes from the run that the fixture put inside the control, so finding it means
    // that the formatting was carried over to the field's result.
    EXPECT_TRUE(main.contains("<w:b/>")) << "the result keeps the value's look";
}

// Turns the control into a field and back again, which also shows that the two replacements undo
// each other as far as the text goes.
TEST(BookmarkMarks, AFieldAskedForTwiceBecomesOneControl)
{
    DocxPackage package = Read(WordFixture::Package(
        QStringLiteral("<w:p>") + TextRun(QStringLiteral("Again: ")) + Sdt(QStringLiteral("REF DOCNAME"), QStringLiteral("Egg custard"), 3) +
        QStringLiteral("</w:p>")));
    ASSERT_TRUE(package.Body().ReplaceControlWithField(3, QStringLiteral(" REF DOCNAME \\h ")));
    DocxPackage written = Reread(package);
    ASSERT_EQ(written.Body().Fields().size(), 1u);
    // Both requests name field 0. The answer has one id for each request, so the caller can match
    // them up, and a request that could not be met is marked by -1 without spoiling the other.
    const std::vector<int64_t> ids = written.Body().ReplaceFieldsWithControls(
        {{0, QStringLiteral("REF DOCNAME"), QStringLiteral("Egg custard")},
         {0, QStringLiteral("REF DOCNAME"), QStringLiteral("Egg custard")}});
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), int64_t(-1)), 1) << "the second asking finds the field gone";
    const DocxPackage again = Reread(written);
    EXPECT_TRUE(again.Body().Fields().empty());
    ASSERT_EQ(again.Body().Controls().size(), 1u);
    // The value must show once. Carrying out both requests would have doubled it to "Egg
    // custardEgg custard".
    EXPECT_EQ(again.Body().Paragraphs()[0].text, QStringLiteral("Again: Egg custard"));
}

// Copies of a food row: each copy's bookmarks take the names asked for, with
// ids no other bookmark has; a name answered "" is dropped, as is a bookmark
// whose other end lies outside the row.
TEST(BookmarkMarks, ARowsCopiesTakeTheirBookmarksRenamed)
{
    const auto cell = [](const QString &inside) {
        return QStringLiteral("<w:tc><w:p>") + inside + QStringLiteral("</w:p></w:tc>");
    };
    // Start and end marks are tied together by the id alone; the name stands on the start mark.
    const auto marked = [](const QString &name, int id, const QString &text) {
        return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(id).arg(name) + TextRun(text) +
               QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(id);
    };
    // Row 0 is a heading and row 1 the food row to copy. The ids run 1, 2, 8, 9, 3, neither in
    // order nor without gaps, so new ids must be checked against all of them. "Across" opens in
    // the food row's second cell and closes in the paragraph after the table.
    DocxPackage package = Read(WordFixture::Package(
        QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr>") +
        cell(marked(QStringLiteral("FLH_12"), 1, QStringLiteral("Food"))) + cell(marked(QStringLiteral("FLH_13"), 2, QStringLiteral("Quantity"))) +
        QStringLiteral("</w:tr><w:tr>") + cell(marked(QStringLiteral("FL_1_12"), 8, QStringLiteral("Egg"))) +
        cell(QStringLiteral("<w:bookmarkStart w:id=\"9\" w:name=\"Across\"/>") + marked(QStringLiteral("FL_1_13"), 3, QStringLiteral("100 g"))) +
        QStringLiteral("</w:tr></w:tbl><w:p><w:bookmarkEnd w:id=\"9\"/></w:p>")));
    std::vector<std::pair<int, QString>> asked;
    QString failure;
    // Makes two copies of row 1 in table 0. The callback is asked for a name for every bookmark
    // that lies whole within the row, and its answer decides what the copy's bookmark is called.
    ASSERT_TRUE(CloneTableRow(
        package, 0, 1, 2, {}, &failure,
        [&](int copy, const QString &name) {
            asked.emplace_back(copy, name);
            // Dropping one name in the second copy alone shows that the answers are used copy by
            // copy.
            if (copy == 1 && name == QStringLiteral("FL_1_13"))
                return QString();
            // Copies are counted from 0 and the original row is number 1, so copy 0 becomes FL_2_
            // and copy 1 becomes FL_3_. The name is copied first because replace changes the
            // string it is called on.
            return QString(name).replace(QStringLiteral("FL_1_"), QStringLiteral("FL_%1_").arg(copy + 2));
        }))
        << failure.toStdString();
    // The callback is asked one copy after the other and, within a copy, in document order.
    // "Across" is missing from the list, as a bookmark without both its ends in the row is not
    // offered for renaming.
    EXPECT_EQ(asked, (std::vector<std::pair<int, QString>>{{0, QStringLiteral("FL_1_12")},
                                                           {0, QStringLiteral("FL_1_13")},
                                                           {1, QStringLiteral("FL_1_12")},
                                                           {1, QStringLiteral("FL_1_13")}}));
    const DocxPackage written = Reread(package);
    QStringList names;
    std::set<int64_t> ids;
    for (const Bookmark &b : written.Body().Bookmarks()) {
        names << b.name;
        ids.insert(b.id);
        // A bookmark whose end mark was lost or misplaced in copying could collapse to a single
        // point, so each must still cover some stretch.
        EXPECT_NE(b.start, b.end) << b.name.toStdString();
    }
    // The five originals come first and the copies' rows follow them. FL_3_13 is absent because
    // its name was answered empty, and "Across" appears once, in the original row.
    EXPECT_EQ(names, QStringList({QStringLiteral("FLH_12"), QStringLiteral("FLH_13"), QStringLiteral("FL_1_12"),
                                  QStringLiteral("Across"), QStringLiteral("FL_1_13"), QStringLiteral("FL_2_12"),
                                  QStringLiteral("FL_2_13"), QStringLiteral("FL_3_12")}));
    // The set drops repeated ids, so equal sizes mean that all eight differ. Two bookmarks with
    // one id would leave it open which end mark belongs to which.
    EXPECT_EQ(ids.size(), size_t(names.size())) << "every bookmark an id of its own";
    const std::optional<Bookmark> copied = Named(written, QStringLiteral("FL_2_12"));
    ASSERT_TRUE(copied);
    // The position counts paragraphs in table cells too, so it can be used directly as an index
    // into Paragraphs().
    EXPECT_EQ(written.Body().Paragraphs()[size_t(copied->start.paragraph)].text, QStringLiteral("Egg"));
}

} // namespace BookmarkMarkTests
