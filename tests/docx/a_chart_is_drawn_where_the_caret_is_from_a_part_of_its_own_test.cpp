// A bar chart drawn into a Word package: its own chart part with a relationship
// and a content type, drawn inline at the caret (never inside a content
// control), 16 x 10 cm, its description kept; every part of the written file
// parses, and the chart reads back with its title, labels and values. Charts
// are found again, inline or floating, and a refused drawing changes nothing.
#include "PackageReader.h"

#include "docx/DocxChart.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace Docx;

namespace {

// A new document of one paragraph.
DocxPackage OneParagraph(const QString &text)
{
    // CreateEmpty already supplies the one paragraph, so position {0, 0} exists and the text goes
    // into it. The argument false asks for a document and not a template.
    DocxPackage package;
    package.CreateEmpty(false);
    package.Body().InsertText({0, 0}, text);
    return package;
}

// Categories and values belong together by index: Zinc 46, Iron missing, Protein 0. Having both a
// missing value and a zero lets the tests tell "no point" from "a bar of no length".
BarChart ThreeBars()
{
    BarChart chart;
    chart.title = QStringLiteral("EARs");
    chart.categories = {QStringLiteral("Zinc"), QStringLiteral("Iron"), QStringLiteral("Protein")};
    chart.values = {46.0, std::nullopt, 0.0};
    return chart;
}

// The failure check is an EXPECT because an ASSERT returns without a value and so cannot stand in
// a function that returns one. A failed write is therefore reported here, and the caller goes on
// with whatever parts there are.
std::map<QString, QByteArray> Written(const DocxPackage &package)
{
    QString failure;
    const auto entries = PackageReader::Entries(package.Bytes(&failure));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    return entries;
}

// Gives the visible text of the paragraphs in order. The tests use it to show that a drawing takes
// up no characters, so text offsets stay valid after a chart goes in.
QStringList ParagraphTexts(const DocxPackage &package)
{
    QStringList texts;
    for (const ParagraphText &p : package.Body().Paragraphs())
        texts << p.text;
    return texts;
}

TEST(ChartsInAPackage, AChartIsItsOwnPartDrawnInlineAtTheCaret)
{
    DocxPackage package = OneParagraph(QStringLiteral("Pumpkin soup"));
    QString failure;
    // Offset 7 is just after the seven letters of "Pumpkin" and before the space, so the run has
    // to be divided for the drawing to stand there.
    const QString part = InsertChart(package, {0, 7}, QStringLiteral("CXGRAPH:EARs"), ThreeBars(), &failure);
    ASSERT_EQ(part, QStringLiteral("word/charts/chart1.xml")) << failure.toStdString();
    EXPECT_EQ(ParagraphTexts(package), QStringList{QStringLiteral("Pumpkin soup")})
        << "a drawing adds no text";

    const auto entries = Written(package);
    for (const auto &[name, bytes] : entries)
        EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
    ASSERT_TRUE(entries.count(part));
    // The leading slash matters: content types name a part by its absolute path in the package,
    // whereas the relationship checked below gives its target relative to the word folder.
    EXPECT_TRUE(entries.at(QStringLiteral("[Content_Types].xml"))
                    .contains("<Override PartName=\"/word/charts/chart1.xml\" "
                              "ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"));
    const QByteArray rels = entries.at(QStringLiteral("word/_rels/document.xml.rels"));
    const QStringList targets = PackageReader::Attributes(rels, QStringLiteral("Relationship"), QStringLiteral("Target"));
    const QStringList ids = PackageReader::Attributes(rels, QStringLiteral("Relationship"), QStringLiteral("Id"));
    ASSERT_TRUE(targets.contains(QStringLiteral("charts/chart1.xml")));
    // Targets and ids are both listed in the order of the Relationship elements, so the index of
    // the chart's target also finds its id. This holds as long as each element carries both
    // attributes.
    const QString relId = ids[targets.indexOf(QStringLiteral("charts/chart1.xml"))];
    // An id shared with another relationship would leave it open which part the drawing means.
    EXPECT_EQ(ids.count(relId), 1) << "a relationship id of its own";

    const QByteArray main = entries.at(QStringLiteral("word/document.xml"));
    // This closes the chain from the drawing to the chart: r:id in the body, the same Id in the
    // relationships, and from there the target part.
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("c:chart"), QStringLiteral("r:id")), QStringList{relId});
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("wp:docPr"), QStringLiteral("descr")),
              QStringList{QStringLiteral("CXGRAPH:EARs")});
    // Sizes are in English Metric Units, 360000 to the centimetre: 5760000 / 360000 = 16 cm wide,
    // and the height below is 3600000 / 360000 = 10 cm.
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("wp:extent"), QStringLiteral("cx")),
              QStringList{QStringLiteral("5760000")});
    EXPECT_EQ(PackageReader::Attributes(main, QStringLiteral("wp:extent"), QStringLiteral("cy")),
              QStringList{QStringLiteral("3600000")});
    // The drawing stands between the text before the caret and the text after it.
    const qsizetype before = main.indexOf("Pumpkin"), drawing = main.indexOf("<w:drawing>"),
                    after = main.indexOf(" soup");
    // indexOf gives -1 for text that is not found. With the first position at 0 or more and each
    // one greater than the last, the comparison also proves that all three were found.
    EXPECT_TRUE(before >= 0 && before < drawing && drawing < after) << main.toStdString();

    // Reading the drawings back checks the way from the body to the part in the other direction,
    // through the package's own lookup instead of the test's.
    const std::vector<Drawing> drawings = Drawings(package);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_TRUE(drawings[0].isChart);
    EXPECT_FALSE(drawings[0].floating);
    EXPECT_EQ(drawings[0].chartPart, part);
    EXPECT_EQ(drawings[0].description, QStringLiteral("CXGRAPH:EARs"));
}

// This works on the chart's XML alone, without a package, first looking at the elements written
// and then reading them back into a BarChart.
TEST(ChartsInAPackage, TheChartIsAThreeDimensionalStackedBarChartOfOneUnnamedSeries)
{
    const QByteArray xml = BarChartXml(ThreeBars());
    EXPECT_EQ(PackageReader::XMLError(xml), QString());
    EXPECT_EQ(PackageReader::Attributes(xml, QStringLiteral("c:barDir"), QStringLiteral("val")), QStringList{QStringLiteral("bar")});
    EXPECT_EQ(PackageReader::Attributes(xml, QStringLiteral("c:grouping"), QStringLiteral("val")),
              QStringList{QStringLiteral("stacked")});
    // Texts gives one entry per matching element, so its size serves as a count of the elements
    // whatever text they hold.
    EXPECT_EQ(PackageReader::Texts(xml, QStringLiteral("c:bar3DChart")).size(), 1);
    EXPECT_EQ(PackageReader::Texts(xml, QStringLiteral("c:ser")).size(), 1);
    EXPECT_TRUE(PackageReader::Texts(xml, QStringLiteral("c:tx")).size() == 1) << "only the title has a text, the series none";
    EXPECT_TRUE(PackageReader::Texts(xml, QStringLiteral("c:legend")).isEmpty());
    // The percent sign is quoted, so it is printed as it stands. An unquoted one would multiply by
    // 100 and show 46 as 4600%.
    EXPECT_EQ(PackageReader::Texts(xml, QStringLiteral("c:formatCode")), QStringList{QStringLiteral("0\"%\"")});
    EXPECT_TRUE(PackageReader::Attributes(xml, QStringLiteral("a:defRPr"), QStringLiteral("sz")).contains(QStringLiteral("800")));
    // A document without a theme gives a viewer no colour to take: the bars
    // carry a fill of their own or are drawn empty.
    const QByteArray series = xml.mid(xml.indexOf("<c:ser>"), xml.indexOf("</c:ser>") - xml.indexOf("<c:ser>"));
    // The search is limited to the series element, since a fill on the title or an axis would
    // otherwise satisfy it while the bars had none.
    EXPECT_TRUE(series.contains("<a:solidFill><a:srgbClr val=")) << series.toStdString();

    const auto back = ReadBarChart(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, QStringLiteral("EARs"));
    EXPECT_EQ(back->categories, ThreeBars().categories);
    // The list still has three entries although Iron has no value. The gap must keep its place, or
    // Protein's 0 would move up to Iron.
    ASSERT_EQ(back->values.size(), 3u);
    EXPECT_EQ(back->values[0], std::optional<double>(46));
    EXPECT_FALSE(back->values[1]) << "a missing value has no point";
    EXPECT_EQ(back->values[2], std::optional<double>(0));
    // This agrees with the size checked above: sz counts hundredths of a point, so 800 is 8
    // points.
    EXPECT_EQ(back->fontPoints, 8);

    // XML with another root and bytes that are no XML at all both give an empty result, so a
    // caller can try any part and test what comes back.
    EXPECT_FALSE(ReadBarChart("<w:document xmlns:w=\"x\"/>"));
    EXPECT_FALSE(ReadBarChart("not xml"));
}

TEST(ChartsInAPackage, EachChartHasItsOwnPartRelationshipAndDrawingId)
{
    DocxPackage package = OneParagraph(QStringLiteral("Charts"));
    const QString first = InsertChart(package, {0, 0}, QStringLiteral("CXGRAPH:PMS"), ThreeBars());
    // Offset 6 is the end of "Charts". It is still the end after the first chart went in at offset
    // 0, because that drawing added no characters. The second chart is an empty one, to show that
    // it gets a part and a drawing as well.
    const QString second = InsertChart(package, {0, 6}, QStringLiteral("CXGRAPH:PFCA"), BarChart{});
    EXPECT_EQ(first, QStringLiteral("word/charts/chart1.xml"));
    EXPECT_EQ(second, QStringLiteral("word/charts/chart2.xml"));
    const auto entries = Written(package);
    const QByteArray main = entries.at(QStringLiteral("word/document.xml"));
    const QStringList docPrIds = PackageReader::Attributes(main, QStringLiteral("wp:docPr"), QStringLiteral("id"));
    ASSERT_EQ(docPrIds.size(), 2);
    // Drawing ids and relationship ids are numbered apart, so each kind is checked for itself; one
    // being different says nothing about the other.
    EXPECT_NE(docPrIds[0], docPrIds[1]);
    const QStringList relIds = PackageReader::Attributes(main, QStringLiteral("c:chart"), QStringLiteral("r:id"));
    ASSERT_EQ(relIds.size(), 2);
    EXPECT_NE(relIds[0], relIds[1]);
    const std::vector<Drawing> drawings = Drawings(package);
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].description, QStringLiteral("CXGRAPH:PMS")) << "document order";
    EXPECT_EQ(drawings[1].chartPart, second);
    EXPECT_EQ(ReadBarChart(package.PartBytes(second))->categories, QStringList{}) << "a chart with no category";
}

TEST(ChartsInAPackage, ACaretInAValueDrawsAfterTheValueNotInsideIt)
{
    DocxPackage package = OneParagraph(QStringLiteral("Name: "));
    DocxBody &body = package.Body();
    TextPosition after;
    // "Name: " has six characters, so the control starts at offset 6, and its twelve letter text
    // reaches to offset 18.
    const int64_t id = body.InsertControl({0, 6}, QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup"), &after);
    ASSERT_GE(id, 0);
    // Offset 9 is three letters into the value, after "Pum". A drawing placed there would divide
    // the control's text, and replacing the value later could take the chart away with it.
    ASSERT_FALSE(InsertChart(package, {0, 9}, QStringLiteral("CXGRAPH:RDIs"), ThreeBars()).isEmpty());
    const auto control = package.Body().Control(id);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->text, QStringLiteral("Pumpkin soup"));
    const QByteArray main = Written(package).at(QStringLiteral("word/document.xml"));
    const qsizetype sdtEnd = main.indexOf("</w:sdt>"), drawing = main.indexOf("<w:drawing>");
    // The drawing has to come after the control's closing tag, not just after its text. The
    // comparison also fails if either of the two is missing.
    EXPECT_TRUE(sdtEnd >= 0 && drawing > sdtEnd) << main.toStdString();
}

TEST(ChartsInAPackage, ACaretOutsideTheBodyChangesNothing)
{
    DocxPackage package = OneParagraph(QStringLiteral("Only line"));
    const QByteArray before = package.Bytes();
    QString failure;
    // The document has just paragraph 0, so paragraph 5 does not exist. The refusal shows as an
    // empty part name with a reason in failure.
    EXPECT_TRUE(InsertChart(package, {5, 0}, QStringLiteral("CXGRAPH:EARs"), ThreeBars(), &failure).isEmpty());
    EXPECT_FALSE(failure.isEmpty());
    // The whole zip is compared, byte for byte. This asks for two things: the refused drawing left
    // no part, relationship or content type behind, and writing the same content twice gives the
    // same bytes.
    EXPECT_EQ(package.Bytes(), before);
    EXPECT_EQ(ParagraphTexts(package), QStringList{QStringLiteral("Only line")});
}

TEST(ChartsInAPackage, RewritingAChartPartKeepsEveryOtherPartAndRefusesAnUnknownOne)
{
    DocxPackage package = OneParagraph(QStringLiteral("Chart"));
    const QString part = InsertChart(package, {0, 0}, QStringLiteral("CXGRAPH:ULs"), ThreeBars());
    const auto before = Written(package);
    BarChart refilled = ThreeBars();
    refilled.categories = {QStringLiteral("Sodium")};
    refilled.values = {120.0};
    // The part keeps its name while its content is replaced, so the relationship, the content type
    // and the drawing in the body need no change. The loop below holds them to that.
    ASSERT_TRUE(ReplaceParts(package, {{part, BarChartXml(refilled)}}));
    const auto after = Written(package);
    for (const auto &[name, bytes] : before) {
        if (name != part) {
            EXPECT_EQ(after.at(name), bytes) << name.toStdString();
        }
    }
    EXPECT_EQ(ReadBarChart(after.at(part))->categories, QStringList{QStringLiteral("Sodium")});

    QString failure;
    // An unknown name is refused, not added: a part put in this way would have no relationship
    // leading to it.
    EXPECT_FALSE(ReplaceParts(package, {{QStringLiteral("word/charts/chart9.xml"), QByteArray("x")}}, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(Written(package), after);
}

} // namespace
