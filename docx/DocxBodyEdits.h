// Edits of a Word document's body that its model does not make: a paragraph
// split at the caret, text removed, and tables added whole (their cells' texts
// and values written in one pass, cells spanning grid columns), with columns
// added to or removed from a table already there. Each edit rewrites the main
// part once and reads the package again, so a table of hundreds of rows costs
// one read, not one per cell; everything the edit does not touch stays as read.
#pragma once

#include "docx/DocxPackage.h"

#include <QString>
#include <vector>

namespace Docx {

// One piece of a cell's paragraph: plain text, or a value in a plain-text
// content control tagged tag.
struct CellPiece {
    QString text;
    QString tag; // "" for plain text
    static CellPiece Text(const QString &text) { return {text, QString()}; }
    static CellPiece Control(const QString &tag, const QString &text) { return {text, tag}; }
};

struct NewCell {
    std::vector<CellPiece> pieces;
    int span = 1; // the grid columns the cell covers (w:gridSpan)
};

// Rows of cells; every row covers the table's grid columns (a short row is
// filled with empty cells).
struct NewTable {
    int columns = 0;
    std::vector<std::vector<NewCell>> rows;
    QString style = QStringLiteral("TableGrid"); // added to the styles part when missing
};

// The table a caret lies in, its row and the cell's place in the row (from 1).
struct TablePlace {
    int table = -1; // index in DocxBody::Tables()
    int row = 0;    // from 1
    int column = 0; // from 1
};

// The innermost table cell that holds the position; table -1 when none.
TablePlace TablePlaceOf(const DocxBody &body, const TextPosition &at);
// The paragraphs of a table row's cells: [first, last] of the row, from 1.
std::pair<int, int> RowParagraphs(const DocxBody &body, int table, int row);

// Adds the table at the caret: its paragraph ends there and the table stands
// between the two halves, the returned caret at the start of the second (an
// empty paragraph when the caret was at the end). Where the paragraph cannot
// be split (the caret in a control or a field) the table follows the whole
// paragraph, with an empty one after it for the caret. table is its index in
// Tables(); a table is never joined to one before or after it. Returns table
// -1 (failure saying why, the package as it was) when at is not in the body.
struct InsertedTable {
    int table = -1;
    TextPosition caret;
};
InsertedTable InsertTableAfter(DocxPackage &package, const TextPosition &at, const NewTable &table,
                               QString *failure = nullptr);

// Adds a cell to every row of the table before its cell number column (from
// 1), or after its last cell when the row has fewer; each row's new cell holds
// the pieces of its row (a row without any gets an empty cell). Returns the
// new column's number in the first row, 0 on failure.
int InsertTableColumn(DocxPackage &package, int table, int column, const std::vector<std::vector<CellPiece>> &cells,
                      QString *failure = nullptr);

// Removes cell number column (from 1) of every row of the table with what the
// cells hold; a row with fewer cells keeps them. False when the table is not
// there or no row has such a cell.
bool DeleteTableColumn(DocxPackage &package, int table, int column, QString *failure = nullptr);

// Ends the paragraph at the position, the text after it going to a new
// paragraph of the same look; returns the new paragraph's start. Inside a
// content control, a field or a hyperlink, or in a paragraph that ends a
// section, nothing is split: the position comes back (failure saying why).
TextPosition SplitParagraph(DocxPackage &package, const TextPosition &at, QString *failure = nullptr);

// Removes the text between two positions of one paragraph (either order);
// false for positions in different paragraphs.
bool DeleteText(DocxPackage &package, const TextPosition &from, const TextPosition &to, QString *failure = nullptr);

} // namespace Docx
