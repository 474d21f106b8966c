// CreateLink and ResolveLink. A shortcut here is a freedesktop.org desktop entry of
// type Link ("[Desktop Entry]", "Type=Link", "URL=file://..."), the file a Linux
// desktop shows as a shortcut; the description goes into its Comment. Results are
// COM-style codes, as callers of these functions expect.
#include "calclib/cxcalc20.h"

#include "calclib/LibraryText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

using namespace cxcalc;

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kFalse = 1;
constexpr int32_t kFail = static_cast<int32_t>(0x80004005u);
constexpr int32_t kInvalidArg = static_cast<int32_t>(0x80070057u);
constexpr int32_t kFileNotFound = static_cast<int32_t>(0x80070002u);
constexpr int32_t kPathNotFound = static_cast<int32_t>(0x80070003u);
constexpr int32_t kAccessDenied = static_cast<int32_t>(0x80070005u);
constexpr int32_t kDiskFull = static_cast<int32_t>(0x80070070u);
constexpr int32_t kInsufficientBuffer = static_cast<int32_t>(0x8007007Au);
constexpr int32_t kOutOfMemory = static_cast<int32_t>(0x8007000Eu);

constexpr std::size_t kTargetBuffer = 260;
constexpr std::size_t kLargestLinkFile = 64 * 1024;

int32_t FromErrno(int error, bool creating)
{
    switch (error) {
    case ENOENT: return creating ? kPathNotFound : kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kAccessDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return kFail;
    }
}

// Desktop-entry values escape the backslash and the control characters a line
// cannot hold, and a leading blank.
std::string EscapeValue(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == ' ' && i == 0) out += "\\s";
        else out += c;
    }
    return out;
}

std::string UnescapeValue(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c == 's' ? ' ' : c;
    }
    return out;
}

bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~' || c == '/';
}

std::string FileUrl(std::string_view path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : path) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path of a file URL, or the empty text when it is not one.
std::string PathOfFileUrl(std::string_view url)
{
    constexpr std::string_view scheme = "file://";
    if (url.size() < scheme.size() || !EqualsIgnoringAsciiCase(url.substr(0, scheme.size()), scheme))
        return {};
    url.remove_prefix(scheme.size());
    const std::size_t slash = url.find('/');
    if (slash == std::string_view::npos)
        return {};
    const std::string_view host = url.substr(0, slash);
    if (!host.empty() && !EqualsIgnoringAsciiCase(host, "localhost"))
        return {};
    url.remove_prefix(slash);
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && HexValue(url[i + 1]) >= 0 && HexValue(url[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
            i += 2;
        } else {
            path += url[i];
        }
    }
    if (path.find('\0') != std::string::npos)
        return {};
    return path;
}

std::string AbsolutePath(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return std::string(path);
    std::string cwd(4096, '\0');
    if (!::getcwd(cwd.data(), cwd.size()))
        return std::string(path);
    cwd.resize(cwd.find('\0'));
    if (cwd.empty() || cwd.back() != '/')
        cwd += '/';
    return cwd + std::string(path);
}

// The name a desktop shows for the shortcut: the link file's name without extension.
std::string ShownName(std::string_view linkPath)
{
    std::string_view name = linkPath;
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

bool WriteAll(int fd, const std::string &data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the whole file under a temporary name beside it and renames it into place,
// so a link file is either complete or not there.
int32_t ReplaceFile(const std::string &path, const std::string &content)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary =
            folder + ".cxlink-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return FromErrno(errno, true);
        }
        const bool written = WriteAll(fd, content);
        const int writeError = errno;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            ::unlink(temporary.c_str());
            return FromErrno(written ? EIO : writeError, true);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return FromErrno(error, true);
        }
        return kOk;
    }
    return kFail;
}

bool ReadSmallFile(const std::string &path, std::string &content, int32_t &failure)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = FromErrno(errno, false);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kLargestLinkFile)) {
        ::close(fd);
        failure = kFail;
        return false;
    }
    content.assign(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(done);
    return true;
}

// The target of a desktop entry of type Link, or the empty text when the file is not one.
std::string LinkTarget(const std::string &content)
{
    bool inEntry = false;
    bool isLink = false;
    std::string url;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string_view key = line.substr(0, eq);
        while (!key.empty() && key.back() == ' ')
            key.remove_suffix(1);
        std::string_view value = line.substr(eq + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        if (key == "Type")
            isLink = value == "Link";
        else if (key == "URL")
            url = UnescapeValue(value);
    }
    return isLink ? PathOfFileUrl(url) : std::string();
}

int32_t Create(std::string_view target, std::string_view linkPath, std::string_view description)
{
    if (linkPath.empty() || target.empty())
        return kInvalidArg;
    std::string content = "[Desktop Entry]\nType=Link\n";
    content += "Name=" + EscapeValue(ShownName(linkPath)) + "\n";
    if (!description.empty())
        content += "Comment=" + EscapeValue(Cp1252ToUtf8(description)) + "\n";
    content += "URL=" + EscapeValue(FileUrl(AbsolutePath(target))) + "\n";
    return ReplaceFile(std::string(linkPath), content);
}

int32_t Resolve(std::string_view linkPath, char *target)
{
    std::string content;
    int32_t failure = kFail;
    if (!ReadSmallFile(std::string(linkPath), content, failure))
        return failure;
    const std::string path = LinkTarget(content);
    if (path.empty())
        return kFail;
    if (path.size() >= kTargetBuffer)
        return kInsufficientBuffer;
    CopyToBuffer(target, kTargetBuffer, path);
    // A target that is no longer there still resolves to the path the link names.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? kOk : kFalse;
}

} // namespace

extern "C" CXCALC20_API int32_t CreateLink(const char *target, const char *linkPath, const char *description)
{
    try {
        return Create(TextArg(target), TextArg(linkPath), TextArg(description));
    } catch (...) {
        return kOutOfMemory;
    }
}

extern "C" CXCALC20_API int32_t ResolveLink(int32_t hwnd, const char *linkPath, char *target)
{
    CopyToBuffer(target, kTargetBuffer, {});
    if (!linkPath)
        return kInvalidArg;
    try {
        return Resolve(linkPath, target);
    } catch (...) {
        return kOutOfMemory;
    }
}
