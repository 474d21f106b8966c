// CABExtract and CABGetFolders: extracting every file of a cabinet (or cabinet set)
// into a folder, keeping each file's date and read-only flag, and listing the folder
// parts of the names in a cabinet. Entries that are absolute or climb out of the
// target are refused before anything is written. Every failed extraction says in
// its text what made it fail, so that the installer can tell the user.
#include "calclib/cxcalc20.h"

#include "calclib/CabinetSet.h"
#include "calclib/LibraryText.h"
#include "calclib/PathRules.h"
#include "calclib/TargetFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <new>
#include <string>
#include <vector>

using namespace cxcalc;

namespace {

constexpr std::size_t kTextBuffer = 256;
constexpr std::size_t kPathLimit = 255;
constexpr std::size_t kFolderPartLimit = 254;
constexpr std::size_t kFolderCountLimit = 255;
constexpr std::size_t kDefaultListBuffer = 256;

void WriteText(char *text, std::string_view message)
{
    CopyToBuffer(text, kTextBuffer, message);
}

void WriteCodeText(char *text, int16_t code)
{
    WriteText(text, CabCodeText(code));
}

// A failure of the decoder: the code's text and, where the set knows it, what in
// the cabinet made it fail, so that whoever shows the code can say why.
void WriteFailureText(char *text, int16_t code, const std::string &cause)
{
    WriteText(text, std::string(CabCodeText(code)) + (cause.empty() ? "" : ": " + cause) + "\n");
}

// An entry's name as the file system takes it: UTF-8, from Windows-1252 unless the
// cabinet marks the name as UTF-8 and it is valid UTF-8.
std::string EntryName(const mscabd_file *file)
{
    const std::string_view raw = TextArg(file->filename);
    if ((file->attribs & MSCAB_ATTRIB_UTF_NAME) && IsValidUtf8(raw))
        return std::string(raw);
    return Cp1252ToUtf8(raw);
}

struct EntryPlan {
    mscabd_file *file = nullptr;
    std::string name;
    std::vector<std::string> folders;
    std::string leaf;
};

// Splits an entry's name into the folders below the target and the file's own name.
// False for a name that is absolute (a leading separator or a drive), holds "..",
// or names no file.
bool PlanEntry(mscabd_file *file, const std::string &name, EntryPlan &plan)
{
    if (name.empty() || IsSeparator(name.front()) || IsSeparator(name.back()))
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (IsSeparator(c)) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);

    plan.file = file;
    plan.name = name;
    plan.leaf = parts.back();
    parts.pop_back();
    if (plan.leaf == "." || plan.leaf == "..")
        return false;
    for (const std::string &p : parts) {
        if (p == "..")
            return false;
        if (!p.empty() && p != ".")
            plan.folders.push_back(p);
    }
    return true;
}

// The cabinet's date and time, read as local time, become the file's modification
// time; an impossible date leaves the time as it is.
void ApplyCabinetTime(int fd, const mscabd_file *file)
{
    if (file->date_m < 1 || file->date_m > 12 || file->date_d < 1 || file->date_d > 31 || file->time_h < 0
        || file->time_h > 23 || file->time_m < 0 || file->time_m > 59 || file->time_s < 0 || file->time_s > 59)
        return;
    std::tm tm{};
    tm.tm_year = file->date_y - 1900;
    tm.tm_mon = file->date_m - 1;
    tm.tm_mday = file->date_d;
    tm.tm_hour = file->time_h;
    tm.tm_min = file->time_m;
    tm.tm_sec = file->time_s;
    tm.tm_isdst = -1;
    const std::time_t when = std::mktime(&tm);
    if (when == static_cast<std::time_t>(-1))
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
    ::futimens(fd, times);
}

// Of the cabinet's attributes only read-only has a counterpart here: the write bits.
void ApplyReadOnly(int fd, const mscabd_file *file)
{
    if (!(file->attribs & MSCAB_ATTRIB_RDONLY))
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0)
        ::fchmod(fd, (st.st_mode & 07777) & ~static_cast<mode_t>(0222));
}

// Opens the cabinet file and checks its header as the decoder's cabinet test does.
int16_t CheckCabinetFile(const std::string &cabinet, char *text)
{
    const int fd = OpenRegularFile(cabinet.c_str());
    if (fd < 0) {
        WriteText(text, FormatWithText("Unable to open '%s' for input\n", cabinet));
        return CXCAB_ERR_OPEN;
    }
    const CabinetHeader header = ReadCabinetHeader(fd);
    ::close(fd);
    if (!header.isCabinet || !header.knownVersion) {
        WriteText(text, FormatWithText("FDIIsCabinet() failed: '%s' is not a cabinet\n", cabinet));
        return CXCAB_ERR_NOT_CABINET;
    }
    return 0;
}

std::string TargetFolderPath(std::string_view target)
{
    std::string path(target);
    for (char &c : path) {
        if (c == '\\')
            c = '/';
    }
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

int16_t ExtractCabinet(const std::string &cabinet, std::string_view target, char *text)
{
    if (target.size() > kPathLimit) {
        WriteText(text, FormatWithText("Path too long: '%s'\n", target));
        return CXCAB_ERR_PATH_TOO_LONG;
    }
    const std::string targetPath = TargetFolderPath(target);

    CabinetSet set;
    if (!set.Created()) {
        WriteCodeText(text, CabCode::NoMemory);
        return CabCode::NoMemory;
    }
    if (int16_t rc = CheckCabinetFile(cabinet, text))
        return rc;
    if (int16_t rc = set.Open(cabinet)) {
        WriteFailureText(text, rc, set.Cause());
        return rc;
    }

    // Every name is checked before the first file is written.
    std::vector<EntryPlan> plans;
    for (const CabinetEntry &entry : set.Entries()) {
        if (entry.continuedFromPrevious)
            continue;
        const std::string name = EntryName(entry.file);
        EntryPlan plan;
        if (!PlanEntry(entry.file, name, plan)) {
            WriteText(text, FormatWithText("Unsafe file name '%s' in cabinet\n", name));
            return CXCAB_ERR_UNSAFE_NAME;
        }
        if (targetPath.size() + TextArg(entry.file->filename).size() > kPathLimit) {
            WriteText(text, FormatWithText("Path too long: '%s'\n", targetPath + name));
            return CXCAB_ERR_PATH_TOO_LONG;
        }
        plans.push_back(std::move(plan));
    }

    TargetFolder folder(targetPath);
    auto unwritable = [text](const EntryPlan &plan) {
        WriteFailureText(text, CabCode::TargetFile, "'" + plan.name + "' could not be written into the target folder");
        return CabCode::TargetFile;
    };
    for (const EntryPlan &plan : plans) {
        Fd dir = folder.OpenFolder(plan.folders);
        if (!dir.Valid())
            return unwritable(plan);
        TargetFolder::PendingFile pending;
        if (!folder.CreateFile(dir.Get(), pending))
            return unwritable(plan);
        if (int16_t rc = set.Extract(plan.file, pending.file.Get(), plan.name)) {
            folder.Discard(dir.Get(), pending);
            WriteFailureText(text, rc, set.Cause());
            return rc;
        }
        ApplyCabinetTime(pending.file.Get(), plan.file);
        ApplyReadOnly(pending.file.Get(), plan.file);
        if (!folder.Commit(dir.Get(), pending, plan.leaf))
            return unwritable(plan);
    }
    return 0;
}

int16_t ListFolders(const std::string &cabinet, int16_t *count, char *list, char *text)
{
    const std::size_t listSize = (count && *count > 0) ? static_cast<std::size_t>(*count) : kDefaultListBuffer;

    CabinetSet set;
    if (!set.Created()) {
        WriteCodeText(text, CabCode::NoMemory);
        return CabCode::NoMemory;
    }
    if (int16_t rc = CheckCabinetFile(cabinet, text))
        return rc;
    if (int16_t rc = set.Open(cabinet)) {
        WriteCodeText(text, rc);
        return rc;
    }

    const std::string tooLong = FormatWithText("Folder list of '%s' is too long\n", cabinet);
    std::vector<std::string> folders;
    for (const CabinetEntry &entry : set.Entries()) {
        if (entry.continuedFromPrevious)
            continue;
        const std::string part = SplitPathText(EntryName(entry.file), 0).folder;
        bool known = false;
        for (const std::string &f : folders)
            known = known || EqualsIgnoringAsciiCase(f, part);
        if (known)
            continue;
        if (part.size() > kFolderPartLimit || folders.size() == kFolderCountLimit) {
            WriteText(text, tooLong);
            return CXCAB_ERR_LIST_TOO_LONG;
        }
        folders.push_back(part);
    }

    std::string joined;
    for (const std::string &f : folders)
        joined += f + ";";
    if (joined.size() + 1 > listSize) {
        WriteText(text, tooLong);
        return CXCAB_ERR_LIST_TOO_LONG;
    }
    CopyToBuffer(list, listSize, joined);
    if (count)
        *count = static_cast<int16_t>(folders.size());
    return 0;
}

} // namespace

extern "C" CXCALC20_API int16_t CABExtract(const char *cabinet, const char *target, int16_t *code, char *text)
{
    int16_t result = 0;
    try {
        result = ExtractCabinet(std::string(TextArg(cabinet)), TextArg(target), text);
    } catch (...) {
        result = CabCode::NoMemory;
        WriteCodeText(text, result);
    }
    if (code)
        *code = result;
    return 0;
}

extern "C" CXCALC20_API int16_t CABGetFolders(const char *cabinet, int16_t *count, char *list, int16_t *code,
                                              char *text)
{
    int16_t result = 0;
    try {
        result = ListFolders(std::string(TextArg(cabinet)), count, list, text);
    } catch (...) {
        result = CabCode::NoMemory;
        WriteCodeText(text, result);
    }
    if (code)
        *code = result;
    return 0;
}
