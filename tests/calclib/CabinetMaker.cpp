// Test cabinets: single cabinets through libgcab, and a hand-laid two-part set.
#include "CabinetMaker.h"

#include <libgcab.h>

#include <fstream>
#include <iterator>

namespace CabinetMaker {

// Builds test cabinets in two ways and can spoil a finished one. Write hands the entries to
// libgcab and keeps a failure text; the later steps run only while it is empty, so the GLib
// objects are released on one path at the end. WriteSet lays out two linked cabinets byte by byte
// through Cabinet, which derives the offsets in the header from the sizes of parts it has already
// built. DamageCabinet finds the first data block through the folder entry and relies on the plain
// one-folder layout of Write.
std::string Write(const std::string &path, const std::vector<Entry> &entries, bool mszip, LocalTime time)
{
    GCabCabinet *cabinet = gcab_cabinet_new();
    GCabFolder *folder = gcab_folder_new(mszip ? GCAB_COMPRESSION_MSZIP : GCAB_COMPRESSION_NONE);
    GTimeZone *zone = g_time_zone_new_local();
    GDateTime *when = g_date_time_new(zone, time.year, time.month, time.day, time.hour, time.minute, time.second);
    std::string failure;
    for (const Entry &entry : entries) {
        GBytes *bytes = g_bytes_new(entry.bytes.data(), entry.bytes.size());
        // A source path takes precedence over the entry's bytes; the bytes object is made either
        // way and released at the end of the round.
        GFile *source = entry.sourcePath.empty() ? nullptr : g_file_new_for_path(entry.sourcePath.c_str());
        GCabFile *file = source ? gcab_file_new_with_file(entry.name.c_str(), source)
                                : gcab_file_new_with_bytes(entry.name.c_str(), bytes);
        if (source)
            g_object_unref(source);
        // Every entry gets the same given time, so a test can compare the extracted dates with one
        // value.
        gcab_file_set_date_time(file, when);
        gcab_file_set_attributes(file, entry.attributes);
        GError *error = nullptr;
        if (!gcab_folder_add_file(folder, file, FALSE, nullptr, &error) && failure.empty()) {
            failure = error->message;
            g_error_free(error);
        }
        g_object_unref(file);
        g_bytes_unref(bytes);
    }
    GError *error = nullptr;
    if (failure.empty() && !gcab_cabinet_add_folder(cabinet, folder, &error)) {
        failure = error->message;
        g_error_free(error);
    }
    if (failure.empty()) {
        GFile *out = g_file_new_for_path(path.c_str());
        GFileOutputStream *stream = g_file_replace(out, nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &error);
        if (!stream) {
            failure = error->message;
            g_error_free(error);
        } else {
            if (!gcab_cabinet_write_simple(cabinet, G_OUTPUT_STREAM(stream), nullptr, nullptr, nullptr, &error)) {
                failure = error->message;
                g_error_free(error);
            }
            g_output_stream_close(G_OUTPUT_STREAM(stream), nullptr, nullptr);
            g_object_unref(stream);
        }
        g_object_unref(out);
    }
    g_date_time_unref(when);
    g_time_zone_unref(zone);
    g_object_unref(folder);
    g_object_unref(cabinet);
    return failure;
}

namespace {

// Low byte first, as the cabinet format stores its numbers: 0x4321 goes out as 21 43.
void Put16(std::string &out, uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// The low half goes first to keep the whole number little-endian: 0x00010002 becomes 02 00 01 00.
void Put32(std::string &out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

struct FileRecord {
    const Entry *entry;
    uint32_t offset; // in its folder's uncompressed stream
    uint16_t folderIndex;
};

// A folder of one stored data block. A block that continues into the next cabinet
// records no uncompressed size; the part that ends it records the size of the whole.
struct FolderRecord {
    std::string data;
    uint16_t uncompressedSize;
};

// Null for previous or next means there is no neighbour on that side, and its flag and names are
// left out. The tables are built as separate strings first because the header needs their sizes;
// the order in which they are joined at the end must match the offset sums.
std::string Cabinet(uint16_t index, const std::string *previous, const std::string *next,
                    const std::vector<FolderRecord> &folders, const std::vector<FileRecord> &files)
{
    std::string names;
    uint16_t flags = 0;
    if (previous) {
        flags |= 0x0001;
        // The '\0' is added as a character because one inside a literal would end the text there.
        // The previous cabinet's pair of names has to come before the next one's.
        names += *previous + '\0' + "disk" + '\0';
    }
    if (next) {
        flags |= 0x0002;
        names += *next + '\0' + "disk" + '\0';
    }
    std::string fileTable;
    for (const FileRecord &f : files) {
        Put32(fileTable, static_cast<uint32_t>(f.entry->bytes.size()));
        Put32(fileTable, f.offset);
        Put16(fileTable, f.folderIndex);
        // Seven bits of year since 1980, four of month, five of day: 2021-03-14 gives 41, 3 and
        // 14, packed as 0x526E. This is the default date of LocalTime.
        Put16(fileTable, static_cast<uint16_t>(((2021 - 1980) << 9) | (3 << 5) | 14));
        // Five bits of hour, six of minute, five of seconds halved: 15:26:54 stores 54 as 27 and
        // packs to 0x7B5B. An odd second could not be kept.
        Put16(fileTable, static_cast<uint16_t>((15 << 11) | (26 << 5) | (54 / 2)));
        Put16(fileTable, static_cast<uint16_t>(f.entry->attributes));
        fileTable += f.entry->name + '\0';
    }
    // The fixed header takes 36 bytes and a folder entry 8. With "set2.cab" and "disk" as the only
    // names, 14 bytes with their terminators, the folder table starts at 50 and, for one folder,
    // the file table at 58.
    const uint32_t folderTable = 36 + static_cast<uint32_t>(names.size());
    const uint32_t filesOffset = folderTable + 8 * static_cast<uint32_t>(folders.size());
    uint32_t dataOffset = filesOffset + static_cast<uint32_t>(fileTable.size());

    std::string folderEntries;
    std::string blocks;
    for (const FolderRecord &folder : folders) {
        // Taken before the block is appended, so blocks.size() is still the place where this
        // folder's block begins.
        Put32(folderEntries, dataOffset + static_cast<uint32_t>(blocks.size()));
        Put16(folderEntries, 1); // data blocks
        Put16(folderEntries, 0); // stored
        Put32(blocks, 0);        // no checksum
        // Stored data has its plain length as compressed size. The field has 16 bits, so a
        // folder's data must stay below 65536 bytes.
        Put16(blocks, static_cast<uint16_t>(folder.data.size()));
        Put16(blocks, folder.uncompressedSize);
        blocks += folder.data;
    }
    const uint32_t total = dataOffset + static_cast<uint32_t>(blocks.size());

    std::string out = "MSCF";
    Put32(out, 0);
    Put32(out, total);
    Put32(out, 0);
    Put32(out, filesOffset);
    Put32(out, 0);
    out += static_cast<char>(3); // version 1.3
    out += static_cast<char>(1);
    Put16(out, static_cast<uint16_t>(folders.size()));
    Put16(out, static_cast<uint16_t>(files.size()));
    Put16(out, flags);
    Put16(out, 0x4321); // set id
    Put16(out, index);
    out += names + folderEntries + fileTable + blocks;
    return out;
}

} // namespace

std::string DamageableBytes()
{
    std::string bytes;
    // 10007 is prime, so the remainders run through all 10007 values before they repeat: 0, 7919,
    // 5831 and so on. The largest product, about 158 million, still fits an int.
    for (int i = 0; i < 20000; ++i)
        bytes += std::to_string(i * 7919 % 10007) + ' ';
    return bytes;
}

std::string DamageCabinet(const std::string &path, Damage damage)
{
    std::string bytes;
    {
        // The inner scope closes the reader before the same file is opened again for truncation.
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return "cannot read " + path;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // One folder, no reserve: the folder entry follows the 36-byte header, and its
    // first four bytes give where the first data block starts.
    constexpr std::size_t kFolderEntry = 36;
    if (bytes.size() < kFolderEntry + 8)
        return "too short for a cabinet";
    auto le32 = [&](std::size_t at) {
        // Each byte passes through unsigned char, because a negative char would fill the upper
        // bits of the sum with ones.
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    const std::size_t block = le32(kFolderEntry);
    constexpr std::size_t kBlockHeader = 8;
    // The deepest change below ends 56 bytes into the block's data, so 64 bytes are enough for it
    // to land inside.
    if (block + kBlockHeader + 64 > bytes.size())
        return "the first data block is too short to damage";
    switch (damage) {
    // Keeps half of what follows the block's start: a block at 60 in a file of 1060 bytes leaves
    // 560. The header still records the full length.
    case Damage::CutShort: bytes.resize(block + (bytes.size() - block) / 2); break;
    // Xor with a non-zero mask is sure to change the byte, whatever it was.
    case Damage::ChecksumChanged: bytes[block] = static_cast<char>(bytes[block] ^ 0x5A); break;
    case Damage::CompressedDataChanged:
        // A checksum of zero counts as none recorded, so the decoder has nothing to compare and
        // goes on to decompress.
        bytes.replace(block, 4, 4, '\0');
        // Past the block's "CK" signature and the start of its first deflate block.
        bytes.replace(block + kBlockHeader + 40, 16, 16, '\0');
        break;
    // The type follows the 4-byte data offset and the 2-byte block count of the folder entry; 0x0F
    // makes it 15.
    case Damage::UnknownCompression: bytes[kFolderEntry + 6] = 0x0F; break;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return out ? std::string() : "cannot write " + path;
}

void WriteSet(const std::string &folder, const Entry &whole, const Entry &split, const Entry &last,
              const std::string &firstName, const std::string &secondName)
{
    // With a whole file of 300 bytes and a split one of 800, the first block carries 700 bytes,
    // the second 400, and the closing size is 1100. That sum must fit 16 bits. The split file's
    // offset is 300 in both cabinets, since it counts within the joined stream.
    const std::size_t half = split.bytes.size() / 2;
    const std::string firstData = whole.bytes + split.bytes.substr(0, half);
    const std::string secondData = split.bytes.substr(half);
    const uint32_t splitOffset = static_cast<uint32_t>(whole.bytes.size());
    const auto wholeBlock = static_cast<uint16_t>(firstData.size() + secondData.size());

    // The split file continues to the next cabinet (0xFFFE) in the first and from the
    // previous one (0xFFFD) in the second, where the last file has a folder of its own.
    const std::string first =
        Cabinet(0, nullptr, &secondName, {{firstData, 0}}, {{&whole, 0, 0}, {&split, splitOffset, 0xFFFE}});
    const std::string second =
        Cabinet(1, &firstName, nullptr,
                {{secondData, wholeBlock}, {last.bytes, static_cast<uint16_t>(last.bytes.size())}},
                {{&split, splitOffset, 0xFFFD}, {&last, 0, 1}});
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on return.
    std::ofstream(folder + "/" + firstName, std::ios::binary) << first;
    std::ofstream(folder + "/" + secondName, std::ios::binary) << second;
}

} // namespace CabinetMaker
