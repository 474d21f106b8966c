// Reading and writing the per-food records of a data-source file. The readers
// take only what the format allows: a field of another shape than the format
// gives (an array of another rank, nutrient ids out of order or range) is
// refused with the codec's read error, like bytes that are missing.
#include "datasources/FoodRecord.h"

#include <algorithm>

using BinaryCodec::BinaryReader;
using BinaryCodec::BinaryWriter;

namespace {

// Ids a packed list may hold: the writer packs 0 to 299, and a full list of
// 0 to 300 keeps id 300 as well.
constexpr int16_t HighestNutrientId = 300;

constexpr int16_t PackedListCode = static_cast<int16_t>(VarType::Array) + static_cast<int16_t>(VarType::Variant);
constexpr int16_t IdArrayCode = static_cast<int16_t>(VarType::Array) + static_cast<int16_t>(VarType::Integer);
constexpr int16_t ValueArrayCode = static_cast<int16_t>(VarType::Array) + static_cast<int16_t>(VarType::Single);

// Refused the way the codec refuses, so that callers see one kind of read error.
[[noreturn]] void RefuseShape(const QString &what)
{
    throw CxError(BinaryCodec::ReadErrorNumber, what, BinaryCodec::ReadErrorSource());
}

// A one-dimensional array of 0 to k - 1: the codes, the dimension count and the bound.
void WriteArrayHeader(BinaryWriter &out, int16_t code, qsizetype count)
{
    out.WriteInt16(code);
    out.WriteInt16(1);
    out.WriteInt32(static_cast<int32_t>(count));
    out.WriteInt32(0);
}

void WritePacked(BinaryWriter &out, const std::vector<int16_t> &ids, const std::vector<float> &values)
{
    if (ids.size() != values.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    if (ids.empty()) {
        out.WriteInt16(static_cast<int16_t>(VarType::Empty));
        return;
    }
    WriteArrayHeader(out, PackedListCode, 2);
    WriteArrayHeader(out, IdArrayCode, static_cast<qsizetype>(ids.size()));
    for (int16_t id : ids)
        out.WriteInt16(id);
    WriteArrayHeader(out, ValueArrayCode, static_cast<qsizetype>(values.size()));
    for (float v : values)
        out.WriteSingle(v);
}

// The elements of a one-dimensional array of numbers or texts, taken in order.
const VariantArray *OneDimensional(const Variant &value)
{
    if (!value.IsArray())
        return nullptr;
    const VariantArray &array = value.Array();
    return array.Dimensions() == 1 ? &array : nullptr;
}

// A text or flag field: Empty, Null (which the old writer could store) or one value.
void CheckScalar(const Variant &value, const char *field)
{
    if (value.IsArray())
        RefuseShape(QStringLiteral("The food record's %1 is an array").arg(QLatin1String(field)));
}

// A list field (measure names and weights, advanced information): Empty, Null
// or a one-dimensional array of plain values, of any length.
void CheckList(const Variant &value, const char *field)
{
    if (!value.IsArray())
        return;
    const VariantArray *array = OneDimensional(value);
    if (!array)
        RefuseShape(QStringLiteral("The food record's %1 is not a list").arg(QLatin1String(field)));
    if (array->ElementType() == VarType::Variant) {
        for (const Variant &item : array->Items())
            if (item.IsArray())
                RefuseShape(QStringLiteral("The food record's %1 holds a list").arg(QLatin1String(field)));
    }
}

// The fields both record layouts begin with: reserved bytes, the default
// measure, the liquid flag and the volume and serve weights.
template <class Record>
void WriteHead(BinaryWriter &out, const Record &r)
{
    out.WriteZeros(4);
    out.WriteCountedText(r.DefMeas);
    out.WriteZeros(4);
    out.WriteInt32(r.IsLiquid);
    out.WriteSingle(r.VolumeML);
    out.WriteSingle(r.VolumeG);
    out.WriteSingle(r.ServeWt);
}

template <class Record>
void ReadHead(BinaryReader &in, Record &r)
{
    in.Skip(4);
    r.DefMeas = in.ReadCountedText();
    in.Skip(4);
    r.IsLiquid = in.ReadInt32();
    r.VolumeML = in.ReadSingle();
    r.VolumeG = in.ReadSingle();
    r.ServeWt = in.ReadSingle();
}

} // namespace

// ---- FoodNutrients

void FoodNutrients::Write(BinaryWriter &out) const
{
    switch (form) {
    case Form::Empty:
        out.WriteInt16(static_cast<int16_t>(VarType::Empty));
        return;
    case Form::Packed:
        WritePacked(out, ids, values);
        return;
    case Form::Full: {
        std::vector<int16_t> knownIds;
        std::vector<float> knownValues;
        const size_t last = std::min(full.size(), static_cast<size_t>(HighestNutrientId) + 1);
        for (size_t id = 0; id < last; ++id) {
            if (full[id] != -32.0f) {
                knownIds.push_back(static_cast<int16_t>(id));
                knownValues.push_back(full[id]);
            }
        }
        WritePacked(out, knownIds, knownValues);
        return;
    }
    }
}

// The packed pair as the writer lays it out, read without a tagged value per
// number: the bulk of a file's records.
static FoodNutrients ReadPacked(BinaryReader &in)
{
    const auto oneDimension = [&in]() {
        if (in.ReadInt16() != 1)
            RefuseShape(QStringLiteral("Packed nutrient values of another rank"));
        const int32_t count = in.ReadInt32();
        in.ReadInt32();
        return count;
    };
    if (oneDimension() != 2 || in.ReadInt16() != IdArrayCode)
        RefuseShape(QStringLiteral("Packed nutrient values that are not a pair of lists"));
    const int32_t k = oneDimension();
    in.RequireItems(k, 2);
    FoodNutrients result;
    result.form = FoodNutrients::Form::Packed;
    result.ids.resize(static_cast<size_t>(k));
    int previous = -1;
    for (int16_t &id : result.ids) {
        id = in.ReadInt16();
        // Callers look ids up by bisection and index arrays by them.
        if (id <= previous || id > HighestNutrientId)
            RefuseShape(QStringLiteral("Packed nutrient id %1 out of order or range").arg(id));
        previous = id;
    }
    if (in.ReadInt16() != ValueArrayCode || oneDimension() != k)
        RefuseShape(QStringLiteral("Packed nutrient values whose ids and values do not match"));
    in.RequireItems(k, 4);
    result.values.resize(static_cast<size_t>(k));
    for (float &v : result.values)
        v = in.ReadSingle();
    return result;
}

FoodNutrients FoodNutrients::Read(BinaryReader &in)
{
    const qsizetype start = in.Position();
    const int16_t code = in.ReadInt16();
    if (code == static_cast<int16_t>(VarType::Empty))
        return FoodNutrients();
    if (code == PackedListCode)
        return ReadPacked(in);
    // Else only a bare single array of values by id.
    in.Seek(start);
    const Variant value = in.ReadTaggedValue();
    const VariantArray *array = OneDimensional(value);
    if (!array || array->ElementType() != VarType::Single)
        RefuseShape(QStringLiteral("Nutrient values that are neither a packed pair, a list nor empty"));
    if (array->LBound() != 0)
        RefuseShape(QStringLiteral("A list of nutrient values that does not start at id 0"));
    FoodNutrients result;
    result.form = Form::Full;
    result.full.reserve(array->Size());
    for (const Variant &v : array->Items())
        result.full.push_back(v.ToSingle());
    return result;
}

// ---- FoodFlags

void FoodFlags::Write(BinaryWriter &out) const
{
    out.WriteZeros(4);
    out.WriteInt16(hidden);
    out.WriteZeros(16);
}

FoodFlags FoodFlags::Read(BinaryReader &in)
{
    FoodFlags flags;
    in.Skip(4);
    flags.hidden = in.ReadInt16();
    in.Skip(16);
    return flags;
}

// ---- FoodRecord

void FoodRecord::Write(BinaryWriter &out) const
{
    WriteHead(out, *this);
    Nutrients.Write(out);
    out.WriteTaggedValue(MeasNames);
    out.WriteTaggedValue(MeasFactors);
    out.WriteTaggedValue(IListStr);
    out.WriteTaggedValue(DeclarationName);
    out.WriteTaggedValue(IsAdditive);
    out.WriteTaggedValue(Info);
    out.WriteInt16(CalcMethod);
    out.WriteCountedText(maptoid);
}

FoodRecord FoodRecord::Read(BinaryReader &in)
{
    FoodRecord r;
    ReadHead(in, r);
    r.Nutrients = FoodNutrients::Read(in);
    r.MeasNames = in.ReadTaggedValue();
    CheckList(r.MeasNames, "measure names");
    r.MeasFactors = in.ReadTaggedValue();
    CheckList(r.MeasFactors, "measure weights");
    r.IListStr = in.ReadTaggedValue();
    CheckScalar(r.IListStr, "ingredient text");
    r.DeclarationName = in.ReadTaggedValue();
    CheckScalar(r.DeclarationName, "declaration name");
    r.IsAdditive = in.ReadTaggedValue();
    CheckScalar(r.IsAdditive, "additive flag");
    r.Info = in.ReadTaggedValue();
    CheckList(r.Info, "advanced information");
    r.CalcMethod = in.ReadInt16();
    r.maptoid = in.ReadCountedText();
    return r;
}

// ---- OldFoodRecord

void OldFoodRecord::Write(BinaryWriter &out) const
{
    WriteHead(out, *this);
    for (float v : Nutrients)
        out.WriteSingle(v);
    out.WriteTaggedValue(MeasNames);
    out.WriteTaggedValue(MeasFactors);
}

OldFoodRecord OldFoodRecord::Read(BinaryReader &in)
{
    OldFoodRecord r;
    ReadHead(in, r);
    for (float &v : r.Nutrients)
        v = in.ReadSingle();
    r.MeasNames = in.ReadTaggedValue();
    CheckList(r.MeasNames, "measure names");
    r.MeasFactors = in.ReadTaggedValue();
    CheckList(r.MeasFactors, "measure weights");
    return r;
}
