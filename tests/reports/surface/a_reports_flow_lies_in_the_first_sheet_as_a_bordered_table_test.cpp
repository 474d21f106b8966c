// A rendering's flow published as a workbook: its first sheet holds the flow
// from A1 as a spreadsheet reads the report's HTML (a row per paragraph and
// table row, a column per cell), only A1:D20 of it, framed as a table whose
// last row runs down column B from row 6 and whose last column runs along row
// 5 from column C: the box, the lines above rows 2 and 5, the inside lines from
// row 5, the title at 1.4 times the size, A2 bold and the captions bold,
// wrapped and at the top. Each sheet is read back from the file.
#include "reports/surface/OfficeWriters.h"
#include "WorkbookReader.h"

#include <QDir>
#include <QTemporaryDir>
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace ReportSurface;
using WorkbookReader::Reference;

namespace {

// The block's kind is left at its default, the paragraph. The run's last member is the italic
// flag, so bold is the one style a caller can choose.
FlowBlock Para(const QString &text, bool bold = false)
{
    FlowBlock block;
    block.runs.push_back({text, bold, false});
    return block;
}

// Widths and alignments come from the caption alone, so the caption sets the column count: the
// first column is 2400 wide and left-aligned, each further one 1200 and right-aligned. A table
// without a column heading still needs an empty text in that place.
FlowBlock Table(const QStringList &caption, const std::vector<QStringList> &rows)
{
    FlowBlock block;
    block.kind = FlowBlock::Kind::Table;
    const qsizetype columns = caption.size();
    for (qsizetype c = 0; c < columns; ++c) {
        block.widths.push_back(c == 0 ? 2400 : 1200);
        block.alignments.push_back(c == 0 ? QLatin1Char('<') : QLatin1Char('>'));
    }
    // Caption cells go in bold here, which lets the style test show that A5, a bold but empty
    // caption cell, ends up not bold in the sheet.
    for (const QString &text : caption)
        block.caption.push_back({text, true, false});
    // Rows are taken as given, neither padded nor cut to the caption's column count.
    for (const QStringList &row : rows) {
        std::vector<FlowCell> cells;
        for (const QString &text : row)
            cells.push_back({text, false, false});
        block.rows.push_back(cells);
    }
    return block;
}

// A label's flow: title, heading, two lines of servings, the panel's captions
// in row 5 and its rows from row 6, a statement after it.
std::vector<FlowBlock> LabelFlow(const QStringList &caption, const std::vector<QStringList> &rows)
{
    // The order of the blocks fixes the sheet rows the cases count on: four paragraphs fill rows 1
    // to 4, the caption is row 5, and the statement stands in row 6 plus the number of table rows,
    // so A9 for a panel of three rows.
    return {Para(QStringLiteral("Lemon Cake"), true), Para(QStringLiteral("NUTRITION INFORMATION"), true),
            Para(QStringLiteral("Servings per package: 8")), Para(QStringLiteral("Serving size: 50 g")),
            Table(caption, rows), Para(QStringLiteral("Contains milk and egg."))};
}

// The first caption is empty, so A5 has no text, while B5 and C5 are filled and carry the block to
// column C.
const QStringList Captions = {QString(), QStringLiteral("Quantity per serving"), QStringLiteral("Quantity per 100 g")};

// One flow with the block it should give. lastRow and lastColumn are the corner of the expected
// frame, which can lie short of the last text in the sheet.
struct SheetCase {
    const char *what;
    std::vector<FlowBlock> flow;
    int lastRow;
    int lastColumn;
    std::vector<std::pair<const char *, QString>> texts; // cell, text ("" for none)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's words in a failure
// instead of the struct's raw bytes.
void PrintTo(const SheetCase &c, std::ostream *os) { *os << c.what; }

std::vector<SheetCase> SheetCases()
{
    // A table too large both ways: a caption in row 5 and 21 rows down to row 26, over five
    // columns. The limit at D20 cuts off column E and the rows after "Row 15", which stands in row
    // 5 + 15 = 20 with 15 * 3 = 45 in column D.
    std::vector<QStringList> wide;
    QStringList wideCaption = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (int r = 1; r <= 21; ++r)
        wide.push_back({QStringLiteral("Row %1").arg(r), QString::number(r), QString::number(r * 2), QString::number(r * 3),
                        QString::number(r * 4)});
    // The block's corner is worked out from column B and row 5. With B6 to B8 filled and B9 empty
    // the last row is 8. An empty B6 leaves it at 5 although B7 has a text, and an empty C5 leaves
    // the last column at 2. An empty flow still gets the smallest block, A1:B5.
    return {
        {"a label's panel",
         LabelFlow(Captions, {{QStringLiteral("Energy"), QStringLiteral("830 kJ"), QStringLiteral("1660 kJ")},
                              {QStringLiteral("Protein"), QStringLiteral("3.2 g"), QStringLiteral("6.4 g")},
                              {QStringLiteral("Fat, total"), QStringLiteral("9.1 g"), QStringLiteral("18.2 g")}}),
         8, 3,
         {{"A1", QStringLiteral("Lemon Cake")}, {"A2", QStringLiteral("NUTRITION INFORMATION")},
          {"B5", QStringLiteral("Quantity per serving")}, {"C5", QStringLiteral("Quantity per 100 g")},
          {"A6", QStringLiteral("Energy")}, {"C8", QStringLiteral("18.2 g")}, {"A9", QStringLiteral("Contains milk and egg.")},
          {"A5", QString()}, {"B9", QString()}}},
        {"an empty B6",
         LabelFlow(Captions, {{QStringLiteral("Energy"), QString(), QStringLiteral("1660 kJ")},
                              {QStringLiteral("Protein"), QStringLiteral("3.2 g"), QStringLiteral("6.4 g")}}),
         5, 3, {{"A6", QStringLiteral("Energy")}, {"C6", QStringLiteral("1660 kJ")}, {"B7", QStringLiteral("3.2 g")}}},
        {"an empty C5",
         LabelFlow({QString(), QStringLiteral("Per serving")}, {{QStringLiteral("Energy"), QStringLiteral("830 kJ")},
                                                                {QStringLiteral("Sodium"), QStringLiteral("120 mg")}}),
         7, 2, {{"B5", QStringLiteral("Per serving")}, {"B7", QStringLiteral("120 mg")}, {"C5", QString()}}},
        {"five columns and twenty-five rows", LabelFlow(wideCaption, wide), 20, 4,
         {{"D5", QStringLiteral("C")}, {"D20", QStringLiteral("45")}, {"A20", QStringLiteral("Row 15")},
          {"E5", QString()}, {"A21", QString()}}},
        {"an empty flow", {}, 5, 2, {{"A1", QString()}}},
    };
}

// Each test of this fixture runs once per case and publishes its flow anew, so no test depends on
// a file another one wrote.
class AReportsFlowInTheSheet : public testing::TestWithParam<SheetCase> {
protected:
    WorkbookReader::Sheet Publish(const std::vector<FlowBlock> &flow)
    {
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot
        // stand in a function that returns a sheet. The tests therefore check sheet.read
        // themselves before they look at cells.
        EXPECT_TRUE(folder_.isValid());
        Docx::FileFailure failure;
        path_ = WriteNewXLSXFile(folder_.path(), QStringLiteral("Lemon Cake"), flow, FontSpec{QStringLiteral("Arial"), 8},
                                 &failure);
        EXPECT_FALSE(path_.isEmpty()) << failure.description.toStdString();
        return WorkbookReader::FirstSheet(PackageReader::EntriesOfFile(path_));
    }
    // A fresh folder for each test keeps the name free. In a shared one the second workbook would
    // be called "Lemon Cake (2).xlsx" and the path check would fail.
    QTemporaryDir folder_;
    // Set by Publish, so it is empty until that has run, and also when the write failed.
    QString path_;
};

TEST_P(AReportsFlowInTheSheet, HoldsTheFlowFromA1WithinA1ToD20)
{
    const SheetCase &c = GetParam();
    const WorkbookReader::Sheet sheet = Publish(c.flow);
    ASSERT_TRUE(sheet.read);
    EXPECT_EQ(path_, QDir(folder_.path()).filePath(QStringLiteral("Lemon Cake.xlsx")));
    // QString() equals any empty string, so the cases with no text pass whether the cell is absent
    // or there without a text.
    for (const auto &[cell, text] : c.texts)
        EXPECT_EQ(sheet.Text(QLatin1String(cell)), text) << cell;
    for (const auto &[reference, cell] : sheet.cells) {
        // Takes the reference as one letter and a number, so "D20" gives column 4 and row 20. A
        // two-letter reference such as "AA1" leaves "A1" for the row, which toInt turns into 0,
        // and so fails the range check too.
        const int column = reference.at(0).unicode() - u'A' + 1;
        const int row = reference.mid(1).toInt();
        EXPECT_TRUE(column >= 1 && column <= 4 && row >= 1 && row <= 20) << reference.toStdString();
    }
}

// Each line of the grid as a reader sees it: drawn when either cell beside it has it.
TEST_P(AReportsFlowInTheSheet, FramesTheBlockUpToItsLastRowAndColumn)
{
    const SheetCase &c = GetParam();
    const WorkbookReader::Sheet sheet = Publish(c.flow);
    ASSERT_TRUE(sheet.read);
    // A cell that is not in the sheet counts as one without borders, so the lines can be asked for
    // outside the block as well.
    auto format = [&](int row, int column) {
        const WorkbookReader::SheetCell *cell = sheet.At(Reference(row, column));
        return cell ? cell->format : WorkbookReader::CellFormat{};
    };
    const int last = c.lastRow, lastColumn = c.lastColumn;
    // Runs one column and one row past D20, because the right edge of a block ending in D is the
    // line left of column 5 and the bottom edge of one ending in row 20 is the line above row 21.
    // It also shows that nothing is drawn beyond the block.
    for (int column = 1; column <= 5; ++column)
        for (int row = 1; row <= 21; ++row) {
            // The line above row.
            const bool above = (row > 1 && format(row - 1, column).bottom) || format(row, column).top;
            // For a last row of 8 this wants lines above rows 1, 2, 5, 6, 7, 8 and 9, but none
            // above 3 and 4. For a last row of 5 it wants those above 1, 2, 5 and 6.
            const bool aboveWanted = column <= lastColumn && (row == 1 || row == 2 || row == 5 || row == last + 1 ||
                                                              (row > 5 && row <= last));
            EXPECT_EQ(above, aboveWanted) << "line above " << Reference(row, column).toStdString();
            // The line left of column.
            const bool left = (column > 1 && format(row, column - 1).right) || format(row, column).left;
            // Rows 1 to 4 have the two outer lines alone. With a last column of 3 these are left
            // of A and left of D, and from row 5 the lines left of B and C join them.
            const bool leftWanted = row <= last && (column == 1 || column == lastColumn + 1 ||
                                                    (row >= 5 && column <= lastColumn));
            EXPECT_EQ(left, leftWanted) << "line left of " << Reference(row, column).toStdString();
        }
}

TEST_P(AReportsFlowInTheSheet, SetsTheTitleSizeAndTheBoldWrappedCaptions)
{
    const SheetCase &c = GetParam();
    const WorkbookReader::Sheet sheet = Publish(c.flow);
    ASSERT_TRUE(sheet.read);
    for (int row = 1; row <= 20; ++row)
        for (int column = 1; column <= 4; ++column) {
            // Cells without text or format need not be in the file, so a missing one is passed
            // over here; the corners are asked for after the loop.
            const WorkbookReader::SheetCell *cell = sheet.At(Reference(row, column));
            if (!cell)
                continue;
            const std::string where = Reference(row, column).toStdString();
            // The captions begin at column B and end with the block, so A5 and any caption past
            // the last column must have the plain format.
            const bool caption = row == 5 && column >= 2 && column <= c.lastColumn;
            EXPECT_EQ(cell->format.font, QStringLiteral("Arial")) << where;
            // The title is 8 * 1.4 = 11.2 points and all other cells keep the 8 points given to
            // Publish.
            EXPECT_DOUBLE_EQ(cell->format.size, row == 1 && column == 1 ? 8 * 1.4 : 8) << where;
            // The report's own bold is cleared: only A2 and the captions are bold.
            EXPECT_EQ(cell->format.bold, caption || (row == 2 && column == 1)) << where;
            EXPECT_EQ(cell->format.wrap, caption) << where;
            EXPECT_EQ(cell->format.vertical, caption ? QStringLiteral("top") : QString()) << where;
        }
    // The block's corner cells are there to carry its frame, text or none.
    EXPECT_NE(sheet.At(Reference(c.lastRow, c.lastColumn)), nullptr);
    // This matters for the empty flow, where no text would bring A1 into the sheet.
    EXPECT_NE(sheet.At(QStringLiteral("A1")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Flows, AReportsFlowInTheSheet, testing::ValuesIn(SheetCases()),
                         [](const testing::TestParamInfo<SheetCase> &info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so "a label's panel" becomes "a_label_s_panel".
                             // Names must also differ from each other after this change.
                             std::string name;
                             for (const char *p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(TheSheetOfAFlow, EndsItsBlockWhereColumnBAndRowFiveRunOut)
{
    // A caption row of blanks past C5 or a value row past B's first gap ends the block there.
    const SheetRows sheet = SheetOfFlow(LabelFlow({QString(), QStringLiteral("Per serve"), QString(), QStringLiteral("x")},
                                                  {{QStringLiteral("Energy"), QStringLiteral("1 kJ")},
                                                   {QStringLiteral("Fat"), QString()},
                                                   {QStringLiteral("Salt"), QStringLiteral("1 g")}}));
    // B6 is filled and B7 is empty, so the block ends at row 6 although B8 has "1 g".
    EXPECT_EQ(SheetLastRow(sheet), 6);
    // C5 is empty, so the block ends at column B although D5 has "x".
    EXPECT_EQ(SheetLastColumn(sheet), 2);
    // Spaces alone read as an empty cell, as the HTML's white space does.
    const SheetRows blank = SheetOfFlow(LabelFlow(Captions, {{QStringLiteral("Energy"), QStringLiteral("   ")}}));
    // B6 has three spaces, which count as no text, so the caption row stays the last.
    EXPECT_EQ(SheetLastRow(blank), 5);
}

TEST(TheSheetOfAFlow, HoldsTextsXMLCannotCarryAsTheyRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // U+0001 and U+FFFF are not allowed in XML 1.0 even as character references, while the angle
    // brackets and the ampersand can be escaped. The same text serves as file name and as cell
    // text.
    const QString odd = QStringLiteral("Fat <b> & ") + QChar(0x01) + QStringLiteral("oil") + QChar(0xFFFF);
    const QString path = WriteNewXLSXFile(folder.path(), odd, {Para(odd)}, FontSpec{});
    ASSERT_FALSE(path.isEmpty());
    const auto entries = PackageReader::EntriesOfFile(path);
    // Without an entry the loop below would check nothing and pass.
    ASSERT_FALSE(entries.empty());
    for (const auto &[name, xml] : entries)
        if (name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"))) {
            EXPECT_EQ(PackageReader::XMLError(xml), QString()) << name.toStdString();
        }
    // The two forbidden characters are dropped and the markup characters come back as they were
    // written.
    EXPECT_EQ(WorkbookReader::FirstSheet(entries).Text(QStringLiteral("A1")), QStringLiteral("Fat <b> & oil"));
    // The file name loses the angle brackets as well, but keeps the ampersand.
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Fat b & oil.xlsx"));
}

TEST(TheSheetOfAFlow, IsANewFileBesideOneOfTheSameNameAndAMissingFolderSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<FlowBlock> flow = LabelFlow(Captions, {});
    const QString first = WriteNewXLSXFile(folder.path(), QStringLiteral("Label"), flow, FontSpec{});
    const QString second = WriteNewXLSXFile(folder.path(), QStringLiteral("Label"), flow, FontSpec{});
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Label.xlsx"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Label (2).xlsx"));
    // Hidden files are counted too, so a temporary file left behind under a dotted name would
    // show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    Docx::FileFailure failure;
    // The folder "gone" is not created, so the write returns an empty path and fills in the
    // failure.
    EXPECT_EQ(WriteNewXLSXFile(folder.filePath(QStringLiteral("gone")), QStringLiteral("Label"), flow, FontSpec{}, &failure),
              QString());
    EXPECT_EQ(failure.number, 76);
    EXPECT_EQ(failure.description, QStringLiteral("Path not found"));
}

} // namespace
