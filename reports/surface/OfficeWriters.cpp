// The flow as a .docx (through cxdocx) and as an .xlsx (through libxlsxwriter).
// The workbook is written in a private temporary folder and then copied to a
// new file beside the caller's, so a name there is never replaced. The sheet
// keeps no format of the report: only the block's own borders, bold, wrap and
// title size, over the report's font.
#include "reports/surface/OfficeWriters.h"

#include "common/CxError.h"

#include <QDir>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <map>
#include <tuple>

namespace ReportSurface {

namespace {

// Turns a list of flow blocks into two office files. For Word, the blocks become paragraphs and
// tables of a document whose package bytes are made in memory and then written as a new file. For
// Excel, the blocks are first laid out as a small grid; the end of the table block is found from
// that grid, and a cell's place in it, not its own bold or italic, chooses its format. Both
// writers return what the file helper gives them, or an empty string with the failure filled in if
// the caller passed one.
constexpr int HeadingRow = 5;  // captions from column B
constexpr int FirstValueRow = 6;
constexpr int MaxCellText = 32767; // what a spreadsheet cell holds

// The cut comes after the trim, so outer blanks do not use up the limit: ten blanks before 32767
// letters still leave all the letters.
QString CellText(const QString &text)
{
    // A sheet read from HTML collapses the text's outer white space.
    return Docx::XMLCharacters(text).trimmed().left(MaxCellText);
}

Docx::Alignment AlignmentOf(const FlowBlock &table, size_t column)
{
    // A column past the end of the alignments counts as '<', so a table with fewer alignments than
    // columns has its remaining cells set left.
    const QChar align = column < table.alignments.size() ? table.alignments[column] : QLatin1Char('<');
    return align == QLatin1Char('>') ? Docx::Alignment::Right
           : align == QLatin1Char('^') ? Docx::Alignment::Centre
                                       : Docx::Alignment::Left;
}

std::vector<Docx::Cell> DocxRow(const FlowBlock &table, const std::vector<FlowCell> &cells, bool bold)
{
    std::vector<Docx::Cell> row;
    // The wider of the table and the row decides: three widths and a row of two cells give three
    // cells, the last one empty, while a row of four cells keeps its fourth.
    const size_t columns = std::max(table.widths.size(), cells.size());
    row.reserve(columns);
    for (size_t c = 0; c < columns; ++c) {
        Docx::Cell cell;
        Docx::Paragraph paragraph;
        paragraph.alignment = AlignmentOf(table, c);
        if (c < cells.size() && !cells[c].text.isEmpty())
            paragraph.runs.push_back({cells[c].text, bold || cells[c].bold, cells[c].italic, QString(), 0});
        // The paragraph is added even without text, because a cell in a Word table must hold at
        // least one.
        cell.paragraphs.push_back(std::move(paragraph));
        row.push_back(std::move(cell));
    }
    return row;
}

// What a cell of the block is given; cells with the same get one format.
struct CellLook {
    bool bold = false;
    bool title = false;   // A1, at 1.4 times the size
    bool caption = false; // wrapped and aligned to the top
    bool top = false, bottom = false, left = false, right = false;
    // std::map needs an order for its keys, which the tuple gives. A field added to the look has
    // to be added here too, or two different looks would share one format.
    auto Key() const { return std::tuple(bold, title, caption, top, bottom, left, right); }
};

// Rows and columns are counted from 1. In a block that ends at D8, A3 gets just its left edge,
// while B5 is bold and wrapped and has all four edges.
CellLook LookOf(int row, int column, int lastRow, int lastColumn)
{
    CellLook look;
    const bool inBlock = row <= lastRow && column <= lastColumn;
    look.title = row == 1 && column == 1;
    look.bold = (row == 2 && column == 1) || (row == HeadingRow && column >= 2 && column <= lastColumn);
    look.caption = row == HeadingRow && column >= 2 && column <= lastColumn;
    if (inBlock) {
        // The box around the block.
        look.top = row == 1;
        look.bottom = row == lastRow;
        look.left = column == 1;
        look.right = column == lastColumn;
        // The top edges of rows 2 and 5.
        look.top = look.top || row == 2 || row == HeadingRow;
        // Inside lines from A5 to the block's end, on both cells they part.
        if (row >= HeadingRow) {
            // Neighbours both draw the line between them: with the last row 8, row 6 sets its
            // bottom and row 7 its top. The last row has its bottom from the box.
            look.bottom = look.bottom || row < lastRow;
            look.top = look.top || row > HeadingRow;
            look.right = look.right || column < lastColumn;
            look.left = look.left || column > 1;
        }
    }
    return look;
}

QString SheetFailure(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

Docx::Document DocxOfFlow(const std::vector<FlowBlock> &flow, const FontSpec &font, const QString &title)
{
    Docx::Document document;
    document.fontName = font.name;
    document.fontSize = font.size;
    document.title = title;
    for (const FlowBlock &block : flow) {
        if (block.kind == FlowBlock::Kind::Paragraph) {
            // A paragraph block without text still adds an empty paragraph, so blank lines of the
            // flow keep their place.
            Docx::Paragraph &paragraph = document.AddParagraph();
            for (const FlowRun &run : block.runs)
                if (!run.text.isEmpty())
                    paragraph.runs.push_back({run.text, run.bold, run.italic, QString(), 0});
            continue;
        }
        Docx::Table &table = document.AddTable(block.widths);
        if (!block.caption.empty())
            table.rows.push_back(DocxRow(block, block.caption, true));
        for (const auto &cells : block.rows)
            table.rows.push_back(DocxRow(block, cells, false));
    }
    return document;
}

QString WriteNewDOCXFile(const QString &folder, const QString &documentName, const std::vector<FlowBlock> &flow,
                         const FontSpec &font, Docx::FileFailure *failure)
{
    QString zipFailure;
    const QByteArray bytes = DocxOfFlow(flow, font, documentName).PackageBytes(&zipFailure);
    // No bytes is the sign of failure here; it is reported before any file is made in the folder.
    if (bytes.isEmpty()) {
        if (failure)
            *failure = {CxErr::PathFileAccessError, zipFailure};
        return {};
    }
    return Docx::WriteNewFile(folder, documentName, QStringLiteral("docx"), bytes, failure);
}

SheetRows SheetOfFlow(const std::vector<FlowBlock> &flow, int maxRows, int maxColumns)
{
    SheetRows sheet;
    const size_t columns = size_t(std::max(0, maxColumns));
    // Adds one row of count cells, at most maxColumns, filling up with empty cells where the row
    // is shorter, so that a caption row and its values stay in the same columns.
    auto add = [&](const std::vector<FlowCell> &cells, size_t count) {
        std::vector<FlowCell> row;
        for (size_t c = 0; c < std::min(count, columns); ++c) {
            FlowCell cell = c < cells.size() ? cells[c] : FlowCell{};
            cell.text = CellText(cell.text);
            row.push_back(std::move(cell));
        }
        sheet.push_back(std::move(row));
    };
    for (const FlowBlock &block : flow) {
        // The limit is tested between blocks. A table of 5 rows that begins after 18 rows brings
        // the sheet to 23, and the resize at the end cuts it to 20.
        if (sheet.size() >= size_t(std::max(0, maxRows)))
            break;
        if (block.kind == FlowBlock::Kind::Paragraph) {
            FlowCell cell;
            bool anyText = false;
            // Starts as true and is cleared by the first plain run with text. A bold word followed
            // by a plain blank stays bold; a paragraph of blanks alone ends as not bold, through
            // anyText.
            cell.bold = true;
            for (const FlowRun &run : block.runs) {
                cell.text += run.text;
                if (!run.text.trimmed().isEmpty()) {
                    anyText = true;
                    cell.bold = cell.bold && run.bold;
                }
            }
            cell.bold = cell.bold && anyText;
            add({cell}, 1);
            continue;
        }
        const size_t count = std::max(block.widths.size(), block.caption.size());
        if (!block.caption.empty())
            add(block.caption, count);
        for (const auto &cells : block.rows)
            add(cells, std::max(count, cells.size()));
    }
    if (sheet.size() > size_t(std::max(0, maxRows)))
        sheet.resize(size_t(std::max(0, maxRows)));
    return sheet;
}

namespace {

const QString &SheetText(const SheetRows &sheet, int row, int column)
{
    // The function returns a reference, so the empty text for a place outside the sheet must
    // outlive the call.
    static const QString none;
    if (row < 1 || size_t(row) > sheet.size() || column < 1 || size_t(column) > sheet[size_t(row) - 1].size())
        return none;
    return sheet[size_t(row) - 1][size_t(column) - 1].text;
}

} // namespace

int SheetLastRow(const SheetRows &sheet)
{
    // The loop ends at the sheet's end at the latest, where SheetText gives an empty text. A gap
    // ends the block too: with B6, B7 and B9 filled, the result is 7.
    int row = FirstValueRow;
    while (!SheetText(sheet, row, 2).isEmpty())
        ++row;
    return row - 1;
}

int SheetLastColumn(const SheetRows &sheet)
{
    // B5 is not looked at. With C5 and D5 filled in a sheet of four columns, E5 reads as empty and
    // the result is 4.
    int column = 3;
    while (!SheetText(sheet, HeadingRow, column).isEmpty())
        ++column;
    return column - 1;
}

QString WriteNewXLSXFile(const QString &folder, const QString &documentName, const std::vector<FlowBlock> &flow,
                         const FontSpec &font, Docx::FileFailure *failure)
{
    auto fail = [&](const QString &description) {
        if (failure)
            *failure = {CxErr::PathFileAccessError, description};
        return QString();
    };
    // The folder and the workbook in it are removed when this object goes, so it has to live until
    // the copy at the end is done.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(scratch.errorString());
    const QByteArray path = QDir(scratch.path()).filePath(QStringLiteral("sheet.xlsx")).toLocal8Bit();
    // The options hold a bare pointer to these bytes, hence a named array instead of a temporary.
    QByteArray tmpdir = scratch.path().toLocal8Bit();
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook *workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        return fail(QStringLiteral("The workbook could not be started."));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    if (!sheet) {
        // Closing also frees the workbook, so it is needed on this path as well.
        workbook_close(workbook);
        return fail(QStringLiteral("The worksheet could not be added."));
    }

    // An empty flow still gives a block of A1 to B5, since the last row is at least 5 and the last
    // column at least 2.
    const SheetRows cells = SheetOfFlow(flow, 20, 4);
    const int lastRow = SheetLastRow(cells);
    const int lastColumn = SheetLastColumn(cells);
    const QByteArray fontName = (font.name.isEmpty() ? QStringLiteral("Arial") : font.name).toUtf8();
    const double fontSize = font.size > 0 ? font.size : 10;
    // The formats belong to the workbook and are gone once it is closed; the map just finds them
    // again.
    std::map<decltype(CellLook().Key()), lxw_format *> formats;
    auto formatOf = [&](const CellLook &look) {
        auto found = formats.find(look.Key());
        if (found != formats.end())
            return found->second;
        lxw_format *format = workbook_add_format(workbook);
        format_set_font_name(format, fontName.constData());
        format_set_font_size(format, look.title ? fontSize * 1.4 : fontSize);
        if (look.bold)
            format_set_bold(format);
        if (look.caption) {
            format_set_text_wrap(format);
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        }
        if (look.top)
            format_set_top(format, LXW_BORDER_THIN);
        if (look.bottom)
            format_set_bottom(format, LXW_BORDER_THIN);
        if (look.left)
            format_set_left(format, LXW_BORDER_THIN);
        if (look.right)
            format_set_right(format, LXW_BORDER_THIN);
        formats.emplace(look.Key(), format);
        return format;
    };

    lxw_error error = LXW_NO_ERROR;
    // The block can reach past the rows laid out, and rows can lie below the block, so the larger
    // number is taken; the columns of each row are chosen likewise.
    const int rows = std::max<int>(int(cells.size()), lastRow);
    for (int row = 1; row <= rows && error == LXW_NO_ERROR; ++row) {
        const int columns = std::max<int>(row <= int(cells.size()) ? int(cells[size_t(row) - 1].size()) : 0,
                                          row <= lastRow ? lastColumn : 0);
        for (int column = 1; column <= columns && error == LXW_NO_ERROR; ++column) {
            lxw_format *format = formatOf(LookOf(row, column, lastRow, lastColumn));
            const QString &text = SheetText(cells, row, column);
            // An empty cell is written as a blank with its format, otherwise its borders would be
            // missing. The library counts rows and columns from 0.
            error = text.isEmpty() ? worksheet_write_blank(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), format)
                                   : worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                                            text.toUtf8().constData(), format);
        }
    }
    // The workbook is closed even after a failed write, because this frees it. The write's error,
    // being the earlier one, is reported first.
    const lxw_error closed = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        return fail(SheetFailure(error));
    if (closed != LXW_NO_ERROR)
        return fail(SheetFailure(closed));
    return Docx::MoveToNewFile(QString::fromLocal8Bit(path), folder, documentName, QStringLiteral("xlsx"), failure);
}

} // namespace ReportSurface
