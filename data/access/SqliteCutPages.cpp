// The search for where a file cut short lost its pages, over the file's bytes
// as they are (mapped, never written): page kinds, interior pages' pointers
// and the header's statement of the file's length.
#include "data/access/SqliteCutPages.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace SqliteEngine {

namespace {

uint32_t bigEndian(const uchar *p, int width)
{
    uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

CutPages::CutPages(const QString &path, int pageSize, const std::vector<std::pair<int64_t, bool>> &roots)
    : file_(path), pageSize_(pageSize)
{
    if (pageSize_ < 512 || !file_.open(QIODevice::ReadOnly))
        return;
    size_ = file_.size();
    if (size_ < 100)
        return;
    bytes_ = file_.map(0, size_);
    if (!bytes_)
        return;
    pages_ = size_ / pageSize_;
    // The length the header states holds only where the write that set it
    // also set the number it is valid for.
    const int64_t stated = bigEndian(bytes_ + 28, 4);
    if (bigEndian(bytes_ + 92, 4) != bigEndian(bytes_ + 24, 4) || stated <= pages_)
        return;
    const int64_t missing = stated - pages_;

    // The kind every page number was given by the trees: a root by the list
    // of tables, a child by the interior page that points to it. Pointers
    // name pages as they were before the cut, whichever page now holds them.
    // Only the numbers the pages held name are kept: the header's length is
    // a claim, which may be far beyond anything the file ever held.
    std::unordered_map<int64_t, Kind> claimed;
    auto claim = [&](int64_t number, Kind kind) {
        if (number < 1 || number > stated)
            return;
        const auto [at, first] = claimed.try_emplace(number, kind);
        if (!first && at->second != kind)
            at->second = Either;
    };
    claim(1, Table);
    for (const auto &[root, index] : roots)
        claim(root, index ? Index : Table);
    for (int64_t n = 1; n <= pages_; ++n) {
        const Kind kind = contentOf(n);
        for (int64_t child : children(n))
            claim(child, kind);
    }
    auto agrees = [&](int64_t at, int64_t claimedAs) {
        const auto given = claimed.find(claimedAs);
        const Kind k = given == claimed.end() ? Unknown : given->second;
        return k == Unknown || k == Either || contentOf(at) == k;
    };
    // The first page that is not of the kind claimed for it was moved; the
    // pages before it that are not of the kind claimed for the page the cut
    // would have moved there were not.
    int64_t moved = pages_ + 1;
    for (int64_t n = 2; n <= pages_ && moved > pages_; ++n)
        if (!agrees(n, n))
            moved = n;
    from_ = moved;
    if (moved > pages_)
        return; // only the file's end is missing
    for (int64_t n = moved - 1; n >= 2; --n)
        if (!agrees(n, n + missing)) {
            from_ = n + 1;
            return;
        }
    from_ = 2;
}

const uchar *CutPages::page(int64_t number) const
{
    if (!bytes_ || number < 1 || number > pages_)
        return nullptr;
    return bytes_ + (number - 1) * pageSize_ + (number == 1 ? 100 : 0);
}

CutPages::Kind CutPages::contentOf(int64_t number) const
{
    const uchar *p = page(number);
    if (!p)
        return Unknown;
    switch (p[0]) {
    case 0x02:
    case 0x0a:
        return Index;
    case 0x05:
    case 0x0d:
        return Table;
    default:
        return Unknown;
    }
}

std::vector<int64_t> CutPages::children(int64_t number) const
{
    const uchar *p = page(number);
    if (!p || (p[0] != 0x02 && p[0] != 0x05))
        return {};
    const int header = number == 1 ? 100 : 0;
    const int cells = int(bigEndian(p + 3, 2));
    if (header + 12 + 2 * cells > pageSize_)
        return {};
    const uchar *start = bytes_ + (number - 1) * pageSize_;
    std::vector<int64_t> out{int64_t(bigEndian(p + 8, 4))};
    for (int i = 0; i < cells; ++i) {
        const int at = int(bigEndian(p + 12 + 2 * i, 2));
        if (at + 4 <= pageSize_)
            out.push_back(bigEndian(start + at, 4));
    }
    return out;
}

bool CutPages::Reaches(int64_t root) const
{
    if (!Cut())
        return false;
    std::unordered_set<int64_t> seen;
    std::vector<int64_t> next{root};
    while (!next.empty()) {
        const int64_t n = next.back();
        next.pop_back();
        if (n >= from_ || n > pages_)
            return true;
        if (n < 1 || !seen.insert(n).second)
            continue;
        for (int64_t child : children(n))
            next.push_back(child);
    }
    return false;
}

} // namespace SqliteEngine
