// MkFolder and SplitPath: the two path helpers the library exports.
#include "calclib/cxcalc20.h"
#include "calclib/LibraryText.h"
#include "calclib/PathRules.h"

using namespace cxcalc;

namespace {
constexpr std::size_t kPartLimit = 255;
}

extern "C" CXCALC20_API int16_t MkFolder(const char *path)
{
    try {
        CreateFolderLevels(TextArg(path));
    } catch (...) {
        // Folder creation reports nothing, not even a lack of memory.
    }
    return 0;
}

extern "C" CXCALC20_API int16_t SplitPath(const char *path, char *drive, char *folder, char *name,
                                          char *ext)
{
    try {
        const PathParts parts = SplitPathText(TextArg(path), kPartLimit);
        CopyToBuffer(drive, 3, parts.drive);
        CopyToBuffer(folder, kPartLimit + 1, parts.folder);
        CopyToBuffer(name, kPartLimit + 1, parts.name);
        CopyToBuffer(ext, kPartLimit + 1, parts.extension);
    } catch (...) {
        CopyToBuffer(drive, 3, {});
        CopyToBuffer(folder, 1, {});
        CopyToBuffer(name, 1, {});
        CopyToBuffer(ext, 1, {});
    }
    return 0;
}
