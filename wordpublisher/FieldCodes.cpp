// Field codes are read by words, not by fixed offsets: a file written by
// another word processor spaces its codes its own way.
#include "wordpublisher/FieldCodes.h"

namespace WordPublisher {

namespace {
const QString kDocVariable = QStringLiteral("DOCVARIABLE");
const QString kRef = QStringLiteral("REF");
const QString kRefTagPrefix = QStringLiteral("REF ");
} // namespace

QString FieldCodeName(const QString &code, const QString &keyword)
{
    const QString trimmed = code.trimmed();
    if (!trimmed.startsWith(keyword, Qt::CaseInsensitive))
        return {};
    QString rest = trimmed.mid(keyword.size());
    if (!rest.isEmpty() && !rest.front().isSpace())
        return {}; // a longer keyword ("REFERENCE")
    rest = rest.trimmed();
    if (rest.startsWith(u'"')) {
        const qsizetype close = rest.indexOf(u'"', 1);
        return (close < 0 ? rest.mid(1) : rest.mid(1, close - 1)).trimmed();
    }
    qsizetype end = 0;
    while (end < rest.size() && !rest.at(end).isSpace())
        ++end;
    const QString name = rest.left(end);
    return name.startsWith(u'\\') ? QString() : name; // a switch is no name
}

QString DocVariableFieldName(const Docx::Field &field)
{
    return FieldCodeName(field.code, kDocVariable);
}

QString RefFieldBookmarkName(const Docx::Field &field)
{
    return FieldCodeName(field.code, kRef);
}

bool IsDocVariableFieldFor(const Docx::Field &field, const QString &name)
{
    return !name.isEmpty() && DocVariableFieldName(field).compare(name, Qt::CaseInsensitive) == 0;
}

QString RefTag(const QString &name)
{
    return kRefTagPrefix + name;
}

QString RefTagName(const QString &tag)
{
    if (!tag.startsWith(kRefTagPrefix, Qt::CaseInsensitive))
        return {};
    return tag.mid(kRefTagPrefix.size()).trimmed();
}

} // namespace WordPublisher
