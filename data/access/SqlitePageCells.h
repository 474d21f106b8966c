// The cells of a b-tree page of a database file, read by the file format's
// rules for their sizes. A damaged page may name, in its array of cell
// pointers, a cell that does not lie within the page; the engine would read
// it from memory beyond the page, which holds something else in every run. A
// repair reads each page with such pointers taken out, so what it keeps
// depends on the file alone, and every other cell of the page still reads.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>

namespace SqliteEngine::PageCells {

// The kinds of b-tree page, as the first byte of a page's b-tree header names
// them.
constexpr unsigned char kIndexInterior = 2;
constexpr unsigned char kTableInterior = 5;
constexpr unsigned char kIndexLeaf = 10;
constexpr unsigned char kTableLeaf = 13;

// A two- or four-byte number of the file format, most significant byte first.
inline uint32_t TwoBytes(const unsigned char *p)
{
    return uint32_t(p[0]) << 8 | p[1];
}
inline uint32_t FourBytes(const unsigned char *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Whether the kind byte of a page's b-tree header is one of the four kinds.
bool IsTreePage(unsigned char kind);

// The bytes the cell at `cell` of a page of that kind takes on a page of
// `usable` bytes; none when it cannot be read before `end`.
std::optional<qsizetype> CellSize(const unsigned char *page, qsizetype cell, qsizetype end, unsigned char kind,
                                  int usable);

// A varint of the file format at `at`, which moves past it; none when it
// runs past `end`.
std::optional<quint64> Varint(const unsigned char *bytes, qsizetype &at, qsizetype end);

// Whether the b-tree page of `size` bytes whose header starts at `treeAt` (100
// on page 1, else 0) is whole: its cells, free blocks and fragments fill it to
// its last byte, each cell lies within it, and the pages it points to are
// among the file's `filePages`. What a sound file's every b-tree page is, and
// a page of another kind or other bytes almost never.
bool IsWholePage(const unsigned char *page, int treeAt, int size, qint64 filePages);

// Takes out of the pointer array of the b-tree page whose header starts at
// `treeAt` (100 on page 1, else 0) every cell that does not lie wholly within
// its `usable` bytes, keeping the others in their order; how many it took
// out. A page of another kind, or whose pointer array itself runs past the
// page, is left as it is.
int DropCellsOutside(unsigned char *page, int usable, int treeAt);

} // namespace SqliteEngine::PageCells
