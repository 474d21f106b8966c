// libFuzzer target for the reading of a database file's header and page 1 by
// which a repair shows SQLite the page size the pages agree with. An input is
// the file's first bytes; it is read as a file of that length and of twice it.
// Whatever the bytes, a shown page size is one SQLite accepts, the header as
// the pages show it is never damage when they show a size, and a size shown
// once is shown again from that header. The input is also read as a b-tree
// page of the usual sizes with its cells outside it taken out: every cell
// left then lies within the page, and a second pass takes out nothing. And it
// is read as a whole file whose page 1 may be lost: a page size found is one
// SQLite accepts, and every page made to be read in place of the file's is a
// whole b-tree page under a header that is no damage.
#include "data/access/SqliteFileHeader.h"
#include "data/access/SqliteListOfTables.h"
#include "data/access/SqlitePageCells.h"

#include <algorithm>
#include <cstring>

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

using namespace SqliteEngine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray start(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    (void)FileHeader::IsDamaged(start);
    for (const qint64 length : {qint64(start.size()), 2 * qint64(start.size())}) {
        const int shown = FileHeader::PageSizeShownByPages(start, length);
        if (shown != 0 && (shown < 512 || shown > 65536 || (shown & (shown - 1)) != 0))
            std::abort();
        const QByteArray header = FileHeader::AsPagesShowIt(start, length);
        if (header.size() > FileHeader::Size)
            std::abort();
        if (shown == 0) {
            if (header != start.left(FileHeader::Size))
                std::abort();
            continue;
        }
        if (FileHeader::IsDamaged(header) || FileHeader::StatedPageSize(header) != shown)
            std::abort();
        QByteArray again = start;
        again.replace(0, FileHeader::Size, header);
        if (FileHeader::PageSizeShownByPages(again, length) != shown)
            std::abort();
    }
    for (const int usable : {512, 1024, 4096}) {
        if (start.size() < usable)
            break;
        for (const int treeAt : {0, FileHeader::Size}) {
            QByteArray page = start.left(usable);
            auto *bytes = reinterpret_cast<unsigned char *>(page.data());
            PageCells::DropCellsOutside(bytes, usable, treeAt);
            if (PageCells::DropCellsOutside(bytes, usable, treeAt) != 0)
                std::abort();
            const unsigned char kind = bytes[treeAt];
            if (!PageCells::IsTreePage(kind))
                continue;
            const int pointers = treeAt + (kind == 2 || kind == 5 ? 12 : 8);
            const int cells = bytes[treeAt + 3] << 8 | bytes[treeAt + 4];
            for (int i = 0; i < cells && pointers + 2 * cells <= usable; ++i) {
                const int cell = bytes[pointers + 2 * i] << 8 | bytes[pointers + 2 * i + 1];
                const auto size = PageCells::CellSize(bytes, cell, usable, kind, usable);
                if (cell < pointers + 2 * cells || !size || cell + *size > usable)
                    std::abort();
            }
        }
    }
    const ListOfTables::Shown shown = ListOfTables::Find(
        [&start](qint64 at, char *to, qint64 count) {
            const qint64 n = std::clamp<qint64>(start.size() - at, 0, count);
            std::memcpy(to, start.constData() + at, size_t(n));
            return n;
        },
        start.size());
    const int pageSize = shown.pageSize;
    if (pageSize != 0 && (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0))
        std::abort();
    if (shown.treePages > shown.pages || ListOfTables::WhatThePagesShow(shown).isEmpty())
        std::abort();
    if (!shown.pagesInPlace.empty()) {
        const qint64 last = std::max<qint64>(shown.pages, shown.pagesInPlace.rbegin()->first);
        if (shown.rows <= 0 || shown.pagesInPlace.count(1) != 1)
            std::abort();
        const QByteArray &pageOne = shown.pagesInPlace.at(1);
        if (FileHeader::IsDamaged(pageOne) || FileHeader::StatedPageSize(pageOne) != pageSize)
            std::abort();
        for (const auto &[number, page] : shown.pagesInPlace) {
            if (page.size() != pageSize ||
                !PageCells::IsWholePage(reinterpret_cast<const unsigned char *>(page.constData()),
                                        number == 1 ? FileHeader::Size : 0, pageSize, last))
                std::abort();
        }
    }
    return 0;
}
