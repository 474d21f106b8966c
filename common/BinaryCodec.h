// The little-endian encoding of the system's binary files, over bytes in memory:
// numbers back to back without padding, counted and space-padded Windows-1252
// texts, OLE dates and tagged values (the binary form of Variant). Every reader of
// an outside file decodes through BinaryReader, so that a damaged file ends in
// one catchable error, never in a read past its end or an oversized allocation.
#pragma once

#include "common/CxError.h"
#include "common/Variant.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace BinaryCodec {

// Every refusal of BinaryReader (bytes missing, a count the bytes left cannot
// hold, an unknown or unsupported type code, a too deep or too wide array) is a
// CxError with this number and source; its description says what and where, for
// logs. Callers catch it and raise their own file error.
constexpr int32_t ReadErrorNumber = CxErr::InputPastEndOfFile;
QString ReadErrorSource();
bool IsReadError(const CxError &error);

// The largest counted text: its byte count is 16 bits wide, and 65535 itself is
// refused too, so that no writer ever meets the edge.
constexpr qsizetype MaxTextBytes = 65534;
// Arrays the writer writes and the reader accepts: the runtime's 60 dimensions,
// and arrays of tagged values nested at most this deep.
constexpr int MaxDimensions = 60;
constexpr int MaxNesting = 32;

// Appends to a byte array it does not own. Every call is all or nothing: one
// that throws (a text too long, a value of a type the format lacks) leaves the
// bytes as they were before it.
class BinaryWriter {
public:
    explicit BinaryWriter(QByteArray &out) : out_(out) {}

    void WriteInt8(int8_t v);
    void WriteUInt8(uint8_t v);
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteSingle(float v);
    void WriteDouble(double v);
    // A 16-bit integer: -1 for true, 0 for false.
    void WriteBoolean(bool v);
    void WriteDate(DateValue v);
    void WriteZeros(qsizetype count);
    void WriteBytes(const QByteArray &bytes);

    // A 16-bit byte count and the Windows-1252 bytes; a text of more than
    // MaxTextBytes bytes raises Overflow (6).
    void WriteCountedText(const QString &text);
    // Exactly width bytes, left-aligned and padded with spaces; a longer text is
    // cut at width bytes, as the field holds no more.
    void WriteFixedText(const QString &text, qsizetype width);

    // A 16-bit type code and its payload. Scalars: Empty, Null, Integer, Long,
    // Single, Double, Currency, Date, String, Boolean, Byte. Arrays of those (but
    // Empty and Null) and of Variant: the code plus 8192, a 16-bit dimension
    // count, each dimension's 32-bit element count and lower bound, then the
    // elements in storage order (texts counted, numbers bare, Variant elements
    // tagged). Objects and error values raise Type mismatch (13).
    void WriteTaggedValue(const Variant &value);

private:
    void appendTagged(const Variant &value, int depth);
    void appendElement(VarType elementType, const Variant &value, int depth);
    void appendText(const QString &text);
    template <class Fn> void atomically(Fn fn);

    QByteArray &out_;
};

// Reads from its own (shared, not copied) view of the bytes, at a position that
// only moves forward past what it read. Every read checks the bytes left first.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data, qsizetype position = 0);

    qsizetype Position() const { return pos_; }
    qsizetype Size() const { return data_.size(); }
    qsizetype Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Moves to an absolute position from 0 to Size().
    void Seek(qsizetype position);
    void Skip(qsizetype count);

    int8_t ReadInt8();
    uint8_t ReadUInt8();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    // Any nonzero 16-bit integer is true.
    bool ReadBoolean();
    DateValue ReadDate();
    QByteArray ReadBytes(qsizetype count);

    QString ReadCountedText();
    // The width bytes as they stand, padding included: callers trim as their
    // field wants.
    QString ReadFixedText(qsizetype width);
    Variant ReadTaggedValue();

    // For a file's own counts: refuses a negative count, or one whose items,
    // each at least bytesEach long, the bytes left cannot hold. Call it before
    // allocating for the items.
    void RequireItems(int64_t count, int64_t bytesEach) const;

private:
    [[noreturn]] void fail(const QString &what) const;
    void require(qsizetype count) const;
    template <class T> T readLittle();
    Variant readTagged(int depth);
    Variant readArray(VarType elementType, int depth);
    Variant readElement(VarType elementType, int depth);

    QByteArray data_;
    qsizetype pos_ = 0;
};

} // namespace BinaryCodec
