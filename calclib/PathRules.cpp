// Splitting a path into its parts and creating the folder levels of a path.
#include "calclib/PathRules.h"

#include <sys/stat.h>

namespace cxcalc {

namespace {

std::string Cut(std::string_view text, std::size_t limit)
{
    if (limit && text.size() > limit)
        text = text.substr(0, limit);
    return std::string(text);
}

} // namespace

PathParts SplitPathText(std::string_view path, std::size_t limit)
{
    PathParts parts;
    std::string_view rest = path;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = std::string(path.substr(0, 2));
        rest = path.substr(2);
    }

    // UTF-8 continuation bytes are never a separator or a dot, so a plain byte scan
    // finds the same positions as a character scan.
    std::size_t nameStart = 0;
    std::size_t lastDot = std::string_view::npos;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (IsSeparator(rest[i]))
            nameStart = i + 1;
        else if (rest[i] == '.')
            lastDot = i;
    }

    parts.folder = Cut(rest.substr(0, nameStart), limit);
    if (lastDot != std::string_view::npos && lastDot >= nameStart) {
        parts.name = Cut(rest.substr(nameStart, lastDot - nameStart), limit);
        parts.extension = Cut(rest.substr(lastDot), limit);
    } else {
        parts.name = Cut(rest.substr(nameStart), limit);
    }
    return parts;
}

std::string JoinDriveAndFolder(const PathParts &parts)
{
    std::string out;
    if (!parts.drive.empty()) {
        out += parts.drive[0];
        out += ':';
    }
    out += parts.folder;
    if (!parts.folder.empty() && !IsSeparator(parts.folder.back()))
        out += '/';
    return out;
}

void CreateFolderLevels(std::string_view path)
{
    std::string folderPath = JoinDriveAndFolder(SplitPathText(path, 0));
    for (char &c : folderPath) {
        if (c == '\\')
            c = '/';
    }
    for (std::size_t i = 0; i < folderPath.size(); ++i) {
        if (folderPath[i] == '/' && i > 0)
            ::mkdir(folderPath.substr(0, i).c_str(), 0777);
    }
    if (!folderPath.empty())
        ::mkdir(folderPath.c_str(), 0777);
}

} // namespace cxcalc
