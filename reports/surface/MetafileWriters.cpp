// One kept page as an enhanced metafile (EMF) and as a placeable Windows
// metafile (WMF), in twips: the header records each format requires, then the
// page's fills, rules and texts, each text after the font it is drawn in, then
// the end record. Pictures are left out; what a reader needs is the page's
// words where they stand.
#include "reports/surface/SurfaceWriters.h"

#include <QtEndian>
#include <cstring>
#include <algorithm>
#include <cmath>

namespace ReportSurface {

namespace {

// Little-endian record bytes.
class Bytes {
public:
    void u8(uint8_t v) { data_.append(char(v)); }
    // The low byte goes first whatever the host's byte order: 0x1234 is stored as 34 12. The wider
    // writers build on this one, so they share its order.
    void u16(uint16_t v)
    {
        u8(uint8_t(v & 0xFF));
        u8(uint8_t(v >> 8));
    }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void u32(uint32_t v)
    {
        u16(uint16_t(v & 0xFFFF));
        u16(uint16_t(v >> 16));
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f32(float v)
    {
        uint32_t bits;
        // Copies the float's bit pattern; a cast to uint32_t would convert the value instead.
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void raw(const QByteArray &bytes) { data_.append(bytes); }
    // Pads by the size of the whole buffer, not of the current record. This aligns a record's end
    // only because each record starts on the same multiple.
    void padTo(int32_t multiple)
    {
        while (data_.size() % multiple)
            u8(0);
    }
    qsizetype size() const { return data_.size(); }
    // Overwrites bytes already written and does not lengthen the buffer, so the place must have
    // been filled with a dummy value before.
    void patch32(qsizetype at, uint32_t v) { qToLittleEndian(v, data_.data() + at); }
    void patch16(qsizetype at, uint16_t v) { qToLittleEndian(v, data_.data() + at); }
    const QByteArray &data() const { return data_; }

private:
    QByteArray data_;
};

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t Whole(double v) { return int32_t(std::lround(v)); }

// WMF coordinates have 16 bits. A value beyond them stops at the limit, so 40000 twips become
// 32767 rather than wrapping to a negative number.
int16_t Short(double v) { return int16_t(std::clamp<int32_t>(Whole(v), -32768, 32767)); }

// Red sits in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF. An unset colour counts
// as black, and alpha is dropped.
uint32_t ColourRef(const QColor &colour)
{
    const QColor c = colour.isValid() ? colour : QColor(Qt::black);
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// Windows-1252 for the metafile's 8-bit texts; what it cannot hold is "?".
QByteArray Cp1252(const QString &text)
{
    // The entry at index i is the character of byte 0x80 + i, and 0 marks a byte without one. The
    // right single quote 0x2019 stands at index 18 and so becomes 0x92.
    static const char16_t high[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = char(u);
        } else {
            for (int32_t i = 0; i < 32; ++i)
                if (high[i] == u && u != 0)
                    byte = char(0x80 + i);
        }
        out.append(byte);
    }
    return out;
}

// A negative height asks for the size of the characters themselves rather than of the line cell:
// 10 points give -200 twips. The floor of 1 keeps it from being 0, which would ask for a default
// height.
int32_t FontHeight(const FontSpec &font) { return -std::max(1, Whole(font.size * 20.0)); }

} // namespace

// ---- EMF

QByteArray EMFBytes(const KeptPage &page)
{
    Bytes b;
    uint32_t records = 0;
    // At least one unit each way, so that the inclusive bounds below, width - 1 and height - 1, do
    // not turn negative.
    const int32_t width = std::max(1, Whole(page.width));
    const int32_t height = std::max(1, Whole(page.height));
    // Two strings, each ended by a null, and one more null to close the list. The length written
    // to the header counts all three nulls, 21 characters here.
    const QString description = QStringLiteral("Cibolux") + QChar(0) + QStringLiteral("Report page") + QChar(0) + QChar(0);

    // EMR_HEADER, with both extensions; sizes and counts are patched at the end.
    constexpr uint32_t HeaderSize = 108;
    b.u32(1);
    b.u32(0);
    b.i32(0), b.i32(0), b.i32(width - 1), b.i32(height - 1);                      // bounds, device units (twips)
    // A page 12240 twips wide is 8.5 inches and gives 21590 here; the same width is written
    // further down in whole millimetres (216) and in micrometres (215900).
    b.i32(0), b.i32(0), b.i32(Whole(page.width / 1440.0 * 2540.0)), b.i32(Whole(page.height / 1440.0 * 2540.0)); // frame, 0.01 mm
    b.u32(0x464D4520);                                                            // " EMF"
    b.u32(0x00010000);
    // The byte count and the record count lie side by side from here, which is why the closing
    // patches write at bytesAt and bytesAt + 4.
    const qsizetype bytesAt = b.size();
    b.u32(0); // nBytes
    b.u32(0); // nRecords
    b.u16(4); // nHandles: the table's slot 0 and three of ours
    b.u16(0);
    b.u32(uint32_t(description.size()));
    b.u32(HeaderSize);
    b.u32(0);
    b.i32(width), b.i32(height);                                                  // szlDevice: one unit a twip
    b.i32(Whole(page.width / 1440.0 * 25.4)), b.i32(Whole(page.height / 1440.0 * 25.4));
    b.u32(0), b.u32(0), b.u32(0);                                                 // no pixel format, no OpenGL
    b.i32(Whole(page.width / 1440.0 * 25400.0)), b.i32(Whole(page.height / 1440.0 * 25400.0));
    for (const QChar c : description)
        b.u16(c.unicode());
    b.padTo(4);
    // The header record's own size, at offset 4, includes the description and its padding: 108 +
    // 42 bytes, padded to 152.
    b.patch32(4, uint32_t(b.size()));
    ++records;

    // Writes a record made of 32-bit values: 8 bytes for type and size, then 4 for each value. It
    // counts the record too; the font and text records, written by hand, must raise the count
    // themselves.
    auto simple = [&](uint32_t type, std::initializer_list<uint32_t> values) {
        b.u32(type);
        b.u32(uint32_t(8 + 4 * values.size()));
        for (uint32_t v : values)
            b.u32(v);
        ++records;
    };
    constexpr uint32_t SlotFont = 1, SlotBrush = 2, SlotPen = 3;
    // A stock object, told by its high bit: it needs no slot, no creation and no deletion.
    // Selecting it leaves the filled rectangles without an outline.
    constexpr uint32_t NullPen = 0x80000008;
    simple(17, {1});  // EMR_SETMAPMODE MM_TEXT
    simple(18, {1});  // EMR_SETBKMODE TRANSPARENT
    simple(22, {24}); // EMR_SETTEXTALIGN TA_BASELINE | TA_LEFT
    // Whether each slot holds an object at the moment. A slot is emptied before it is filled
    // again, and those still full are emptied at the end.
    bool haveFont = false, haveBrush = false, havePen = false;

    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Rectangle: {
            if (haveBrush)
                simple(40, {SlotBrush});
            simple(39, {SlotBrush, 0, ColourRef(item.colour), 0}); // EMR_CREATEBRUSHINDIRECT, solid
            haveBrush = true;
            simple(37, {SlotBrush});
            simple(37, {NullPen});
            // Widens the rectangle to whole twips. QRect's right and bottom are the last units
            // inside, hence the + 1 below: an extent from 10.4 to 30.4 becomes 10 to 31, with
            // right() at 30.
            const QRect r = item.rect.toAlignedRect();
            simple(43, {uint32_t(r.left()), uint32_t(r.top()), uint32_t(r.right() + 1), uint32_t(r.bottom() + 1)});
            break;
        }
        case PageItem::Kind::Line: {
            if (havePen)
                simple(40, {SlotPen});
            simple(38, {SlotPen, 0, uint32_t(std::max(1, Whole(item.lineWidth))), 0, ColourRef(item.colour)});
            havePen = true;
            simple(37, {SlotPen});
            simple(27, {uint32_t(Whole(item.line.x1())), uint32_t(Whole(item.line.y1()))}); // EMR_MOVETOEX
            simple(54, {uint32_t(Whole(item.line.x2())), uint32_t(Whole(item.line.y2()))}); // EMR_LINETO
            break;
        }
        case PageItem::Kind::Text: {
            if (item.text.isEmpty())
                break;
            if (haveFont)
                simple(40, {SlotFont});
            // EMR_EXTCREATEFONTINDIRECTW with a LOGFONTW.
            b.u32(82);
            // 12 bytes for type, size and slot, then 92 for the font: five 32-bit numbers, eight
            // single bytes and 32 UTF-16 units of name.
            b.u32(12 + 92);
            b.u32(SlotFont);
            b.i32(FontHeight(item.font));
            b.i32(0);
            // Escapement and orientation take tenths of a degree counter-clockwise, the unit of
            // the item's angle, so it passes unchanged. Both are set so that the baseline and the
            // letters turn together.
            b.i32(item.angle);
            b.i32(item.angle);
            b.i32(item.font.bold ? 700 : 400);
            b.u8(item.font.italic ? 1 : 0), b.u8(0), b.u8(0), b.u8(1); // italic, underline, strike-out, DEFAULT_CHARSET
            b.u8(0), b.u8(0), b.u8(0), b.u8(0x22);                     // precisions, quality, variable pitch, swiss
            // Cut to 31 units so that the fixed field of 32 ends in at least one null.
            const QString face = item.font.name.left(31);
            for (int32_t i = 0; i < 32; ++i)
                b.u16(i < face.size() ? face.at(i).unicode() : 0);
            ++records;
            haveFont = true;
            simple(37, {SlotFont});
            simple(24, {ColourRef(item.colour)}); // EMR_SETTEXTCOLOR

            // EMR_EXTTEXTOUTW: the text, UTF-16, with each character's advance.
            const qsizetype start = b.size();
            const uint32_t chars = uint32_t(item.text.size());
            const uint32_t stringAt = 76;
            // The text is rounded up to a multiple of 4 so that the advances after it are aligned.
            // Five characters take 12 bytes, which puts the advances at 88 and makes the record
            // 108 bytes long.
            const uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
            const uint32_t dxAt = stringAt + stringBytes;
            const QRect bounds = QRectF(item.origin.x(), item.top, item.width, item.origin.y() - item.top + 1).toAlignedRect();
            b.u32(84);
            b.u32(dxAt + 4 * chars);
            b.i32(bounds.left()), b.i32(bounds.top()), b.i32(bounds.right()), b.i32(bounds.bottom());
            b.u32(1);
            b.f32(0), b.f32(0);
            b.i32(Whole(item.origin.x())), b.i32(Whole(item.origin.y()));
            b.u32(chars);
            b.u32(stringAt);
            b.u32(0);
            b.i32(0), b.i32(0), b.i32(-1), b.i32(-1);
            b.u32(dxAt);
            for (const QChar c : item.text)
                b.u16(c.unicode());
            b.padTo(4);
            // Whole advances that add up to the text's width.
            double done = 0;
            // Rounding the running positions, not the single advances, keeps the error from adding
            // up: a width of 100 over three characters gives 33, 34 and 33, where rounding each
            // alone would give 99.
            for (uint32_t i = 0; i < chars; ++i) {
                const double next = item.width * double(i + 1) / double(chars);
                b.i32(Whole(next) - Whole(done));
                done = next;
            }
            Q_ASSERT(b.size() - start == qsizetype(dxAt + 4 * chars));
            ++records;
            break;
        }
        case PageItem::Kind::Image:
            break;
        }
    }
    for (uint32_t slot : {SlotFont, SlotBrush, SlotPen})
        if ((slot == SlotFont && haveFont) || (slot == SlotBrush && haveBrush) || (slot == SlotPen && havePen))
            simple(40, {slot});
    // The last value repeats the record's own size, 8 + 3 * 4 = 20, so it has to change if a value
    // is added.
    simple(14, {0, 16, 20}); // EMR_EOF: no palette
    // Patched after the end record so that both totals include it.
    b.patch32(bytesAt, uint32_t(b.size()));
    b.patch32(bytesAt + 4, records);
    return b.data();
}

// ---- WMF

QByteArray WMFBytes(const KeptPage &page)
{
    Bytes b;
    // The placeable header: the page in twips, 1440 of them an inch.
    b.u32(0x9AC6CDD7);
    b.u16(0);
    b.i16(0), b.i16(0), b.i16(Short(page.width)), b.i16(Short(page.height));
    b.u16(1440);
    b.u32(0);
    uint16_t checksum = 0;
    // The checksum is the exclusive or of the ten 16-bit words before it, so it must be taken once
    // those 20 bytes are complete.
    for (int32_t i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<uint16_t>(b.data().constData() + 2 * i);
    b.u16(checksum);

    // The size and the patch offsets below count from here; the placeable header is not part of
    // the metafile proper.
    const qsizetype start = b.size();
    b.u16(1);      // memory metafile
    b.u16(9);      // header words
    b.u16(0x0300);
    b.u32(0);      // size in words, patched
    b.u16(2);      // objects at once: a brush and a pen
    b.u32(0);      // largest record, patched
    b.u16(0);
    uint32_t largest = 0;

    // Sizes are in 16-bit words: two for the size, one for the function, then the parameters.
    // Parameters mostly run in reverse of the drawing call's order, so y comes before x and height
    // before width.
    auto record = [&](uint16_t function, std::initializer_list<int16_t> params) {
        const uint32_t words = 3 + uint32_t(params.size());
        b.u32(words);
        b.u16(function);
        for (int16_t p : params)
            b.i16(p);
        largest = std::max(largest, words);
    };
    auto colourRecord = [&](uint16_t function, const QColor &colour) {
        const uint32_t ref = ColourRef(colour);
        // The colour goes out as two words, low half first; the casts keep the bits even where the
        // signed value turns negative.
        record(function, {int16_t(ref & 0xFFFF), int16_t(ref >> 16)});
    };
    record(0x020B, {0, 0});                                       // META_SETWINDOWORG
    record(0x020C, {Short(page.height), Short(page.width)});      // META_SETWINDOWEXT
    record(0x0102, {1});                                          // META_SETBKMODE TRANSPARENT
    record(0x012E, {24});                                         // META_SETTEXTALIGN TA_BASELINE

    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Rectangle: {
            const uint32_t ref = ColourRef(item.colour);
            // WMF records name no slot on creation: an object takes the lowest free one. Since
            // each item deletes what it made, the brush lands in 0 and the pen in 1 every time; a
            // deletion left out would shift the numbers of the items after it.
            record(0x02FC, {0, int16_t(ref & 0xFFFF), int16_t(ref >> 16), 0}); // META_CREATEBRUSHINDIRECT: slot 0
            record(0x02FA, {5, 0, 0, 0, 0});                                    // META_CREATEPENINDIRECT PS_NULL: slot 1
            record(0x012D, {0});
            record(0x012D, {1});
            const QRectF &r = item.rect;
            record(0x041B, {Short(r.bottom() + 1), Short(r.right() + 1), Short(r.top()), Short(r.left())});
            record(0x01F0, {0});
            record(0x01F0, {1});
            break;
        }
        case PageItem::Kind::Line: {
            const uint32_t ref = ColourRef(item.colour);
            record(0x02FA, {0, Short(std::max(1.0, item.lineWidth)), 0, int16_t(ref & 0xFFFF), int16_t(ref >> 16)});
            record(0x012D, {0});
            record(0x0214, {Short(item.line.y1()), Short(item.line.x1())}); // META_MOVETO
            record(0x0213, {Short(item.line.y2()), Short(item.line.x2())}); // META_LINETO
            record(0x01F0, {0});
            break;
        }
        case PageItem::Kind::Text: {
            if (item.text.isEmpty())
                break;
            // META_CREATEFONTINDIRECT: a Font object with its 32-byte face name.
            const uint32_t fontWords = 3 + 9 + 16;
            // 28 words: 3 of record header, 9 for the font's numbers and flags, 16 for the name.
            // As this record bypasses the helper, it has to update the largest size itself.
            b.u32(fontWords);
            b.u16(0x02FB);
            b.i16(int16_t(FontHeight(item.font)));
            b.i16(0);
            b.i16(int16_t(item.angle));
            b.i16(int16_t(item.angle));
            b.i16(item.font.bold ? 700 : 400);
            b.u8(item.font.italic ? 1 : 0), b.u8(0), b.u8(0), b.u8(0);
            b.u8(0), b.u8(0), b.u8(0), b.u8(0x22);
            QByteArray face = Cp1252(item.font.name).left(31);
            face.resize(32, '\0');
            b.raw(face);
            largest = std::max(largest, fontWords);
            record(0x012D, {0});
            colourRecord(0x0209, item.colour); // META_SETTEXTCOLOR

            // META_EXTTEXTOUT without options or advances.
            const QByteArray text = Cp1252(item.text.left(32000));
            // An odd length is rounded up to a whole word: five characters take 3 words and make a
            // record of 10, while the count field still says 5.
            const uint32_t words = 3 + 4 + uint32_t((text.size() + 1) / 2);
            b.u32(words);
            b.u16(0x0A32);
            b.i16(Short(item.origin.y()));
            b.i16(Short(item.origin.x()));
            b.i16(int16_t(text.size()));
            b.u16(0);
            b.raw(text);
            b.padTo(2);
            largest = std::max(largest, words);
            record(0x01F0, {0});
            break;
        }
        case PageItem::Kind::Image:
            break;
        }
    }
    record(0x0000, {}); // META_EOF
    // Taken after the end record, so it covers the header's 9 words and all records.
    const uint32_t totalWords = uint32_t((b.size() - start) / 2);
    // The size field starts 6 bytes into the header and the largest record 12 bytes in; each is
    // patched as two halves, the low one first.
    b.patch16(start + 6, uint16_t(totalWords & 0xFFFF));
    b.patch16(start + 8, uint16_t(totalWords >> 16));
    b.patch16(start + 12, uint16_t(largest & 0xFFFF));
    b.patch16(start + 14, uint16_t(largest >> 16));
    return b.data();
}

// The metafile is built whole in memory before the file is touched; the result and the failure
// text are those of ReplaceFile.
bool WriteEMFFile(const QString &path, const KeptPage &page, QString *failure)
{
    return ReplaceFile(path, EMFBytes(page), failure);
}

bool WriteWMFFile(const QString &path, const KeptPage &page, QString *failure)
{
    return ReplaceFile(path, WMFBytes(page), failure);
}

} // namespace ReportSurface
