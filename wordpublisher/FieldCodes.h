// What a field's code names: the variable a DOCVARIABLE field shows and the
// bookmark a REF field shows, as word processors store their codes (a leading
// blank or not, the keyword in any case, a quoted name, switches after it).
// A reference placed by the publisher is a content control tagged "REF " and
// the name of the value it repeats.
#pragma once

#include "docx/DocxPackage.h"

#include <QString>

namespace WordPublisher {

// The name a field of that keyword shows: the first word after the keyword
// (a quoted name without its quotes); "" for a field of another keyword or
// one that names nothing.
QString FieldCodeName(const QString &code, const QString &keyword);
// The variable of a DOCVARIABLE field; "" for any other field.
QString DocVariableFieldName(const Docx::Field &field);
// The bookmark of a REF field; "" for any other field.
QString RefFieldBookmarkName(const Docx::Field &field);
// Whether the field is a DOCVARIABLE field for that variable (any case).
bool IsDocVariableFieldFor(const Docx::Field &field, const QString &name);

// The tag of a reference to the named value, and the value a tag refers to
// ("" when the tag is no reference's).
QString RefTag(const QString &name);
QString RefTagName(const QString &tag);

} // namespace WordPublisher
