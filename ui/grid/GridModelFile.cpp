// The grid saved whole to a file of its own and loaded back: a tag, the format's
// version, the shape, then every column and every row with its cells, all
// little-endian. Texts are kept as their UTF-16 code units, so that every text
// comes back exactly; values kept with cells, rows and columns are tagged as in
// the program's other files, but with such texts too.
#include "ui/grid/GridModelImpl.h"

#include "common/BinaryCodec.h"
#include "common/CxError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using BinaryCodec::BinaryReader;
using BinaryCodec::BinaryWriter;

const QByteArray kTag = QByteArrayLiteral("CxGrid\r\n");
constexpr uint16_t kVersion = 1;

// Cell pictures are icons; a far larger one in a file is taken for damage rather
// than decoded into memory, and the writer refuses one the reader would refuse.
constexpr int64_t kMaxPicturePixels = int64_t(2048) * 2048;

// Bits of three separate flag bytes, one each for columns, rows and cell formats, so equal values
// do not clash. readFlags refuses a bit it is not told to allow, so a new flag makes a file
// unreadable to code that lacks it.
constexpr uint8_t kColHidden = 1;
constexpr uint8_t kRowHidden = 1;
constexpr uint8_t kRowSubtotal = 2;
constexpr uint8_t kCellBold = 1;
constexpr uint8_t kCellStrike = 2;

// The smallest record of a column, of a row without its cells and of a cell: what
// a count in the file must leave room for before anything is allocated for it.
constexpr int64_t kMinColBytes = 4 + 1 + 4 + 2;
// Value tag, height, flags, collapsed state and outline level: 13 bytes. A row's value comes first
// in the file, a column's last. A field added to encodeGrid changes these sums.
constexpr int64_t kMinRowBytes = 2 + 4 + 1 + 2 + 4;
constexpr int64_t kMinCellBytes = 4 + 1;

// Whatever the file holds that the reader refuses; LoadGrid words it for the user.
struct Damaged {};

[[noreturn]] void damaged() { throw Damaged{}; }

// ---- Writing

void writeText(BinaryWriter &out, const QString &text)
{
    // The length goes first and counts code units, not bytes or characters: "ab" takes 4 bytes of
    // length and 4 of text.
    QByteArray units(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), units.data());
    out.WriteUInt32(uint32_t(text.size()));
    out.WriteBytes(units);
}

bool storableElementType(VarType type)
{
    switch (type) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::String:
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Variant:
        return true;
    default:
        return false;
    }
}

// False when the value holds something no file can keep (an object or an error
// value), or arrays the reader would refuse (too deep or of too many dimensions).
bool writeValue(BinaryWriter &out, const Variant &value, int depth = 0)
{
    // The tag comes first and selects the layout of the rest. False may come after part of the
    // value is already in out; encodeGrid then throws and the bytes are given up.
    const VarType type = value.Type();
    if (type == VarType::Array) {
        const VariantArray &array = value.Array();
        if (!storableElementType(array.ElementType()) || array.Dimensions() > BinaryCodec::MaxDimensions
            || depth >= BinaryCodec::MaxNesting)
            return false;
        // An array's tag combines the array bit with the element type; the number of dimensions,
        // the bounds and the items follow. Each item carries its own tag even when the element
        // type fixes it, which is what lets readValue count on two bytes per element.
        out.WriteUInt16(uint16_t(int(VarType::Array) | int(array.ElementType())));
        out.WriteUInt16(uint16_t(array.Dimensions()));
        for (const VariantArray::Bound &bound : array.Bounds()) {
            out.WriteInt32(bound.lower);
            out.WriteInt32(bound.count);
        }
        for (const Variant &item : array.Items())
            if (!writeValue(out, item, depth + 1))
                return false;
        return true;
    }
    out.WriteUInt16(uint16_t(type));
    switch (type) {
    case VarType::Empty:
    case VarType::Null:
        return true;
    case VarType::Integer:
        out.WriteInt16(value.ToInt16());
        return true;
    case VarType::Long:
        out.WriteInt32(value.ToInt32());
        return true;
    case VarType::Single:
        out.WriteSingle(value.ToSingle());
        return true;
    case VarType::Double:
        out.WriteDouble(value.ToDouble());
        return true;
    case VarType::Currency:
        out.WriteInt64(value.ToCurrency().scaled);
        return true;
    case VarType::Date:
        out.WriteDouble(value.ToDate().serial);
        return true;
    case VarType::String:
        writeText(out, value.ToString());
        return true;
    case VarType::Boolean:
        out.WriteBoolean(value.ToBool());
        return true;
    case VarType::Byte:
        out.WriteUInt8(value.ToByte());
        return true;
    default:
        return false;
    }
}

void writeColour(BinaryWriter &out, const QColor &colour)
{
    // The flag byte keeps an invalid colour, meaning none is set, apart from black. A valid colour
    // takes 9 bytes with its four 16-bit channels, an invalid one takes 1.
    out.WriteUInt8(colour.isValid() ? 1 : 0);
    if (!colour.isValid())
        return;
    const QRgba64 rgba = colour.rgba64();
    out.WriteUInt16(rgba.red());
    out.WriteUInt16(rgba.green());
    out.WriteUInt16(rgba.blue());
    out.WriteUInt16(rgba.alpha());
}

// False when the picture is too large for the reader or cannot be encoded.
bool writePicture(BinaryWriter &out, const QImage &picture)
{
    if (picture.isNull()) {
        out.WriteUInt32(0);
        return true;
    }
    // The pixels count, not the sides: 4096 by 1024 is just within the limit of 4194304. The
    // product is taken in 64 bits, as two large sides can overflow 32.
    if (int64_t(picture.width()) * picture.height() > kMaxPicturePixels)
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture) || png.isEmpty())
        return false;
    out.WriteUInt32(uint32_t(png.size()));
    out.WriteBytes(png);
    return true;
}

[[noreturn]] void refuseToSave(int32_t number, const QString &what)
{
    throw CxError(number, QStringLiteral("The grid cannot be saved: %1.").arg(what));
}

[[noreturn]] void refuseValue(const QString &owner)
{
    refuseToSave(CxErr::TypeMismatch, QStringLiteral("the data of %1 holds a value no file can keep").arg(owner));
}

QString cellName(size_t row, size_t col) { return QStringLiteral("cell (%1, %2)").arg(row).arg(col); }

// The order of the writes is the file format: decodeBody reads the same fields in the same order,
// so a change here needs the same change there and a new kVersion.
QByteArray encodeGrid(const GridModel::Impl &grid)
{
    QByteArray bytes;
    BinaryWriter out(bytes);
    out.WriteBytes(kTag);
    out.WriteUInt16(kVersion);
    out.WriteInt32(int32_t(grid.rows.size()));
    out.WriteInt32(int32_t(grid.cols.size()));
    out.WriteInt32(grid.fixedRows);
    out.WriteInt32(grid.fixedCols);
    out.WriteInt32(grid.outlineCol);
    out.WriteInt16(grid.outlineBar);
    for (size_t c = 0; c < grid.cols.size(); ++c) {
        const GridColInfo &col = grid.cols[c];
        out.WriteInt32(col.width);
        out.WriteUInt8(col.hidden ? kColHidden : 0);
        out.WriteInt32(col.alignment);
        if (!writeValue(out, col.data))
            refuseValue(QStringLiteral("column %1").arg(c));
    }
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        const GridRowInfo &row = grid.rows[r];
        if (!writeValue(out, row.data))
            refuseValue(QStringLiteral("row %1").arg(r));
        out.WriteInt32(row.height);
        out.WriteUInt8(uint8_t((row.hidden ? kRowHidden : 0) | (row.isSubtotal ? kRowSubtotal : 0)));
        out.WriteInt16(row.collapsed);
        out.WriteInt32(row.outlineLevel);
        for (size_t c = 0; c < grid.cols.size(); ++c) {
            // A row without cells of its own is written as the cells it reads.
            const GridCell read = row.cells.empty() ? grid.cellAsRead(int32_t(r), int32_t(c)) : GridCell();
            // The reference spares a copy of the row's own cell, and read lives as long as it
            // does. A row that reads a source is saved by content and comes back with cells of its
            // own.
            const GridCell &cell = row.cells.empty() ? read : row.cells[c];
            writeText(out, cell.text);
            out.WriteUInt8(cell.format ? 1 : 0);
            if (!cell.format)
                continue;
            const GridCellFormat &f = *cell.format;
            if (!writeValue(out, f.data))
                refuseValue(cellName(r, c));
            writeColour(out, f.back);
            writeColour(out, f.fore);
            writeText(out, f.fontName);
            out.WriteSingle(f.fontSize);
            out.WriteUInt8(uint8_t((f.bold ? kCellBold : 0) | (f.strike ? kCellStrike : 0)));
            out.WriteInt16(f.checked);
            out.WriteInt32(f.alignment);
            if (!writePicture(out, f.picture))
                refuseToSave(CxErr::InvalidPropertyValue,
                             QStringLiteral("the picture of %1 is too large").arg(cellName(r, c)));
        }
    }
    return bytes;
}

// ---- Reading

QString readText(BinaryReader &in)
{
    // The count is checked against the bytes left before memory is taken for it, so a damaged
    // length cannot ask for gigabytes.
    const uint32_t units = in.ReadUInt32();
    in.RequireItems(units, 2);
    const QByteArray bytes = in.ReadBytes(qsizetype(units) * 2);
    QString text(qsizetype(units), Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData(), units, text.data());
    return text;
}

Variant readValue(BinaryReader &in, int depth = 0)
{
    // Mirror of writeValue. An array calls this again for each element with depth one higher, and
    // MaxNesting bounds that recursion whatever the file says.
    const uint16_t code = in.ReadUInt16();
    if (code & uint16_t(VarType::Array)) {
        const VarType element = VarType(code & ~uint16_t(VarType::Array));
        if (!storableElementType(element) || depth >= BinaryCodec::MaxNesting)
            damaged();
        const uint16_t dimensions = in.ReadUInt16();
        if (dimensions > BinaryCodec::MaxDimensions)
            damaged();
        std::vector<VariantArray::Bound> bounds;
        int64_t total = dimensions ? 1 : 0;
        for (uint16_t i = 0; i < dimensions; ++i) {
            VariantArray::Bound bound;
            bound.lower = in.ReadInt32();
            bound.count = in.ReadInt32();
            // The last index must fit in 32 bits: from a lower bound of 2147483647 a count of 1
            // passes and a count of 2 does not. The sum is taken in 64 bits so that the excess
            // shows.
            if (bound.count < 0 || int64_t(bound.lower) + bound.count - 1 > std::numeric_limits<int32_t>::max())
                damaged();
            // Each element takes at least its two-byte tag: a product the bytes left
            // cannot hold is refused before it can overflow.
            if (bound.count > 0 && total > (in.Remaining() / 2) / bound.count)
                damaged();
            // With 100 bytes left at most 50 elements fit: if the product so far is 10, a count of
            // 5 passes (50 / 5 = 10) and a count of 6 does not (50 / 6 = 8). A count of 0 skips
            // that division and makes the product 0.
            total *= bound.count;
            bounds.push_back(bound);
        }
        in.RequireItems(total, 2);
        VariantArray array(element, std::move(bounds));
        for (int64_t i = 0; i < total; ++i)
            array.SetItem(size_t(i), readValue(in, depth + 1));
        return Variant(std::move(array));
    }
    switch (VarType(code)) {
    case VarType::Empty:
        return Variant();
    case VarType::Null:
        return Variant::Null();
    case VarType::Integer:
        return Variant(in.ReadInt16());
    case VarType::Long:
        return Variant(in.ReadInt32());
    case VarType::Single:
        return Variant(in.ReadSingle());
    case VarType::Double:
        return Variant(in.ReadDouble());
    case VarType::Currency:
        return Variant(Currency{in.ReadInt64()});
    case VarType::Date:
        return Variant(DateValue{in.ReadDouble()});
    case VarType::String:
        return Variant(readText(in));
    case VarType::Boolean:
        return Variant(in.ReadBoolean());
    case VarType::Byte:
        return Variant(in.ReadUInt8());
    default:
        damaged();
    }
}

// Unknown bits count as damage: with 3 allowed, a byte of 4 is refused. With 1 allowed it reads a
// plain yes or no, as for colours and cell formats.
uint8_t readFlags(BinaryReader &in, uint8_t allowed)
{
    const uint8_t flags = in.ReadUInt8();
    if (flags & ~allowed)
        damaged();
    return flags;
}

QColor readColour(BinaryReader &in)
{
    if (!readFlags(in, 1))
        return QColor();
    const quint16 red = in.ReadUInt16();
    const quint16 green = in.ReadUInt16();
    const quint16 blue = in.ReadUInt16();
    const quint16 alpha = in.ReadUInt16();
    return QColor::fromRgba64(red, green, blue, alpha);
}

QImage readPicture(BinaryReader &in)
{
    const uint32_t size = in.ReadUInt32();
    if (size == 0)
        return QImage();
    QByteArray png = in.ReadBytes(qsizetype(size));
    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The size is taken from the picture's header and checked before read() decodes it, as a few
    // bytes of PNG can unfold into a huge image.
    const QSize dimensions = reader.size();
    if (!dimensions.isValid() || dimensions.isEmpty()
        || int64_t(dimensions.width()) * dimensions.height() > kMaxPicturePixels)
        damaged();
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        damaged();
    return picture;
}

// What a file holds, read whole before the grid takes it.
struct GridContents {
    std::vector<GridRowInfo> rows;
    std::vector<GridColInfo> cols;
    int32_t fixedRows = 0;
    int32_t fixedCols = 0;
    int32_t outlineCol = 0;
    int16_t outlineBar = 0;
};

enum class Refusal { Empty, Foreign, LaterVersion, Damaged };

// Either contents is set, or refusal tells why not. Refusal starts as Damaged, so a decoding that
// stops halfway needs no further step to be reported as such. The version is kept for the message
// about later versions.
struct Decoded {
    std::optional<GridContents> contents;
    Refusal refusal = Refusal::Damaged;
    uint16_t version = 0;
};

void decodeBody(BinaryReader &in, GridContents &grid)
{
    const int32_t rowCount = in.ReadInt32();
    const int32_t colCount = in.ReadInt32();
    grid.fixedRows = in.ReadInt32();
    grid.fixedCols = in.ReadInt32();
    grid.outlineCol = in.ReadInt32();
    grid.outlineBar = in.ReadInt16();
    // Fixed rows and columns may take up the whole grid but not more. Outline column 0 passes even
    // when the grid has no columns; any other has to name an existing one, so with 4 columns 3
    // passes and 4 does not.
    if (rowCount < 0 || colCount < 0 || grid.fixedRows < 0 || grid.fixedRows > rowCount || grid.fixedCols < 0
        || grid.fixedCols > colCount || grid.outlineCol < 0 || (grid.outlineCol > 0 && grid.outlineCol >= colCount))
        damaged();

    in.RequireItems(colCount, kMinColBytes);
    grid.cols.resize(size_t(colCount));
    for (GridColInfo &col : grid.cols) {
        col.width = in.ReadInt32();
        col.hidden = readFlags(in, kColHidden) & kColHidden;
        col.alignment = in.ReadInt32();
        col.data = readValue(in);
        if (col.width < 0)
            damaged();
    }

    // A row's smallest size includes its cells: with 10 columns 13 + 5 * 10 = 63 bytes. The
    // constants are 64-bit, so the product does not overflow for any 32-bit column count.
    in.RequireItems(rowCount, kMinRowBytes + kMinCellBytes * colCount);
    grid.rows.resize(size_t(rowCount));
    for (GridRowInfo &row : grid.rows) {
        row.data = readValue(in);
        row.height = in.ReadInt32();
        const uint8_t flags = readFlags(in, kRowHidden | kRowSubtotal);
        row.hidden = flags & kRowHidden;
        row.isSubtotal = flags & kRowSubtotal;
        row.collapsed = in.ReadInt16();
        row.outlineLevel = in.ReadInt32();
        // DefaultRowHeight doubles as the lowest height a row may have. The collapsed state has to
        // be one of the three known codes.
        if (row.height < GridCodes::DefaultRowHeight
            || (row.collapsed != GridCodes::OutlineExpanded && row.collapsed != GridCodes::OutlineSubtotals
                && row.collapsed != GridCodes::OutlineCollapsed))
            damaged();
        // Each row gets as many cells as there are columns, which Clear and encodeGrid count on
        // when they index cells by column.
        row.cells.resize(size_t(colCount));
        for (GridCell &cell : row.cells) {
            cell.text = readText(in);
            if (!readFlags(in, 1))
                continue;
            GridCellFormat &f = cell.Format();
            f.data = readValue(in);
            f.back = readColour(in);
            f.fore = readColour(in);
            f.fontName = readText(in);
            f.fontSize = in.ReadSingle();
            const uint8_t looks = readFlags(in, kCellBold | kCellStrike);
            f.bold = looks & kCellBold;
            f.strike = looks & kCellStrike;
            f.checked = in.ReadInt16();
            f.alignment = in.ReadInt32();
            f.picture = readPicture(in);
            // The finite test is needed besides the sign test, as NaN compares false with 0 and
            // would pass it.
            if (!std::isfinite(f.fontSize) || f.fontSize < 0)
                damaged();
        }
    }
    // Bytes left over mean that the counts and the contents disagree.
    if (!in.AtEnd())
        damaged();
}

Decoded decodeGrid(const QByteArray &bytes)
{
    Decoded result;
    // Tested before the tag, because the tag starts with an empty array too and the file would be
    // called damaged.
    if (bytes.isEmpty()) {
        result.refusal = Refusal::Empty;
        return result;
    }
    // A file cut short inside the tag is a damaged grid file, not a foreign one.
    if (!bytes.startsWith(kTag)) {
        result.refusal = kTag.startsWith(bytes) ? Refusal::Damaged : Refusal::Foreign;
        return result;
    }
    try {
        BinaryReader in(bytes, kTag.size());
        result.version = in.ReadUInt16();
        if (result.version > kVersion) {
            result.refusal = Refusal::LaterVersion;
            return result;
        }
        if (result.version < 1)
            return result;
        // contents is filled after the body has been read to its end; an exception on the way
        // leaves it unset and the refusal as Damaged.
        GridContents grid;
        decodeBody(in, grid);
        result.contents = std::move(grid);
    } catch (const Damaged &) {
    } catch (const CxError &) {
        // The codec's own refusals, and a value an array of its type cannot take.
    }
    return result;
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The open error alone does not tell a missing folder from a missing file, so the disk is
        // asked; a file that exists but does not open is judged by its error code.
        const QFileInfo info(path);
        const QString where = QStringLiteral("Cannot read %1: ").arg(path);
        if (!info.exists()) {
            if (!info.absoluteDir().exists())
                throw CxError(CxErr::PathNotFound, where + QStringLiteral("folder not found."));
            throw CxError(CxErr::FileNotFound, where + QStringLiteral("file not found."));
        }
        if (file.error() == QFileDevice::PermissionsError)
            throw CxError(CxErr::PermissionDenied, where + QStringLiteral("permission denied."));
        throw CxError(CxErr::PathFileAccessError, where + file.errorString() + QLatin1Char('.'));
    }
    // readAll has no failure result: it returns what it got so far, so the error has to be asked
    // for, or a short read would pass for a damaged file.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CxError(CxErr::DeviceIOError, QStringLiteral("Cannot read %1: %2.").arg(path, file.errorString()));
    return bytes;
}

} // namespace

void GridModel::SaveGrid(const QString &path) const
{
    // Encoding comes first, so a grid holding a value or picture that cannot be kept throws before
    // the disk is touched.
    const QByteArray bytes = encodeGrid(*d);
    // The new file takes the old one's place only once it is whole, so a failed
    // write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // QSaveFile creates its temporary file in the target's folder, so saving fails when that
        // folder is missing or cannot be written; the folder is therefore examined, not the file.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        const QString why = QStringLiteral("Cannot save the grid to %1: %2.").arg(path, file.errorString());
        if (!folder.exists())
            throw CxError(CxErr::PathNotFound, why);
        if (file.error() == QFileDevice::PermissionsError || !folder.isWritable())
            throw CxError(CxErr::PermissionDenied, why);
        throw CxError(CxErr::PathFileAccessError, why);
    }
    // commit() puts the new file in place and runs just when all bytes were written; otherwise the
    // temporary file is discarded with the object.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw CxError(CxErr::DeviceIOError,
                      QStringLiteral("Cannot save the grid to %1: %2.").arg(path, file.errorString()));
}

void GridModel::LoadGrid(const QString &path)
{
    // Reading, decoding and the refusals below come before beginResetModel(), so a failed load
    // leaves the grid as it was.
    Decoded decoded = decodeGrid(readWholeFile(path));
    if (!decoded.contents) {
        const QString where = QStringLiteral("Cannot read %1: ").arg(path);
        switch (decoded.refusal) {
        case Refusal::Empty:
            throw CxError(GridCodes::InvalidFileFormat, where + QStringLiteral("file is empty."));
        case Refusal::Foreign:
            throw CxError(GridCodes::InvalidFileFormat, where + QStringLiteral("file is not a grid file."));
        case Refusal::LaterVersion:
            throw CxError(GridCodes::InvalidFileFormat,
                          where + QStringLiteral("file was written by a later version (%1).").arg(decoded.version));
        case Refusal::Damaged:
            break;
        }
        throw CxError(GridCodes::InvalidFileFormat, where + QStringLiteral("file is damaged."));
    }
    GridContents &grid = *decoded.contents;
    beginResetModel();
    d->rows = std::move(grid.rows);
    d->cols = std::move(grid.cols);
    d->fixedRows = grid.fixedRows;
    d->fixedCols = grid.fixedCols;
    d->outlineCol = grid.outlineCol;
    d->outlineBar = grid.outlineBar;
    // Both steps depend on the rows and columns just replaced and have to come before
    // endResetModel(), when views read the model again.
    d->invalidateFold();
    d->clampCursor();
    endResetModel();
}
