// The property store and the table of built-in property keys.
#include "document/store/PropertyStore.h"

#include "common/diagnostics/WER.h"

#include <array>

// Holds a document's values under text keys and turns built-in numeric ids into those keys. Reads
// through Get and Peek share one rule: an Empty entry leaves as Null, so a caller cannot tell a
// missing key from an empty value. Get may grow the collection, so a loop over positions that
// calls it can see Count rise; Peek leaves the collection as it is.
Variant PropertyStore::Get(const QString &key)
{
    if (!entries_.Contains(key))
        entries_.Add(key, Variant());
    const Variant &value = entries_.Item(key);
    return value.IsEmpty() ? Variant::Null() : value;
}

void PropertyStore::Set(const QString &key, const Variant &value)
{
    // Variant copies arrays on write and shares objects, which is the store's rule.
    if (entries_.Contains(key))
        entries_.Item(key) = value;
    else
        entries_.Add(key, value);
}

Variant PropertyStore::Peek(const QString &key) const
{
    // The fallback value stands in for a missing key without inserting it, which lets this method
    // be const.
    const Variant value = entries_.Value(key, Variant());
    return value.IsEmpty() ? Variant::Null() : value;
}

namespace DocumentKeys {

namespace {
// The position in the array is the id, so the null at 29 must stay: without it "Foods" would slip
// from 30 to 29, and each later key with it.
constexpr std::array<const char *, LastPropertyId + 1> Keys = {
    "Method", "Description", "IlistName", "IlistAdditiveCodeNumber", "IListSubIngredientStatement",
    "IListSubIngredientStatementLT5", "IListCalculationMethod", "UserIDBox", "DefaultMeasure", "IsLiquid",
    "IsShowDIInNIP", "IsShowPerServeInNIP", "IsShowPer100mlInNIP", "IsShowPer100gInNIP", "IsShowServeSizeInNIP",
    "IsShowServesPerPackInNIP", "IsAutoUseDocNameinCI", "Style", "DocType", "ServeType",
    "ServeValue", "ServesPerPack", "YieldType", "MoistureType", "YieldValue",
    "BasedOnTemplateID", "TemplateDescription", "Icon", "FoodGridColWidths", nullptr,
    "Foods", "IngredientList", "Notes", "PersonInfo", "VolumeML",
    "VolumeG", "EdiblePortion", "Measures", "Overrides", "Goals",
    "TabNames", "IsTabVisible", "ShowSummary", "Analysis", "MapToId",
    "CalcMethod", "MapGIToId", "GICalcMethod", "MapFAToId", "FACalcMethod",
    "MapAAToId", "AACalcMethod", "MapFlavToId", "FlavCalcMethod", "MapCarToId",
    "CarCalcMethod", "NutLabelDefs", "Moisture", "UserID", "UserID2",
    "IsReadOnly", "LabelName", "ServingSizeDescription", "StorageInstructions",
    "AllowFoodSelectionsFromDataSources", "IsShowInIngredientStatement", "IsShowTIVEN", "UserName",
    "DateCreated", "DateLastModified", "IngredientType", "AdditiveClassName", "ReconstitutionRatio",
    "DeclarationGroup", "IngredientGroups",
};
} // namespace

QString PropertyKeyName(int32_t id)
{
    // The range tests come first because they guard the index: -1 and 75 stop there, while 29
    // passes them and fails on the null entry.
    const bool known = id >= 0 && id <= LastPropertyId && Keys[static_cast<size_t>(id)] != nullptr;
    WER::ReportAssert(known, QStringLiteral("DocumentClass.PropertyKeyName %1").arg(id));
    return known ? QString::fromLatin1(Keys[static_cast<size_t>(id)]) : QString();
}

} // namespace DocumentKeys
