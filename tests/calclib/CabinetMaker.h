// Cabinets made by the tests themselves with libgcab, and a two-part cabinet set laid
// out by hand (libgcab writes no sets). Kept free of Qt headers, whose keywords clash
// with GLib's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CabinetMaker {

struct Entry {
    std::string name; // as stored in the cabinet, with backslashes
    std::string bytes;
    uint32_t attributes = 0;
    // When given, the entry's bytes are this file's, read as the cabinet is
    // written, so that an entry may be larger than the test could hold.
    std::string sourcePath = {};
};

struct LocalTime {
    int year = 2021, month = 3, day = 14, hour = 15, minute = 26, second = 54;
};

// Writes a cabinet of one folder, MSZIP-compressed or stored. Returns an empty text
// on success, else the reason.
std::string Write(const std::string &path, const std::vector<Entry> &entries, bool mszip,
                  LocalTime time = {});

// The damages a cabinet of Write meets on its way, each aimed at the part of the
// file it names: the file cut short in the middle of its data, the first data
// block's checksum changed, its compressed bytes changed (under no checksum, so
// that only the decompressor finds it), and the folder's compression type made one
// no decoder knows.
enum class Damage { CutShort, ChecksumChanged, CompressedDataChanged, UnknownCompression };

// Bytes that compress into data blocks long enough for every damage above to
// land inside them: numbers that do not repeat for a while, some 100 kB of them.
std::string DamageableBytes();

// Damages the cabinet at path in place. Returns an empty text on success, else
// the reason.
std::string DamageCabinet(const std::string &path, Damage damage);

// Writes a stored two-part set: first.cab holds `whole` and the first half of
// `split`; second.cab holds the rest of `split` and `last`. Names follow the entries.
void WriteSet(const std::string &folder, const Entry &whole, const Entry &split, const Entry &last,
              const std::string &firstName, const std::string &secondName);

} // namespace CabinetMaker
