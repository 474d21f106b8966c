// The folded form of a food-name list that the ranked search and the keyword
// listing both scan: every name folded and wrapped in commas, one after
// another, with the positions of the names each word-start character begins,
// and the distinct comma terms the keyword listing reads plurals from. It is
// made once for a list, when the list loads, and found again by the list.
#pragma once

#include "foods/FoldedText.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace FoodSearch {

class KeywordTerms;

// Bits of the characters (and pairs of characters) that follow a separator in
// the wrapped name; a text that cannot start at any of them is no match.
inline uint64_t PreparedCharBit(char16_t c) { return uint64_t(1) << (c & 63); }
inline uint64_t PreparedPairBit(char16_t a, char16_t b) { return uint64_t(1) << ((a * 31u + b) & 63); }

struct PreparedNames {
    QStringList source; // the list the folded form was made from
    uint64_t generation = 0;
    QString wrapped;    // ",name," of every entry, one after another
    std::vector<qsizetype> start;
    std::vector<uint64_t> charMask;
    std::vector<uint64_t> pairMask;
    std::vector<uint8_t> dotName;
    // 1 when every character of the name is below 128: its folded form is then
    // what any case-blind comparison of the name reads.
    std::vector<uint8_t> plainName;
    // Where each comma part of each name begins, from the first (blanks after
    // a comma skipped), as offsets into the name: name i's from partsFrom[i]
    // to partsFrom[i + 1].
    std::vector<int32_t> partStart;
    std::vector<size_t> partsFrom;
    std::vector<uint64_t> partCharMask; // the first characters of its comma parts
    // The positions of the names with a word starting with a character, in order.
    std::vector<int32_t> asciiStarts[128];
    std::unordered_map<char16_t, std::vector<int32_t>> otherStarts;

    const std::vector<int32_t> &WithWordStart(char16_t c) const
    {
        static const std::vector<int32_t> none;
        if (c < 128)
            return asciiStarts[c];
        const auto found = otherStarts.find(c);
        return found == otherStarts.end() ? none : found->second;
    }

    // The distinct terms of these names, made when first asked for; lists that
    // first listed these names share them, and keep them after the list changes.
    mutable std::shared_ptr<const KeywordTerms> terms;

    Folded::CommaParts PartsOf(qsizetype i) const
    {
        const size_t from = partsFrom[size_t(i)];
        return {partStart.data() + from, partsFrom[size_t(i) + 1] - from, partCharMask[size_t(i)]};
    }

    QStringView Wrapped(qsizetype i) const { return QStringView(wrapped).mid(start[i], start[i + 1] - start[i]); }
    QStringView Name(qsizetype i) const
    {
        const qsizetype at = start[size_t(i)];
        return QStringView(wrapped.constData() + at + 1, start[size_t(i) + 1] - at - 2);
    }
};

// The folded form of the list, made now unless the list (the same shared data,
// unchanged) already has it. The forms of the last two lists are kept.
const PreparedNames &PreparedFor(const QStringList &names);
// The folded form when it is made already for the list, or null; nothing is made.
const PreparedNames *PreparedIfMade(const QStringList &names);

} // namespace FoodSearch
