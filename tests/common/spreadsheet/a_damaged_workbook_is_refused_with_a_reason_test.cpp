// Files that are no workbook, or a damaged one, end the read with the reader's
// one error, which names the file and what is wrong; none is read in part.
#include "SpreadsheetTestSupport.h"

#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "common/spreadsheet/SpreadsheetWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetTest;

// One numeric cell, A1 holding 1, and nothing else. It stands in the sheet each damage case starts
// from, and the padding test below reads it back as the text "1".
const QByteArray kSoundRow = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";

// Builds the undamaged package that the cases then spoil in one place. Its shared string table has
// a single entry, so index 0 is valid and index 1 is the first one it lacks.
Parts SoundParts()
{
    return WorkbookParts({{QStringLiteral("Foods"), kSoundRow}}, "<si><t>Drink</t></si>");
}

QByteArray SheetWith(const QByteArray &sheetData)
{
    return Zip(WithPart(SoundParts(), QStringLiteral("xl/worksheets/sheet1.xml"), WorksheetXml(sheetData)));
}

struct DamageCase {
    // Only printed when a case fails, to tell which one it was.
    const char *what;
    QByteArray bytes;
    QString reason; // what the description says after "Cannot read Foods.xlsx: "
};

// Holds no state of its own. GoogleTest runs the parameterized cases under the suite name
// Cases/DamagedWorkbook, apart from the plain TESTs named DamagedWorkbook further down.
class DamagedWorkbook : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWorkbook, IsRefused)
{
    const DamageCase &c = GetParam();
    const QString description = RefusalOf(c.bytes);
    EXPECT_TRUE(description.startsWith(QStringLiteral("Cannot read Foods.xlsx: ") + c.reason))
        << c.what << ": " << description.toStdString();
}

// The limit cases sit one step past what a sheet holds. The last row is 1048576, so 1048577 is
// refused. The last column is XFD, 24*676 + 6*26 + 4 = 16384, so XFE is 16385. In the final case
// no reference names a bad column: the second cell has none, takes the column after XFD1 and so
// lands on 16385. The index case asks for string 1 of a table whose only string is number 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWorkbook,
    ::testing::Values(
        DamageCase{"empty file", QByteArray(), "the file is empty."},
        DamageCase{"text", "Drink\tPackaged\r\n", "the file is not an .xlsx workbook ("},
        DamageCase{"binary workbook of the older format",
                   QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'),
                   "it is an Excel 97-2003 workbook (.xls), which cannot be read; save it as an .xlsx workbook."},
        DamageCase{"zip of something else", Zip({{QStringLiteral("word/document.xml"), "<document/>"}}),
                   "the file holds no workbook (it has no part xl/workbook.xml)."},
        DamageCase{"workbook cut short",
                   Zip(WithPart(SoundParts(), QStringLiteral("xl/workbook.xml"), "<workbook><sheets><sheet name=\"F\"")),
                   "the part xl/workbook.xml is damaged (line 1: "},
        DamageCase{"workbook without a sheet",
                   Zip(WithPart(SoundParts(), QStringLiteral("xl/workbook.xml"), "<workbook><sheets/></workbook>")),
                   "the workbook holds no sheet."},
        DamageCase{"sheet part missing", Zip(WithPart(SoundParts(), QStringLiteral("xl/worksheets/sheet1.xml"), {})),
                   "the workbook's sheet \"Foods\" is missing from the file."},
        DamageCase{"sheet without a relationship",
                   Zip(WithPart(SoundParts(), QStringLiteral("xl/_rels/workbook.xml.rels"), {})),
                   "the workbook's sheet \"Foods\" is missing from the file."},
        DamageCase{"tags that do not match", SheetWith("<row r=\"1\"><c r=\"A1\"><v>1</c></v></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: "},
        DamageCase{"not XML", Zip(WithPart(SoundParts(), QStringLiteral("xl/worksheets/sheet1.xml"), "\x01\x02garbage")),
                   "the part xl/worksheets/sheet1.xml is damaged (line 1: "},
        DamageCase{"shared strings damaged",
                   Zip(WithPart(SoundParts(), QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>Drink</si></sst>")),
                   "the part xl/sharedStrings.xml is damaged (line 1: "},
        DamageCase{"a shared string the workbook lacks", SheetWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: shared string 1 is not in the workbook's 1 "
                   "strings)."},
        DamageCase{"a shared string index that is no number",
                   SheetWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: shared string -1 "},
        DamageCase{"row zero", SheetWith("<row r=\"0\"><c><v>1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: row \"0\")."},
        DamageCase{"row that is no number", SheetWith("<row r=\"x\"><c><v>1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: row \"x\")."},
        DamageCase{"row past the sheet's end", SheetWith("<row r=\"1048577\"><c><v>1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: row 1048577 is past the sheet's last row)."},
        DamageCase{"cell reference past the last column", SheetWith("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: cell \"XFE1\")."},
        DamageCase{"cell reference in row zero", SheetWith("<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: cell \"A0\")."},
        DamageCase{"cells without references past the last column",
                   SheetWith("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>"),
                   "the part xl/worksheets/sheet1.xml is damaged (line 2: a cell is past the sheet's last column)."}));

// Starts from a file the project's own writer made, then shortens it or changes one byte at a
// time. A damaged copy must be refused or read in full.
TEST(DamagedWorkbook, CutShortOrCorruptedBytesOfAWrittenOneAreRefused)
{
    SpreadsheetWriter writer;
    const int sheet = writer.AddSheet(QStringLiteral("Foods"));
    // The row number in the second cell keeps the rows different from one another, which leaves
    // more packed data for the damage below to hit.
    for (int row = 1; row <= 200; ++row)
        writer.SetRow(sheet, row, {QStringLiteral("Drink"), QStringLiteral("Packaged %1").arg(row), QStringLiteral("#")});
    const QByteArray bytes = writer.Bytes();
    // Proves the untouched bytes read in full, so the refusals below are due to the damage. ASSERT
    // ends the test here otherwise, since the rest would mean nothing.
    ASSERT_EQ(SpreadsheetWorkbook::ReadXlsx(bytes, QStringLiteral("Foods.xlsx")).LastRow(1), 200);

    RefusalOf(bytes.left(bytes.size() / 2));
    // A zip archive ends with the record that locates its directory. Losing even the last 10 bytes
    // breaks that record, although the packed parts before it are whole.
    RefusalOf(bytes.left(bytes.size() - 10));
    // Bytes changed inside the packed parts: their checksums fail, or what
    // they unpack to is no longer sound XML.
    int refused = 0;
    // The cast gives the three list items one type, qsizetype, which the braced list needs for its
    // type to be deduced.
    for (const qsizetype at : {qsizetype(200), bytes.size() / 3, bytes.size() / 2}) {
        // A fresh copy for each position, so that the damage does not add up from one round to the
        // next.
        QByteArray corrupted = bytes;
        // XOR with a mask that is not zero changes the byte whatever its value was. The cast is
        // there because ^ yields an int.
        corrupted[at] = char(corrupted[at] ^ 0x5A);
        try {
            const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(corrupted, QStringLiteral("Foods.xlsx"));
            // A byte of a header field the reader does not use may change
            // nothing it reads.
            EXPECT_EQ(book.LastRow(1), 200) << at;
        } catch (const CxError &error) {
            // Damage found while unpacking must surface as the same error number as damage found
            // in the XML.
            EXPECT_EQ(error.Number(), SpreadsheetWorkbook::ReadErrorNumber) << at;
            EXPECT_TRUE(error.Description().startsWith(QStringLiteral("Cannot read Foods.xlsx: ")));
            ++refused;
        }
    }
    // One of the three positions may fall on a byte that does not matter; two must be noticed.
    // Without this count the loop would also pass if no damage were ever detected.
    EXPECT_GE(refused, 2);
}

TEST(DamagedWorkbook, APartThatUnpacksLargerThanItSaysIsStillBounded)
{
    // Deflate turns a quarter of a million spaces into a few hundred bytes;
    // the reader unpacks them in chunks and reads the sheet they pad.
    const QByteArray padded = WorksheetXml(kSoundRow + QByteArray(1 << 18, ' '));
    const QByteArray bytes = Zip(WithPart(SoundParts(), QStringLiteral("xl/worksheets/sheet1.xml"), padded));
    // Makes sure the part really was packed: over 262144 bytes of XML have to fit in a file of
    // fewer than 8000, or the test would not exercise a high packing ratio.
    ASSERT_LT(bytes.size(), 8000);
    EXPECT_EQ(SpreadsheetWorkbook::ReadXlsx(bytes, QStringLiteral("Foods.xlsx")).Cell(1, 1, 1), QStringLiteral("1"));
}

} // namespace
