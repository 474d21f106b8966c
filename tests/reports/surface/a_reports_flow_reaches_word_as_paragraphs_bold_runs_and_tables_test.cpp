// A rendering's flow published as a Word document: its paragraphs with their
// bold and italic runs, its tables with the caption row bold and every cell's
// text, in the report's font, as a new .docx named after the document. The
// file is read back by unzipping it and parsing its body.
#include "reports/surface/OfficeWriters.h"
#include "reports/surface/PrintSurface.h"
#include "PackageReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace ReportSurface;

namespace {

// The blocks stand in an order that puts a table between paragraphs. The reader lists paragraphs
// and tables apart, so the statement after the panel is read back as paragraph 2.
std::vector<FlowBlock> SampleFlow()
{
    FlowBlock title;
    title.runs = {{QStringLiteral("Lemon Cake"), true, false}};
    FlowBlock statement;
    // The runs' outer blanks are part of the test: a Word file loses them when its text is not
    // marked to keep space, and " (may contain)" is compared with its leading blank.
    statement.runs = {{QStringLiteral("Contains: "), false, false},
                      {QStringLiteral("milk"), true, false},
                      {QStringLiteral(", "), false, false},
                      {QStringLiteral("egg"), true, false},
                      {QStringLiteral(" (may contain)"), false, true}};
    FlowBlock panel;
    panel.kind = FlowBlock::Kind::Table;
    panel.widths = {2400, 1200, 1200};
    // Two right-aligned columns in three rows, the caption included, make the six right-aligned
    // cells the test counts. The cell missing from the last row has to be written for that number
    // to come out.
    panel.alignments = {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('>')};
    // No caption run is bold here, so the bold captions read back later come from the writer and
    // not from the flow.
    panel.caption = {{QString(), false, false}, {QStringLiteral("Per serve"), false, false},
                     {QStringLiteral("Per 100 g"), false, false}};
    // The second row has two cells for three columns, to show that a short row is filled up with
    // an empty cell.
    panel.rows = {{{QStringLiteral("Energy"), false, false}, {QStringLiteral("830 kJ"), false, false},
                   {QStringLiteral("1660 kJ"), false, false}},
                  {{QStringLiteral("- sugars"), false, true}, {QStringLiteral("12 g"), true, false}}};
    // A block without runs, which has to stay a paragraph of its own instead of being dropped.
    FlowBlock empty;
    return {title, empty, panel, statement};
}

// Unzips the file once and gives the parts to a caller who also wants to look at other ones, such
// as the styles.
PackageReader::WordBody BodyOf(const QString &path, std::map<QString, QByteArray> *entries = nullptr)
{
    const auto read = PackageReader::EntriesOfFile(path);
    if (entries)
        *entries = read;
    const auto found = read.find(QStringLiteral("word/document.xml"));
    // A package without this part gives an empty body, so the size checks in the tests fail before
    // anything is indexed.
    return found == read.end() ? PackageReader::WordBody{} : PackageReader::ReadWordBody(found->second);
}

TEST(AReportsFlowInWord, KeepsTheParagraphsRunsAndTableCells)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Docx::FileFailure failure;
    const QString path = WriteNewDOCXFile(folder.path(), QStringLiteral("Lemon Cake"), SampleFlow(),
                                          FontSpec{QStringLiteral("Times New Roman"), 9}, &failure);
    ASSERT_FALSE(path.isEmpty()) << failure.description.toStdString();
    // The folder is new, so the name is free and gets no number added.
    EXPECT_EQ(path, QDir(folder.path()).filePath(QStringLiteral("Lemon Cake.docx")));
    std::map<QString, QByteArray> entries;
    const PackageReader::WordBody body = BodyOf(path, &entries);
    // Each part of the package is parsed, whatever its name, so a part that is not XML would fail
    // here.
    for (const auto &[name, xml] : entries)
        EXPECT_EQ(PackageReader::XMLError(xml), QString()) << name.toStdString();

    // Title, the empty paragraph, the statement, and the paragraph after the table.
    ASSERT_GE(body.paragraphs.size(), 3u);
    ASSERT_EQ(body.paragraphs[0].size(), 1u);
    EXPECT_EQ(body.paragraphs[0][0].text, QStringLiteral("Lemon Cake"));
    EXPECT_TRUE(body.paragraphs[0][0].bold);
    // The empty block has become a paragraph with no runs in it.
    EXPECT_TRUE(body.paragraphs[1].empty());
    const auto &statement = body.paragraphs[2];
    // Runs next to each other must not be merged or split, or the five would not come back as
    // five.
    ASSERT_EQ(statement.size(), 5u);
    QStringList bold, italic;
    // Gathering the texts by style shows both that the right runs have it and that no other run
    // does.
    for (const auto &run : statement) {
        if (run.bold)
            bold << run.text;
        if (run.italic)
            italic << run.text;
    }
    EXPECT_EQ(bold, QStringList({QStringLiteral("milk"), QStringLiteral("egg")}));
    EXPECT_EQ(italic, QStringList({QStringLiteral(" (may contain)")}));

    ASSERT_EQ(body.tables.size(), 1u);
    const auto &table = body.tables[0];
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], QStringList({QString(), QStringLiteral("Per serve"), QStringLiteral("Per 100 g")}));
    EXPECT_EQ(table[1], QStringList({QStringLiteral("Energy"), QStringLiteral("830 kJ"), QStringLiteral("1660 kJ")}));
    // The third cell is the one the flow left out.
    EXPECT_EQ(table[2], QStringList({QStringLiteral("- sugars"), QStringLiteral("12 g"), QString()}));
    // The first caption is empty and has no bold text to read, so it counts as not bold.
    EXPECT_EQ(body.boldCells[0][0], std::vector<bool>({false, true, true})); // the caption row
    // Bold in a body row comes from the flow: of this row's cells "12 g" alone was given as bold.
    EXPECT_EQ(body.boldCells[0][2], std::vector<bool>({false, true, false}));
    // The right-aligned columns stay right-aligned.
    EXPECT_EQ(PackageReader::Attributes(entries.at(QStringLiteral("word/document.xml")), QStringLiteral("w:jc"),
                                        QStringLiteral("w:val"))
                  .count(QStringLiteral("right")),
              6);
    // The report's font is the document's.
    const QByteArray &styles = entries.at(QStringLiteral("word/styles.xml"));
    EXPECT_TRUE(PackageReader::Attributes(styles, QStringLiteral("w:rFonts"), QStringLiteral("w:ascii"))
                    .contains(QStringLiteral("Times New Roman")));
    // Word stores font sizes in half-points, so 9 points are written as 18.
    EXPECT_TRUE(PackageReader::Attributes(styles, QStringLiteral("w:sz"), QStringLiteral("w:val")).contains(QStringLiteral("18")));
}

// Uses a flow recorded by the surface, not one built by hand, so this covers the way from the
// drawing calls to the document.
TEST(AReportsFlowInWord, TakesWhatThePrintSurfaceRendered)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setFontBold(true);
    surface.setParagraph(QStringLiteral("ANALYSIS SUMMARY"));
    surface.setFontBold(false);
    // In these texts a bar parts the cells and a semicolon ends a row. The last semicolon opens no
    // further row, so two rows and the caption make the three rows expected below. The braces with
    // \b mark a bold cell.
    surface.AddTable(QStringLiteral("<2400|>1200"), QStringLiteral("Nutrient|Amount"),
                     QStringLiteral("Energy|830 kJ;Fat & oil <total>|{\\b 9 g};"));
    surface.EndDoc();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WriteNewDOCXFile(folder.path(), QStringLiteral("Summary"), surface.Flow(), FontSpec{});
    const PackageReader::WordBody body = BodyOf(path);
    // The checks for emptiness are ASSERTs because the next lines index into the paragraphs and
    // their runs.
    ASSERT_FALSE(body.paragraphs.empty());
    ASSERT_FALSE(body.paragraphs[0].empty());
    EXPECT_EQ(body.paragraphs[0][0].text, QStringLiteral("ANALYSIS SUMMARY"));
    EXPECT_TRUE(body.paragraphs[0][0].bold);
    ASSERT_EQ(body.tables.size(), 1u);
    ASSERT_EQ(body.tables[0].size(), 3u);
    // The bold marking is gone from the text and comes back as the cell's format, while the
    // ampersand and angle brackets survive as plain characters.
    EXPECT_EQ(body.tables[0][2], QStringList({QStringLiteral("Fat & oil <total>"), QStringLiteral("9 g")}));
    EXPECT_EQ(body.boldCells[0][2], std::vector<bool>({false, true}));
}

TEST(AReportsFlowInWord, IsANewFileEachTimeAndAMissingFolderSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = WriteNewDOCXFile(folder.path(), QStringLiteral("Label"), SampleFlow(), FontSpec{});
    const QString second = WriteNewDOCXFile(folder.path(), QStringLiteral("Label"), SampleFlow(), FontSpec{});
    // Nothing is overwritten: the first file keeps its name and the second gets a number.
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Label.docx"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Label (2).docx"));
    Docx::FileFailure failure;
    // The folder does not exist, and the writer reports that by an empty path and error number 76
    // instead of creating the folder.
    EXPECT_EQ(WriteNewDOCXFile(folder.filePath(QStringLiteral("gone")), QStringLiteral("Label"), SampleFlow(), FontSpec{},
                               &failure),
              QString());
    EXPECT_EQ(failure.number, 76);
}

} // namespace
