// The field-value table's one rule of its own: no empty value is stored.
#include "wordpublisher/FieldValueTable.h"

namespace WordPublisher {

void FieldValueTable::SetFieldValue(const QString &name, const QString &value)
{
    // A bookmark over empty text cannot be found again, so a value always holds
    // at least one character.
    const QString stored = value.isEmpty() ? QStringLiteral(" ") : value;
    if (values_.Contains(name))
        values_.Item(name) = stored;
    else
        values_.Add(name, stored);
}

} // namespace WordPublisher
