/*
 * Turns numbers, texts and tagged values into little-endian bytes and back. The writer appends to
 * out_, and the reader moves pos_ through data_, checking that enough bytes are left before it
 * takes them. A tagged value is a two-byte type code followed by its content; arrays add their
 * dimensions and bounds, and a Variant element is a tagged value again, so both sides recurse
 * through matching tagged and element steps. A change to one side's layout or limits needs the
 * same change on the other. A failed tagged or counted write leaves out_ as it was, and the
 * reader's own failures carry a number and source that IsReadError recognises.
 */
#include "common/BinaryCodec.h"

#include "common/Cp1252.h"

#include <QtEndian>
#include <cstring>
#include <limits>

namespace BinaryCodec {

namespace {

// The code of an array is this flag plus the code of its element type, which sits in the low byte.
constexpr int ArrayFlag = static_cast<int>(VarType::Array);

// Bytes one element of an array takes at least; 0 for element types no array holds.
int ElementBytes(VarType type)
{
    switch (type) {
    case VarType::Byte:
        return 1;
    case VarType::Integer:
    case VarType::Boolean:
    case VarType::String:  // the count of an empty text
    case VarType::Variant: // the type code of an Empty
        return 2;
    case VarType::Long:
    case VarType::Single:
        return 4;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
        return 8;
    default:
        return 0;
    }
}

[[noreturn]] void Refuse(int32_t number, const QString &what)
{
    throw CxError(number, what);
}

} // namespace

QString ReadErrorSource()
{
    return QStringLiteral("BinaryReader");
}

// Number and source must both match, so an error from elsewhere that shares the number is not
// mistaken for bad input.
bool IsReadError(const CxError &error)
{
    return error.Number() == ReadErrorNumber && error.Source() == ReadErrorSource();
}

// ---- writer

template <class Fn> void BinaryWriter::atomically(Fn fn)
{
    // Remembers the length so that an exception part way through fn cuts out_ back to it before
    // passing on. Callers can catch the error and go on writing without half a value in the
    // stream.
    const qsizetype start = out_.size();
    try {
        fn();
    } catch (...) {
        out_.truncate(start);
        throw;
    }
}

template <class T> static void AppendLittle(QByteArray &out, T v)
{
    char bytes[sizeof(T)];
    qToLittleEndian(v, bytes);
    out.append(bytes, sizeof(T));
}

void BinaryWriter::WriteInt8(int8_t v) { out_.append(static_cast<char>(v)); }
void BinaryWriter::WriteUInt8(uint8_t v) { out_.append(static_cast<char>(v)); }
void BinaryWriter::WriteInt16(int16_t v) { AppendLittle(out_, v); }
void BinaryWriter::WriteUInt16(uint16_t v) { AppendLittle(out_, v); }
void BinaryWriter::WriteInt32(int32_t v) { AppendLittle(out_, v); }
void BinaryWriter::WriteUInt32(uint32_t v) { AppendLittle(out_, v); }
void BinaryWriter::WriteInt64(int64_t v) { AppendLittle(out_, v); }
void BinaryWriter::WriteSingle(float v) { AppendLittle(out_, v); }
void BinaryWriter::WriteDouble(double v) { AppendLittle(out_, v); }
// True is stored as the 16-bit value -1; the reader accepts any value other than 0 as true.
void BinaryWriter::WriteBoolean(bool v) { WriteInt16(v ? -1 : 0); }
void BinaryWriter::WriteDate(DateValue v) { WriteDouble(v.serial); }
void BinaryWriter::WriteBytes(const QByteArray &bytes) { out_.append(bytes); }

void BinaryWriter::WriteZeros(qsizetype count)
{
    if (count > 0)
        out_.append(count, '\0');
}

void BinaryWriter::appendText(const QString &text)
{
    // The limit and the stored count refer to encoded bytes, not to characters of the QString. The
    // size is tested before the cast, since 16 bits would turn 65536 into a count of 0.
    const QByteArray bytes = Cp1252::Encode(text);
    if (bytes.size() > MaxTextBytes)
        Refuse(CxErr::Overflow, QStringLiteral("A text of %1 bytes is too long for a counted text.")
                                    .arg(bytes.size()));
    WriteUInt16(static_cast<uint16_t>(bytes.size()));
    out_.append(bytes);
}

void BinaryWriter::WriteCountedText(const QString &text)
{
    atomically([&] { appendText(text); });
}

void BinaryWriter::WriteFixedText(const QString &text, qsizetype width)
{
    if (width <= 0)
        return;
    // Cuts or pads to exactly width bytes: "abc" becomes "ab" at width 2 and "abc" plus two blanks
    // at width 5. Nothing records the width, so the reader must be given the same one.
    QByteArray bytes = Cp1252::Encode(text).left(width);
    bytes.append(width - bytes.size(), ' ');
    out_.append(bytes);
}

void BinaryWriter::WriteTaggedValue(const Variant &value)
{
    atomically([&] { appendTagged(value, 0); });
}

void BinaryWriter::appendTagged(const Variant &value, int depth)
{
    if (!value.IsArray()) {
        const VarType type = value.Type();
        // Empty and Null are let through by name because ElementBytes gives 0 for them; they
        // consist of the type code alone.
        if (type != VarType::Empty && type != VarType::Null && ElementBytes(type) == 0)
            Refuse(CxErr::TypeMismatch, QStringLiteral("A value of type %1 has no binary form.")
                                            .arg(static_cast<int>(type)));
        WriteInt16(static_cast<int16_t>(type));
        if (type != VarType::Empty && type != VarType::Null)
            appendElement(type, value, depth);
        return;
    }

    const VariantArray &array = value.Array();
    const VarType elementType = array.ElementType();
    if (ElementBytes(elementType) == 0)
        Refuse(CxErr::TypeMismatch, QStringLiteral("An array of type %1 has no binary form.")
                                        .arg(static_cast<int>(elementType)));
    if (array.Dimensions() > MaxDimensions)
        Refuse(CxErr::SubscriptOutOfRange,
               QStringLiteral("An array of %1 dimensions has no binary form.").arg(array.Dimensions()));
    // The outermost array has depth 0. The reader applies the same limit, so an accepted nesting
    // can be read back.
    if (depth >= MaxNesting)
        Refuse(CxErr::Overflow, QStringLiteral("Arrays nested more than %1 deep have no binary form.")
                                    .arg(MaxNesting));
    // The header is the type code, the number of dimensions, then count and lower bound for each
    // dimension. Three Integers in one dimension take 2 + 2 + 8 + 6 = 18 bytes.
    WriteInt16(static_cast<int16_t>(ArrayFlag + static_cast<int>(elementType)));
    WriteInt16(static_cast<int16_t>(array.Dimensions()));
    for (const VariantArray::Bound &b : array.Bounds()) {
        WriteInt32(b.count);
        WriteInt32(b.lower);
    }
    // Elements carry no type code of their own unless the array holds Variants, so the code in the
    // header decides how each one is read.
    for (const Variant &item : array.Items())
        appendElement(elementType, item, depth + 1);
}

// Writes the value in the form of elementType, converting it if its own type differs. It may throw
// after earlier elements are written; the caller's atomically removes those.
void BinaryWriter::appendElement(VarType elementType, const Variant &value, int depth)
{
    switch (elementType) {
    case VarType::Byte:
        WriteUInt8(value.ToByte());
        break;
    case VarType::Integer:
        WriteInt16(value.ToInt16());
        break;
    case VarType::Boolean:
        WriteBoolean(value.ToBool());
        break;
    case VarType::Long:
        WriteInt32(value.ToInt32());
        break;
    case VarType::Single:
        WriteSingle(value.ToSingle());
        break;
    case VarType::Double:
        WriteDouble(value.ToDouble());
        break;
    case VarType::Currency:
        // The scaled integer is stored as it is, so no rounding through a floating-point number
        // takes place.
        WriteInt64(value.ToCurrency().scaled);
        break;
    case VarType::Date:
        WriteDate(value.ToDate());
        break;
    case VarType::String:
        // The text goes through appendText because the enclosing tagged write already does the
        // rollback.
        appendText(value.ToString());
        break;
    case VarType::Variant:
        appendTagged(value, depth);
        break;
    default:
        Refuse(CxErr::TypeMismatch, {});
    }
}

// ---- reader

BinaryReader::BinaryReader(QByteArray data, qsizetype position) : data_(std::move(data))
{
    // Seek tests the range, so a start outside the data throws from the constructor.
    Seek(position);
}

// Reports pos_ as it stands, so checks should run before pos_ moves if the message is to point at
// the refused item.
void BinaryReader::fail(const QString &what) const
{
    throw CxError(ReadErrorNumber, QStringLiteral("%1 (at byte %2 of %3)").arg(what).arg(pos_).arg(data_.size()),
                  ReadErrorSource());
}

void BinaryReader::require(qsizetype count) const
{
    // Compares with the bytes left instead of adding count to pos_, a sum that a huge count could
    // overflow.
    if (count < 0 || count > Remaining())
        fail(QStringLiteral("%1 bytes wanted, %2 left").arg(count).arg(Remaining()));
}

void BinaryReader::RequireItems(int64_t count, int64_t bytesEach) const
{
    if (count < 0)
        fail(QStringLiteral("A count of %1").arg(count));
    // Divides instead of multiplying, so a huge count cannot overflow. With 10 bytes left and 4
    // bytes each, 10 / 4 gives 2 and a count of 3 is refused. Passing only means that the smallest
    // form would fit; each element is still checked when it is read.
    if (bytesEach > 0 && count > Remaining() / bytesEach)
        fail(QStringLiteral("%1 items of at least %2 bytes wanted, %3 bytes left")
                 .arg(count)
                 .arg(bytesEach)
                 .arg(Remaining()));
}

void BinaryReader::Seek(qsizetype position)
{
    // A position equal to the size is allowed: it is the end, with nothing left to read.
    if (position < 0 || position > data_.size())
        fail(QStringLiteral("Position %1 outside the bytes").arg(position));
    pos_ = position;
}

void BinaryReader::Skip(qsizetype count)
{
    require(count);
    pos_ += count;
}

// Every fixed-size read passes through here. pos_ moves only after the check, so a refused read
// leaves it where it was.
template <class T> T BinaryReader::readLittle()
{
    require(sizeof(T));
    const T v = qFromLittleEndian<T>(data_.constData() + pos_);
    pos_ += sizeof(T);
    return v;
}

int8_t BinaryReader::ReadInt8() { return readLittle<int8_t>(); }
uint8_t BinaryReader::ReadUInt8() { return readLittle<uint8_t>(); }
int16_t BinaryReader::ReadInt16() { return readLittle<int16_t>(); }
uint16_t BinaryReader::ReadUInt16() { return readLittle<uint16_t>(); }
int32_t BinaryReader::ReadInt32() { return readLittle<int32_t>(); }
uint32_t BinaryReader::ReadUInt32() { return readLittle<uint32_t>(); }
int64_t BinaryReader::ReadInt64() { return readLittle<int64_t>(); }

float BinaryReader::ReadSingle()
{
    // Fetches the bits as an integer in the right byte order and copies them into the float, which
    // keeps every bit pattern, NaNs included.
    const uint32_t bits = readLittle<uint32_t>();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double BinaryReader::ReadDouble()
{
    const uint64_t bits = readLittle<uint64_t>();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool BinaryReader::ReadBoolean() { return ReadInt16() != 0; }
DateValue BinaryReader::ReadDate() { return DateValue{ReadDouble()}; }

QByteArray BinaryReader::ReadBytes(qsizetype count)
{
    // Needed because mid would quietly return fewer bytes when the data ends early.
    require(count);
    QByteArray bytes = data_.mid(pos_, count);
    pos_ += count;
    return bytes;
}

QString BinaryReader::ReadCountedText()
{
    const qsizetype count = ReadUInt16();
    // The two count bytes are already consumed here, so a text that is cut short is reported at
    // its first byte.
    require(count);
    const QString text = Cp1252::Decode(data_.constData() + pos_, count);
    pos_ += count;
    return text;
}

QString BinaryReader::ReadFixedText(qsizetype width)
{
    require(width);
    // Padding blanks stay in the text; a caller that does not want them must trim it.
    const QString text = Cp1252::Decode(data_.constData() + pos_, width);
    pos_ += width;
    return text;
}

Variant BinaryReader::ReadTaggedValue()
{
    return readTagged(0);
}

Variant BinaryReader::readTagged(int depth)
{
    // Kept so that an unknown code is reported at the code itself and not at the byte after it.
    const qsizetype at = pos_;
    const int code = ReadUInt16();
    if (code == static_cast<int>(VarType::Empty))
        return Variant();
    if (code == static_cast<int>(VarType::Null))
        return Variant::Null();
    const bool isArray = (code & ~0xff) == ArrayFlag;
    const VarType type = static_cast<VarType>(isArray ? code - ArrayFlag : code);
    // Variant is valid as the element type of an array but not as the type of a single value,
    // which has to name its actual type.
    const bool known = isArray ? ElementBytes(type) > 0 : ElementBytes(type) > 0 && type != VarType::Variant;
    if (!known) {
        pos_ = at;
        fail(QStringLiteral("Unknown type code %1").arg(code));
    }
    return isArray ? readArray(type, depth) : readElement(type, depth);
}

Variant BinaryReader::readArray(VarType elementType, int depth)
{
    if (depth >= MaxNesting)
        fail(QStringLiteral("Arrays nested more than %1 deep").arg(MaxNesting));
    const int16_t dimensions = ReadInt16();
    if (dimensions < 0 || dimensions > MaxDimensions)
        fail(QStringLiteral("An array of %1 dimensions").arg(dimensions));

    std::vector<VariantArray::Bound> bounds;
    // An array without dimensions has no elements; otherwise the product of the counts starts from
    // 1.
    int64_t total = dimensions > 0 ? 1 : 0;
    for (int d = 0; d < dimensions; ++d) {
        const int32_t count = ReadInt32();
        const int32_t lower = ReadInt32();
        // The highest index has to fit in 32 bits, and the sum is done in 64 bits so that it
        // cannot wrap. A lower bound of 2147483647 is accepted with one element and refused with
        // two.
        if (count < 0 || static_cast<int64_t>(lower) + count - 1 > std::numeric_limits<int32_t>::max())
            fail(QStringLiteral("An array dimension of %1 elements from %2").arg(count).arg(lower));
        bounds.push_back({lower, count});
        // Saturates: more elements than bytes left fails below whatever follows.
        total = total > Remaining() ? total : total * count;
    }
    // The product stops growing once it exceeds the bytes left and would then miss a later count
    // of 0. With 100 bytes left, counts of 200 and 0 leave it at 200, though the array is empty
    // and valid.
    for (const VariantArray::Bound &b : bounds) {
        if (b.count == 0)
            total = 0;
    }
    // Has to come before the array is built, so that a damaged count fails as a read error instead
    // of asking for a huge amount of memory.
    RequireItems(total, ElementBytes(elementType));

    VariantArray array(elementType, std::move(bounds));
    // Fills the items by their flat index, in the order in which the writer walks Items().
    for (int64_t i = 0; i < total; ++i)
        array.SetItem(static_cast<size_t>(i), readElement(elementType, depth + 1));
    return Variant(std::move(array));
}

Variant BinaryReader::readElement(VarType elementType, int depth)
{
    switch (elementType) {
    case VarType::Byte:
        return Variant(ReadUInt8());
    case VarType::Integer:
        return Variant(ReadInt16());
    case VarType::Boolean:
        return Variant(ReadBoolean());
    case VarType::Long:
        return Variant(ReadInt32());
    case VarType::Single:
        return Variant(ReadSingle());
    case VarType::Double:
        return Variant(ReadDouble());
    case VarType::Currency:
        return Variant(Currency{ReadInt64()});
    case VarType::Date:
        return Variant(ReadDate());
    case VarType::String:
        return Variant(ReadCountedText());
    case VarType::Variant:
        // A nested value brings its own type code; depth is passed on so that readArray can stop
        // nesting that goes too deep.
        return readTagged(depth);
    default:
        fail(QStringLiteral("Unknown element type %1").arg(static_cast<int>(elementType)));
    }
}

} // namespace BinaryCodec
