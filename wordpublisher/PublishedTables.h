// What the table builders of a published file share: the values of a new
// table's cells (the first use of a name its value, every later one a
// reference, as a field button places them), the refusal of a table inside
// another, the progress they report, and the Menuvo variant's plain text.
#pragma once

#include "wordpublisher/FieldPlacement.h"

#include "docx/DocxBodyEdits.h"

#include <QHash>
#include <QString>
#include <vector>

namespace WordPublisher {

// The progress window as a builder steps it; the tool window shows it through
// the shared progress window, tests count the steps.
class TableProgress {
public:
    virtual ~TableProgress() = default;
    virtual void Show(int maximum, const QString &text) { (void)maximum, (void)text; }
    virtual void Restart(int maximum) { (void)maximum; }
    virtual void Step(int value) { (void)value; }
    virtual void Close() {}
};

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

// Whether the caret lies in a table cell; shows the information box that says
// a table cannot go there when it does.
bool RefuseTableInTable(const Docx::DocxBody &body, const Docx::TextPosition &caret);

// Every content control of the file gives way to its text and every bookmark
// goes: the Menuvo variant's tables hold plain text an update leaves alone.
void DeleteAllBookmarks(Docx::DocxPackage &package);

// The result of a table builder: the new table's index in the body's tables
// (-1 when none was made) and the caret just after it.
struct BuiltTable {
    int table = -1;
    Docx::TextPosition caret;
};

} // namespace WordPublisher
