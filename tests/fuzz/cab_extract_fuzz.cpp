// libFuzzer target for the cabinet reader of cxcalc20. Each input is written as a
// cabinet into a temporary folder of its own, extracted and listed there, and the
// folder is removed again; an input that makes the library write anywhere but the
// extraction target stops the run.
#include "calclib/cxcalc20.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

void RemoveTree(const std::string &path)
{
    ::nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string &BaseFolder()
{
    static std::string base;
    return base;
}

void RemoveBase()
{
    if (!BaseFolder().empty())
        RemoveTree(BaseFolder());
}

const std::string &Base()
{
    std::string &base = BaseFolder();
    if (base.empty()) {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/cab_extract_fuzz.XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        base = pattern;
        std::atexit(RemoveBase);
    }
    return base;
}

std::set<std::string> Entries(const std::string &folder)
{
    std::set<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, ".."))
                names.insert(e->d_name);
        }
        ::closedir(dir);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string work = Base() + "/run";
    RemoveTree(work);
    if (::mkdir(work.c_str(), 0700) != 0)
        std::abort();
    const std::string cabinet = work + "/input.cab";
    const int fd = ::open(cabinet.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(fd);

    int16_t code = 0;
    char text[256];
    CABExtract(cabinet.c_str(), (work + "/out/").c_str(), &code, text);

    char list[4096];
    int16_t count = sizeof list;
    CABGetFolders(cabinet.c_str(), &count, list, &code, text);
    count = 8;
    CABGetFolders(cabinet.c_str(), &count, list, &code, text);

    // Only the cabinet and the target may be there, and nothing beside the work folder.
    for (const std::string &name : Entries(work)) {
        if (name != "input.cab" && name != "out")
            std::abort();
    }
    if (Entries(Base()) != std::set<std::string>{"run"})
        std::abort();

    RemoveTree(work);
    return 0;
}
