// The reference-values source: loading the file once into memory, and the
// lookups over what it held (energy, activity levels, reference values, daily
// intakes). Every lookup answers unknown while the file is not loaded.
#include "analysis/reference/ReferenceSource.h"

#include "common/MessageBoxes.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QFileInfo>
#include <QSet>
#include <cfloat>
#include <cmath>

namespace {

// Closes the file whatever the read met; the file was only read, so a failed
// close loses nothing.
struct DatabaseCloser {
    // Held by reference, so a closer must be declared after the pointer that owns the database; it
    // is then destroyed first, while the database still exists.
    MyDatabase &database;
    ~DatabaseCloser()
    {
        // A destructor may not let an exception out: that would end the program, even more so
        // while a read error is already unwinding.
        try {
            database.CloseDB();
        } catch (const CxError &) {
        }
    }
};

// The same -32 that the table structs start their optional figures with, so a figure never read
// and a failed lookup look alike to callers.
constexpr float Unknown = -32.0f;
constexpr int32_t TotalFolate = 43;
const QString kCRLF = QStringLiteral("\r\n");

bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool isFemale(const QString &gender) { return sameText(gender, "Female"); }

bool isGender(const QString &gender) { return isFemale(gender) || sameText(gender, "Male"); }

// A number of the person's (a number or numeric text, not Null) within the range.
bool numberWithin(const Variant &v, double low, double high)
{
    // Null is turned away before any conversion, so an empty field is never taken for 0.
    if (v.IsNull() || !v.IsNumeric())
        return false;
    const double d = v.ToDouble();
    // Both ends are included, and NaN fails both comparisons and so is refused.
    return d >= low && d <= high;
}

bool genderOf(const Variant &v)
{
    if (v.IsNull() || v.IsObject() || v.IsArray())
        return false;
    return isGender(v.ToString());
}

bool isValidPerson(const Variant &Age, const Variant &Gender, const Variant &Weight)
{
    // A weight of 0 is accepted here; an equation then gives its constant B alone.
    return numberWithin(Age, 0, 200) && genderOf(Gender) && numberWithin(Weight, 0, 999);
}

bool isValidAgeGender(float Age, const QString &Gender)
{
    // The weight is left out on purpose of this check: NRVValueIn tests it only for entries that
    // use it.
    return Age >= 0 && Age <= 200 && isGender(Gender);
}

// A person's value handed on as a number: anything that is no number is unknown.
float singleOf(const Variant &v)
{
    if (v.IsNull() || !v.IsNumeric())
        return Unknown;
    const double d = v.ToDouble();
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined; 1e39 gives -32.
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX ? float(d) : Unknown;
}

QString textOf(const Variant &v)
{
    if (v.IsNull() || v.IsObject() || v.IsArray())
        return QString();
    return v.ToString();
}

// A figure worked in double and handed out as a float; -32 where it overflows.
float energyResult(double kJ)
{
    return std::isfinite(kJ) && std::fabs(kJ) <= FLT_MAX ? float(kJ) : Unknown;
}

} // namespace

ReferenceSource::ReferenceSource() : access_(ReferenceFileAccess::Default()) {}

ReferenceSource::ReferenceSource(ReferenceFileAccess access) : access_(std::move(access)) {}

ReferenceSource::~ReferenceSource() = default;

// ---- The file

void ReferenceSource::Init(const QString &path)
{
    // Stored before loading, so Refresh can try the same file again after a failed load.
    path_ = path;
    loaded_ = false;
    Load();
}

void ReferenceSource::Refresh() { Load(); }

// Only the last suffix is dropped: "a.b.CXX" gives "a.b".
QString ReferenceSource::name() const { return QFileInfo(path_).completeBaseName(); }

void ReferenceSource::Load()
{
    // Emptied before the open, so that after a failed one BuildIndex works on no entries and
    // leaves no positions from the previous file. An error thrown by ReadTables skips BuildIndex,
    // but loaded_ is false by then and the lookups refuse.
    tables_.NRVs.clear();
    tables_.NutrientIndex.clear();
    OpenAndRead();
    ReferenceFile::BuildIndex(tables_);
}

void ReferenceSource::OpenAndRead()
{
    std::shared_ptr<MyDatabase> database;
    try {
        // A lock by another program is waited out in here, so the message below comes only once
        // that wait has run out.
        database = ReferenceFile::OpenForLoad(path_, access_);
    } catch (const CxError &e) {
        loaded_ = false;
        GlobalX::ShowError(QStringLiteral("Cibolux cannot open the reference data file:") + kCRLF + path_ + kCRLF +
                           kCRLF + e.Description());
        return;
    }
    // Stays false until every table is read: a missing table or an error from ReadTables leaves
    // the source unloaded, even if an earlier load had succeeded.
    loaded_ = false;
    // The file is closed again whatever the read met.
    const DatabaseCloser closer{*database};
    // This table serves as the mark of a reference file. Without it the user gets a message and
    // the load ends quietly, whereas an error inside ReadTables goes on to the caller.
    if (!GlobalDBFunctions::TableExists(*database, QStringLiteral("PhysicalActivityFactors"))) {
        GlobalX::ErrorBox(QStringLiteral("Invalid reference file format:") + path_, QString(), QString());
        return;
    }
    ReferenceFile::ReadTables(*database, tables_);
    loaded_ = true;
}

// ---- Energy

const EnergyEquation *ReferenceSource::FindEnergyEquation(const QString &Gender, float Age) const
{
    // FromAge belongs to the band and ToAge does not: with bands 10 to 18 and 18 to 30, age 18
    // takes the second. The first match wins, and the pointer returned holds only until the next
    // load.
    for (const EnergyEquation &e : tables_.Equations)
        if (e.Gender.compare(Gender, Qt::CaseInsensitive) == 0 && e.FromAge <= Age && Age < e.ToAge)
            return &e;
    return nullptr;
}

// Summed as nutrient values: an addition the file leaves empty makes the sum
// unknown rather than 32 kJ less.
float ReferenceSource::EnergyAddition(int16_t trimester, bool IsLactating) const
{
    float sum = 0;
    // Any trimester other than 1 to 3 adds nothing; lactation is added on top of a trimester, not
    // instead of it.
    switch (trimester) {
    case 1: sum = CalcFunctions::AddNutVal(sum, tables_.Trimester1); break;
    case 2: sum = CalcFunctions::AddNutVal(sum, tables_.Trimester2); break;
    case 3: sum = CalcFunctions::AddNutVal(sum, tables_.Trimester3); break;
    default: break;
    }
    if (IsLactating)
        sum = CalcFunctions::AddNutVal(sum, tables_.Lactating);
    return sum;
}

float ReferenceSource::BMR(const Variant &Age, const Variant &Gender, const Variant &Weight)
{
    if (!loaded_ || !isValidPerson(Age, Gender, Weight))
        return Unknown;
    const EnergyEquation *e = FindEnergyEquation(textOf(Gender), singleOf(Age));
    // An equation not marked IsBMR gives the whole energy use directly, so no basal figure can be
    // drawn from it.
    if (!e || !e->IsBMR || CalcFunctions::IsUnknownNutVal(e->A) || CalcFunctions::IsUnknownNutVal(e->B))
        return Unknown;
    // The equation works in thousands of kJ: A 0.063, B 2.896 and 60 kg give 6.676, returned as
    // 6676 kJ.
    return energyResult((double(e->A) * singleOf(Weight) + e->B) * 1000.0);
}

float ReferenceSource::ee(float Age, const QString &Gender, float Weight, int16_t trimester, bool IsLactating,
                          const QString &EENAme)
{
    if (!loaded_ || !isValidPerson(Variant(Age), Variant(Gender), Variant(Weight)))
        return Unknown;
    const EnergyEquation *e = FindEnergyEquation(Gender, Age);
    if (!e || CalcFunctions::IsUnknownNutVal(e->A) || CalcFunctions::IsUnknownNutVal(e->B))
        return Unknown;
    const double rate = double(e->A) * Weight + e->B;
    // Such an equation already covers activity, so neither the factor nor C nor the additions for
    // pregnancy and lactation are applied.
    if (!e->IsBMR)
        return energyResult(rate * 1000.0);
    // C is a fixed amount in kJ for either sex; trimester and lactation count only for a female
    // and are ignored otherwise.
    float addition = e->C;
    if (isFemale(Gender))
        addition = CalcFunctions::AddNutVal(e->C, EnergyAddition(trimester, IsLactating));
    const float f = EEFactor(EENAme, Gender);
    // An unknown part makes the whole result unknown; otherwise -32 would be worked in as if it
    // were a real figure.
    if (CalcFunctions::IsUnknownNutVal(f) || CalcFunctions::IsUnknownNutVal(addition))
        return Unknown;
    // The factor scales the basal rate only, and the addition comes after it: 6.676 with factor
    // 1.5 and addition 100 gives 10014 + 100 = 10114 kJ.
    return energyResult(rate * f * 1000.0 + addition);
}

QString ReferenceSource::EnergyMsg(const Variant &Age, const Variant &Gender, const Variant &)
{
    // The first problem found is the one told, and an empty text means there is none. The weight
    // is not looked at, so an empty text can go with unknown energies.
    if (!loaded_)
        return QStringLiteral("?");
    if (!numberWithin(Age, 0, 200))
        return QStringLiteral("Invalid age.");
    if (!genderOf(Gender))
        return QStringLiteral("Invalid Gender.");
    return QString();
}

void ReferenceSource::EnergyValues(const Variant &Age, const Variant &Gender, const Variant &Weight, int16_t trimester,
                                   bool IsLactating, const QString &EEFactorName, float &bmrval, float &eeval,
                                   float &eefactorval, QString &emsg)
{
    // The four results are worked out separately: with a missing weight both energies are unknown,
    // yet the factor is still given. A missing age becomes -32, which the range check in ee
    // refuses.
    bmrval = BMR(Age, Gender, Weight);
    eeval = ee(singleOf(Age), textOf(Gender), singleOf(Weight), trimester, IsLactating, EEFactorName);
    eefactorval = EEFactor(EEFactorName, textOf(Gender));
    emsg = EnergyMsg(Age, Gender, Weight);
}

// ---- Activity levels

QStringList ReferenceSource::EEFactorsList()
{
    // The empty first element is there even when nothing is loaded; EEFactor answers unknown for
    // it.
    QStringList names{QString()};
    if (!loaded_)
        return names;
    for (const ActivityFactor &f : tables_.Factors)
        names << f.Name;
    return names;
}

float ReferenceSource::EEFactor(const QString &name, const QString &Gender)
{
    if (!loaded_ || Gender.isEmpty() || name.isEmpty())
        return Unknown;
    // Names are tried before numbers, so a level whose name is itself a number gives its table
    // factor.
    for (const ActivityFactor &f : tables_.Factors)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            return isFemale(Gender) ? f.FemaleFactor : f.MaleFactor;
    // A number typed in place of a level is the factor itself.
    return CalcFunctions::NutValFromNumericText(name);
}

QVector<ExampleActivity> ReferenceSource::ActivitiesFor(const QString &ap, const QString &Gender)
{
    std::shared_ptr<MyDatabase> database;
    try {
        // Load closes the file when done, so each call opens it anew. This open does not wait for
        // a lock: a file in use gives an empty list at once.
        database = access_.Open(path_);
    } catch (const CxError &) {
        return {};
    }
    // Declared before the recordset and fields, so those are released first and the database is
    // closed after them, also when the query throws. Such an error goes on to the caller.
    const DatabaseCloser closer{*database};
    // The level is found by name, ActivityLevels links it to its activities, and the sex picks the
    // rows. Both texts are quoted because they become literals in the statement.
    const QString sql = QStringLiteral("SELECT a.Name, al.TimeSpent, a.Description") +
                        QStringLiteral(" FROM Activities a, ActivityLevels al, PhysicalActivityFactors eaf") +
                        QStringLiteral(" WHERE eaf.Name=") + GlobalDBFunctions::SQLQuote(ap) +
                        QStringLiteral(" AND eaf.ID=al.EnergyActivityFactorId") +
                        QStringLiteral(" AND al.ActivityID=a.ActivityID") + QStringLiteral(" AND al.Gender=") +
                        GlobalDBFunctions::SQLQuote(Gender) + QStringLiteral(" ORDER BY a.ActivityID;");
    auto rs = database->OpenRecordset(sql, RecordsetType::Dynaset);
    QVector<ExampleActivity> activities;
    if (rs->EOF_())
        return activities;
    activities.reserve(GlobalDBFunctions::FullRecordCount(*rs));
    // The fields are fetched once and follow the current record, so value() must be read again for
    // each row. Positions 0 to 2 match the order of the SELECT list.
    auto fields = rs->Fields();
    auto name = fields->Item(Variant(int32_t(0)));
    auto time = fields->Item(Variant(int32_t(1)));
    auto description = fields->Item(Variant(int32_t(2)));
    for (; !rs->EOF_(); rs->MoveNext())
        activities.push_back({textOf(name->value()), time->value(), textOf(description->value())});
    rs->CloseRS();
    return activities;
}

// ---- Reference values

NutListRef ReferenceSource::NRVNutrients(int32_t NRVType)
{
    auto list = std::make_shared<NutList>();
    // Checked before the array is indexed by kind. A refused kind gives an empty list, not a null
    // one.
    if (!loaded_ || NRVType < 1 || NRVType > ReferenceTables::KindCount)
        return list;
    for (int32_t id : tables_.KindNutrients[NRVType])
        list->Add(id);
    return list;
}

const NRVEntry *ReferenceSource::FindNRVEntry(int32_t NRVType, int32_t nutId, int32_t categoryKey, float Age) const
{
    // -1 stands for a nutrient without entries, as it does for a category no entry has; it must be
    // caught before it is used as a position.
    const int32_t first = tables_.FirstEntryOf(nutId);
    if (categoryKey < 0 || first < 0)
        return nullptr;
    // The entries are sorted by nutrient: the nutrient's entries end at the first other one.
    for (int32_t i = first; i < tables_.NRVs.size() && tables_.NRVs[i].Nutrient == nutId; ++i) {
        const NRVEntry &e = tables_.NRVs[i];
        // Kinds, categories and age bands are mixed within a nutrient's run, so each is tested. As
        // with the energy equations, ToAge itself belongs to the next band.
        if (e.Kind == NRVType && e.CategoryKey == categoryKey && e.FromAge <= Age && Age < e.ToAge)
            return &e;
    }
    return nullptr;
}

// A woman who is pregnant, lactating or both looks in her own category only:
// "Female", then "Trimester" and its number, then "Lactating".
int32_t ReferenceSource::CategoryKey(const QString &Gender, int16_t trimester, bool IsLactating) const
{
    // For trimester 2 with lactation this builds "FemaleTrimester2Lactating". If the file has no
    // such category the key is -1 and the value unknown, with no falling back to "Female".
    QString category = Gender;
    if (isFemale(Gender)) {
        if (trimester > 0)
            category += QStringLiteral("Trimester") + QString::number(trimester);
        if (IsLactating)
            category += QStringLiteral("Lactating");
    }
    return tables_.CategoryKeyOf(category);
}

float ReferenceSource::NRVValueIn(int32_t NRVType, int32_t nutId, int32_t categoryKey, float Age, float Weight,
                                  float ee) const
{
    using namespace CalcFunctions;
    const NRVEntry *e = FindNRVEntry(NRVType, nutId, categoryKey, Age);
    // A negative coefficient counts as unknown, which covers the -32 default; 0 means that the
    // term is absent.
    if (!e || e->a < 0 || e->b < 0 || e->c < 0)
        return Unknown;
    // Here a is per kg, c per 1000 kJ and b fixed: 60 kg, a 0.8, b 10, c 0.5 and 10000 kJ give 48
    // + 10 + 5 = 63.
    if (e->a != 0 && e->c != 0) {
        // Written as a negation so that NaN is refused along with negative weights such as -32.
        if (!(Weight >= 0))
            return Unknown;
        return AddNutVal(AddNutVal(MultNutVal(Weight, e->a), e->b), DivNutVal(MultNutVal(ee, e->c), 1000.0f));
    }
    if (e->a != 0) {
        if (!(Weight >= 0))
            return Unknown;
        return AddNutVal(MultNutVal(Weight, e->a), e->b);
    }
    if (e->c != 0) {
        if (!(ee >= 0))
            return Unknown;
        return AddNutVal(MultNutVal(ee, DivNutVal(e->c, 1000.0f)), e->b);
    }
    // A fixed value needs neither weight nor energy, so it is given even when both are unknown.
    return e->b;
}

float ReferenceSource::NRVValue(int32_t NRVType, int32_t nutId, float Age, const QString &Gender, float Weight,
                                int16_t trimester, bool IsLactating, float ee)
{
    if (!loaded_ || !isValidAgeGender(Age, Gender))
        return Unknown;
    return NRVValueIn(NRVType, nutId, CategoryKey(Gender, trimester, IsLactating), Age, Weight, ee);
}

void ReferenceSource::GetNRVs(int32_t NRVType, NutrientValueTable &NRVVals, float Age, const QString &Gender,
                              float Weight, int16_t trimester, bool IsLactating, const QString &EEFactor)
{
    // Cleared before any return, so a refused request leaves no values of an earlier person.
    NRVVals.clear();
    if (!loaded_ || NRVType < 1 || NRVType > ReferenceTables::KindCount)
        return;
    // Worked out once for all nutrients. An unknown energy does not end the fill, since entries
    // with c at 0 do not use it.
    const float energy = ee(Age, Gender, Weight, trimester, IsLactating, EEFactor);
    // Every value of an invalid person is unknown, and so left out.
    if (!isValidAgeGender(Age, Gender))
        return;
    const int32_t category = CategoryKey(Gender, trimester, IsLactating);
    for (int32_t id : tables_.KindNutrients[NRVType]) {
        const float v = NRVValueIn(NRVType, id, category, Age, Weight, energy);
        // Total folate is held back only here; NRVValue and NRVNutrients still give it whatever
        // the setting.
        if (v > Unknown && v != 0 && (id != TotalFolate || useTotalFolate_))
            NRVVals.insert(QString::number(id), v);
    }
}

// Takes effect at the next GetNRVs; tables already filled stay as they are, and a reload keeps the
// setting.
void ReferenceSource::setUseTotalFolateAsNRV(bool use) { useTotalFolate_ = use; }

QString ReferenceSource::RDIMsg(const Variant &Age, const Variant &Gender, const Variant &)
{
    if (!loaded_)
        return QStringLiteral("?");
    if (!numberWithin(Age, 0, 200))
        return QStringLiteral("Invalid Age.");
    if (!genderOf(Gender))
        return QStringLiteral("Invalid Gender.");
    return QStringLiteral("Invalid.");
}

// ---- Daily intakes

float ReferenceSource::FindDI(int32_t nutId) const
{
    for (const DIEntry &d : tables_.DIs)
        if (d.Nutrient == nutId)
            return d.Value;
    return Unknown;
}

Variant ReferenceSource::DIValue(int32_t nutId)
{
    // Unloaded, the -32 comes as a 16-bit integer; a nutrient without an intake gives it as a
    // float. Compare the value, not the type.
    if (!loaded_)
        return Variant(int16_t(-32));
    return Variant(FindDI(nutId));
}

QStringList ReferenceSource::DINutrients()
{
    QStringList ids;
    if (!loaded_)
        return ids;
    // Drops repeated nutrients while keeping the table's order, which the set alone would lose.
    QSet<int32_t> seen;
    for (const DIEntry &d : tables_.DIs)
        if (!seen.contains(d.Nutrient)) {
            seen.insert(d.Nutrient);
            ids << QString::number(d.Nutrient);
        }
    return ids;
}

QMap<QString, QString> ReferenceSource::DINutrients2()
{
    // The map sorts its keys as text, so "10" comes before "9" and the table order is lost.
    QMap<QString, QString> ids;
    for (const QString &id : DINutrients())
        ids.insert(id, id);
    return ids;
}

void ReferenceSource::GetDIs(NutrientValueTable &DIVals, float, const QString &, float, int16_t, bool,
                             const QString &)
{
    // The person's details are unused, as an intake here depends on the nutrient alone.
    DIVals.clear();
    if (!loaded_)
        return;
    // Each nutrient's first entry, as DIValue gives it.
    for (const DIEntry &d : tables_.DIs) {
        const QString id = QString::number(d.Nutrient);
        // Inserting again would replace the value, so of two entries 10 and 12 for one nutrient
        // the check keeps 10.
        if (!DIVals.contains(id))
            DIVals.insert(id, d.Value);
    }
}

// ---- Conversions

Variant ReferenceSource::KJFromKCals(const Variant &v)
{
    // No number gives Null here, while KCalsFromKJ answers -32. A value of 100 kcal gives 418.6
    // kJ.
    if (v.IsNull() || !v.IsNumeric())
        return Variant::Null();
    return Variant(v.ToDouble() * 4.186);
}

float ReferenceSource::KCalsFromKJ(const Variant &v)
{
    const float kJ = singleOf(v);
    // Catches both input that is no number, which singleOf turned into -32, and any figure at or
    // below it, before the division could make it look like a real amount.
    if (kJ <= Unknown)
        return Unknown;
    return energyResult(double(kJ) / 4.186);
}
