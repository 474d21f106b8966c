// Field codes are read by words, not by fixed offsets: a file written by
// another word processor spaces its codes its own way.
#include "wordpublisher/FieldCodes.h"

namespace WordPublisher {

namespace {
// Functions, not namespace-scope texts: tags are made during static start-up too.
QString RefTagPrefix()
{
    return QStringLiteral("REF ");
}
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
    return FieldCodeName(field.code, QStringLiteral("DOCVARIABLE"));
}

QString RefFieldBookmarkName(const Docx::Field &field)
{
    return FieldCodeName(field.code, QStringLiteral("REF"));
}

bool IsDocVariableFieldFor(const Docx::Field &field, const QString &name)
{
    return !name.isEmpty() && DocVariableFieldName(field).compare(name, Qt::CaseInsensitive) == 0;
}

QString RefTag(const QString &name)
{
    return RefTagPrefix() + name;
}

QString RefTagName(const QString &tag)
{
    if (!tag.startsWith(RefTagPrefix(), Qt::CaseInsensitive))
        return {};
    return tag.mid(RefTagPrefix().size()).trimmed();
}

} // namespace WordPublisher
