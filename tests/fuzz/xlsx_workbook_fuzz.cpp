// libFuzzer target for the .xlsx reader. An input that starts as a zip does
// ("PK") is read as a whole workbook; any other input's first byte picks a
// part of an otherwise sound workbook (the sheet, the shared strings, the
// workbook part, its relationships) and the rest replaces it, so the parsers
// are reached without a zip to get right first. Only the reader's own refusal
// may stop a read, and what is read answers every question consistently.
#include "common/CxError.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>
#include <zip.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

const char *const kPartNames[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml",
                                  "xl/_rels/workbook.xml.rels"};

// A sound workbook of one sheet with the part at index replaced by bytes.
QByteArray WithPart(size_t index, const QByteArray &bytes)
{
    std::vector<std::pair<const char *, QByteArray>> parts{
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {kPartNames[2],
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
         "name=\"Foods\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {kPartNames[3],
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
         "Target=\"sharedStrings.xml\"/></Relationships>"},
        {kPartNames[1], "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>Drink</t></si>"
                        "<si><r><t>Diet </t></r><r><t>Cola</t></r></si></sst>"},
        {kPartNames[0], "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>75</v></c></row><row><c "
                        "t=\"s\"><v>1</v></c><c t=\"b\"><v>1</v></c></row></sheetData></worksheet>"},
    };
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    if (!buffer)
        return {};
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    for (const auto &[name, xml] : parts) {
        const QByteArray &content = std::string_view(name) == kPartNames[index] ? bytes : xml;
        zip_source_t *source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    }
    QByteArray out;
    if (zip_close(archive) == 0) {
        zip_stat_t stat;
        if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
            out.resize(qsizetype(stat.size));
            zip_source_read(buffer, out.data(), stat.size);
            zip_source_close(buffer);
        }
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    return out;
}

void CheckSheet(const SpreadsheetWorkbook &book, int sheet)
{
    book.SheetName(sheet);
    const int lastRow = book.LastRow(sheet);
    const int lastColumn = book.LastColumn(sheet);
    Check(lastRow >= 0 && lastRow <= SpreadsheetWorkbook::MaxRows);
    Check(lastColumn >= 0 && lastColumn <= SpreadsheetWorkbook::MaxColumns);
    Check((lastRow == 0) == (lastColumn == 0));
    if (lastRow == 0)
        return;
    // The last row holds a text, and nothing lies past the used range.
    bool found = false;
    for (int column = 1; column <= lastColumn && !found; ++column)
        found = !book.Cell(sheet, lastRow, column).isEmpty();
    Check(found);
    if (lastRow < SpreadsheetWorkbook::MaxRows)
        Check(book.Cell(sheet, lastRow + 1, 1).isEmpty());
    if (lastColumn < SpreadsheetWorkbook::MaxColumns)
        Check(book.Cell(sheet, 1, lastColumn + 1).isEmpty());
    // The block and the cells agree.
    const int rows = std::min(lastRow, 64);
    const int columns = std::min(lastColumn, 64);
    const QList<QStringList> block = book.Block(sheet, rows, columns);
    Check(block.size() == rows);
    for (int row = 1; row <= rows; ++row) {
        Check(block[row - 1].size() == columns);
        for (int column = 1; column <= columns; ++column)
            Check(block[row - 1][column - 1] == book.Cell(sheet, row, column));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QByteArray bytes = input;
    if (!input.startsWith("PK") && size > 0)
        bytes = WithPart(data[0] % std::size(kPartNames), input.mid(1));
    const QString name = QStringLiteral("fuzz.xlsx");
    try {
        const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadXlsx(bytes, name);
        Check(book.SheetCount() >= 1);
        for (int sheet = 1; sheet <= book.SheetCount(); ++sheet)
            CheckSheet(book, sheet);
    } catch (const CxError &error) {
        Check(error.Number() == SpreadsheetWorkbook::ReadErrorNumber);
        Check(error.Source() == SpreadsheetWorkbook::ReadErrorSource());
        Check(error.Description().startsWith(QStringLiteral("Cannot read fuzz.xlsx: ")));
    }
    return 0;
}
