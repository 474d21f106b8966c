// The program's grid as data: rows and columns of cells with their texts, variant
// data and looks, per-row and per-column settings (twips), outline rows, the
// cursor cell and the selection, sorting and redraw. Every grid of the program
// keeps its cells here; the view paints them and turns the user's keys and clicks
// into calls of this model, so engines and their tests use it without a display.
#pragma once

#include "common/Variant.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

// The numbers the grid's callers pass for its modes.
namespace GridCodes {
// Redraw: changes painted at once (1) or buffered (2); 0 collects them unpainted.
constexpr int16_t RedrawOff = 0;
constexpr int16_t RedrawDirect = 1;
constexpr int16_t RedrawBuffered = 2;
// Outline state of a row (IsCollapsed).
constexpr int16_t OutlineExpanded = 0;
constexpr int16_t OutlineSubtotals = 1;
constexpr int16_t OutlineCollapsed = 2;
// Check state of a cell.
constexpr int16_t NoCheckbox = 0;
constexpr int16_t Checked = 1;
constexpr int16_t Unchecked = 2;
// The flat check box's two states: painted as the plain ones, told apart by hosts
// that keep both kinds.
constexpr int16_t FlatChecked = 3;
constexpr int16_t FlatUnchecked = 4;
constexpr int16_t Grayed = 5;
// Sort orders; Custom asks the Compare event for each pair of rows.
constexpr int16_t SortNone = 0;
constexpr int16_t SortGenericAscending = 1;
constexpr int16_t SortGenericDescending = 2;
constexpr int16_t SortNumericAscending = 3;
constexpr int16_t SortNumericDescending = 4;
constexpr int16_t SortStringNoCaseAscending = 5;
constexpr int16_t SortStringNoCaseDescending = 6;
constexpr int16_t SortStringAscending = 7;
constexpr int16_t SortStringDescending = 8;
constexpr int16_t SortCustom = 9;
// Clear: where, and what.
constexpr int16_t ClearEverywhere = 0;
constexpr int16_t ClearScrollable = 1;
constexpr int16_t ClearSelection = 2;
constexpr int16_t ClearEverything = 0;
constexpr int16_t ClearText = 1;
constexpr int16_t ClearFormatting = 2;
constexpr int16_t ClearData = 3;
// Column width of a column never given one, in twips.
constexpr int32_t DefaultColWidth = 960;
// Row height of a row never given one: -1 lets the view use its font's height.
constexpr int32_t DefaultRowHeight = -1;
// The error LoadGrid raises for a file it refuses (not a grid file, written by a
// later version, or damaged): the runtime's "Invalid file format".
constexpr int32_t InvalidFileFormat = 321;
} // namespace GridCodes

// Rows whose cells another object holds: a long list of hits, say, given as keys
// into the source rather than written cell by cell. A sourced row shows the
// source's cells for its key until one of its cells is written; from then on
// the row keeps cells of its own.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual QString Text(int32_t key, int32_t col) const = 0;
    virtual QImage Picture(int32_t key, int32_t col) const
    {
        (void)key;
        (void)col;
        return {};
    }
    // An invalid colour is the grid's default.
    virtual QColor ForeColor(int32_t key, int32_t col) const
    {
        (void)key;
        (void)col;
        return {};
    }
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    // ---- Qt's table model (texts, alignment and colours; the view reads the rest
    // through the members below)
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // ---- Shape. Rows and columns count the fixed ones (row 0 is the caption row
    // of most grids). Out-of-range rows or columns raise error 381.
    int32_t Rows() const;
    void SetRows(int32_t count);
    int32_t Cols() const;
    void SetCols(int32_t count);
    int32_t FixedRows() const;
    void SetFixedRows(int32_t count);
    int32_t FixedCols() const;
    void SetFixedCols(int32_t count);

    // One row inserted from TAB-separated texts (column 0 first) at the position,
    // -1 after the last row; or removed with everything it held.
    void AddItem(const QString &tabbedText, int32_t row = -1);
    void RemoveItem(int32_t row);
    // An empty row inserted or removed at the position.
    void InsertRow(int32_t row);
    void RemoveRow(int32_t row);

    // ---- Cells
    QString TextMatrix(int32_t row, int32_t col) const;
    void SetTextMatrix(int32_t row, int32_t col, const QString &text);
    // The cursor cell's text.
    QString Text() const;
    void SetText(const QString &text);
    // A value kept with the cell (arrays too), apart from its text.
    Variant CellData(int32_t row, int32_t col) const;
    void SetCellData(int32_t row, int32_t col, const Variant &value);

    // Looks of one cell. An invalid colour, an empty font name, a size of 0 and a
    // check state of NoCheckbox are the grid's defaults.
    QColor CellBackColor(int32_t row, int32_t col) const;
    void SetCellBackColor(int32_t row, int32_t col, const QColor &colour);
    QColor CellForeColor(int32_t row, int32_t col) const;
    void SetCellForeColor(int32_t row, int32_t col, const QColor &colour);
    bool CellFontBold(int32_t row, int32_t col) const;
    void SetCellFontBold(int32_t row, int32_t col, bool bold);
    bool CellFontStrikethru(int32_t row, int32_t col) const;
    void SetCellFontStrikethru(int32_t row, int32_t col, bool strike);
    QString CellFontName(int32_t row, int32_t col) const;
    void SetCellFontName(int32_t row, int32_t col, const QString &name);
    float CellFontSize(int32_t row, int32_t col) const;
    void SetCellFontSize(int32_t row, int32_t col, float points);
    int16_t CellChecked(int32_t row, int32_t col) const;
    void SetCellChecked(int32_t row, int32_t col, int16_t state);
    QImage CellPicture(int32_t row, int32_t col) const;
    void SetCellPicture(int32_t row, int32_t col, const QImage &picture);
    // Alignment of one cell as Qt alignment flags; 0 follows its column.
    int CellAlignment(int32_t row, int32_t col) const;
    void SetCellAlignment(int32_t row, int32_t col, int alignment);
    // The same looks over a block, corners in any order.
    void SetRangeBackColor(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QColor &colour);
    void SetRangeForeColor(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QColor &colour);
    void SetRangeFontBold(int32_t row1, int32_t col1, int32_t row2, int32_t col2, bool bold);
    void SetRangeFontStrikethru(int32_t row1, int32_t col1, int32_t row2, int32_t col2, bool strike);

    // ---- Blocks: the texts of a block as one clip string (TAB between cells, CR
    // between rows) or as a two-dimensional array (rows, then columns, from 0).
    // Assigning fills from the block's top-left cell and stops at its edges; cells
    // the text or array does not reach keep what they held.
    QString BlockText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const;
    void SetBlockText(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QString &clip);
    VariantArray BlockArray(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const;
    void SetBlockArray(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const VariantArray &values);
    // The selection's block.
    QString Clip() const;
    void SetClip(const QString &clip);
    // Empties texts, looks or cell data (GridCodes::Clear*), everywhere, in the
    // scrollable cells or in the selection.
    void Clear(int16_t where = GridCodes::ClearEverywhere, int16_t what = GridCodes::ClearEverything);

    // ---- Columns. Widths are twips; a hidden column keeps its width.
    int32_t ColWidth(int32_t col) const;
    void SetColWidth(int32_t col, int32_t twips);
    bool ColHidden(int32_t col) const;
    void SetColHidden(int32_t col, bool hidden);
    // Qt alignment flags; 0 is the general alignment (numbers right, text left).
    int ColAlignment(int32_t col) const;
    void SetColAlignment(int32_t col, int alignment);
    Variant ColData(int32_t col) const;
    void SetColData(int32_t col, const Variant &value);
    // Visible: a width other than 0 and not hidden.
    bool IsColVisible(int32_t col) const;

    // ---- Rows. Heights are twips (GridCodes::DefaultRowHeight: the view's own).
    Variant RowData(int32_t row) const;
    void SetRowData(int32_t row, const Variant &value);
    int32_t RowHeight(int32_t row) const;
    void SetRowHeight(int32_t row, int32_t twips);
    bool RowHidden(int32_t row) const;
    void SetRowHidden(int32_t row, bool hidden);
    // Hidden by the user or under a collapsed outline node.
    bool IsRowShown(int32_t row) const;

    // ---- Outline. A node row (IsSubtotal) heads the rows below it of a greater
    // level; collapsing it hides them. OutlineCol is the column the tree is drawn in.
    int32_t RowOutlineLevel(int32_t row) const;
    void SetRowOutlineLevel(int32_t row, int32_t level);
    bool IsSubtotal(int32_t row) const;
    void SetIsSubtotal(int32_t row, bool node);
    // GridCodes::Outline*; setting it raises BeforeCollapse (which may cancel) and
    // AfterCollapse.
    int16_t IsCollapsed(int32_t row) const;
    void SetIsCollapsed(int32_t row, int16_t state);
    int32_t OutlineCol() const;
    void SetOutlineCol(int32_t col);
    int16_t OutlineBar() const;
    void SetOutlineBar(int16_t style);

    // ---- Cursor and selection. Setting Row or Col moves the cursor and collapses
    // the selection onto it; RowSel and ColSel move the selection's other end.
    // Each change raises the before-event (a cancel leaves both where they were)
    // and then the change event, whether code or the user made it.
    int32_t Row() const;
    void SetRow(int32_t row);
    int32_t Col() const;
    void SetCol(int32_t col);
    int32_t RowSel() const;
    void SetRowSel(int32_t row);
    int32_t ColSel() const;
    void SetColSel(int32_t col);
    // The cursor at the first corner, the selection's end at the second.
    void Select(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
    // 0 free, 1 by row, 2 by column, 3 list box (rows toggled one by one).
    int16_t SelectionMode() const;
    void SetSelectionMode(int16_t mode);
    // Whether a cell lies in the selection (in list-box mode: its row is selected).
    bool IsSelected(int32_t row, int32_t col) const;
    // List-box mode: rows selected one by one.
    bool IsRowSelected(int32_t row) const;
    void SetIsRowSelected(int32_t row, bool selected);

    // ---- Sorting. Sorts the scrollable rows by the columns from col1 to col2 (the
    // cursor's column when -1); Custom asks Compare for each pair and keeps equal
    // rows in their order. Raises BeforeSort (which may change the order; SortNone
    // sorts nothing), RowsReordered when rows moved, then AfterSort. The cursor
    // stays on its row.
    void Sort(int16_t order, int32_t col1 = -1, int32_t col2 = -1);

    // ---- Redraw (GridCodes::Redraw*). While off, changes are collected and the
    // view repaints once when it is switched on again; setting the mode it already
    // has changes nothing.
    int16_t Redraw() const;
    void SetRedraw(int16_t mode);

    // ---- Sourced rows. The source lives as long as the model holds it; a row's
    // key follows the row when rows are sorted, inserted or removed. -1: the row
    // holds its own cells.
    void SetRowSource(std::shared_ptr<const GridRowSource> source);
    const GridRowSource *RowSource() const;
    void SetRowSourceKey(int32_t row, int32_t key);
    int32_t RowSourceKey(int32_t row) const;

    // Editing allowed (the view's in-cell editor opens only then, or on EditCell).
    bool Editable() const;
    void SetEditable(bool editable);

    // ---- Saving and loading: the whole grid in a file of its own, with the row
    // and column counts, the fixed rows and columns, every cell's text, data and
    // looks, the settings of every row and column and the outline. The cursor,
    // the selection and the grid's modes are not part of it.
    // Saving writes a new file beside the old one and puts it in the old one's
    // place only when it is whole. A value a file cannot hold (an object) raises
    // Type mismatch (13), a cell picture of more than 2048 by 2048 pixels Invalid
    // property value (380); either way nothing is written.
    void SaveGrid(const QString &path) const;
    // Loading reads and checks the whole file before it changes anything, then
    // replaces the contents at once (one model reset); the cursor keeps its place
    // as far as the new shape allows. A missing or unreadable file raises the
    // runtime's file errors, a refused one GridCodes::InvalidFileFormat; either
    // way the grid stays as it was.
    void LoadGrid(const QString &path);

signals:
    // Cursor and selection (cancel set by a handler leaves them as they were).
    void BeforeRowColChange(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool &cancel);
    void RowColChange();
    void AfterRowColChange(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol);
    void BeforeSelChange(int32_t oldRowSel, int32_t oldColSel, int32_t newRowSel, int32_t newColSel, bool &cancel);
    void SelChange();
    void AfterSelChange(int32_t oldRowSel, int32_t oldColSel, int32_t newRowSel, int32_t newColSel);
    // Outline.
    void BeforeCollapse(int32_t row, int16_t state, bool &cancel);
    void AfterCollapse(int32_t row, int16_t state);
    // Sorting: cmp is set to -1, 0 or 1 for row1 before, equal to or after row2.
    void Compare(int32_t row1, int32_t row2, int32_t &cmp);
    void BeforeSort(int32_t col, int16_t &order);
    void AfterSort(int32_t col, int16_t order);
    // After a sort, for every row its row before the sort, so that owners of
    // per-row objects can follow. Inserts and removals reach them through Qt's
    // rowsInserted and rowsRemoved, once each.
    void RowsReordered(const QVector<int32_t> &oldRowOfNewRow);
    // A cell's text changed (from code or the editor).
    void CellChanged(int32_t row, int32_t col);
    // Redraw was switched on after changes were collected: repaint everything.
    void RepaintRequested();

private:
    // Repaints a block, or notes the change while redraw is off.
    void cellsChanged(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
    void forEachCell(int32_t row1, int32_t col1, int32_t row2, int32_t col2,
                     const std::function<void(struct GridCell &)> &apply);
    // Writes texts into cells of a block (row, column, text), then repaints the
    // block once and announces each cell whose text changed.
    void writeBlockTexts(int32_t row1, int32_t col1, int32_t row2, int32_t col2,
                         std::vector<std::tuple<int32_t, int32_t, QString>> &writes);
    // Moves cursor and selection end together, raising the before-events first; false
    // when a handler cancelled.
    bool moveCursor(int32_t row, int32_t col, int32_t rowSel, int32_t colSel);

public:
    struct Impl;

private:
    std::unique_ptr<Impl> d;
};
