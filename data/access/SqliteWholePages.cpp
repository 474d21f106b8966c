// The file system that shows SQLite a database file as its whole pages: the
// default one, with the size of a main database file rounded down to the page
// size its pages show, its header read as they show it, and each b-tree page
// with only the cells that lie within it. Everything else goes to the default
// file system unchanged; files are never mapped into memory, so every page is
// read through the rounded size, the shown header and the page's own cells,
// and a lost page 1 as the one made over the list's leaves.
#include "data/access/SqliteWholePages.h"

#include "data/access/SqliteFileHeader.h"
#include "data/access/SqliteListOfTables.h"
#include "data/access/SqlitePageCells.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace SqliteEngine {

namespace {

sqlite3_vfs *underlying = nullptr;

struct WholePagesFile {
    sqlite3_file base;
    sqlite3_file *real;
    bool mainDatabase;
    int pageSize; // as the pages show it; 0 where they show none
    bool pointerMaps; // the file keeps pages of pointers to the others (auto-vacuum)
    unsigned char header[FileHeader::Size]; // as the pages show it
    // Where page 1 is no b-tree page, what the other pages show, with the
    // pages read in its place (and after the file's last) that lead to the
    // list of tables; null where page 1 reads as it is.
    ListOfTables::Shown *inPlace;
};

sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<WholePagesFile *>(f)->real;
}

int closeFile(sqlite3_file *f)
{
    auto *w = reinterpret_cast<WholePagesFile *>(f);
    delete w->inPlace;
    w->inPlace = nullptr;
    return real(f)->pMethods->xClose(real(f));
}
// Whether the page is one of an auto-vacuum file's pages of pointers, whose
// first byte may look like the kind of a b-tree page.
bool isPointerMap(const WholePagesFile *w, sqlite3_int64 page)
{
    if (!w->pointerMaps || page < 2)
        return false;
    const sqlite3_int64 perMap = w->pageSize / 5 + 1;
    sqlite3_int64 map = (page - 2) / perMap * perMap + 2;
    // The page holding the locking bytes is never a map.
    if (map == 0x40000000 / w->pageSize + 1)
        ++map;
    return page == map;
}

// A read that covers part of the header gets that part as the pages show it,
// and a b-tree page only the cells that lie within it.
int readFile(sqlite3_file *f, void *to, int amount, sqlite3_int64 offset)
{
    const int rc = real(f)->pMethods->xRead(real(f), to, amount, offset);
    const auto *w = reinterpret_cast<WholePagesFile *>(f);
    if (!w->mainDatabase || w->pageSize <= 0 || (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ))
        return rc;
    auto *bytes = static_cast<unsigned char *>(to);
    if (offset < FileHeader::Size) {
        const sqlite3_int64 end = std::min<sqlite3_int64>(offset + amount, FileHeader::Size);
        std::memcpy(bytes, w->header + offset, size_t(end - offset));
    }
    if (amount == w->pageSize && offset % w->pageSize == 0 && w->inPlace) {
        const auto shown = w->inPlace->pagesInPlace.find(offset / w->pageSize + 1);
        if (shown != w->inPlace->pagesInPlace.end()) {
            std::memcpy(bytes, shown->second.constData(), size_t(amount));
            return SQLITE_OK;
        }
    }
    if (amount == w->pageSize && offset % w->pageSize == 0 && !isPointerMap(w, offset / w->pageSize + 1))
        PageCells::DropCellsOutside(bytes, w->pageSize, offset == 0 ? FileHeader::Size : 0);
    return rc;
}
int writeFile(sqlite3_file *f, const void *from, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xWrite(real(f), from, amount, offset);
}
int truncateFile(sqlite3_file *f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int syncFile(sqlite3_file *f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}

// In whole pages of the size the pages show.
int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    sqlite3_file *r = real(f);
    const int rc = r->pMethods->xFileSize(r, size);
    const auto *w = reinterpret_cast<WholePagesFile *>(f);
    if (rc != SQLITE_OK || !w->mainDatabase || w->pageSize <= 0)
        return rc;
    *size -= *size % w->pageSize;
    // The pages that lead to the list of tables from past the file's end.
    if (w->inPlace && !w->inPlace->pagesInPlace.empty())
        *size = std::max<sqlite3_int64>(*size, w->inPlace->pagesInPlace.rbegin()->first * w->pageSize);
    return SQLITE_OK;
}

// What the pages of a main database file show of its header, read once at its
// open; a file too short for a header is left as it is.
void readShownHeader(WholePagesFile *w)
{
    sqlite3_file *r = w->real;
    sqlite3_int64 length = 0;
    if (r->pMethods->xFileSize(r, &length) != SQLITE_OK || length < FileHeader::Size)
        return;
    QByteArray start(int(std::min<sqlite3_int64>(length, 65536)), '\0');
    if (r->pMethods->xRead(r, start.data(), int(start.size()), 0) != SQLITE_OK)
        return;
    const int shownSize = FileHeader::PageSizeShownByPages(start, length);
    QByteArray shown = FileHeader::WithPageSize(start, shownSize);
    w->pageSize = FileHeader::StatedPageSize(shown);
    // A page 1 that is no whole b-tree page of any size: the other pages show
    // the page size and the leaves of the list of tables.
    if (shownSize == 0) {
        const auto read = [r, length](qint64 at, char *to, qint64 count) -> qint64 {
            const int rc = r->pMethods->xRead(r, to, int(count), at);
            if (rc == SQLITE_IOERR_SHORT_READ)
                return std::clamp<qint64>(length - at, 0, count);
            return rc == SQLITE_OK ? count : -1;
        };
        ListOfTables::Shown found = ListOfTables::Find(read, length);
        if (!found.pagesInPlace.empty()) {
            w->pageSize = found.pageSize;
            shown = found.pagesInPlace[1].left(FileHeader::Size);
            w->inPlace = new ListOfTables::Shown(std::move(found));
        }
    }
    // The largest root page, which only an auto-vacuum file states.
    w->pointerMaps = shown.mid(52, 4) != QByteArray(4, '\0');
    std::memcpy(w->header, shown.constData(), FileHeader::Size);
}

int lockFile(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int unlockFile(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int checkReservedLock(sqlite3_file *f, int *reserved)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), reserved);
}
int fileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int deviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shmMap(sqlite3_file *f, int region, int size, int extend, void volatile **memory)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, memory);
}
int shmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shmBarrier(sqlite3_file *f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int shmUnmap(sqlite3_file *f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

// Version 1 for a file without shared memory, 2 with it; never 3, whose
// memory mapping would read past the rounded size.
const sqlite3_io_methods *methodsOfVersion(int version)
{
    static const sqlite3_io_methods withShm = {
        2,         closeFile, readFile, writeFile,  truncateFile, syncFile,   fileSize, lockFile, unlockFile,
        checkReservedLock, fileControl, sectorSize, deviceCharacteristics, shmMap, shmLock, shmBarrier, shmUnmap,
        nullptr, nullptr};
    static const sqlite3_io_methods plain = {
        1,         closeFile, readFile, writeFile,  truncateFile, syncFile, fileSize, lockFile, unlockFile,
        checkReservedLock, fileControl, sectorSize, deviceCharacteristics, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr};
    return version >= 2 ? &withShm : &plain;
}

int openFile(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *w = reinterpret_cast<WholePagesFile *>(file);
    w->real = reinterpret_cast<sqlite3_file *>(w + 1);
    w->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    w->pageSize = 0;
    w->pointerMaps = false;
    w->inPlace = nullptr;
    const int rc = underlying->xOpen(underlying, name, w->real, flags, outFlags);
    file->pMethods = w->real->pMethods ? methodsOfVersion(w->real->pMethods->iVersion) : nullptr;
    if (rc == SQLITE_OK && w->mainDatabase && file->pMethods)
        readShownHeader(w);
    return rc;
}
int deleteFile(sqlite3_vfs *, const char *name, int syncDir)
{
    return underlying->xDelete(underlying, name, syncDir);
}
int fileAccess(sqlite3_vfs *, const char *name, int flags, int *result)
{
    return underlying->xAccess(underlying, name, flags, result);
}
int fullPathname(sqlite3_vfs *, const char *name, int n, char *out)
{
    return underlying->xFullPathname(underlying, name, n, out);
}
void *dlOpen(sqlite3_vfs *, const char *name)
{
    return underlying->xDlOpen(underlying, name);
}
void dlError(sqlite3_vfs *, int n, char *message)
{
    underlying->xDlError(underlying, n, message);
}
void (*dlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return underlying->xDlSym(underlying, handle, symbol);
}
void dlClose(sqlite3_vfs *, void *handle)
{
    underlying->xDlClose(underlying, handle);
}
int randomness(sqlite3_vfs *, int n, char *out)
{
    return underlying->xRandomness(underlying, n, out);
}
int pause(sqlite3_vfs *, int microseconds)
{
    return underlying->xSleep(underlying, microseconds);
}
int currentTime(sqlite3_vfs *, double *now)
{
    return underlying->xCurrentTime(underlying, now);
}
int lastError(sqlite3_vfs *, int n, char *message)
{
    return underlying->xGetLastError ? underlying->xGetLastError(underlying, n, message) : 0;
}
int currentTimeInt64(sqlite3_vfs *, sqlite3_int64 *now)
{
    if (underlying->iVersion >= 2 && underlying->xCurrentTimeInt64)
        return underlying->xCurrentTimeInt64(underlying, now);
    double day = 0;
    const int rc = underlying->xCurrentTime(underlying, &day);
    *now = static_cast<sqlite3_int64>(day * 86400000.0);
    return rc;
}

const char kName[] = "cx-whole-pages";

} // namespace

const ListOfTables::Shown *ListOfTablesReadInPlace(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        (file->pMethods != methodsOfVersion(1) && file->pMethods != methodsOfVersion(2)))
        return nullptr;
    return reinterpret_cast<const WholePagesFile *>(file)->inPlace;
}

const char *WholePagesFileSystem()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        static sqlite3_vfs vfs{};
        underlying = sqlite3_vfs_find(nullptr);
        vfs.iVersion = 2;
        vfs.szOsFile = static_cast<int>(sizeof(WholePagesFile)) + underlying->szOsFile;
        vfs.mxPathname = underlying->mxPathname;
        vfs.zName = kName;
        vfs.xOpen = openFile;
        vfs.xDelete = deleteFile;
        vfs.xAccess = fileAccess;
        vfs.xFullPathname = fullPathname;
        vfs.xDlOpen = dlOpen;
        vfs.xDlError = dlError;
        vfs.xDlSym = dlSym;
        vfs.xDlClose = dlClose;
        vfs.xRandomness = randomness;
        vfs.xSleep = pause;
        vfs.xCurrentTime = currentTime;
        vfs.xGetLastError = lastError;
        vfs.xCurrentTimeInt64 = currentTimeInt64;
        sqlite3_vfs_register(&vfs, 0);
    });
    return kName;
}

} // namespace SqliteEngine
