// Reading an older program's document file: the header, then five sections in
// the order of the format version, each decoded into the keys it supplies.
#include "document/store/LegacyDocumentFile.h"

#include "common/BinaryCodec.h"
#include "common/Cp1252.h"
#include "common/TextConversions.h"
#include "document/store/PropertyStore.h"
#include "values/NutValText.h"

#include <utility>
#include <vector>

namespace LegacyDocumentFile {

QString ErrorSource()
{
    return QStringLiteral("Cibolux.Document");
}

namespace {

// Being noreturn lets readTagged end in this call without returning a value.
[[noreturn]] void raiseInvalidFormat()
{
    throw CxError(InvalidFormatError, QStringLiteral("File has an invalid file format."), ErrorSource());
}

// Used for the file's own version only; an unknown version inside a section gives a notice or a
// default instead of an error.
[[noreturn]] void raiseIncompatible(int16_t version)
{
    throw CxError(IncompatibleVersionError, QStringLiteral("Incompatible version (%1).").arg(version),
                  ErrorSource());
}

const QString kFoods = QStringLiteral("Foods");
// Marks a number that is not given, such as the missing side of a goal that has only a minimum or
// only a maximum.
constexpr float kUnknown = -32.0f;

// A one-dimensional array from 0 of the given element type and values.
Variant arrayOf(VarType type, const std::vector<Variant> &items)
{
    // The upper bound is the count less one, so three items get the bounds 0 to 2.
    VariantArray array(type, 0, static_cast<int32_t>(items.size()) - 1);
    for (size_t i = 0; i < items.size(); ++i)
        array.Set(static_cast<int32_t>(i), items[i]);
    return Variant(std::move(array));
}

// Decodes one file from front to back, collecting keys and values in entries_ without touching the
// store. Nothing in the file names its sections, so each reader must consume exactly its own bytes
// or the next one starts in the wrong place. An object serves for one file: ReadAll moves the
// entries out.
class LegacyReader {
public:
    LegacyReader(const QByteArray &bytes, const NoticeSink &notify) : in_(bytes), notify_(notify) {}

    // The keys in the order they are written; a read past the end, or a count
    // or length below zero, raises the invalid-format error.
    std::vector<std::pair<QString, Variant>> ReadAll()
    {
        // Tested first so that an empty file gets its own error; the first read would otherwise
        // report it as an invalid format.
        if (in_.Size() == 0)
            throw CxError(EmptyFileError, QStringLiteral("File is empty."), ErrorSource());
        try {
            readFile();
        } catch (const CxError &e) {
            // A read past the end surfaces as an error of the codec and is turned into the one
            // callers expect for a damaged file. Other errors pass through unchanged.
            if (BinaryCodec::IsReadError(e))
                raiseInvalidFormat();
            throw;
        }
        return std::move(entries_);
    }

private:
    void readFile()
    {
        if (in_.ReadInt16() != Magic)
            raiseInvalidFormat();
        const int16_t version = in_.ReadInt16();
        // A version this far ahead may not even share the header's form.
        if (version >= 200)
            raiseIncompatible(version);
        // Read before the version is fully judged, so a version 9 file cut off in its header
        // reports an invalid format, while a complete one reports version 9 as incompatible.
        readHeader();
        using Section = bool (LegacyReader::*)();
        // The section order depends on the version alone: 6 and 8 begin with the foods, while 7
        // has them third, after the person and the overrides.
        std::vector<Section> order;
        if (version == 6 || version == 8)
            order = {&LegacyReader::ReadLegacyFoods, &LegacyReader::ReadLegacyPerson,
                     &LegacyReader::ReadLegacyOverrides, &LegacyReader::ReadLegacyNotes,
                     &LegacyReader::ReadLegacyGoals};
        else if (version == 7)
            order = {&LegacyReader::ReadLegacyPerson, &LegacyReader::ReadLegacyOverrides,
                     &LegacyReader::ReadLegacyFoods, &LegacyReader::ReadLegacyNotes,
                     &LegacyReader::ReadLegacyGoals};
        else
            raiseIncompatible(version);
        for (Section section : order) {
            // After a section of an unknown version the position means nothing.
            if (!(this->*section)()) {
                // In a version 7 file the person or overrides section can end the reading before
                // the foods are reached. The Foods key is then still supplied, as an Empty value.
                if (!foodsRead_)
                    put(kFoods, Variant());
                return;
            }
        }
    }

    // Nothing from the header is kept; the reads only move the position to the first section. Its
    // size varies with the two texts: with lengths 5 and 0 it takes 2 + 7 + 12 + 2 = 23 bytes.
    void readHeader()
    {
        in_.ReadInt16();
        readText();
        in_.Skip(12);
        readText();
    }

    // Each section reader gives false when the section's version is unknown,
    // after storing what the section then leaves.
    bool ReadLegacyFoods()
    {
        // Set before anything can fail, since every path that returns from here stores Foods
        // itself and readFile must not add it again.
        foodsRead_ = true;
        const int16_t version = in_.ReadInt16();
        const int16_t count = in_.ReadInt16();
        if (version == 3) {
            if (!SkipLegacyExtraRecord()) {
                put(kFoods, Variant());
                return false;
            }
            in_.Skip(42);
            // A text takes at least the 2 bytes of its length, so a count of 1000 needs 2000 more
            // bytes. Checking first keeps a damaged count from reserving room or starting the
            // loop.
            requireItems(count, 2);
            // Element 0 is not a food. The foods take places 1 to count, so two foods make an
            // array of three.
            std::vector<Variant> rows{Variant(QStringLiteral("1"))};
            rows.reserve(static_cast<size_t>(count) + 1);
            for (int16_t i = 0; i < count; ++i)
                rows.emplace_back(readText());
            put(kFoods, arrayOf(VarType::String, rows));
            return true;
        }
        // The foods of this version are given up, but its bytes are passed over and the result is
        // true, so the sections after it are still read.
        if (version == 2) {
            in_.Skip(42);
            readText();
            notify_(Notice::Error, QStringLiteral("Cannot read food items (data is Beta verson format)"));
            put(kFoods, Variant());
            return true;
        }
        notify_(Notice::Error, QStringLiteral("Invalid version: The document you are opening was created with an "
                                              "earlier version of Cibolux."));
        put(kFoods, Variant());
        return false;
    }

    // Moves past a record that stands before the food list. Version 2 of it is 4 bytes longer than
    // version 1. On an unknown version its length can't be told, so the caller gives up the rest
    // of the file.
    bool SkipLegacyExtraRecord()
    {
        const int16_t version = in_.ReadInt16();
        if (version != 1 && version != 2) {
            notify_(Notice::Plain, QStringLiteral("Invalid version."));
            return false;
        }
        in_.Skip(4);
        readText();
        in_.Skip(version == 1 ? 316 : 320);
        return true;
    }

    bool ReadLegacyPerson()
    {
        const int16_t version = in_.ReadInt16();
        // All 17 places exist from the start and are Empty until read. Version 1 fills only places
        // 0 to 8, so the yield, serves, volumes, method and description below then come from Empty
        // values. With an unknown version all the places are Empty, yet every key is still stored
        // before the result stops the reading.
        std::vector<Variant> v(17);
        const bool known = version == 1 || version == 2;
        if (known) {
            const int count = version == 2 ? 17 : 9;
            for (int i = 0; i < count; ++i)
                v[static_cast<size_t>(i)] = readTagged();
        } else {
            notify_(Notice::Plain, QStringLiteral("Invalid version"));
        }

        // Both conversions take whatever kind of value the file held, since a tagged value may be
        // Null or a number where a text is wanted.
        const auto text = [&](int i) { return Variant(GlobalX::NullToText(v[static_cast<size_t>(i)])); };
        const auto nutValue = [&](int i) { return Variant(CalcFunctions::NutValFromVariant(v[static_cast<size_t>(i)])); };
        // Element 0 is a fixed number, places 0 to 6 of the file follow as elements 1 to 7, and
        // the last three are fixed. Places 7, 8, 13 and 14 are read to keep the position right but
        // used nowhere.
        std::vector<Variant> person{Variant(int16_t(1)),
                                    text(0),
                                    nutValue(1),
                                    nutValue(2),
                                    nutValue(3),
                                    text(4),
                                    Variant(GlobalX::ToBoolean(v[5], false)),
                                    text(6),
                                    Variant(int16_t(-32)),
                                    Variant(int16_t(0)),
                                    Variant()};
        put(QStringLiteral("Method"), text(15));
        put(QStringLiteral("Description"), text(16));
        put(QStringLiteral("PersonInfo"), arrayOf(VarType::Variant, person));
        // The file has the two volumes the other way round: place 11 is the millilitres and place
        // 12 the grams.
        put(QStringLiteral("VolumeG"), nutValue(12));
        put(QStringLiteral("VolumeML"), nutValue(11));
        put(QStringLiteral("YieldType"), QStringLiteral("Weight"));
        put(QStringLiteral("YieldValue"), nutValue(9));
        put(QStringLiteral("ServeType"), QStringLiteral("NumServes"));
        put(QStringLiteral("ServeValue"), nutValue(10));
        put(QStringLiteral("ServesPerPack"), Variant(kUnknown));
        return known;
    }

    bool ReadLegacyOverrides()
    {
        const int16_t version = in_.ReadInt16();
        const int16_t count = in_.ReadInt16();
        // No Overrides key is stored in this case, so the store keeps whatever it already had
        // under it.
        if (version != 1) {
            notify_(Notice::Plain, QStringLiteral("Invalid Version (OVR4343)"));
            return false;
        }
        // Each entry is a 4-byte id and a 4-byte single.
        requireItems(count, 8);
        // Both lists start with a zero entry, so the real ones begin at 1 and an id and its value
        // share the same index.
        std::vector<Variant> ids{Variant(int32_t(0))};
        std::vector<Variant> values{Variant(0.0f)};
        for (int16_t i = 0; i < count; ++i) {
            ids.emplace_back(in_.ReadInt32());
            values.emplace_back(in_.ReadSingle());
        }
        put(QStringLiteral("Overrides"), arrayOf(VarType::Variant, {Variant(int16_t(1)), arrayOf(VarType::Long, ids),
                                                                    arrayOf(VarType::Single, values)}));
        return true;
    }

    // An unknown version still supplies Notes, as an empty text, but ends the reading, so the
    // goals after it are not read.
    bool ReadLegacyNotes()
    {
        const int16_t version = in_.ReadInt16();
        if (version != 1) {
            put(QStringLiteral("Notes"), QString());
            return false;
        }
        put(QStringLiteral("Notes"), readText());
        return true;
    }

    // Joins two separate lists, minimums and maximums, into one row per id. Minimums 10:5 and 20:8
    // with maximums 20:30 and 40:2 give the ids 0, 10, 20, 40, the minimums 0, 5, 8, -32 and the
    // maximums 0, -32, 30, 2.
    bool ReadLegacyGoals()
    {
        const int16_t version = in_.ReadInt16();
        const int16_t minimumCount = in_.ReadInt16();
        const int16_t maximumCount = in_.ReadInt16();
        if (version != 1) {
            notify_(Notice::Plain, QStringLiteral("invalid version"));
            return false;
        }
        requireItems(minimumCount, 8);
        requireItems(maximumCount, 8);
        // Either list may fit by itself while both do not: with 100 bytes left, 10 and 10 entries
        // need 80 each but 160 together. The separate checks are still needed, as a count of -1
        // could hide in the sum.
        requireItems(int64_t(minimumCount) + maximumCount, 8);
        std::vector<Variant> ids{Variant(int32_t(0))};
        std::vector<Variant> minimums{Variant(0.0f)};
        std::vector<Variant> maximums{Variant(0.0f)};
        for (int16_t i = 0; i < minimumCount; ++i) {
            ids.emplace_back(in_.ReadInt32());
            minimums.emplace_back(in_.ReadSingle());
            maximums.emplace_back(kUnknown);
        }
        for (int16_t i = 0; i < maximumCount; ++i) {
            const int32_t id = in_.ReadInt32();
            const float value = in_.ReadSingle();
            // An id listed twice among the minimums takes its maximum at the last place.
            size_t at = 0;
            // Index 0 is the placeholder, so 0 can mean "not found" and the loop ends before the
            // unsigned index could wrap. Rows added for earlier maximums are searched too, so an
            // id repeated among the maximums keeps its last value.
            for (size_t k = ids.size() - 1; k >= 1 && at == 0; --k)
                if (ids[k].ToInt32() == id)
                    at = k;
            if (at == 0) {
                // The three lists must grow together, or the ids would no longer line up with
                // their values.
                ids.emplace_back(id);
                minimums.emplace_back(kUnknown);
                maximums.emplace_back(kUnknown);
                at = ids.size() - 1;
            }
            maximums[at] = Variant(value);
        }
        put(QStringLiteral("Goals"), arrayOf(VarType::Variant, {Variant(int16_t(2)), arrayOf(VarType::Long, ids),
                                                                arrayOf(VarType::Single, minimums),
                                                                arrayOf(VarType::Single, maximums)}));
        return true;
    }

    // A text: a 16-bit length, never negative, and that many bytes.
    QString readText()
    {
        // The length counts bytes, and Cp1252 uses one byte per character. Zero gives an empty
        // text.
        const int16_t length = in_.ReadInt16();
        if (length < 0)
            raiseInvalidFormat();
        const QByteArray bytes = in_.ReadBytes(length);
        return Cp1252::Decode(bytes);
    }

    // A tagged value of one of the scalar kinds the older program wrote.
    Variant readTagged()
    {
        // Remembered because the type code has to be looked at first, while ReadTaggedValue
        // expects to read it again itself.
        const qsizetype at = in_.Position();
        const int16_t code = in_.ReadInt16();
        switch (static_cast<VarType>(code)) {
        case VarType::String:
            // Texts go through readText so that the length check and the Cp1252 decoding apply to
            // them too.
            return Variant(readText());
        case VarType::Empty:
        case VarType::Null:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date:
        case VarType::Boolean:
        case VarType::Byte:
            in_.Seek(at);
            return in_.ReadTaggedValue();
        // Arrays, objects and unknown codes end here, since the position after them could not be
        // trusted.
        default:
            raiseInvalidFormat();
        }
    }

    // The sign is tested here so that a negative count is always reported as an invalid format.
    // Call it before any loop or reserve that uses the count.
    void requireItems(int64_t count, int64_t bytesEach)
    {
        if (count < 0)
            raiseInvalidFormat();
        in_.RequireItems(count, bytesEach);
    }

    void put(const QString &key, Variant value) { entries_.emplace_back(key, std::move(value)); }

    BinaryCodec::BinaryReader in_;
    // A reference, so the sink must outlive the reader.
    const NoticeSink &notify_;
    std::vector<std::pair<QString, Variant>> entries_;
    bool foodsRead_ = false;
};

} // namespace

// The whole file is decoded before the first Set, so an error raised while reading leaves the
// store as it was, though notices may already have gone out. Keys the file does not supply keep
// their present values.
void ReadLegacyFile(const QByteArray &bytes, PropertyStore &store, const NoticeSink &notify)
{
    const auto entries = LegacyReader(bytes, notify).ReadAll();
    for (const auto &[key, value] : entries)
        store.Set(key, value);
}

} // namespace LegacyDocumentFile
