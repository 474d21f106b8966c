// Writes a Microsoft Cabinet of named files, MSZIP-compressed, through libgcab.
// The one place of the program that reads GLib's headers, whose names meet Qt's
// keywords: this header and its source stay free of Qt.
#pragma once

#include <string>
#include <vector>

namespace CabinetWriter {

struct Entry {
    std::string name;       // as stored in the cabinet, folders separated by backslashes
    std::string sourcePath; // the file whose bytes are stored, in the file system's encoding
};

// Writes one cabinet folder holding every entry, in order, to the open file
// (the descriptor stays open and its file is not flushed). Returns an empty
// text on success, else the reason.
std::string WriteMszip(int fd, const std::vector<Entry> &entries);

} // namespace CabinetWriter
