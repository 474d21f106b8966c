// An ordered set of nutrient ids: ids keep the order they were added in, each is
// held once, removing one closes the gap. Used for the nutrient collection's
// derived sets, label panels, characterising components and data-source coverage.
#pragma once

#include "common/Variant.h"

#include <QHash>
#include <cstdint>
#include <memory>
#include <vector>

class NutList : public CxObject {
public:
    NutList() = default;
    NutList(std::initializer_list<int32_t> ids); // adds each in order

    // Appends the id; an id already present raises 457 and changes nothing.
    void Add(int32_t id);
    // Removes the id; an absent id raises 5 and changes nothing.
    void Remove(int32_t id);
    void RemoveAll();
    int32_t count() const { return int32_t(ids_.size()); }
    bool Exists(int32_t id) const;
    // The id at a position from 0; outside 0 to count - 1 raises 9.
    int32_t NutId(int32_t position) const;

    // Keeps only the ids that the other list also holds, in their order.
    void ANDMerge(const NutList &other);
    // Appends the other list's ids that are missing, in the other list's order.
    void ORMerge(const NutList &other);

    const std::vector<int32_t> &Ids() const { return ids_; }
    friend bool operator==(const NutList &a, const NutList &b) { return a.ids_ == b.ids_; }

private:
    // Short lists (most: the ids a computed value was read from) are searched
    // in order; longer ones keep an index.
    static constexpr size_t IndexedAbove = 32;
    bool indexed() const { return ids_.size() > IndexedAbove; }
    void reindexFrom(size_t position);

    std::vector<int32_t> ids_;
    QHash<int32_t, size_t> positions_; // id -> position in ids_, while indexed()
};

using NutListRef = std::shared_ptr<NutList>;
