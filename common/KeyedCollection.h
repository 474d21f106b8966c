// An ordered collection with optional text keys, the runtime's Collection: items
// keep the order they were added in, a key may be compared without regard to case,
// a key given twice is refused, and items may be removed while the collection is
// being walked.
#pragma once

#include "common/CxError.h"

#include <QHash>
#include <QString>
#include <list>
#include <optional>

template <class T>
class KeyedCollection {
public:
    explicit KeyedCollection(bool caseInsensitiveKeys = true) : caseInsensitive_(caseInsensitiveKeys) {}

    KeyedCollection(const KeyedCollection &other) : caseInsensitive_(other.caseInsensitive_)
    {
        for (const Entry &e : other.entries_)
            if (!e.removed)
                append(e.key, e.value);
    }
    KeyedCollection &operator=(const KeyedCollection &other)
    {
        if (this != &other) {
            KeyedCollection copy(other);
            swap(copy);
        }
        return *this;
    }
    KeyedCollection(KeyedCollection &&) noexcept = default;
    KeyedCollection &operator=(KeyedCollection &&) noexcept = default;

    bool CaseInsensitiveKeys() const { return caseInsensitive_; }
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    // Adds at the end. A key already present raises 457 and adds nothing.
    void Add(const QString &key, T value)
    {
        if (index_.contains(norm(key)))
            throw CxError(CxErr::DuplicateKey);
        append(key, std::move(value));
    }
    // Adds at the end without a key.
    void Add(T value) { append(std::nullopt, std::move(value)); }

    bool Contains(const QString &key) const { return index_.contains(norm(key)); }

    // The item of a key; a missing key raises 5.
    T &Item(const QString &key) { return find(key)->value; }
    const T &Item(const QString &key) const { return const_cast<KeyedCollection *>(this)->find(key)->value; }

    // The item of a key, or the fallback when the key is missing.
    T Value(const QString &key, const T &fallback = T()) const
    {
        auto it = index_.constFind(norm(key));
        return it == index_.constEnd() ? fallback : it.value()->value;
    }

    // Items by position, 0 first; a position out of range raises 9.
    T &At(int position) { return entryAt(position).value; }
    const T &At(int position) const { return const_cast<KeyedCollection *>(this)->entryAt(position).value; }
    QString KeyAt(int position) const
    {
        const auto &e = const_cast<KeyedCollection *>(this)->entryAt(position);
        return e.key.value_or(QString());
    }

    // Removes the item of a key; a missing key raises 5. Safe while walking.
    void Remove(const QString &key)
    {
        auto it = find(key);
        erase(it);
    }
    void RemoveAt(int position)
    {
        auto it = entries_.begin();
        for (int i = 0; it != entries_.end(); ++it) {
            if (it->removed)
                continue;
            if (i++ == position) {
                erase(it);
                return;
            }
        }
        throw CxError(CxErr::SubscriptOutOfRange);
    }

    void Clear()
    {
        for (auto it = entries_.begin(); it != entries_.end();) {
            auto next = std::next(it);
            if (!it->removed)
                erase(it);
            it = next;
        }
    }

    // Calls f(key, value) for each item in order; f may remove any item (the
    // current one too) and may add items, which the walk then reaches.
    template <class F>
    void ForEach(F &&f)
    {
        ++walking_;
        try {
            for (auto it = entries_.begin(); it != entries_.end(); ++it)
                if (!it->removed)
                    f(it->key.value_or(QString()), it->value);
        } catch (...) {
            endWalk();
            throw;
        }
        endWalk();
    }
    template <class F>
    void ForEach(F &&f) const
    {
        const_cast<KeyedCollection *>(this)->ForEach([&](const QString &k, T &v) { f(k, static_cast<const T &>(v)); });
    }

    QStringList Keys() const
    {
        QStringList keys;
        for (const Entry &e : entries_)
            if (!e.removed)
                keys << e.key.value_or(QString());
        return keys;
    }

    void swap(KeyedCollection &other) noexcept
    {
        std::swap(caseInsensitive_, other.caseInsensitive_);
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        std::swap(count_, other.count_);
        std::swap(walking_, other.walking_);
    }

private:
    struct Entry {
        std::optional<QString> key;
        T value;
        bool removed = false;
    };
    using Iter = typename std::list<Entry>::iterator;

    QString norm(const QString &key) const { return caseInsensitive_ ? key.toCaseFolded() : key; }

    void append(const std::optional<QString> &key, T value)
    {
        entries_.push_back(Entry{key, std::move(value), false});
        if (key)
            index_.insert(norm(*key), std::prev(entries_.end()));
        ++count_;
    }

    Iter find(const QString &key)
    {
        auto it = index_.find(norm(key));
        if (it == index_.end())
            throw CxError(CxErr::InvalidProcedureCall);
        return it.value();
    }

    Entry &entryAt(int position)
    {
        if (position >= 0 && position < count_) {
            int i = 0;
            for (Entry &e : entries_) {
                if (e.removed)
                    continue;
                if (i++ == position)
                    return e;
            }
        }
        throw CxError(CxErr::SubscriptOutOfRange);
    }

    void erase(Iter it)
    {
        if (it->key)
            index_.remove(norm(*it->key));
        --count_;
        if (walking_)
            it->removed = true; // unlinked when the walk ends
        else
            entries_.erase(it);
    }

    void endWalk()
    {
        if (--walking_ == 0)
            entries_.remove_if([](const Entry &e) { return e.removed; });
    }

    bool caseInsensitive_;
    std::list<Entry> entries_;
    QHash<QString, Iter> index_;
    int count_ = 0;
    int walking_ = 0;
};
