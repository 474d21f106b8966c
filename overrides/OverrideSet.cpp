// The override set's maps, its scaling to a total's weight and the shape of the
// "Overrides" property. The document store writes each entry as a nutrient row,
// a status code in its own column, and builds the same shape when it reads them.
#include "overrides/OverrideSet.h"

#include "common/diagnostics/WER.h"
#include "nutrients/composition/OwnValues.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <vector>

namespace {

// The recalculation asks for every id from 1 to 300 each time; their keys are
// made once.
QString keyOf(int32_t id)
{
    // A function-local static is filled on first use, and C++ makes that single filling
    // thread-safe, so later calls only index the vector.
    static const std::vector<QString> keys = [] {
        std::vector<QString> k;
        for (int32_t i = 0; i < 1000; ++i)
            k.push_back(QString::number(i));
        return k;
    }();
    // Both branches give the same text for an id, so a key made by one is found by the other: 12
    // gives "12" from the table and 1500 gives "1500" on the spot. The lower bound matters as
    // well, since a negative id must not become a vector index.
    return id >= 0 && id < 1000 ? keys[size_t(id)] : QString::number(id);
}

NutVal noOverride(int32_t id) { return id == 0 ? 100.0f : NV::Unknown; }

} // namespace

// Held values refer to the weight held under id 0, or to 100 when none is held, so the result is
// weight * held / that weight. A held 10 asked for 50 g gives 50 * 10 / 100 = 5; with a weight
// override of 200 it gives 2.5.
NutVal OverrideSet::NutrientValue(int32_t id, NutVal weight) const
{
    const auto held = values_.constFind(keyOf(id));
    if (held == values_.constEnd())
        return noOverride(id);
    if (weight == -1 || !OwnValues::ScalesWithWeight(id))
        return *held;
    // This call to itself goes one level deep, because weight -1 returns before any scaling.
    const NutVal per = NutrientValue(0, -1);
    const NutVal scaled = CalcFunctions::DivNutVal(CalcFunctions::MultNutVal(weight, *held), per);
    // An infinite or not-a-number quotient must not reach a total, so it is answered as if nothing
    // were held.
    return std::isfinite(scaled) ? scaled : noOverride(id);
}

// The old entry goes first, whatever the new value is. Passing -32 therefore ends with no key at
// all, and so does a reported value below it. The note under the same id stays.
void OverrideSet::setNutrientValue(int32_t id, NutVal weight, NutVal value)
{
    (void)weight;
    const QString key = keyOf(id);
    values_.remove(key);
    dirty_ = true;
    // Partial sums are no value a user gives; the editing never passes one.
    WER::ReportAssert(!(value < NV::Unknown), QStringLiteral("OV1021"));
    if (value > NV::Unknown)
        values_.insert(key, value);
}

QString OverrideSet::NutrientNote(int32_t id) const { return notes_.value(keyOf(id)); }

// Notes live apart from values, so one can be held for an id without an override. OverridesToArray
// then leaves it out, because it writes notes only beside values.
void OverrideSet::setNutrientNote(int32_t id, const QString &note)
{
    const QString key = keyOf(id);
    notes_.remove(key);
    if (!note.isEmpty())
        notes_.insert(key, note);
    dirty_ = true;
}

void OverrideSet::ClearOverrides()
{
    values_.clear();
    notes_.clear();
    dirty_ = true;
}

// The walk follows the catalogue and not the maps, because a hash has no fixed order. An override
// whose id the catalogue lacks is therefore not written, though the set still holds it.
Variant OverrideSet::OverridesToArray(const Nutrients *catalogue) const
{
    std::vector<int32_t> ids;
    std::vector<NutVal> values;
    std::vector<QString> notes;
    if (catalogue && !values_.isEmpty()) {
        const int16_t n = catalogue->count();
        for (int16_t position = 0; position < n; ++position) {
            const NutrientRef nutrient = catalogue->items(position);
            if (!nutrient)
                continue;
            // Weight -1 asks for the value as held. Id 0 answers 100 without an override and so
            // passes the test below, which is why the weight is among the entries after a load.
            const NutVal v = NutrientValue(nutrient->id, -1);
            if (v > NV::Unknown) {
                ids.push_back(nutrient->id);
                values.push_back(v);
                notes.push_back(NutrientNote(nutrient->id));
            }
        }
    }
    // Bounds are inclusive and entries start at 1: two overrides give arrays from 0 to 2 with
    // element 0 as a filler, and none gives the filler alone.
    const auto k = int32_t(ids.size());
    VariantArray idArray(VarType::Long, 0, k);
    VariantArray valueArray(VarType::Single, 0, k);
    VariantArray noteArray(VarType::String, 0, k);
    idArray.Set(0, int32_t(0));
    valueArray.Set(0, 0.0f);
    noteArray.Set(0, QString());
    for (int32_t i = 1; i <= k; ++i) {
        idArray.Set(i, ids[size_t(i - 1)]);
        valueArray.Set(i, values[size_t(i - 1)]);
        noteArray.Set(i, notes[size_t(i - 1)]);
    }
    VariantArray shape(VarType::Variant, 0, 3);
    shape.Set(0, int16_t(1));
    shape.Set(1, Variant(std::move(idArray)));
    shape.Set(2, Variant(std::move(valueArray)));
    shape.Set(3, Variant(std::move(noteArray)));
    return Variant(std::move(shape));
}

// The maps are emptied before the shape is checked, so a value that is no array, or lacks its id
// or value array, leaves an empty set and not the previous document's entries.
void OverrideSet::OverridesFromArray(const Variant &value)
{
    values_.clear();
    notes_.clear();
    if (!value.IsArray())
        return;
    const VariantArray &shape = value.Array();
    if (shape.UBound() < 2 || !shape.At(1).IsArray() || !shape.At(2).IsArray())
        return;
    const VariantArray &ids = shape.At(1).Array();
    const VariantArray &values = shape.At(2).Array();
    const VariantArray *notes = shape.UBound() > 2 && shape.At(3).IsArray() ? &shape.At(3).Array() : nullptr;
    for (int32_t i = 1; i <= ids.UBound(); ++i) {
        // Ids and values pair by index, so an id without a partner is skipped: with ids up to 5
        // and values up to 3, entries 4 and 5 are dropped.
        if (i > values.UBound() || !ids.At(i).IsNumeric() || !values.At(i).IsNumeric())
            continue;
        // A repeated id keeps the last entry.
        const QString key = keyOf(ids.At(i).ToInt32());
        values_.insert(key, values.At(i).ToSingle());
        const QString note = notes && i <= notes->UBound() && !notes->At(i).IsNull() ? notes->At(i).ToString()
                                                                                      : QString();
        // The removal matters for a repeated id: if the last entry has no note, the earlier
        // entry's note must not stay beside the new value.
        if (note.isEmpty())
            notes_.remove(key);
        else
            notes_.insert(key, note);
    }
}

namespace OverrideValues {

QString OverrideText(NutVal held, const QLocale &locale)
{
    if (held == NV::Unknown)
        return QString();
    return CalcFunctions::NutValToText(held, QStringLiteral("?"), QString(), -1, locale);
}

NutVal MoistureFromBox(const QString &boxText, const QLocale &locale)
{
    if (boxText.trimmed().isEmpty())
        return NV::Unknown;
    return CalcFunctions::NutValFromNumericText(boxText.trimmed(), locale);
}

Variant MoistureToStore(const QString &boxText, const QLocale &locale)
{
    return Variant(float(MoistureFromBox(boxText, locale)));
}

QString MoistureBoxText(const Variant &stored, const QLocale &locale)
{
    if (stored.IsNull() || stored.IsEmpty() || !stored.IsNumeric())
        return QString();
    const NutVal v = CalcFunctions::NutValFromVariant(stored);
    return CalcFunctions::NutValToText(v, QString(), QString(), -1, locale);
}

bool HasDefaultAnalysis(const Variant &calcMethod)
{
    // The type is tested before the number, so a missing property, a text "0" or a floating-point
    // 0 gives false, although the load itself falls back to method 0 when the property is missing.
    if (calcMethod.Type() != VarType::Integer && calcMethod.Type() != VarType::Long)
        return false;
    const int32_t method = calcMethod.ToInt32();
    return method == 0 || method == 1;
}

ValueColumns ColumnsFor(bool hasDefaultAnalysis, bool menuvo)
{
    ValueColumns columns;
    // Without a default to set it against, the column holds simply the value, so the heading
    // changes together with the hiding.
    const bool showDefault = hasDefaultAnalysis && !menuvo;
    columns.defaultHidden = !showDefault;
    columns.overrideHeader = showDefault ? QStringLiteral("Override") : QStringLiteral("Value");
    columns.resultHidden = menuvo;
    return columns;
}

} // namespace OverrideValues
