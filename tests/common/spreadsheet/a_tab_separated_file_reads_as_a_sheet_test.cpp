// Tab-separated text files read as a workbook of one sheet: the encodings a
// product file arrives in, line ends, empty cells and lines, and texts kept as
// they were written.
#include "SpreadsheetTestSupport.h"

#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using SpreadsheetTest::Zip;

// One row of text in some encoding and the two cells it must decode to. The bytes go straight to
// ReadTabSeparated, so no file on disk is involved.
struct EncodingCase {
    const char *what;
    // Given with an explicit length where the text holds zero bytes, as UTF-16 does here. Built
    // from the literal alone, the array would end at the first zero.
    QByteArray bytes;
    QString first; // A1
    QString second; // B1
};

class TabSeparatedEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TabSeparatedEncoding, DecodesTheCells)
{
    const EncodingCase &c = GetParam();
    // The name is not opened. It serves as a label, from which the sheet's name and the error
    // texts are made.
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadTabSeparated(c.bytes, QStringLiteral("Products.txt"));
    EXPECT_EQ(book.Cell(1, 1, 1), c.first) << c.what;
    // The second cell shows that the tab was still found as a separator after decoding, also where
    // it takes two bytes.
    EXPECT_EQ(book.Cell(1, 1, 2), c.second) << c.what;
}

// Some literals are split, as in "\xA9" "e", because a hex escape takes in each hex digit that
// follows it, and e, 3 and f are such digits. The little-endian case counts 2 bytes of mark and 7
// characters of 2 bytes, 16 in all; the big-endian one has no carriage return and comes to 14. A
// byte order mark must not show up in A1. In the mixed case, \xE9 before the line end is not valid
// UTF-8, so the sound pair \xC3\xA8 is read as two characters as well.
INSTANTIATE_TEST_SUITE_P(
    Encodings, TabSeparatedEncoding,
    ::testing::Values(
        EncodingCase{"UTF-8", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e\t\xE2\x82\xAC" "3\r\n", QStringLiteral("Crème brûlée"),
                     QStringLiteral("€3")},
        EncodingCase{"UTF-8 with a byte order mark", "\xEF\xBB\xBFPIF\tCr\xC3\xA8me\r\n", QStringLiteral("PIF"),
                     QStringLiteral("Crème")},
        EncodingCase{"Windows-1252", "Cr\xE8me br\xFBl\xE9" "e\t\x80" "3 \x93" "fresh\x94\r\n",
                     QStringLiteral("Crème brûlée"), QStringLiteral("€3 “fresh”")},
        // One byte that is no UTF-8 makes the whole file Windows-1252.
        EncodingCase{"mostly UTF-8 but one byte", "Cr\xC3\xA8me\tCaf\xE9\n", QStringLiteral("CrÃ¨me"),
                     QStringLiteral("Café")},
        EncodingCase{"UTF-16 little-endian", QByteArray("\xFF\xFEP\0I\0F\0\t\0\xE8\0\r\0\n\0", 16), QStringLiteral("PIF"),
                     QStringLiteral("è")},
        EncodingCase{"UTF-16 big-endian", QByteArray("\xFE\xFF\0P\0I\0F\0\t\0\xE8\0\n", 14), QStringLiteral("PIF"),
                     QStringLiteral("è")},
        EncodingCase{"ASCII", "pif\tBread 700g $3.50", QStringLiteral("pif"), QStringLiteral("Bread 700g $3.50")}));

TEST(TabSeparatedRows, EndAtLineFeedsWithOrWithoutCarriageReturns)
{
    // Mixes both line ends, a blank line, a line that starts with empty cells and a last line with
    // no end at all.
    const QByteArray text = "PIF\r\n"
                            "\r\n"
                            "a\tb\n"
                            "\t\t \tlast\r\n"
                            "tail without a line end";
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadTabSeparated(text, QStringLiteral("Products.txt"));
    ASSERT_EQ(book.SheetCount(), 1);
    // The sheet takes the file's name without its extension.
    EXPECT_EQ(book.SheetName(1), QStringLiteral("Products"));
    // The blank line keeps its place as row 2, so later rows keep their numbers. Short rows are
    // filled with empty texts up to the four columns asked for, and the cell holding one space
    // stays a space.
    const QList<QStringList> expected{
        {"PIF", "", "", ""}, {"", "", "", ""}, {"a", "b", "", ""}, {"", "", " ", "last"}, {"tail without a line end", "", "", ""}};
    EXPECT_EQ(book.Block(1, 5, 4), expected);
    EXPECT_EQ(book.LastRow(1), 5);
    EXPECT_EQ(book.LastColumn(1), 4);
}

TEST(TabSeparatedRows, TrailingLineEndsAndEmptyCellsAreNoUsedRange)
{
    // Four lines, of which only the first holds any text, and that in its first cell. The tabs and
    // line ends after it open further cells and rows, but none with a text in it.
    const SpreadsheetWorkbook book =
        SpreadsheetWorkbook::ReadTabSeparated("PIF\t\t\t\r\n\t\t\r\n\r\n\n", QStringLiteral("Products.txt"));
    EXPECT_EQ(book.LastRow(1), 1);
    EXPECT_EQ(book.LastColumn(1), 1);
    // Empty input is a sheet without cells here, whereas ReadXlsx refuses an empty file.
    const SpreadsheetWorkbook empty = SpreadsheetWorkbook::ReadTabSeparated({}, QStringLiteral("Empty.txt"));
    EXPECT_EQ(empty.SheetCount(), 1);
    EXPECT_EQ(empty.LastRow(1), 0);
    // A position beyond the used range reads as an empty text and is no error.
    EXPECT_EQ(empty.Cell(1, 1, 1), QString());
}

TEST(TabSeparatedCells, KeepTheirTextsAsWritten)
{
    // No quote is taken off, no number converted, a lone carriage return
    // stays inside its cell.
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadTabSeparated(
        "\"Coke\" 375ml\t007\t1.50\t\"a\tb\"\tx\ry\n", QStringLiteral("Products.txt"));
    EXPECT_EQ(book.Cell(1, 1, 1), QStringLiteral("\"Coke\" 375ml"));
    EXPECT_EQ(book.Cell(1, 1, 2), QStringLiteral("007"));
    EXPECT_EQ(book.Cell(1, 1, 3), QStringLiteral("1.50"));
    EXPECT_EQ(book.Cell(1, 1, 4), QStringLiteral("\"a"));
    EXPECT_EQ(book.Cell(1, 1, 5), QStringLiteral("b\""));
    EXPECT_EQ(book.Cell(1, 1, 6), QStringLiteral("x\ry"));
}

TEST(TabSeparatedCells, FarColumnsOfAProductFileAreReached)
{
    // A product file's description lives in column AP (42).
    QStringList cells(43, QString());
    // The list counts from 0 and Cell from 1: index 41 is column 42, and index 42 is column 43.
    cells[0] = QStringLiteral("1");
    cells[41] = QStringLiteral("Diet Cola 375ml can");
    cells[42] = QStringLiteral("9300000000001");
    const SpreadsheetWorkbook book =
        SpreadsheetWorkbook::ReadTabSeparated(cells.join(u'\t').toUtf8(), QStringLiteral("Products.txt"));
    EXPECT_EQ(book.Cell(1, 1, 42), QStringLiteral("Diet Cola 375ml can"));
    EXPECT_EQ(book.Cell(1, 1, 43), QStringLiteral("9300000000001"));
    EXPECT_EQ(book.LastColumn(1), 43);
}

TEST(TabSeparatedCells, MoreThanASheetHoldsIsRefused)
{
    // As many tabs as a sheet has columns separate one cell more than it can hold: 16384 tabs put
    // the x in cell 16385.
    QByteArray wide(SpreadsheetWorkbook::MaxColumns, '\t');
    wide.append('x');
    try {
        SpreadsheetWorkbook::ReadTabSeparated(wide, QStringLiteral("Wide.txt"));
        // Reached only when the read does not throw, which would otherwise pass unnoticed.
        ADD_FAILURE() << "read";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), SpreadsheetWorkbook::ReadErrorNumber);
        EXPECT_EQ(error.Description(), QStringLiteral("Cannot read Wide.txt: row 1 has more cells than a sheet holds (16384)."));
    }
    // One tab fewer fills the sheet to its last column.
    wide.remove(0, 1);
    // 16383 tabs and the x make 16384 cells. The x is needed because an empty last cell would not
    // count towards LastColumn.
    EXPECT_EQ(SpreadsheetWorkbook::ReadTabSeparated(wide, QStringLiteral("Wide.txt")).LastColumn(1),
              SpreadsheetWorkbook::MaxColumns);
}

TEST(OpeningAFile, ReadsTextByItsExtensionAndEverythingElseAsAWorkbook)
{
    // Removes the folder and the files in it when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Returns the full path for Open. The QFile is closed, and its data flushed, when the lambda
    // returns, so Open finds the complete file.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda returns a
        // string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QByteArray workbook = SpreadsheetTest::Workbook(
        {{QStringLiteral("Foods"), "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Drink</t></is></c></row>"}});
    // The upper-case extension shows that its case does not matter.
    EXPECT_EQ(SpreadsheetWorkbook::Open(write(QStringLiteral("b.TXT"), "pif\tx\n")).Cell(1, 1, 2), QStringLiteral("x"));
    EXPECT_EQ(SpreadsheetWorkbook::Open(write(QStringLiteral("a.xlsx"), workbook)).Cell(1, 1, 1), QStringLiteral("Drink"));
    EXPECT_EQ(SpreadsheetWorkbook::Open(write(QStringLiteral("no extension"), workbook)).SheetName(1),
              QStringLiteral("Foods"));
    // A workbook named .txt is text: its bytes are taken as they are.
    EXPECT_EQ(SpreadsheetWorkbook::Open(write(QStringLiteral("c.txt"), workbook)).Cell(1, 1, 1).left(2),
              QStringLiteral("PK"));

    struct Missing {
        QString path;
        int32_t number;
    };
    // In the first path only the file is missing; in the second the folder "gone" is missing too,
    // and that has its own error number.
    for (const Missing &m : {Missing{folder.filePath(QStringLiteral("gone.xlsx")), CxErr::FileNotFound},
                             Missing{folder.filePath(QStringLiteral("gone/a.xlsx")), CxErr::PathNotFound}}) {
        try {
            SpreadsheetWorkbook::Open(m.path);
            ADD_FAILURE() << "opened " << m.path.toStdString();
        } catch (const CxError &error) {
            EXPECT_EQ(error.Number(), m.number);
            EXPECT_TRUE(error.Description().startsWith(QStringLiteral("Cannot read ")));
        }
    }
}

} // namespace
