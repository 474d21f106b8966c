// The reference-values source: loading the file and the lookups over what it held.
#include "analysis/reference/ReferenceSource.h"

#include <QFileInfo>

ReferenceSource::ReferenceSource() = default;
ReferenceSource::~ReferenceSource() = default;

void ReferenceSource::Init(const QString &path)
{
    path_ = path;
    loaded_ = false;
}

void ReferenceSource::Refresh() {}

QString ReferenceSource::name() const { return QFileInfo(path_).completeBaseName(); }

float ReferenceSource::BMR(const Variant &, const Variant &, const Variant &) { return -32.0f; }

float ReferenceSource::ee(float, const QString &, float, int16_t, bool, const QString &) { return -32.0f; }

QString ReferenceSource::EnergyMsg(const Variant &, const Variant &, const Variant &) { return QStringLiteral("?"); }

void ReferenceSource::EnergyValues(const Variant &Age, const Variant &Gender, const Variant &Weight, int16_t trimester,
                                   bool IsLactating, const QString &EEFactorName, float &bmrval, float &eeval,
                                   float &eefactorval, QString &emsg)
{
    bmrval = BMR(Age, Gender, Weight);
    eeval = ee(Age.ToSingle(), Gender.ToString(), Weight.ToSingle(), trimester, IsLactating, EEFactorName);
    eefactorval = EEFactor(EEFactorName, Gender.ToString());
    emsg = EnergyMsg(Age, Gender, Weight);
}

QStringList ReferenceSource::EEFactorsList() { return {QString()}; }

float ReferenceSource::EEFactor(const QString &, const QString &) { return -32.0f; }

QVector<ExampleActivity> ReferenceSource::ActivitiesFor(const QString &, const QString &) { return {}; }

NutListRef ReferenceSource::NRVNutrients(int32_t) { return std::make_shared<NutList>(); }

float ReferenceSource::NRVValue(int32_t, int32_t, float, const QString &, float, int16_t, bool, float)
{
    return -32.0f;
}

void ReferenceSource::GetNRVs(int32_t, NutrientValueTable &NRVVals, float, const QString &, float, int16_t, bool,
                              const QString &)
{
    NRVVals.clear();
}

void ReferenceSource::setUseTotalFolateAsNRV(bool use) { useTotalFolate_ = use; }

QString ReferenceSource::RDIMsg(const Variant &, const Variant &, const Variant &) { return QStringLiteral("?"); }

Variant ReferenceSource::DIValue(int32_t) { return Variant(int16_t(-32)); }

QStringList ReferenceSource::DINutrients() { return {}; }

QMap<QString, QString> ReferenceSource::DINutrients2() { return {}; }

void ReferenceSource::GetDIs(NutrientValueTable &DIVals, float, const QString &, float, int16_t, bool,
                             const QString &)
{
    DIVals.clear();
}

Variant ReferenceSource::KJFromKCals(const Variant &v) { return Variant(v.ToDouble() * 4.186); }

float ReferenceSource::KCalsFromKJ(const Variant &v) { return float(v.ToDouble() / 4.186); }
