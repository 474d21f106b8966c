// The field-value table of a published document: every value the document's
// field codes stand for, under its name, in the order it was stored. Names
// compare without regard to case, as the names of bookmarks and variables do.
// An empty value is never held: a single blank stands in its place.
#pragma once

#include "common/KeyedCollection.h"

#include <QString>

namespace WordPublisher {

class FieldValueTable {
public:
    FieldValueTable() : values_(true) {}

    // Adds the entry or replaces its value; an empty value is stored as " ".
    void SetFieldValue(const QString &name, const QString &value);

    bool Contains(const QString &name) const { return values_.Contains(name); }
    // The value of the name; empty when the table has no such entry (a stored
    // value is never empty, so empty always means missing).
    QString Value(const QString &name) const { return values_.Value(name); }

    int Count() const { return values_.Count(); }
    bool IsEmpty() const { return values_.IsEmpty(); }
    // Entries by position, 0 first, in the order they were first stored.
    QString NameAt(int position) const { return values_.KeyAt(position); }
    QString ValueAt(int position) const { return values_.At(position); }

    void Clear() { values_.Clear(); }

private:
    KeyedCollection<QString> values_;
};

} // namespace WordPublisher
