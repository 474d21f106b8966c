// The property store of a document: every value a document holds, under a text
// key compared without regard to case, in the order the keys first came. It
// keeps Empty apart from Null only inside: a reader sees Null for a key never
// written (which the read then adds, so that the autosave file lists it) and
// for an empty value. Objects are shared, everything else is copied.
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"

#include <QString>
#include <cstdint>

class PropertyStore {
public:
    PropertyStore() : entries_(true) {}

    // The value under the key; a missing key is added with an empty value.
    Variant Get(const QString &key);
    // Stores a copy of the value (an object by reference), adding the key when new.
    void Set(const QString &key, const Variant &value);

    // Without adding the key (for readers that must not change the enumeration).
    bool Contains(const QString &key) const { return entries_.Contains(key); }
    Variant Peek(const QString &key) const;

    int Count() const { return entries_.Count(); }
    QString KeyAt(int position) const { return entries_.KeyAt(position); }
    // The stored value itself (Empty stays Empty), for the autosave writer.
    const Variant &ValueAt(int position) const { return entries_.At(position); }

    void Clear() { entries_.Clear(); }

private:
    KeyedCollection<Variant> entries_;
};

namespace DocumentKeys {

// The key of a built-in property id, 0 to 74. An id without a key (29, a
// negative id, one above 74) is an internal error: reported as an assertion,
// it gives the empty text.
QString PropertyKeyName(int32_t id);

constexpr int32_t LastPropertyId = 74;

} // namespace DocumentKeys
