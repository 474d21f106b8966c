// What the analysis tables and the nutrition panel share: the values of a new
// table's cells (the first use of a name its value, every later one a
// reference, as a field button places them), the refusal of a table inside
// another, and a new table's shape checked before its cells are filled.
#pragma once

#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/TableProgress.h"

#include "docx/DocxBodyEdits.h"
#include "docx/DocxTables.h"

#include <QHash>
#include <QString>
#include <vector>

namespace WordPublisher {

// The cells' values of one build: a name already in the file, or placed
// earlier in the build, becomes a reference showing that value's text.
class CellValues {
public:
    explicit CellValues(const WorkingDocument &document);
    // The value (or its reference) followed by a blank, as a cell holds it.
    std::vector<Docx::CellPiece> Cell(const QString &name);
    // The value placed with the plain-text flag: plain text in the Menuvo
    // variant, else as Cell; a blank after it when appendSpace.
    std::vector<Docx::CellPiece> Field(const QString &name, bool appendSpace);

private:
    const WorkingDocument &document_;
    QHash<QString, QString> placed_; // lower-case name: the text it shows
};

inline const QString NestedTableMessage = QStringLiteral("Cannot create a new table within another table.");
inline const QString MergedTableMessage =
    QStringLiteral("Unable to create new table: you cannot create a table which is merged with the table above.");

// Whether the caret lies in a table cell; shows the information box that says
// a table cannot go there when it does.
bool RefuseTableInTable(const Docx::DocxBody &body, const Docx::TextPosition &caret);

// The result of a table builder: the new table's index in the body's tables
// (-1 when none was made) and the caret just after it.
struct BuiltTable {
    int table = -1;
    Docx::TextPosition caret;
};

// Inserts a table of that shape at the caret and fills its cells (rows and
// cells from 0). A table whose rows and cells are not the ones asked for (one
// joined to a table above) is taken out again after the box that says so.
// The Menuvo variant's file then holds plain text.
BuiltTable InsertFilledTable(WorkingDocument &document, const Docx::TextPosition &caret, const Docx::NewTable &shape,
                             const std::vector<Docx::CellFill> &cells);

} // namespace WordPublisher
