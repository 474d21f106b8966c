// The warnings of a composition: the errors and warnings its adjustments recorded
// and, for labels, allergens of unknown status, mandatory nutrients of unknown
// value, declared values that their calculated counterpart exceeds, and a declared
// energy that the macronutrients do not explain. Keys are "K" and a nutrient id
// (-1 for general messages); one key's messages are joined by "|".
#include "nutrients/composition/Composition.h"

#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValText.h"

using namespace CalcFunctions;

namespace {

constexpr int32_t GeneralKey = -1;

// Unknown or partial, the test the labelling checks use.
bool IsUnknownOrPartial(NutVal v) { return v <= NV::Unknown || IsUnknownNutVal(v); }

QString TwoDecimals(NutVal v) { return FormatNutVal(v, QString(), 2, -1); }

// An id without a definition gives an empty name.
QString NameOf(const Nutrients &nutrients, int32_t id)
{
    return nutrients.Exists2(id) ? nutrients.Item2(id)->Name : QString();
}

} // namespace

// Files a message under the key of its nutrient. The counter counts messages, not keys: "a" and
// then "b" for id 5 leave one entry, K5 with "a|b", and raise it by 2. An empty message changes
// nothing.
void Composition::AddWarningMessage(std::optional<KeyedCollection<QString>> &dictionary, int32_t id,
                                    const QString &message, int16_t &counter)
{
    if (message.isEmpty())
        return;
    // The collection is created by the first real message, so a caller may pass an empty optional.
    if (!dictionary)
        dictionary.emplace(false);
    ++counter;
    const QString key = QLatin1String("K") + QString::number(id);
    if (dictionary->Contains(key))
        dictionary->Item(key) += QLatin1String("|") + message;
    else
        dictionary->Add(key, message);
}

QString Composition::FormatAmountWithUnits(NutVal value, const QString &units)
{
    // Only the exact Unknown value is spelled out here; other special values go on to the number
    // formatting.
    if (value == NV::Unknown)
        return QStringLiteral("Unknown");
    if (units.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0) {
        // A value of 1500 in grams is shown as 1.5 kg. Smaller ones keep the unit as it was passed
        // in, set directly after the number, while other units get a space.
        if (NutValGreater(value, 1000))
            return TwoDecimals(DivNutVal(value, 1000)) + QLatin1String(" kg");
        return TwoDecimals(value) + units;
    }
    return TwoDecimals(value) + QLatin1String(" ") + units;
}

// Compares one way only: a calculated value below the declared one gives no message.
void Composition::CheckCalculatedValue(const ::Nutrients &nutrients, int32_t declaredId, int32_t calculatedId,
                                       std::optional<KeyedCollection<QString>> &dictionary, int16_t &counter) const
{
    const NutVal declared = Nutrient(declaredId);
    const NutVal calculated = Nutrient(calculatedId);
    const NutrientRef definition = nutrients.Item(QString::number(declaredId));
    if (!definition)
        return;
    // More than 5 % above the declared value, and different as printed.
    if (!NutValLess(MultNutVal(declared, 1.05f), calculated))
        return;
    // The 5 % limit alone would report tiny amounts: 0.001 declared against 0.002 calculated
    // exceeds it, yet both read the same at two decimals and the message would contradict itself.
    if (TwoDecimals(calculated) == TwoDecimals(declared))
        return;
    // Filed under the declared nutrient, as that is the value shown to be too low.
    AddWarningMessage(dictionary, declaredId,
                      QLatin1String("Error: ") + QLatin1String("Calculated value for ") + definition->Name
                          + QLatin1String(" (") + FormatAmountWithUnits(calculated, definition->Units)
                          + QLatin1String(") ") + QLatin1String(" > declared value (")
                          + FormatAmountWithUnits(declared, definition->Units) + QLatin1String(") "),
                      counter);
}

namespace {

// A declared energy more than 5 kJ per 100 g above what protein, fat, carbohydrate
// and the other known components give points at components whose values are missing.
void AddEnergyWarning(const Composition &c, const Nutrients &nutrients,
                      std::optional<KeyedCollection<QString>> &warnings, int16_t &counter)
{
    // Both energies are taken per 100 g so that the fixed limit of 5 kJ means the same for any
    // weight.
    const NutVal declared = c.NutrientPer100G(NutrientIds::EnergySE);
    const NutVal calculated = c.NutrientPer100G(NutrientIds::EnergySECalculated);
    if (!NutValGreater(declared, calculated) || IsUnknownOrPartial(declared))
        return;
    const NutVal excess = SubNutVal(NutValMagnitude(declared), NutValMagnitude(calculated));
    // Written as a negated comparison, so an excess that cannot be compared, such as NaN, also
    // ends the check.
    if (!(5.0f < NutValMagnitude(excess)))
        return;
    // If protein, fat or carbohydrate is itself unknown or partial, the gap may come from there,
    // and pointing at the minor components would mislead.
    for (int32_t id : {NutrientIds::Protein, NutrientIds::Fat, NutrientIds::CarbohydrateSE})
        if (IsUnknownOrPartial(c.NutrientPer100G(id)))
            return;

    // Each name is added with a trailing separator, which is cut off once the list is complete.
    QString missing;
    if (IsUnknownOrPartial(c.NutrientPer100G(NutrientIds::Alcohol)))
        missing += NameOf(nutrients, NutrientIds::Alcohol) + QLatin1String(", ");
    for (int32_t id = NutrientIds::FirstSugarAlcohol; id <= NutrientIds::LastSugarAlcohol; ++id) {
        if (IsUnknownOrPartial(c.NutrientPer100G(id))) {
            missing += QLatin1String("Sugar alcohols, ");
            // One missing sugar alcohol is enough for the group to be named, and it should be
            // named once.
            break;
        }
    }
    if (IsUnknownOrPartial(c.NutrientPer100G(NutrientIds::OrganicAcids)))
        missing += NameOf(nutrients, NutrientIds::OrganicAcids) + QLatin1String(", ");
    if (IsUnknownOrPartial(c.NutrientPer100G(NutrientIds::Polydextrose)))
        missing += NameOf(nutrients, NutrientIds::Polydextrose) + QLatin1String(", ");
    if (!missing.isEmpty())
        missing.chop(2);

    const QString energy = FormatNutVal(declared, QStringLiteral("?"), 0, -1);
    // Known fibre is already ruled out as the cause, so only the other components are named.
    // Otherwise the excess is also expressed as an estimate of fibre.
    if (!IsUnknownOrPartial(c.NutrientPer100G(NutrientIds::Fibre))) {
        Composition::AddWarningMessage(warnings, NutrientIds::EnergySE,
                          QLatin1String("Warning: ") + QLatin1String("Energy value (") + energy
                              + QLatin1String("kJ)  implies significant amounts of one or more of the following: ")
                              + missing + QLatin1String("."),
                          counter);
        return;
    }
    // 8 kJ a gram of fibre.
    const NutVal fibre = DivNutVal(excess, 8);
    if (IsUnknownOrPartial(fibre))
        return;
    Composition::AddWarningMessage(warnings, NutrientIds::EnergySE,
                      QLatin1String("Warning: ") + QLatin1String("Energy value (") + energy
                          + QLatin1String("kJ)  implies significant fiber (~") + FormatNutVal(fibre, QStringLiteral("?"), 1, -1)
                          + QLatin1String("g) and/or one or more of the following: ") + missing + QLatin1String("."),
                      counter);
}

} // namespace

// Collects the messages in a fixed order, which is also their order within a joined entry:
// recorded errors, recorded warnings, then the label checks.
KeyedCollection<QString> Composition::GetWarnings(const ::Nutrients *nutrients, bool labelling) const
{
    std::optional<KeyedCollection<QString>> warnings;
    // Created at once rather than by the first message, so that the result can be dereferenced
    // even when there is nothing to warn about.
    warnings.emplace(false);
    int16_t counter = 0;

    // The recorded texts are left out in this case too; the one error is the whole result.
    if (!nutrients) {
        AddWarningMessage(warnings, GeneralKey, QLatin1String("Error: ") + QLatin1String("No nutrients object (CP984)."),
                          counter);
        return std::move(*warnings);
    }
    if (errorTexts_)
        for (const QString &text : *errorTexts_)
            AddWarningMessage(warnings, GeneralKey, QLatin1String("Error: ") + text, counter);
    if (warningTexts_)
        for (const QString &text : *warningTexts_)
            AddWarningMessage(warnings, GeneralKey, QLatin1String("Warning: ") + text, counter);

    // The checks below apply to labels only. Other callers get just the recorded messages.
    if (labelling) {
        // Allergens: only an exactly unknown value is doubtful; Yes, No and a
        // partial value all say something.
        QString allergens;
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            // Allergens that are disabled in the database or hidden from view raise no doubt on
            // the label.
            if (!(n->IsEnabledForDB && n->IsAllergen && n->IsEnabledForView))
                continue;
            if (Nutrient(n->id) == NV::Unknown) {
                if (!allergens.isEmpty())
                    allergens += QLatin1String(", ");
                allergens += n->LabelName;
            }
        }
        if (!allergens.isEmpty())
            AddWarningMessage(warnings, GeneralKey, QLatin1String("Warning: Unknown status for allergens: ") + allergens,
                              counter);

        // Mandatory nutrients, with the declared-against-calculated checks on the way.
        QString mandatory;
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!(n->IsEnabledForDB && n->IsEnabledForView && n->CanBeEnabled))
                continue;
            // Stricter than the allergen test: a partial value also counts as missing here. There
            // is no continue, so a mandatory nutrient still reaches the comparison below.
            if (n->IsMandatoryNutrient && IsUnknownOrPartial(NutrientPer100G(n->id))) {
                if (!mandatory.isEmpty())
                    mandatory += QLatin1String(", ");
                mandatory += n->Name;
            }
            // A CalcNutID above 0 names the calculated counterpart; nutrients without one have
            // nothing to be compared with.
            if (n->CalcNutID > 0)
                CheckCalculatedValue(*nutrients, n->id, n->CalcNutID, warnings, counter);
        }
        // Reported after the loop so that the names form one message instead of one for each
        // nutrient.
        if (!mandatory.isEmpty())
            AddWarningMessage(warnings, GeneralKey,
                              QLatin1String("Warning: Unknown values for mandatory nutrients: ") + mandatory, counter);

        AddEnergyWarning(*this, *nutrients, warnings, counter);
    }
    // The dereferenced optional is not a plain local name, so without std::move the collection
    // would be copied.
    return std::move(*warnings);
}
