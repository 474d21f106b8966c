// A data-source food's nutrient values rather than an amount of it: the value as
// stored, per 100 g, per megajoule and per 100 g dry weight; names, ids and the
// hidden flag by position; whether a nutrient has values in the data source (from
// a remembered random sample); the recipe summary and abbreviation; and the two
// forms of a food's values with the conversions between them.
#include "datasources/cxsdrv.h"

#include "datasources/DataSources.h"
#include "datasources/RecipeInfoClass.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace CalcFunctions;

// The value stored under this id is the weight that the food's other values belong to; NutVal3
// divides by it to scale them to 100 g.
constexpr int32_t WeightId = 0;
constexpr int32_t AlcoholId = 6;
constexpr int32_t WaterId = 7;
constexpr int32_t DryWeightId = 1045;
// Records in the old layout answer unknown from this id upwards.
constexpr int32_t ValuesFirstIdMissingFromOlderFiles = 70;
constexpr int32_t StoredIdCount = 300; // ids 0 to 299; slot 300 is never a value
constexpr int32_t MostFoodsSampled = 100;

// The sample's generator, seeded once for the program's life, unless a test
// put its own draw in place.
std::function<int32_t(int32_t)> &SampleDraw()
{
    // Empty until SetSampleDraw fills it, and an empty function tests false, which is how DrawUpTo
    // knows to use its own generator.
    static std::function<int32_t(int32_t)> draw;
    return draw;
}

// Both ends are included, so callers pass the last position and not the count.
int32_t DrawUpTo(int32_t n)
{
    int32_t p = 0;
    if (const auto &draw = SampleDraw()) {
        p = draw(n);
    } else {
        static std::mt19937 generator{std::random_device{}()};
        p = std::uniform_int_distribution<int32_t>(0, n)(generator);
    }
    // Keeps a substituted draw in range too, since the result is used directly as a food position.
    return std::clamp(p, 0, n);
}

} // namespace

// Passing an empty function brings the random generator back.
void cxsdrv::SetSampleDraw(std::function<int32_t(int32_t)> draw) { SampleDraw() = std::move(draw); }

// ---- Stored values

float cxsdrv::StoredNutVal(DataSources &registry, int16_t position, int32_t NutId)
{
    // Old-layout records have no calculation method to follow: the value is read straight from the
    // stored array.
    if (IsOldRecordLayout()) {
        if (NutId >= ValuesFirstIdMissingFromOlderFiles || !isPosition(position)
            || size_t(position) >= oldRecords_.size())
            return NV::Unknown;
        return GetNutVal(oldRecords_[size_t(position)].Nutrients, NutId);
    }
    FoodRecord *r = currentRecord(position);
    if (!r)
        return NV::Unknown;
    // The method decides where the value comes from: 0 reads the food's own values, 2 is a fixed
    // zero, 3 is unknown, and any other number asks the registry for the same nutrient of the food
    // named in maptoid.
    switch (r->CalcMethod) {
    case 0:
        // The first read converts the record in place; later reads index the full array directly.
        // Empty records take this path as well and become all unknown.
        if (IsPackedNutVals(r->Nutrients))
            UnpackNutVals(r->Nutrients);
        return GetNutVal(r->Nutrients.full, NutId);
    case 2:
        return 0;
    case 3:
        return NV::Unknown;
    default:
        return registry.NutVal2(r->maptoid, NutId);
    }
}

float cxsdrv::NutVal2(DataSources &registry, int32_t foodid, int32_t NutId)
{
    PreLoad();
    int16_t position = 0;
    return LookupID(foodid, position) ? StoredNutVal(registry, position, NutId) : NV::Unknown;
}

void cxsdrv::NutVal3(DataSources &registry, int32_t foodid, int32_t NutId, float &n100, float &nmj, float &n100dw,
                     const QString & /*NUnits*/, float &nwtperunit, float &nkjperunit, QString &Qty)
{
    PreLoad();
    int16_t position = 0;
    if (!LookupID(foodid, position)) {
        n100 = nmj = n100dw = nwtperunit = nkjperunit = NV::Unknown;
        Qty.clear();
        return;
    }
    // These nutrients don't grow with the amount of food, so the stored value serves for all three
    // bases.
    if (IsUnscaledNutrient(NutId)) {
        n100 = nmj = n100dw = StoredNutVal(registry, position, NutId);
        return;
    }
    // Factor from the stored weight to 100 g. With a weight of 50, a nutrient of 4, energy of 600
    // and dry weight of 25, the factor is 2, so n100 is 8, energy 1200, nmj 8 × 1000 / 1200 =
    // 6.67, and n100dw 8 × 100 / 50 = 16.
    const NutVal perHundred = DivNutVal(100, StoredNutVal(registry, position, WeightId));
    n100 = MultNutVal(StoredNutVal(registry, position, NutId), perHundred);
    const NutVal energy = MultNutVal(StoredNutVal(registry, position, DefaultEnergyNutrientId), perHundred);
    // Dry weight excludes water and alcohol, so a value per 100 g dry weight has no meaning for
    // these two.
    if (NutId == AlcoholId || NutId == WaterId) {
        n100dw = NV::Unknown;
    } else {
        const NutVal dry = MultNutVal(StoredNutVal(registry, position, DryWeightId), perHundred);
        n100dw = MultNutVal(n100, DivNutVal(100, dry));
    }
    nmj = MultNutVal(n100, DivNutVal(1000, energy));
}

void cxsdrv::NutValArray(DataSources &registry, int32_t foodid, const QVector<int32_t> &nutida, QVector<float> &n100,
                         QVector<float> &nmj, QVector<float> &n100dw, const QString &NUnits, float &nwtperunit,
                         float &nkjperunit, QString &Qty)
{
    const qsizetype n = nutida.size();
    // The arrays only grow. Entries beyond the requested nutrients keep what the caller had in
    // them.
    n100.resize(std::max(n100.size(), n));
    nmj.resize(std::max(nmj.size(), n));
    n100dw.resize(std::max(n100dw.size(), n));
    PreLoad();
    int16_t position = 0;
    // Looked up once here so that an unknown food sets the shared outputs even when no nutrients
    // were asked for.
    if (!LookupID(foodid, position)) {
        for (qsizetype i = 0; i < n; ++i)
            n100[i] = nmj[i] = n100dw[i] = NV::Unknown;
        nwtperunit = nkjperunit = NV::Unknown;
        Qty.clear();
        return;
    }
    for (qsizetype i = 0; i < n; ++i)
        NutVal3(registry, foodid, nutida[i], n100[i], nmj[i], n100dw[i], NUnits, nwtperunit, nkjperunit, Qty);
}

// ---- Positions

QString cxsdrv::FoodNames(int16_t position) const
{
    // The position accessors throw on a bad position, where the lookups by id or name answer with
    // an empty or unknown result. Loops over nameIndex_ therefore test isPosition first.
    if (!isPosition(position) || position >= names_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return names_[position];
}

int32_t cxsdrv::FoodIDs(int16_t position) const
{
    if (!isPosition(position) || size_t(position) >= ids_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return ids_[size_t(position)];
}

bool cxsdrv::IsHidden1(int16_t position) const
{
    if (!isPosition(position) || size_t(position) >= flags_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return flags_[size_t(position)].hidden != 0;
}

// ---- Availability

bool cxsdrv::IsAvailableNutrient(DataSources &registry, int32_t NutId, int16_t threshold)
{
    // A threshold of zero accepts every nutrient, and does so before anything is loaded.
    if (threshold == 0)
        return true;
    PreLoad();
    if (count_ <= 0)
        return false;
    // The threshold is part of the key because the same nutrient can pass a low one and fail a
    // high one. Remembering the answer also keeps it steady, as a fresh random sample could decide
    // otherwise.
    const QString key = QString::number(NutId) + QLatin1Char('-') + QString::number(threshold);
    if (const auto cached = availability_.constFind(key); cached != availability_.constEnd())
        return cached.value();

    const int32_t last = count_ - 1;
    const int32_t most = std::min(last, MostFoodsSampled);
    int32_t drawn = 0;
    int32_t hidden = 0;
    int32_t hits = 0;
    // Draws are made with replacement, so a food can be counted twice. Hidden foods don't enter
    // the sample but do use up a draw, which guarantees an end even if every food is hidden. With
    // 250 foods the loop stops at 100 visible draws or 249 draws in all, whichever comes first.
    while (hidden + drawn < last && drawn < most) {
        const auto p = static_cast<int16_t>(DrawUpTo(last));
        if (IsHidden1(p)) {
            ++hidden;
        } else {
            ++drawn;
            // Any value but exactly unknown counts: a trace is there.
            if (StoredNutVal(registry, p, NutId) != NV::Unknown)
                ++hits;
        }
    }
    // The threshold is a percentage of the visible foods drawn: 5 hits in 100 draws pass a
    // threshold of 5. Testing hits first avoids dividing by zero when nothing was drawn.
    const bool available = hits > 0 && double(hits) / double(drawn) * 100.0 >= double(threshold);
    availability_.insert(key, available);
    return available;
}

std::shared_ptr<NutList> cxsdrv::AvailableNutrients(const Nutrients &nutrients, DataSources &registry,
                                                    int16_t threshold)
{
    PreLoad();
    auto list = std::make_shared<NutList>();
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const auto nutrient = nutrients.items(i);
        // The sampling test comes last because it may read up to a hundred foods; disabled and
        // already listed nutrients never reach it.
        if (nutrient->CanBeEnabled && !list->Exists(nutrient->id)
            && IsAvailableNutrient(registry, nutrient->id, threshold))
            list->Add(nutrient->id);
    }
    return list;
}

// ---- Food ids, recipe summary, abbreviation

int32_t cxsdrv::FoodIdFromText(const QString &text)
{
    // Only the part before the first dash is the id, so "123-4" gives 123. A leading minus leaves
    // nothing to read and gives -1.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    const QString number = (dash < 0 ? text : text.left(dash)).trimmed();
    bool ok = false;
    // The C locale makes the point the decimal sign whatever the user's settings are.
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return -1;
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value); // halves to even
    // The range is tested while the number is still a double, because converting one that doesn't
    // fit an int32_t is undefined.
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(rounded);
}

// The summary is the text in element 4 of Info. It is built only if element 3 holds a usable
// question number as well; otherwise the result is null, which callers must expect.
std::shared_ptr<RecipeInfoClass> cxsdrv::GetRecipeInfo(const QString &foodid)
{
    const FoodRecord *r = currentRecord(findByText(foodid));
    if (!r || !HasElement(r->Info, 4))
        return nullptr;
    // Only arrays that can hold text are accepted.
    const VarType elements = r->Info.Array().ElementType();
    if (elements != VarType::String && elements != VarType::Variant)
        return nullptr;
    const Variant &questions = r->Info.Array().At(3);
    if (questions.Type() == VarType::Empty || !questions.IsNumeric())
        return nullptr;
    const QString text = ElementText(r->Info, 4);
    if (text.isEmpty())
        return nullptr;
    auto info = std::make_shared<RecipeInfoClass>();
    info->Init(text);
    return info;
}

// Known names are matched in full but without regard to case, so "NUTTAB 2006" gives "nu06". Any
// other name is returned unchanged.
QString cxsdrv::Abbrev() const
{
    static const std::pair<const char *, const char *> table[] = {
        {"AUSNUT 2007 Foods", "au07"},
        {"kelmora2009", "km09"},
        {"nuttab 2006", "nu06"},
        {"ausnut (all foods)", "au99"},
    };
    const QString n = name();
    for (const auto &[full, abbreviation] : table)
        if (n.compare(QLatin1String(full), Qt::CaseInsensitive) == 0)
            return QLatin1String(abbreviation);
    return n;
}

// ---- The two forms of a food's values

bool cxsdrv::IsPackedNutVals(const FoodNutrients &values)
{
    // Empty counts as packed, so callers that test this before unpacking also turn a food without
    // values into a full array of unknowns.
    return values.form == FoodNutrients::Form::Empty || values.form == FoodNutrients::Form::Packed;
}

bool cxsdrv::IsNutValArray(const FoodNutrients &values) { return values.form == FoodNutrients::Form::Full; }

void cxsdrv::UnpackNutVals(FoodNutrients &values)
{
    // Makes a repeated call harmless: the full form is left as it is.
    if (values.form == FoodNutrients::Form::Full)
        return;
    std::vector<float> full(::NutArraySize, 0.0f);
    // Every slot starts as unknown and not as zero, so an id without a stored pair isn't mistaken
    // for a measured zero.
    SetNutArrayUnknown(full);
    const size_t pairs = std::min(values.ids.size(), values.values.size());
    for (size_t i = 0; i < pairs; ++i) {
        const int16_t id = values.ids[i];
        // Ids outside 0 to 299 are dropped. If an id occurs twice, the later pair wins.
        if (id >= 0 && id < StoredIdCount)
            full[size_t(id)] = values.values[i];
    }
    // The pairs are cleared only after full has been built from them, so a record never holds both
    // forms.
    values = FoodNutrients{};
    values.form = FoodNutrients::Form::Full;
    values.full = std::move(full);
}

// Keeps only known values, as id and value pairs. Values of 5, unknown and 0 for ids 0 to 2 become
// ids 0 and 2 with values 5 and 0: a zero is kept. Slots from 300 on are not carried over.
void cxsdrv::PackNutVals(FoodNutrients &values)
{
    if (values.form != FoodNutrients::Form::Full)
        return;
    FoodNutrients packed;
    const size_t n = std::min(values.full.size(), size_t(StoredIdCount));
    for (size_t id = 0; id < n; ++id) {
        // Exactly unknown is left out; statuses and partial sums are values.
        if (values.full[id] != NV::Unknown) {
            packed.ids.push_back(static_cast<int16_t>(id));
            packed.values.push_back(values.full[id]);
        }
    }
    // No pairs at all is marked Empty, so Packed means at least one value.
    packed.form = packed.ids.empty() ? FoodNutrients::Form::Empty : FoodNutrients::Form::Packed;
    values = std::move(packed);
}

FoodNutrients cxsdrv::PackComposition(const Composition &c)
{
    const ::NutValArray all = c.Nutrients();
    FoodNutrients packed;
    for (int32_t id = 0; id < StoredIdCount; ++id) {
        // This test is IsUnknownNutVal and not the exact comparison in PackNutVals, so the two
        // need not leave out the same values.
        if (!IsUnknownNutVal(all[size_t(id)])) {
            packed.ids.push_back(static_cast<int16_t>(id));
            packed.values.push_back(all[size_t(id)]);
        }
    }
    packed.form = packed.ids.empty() ? FoodNutrients::Form::Empty : FoodNutrients::Form::Packed;
    return packed;
}

void cxsdrv::UnpackToComposition(const FoodNutrients &values, Composition &c)
{
    // Works on a copy, since unpacking rewrites its argument and the caller's values must stay
    // packed.
    FoodNutrients full = values;
    UnpackNutVals(full);
    ::NutValArray all;
    // Slots from 300 on aren't covered by the copy below and stay unknown.
    all.fill(NV::Unknown);
    const size_t n = std::min(full.full.size(), size_t(StoredIdCount));
    std::copy_n(full.full.begin(), n, all.begin());
    c.SetNutrients(all);
}
