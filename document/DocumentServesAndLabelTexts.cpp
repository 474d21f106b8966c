// A document's serving and volume figures, the free texts of its food label, the
// switches of its nutrition panel and the request that asks the host to solve
// for an ingredient quantity. Serve weight and number of serves are two views of
// one stored value; the other view comes from the weight of the analysis.
#include "document/DocumentClass.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "nutrients/composition/Composition.h"
#include "values/NutValArithmetic.h"

namespace {

constexpr float Unknown = -32.0f;

} // namespace

float DocumentClass::StoredNumber(const QString &key)
{
    // A document read from its row holds every number; one that was not (a new
    // object, a legacy file) may hold none, which reads as unknown.
    return GlobalX::SingleOrDefault(DataProperty(key), Unknown);
}

bool DocumentClass::StoredSwitch(const QString &key, bool defaultValue)
{
    return GlobalX::ToBoolean(DataProperty(key), defaultValue);
}

void DocumentClass::setStoredSwitch(const QString &key, bool value)
{
    setDataProperty(key, value);
}

bool DocumentClass::IsNumberOfServes()
{
    return GlobalX::NullToText(DataProperty(QStringLiteral("ServeType")))
               .compare(QStringLiteral("NumServes"), Qt::CaseInsensitive)
        == 0;
}

// The stored view of each pair reads the store only; the worked-out view reads
// the analysis, whose calculation reads the stored views alone, so the two never
// call each other without end.
float DocumentClass::NumberOfServes()
{
    if (IsNumberOfServes())
        return StoredNumber(QStringLiteral("ServeValue"));
    return CalcFunctions::DivNutVal(Analysis()->Weight(), ServeWt());
}

float DocumentClass::ServeWt()
{
    if (IsNumberOfServes())
        return CalcFunctions::DivNutVal(Analysis()->Weight(), NumberOfServes());
    return StoredNumber(QStringLiteral("ServeValue"));
}

float DocumentClass::ServeVolume() { return CalcFunctions::DivNutVal(ServeWt(), Density()); }
float DocumentClass::VolumeG() { return StoredNumber(QStringLiteral("VolumeG")); }
float DocumentClass::VolumeML() { return StoredNumber(QStringLiteral("VolumeML")); }
float DocumentClass::Density() { return CalcFunctions::DivNutVal(VolumeG(), VolumeML()); }
float DocumentClass::ServesPerPack() { return StoredNumber(QStringLiteral("ServesPerPack")); }
bool DocumentClass::IsLiquid() { return StoredSwitch(QStringLiteral("IsLiquid"), false); }

#define CX_LABEL_TEXT(Name)                                                                                           \
    QString DocumentClass::Name() { return GlobalX::NullToText(DataProperty(QStringLiteral(#Name))); }               \
    void DocumentClass::set##Name(const QString &value) { setDataProperty(QStringLiteral(#Name), value); }

CX_LABEL_TEXT(ServingSizeDescription)
CX_LABEL_TEXT(LabelName)
CX_LABEL_TEXT(StorageInstructions)
CX_LABEL_TEXT(PreparationInstructions)
CX_LABEL_TEXT(LabelFootnotes)
CX_LABEL_TEXT(LabelDescription)
CX_LABEL_TEXT(IngredientStatementOverride)

#undef CX_LABEL_TEXT

#define CX_PANEL_SWITCH(Name, Default)                                                                                \
    bool DocumentClass::Name() { return StoredSwitch(QStringLiteral(#Name), Default); }                              \
    void DocumentClass::set##Name(bool value) { setStoredSwitch(QStringLiteral(#Name), value); }

CX_PANEL_SWITCH(IsShowServeSizeInNIP, true)
CX_PANEL_SWITCH(IsShowServesPerPackInNIP, true)
CX_PANEL_SWITCH(IsShowPerServeInNIP, true)
CX_PANEL_SWITCH(IsShowDIInNIP, false)
CX_PANEL_SWITCH(IsShowPer100gInNIP, true)
CX_PANEL_SWITCH(IsShowPer100mlInNIP, false)
CX_PANEL_SWITCH(IsAutoUseDocNameInCI, false)
CX_PANEL_SWITCH(IsShowTIVEN, false)

#undef CX_PANEL_SWITCH

// Both are stored inverted in the documents row, whose Null reads as allowed and
// shown; a store without the switch (a quick read leaves the second out) reads
// the same way rather than failing.
bool DocumentClass::AllowFoodSelectionsFromDatasources()
{
    return StoredSwitch(QStringLiteral("AllowFoodSelectionsFromDataSources"), true);
}
void DocumentClass::setAllowFoodSelectionsFromDatasources(bool value)
{
    setStoredSwitch(QStringLiteral("AllowFoodSelectionsFromDataSources"), value);
}
bool DocumentClass::IsShowInIngredientStatement()
{
    return StoredSwitch(QStringLiteral("IsShowInIngredientStatement"), true);
}
void DocumentClass::setIsShowInIngredientStatement(bool value)
{
    setStoredSwitch(QStringLiteral("IsShowInIngredientStatement"), value);
}

void DocumentClass::FindQty(int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success)
{
    success = false;
    bool processed = false;
    emit RequestFindQty(NutId, NutVal, IngredRowNum, success, processed);
    // No host answered: the caller asked a document that has nobody to solve it.
    WER::ReportAssert(processed, QStringLiteral("DC-FindQty"));
}
