// The grid's storage: a vector of rows, each with its cells sized to the column
// count once one of them is written (before that the row reads empty, or its
// source's cells), so that inserting or removing a row moves one small record
// per row; a cell keeps its text inline and its data and looks in a record of
// their own, made only for cells that have any.
#include "ui/grid/GridModelImpl.h"

#include "common/CxError.h"

namespace {

// Raised for a row, a column or a count out of range. The checks come before any change, so a
// refused call leaves the grid as it was.
constexpr int32_t InvalidIndex = 381;

} // namespace

// ---- Storage

GridCell::GridCell(const GridCell &other) : text(other.text)
{
    // The record is held by a unique_ptr, so a copied cell needs one of its own; sharing is not
    // possible. A cell without a record yields a copy without one.
    if (other.format)
        format = std::make_unique<GridCellFormat>(*other.format);
}

GridCell &GridCell::operator=(const GridCell &other)
{
    if (this != &other) {
        text = other.text;
        // A source cell without a record also drops the record held here, so old looks and data do
        // not outlive the assignment.
        format = other.format ? std::make_unique<GridCellFormat>(*other.format) : nullptr;
    }
    return *this;
}

// Makes the record on first use, so calling it is a write. Code that merely reads goes through
// Impl::format, which answers null for a cell without a record.
GridCellFormat &GridCell::Format()
{
    if (!format)
        format = std::make_unique<GridCellFormat>();
    return *format;
}

void GridModel::Impl::raiseInvalidIndex() { throw CxError(InvalidIndex); }

// Takes the corners in any order: (5, 3) and (2, 7) become rows 2 to 5 and columns 3 to 7. Both
// ends are checked, so callers can loop over the block without checking again.
GridBlock GridModel::Impl::orderedBlock(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const
{
    const GridBlock b{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
    checkRow(b.row1);
    checkRow(b.row2);
    checkCol(b.col1);
    checkCol(b.col2);
    return b;
}

// The way in for writers. The row gets cells of its own here, even when the setter then finds
// nothing to change. The reference holds until the rows or the row's cells are resized, so don't
// keep it across an insert or a removal.
GridCell &GridModel::Impl::cell(int32_t row, int32_t col)
{
    checkRow(row);
    checkCol(col);
    GridRowInfo &r = rows[size_t(row)];
    materialise(r);
    return r.cells[size_t(col)];
}

// Gives a row real cells before a write. A keyed row without cells first copies what its source
// shows, so that writing one cell does not blank its neighbours; any other row is just brought to
// the column count.
void GridModel::Impl::materialise(GridRowInfo &r) const
{
    if (r.sourceKey >= 0 && r.cells.empty()) {
        // Asked before ownCells and the cells change, while the row still stands as it was read.
        const bool sourced = isSourced(r);
        r.ownCells = true;
        r.cells.resize(cols.size());
        // A row can have a key without being read from a source at this moment; it then starts
        // with blank cells.
        if (!sourced)
            return;
        for (size_t c = 0; c < cols.size(); ++c)
            r.cells[c] = sourceCell(r.sourceKey, int32_t(c));
        return;
    }
    // The flag matters for rows with a key; a row without one has no source to be told apart from,
    // so it stays false.
    r.ownCells = r.sourceKey >= 0;
    if (r.cells.size() != cols.size())
        r.cells.resize(cols.size());
}

QString GridModel::Impl::text(int32_t row, int32_t col) const
{
    checkRow(row);
    checkCol(col);
    const GridRowInfo &r = rows[size_t(row)];
    // The source is asked first, since a sourced row may have no cells to look in. A row that is
    // neither sourced nor written reads as an empty text.
    if (isSourced(r))
        return rowSource->Text(r.sourceKey, col);
    return r.cells.empty() ? QString() : r.cells[size_t(col)].text;
}

const GridCellFormat *GridModel::Impl::format(int32_t row, int32_t col) const
{
    checkRow(row);
    checkCol(col);
    const GridRowInfo &r = rows[size_t(row)];
    // A row without cells has no record, whether it is sourced or not; picture and fore ask the
    // source themselves when they get null here.
    return r.cells.empty() ? nullptr : r.cells[size_t(col)].format.get();
}

QImage GridModel::Impl::picture(int32_t row, int32_t col) const
{
    const GridCellFormat *f = format(row, col);
    // Once the cell has a record, that record decides alone: a null picture in it means no
    // picture, and the source is not asked again.
    if (f)
        return f->picture;
    const GridRowInfo &r = rows[size_t(row)];
    return isSourced(r) ? rowSource->Picture(r.sourceKey, col) : QImage();
}

QColor GridModel::Impl::fore(int32_t row, int32_t col) const
{
    const GridCellFormat *f = format(row, col);
    if (f)
        return f->fore;
    const GridRowInfo &r = rows[size_t(row)];
    return isSourced(r) ? rowSource->ForeColor(r.sourceKey, col) : QColor();
}

// Returns a copy that looks the same whether the row is sourced, unwritten or written. Unlike
// cell() it leaves the row unmaterialised, so reading does not cut a row off from its source.
GridCell GridModel::Impl::cellAsRead(int32_t row, int32_t col) const
{
    checkRow(row);
    checkCol(col);
    const GridRowInfo &r = rows[size_t(row)];
    if (isSourced(r))
        return sourceCell(r.sourceKey, col);
    return r.cells.empty() ? GridCell() : r.cells[size_t(col)];
}

GridCell GridModel::Impl::sourceCell(int32_t key, int32_t col) const
{
    GridCell cell;
    cell.text = rowSource->Text(key, col);
    QImage picture = rowSource->Picture(key, col);
    const QColor fore = rowSource->ForeColor(key, col);
    // Format() is called just for a real picture or a valid colour, so a source cell with plain
    // text costs no record.
    if (!picture.isNull())
        cell.Format().picture = std::move(picture);
    if (fore.isValid())
        cell.Format().fore = fore;
    return cell;
}

// ---- Model

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent), d(std::make_unique<Impl>())
{
    // A new grid has 2 columns and 50 rows. They are put in place without begin and end calls,
    // since no view can be attached yet.
    d->cols.resize(2);
    for (int i = 0; i < 50; ++i)
        d->rows.push_back(d->newRow());
}

GridModel::~GridModel() = default;

// Qt asks for the children of a cell through a valid parent; a table has none, so the answer there
// must be 0.
int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(d->rows.size()); }

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(d->cols.size()); }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // An index kept from before a removal can point past the end. It gets an empty value here,
    // because the lookups below would raise an error into Qt's calling code.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int32_t row = index.row();
    const int32_t col = index.column();
    const GridCellFormat *f = d->format(row, col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return d->text(row, col);
    case Qt::TextAlignmentRole: {
        // The cell's own alignment wins when it is not 0, then the column's. With 0 in the cell
        // and Qt::AlignRight in the column the answer is Qt::AlignRight; with 0 in both it is an
        // empty value, which leaves the choice to the view.
        const int cellAlignment = f ? f->alignment : 0;
        const int alignment = cellAlignment ? cellAlignment : d->cols[size_t(col)].alignment;
        return alignment ? QVariant(alignment) : QVariant();
    }
    case Qt::BackgroundRole:
        return f && f->back.isValid() ? QVariant(f->back) : QVariant();
    case Qt::ForegroundRole: {
        // Read through Impl::fore and not from f, which is null for a sourced row without cells
        // and would lose the source's colour.
        const QColor fore = d->fore(row, col);
        return fore.isValid() ? QVariant(fore) : QVariant();
    }
    default:
        return {};
    }
}

void GridModel::cellsChanged(int32_t row1, int32_t col1, int32_t row2, int32_t col2)
{
    // While redraw is off the view repaints everything once it is switched on.
    if (d->redraw == GridCodes::RedrawOff)
        return;
    emit dataChanged(index(row1, col1), index(row2, col2));
}

// ---- Shape

int32_t GridModel::Rows() const { return int32_t(d->rows.size()); }

void GridModel::SetRows(int32_t count)
{
    if (count < 0)
        throw CxError(InvalidIndex);
    const int32_t now = Rows();
    // The fold, the fixed rows and the cursor follow the new count before the
    // views hear of it: a view lays itself out from them at once.
    const auto resize = [this, count] {
        d->rows.resize(size_t(count));
        d->invalidateFold();
        // The fixed rows shrink before the cursor is clamped, because clampCursor measures against
        // them.
        d->fixedRows = std::min(d->fixedRows, count);
        d->clampCursor();
    };
    if (count > now) {
        // Qt wants the first and last row, both inclusive: growing from 10 rows to 13 announces 10
        // to 12, and shrinking back from 13 to 10 announces the same three.
        beginInsertRows(QModelIndex(), now, count - 1);
        resize();
        endInsertRows();
    } else if (count < now) {
        beginRemoveRows(QModelIndex(), count, now - 1);
        resize();
        endRemoveRows();
    } else {
        resize();
    }
}

int32_t GridModel::Cols() const { return int32_t(d->cols.size()); }

void GridModel::SetCols(int32_t count)
{
    if (count < 0)
        throw CxError(InvalidIndex);
    const int32_t now = Cols();
    if (count == now)
        return;
    if (count > now)
        beginInsertColumns(QModelIndex(), now, count - 1);
    else
        beginRemoveColumns(QModelIndex(), count, now - 1);
    d->cols.resize(size_t(count));
    // Rows without cells are left alone; materialise sizes them to the column count of the moment
    // when they are first written.
    for (GridRowInfo &r : d->rows)
        if (!r.cells.empty())
            r.cells.resize(size_t(count));
    if (count > now)
        endInsertColumns();
    else
        endRemoveColumns();
    d->fixedCols = std::min(d->fixedCols, count);
    d->clampCursor();
}

int32_t GridModel::FixedRows() const { return d->fixedRows; }

void GridModel::SetFixedRows(int32_t count)
{
    if (count < 0 || count > Rows())
        throw CxError(InvalidIndex);
    // The count may equal the number of rows; no scrollable row is then left and the clamp sets
    // the cursor's row to -1. Otherwise a cursor inside the fixed rows moves to the first row
    // below them.
    d->fixedRows = count;
    d->clampCursor();
    cellsChanged(0, 0, std::max(0, Rows() - 1), std::max(0, Cols() - 1));
}

int32_t GridModel::FixedCols() const { return d->fixedCols; }

void GridModel::SetFixedCols(int32_t count)
{
    if (count < 0 || count > Cols())
        throw CxError(InvalidIndex);
    d->fixedCols = count;
    d->clampCursor();
    cellsChanged(0, 0, std::max(0, Rows() - 1), std::max(0, Cols() - 1));
}

void GridModel::InsertRow(int32_t row)
{
    // AddItem reads -1 as "after the last row", so it has to be refused here, where it is merely
    // an invalid position.
    if (row < 0 || row > Rows())
        throw CxError(InvalidIndex);
    AddItem(QString(), row);
}

void GridModel::RemoveRow(int32_t row)
{
    d->checkRow(row);
    beginRemoveRows(QModelIndex(), row, row);
    d->rows.erase(d->rows.begin() + row);
    d->invalidateFold();
    // The cursor and the selection's end stay on their rows; on the removed row
    // they pass to the row that takes its place.
    if (d->row > row)
        --d->row;
    if (d->rowSel > row)
        --d->rowSel;
    // Needed when the last row goes: with 5 rows and cursor and row both at 4, neither test above
    // applies, and the clamp brings the cursor to 3, the new last row.
    d->clampCursor();
    endRemoveRows();
}

void GridModel::AddItem(const QString &tabbedText, int32_t row)
{
    const int32_t at = row == -1 ? Rows() : row;
    if (at < 0 || at > Rows())
        throw CxError(InvalidIndex);
    // The row is filled before it is inserted, so that whoever hears of it reads
    // its texts.
    GridRowInfo record = d->newRow();
    // An empty text leaves the new row without cells, which keeps inserting blank rows cheap.
    if (!tabbedText.isEmpty()) {
        d->materialise(record);
        const QStringList parts = tabbedText.split(QLatin1Char('\t'));
        // Texts beyond the last column are dropped, and columns without a text stay empty. Two
        // TABs in a row give an empty text between them, so later texts keep their columns.
        for (qsizetype c = 0; c < parts.size() && c < qsizetype(record.cells.size()); ++c)
            record.cells[size_t(c)].text = parts[c];
    }
    beginInsertRows(QModelIndex(), at, at);
    d->rows.insert(d->rows.begin() + at, std::move(record));
    d->invalidateFold();
    // A row inserted at the cursor's position pushes the cursor down with its row: at 3, cursor 3
    // becomes 4. A cursor of -1 fails the test, and the clamp then gives it a row if a scrollable
    // one exists.
    if (d->row >= at)
        ++d->row;
    if (d->rowSel >= at)
        ++d->rowSel;
    d->clampCursor();
    endInsertRows();
}

void GridModel::RemoveItem(int32_t row) { RemoveRow(row); }

// ---- Cells

QString GridModel::TextMatrix(int32_t row, int32_t col) const { return d->text(row, col); }

void GridModel::SetTextMatrix(int32_t row, int32_t col, const QString &text)
{
    GridCell &c = d->cell(row, col);
    // Writing the same text again raises no signal, which also lets a CellChanged handler write
    // the text back without starting a loop.
    if (c.text == text)
        return;
    c.text = text;
    // While redraw is off this does nothing, but CellChanged still goes out. The text is stored
    // before both, so handlers read the new one; c must not be used after them, since a handler
    // may insert rows and move the storage.
    cellsChanged(row, col, row, col);
    emit CellChanged(row, col);
}

// With no cursor cell, row and column are -1, and the call raises the index error instead of
// returning an empty text.
QString GridModel::Text() const { return TextMatrix(d->row, d->col); }

void GridModel::SetText(const QString &text) { SetTextMatrix(d->row, d->col, text); }

Variant GridModel::CellData(int32_t row, int32_t col) const
{
    const GridCellFormat *f = d->format(row, col);
    return f ? f->data : Variant();
}

// Makes a record even for an empty value, and raises no signal, since data() does not report this
// value to views.
void GridModel::SetCellData(int32_t row, int32_t col, const Variant &value) { d->cell(row, col).Format().data = value; }

// Builds one getter and setter pair. The fallback must equal what a fresh GridCellFormat holds in
// that field: the getter returns it for a cell without a record, and the setter skips storing it
// there. On a cell that has a record the fallback is stored, which is how a look is taken back.
#define CX_GRID_CELL_LOOK(Type, Getter, Setter, field, fallback)                                                     \
    Type GridModel::Getter(int32_t row, int32_t col) const                                                            \
    {                                                                                                                 \
        const GridCellFormat *f = d->format(row, col);                                                               \
        return f ? Type(f->field) : Type(fallback);                                                                   \
    }                                                                                                                 \
    void GridModel::Setter(int32_t row, int32_t col, const Type &value)                                               \
    {                                                                                                                 \
        GridCell &c = d->cell(row, col);                                                                             \
        if (!c.format && Type(value) == Type(fallback))                                                               \
            return;                                                                                                   \
        c.Format().field = value;                                                                                     \
        cellsChanged(row, col, row, col);                                                                             \
    }

CX_GRID_CELL_LOOK(QColor, CellBackColor, SetCellBackColor, back, QColor())
CX_GRID_CELL_LOOK(QString, CellFontName, SetCellFontName, fontName, QString())
#undef CX_GRID_CELL_LOOK

// Fore colours and pictures are the looks a sourced row reads from its source.
QColor GridModel::CellForeColor(int32_t row, int32_t col) const { return d->fore(row, col); }

void GridModel::SetCellForeColor(int32_t row, int32_t col, const QColor &colour)
{
    GridCell &c = d->cell(row, col);
    // By now cell() has copied a sourced row's looks, so a cell whose source gave a colour has a
    // record and passes this test; the invalid colour then clears the copied one.
    if (!c.format && !colour.isValid())
        return;
    c.Format().fore = colour;
    cellsChanged(row, col, row, col);
}

QImage GridModel::CellPicture(int32_t row, int32_t col) const { return d->picture(row, col); }

void GridModel::SetCellPicture(int32_t row, int32_t col, const QImage &picture)
{
    GridCell &c = d->cell(row, col);
    if (!c.format && picture.isNull())
        return;
    c.Format().picture = picture;
    cellsChanged(row, col, row, col);
}

bool GridModel::CellFontBold(int32_t row, int32_t col) const
{
    const GridCellFormat *f = d->format(row, col);
    return f && f->bold;
}

void GridModel::SetCellFontBold(int32_t row, int32_t col, bool bold)
{
    GridCell &c = d->cell(row, col);
    // Setting a default on a cell without a record would build a record that says nothing. The
    // setters for strikethrough, size, check state and alignment below skip that case in the same
    // way.
    if (!c.format && !bold)
        return;
    c.Format().bold = bold;
    cellsChanged(row, col, row, col);
}

bool GridModel::CellFontStrikethru(int32_t row, int32_t col) const
{
    const GridCellFormat *f = d->format(row, col);
    return f && f->strike;
}

void GridModel::SetCellFontStrikethru(int32_t row, int32_t col, bool strike)
{
    GridCell &c = d->cell(row, col);
    if (!c.format && !strike)
        return;
    c.Format().strike = strike;
    cellsChanged(row, col, row, col);
}

float GridModel::CellFontSize(int32_t row, int32_t col) const
{
    const GridCellFormat *f = d->format(row, col);
    return f ? f->fontSize : 0.0f;
}

void GridModel::SetCellFontSize(int32_t row, int32_t col, float points)
{
    GridCell &c = d->cell(row, col);
    if (!c.format && points == 0)
        return;
    c.Format().fontSize = points;
    cellsChanged(row, col, row, col);
}

int16_t GridModel::CellChecked(int32_t row, int32_t col) const
{
    const GridCellFormat *f = d->format(row, col);
    return f ? f->checked : GridCodes::NoCheckbox;
}

void GridModel::SetCellChecked(int32_t row, int32_t col, int16_t state)
{
    GridCell &c = d->cell(row, col);
    if (!c.format && state == GridCodes::NoCheckbox)
        return;
    c.Format().checked = state;
    cellsChanged(row, col, row, col);
}

int GridModel::CellAlignment(int32_t row, int32_t col) const
{
    const GridCellFormat *f = d->format(row, col);
    return f ? f->alignment : 0;
}

void GridModel::SetCellAlignment(int32_t row, int32_t col, int alignment)
{
    GridCell &c = d->cell(row, col);
    if (!c.format && alignment == 0)
        return;
    c.Format().alignment = alignment;
    cellsChanged(row, col, row, col);
}

// Applies one change to a whole block and reports it once: 10 rows by 4 columns make 40 calls of
// apply but a single dataChanged. It does not raise CellChanged, so apply should change looks and
// not texts.
void GridModel::forEachCell(int32_t row1, int32_t col1, int32_t row2, int32_t col2,
                            const std::function<void(GridCell &)> &apply)
{
    const GridBlock b = d->orderedBlock(row1, col1, row2, col2);
    for (int32_t r = b.row1; r <= b.row2; ++r) {
        GridRowInfo &row = d->rows[size_t(r)];
        // Done once per row before its columns are walked; it makes the cells vector as long as
        // the column count, which the indexing below relies on.
        d->materialise(row);
        for (int32_t c = b.col1; c <= b.col2; ++c)
            apply(row.cells[size_t(c)]);
    }
    cellsChanged(b.row1, b.col1, b.row2, b.col2);
}

// Unlike the setter for one cell, the range setters make a record for each cell of the block, even
// when the value is the default.
void GridModel::SetRangeBackColor(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QColor &colour)
{
    forEachCell(row1, col1, row2, col2, [&](GridCell &c) { c.Format().back = colour; });
}

void GridModel::SetRangeForeColor(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QColor &colour)
{
    forEachCell(row1, col1, row2, col2, [&](GridCell &c) { c.Format().fore = colour; });
}

void GridModel::SetRangeFontBold(int32_t row1, int32_t col1, int32_t row2, int32_t col2, bool bold)
{
    forEachCell(row1, col1, row2, col2, [&](GridCell &c) { c.Format().bold = bold; });
}

void GridModel::SetRangeFontStrikethru(int32_t row1, int32_t col1, int32_t row2, int32_t col2, bool strike)
{
    forEachCell(row1, col1, row2, col2, [&](GridCell &c) { c.Format().strike = strike; });
}

// ---- Columns

int32_t GridModel::ColWidth(int32_t col) const { return d->column(col).width; }

void GridModel::SetColWidth(int32_t col, int32_t twips)
{
    // A negative width stands for the default of 960 twips, while 0 is kept as a width and makes
    // IsColVisible false.
    d->column(col).width = twips < 0 ? GridCodes::DefaultColWidth : twips;
    // The header signal goes out even while redraw is off; cellsChanged is what holds repaints
    // back, and it is not used here.
    emit headerDataChanged(Qt::Horizontal, col, col);
}

bool GridModel::ColHidden(int32_t col) const { return d->column(col).hidden; }

void GridModel::SetColHidden(int32_t col, bool hidden)
{
    if (d->column(col).hidden == hidden)
        return;
    d->column(col).hidden = hidden;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

int GridModel::ColAlignment(int32_t col) const { return d->column(col).alignment; }

void GridModel::SetColAlignment(int32_t col, int alignment)
{
    d->column(col).alignment = alignment;
    // Without rows the last row would be -1 and there is no cell to repaint; the alignment is
    // stored all the same.
    if (Rows() > 0)
        cellsChanged(0, col, Rows() - 1, col);
}

Variant GridModel::ColData(int32_t col) const { return d->column(col).data; }

void GridModel::SetColData(int32_t col, const Variant &value)
{
    d->column(col).data = value;
}

bool GridModel::IsColVisible(int32_t col) const
{
    const GridColInfo &c = d->column(col);
    return c.width != 0 && !c.hidden;
}

// ---- Rows

Variant GridModel::RowData(int32_t row) const { return d->rowAt(row).data; }

void GridModel::SetRowData(int32_t row, const Variant &value)
{
    d->rowAt(row).data = value;
}

int32_t GridModel::RowHeight(int32_t row) const { return d->rowAt(row).height; }

void GridModel::SetRowHeight(int32_t row, int32_t twips)
{
    // Any negative height becomes -1, so -200 also means the view's own height.
    d->rowAt(row).height = twips < 0 ? GridCodes::DefaultRowHeight : twips;
    emit headerDataChanged(Qt::Vertical, row, row);
}

bool GridModel::RowHidden(int32_t row) const { return d->rowAt(row).hidden; }

void GridModel::SetRowHidden(int32_t row, bool hidden)
{
    if (d->rowAt(row).hidden == hidden)
        return;
    d->rowAt(row).hidden = hidden;
    emit headerDataChanged(Qt::Vertical, row, row);
}

int32_t GridModel::RowOutlineLevel(int32_t row) const { return d->rowAt(row).outlineLevel; }

void GridModel::SetRowOutlineLevel(int32_t row, int32_t level)
{
    if (d->rowAt(row).outlineLevel == level)
        return;
    // The level decides which rows a node heads, so the write is handed to changeOutline instead
    // of being made directly. The equal case has returned above, so an unchanged level does not
    // disturb the outline.
    d->changeOutline(*this, [&] { d->rowAt(row).outlineLevel = level; });
    // The max keeps the last column at 0 instead of -1 in a grid without columns.
    cellsChanged(row, 0, row, std::max(0, Cols() - 1));
}

bool GridModel::IsSubtotal(int32_t row) const { return d->rowAt(row).isSubtotal; }

void GridModel::SetIsSubtotal(int32_t row, bool node)
{
    if (d->rowAt(row).isSubtotal == node)
        return;
    d->changeOutline(*this, [&] { d->rowAt(row).isSubtotal = node; });
    cellsChanged(row, 0, row, std::max(0, Cols() - 1));
}

int32_t GridModel::OutlineCol() const { return d->outlineCol; }

void GridModel::SetOutlineCol(int32_t col)
{
    d->checkCol(col);
    d->outlineCol = col;
}

int16_t GridModel::OutlineBar() const { return d->outlineBar; }

void GridModel::SetOutlineBar(int16_t style) { d->outlineBar = style; }

// ---- Cursor and selection

void GridModel::Impl::clampCursor()
{
    const int32_t lastRow = int32_t(rows.size()) - 1;
    const int32_t lastCol = int32_t(cols.size()) - 1;
    // With 5 rows and 1 fixed, 0 and -1 both become 1 and 9 becomes 4. With 1 row and 1 fixed
    // there is nowhere to stand and the result is -1; that test must come first, as std::clamp
    // requires its lower bound not to exceed the upper.
    auto clampRow = [&](int32_t r) { return lastRow < fixedRows ? -1 : std::clamp(r, fixedRows, lastRow); };
    auto clampCol = [&](int32_t c) { return lastCol < fixedCols ? -1 : std::clamp(c, fixedCols, lastCol); };
    // Written directly, without the before and change events of moveCursor: the shape has already
    // changed, so a handler could not refuse.
    row = clampRow(row);
    rowSel = clampRow(rowSel);
    col = clampCol(col);
    colSel = clampCol(colSel);
}

// All cursor and selection setters end here. Both before-events are raised ahead of the first
// write, so a cancel of the second leaves the cursor in place too, although BeforeRowColChange has
// been heard. A call that moves nothing returns true and raises nothing.
bool GridModel::moveCursor(int32_t row, int32_t col, int32_t rowSel, int32_t colSel)
{
    const int32_t oldRow = d->row;
    const int32_t oldCol = d->col;
    const int32_t oldRowSel = d->rowSel;
    const int32_t oldColSel = d->colSel;
    const bool cursorMoves = row != oldRow || col != oldCol;
    const bool selectionMoves = rowSel != oldRowSel || colSel != oldColSel;
    if (!cursorMoves && !selectionMoves)
        return true;
    if (cursorMoves) {
        bool cancel = false;
        emit BeforeRowColChange(oldRow, oldCol, row, col, cancel);
        if (cancel)
            return false;
    }
    if (selectionMoves) {
        bool cancel = false;
        emit BeforeSelChange(oldRowSel, oldColSel, rowSel, colSel, cancel);
        if (cancel)
            return false;
    }
    // All four values are in place before any signal goes out, so a handler does not see a new
    // cursor with an old selection.
    d->row = row;
    d->col = col;
    d->rowSel = rowSel;
    d->colSel = colSel;
    const int32_t lastCol = std::max(0, Cols() - 1);
    auto repaintRows = [&](int32_t a, int32_t b) {
        if (a >= 0 && b >= 0)
            cellsChanged(std::min(a, b), 0, std::max(a, b), lastCol);
    };
    // Whole rows are repainted, for the rows left and the rows entered: going from 2 to 4 to row 6
    // alone repaints 2 to 4 and then 6. A -1 on either side means there was no selection to
    // repaint.
    repaintRows(oldRow, oldRowSel);
    repaintRows(row, rowSel);
    if (cursorMoves) {
        emit RowColChange();
        emit AfterRowColChange(oldRow, oldCol, row, col);
    }
    if (selectionMoves) {
        emit SelChange();
        emit AfterSelChange(oldRowSel, oldColSel, rowSel, colSel);
    }
    return true;
}

int32_t GridModel::Row() const { return d->row; }

// Passing the row and the cursor's column twice collapses the selection. The result of moveCursor
// is dropped, so a caller who must know whether a handler cancelled reads Row() afterwards.
void GridModel::SetRow(int32_t row)
{
    d->checkRow(row);
    moveCursor(row, d->col, row, d->col);
}

int32_t GridModel::Col() const { return d->col; }

void GridModel::SetCol(int32_t col)
{
    d->checkCol(col);
    moveCursor(d->row, col, d->row, col);
}

int32_t GridModel::RowSel() const { return d->rowSel; }

// The cursor stays where it is, so just the selection events are raised.
void GridModel::SetRowSel(int32_t row)
{
    d->checkRow(row);
    moveCursor(d->row, d->col, row, d->colSel);
}

int32_t GridModel::ColSel() const { return d->colSel; }

void GridModel::SetColSel(int32_t col)
{
    d->checkCol(col);
    moveCursor(d->row, d->col, d->rowSel, col);
}

// The corners keep their order: Select(5, 0, 2, 3) puts the cursor on row 5 and the selection's
// end on row 2. Readers sort the two ends themselves.
void GridModel::Select(int32_t row1, int32_t col1, int32_t row2, int32_t col2)
{
    d->checkRow(row1);
    d->checkRow(row2);
    d->checkCol(col1);
    d->checkCol(col2);
    moveCursor(row1, col1, row2, col2);
}

int16_t GridModel::SelectionMode() const { return d->selectionMode; }

void GridModel::SetSelectionMode(int16_t mode) { d->selectionMode = mode; }

bool GridModel::IsSelected(int32_t row, int32_t col) const
{
    // List-box mode looks at the row's own flag and ignores cursor and column; a row out of range
    // is simply not selected and raises no error.
    if (d->selectionMode == 3)
        return row >= 0 && row < Rows() && d->rows[size_t(row)].selected;
    if (d->row < 0 || d->col < 0)
        return false;
    // The selection's end may lie above the cursor: cursor 5 and end 2 cover rows 2 to 5.
    const bool rowIn = row >= std::min(d->row, d->rowSel) && row <= std::max(d->row, d->rowSel);
    const bool colIn = col >= std::min(d->col, d->colSel) && col <= std::max(d->col, d->colSel);
    switch (d->selectionMode) {
    case 1:
        return rowIn;
    case 2:
        return colIn;
    default:
        return rowIn && colIn;
    }
}

bool GridModel::Editable() const { return d->editable; }

void GridModel::SetEditable(bool editable) { d->editable = editable; }

int16_t GridModel::Redraw() const { return d->redraw; }

void GridModel::SetRedraw(int16_t mode)
{
    if (mode < GridCodes::RedrawOff || mode > GridCodes::RedrawBuffered)
        throw CxError(CxErr::InvalidPropertyValue);
    if (mode == d->redraw)
        return;
    // Noted before the mode is overwritten. Changing between direct and buffered needs no repaint,
    // since nothing was held back in either.
    const bool wasOff = d->redraw == GridCodes::RedrawOff;
    d->redraw = mode;
    // One repaint for everything collected while off, and for any painting the view
    // held back meanwhile.
    if (wasOff)
        emit RepaintRequested();
}

// Returns false and leaves the four outputs untouched when there is no cursor or selection cell,
// so the caller must test the result before using them.
bool GridModel::Impl::selectionBlock(int32_t &row1, int32_t &col1, int32_t &row2, int32_t &col2) const
{
    if (row < 0 || col < 0 || rowSel < 0 || colSel < 0)
        return false;
    row1 = std::min(row, rowSel);
    row2 = std::max(row, rowSel);
    col1 = std::min(col, colSel);
    col2 = std::max(col, colSel);
    return true;
}

bool GridModel::IsRowSelected(int32_t row) const { return d->rowAt(row).selected; }

// Toggles one row's flag without a before-event, so handlers cannot cancel it, and raises
// SelChange without AfterSelChange, as no selection end has moved. The flag is stored in any
// selection mode, but IsSelected reads it in mode 3 alone.
void GridModel::SetIsRowSelected(int32_t row, bool selected)
{
    if (d->rowAt(row).selected == selected)
        return;
    d->rowAt(row).selected = selected;
    cellsChanged(row, 0, row, std::max(0, Cols() - 1));
    emit SelChange();
}
