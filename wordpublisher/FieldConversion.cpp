// Fields are replaced from the last to the first so that the indexes of the
// fields still to come stay valid; which occurrence becomes the value is
// decided first, in document order.
#include "wordpublisher/FieldConversion.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/PublishedVariables.h"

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
    // Each pass mends the first orphan; the list is read afresh after a change.
    for (;;) {
        bool mended = false;
        for (const Docx::ContentControl &control : body.Controls()) {
            const QString name = RefTagName(control.tag);
            if (name.isEmpty() || !body.ControlsTagged(name).empty())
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
    for (const Docx::ContentControl &control : body.Controls()) {
        const QString name = RefTagName(control.tag);
        if (name.isEmpty())
            continue;
        const std::vector<Docx::ContentControl> values = body.ControlsTagged(name);
        if (!values.empty() && values.front().text != control.text)
            body.SetControlText(control.id, values.front().text);
    }
}

} // namespace WordPublisher
