// A tab-separated text file read as a workbook of one sheet named after the
// file. The bytes are decoded whole first (UTF-16 by its byte order mark,
// UTF-8 when they are valid UTF-8, else Windows-1252, in which every byte is
// a character), then cut into rows and cells; a text longer than a sheet holds
// is refused rather than cut short.
#include "common/Cp1252.h"
#include "common/FilesAndPaths.h"
#include "common/spreadsheet/SpreadsheetData.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QStringDecoder>

namespace {

QString TabTextOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(QByteArrayView(bytes).sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return Cp1252::Decode(bytes);
}

} // namespace

SpreadsheetWorkbook SpreadsheetWorkbook::ReadTabSeparated(const QByteArray &bytes, const QString &name)
{
    auto data = std::make_shared<Spreadsheet::WorkbookData>();
    data->sheets.emplace_back();
    Spreadsheet::SheetData &sheet = data->sheets.back();
    sheet.name = GlobalX::FileBaseName(name);

    const QString text = TabTextOf(bytes);
    const QStringView all(text);
    int row = 0;
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView line = all.mid(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        start = end + 1;
        if (++row > MaxRows)
            Spreadsheet::Refuse(name, QStringLiteral("the file has more rows than a sheet holds (%1).").arg(MaxRows));
        int column = 0;
        qsizetype from = 0;
        while (true) {
            const qsizetype tab = line.indexOf(u'\t', from);
            const QStringView cell = line.mid(from, (tab < 0 ? line.size() : tab) - from);
            if (++column > MaxColumns)
                Spreadsheet::Refuse(name, QStringLiteral("row %1 has more cells than a sheet holds (%2).")
                                              .arg(row)
                                              .arg(MaxColumns));
            if (!cell.isEmpty())
                sheet.Put(row, column, cell.toString());
            if (tab < 0)
                break;
            from = tab + 1;
        }
    }
    sheet.Finish();
    return SpreadsheetWorkbook(std::move(data));
}
