// libFuzzer target for the tab-separated text reader. Any bytes read as one
// sheet or are refused for holding more than a sheet does; no cell holds a tab
// or a line feed, no row lies past the file's lines, and the used range, the
// block and the cells agree. Bytes of plain ASCII read back exactly.
#include "common/CxError.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const SpreadsheetWorkbook book = SpreadsheetWorkbook::ReadTabSeparated(bytes, QStringLiteral("fuzz.txt"));
        Check(book.SheetCount() == 1);
        Check(book.SheetName(1) == QStringLiteral("fuzz"));
        const int lastRow = book.LastRow(1);
        const int lastColumn = book.LastColumn(1);
        // A UTF-16 file has one line feed in two bytes at most.
        Check(lastRow <= bytes.count('\n') + 1);
        Check(lastColumn <= SpreadsheetWorkbook::MaxColumns);
        Check((lastRow == 0) == (lastColumn == 0));
        const QList<QStringList> block = book.Block(1, lastRow, lastColumn);
        QStringList lines;
        for (int row = 1; row <= lastRow; ++row) {
            for (int column = 1; column <= lastColumn; ++column) {
                const QString &text = block[row - 1][column - 1];
                Check(!text.contains(u'\t') && !text.contains(u'\n'));
                Check(text == book.Cell(1, row, column));
            }
            Check(book.Cell(1, row, lastColumn + 1).isEmpty());
            lines << block[row - 1].join(u'\t');
        }
        Check(book.Cell(1, lastRow + 1, 1).isEmpty());
        if (lastRow > 0) {
            bool found = false;
            for (const QString &text : block[lastRow - 1])
                found = found || !text.isEmpty();
            Check(found);
        }
        // ASCII without carriage returns comes back as it went in, but for
        // the tabs and line feeds that end its rows.
        if (IsAscii(bytes) && !bytes.contains('\r')) {
            QString expected = QString::fromLatin1(bytes);
            QStringList original = expected.split(u'\n');
            while (!original.isEmpty() && original.last().remove(u'\t').isEmpty())
                original.removeLast();
            for (QString &line : lines)
                while (line.endsWith(u'\t'))
                    line.chop(1);
            QStringList trimmed = expected.split(u'\n').mid(0, lines.size());
            for (QString &line : trimmed)
                while (line.endsWith(u'\t'))
                    line.chop(1);
            Check(original.size() == lines.size());
            Check(trimmed == lines);
        }
    } catch (const CxError &error) {
        Check(error.Number() == SpreadsheetWorkbook::ReadErrorNumber);
        Check(error.Source() == SpreadsheetWorkbook::ReadErrorSource());
        Check(error.Description().startsWith(QStringLiteral("Cannot read fuzz.txt: ")));
    }
    return 0;
}
