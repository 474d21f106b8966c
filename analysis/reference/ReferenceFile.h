// A reference-values file as the program holds it once read: activity levels,
// energy equations and additions, reference values by kind, nutrient, category
// and age band with the index of each nutrient's first entry, and daily intakes;
// and the reading of those tables through the data layer, with the exclusive
// read-only open that waits out another program's lock.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MyDatabase;

struct ActivityFactor {
    QString Name;
    float MaleFactor = 0;
    float FemaleFactor = 0;
};

struct EnergyEquation {
    QString Gender;
    float FromAge = 0;
    float ToAge = 0;
    float A = -32.0f;
    float B = -32.0f;
    float C = -32.0f;
    bool IsBMR = false;
};

struct NRVEntry {
    QString Category;
    int32_t Kind = 0;
    int32_t Nutrient = 0;
    float FromAge = 0;
    float ToAge = 0;
    float a = -32.0f;
    float b = -32.0f;
    float c = -32.0f;
    // The category folded to one number, so a lookup compares numbers.
    int32_t CategoryKey = 0;
};

struct DIEntry {
    int32_t Nutrient = 0;
    float Value = 0;
};

struct ReferenceTables {
    static constexpr int32_t KindCount = 6;

    QVector<ActivityFactor> Factors;     // in Id order
    QVector<EnergyEquation> Equations;   // in FromAge order
    float Trimester1 = -32.0f;
    float Trimester2 = -32.0f;
    float Trimester3 = -32.0f;
    float Lactating = -32.0f;
    QVector<NRVEntry> NRVs;              // by nutrient, category, FromAge
    QVector<DIEntry> DIs;                // in table order
    // "N" + nutrient id: the position of the nutrient's first reference value.
    QHash<QString, int32_t> NutrientIndex;

    // Worked out from NRVs when the index is built: the categories' keys (by
    // the category in lower case) and each kind's nutrients in ascending id.
    QHash<QString, int32_t> CategoryKeys;
    std::array<std::vector<int32_t>, KindCount + 1> KindNutrients;
    QHash<int32_t, int32_t> FirstEntries; // NutrientIndex by the id as a number

    // Position of the nutrient's first entry, or -1.
    int32_t FirstEntryOf(int32_t nutrient) const;
    // The key of a category, or -1 for a category no entry has.
    int32_t CategoryKeyOf(const QString &category) const;
};

// How the file is reached: the exclusive read-only open, and the monotonic
// clock that bounds the wait for another program's lock. Tests put in their own.
struct ReferenceFileAccess {
    std::function<std::shared_ptr<MyDatabase>(const QString &path)> Open;
    std::function<double()> Seconds;

    static ReferenceFileAccess Default();
};

namespace ReferenceFile {

// A file held by another program (3051) is opened again at once for this long.
constexpr double LockWaitSeconds = 5.0;
// Row positions are 16-bit in the file's tables.
constexpr int32_t MaxRows = 32767;

// The open for a load: 3051 is tried again until LockWaitSeconds have passed
// since the first attempt; the last error passes on.
std::shared_ptr<MyDatabase> OpenForLoad(const QString &path, const ReferenceFileAccess &access);

// Reads every table into the tables (emptied first). A file without DIValues
// is told once and read without daily intakes; any other missing table or
// column, an empty required value, a float column of another type or a table of
// too many rows stops the read with its error.
void ReadTables(MyDatabase &database, ReferenceTables &tables);

// The index of each nutrient's first entry, the category keys and the kinds'
// nutrient lists, from the reference values as they stand.
void BuildIndex(ReferenceTables &tables);

} // namespace ReferenceFile
