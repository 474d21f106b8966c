// A cabinet and the later cabinets of its set, read through libmspack with file
// access of our own: the decoder reads cabinet files by path but writes only into the
// one descriptor prepared for the file being extracted, so it never opens a path for
// writing itself.
#pragma once

#include <mspack.h>
#include <sys/types.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace cxcalc {

// The cabinet decoder's error codes as the program knows them.
namespace CabCode {
constexpr int16_t CabinetNotFound = 1;
constexpr int16_t NotACabinet = 2;
constexpr int16_t UnknownVersion = 3;
constexpr int16_t Corrupt = 4;
constexpr int16_t NoMemory = 5;
constexpr int16_t UnknownCompression = 6;
constexpr int16_t DecompressFailed = 7;
constexpr int16_t TargetFile = 8;
constexpr int16_t ReserveMismatch = 9;
constexpr int16_t WrongCabinet = 10;
} // namespace CabCode

const char *CabCodeText(int code);

// Opens a path for reading when it names a regular file; -1 otherwise.
int OpenRegularFile(const char *path);

struct CabinetHeader {
    bool isCabinet = false;    // the signature is there
    bool knownVersion = false; // format version 1.3 or older
    uint32_t size = 0;         // the cabinet's length in bytes, as the header gives it
    uint16_t flags = 0;
    uint8_t folderReserve = 0;
    uint8_t dataReserve = 0;
};

// Reads the fixed header at the start of an open file.
CabinetHeader ReadCabinetHeader(int fd);

struct CabinetEntry {
    mscabd_file *file;
    // The file starts in an earlier cabinet of the set, which is not read: it is
    // neither listed nor extracted.
    bool continuedFromPrevious;
};

class CabinetSet {
public:
    CabinetSet();
    ~CabinetSet();
    CabinetSet(const CabinetSet &) = delete;
    CabinetSet &operator=(const CabinetSet &) = delete;

    bool Created() const { return decoder_ != nullptr; }

    // Opens the cabinet and every later cabinet of its set; 0 or a cabinet code.
    int16_t Open(const std::string &path);
    const std::vector<CabinetEntry> &Entries() const { return entries_; }

    // Decodes one file, named as the caller shows it, into fd; 0 or a cabinet code.
    int16_t Extract(mscabd_file *file, int fd, const std::string &name);

    // What made the last Open or Extract fail, in words ("'a.cab' is cut short:
    // ..."); empty when nothing more is known than the code says.
    const std::string &Cause() const { return cause_; }

    struct System;

private:
    int16_t AppendNext(mscabd_cabinet *current, const std::string &folder,
                       const CabinetHeader &firstHeader, mscabd_cabinet **next);
    int16_t OpenFailed(const std::string &path);
    std::string CutShort() const;

    System *system_ = nullptr;
    mscab_decompressor *decoder_ = nullptr;
    mscabd_cabinet *first_ = nullptr;
    std::list<std::string> paths_; // the decoder keeps pointers to these
    std::vector<std::pair<dev_t, ino_t>> seen_;
    std::vector<CabinetEntry> entries_;
    std::string cause_;
};

} // namespace cxcalc
