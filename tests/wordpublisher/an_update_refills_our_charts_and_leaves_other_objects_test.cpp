// Charts in a published file: a chart drawn from the Graphs menu keeps its kind
// through a write and a read, an update refills every chart of ours (inline or
// floating) from the editor and leaves others' charts and pictures byte for
// byte; a file without drawings gets no chart progress; a file published from
// another program document that cannot be opened gets no chart.
#include "ChartFakes.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/Graphs.h"

#include "tests/common/PrintQString.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace ChartFakes;
using namespace PublishedFile;
using namespace WordPublisher;

namespace {

// The properties of a file already published from program document 42. DOCID must stay first: a
// test below replaces it by position.
const std::vector<std::pair<QString, QString>> kPublished = {
    {QStringLiteral("DOCID"), QStringLiteral("42")},
    {QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup")},
    {QStringLiteral("ISDIET"), QStringLiteral("False")},
    {QStringLiteral("ISUPDATED"), QStringLiteral("True")},
};

// Records what the chart code reports. The maximum starts at -1, a value no restart with a count
// would give, so a test can tell "never started" from "started with nothing to do".
struct Progress : GraphProgress {
    QStringList texts;
    int maximum = -1, steps = 0;
    void SetProgressText(const QString &text) override { texts << text; }
    void RestartProgress(int32_t m) override { maximum = m; }
    void StepProgress() override { ++steps; }
};

// The categories of the chart in the part given. A part that does not read as a bar chart gives a
// marker text instead of an empty list, because an empty list is a valid result here: a chart of
// unknown kind is refilled with none.
QStringList Categories(const Docx::DocxPackage &package, const QString &part)
{
    const auto chart = Docx::ReadBarChart(package.PartBytes(part));
    return chart ? chart->categories : QStringList{QStringLiteral("<not a chart>")};
}

// Gives each drawing its own id, since ids of drawing objects should differ within a document. It
// runs on from test to test, so no test may expect a particular id.
int drawingsMade = 0;

// A drawing written by another program: a chart or a picture, inline or floating.
QString DrawingRun(const QString &descr, const QString &chartRelId, bool floating)
{
    const QString frame = floating ? QStringLiteral("wp:anchor") : QStringLiteral("wp:inline");
    // Without a relationship id the graphic is a bare picture; with one it is a chart that points
    // to its part through the document's relationships.
    const QString graphic = chartRelId.isEmpty()
        ? QStringLiteral("<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"/>")
        : QStringLiteral("<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
                         "<c:chart r:id=\"%1\"/></a:graphicData>")
              .arg(chartRelId);
    // The frame name fills both %1 places, the opening and the closing tag. The last two texts go
    // in with one call, so a percent sign in the description is not taken for a place to fill. The
    // description is not escaped and must be valid inside an XML attribute.
    return QStringLiteral("<w:r><w:drawing><%1><wp:extent cx=\"100\" cy=\"100\"/>"
                          "<wp:docPr id=\"%2\" name=\"Object\" descr=\"%3\"/><a:graphic>%4</a:graphic></%1>"
                          "</w:drawing></w:r>")
        .arg(frame)
        .arg(++drawingsMade)
        .arg(descr, graphic);
}

// A file holding: a floating chart of ours of the kind given, another
// program's chart, a picture, and a chart of ours of an unknown kind.
QByteArray FileWithOthersObjects(const QString &ourKind)
{
    // Old content that no refill from the test's source would give, so "Stale" left in a chart
    // means that it was not refilled.
    Docx::BarChart old;
    old.title = QStringLiteral("Old title");
    old.categories = {QStringLiteral("Stale")};
    old.values = {99.0};
    const QByteArray ours = Docx::BarChartXml(old);
    // Holds nothing but an XML comment inside the chart, so reading it and writing it back as a
    // bar chart would not give the same bytes.
    const QByteArray theirs = QByteArray("<?xml version=\"1.0\"?><c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/"
                                         "drawingml/2006/chart\"><c:chart><!-- theirs --></c:chart></c:chartSpace>");
    // Four drawings: ours floating (rIdA), another program's chart and a picture in one paragraph,
    // and ours with a kind the program does not know (rIdC). Only the description tells ours from
    // theirs.
    const QString body =
        Paragraph(TextRun(QStringLiteral("Charts: ")) + DrawingRun(GraphDescriptionPrefix + ourKind, QStringLiteral("rIdA"), true))
        + Paragraph(DrawingRun(QStringLiteral("Sales by month"), QStringLiteral("rIdB"), false)
                    + DrawingRun(QStringLiteral("Photo"), QString(), false))
        + Paragraph(DrawingRun(GraphDescriptionPrefix + QStringLiteral("Histogram"), QStringLiteral("rIdC"), false));
    // The prefixes r, wp, a and c are declared on the root because the runs made by DrawingRun use
    // them without declaring them.
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><w:body>%1<w:sectPr/></w:body></w:document>")
                                 .arg(body);
    const QString chartType = QStringLiteral("application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
    // The one argument fills each %1, so all three chart parts get the chart content type.
    const QByteArray types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/charts/chart1.xml\" ContentType=\"%1\"/>"
        "<Override PartName=\"/word/charts/chart2.xml\" ContentType=\"%1\"/>"
        "<Override PartName=\"/word/charts/chart3.xml\" ContentType=\"%1\"/></Types>")
                                 .arg(chartType)
                                 .toUtf8();
    const QByteArray rels(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>");
    // The three targets are written in different ways: relative to the document's folder, absolute
    // from the package root, and with a leading "./". Each means a part under word/charts.
    const QByteArray docRels(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdA\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart\" Target=\"charts/chart1.xml\"/>"
        "<Relationship Id=\"rIdB\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart\" Target=\"/word/charts/chart2.xml\"/>"
        "<Relationship Id=\"rIdC\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart\" Target=\"./charts/chart3.xml\"/>"
        "</Relationships>");
    // chart1 and chart3 start with the same bytes, so any difference between them after an update
    // comes from the kind in their descriptions.
    return Zip({{QStringLiteral("[Content_Types].xml"), types},
                {QStringLiteral("_rels/.rels"), rels},
                {QStringLiteral("word/document.xml"), document.toUtf8()},
                {QStringLiteral("word/_rels/document.xml.rels"), docRels},
                {QStringLiteral("word/charts/chart1.xml"), ours},
                {QStringLiteral("word/charts/chart2.xml"), theirs},
                {QStringLiteral("word/charts/chart3.xml"), ours}});
}

// Each test gets its own folder, removed with the fixture, and an editor that reads from the
// fixture's source.
struct Charts : ::testing::Test {
    QTemporaryDir folder;
    // Made from folder, so folder must stay declared above it: members are initialised in the
    // order of their declaration.
    QString path = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
    FakeEditor editor;
    ChartSource source;
    FieldValueTable values;

    Charts()
    {
        MakeChartSource(source);
        // The editor holds a pointer to source, not a copy, so amounts that a test changes later
        // are seen by the next update.
        editor.source = &source;
        GlobalX::ClearRecordedMessages();
    }
    Docx::DocxPackage Reread() const
    {
        Docx::DocxPackage package;
        QString failure;
        // The reader's own reason is printed when the file cannot be read. EXPECT and not ASSERT,
        // because this function returns a value.
        EXPECT_TRUE(package.ReadFile(path, &failure)) << failure.toStdString();
        return package;
    }
};

TEST_F(Charts, AChartFromTheMenuKeepsItsKindThroughAWriteAndARead)
{
    ASSERT_TRUE(WriteFile(path, Package(Paragraph(TextRun(QStringLiteral("Fat: "))), kPublished)));
    // "Fat: " has five characters, so the caret {0, 5} is at its end.
    ASSERT_TRUE(InsertGraphIntoFile(path, editor, source, QStringLiteral("PMS"), {0, 5}));

    const Docx::DocxPackage package = Reread();
    const std::vector<Docx::Drawing> drawings = Docx::Drawings(package);
    ASSERT_EQ(drawings.size(), 1u);
    // The kind is stored in the drawing's description and must be read back from there; an update
    // has nothing else by which to know what to refill.
    EXPECT_EQ(GraphKindOf(drawings[0].description), QStringLiteral("PMS"));
    EXPECT_EQ(Categories(package, drawings[0].chartPart), (QStringList{QStringLiteral("Sat fat"), QStringLiteral("Poly fat")}));
    // The lambda collects each part's name and bytes into a list that lives as long as the loop.
    // Each part must then parse as XML, so a part damaged by the insertion is reported by name.
    for (const auto &[name, bytes] : [&] {
             std::vector<std::pair<QString, QByteArray>> parts;
             for (const QString &n : package.PartNames())
                 parts.emplace_back(n, package.PartBytes(n));
             return parts;
         }()) {
        QXmlStreamReader reader(bytes);
        // The reader is also at its end once it meets an error, so the loop finishes on broken XML
        // too, and the error is checked after it.
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << name.toStdString() << ": " << reader.errorString().toStdString();
    }
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(Charts, AnUpdateRefillsTheChartFromTheEditor)
{
    ASSERT_TRUE(WriteFile(path, Package(Paragraph(TextRun(QStringLiteral("Energy: "))), kPublished)));
    ASSERT_TRUE(InsertGraphIntoFile(path, editor, source, QStringLiteral("PFCA"), {0, 8}));
    // Changed after the chart was inserted, so the file still holds the earlier amounts and only
    // an update can bring in these.
    source.amounts[QString()][1012] = 60.0f;
    source.amounts[QString()][1013] = -32.0f;

    Progress progress;
    // Charts report to their own progress object, handed over through the editor.
    editor.chartsProgress = &progress;
    ASSERT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    const Docx::DocxPackage package = Reread();
    const auto chart = Docx::ReadBarChart(package.PartBytes(Docx::Drawings(package).at(0).chartPart));
    // ASSERT, because the lines below look inside the optional.
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->categories, (QStringList{QStringLiteral("CHO en"), QStringLiteral("Fat en"),
                                              QStringLiteral("Protein en"), QStringLiteral("Alcohol en")}));
    ASSERT_EQ(chart->values.size(), 4u);
    // A value is itself optional: the category keeps its place in the chart but has no number,
    // instead of showing a zero or a negative bar.
    EXPECT_FALSE(chart->values[0]) << "now unknown: no value";
    EXPECT_EQ(chart->values[1], std::optional<double>(60));
    EXPECT_EQ(chart->title, QStringLiteral("PFCA"));
    EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Updating Graphs..")});
    // The file has one drawing, so the progress runs from a maximum of 1 through one step.
    EXPECT_EQ(progress.maximum, 1);
    EXPECT_EQ(progress.steps, 1);
}

TEST_F(Charts, OnlyOurChartsAreRefilledAndOthersObjectsStayByteForByte)
{
    Docx::DocxPackage package = Read(FileWithOthersObjects(QStringLiteral("PMS")));
    ASSERT_TRUE(package.IsRead());
    // Both parts are copied before the update. The main part matters as well: a refill may change
    // a chart's part, but not the drawing that shows it.
    const QByteArray theirs = package.PartBytes(QStringLiteral("word/charts/chart2.xml"));
    const QByteArray mainBefore = package.PartBytes(QStringLiteral("word/document.xml"));
    WorkingDocument document{package, values};
    Progress progress;
    // Two of the four drawings are ours, the floating one and the one of unknown kind; the return
    // value counts only those.
    EXPECT_EQ(UpdateGraphs(document, source, &progress), 2);

    EXPECT_EQ(package.PartBytes(QStringLiteral("word/charts/chart2.xml")), theirs);
    EXPECT_EQ(package.PartBytes(QStringLiteral("word/document.xml")), mainBefore) << "the drawings stay as they were";
    EXPECT_EQ(Categories(package, QStringLiteral("word/charts/chart1.xml")),
              (QStringList{QStringLiteral("Sat fat"), QStringLiteral("Poly fat")}))
        << "a floating chart of ours is found by its description";
    // Only the data is replaced. "Old title" is not the name of the kind, and it must outlast the
    // refill just as a title typed by the user would.
    EXPECT_EQ(Docx::ReadBarChart(package.PartBytes(QStringLiteral("word/charts/chart1.xml")))->title,
              QStringLiteral("Old title"))
        << "a title the user gave stays";
    // The list was "Stale" before, so an empty list shows that the chart was refilled and not
    // passed over.
    EXPECT_EQ(Categories(package, QStringLiteral("word/charts/chart3.xml")), QStringList{})
        << "an unknown kind is refilled with no category";
    // The maximum is the number of drawings, 4, though only 2 are refilled; the step is taken for
    // the others too, so the progress reaches its end.
    EXPECT_EQ(progress.maximum, 4) << "every drawing counts";
    EXPECT_EQ(progress.steps, 4);
}

TEST_F(Charts, ADocumentWithoutDrawingsGetsNoChartProgress)
{
    Docx::DocxPackage package = Read(Package(Paragraph(TextRun(QStringLiteral("No charts"))), kPublished));
    const QByteArray before = package.Bytes();
    WorkingDocument document{package, values};
    Progress progress;
    EXPECT_EQ(UpdateGraphs(document, source, &progress), 0);
    EXPECT_TRUE(progress.texts.isEmpty());
    // Still the starting value: the progress was not restarted at all, not even with 0.
    EXPECT_EQ(progress.maximum, -1);
    EXPECT_EQ(package.Bytes(), before);
}

TEST_F(Charts, AFileOfAnotherDocumentThatCannotBeOpenedGetsNoChart)
{
    // Whether the editor can open the file's own program document, and what must then happen to
    // the chart and the messages.
    struct OtherCase {
        const char *what;
        bool openable;
        bool drawn;
        QStringList shown;
    };
    const std::vector<OtherCase> cases = {
        {"the main window cannot open it", false, false, {QStringLiteral("Document could not be updated.")}},
        {"the main window opens it", true, true, {}},
    };
    for (const OtherCase &c : cases) {
        // Both cases run in one test and share the recorded messages, so the list is emptied for
        // each.
        GlobalX::ClearRecordedMessages();
        FakeEditor other;
        other.source = &source;
        // The map gives the documents that this editor can open, by id; without an entry the
        // request for document 7 fails.
        if (c.openable)
            other.openable[7] = QStringLiteral("Lemon cake");
        auto properties = kPublished;
        // Position 0 is DOCID. With 7 there, the file belongs to a document other than the one the
        // editor has open.
        properties[0].second = QStringLiteral("7");
        const QByteArray bytes = Package(Paragraph(TextRun(QStringLiteral("Chart: "))), properties);
        ASSERT_TRUE(WriteFile(path, bytes));
        // "Chart: " has seven characters, so the caret is at the end of the text.
        EXPECT_EQ(InsertGraphIntoFile(path, other, source, QStringLiteral("EARs"), {0, 7}), c.drawn) << c.what;
        EXPECT_EQ(ShownMessages(), c.shown) << c.what;
        ASSERT_EQ(other.raised.size(), 1u) << c.what;
        // The request carries the file's DOCID and is made once, whether or not it succeeds.
        EXPECT_EQ(other.raised[0], std::make_pair(int16_t(2), int32_t(7))) << c.what;
        // After a failed switch the file must not even be saved again with the same content, hence
        // the comparison of all its bytes.
        if (!c.drawn)
            EXPECT_EQ(ReadFileBytes(path), bytes) << c.what << ": the file stays as it was";
        else
            EXPECT_EQ(Docx::Drawings(Reread()).size(), 1u) << c.what;
    }
}

} // namespace
