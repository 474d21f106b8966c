// A reference's text is the text of the value it repeats as the file holds it,
// as a word processor's reference field shows its bookmark.
#include "wordpublisher/FieldPlacement.h"

#include "wordpublisher/FieldCodes.h"

#include "docx/DocxDocument.h"

#include "common/CxError.h"

namespace WordPublisher {

namespace {

// Reads the control again by its id, because rewriting its text moves its end and any copy taken
// before the change holds the old position. The fallback serves when the body no longer finds the
// control.
Docx::TextPosition EndOf(const Docx::DocxBody &body, int64_t control, const Docx::TextPosition &fallback)
{
    const std::optional<Docx::ContentControl> placed = body.Control(control);
    return placed ? placed->end : fallback;
}

} // namespace

QString BookmarkedValueText(const WorkingDocument &document, const QString &name)
{
    // A template wins over the table: even a name that has a value shows as "<NAME>" there.
    if (document.package.IsTemplate())
        return QStringLiteral("<") + name + QStringLiteral(">");
    if (document.values.Contains(name))
        return document.values.Value(name);
    return QStringLiteral("<Unavailable:") + name + QStringLiteral(">");
}

QString AsTheFileHoldsIt(const QString &value)
{
    QString text = Docx::XMLCharacters(value);
    // CR LF has to go first. Were lone CRs replaced before it, "a\r\nb" would become "a\n\nb", one
    // line break too many.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text;
}

Placement InsertField(WorkingDocument &document, const QString &name, const Docx::TextPosition &at,
                      bool appendSpace, bool plainInMenuvo)
{
    Docx::DocxBody &body = document.package.Body();
    Docx::TextPosition target = at;
    const std::vector<Docx::ContentControl> around = body.ControlsAt(at);
    if (!around.empty()) {
        const Docx::ContentControl &inner = around.back();
        // Only the innermost control counts as the value itself. A reference's tag is not the bare
        // name, so a caret inside one falls through and the field goes after it.
        if (inner.tag.compare(name, Qt::CaseInsensitive) == 0 && !(document.menuvo && plainInMenuvo)) {
            body.SetControlText(inner.id, BookmarkedValueText(document, name));
            return {-1, EndOf(body, inner.id, at)};
        }
        // Place after the outermost control that holds the caret, not inside it.
        target = around.front().end;
    }

    // Here the text comes straight from the table and no control is made, so later insertions of
    // the same name find nothing to refer to.
    if (document.menuvo && plainInMenuvo) {
        Docx::TextPosition caret = body.InsertText(target, document.values.Value(name));
        if (appendSpace)
            caret = body.InsertText(caret, QStringLiteral(" "));
        return {-1, caret};
    }

    const std::vector<Docx::ContentControl> existing = body.ControlsTagged(name);
    if (!existing.empty()) {
        Docx::TextPosition after = target;
        // The reference copies the text of the first control with this name, not the table's
        // value, so both show the same even when the table has changed since.
        const int64_t reference = body.InsertControl(target, RefTag(name), existing.front().text, &after);
        if (reference < 0)
            throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The caret is not in the document."));
        return {-1, after};
    }
    return InsertBookmarkedValue(document, name, target, appendSpace);
}

Placement InsertBookmarkedValue(WorkingDocument &document, const QString &name, const Docx::TextPosition &at,
                                bool appendSpace)
{
    Docx::DocxBody &body = document.package.Body();
    Docx::TextPosition after = at;
    const int64_t control = body.InsertControl(at, name, BookmarkedValueText(document, name), &after);
    // A negative id means the body took no control at this position; the error leaves before any
    // blank is added.
    if (control < 0)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The caret is not in the document."));
    if (appendSpace)
        after = body.InsertText(after, QStringLiteral(" "));
    return {control, after};
}

Placement InsertCellField(WorkingDocument &document, int cellFirstParagraph, const QString &name)
{
    // Passing false for plainInMenuvo keeps the Menuvo branch out, since a table's cells are later
    // found by the tags of their controls.
    return InsertField(document, name, Docx::TextPosition{cellFirstParagraph, 0}, true, false);
}

} // namespace WordPublisher
