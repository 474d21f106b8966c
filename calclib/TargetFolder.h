// Writes extracted files beneath one target folder and nowhere else. Folders below
// the target are walked one level at a time through descriptors that never follow a
// link, and each file is written under a temporary name and renamed over its final
// name once it is complete.
#pragma once

#include <string>
#include <vector>

namespace cxcalc {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd &&other) noexcept : fd_(other.Release()) {}
    Fd &operator=(Fd &&other) noexcept;
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    void Reset();

private:
    int fd_ = -1;
};

// Looks a name up in a folder by its exact name, then ignoring the case of ASCII
// letters, since cabinets come from Windows where "Data" and "data" are one folder.
// Returns the name as it exists, or the empty text.
std::string FindEntryName(int dirFd, const std::string &name, bool wantFolder);

class TargetFolder {
public:
    // path: the target folder, ending in "/".
    explicit TargetFolder(std::string path) : path_(std::move(path)) {}

    // The folder below the target named by levels, created as needed.
    Fd OpenFolder(const std::vector<std::string> &levels);

    struct PendingFile {
        Fd file;
        std::string temporaryName;
    };
    // A new, empty temporary file in the folder.
    bool CreateFile(int dirFd, PendingFile &pending);
    // Closes the file and gives it its final name, replacing what had that name.
    bool Commit(int dirFd, PendingFile &pending, const std::string &name);
    void Discard(int dirFd, PendingFile &pending);

private:
    std::string path_;
    Fd root_;
    unsigned serial_ = 0;
};

} // namespace cxcalc
