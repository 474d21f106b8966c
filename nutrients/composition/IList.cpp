// The ingredient list: its keys, totals, order, and the adding operations that the
// composition arithmetic calls.
#include "nutrients/composition/IList.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/XList.h"

#include <algorithm>

using namespace CalcFunctions;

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
}

QString IList::key() const
{
    QString k = declarationName_ + QLatin1String("::") + ge5_ + QLatin1String("::");
    if (!lt5_.isEmpty() && lt5_ != QLatin1String("-"))
        k += lt5_;
    return k;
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
}

IListRef IList::Duplicate() const
{
    auto copy = std::make_shared<IList>();
    copy->CopyDeclarationFrom(*this);
    copy->entries_.reserve(entries_.size());
    for (const Entry &e : entries_)
        copy->entries_.push_back(Entry{e.key, e.composition ? e.composition->Duplicate() : nullptr});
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
    auto n = std::make_shared<Composition>();
    n->Copy(ingredient);
    n->IList()->CopyDeclarationFrom(*ingredient->IList());
    const QString k = n->IList()->key();
    const auto it = index_.constFind(fold(k));
    if (it != index_.constEnd()) {
        entries_[size_t(it.value())].composition->Add(n, true);
        return;
    }
    index_.insert(fold(k), static_cast<int32_t>(entries_.size()));
    entries_.push_back(Entry{k, n});
}

void IList::MergeC(const CompositionRef &composition)
{
    if (!GenISDataOn || !composition)
        return;
    const IListRef theirs = composition->IList();
    const NutVal weight = composition->Weight();
    if (weight == 0 || !theirs || theirs->count() == 0)
        return;
    const NutVal factor = DivNutVal(weight, theirs->Total(0));
    // A snapshot: merging a composition into its own list must not walk the entries
    // it adds.
    std::vector<CompositionRef> ingredients;
    ingredients.reserve(theirs->entries_.size());
    for (const Entry &e : theirs->entries_)
        ingredients.push_back(e.composition);
    const bool knownFactor = IsKnownNutVal(factor);
    for (const CompositionRef &x : ingredients) {
        if (!x)
            continue;
        if (knownFactor) {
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
}

// ---- Reading

bool IList::Exists2(const QString &key) const { return index_.contains(fold(key)); }

const IList::Entry &IList::entryAt(int32_t position) const
{
    if (position < 0 || position >= count())
        throw CxError(CxErr::SubscriptOutOfRange);
    return entries_[size_t(position)];
}

CompositionRef IList::Item(int32_t position) const
{
    const Entry &e = entryAt(position);
    if (!GenISDataOn)
        return std::make_shared<Composition>();
    return e.composition;
}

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
    for (Entry &e : entries_)
        keyed.emplace_back(NutValMagnitude(e.composition->Nutrient(id)), std::move(e));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        entries_[i] = std::move(keyed[i].second);
    reindex();
}

void IList::Remove(const QString &key)
{
    const auto it = index_.constFind(fold(key));
    if (it == index_.constEnd())
        return;
    entries_.erase(entries_.begin() + it.value());
    reindex();
}

void IList::SetItem(int32_t position, const CompositionRef &composition)
{
    entryAt(position);
    entries_[size_t(position)].composition = composition;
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
    const NutVal inverse = DivNutVal(1, factor);
    for (const Entry &e : entries_)
        e.composition->Div(inverse);
}

void IList::reindex()
{
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        index_.insert(fold(entries_[i].key), static_cast<int32_t>(i));
}
