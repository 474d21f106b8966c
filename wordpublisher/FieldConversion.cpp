// Fields are replaced from the last to the first so that the indexes of the
// fields still to come stay valid; which occurrence becomes the value is
// decided first, in document order.
#include "wordpublisher/FieldConversion.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/PublishedMarks.h"
#include "wordpublisher/PublishedVariables.h"

#include <QHash>
#include <QSet>

namespace WordPublisher {

int ConvertFields(WorkingDocument &document)
{
    Docx::DocxBody &body = document.package.Body();
    const std::vector<Docx::Field> fields = body.Fields();

    struct Conversion {
        int index;
        QString name;
        bool isValue; // the first occurrence of a name not yet in the document
    };
    std::vector<Conversion> conversions;
    QSet<QString> placed;
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[i].depth != 0)
            continue;
        const QString name = CleanVariableName(DocVariableFieldName(fields[i]));
        if (name.isEmpty())
            continue;
        const QString key = name.toUpper();
        const bool isValue = !placed.contains(key) && body.ControlsTagged(name).empty();
        placed.insert(key);
        conversions.push_back({i, name, isValue});
    }

    int converted = 0;
    for (auto it = conversions.rbegin(); it != conversions.rend(); ++it) {
        const QString text = BookmarkedValueText(document, it->name);
        if (document.menuvo) {
            if (!body.ReplaceFieldWithText(it->index, text + QStringLiteral(" ")))
                continue;
        } else if (it->isValue) {
            const int64_t control = body.ReplaceFieldWithControl(it->index, it->name, text);
            if (control < 0)
                continue;
            if (const std::optional<Docx::ContentControl> value = body.Control(control))
                body.InsertText(value->end, QStringLiteral(" "));
        } else {
            // The value's text is the text the first occurrence gets, or the
            // text of the value already in the document.
            const std::vector<Docx::ContentControl> existing = body.ControlsTagged(it->name);
            const QString shown = existing.empty() ? text : existing.front().text;
            if (body.ReplaceFieldWithControl(it->index, RefTag(it->name), shown) < 0)
                continue;
        }
        ++converted;
    }
    PruneDocumentVariables(document.package);
    return converted;
}

int RepairRefFields(WorkingDocument &document)
{
    Docx::DocxBody &body = document.package.Body();
    int repaired = 0;
    // A bookmark the file keeps is its name's place even where it could not
    // become a value: a reference to it is left, so the place is not lost.
    QSet<QString> kept;
    for (const QString &name : PlacesWithoutValue(document.package))
        kept.insert(name.toUpper());
    // Each pass mends the first orphan; the controls are read afresh after a
    // change, and a pass that finds none ends the repair.
    for (;;) {
        const std::vector<Docx::ContentControl> controls = body.Controls();
        QSet<QString> valueTags = kept;
        for (const Docx::ContentControl &control : controls)
            if (RefTagName(control.tag).isEmpty())
                valueTags.insert(control.tag.toUpper());
        bool mended = false;
        for (const Docx::ContentControl &control : controls) {
            const QString name = RefTagName(control.tag);
            if (name.isEmpty() || valueTags.contains(name.toUpper()))
                continue;
            const Docx::TextPosition at = control.start;
            if (!body.RemoveControl(control.id, false))
                continue;
            InsertField(document, name, at, true, true);
            ++repaired;
            mended = true;
            break;
        }
        if (!mended)
            break;
    }
    UpdateReferences(body);
    return repaired;
}

void UpdateReferences(Docx::DocxBody &body)
{
    // A reference's new text never changes a value's, so the values' texts
    // are read once.
    const std::vector<Docx::ContentControl> controls = body.Controls();
    QHash<QString, QString> valueTexts;
    for (const Docx::ContentControl &control : controls)
        if (RefTagName(control.tag).isEmpty() && !control.tag.isEmpty() && !valueTexts.contains(control.tag.toUpper()))
            valueTexts.insert(control.tag.toUpper(), control.text);
    std::vector<std::pair<int64_t, QString>> texts;
    for (const Docx::ContentControl &control : controls) {
        const QString name = RefTagName(control.tag);
        if (name.isEmpty())
            continue;
        const auto value = valueTexts.constFind(name.toUpper());
        if (value != valueTexts.constEnd() && *value != control.text)
            texts.emplace_back(control.id, *value);
    }
    if (!texts.empty())
        body.SetControlTexts(texts);
}

} // namespace WordPublisher
