// Bookmarks as a word processor leaves them round values (its start inside a
// control, its end after it; an end whose start it dropped) stay whole when
// the program rewrites, removes or marks the controls: a bookmark's halves
// are kept or dropped together, a lone end goes, and a new bookmark's id is
// one no start or end of the body has.
#include "docx/DocxPackage.h"

#include "BookmarkPairs.h"
#include "PackageReader.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

namespace BookmarkPairTests {

using namespace Docx;

// Damages or splits bookmarks in a hand-written body, changes the body through DocxBody and checks
// that the written file pairs them again. The small builders below join into body XML, which
// WordFixture::Package zips and DocxPackage reads. The parameterized test applies one change per
// case, searches the written main part for faults with BookmarkPairs, and reads the package again
// for the names left. Two further tests check the span of a rewritten bookmark and the id of a new
// one. The builders escape nothing, so their text must hold no markup characters.
QString TextRun(const QString &text)
{
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">") + text + QStringLiteral("</w:t></w:r>");
}
QString Start(int id, const QString &name)
{
    return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(id).arg(name);
}
// An end carries no name; the id alone ties it to its start.
QString End(int id) { return QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(id); }
// A plain-text control as a word processor saves it: no tag, the content as given.
QString Control(int id, const QString &content, const QString &tag = {})
{
    // Without a tag the element is left out altogether, not written empty.
    const QString tagXml = tag.isEmpty() ? QString() : QStringLiteral("<w:tag w:val=\"%1\"/>").arg(tag);
    // arg is applied to this piece alone, before the content is joined on, so a percent sign in
    // the content is never taken for a placeholder.
    return QStringLiteral("<w:sdt><w:sdtPr>") + tagXml + QStringLiteral("<w:id w:val=\"%1\"/><w:text/></w:sdtPr>").arg(id) +
           QStringLiteral("<w:sdtContent>") + content + QStringLiteral("</w:sdtContent></w:sdt>");
}
// Takes XML, unlike WordFixture::P, which wraps plain text in a run; bookmarks can therefore stand
// between the runs.
QString P(const QString &content) { return QStringLiteral("<w:p>") + content + QStringLiteral("</w:p>"); }

// Goes through the zipped bytes, so the checks see what a file would hold, not the package's state
// in memory. If the part is absent the result is empty, which Faults reports as a part that does
// not parse.
QByteArray MainPartOf(const DocxPackage &package)
{
    QString failure;
    const QByteArray bytes = package.Bytes(&failure);
    EXPECT_FALSE(bytes.isEmpty()) << failure.toStdString();
    return PackageReader::Entries(bytes)[QStringLiteral("word/document.xml")];
}

struct PairCase {
    const char *name;
    QString body;
    std::function<void(DocxBody &)> change;
    QStringList bookmarks; // the names left, in order
};

// Makes GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const PairCase &c, std::ostream *os) { *os << c.name; }

class ABookmark : public testing::TestWithParam<PairCase> {};

TEST_P(ABookmark, StaysWholeAndEveryIdIsUsedOnce)
{
    const PairCase &c = GetParam();
    DocxPackage package;
    QString failure;
    ASSERT_TRUE(package.ReadBytes(WordFixture::Package(c.body), &failure)) << failure.toStdString();
    // An ASSERT inside a change leaves only that lambda, so the checks below still run after it
    // has failed.
    c.change(package.Body());
    const QByteArray written = MainPartOf(package);
    EXPECT_EQ(BookmarkPairs::Faults(written), QStringList()) << written.toStdString();
    // A second package reads the written bytes, so a name counts only if it survived the round
    // trip. Faults alone would not notice a bookmark dropped whole, start and end together; the
    // list of names does.
    DocxPackage again;
    ASSERT_TRUE(again.ReadBytes(package.Bytes(), &failure)) << failure.toStdString();
    QStringList names;
    for (const Bookmark &b : again.Body().Bookmarks())
        names << b.name;
    EXPECT_EQ(names, c.bookmarks);
}

// The value's bookmark as the word processor saves it: its start inside the
// control, its end after it; a bookmark of the user's before it.
const QString kSaved = P(Start(2, QStringLiteral("Intro")) + TextRun(QStringLiteral("Name: ")) + End(2) +
                         Control(7, Start(3, QStringLiteral("DOCNAME")) + TextRun(QStringLiteral("Egg custard"))) + End(3) +
                         TextRun(QStringLiteral(" serves ")) + Control(8, TextRun(QStringLiteral("60"))));

// Each case name completes a sentence begun by ABookmark and becomes part of the test's name, so
// it must be unique and hold no spaces. Control ids and bookmark ids are separate: in kSaved,
// control 7 holds the start of bookmark 3. In the third case id 40 has an end only and id 5 has
// two ends, so marking must drop the first and one of the second pair while Mine stays.
INSTANTIATE_TEST_SUITE_P(
    Rewrites, ABookmark,
    testing::Values(
        PairCase{"WhoseStartIsInARewrittenControlKeepsItsEnd", kSaved,
                 [](DocxBody &body) { ASSERT_TRUE(body.SetControlText(7, QStringLiteral("Baked custard"))); },
                 {"Intro", "DOCNAME"}},
        PairCase{"OfAValueRewrittenAndMarkedAgainHasANewIdOfItsOwn", kSaved,
                 [](DocxBody &body) {
                     // Both calls return how many controls they changed. Control 7 already has a
                     // DOCNAME bookmark when it is marked again, and the name must still appear
                     // just once in the result.
                     ASSERT_EQ(body.SetControlTexts({{7, QStringLiteral("Baked custard")}, {8, QStringLiteral("80")}}), 2);
                     ASSERT_EQ(body.MarkControls({{7, QStringLiteral("DOCNAME")}, {8, QStringLiteral("SERVEWT")}}), 2);
                 },
                 {"Intro", "DOCNAME", "SERVEWT"}},
        PairCase{"WithoutItsStartIsRemovedWhenControlsAreMarked",
                 P(End(40) + Control(7, TextRun(QStringLiteral("Egg"))) + Start(5, QStringLiteral("Mine")) +
                   TextRun(QStringLiteral("x")) + End(5) + End(5)),
                 [](DocxBody &body) { ASSERT_EQ(body.MarkControls({{7, QStringLiteral("DOCNAME")}}), 1); },
                 {"DOCNAME", "Mine"}},
        PairCase{"WithoutItsEndIsRemovedWhenControlsAreMarked",
                 P(Start(9, QStringLiteral("Half")) + Control(7, TextRun(QStringLiteral("Egg")))),
                 [](DocxBody &body) { ASSERT_EQ(body.MarkControls({{7, QStringLiteral("DOCNAME")}}), 1); },
                 {"DOCNAME"}},
        PairCase{"WithoutItsStartGoesWithAllBookmarks", P(End(40) + Start(1, QStringLiteral("A")) + TextRun(QStringLiteral("a")) + End(1)),
                 [](DocxBody &body) { body.RemoveAllBookmarks(); }, {}},
        PairCase{"WhoseStartIsInAReferenceKeepsItWhenTheReferenceBecomesAField",
                 P(Control(9, Start(5, QStringLiteral("Mine")) + TextRun(QStringLiteral("Egg custard")), QStringLiteral("REF DOCNAME")) +
                   TextRun(QStringLiteral(" more")) + End(5)),
                 [](DocxBody &body) { ASSERT_TRUE(body.ReplaceControlWithField(9, QStringLiteral(" REF DOCNAME \\h "))); },
                 {"Mine"}},
        PairCase{"WhoseStartIsInARemovedControlKeepsIt",
                 P(Control(9, Start(5, QStringLiteral("Mine")) + TextRun(QStringLiteral("gone"))) + TextRun(QStringLiteral(" kept")) + End(5)),
                 [](DocxBody &body) { ASSERT_TRUE(body.RemoveControl(9, false)); }, {"Mine"}},
        PairCase{"WhoseEndIsInAFieldGivingWayToAControlKeepsIt",
                 P(Start(5, QStringLiteral("Mine")) + TextRun(QStringLiteral("before ")) +
                   QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> REF DOCNAME \\h </w:instrText></w:r>"
                                  "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>") +
                   TextRun(QStringLiteral("Egg")) + End(5) + QStringLiteral("<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")),
                 [](DocxBody &body) { ASSERT_GE(body.ReplaceFieldWithControl(0, QStringLiteral("REF DOCNAME"), QStringLiteral("Egg")), 0); },
                 {"Mine"}}),
    [](const testing::TestParamInfo<PairCase> &info) { return std::string(info.param.name); });

// The rewritten value's bookmark still spans its new text.
TEST(ABookmarkRewritten, SpansTheNewTextOfItsControl)
{
    DocxPackage package;
    ASSERT_TRUE(package.ReadBytes(WordFixture::Package(kSaved)));
    ASSERT_TRUE(package.Body().SetControlText(7, QStringLiteral("Baked custard")));
    for (const Bookmark &b : package.Body().Bookmarks())
        if (b.name == QStringLiteral("DOCNAME")) {
            // "Name: " is six characters long, so the value starts at 6 in the first paragraph.
            EXPECT_EQ(b.start, (TextPosition{0, 6}));
            // "Baked custard" has 13 characters, and 6 + 13 = 19; an end left where "Egg custard"
            // stopped would be at 17.
            EXPECT_EQ(b.end, (TextPosition{0, 19}));
            return;
        }
    // Reached only when the loop found no such bookmark, so its loss cannot pass unnoticed.
    FAIL() << "no DOCNAME bookmark";
}

// New bookmarks take ids above every id of the body, a lone end's and one in
// a text box included.
TEST(NewBookmarks, TakeIdsAboveEveryIdInTheBody)
{
    // Both halves of bookmark 90 lie inside the text box, so they share a story. The v prefix is
    // declared here because BodyNamespaces lacks it, and the XML would not parse without it.
    const QString textBox =
        QStringLiteral("<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing/></mc:Choice><mc:Fallback><w:pict>"
                       "<v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\"><v:textbox><w:txbxContent>") +
        P(Start(90, QStringLiteral("Boxed")) + TextRun(QStringLiteral("boxed")) + End(90)) +
        QStringLiteral("</w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r>");
    DocxPackage package;
    // The lone end has id 70 and the boxed bookmark 90, so a search that skips text boxes could
    // choose 71 and fail the last check.
    ASSERT_TRUE(package.ReadBytes(WordFixture::Package(P(End(70) + Control(7, TextRun(QStringLiteral("Egg"))) + textBox))));
    ASSERT_EQ(package.Body().MarkControls({{7, QStringLiteral("DOCNAME")}}), 1);
    const QByteArray written = MainPartOf(package);
    EXPECT_EQ(BookmarkPairs::Faults(written), QStringList()) << written.toStdString();
    // Stays -1 if no DOCNAME is found, which fails the comparison with 90 as well.
    int64_t id = -1;
    for (const Bookmark &b : package.Body().Bookmarks())
        id = b.name == QStringLiteral("DOCNAME") ? b.id : id;
    EXPECT_GT(id, 90);
}

} // namespace BookmarkPairTests
