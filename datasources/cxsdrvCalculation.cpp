// An amount of one data-source food turned into a composition: the food found by
// id or by name, the amount and measure turned into grams, the record's values
// (or a mapped food's, through the registry) scaled to the amount and frequency,
// and the ingredient information of the food. Also the readers of a record's
// measure fields that the calculation and the lookups share.
#include "datasources/cxsdrv.h"

#include "datasources/DataSources.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "values/NutValText.h"

#include <QLocale>
#include <cmath>

namespace {

using namespace CalcFunctions;

// A value's id is also its index in a NutValArray, so this one addresses c.Nutrients() directly.
constexpr int32_t SodiumId = 18;
// Older data sources carry values for ids below this one only.
constexpr int32_t FirstIdMissingFromOlderFiles = 70;
// Longer measure texts also match stored names that begin with them, since
// long measure names were cut short in some published files.
constexpr qsizetype PrefixMatchLength = 45;

// The food id given as text, when it is a number that fits 32 bits.
bool NumericFoodId(const QString &text, int32_t &id)
{
    const Variant value(text);
    if (!value.IsNumeric())
        return false;
    // A numeric text can still be out of range, such as 3000000000. That counts as no id, and
    // CalcAmount then tries the food name.
    try {
        id = value.ToInt32();
        return true;
    } catch (const CxError &) {
        return false;
    }
}

// The comparison is case-sensitive, so the caller must pass the unit in upper case. CalcAmount
// does, and by then has turned every unit but "%" into "G".
int16_t BasisOfMeasure(const QString &measure)
{
    if (measure == QLatin1String("G"))
        return AmountBasis::Grams;
    if (measure == QLatin1String("%"))
        return AmountBasis::Percent;
    return 0;
}

} // namespace

// ---- Record readers

cxsdrv::MeasureFields cxsdrv::measureFields(int16_t position) const
{
    // A position without a record gets the default fields, which is why readers test MeasNames and
    // MeasFactors for null. The pointers lead into the record vectors, so they must not be kept
    // across a load or clear().
    MeasureFields f;
    if (!isPosition(position))
        return f;
    const auto p = static_cast<size_t>(position);
    if (IsOldRecordLayout()) {
        // The size is tested as well as the position because the food count comes from the header,
        // while the vector holds one blank record until PreLoad has read the rest.
        if (p >= oldRecords_.size())
            return f;
        const OldFoodRecord &r = oldRecords_[p];
        f = {r.DefMeas, r.IsLiquid, r.VolumeML, r.VolumeG, r.ServeWt, &r.MeasNames, &r.MeasFactors};
    } else {
        if (p >= records_.size())
            return f;
        const FoodRecord &r = records_[p];
        f = {r.DefMeas, r.IsLiquid, r.VolumeML, r.VolumeG, r.ServeWt, &r.MeasNames, &r.MeasFactors};
    }
    return f;
}

// Null means either the older layout or no such record, and callers must handle both. The pointer
// is writable so that fillFromCurrentRecord can unpack values in place.
FoodRecord *cxsdrv::currentRecord(int16_t position)
{
    if (IsOldRecordLayout() || !isPosition(position) || static_cast<size_t>(position) >= records_.size())
        return nullptr;
    return &records_[static_cast<size_t>(position)];
}

float cxsdrv::ServeWeight(int16_t position) const { return measureFields(position).ServeWt; }

float cxsdrv::VolumeWeight(int16_t position) const { return measureFields(position).VolumeG; }

float cxsdrv::VolumeMillilitres(int16_t position) const { return measureFields(position).VolumeML; }

// The measure position is an index as FindMeasureIndex returns it: names and factors are parallel
// arrays. A missing element or one that is not a number gives Unknown instead of an error.
float cxsdrv::MeasureWeight(int16_t position, int32_t measurePosition) const
{
    const MeasureFields f = measureFields(position);
    if (!f.MeasFactors || !HasElement(*f.MeasFactors, measurePosition))
        return NV::Unknown;
    try {
        return SanitizeNutVal(f.MeasFactors->Array().At(measurePosition).ToSingle());
    } catch (const CxError &) {
        return NV::Unknown;
    }
}

int32_t cxsdrv::FindMeasureIndex(const QString &measure, int16_t position) const
{
    const MeasureFields f = measureFields(position);
    if (!f.MeasNames || !f.MeasNames->IsArray() || f.MeasNames->Array().Dimensions() != 1)
        return -1;
    const VariantArray &names = f.MeasNames->Array();
    // Element 0 is never matched, even when the array's lower bound is 0.
    const int32_t first = std::max(1, names.LBound());
    const int32_t last = names.UBound();
    // The older layout gets one exact pass ignoring case, without trimming the stored names and
    // without the two fallbacks below.
    if (IsOldRecordLayout()) {
        for (int32_t i = first; i <= last; ++i)
            if (TextOf(names.At(i)).compare(measure, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    for (int32_t i = first; i <= last; ++i)
        if (TextOf(names.At(i)).trimmed().compare(measure, Qt::CaseInsensitive) == 0)
            return i;
    // This is a separate pass, so a plain name wins wherever it stands: "CUP" at index 5 is taken
    // before "_CUP" at index 2.
    const QString underscored = QLatin1Char('_') + measure;
    for (int32_t i = first; i <= last; ++i)
        if (TextOf(names.At(i)).trimmed().compare(underscored, Qt::CaseInsensitive) == 0)
            return i;
    // A text of 45 characters stops here with -1; one of 46 may match a longer stored name,
    // provided just one begins with it.
    if (measure.size() > PrefixMatchLength) {
        int32_t hit = -1;
        for (int32_t i = first; i <= last; ++i) {
            if (TextOf(names.At(i)).startsWith(measure, Qt::CaseInsensitive)) {
                if (hit != -1)
                    return -1; // more than one: no telling which was meant
                hit = i;
            }
        }
        return hit;
    }
    return -1;
}

float cxsdrv::AmountFromText(const QString &text)
{
    // The text is read once, as a text variant reads a number it finds numeric.
    const QString trimmed = text.trimmed();
    double d = 0;
    // Both readings are independent of the user's locale, so the same text gives the same amount
    // on every machine.
    bool numeric = ReadPlainDecimal(trimmed, d);
    if (!numeric)
        d = QLocale::c().toDouble(trimmed, &numeric);
    // The C locale reading can yield infinity or NaN from words, hence the finite test. Zero is a
    // valid amount; a negative one becomes Unknown, which CalcAmount reports as error 8.
    if (!numeric || !std::isfinite(d) || d < 0)
        return NV::Unknown;
    try {
        return Variant(d).ToSingle();
    } catch (const CxError &) {
        return NV::Unknown;
    }
}

// ---- Calculation

void cxsdrv::CalcAmount(DataSources &registry, Composition &c, const QString &FoodName, const QString &foodid,
                        const QString &Amount, const QString &measure, const QString & /*MeasureG*/,
                        const QString &Freq, QString &newfoodname, QString &newiid, QString &newmeasureg,
                        int16_t &mapstatus, int16_t &errorcode, bool /*isrecalc*/)
{
    // This must precede the lookups, since loading replaces the indexes they search. If it fails,
    // the data source is left with no foods and the lookups below miss, ending in error 1.
    PreLoad();
    newiid.clear();
    c.SetFoodGroup(QString());
    // 3 stands when the food is found by id under the name given; 1 means it was found by name,
    // and 2 that the id was found but its stored name differs.
    mapstatus = 3;
    errorcode = 0;

    // Missing input gives zeros, whereas input that is present but cannot be resolved gives
    // Unknown values further down.
    if (FoodName.isEmpty() && foodid.isEmpty()) {
        c.SetNutrients2Zero();
        errorcode = 2;
        return;
    }
    if (Amount.isEmpty()) {
        c.SetNutrients2Zero();
        errorcode = 3;
        return;
    }

    NutVal amount = NV::Unknown;
    QString unit;
    // Without a measure the amount text carries its own unit, as in the "100g" that
    // fillFromCurrentRecord passes for a mapped food.
    if (measure.isEmpty()) {
        ParseQuantityText(Amount, amount, unit);
    } else {
        amount = AmountFromText(Amount);
        unit = measure.trimmed();
    }

    int16_t position = 0;
    int32_t number = 0;
    // The id takes precedence. The name is searched only when the id is not a number or is not in
    // this data source.
    const bool foundById = NumericFoodId(foodid, number) && LookupID(number, position);
    if (!foundById) {
        if (FoodName.isEmpty() || !LookupName(FoodName, position)) {
            errorcode = 1;
            newiid.clear();
            newfoodname.clear();
            c.SetNutrients2Unknown();
            return;
        }
        mapstatus = 1;
        newiid = QString::number(FoodIDs(position));
        newfoodname = FoodNames(position);
    } else {
        newfoodname = FoodNames(position);
        // This comparison is exact, unlike LookupName, which folds ASCII case. With a valid id,
        // "apple" for a stored "Apple" gives status 2, and so does an empty name.
        if (newfoodname != FoodName) {
            mapstatus = 2;
            newiid.clear();
        }
    }

    // The amount and unit are judged only after the lookup, so an unknown food is reported first
    // and newfoodname is already filled when these errors return.
    if (IsUnknownNutVal(amount)) {
        c.SetNutrients2Unknown();
        errorcode = 8;
        return;
    }
    if (unit.isEmpty()) {
        c.SetNutrients2Unknown();
        errorcode = 4;
        return;
    }

    unit = unit.toUpper();
    if (unit == QLatin1String("ML")) {
        // Grams per millilitre: with 206 g stored for 200 ml the density is 1.03, so 250 ml become
        // 257.5 g. An unknown density sets error 11 but does not return, so the food's ingredient
        // information is still set.
        const NutVal density = DivNutVal(VolumeWeight(position), VolumeMillilitres(position));
        if (IsUnknownNutVal(density))
            errorcode = 11;
        amount = MultNutVal(amount, density);
        unit = QStringLiteral("G");
    } else if (unit == QLatin1String("SERVE")) {
        amount = MultNutVal(amount, ServeWeight(position));
        unit = QStringLiteral("G");
    } else if (unit != QLatin1String("G") && unit != QLatin1String("%")) {
        const int32_t m = FindMeasureIndex(unit, position);
        if (m == -1) {
            c.SetNutrients2Unknown();
            errorcode = 9;
            return;
        }
        // The factor is the weight of one measure: 2 of a measure weighing 150 g become 300 g.
        amount = MultNutVal(amount, MeasureWeight(position, m));
        unit = QStringLiteral("G");
    }

    const QString frequency = Freq.trimmed();
    const int16_t basis = BasisOfMeasure(unit);
    if (IsOldRecordLayout()) {
        fillFromOldRecord(c, position);
        c.ScaleToAmount(amount, basis, frequency, DaysPerMonth);
        // This has to follow the scaling, because for the older layout it copies the composition's
        // current values into the ingredient list.
        setIngredientInformation(c, position, newfoodname);
    } else {
        const FoodRecord *r = currentRecord(position);
        // Method 3 gives unknown values and 2 gives zeros, neither scaled; a food without a record
        // is treated as 3. Method 0 uses the record's own values, and the rest go through the
        // mapped food.
        const int16_t method = r ? r->CalcMethod : 3;
        if (method == 3) {
            c.SetNutrients2Unknown();
        } else if (method == 2) {
            c.SetNutrients2Zero();
        } else {
            fillFromCurrentRecord(registry, c, position, mapstatus);
            c.ScaleToAmount(amount, basis, frequency, DaysPerMonth);
        }
        setIngredientInformation(c, position, newfoodname);
    }
    newmeasureg.clear();

    if (id() == 8 && FlagNaBrandsOn)
        c.SetNutrient(SodiumId, AddNutVal(c.Nutrients()[SodiumId], NV::Unknown));
}

void cxsdrv::fillFromOldRecord(Composition &c, int16_t position)
{
    ::NutValArray values;
    // Ids from 70 up stay Unknown, as does everything when the position has no record.
    values.fill(NV::Unknown);
    const auto p = static_cast<size_t>(position);
    if (isPosition(position) && p < oldRecords_.size()) {
        const OldFoodRecord &r = oldRecords_[p];
        for (int32_t i = 0; i < FirstIdMissingFromOlderFiles; ++i)
            values[size_t(i)] = r.Nutrients[size_t(i)];
    }
    c.SetNutrients(values);
}

void cxsdrv::fillFromCurrentRecord(DataSources &registry, Composition &c, int16_t position, int16_t &mapstatus)
{
    FoodRecord *r = currentRecord(position);
    if (!r) {
        c.SetNutrients2Unknown();
        return;
    }
    if (r->CalcMethod != 0) {
        // The mapped food's values for 100 g; its other outputs are not this food's.
        QString name, iid, measureg, dsname;
        int16_t error = 0;
        const QString mapto = r->maptoid;
        // The mapped food is calculated for 100 g without a frequency, and the caller then scales
        // the result to the real amount. The nested call shares mapstatus, so it can replace the
        // status found for this food, while its error code is dropped.
        registry.CalcAmount(c, QString(), mapto, QStringLiteral("100g"), QString(), QString(), QString(), name, iid,
                            measureg, mapstatus, error, dsname);
        return;
    }
    // Unpacking changes the stored record itself, so later calculations find it unpacked. It must
    // come before the full array is read below.
    if (IsPackedNutVals(r->Nutrients))
        UnpackNutVals(r->Nutrients);
    const std::vector<float> &stored = r->Nutrients.full;
    ::NutValArray values;
    values.fill(NV::Unknown);
    const size_t n = std::min(stored.size(), NutArraySize);
    for (size_t i = 0; i < n; ++i)
        values[i] = stored[i];
    if (stored.size() != NutArraySize) {
        // Arrays of earlier publishers end short; what they did not yet carry is
        // unknown rather than a stray number.
        const auto last = static_cast<int64_t>(stored.size()) - 1;
        // With 151 stored values, last is 150: ids 71 to 150 are reset here and 70 just below,
        // leaving 0 to 69. Data source 10 keeps 71 and up but still loses 70. With 220 values only
        // id 70 is reset.
        if (last < 200 && id() != 10)
            for (int64_t i = 71; i <= last; ++i)
                values[size_t(i)] = NV::Unknown;
        if (last < 250)
            values[FirstIdMissingFromOlderFiles] = NV::Unknown;
        if (last == 250)
            values[250] = NV::Unknown;
    }
    c.SetNutrients(values);
}

void cxsdrv::setIngredientInformation(Composition &c, int16_t position, const QString &declarationSource)
{
    IList &ilist = *c.IList();
    const MeasureFields f = measureFields(position);
    const FoodRecord *r = currentRecord(position);
    if (!r) {
        const QString declaration = IList::BaseName(declarationSource);
        ilist.SetDeclarationName(declaration);
        ilist.SetIsAdditive(false);
        const ::NutValArray values = c.Nutrients();
        ilist.Add(declaration, QString(), values, values[0]);
    } else {
        QString declaration = TextOf(r->DeclarationName);
        // An absent or blank declaration name falls back to one derived from the food's name.
        if (declaration.isEmpty())
            declaration = IList::BaseName(declarationSource);
        ilist.SetIngredientType(IngredientKind::SimpleIngredient);
        ilist.SetDeclarationName(declaration);
        if (r->IsAdditive.Type() == VarType::Boolean) {
            ilist.SetIngredientType(IngredientKind::Additive);
            ilist.SetIsAdditive(r->IsAdditive.ToBool());
        } else {
            ilist.SetIsAdditive(false);
        }
        const QString listing = TextOf(r->IListStr);
        ilist.SetCompoundIngredientListGE5(listing);
        // This comes after the additive test, so a food with an ingredient listing is typed as a
        // compound even if it was marked an additive.
        if (!listing.isEmpty())
            ilist.SetIngredientType(IngredientKind::CompoundFromOverrides);
        // Only current records supply a group; for the older layout the blank set at the start of
        // CalcAmount remains.
        c.SetFoodGroup(ElementText(r->Info, 5));
    }
    c.SetServeWt(f.ServeWt);
    c.SetDensity(DivNutVal(f.VolumeG, f.VolumeML));
}

// The amount is both input and output: it is overwritten with its weight in grams, before any
// frequency is applied. A caller that needs the original must keep a copy.
void cxsdrv::CalcWeight(float &wt, int32_t foodid, float &amt, const QString &measure, const QString &Freq)
{
    PreLoad();
    QString unit = measure.trimmed();
    const QString frequency = Freq.trimmed();
    // Plain grams are returned as given, without looking up the food, so even an id this data
    // source lacks gets a weight.
    if (unit.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0 && frequency.isEmpty()) {
        wt = amt;
        return;
    }
    // Set before the early returns, so each of them leaves the weight Unknown.
    wt = NV::Unknown;
    int16_t position = 0;
    if (unit.isEmpty() || !LookupID(foodid, position))
        return;
    unit = unit.toUpper();
    if (unit == QLatin1String("ML")) {
        const NutVal density = DivNutVal(VolumeWeight(position), VolumeMillilitres(position));
        if (IsUnknownNutVal(density))
            return;
        amt = MultNutVal(amt, density);
    } else if (unit != QLatin1String("G")) {
        const int32_t m = FindMeasureIndex(unit, position);
        if (m == -1)
            return;
        amt = MultNutVal(amt, MeasureWeight(position, m));
    }
    if (frequency.isEmpty()) {
        wt = amt;
        return;
    }
    if (IsUnknownNutVal(amt) || amt < 0)
        return;
    wt = MultNutVal(amt, FrequencyFactor(frequency, DaysPerMonth));
}

// ---- Tagged values of a record

bool cxsdrv::HasElement(const Variant &array, int32_t index)
{
    // The type is tested before Array() is called. Bounds are inclusive and the lower one need not
    // be 0; arrays of more than one dimension count as having no element.
    if (!array.IsArray())
        return false;
    const VariantArray &a = array.Array();
    return a.Dimensions() == 1 && index >= a.LBound() && index <= a.UBound();
}

QString cxsdrv::ElementText(const Variant &array, int32_t index)
{
    return HasElement(array, index) ? TextOf(array.Array().At(index)) : QString();
}

QString cxsdrv::TextOf(const Variant &value)
{
    // Types without a usable text, and values whose conversion fails, read as empty, so callers
    // need only one test for a missing text.
    switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Object:
    case VarType::Error:
    case VarType::Array:
        return QString();
    default:
        try {
            return value.ToString();
        } catch (const CxError &) {
            return QString();
        }
    }
}
