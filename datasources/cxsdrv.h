// One data source in memory: a data-source file opened for reading (its header,
// metadata and indexes at once, its food records on first use) or a new data
// source that the publisher fills with Alloc and Add and writes with SaveAs.
// Everything a caller learns about one data-source food comes from here: names
// and ids by position, lookups by name and id, an amount calculated into a
// composition, measures, nutrient values and the information kept with a food.
// A damaged file is refused with one error (ReadErrorNumber) and leaves the
// object empty; it never reads past its bytes or allocates what they cannot hold.
#pragma once

#include "common/Variant.h"
#include "datasources/FoodRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Composition;
class DataSources;
class Nutrients;
class NutList;
class RecipeInfoClass;

namespace BinaryCodec {
class BinaryReader;
}

class cxsdrv : public CxObject {
public:
    // The file's signature (a 12-byte field, space-padded) and the version written now.
    static QString Signature();
    static constexpr int16_t CurrentVersion = 6;
    // Below this many bytes a file cannot hold a header and metadata.
    static constexpr qsizetype MinimumFileSize = 146;
    // Every refusal of a file: this number, source "cxDataSvr.DataSource" and
    // "Cannot read " + the default name + what is wrong.
    static constexpr int32_t ReadErrorNumber = -2147221503;
    static QString ReadErrorSource();

    cxsdrv();
    ~cxsdrv() override;

    // ---- Opening (reader)
    // Prepares a new data source (isnew) or opens an existing file, with its
    // food records at once when IsPreloadAllData. A file of a version below 4
    // opens empty after a message. Errors of the file reach the caller; the
    // object is then empty and unloaded.
    void Init(const QString &path, bool isnew, bool IsPreloadAllData);
    // The same over bytes in memory: path only names the data source (its
    // default name); the bytes stand for the file in every later load.
    void InitFromBytes(const QByteArray &bytes, const QString &path, bool IsPreloadAllData);
    // Opens the file as Init does without its records, after reading it
    // through, every food record included, a piece at a time: however large
    // the file, no more of it is held than its indexes and one record (each
    // within a bound no data source comes near). Beyond what a load refuses,
    // a file whose indexes do not list each food once, or which holds more
    // than the records its header declares, is refused with the reader's
    // error. A file of a version below 4 opens empty, without a message.
    void InitChecked(const QString &path);
    void OpenIndexes(const QString &path);
    void LoadAllData(const QString &path);
    // Reads and checks the header, metadata and indexes from the start of the bytes.
    void ReadHeaderAndIndexes(BinaryCodec::BinaryReader &file);
    // Bisections over the stored indexes; position is the last probe's entry
    // (0 when nothing was probed) and is to be used only when found.
    bool LookupName(const QString &name, int16_t &position) const;
    bool LookupID(int32_t foodId, int16_t &position) const;
    static int32_t NewDataSourceID();

    // ---- Data-source properties
    int16_t count() const { return count_; }
    int32_t id() const { return meta_.id; }
    void SetId(int32_t value) { meta_.id = value; }
    // The metadata name when it is not empty, else the default name.
    QString name() const;
    void SetName(const QString &value) { meta_.name = value; }
    int16_t Revision() const { return meta_.Revision; }
    void SetRevision(int16_t value) { meta_.Revision = value; }
    // The country looked up from the id; the stored field is only written.
    int16_t Country() const;
    QString Country2() const;
    void SetCountry(int32_t value) { meta_.Country = value; }
    QString Description() const { return meta_.Description; }
    void SetDescription(const QString &value) { meta_.Description = value; }
    DateValue ReleaseDate() const { return meta_.ReleaseDate; }
    void SetReleaseDate(DateValue value) { meta_.ReleaseDate = value; }
    int16_t VersionMajor() const { return meta_.VersionMajor; }
    int32_t RequestServiceFlags() const { return meta_.RequestServiceFlags; }
    QString RequestInfoEmailAddress() const { return meta_.RequestInfoEmailAddress; }
    QString RequestInfoURL() const { return meta_.RequestInfoURL; }
    QString InfoWebSiteURL() const { return meta_.InfoWebSiteURL; }
    // Header, metadata and indexes of a file of version 4 or above were read.
    bool IsLoaded() const { return loaded_; }
    bool IsRecordsLoaded() const { return recordsLoaded_; }
    int16_t Version() const { return version_; }
    const QString &Path() const { return path_; }
    const QString &DefaultName() const { return defaultName_; }
    // The file's last-modified time when it was last opened; invalid for a new
    // data source or one opened from bytes.
    const QDateTime &FileTime() const { return fileTime_; }

    // ---- Writing (publisher)
    // Sizes a new data source for sz foods (0 to 32767; more raises Overflow, 6).
    void Alloc(int32_t sz);
    // Stores one food at a position 0 to count - 1. Nutrients holds values by
    // id (an empty vector, or one of upper bound 0, stores none).
    void Add(int32_t position, const QString &name, int32_t foodId, const QString &RefID1, const QString &RefId2,
             const QString &sourceid, bool IsInUse, float VolumeML, float VolumeG, float ServeWt,
             const std::vector<float> &Nutrients, const QString &DeclarationName, const QString &IListStr,
             const QStringList &MeasNames, const QVector<float> &MeasFactors, const QString &DefMeas, bool IsLiquid,
             int16_t CalcMethod, const QString &maptoid, int32_t questions,
             const std::shared_ptr<RecipeInfoClass> &RecipeInfo, const QString &FoodGroup);
    // Writes the file: to a temporary file in the same folder, renamed over the
    // path only once every byte is written. A file that cannot be written shows
    // "Unable to create file " + path + CR + the reason and answers false; the
    // old file, if any, is then untouched.
    bool SaveAs(const QString &path);
    // The bytes SaveAs writes (the indexes sorted, unnamed foods named first).
    QByteArray ToBytes();

    // ---- Food calculation
    void CalcAmount(DataSources &registry, Composition &c, const QString &FoodName, const QString &foodid,
                    const QString &Amount, const QString &measure, const QString &MeasureG, const QString &Freq,
                    QString &newfoodname, QString &newiid, QString &newmeasureg, int16_t &mapstatus,
                    int16_t &errorcode, bool isrecalc);
    void CalcWeight(float &wt, int32_t foodid, float &amt, const QString &measure, const QString &Freq);
    bool IsOldRecordLayout() const { return version_ < 6; }
    float ServeWeight(int16_t position) const;
    float VolumeWeight(int16_t position) const;
    float VolumeMillilitres(int16_t position) const;
    float MeasureWeight(int16_t position, int32_t measurePosition) const;
    int32_t FindMeasureIndex(const QString &measure, int16_t position) const;
    static float AmountFromText(const QString &text);

    // ---- Food lookups, measures and information
    bool FoodExists(const QString &FoodName);
    QString foodid(const QString &FoodName);
    QString FoodName(int32_t foodid);
    bool Exists(int32_t foodid);
    // Appends the foods that are not hidden, in name order: name, food key and
    // an empty folder name.
    void GetNames(QStringList &FoodNames, QStringList &FoodIDs, QStringList &FolderNames);
    void Measures(const QString &foodid, QStringList &list);
    void GetMeasInfo(const QString &foodid, QStringList &MeasNames, QVector<float> &MeasWeights, bool &isserve,
                     bool &isvolume, bool &IsLiquidFood, QString &DefMeas, float &VolumeML, float &VolumeG,
                     float &EdiblePortion);
    void GetIListInfo(const QString &foodid, QString &DeclarationName, bool &IsAdditive, QString &AdditiveCode,
                      QString &IngredientStatementOverride);
    void GetAdvancedInfo(const QString &foodid, QString &sourceid, QString &userid1, QString &userid2,
                         QString &mapto);
    int32_t GetQuestions(const QString &foodid);
    void Refresh2(bool &Changed);
    void Refresh();
    QString DocumentFile(int32_t foodid) const;
    void xxxxGetNutrients(QVector<float> &list, int32_t NutId, const QString &amount, const QString &measure);
    static void SplitAmountText(const QString &text, float &amount, QString &measure);
    bool FoodIsLiquid(int16_t position);
    float DefaultMeasureNumber(int16_t position);
    float MeasureNameNumber(int16_t position, int32_t measurePosition);
    // Rows of (food key, name) in name order.
    void AppendFoodRows(QVector<QStringList> &rows);

    // ---- Nutrient values, food lists and availability
    void PreLoad();
    void NutVal3(DataSources &registry, int32_t foodid, int32_t NutId, float &n100, float &nmj, float &n100dw,
                 const QString &NUnits, float &nwtperunit, float &nkjperunit, QString &Qty);
    void NutValArray(DataSources &registry, int32_t foodid, const QVector<int32_t> &nutida, QVector<float> &n100,
                     QVector<float> &nmj, QVector<float> &n100dw, const QString &NUnits, float &nwtperunit,
                     float &nkjperunit, QString &Qty);
    float NutVal2(DataSources &registry, int32_t foodid, int32_t NutId);
    QString FoodNames(int16_t position) const;
    int32_t FoodIDs(int16_t position) const;
    bool IsHidden1(int16_t position) const;
    bool IsAvailableNutrient(DataSources &registry, int32_t NutId, int16_t threshold);
    std::shared_ptr<NutList> AvailableNutrients(const Nutrients &nutrients, DataSources &registry, int16_t threshold);
    float StoredNutVal(DataSources &registry, int16_t position, int32_t NutId);
    // A food id from its text: the part before a "-", a fraction rounded; -1
    // when it is not a number.
    static int32_t FoodIdFromText(const QString &text);
    static FoodNutrients PackComposition(const Composition &c);
    static void UnpackToComposition(const FoodNutrients &values, Composition &c);
    static void PackNutVals(FoodNutrients &values);
    static void UnpackNutVals(FoodNutrients &values);
    static bool IsPackedNutVals(const FoodNutrients &values);
    static bool IsNutValArray(const FoodNutrients &values);
    std::shared_ptr<RecipeInfoClass> GetRecipeInfo(const QString &foodid);
    QString Abbrev() const;
    // The draw of the availability sample, 0 to n; tests replace it, null
    // goes back to the program's generator.
    static void SetSampleDraw(std::function<int32_t(int32_t)> draw);

    // ---- Records by position (tests, the fuzz target and the publisher's checks)
    const FoodRecord &Record(int16_t position) const { return records_.at(static_cast<size_t>(position)); }
    const OldFoodRecord &OldRecord(int16_t position) const { return oldRecords_.at(static_cast<size_t>(position)); }
    const FoodFlags &Flags(int16_t position) const { return flags_.at(static_cast<size_t>(position)); }
    int16_t IdIndex(int16_t k) const { return idIndex_.at(static_cast<size_t>(k)); }
    int16_t NameIndex(int16_t k) const { return nameIndex_.at(static_cast<size_t>(k)); }

private:
    // ---- The reader's own helpers and state
    // The metadata section, in file order.
    struct Metadata {
        int16_t reserved1 = 0;
        int32_t id = 0;
        int32_t reserved2 = 0;
        QString reserved3;
        int16_t VersionMajor = 0;
        int16_t Revision = 0;
        int32_t Country = 0;
        DateValue ReleaseDate;
        QString Description;
        QString InfoWebSiteURL;
        QString RequestInfoURL;
        QString RequestInfoEmailAddress;
        int32_t RequestServiceFlags = 0;
        QString name;
    };

    // Back to no foods: every per-food array one blank entry, both flags clear.
    void clear();
    void begin(const QString &path, const QByteArray &bytes, bool fromBytes);
    // Reads the file (or the kept bytes) whole and records the file time.
    QByteArray readSource(const QString &path);
    // Opens the file to read and records its time; where it cannot be opened,
    // raises the error that says why (no such file or folder, no permission).
    void openToRead(QFile &file, QIODevice::OpenMode mode);
    // Reads header, metadata and indexes (and the records when asked) from the
    // bytes; any refusal leaves the object cleared and raises the reader's error.
    void loadFrom(const QByteArray &bytes, bool withRecords);
    // ReadHeaderAndIndexes over the first bytes of a file of which `beyond`
    // more are not held: a read that runs out of the bytes held then raises
    // the codec's read error, so that the caller may hold more and read again.
    void readHead(BinaryCodec::BinaryReader &file, qint64 beyond);
    [[noreturn]] void refuse(const QString &what) const;
    // The record of the food at a position 0 to count - 1, after PreLoad;
    // another position raises 9. For an older-layout file it is a copy made
    // from the older record (values of ids 0 to 69 as a full list, ids from
    // 70 unknown; no texts, information or mapping).
    FoodRecord &record(int16_t position);
    // PreLoad, then the position of the food with that id, or -1.
    int16_t findById(int32_t foodId);
    void readRecords(BinaryCodec::BinaryReader &file);

    QString path_;
    QString defaultName_;
    QByteArray bytes_; // the source of an object opened from bytes
    QString signature_;
    int16_t version_ = 0;
    Metadata meta_;
    int16_t count_ = 0;
    std::vector<int16_t> idIndex_;
    std::vector<int16_t> nameIndex_;
    QStringList names_;
    std::vector<int32_t> ids_;
    std::vector<FoodFlags> flags_;
    std::vector<FoodRecord> records_;
    std::vector<OldFoodRecord> oldRecords_;
    bool loaded_ = false;
    bool recordsLoaded_ = false;
    QDateTime fileTime_;
    QHash<QString, bool> availability_;
    // The names as the file holds them (Windows-1252), for the byte-wise bisection.
    std::vector<QByteArray> nameBytes_;
    bool fromBytes_ = false;
    FoodRecord oldView_;

    // ---- The food operations' own helpers
    // The measure fields that both record layouts share, read from the record of
    // a position (all unknown, with no measures, outside the records held).
    struct MeasureFields {
        QString DefMeas;
        int32_t IsLiquid = 0;
        float VolumeML = -32.0f;
        float VolumeG = -32.0f;
        float ServeWt = -32.0f;
        const Variant *MeasNames = nullptr;
        const Variant *MeasFactors = nullptr;
    };
    MeasureFields measureFields(int16_t position) const;
    // The current-layout record of a position; null for the older layout or a
    // position outside the records held.
    FoodRecord *currentRecord(int16_t position);
    // The position of a food id given as text, after loading the records; -1
    // when no food has it.
    int16_t findByText(const QString &foodid);
    bool isPosition(int16_t position) const { return position >= 0 && position < count_; }
    void fillFromOldRecord(Composition &c, int16_t position);
    void fillFromCurrentRecord(DataSources &registry, Composition &c, int16_t position, int16_t &mapstatus);
    void setIngredientInformation(Composition &c, int16_t position, const QString &declarationSource);
    // Element i of an array held in a tagged value, as text ("" when it has none
    // or it is no text); element i exists when the array's bounds hold it.
    static bool HasElement(const Variant &array, int32_t index);
    static QString ElementText(const Variant &array, int32_t index);
    static QString TextOf(const Variant &value);
};
