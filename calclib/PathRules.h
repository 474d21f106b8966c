// The path rules that SplitPath, MkFolder and the cabinet functions share: a path
// splits into drive, folder, name and extension, and folder creation walks every
// separator from the left and ignores what fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cxcalc {

struct PathParts {
    std::string drive;     // "C:" or empty
    std::string folder;    // up to and including the last separator
    std::string name;
    std::string extension; // from the last dot of the name part, dot included
};

inline bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// `limit` cuts folder, name and extension to that many bytes (0: no cut).
PathParts SplitPathText(std::string_view path, std::size_t limit);

// The drive's letter with ":" (when there is a drive), then the folder, then a
// separator when the folder does not end in one.
std::string JoinDriveAndFolder(const PathParts &parts);

// Creates every folder level of path: each text before a separator, then the whole
// folder part. A backslash counts as a separator here, as "/". Failures are ignored.
void CreateFolderLevels(std::string_view path);

} // namespace cxcalc
