// A reference repeats the text its value shows in the file, as a word
// processor's reference field shows its bookmark.
#include "wordpublisher/PublishedTables.h"

#include "wordpublisher/FieldCodes.h"

#include "common/MessageBoxes.h"

namespace WordPublisher {

CellValues::CellValues(const WorkingDocument &document) : document_(document)
{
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
    placed_.insert(key, text);
    return {Docx::CellPiece::Control(name, text), Docx::CellPiece::Text(QStringLiteral(" "))};
}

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

void DeleteAllBookmarks(Docx::DocxPackage &package)
{
    Docx::DocxBody &body = package.Body();
    // Innermost last: removing from the end keeps an outer control's text whole.
    std::vector<Docx::ContentControl> controls = body.Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        body.RemoveControl(it->id, true);
    body.RemoveAllBookmarks();
}

} // namespace WordPublisher
