// Opening cabinets and cabinet sets through libmspack, with file access of our own
// and the decoder's errors turned into the codes the program knows.
#include "calclib/CabinetSet.h"

#include "calclib/LibraryText.h"
#include "calclib/PathRules.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace cxcalc {

// Opens a cabinet and the cabinets that follow it, joins them in libmspack and extracts single
// entries into a descriptor supplied by the caller. The decoder reaches files through the Sys
// functions here, which share a System object with the set; Extract lends its output descriptor
// through that object. Open must succeed before Extract is called, and creation must be checked
// before Open, since Open uses the decoder without testing it. A failure returns one of the codes
// worded here and, where more is known, leaves the reason in cause_. The headers are also read
// directly, for facts the checks need before or beside the decoder.
const char *CabCodeText(int code)
{
    switch (code) {
    case 0: return "No error";
    case 1: return "Cabinet not found";
    case 2: return "Not a cabinet";
    case 3: return "Unknown cabinet version";
    case 4: return "Corrupt cabinet";
    case 5: return "Memory allocation failed";
    case 6: return "Unknown compression type";
    case 7: return "Failure decompressing data";
    case 8: return "Failure writing to target file";
    case 9: return "Cabinets in set have different RESERVE sizes";
    case 10: return "Cabinet returned on fdintNEXT_CABINET is incorrect";
    case 11: return "User aborted";
    default: return "Unknown error";
    }
}

// Returns a descriptor the caller must close, or -1. The type is checked on the open descriptor,
// so the file tested is the very one that is read later.
int OpenRegularFile(const char *path)
{
    // O_NONBLOCK keeps a FIFO or device from blocking the open; such files are refused.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// Cabinet numbers are stored low byte first; building them from bytes works at any alignment and
// byte order of the machine. The bytes 0x24 0x00 give 36.
uint16_t Le16(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Le32(const unsigned char *p)
{
    return static_cast<uint32_t>(Le16(p)) | (static_cast<uint32_t>(Le16(p + 2)) << 16);
}

// A cabinet as the causes of a failure name it: its file name alone, since the
// caller knows the path it asked for.
std::string Quoted(const std::string &path)
{
    const std::size_t cut = path.find_last_of('/');
    return "'" + (cut == std::string::npos ? path : path.substr(cut + 1)) + "'";
}

// Reads at an absolute offset without moving the descriptor's position. True only when the full
// size was read; got receives the count in either case, which SkipText needs because a text near
// the end of the file cannot fill its buffer.
bool ReadAt(int fd, off_t offset, void *buffer, std::size_t size, std::size_t *got)
{
    std::size_t done = 0;
    auto *out = static_cast<unsigned char *>(buffer);
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    *got = done;
    return done == size;
}

constexpr std::size_t kHeaderSize = 36;
constexpr uint16_t kFlagPrevious = MSCAB_HDR_PREVCAB;
constexpr uint16_t kFlagNext = MSCAB_HDR_NEXTCAB;
constexpr uint16_t kFlagReserve = MSCAB_HDR_RESV;

// Skips one zero-terminated text of at most 255 bytes; false when there is none.
bool SkipText(int fd, off_t *offset)
{
    unsigned char buffer[256];
    std::size_t got = 0;
    ReadAt(fd, *offset, buffer, sizeof buffer, &got);
    // Only the bytes really read are searched. For "a.cab" the zero is found at 5 and the offset
    // moves on by 6.
    const void *end = std::memchr(buffer, 0, got);
    if (!end)
        return false;
    *offset += static_cast<off_t>(static_cast<const unsigned char *>(end) - buffer + 1);
    return true;
}

// For every file entry of one cabinet, in order, whether it continues a file of the
// previous cabinet. The entries are found the way the decoder finds them: after the
// header, its reserve, the set names and the folder entries.
std::vector<bool> ContinuedFromPrevious(const std::string &path)
{
    // An empty result means the flags could not be determined; Open then treats the entries as not
    // continued.
    std::vector<bool> flags;
    const int fd = OpenRegularFile(path.c_str());
    if (fd < 0)
        return flags;
    // The four extra bytes take the reserve sizes, which follow the fixed header only when its
    // reserve flag is set.
    unsigned char header[kHeaderSize + 4];
    std::size_t got = 0;
    bool ok = ReadAt(fd, 0, header, kHeaderSize, &got);
    const uint16_t folders = Le16(header + 26);
    const uint16_t files = Le16(header + 28);
    const uint16_t headerFlags = Le16(header + 30);
    off_t offset = kHeaderSize;
    unsigned folderReserve = 0;
    if (ok && (headerFlags & kFlagReserve)) {
        ok = ReadAt(fd, offset, header + kHeaderSize, 4, &got);
        // The reserve area is skipped along with its four size bytes: with 20 reserved bytes the
        // offset goes from 36 to 60.
        offset += 4 + Le16(header + kHeaderSize);
        folderReserve = header[kHeaderSize + 2];
    }
    // A neighbouring cabinet is described by two texts, its file name and its disk name. The
    // previous one's come first, so this order must be kept.
    if (ok && (headerFlags & kFlagPrevious))
        ok = SkipText(fd, &offset) && SkipText(fd, &offset);
    if (ok && (headerFlags & kFlagNext))
        ok = SkipText(fd, &offset) && SkipText(fd, &offset);
    // A folder entry is 8 bytes plus the reserve each folder carries: two folders with a reserve
    // of 4 take 24 bytes.
    offset += static_cast<off_t>(folders) * (8 + folderReserve);
    for (uint16_t i = 0; ok && i < files; ++i) {
        unsigned char entry[16];
        ok = ReadAt(fd, offset, entry, sizeof entry, &got);
        if (!ok)
            break;
        const uint16_t folderIndex = Le16(entry + 8);
        // These two folder indexes mark a file begun in the previous cabinet; 0xFFFF also runs on
        // into the next. 0xFFFE runs on into the next one but begins here, so it is not flagged.
        flags.push_back(folderIndex == 0xFFFD || folderIndex == 0xFFFF);
        offset += sizeof entry;
        ok = SkipText(fd, &offset);
    }
    ::close(fd);
    // A partial list is dropped, so a caller gets flags for all entries or for none.
    if (!ok)
        flags.clear();
    return flags;
}

// Looks a set member up in the folder of the first cabinet: by its exact name first,
// then ignoring the case of ASCII letters, since sets are named on Windows.
std::string FindMember(const std::string &folder, const std::string &name)
{
    // The folder is either empty or ends in a slash, so the two parts are simply joined.
    const std::string exact = folder + name;
    struct stat st;
    if (::stat(exact.c_str(), &st) == 0)
        return exact;
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return {};
    std::string found;
    while (const dirent *e = ::readdir(dir)) {
        // If several names differ only by case, the first one the directory yields is taken. The
        // real spelling on disk is returned, since that is what must be opened.
        if (EqualsIgnoringAsciiCase(e->d_name, name)) {
            found = folder + e->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Read and seek errors and bad formats all become Corrupt here; OpenFailed words the difference in
// cause_.
int16_t OpenErrorCode(int error)
{
    switch (error) {
    case MSPACK_ERR_OPEN: return CabCode::CabinetNotFound;
    case MSPACK_ERR_SIGNATURE: return CabCode::NotACabinet;
    case MSPACK_ERR_NOMEMORY: return CabCode::NoMemory;
    default: return CabCode::Corrupt;
    }
}

// Unlike OpenErrorCode this can report a failed write or broken compressed data. Checksum, read
// and seek errors fall to the default, Corrupt.
int16_t ExtractErrorCode(int error)
{
    switch (error) {
    case MSPACK_ERR_OPEN: return CabCode::CabinetNotFound;
    case MSPACK_ERR_WRITE: return CabCode::TargetFile;
    case MSPACK_ERR_NOMEMORY: return CabCode::NoMemory;
    case MSPACK_ERR_SIGNATURE: return CabCode::NotACabinet;
    case MSPACK_ERR_DECRUNCH:
    case MSPACK_ERR_CRUNCH: return CabCode::DecompressFailed;
    default: return CabCode::Corrupt;
    }
}

// Compression methods and window sizes the decoder can set up; anything else would
// otherwise come back from it as a lack of memory.
bool KnownCompression(int compType)
{
    // The level is the window size as a power of two, so LZX is taken from 32 KB (15) to 2 MB
    // (21). Type 0x1503 is method 3, LZX, with level 0x15 = 21 and passes; 0x1603 has level 22 and
    // is refused.
    const int level = MSCABD_COMP_LEVEL(compType);
    switch (MSCABD_COMP_METHOD(compType)) {
    case MSCAB_COMP_NONE:
    case MSCAB_COMP_MSZIP: return true;
    case MSCAB_COMP_QUANTUM: return level >= 10 && level <= 21;
    case MSCAB_COMP_LZX: return level >= 15 && level <= 21;
    default: return false;
    }
}

} // namespace

// A file shorter than 36 bytes gives the header back as constructed. The signature and the version
// are reported separately, so that callers can tell a foreign file from a cabinet of another
// version.
CabinetHeader ReadCabinetHeader(int fd)
{
    CabinetHeader header;
    unsigned char buffer[kHeaderSize + 4];
    std::size_t got = 0;
    if (!ReadAt(fd, 0, buffer, kHeaderSize, &got))
        return header;
    header.isCabinet = std::memcmp(buffer, "MSCF", 4) == 0;
    const unsigned minor = buffer[24];
    const unsigned major = buffer[25];
    // Versions 1.0 to 1.3 are accepted.
    header.knownVersion = major == 1 && minor <= 3;
    header.size = Le32(buffer + 8);
    header.flags = Le16(buffer + 30);
    if ((header.flags & kFlagReserve) && ReadAt(fd, kHeaderSize, buffer + kHeaderSize, 4, &got)) {
        header.folderReserve = buffer[kHeaderSize + 2];
        header.dataReserve = buffer[kHeaderSize + 3];
    }
    return header;
}

// ---- File access handed to the decoder ----------------------------------------

struct CabinetSet::System {
    mspack_system base; // first, so the decoder's pointer is ours
    // Set only while Extract runs; at -1 SysOpen refuses to open anything for writing.
    int outputFd = -1;
};

namespace {

// What stands behind the decoder's opaque mspack_file pointers. A descriptor that is not owned
// belongs to the caller of Extract and must survive SysClose.
struct OpenFile {
    int fd;
    bool owned;
};

OpenFile *AsFile(mspack_file *file)
{
    return reinterpret_cast<OpenFile *>(file);
}

// For reading, the name is opened as a regular file. For writing, the name is ignored and the lent
// descriptor is used. Other modes leave fd at -1 and fail, which the decoder sees as a null file.
mspack_file *SysOpen(mspack_system *self, const char *filename, int mode)
{
    auto *system = reinterpret_cast<CabinetSet::System *>(self);
    int fd = -1;
    bool owned = true;
    if (mode == MSPACK_SYS_OPEN_READ) {
        fd = OpenRegularFile(filename);
    } else if (mode == MSPACK_SYS_OPEN_WRITE && system->outputFd >= 0) {
        fd = system->outputFd;
        owned = false;
    }
    if (fd < 0)
        return nullptr;
    // The decoder is C code, which no exception may pass through, hence the non-throwing new. If
    // it fails, a descriptor opened here is closed, while a lent one is left to its owner.
    auto *file = new (std::nothrow) OpenFile{fd, owned};
    if (!file && owned)
        ::close(fd);
    return reinterpret_cast<mspack_file *>(file);
}

void SysClose(mspack_file *file)
{
    if (!file)
        return;
    if (AsFile(file)->owned)
        ::close(AsFile(file)->fd);
    delete AsFile(file);
}

// Loops over short reads, so a count below bytes means the end of the file; -1 means an error.
int SysRead(mspack_file *file, void *buffer, int bytes)
{
    if (!file || bytes < 0)
        return -1;
    int done = 0;
    while (done < bytes) {
        const ssize_t n = ::read(AsFile(file)->fd, static_cast<char *>(buffer) + done,
                                 static_cast<std::size_t>(bytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<int>(n);
    }
    return done;
}

// Returns either the full count or -1, so a partial write reaches the decoder as a failure.
int SysWrite(mspack_file *file, void *buffer, int bytes)
{
    if (!file || bytes < 0)
        return -1;
    int done = 0;
    while (done < bytes) {
        const ssize_t n = ::write(AsFile(file)->fd, static_cast<const char *>(buffer) + done,
                                  static_cast<std::size_t>(bytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        done += static_cast<int>(n);
    }
    return done;
}

int SysSeek(mspack_file *file, off_t offset, int mode)
{
    if (!file)
        return -1;
    // The decoder's seek modes are its own constants and are mapped one by one; an unknown one is
    // refused.
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
                       : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR
                       : mode == MSPACK_SYS_SEEK_END ? SEEK_END
                                                     : -1;
    if (whence < 0)
        return -1;
    return ::lseek(AsFile(file)->fd, offset, whence) < 0 ? -1 : 0;
}

off_t SysTell(mspack_file *file)
{
    return file ? ::lseek(AsFile(file)->fd, 0, SEEK_CUR) : -1;
}

void SysMessage(mspack_file *, const char *, ...)
{
    // The library shows nothing; the decoder's warnings are dropped.
}

void *SysAlloc(mspack_system *, size_t bytes)
{
    return std::malloc(bytes);
}

void SysFree(void *ptr)
{
    std::free(ptr);
}

// The source comes first here, the reverse of memmove.
void SysCopy(void *src, void *dest, size_t bytes)
{
    std::memmove(dest, src, bytes);
}

} // namespace

// ---- The set ------------------------------------------------------------------

CabinetSet::CabinetSet()
{
    // Nothing throws here: if either allocation fails, no decoder is created, and the caller has
    // to check for that before Open.
    system_ = new (std::nothrow) System{};
    if (!system_)
        return;
    // The functions are listed by position and must keep the order of the members of
    // mspack_system. The decoder holds on to the address of base, so system_ has to outlive it.
    system_->base = mspack_system{SysOpen, SysClose, SysRead,  SysWrite, SysSeek, SysTell,
                                  SysMessage, SysAlloc, SysFree, SysCopy, nullptr};
    decoder_ = mspack_create_cab_decompressor(&system_->base);
}

CabinetSet::~CabinetSet()
{
    if (decoder_) {
        // Closing the first cabinet also frees those appended to it, so they must not be closed
        // one by one. system_ goes last because the decoder still calls SysClose and SysFree
        // through it.
        if (first_)
            decoder_->close(decoder_, first_);
        mspack_destroy_cab_decompressor(decoder_);
    }
    delete system_;
}

// Meant to be called once per set: seen_, paths_ and entries_ are added to and not cleared. The
// first cabinet's identity goes into seen_, so that a later cabinet naming it as its successor is
// caught.
int16_t CabinetSet::Open(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        seen_.emplace_back(st.st_dev, st.st_ino);

    cause_.clear();
    CabinetHeader firstHeader;
    const int fd = OpenRegularFile(path.c_str());
    if (fd < 0) {
        cause_ = Quoted(path) + " cannot be opened";
        return CabCode::CabinetNotFound;
    }
    firstHeader = ReadCabinetHeader(fd);
    ::close(fd);

    // The decoder keeps this pointer as the cabinet's file name and opens the file by it again
    // when extracting. The string therefore lives in paths_, and must stay where it is while the
    // set is open and more paths are added.
    first_ = decoder_->open(decoder_, paths_.emplace_back(path).c_str());
    if (!first_)
        return OpenFailed(path);

    const std::vector<bool> continued = ContinuedFromPrevious(path);
    std::size_t folderEnd = path.find_last_of('/');
    const std::string folder = folderEnd == std::string::npos ? std::string() : path.substr(0, folderEnd + 1);

    mscabd_cabinet *current = first_;
    // Follows the chain until a cabinet names no successor. It ends even if the names form a
    // circle, because AppendNext refuses a file already in seen_.
    while (current->flags & MSCAB_HDR_NEXTCAB) {
        mscabd_cabinet *next = nullptr;
        if (int16_t rc = AppendNext(current, folder, firstHeader, &next))
            return rc;
        current = next;
    }

    // The flags cover the first cabinet alone, whose files lead the joined list. Files added from
    // later cabinets lie past the end of continued and count as not continued.
    std::size_t i = 0;
    for (mscabd_file *file = first_->files; file; file = file->next, ++i)
        entries_.push_back({file, i < continued.size() && continued[i]});
    return 0;
}

int16_t CabinetSet::AppendNext(mscabd_cabinet *current, const std::string &folder,
                               const CabinetHeader &firstHeader, mscabd_cabinet **next)
{
    // The header names the next cabinet; only its file name counts, and it is looked
    // for beside the first cabinet.
    const std::string currentName = Quoted(current->filename ? current->filename : "");
    std::string name = current->nextname ? current->nextname : "";
    // Both separators are cut at, as the name may come from Windows: "disk2\data2.cab" becomes
    // "data2.cab". A name ending in a separator becomes empty and is refused below.
    const std::size_t cut = name.find_last_of("/\\");
    if (cut != std::string::npos)
        name.erase(0, cut + 1);
    if (name.empty() || name == "." || name == "..") {
        cause_ = currentName + " names no next cabinet of its set by a file name";
        return CabCode::WrongCabinet;
    }
    const std::string path = FindMember(folder, name);
    const std::string nextName = "'" + name + "'";
    if (path.empty()) {
        cause_ = "the next cabinet of the set, " + nextName + ", is not beside " + currentName;
        return CabCode::CabinetNotFound;
    }

    const int fd = OpenRegularFile(path.c_str());
    if (fd < 0) {
        cause_ = "the next cabinet of the set, " + nextName + ", cannot be opened";
        return CabCode::CabinetNotFound;
    }
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    const CabinetHeader header = ReadCabinetHeader(fd);
    ::close(fd);
    if (!known) {
        cause_ = "the next cabinet of the set, " + nextName + ", cannot be opened";
        return CabCode::CabinetNotFound;
    }
    // Files are compared by device and inode, so a link or another spelling of a name does not
    // hide a repeated cabinet.
    for (const auto &id : seen_) {
        if (id.first == st.st_dev && id.second == st.st_ino) {
            cause_ = currentName + " names " + nextName + " as its next cabinet, which is already in the set";
            return CabCode::WrongCabinet;
        }
    }
    seen_.emplace_back(st.st_dev, st.st_ino);
    if (!header.isCabinet) {
        cause_ = "the next cabinet of the set, " + nextName + ", is not a cabinet";
        return CabCode::NotACabinet;
    }
    if (!header.knownVersion) {
        cause_ = "the next cabinet of the set, " + nextName + ", is of a later format";
        return CabCode::UnknownVersion;
    }
    // The sizes reserved per folder and per data block must agree across the set; the size of the
    // header's own reserve is not compared.
    if (header.folderReserve != firstHeader.folderReserve || header.dataReserve != firstHeader.dataReserve) {
        cause_ = nextName + " reserves other sizes than the first cabinet of its set";
        return CabCode::ReserveMismatch;
    }

    mscabd_cabinet *cab = decoder_->open(decoder_, paths_.emplace_back(path).c_str());
    if (!cab)
        return OpenFailed(path);
    // The right name is not enough: the cabinet must say it has a predecessor, carry the same set
    // id and have the next index, so after index 0 only index 1 will do.
    if (!(cab->flags & MSCAB_HDR_PREVCAB) || cab->set_id != current->set_id
        || cab->set_index != current->set_index + 1) {
        decoder_->close(decoder_, cab);
        cause_ = nextName + " is not the cabinet that follows " + currentName + " in its set";
        return CabCode::WrongCabinet;
    }
    // Until this succeeds the new cabinet stands alone and has to be closed here on failure.
    // Afterwards it belongs to the set and is freed along with first_.
    const int error = decoder_->append(decoder_, current, cab);
    if (error != MSPACK_ERR_OK) {
        decoder_->close(decoder_, cab);
        // cause_ stays empty for lack of memory, so the code's text is shown alone.
        if (error == MSPACK_ERR_NOMEMORY)
            return CabCode::NoMemory;
        cause_ = "the files that " + currentName + " continues into " + nextName + " do not match";
        return CabCode::WrongCabinet;
    }
    *next = cab;
    return 0;
}

// Words the decoder's last error for cause_ and returns its code. Errors without wording leave
// cause_ empty, as Open cleared it.
int16_t CabinetSet::OpenFailed(const std::string &path)
{
    const int error = decoder_->last_error(decoder_);
    switch (error) {
    case MSPACK_ERR_READ:
    case MSPACK_ERR_SEEK:
        // Running out of data usually means a cut-off file, so that is checked first. The cabinet
        // that failed is among those checked, since its path entered paths_ before the decoder
        // opened it.
        cause_ = CutShort();
        if (cause_.empty())
            cause_ = "the file list of " + Quoted(path) + " runs past the end of the file";
        break;
    case MSPACK_ERR_DATAFORMAT: cause_ = "the header or the file list of " + Quoted(path) + " is damaged"; break;
    case MSPACK_ERR_SIGNATURE: cause_ = Quoted(path) + " is not a cabinet"; break;
    case MSPACK_ERR_OPEN: cause_ = Quoted(path) + " cannot be opened"; break;
    default: break;
    }
    return OpenErrorCode(error);
}

// The first cabinet of the set that is shorter than its header says, in words;
// empty when every one is whole.
std::string CabinetSet::CutShort() const
{
    for (const std::string &path : paths_) {
        const int fd = OpenRegularFile(path.c_str());
        if (fd < 0)
            continue;
        struct stat st;
        const bool known = ::fstat(fd, &st) == 0;
        const CabinetHeader header = ReadCabinetHeader(fd);
        ::close(fd);
        // A file longer than its header says counts as whole. With 700 bytes on disk and 1000 in
        // the header, the text reads "it holds 700 of its 1000 bytes".
        if (known && header.isCabinet && static_cast<uint64_t>(st.st_size) < header.size)
            return Quoted(path) + " is cut short: it holds " + std::to_string(st.st_size) + " of its "
                   + std::to_string(header.size) + " bytes";
    }
    return {};
}

int16_t CabinetSet::Extract(mscabd_file *file, int fd, const std::string &name)
{
    // A reason left from an earlier call must not be shown for this entry.
    cause_.clear();
    const std::string entry = "'" + name + "'";
    if (!file || !file->folder) {
        cause_ = entry + " lies in no folder of the cabinet";
        return CabCode::Corrupt;
    }
    if (!KnownCompression(file->folder->comp_type)) {
        cause_ = entry + " is compressed by a method the decoder does not know (type "
                 + std::to_string(file->folder->comp_type) + ")";
        return CabCode::UnknownCompression;
    }
    // Lends the descriptor for the length of this call; SysOpen hands it out when the decoder
    // opens its output, which is why the name passed is empty. The descriptor stays open and
    // remains the caller's, who can still set its time and mode.
    system_->outputFd = fd;
    const int error = decoder_->extract(decoder_, file, "");
    system_->outputFd = -1;
    if (error == MSPACK_ERR_OK)
        return 0;
    switch (error) {
    case MSPACK_ERR_READ:
    case MSPACK_ERR_SEEK:
        // The missing data may lie in any cabinet of the set, so the whole set is checked before
        // the entry itself is blamed.
        cause_ = CutShort();
        if (cause_.empty())
            cause_ = "the data of " + entry + " runs past the end of the cabinet";
        break;
    case MSPACK_ERR_CHECKSUM: cause_ = "a checksum does not match in the data of " + entry; break;
    case MSPACK_ERR_DATAFORMAT: cause_ = "the data of " + entry + " is damaged"; break;
    case MSPACK_ERR_DECRUNCH:
    case MSPACK_ERR_CRUNCH: cause_ = "the compressed data of " + entry + " is damaged"; break;
    case MSPACK_ERR_WRITE: cause_ = entry + " could not be written"; break;
    case MSPACK_ERR_OPEN: cause_ = "a cabinet of the set could not be opened again"; break;
    default: break;
    }
    return ExtractErrorCode(error);
}

} // namespace cxcalc
