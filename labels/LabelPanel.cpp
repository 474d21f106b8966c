// The nutrition information panel of a label: its rows in the document's panel
// order, each row's name with the indent of its listed parents, the per-serve,
// per-100 g and per-100 mL cells through one value rule, and the daily-intake
// percentages. Every member reads the bound document afresh; the rules read the
// option copies taken at binding, except the vitamin option, read at each call.
#include "labels/LabelSpec.h"

#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

namespace {
namespace nip {

constexpr int32_t AminoAcidsCategory = 6;
constexpr int32_t VitaminsCategory = 8;
constexpr int32_t FattyAcidsCategory = 10;
constexpr int32_t RecipeDocType = 1;

// Parents above the first that a row's indent walks through before it gives up.
constexpr int32_t MostFurtherIndentLevels = 4;

bool IsCaloriesEnergy(int32_t id) { return id == 111 || id == 112; }

// The catalogue's "none" in the reference and threshold fields is -32.
bool IsGiven(float reference) { return reference > NutrientNoValue; }

// Preconditions shared by the members: each answers empty when one fails and
// the report lets the run go on.

bool DocumentIsBound(const std::shared_ptr<DocumentClass> &doc)
{
    WER::ReportAssert(doc != nullptr, QStringLiteral("CXP32432233"));
    return doc != nullptr;
}

bool DatabaseIsBound(const DocumentClass &doc, const char *tag)
{
    const bool bound = doc.db2() != nullptr;
    WER::ReportAssert(bound, QString::fromLatin1(tag));
    return bound;
}

bool IsRecipe(DocumentClass &doc)
{
    const bool recipe = doc.doctype() == RecipeDocType;
    WER::ReportAssert(recipe, QStringLiteral("PLI436732467823"));
    return recipe;
}

// The definition of a panel nutrient from the document's database.
NutrientRef PanelNutrient(DocumentClass &doc, int32_t nutrientId)
{
    const NutrientsRef nutrients = doc.db2()->Nutrients();
    return nutrients ? nutrients->Item2(nutrientId) : nullptr;
}

// The nutrient's value for one serve: its value for the whole analysis scaled
// by the serve's share of the analysis weight.
NutVal PerServe(DocumentClass &doc, int32_t nutrientId)
{
    const auto analysis = doc.Analysis();
    const NutVal share = CalcFunctions::DivNutVal(doc.ServeWt(), analysis->Weight());
    return CalcFunctions::MultNutVal(analysis->Nutrient(nutrientId), share);
}

} // namespace nip
} // namespace

// ---- Rows

int32_t LabelSpec::NutrientCount()
{
    // A document without a database has no panel to build.
    if (!doc_ || !doc_->db2())
        return 0;
    const auto panel = doc_->NutLabelDefs2();
    return panel ? panel->count() : 0;
}

int32_t LabelSpec::NutrientId(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::IsRecipe(*doc_))
        return 0;
    return doc_->NutLabelDefs2()->NutId(position);
}

QString LabelSpec::NutrientName(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::IsRecipe(*doc_))
        return {};
    return NutrientName2(doc_->NutLabelDefs2()->NutId(position));
}

QString LabelSpec::NutrientName2(int32_t nutrientId)
{
    if (!nip::DocumentIsBound(doc_) || !nip::DatabaseIsBound(*doc_, "CXP32432233232") || !nip::IsRecipe(*doc_))
        return {};
    const auto panel = doc_->NutLabelDefs2();
    WER::ReportAssert(panel != nullptr, QStringLiteral("LS8347834"));
    const NutrientRef nutrient = nip::PanelNutrient(*doc_, nutrientId);
    if (!panel || !nutrient)
        return {};

    const bool parentVisible = nutrient->LabelParentNutID != -1 && panel->Exists(nutrient->LabelParentNutID);
    QString text;
    if (parentVisible) {
        // Three more blanks for every listed ancestor above the parent. The walk
        // is bounded so that a loop in the catalogue's parent links cannot hang it.
        text = QStringLiteral("  - ");
        const NutrientRef parent = nip::PanelNutrient(*doc_, nutrient->LabelParentNutID);
        int32_t above = parent ? parent->LabelParentNutID : -1;
        for (int32_t level = 1; above != -1 && panel->Exists(above); ++level) {
            if (level > nip::MostFurtherIndentLevels) {
                WER::ReportAssert(false, QStringLiteral("LS938498438"));
                break;
            }
            text.prepend(QStringLiteral("   "));
            const NutrientRef ancestor = nip::PanelNutrient(*doc_, above);
            above = ancestor ? ancestor->LabelParentNutID : -1;
        }
    }

    if (parentVisible && !nutrient->AltNameWhenParentIsVisible.isEmpty())
        text += nutrient->AltNameWhenParentIsVisible;
    else if (!nutrient->LabelName.isEmpty())
        text += nutrient->LabelName;
    else
        text += nutrient->Name;

    // Short label names ("Fat", "GI") are abbreviations: they stay in capitals
    // where the chosen case would lower all but the first letter.
    int32_t caseCode = copies_.NutrientCase;
    if (nutrient->LabelName.size() <= 3 && (caseCode == 2 || caseCode == 3))
        caseCode = 1;
    ApplyCase(text, caseCode);
    return text;
}

QString LabelSpec::NutrientHasParent(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::DatabaseIsBound(*doc_, "CXP32432233232") || !nip::IsRecipe(*doc_))
        return {};
    const auto panel = doc_->NutLabelDefs2();
    const NutrientRef nutrient = nip::PanelNutrient(*doc_, panel->NutId(position));
    const bool parentVisible =
        nutrient && nutrient->LabelParentNutID != -1 && panel->Exists(nutrient->LabelParentNutID);
    return parentVisible ? QStringLiteral("True") : QStringLiteral("False");
}

// ---- The three bases

QString LabelSpec::NutrientPerServeValue(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::IsRecipe(*doc_))
        return {};
    return NutrientPerServeValue2(doc_->NutLabelDefs2()->NutId(position));
}

QString LabelSpec::NutrientPerServeValue2(int32_t nutrientId)
{
    if (!nip::DocumentIsBound(doc_) || !nip::DatabaseIsBound(*doc_, "CXP32432") || !nip::IsRecipe(*doc_))
        return {};
    const NutrientRef nutrient = nip::PanelNutrient(*doc_, nutrientId);
    if (!nutrient)
        return {};
    return FormatNutrientValue(nip::PerServe(*doc_, nutrientId), *nutrient, true);
}

QString LabelSpec::NutrientPer100gValue(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::IsRecipe(*doc_))
        return {};
    return NutrientPer100gValue2(doc_->NutLabelDefs2()->NutId(position));
}

QString LabelSpec::NutrientPer100gValue2(int32_t nutrientId)
{
    if (!nip::DocumentIsBound(doc_) || !nip::DatabaseIsBound(*doc_, "CXP32432"))
        return {};
    const NutrientRef nutrient = nip::PanelNutrient(*doc_, nutrientId);
    if (!nutrient)
        return {};
    return FormatNutrientValue(doc_->Analysis()->NutrientPer100G(nutrientId), *nutrient, false);
}

QString LabelSpec::NutrientPer100mlValue(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::IsRecipe(*doc_))
        return {};
    return NutrientPer100mlValue2(doc_->NutLabelDefs2()->NutId(position));
}

QString LabelSpec::NutrientPer100mlValue2(int32_t nutrientId)
{
    if (!nip::DocumentIsBound(doc_) || !nip::DatabaseIsBound(*doc_, "CXP32432"))
        return {};
    const NutrientRef nutrient = nip::PanelNutrient(*doc_, nutrientId);
    if (!nutrient)
        return {};
    // Grams per 100 mL over the analysis weight scales the whole analysis's value.
    const auto analysis = doc_->Analysis();
    const NutVal sharePerMillilitre = CalcFunctions::DivNutVal(doc_->Density(), analysis->Weight());
    const NutVal perMillilitre = CalcFunctions::MultNutVal(analysis->Nutrient(nutrientId), sharePerMillilitre);
    const NutVal v = CalcFunctions::MultNutVal(perMillilitre, 100);
    return FormatNutrientValue(v, *nutrient, false);
}

// ---- Daily intake

float LabelSpec::NutrientDailyIntakePercent3(int32_t position)
{
    if (!nip::DocumentIsBound(doc_) || !nip::DatabaseIsBound(*doc_, "CXP32432") || !nip::IsRecipe(*doc_))
        return NV::Unknown;
    const int32_t nutrientId = doc_->NutLabelDefs2()->NutId(position);
    const NutrientRef nutrient = nip::PanelNutrient(*doc_, nutrientId);
    if (!nutrient || !CalcFunctions::IsKnownNutVal(nutrient->AnzfaDI))
        return NV::Unknown;
    const NutVal perServe = nip::PerServe(*doc_, nutrientId);
    return CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(perServe, nutrient->AnzfaDI), 100);
}

QString LabelSpec::NutrientDailyIntakePercent(int32_t position)
{
    const NutVal percent = NutrientDailyIntakePercent3(position);
    if (CalcFunctions::IsUnknownNutVal(percent))
        return {};
    return CalcFunctions::FormatNutVal(percent, QStringLiteral("?"), 0, -1) + QLatin1Char('%');
}

QString LabelSpec::DailyIntakeMessage()
{
    return QStringLiteral("Percentage Daily Intakes are based on an average adult diet of 8700 kJ. Your daily "
                          "intakes may be higher or lower depending on your energy needs.");
}

// ---- The value rule

QString LabelSpec::FormatNutrientValue(float value, const Nutrient &nutrient, bool showRDI)
{
    NutVal v = value;

    // A vitamin summed over ingredients of which some lack it prints its known part.
    if (nutrient.CategoryID == nip::VitaminsCategory && v != NV::Unknown && IgnoreMissingValuesForVitamins())
        v = CalcFunctions::NutValMagnitude(v);

    if (CalcFunctions::IsUnknownNutVal(v))
        return QStringLiteral("?");

    int16_t decimals;
    QString unitText;
    if (nutrient.CategoryID == nip::AminoAcidsCategory || nutrient.CategoryID == nip::FattyAcidsCategory) {
        v = CalcFunctions::MultNutVal(v, 1000);
        decimals = 0;
        unitText = QStringLiteral("mg");
    } else {
        decimals = CalcFunctions::NutValMagnitude(v) > 100 ? 0 : 1;
        if (nutrient.ANZFALabelDecimalPlaces != -1 && nutrient.ANZFALabelDecimalPlaces < decimals)
            decimals = static_cast<int16_t>(nutrient.ANZFALabelDecimalPlaces);
        unitText = nutrient.Units;
    }

    const bool verySmallIsZero = v < 0.001f && copies_.IsRoundVerySmallValuesToZero;
    if (v != 0 && copies_.IsShowLessThan && !verySmallIsZero) {
        float threshold = nutrient.ANZFALabelMinValue2;
        if (nip::IsGiven(nutrient.ANZFALabelMinValue) && copies_.IsUseFSANZLessThanValues)
            threshold = nutrient.ANZFALabelMinValue;
        else
            WER::ReportAssert(nip::IsGiven(threshold), QStringLiteral("LS98398238"));
        if (CalcFunctions::NutValLess(v, threshold)) {
            const QString text = QStringLiteral("less than ") + CalcFunctions::SingleToText(threshold) + nutrient.Units;
            WER::ReportAssert(!text.isEmpty(), QStringLiteral("LS83748473"));
            return text;
        }
    }

    const int16_t figures = copies_.IsUseRoundingRules ? 3 : -1;
    const auto number = [decimals, figures](NutVal amount) {
        return CalcFunctions::FormatNutVal(amount, QStringLiteral("?"), decimals, figures);
    };
    QString text = number(v) + unitText;

    if (nip::IsCaloriesEnergy(nutrient.id) && copies_.IsShowCalories) {
        const NutVal calories = CalcFunctions::KJToKcal(v);
        text += QStringLiteral(" (") + number(calories) + QStringLiteral("Cal)");
    } else if (showRDI && CalcFunctions::IsKnownNutVal(nutrient.AnzfaRDI)) {
        const NutVal percent = CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(v, nutrient.AnzfaRDI), 100);
        text += QStringLiteral(" (") + CalcFunctions::FormatNutVal(percent, QStringLiteral("?"), 0, -1)
                + QStringLiteral("%RDI)");
    }
    return text;
}
