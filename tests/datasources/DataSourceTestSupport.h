// Data sources made by code for the tests: a food described by its fields, and a
// builder that fills a new cxsdrv with Alloc and Add and gives it as an object, as
// the bytes of its file or as a file in a folder, in the current layout, the older
// layout of versions 4 and 5, or as a version-3 file of header and metadata only.
// The writer sorts through cxcalc20: a test target using this defines CX_CALCLIB_DIR.
#pragma once

#include "calcbinding/CalcLib.h"
#include "common/BinaryCodec.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/cxsdrv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <map>
#include <memory>

namespace DataSourceTest {

// One food as the publisher hands it to Add. Values are by nutrient id (encoded,
// per 100 g); every id not given is unknown. Weights of -32 are unknown.
struct Food {
    QString name;
    int32_t id = 0;
    std::map<int, float> values;
    bool hidden = false;
    float volumeML = -32.0f;
    float volumeG = -32.0f;
    float serveWt = -32.0f;
    QString declarationName;
    QString ingredients;
    QStringList measNames;      // the food's own measures, first one first
    QVector<float> measWeights; // grams of one unit of each
    QString defMeas;
    bool liquid = false;
    int16_t calcMethod = 0;     // 0 own values, 1 mapped, 2 all zero, 3 all unknown
    QString mapTo;              // the food key a mapped food takes its values from
    int32_t questions = 0;
    QString recipe;             // the recipe information's text; empty: none given
    QString foodGroup;
    QString sourceId;
    QString refId1;
    QString refId2;

    Food &Value(int nutrientId, float value)
    {
        values[nutrientId] = value;
        return *this;
    }
    Food &Measure(const QString &measureName, float grams)
    {
        measNames << measureName;
        measWeights << grams;
        return *this;
    }
    Food &Serve(float grams)
    {
        serveWt = grams;
        return *this;
    }
    Food &Volume(float millilitres, float grams)
    {
        volumeML = millilitres;
        volumeG = grams;
        return *this;
    }
    Food &Hidden(bool value = true)
    {
        hidden = value;
        return *this;
    }
    Food &Liquid(bool value = true)
    {
        liquid = value;
        return *this;
    }
    Food &Mode(int16_t mode)
    {
        calcMethod = mode;
        return *this;
    }
    Food &MapTo(const QString &foodKey)
    {
        calcMethod = 1;
        mapTo = foodKey;
        return *this;
    }
};

// Reads a whole file; writes bytes as a file (folders made as needed).
inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Where the metadata of a file's bytes ends (the first index entry begins).
inline qsizetype MetadataEnd(const QByteArray &bytes)
{
    BinaryCodec::BinaryReader r(bytes, 26);
    r.ReadCountedText();
    r.Skip(2 + 2 + 4 + 8);
    for (int i = 0; i < 12; ++i)
        r.ReadCountedText();
    r.Skip(4);
    for (int i = 0; i < 6; ++i)
        r.ReadCountedText();
    r.Skip(24);
    return r.Position();
}

class Builder {
public:
    explicit Builder(int32_t dataSourceId = 1001, const QString &name = QString())
        : id_(dataSourceId), name_(name)
    {
#ifdef CX_CALCLIB_DIR
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
#endif
    }

    // The food appended last is at the highest position; the reference stays
    // valid while the builder lives.
    Food &Add(const QString &name, int32_t id)
    {
        foods_.emplace_back();
        foods_.back().name = name;
        foods_.back().id = id;
        return foods_.back();
    }
    Builder &Revision(int16_t value)
    {
        revision_ = value;
        return *this;
    }
    Builder &Description(const QString &value)
    {
        description_ = value;
        return *this;
    }
    Builder &ReleaseDate(DateValue value)
    {
        releaseDate_ = value;
        return *this;
    }
    // 6 (the default) writes the current layout, 4 and 5 the older one (values of
    // ids 0 to 150), below 4 a file of header and metadata padded to 146 bytes.
    Builder &Version(int16_t value)
    {
        version_ = value;
        return *this;
    }
    const std::deque<Food> &Foods() const { return foods_; }

    // A new data source filled with Alloc and Add, not yet written (indexes unsorted).
    std::unique_ptr<cxsdrv> Build() const
    {
        auto ds = std::make_unique<cxsdrv>();
        ds->Init(QString(), true, false);
        ds->SetId(id_);
        ds->SetName(name_);
        ds->SetRevision(revision_);
        ds->SetDescription(description_);
        ds->SetReleaseDate(releaseDate_);
        ds->Alloc(static_cast<int32_t>(foods_.size()));
        int32_t position = 0;
        for (const Food &f : foods_) {
            std::vector<float> values;
            if (!f.values.empty()) {
                values.assign(300, -32.0f);
                for (const auto &[nutrientId, value] : f.values)
                    if (nutrientId >= 0 && nutrientId < 300)
                        values[static_cast<size_t>(nutrientId)] = value;
            }
            QStringList names{QString()};
            names << f.measNames;
            QVector<float> weights{0.0f};
            weights << f.measWeights;
            std::shared_ptr<RecipeInfoClass> recipe;
            if (!f.recipe.isEmpty()) {
                recipe = std::make_shared<RecipeInfoClass>();
                recipe->Init(f.recipe);
            }
            ds->Add(position++, f.name, f.id, f.refId1, f.refId2, f.sourceId, !f.hidden, f.volumeML, f.volumeG,
                    f.serveWt, values, f.declarationName, f.ingredients, names, weights, f.defMeas, f.liquid,
                    f.calcMethod, f.mapTo, f.questions, recipe, f.foodGroup);
        }
        return ds;
    }

    QByteArray Bytes() const
    {
        QByteArray bytes = Build()->ToBytes();
        if (version_ >= 6)
            return bytes;
        const char version[2] = {static_cast<char>(version_ & 0xff), static_cast<char>((version_ >> 8) & 0xff)};
        if (version_ < 4) {
            bytes.truncate(MetadataEnd(bytes));
            bytes.replace(12, 2, version, 2);
            if (bytes.size() < cxsdrv::MinimumFileSize)
                bytes.append(cxsdrv::MinimumFileSize - bytes.size(), '\0');
            return bytes;
        }
        // The older layout: the same sections up to the records, then one record
        // of 151 values per food and a blank one.
        cxsdrv current;
        BinaryCodec::BinaryReader reader(bytes);
        current.ReadHeaderAndIndexes(reader);
        QByteArray old = bytes.left(reader.Position());
        old.replace(12, 2, version, 2);
        BinaryCodec::BinaryWriter out(old);
        for (const Food &f : foods_) {
            OldFoodRecord r;
            r.DefMeas = f.defMeas;
            r.IsLiquid = f.liquid ? -1 : 0;
            r.VolumeML = f.volumeML;
            r.VolumeG = f.volumeG;
            r.ServeWt = f.serveWt;
            r.Nutrients.fill(-32.0f);
            for (const auto &[nutrientId, value] : f.values)
                if (nutrientId >= 0 && nutrientId < OldFoodRecord::ValueCount)
                    r.Nutrients[static_cast<size_t>(nutrientId)] = value;
            VariantArray names(VarType::String, 0, static_cast<int32_t>(f.measNames.size()));
            VariantArray weights(VarType::Single, 0, static_cast<int32_t>(f.measNames.size()));
            names.Set(0, Variant(QString()));
            weights.Set(0, Variant(0.0f));
            for (qsizetype i = 0; i < f.measNames.size(); ++i) {
                names.Set(static_cast<int32_t>(i) + 1, Variant(f.measNames[i]));
                weights.Set(static_cast<int32_t>(i) + 1, Variant(i < f.measWeights.size() ? f.measWeights[i] : 0.0f));
            }
            r.MeasNames = Variant(std::move(names));
            r.MeasFactors = Variant(std::move(weights));
            r.Write(out);
        }
        OldFoodRecord().Write(out);
        return old;
    }

    // Writes the file and gives its path.
    QString WriteTo(const QString &folder, const QString &fileName) const
    {
        const QString path = QDir(folder).filePath(fileName);
        WriteFile(path, Bytes());
        return path;
    }

private:
    int32_t id_;
    QString name_;
    int16_t revision_ = 1;
    QString description_;
    DateValue releaseDate_{45000.5};
    int16_t version_ = cxsdrv::CurrentVersion;
    std::deque<Food> foods_;
};

// Opens a file as the registry does (indexes only) or with every record.
inline std::unique_ptr<cxsdrv> Open(const QString &path, bool preload = false)
{
    auto ds = std::make_unique<cxsdrv>();
    ds->Init(path, false, preload);
    return ds;
}

} // namespace DataSourceTest
