// The header's fields as SQLite's file format places them, and page 1 read as a
// b-tree page of a given size, its cells measured by the format's rules.
#include "data/access/SqliteFileHeader.h"

#include "data/access/SqlitePageCells.h"

#include <cstdint>
#include <optional>

namespace SqliteEngine::FileHeader {

namespace {

constexpr int kPageSizeAt = 16;
constexpr int kWriteVersionAt = 18;
constexpr int kReadVersionAt = 19;
constexpr int kReservedAt = 20;
constexpr int kFractionsAt = 21;
constexpr int kPageCountAt = 28;
constexpr int kSchemaFormatAt = 44;
constexpr int kEncodingAt = 56;
constexpr int kTreeAt = 100; // page 1's b-tree header follows the file header
constexpr int kUtf8 = 1;

uint32_t bigEndian(const QByteArray &b, qsizetype at, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | uint8_t(b[at + i]);
    return value;
}

void putBigEndian(QByteArray &b, qsizetype at, int width, uint32_t value)
{
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        b[at + i] = char(value & 0xff);
}

// Whether page 1 is one whole table page of that size.
bool pageOneFills(const QByteArray &b, int page, qint64 fileLength)
{
    if (b.size() < page || fileLength < page)
        return false;
    const uint8_t kind = uint8_t(b[kTreeAt]);
    return (kind == 13 || kind == 5) &&
           PageCells::IsWholePage(reinterpret_cast<const unsigned char *>(b.constData()), kTreeAt, page,
                                  fileLength / page);
}

} // namespace

QByteArray Magic()
{
    return QByteArrayLiteral("SQLite format 3\0");
}

int StatedPageSize(const QByteArray &header)
{
    if (header.size() < Size)
        return 0;
    const uint32_t stated = bigEndian(header, kPageSizeAt, 2);
    const uint32_t size = stated == 1 ? 65536 : stated;
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0 ? int(size) : 0;
}

bool IsDamaged(const QByteArray &header)
{
    if (header.size() < Size)
        return false;
    const uint8_t write = uint8_t(header[kWriteVersionAt]);
    const uint8_t read = uint8_t(header[kReadVersionAt]);
    const uint32_t schemaFormat = bigEndian(header, kSchemaFormatAt, 4);
    // An empty file (no table made yet) states neither an encoding nor a format.
    const uint32_t encoding = bigEndian(header, kEncodingAt, 4);
    return StatedPageSize(header) == 0 || write < 1 || write > 2 || read < 1 || read > 2 ||
           header.mid(kFractionsAt, 3) != QByteArrayLiteral("\x40\x20\x20") || schemaFormat > 4 ||
           (encoding != 0 && encoding != kUtf8);
}

int PageSizeShownByPages(const QByteArray &start, qint64 fileLength)
{
    const int stated = StatedPageSize(start);
    if (stated && pageOneFills(start, stated, fileLength))
        return stated;
    for (const bool dividing : {true, false}) {
        for (int size = 512; size <= 65536; size *= 2) {
            if ((fileLength % size == 0) == dividing && pageOneFills(start, size, fileLength))
                return size;
        }
    }
    return 0;
}

QByteArray AsPagesShowIt(const QByteArray &start, qint64 fileLength)
{
    return WithPageSize(start, PageSizeShownByPages(start, fileLength));
}

QByteArray WithPageSize(const QByteArray &start, int page)
{
    QByteArray header = start.left(Size);
    if (header.size() < Size || page == 0)
        return header;
    header.replace(0, Magic().size(), Magic());
    putBigEndian(header, kPageSizeAt, 2, page == 65536 ? 1 : uint32_t(page));
    header[kWriteVersionAt] = 1;
    header[kReadVersionAt] = 1;
    header[kReservedAt] = 0;
    header.replace(kFractionsAt, 3, QByteArrayLiteral("\x40\x20\x20"));
    // With no size stated, SQLite takes the file's own length in whole pages.
    putBigEndian(header, kPageCountAt, 4, 0);
    const uint32_t schemaFormat = bigEndian(header, kSchemaFormatAt, 4);
    if (schemaFormat < 1 || schemaFormat > 4)
        putBigEndian(header, kSchemaFormatAt, 4, 4);
    putBigEndian(header, kEncodingAt, 4, kUtf8);
    return header;
}

} // namespace SqliteEngine::FileHeader
