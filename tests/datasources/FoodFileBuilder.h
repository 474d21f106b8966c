// Data-source files for the food-operation tests, written byte by byte from food
// records as the file keeps them, so that a test can hold any record a published
// file may hold (an older layout, an additive flag, a short value array) and
// open it through the reader like an installed file.
#pragma once

#include "common/BinaryCodec.h"
#include "datasources/FoodRecord.h"
#include "datasources/cxsdrv.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace FoodFiles {

struct Food {
    Food() = default;
    Food(QString foodName, int32_t foodId) : name(std::move(foodName)), id(foodId) {}
    QString name;
    int32_t id = 0;
    bool hidden = false;
    FoodRecord record;  // files of version 6 and later
    OldFoodRecord old;  // older files
};

// A packed list of (id, value) pairs, ids ascending as the writer makes them.
inline FoodNutrients Values(std::initializer_list<std::pair<int16_t, float>> pairs)
{
    FoodNutrients v;
    std::vector<std::pair<int16_t, float>> sorted(pairs);
    std::sort(sorted.begin(), sorted.end());
    for (auto [id, value] : sorted) {
        v.ids.push_back(id);
        v.values.push_back(value);
    }
    v.form = v.ids.empty() ? FoodNutrients::Form::Empty : FoodNutrients::Form::Packed;
    return v;
}

// Texts at 1 to n of an array 0 to n, element 0 unused, as measure names are kept.
inline Variant MeasureNames(const QStringList &names)
{
    VariantArray a(VarType::String, 0, int32_t(names.size()));
    a.Set(0, Variant(QString()));
    for (int32_t i = 0; i < names.size(); ++i)
        a.Set(i + 1, Variant(names[i]));
    return Variant(std::move(a));
}

inline Variant MeasureFactors(const QVector<float> &grams)
{
    VariantArray a(VarType::Single, 0, int32_t(grams.size()));
    a.Set(0, Variant(0.0f));
    for (int32_t i = 0; i < grams.size(); ++i)
        a.Set(i + 1, Variant(grams[i]));
    return Variant(std::move(a));
}

// The information list: source id, two reference ids, questions, recipe text,
// food group, padded to 0 to 10 as files keep it.
inline Variant Information(const QString &sourceid, const QString &ref1, const QString &ref2,
                           const QString &questions, const QString &recipe, const QString &group)
{
    VariantArray a(VarType::String, 0, 10);
    const QStringList texts{sourceid, ref1, ref2, questions, recipe, group};
    for (int32_t i = 0; i <= 10; ++i)
        a.Set(i, Variant(i < texts.size() ? texts[i] : QString()));
    return Variant(std::move(a));
}

// A record as the file keeps it. A full value array is written as the bare
// single array that earlier publishers wrote (the writer packs every array).
inline void WriteRecord(BinaryCodec::BinaryWriter &w, const FoodRecord &r)
{
    if (r.Nutrients.form != FoodNutrients::Form::Full) {
        r.Write(w);
        return;
    }
    VariantArray values(VarType::Single, 0, int32_t(r.Nutrients.full.size()) - 1);
    for (size_t i = 0; i < r.Nutrients.full.size(); ++i)
        values.Set(int32_t(i), Variant(r.Nutrients.full[i]));
    w.WriteZeros(4);
    w.WriteCountedText(r.DefMeas);
    w.WriteZeros(4);
    w.WriteInt32(r.IsLiquid);
    w.WriteSingle(r.VolumeML);
    w.WriteSingle(r.VolumeG);
    w.WriteSingle(r.ServeWt);
    w.WriteTaggedValue(Variant(std::move(values)));
    for (const Variant *v : {&r.MeasNames, &r.MeasFactors, &r.IListStr, &r.DeclarationName, &r.IsAdditive, &r.Info})
        w.WriteTaggedValue(*v);
    w.WriteInt16(r.CalcMethod);
    w.WriteCountedText(r.maptoid);
}

// The whole file: header, metadata, the two sorted indexes, names, ids, flags and
// records, each per-food section ending with its blank entry.
inline QByteArray FileBytes(const std::vector<Food> &foods, int32_t dataSourceId, int16_t version = 6,
                            const QString &name = QString())
{
    using BinaryCodec::BinaryWriter;
    QByteArray bytes;
    BinaryWriter w(bytes);
    const auto n = static_cast<int16_t>(foods.size());
    w.WriteFixedText(QStringLiteral("Ombrix_DS_B"), 12);
    w.WriteInt16(version);
    w.WriteInt16(n);
    w.WriteInt16(0);
    w.WriteInt32(dataSourceId);
    w.WriteInt32(0);
    w.WriteCountedText(QString());
    w.WriteInt16(0);  // major version
    w.WriteInt16(1);  // revision
    w.WriteInt32(61); // country
    w.WriteDate(DateValue{40000});
    w.WriteCountedText(QStringLiteral("Foods for tests"));
    for (int i = 0; i < 8 + 3; ++i)
        w.WriteCountedText(QString());
    w.WriteInt32(0);
    w.WriteCountedText(name);
    for (int i = 0; i < 5; ++i)
        w.WriteCountedText(QString());
    w.WriteZeros(24);

    std::vector<int16_t> byId(foods.size()), byName(foods.size());
    std::iota(byId.begin(), byId.end(), int16_t(0));
    std::iota(byName.begin(), byName.end(), int16_t(0));
    std::stable_sort(byId.begin(), byId.end(), [&](int16_t a, int16_t b) { return foods[a].id < foods[b].id; });
    std::stable_sort(byName.begin(), byName.end(), [&](int16_t a, int16_t b) {
        return foods[a].name.toLatin1().toLower() < foods[b].name.toLatin1().toLower();
    });
    for (int16_t p : byId)
        w.WriteInt16(p);
    w.WriteInt16(0);
    for (int16_t p : byName)
        w.WriteInt16(p);
    w.WriteInt16(0);
    for (const Food &f : foods)
        w.WriteCountedText(f.name);
    w.WriteCountedText(QString());
    for (const Food &f : foods)
        w.WriteInt32(f.id);
    w.WriteInt32(0);
    for (const Food &f : foods)
        FoodFlags{int16_t(f.hidden ? -1 : 0)}.Write(w);
    FoodFlags{}.Write(w);
    for (const Food &f : foods) {
        if (version >= 6)
            WriteRecord(w, f.record);
        else
            f.old.Write(w);
    }
    if (version >= 6)
        FoodRecord{}.Write(w);
    else
        OldFoodRecord{}.Write(w);
    return bytes;
}

// The foods opened from their bytes, with the indexes only: the records are read
// on first use, as for an installed file.
inline std::shared_ptr<cxsdrv> Open(const std::vector<Food> &foods, int32_t dataSourceId, int16_t version = 6,
                                    const QString &name = QString())
{
    auto ds = std::make_shared<cxsdrv>();
    ds->InitFromBytes(FileBytes(foods, dataSourceId, version, name), QStringLiteral("Test foods.cxs"), false);
    return ds;
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace FoodFiles
