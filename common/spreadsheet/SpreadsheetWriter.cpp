// The workbook is written by libxlsxwriter into a private temporary folder (its
// own scratch files there too) and read back as bytes; Save hands them to a
// QSaveFile, so a failed save leaves any file under the path as it was.
#include "common/spreadsheet/SpreadsheetWriter.h"

#include "common/CxError.h"
#include "common/spreadsheet/SpreadsheetCells.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <xlsxwriter.h>

namespace {

// Counted, like the other text lengths here, in QString's UTF-16 units, so a character outside the
// basic plane counts as two.
constexpr int WriterMaxSheetName = 31;
constexpr double WriterMaxColumnWidth = 255;
constexpr int WriterPaperA4 = 9;

// Every failure raised with a message of its own goes through here and so carries the same source;
// SheetAt alone throws a bare error number.
[[noreturn]] void WriterRefuse(int32_t number, const QString &what)
{
    throw CxError(number, what, QStringLiteral("SpreadsheetWriter"));
}

[[noreturn]] void WriterFailed(const QString &what)
{
    WriterRefuse(CxErr::PathFileAccessError, QStringLiteral("The workbook could not be written: ") + what);
}

// The characters of a text's longest line. A column is made one character
// wider than its longest text: the room AutoFit leaves for the cell's margins
// and for letters wider than the digit the width unit is measured in.
int WriterTextWidth(const QString &text)
{
    qsizetype longest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        longest = std::max(longest, line.size());
    return int(longest);
}

// libxlsxwriter writes a control character as "_x0001_" but leaves a text
// that reads like such an escape as it is, which every reader would decode
// into another text: its underscore is escaped as "_x005F_".
QString WriterEscapedText(const QString &text)
{
    // Without "_x" no escape can occur, and the text goes back without a copy being built.
    if (!text.contains(QLatin1String("_x")))
        return text;
    auto isHex = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); };
    QString out;
    out.reserve(text.size() + 7);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // All seven characters must be there, four hex digits between "_x" and "_". "_x0041_"
        // becomes "_x005F_x0041_", which XlsxUnescaped turns back into "_x0041_".
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && isHex(text[i + 2]) &&
            isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5]) && text[i + 6] == u'_')
            out += QLatin1String("_x005F");
        // The underscore itself closes the escape just added. Moving on by one character only lets
        // the closing underscore of one match open the next, as in "_x0041_x0042_".
        out += text[i];
    }
    return out;
}

} // namespace

int SpreadsheetWriter::AddSheet(const QString &name)
{
    // A generated name goes through the same checks as a given one, the check for duplicates
    // included.
    const QString sheetName = name.isEmpty() ? QStringLiteral("Sheet%1").arg(sheets_.size() + 1) : name;
    // WriterRefuse throws, so the first rule broken ends AddSheet before the sheet is added.
    auto refuse = [&](const QString &why) {
        WriterRefuse(CxErr::InvalidProcedureCall, QStringLiteral("The sheet name \"") + sheetName + QStringLiteral("\" ") + why);
    };
    if (sheetName.size() > WriterMaxSheetName)
        refuse(QStringLiteral("is longer than %1 characters.").arg(WriterMaxSheetName));
    for (QChar c : sheetName)
        if (QStringView(u"[]:*?/\\").contains(c))
            refuse(QStringLiteral("holds one of []:*?/\\."));
    if (sheetName.startsWith(u'\'') || sheetName.endsWith(u'\''))
        refuse(QStringLiteral("starts or ends with an apostrophe."));
    for (const Sheet &sheet : sheets_)
        if (sheet.name.compare(sheetName, Qt::CaseInsensitive) == 0)
            refuse(QStringLiteral("is already the name of a sheet."));
    sheets_.push_back({sheetName, {}});
    return int(sheets_.size());
}

// The reference points into the sheets_ vector and may dangle once AddSheet makes it grow; the
// setters use it only within their own call.
SpreadsheetWriter::Sheet &SpreadsheetWriter::SheetAt(int sheet, int row, int column)
{
    if (sheet < 1 || sheet > SheetCount() || row < 1 || row > SpreadsheetWorkbook::MaxRows || column < 1 ||
        column > SpreadsheetWorkbook::MaxColumns)
        throw CxError(CxErr::SubscriptOutOfRange);
    return sheets_[size_t(sheet) - 1];
}

void SpreadsheetWriter::SetText(int sheet, int row, int column, const QString &text)
{
    Sheet &target = SheetAt(sheet, row, column);
    if (text.size() > MaxCellText)
        WriterRefuse(CxErr::InvalidProcedureCall,
                     QStringLiteral("A cell holds at most %1 characters; the text has %2.").arg(MaxCellText).arg(text.size()));
    // Nothing is stored for an empty text, so a cleared cell neither reaches the file nor counts
    // for the column's width.
    if (text.isEmpty())
        target.cells.erase({row, column});
    else
        target.cells[{row, column}] = text;
}

void SpreadsheetWriter::SetNumber(int sheet, int row, int column, double value)
{
    Sheet &target = SheetAt(sheet, row, column);
    // Refuses not-a-number as well as both infinities.
    if (!std::isfinite(value))
        WriterRefuse(CxErr::InvalidProcedureCall, QStringLiteral("A cell cannot hold an infinite number."));
    target.cells[{row, column}] = value;
}

// Cells are set one by one through SetText: an empty text clears its cell, cells right of the last
// text stay as they were, and when one text is refused those before it remain set.
void SpreadsheetWriter::SetRow(int sheet, int row, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        SetText(sheet, row, int(i) + 1, texts[i]);
}

QByteArray SpreadsheetWriter::Bytes() const
{
    // Declared first and so destroyed last: the folder is removed with its contents on return or
    // on a throw, after the QFile below has closed.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        WriterFailed(scratch.errorString());
    const QString path = QDir(scratch.path()).filePath(QStringLiteral("workbook.xlsx"));
    const QByteArray nativePath = QFile::encodeName(path);
    // Kept in a named array because options holds only a pointer to its bytes.
    QByteArray tmpdir = QFile::encodeName(scratch.path());
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook *workbook = workbook_new_opt(nativePath.constData(), &options);
    if (!workbook)
        WriterFailed(QStringLiteral("the workbook could not be started."));

    // Works on a copy, since this method is const and may need to add the one sheet an empty
    // workbook is given.
    std::vector<Sheet> sheets = sheets_;
    if (sheets.empty())
        sheets.push_back({QStringLiteral("Sheet1"), {}});
    // An error is held here instead of thrown at once, because the workbook must first go through
    // workbook_close, which also frees it.
    lxw_error error = LXW_NO_ERROR;
    for (const Sheet &sheet : sheets) {
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
        if (!worksheet) {
            // No owner would free the workbook when WriterFailed throws, so it is closed first.
            workbook_close(workbook);
            WriterFailed(QStringLiteral("the sheet \"") + sheet.name + QStringLiteral("\" could not be added."));
        }
        worksheet_set_landscape(worksheet);
        worksheet_set_paper(worksheet, WriterPaperA4);
        worksheet_fit_to_pages(worksheet, 1, 1);
        std::map<int, int> widths; // column -> characters of its longest text
        for (const auto &[at, value] : sheet.cells) {
            // libxlsxwriter counts rows and columns from 0: cell (1, 1) here is its (0, 0).
            const lxw_row_t row = lxw_row_t(at.first - 1);
            const lxw_col_t column = lxw_col_t(at.second - 1);
            int width = 0;
            if (const QString *text = std::get_if<QString>(&value)) {
                error = worksheet_write_string(worksheet, row, column, WriterEscapedText(*text).toUtf8().constData(),
                                               nullptr);
                // Measured on the text as given, not the escaped one, whose added characters are
                // never shown.
                width = WriterTextWidth(*text);
            } else {
                const double number = std::get<double>(value);
                error = worksheet_write_number(worksheet, row, column, number, nullptr);
                // Numbers are measured by the text a cell would show: 0.5 counts 3 characters,
                // 1e20 counts 5 as "1E+20".
                width = int(Spreadsheet::NumberText(number).size());
            }
            // Leaves only the loop over the cells; the same test after it leaves the loop over the
            // sheets.
            if (error != LXW_NO_ERROR)
                break;
            // A column met for the first time starts at 0.
            int &widest = widths[at.second];
            widest = std::max(widest, width);
        }
        if (error != LXW_NO_ERROR)
            break;
        for (const auto &[column, characters] : widths) {
            // A longest text of 10 characters gives a width of 11, one of 300 is held at 255.
            const double width = std::min(WriterMaxColumnWidth, double(characters) + 1);
            worksheet_set_column(worksheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
        }
    }
    // The file is put together only here, so it can be read back only afterwards. The call is made
    // after a failed cell too, and that earlier error is the one reported.
    const lxw_error closed = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        WriterFailed(QString::fromUtf8(lxw_strerror(error)));
    if (closed != LXW_NO_ERROR)
        WriterFailed(QString::fromUtf8(lxw_strerror(closed)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        WriterFailed(file.errorString());
    return file.readAll();
}

void SpreadsheetWriter::Save(const QString &path) const
{
    // Built completely before the target is touched, so a failure in Bytes never reaches the path.
    const QByteArray bytes = Bytes();
    QSaveFile file(path);
    // Where no temporary file can be made beside the target, open fails instead of writing over
    // the existing file directly.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        WriterFailed(file.errorString());
    // A short write counts as a failure too. The reason is taken before cancelWriting, so that
    // cancelling cannot change it.
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        WriterFailed(why);
    }
    // Only commit puts the new file in place; without it QSaveFile throws away what was written.
    if (!file.commit())
        WriterFailed(file.errorString());
}
