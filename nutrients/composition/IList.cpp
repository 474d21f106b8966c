// The ingredient list: its keys, totals, order, and the adding operations that the
// composition arithmetic calls.
#include "nutrients/composition/IList.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/XList.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>

using namespace CalcFunctions;

// Keeps a composition's ingredients in a vector under folded keys and adds, merges, finds, sorts
// and scales them. Add and MergeC both end in AddC, which stores a copy of what it is offered or
// sums that copy into the entry with the same key. Lookups scan short lists and rely on index_ for
// longer ones, so code that moves entries must call reindex afterwards. The counter changes_ lets
// MergeC tell whether ingredients it scaled earlier are still as it left them.
void IList::Reset()
{
    entries_.clear();
    index_.clear();
    declarationName_.clear();
    declarationGroup_.clear();
    additiveCode_.clear();
    lt5_.clear();
    ge5_.clear();
    reconstitutionRatio_ = 0;
    keyCached_ = false;
    ++changes_;
}

void IList::cacheKey() const
{
    if (keyCached_)
        return;
    // Example: name Soup, GE5 "Peas" and LT5 "-" give Soup::Peas::, since the second separator is
    // written even when LT5 is left out.
    const bool withLT5 = !lt5_.isEmpty() && lt5_ != QLatin1String("-");
    QString k;
    k.reserve(declarationName_.size() + ge5_.size() + 4 + (withLT5 ? lt5_.size() : 0));
    k += declarationName_;
    k += QLatin1String("::");
    k += ge5_;
    k += QLatin1String("::");
    if (withLT5)
        k += lt5_;
    foldedKey_ = fold(k);
    key_ = std::move(k);
    keyCached_ = true;
}

const QString &IList::key() const
{
    cacheKey();
    return key_;
}

const QString &IList::foldedKey() const
{
    cacheKey();
    return foldedKey_;
}

void IList::CopyDeclarationFrom(const IList &other)
{
    ingredientType_ = other.ingredientType_;
    declarationName_ = other.declarationName_;
    declarationGroup_ = other.declarationGroup_;
    ge5_ = other.ge5_;
    lt5_ = other.lt5_;
    additiveCode_ = other.additiveCode_;
    reconstitutionRatio_ = other.reconstitutionRatio_;
    // The cached key strings travel with their flag, so the state of the other list's cache holds
    // here too; the entries and index_ are left alone.
    key_ = other.key_;
    foldedKey_ = other.foldedKey_;
    keyCached_ = other.keyCached_;
    ++changes_;
}

IListRef IList::Duplicate() const
{
    auto copy = std::make_shared<IList>();
    copy->CopyDeclarationFrom(*this);
    copy->entries_.reserve(entries_.size());
    for (const Entry &e : entries_)
        copy->entries_.push_back(Entry{e.key, e.folded, e.composition ? e.composition->Duplicate() : nullptr});
    // Entries are copied in order, so the positions in index_ fit the copy. The scaling record is
    // not copied, so a first merge of the copy scales afresh.
    copy->index_ = index_;
    return copy;
}

// ---- Adding

void IList::Add(const QString &declarationName, const QString &declarationGroup, std::span<const NutVal> values,
                NutVal)
{
    if (!GenISDataOn)
        return;
    auto c = std::make_shared<Composition>();
    c->SetLabel(declarationName + QLatin1String("++"));
    c->Copy2(values);
    c->IList()->SetDeclarationGroup(declarationGroup);
    c->IList()->SetDeclarationName(declarationName);
    AddC(c);
}

void IList::AddC(const CompositionRef &ingredient)
{
    if (!ingredient || ingredient->Nutrient(0) == 0)
        return;
    ingredient->prepareLists();
    auto n = std::make_shared<Composition>();
    // A composition offered to its own list holds the copy made of it.
    n->copyFrom(ingredient, ingredient->ilist_.get() == this);
    // The key is built once on the offered list and shared with the copy's.
    ingredient->ilist_->cacheKey();
    const ::IList &declared = *n->ilist_;
    n->ilist_->CopyDeclarationFrom(*ingredient->ilist_);
    const QString &folded = declared.foldedKey();
    const int32_t position = positionOf(folded);
    ++changes_;
    if (position >= 0) {
        // Keys match without regard to case, so Salt followed by SALT leaves one entry, still
        // keyed under Salt, holding the sum.
        entries_[size_t(position)].composition->Add(n, true);
        return;
    }
    entries_.push_back(Entry{declared.key(), folded, n});
    // The ninth entry is the first to need index_, so it is built for all nine at once; from the
    // tenth on, one insert per entry keeps it current.
    if (entries_.size() == LinearSearchLimit + 1)
        reindex();
    else if (entries_.size() > LinearSearchLimit)
        index_.insert(folded, static_cast<int32_t>(entries_.size() - 1));
}

void IList::MergeC(const CompositionRef &composition)
{
    if (!GenISDataOn || !composition)
        return;
    const IListRef theirs = composition->IList();
    const NutVal weight = composition->Weight();
    if (weight == 0 || !theirs || theirs->count() == 0)
        return;
    const uint32_t weightBits = std::bit_cast<uint32_t>(float(weight));
    // Ingredients a merge scaled to this very weight, unchanged since, are what
    // merging a fresh calculation of them would make; scaling them again by a
    // factor that only rounds to 1 would move their low bits on every pass.
    const bool scaledAlready =
        theirs.get() != this && theirs->scaledAt_ == theirs->changes_ && theirs->scaledWeightBits_ == weightBits;
    // Example: a composition weighing 50 whose ingredients total 200 gives 0.25, so ingredients of
    // 120 and 80 become 30 and 20.
    const NutVal factor = scaledAlready ? NutVal(1) : DivNutVal(weight, theirs->Total(0));
    // A snapshot: merging a composition into its own list must not walk the entries
    // it adds.
    QVarLengthArray<CompositionRef, LinearSearchLimit> ingredients;
    ingredients.reserve(qsizetype(theirs->entries_.size()));
    for (const Entry &e : theirs->entries_)
        ingredients.push_back(e.composition);
    const bool knownFactor = IsKnownNutVal(factor);
    for (const CompositionRef &x : ingredients) {
        if (!x)
            continue;
        if (scaledAlready) {
            AddC(x);
        } else if (knownFactor) {
            // Normalises the source too: its ingredients now add up to its weight.
            x->Mult(factor);
            AddC(x);
        } else {
            // An unknown factor would wipe out the source's own ingredients; only
            // what this list receives is scaled.
            const CompositionRef scaled = x->Duplicate();
            scaled->Mult(factor);
            AddC(scaled);
        }
    }
    if (knownFactor && !scaledAlready && theirs.get() != this) {
        // Recorded only once the loop has scaled everything. A later change counted on the source,
        // even a call to Item, moves changes_ past this value and makes the next merge scale
        // again.
        theirs->scaledAt_ = theirs->changes_;
        theirs->scaledWeightBits_ = weightBits;
    }
}

// ---- Reading

bool IList::Exists2(const QString &key) const { return positionOf(fold(key)) >= 0; }

int32_t IList::positionOf(const QString &folded) const
{
    // At eight entries or fewer index_ is kept empty, so it must not be asked then.
    if (entries_.size() > LinearSearchLimit)
        return index_.value(folded, -1);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].folded == folded)
            return static_cast<int32_t>(i);
    return -1;
}

const IList::Entry &IList::entryAt(int32_t position) const
{
    if (position < 0 || position >= count())
        throw CxError(CxErr::SubscriptOutOfRange);
    return entries_[size_t(position)];
}

CompositionRef IList::Item(int32_t position) const
{
    const Entry &e = entryAt(position);
    // The position is already checked, so a bad one raises even while GenISDataOn is off. Changing
    // the composition returned here leaves the list as it was.
    if (!GenISDataOn)
        return std::make_shared<Composition>();
    ++changes_;
    return e.composition;
}

// Unlike Item, this and the two readers below neither look at GenISDataOn nor count a change in
// this list.
QString IList::iname(int32_t position) const { return entryAt(position).composition->IList()->DeclarationName(); }

QString IList::IGroup(int32_t position) const { return entryAt(position).composition->IList()->DeclarationGroup(); }

NutVal IList::iNutVal(int32_t position, int32_t id) const { return entryAt(position).composition->Nutrient(id); }

NutVal IList::Total(int32_t id) const
{
    NutVal sum = 0;
    for (const Entry &e : entries_)
        sum = AddNutVal(sum, e.composition->Nutrient(id));
    return sum;
}

void IList::SortOn(int32_t id)
{
    if (entries_.size() < 2)
        return;
    std::vector<std::pair<float, Entry>> keyed;
    keyed.reserve(entries_.size());
    // The magnitude is worked out once per entry, before the move empties it. Values 5, 20, 5 come
    // out as 20, 5, 5 with the two fives in their old order.
    for (Entry &e : entries_)
        keyed.emplace_back(NutValMagnitude(e.composition->Nutrient(id)), std::move(e));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        entries_[i] = std::move(keyed[i].second);
    ++changes_;
    reindex();
}

void IList::Remove(const QString &key)
{
    // The key is resolved before the erase because a caller may pass a reference to the entry's
    // own key, as ApplyGroupingTransformFor does; it must not be read afterwards.
    const int32_t position = positionOf(fold(key));
    if (position < 0)
        return;
    entries_.erase(entries_.begin() + position);
    ++changes_;
    // Entries behind the gap moved down by one, so stored positions are stale; going from nine
    // entries to eight empties index_ instead.
    reindex();
}

void IList::SetItem(int32_t position, const CompositionRef &composition)
{
    entryAt(position);
    // The key is not rebuilt from the new composition, so lookups and AddC go on matching the old
    // one.
    entries_[size_t(position)].composition = composition;
    ++changes_;
}

bool IList::Exists(const QString &name) const { return Exists2(BaseName(name)); }

QString IList::xIIsGroup(int32_t position) const
{
    return entryAt(position).composition->IList()->IsGroup() ? QStringLiteral("True") : QStringLiteral("False");
}

void IList::Mult(NutVal factor)
{
    if (!GenISDataOn)
        return;
    // Scaling is done as a division by the reciprocal: a factor of 0.5 becomes Div(2) on each
    // ingredient.
    const NutVal inverse = DivNutVal(1, factor);
    for (const Entry &e : entries_)
        e.composition->Div(inverse);
    ++changes_;
}

void IList::reindex()
{
    index_.clear();
    if (entries_.size() <= LinearSearchLimit)
        return;
    index_.reserve(qsizetype(entries_.size()));
    for (size_t i = 0; i < entries_.size(); ++i)
        index_.insert(entries_[i].folded, static_cast<int32_t>(i));
}
