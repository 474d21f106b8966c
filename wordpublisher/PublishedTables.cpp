// A reference repeats the text its value shows in the file, as a word
// processor's reference field shows its bookmark.
#include "wordpublisher/PublishedTables.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FoodListTables.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"

namespace WordPublisher {

// Holds a reference to the document, so it must not outlive it, and takes stock of the placed
// controls once, at the start of the build.
CellValues::CellValues(const WorkingDocument &document) : document_(document)
{
    // Reference controls are skipped, and the first control of a name wins whatever its case: with
    // "A" showing 5 and a later "a" showing 7, references show 5.
    for (const Docx::ContentControl &control : document.package.Body().Controls())
        if (RefTagName(control.tag).isEmpty() && !placed_.contains(control.tag.toLower()))
            placed_.insert(control.tag.toLower(), control.text);
}

std::vector<Docx::CellPiece> CellValues::Cell(const QString &name)
{
    const QString key = name.toLower();
    const auto it = placed_.constFind(key);
    if (it != placed_.constEnd())
        return {Docx::CellPiece::Control(RefTag(name), it.value()), Docx::CellPiece::Text(QStringLiteral(" "))};
    const QString text = BookmarkedValueText(document_, name);
    // Recorded before returning, so the next call for this name, in any case, takes the branch
    // above and repeats this text.
    placed_.insert(key, text);
    return {Docx::CellPiece::Control(name, text), Docx::CellPiece::Text(QStringLiteral(" "))};
}

// The Menuvo text is not entered in placed_, so a name used twice gives its value twice. Otherwise
// front() keeps Cell's control and drops its blank, which leaves the blank to appendSpace alone.
std::vector<Docx::CellPiece> CellValues::Field(const QString &name, bool appendSpace)
{
    std::vector<Docx::CellPiece> pieces;
    if (document_.menuvo)
        pieces = {Docx::CellPiece::Text(document_.values.Value(name))};
    else
        pieces = {Cell(name).front()};
    if (appendSpace)
        pieces.push_back(Docx::CellPiece::Text(QStringLiteral(" ")));
    return pieces;
}

bool RefuseTableInTable(const Docx::DocxBody &body, const Docx::TextPosition &caret)
{
    if (!body.IsInTableCell(caret))
        return false;
    GlobalX::InformationBox(NestedTableMessage);
    return true;
}

namespace {

bool HasShape(const Docx::DocxPackage &package, int table, const Docx::NewTable &shape)
{
    const std::vector<Docx::TableCells> tables = package.Body().Tables();
    if (table < 0 || table >= int(tables.size()))
        return false;
    const auto &rows = tables[size_t(table)].firstParagraphs;
    if (int(rows.size()) != shape.rows)
        return false;
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row without listed spans must have one cell a column. With 4 columns and a single span
        // listed for row 0, row 0 must have 1 cell and the others 4.
        const size_t cells = r < shape.spans.size() && !shape.spans[r].empty() ? shape.spans[r].size()
                                                                               : size_t(shape.columns);
        if (rows[r].size() != cells)
            return false;
    }
    return true;
}

} // namespace

BuiltTable InsertFilledTable(WorkingDocument &document, const Docx::TextPosition &caret, const Docx::NewTable &shape,
                             const std::vector<Docx::CellFill> &cells)
{
    Docx::DocxPackage &package = document.package;
    // Taken before the insertion, since the main part's old bytes are what puts the body back if
    // the new table joins another.
    const QByteArray before = package.PartBytes(package.MainPartName());
    QString failure;
    const Docx::TableInsertion inserted = Docx::InsertTable(package, caret, shape, &failure);
    if (inserted.table < 0)
        throw CxError(CxErr::InvalidProcedureCall, failure);
    // Checked before filling, because cell positions count from the new table's own first row and
    // would hit other cells in a joined one. The empty result keeps table at -1, so callers must
    // test it before using the caret.
    if (!HasShape(package, inserted.table, shape)) {
        Docx::RewriteParts(package, {{package.MainPartName(), before}});
        GlobalX::ErrorBox(MergedTableMessage);
        return {};
    }
    if (!Docx::FillTableCells(package, inserted.table, cells, &failure))
        throw CxError(CxErr::InvalidProcedureCall, failure);
    if (document.menuvo)
        DeleteAllBookmarks(package.Body());
    return {inserted.table, inserted.after};
}

} // namespace WordPublisher
