// The ordered nutrient id set: a vector for order and positions; above a few
// dozen ids a hash from id to position for membership, rebuilt from the point of
// a removal.
#include "nutrients/model/NutList.h"

#include "common/CxError.h"

#include <algorithm>

NutList::NutList(std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids)
        Add(id);
}

bool NutList::Exists(int32_t id) const
{
    if (indexed())
        return positions_.contains(id);
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void NutList::Add(int32_t id)
{
    if (Exists(id))
        throw CxError(CxErr::DuplicateKey);
    ids_.push_back(id);
    if (!indexed())
        return;
    if (positions_.isEmpty())
        reindexFrom(0);
    else
        positions_.insert(id, ids_.size() - 1);
}

void NutList::Remove(int32_t id)
{
    size_t position = 0;
    if (indexed()) {
        auto it = positions_.constFind(id);
        if (it == positions_.constEnd())
            throw CxError(CxErr::InvalidProcedureCall);
        position = it.value();
        positions_.erase(it);
    } else {
        const auto it = std::find(ids_.begin(), ids_.end(), id);
        if (it == ids_.end())
            throw CxError(CxErr::InvalidProcedureCall);
        position = size_t(it - ids_.begin());
    }
    ids_.erase(ids_.begin() + std::ptrdiff_t(position));
    if (indexed())
        reindexFrom(position);
    else
        positions_.clear();
}

void NutList::RemoveAll()
{
    ids_.clear();
    positions_.clear();
}

int32_t NutList::NutId(int32_t position) const
{
    if (position < 0 || position >= count())
        throw CxError(CxErr::SubscriptOutOfRange);
    return ids_[size_t(position)];
}

void NutList::ANDMerge(const NutList &other)
{
    std::vector<int32_t> kept;
    kept.reserve(ids_.size());
    for (int32_t id : ids_)
        if (other.Exists(id))
            kept.push_back(id);
    if (kept.size() == ids_.size())
        return;
    ids_ = std::move(kept);
    positions_.clear();
    if (indexed())
        reindexFrom(0);
}

void NutList::ORMerge(const NutList &other)
{
    // Read the other's count once: merging a list with itself adds nothing.
    const std::vector<int32_t> others = other.ids_;
    for (int32_t id : others)
        if (!Exists(id))
            Add(id);
}

void NutList::reindexFrom(size_t position)
{
    for (size_t i = position; i < ids_.size(); ++i)
        positions_.insert(ids_[i], i);
}
