// The term index of a data source and how one description term finds its base
// foods in it: the term as written and in its number forms, run together, with
// its first words swapped, with "un" and "not " exchanged, with "ed", "ied" and
// "ing" endings, and through the editors' synonym rules.
#include "curation/matching/MapFDDFoodsBuilder.h"

namespace {
// Postings this short are searched by a scan; longer ones keep a hash.
constexpr size_t TermIndexScanLimit = 16;
} // namespace

bool TermPostings::Add(int32_t foodPosition, int32_t termPosition)
{
    if (Contains(foodPosition))
        return false;
    entries_.emplace_back(foodPosition, termPosition);
    if (!lookup_.isEmpty()) {
        lookup_.insert(foodPosition, termPosition);
    } else if (entries_.size() > TermIndexScanLimit) {
        lookup_.reserve(static_cast<qsizetype>(entries_.size() * 2));
        for (const auto &[f, q] : entries_)
            lookup_.insert(f, q);
    }
    return true;
}

bool TermPostings::Contains(int32_t foodPosition) const
{
    return PositionOf(foodPosition) >= 0;
}

int32_t TermPostings::PositionOf(int32_t foodPosition) const
{
    if (!lookup_.isEmpty())
        return lookup_.value(foodPosition, -1);
    for (const auto &[f, q] : entries_)
        if (f == foodPosition)
            return q;
    return -1;
}

TermPostings &TermIndex::Postings(const QString &term)
{
    return terms_[term.toCaseFolded()];
}

const TermPostings *TermIndex::Find(const QString &term) const
{
    auto it = terms_.constFind(term.toCaseFolded());
    return it == terms_.constEnd() ? nullptr : &it.value();
}
