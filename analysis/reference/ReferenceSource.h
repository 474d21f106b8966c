// The reference-values source of one database: the ".CXX" file the database
// names (energy equations, activity levels and their example activities,
// energy additions, reference values of six kinds by sex, age band, pregnancy
// and lactation, and daily intakes), read once into memory, and the lookups
// the person details, the goals grid and the analysis ask of it.
#pragma once

#include "analysis/reference/ReferenceFile.h"
#include "common/Variant.h"
#include "nutrients/model/NutList.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// Person values by nutrient id as decimal text.
using NutrientValueTable = QMap<QString, float>;

// One example activity of an activity level: its name, the time spent and
// its description.
struct ExampleActivity {
    QString Name;
    Variant TimeSpent;
    QString Description;
};

class ReferenceSource : public CxObject {
public:
    // The kinds of reference value (NRVType).
    enum Kinds : int32_t { EARKind = 1, RDIKind = 2, AIKind = 3, ULKind = 4, SDTMinKind = 5, SDTMaxKind = 6 };

    ReferenceSource();
    // A source that reaches its file through the given open and clock.
    explicit ReferenceSource(ReferenceFileAccess access);
    ~ReferenceSource() override;

    // ---- The file
    // Stores the path and loads it; the outcome shows in IsLoaded.
    virtual void Init(const QString &path);
    // Loads the stored path again.
    virtual void Refresh();
    // The file's base name.
    QString name() const;
    QString Path() const { return path_; }
    bool IsLoaded() const { return loaded_; }
    // What the last load read.
    const ReferenceTables &Tables() const { return tables_; }

    // ---- Energy
    virtual float BMR(const Variant &Age, const Variant &Gender, const Variant &Weight);
    virtual float ee(float Age, const QString &Gender, float Weight, int16_t trimester, bool IsLactating,
                     const QString &EENAme);
    virtual QString EnergyMsg(const Variant &Age, const Variant &Gender, const Variant &Weight);
    virtual void EnergyValues(const Variant &Age, const Variant &Gender, const Variant &Weight, int16_t trimester,
                              bool IsLactating, const QString &EEFactorName, float &bmrval, float &eeval,
                              float &eefactorval, QString &emsg);

    // ---- Activity levels
    // Element 0 empty, then the levels' names in Id order.
    virtual QStringList EEFactorsList();
    virtual float EEFactor(const QString &name, const QString &Gender);
    // The level's example activities for the sex, in ActivityID order; empty
    // when there are none or the file cannot be opened.
    virtual QVector<ExampleActivity> ActivitiesFor(const QString &ap, const QString &Gender);

    // ---- Reference values
    virtual NutListRef NRVNutrients(int32_t NRVType);
    virtual float NRVValue(int32_t NRVType, int32_t nutId, float Age, const QString &Gender, float Weight,
                           int16_t trimester, bool IsLactating, float ee);
    // Empties the table, then fills it with every known non-zero value of the kind.
    virtual void GetNRVs(int32_t NRVType, NutrientValueTable &NRVVals, float Age, const QString &Gender,
                         float Weight, int16_t trimester, bool IsLactating, const QString &EEFactor);
    virtual void setUseTotalFolateAsNRV(bool use);
    virtual QString RDIMsg(const Variant &Age, const Variant &Gender, const Variant &Weight);

    // ---- Daily intakes
    virtual Variant DIValue(int32_t nutId);
    // Every nutrient with a daily intake, as its id in decimal text.
    virtual QStringList DINutrients();
    virtual QMap<QString, QString> DINutrients2();
    virtual void GetDIs(NutrientValueTable &DIVals, float Age, const QString &Gender, float Weight,
                        int16_t trimester, bool IsLactating, const QString &EEFactor);

    // ---- Conversions (4.186 kJ to the kcal)
    static Variant KJFromKCals(const Variant &v);
    static float KCalsFromKJ(const Variant &v);

protected:
    QString path_;
    bool loaded_ = false;
    bool useTotalFolate_ = false;

private:
    void Load();
    void OpenAndRead();
    const EnergyEquation *FindEnergyEquation(const QString &Gender, float Age) const;
    const NRVEntry *FindNRVEntry(int32_t NRVType, int32_t nutId, int32_t categoryKey, float Age) const;
    int32_t CategoryKey(const QString &Gender, int16_t trimester, bool IsLactating) const;
    float NRVValueIn(int32_t NRVType, int32_t nutId, int32_t categoryKey, float Age, float Weight, float ee) const;
    float EnergyAddition(int16_t trimester, bool IsLactating) const;
    float FindDI(int32_t nutId) const;

    ReferenceFileAccess access_;
    ReferenceTables tables_;
};
