// The nutrient collection: building its tables from loaded definitions, the
// lookups, the derived sets, the enabled-id table, the database defaults, the
// in-memory renaming steps and the developer accessors.
#include "nutrients/model/Nutrients.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "nutrients/model/NutrientChecks.h"
#include "nutrients/model/NutrientDefinitionReader.h"

// Keeps the nutrient definitions of a database in memory and answers questions about them. Init
// has the installed reader fill a dictionary, and LoadFrom checks it and spreads the same shared
// records over a position list, a by-id table and two text indexes, so a change to a record shows
// through each of them. The enabled table, the category set and the default nutrients are computed
// from the record flags at one moment and must be rebuilt when those flags change. The by-id table
// has to be filled first, because the enabled table and the defaults are worked out from it.
NutrientsRef CurrentNutrients;
int32_t DefaultEnergyNutrientId = 111;
int32_t DefaultCHONutrientId = 5;

void MakeCurrentNutrients(NutrientsRef nutrients)
{
    // A null collection ends here with the pointer cleared, and both default ids keep their last
    // values.
    CurrentNutrients = std::move(nutrients);
    if (!CurrentNutrients)
        return;
    // The id is copied, not linked: if the collection later picks another default, this function
    // has to run again. A collection with none of 112, 111 and 1 leaves the earlier id in place.
    if (NutrientRef energy = CurrentNutrients->DefaultEnergyForDB())
        DefaultEnergyNutrientId = energy->id;
    if (NutrientRef cho = CurrentNutrients->DefaultCHOForDB())
        DefaultCHONutrientId = cho->id;
}

namespace {
std::shared_ptr<NutrientDefinitionReader> &installedReader()
{
    // Built on first use, so a reader can be installed during static initialisation of another
    // source file. One reader serves all collections.
    static std::shared_ptr<NutrientDefinitionReader> reader;
    return reader;
}

const QString kSource = QStringLiteral("Nutrients");
} // namespace

Nutrients::Nutrients() : dictionary_(NewNutrientDictionary()), labelNuts_(std::make_shared<NutList>()) {}

Nutrients::~Nutrients() = default;

void Nutrients::SetDefinitionReader(std::shared_ptr<NutrientDefinitionReader> reader)
{
    // Installing null is allowed; the next Init then raises ObjectNotSet.
    installedReader() = std::move(reader);
}

std::shared_ptr<NutrientDefinitionReader> Nutrients::DefinitionReader()
{
    return installedReader();
}

void Nutrients::Init(const QString &nutpath, bool &quickload)
{
    // The definitions always come from the file; there is no quick load.
    quickload = false;
    // The local reference keeps the reader alive until the read ends, even if another one is
    // installed meanwhile.
    std::shared_ptr<NutrientDefinitionReader> reader = installedReader();
    if (!reader)
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("No reader for the nutrient definitions is installed."), kSource);

    // The reader fills fresh containers, so an error it raises leaves the collection's present
    // definitions in place. Only a false return empties the collection.
    NutrientDictionary definitions = NewNutrientDictionary();
    auto labelNuts = std::make_shared<NutList>();
    if (!reader->ReadDefinitions(nutpath, definitions, *labelNuts)) {
        // The user gave up opening the file: a collection without definitions
        // cannot serve a database, so the open is refused with the reason.
        Clear();
        NutrientChecks::ReportAssert(QStringLiteral("NU8723827837"));
        throw CxError(CxErr::PathFileAccessError,
                      QStringLiteral("Cibolux cannot open nutrient data file:\n") + nutpath, kSource);
    }
    LoadFrom(definitions, labelNuts);
}

void Nutrients::LoadFrom(const NutrientDictionary &definitions, NutListRef labelNuts)
{
    // Check everything first, so that a bad definition changes nothing.
    std::vector<bool> seen(NutrientIds::MaxId + 1, false);
    definitions.ForEach([&](const QString &, const NutrientRef &n) {
        if (!n)
            throw CxError(CxErr::ObjectNotSet, {}, kSource);
        // The range test must come before the seen lookup below, which uses the id as an index.
        if (n->id < 0 || n->id > NutrientIds::MaxId)
            throw CxError(CxErr::SubscriptOutOfRange, {}, kSource);
        if (NutrientIds::IsSkipped(n->id))
            throw CxError(CxErr::InvalidProcedureCall,
                          QStringLiteral("Nutrient ids 500 to 999 are not loaded (id %1).").arg(n->id), kSource);
        // Keys are unique, but two different keys could carry records with the same id, and the
        // by-id table has one slot for each.
        if (seen[size_t(n->id)])
            throw CxError(CxErr::DuplicateKey, {}, kSource);
        seen[size_t(n->id)] = true;
    });

    // An empty dictionary is reported but still loaded. Ids 0 to 5000 then have empty slots, so
    // Item2 returns null for them instead of raising.
    if (definitions.Count() == 0)
        NutrientChecks::ReportAssert(QStringLiteral("NU8723827837"));

    dictionary_ = definitions;
    positions_.clear();
    positions_.reserve(size_t(definitions.Count()));
    // This order is what items() counts by, what the derived lists follow and what decides which
    // duplicate wins in the indexes below.
    definitions.ForEach([&](const QString &, const NutrientRef &n) { positions_.push_back(n); });

    byId_.assign(NutrientIds::MaxId + 1, nullptr);
    for (const NutrientRef &n : positions_)
        byId_[size_t(n->id)] = n;

    usdaIndex_.clear();
    nuttabIndex_.clear();
    for (const NutrientRef &n : positions_) {
        // The first definition of a number or id wins.
        if (n->USDANutrientNumber != -1) {
            // The key must be the same decimal text that NutrienFromUSDANutrientNumber builds, so
            // number 203 is filed under "203". The value -1 means no number and is never filed.
            const QString key = QString::number(n->USDANutrientNumber);
            if (!usdaIndex_.contains(key))
                usdaIndex_.insert(key, n);
        }
        if (!n->NuttabID.isEmpty() && !nuttabIndex_.contains(n->NuttabID))
            nuttabIndex_.insert(n->NuttabID, n);
    }

    labelNuts_ = labelNuts ? std::move(labelNuts) : std::make_shared<NutList>();
    // The set may come from the previous definitions; the next IsEnabledForGroup call builds it
    // anew.
    categorySet_.reset();
    // Both steps read byId_, so they must follow the loop that fills it.
    BuildEnabledTable();
    SetDefaultEnergyAndCHOForDB();
}

void Nutrients::Clear()
{
    // The label list is left as it is, so LabelNuts() still has a list to return.
    dictionary_ = NewNutrientDictionary();
    positions_.clear();
    // One empty slot remains: Item2(0) reports an assertion and returns null, while Item2(1)
    // raises.
    byId_.assign(1, nullptr);
    usdaIndex_.clear();
    nuttabIndex_.clear();
    categorySet_.reset();
    enabled_.fill(false);
    maxEnabledNutrientId_ = 0;
    presenceIds_.clear();
    defaultEnergy_.reset();
    defaultCHO_.reset();
}

// ---- Lookups

bool Nutrients::Exists2(int32_t id) const
{
    // The sign is tested before the cast, which would turn a negative id into a huge index. Before
    // the first load the table has no slots, so no id exists.
    if (id < 0 || size_t(id) >= byId_.size())
        return false;
    return byId_[size_t(id)] != nullptr;
}

NutrientRef Nutrients::Item2(int32_t id) const
{
    if (id < 0 || size_t(id) >= byId_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    NutrientRef n = byId_[size_t(id)];
    // A miss counts as a failed check, so code that merely wants to know whether an id is defined
    // should ask Exists2.
    if (!n)
        NutrientChecks::ReportAssert(QStringLiteral("NU8237873"));
    return n;
}

bool Nutrients::Exists(const QString &id) const
{
    if (!DebugMod::DeveloperMode)
        return Exists2(Variant(id).ToInt32());
    // Developer runs answer from the dictionary and check the by-id table agrees.
    const bool found = id != QStringLiteral("-1") && dictionary_.Contains(id);
    // The dictionary wants the exact key, while the table takes whatever number the text converts
    // to. A text that converts to a defined id without being its key fails this check, and the
    // answer is then false.
    if (found != Exists2(Variant(id).ToInt32()))
        NutrientChecks::ReportAssert(QStringLiteral("NU827387"));
    return found;
}

NutrientRef Nutrients::Item(const QString &id) const
{
    if (!DebugMod::DeveloperMode)
        return Item2(Variant(id).ToInt32());
    NutrientRef n = dictionary_.Item(id);
    NutrientRef byId = Item2(Variant(id).ToInt32());
    if (!byId || byId->id != n->id)
        NutrientChecks::ReportAssert(QStringLiteral("NU9829812"));
    return n;
}

NutrientRef Nutrients::items(int16_t position) const
{
    if (position < 0 || size_t(position) >= positions_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return positions_[size_t(position)];
}

int16_t Nutrients::count() const
{
    if (DebugMod::DeveloperMode && size_t(dictionary_.Count()) != positions_.size())
        NutrientChecks::ReportAssert(QStringLiteral("NU98998"));
    // The cast cannot overflow: 5001 possible ids less the 500 skipped ones leave at most 4501
    // definitions.
    return int16_t(positions_.size());
}

NutrientRef Nutrients::NutrienFromUSDANutrientNumber(int16_t number) const
{
    // QHash::value gives a null reference for a missing key, so -1 finds nothing.
    return usdaIndex_.value(QString::number(number));
}

NutrientRef Nutrients::NutrienFromNuttabID(const QString &nuttabId) const
{
    return nuttabIndex_.value(nuttabId);
}

// ---- Sets

NutListRef Nutrients::MandatoryNutrients() const
{
    auto list = std::make_shared<NutList>();
    // The test is CanBeEnabled, not IsEnabledForDB, so a mandatory nutrient switched off in this
    // database is still listed.
    for (const NutrientRef &n : positions_)
        if (n->IsMandatoryNutrient && n->CanBeEnabled)
            list->Add(n->id);
    return list;
}

NutListRef Nutrients::Allergens() const
{
    auto list = std::make_shared<NutList>();
    for (const NutrientRef &n : positions_)
        if (n->IsAllergen && n->CanBeEnabled)
            list->Add(n->id);
    return list;
}

NutListRef Nutrients::SugarAlcohols() const
{
    // The single sugar alcohols; 121, their total, is not one of them.
    return std::make_shared<NutList>(NutList{122, 123, 124, 125, 126, 127, 128, 129, 250});
}

NutListRef Nutrients::RecommendedForLabelling() const
{
    // MandatoryNutrients returns a new list, so adding to it here affects no other caller.
    auto list = MandatoryNutrients();
    // An id already present keeps its earlier place. The fixed ids below are added without asking
    // whether they are defined, so a caller must be ready for ids that have no record.
    auto addMissing = [&](int32_t id) {
        if (!list->Exists(id))
            list->Add(id);
    };
    // The named reference keeps the list alive for the whole loop.
    const NutListRef allergens = Allergens();
    for (int32_t id : allergens->Ids())
        addMissing(id);
    // Weight, water and dietary fibre.
    for (int32_t id : {0, 7, 26})
        addMissing(id);
    const NutListRef sugarAlcohols = SugarAlcohols();
    for (int32_t id : sugarAlcohols->Ids())
        addMissing(id);
    // Oligosaccharides, maltodextrins, polydextrose, glycogen, inulin, cost, cocoa
    // solids, milk fat, organic acids, mono- and polyunsaturated fat, trans fat.
    for (int32_t id : {115, 120, 135, 152, 119, 190, 191, 192, 150, 9, 10, 107})
        addMissing(id);
    return list;
}

void Nutrients::SetLabelNuts(NutListRef labelNuts)
{
    labelNuts_ = labelNuts ? std::move(labelNuts) : std::make_shared<NutList>();
}

// ---- Categories

bool Nutrients::IsEnabledForGroup(const QString &categoryName) const
{
    // An empty set still counts as built, because the optional then holds a value. Changing a
    // flag, as SetIsEnabledForEdit does, does not drop the set; call ResetCategorySet afterwards.
    if (!categorySet_) {
        QSet<QString> names;
        for (const NutrientRef &n : positions_)
            if (n->IsEnabledForDB && n->IsEnabledForEdit)
                names.insert(n->CategoryName);
        categorySet_ = std::move(names);
    }
    return categorySet_->contains(categoryName);
}

bool Nutrients::IsNutrientGroupEnabled(const QString &categoryName) const
{
    // No enabled flag is read here, and nothing is cached, so the answer follows the records as
    // they stand.
    for (const NutrientRef &n : positions_)
        if (n->CategoryName.compare(categoryName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Nutrients::ResetCategorySet()
{
    categorySet_.reset();
}

// ---- Enabled stored ids

void Nutrients::BuildEnabledTable()
{
    enabled_.fill(false);
    maxEnabledNutrientId_ = 0;
    for (int32_t i = 0; i < NutrientIds::StoredCount; ++i) {
        if (!Exists2(i))
            continue;
        const Nutrient &n = *byId_[size_t(i)];
        // Assigned carbohydrate and its glycaemic load are always computed.
        enabled_[size_t(i)] = n.IsEnabledForDB || i == 159 || i == 160;
        // The forced ids do not raise the maximum. If 111 is the highest id enabled for the
        // database and 160 is defined but not enabled, entry 160 is true and the maximum stays
        // 111.
        if (n.IsEnabledForDB && i > maxEnabledNutrientId_)
            maxEnabledNutrientId_ = i;
    }
    // The weight counts in every database.
    enabled_[0] = true;
    presenceIds_.clear();
    // Starts at 1 because entry 0 is true even when id 0 has no record, and reading its DataType
    // would then follow a null reference. Other true entries passed Exists2 above.
    for (int32_t i = 1; i < NutrientIds::StoredCount; ++i)
        if (enabled_[size_t(i)] && byId_[size_t(i)]->DataType == NutrientDataType::AllergenPresence)
            presenceIds_.push_back(i);
}

bool Nutrients::IsEnabledNutrient(int32_t id) const
{
    if (id < 0)
        return false;
    if (id >= NutrientIds::StoredCount)
        throw CxError(CxErr::SubscriptOutOfRange);
    return enabled_[size_t(id)];
}

// ---- Ratios and defaults

bool Nutrients::IsEnergyRatios() const
{
    for (const NutrientRef &n : positions_)
        if (n->IsEnergyRatio && n->IsEnabledForView && n->IsEnabledForDB)
            return true;
    return false;
}

bool Nutrients::IsPMSRatios() const
{
    for (const NutrientRef &n : positions_)
        if (n->IsPMSFatRatio && n->IsEnabledForView && n->IsEnabledForDB)
            return true;
    return false;
}

void Nutrients::SetDefaultEnergyAndCHOForDB()
{
    // Returns null quietly for an undefined id, where Item2 would report an assertion.
    auto slot = [&](int32_t id) { return Exists2(id) ? byId_[size_t(id)] : NutrientRef(); };
    auto enabled = [&](int32_t id) {
        NutrientRef n = slot(id);
        return n && n->IsEnabledForDB;
    };
    // Undefined candidates are passed over rather than chosen as nothing.
    defaultEnergy_.reset();
    // The order is the preference: with 112 disabled and both 111 and 1 enabled, 111 is chosen.
    for (int32_t id : {112, 111, 1})
        if (enabled(id)) {
            defaultEnergy_ = slot(id);
            break;
        }
    // With none enabled, the first one defined is taken whatever its flag, and here 111 comes
    // before 112. If none is defined, the default stays null.
    if (!defaultEnergy_)
        for (int32_t id : {111, 112, 1})
            if ((defaultEnergy_ = slot(id)))
                break;

    // 5 is taken without looking at its flag. If it is undefined, 110 is used although it is not
    // enabled.
    defaultCHO_ = enabled(110) ? slot(110) : slot(5);
    if (!defaultCHO_)
        defaultCHO_ = slot(110);
}

// ---- Per-database naming steps

void Nutrients::renameNutrient(int32_t id, const QString &name)
{
    if (!Exists2(id)) {
        NutrientChecks::ReportAssert(QStringLiteral("NU9848984-") + QString::number(id));
        return;
    }
    // The record is shared, so the new names appear in every lookup. With units "kJ", the name
    // "Energy" gives the full name "Energy (kJ)"; LabelName is not touched.
    Nutrient &n = *byId_[size_t(id)];
    n.Name = name;
    n.ShortName = name;
    n.Abbreviation = name;
    n.AltDisplayName = name;
    // The parentheses stay even without a unit.
    n.FullName = name + QStringLiteral(" (") + n.Units + QStringLiteral(")");
}

void Nutrients::ApplyEnergyAndCarbohydrateNames()
{
    // Each bit stands for one kind, and a stored id shares its bit with its calculated partner.
    // With 111 and 1069 in use the mask is 2, a single kind; with 111 and 112 it is 6, and the
    // names stay distinct.
    int energyMask = 0;
    int carbohydrateMask = 0;
    for (const NutrientRef &n : positions_) {
        if (!((n->IsEnabledForView || n->IsEnabledForEdit) && n->IsEnabledForDB))
            continue;
        switch (n->id) {
        case 1: case 1068: energyMask |= 1; break;
        case 111: case 1069: energyMask |= 2; break;
        case 112: case 1067: energyMask |= 4; break;
        case 5: carbohydrateMask |= 1; break;
        case 110: carbohydrateMask |= 2; break;
        case 68: carbohydrateMask |= 4; break;
        default: break;
        }
    }
    // A mask of 0, with no kind in use, is not single either, so nothing is renamed.
    auto single = [](int mask) { return mask == 1 || mask == 2 || mask == 4; };
    // All six are renamed, in use or not; each undefined one is reported by renameNutrient and
    // passed over.
    if (single(energyMask))
        for (int32_t id : {1, 1068, 111, 1069, 112, 1067})
            renameNutrient(id, QStringLiteral("Energy"));
    if (single(carbohydrateMask))
        for (int32_t id : {5, 110, 68})
            renameNutrient(id, QStringLiteral("Carbohydrate"));
}

void Nutrients::ApplyMenuvoLabelPanel()
{
    // Goes through Exists2 so that an undefined 112 or 110 counts as not in use without an
    // assertion. The Item2 calls below do report a missing record.
    auto inUse = [&](int32_t id) { return Exists2(id) && byId_[size_t(id)]->IsEnabledForDB; };
    if (!inUse(112))
        if (NutrientRef energy = Item2(111)) {
            energy->IsMandatoryNutrient = true;
            energy->LabelName = QStringLiteral("Energy");
        }
    if (!inUse(110)) {
        NutrientRef carbohydrate = Item2(5);
        NutrientRef sugars = Item2(27);
        if (carbohydrate) {
            carbohydrate->IsMandatoryNutrient = true;
            carbohydrate->LabelName = QStringLiteral("Carbohydrate");
            // Puts carbohydrate directly ahead of sugars: if sugars has order 6, carbohydrate gets
            // 5.
            if (sugars)
                carbohydrate->LabelDisplayOrder = sugars->LabelDisplayOrder - 1;
        }
    }
    if (NutrientRef sugars = Item2(27))
        sugars->LabelParentNutID = 5;
    // A new list replaces the old one instead of editing it, so code still holding the earlier
    // shared list sees no change.
    labelNuts_ = std::make_shared<NutList>(NutList{111, 3, 4, 8, 5, 27, 18});
}

// ---- Developer facilities

void Nutrients::AssertIsSame(const Nutrients &other) const
{
    for (const NutrientRef &n : positions_) {
        // Ids held by one side only are passed over, so walking this collection alone covers every
        // common id. The test also guards the direct index below.
        if (!other.Exists2(n->id))
            continue;
        const NutrientRef &theirs = other.byId_[size_t(n->id)];
        if (!n->IsEqual(*theirs))
            n->AssertIsSame(*theirs);
    }
}

NutrientRef Nutrients::byKey(const Variant &key) const
{
    QString text;
    // Only text and 16-bit numbers are accepted; a 32-bit number is refused even when its value is
    // a valid id.
    if (key.Type() == VarType::String) {
        text = key.ToString();
    } else if (key.Type() == VarType::Integer) {
        // Definitions are kept under text keys: a numeric key means its text.
        text = QString::number(key.ToInt16());
    } else {
        NutrientChecks::ReportAssert(QStringLiteral("NU8787-") + QString::number(key.VarTypeCode()));
        throw CxError(CxErr::TypeMismatch);
    }
    // The text must match the stored key exactly, since no number conversion takes place here.
    return dictionary_.Item(text);
}

int32_t Nutrients::id(const Variant &key) const { return byKey(key)->id; }
// Changes the field in the record only. After Setid("7", 8) the record is still found under key
// "7" and in slot 7, until the next LoadFrom.
void Nutrients::Setid(const Variant &key, int32_t value) { byKey(key)->id = value; }
QString Nutrients::Name(const Variant &key) const { return byKey(key)->Name; }
// FullName is stored separately and does not follow; set it as well if it should match.
void Nutrients::SetName(const Variant &key, const QString &value) { byKey(key)->Name = value; }
QString Nutrients::Units(const Variant &key) const { return byKey(key)->Units; }
void Nutrients::SetUnits(const Variant &key, const QString &value) { byKey(key)->Units = value; }
QString Nutrients::ShortName(const Variant &key) const { return byKey(key)->ShortName; }
void Nutrients::SetShortName(const Variant &key, const QString &value) { byKey(key)->ShortName = value; }
QString Nutrients::FullName(const Variant &key) const { return byKey(key)->FullName; }
void Nutrients::SetFullName(const Variant &key, const QString &value) { byKey(key)->FullName = value; }
QString Nutrients::Abbreviation(const Variant &key) const { return byKey(key)->Abbreviation; }
void Nutrients::SetAbbreviation(const Variant &key, const QString &value) { byKey(key)->Abbreviation = value; }
float Nutrients::DisplayOrder(const Variant &key) const { return byKey(key)->DisplayOrder; }
void Nutrients::SetDisplayOrder(const Variant &key, float value) { byKey(key)->DisplayOrder = value; }

bool Nutrients::IsEnabledForView(const Variant &key) const
{
    const NutrientRef n = byKey(key);
    // The getter joins two flags but the setter writes one, so a value set to true still reads
    // false while the nutrient is not enabled for the database.
    return n->IsEnabledForDB && n->IsEnabledForView;
}
void Nutrients::SetIsEnabledForView(const Variant &key, bool value) { byKey(key)->IsEnabledForView = value; }

bool Nutrients::IsEnabledForEdit(const Variant &key) const
{
    const NutrientRef n = byKey(key);
    return n->IsEnabledForDB && n->IsEnabledForEdit;
}
// Writes the record's own flag only; a category set already built keeps its earlier answer.
void Nutrients::SetIsEnabledForEdit(const Variant &key, bool value) { byKey(key)->IsEnabledForEdit = value; }
bool Nutrients::CanSetAsGoal(const Variant &key) const { return byKey(key)->CanSetAsGoal; }
void Nutrients::SetCanSetAsGoal(const Variant &key, bool value) { byKey(key)->CanSetAsGoal = value; }
int16_t Nutrients::DecimalPlaces(const Variant &key) const { return byKey(key)->DecimalPlaces; }
void Nutrients::SetDecimalPlaces(const Variant &key, int16_t value) { byKey(key)->DecimalPlaces = value; }
