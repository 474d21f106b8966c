// Tables on the surface: the format string's columns, caption and body texts
// cut by the table separators, the bold and italic cell marks, TableCell, and
// drawing row by row with a new page (and the caption row again) wherever the
// next row would pass the bottom margin.
#include "reports/surface/PrintSurface.h"
#include "reports/surface/PrintSurfaceTable.h"

#include <QLocale>
#include <algorithm>

using namespace ReportSurface;

namespace {

// Room between a cell's text and its edges.
constexpr double CellPadX = 80;
// Counted twice in a measured row height, once above the text and once below it. A height set for
// the row replaces the whole sum, this padding included.
constexpr double CellPadY = 20;
// In twips, 1440 to the inch, so a rule is 1/96 inch thick.
constexpr double RuleWidth = 15;

// A mark counts only when it opens the text and "}" closes it, so the whole cell is bold or
// italic, not a part of it. "{\b Total}" has 10 characters and a mark of 4, so mid(4, 5) leaves
// "Total" in bold. Other text, such as "{\i\b x}" with its marks the other way round, is kept
// letter for letter. The last value of 0 is the font size, meaning that of the table's font.
SurfaceCell ParseCell(const QString &text)
{
    static const struct {
        QLatin1StringView mark;
        bool bold;
        bool italic;
    } marks[] = {{QLatin1StringView("{\\b\\i "), true, true},
                 {QLatin1StringView("{\\b "), true, false},
                 {QLatin1StringView("{\\i "), false, true}};
    for (const auto &m : marks) {
        if (text.startsWith(m.mark) && text.endsWith(QLatin1Char('}')) && text.size() > m.mark.size())
            return {text.mid(m.mark.size(), text.size() - m.mark.size() - 1), m.bold, m.italic, 0};
    }
    return {text, false, false, 0};
}

QChar ColumnSeparator(const QString &separators)
{
    return separators.isEmpty() ? QLatin1Char('|') : separators.at(0);
}

// A string of one character sets the columns only: with "," the cells are cut at "," and the rows
// still at ";".
QChar RowSeparator(const QString &separators)
{
    return separators.size() < 2 ? QLatin1Char(';') : separators.at(1);
}

// The code drawLine() takes for the alignment. Any mark other than ">" and "^" gives 0, also one
// that setTableCell() stored from an arbitrary number.
int32_t AlignCode(QChar mark)
{
    return mark == QLatin1Char('>') ? 1 : mark == QLatin1Char('^') ? 2 : 0;
}

// Both an invalid colour, which a default QColor is, and opaque black mean "no fill", so a row
// cannot be shaded solid black.
bool IsShade(const QColor &colour)
{
    return colour.isValid() && colour != QColor(Qt::black);
}

} // namespace

// An empty string leaves the separators as they were. The new ones hold from the next AddTable()
// on; rows already cut keep their cells.
void PrintSurface::setTableSep(const QString &separators)
{
    if (!separators.isEmpty())
        tableSep_ = separators;
}

// The table that TableCell reads and changes: the open one while rows are being gathered,
// otherwise the one drawn last. It is null before the first table.
PrintSurface::Table *PrintSurface::currentTable() const
{
    return openTable_ ? openTable_.get() : lastTable_.get();
}

// From here to EndTable() the rows are only gathered, so cells, widths and heights can still be
// changed before anything is drawn. A table left open is drawn first, not lost.
void PrintSurface::StartTable()
{
    if (openTable_)
        EndTable();
    openTable_ = std::make_unique<Table>();
}

// Cuts body into rows and adds them to the table. The columns must be set up before this, because
// each row is cut or filled up to columnCount().
void PrintSurface::parseTableRows(Table &table, const QString &body) const
{
    const QChar colSep = ColumnSeparator(tableSep_);
    const QChar rowSep = RowSeparator(tableSep_);
    // split() would return one empty piece here and so add an empty row.
    if (body.isEmpty())
        return;
    QStringList rows = body.split(rowSep);
    // The separator after the last row does not start another one: "a|b;c|d;" splits into three
    // pieces and gives two rows. Only one such piece is dropped, so "a;;" still ends with an empty
    // row.
    if (rows.size() > 1 && rows.back().isEmpty())
        rows.removeLast();
    const size_t columns = std::max<size_t>(1, table.columnCount());
    for (const QString &text : rows) {
        Table::Row row;
        const QStringList cells = text.split(colSep);
        // A short row is filled with empty cells and a long one loses its surplus. With three
        // columns, "a|b" gets an empty third cell and "a|b|c|d" drops "d".
        for (size_t c = 0; c < columns; ++c)
            row.cells.push_back(c < size_t(cells.size()) ? ParseCell(cells.at(qsizetype(c))) : SurfaceCell{});
        table.rows.push_back(std::move(row));
    }
}

// Takes one of three ways. While a table is open the rows are only gathered, and the format counts
// just for the first call. With append, the new rows continue the last drawn table, whose own
// columns, caption and shades stay in force. Otherwise a new table is made and drawn at once.
void PrintSurface::AddTable(const QString &format, const QString &header, const QString &body,
                            const QColor &headerShade, const QColor &bodyShade, bool append)
{
    const QChar colSep = ColumnSeparator(tableSep_);
    const QChar rowSep = RowSeparator(tableSep_);
    auto setUp = [&](Table &table) {
        // The format ends at the row separator, or at ";" where the rows are
        // separated by something else.
        const QString columns = format.section(rowSep, 0, 0).section(QLatin1Char(';'), 0, 0);
        // Each entry is its marks followed by a width: "^~2880" is a centred column of 2880 twips
        // that does not wrap. Empty entries make no column, so "1440||720" has two.
        for (const QString &entry : columns.split(colSep)) {
            const QString e = entry.trimmed();
            if (e.isEmpty())
                continue;
            QChar align = QLatin1Char('<');
            bool noWrap = false;
            qsizetype i = 0;
            // The marks may stand in any order, and of several alignment marks the last one wins.
            // The first other character ends them.
            for (; i < e.size(); ++i) {
                const QChar c = e.at(i);
                if (c == QLatin1Char('<') || c == QLatin1Char('^') || c == QLatin1Char('>'))
                    align = c;
                else if (c == QLatin1Char('~'))
                    noWrap = true;
                else
                    break;
            }
            // The width runs as far as digits and points go, and whatever follows is ignored. An
            // entry with no readable number, such as "<" alone or "1.2.3", gets 1440, one inch.
            qsizetype end = i;
            while (end < e.size() && (e.at(end).isDigit() || e.at(end) == QLatin1Char('.')))
                ++end;
            bool ok = false;
            // The C locale reads "." as the decimal point whatever the user's own locale says.
            const double width = QLocale::c().toDouble(e.mid(i, end - i), &ok);
            table.alignments.push_back(align);
            table.noWrap.push_back(noWrap);
            table.widths.push_back(ok ? std::max(0.0, width) : 1440.0);
        }
        if (table.widths.empty()) {
            // No format: as many equal columns as the widest row has cells.
            qsizetype cells = header.isEmpty() ? 1 : header.split(colSep).size();
            for (const QString &row : body.split(rowSep))
                cells = std::max(cells, row.split(colSep).size());
            // With the body "a|b;c|d|e" the widest row has 3 cells, so 9360 twips between the
            // margins give columns of 3120. The lower limit keeps the widths positive when the
            // margins take up the whole page.
            const double width = std::max(1.0, PageWidth() - marginLeft_ - marginRight_) / double(cells);
            table.alignments.assign(size_t(cells), QLatin1Char('<'));
            table.noWrap.assign(size_t(cells), false);
            table.widths.assign(size_t(cells), width);
        }
        table.headerShade = headerShade;
        table.bodyShade = bodyShade;
    };
    // The first header that is not empty becomes the caption; later calls on the same open table
    // cannot replace it. Like the rows, it is cut to columnCount(), so it has to follow setUp.
    auto setCaption = [&](Table &table) {
        if (header.isEmpty() || table.hasCaption)
            return;
        table.hasCaption = true;
        const QStringList cells = header.split(colSep);
        for (size_t c = 0; c < table.columnCount(); ++c)
            table.caption.cells.push_back(c < size_t(cells.size()) ? ParseCell(cells.at(qsizetype(c))) : SurfaceCell{});
    };
    if (openTable_) {
        Table &table = *openTable_;
        // Having no widths marks an open table whose columns are not set up yet.
        if (table.widths.empty())
            setUp(table);
        setCaption(table);
        parseTableRows(table, body);
        return;
    }
    if (append && lastTable_ && lastTable_->drawn) {
        // Taken before the new rows are added: with 5 rows there and 2 to come, first is 5 and
        // only rows 5 and 6 are drawn.
        const size_t first = lastTable_->rows.size();
        parseTableRows(*lastTable_, body);
        drawTableRows(*lastTable_, first);
        return;
    }
    auto table = std::make_unique<Table>();
    setUp(*table);
    setCaption(*table);
    parseTableRows(*table, body);
    // Stored before it is drawn, so that a later append or TableCell finds this table.
    lastTable_ = std::move(table);
    drawTableRows(*lastTable_, 0);
}

// The move leaves openTable_ null, so from here currentTable() returns the table just drawn and a
// second EndTable() does nothing.
void PrintSurface::EndTable()
{
    if (!openTable_)
        return;
    lastTable_ = std::move(openTable_);
    drawTableRows(*lastTable_, 0);
}

// The width left for text between the side paddings: a column of 1440 leaves 1280. A column
// narrower than its padding gives 1, not a negative width for the line breaking.
double PrintSurface::CellTextWidth(double columnWidth)
{
    return std::max(1.0, columnWidth - 2 * CellPadX);
}

// Row 0 is the caption and the body rows count from 1; columns count from 1. Settings with a field
// of their own take the nearest valid column and read a negative row as 0. All others are looked
// up in kept under the exact numbers given. An empty QVariant means no table, no such cell or
// nothing set.
QVariant PrintSurface::TableCell(TableCellSetting setting, int32_t row, int32_t col) const
{
    const Table *table = currentTable();
    if (!table)
        return {};
    const int32_t columns = int32_t(table->columnCount());
    const size_t c = size_t(std::clamp(col, 1, std::max(1, columns)) - 1);
    switch (setting) {
    case TableCellSetting::Rows:
        return int32_t(table->rows.size());
    case TableCellSetting::Cols:
        return columns;
    case TableCellSetting::ColWidth:
        return columns ? QVariant(table->widths[c]) : QVariant();
    case TableCellSetting::NoWrap:
        return columns ? QVariant(bool(table->noWrap[c])) : QVariant();
    case TableCellSetting::ColAlign:
        return columns ? QVariant(int32_t(table->alignments[c].unicode())) : QVariant();
    case TableCellSetting::RowHeight:
        // A row without a set height is laid out in full here to measure it, so asking for many
        // rows costs as much as breaking all their text.
        if (const Table::Row *r = table->row(std::max(0, row)))
            return r->height > 0 ? r->height : rowHeight(*table, size_t(std::max(0, row)));
        return {};
    case TableCellSetting::TopRule:
        if (const Table::Row *r = table->row(std::max(0, row)))
            return r->topRule;
        return {};
    case TableCellSetting::Text:
    case TableCellSetting::FontSize:
    case TableCellSetting::FontBold:
    case TableCellSetting::FontItalic: {
        const Table::Row *r = table->row(std::max(0, row));
        if (!r || c >= r->cells.size())
            return {};
        const Table::Cell &cell = r->cells[c];
        if (setting == TableCellSetting::Text)
            return cell.text;
        // A cell with no size of its own reports the size of the surface's present font, which is
        // also what layRow() would use.
        if (setting == TableCellSetting::FontSize)
            return cell.fontSize > 0 ? cell.fontSize : font_.size;
        return setting == TableCellSetting::FontBold ? cell.bold : cell.italic;
    }
    default:
        break;
    }
    const int32_t code = int32_t(setting);
    // The most particular entry wins, not the latest: the cell itself, then its column for all
    // rows, then its row for all columns, then the whole table. If column 2 and row 3 both have a
    // value, cell (3, 2) reads that of column 2.
    for (const auto &key : {std::make_tuple(code, row, col), std::make_tuple(code, AllRows, col),
                            std::make_tuple(code, row, AllCols), std::make_tuple(code, AllRows, AllCols)}) {
        const auto found = table->kept.find(key);
        if (found != table->kept.end())
            return found->second;
    }
    return {};
}

// Changes the stored table only. Nothing already on a page is drawn again, but rows appended later
// use the new widths and alignments.
void PrintSurface::setTableCell(TableCellSetting setting, int32_t row, int32_t col, const QVariant &value)
{
    Table *table = currentTable();
    if (!table)
        return;
    const int32_t columns = int32_t(table->columnCount());
    std::vector<int32_t> cols;
    // A column outside the table leaves the list empty, so the call changes nothing; unlike in
    // TableCell(), it is not moved to the nearest one.
    for (int32_t c = 1; c <= columns; ++c)
        if (col == AllCols || col == c)
            cols.push_back(c);
    std::vector<int32_t> rowList;
    // Row 0 is listed only when there is a caption, so table->row(r) below always finds a row.
    // AllRows therefore reaches the caption too.
    for (int32_t r = table->hasCaption ? 0 : 1; r <= int32_t(table->rows.size()); ++r)
        if (row == AllRows || row == r)
            rowList.push_back(r);
    switch (setting) {
    // The counts follow from the columns and rows themselves and cannot be set.
    case TableCellSetting::Rows:
    case TableCellSetting::Cols:
        return;
    case TableCellSetting::ColWidth:
        for (int32_t c : cols)
            table->widths[size_t(c - 1)] = std::max(0.0, value.toDouble());
        return;
    case TableCellSetting::NoWrap:
        for (int32_t c : cols)
            table->noWrap[size_t(c - 1)] = value.toBool();
        return;
    case TableCellSetting::ColAlign:
        // The value is the mark's character code, as TableCell() returns it: 62 for ">".
        for (int32_t c : cols)
            table->alignments[size_t(c - 1)] = QChar(char16_t(value.toInt()));
        return;
    case TableCellSetting::RowHeight:
    case TableCellSetting::TopRule:
        for (int32_t r : rowList) {
            Table::Row *target = table->row(r);
            // A height of 0, or a negative one, returns the row to its measured height.
            if (setting == TableCellSetting::RowHeight)
                target->height = std::max(0.0, value.toDouble());
            else
                target->topRule = value.toBool();
        }
        return;
    case TableCellSetting::Text:
    case TableCellSetting::FontSize:
    case TableCellSetting::FontBold:
    case TableCellSetting::FontItalic:
        for (int32_t r : rowList) {
            Table::Row *target = table->row(r);
            for (int32_t c : cols) {
                if (size_t(c - 1) >= target->cells.size())
                    continue;
                Table::Cell &cell = target->cells[size_t(c - 1)];
                if (setting == TableCellSetting::Text)
                    cell.text = value.toString();
                else if (setting == TableCellSetting::FontSize)
                    cell.fontSize = std::max(0.0, value.toDouble());
                else if (setting == TableCellSetting::FontBold)
                    cell.bold = value.toBool();
                else
                    cell.italic = value.toBool();
            }
        }
        return;
    default:
        // Kept under the row and column as given, AllRows and AllCols included. A value for a
        // whole column leaves those of single cells in place, and TableCell() goes on preferring
        // them.
        table->kept[std::make_tuple(int32_t(setting), row, col)] = value;
        return;
    }
}

namespace {

// Bold and italic come from the cell even when they are off, so a bold table font does not carry
// over to unmarked cells. Only the size falls back to the table's.
FontSpec CellFont(const FontSpec &tableFont, const SurfaceCell &cell)
{
    FontSpec font = tableFont;
    font.bold = cell.bold;
    font.italic = cell.italic;
    if (cell.fontSize > 0)
        font.size = cell.fontSize;
    return font;
}

} // namespace

// A row's cells broken into lines, and the row's height.
struct PrintSurface::LaidRow {
    // One entry for each column, empty where the cell has nothing to draw.
    std::vector<std::vector<Line>> cells;
    double height = 0;
};

// Row 0 is the caption and body row r has number r + 1. A row that does not exist gives no cells
// and height 0; drawTableRow() must not be given that one, as it reads an entry for every column.
PrintSurface::LaidRow PrintSurface::layRow(const Table &table, size_t row) const
{
    LaidRow laid;
    const Table::Row *r = table.row(int32_t(row));
    if (!r)
        return laid;
    // Starting from one line of the table's font keeps a row of empty cells from collapsing.
    double height = metrics(font_).height();
    laid.cells.resize(table.columnCount());
    for (size_t c = 0; c < table.columnCount() && c < r->cells.size(); ++c) {
        const SurfaceCell &cell = r->cells[c];
        const FontSpec font = CellFont(font_, cell);
        // Nothing is laid out for an empty cell or a column of width 0, but the cell's font can
        // still make the row taller.
        if (cell.text.isEmpty() || table.widths[c] <= 0) {
            height = std::max(height, metrics(font).height());
            continue;
        }
        const std::vector<PendingRun> runs{{{cell.text, cell.bold, cell.italic}, font, textColour_}};
        const double inner = CellTextWidth(table.widths[c]);
        laid.cells[c] = layoutRuns(runs, inner, !table.noWrap[c]);
        // A no-wrap cell keeps one line only while it fits: wider, it would
        // run over the next column, so it breaks like any other cell.
        if (table.noWrap[c] && std::any_of(laid.cells[c].begin(), laid.cells[c].end(),
                                           [inner](const Line &line) { return line.width > inner; }))
            laid.cells[c] = layoutRuns(runs, inner, true);
        double cellHeight = 0;
        for (const Line &line : laid.cells[c])
            cellHeight += line.height();
        height = std::max(height, cellHeight);
    }
    // A set height is taken as it is, even if the text needs more. Otherwise the tallest cell
    // decides: two lines of 240 give 480 + 40 = 520.
    laid.height = r->height > 0 ? r->height : height + 2 * CellPadY;
    return laid;
}

double PrintSurface::rowHeight(const Table &table, size_t row) const
{
    return layRow(table, row).height;
}

// Draws one row at top without testing whether it fits, which is up to drawTableRows(). laid must
// come from layRow() for the same table, so that it has an entry for every column.
void PrintSurface::drawTableRow(const Table &table, size_t row, const LaidRow &laid, double top)
{
    double tableWidth = 0;
    for (double w : table.widths)
        tableWidth += w;
    const QColor shade = row == 0 ? table.headerShade : table.bodyShade;
    // The fill joins the page's items ahead of the row's text, and covers the full table width,
    // not single cells.
    if (IsShade(shade)) {
        PageItem fill;
        fill.kind = PageItem::Kind::Rectangle;
        fill.role = ItemRole::Cell;
        fill.rect = QRectF(marginLeft_, top, tableWidth, laid.height);
        fill.colour = shade;
        page().items.push_back(std::move(fill));
    }
    double x = marginLeft_;
    for (size_t c = 0; c < table.columnCount(); ++c) {
        const double width = table.widths[c];
        const double inner = CellTextWidth(width);
        double y = top + CellPadY;
        for (const Line &line : laid.cells[c]) {
            drawLine(line, x + CellPadX, y, AlignCode(table.alignments[c]), inner, ItemRole::Cell);
            y += line.height();
        }
        x += width;
    }
}

// Does two jobs: it records the rows in the flow, which the HTML and RTF writers read, and draws
// them on the pages. firstRow counts from 0 in table.rows; an append passes the first new row, so
// earlier rows are neither recorded nor drawn twice.
void PrintSurface::drawTableRows(Table &table, size_t firstRow)
{
    if (!table.drawn) {
        FlowBlock block;
        block.kind = FlowBlock::Kind::Table;
        block.alignments = table.alignments;
        block.widths = table.widths;
        auto flowCells = [](const Table::Row &row) {
            std::vector<FlowCell> cells;
            for (const Table::Cell &cell : row.cells)
                cells.push_back({cell.text, cell.bold, cell.italic});
            return cells;
        };
        if (table.hasCaption)
            block.caption = flowCells(table.caption);
        // Remembered so that rows appended later join this block even if other blocks follow it.
        table.flowIndex = flow_.size();
        flow_.push_back(std::move(block));
    }
    // If the flow has become shorter than this index, the rows are only drawn.
    if (table.flowIndex < flow_.size()) {
        FlowBlock &block = flow_[table.flowIndex];
        for (size_t r = firstRow; r < table.rows.size(); ++r) {
            std::vector<FlowCell> cells;
            for (const Table::Cell &cell : table.rows[r].cells)
                cells.push_back({cell.text, cell.bold, cell.italic});
            block.rows.push_back(std::move(cells));
        }
    }
    // Read before drawn is set below. Only the first drawing adds the space before the table and
    // draws the caption unasked.
    const bool first = !table.drawn;
    table.drawn = true;
    double tableWidth = 0;
    for (double w : table.widths)
        tableWidth += w;
    const double left = marginLeft_;
    const int32_t border = tableBorder_;
    double y = currentY_ + (first ? spaceBefore_ : 0);
    // The top of the table's part on the current page, where its frame and column rules begin.
    double chunkTop = y;
    auto rule = [&](double x1, double y1, double x2, double y2) {
        PageItem item;
        item.kind = PageItem::Kind::Line;
        item.role = ItemRole::Cell;
        item.line = QLineF(x1, y1, x2, y2);
        item.lineWidth = RuleWidth;
        item.colour = Qt::black;
        page().items.push_back(std::move(item));
    };
    // Draws the column rules and the frame of one page's part, once its lower end is known. It has
    // to run before NewPage(), while page() is still the page those rows are on. In border, 1
    // rules between rows, 2 between columns and 4 is the frame, so 5 gives row rules and a frame.
    auto closeChunk = [&](double bottom) {
        if (bottom <= chunkTop)
            return;
        if (border & 2) {
            double x = left;
            for (size_t c = 0; c + 1 < table.widths.size(); ++c) {
                x += table.widths[c];
                rule(x, chunkTop, x, bottom);
            }
        }
        if (border & 4) {
            rule(left, chunkTop, left + tableWidth, chunkTop);
            rule(left, bottom, left + tableWidth, bottom);
            rule(left, chunkTop, left, bottom);
            rule(left + tableWidth, chunkTop, left + tableWidth, bottom);
        }
    };
    // Laid out once and reused on each page the table reaches.
    const LaidRow caption = table.hasCaption ? layRow(table, 0) : LaidRow{};
    const double captionHeight = caption.height;
    auto drawCaption = [&]() {
        drawTableRow(table, 0, caption, y);
        y += captionHeight;
    };
    // True when the height would pass the bottom margin and y is already below the top of the
    // page. Without the second test, a row taller than a page would leave an empty page behind it.
    // The 0.001 absorbs rounding, so a row that fits exactly stays.
    auto startsPage = [&](double height) {
        return y + height > printableBottom() + 0.001 && y > marginTop_ + spaceBefore_ + 0.001;
    };
    if (first && table.hasCaption) {
        // The caption moves to the next page together with the first row, so it is not left alone
        // at the bottom. With the limit at 14400, y at 13900 and both rows 280 high, 14460 is too
        // far and a page is started.
        if (startsPage(captionHeight + (table.rows.empty() ? 0 : rowHeight(table, 1)))) {
            NewPage();
            y = chunkTop = currentY_;
        }
        drawCaption();
    }
    for (size_t r = firstRow; r < table.rows.size(); ++r) {
        const LaidRow laid = layRow(table, r + 1);
        const double height = laid.height;
        if (startsPage(height)) {
            closeChunk(y);
            NewPage();
            y = chunkTop = currentY_;
            // The caption row heads the table again on every page it runs onto.
            if (table.hasCaption)
                drawCaption();
        }
        // No rule is drawn at the top of a page's part, where the frame has its own line. Once a
        // caption is drawn y lies below chunkTop, so the first body row does get one.
        if ((border & 1) && y > chunkTop + 0.001 && table.rows[r].topRule)
            rule(left, y, left + tableWidth, y);
        drawTableRow(table, r + 1, laid, y);
        y += height;
    }
    closeChunk(y);
    currentY_ = y + spaceAfter_;
    currentX_ = marginLeft_;
}
