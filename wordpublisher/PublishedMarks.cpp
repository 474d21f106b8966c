// Marks are read from the last field to the first, so the indexes of those
// still to come stay valid, and bookmarks by name, since every change reads
// the body afresh.
#include "wordpublisher/PublishedMarks.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/Graphs.h"

#include <QRegularExpression>
#include <QSet>

namespace WordPublisher {

namespace {

QString RefFieldCode(const QString &name)
{
    return QStringLiteral(" REF ") + name + QStringLiteral(" \\h ");
}

} // namespace

bool IsPublishedName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

int ReadPublishedMarks(Docx::DocxPackage &package)
{
    Docx::DocxBody &body = package.Body();
    int found = 0;
    const std::vector<Docx::Field> fields = body.Fields();
    for (int i = int(fields.size()) - 1; i >= 0; --i) {
        const Docx::Field &field = fields[size_t(i)];
        const QString name = RefFieldBookmarkName(field);
        if (field.depth != 0 || !IsPublishedName(name))
            continue;
        if (body.ReplaceFieldWithControl(i, RefTag(name), field.result) >= 0)
            ++found;
    }

    QStringList names;
    QSet<QString> seen;
    for (const Docx::Bookmark &bookmark : body.Bookmarks())
        if (IsPublishedName(bookmark.name) && !seen.contains(bookmark.name.toUpper())) {
            seen.insert(bookmark.name.toUpper());
            names << bookmark.name;
        }
    for (const QString &name : names) {
        std::optional<Docx::Bookmark> mark;
        for (const Docx::Bookmark &bookmark : body.Bookmarks())
            if (bookmark.name.compare(name, Qt::CaseInsensitive) == 0) {
                mark = bookmark;
                break;
            }
        if (!mark)
            continue;
        // The control that spans the bookmark's text: one tagged with the name
        // first, else the innermost other; the bookmark names it either way.
        std::optional<Docx::ContentControl> spanning;
        for (const Docx::ContentControl &control : body.Controls()) {
            if (control.start != mark->start || control.end != mark->end || !RefTagName(control.tag).isEmpty())
                continue;
            if (!spanning || control.tag.compare(name, Qt::CaseInsensitive) == 0 ||
                spanning->tag.compare(name, Qt::CaseInsensitive) != 0)
                spanning = control;
        }
        if (spanning) {
            if (spanning->tag != name)
                body.SetControlTag(spanning->id, name);
            ++found;
        } else if (body.WrapBookmark(name, name) >= 0) {
            ++found;
        }
    }
    return found;
}

void WritePublishedMarks(Docx::DocxPackage &package)
{
    Docx::DocxBody &body = package.Body();
    // A bookmark round a control that now holds another name (a row renamed
    // when its table grew) marks nothing any more.
    QSet<QString> valueNames;
    for (const Docx::ContentControl &control : body.Controls())
        if (IsPublishedName(control.tag))
            valueNames.insert(control.tag.toUpper());
    for (const Docx::Bookmark &bookmark : body.Bookmarks()) {
        if (!IsPublishedName(bookmark.name) || valueNames.contains(bookmark.name.toUpper()))
            continue;
        for (const Docx::ContentControl &control : body.Controls())
            if (control.start == bookmark.start && control.end == bookmark.end) {
                body.RemoveBookmark(bookmark.name);
                break;
            }
    }
    QSet<QString> marked;
    for (const Docx::ContentControl &control : body.Controls()) {
        const QString referred = RefTagName(control.tag);
        if (!referred.isEmpty()) {
            body.ReplaceControlWithField(control.id, RefFieldCode(referred));
            continue;
        }
        if (!IsPublishedName(control.tag) || marked.contains(control.tag.toUpper()))
            continue;
        marked.insert(control.tag.toUpper());
        body.MarkControl(control.id, control.tag);
    }
}

bool HoldsPublishedNames(const Docx::DocxPackage &package)
{
    for (const Docx::ContentControl &control : package.Body().Controls())
        if (!RefTagName(control.tag).isEmpty() || IsPublishedName(control.tag))
            return true;
    for (const Docx::Drawing &drawing : Docx::Drawings(package))
        if (!GraphKindOfDrawing(package, drawing).isEmpty())
            return true;
    return false;
}

} // namespace WordPublisher
