// The contribution list of a composition: the compositions added or copied into it,
// held by reference in the order they came, so that the lists form the tree of how
// a total was made. It records only while the Food/Ingredient Tree window is shown
// or contributions are always wanted (GenAnalyserDataOn).
#pragma once

#include "nutrients/composition/Composition.h"

#include <vector>

class XList {
public:
    // A new, empty list (the entries' holders keep them).
    void Reset() { items_.clear(); }
    // Records the composition itself, under the key equal to the count so far.
    void Add(const CompositionRef &composition);
    // The same for the composition that holds this list, directly or through its
    // ingredient list (a composition added to itself): recorded without keeping it
    // alive, since the list lives only as long as that composition; a reference that
    // kept it alive would keep both in memory for ever.
    void AddHolder(const CompositionRef &composition);
    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    // The contribution at a position from 0; outside 0 to count - 1 raises 9.
    CompositionRef Item(int32_t position) const;
    ::NutVal NutVal(int32_t position, int32_t id) const;
    // The sum over every contribution of its value of the id, from a known 0.
    ::NutVal Total(int32_t id) const;
    // Scales every contribution in place by the factor (through 1 / factor).
    void Mult(::NutVal factor);

private:
    struct Entry {
        CompositionRef contribution;
        std::weak_ptr<Composition> holder;
        CompositionRef get() const { return contribution ? contribution : holder.lock(); }
    };
    std::vector<Entry> items_;
};
