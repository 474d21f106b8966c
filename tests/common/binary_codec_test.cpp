/*
 * Checks a binary reader and writer against each other and against bytes spelt out in hex. Values
 * go through a writer into a byte array, which is compared with the expected hex, read back, or
 * both; checking the bytes as well catches a mistake that writer and reader share and that a round
 * trip would hide. The refusal tests feed the reader short or contradictory bytes and the writer
 * values it has no form for, and expect an error in place of a partial result. Small helpers build
 * the hex, the written bytes and the one-dimensional arrays that the tests share.
 */
#include "common/BinaryCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace BinaryCodec;

namespace {

// Spaces only group the digits by field for the eye: "0400 436166e9" gives the six bytes 04 00 43
// 61 66 e9.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Starts from an empty array, so the result holds just what fn wrote. An error thrown by fn passes
// through to the caller.
QByteArray Write(const std::function<void(BinaryWriter &)> &fn)
{
    QByteArray bytes;
    BinaryWriter writer(bytes);
    fn(writer);
    return bytes;
}

// Builds a one-dimensional array whose bounds follow from the item count, so a case states just
// its lower bound and items.
Variant Array1(VarType type, int32_t lower, std::initializer_list<Variant> items)
{
    // The upper bound is inclusive: two items from 5 give 5 to 6. No items from 0 give 0 to -1,
    // which is how the empty array case is made.
    VariantArray a(type, lower, lower + static_cast<int32_t>(items.size()) - 1);
    int32_t i = lower;
    for (const Variant &v : items)
        a.Set(i++, v);
    return Variant(std::move(a));
}

// The reader's own refusal, and nothing else, must come out of fn.
::testing::AssertionResult RefusesToRead(const std::function<void()> &fn)
{
    // There are three ways out: a read error is success, another CxError fails with its number and
    // text, and a normal return fails too. An exception of a different type is not caught here.
    try {
        fn();
    } catch (const CxError &e) {
        if (IsReadError(e))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "other error " << e.Number() << " " << e.what();
    }
    return ::testing::AssertionFailure() << "read without error";
}

// One value seen from both sides: the bytes that writing it must give, and a check on reading
// those bytes. The comparison sits inside readsBack because the value's type differs from case to
// case.
struct PrimitiveCase {
    const char *name;
    std::function<void(BinaryWriter &)> write;
    const char *hex;
    // Must consume the value completely as well as compare it, since the loop expects the reader
    // to be at the end afterwards.
    std::function<bool(BinaryReader &)> readsBack;
};

} // namespace

TEST(BinaryCodec, PrimitivesHaveTheirLittleEndianBytesAndReadBack)
{
    // Some bytes worth knowing: true is two bytes of ff, not a single 1. "Café" has count 4
    // because é is the one byte e9. Fixed text carries no count: the 11 characters of the
    // signature are padded with a space (20) to 12, and that space comes back on reading, while
    // "abcdef" in width 3 loses its tail.
    const PrimitiveCase cases[] = {
        {"int8", [](BinaryWriter &w) { w.WriteInt8(-5); }, "fb", [](BinaryReader &r) { return r.ReadInt8() == -5; }},
        {"uint8", [](BinaryWriter &w) { w.WriteUInt8(200); }, "c8", [](BinaryReader &r) { return r.ReadUInt8() == 200; }},
        {"int16", [](BinaryWriter &w) { w.WriteInt16(6); }, "0600", [](BinaryReader &r) { return r.ReadInt16() == 6; }},
        {"negative int16", [](BinaryWriter &w) { w.WriteInt16(-2); }, "feff",
         [](BinaryReader &r) { return r.ReadInt16() == -2; }},
        {"uint16", [](BinaryWriter &w) { w.WriteUInt16(65535); }, "ffff",
         [](BinaryReader &r) { return r.ReadUInt16() == 65535; }},
        {"int32", [](BinaryWriter &w) { w.WriteInt32(-2147221503); }, "01000480",
         [](BinaryReader &r) { return r.ReadInt32() == -2147221503; }},
        {"uint32", [](BinaryWriter &w) { w.WriteUInt32(0xdeadbeef); }, "efbeadde",
         [](BinaryReader &r) { return r.ReadUInt32() == 0xdeadbeef; }},
        {"int64", [](BinaryWriter &w) { w.WriteInt64(-10000); }, "f0d8ffffffffffff",
         [](BinaryReader &r) { return r.ReadInt64() == -10000; }},
        {"single", [](BinaryWriter &w) { w.WriteSingle(12.5f); }, "00004841",
         [](BinaryReader &r) { return r.ReadSingle() == 12.5f; }},
        {"unknown single", [](BinaryWriter &w) { w.WriteSingle(-32.0f); }, "000000c2",
         [](BinaryReader &r) { return r.ReadSingle() == -32.0f; }},
        {"double", [](BinaryWriter &w) { w.WriteDouble(1.5); }, "000000000000f83f",
         [](BinaryReader &r) { return r.ReadDouble() == 1.5; }},
        {"true", [](BinaryWriter &w) { w.WriteBoolean(true); }, "ffff", [](BinaryReader &r) { return r.ReadBoolean(); }},
        {"false", [](BinaryWriter &w) { w.WriteBoolean(false); }, "0000",
         [](BinaryReader &r) { return !r.ReadBoolean(); }},
        {"date", [](BinaryWriter &w) { w.WriteDate(DateValue{2.5}); }, "0000000000000440",
         [](BinaryReader &r) { return r.ReadDate() == DateValue{2.5}; }},
        {"empty text", [](BinaryWriter &w) { w.WriteCountedText(QString()); }, "0000",
         [](BinaryReader &r) { return r.ReadCountedText().isEmpty(); }},
        {"text", [](BinaryWriter &w) { w.WriteCountedText(QStringLiteral("Café")); }, "0400 436166e9",
         [](BinaryReader &r) { return r.ReadCountedText() == QStringLiteral("Café"); }},
        {"signature", [](BinaryWriter &w) { w.WriteFixedText(QStringLiteral("Ombrix_DS_B"), 12); },
         "4f6d627269785f44535f4220",
         [](BinaryReader &r) { return r.ReadFixedText(12) == QStringLiteral("Ombrix_DS_B "); }},
        {"fixed text cut to its width", [](BinaryWriter &w) { w.WriteFixedText(QStringLiteral("abcdef"), 3); },
         "616263", [](BinaryReader &r) { return r.ReadFixedText(3) == QStringLiteral("abc"); }},
        {"zeros", [](BinaryWriter &w) { w.WriteZeros(3); }, "000000",
         [](BinaryReader &r) { return r.ReadBytes(3) == QByteArray(3, '\0'); }},
    };
    for (const PrimitiveCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = Write(c.write);
        // Turning both sides into hex again drops the grouping spaces and makes a mismatch
        // readable in the test output.
        EXPECT_EQ(bytes.toHex(), Hex(c.hex).toHex());
        BinaryReader reader(bytes);
        EXPECT_TRUE(c.readsBack(reader));
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(BinaryCodec, TaggedValuesRoundTripWithTypeAndBounds)
{
    // Here the pairs are lower bound and count, unlike Array1's lower and upper: {-1, 3} covers
    // -1, 0 and 1, as the inner loop does.
    VariantArray grid(VarType::Long, {{1, 2}, {-1, 3}});
    for (int32_t i = 1; i <= 2; ++i)
        for (int32_t j = -1; j <= 1; ++j)
            grid.Set({i, j}, Variant(i * 10 + j));
    // The first dimension has the largest int32 count and the second has none, so the array holds
    // 0x7fffffff * 0 = 0 elements. Its bounds must survive without room being needed for any
    // element.
    VariantArray hollow(VarType::Integer, {{0, 0x7fffffff}, {0, 0}});

    const std::pair<const char *, Variant> cases[] = {
        {"empty", Variant()},
        {"null", Variant::Null()},
        {"integer", Variant(int16_t(-300))},
        {"long", Variant(int32_t(123456))},
        {"single", Variant(12.5f)},
        {"double", Variant(-0.1)},
        {"currency", Variant(Currency{-123456789})},
        {"date", Variant(DateValue{45000.75})},
        {"text", Variant(QStringLiteral("apple pie"))},
        {"empty text", Variant(QString())},
        {"true", Variant(true)},
        {"false", Variant(false)},
        {"byte", Variant(uint8_t(255))},
        {"text array", Array1(VarType::String, 0, {QString(), QStringLiteral("_cup"), QStringLiteral("slice")})},
        {"single array", Array1(VarType::Single, 0, {0.0f, 240.0f, -32.0f})},
        {"integer array", Array1(VarType::Integer, 0, {int16_t(3), int16_t(299)})},
        {"boolean array", Array1(VarType::Boolean, 5, {true, false})},
        {"date array", Array1(VarType::Date, -2, {DateValue{1}, DateValue{2}})},
        {"empty array", Array1(VarType::String, 0, {})},
        {"two dimensions", Variant(grid)},
        {"empty second dimension", Variant(hollow)},
        {"array of tagged values",
         Array1(VarType::Variant, 0,
                {Array1(VarType::Integer, 0, {int16_t(3)}), Variant(), QStringLiteral("x"),
                 Array1(VarType::Variant, 1, {Variant(1.5), Variant::Null()})})},
    };
    for (const auto &[name, value] : cases) {
        SCOPED_TRACE(name);
        const QByteArray bytes = Write([&](BinaryWriter &w) { w.WriteTaggedValue(value); });
        BinaryReader reader(bytes);
        EXPECT_EQ(reader.ReadTaggedValue(), value);
        // A value that reads back equal could still leave bytes behind, which would shift whatever
        // follows it in a longer stream.
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(BinaryCodec, PackedNutrientValuesHaveTheFilesBytes)
{
    const Variant packed = Array1(VarType::Variant, 0,
                                  {Array1(VarType::Integer, 0, {int16_t(3)}), Array1(VarType::Single, 0, {12.5f})});
    // An array is its tag (element type plus 0x2000), the number of dimensions, then count and
    // lower bound for the dimension, then the elements. 0C20 0100 02000000 00000000 is thus two
    // tagged values from index 0. Those elements bring their own tags, 0220 and 0420, while the
    // integer 0300 and the single 00004841 inside them have none, their array's tag having given
    // the type.
    EXPECT_EQ(Write([&](BinaryWriter &w) { w.WriteTaggedValue(packed); }).toHex(),
              Hex("0C20 0100 02000000 00000000 0220 0100 01000000 00000000 0300 "
                  "0420 0100 01000000 00000000 00004841")
                  .toHex());
    // An empty value is its tag alone, with nothing after it.
    EXPECT_EQ(Write([](BinaryWriter &w) { w.WriteTaggedValue(Variant()); }), Hex("0000"));
    EXPECT_EQ(Write([](BinaryWriter &w) { w.WriteTaggedValue(Variant(true)); }), Hex("0b00 ffff"));
    EXPECT_EQ(Write([](BinaryWriter &w) { w.WriteTaggedValue(Variant(QStringLiteral("ab"))); }),
              Hex("0800 0200 6162"));
}

TEST(BinaryCodec, ACharacterOutsideWindows1252IsWrittenAsAQuestionMark)
{
    const QByteArray bytes = Write([](BinaryWriter &w) { w.WriteCountedText(QStringLiteral("a\u4e2db")); });
    EXPECT_EQ(bytes, Hex("0300 613f62"));
    EXPECT_EQ(BinaryReader(bytes).ReadCountedText(), QStringLiteral("a?b"));
}

TEST(BinaryCodec, TheWriterRefusesWhatTheFormatCannotHoldAndWritesNothing)
{
    // The longest permitted text goes through whole: two bytes of count, then one byte for each x.
    EXPECT_EQ(Write([](BinaryWriter &w) { w.WriteCountedText(QString(MaxTextBytes, 'x')); }).size(),
              2 + MaxTextBytes);

    // Bytes already present make the check stricter: a writer that emptied the array on failure
    // would be caught as well as one that left part of a value behind.
    const QByteArray before = Hex("4142");
    const std::pair<const char *, std::function<void(BinaryWriter &)>> cases[] = {
        {"text of 65535 bytes", [](BinaryWriter &w) { w.WriteCountedText(QString(65535, 'x')); }},
        {"long text inside an array",
         [](BinaryWriter &w) {
             // The bad text comes second, after an array header and a good element, so a failure
             // midway must not leave those behind. A length of 70000 cut to 16 bits would be 4464,
             // a count that looks valid but is wrong.
             w.WriteTaggedValue(Array1(VarType::Variant, 0, {QStringLiteral("ok"), QString(70000, 'x')}));
         }},
        {"object", [](BinaryWriter &w) { w.WriteTaggedValue(Variant(std::make_shared<CxObject>())); }},
        {"error value", [](BinaryWriter &w) { w.WriteTaggedValue(Variant(ErrorValue{5})); }},
    };
    for (const auto &[name, write] : cases) {
        SCOPED_TRACE(name);
        QByteArray bytes = before;
        BinaryWriter writer(bytes);
        EXPECT_THROW(write(writer), CxError);
        EXPECT_EQ(bytes, before);
    }
}

TEST(BinaryCodec, TheReaderRefusesShortAndBadInputWithItsOwnError)
{
    // Several cases fail for one reason only. Two int16 elements from index 2147483647 have their
    // four bytes present, but the last index would pass int32. For the two dimensions of
    // 2147483647 bytes, a product kept in 32 bits would wrap round to 1 and match the single byte
    // left, so the size must be worked out more widely. Three items of two bytes need 6 where 5
    // remain.
    const std::pair<const char *, std::pair<const char *, std::function<void(BinaryReader &)>>> cases[] = {
        {"truncated int16", {"06", [](BinaryReader &r) { r.ReadInt16(); }}},
        {"truncated long", {"010203", [](BinaryReader &r) { r.ReadInt32(); }}},
        {"truncated double", {"00000000000000", [](BinaryReader &r) { r.ReadDouble(); }}},
        {"nothing left", {"", [](BinaryReader &r) { r.ReadUInt8(); }}},
        {"text count beyond the bytes", {"0500 616263", [](BinaryReader &r) { r.ReadCountedText(); }}},
        {"largest text count", {"ffff 61", [](BinaryReader &r) { r.ReadCountedText(); }}},
        {"fixed text too short", {"4f6d62", [](BinaryReader &r) { r.ReadFixedText(12); }}},
        {"unknown tag", {"6300 0000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"object tag", {"0900 00000000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"bare variant tag", {"0c00 0000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"error tag", {"0a00 05000000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"by-reference tag", {"0240 0000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"array of empties", {"0020 0100 01000000 00000000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"truncated tagged long", {"0300 0102", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"huge array count", {"0820 0100 ffffff7f 00000000 0000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"negative array count", {"0220 0100 ffffffff 00000000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"negative dimensions", {"0220 ffff", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"61 dimensions", {"0220 3d00", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"bounds past the largest index",
         {"0220 0100 02000000 ffffff7f 0000 0000", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"product of dimensions beyond the bytes",
         {"1120 0200 ffffff7f 00000000 ffffff7f 00000000 00", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"text element cut short",
         {"0820 0100 02000000 00000000 0100 61 0500 61", [](BinaryReader &r) { r.ReadTaggedValue(); }}},
        {"seek past the end", {"0000", [](BinaryReader &r) { r.Seek(3); }}},
        {"negative skip", {"0000", [](BinaryReader &r) { r.Skip(-1); }}},
        {"negative item count", {"0000", [](BinaryReader &r) { r.RequireItems(-1, 2); }}},
        {"items beyond the bytes", {"0000000000", [](BinaryReader &r) { r.RequireItems(3, 2); }}},
    };
    for (const auto &[name, c] : cases) {
        SCOPED_TRACE(name);
        BinaryReader reader(Hex(c.first));
        EXPECT_TRUE(RefusesToRead([&] { c.second(reader); }));
    }
}

TEST(BinaryCodec, DeeplyNestedArraysAreRefusedNotRecursedInto)
{
    // Each header is 12 bytes and announces one element, the next header, and the final 0000 is an
    // empty value. The input is therefore complete and well formed, and depth is the only ground
    // for refusing it; recursing through 100000 levels could exhaust the stack, which no catch
    // would turn into a test failure.
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += Hex("0c20 0100 01000000 00000000");
    bytes += Hex("0000");
    EXPECT_TRUE(RefusesToRead([&] { BinaryReader(bytes).ReadTaggedValue(); }));

    Variant deep;
    // Wraps an empty value in exactly MaxNesting arrays, the deepest that both writer and reader
    // must accept.
    for (int i = 0; i < MaxNesting; ++i)
        deep = Array1(VarType::Variant, 0, {deep});
    const QByteArray written = Write([&](BinaryWriter &w) { w.WriteTaggedValue(deep); });
    EXPECT_EQ(BinaryReader(written).ReadTaggedValue(), deep);
    QByteArray refused;
    BinaryWriter writer(refused);
    // One more level must be refused on writing, so that the writer can't produce bytes its own
    // reader would reject.
    EXPECT_THROW(writer.WriteTaggedValue(Array1(VarType::Variant, 0, {deep})), CxError);
    EXPECT_TRUE(refused.isEmpty());
}

TEST(BinaryCodec, TheReaderKeepsItsPlaceAcrossMixedFields)
{
    // The fields take 12, 2, 2 + 8, 2 + 4 and 8 bytes, 38 in all; the reads below must follow the
    // same order, as untagged fields don't say what they are.
    const QByteArray bytes = Write([](BinaryWriter &w) {
        w.WriteFixedText(QStringLiteral("Ombrix_DS_B"), 12);
        w.WriteInt16(6);
        w.WriteCountedText(QStringLiteral("NZ foods"));
        w.WriteTaggedValue(Variant(int32_t(7)));
        w.WriteDate(DateValue{40000});
    });
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadFixedText(12).trimmed(), QStringLiteral("Ombrix_DS_B"));
    EXPECT_EQ(reader.Position(), 12);
    EXPECT_EQ(reader.ReadInt16(), 6);
    EXPECT_EQ(reader.ReadCountedText(), QStringLiteral("NZ foods"));
    EXPECT_EQ(reader.ReadTaggedValue(), Variant(int32_t(7)));
    EXPECT_EQ(reader.Remaining(), 8);
    // Four items of two bytes need exactly the 8 left, so the limit itself is allowed. The check
    // must not move the reader, or the date after it would be read from the wrong place.
    EXPECT_NO_THROW(reader.RequireItems(4, 2));
    EXPECT_EQ(reader.ReadDate(), DateValue{40000});
    EXPECT_TRUE(reader.AtEnd());
    // Reaching the end is no error in itself; asking for one more byte is.
    EXPECT_TRUE(RefusesToRead([&] { reader.ReadUInt8(); }));
}
