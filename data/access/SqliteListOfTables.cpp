// The search of a file's pages for its page size and the leaves of its list of
// tables, one piece of the file at a time at every page size at once, and the
// page 1 made over what it found: an interior page whose children are those
// leaves in the order of their rows, or, where the list had no page but page 1,
// a leaf of the rows still standing on it.
#include "data/access/SqliteListOfTables.h"

#include "data/access/SqliteFileHeader.h"
#include "data/access/SqlitePageCells.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace SqliteEngine::ListOfTables {

namespace {

using PageCells::kTableInterior;
using PageCells::kTableLeaf;
using PageCells::kIndexInterior;
using PageCells::kIndexLeaf;
using PageCells::FourBytes;
using PageCells::TwoBytes;
constexpr int kPageSizes = 8; // 512 to 65536
// A multiple of every page size, so that no page lies across two pieces.
constexpr qint64 kPiece = qint64(1) << 20;
// A file that holds no b-tree page in this many bytes from its start is no
// database, however long it goes on.
constexpr qint64 kNoPageWithin = qint64(64) << 20;

void putTwo(unsigned char *p, uint32_t value)
{
    p[0] = static_cast<unsigned char>(value >> 8);
    p[1] = static_cast<unsigned char>(value);
}

void putFour(unsigned char *p, uint32_t value)
{
    for (int i = 3; i >= 0; --i, value >>= 8)
        p[i] = static_cast<unsigned char>(value);
}

// The file format's varint; its length.
int putVarint(unsigned char *p, quint64 value)
{
    if (value >> 56) {
        p[8] = static_cast<unsigned char>(value);
        value >>= 8;
        for (int i = 7; i >= 0; --i, value >>= 7)
            p[i] = static_cast<unsigned char>((value & 0x7f) | 0x80);
        return 9;
    }
    unsigned char reversed[9];
    int n = 0;
    do {
        reversed[n++] = static_cast<unsigned char>((value & 0x7f) | 0x80);
        value >>= 7;
    } while (value);
    reversed[0] &= 0x7f;
    for (int i = 0; i < n; ++i)
        p[i] = reversed[n - 1 - i];
    return n;
}

// The bytes of a text of that serial type; -1 for any other kind.
qint64 textBytes(quint64 type)
{
    return type >= 13 && type % 2 == 1 ? qint64(type - 13) / 2 : -1;
}

// The bytes of an integer of that serial type; -1 for any other kind.
qint64 integerBytes(quint64 type)
{
    static constexpr qint64 bytes[] = {-1, 1, 2, 3, 4, 6, 8, -1, 0, 0};
    return type < 10 ? bytes[type] : -1;
}

// A row of the list of tables as a cell of one of its leaves.
struct ListRow {
    qint64 rowid = 0;
    char kind = 0; // 't'able, 'i'ndex, 'v'iew, tri'g'ger
    qint64 root = 0;
    qsizetype cell = 0;   // where the cell starts on its page
    qsizetype length = 0; // the bytes it takes there
};

// The cell at `cell` of a table leaf of `size` bytes as a row of the list of
// tables: five values, a text naming one of the four kinds of entry, two
// texts of names, a root page (among the file's pages for a table or an
// index, none for a view or a trigger) and a statement (which only the index
// the engine makes for a key lacks). None for a cell of any other shape.
std::optional<ListRow> listRowAt(const unsigned char *page, qsizetype cell, int size, qint64 filePages)
{
    const auto length = PageCells::CellSize(page, cell, size, kTableLeaf, size);
    if (!length || cell + *length > size)
        return std::nullopt;
    qsizetype at = cell;
    const auto payload = PageCells::Varint(page, at, size);
    const auto rowid = PageCells::Varint(page, at, size);
    if (!payload || !rowid)
        return std::nullopt;
    const qsizetype body = at;
    const qsizetype onPage = cell + *length - body - (*payload > quint64(size - 35) ? 4 : 0);
    const qsizetype localEnd = body + std::min<qsizetype>(onPage, qsizetype(std::min<quint64>(*payload, quint64(size))));
    qsizetype h = body;
    const auto headerBytes = PageCells::Varint(page, h, localEnd);
    if (!headerBytes || *headerBytes > quint64(localEnd - body))
        return std::nullopt;
    const qsizetype headerEnd = body + qsizetype(*headerBytes);
    quint64 types[5];
    for (quint64 &type : types) {
        const auto t = PageCells::Varint(page, h, headerEnd);
        if (!t)
            return std::nullopt;
        type = *t;
    }
    if (h != headerEnd)
        return std::nullopt;
    const qint64 kindBytes = textBytes(types[0]);
    const qint64 nameBytes = textBytes(types[1]);
    const qint64 tableBytes = textBytes(types[2]);
    const qint64 rootBytes = integerBytes(types[3]);
    const qint64 statementBytes = types[4] == 0 ? 0 : textBytes(types[4]);
    if (kindBytes < 4 || kindBytes > 7 || nameBytes < 1 || tableBytes < 1 || rootBytes < 0 || statementBytes < 0)
        return std::nullopt;
    if (quint64(qint64(*headerBytes) + kindBytes + nameBytes + tableBytes + rootBytes + statementBytes) != *payload)
        return std::nullopt;
    const qsizetype rootAt = headerEnd + kindBytes + nameBytes + tableBytes;
    if (rootAt + rootBytes > localEnd)
        return std::nullopt;
    const QByteArray kindText(reinterpret_cast<const char *>(page + headerEnd), int(kindBytes));
    static constexpr struct {
        const char *text;
        char kind;
    } kinds[] = {{"table", 't'}, {"index", 'i'}, {"view", 'v'}, {"trigger", 'g'}};
    char kind = 0;
    for (const auto &k : kinds)
        if (kindText == k.text)
            kind = k.kind;
    if (!kind)
        return std::nullopt;
    qint64 root = types[3] == 9 ? 1 : 0;
    if (rootBytes > 0) {
        root = (page[rootAt] & 0x80) ? -1 : 0;
        for (qint64 i = 0; i < rootBytes; ++i)
            root = qint64(quint64(root) << 8 | page[rootAt + i]);
    }
    const bool inFile = root >= 2 && root <= filePages;
    // A virtual table has no pages of its own.
    if ((kind == 'i' && !inFile) || (kind == 't' && root != 0 && !inFile) || ((kind == 'v' || kind == 'g') && root != 0))
        return std::nullopt;
    if (types[4] == 0 && kind != 'i')
        return std::nullopt;
    return ListRow{qint64(*rowid), kind, root, cell, *length};
}

// The rows of a whole table leaf that is one of the list's: every cell a row
// of the list, in the order of their row ids; none for any other leaf.
std::vector<ListRow> rowsOfLeaf(const unsigned char *page, int size, qint64 filePages)
{
    const qsizetype cells = TwoBytes(page + 3);
    std::vector<ListRow> rows;
    for (qsizetype i = 0; i < cells; ++i) {
        const auto row = listRowAt(page, TwoBytes(page + 8 + 2 * i), size, filePages);
        if (!row || (!rows.empty() && row->rowid <= rows.back().rowid))
            return {};
        rows.push_back(*row);
    }
    return rows;
}

// The rows of the list still standing on a page 1 whose b-tree header or
// pointers are lost: each place of the page is tried as the start of a cell.
std::vector<ListRow> rowsOnPageOne(const unsigned char *page, int size, qint64 filePages)
{
    std::vector<ListRow> rows;
    for (qsizetype at = FileHeader::Size + 8; at + 4 <= size;) {
        if (const auto row = listRowAt(page, at, size, filePages)) {
            rows.push_back(*row);
            at += row->length;
        } else {
            ++at;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow &a, const ListRow &b) { return a.rowid < b.rowid; });
    rows.erase(std::unique(rows.begin(), rows.end(), [](const ListRow &a, const ListRow &b) { return a.rowid == b.rowid; }),
               rows.end());
    return rows;
}

// The root pages the rows name, in order.
std::vector<qint64> rootsOf(const std::vector<ListRow> &rows)
{
    std::vector<qint64> roots;
    for (const ListRow &row : rows)
        roots.push_back(row.root);
    std::sort(roots.begin(), roots.end());
    return roots;
}

struct Leaf {
    qint64 page = 0;
    std::vector<ListRow> rows;
};

// A child of an interior page: its page, and the largest row id under it.
struct Child {
    qint64 page = 0;
    qint64 lastRowid = 0;
};

// An interior table page over the children, its header at `treeAt`.
QByteArray interiorPage(const std::vector<Child> &children, int size, int treeAt, const QByteArray &header)
{
    QByteArray page(size, '\0');
    page.replace(0, header.size(), header);
    auto *b = reinterpret_cast<unsigned char *>(page.data());
    b[treeAt] = kTableInterior;
    const qsizetype cells = qsizetype(children.size()) - 1;
    qsizetype top = size;
    for (qsizetype i = 0; i < cells; ++i) {
        unsigned char cell[13];
        putFour(cell, uint32_t(children[size_t(i)].page));
        const int n = 4 + putVarint(cell + 4, quint64(children[size_t(i)].lastRowid));
        top -= n;
        std::memcpy(b + top, cell, size_t(n));
        putTwo(b + treeAt + 12 + 2 * i, uint32_t(top));
    }
    putTwo(b + treeAt + 3, uint32_t(cells));
    putTwo(b + treeAt + 5, uint32_t(top == 65536 ? 0 : top));
    putFour(b + treeAt + 8, uint32_t(children.back().page));
    return page;
}

// The children an interior page of `size` bytes can hold, its header at `treeAt`.
qsizetype childrenOnAPage(int size, int treeAt)
{
    return (size - treeAt - 12) / (2 + 4 + 9) + 1;
}

// Page 1 over the leaves, and where they are more than it can hold, pages
// after the file's last between them.
void leadTo(std::vector<Child> level, Shown &shown, const QByteArray &header)
{
    const int size = shown.pageSize;
    qint64 next = shown.pages + 1;
    while (qsizetype(level.size()) > childrenOnAPage(size, FileHeader::Size)) {
        const qsizetype each = childrenOnAPage(size, 0);
        const qsizetype groups = (qsizetype(level.size()) + each - 1) / each;
        std::vector<Child> above;
        for (qsizetype g = 0; g < groups; ++g) {
            const auto from = level.begin() + g * qsizetype(level.size()) / groups;
            const auto to = level.begin() + (g + 1) * qsizetype(level.size()) / groups;
            const std::vector<Child> group(from, to);
            shown.pagesInPlace[next] = interiorPage(group, size, 0, {});
            above.push_back({next++, group.back().lastRowid});
        }
        level = std::move(above);
    }
    shown.pagesInPlace[1] = interiorPage(level, size, FileHeader::Size, header);
}

// Page 1 as a leaf of the rows still standing on it, as many as it holds.
void leafOf(const std::vector<ListRow> &rows, const unsigned char *pageOne, Shown &shown, const QByteArray &header)
{
    const int size = shown.pageSize;
    QByteArray page(size, '\0');
    page.replace(0, header.size(), header);
    auto *b = reinterpret_cast<unsigned char *>(page.data());
    b[FileHeader::Size] = kTableLeaf;
    qsizetype top = size;
    qsizetype placed = 0;
    for (const ListRow &row : rows) {
        if (top - row.length < FileHeader::Size + 8 + 2 * (placed + 1))
            break;
        top -= row.length;
        std::memcpy(b + top, pageOne + row.cell, size_t(row.length));
        putTwo(b + FileHeader::Size + 8 + 2 * placed++, uint32_t(top));
    }
    putTwo(b + FileHeader::Size + 3, uint32_t(placed));
    putTwo(b + FileHeader::Size + 5, uint32_t(top == 65536 ? 0 : top));
    shown.rows = placed;
    shown.pagesInPlace[1] = page;
}

// What the pages show; with `untilARow`, only the page size at which a leaf
// of the list was first found, and its rows, as soon as one is.
Shown survey(const Reader &read, qint64 length, bool untilARow)
{
    Shown shown;
    struct AtSize {
        qint64 whole = 0;
        std::vector<Leaf> leaves;
        std::vector<qint64> tablePages; // whole pages of a table's tree, the list's leaves among them
        std::vector<qint64> children;   // the pages whole interior pages point to
        std::vector<std::pair<qint64, qint64>> firstChildren; // of interior pages of a table's tree
    } atSize[kPageSizes];
    QByteArray piece(int(std::min(kPiece, std::max<qint64>(length, 0))), '\0');
    QByteArray start;
    for (qint64 base = 0; base < length; base += kPiece) {
        const qint64 wanted = std::min(kPiece, length - base);
        const qint64 got = read(base, piece.data(), wanted);
        if (got <= 0)
            break;
        const auto *bytes = reinterpret_cast<const unsigned char *>(piece.constData());
        if (base == 0)
            start = piece.left(int(std::min<qint64>(got, 65536)));
        for (int i = 0; i < kPageSizes; ++i) {
            const int size = 512 << i;
            const qint64 filePages = length / size;
            for (qint64 offset = base == 0 ? size : 0; offset + size <= got; offset += size) {
                const unsigned char *page = bytes + offset;
                if (!PageCells::IsWholePage(page, 0, size, filePages))
                    continue;
                AtSize &at = atSize[i];
                ++at.whole;
                const qint64 number = (base + offset) / size + 1;
                if (page[0] == kTableInterior || page[0] == kIndexInterior) {
                    const qsizetype cells = TwoBytes(page + 3);
                    for (qsizetype c = 0; c < cells; ++c)
                        at.children.push_back(FourBytes(page + TwoBytes(page + 12 + 2 * c)));
                    at.children.push_back(FourBytes(page + 8));
                    if (page[0] == kTableInterior)
                        at.firstChildren.emplace_back(number, FourBytes(page + (cells > 0 ? TwoBytes(page + 12) : 8)));
                }
                if (page[0] == kTableInterior || page[0] == kTableLeaf)
                    at.tablePages.push_back(number);
                if (page[0] != kTableLeaf)
                    continue;
                std::vector<ListRow> rows = rowsOfLeaf(page, size, filePages);
                if (rows.empty())
                    continue;
                if (untilARow) {
                    shown.pageSize = size;
                    shown.rows = qint64(rows.size());
                    return shown;
                }
                at.leaves.push_back({number, std::move(rows)});
            }
        }
        if (got < wanted)
            break;
        if (base + got >= kNoPageWithin &&
            std::all_of(std::begin(atSize), std::end(atSize), [](const AtSize &a) { return a.whole == 0; }))
            break;
    }
    // The size at which the most pages are whole; of two alike, one the
    // file's length is a multiple of.
    int best = -1;
    for (int i = 0; i < kPageSizes; ++i) {
        if (atSize[i].whole == 0)
            continue;
        const auto divides = [&](int k) { return length % (512 << k) == 0; };
        if (best < 0 || atSize[i].whole > atSize[best].whole ||
            (atSize[i].whole == atSize[best].whole && divides(i) && !divides(best)))
            best = i;
    }
    if (best < 0)
        return shown;
    shown.pageSize = 512 << best;
    shown.pages = length / shown.pageSize;
    shown.treePages = atSize[best].whole;
    const int size = shown.pageSize;
    const QByteArray header = FileHeader::WithPageSize(start, size);

    AtSize &at = atSize[best];
    std::vector<Leaf> &leaves = at.leaves;
    // The trees of a table's pages that no row of the list names: their
    // roots are pages no interior page points to, other than the list's own.
    std::sort(at.children.begin(), at.children.end());
    std::vector<qint64> listLeaves;
    for (const Leaf &leaf : leaves)
        listLeaves.push_back(leaf.page);
    std::sort(listLeaves.begin(), listLeaves.end());
    std::sort(at.firstChildren.begin(), at.firstChildren.end());
    auto among = [](const std::vector<qint64> &sorted, qint64 page) {
        return std::binary_search(sorted.begin(), sorted.end(), page);
    };
    auto countUnnamed = [&](const std::vector<qint64> &named) {
        for (const qint64 page : at.tablePages) {
            const auto first = std::lower_bound(at.firstChildren.begin(), at.firstChildren.end(),
                                                std::pair<qint64, qint64>(page, 0));
            const bool leadsToTheList =
                first != at.firstChildren.end() && first->first == page && among(listLeaves, first->second);
            if (!among(at.children, page) && !among(listLeaves, page) && !among(named, page) && !leadsToTheList)
                ++shown.unnamedTables;
        }
    };
    if (leaves.empty()) {
        if (start.size() < size)
            return shown;
        const auto *pageOne = reinterpret_cast<const unsigned char *>(start.constData());
        std::vector<ListRow> rows = rowsOnPageOne(pageOne, size, shown.pages);
        if (rows.empty())
            return shown;
        leafOf(rows, pageOne, shown, header);
        rows.resize(size_t(shown.rows));
        countUnnamed(rootsOf(rows));
        return shown;
    }
    // Leaves whose rows overlap cannot both be the list's (one is a page the
    // list once used): the one whose rows' roots are pages of their kind is.
    auto rootsAgreeing = [&](const Leaf &leaf) {
        qint64 agreeing = 0;
        for (const ListRow &row : leaf.rows) {
            unsigned char kind = 0;
            if (row.root == 0) {
                ++agreeing;
            } else if (read((row.root - 1) * size, reinterpret_cast<char *>(&kind), 1) == 1) {
                agreeing += row.kind == 'i' ? kind == kIndexInterior || kind == kIndexLeaf
                                            : kind == kTableInterior || kind == kTableLeaf;
            }
        }
        return agreeing;
    };
    std::stable_sort(leaves.begin(), leaves.end(),
                     [](const Leaf &a, const Leaf &b) { return a.rows.front().rowid < b.rows.front().rowid; });
    std::vector<const Leaf *> kept;
    for (const Leaf &leaf : leaves) {
        if (!kept.empty() && leaf.rows.front().rowid <= kept.back()->rows.back().rowid) {
            if (rootsAgreeing(leaf) > rootsAgreeing(*kept.back()))
                kept.back() = &leaf;
            continue;
        }
        kept.push_back(&leaf);
    }
    std::vector<Child> children;
    std::vector<ListRow> rows;
    for (const Leaf *leaf : kept) {
        children.push_back({leaf->page, leaf->rows.back().rowid});
        rows.insert(rows.end(), leaf->rows.begin(), leaf->rows.end());
    }
    shown.rows = qint64(rows.size());
    leadTo(std::move(children), shown, header);
    countUnnamed(rootsOf(rows));
    return shown;
}

} // namespace

Shown Find(const Reader &read, qint64 length)
{
    return survey(read, length, false);
}

Shown Find(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return Find(
        [&f](qint64 at, char *to, qint64 count) { return f.seek(at) ? f.read(to, count) : qint64(-1); }, f.size());
}

bool IsDatabaseWithoutItsMagic(const QByteArray &start, const Reader &read, qint64 length)
{
    if (start.size() < FileHeader::Size || start.startsWith(FileHeader::Magic()))
        return false;
    return FileHeader::PageSizeShownByPages(start, length) != 0 || survey(read, length, true).rows > 0;
}

QString WhatThePagesShow(const Shown &shown)
{
    if (shown.treePages == 0)
        return QStringLiteral("no page of the file can be read as a page of a database");
    // The list says what table each page is of; without it no page is any table's.
    if (shown.treePages == 1)
        return QStringLiteral("1 of its %1 pages can be read as a page of a database, but it holds no row of the "
                              "file's list of tables, which says what table each page is of")
            .arg(shown.pages);
    return QStringLiteral("%1 of its %2 pages can be read as pages of a database, but none of them holds a row of the "
                          "file's list of tables, which says what table each page is of")
        .arg(shown.treePages)
        .arg(shown.pages);
}

} // namespace SqliteEngine::ListOfTables
