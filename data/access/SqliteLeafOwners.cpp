// The leaves of each table's tree, their cells as the file format lays them
// out (a row id and a record of values), and the verdict on each leaf: its
// own table's, another's, or held alike by two tables that it fits as well.
// The values of a record are checked by the table's own row check, the one
// the rebuild asks of every row it keeps.
#include "data/access/SqliteLeafOwners.h"

#include "data/access/SqlitePageCells.h"
#include "data/access/SqliteRowChecks.h"

#include <QHashFunctions>
#include <sqlite3.h>
#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

namespace SqliteEngine {

namespace leafowners {

using PageCells::kTableInterior;
using PageCells::kTableLeaf;

// The values of a record as the row check reads them, numbered from the
// check's first column. A value that lies past the part of the record kept
// on the page is of a known kind, but not itself known.
class RecordValues final : public RowValues {
public:
    // Reads the record of the table leaf cell at `cell`; Readable() tells
    // whether its header and sizes are those of a record at all.
    RecordValues(const unsigned char *page, qsizetype cell, int usable, int first) : page_(page), first_(first)
    {
        qsizetype at = cell;
        const auto payload = PageCells::Varint(page, at, usable);
        if (!payload || !PageCells::Varint(page, at, usable))
            return;
        const qsizetype most = usable - 35;
        qsizetype local = qsizetype(*payload);
        if (*payload > uint64_t(most)) {
            const qsizetype least = (qsizetype(usable) - 12) * 32 / 255 - 23;
            const qsizetype kept = least + qsizetype((*payload - uint64_t(least)) % uint64_t(usable - 4));
            local = kept <= most ? kept : least;
        }
        const qsizetype start = at;
        const qsizetype end = std::min<qsizetype>(start + local, usable);
        qsizetype h = start;
        const auto headerSize = PageCells::Varint(page, h, end);
        if (!headerSize || *headerSize > uint64_t(local) || *headerSize < uint64_t(h - start))
            return;
        const qsizetype headerEnd = start + qsizetype(*headerSize);
        uint64_t offset = *headerSize;
        while (h < headerEnd) {
            const auto serial = PageCells::Varint(page, h, headerEnd);
            if (!serial || *serial == 10 || *serial == 11)
                return;
            Value v;
            const uint64_t t = *serial;
            static constexpr int kWidths[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            uint64_t size = 0;
            if (t == 0) {
                v.type = SQLITE_NULL;
            } else if (t <= 6 || t == 8 || t == 9) {
                v.type = SQLITE_INTEGER;
                size = uint64_t(kWidths[t]);
            } else if (t == 7) {
                v.type = SQLITE_FLOAT;
                size = 8;
            } else {
                v.type = t % 2 == 0 ? SQLITE_BLOB : SQLITE_TEXT;
                size = (t - (t % 2 == 0 ? 12 : 13)) / 2;
            }
            v.serial = t;
            v.at = start + qsizetype(offset);
            v.bytes = qsizetype(size);
            v.known = offset + size <= uint64_t(local) && v.at + v.bytes <= usable;
            offset += size;
            values_.push_back(v);
        }
        readable_ = h == headerEnd && offset == *payload;
    }

    bool Readable() const { return readable_; }
    int Count() const { return int(values_.size()); }

    int End() const override { return first_ + int(values_.size()); }
    int Type(int at) const override { return value(at).type; }
    bool Known(int at) const override { return value(at).known; }
    int64_t Whole(int at) const override
    {
        const Value &v = value(at);
        if (v.serial == 8 || v.serial == 9)
            return int64_t(v.serial - 8);
        uint64_t u = 0;
        for (qsizetype i = 0; i < v.bytes; ++i)
            u = (u << 8) | page_[v.at + i];
        // Signed, of its width.
        const int bits = int(v.bytes) * 8;
        if (bits > 0 && bits < 64 && (u >> (bits - 1)) & 1)
            u |= ~uint64_t(0) << bits;
        return int64_t(u);
    }
    QByteArrayView Text(int at) const override
    {
        const Value &v = value(at);
        return QByteArrayView(reinterpret_cast<const char *>(page_ + v.at), v.bytes);
    }

private:
    struct Value {
        int type = SQLITE_NULL;
        uint64_t serial = 0;
        qsizetype at = 0;
        qsizetype bytes = 0;
        bool known = true;
    };
    const Value &value(int at) const { return values_[size_t(at - first_)]; }

    const unsigned char *page_;
    int first_;
    std::vector<Value> values_;
    bool readable_ = false;
};

} // namespace leafowners

using namespace leafowners;

struct LeafOwners::Impl {
    struct Cell {
        int64_t rowid = 0;
        uint64_t hash = 0;
        qsizetype at = 0;
    };
    struct Leaf {
        int64_t page = 0;
        std::vector<Cell> cells;
    };
    struct Tree {
        Table table;
        std::vector<Leaf> leaves;
        std::vector<Verdict> verdicts;
    };

    QFile file;
    const unsigned char *bytes = nullptr;
    int64_t pages = 0;
    int pageSize = 0;
    bool copiesOnly = false;
    std::vector<Tree> trees;
    std::vector<std::pair<uint64_t, int>> cellTrees; // each cell's digest with a tree holding it, in order

    // The page as the engine is shown it: without the cells that do not lie
    // within it. Empty for a page the file does not hold.
    QByteArray page(int64_t number) const
    {
        if (!bytes || number < 1 || number > pages)
            return {};
        QByteArray copy(reinterpret_cast<const char *>(bytes + (number - 1) * pageSize), pageSize);
        PageCells::DropCellsOutside(reinterpret_cast<unsigned char *>(copy.data()), pageSize, number == 1 ? 100 : 0);
        return copy;
    }

    // The leaves of the tree from its root, in the order the engine reads
    // them; a page reached twice is read once.
    void walk(Tree &tree) const
    {
        std::unordered_set<int64_t> seen;
        std::vector<int64_t> next{tree.table.root};
        while (!next.empty()) {
            const int64_t n = next.back();
            next.pop_back();
            if (!seen.insert(n).second)
                continue;
            const QByteArray bytesOf = page(n);
            if (bytesOf.isEmpty())
                continue;
            const auto *p = reinterpret_cast<const unsigned char *>(bytesOf.constData());
            const int treeAt = n == 1 ? 100 : 0;
            const unsigned char kind = p[treeAt];
            if (kind != kTableInterior && kind != kTableLeaf)
                continue;
            const int cells = int(PageCells::TwoBytes(p + treeAt + 3));
            const int pointers = treeAt + (kind == kTableInterior ? 12 : 8);
            if (pointers + 2 * cells > pageSize)
                continue;
            if (kind == kTableInterior) {
                // The right-most child last: pushed first, so read last.
                std::vector<int64_t> children;
                for (int i = 0; i < cells; ++i) {
                    const int at = int(PageCells::TwoBytes(p + pointers + 2 * i));
                    if (at + 4 <= pageSize)
                        children.push_back(PageCells::FourBytes(p + at));
                }
                children.push_back(PageCells::FourBytes(p + treeAt + 8));
                for (auto c = children.rbegin(); c != children.rend(); ++c)
                    next.push_back(*c);
                continue;
            }
            Leaf leaf;
            leaf.page = n;
            for (int i = 0; i < cells; ++i) {
                const qsizetype at = PageCells::TwoBytes(p + pointers + 2 * i);
                const auto size = PageCells::CellSize(p, at, pageSize, kind, pageSize);
                qsizetype v = at;
                if (!size || at + *size > pageSize || !PageCells::Varint(p, v, pageSize))
                    continue;
                const auto rowid = PageCells::Varint(p, v, pageSize);
                if (!rowid)
                    continue;
                Cell cell;
                cell.rowid = int64_t(*rowid);
                cell.hash = qHashBits(p + at, size_t(*size), 0x5eed);
                cell.at = at;
                leaf.cells.push_back(cell);
            }
            tree.leaves.push_back(std::move(leaf));
        }
    }

    // How a leaf's cells fit a table: how many its check refuses, and how
    // many hold another number of values than the table has fields. Cells
    // whose records cannot be read at all are damage, and counted by neither.
    struct Score {
        int misfits = 0;
        int shapes = 0;
        bool operator<(const Score &o) const { return std::pair(misfits, shapes) < std::pair(o.misfits, o.shapes); }
        bool operator==(const Score &o) const { return misfits == o.misfits && shapes == o.shapes; }
    };
    Score score(const RowFit &fit, const QByteArray &bytesOf, const std::vector<const Cell *> &cells) const
    {
        Score s;
        const auto *p = reinterpret_cast<const unsigned char *>(bytesOf.constData());
        for (const Cell *c : cells) {
            const RecordValues values(p, c->at, pageSize, fit.First());
            if (!values.Readable())
                continue;
            if (!fit.Misfit(values).isEmpty())
                ++s.misfits;
            if (values.Count() != fit.Fields())
                ++s.shapes;
        }
        return s;
    }

    Verdict judge(int t, const Leaf &leaf) const
    {
        const Tree &tree = trees[size_t(t)];
        if (leaf.cells.empty() || !tree.table.fit)
            return {};
        // The other tree that holds the most of the leaf's cells.
        std::vector<int> holding(trees.size(), 0);
        for (const Cell &c : leaf.cells) {
            if (cellTrees.empty())
                break;
            auto at = std::lower_bound(cellTrees.begin(), cellTrees.end(), std::pair(c.hash, 0));
            for (; at != cellTrees.end() && at->first == c.hash; ++at)
                if (at->second != t)
                    ++holding[size_t(at->second)];
        }
        const auto most = std::max_element(holding.begin(), holding.end());
        const int u = int(most - holding.begin());
        const bool copy = 2 * *most > int(leaf.cells.size()) && trees[size_t(u)].table.fit;
        if (!copy && copiesOnly)
            return {};
        const QByteArray bytesOf = page(leaf.page);
        if (copy) {
            // A copy of the other table's page, or that table's page a copy
            // of this one: whichever table the cells fit better is theirs. A
            // record holding fewer values than a table has fields says
            // nothing: the table's rows written before a field was added
            // hold as few.
            std::vector<const Cell *> shared;
            for (const Cell &c : leaf.cells) {
                const auto at = std::lower_bound(cellTrees.begin(), cellTrees.end(), std::pair(c.hash, u));
                if (at != cellTrees.end() && *at == std::pair(c.hash, u))
                    shared.push_back(&c);
            }
            const int own = score(*tree.table.fit, bytesOf, shared).misfits;
            const int theirs = score(*trees[size_t(u)].table.fit, bytesOf, shared).misfits;
            if (theirs < own)
                return {Verdict::Theirs, trees[size_t(u)].table.name, true};
            if (theirs == own)
                return {Verdict::Both, trees[size_t(u)].table.name, true};
            return {};
        }
        // No other tree holds them: the page is another table's where its
        // rows do not all fit this one and all fit exactly one other.
        std::vector<const Cell *> all;
        for (const Cell &c : leaf.cells)
            all.push_back(&c);
        if (score(*tree.table.fit, bytesOf, all).misfits == 0)
            return {};
        std::optional<Score> best;
        int bestAt = -1;
        bool alone = false;
        for (int x = 0; x < int(trees.size()); ++x) {
            if (x == t || !trees[size_t(x)].table.fit)
                continue;
            const Score s = score(*trees[size_t(x)].table.fit, bytesOf, all);
            if (s.misfits > 0)
                continue;
            if (!best || s < *best) {
                best = s, bestAt = x, alone = true;
            } else if (s == *best) {
                alone = false;
            }
        }
        if (!best || !alone)
            return {};
        return {Verdict::Theirs, trees[size_t(bestAt)].table.name, false};
    }
};

LeafOwners::LeafOwners(const QString &path, int pageSize, const std::vector<Table> &tables, bool copiesOnly)
    : d_(new Impl)
{
    d_->copiesOnly = copiesOnly;
    d_->file.setFileName(path);
    d_->pageSize = pageSize;
    if (pageSize < 512 || !d_->file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = d_->file.size();
    d_->bytes = size >= pageSize ? d_->file.map(0, size) : nullptr;
    if (!d_->bytes)
        return;
    d_->pages = size / pageSize;
    for (const Table &t : tables) {
        Impl::Tree tree;
        tree.table = t;
        if (t.root > 0)
            d_->walk(tree);
        d_->trees.push_back(std::move(tree));
    }
    for (int t = 0; t < int(d_->trees.size()); ++t)
        for (const Impl::Leaf &leaf : d_->trees[size_t(t)].leaves)
            for (const Impl::Cell &c : leaf.cells)
                d_->cellTrees.emplace_back(c.hash, t);
    std::sort(d_->cellTrees.begin(), d_->cellTrees.end());
    d_->cellTrees.erase(std::unique(d_->cellTrees.begin(), d_->cellTrees.end()), d_->cellTrees.end());
    // Only the cells that stand in more than one tree say anything of a
    // leaf; a sound file has next to none.
    {
        std::vector<std::pair<uint64_t, int>> shared;
        for (size_t i = 0; i < d_->cellTrees.size(); ++i) {
            const uint64_t h = d_->cellTrees[i].first;
            if ((i > 0 && d_->cellTrees[i - 1].first == h) ||
                (i + 1 < d_->cellTrees.size() && d_->cellTrees[i + 1].first == h))
                shared.push_back(d_->cellTrees[i]);
        }
        d_->cellTrees = std::move(shared);
    }
    for (int t = 0; t < int(d_->trees.size()); ++t) {
        Impl::Tree &tree = d_->trees[size_t(t)];
        for (const Impl::Leaf &leaf : tree.leaves)
            tree.verdicts.push_back(d_->judge(t, leaf));
    }
    // The pages have been read; only the verdicts and the row ids are kept.
    d_->file.unmap(const_cast<uchar *>(d_->bytes));
    d_->bytes = nullptr;
    d_->file.close();
    d_->cellTrees = {};
}

LeafOwners::~LeafOwners() = default;

LeafOwners::Reading LeafOwners::Read(const QByteArray &table) const
{
    Reading r;
    for (const Impl::Tree &tree : d_->trees) {
        if (tree.table.name != table)
            continue;
        if (std::all_of(tree.verdicts.begin(), tree.verdicts.end(),
                        [](const Verdict &v) { return v.kind == Verdict::Own; }))
            return r;
        r.verdicts_ = &tree.verdicts;
        for (int j = 0; j < int(tree.leaves.size()); ++j)
            for (const Impl::Cell &c : tree.leaves[size_t(j)].cells) {
                std::vector<int> &leaves = r.leavesOf_[c.rowid];
                if (leaves.empty() || leaves.back() != j)
                    leaves.push_back(j);
            }
        return r;
    }
    return r;
}

bool LeafOwners::AnyCopyOfAnothersPage() const
{
    return std::any_of(d_->trees.begin(), d_->trees.end(), [](const Impl::Tree &tree) {
        return std::any_of(tree.verdicts.begin(), tree.verdicts.end(),
                           [](const Verdict &v) { return v.kind == Verdict::Theirs && v.heldThere; });
    });
}

const LeafOwners::Verdict &LeafOwners::Reading::Of(int64_t rowid)
{
    static const Verdict own;
    if (!verdicts_)
        return own;
    const auto found = leavesOf_.constFind(rowid);
    if (found == leavesOf_.constEnd())
        return own;
    const std::vector<int> &leaves = *found;
    // Along one leaf the row ids grow: the read is on the leaf it last read
    // while they do, else on the next leaf that holds the row id; a row id
    // held only by leaves before it (the read sought past damage) is read
    // from the first of them.
    const bool onLeaf = (!last_ || rowid > *last_) && std::binary_search(leaves.begin(), leaves.end(), at_);
    if (!onLeaf) {
        const auto next = std::upper_bound(leaves.begin(), leaves.end(), at_);
        at_ = next != leaves.end() ? *next : leaves.front();
    }
    last_ = rowid;
    return (*verdicts_)[size_t(at_)];
}

} // namespace SqliteEngine
