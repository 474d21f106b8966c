// Cells of workbooks zipped by hand, one case a kind of cell the importers meet:
// shared and inline strings, numbers, booleans, formulas' results, empty and
// missing cells, rows and cells without references, gaps.
#include "SpreadsheetTestSupport.h"

#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetTest;

// One sheet's rows, the shared strings they may point to, and the text expected at one position.
// The test zips the first two into a workbook with a single sheet and reads that one cell back.
struct CellCase {
    const char *what;
    QByteArray sheetData;
    // Left empty by the cases whose cells do not refer to a shared string.
    QByteArray sharedStrings; // <si> items
    // Row and column count from 1, as Cell does, and may name a cell the data does not contain.
    int row;
    int column;
    QString text;
};

// Cells refer to these items by position, from 0: Drink, Cola with its spaces, the rich text, the
// escapes, and an empty string as item 4. Inserting an item shifts the indexes the cases use. In
// item 3, _x000D_ and _x000A_ become a carriage return and a line feed, and _x005F_ becomes an
// underscore. That underscore must not be decoded again together with the x0041_ after it, so the
// result ends in _x0041_ and not in A.
const QByteArray kStrings = "<si><t>Drink</t></si><si><t xml:space=\"preserve\"> Cola </t></si>"
                            "<si><r><rPr><b/></rPr><t xml:space=\"preserve\">Diet </t></r><r><t>Cola</t></r>"
                            "<rPh sb=\"0\" eb=\"1\"><t>dai</t></rPh><phoneticPr fontId=\"1\"/></si>"
                            "<si><t>a_x000D__x000A_b_x005F_x0041_</t></si><si><t/></si>";

// Carries no state; each case builds and reads a workbook of its own.
class WorkbookCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(WorkbookCell, ReadsAsItsText)
{
    const CellCase &c = GetParam();
    const SpreadsheetWorkbook book =
        SpreadsheetWorkbook::ReadXlsx(Workbook({{QStringLiteral("Foods"), c.sheetData}}, c.sharedStrings),
                                      QStringLiteral("Foods.xlsx"));
    // Ends the case early if the sheet was not found, since Cell would then throw instead of
    // giving a text to compare.
    ASSERT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(book.Cell(1, c.row, c.column), c.text) << c.what;
}

// Numbers are expected as the sheet would show them, not as the XML spells them: 7.5e-2 gives
// 0.075 and 0.30000000000000004 gives 0.3. A date stays 45292, as its style is not applied. Column
// letters count in base 26 from A = 1, so AB is 26 + 2 = 28 and AK is 26 + 11 = 37. A row or cell
// without a reference takes the place after the one before it: after row 4 comes row 5, after C4
// comes column 4. Positions the data skips, even row 2000, give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkbookCell,
    ::testing::Values(
        CellCase{"shared string", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", kStrings, 1, 1, "Drink"},
        CellCase{"shared string keeps its spaces", "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>1</v></c></row>", kStrings, 1, 2,
                 " Cola "},
        CellCase{"rich text runs joined, phonetic guide left out",
                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>", kStrings, 1, 1, "Diet Cola"},
        CellCase{"escaped characters decoded", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>", kStrings, 1, 1,
                 "a\r\nb_x0041_"},
        CellCase{"inline string", "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>Milk</t></is></c></row>", {}, 2, 2,
                 "Milk"},
        CellCase{"inline rich text",
                 "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>Whole</t></r><r><rPr><i/></rPr><t xml:space="
                 "\"preserve\"> milk</t></r></is></c></row>",
                 {}, 1, 1, "Whole milk"},
        CellCase{"whole number", "<row r=\"1\"><c r=\"A1\"><v>75</v></c></row>", {}, 1, 1, "75"},
        CellCase{"number typed n", "<row r=\"1\"><c r=\"A1\" t=\"n\"><v>0.5</v></c></row>", {}, 1, 1, "0.5"},
        CellCase{"negative number", "<row r=\"1\"><c r=\"A1\"><v>-32</v></c></row>", {}, 1, 1, "-32"},
        CellCase{"large number", "<row r=\"1\"><c r=\"A1\"><v>1E+20</v></c></row>", {}, 1, 1, "1E+20"},
        CellCase{"number in exponent form", "<row r=\"1\"><c r=\"A1\"><v>7.5e-2</v></c></row>", {}, 1, 1, "0.075"},
        CellCase{"sum's binary tail rounded", "<row r=\"1\"><c r=\"A1\"><v>0.30000000000000004</v></c></row>", {}, 1, 1,
                 "0.3"},
        CellCase{"date stays its serial number", "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45292</v></c></row>", {}, 1, 1,
                 "45292"},
        CellCase{"a value that is no number stays as written", "<row r=\"1\"><c r=\"A1\"><v>12kg</v></c></row>", {}, 1,
                 1, "12kg"},
        CellCase{"true", "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c></row>", {}, 1, 1, "TRUE"},
        CellCase{"false", "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>0</v></c></row>", {}, 1, 1, "FALSE"},
        CellCase{"error value", "<row r=\"1\"><c r=\"A1\" t=\"e\"><v>#N/A</v></c></row>", {}, 1, 1, "#N/A"},
        CellCase{"formula's text result", "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>B1&amp;C1</f><v>ab</v></c></row>", {},
                 1, 1, "ab"},
        CellCase{"formula's number result", "<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c></row>", {}, 1, 1, "2"},
        CellCase{"styled cell without a value", "<row r=\"1\"><c r=\"A1\" s=\"3\"/></row>", {}, 1, 1, ""},
        CellCase{"empty shared string", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row>", kStrings, 1, 1, ""},
        CellCase{"missing cell", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", {}, 1, 2, ""},
        CellCase{"missing row", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", {}, 2000, 37, ""},
        CellCase{"two-letter column", "<row r=\"12\"><c r=\"AB12\"><v>5</v></c></row>", {}, 12, 28, "5"},
        CellCase{"cell after a gap in its row", "<row r=\"3\"><c r=\"A3\"><v>1</v></c><c r=\"AK3\"><v>2</v></c></row>",
                 {}, 3, 37, "2"},
        CellCase{"row after a gap", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"9\"><c r=\"B9\"><v>2</v></c></row>",
                 {}, 9, 2, "2"},
        CellCase{"rows without references follow one another",
                 "<row><c><v>1</v></c></row><row><c><v>2</v></c><c><v>3</v></c></row>", {}, 2, 2, "3"},
        CellCase{"a row without a reference follows a numbered one",
                 "<row r=\"4\"><c><v>1</v></c></row><row><c t=\"inlineStr\"><is><t>next</t></is></c></row>", {}, 5, 1,
                 "next"},
        CellCase{"a cell without a reference follows the one before",
                 "<row r=\"4\"><c r=\"C4\"><v>1</v></c><c><v>2</v></c></row>", {}, 4, 4, "2"},
        CellCase{"rows out of order", "<row r=\"5\"><c r=\"A5\"><v>5</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>",
                 {}, 2, 1, "2"}));

TEST(WorkbookSheets, AreTakenByTheirPositionInTheWorkbook)
{
    // The workbook lists its sheets in an order of its own: sheet 1 is the
    // first listed, whatever its part is called.
    Parts parts = WorkbookParts({{QStringLiteral("Third"), "<row r=\"1\"><c r=\"A1\"><v>3</v></c></row>"},
                                 {QStringLiteral("Second"), "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"},
                                 {QStringLiteral("First"), "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"}});
    // Lists the sheets as rId3, rId2, rId1. Sheet 1 therefore leads through rId3 to the third
    // part, whose A1 holds 1. Going by part name would give 3 for sheet 1, and going by sheetId,
    // which runs 7, 2, 1, would also put Third first. The hidden sheet must keep its position, or
    // First and Third would be the only two.
    parts = WithPart(parts, QStringLiteral("xl/workbook.xml"),
                     QByteArray("<workbook xmlns=\"") + MainNamespace + "\" xmlns:r=\"" + RelationshipNamespace +
                         "\"><sheets><sheet name=\"First\" sheetId=\"7\" r:id=\"rId3\"/><sheet name=\"Second\" "
                         "sheetId=\"2\" state=\"hidden\" r:id=\"rId2\"/><sheet name=\"Third\" sheetId=\"1\" "
                         "r:id=\"rId1\"/></sheets></workbook>");
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(Zip(parts), QStringLiteral("Foods.xlsx"));
    ASSERT_EQ(book.SheetCount(), 3);
    // Matches only if the position, the relationship and the part agree for each of the three
    // sheets.
    for (int sheet = 1; sheet <= 3; ++sheet)
        EXPECT_EQ(book.Cell(sheet, 1, 1), QString::number(sheet));
    EXPECT_EQ(book.SheetName(1), QStringLiteral("First"));
    EXPECT_EQ(book.SheetName(2), QStringLiteral("Second"));
    EXPECT_EQ(book.SheetName(3), QStringLiteral("Third"));
}

TEST(WorkbookSheets, AChartSheetCountsAndHoldsNoCell)
{
    // The chart is first made as an ordinary empty sheet, so that the workbook lists it and has a
    // relationship for it. Only the content of its part is replaced below.
    Parts parts = WorkbookParts({{QStringLiteral("Foods"), "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
                                 {QStringLiteral("Chart"), {}}});
    // The root element is chartsheet and there is no sheetData inside, so the reader has no rows
    // to find in this part.
    parts = WithPart(parts, QStringLiteral("xl/worksheets/sheet2.xml"),
                     QByteArray("<chartsheet xmlns=\"") + MainNamespace + "\"><drawing r:id=\"rId1\" xmlns:r=\"" +
                         RelationshipNamespace + "\"/></chartsheet>");
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(Zip(parts), QStringLiteral("Foods.xlsx"));
    // Leaving the chart out of the count would shift the numbers of any sheets listed after it.
    ASSERT_EQ(book.SheetCount(), 2);
    // An empty text, not an error, since sheet 2 does exist.
    EXPECT_EQ(book.Cell(2, 1, 1), QString());
    EXPECT_EQ(book.LastRow(2), 0);
}

TEST(WorkbookSheets, APrefixedPackageReadsAsAPlainOne)
{
    // Some writers spell every element with a prefix.
    Parts parts = WorkbookParts({{QStringLiteral("Foods"), {}}}, "<si><t>x</t></si>");
    // The prefix x is bound to the main namespace, so these are the same elements as in a plain
    // sheet. A reader that compared the names as spelled, x:row with row, would find no cell here.
    parts = WithPart(parts, QStringLiteral("xl/worksheets/sheet1.xml"),
                     QByteArray("<x:worksheet xmlns:x=\"") + MainNamespace +
                         "\"><x:sheetData><x:row r=\"2\"><x:c r=\"C2\" t=\"s\"><x:v>0</x:v></x:c></x:row>"
                         "</x:sheetData></x:worksheet>");
    // The workbook part is prefixed as well, or the sheet would already be found the plain way.
    // The shared strings are left as WorkbookParts writes them, so both spellings meet in one
    // package.
    parts = WithPart(parts, QStringLiteral("xl/workbook.xml"),
                     QByteArray("<x:workbook xmlns:x=\"") + MainNamespace + "\" xmlns:r=\"" + RelationshipNamespace +
                         "\"><x:sheets><x:sheet name=\"Foods\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets></x:workbook>");
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(Zip(parts), QStringLiteral("Foods.xlsx"));
    // C2 points to shared string 0, so the text shows that the cell's type and its value were both
    // recognised under the prefix.
    EXPECT_EQ(book.Cell(1, 2, 3), QStringLiteral("x"));
}

TEST(WorkbookSheets, TheMainPartIsFoundThroughThePackagesRelationships)
{
    Parts parts = WorkbookParts({{QStringLiteral("Foods"), "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"}},
                                "<si><t>moved</t></si>");
    // Bound by reference, so the names and bytes are changed in the list itself.
    for (auto &[name, bytes] : parts) {
        // Only the 3 characters of the leading folder are replaced: xl/workbook.xml becomes
        // book/workbook.xml, and the workbook's own relationships part moves along with it. The
        // targets written inside that part are not edited, so they must still lead to the moved
        // sheet and strings.
        if (name.startsWith(QStringLiteral("xl/")))
            name.replace(0, 3, QStringLiteral("book/"));
        // The package's relationships stay where they are, as this is the fixed place a reader
        // starts from. The new target begins with a slash, which means it counts from the root of
        // the package.
        if (name == QStringLiteral("_rels/.rels"))
            bytes.replace("xl/workbook.xml", "/book/workbook.xml");
    }
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(Zip(parts), QStringLiteral("Foods.xlsx"));
    // The text comes from the shared strings, so this also proves that they were found in the new
    // folder.
    EXPECT_EQ(book.Cell(1, 1, 1), QStringLiteral("moved"));
}

TEST(WorkbookUsedRange, IsTheLastRowAndColumnHoldingAText)
{
    // A cell of spaces counts; styled cells and empty strings do not.
    const QByteArray data = "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"F2\" s=\"1\"/></row>"
                            "<row r=\"7\"><c r=\"D7\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  </t></is></c>"
                            "<c r=\"E7\" t=\"s\"><v>0</v></c></row>"
                            "<row r=\"30\" spans=\"1:3\" ht=\"20\" customHeight=\"1\"><c r=\"Z30\" s=\"2\"/></row>";
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(Workbook({{QStringLiteral("Foods"), data}}, "<si><t/></si>"),
                                                                   QStringLiteral("Foods.xlsx"));
    EXPECT_EQ(book.LastRow(1), 7);
    EXPECT_EQ(book.LastColumn(1), 4);
    // The two spaces must come through untrimmed; trimmed, the cell would be empty and the last
    // row would be 2.
    EXPECT_EQ(book.Cell(1, 7, 4), QStringLiteral("  "));
}

TEST(WorkbookUsedRange, OfAnEmptySheetIsNothing)
{
    const SpreadsheetWorkbook book =
        SpreadsheetWorkbook::ReadXlsx(Workbook({{QStringLiteral("Foods"), {}}}), QStringLiteral("Foods.xlsx"));
    // 0 means that no row holds a text, as rows count from 1. A loop from 1 to LastRow then runs
    // zero times.
    EXPECT_EQ(book.LastRow(1), 0);
    EXPECT_EQ(book.LastColumn(1), 0);
}

TEST(WorkbookBlock, HoldsTheCellsOfTheBlockAndEmptyTextsElsewhere)
{
    // Row 2 is absent altogether, B1 is a gap between two cells, and D3 and A4 lie just beyond the
    // right and lower edge of the 3 by 3 block.
    const QByteArray data = "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"C1\"><v>3</v></c></row>"
                            "<row r=\"3\"><c r=\"B3\"><v>8</v></c><c r=\"D3\"><v>outside</v></c></row>"
                            "<row r=\"4\"><c r=\"A4\"><v>outside</v></c></row>";
    const SpreadsheetWorkbook book =
        SpreadsheetWorkbook::ReadXlsx(Workbook({{QStringLiteral("Foods"), data}}), QStringLiteral("Foods.xlsx"));
    // The arguments are the sheet, the number of rows and the number of columns; the block starts
    // at A1.
    const QList<QStringList> block = book.Block(1, 3, 3);
    // The missing row is still there as three empty texts, so the list's size depends on what was
    // asked for and not on the data.
    const QList<QStringList> expected{{"1", "", "3"}, {"", "", ""}, {"", "8", ""}};
    EXPECT_EQ(block, expected);
    // Block and Cell must agree at each position. The lists count from 0 and Cell from 1, hence
    // the - 1.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(block[row - 1][column - 1], book.Cell(1, row, column));
}

TEST(WorkbookPositions, OutsideTheWorkbookAreRefusedAsSubscriptsOutOfRange)
{
    // One sheet without cells: sheet 1 is valid, and the calls below fail only because of the
    // position they name.
    const SpreadsheetWorkbook book =
        SpreadsheetWorkbook::ReadXlsx(Workbook({{QStringLiteral("Foods"), {}}}), QStringLiteral("Foods.xlsx"));
    // Turns a call into the number of the error it threw, or 0 when it threw none, so that each
    // check fits on one line. Both returns must have the same type for the lambda's return type to
    // be deduced.
    auto numberOf = [](auto call) {
        try {
            call();
        } catch (const CxError &error) {
            return error.Number();
        }
        return 0;
    };
    // One past the only sheet. Sheets, rows and columns count from 1, so the 0 in the next two
    // calls lies outside as well.
    EXPECT_EQ(numberOf([&] { book.Cell(2, 1, 1); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { book.Cell(0, 1, 1); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { book.Cell(1, 0, 1); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { book.SheetName(3); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { book.LastRow(2); }), CxErr::SubscriptOutOfRange);
    // A negative number of rows is refused in the same way and does not come back as an empty
    // block.
    EXPECT_EQ(numberOf([&] { book.Block(1, -1, 2); }), CxErr::SubscriptOutOfRange);
    // A workbook that was not read from anything has no sheets, and asking for their number does
    // not throw.
    EXPECT_EQ(SpreadsheetWorkbook().SheetCount(), 0);
}

} // namespace
