// What a document says about its own total beyond its rows: the nutrient values
// the user gave, the groups based on another food, and the attributes its entry
// takes in an ingredient statement.
#include "document/calc/DocCalc.h"

#include "document/calc/DocCalcCells.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/OwnValues.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"

using namespace DocCalcCells;

namespace {

// A total without weight cannot carry values per gram: it becomes 100 g of unknown.
void giveWeightForOverrides(Composition &c)
{
    if (c.Weight() != 0)
        return;
    c.SetNutrients2Unknown();
    c.SetNutrient(0, 100);
    c.SetDerivations(DerivationCode::Missing);
    c.SetNutrientDerivation(0, DerivationCode::Base);
}

} // namespace

void DocCalc::ApplyNutrientOverrides(int32_t docId, Composition &c, bool &waterOverridden)
{
    waterOverridden = false;
    RSCache &overrides = *mNutrientOverridesCache;
    int32_t first = -1;
    int32_t count = 0;
    int32_t last = -1;
    overrides.FindStart(docId, first, count, last);
    if (count == 0)
        return;
    giveWeightForOverrides(c);

    NutrientsRef nutrients = CurrentNutrients;
    if (!nutrients && mSession)
        nutrients = mSession->Nutrients();
    // Values are given per 100 g, or per the grams of the weight row, which
    // comes first. Every row, the first one too, meets the total by the one
    // rule the open document's total applies.
    NutVal base = 100;
    if (Whole(overrides, first, QStringLiteral("Nutrient")) == 0)
        base = Value(overrides, first, QStringLiteral("Value"));

    for (int32_t row = first; row <= last; ++row) {
        const int32_t id = Whole(overrides, row, QStringLiteral("Nutrient"));
        const Variant value = overrides.value(row, QStringLiteral("Value"));
        const Variant statusCode = overrides.value(row, QStringLiteral("Status"));
        const bool noValue = value.IsNull() || value.IsEmpty();
        if (noValue && (statusCode.IsNull() || statusCode.IsEmpty()))
            continue;
        const NutVal given = noValue ? -static_cast<NutVal>(Whole(overrides, row, QStringLiteral("Status")))
                                     : CalcFunctions::NutValFromVariant(value);
        // The weight row only says what the values are given per; ids without
        // a slot in a composition are passed over.
        if (!OwnValues::Apply(c, nutrients.get(), id, given, base))
            continue;
        const QString note = Text(overrides, row, QStringLiteral("Note"));
        if (!note.isEmpty())
            c.SetNutrientMessage(id, note);
        if (id == 7)
            waterOverridden = true;
    }
}

void DocCalc::ApplyOverrideMappings(int32_t docId, Composition &c, int32_t typeMask, bool ignoreIfDefined)
{
    RSCache &mappings = *mOverrideMappingsCache;
    int32_t first = -1;
    int32_t count = 0;
    int32_t last = -1;
    mappings.FindStart(docId, first, count, last);
    if (count == 0)
        return;
    NutrientsRef nutrients = CurrentNutrients;
    if (!nutrients && mSession)
        nutrients = mSession->Nutrients();

    for (int32_t row = first; row <= last; ++row) {
        // The whole-analysis group (1) is the document's own calculation method.
        const int32_t type = Whole(mappings, row, QStringLiteral("Type"));
        if ((type & typeMask) != type)
            continue;
        giveWeightForOverrides(c);
        const int32_t method = Whole(mappings, row, QStringLiteral("CalculationMethod"));
        const QString mapKey = Text(mappings, row, QStringLiteral("MapFoodID")).trimmed();
        CompositionRef mapped;
        if (method == 1 && !mapKey.isEmpty()) {
            mapped = std::make_shared<Composition>();
            if (CalcHundredGrams(*mapped, mapKey, false) != 0)
                mapped->SetNutrients2Unknown();
        }
        if (nutrients)
            c.ApplyOverride(*nutrients, type, method, mapped, ignoreIfDefined);
    }
}

void DocCalc::ApplyIngredientStatement(int32_t docRow, Composition &c)
{
    RSCache &doc = *mDocumentsCache;
    QString name = Text(doc, docRow, QStringLiteral("ilistname"));
    QString ge5 = Text(doc, docRow, QStringLiteral("ilistsubingredientstatement"));
    QString lt5 = Text(doc, docRow, QStringLiteral("ilistsubingredientstatementLT5"));
    QString additiveClass = Text(doc, docRow, QStringLiteral("AdditiveClassName"));
    const NutVal ratio = Value(doc, docRow, QStringLiteral("ReconstitutionRatio"));
    QString group = Text(doc, docRow, QStringLiteral("DeclarationGroup"));
    const QString code = Text(doc, docRow, QStringLiteral("IlistAdditiveCodeNumber"));
    auto type = static_cast<int32_t>(static_cast<int16_t>(Whole(doc, docRow, QStringLiteral("IngredientType"))));

    if (type == IngredientKind::NotSet) {
        if (Flag(doc, docRow, QStringLiteral("DoNotShowInIngredientStatement"))) {
            type = IngredientKind::ProcessingAid;
        } else if (!code.isEmpty()) {
            // An additive is declared by its class and code alone.
            type = IngredientKind::Additive;
            additiveClass = name;
            name.clear();
            group.clear();
            ge5.clear();
            lt5.clear();
        } else if ((lt5 == QLatin1String("-") || lt5.isEmpty()) && ge5.isEmpty()) {
            type = IngredientKind::SimpleIngredient;
        } else {
            type = IngredientKind::CompoundFromOverrides;
        }
    }
    if (name.isEmpty())
        name = IList::BaseName(Text(doc, docRow, QStringLiteral("Name")));
    if (!ge5.isEmpty())
        c.IList()->Reset();
    if (!GenISDataOn)
        return;

    IListRef target = c.IList();
    if (type == IngredientKind::Additive) {
        c.IList()->Reset();
        if (c.Weight() != 0) {
            const NutValArray values = c.Nutrients();
            c.IList()->Add(additiveClass.isEmpty() ? QStringLiteral("?class?") : additiveClass, QString(), values,
                           c.Weight());
            target = c.IList()->Item(0)->IList();
            if (!Same(additiveClass, QStringLiteral("Enzyme")))
                target->Add(code.isEmpty() ? QStringLiteral("?code?") : code, QString(), values, c.Weight());
        }
    } else {
        target->SetDeclarationName(name);
        target->SetDeclarationGroup(group);
    }
    target->SetIngredientType(type);
    target->SetDeclarationGroup(group);
    target->SetCompoundIngredientListGE5(ge5);
    target->SetCompoundIngredientListLT5(lt5);
    const bool reconstituted = target->IngredientType() == IngredientKind::Reconstituted;
    target->SetReconstitutionRatio(reconstituted && !CalcFunctions::IsUnknownNutVal(ratio) ? ratio : 0);
}
