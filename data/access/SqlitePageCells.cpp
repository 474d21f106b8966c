// A b-tree page's header, its pointer array and its cells as SQLite's file
// format places them: table pages keep up to the usable size less 35 bytes of
// a row on the page, index pages a quarter of it, the rest on overflow pages.
#include "data/access/SqlitePageCells.h"

#include <cstdint>

namespace SqliteEngine::PageCells {

// Takes seven bits from each byte, highest first, while the byte's top bit is set; a ninth byte
// gives all eight of its bits, so the whole is 8 * 7 + 8 = 64 bits. The bytes 0x81 0x00 give 1 <<
// 7 | 0 = 128. `at` may have moved even when the result is none.
std::optional<quint64> Varint(const unsigned char *b, qsizetype &at, qsizetype end)
{
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return std::nullopt;
        const uint8_t byte = b[at++];
        if (i == 8)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

bool IsTreePage(unsigned char kind)
{
    return kind == kIndexInterior || kind == kTableInterior || kind == kIndexLeaf || kind == kTableLeaf;
}

// Adds the cell's header to the part of its payload kept on the page. Here `end` bounds just the
// header: the sum may reach past it, so both callers compare it with the page's size.
std::optional<qsizetype> CellSize(const unsigned char *page, qsizetype cell, qsizetype end, unsigned char kind,
                                  int usable)
{
    qsizetype at = cell;
    const bool interior = kind == kIndexInterior || kind == kTableInterior;
    if (interior)
        at += 4; // the left child's page number
    if (kind == kTableInterior) {
        // Then the row id, and nothing else.
        if (at > end || !Varint(page, at, end))
            return std::nullopt;
        return at - cell;
    }
    if (at > end)
        return std::nullopt;
    const auto payload = Varint(page, at, end);
    if (!payload || (kind == kTableLeaf && !Varint(page, at, end)))
        return std::nullopt;
    const qsizetype most = kind == kTableLeaf ? usable - 35 : (qsizetype(usable) - 12) * 64 / 255 - 23;
    qsizetype size = at - cell;
    if (*payload <= uint64_t(most)) {
        size += qsizetype(*payload);
    } else {
        // A payload that spills keeps `least` bytes plus what would not fill an overflow page, or
        // just `least` where that exceeds `most`. At 4096 usable bytes `least` is 489: a table row
        // of 5000 keeps 489 + 4511 % 4092 = 908, and an index entry of 2000, whose `most` is 1002,
        // keeps 489. The 4 added are the first overflow page's number.
        const qsizetype least = (qsizetype(usable) - 12) * 32 / 255 - 23;
        const qsizetype kept = least + qsizetype((*payload - uint64_t(least)) % uint64_t(usable - 4));
        size += (kept <= most ? kept : least) + 4;
    }
    // A deleted cell becomes a free block, whose own header takes four bytes, so no cell is
    // counted as less.
    return size < 4 ? 4 : size;
}

bool IsWholePage(const unsigned char *b, int treeAt, int size, qint64 filePages)
{
    if (size < 512 || treeAt + 12 > size)
        return false;
    const unsigned char kind = b[treeAt];
    if (!IsTreePage(kind))
        return false;
    const bool interior = kind == kIndexInterior || kind == kTableInterior;
    const qsizetype headerEnd = treeAt + (interior ? 12 : 8);
    const qsizetype cells = TwoBytes(b + treeAt + 3);
    // A stored 0 means 65536, which two bytes cannot hold.
    const qsizetype top = TwoBytes(b + treeAt + 5) == 0 ? 65536 : TwoBytes(b + treeAt + 5);
    if (top < headerEnd + 2 * cells || top > size)
        return false;
    if (interior) {
        const uint32_t right = FourBytes(b + treeAt + 8);
        if (right < 2 || right > filePages)
            return false;
    }
    // All before `top` (header, pointers, unused gap) counts as filled, as do the fragments. With
    // `top` at 3996 and two cells of 50 bytes, 3996 + 100 = 4096 fills the page.
    qsizetype filled = top + b[treeAt + 7];
    qsizetype lastFree = 0;
    // Each free block must start beyond the end of the one before it, so a chain that loops back
    // fails instead of running for ever.
    for (qsizetype free = TwoBytes(b + treeAt + 1); free != 0;) {
        if (free < top || free <= lastFree || free + 4 > size)
            return false;
        const qsizetype length = TwoBytes(b + free + 2);
        if (length < 4 || free + length > size)
            return false;
        filled += length;
        lastFree = free + length;
        free = TwoBytes(b + free);
    }
    for (qsizetype i = 0; i < cells; ++i) {
        const qsizetype cell = TwoBytes(b + headerEnd + 2 * i);
        if (cell < top || cell >= size)
            return false;
        if (interior) {
            if (cell + 4 > size)
                return false;
            const uint32_t child = FourBytes(b + cell);
            if (child < 2 || child > filePages)
                return false;
        }
        const auto length = CellSize(b, cell, size, kind, size);
        if (!length || cell + *length > size)
            return false;
        filled += *length;
    }
    return filled == size;
}

int DropCellsOutside(unsigned char *page, int usable, int treeAt)
{
    if (usable < 512 || treeAt + 12 > usable)
        return 0;
    const unsigned char kind = page[treeAt];
    if (!IsTreePage(kind))
        return 0;
    const bool interior = kind == kIndexInterior || kind == kTableInterior;
    const qsizetype pointers = treeAt + (interior ? 12 : 8);
    const qsizetype cells = TwoBytes(page + treeAt + 3);
    const qsizetype firstCell = pointers + 2 * cells;
    if (firstCell > usable)
        return 0;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < cells; ++i) {
        const unsigned char *pointer = page + pointers + 2 * i;
        const qsizetype cell = TwoBytes(pointer);
        // The range is tested first, so CellSize is not given a start outside the page.
        const auto size = cell >= firstCell && cell <= usable - 4 ? CellSize(page, cell, usable, kind, usable)
                                                                  : std::nullopt;
        if (!size || cell + *size > usable)
            continue;
        // `kept` is never above `i`, so a pointer is written over itself or over one already read.
        unsigned char *to = page + pointers + 2 * kept++;
        to[0] = pointer[0];
        to[1] = pointer[1];
    }
    if (kept == cells)
        return 0;
    page[treeAt + 3] = static_cast<unsigned char>(kept >> 8);
    page[treeAt + 4] = static_cast<unsigned char>(kept & 0xff);
    return int(cells - kept);
}

} // namespace SqliteEngine::PageCells
