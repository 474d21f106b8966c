// Tables in a Word package's body: a new table after a paragraph of its own,
// formatted by a table style of styles.xml (added when missing) and laid out
// automatically, cells spanning grid columns (w:gridSpan), rows cloned from a
// pattern row with their content controls renamed, rows and columns deleted or
// inserted. Each change rewrites the main part and reads the package again.
#pragma once

#include "docx/DocxPackage.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Docx {

// A table style written into styles.xml when the package has no style of
// that id: the whole w:style element, its elements prefixed "w:".
struct TableStyleDefinition {
    QString styleId;
    QString name;
    QByteArray xml;
};

// The style the publisher's tables take: a single border round every cell and
// between them, the first row bold and repeated on every page.
const TableStyleDefinition &ListTableStyle();

// A table to insert. Every cell starts as one empty paragraph.
struct NewTable {
    int rows = 1;
    int columns = 1;
    // Per row (from 0), how many grid columns each of its cells spans; a row
    // not listed, or listed empty, has one cell per column. The spans of a row
    // are whole numbers from 1 adding up to columns.
    std::vector<std::vector<int>> spans;
    // The table's style (none: no style), added to styles.xml when missing.
    std::optional<TableStyleDefinition> style;
    // Columns fitted to their contents (automatic layout); else fixed, equal widths.
    bool fitToContents = true;
};

// One row as the body model numbers paragraphs (DocxBody::Paragraphs).
struct TableRow {
    int firstParagraph = 0;
    int lastParagraph = 0;   // paragraphs of tables nested in its cells included
    std::vector<int> cells;  // each cell's first paragraph
    std::vector<int> spans;  // each cell's grid span (1 when it has none)
};

struct TableShape {
    int gridColumns = 0;     // columns of w:tblGrid; the widest row's spans when it has none
    QString styleId;         // "" when the table has no style
    bool fitToContents = false;
    std::vector<TableRow> rows;
    int lastParagraph = 0;   // the table's last paragraph
};

// The table of that index (as DocxBody::Tables numbers them, nested tables
// included, in document order); nullopt when there is none.
std::optional<TableShape> ReadTable(const DocxPackage &package, int table);
// The innermost table whose cell holds the position; -1 when none does.
int TableAt(const DocxPackage &package, const TextPosition &at);
// The row of that table whose paragraphs hold the position; -1 when none.
int TableRowAt(const DocxPackage &package, int table, const TextPosition &at);
// The grid column (from 0) of the table's cell that holds the position, the
// first it spans; -1 when none does.
int TableColumnAt(const DocxPackage &package, int table, const TextPosition &at);

struct TableInsertion {
    int table = -1;       // the new table's index; -1 when it was not inserted
    TextPosition after;   // the start of the paragraph that follows it
};

// Inserts the table at the position, which must not lie in a table cell: the
// paragraph is split there, so the table follows the text before the position
// and the text after it goes on in a paragraph after the table (an empty one
// when the position ends its paragraph). Refuses (table -1, failure saying
// why) a position in a cell or outside the body, or a shape that is not one.
TableInsertion InsertTable(DocxPackage &package, const TextPosition &at, const NewTable &table,
                           QString *failure = nullptr);

// Adds the style to styles.xml unless a style of its id is there (the part,
// its relationship and content type made when the package has none).
bool EnsureTableStyle(DocxPackage &package, const TableStyleDefinition &style, QString *failure = nullptr);
// Gives the table the style (added when missing) and, when fitToContents, the
// automatic layout. False when there is no such table.
bool FormatTable(DocxPackage &package, int table, const TableStyleDefinition &style, bool fitToContents,
                 QString *failure = nullptr);

// Removes count rows from firstRow (0 the first row); their content controls
// go with them. False when the rows are not all there.
bool DeleteTableRows(DocxPackage &package, int table, int firstRow, int count, QString *failure = nullptr);

// Adds copies of the row (0 the first) right after the table's last row.
// rename is asked once for every content control of every copy, copies in
// order, controls in document order, with the copy's number (0 the first) and
// the control's tag; its answer is the copy's tag. renameBookmark is asked the
// same way for every bookmark both of whose ends lie in the row: its answer is
// the copy's bookmark name, with an id of its own ("" drops the bookmark, as
// do copies made without renameBookmark). Copies keep no paragraph ids of
// their own; their controls get new ids.
using CopyRename = std::function<QString(int copy, const QString &tag)>;
bool CloneTableRow(DocxPackage &package, int table, int row, int copies, const CopyRename &rename,
                   QString *failure = nullptr, const CopyRename &renameBookmark = {});

// One place of a table arranged anew: the table's row (0 the first) that goes
// there as it is, or a bare copy of it.
struct ArrangedRow {
    int row = 0;
    bool bare = false;
};

// The table's rows from firstRow on become the rows listed, in their order;
// those not listed go. A row listed as it is moves with everything it holds
// (each row at most once). A bare copy keeps the row's and its cells'
// properties and, of each cell, its first paragraph's properties and the
// content controls of that paragraph whose tag keepControl accepts, each
// emptied and followed by a blank in its own formatting: none of the row's
// other text, paragraphs, tables, bookmarks or controls. A bookmark with an
// end in those rows keeps both ends only when they lie in one row that stays;
// otherwise both go. False (failure saying why, the package as it was) when
// there is no such table, the list is empty, names a row twice as it is or a
// row before firstRow, or a row of the table lies inside another element
// (a control or custom markup round rows or cells).
bool ArrangeTableRows(DocxPackage &package, int table, int firstRow, const std::vector<ArrangedRow> &rows,
                      const std::function<bool(const QString &tag)> &keepControl, QString *failure = nullptr);

// One place of a table arranged with others: a row (0 the first) of one of
// the tables arranged, as it is or a bare copy of it.
struct PlacedRow {
    int table = 0;
    int row = 0;
    bool bare = false;
};

// A table's rows from firstRow on, arranged anew from the rows of the tables
// arranged together.
struct ArrangedTable {
    int table = 0;
    int firstRow = 0;
    std::vector<PlacedRow> rows;
};

// Arranges several tables in one rewrite, as ArrangeTableRows arranges one,
// rows moving from one table to another with everything they hold: a table's
// rows from its firstRow on become the rows listed for it. A table whose
// rows from 0 on are none goes, and with it the empty paragraph that kept it
// apart from a table before it; it may hold nothing but its rows, their
// bookmarks and its properties. A bookmark keeps both ends only inside one
// row that moves as it is. False (failure saying why, the package as it was)
// when a table is not there or listed twice, a row is named twice as it is,
// or lies before its table's firstRow or in a table not arranged, a table
// arranged lies within the rows of another, or a row lies inside another
// element.
bool ArrangeRowsOfTables(DocxPackage &package, const std::vector<ArrangedTable> &tables,
                         const std::function<bool(const QString &tag)> &keepControl, QString *failure = nullptr);

// Sets the tags of content controls by id; ids of no control are passed over.
// Returns the number of controls retagged.
int SetControlTags(DocxPackage &package, const std::vector<std::pair<int64_t, QString>> &tags,
                   QString *failure = nullptr);

// Inserts an empty column before the grid column (0 the first; a column at or
// beyond a row's end appends to that row), one cell in every row; a cell that
// spans the column grows by one instead. Returns false when there is no such table.
bool InsertTableColumn(DocxPackage &package, int table, int beforeColumn, QString *failure = nullptr);
// Removes the grid column from every row with what its cells hold; a cell that
// spans it shrinks by one. False when there is no such table or column.
bool DeleteTableColumn(DocxPackage &package, int table, int column, QString *failure = nullptr);

// Replaces or adds entries of the package and reads it again: the way the
// table changes reach the body model, open to other part writers (charts).
// The package is as it was when the rewritten one does not read.
bool RewriteParts(DocxPackage &package, const std::vector<std::pair<QString, QByteArray>> &parts,
                  QString *failure = nullptr);

} // namespace Docx
