// Marks are read from the last field to the first, so the indexes of those
// still to come stay valid, and bookmarks by name, since every change reads
// the body afresh.
#include "wordpublisher/PublishedMarks.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/Graphs.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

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
    std::vector<Docx::DocxBody::FieldReplacement> references;
    const std::vector<Docx::Field> fields = body.Fields();
    for (int i = 0; i < int(fields.size()); ++i) {
        const Docx::Field &field = fields[size_t(i)];
        const QString name = RefFieldBookmarkName(field);
        if (field.depth == 0 && IsPublishedName(name))
            references.push_back({i, RefTag(name), field.result});
    }
    int found = 0;
    if (!references.empty())
        for (const int64_t id : body.ReplaceFieldsWithControls(references))
            found += id >= 0 ? 1 : 0;

    // Tags and wraps change no text, so the places read once hold throughout.
    const std::vector<Docx::ContentControl> controls = body.Controls();
    std::vector<std::pair<int64_t, QString>> tags;
    std::vector<std::pair<QString, QString>> wraps;
    QSet<QString> seen;
    for (const Docx::Bookmark &mark : body.Bookmarks()) {
        if (!IsPublishedName(mark.name) || seen.contains(mark.name.toUpper()))
            continue;
        seen.insert(mark.name.toUpper());
        // The control that spans the bookmark's text: one tagged with the
        // name first, else the innermost other; the bookmark names it.
        const Docx::ContentControl *spanning = nullptr;
        for (const Docx::ContentControl &control : controls) {
            if (control.start != mark.start || control.end != mark.end || !RefTagName(control.tag).isEmpty())
                continue;
            if (!spanning || control.tag.compare(mark.name, Qt::CaseInsensitive) == 0 ||
                spanning->tag.compare(mark.name, Qt::CaseInsensitive) != 0)
                spanning = &control;
        }
        if (!spanning) {
            wraps.emplace_back(mark.name, mark.name);
            continue;
        }
        if (spanning->tag != mark.name)
            tags.emplace_back(spanning->id, mark.name);
        ++found;
    }
    if (!tags.empty())
        body.SetControlTags(tags);
    if (!wraps.empty())
        for (const int64_t id : body.WrapBookmarks(wraps))
            found += id >= 0 ? 1 : 0;
    return found;
}

void WritePublishedMarks(Docx::DocxPackage &package)
{
    Docx::DocxBody &body = package.Body();
    // A bookmark round a control that now holds another name (a row renamed
    // when its table grew) marks nothing any more.
    const std::vector<Docx::ContentControl> controls = body.Controls();
    QSet<QString> valueNames;
    for (const Docx::ContentControl &control : controls)
        if (IsPublishedName(control.tag))
            valueNames.insert(control.tag.toUpper());
    for (const Docx::Bookmark &bookmark : body.Bookmarks()) {
        if (!IsPublishedName(bookmark.name) || valueNames.contains(bookmark.name.toUpper()))
            continue;
        for (const Docx::ContentControl &control : controls)
            if (control.start == bookmark.start && control.end == bookmark.end) {
                body.RemoveBookmark(bookmark.name);
                break;
            }
    }
    std::vector<std::pair<int64_t, QString>> references, marks;
    QSet<QString> marked;
    for (const Docx::ContentControl &control : controls) {
        const QString referred = RefTagName(control.tag);
        if (!referred.isEmpty()) {
            references.emplace_back(control.id, RefFieldCode(referred));
            continue;
        }
        if (!IsPublishedName(control.tag) || marked.contains(control.tag.toUpper()))
            continue;
        marked.insert(control.tag.toUpper());
        marks.emplace_back(control.id, control.tag);
    }
    if (!references.empty())
        body.ReplaceControlsWithFields(references);
    if (!marks.empty())
        body.MarkControls(marks);
}

QStringList PlacesWithoutValue(const Docx::DocxPackage &package)
{
    const std::vector<Docx::ContentControl> controls = package.Body().Controls();
    QSet<QString> valued;
    for (const Docx::ContentControl &control : controls)
        if (IsPublishedName(control.tag))
            valued.insert(control.tag.toUpper());
    QStringList places;
    for (const Docx::Bookmark &mark : package.Body().Bookmarks()) {
        if (!IsPublishedName(mark.name) || valued.contains(mark.name.toUpper()))
            continue;
        // A bookmark round a control marks it, whatever it is named now (a
        // row renamed), and is written again from the control.
        if (std::any_of(controls.begin(), controls.end(), [&](const Docx::ContentControl &control) {
                return control.start == mark.start && control.end == mark.end;
            }))
            continue;
        valued.insert(mark.name.toUpper());
        places << mark.name;
    }
    return places;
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
