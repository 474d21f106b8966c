// A published file keeps its places as a word processor keeps them when it
// saves the file without the content controls' tags: each value a bookmark of
// its name, each further use a REF field to it. A file in that form, or in the
// form of a file published before values were bookmarked, updates; a file whose
// marks are all gone says so and stays as it was; a chart whose description is
// gone keeps its kind in its title.
#include "ChartFakes.h"
#include "FieldValueFakes.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/DocumentOperation.h"
#include "wordpublisher/Graphs.h"
#include "wordpublisher/PublishedMarks.h"

#include "docx/DocxChart.h"

#include "tests/common/PrintQString.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace a_published_file_keeps_its_places_by_bookmarks_and_references_test {
namespace {

using namespace PublishedFile;
using namespace WordPublisher;

const std::vector<std::pair<QString, QString>> kPublished = PublishedVariables();

QString Marked(const QString &name, int id, const QString &text)
{
    return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(id).arg(name) + TextRun(text) +
           QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(id);
}

// A control that lost its tag, its bookmark's start inside it and its end
// after it, as the desktop's word processor saves a marked value.
QString UntaggedMarked(const QString &name, int id, const QString &text)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:id w:val=\"%1\"/><w:text/></w:sdtPr><w:sdtContent>"
                          "<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>")
               .arg(id)
               .arg(name) +
           TextRun(text) + QStringLiteral("</w:sdtContent></w:sdt><w:bookmarkEnd w:id=\"%1\"/>").arg(id);
}

QString Untagged(int id, const QString &text)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:id w:val=\"%1\"/><w:text/></w:sdtPr><w:sdtContent>").arg(id) +
           TextRun(text) + QStringLiteral("</w:sdtContent></w:sdt>");
}

QStringList BookmarkNames(const Docx::DocxPackage &package)
{
    QStringList names;
    for (const Docx::Bookmark &b : package.Body().Bookmarks())
        names << b.name;
    return names;
}

struct PublishedPlaces : PublishedFileTest {
    Docx::DocxPackage Published() const
    {
        Docx::DocxPackage package;
        EXPECT_TRUE(package.ReadFile(path));
        return package;
    }
};

// The file the publisher writes: a bookmark of each value's name round its
// text, and the second use of a name a REF field to it showing its text.
TEST_F(PublishedPlaces, AValueIsWrittenAsABookmarkAndItsSecondUseAsAReferenceField)
{
    const QString templatePath = folder.filePath(QStringLiteral("Card.dotx"));
    ASSERT_TRUE(WriteFile(templatePath,
                          Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("<DOCNAME>"), 1)) +
                                      Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                Control(QStringLiteral("SERVEWT"), QStringLiteral("<SERVEWT>"), 2)),
                                  {}, true)));
    ASSERT_EQ(CreateNewDocument(templatePath, path, editor, values).outcome, UpdateOutcome::Updated);
    ASSERT_EQ(RunDocumentOperation(path,
                                   [&](Docx::DocxPackage &package) {
                                       WorkingDocument document{package, values, false};
                                       InsertField(document, QStringLiteral("DOCNAME"), {1, 10}, true, true);
                                       return true;
                                   }),
              OperationOutcome::Written);

    const Docx::DocxPackage file = Published();
    EXPECT_EQ(BookmarkNames(file), QStringList({QStringLiteral("DOCNAME"), QStringLiteral("SERVEWT")}));
    EXPECT_EQ(FieldCodes(file), QStringList{QStringLiteral(" REF DOCNAME \\h ")});
    EXPECT_EQ(file.Body().Fields().at(0).result, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(file.Body().Paragraphs().at(1).text, QStringLiteral("Serve: 250Pumpkin soup"));
    for (const Docx::ContentControl &control : file.Body().Controls())
        EXPECT_TRUE(RefTagName(control.tag).isEmpty()) << "no reference is a control: " << control.tag.toStdString();
    const Docx::Bookmark serve = file.Body().Bookmarks().at(1);
    EXPECT_EQ(file.Body().Paragraphs().at(1).text.mid(serve.start.offset, serve.end.offset - serve.start.offset),
              QStringLiteral("250"));
}

// Each form a value can come back in: a bookmark round plain text, a control
// without its tag that the bookmark spans, a REF field, and (in a file
// published before values were bookmarked) a tagged control alone.
TEST_F(PublishedPlaces, AnUpdateFindsEveryValueByItsBookmarkReferenceOrOldTag)
{
    ASSERT_TRUE(WriteFile(path, Package(Paragraph(UntaggedMarked(QStringLiteral("DOCNAME"), 7, QStringLiteral("Old soup"))) +
                                            Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                      Marked(QStringLiteral("SERVEWT"), 8, QStringLiteral("100")) +
                                                      TextRun(QStringLiteral(" g"))) +
                                            Paragraph(TextRun(QStringLiteral("Again: ")) +
                                                      ComplexField(QStringLiteral(" REF DOCNAME \\h "), QStringLiteral("Old soup"))) +
                                            Paragraph(Control(QStringLiteral("NOTES"), QStringLiteral("Serve cold"), 3)),
                                        kPublished)));
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(result.rewritten, QStringList({QStringLiteral("DOCNAME"), QStringLiteral("SERVEWT"), QStringLiteral("NOTES")}));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();

    const Docx::DocxPackage file = Published();
    const auto paragraphs = file.Body().Paragraphs();
    EXPECT_EQ(paragraphs.at(0).text, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(paragraphs.at(1).text, QStringLiteral("Serve: 250 g"));
    EXPECT_EQ(paragraphs.at(2).text, QStringLiteral("Again: Pumpkin soup"));
    EXPECT_EQ(paragraphs.at(3).text, QStringLiteral("Serve hot"));
    EXPECT_EQ(BookmarkNames(file), QStringList({QStringLiteral("DOCNAME"), QStringLiteral("SERVEWT"), QStringLiteral("NOTES")}))
        << "the old file's value is bookmarked now";
    EXPECT_EQ(FieldCodes(file), QStringList{QStringLiteral(" REF DOCNAME \\h ")});

    // Up to date, the next update changes nothing and says nothing.
    GlobalX::ClearRecordedMessages();
    const UpdateResult again = UpdateDocument(path, editor, values);
    EXPECT_EQ(again.outcome, UpdateOutcome::Updated);
    EXPECT_TRUE(again.rewritten.isEmpty());
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(Published().Body().Paragraphs().at(0).text, QStringLiteral("Pumpkin soup"));
}

// Every control without its tag and no bookmark left: nothing can be brought
// up to date, and the update says so rather than answering that it updated.
TEST_F(PublishedPlaces, AFileWhoseMarksAreAllGoneSaysSoAndStaysAsItWas)
{
    ASSERT_TRUE(WriteFile(path, Package(Paragraph(Untagged(7, QStringLiteral("Old soup"))) +
                                            Paragraph(TextRun(QStringLiteral("Serve: ")) + Untagged(8, QStringLiteral("100"))),
                                        kPublished)));
    const QByteArray before = ReadFileBytes(path);
    EXPECT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Failed);
    EXPECT_EQ(ShownMessages(), QStringList{Flat(NoPublishedNamesMessage(QStringLiteral("Pumpkin soup.docx")))});
    EXPECT_TRUE(NoPublishedNamesMessage(QStringLiteral("Pumpkin soup.docx")).contains(QStringLiteral("Pumpkin soup.docx")));
    EXPECT_EQ(ReadFileBytes(path), before);
}

// A blank template holds no names yet: stamping a document from it is no
// update and says nothing.
TEST_F(PublishedPlaces, StampingFromABlankTemplateSaysNothing)
{
    const QString blank = folder.filePath(QStringLiteral("Blank.dotx"));
    Docx::DocxPackage empty;
    empty.CreateEmpty(true);
    ASSERT_TRUE(empty.Save(blank));
    EXPECT_EQ(CreateNewDocument(blank, path, editor, values).outcome, UpdateOutcome::Updated);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(Published().CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
}

TEST(PublishedNames, AreTheCodesThePublisherPlaces)
{
    for (const char *name : {"DOCNAME", "FL_3_12", "FLH_12", "A_EAR_208", "NIP_PER100_208", "SERVEWT"})
        EXPECT_TRUE(IsPublishedName(QLatin1String(name))) << name;
    for (const char *name : {"_GoBack", "_Ref123", "Intro", "", "3D", "DOC NAME"})
        EXPECT_FALSE(IsPublishedName(QLatin1String(name))) << name;
}

// A word processor that drops the drawing's description keeps the chart's
// title, which is its kind: the update still refills it; a chart titled
// otherwise is no chart of ours.
TEST(ChartsWithoutTheirDescription, AreKnownByTheKindInTheirTitle)
{
    ChartFakes::ChartSource source;
    ChartFakes::MakeChartSource(source);
    for (const auto &[title, ours] : {std::pair{QStringLiteral("PMS"), true}, std::pair{QStringLiteral("Sales"), false}}) {
        Docx::DocxPackage package = Read(Package(Paragraph(TextRun(QStringLiteral("Chart: "))), kPublished));
        Docx::BarChart chart;
        chart.title = title;
        chart.categories = {QStringLiteral("Stale")};
        chart.values = {99.0};
        ASSERT_FALSE(Docx::InsertChart(package, {0, 7}, QString(), chart).isEmpty());
        FieldValueTable values;
        WorkingDocument document{package, values, false};
        EXPECT_EQ(HoldsPublishedNames(package), ours) << title.toStdString();
        EXPECT_EQ(UpdateGraphs(document, source), ours ? 1 : 0) << title.toStdString();
        const auto refilled = Docx::ReadBarChart(package.PartBytes(Docx::Drawings(package).at(0).chartPart));
        ASSERT_TRUE(refilled);
        EXPECT_EQ(refilled->title, title);
        EXPECT_EQ(refilled->categories.contains(QStringLiteral("Stale")), !ours) << title.toStdString();
    }
}

} // namespace
} // namespace a_published_file_keeps_its_places_by_bookmarks_and_references_test
