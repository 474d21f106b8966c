// Older program's document files built by code: the header and the five
// sections in the order of the format version, every section's version and
// content chosen by the test, and the places of every count and text length
// kept, so that a test can damage exactly one of them.
#pragma once

#include "common/BinaryCodec.h"
#include "common/Cp1252.h"
#include "common/Variant.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace LegacyFixture {

// Takes eight bytes in the file: the 32-bit id, then the 32-bit float.
struct IdValue {
    int32_t id;
    float value;
};

// The defaults fill every section, so a test sets only the fields it is about.
struct Spec {
    int16_t magic = 19291;
    int16_t version = 6;

    int16_t foodVersion = 3;
    // Written only when foodVersion is 3.
    int16_t recordVersion = 2;
    // The heading line counts as a row, so these three entries give a row count of 3.
    QStringList rows{QStringLiteral("Header\tQty"), QStringLiteral("Apple\t100 g"), QStringLiteral("Pear\t2 cup")};

    // Version 1 writes nine values and any other number writes seventeen. The list below is
    // indexed without a check, so it must hold at least that many.
    int16_t personVersion = 2;
    // V0 to V16 (version 1 writes V0 to V8).
    std::vector<Variant> person{
        Variant(QStringLiteral("F")), Variant(int16_t(34)), Variant(62.5f), Variant(170.0), Variant(QStringLiteral("No")),
        Variant(true), Variant(QStringLiteral("Light")), Variant(int32_t(7)), Variant::Null(), Variant(80.0f),
        Variant(int16_t(4)), Variant(250.0f), Variant(260.0), Variant(), Variant(QStringLiteral("x")),
        Variant(QStringLiteral("Bake it.")), Variant(QStringLiteral("Fruit salad"))};

    int16_t overridesVersion = 1;
    std::vector<IdValue> overrides{{208, 12.5f}, {301, 0.0f}};

    int16_t notesVersion = 1;
    // The two letters outside ASCII make a wrong text encoding show up in the notes.
    QString notes = QStringLiteral("Serve cold \xe9t\xe9");

    int16_t goalsVersion = 1;
    // The two lists are independent in length and ids: 208 is in both, 203 only here and 204 only
    // among the maximums.
    std::vector<IdValue> minimums{{208, 1800.0f}, {203, 50.0f}};
    std::vector<IdValue> maximums{{208, 2200.0f}, {204, 70.0f}};
};

// The places are byte offsets into `bytes`, ready to pass to Patched. Looking up a name that was
// not written gives QMap's default of 0, which is the place of the magic number.
struct Built {
    QByteArray bytes;
    // Where each count or text length lies: "row count", "row text 1", ...
    QMap<QString, qsizetype> fields;
};

// Good for one Build only, because the bytes and places pile up in members that are not cleared.
class Builder {
public:
    Built Build(const Spec &spec)
    {
        spec_ = &spec;
        out_.WriteInt16(spec.magic);
        out_.WriteInt16(spec.version);
        out_.WriteInt16(1);
        text(QStringLiteral("header name"), QStringLiteral("Cibolux"));
        out_.WriteZeros(12);
        text(QStringLiteral("header text"), QStringLiteral("Recipe"));
        // Version 7 moves the foods behind the person and the overrides. Every other version
        // number writes them first, and notes and goals come last either way.
        if (spec.version == 7) {
            person();
            overrides();
            foods();
        } else {
            foods();
            person();
            overrides();
        }
        notes();
        goals();
        return {bytes_, fields_};
    }

private:
    void count(const QString &name, qsizetype n)
    {
        // Noted before writing, so the place is that of the field's first byte. The count is
        // narrowed to 16 bits, so a list may have at most 32767 entries.
        fields_[name] = bytes_.size();
        out_.WriteInt16(static_cast<int16_t>(n));
    }
    void text(const QString &name, const QString &value)
    {
        fields_[name] = bytes_.size();
        out_.WriteCountedText(value);
    }

    void foods()
    {
        out_.WriteInt16(spec_->foodVersion);
        count(QStringLiteral("row count"), spec_->rows.size());
        if (spec_->foodVersion == 3) {
            out_.WriteInt16(spec_->recordVersion);
            out_.WriteZeros(4);
            text(QStringLiteral("record text"), QStringLiteral("layout"));
            out_.WriteZeros(spec_->recordVersion == 1 ? 316 : 320);
        }
        out_.WriteZeros(42);
        // Food version 2 still writes the row count above, but a single text stands in place of
        // the row texts.
        if (spec_->foodVersion == 2) {
            text(QStringLiteral("beta text"), QStringLiteral("beta"));
            return;
        }
        for (qsizetype i = 0; i < spec_->rows.size(); ++i)
            text(QStringLiteral("row text %1").arg(i + 1), spec_->rows[i]);
    }

    void person()
    {
        out_.WriteInt16(spec_->personVersion);
        const size_t n = spec_->personVersion == 1 ? 9 : 17;
        for (size_t i = 0; i < n; ++i) {
            // The value starts with a two-byte type tag, and adding 2 moves the place past it to
            // the text length. With the default values, version 2 records V0, V4, V6, V14, V15 and
            // V16, and version 1 only the first three.
            if (spec_->person[i].Type() == VarType::String)
                fields_[QStringLiteral("person text V%1").arg(i)] = bytes_.size() + 2;
            out_.WriteTaggedValue(spec_->person[i]);
        }
    }

    // Writes no count of its own, so the caller has to write it beforehand.
    void pairs(const std::vector<IdValue> &items)
    {
        for (const IdValue &item : items) {
            out_.WriteInt32(item.id);
            out_.WriteSingle(item.value);
        }
    }

    void overrides()
    {
        out_.WriteInt16(spec_->overridesVersion);
        count(QStringLiteral("override count"), static_cast<qsizetype>(spec_->overrides.size()));
        pairs(spec_->overrides);
    }

    void notes()
    {
        out_.WriteInt16(spec_->notesVersion);
        text(QStringLiteral("notes text"), spec_->notes);
    }

    void goals()
    {
        out_.WriteInt16(spec_->goalsVersion);
        // Both counts come before either list. The defaults give 2 and 2, then 16 bytes of
        // minimums and 16 of maximums, so damage to the first count also shifts where the maximums
        // seem to begin.
        count(QStringLiteral("minimum count"), static_cast<qsizetype>(spec_->minimums.size()));
        count(QStringLiteral("maximum count"), static_cast<qsizetype>(spec_->maximums.size()));
        pairs(spec_->minimums);
        pairs(spec_->maximums);
    }

    const Spec *spec_ = nullptr;
    // Must stay declared before out_, which is initialised with it, as members are constructed in
    // the order of declaration.
    QByteArray bytes_;
    BinaryCodec::BinaryWriter out_{bytes_};
    QMap<QString, qsizetype> fields_;
};

inline Built Build(const Spec &spec)
{
    return Builder().Build(spec);
}

// Changes only the header's version; the sections keep their default versions. OfVersion(7)
// therefore differs from the default in that number and in the order of the sections.
inline Spec OfVersion(int16_t version)
{
    Spec spec;
    spec.version = version;
    return spec;
}

// The bytes with the 16-bit field at the place replaced.
inline QByteArray Patched(QByteArray bytes, qsizetype at, int16_t value)
{
    // Low byte first: 300 is 0x012C, so 0x2C goes to `at` and 0x01 to the next byte, while -1
    // writes 0xFF twice. The length stays the same, `at + 1` must lie within the bytes, and the
    // caller's array is unchanged because the parameter is a copy.
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
    return bytes;
}

} // namespace LegacyFixture
