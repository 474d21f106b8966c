// What the document says about its total beyond its rows, applied by the pass
// to the summed total: the basis of the whole analysis, the nutrient groups
// based on another food, the values and notes typed into the overrides pane,
// the document's own ingredient statement, final moisture and the ingredient
// list's transforms.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/OwnValues.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"

#include <QLocale>

std::shared_ptr<Composition> FoodItemsGridCore::CalcMappedFood(const QString &foodKey, float grams) const
{
    auto food = std::make_shared<Composition>();
    DBCC *db = Host() ? Host()->DB() : nullptr;
    // An empty key names no food: nothing is asked of the database.
    if (!db || !db->DBClass() || foodKey.trimmed().isEmpty()) {
        food->SetNutrients2Unknown();
        food->SetNutrient(0, grams);
        return food;
    }
    QString newFoodName;
    QString newFoodId;
    float newMeasureGrams = 0;
    int32_t mapStatus = 0;
    int32_t errorCode = 0;
    const QString amount = QLocale::c().toString(grams, 'g', QLocale::FloatingPointShortest) + QLatin1Char('G');
    db->CalcAmount(food, QString(), foodKey.trimmed(), Variant(amount), QString(), 0, QString(), newFoodName,
                   newFoodId, newMeasureGrams, mapStatus, errorCode, nullptr, false);
    return food;
}

void FoodItemsGridCore::ApplyCalcMethod(int16_t method, const QString &mapToId, Composition &total)
{
    switch (method) {
    case 0:
        break;
    case 1: {
        const NutVal weight = total.Weight();
        const float grams = weight == 0.0f || CalcFunctions::IsUnknownNutVal(weight) ? 100.0f : weight;
        const std::shared_ptr<Composition> food = CalcMappedFood(mapToId, grams);
        total.SetNutrients2Zero();
        total.ResetXList();
        total.Add2(food->Values());
        total.SetDerivations(DerivationCode::Mapped);
        total.Setfoodid(mapToId);
        break;
    }
    case 2:
        total.ResetXList();
        total.SetNutrients2Zero();
        total.SetNutrient(0, 100);
        total.SetDerivations(DerivationCode::Mapped);
        break;
    case 3:
        total.ResetXList();
        total.SetNutrients2Unknown();
        total.SetNutrient(0, 100);
        total.SetDerivations(DerivationCode::Missing);
        break;
    default:
        WER::ReportAssert(false, QStringLiteral("FIA87283"));
        break;
    }
}

void FoodItemsGridCore::ApplyOverrides(int32_t groupCode, DocumentClass &doc, bool keepDefined)
{
    const std::shared_ptr<Composition> total = DocAnalysis();
    if (!total)
        return;
    const int16_t method = doc.CalcMethod2(groupCode);
    std::shared_ptr<Composition> mapped;
    if (method == 1)
        mapped = CalcMappedFood(doc.MappedToID2(groupCode), 100);
    NutrientsRef nutrients = CurrentNutrients;
    DBCC *db = Host() ? Host()->DB() : nullptr;
    if (!nutrients && db)
        nutrients = db->Nutrients();
    // Without a nutrient catalogue no group can be told apart.
    if (!nutrients)
        return;
    total->ApplyOverride(*nutrients, groupCode, method, mapped, keepDefined);
}

OverridesPane *FoodItemsGridCore::FindOverridesPane() const
{
    if (!Host())
        return nullptr;
    const QList<OverridesPane *> panes = Host()->OverridesPanes();
    for (OverridesPane *pane : panes)
        if (pane && pane->DataSource().compare(DataSource(), Qt::CaseInsensitive) == 0)
            return pane;
    return nullptr;
}

void FoodItemsGridCore::ApplyOverridesPane(Composition &total)
{
    mWaterOverridden = false;
    OverridesPane *pane = FindOverridesPane();
    if (!pane || pane->count() == 0)
        return;
    if (total.Weight() == 0.0f) {
        total.SetNutrients2Unknown();
        total.SetNutrient(0, 100);
    }
    // The pane's values as the user gave them, per its weight (100 g when it
    // holds none), meet the total by the rule the calculator of saved
    // documents applies, so the document reads the same open and used.
    NutVal per = NutVal(pane->NutrientValue(0, -1));
    if (per == NV::Unknown)
        per = 100;
    NutrientsRef nutrients = CurrentNutrients;
    if (!nutrients && Host() && Host()->DB())
        nutrients = Host()->DB()->Nutrients();
    for (int32_t id = 1; id <= Composition::MaxNutrients(); ++id) {
        const NutVal given = NutVal(pane->NutrientValue(id, -1));
        if (given != NV::Unknown && OwnValues::Apply(total, nutrients.get(), id, given, per) && id == 7)
            mWaterOverridden = true;
        const QString note = pane->NutrientNote(id);
        if (!note.isEmpty())
            total.SetNutrientMessage(id, note);
    }
    total.AttemptToDeriveMissingValues();
}

void FoodItemsGridCore::ApplyIngredientStatement(DocumentControl &doc, Composition &total)
{
    const QString statement =
        GlobalX::NullToText(doc.DataProperty(QStringLiteral("IListSubIngredientStatement"))).trimmed();
    if (statement.isEmpty())
        return;
    const QString group = GlobalX::NullToText(doc.DataProperty(QStringLiteral("DeclarationGroup")));
    const QString name = GlobalX::NullToText(doc.DataProperty(QStringLiteral("DeclarationName")));
    const QString lt5 =
        GlobalX::NullToText(doc.DataProperty(QStringLiteral("IListSubIngredientStatementLT5"))).trimmed();
    total.WorkOnIngredientsLater([group, name, statement, lt5](::IList &list) {
        list.Reset();
        list.SetDeclarationGroup(group);
        list.SetDeclarationName(name);
        list.SetCompoundIngredientListGE5(statement);
        list.SetCompoundIngredientListLT5(lt5);
    });
}

void FoodItemsGridCore::ApplyFinalMoisture(DocumentControl &doc, int16_t method, Composition &total)
{
    const NutVal moisture = GlobalX::SingleOrDefault(doc.DataProperty(QStringLiteral("Moisture")), NV::Unknown);
    if (CalcFunctions::IsUnknownNutVal(moisture))
        return;
    // Water the user overrode is the user's: the ingredients keep theirs.
    total.ApplyMoistureFactor(moisture, method == 0 && !mWaterOverridden);
}

void FoodItemsGridCore::ApplyIngredientListTransforms(DocumentClass &doc, Composition &total)
{
    total.WorkOnIngredientsLater([groups = doc.IngredientGroups()](::IList &list) {
        list.ApplyReconstitutedIngredientTransform();
        list.ApplyGroupingTransform(groups);
    });
}
