// Edits of a Word document's body beside those of its model and its tables: a
// paragraph split at the caret, text removed within a paragraph, and the cells
// of a table filled with texts and values (plain-text content controls) in one
// pass. Each edit rewrites the main part once and reads the package again, so
// a table of hundreds of cells costs one read, not one a cell; everything the
// edit does not touch stays as read.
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

// The pieces that go at the start of one cell's first paragraph; row and cell
// count from 0, the cell by its place in the row.
struct CellFill {
    int row = 0;
    int cell = 0;
    std::vector<CellPiece> pieces;
};

// Writes the pieces into the cells of the table (numbered as DocxBody::Tables
// numbers them); a cell the table does not have is passed over. False (failure
// saying why, the package as it was) when there is no such table.
bool FillTableCells(DocxPackage &package, int table, const std::vector<CellFill> &cells, QString *failure = nullptr);

// Removes the table with everything it holds; false when there is no such table.
bool DeleteTable(DocxPackage &package, int table, QString *failure = nullptr);

// Ends the paragraph at the position, the text after it going to a new
// paragraph of the same look; returns the new paragraph's start. Inside a
// content control, a field or a hyperlink, or in a paragraph that ends a
// section, nothing is split: the position comes back (failure saying why).
TextPosition SplitParagraph(DocxPackage &package, const TextPosition &at, QString *failure = nullptr);

// Removes the text between two positions of one paragraph (either order);
// false for positions in different paragraphs.
bool DeleteText(DocxPackage &package, const TextPosition &from, const TextPosition &to, QString *failure = nullptr);

} // namespace Docx
