// The measures of a food: its own household measures with their weights, read
// from its document or from its data source, and the ordered list the measure
// picker offers (the food's default measure always first, then "Serve", the
// food's measures, the database's standard units and "%" as the picker asks).
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"
#include "session/DataSources.h"
#include "session/DocumentStore.h"
#include "session/StandardMeasures.h"
#include "session/StartupHooks.h"
#include "values/NutVal.h"
#include "values/NutValText.h"
#include "values/TypedMeasure.h"

#include <cmath>

namespace {

float storedValue(const Variant &value)
{
    return CalcFunctions::NutValFromVariant(value);
}

// The numeric value of a key of the open database; a key that is no number
// fails the assertion and raises a type mismatch.
int32_t documentKeyValue(const QString &foodid)
{
    // The same conversion serves DocExists, OpenDoc and the map of kept measures, so one key text
    // leads to one document number throughout. The value is rounded, not cut: 12.6 would give 13.
    const Variant key(foodid);
    WER::ReportAssert(key.IsNumeric(), QStringLiteral("DBC871"));
    if (!key.IsNumeric())
        throw CxError(CxErr::TypeMismatch);
    return static_cast<int32_t>(std::lround(key.ToDouble()));
}

} // namespace

// Both lists are parallel, and entry 0 is a blank placeholder, so measures count from 1. The new
// measure goes to the end unless it matches the default, ignoring case; then it moves to entry 1.
// With "", "cup", "slice" and default "serve", adding "Serve" gives "", "Serve", "cup", "slice".
void DBClass::InsertMeasure(QStringList &names, QVector<float> &weights, const QString &name, float weight,
                            const QString &defaultMeasure)
{
    if (names.isEmpty())
        names.append(QString());
    // Short weights are padded first, or the appended weight would land beside an earlier name.
    if (weights.size() < names.size())
        weights.resize(names.size(), NV::Unknown);
    names.append(name);
    weights.append(weight);
    if (defaultMeasure.isEmpty() || name.compare(defaultMeasure, Qt::CaseInsensitive) != 0)
        return;
    // Shifting runs from the end down, since going upward would copy one entry over all the later
    // ones. It stops above 1, leaving the placeholder alone.
    for (qsizetype i = names.size() - 1; i > 1; --i) {
        names[i] = names[i - 1];
        weights[i] = weights[i - 1];
    }
    names[1] = name;
    weights[1] = weight;
}

// Starts by resetting info, so a document that fails to open leaves the defaults of
// FoodMeasureInfo and not the caller's values. Only the key conversion and the opening are
// guarded; a CxError raised while reading the properties reaches the caller.
void DBClass::GetDocMeasures(const QString &docKey, FoodMeasureInfo &info)
{
    info = FoodMeasureInfo{};
    std::unique_ptr<StoredDocument> document = InstalledDocumentStore().NewDocument(*this);
    if (!document)
        return;
    bool opened = false;
    try {
        document->OpenDoc(documentKeyValue(docKey), false, false, opened);
    } catch (const CxError &e) {
        WER::ReportAssert(false, QStringLiteral("DBCC988-") + e.Description());
        opened = false;
    }
    // A document that cannot be opened has no measure information.
    if (!opened)
        return;

    info.defaultMeasure = GlobalX::NullToText(document->DataProperty(QStringLiteral("DefaultMeasure")));
    // Only whether a serve value is known is kept; the list later shows "Serve" with an unknown
    // weight.
    info.hasServe = !CalcFunctions::IsUnknownNutVal(storedValue(document->DataProperty(QStringLiteral("ServeValue"))));
    const Variant measures = document->DataProperty(QStringLiteral("Measures"));
    // The property is an array of arrays: element 1 holds the names, element 2 the weights. The
    // bounds are checked so that both elements exist before they are read.
    if (measures.IsArray() && measures.Array().Dimensions() == 1 && measures.Array().LBound() <= 1 &&
        measures.Array().UBound() >= 2) {
        const Variant &names = measures.Array().At(1);
        const Variant &weights = measures.Array().At(2);
        if (names.IsArray() && weights.IsArray()) {
            const int32_t n = names.Array().UBound();
            for (int32_t i = 1; i <= n; ++i) {
                const QString name = GlobalX::NullToText(names.Array().At(i));
                WER::ReportAssert(!name.isEmpty(), QStringLiteral("DBCC7587"));
                // The weights may be fewer than the names: with three names and weights bounded 1
                // to 2, the third measure is still listed, with an unknown weight.
                const bool hasWeight = i >= weights.Array().LBound() && i <= weights.Array().UBound();
                info.names.append(name);
                info.weights.append(hasWeight ? storedValue(weights.Array().At(i)) : NV::Unknown);
            }
        }
    }
    info.volumeML = storedValue(document->DataProperty(QStringLiteral("VolumeML")));
    info.volumeG = storedValue(document->DataProperty(QStringLiteral("VolumeG")));
    // Both halves are needed because TypedMeasures divides them into a density: 250 ml weighing
    // 260 g gives 1.04 g per ml.
    info.hasVolume = !CalcFunctions::IsUnknownNutVal(info.volumeML) && !CalcFunctions::IsUnknownNutVal(info.volumeG);
    info.ediblePortion = storedValue(document->DataProperty(QStringLiteral("EdiblePortion")));
    info.isLiquid = GlobalX::ToBoolean(document->DataProperty(QStringLiteral("IsLiquid")), false);
}

// The food's own measure information; false when the key names a document
// that does not exist (info is then left as it was).
bool DBClass::readOwnMeasures(const QString &foodid, FoodMeasureInfo &info)
{
    // A colon marks a data-source food. With no server the answer is still true and info stays
    // untouched, so callers carry on with what they put into it.
    if (foodid.contains(QLatin1Char(':'))) {
        if (DataSourceServer *server = InstalledDataSources().Server())
            server->GetMeasInfo(foodid, info);
        return true;
    }
    const int32_t id = documentKeyValue(foodid);
    // Existence is checked first because GetDocMeasures clears info, which must survive a false
    // result.
    if (!DocExists(id))
        return false;
    GetDocMeasures(QString::number(id), info);
    return true;
}

void DBClass::GetMeasures(const QString &foodid, QStringList &names, QVector<float> &weights, float &volumeML,
                          float &volumeG, QString &defaultMeasure, float &ediblePortion, bool &isLiquid)
{
    names = QStringList{QString()};
    weights = QVector<float>{NV::Unknown};
    FoodMeasureInfo info;
    // The caller's values seed info, so those that readOwnMeasures does not overwrite come back
    // unchanged.
    info.volumeML = volumeML;
    info.volumeG = volumeG;
    info.defaultMeasure = defaultMeasure;
    info.ediblePortion = ediblePortion;
    info.isLiquid = isLiquid;
    if (!readOwnMeasures(foodid, info))
        return;
    names = info.names;
    weights = info.weights;
    volumeML = info.volumeML;
    volumeG = info.volumeG;
    defaultMeasure = info.defaultMeasure;
    ediblePortion = info.ediblePortion;
    isLiquid = info.isLiquid;
}

void DBClass::GetMeasureList(const QString &foodid, QStringList &names, QVector<float> &weights,
                             bool IsIncludeCommonMeasures, bool IsAllowPercents, bool IsShowCommonMeasuresFirst)
{
    FoodMeasureInfo own;
    measureList(foodid, names, weights, IsIncludeCommonMeasures, IsAllowPercents, IsShowCommonMeasuresFirst, own);
}

// Hands the food's own information back through own, so TypedMeasures gets the volume figures
// without reading the food again. An unknown document leaves just the placeholder in both lists.
void DBClass::measureList(const QString &foodid, QStringList &names, QVector<float> &weights,
                          bool IsIncludeCommonMeasures, bool IsAllowPercents, bool IsShowCommonMeasuresFirst,
                          FoodMeasureInfo &own)
{
    names = QStringList{QString()};
    weights = QVector<float>{NV::Unknown};
    const QString percent = QStringLiteral("%");
    auto addUnits = [&](const QVector<StandardMeasure> &units, auto admitted, const QString &defaultMeasure) {
        for (const StandardMeasure &unit : units) {
            if (admitted(unit))
                InsertMeasure(names, weights, unit.name, NV::Unknown, defaultMeasure);
        }
    };

    // In this mode the three flags are ignored: the food's measures in capitals, then the enabled
    // units of either kind, then "%".
    if (InstalledStartupHooks().InterviewMode() || IsPostInterviewProcessingDatabase2()) {
        FoodMeasureInfo &info = own;
        if (!foodid.isEmpty()) {
            if (!readOwnMeasures(foodid, info))
                return;
            for (qsizetype i = 1; i < info.names.size(); ++i)
                InsertMeasure(names, weights, info.names[i].toUpper(), info.weights.value(i, NV::Unknown),
                              info.defaultMeasure);
        }
        // The empty default keeps a unit from moving ahead of the food's own default measure.
        addUnits(standardMeasures(), [](const StandardMeasure &u) { return u.enabled && !u.name.isEmpty(); },
                 QString());
        InsertMeasure(names, weights, percent, NV::Unknown, QString());
        return;
    }

    // Without a food, weight units are listed whether enabled or not, and "%" is added even when
    // IsAllowPercents is false.
    if (foodid.isEmpty()) {
        addUnits(standardMeasures(), [](const StandardMeasure &u) { return u.isWeight; }, QString());
        InsertMeasure(names, weights, percent, NV::Unknown, QString());
        return;
    }

    FoodMeasureInfo &info = own;
    if (!readOwnMeasures(foodid, info))
        return;
    const QString &preferred = info.defaultMeasure;
    // Called before or after the units, but never when IsIncludeCommonMeasures is false; "Serve"
    // is then left out too.
    auto addOwn = [&] {
        if (info.hasServe)
            InsertMeasure(names, weights, QStringLiteral("Serve"), NV::Unknown, preferred);
        for (qsizetype i = 1; i < info.names.size(); ++i)
            InsertMeasure(names, weights, info.names[i], info.weights.value(i, NV::Unknown), preferred);
    };
    if (IsIncludeCommonMeasures && IsShowCommonMeasuresFirst)
        addOwn();
    const QVector<StandardMeasure> units = standardMeasures();
    auto volumeUnits = [](const StandardMeasure &u) { return u.enabled && u.isVolume; };
    auto weightUnits = [](const StandardMeasure &u) { return u.enabled && u.isWeight; };
    // Volume units need a known volume and weight. Liquids list them before the weight units,
    // other foods after. The preferred measure still comes first: "slice" followed by a default of
    // "g" ends as "g", "slice".
    if (info.hasVolume && info.isLiquid) {
        addUnits(units, volumeUnits, preferred);
        addUnits(units, weightUnits, preferred);
    } else if (info.hasVolume) {
        addUnits(units, weightUnits, preferred);
        addUnits(units, volumeUnits, preferred);
    } else {
        addUnits(units, weightUnits, preferred);
    }
    if (IsAllowPercents)
        InsertMeasure(names, weights, percent, NV::Unknown, QString());
    if (IsIncludeCommonMeasures && !IsShowCommonMeasuresFirst)
        addOwn();
}

CalcFunctions::FoodMeasures DBClass::TypedMeasures(const QString &foodid, bool IsIncludeCommonMeasures,
                                                 bool IsAllowPercents, bool IsShowCommonMeasuresFirst)
{
    // A key that is neither a data-source food's nor a document's number names
    // no measures; no key at all has the weight units.
    const bool isDocument = !foodid.trimmed().isEmpty() && !foodid.contains(QLatin1Char(':'));
    // Tested here because documentKeyValue would report and throw for such a key.
    if (isDocument && !Variant(foodid).IsNumeric())
        return {};
    // The standard units first: reading them again drops the documents' measures kept.
    const QVector<StandardMeasure> units = standardMeasures();
    // Kept lists are stored by document number alone, so only this one combination of flags may
    // read or write them.
    const bool listedAsKept = IsIncludeCommonMeasures && !IsAllowPercents && IsShowCommonMeasuresFirst;
    const int32_t docId = isDocument ? documentKeyValue(foodid) : 0;
    if (isDocument && listedAsKept) {
        const auto kept = mDocumentMeasureNames.constFind(docId);
        if (kept != mDocumentMeasureNames.constEnd())
            return *kept;
    }
    QStringList names;
    QVector<float> weights;
    FoodMeasureInfo own;
    try {
        measureList(foodid, names, weights, IsIncludeCommonMeasures, IsAllowPercents, IsShowCommonMeasuresFirst, own);
    } catch (const CxError &) {
        // A failed reading is not kept, so the next call tries again.
        return {};
    }
    CalcFunctions::FoodMeasures food;
    // Dropping the placeholder makes these lists count from 0, unlike those of measureList.
    food.names = names.mid(1);
    food.grams = weights.mid(1);
    food.grams.resize(food.names.size(), NV::Unknown);
    // The density the calculator weighs millilitres by.
    if (own.hasVolume && own.volumeML > 0 && CalcFunctions::IsKnownNutVal(own.volumeG))
        food.gramsPerMl = double(own.volumeG) / double(own.volumeML);
    // Units are passed on with their factors even when they are disabled or were left out of the
    // names.
    for (const StandardMeasure &unit : units)
        if (!unit.name.isEmpty() && unit.factor > 0)
            food.units.push_back({unit.name, double(unit.factor), unit.isVolume});
    // A document's measures are read by opening it: kept until its rows are read again.
    if (isDocument && listedAsKept)
        mDocumentMeasureNames.insert(docId, food);
    return food;
}

CalcFunctions::TypedMeasureFit DBClass::FitTypedMeasure(const QString &foodid, const QString &typedMeasure)
{
    // Only the key is passed, so the declared defaults of the three flags decide the list and
    // whether a kept one can serve.
    return CalcFunctions::FitTypedMeasure(TypedMeasures(foodid), typedMeasure);
}
