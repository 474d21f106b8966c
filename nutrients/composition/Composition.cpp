// The composition record: construction, value access and views, descriptive
// fields, derivation codes and messages, and the contribution-list queries.
#include "nutrients/composition/Composition.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "nutrients/composition/BlockCache.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"
#include "nutrients/model/Nutrients.h"

#include <bit>

using namespace CalcFunctions;

namespace {

// The values of a new composition: every stored id unknown, slot 300 zero.
const std::shared_ptr<NutValArray> &UnknownValues()
{
    // This one array serves every composition in the unknown state and must not be written to. The
    // static pointer is itself an owner, so a composition that holds the array sees a use count of
    // at least 2, and ownValues copies it before the first change.
    static const std::shared_ptr<NutValArray> unknown = [] {
        auto a = std::make_shared<NutValArray>();
        a->fill(NV::Unknown);
        (*a)[NutArrayUpperBound] = 0;
        return a;
    }();
    return unknown;
}

std::shared_ptr<NutValArray> copyOf(const NutValArray &values)
{
    return std::allocate_shared<NutValArray>(CachedAllocator<NutValArray>(), values);
}

} // namespace

Composition::Composition()
{
    // Both arrays always span 0 to 300, also while an error report is under way.
    Init();
}

Composition::~Composition() = default;

void Composition::DerivationArrayDelete::operator()(DerivationArray *codes) const
{
    // The array was built with placement new in a block taken from the cache, so its destructor is
    // run by hand and the block goes back to the cache of the same size. A plain delete would hand
    // the block to the wrong allocator.
    codes->~DerivationArray();
    BlockCache<sizeof(DerivationArray)>::Give(codes);
}

Composition::DerivationArrayRef Composition::newDerivations()
{
    // The empty braces zero all the codes, so whatever a reused block held before does not show
    // through as derivation codes.
    return DerivationArrayRef(new (BlockCache<sizeof(DerivationArray)>::Take()) DerivationArray{});
}

Composition::DerivationArrayRef Composition::newDerivations(const DerivationArray &codes)
{
    return DerivationArrayRef(new (BlockCache<sizeof(DerivationArray)>::Take()) DerivationArray(codes));
}

// ---- Values

NutVal Composition::Nutrient(int32_t id) const { return GetNutVal(values(), id); }

// Changes to the values go through here. What this composition owes is built first, because that
// build belongs to its state before the change; then a shared array is copied, so that the other
// holders keep their values. Do not keep the returned reference: the array may be shared again
// later, and a late write would then change several compositions.
NutValArray &Composition::ownValues()
{
    if (owes_)
        payOwed();
    if (values_.use_count() > 1)
        values_ = copyOf(*values_);
    return *values_;
}

void Composition::shareValuesOf(const Composition &other)
{
    // A reader of either side holds a reference to that side's array. If this side was handed out,
    // the values are written into the array in place; if the other was, its array must not gain a
    // second owner, or its next change would move it to a new array and leave its reader behind.
    // The branch that shares does not settle owed lists, so a caller with lists owed does that
    // beforehand, as CopyCalculated does.
    if (valuesHandedOut_ || other.valuesHandedOut_)
        ownValues() = other.values();
    else
        values_ = other.values_;
}

const NutValArray &Composition::Values() const
{
    if (!valuesHandedOut_) {
        // Unsharing comes before handing out. With one owner left, ownValues later writes in place
        // and the reader's reference follows the changes.
        if (values_.use_count() > 1)
            values_ = copyOf(*values_);
        valuesHandedOut_ = true;
    }
    return *values_;
}

void Composition::SetNutrient(int32_t id, NutVal value)
{
    // Slot 300 is accepted along with the stored ids 0 to 299. Calculated ids, from 1000 up, are
    // computed on request and have no slot, so setting one stores nothing.
    if (id >= 0 && id <= NutArrayUpperBound) {
        ownValues()[size_t(id)] = value;
        return;
    }
    if (!DebugMod::DeveloperMode)
        WER::ReportAssert(false, QStringLiteral("CO3232323"));
}

NutVal Composition::NutrientVal(int32_t id, NutVal amount, int16_t basis) const
{
    NutVal v;
    GetNutValForAmount(values(), id, v, amount, basis, nullptr, 0);
    return v;
}

void Composition::GetNutrient(int32_t id, NutVal &value, ::NutList *tracking) const
{
    // 100 per cent of the composition is its own unscaled value, so this differs from Nutrient by
    // the tracking list it can fill.
    GetNutValForAmount(values(), id, value, 100, AmountBasis::Percent, tracking, 0);
}

NutVal Composition::NutrientPer100G(int32_t id) const { return NutrientVal(id, 100, AmountBasis::Grams); }

NutVal Composition::NutrientPer1MJ(int32_t id, int32_t energyId) const
{
    NutVal v;
    GetNutValForAmount(values(), id, v, 1000, AmountBasis::PerEnergy, nullptr, energyId);
    return v;
}

NutVal Composition::NutrientPer100ML(int32_t id) const
{
    // The volume becomes a weight first: with a density of 1.5, 100 mL are taken as 150 g.
    // MultNutVal is used rather than a plain product because the density may be the encoded
    // unknown, as it is after Init.
    return NutrientVal(id, MultNutVal(100, density_), AmountBasis::Grams);
}

NutVal Composition::NutrientPerServe(int32_t id) const { return NutrientVal(id, serveWt_, AmountBasis::Grams); }

void Composition::SetNutrients(std::span<const NutVal> values) { CopyNutArray(ownValues(), values); }

void Composition::xNutrientsArray(Variant &value) const
{
    // Both bounds are included, which makes 301 elements. The values go out as encoded, so the
    // receiver must know the codes for unknown and the like.
    VariantArray a(VarType::Single, 0, NutArrayUpperBound);
    for (int32_t i = 0; i <= NutArrayUpperBound; ++i)
        a.Set(i, Variant(values()[size_t(i)]));
    value = Variant(std::move(a));
}

// ---- Lifecycle

void Composition::Init()
{
    sources_.reset();
    messages_.reset();
    errorTexts_.reset();
    warningTexts_.reset();
    SetNutrients2Unknown();
    moistureCorrection_ = NV::Unknown;
    foodGroup_.clear();
    // Adds that still wait are built into the old lists now. Left waiting, they would later fill
    // the new, empty lists with ingredients from before the reset.
    prepareLists();
    // Whoever else holds the old lists sees them emptied.
    if (ilist_)
        ilist_->Reset();
    if (xlist_)
        xlist_->Reset();
    if (xlist2_)
        xlist2_->Reset();
    ilist_ = std::make_shared<::IList>();
    xlist_ = std::make_shared<::XList>();
    // Both names mean the same list until ResetXList gives xlist_ a new one.
    xlist2_ = xlist_;
    density_ = NV::Unknown;
    serveWt_ = NV::Unknown;
    numdays_ = 1;
}

void Composition::SetNutrients2Unknown()
{
    // Slot 300 keeps what it holds: the shared unknown values serve when it is zero.
    if (!valuesHandedOut_ && (!values_ || std::bit_cast<uint32_t>(values()[NutArrayUpperBound]) == 0))
        values_ = UnknownValues();
    else
        std::fill_n(ownValues().begin(), NutrientIds::StoredCount, NV::Unknown);
    if (derivations_)
        std::fill_n(derivations_->begin(), NutrientIds::StoredCount, DerivationCode::None);
    // Messages, lists, days, density and serve weight survive this call; Init resets those as
    // well.
    sources_.reset();
    errorTexts_.reset();
    warningTexts_.reset();
}

CompositionRef Composition::Duplicate() const
{
    auto copy = std::make_shared<Composition>();
    copy->shareValuesOf(*this);
    if (derivations_)
        copy->derivations_ = newDerivations(*derivations_);
    copy->sources_ = sources_;
    copy->messages_ = messages_;
    copy->errorTexts_ = errorTexts_;
    copy->warningTexts_ = warningTexts_;
    copy->foodid_ = foodid_;
    copy->label_ = label_;
    copy->doctype_ = doctype_;
    copy->qty_ = qty_;
    copy->rawWt_ = rawWt_;
    copy->numdays_ = numdays_;
    copy->sourceName_ = sourceName_;
    copy->moistureCorrection_ = moistureCorrection_;
    copy->density_ = density_;
    copy->serveWt_ = serveWt_;
    copy->foodGroup_ = foodGroup_;
    // Waiting adds must be in the ingredient list before it is duplicated, because the copy takes
    // over no waiting steps and would lack those ingredients.
    prepareLists();
    copy->ilist_ = ilist_->Duplicate();
    return copy;
}

void Composition::CopyCalculated(const Composition &source)
{
    if (&source == this)
        return;
    // This side's waiting steps and debts are settled before its values and lists are replaced;
    // otherwise old steps would later be built into the new lists. The source's lists must be
    // complete before they are copied.
    prepareLists();
    source.prepareLists();
    // Whoever holds the old lists keeps them as they were: new ones are made.
    shareValuesOf(source);
    if (source.derivations_)
        derivations_ = newDerivations(*source.derivations_);
    else
        derivations_.reset();
    sources_ = source.sources_;
    messages_ = source.messages_;
    errorTexts_ = source.errorTexts_;
    warningTexts_ = source.warningTexts_;
    doctype_ = source.doctype_;
    numdays_ = source.numdays_;
    moistureCorrection_ = source.moistureCorrection_;
    density_ = source.density_;
    serveWt_ = source.serveWt_;
    foodGroup_ = source.foodGroup_;
    ilist_ = source.ilist_->Duplicate();
    xlist_ = std::make_shared<::XList>(*source.xlist_);
    // Keeps the relation between the two lists: one shared list stays one list, and two separate
    // lists stay separate.
    xlist2_ = source.xlist2_ == source.xlist_ ? xlist_ : std::make_shared<::XList>(*source.xlist2_);
}

void Composition::Setnumdays(float days)
{
    numdays_ = days;
    // The report does not stop the call. With 7 days, numdays_ becomes 7, the assertion is
    // reported and the values are still divided by 7. A second call divides the already divided
    // values again.
    WER::ReportAssert(days == 1, QStringLiteral("COMP83747"));
    Div(days);
}

// ---- Lists

void Composition::ResetXList()
{
    prepareLists();
    // Only xlist_ is replaced. xlist2_ keeps the earlier contributions, so IsFoodInCalcList still
    // finds them.
    xlist_ = std::make_shared<::XList>();
}

// One step that waits for the lists: an add (a source) or work on the
// ingredients.
struct Composition::ListsToBuild {
    struct Step {
        // A null source marks a step that runs work instead of an add; merge then has no meaning.
        CompositionRef source;
        bool merge = true;
        std::function<void(::IList &)> work;
    };
    // What the lists were to be made under: the switches that say which lists
    // are filled and the nutrients whose values scale and add.
    struct Setting {
        // The defaults read the globals at the moment of construction, so Setting{} is a snapshot
        // of what is in force now, and comparing with it tells whether anything changed since the
        // steps were queued.
        NutrientsRef nutrients = CurrentNutrients;
        bool ingredients = GenISDataOn;
        bool contributions = GenAnalyserDataOn;
        bool treeOpen = IngredientTreeOpen;
        bool operator==(const Setting &) const = default;
    };
    // Puts a setting in place for a build and the one before back after it.
    class InPlace {
    public:
        explicit InPlace(const Setting &setting)
        {
            // before_ has already captured the old globals here, since members are initialised
            // before the constructor body runs.
            CurrentNutrients = setting.nutrients;
            GenISDataOn = setting.ingredients;
            GenAnalyserDataOn = setting.contributions;
            IngredientTreeOpen = setting.treeOpen;
        }
        // Being a destructor, this also restores the globals when a step throws during the build.
        ~InPlace()
        {
            CurrentNutrients = before_.nutrients;
            GenISDataOn = before_.ingredients;
            GenAnalyserDataOn = before_.contributions;
            IngredientTreeOpen = before_.treeOpen;
        }
        InPlace(const InPlace &) = delete;
        InPlace &operator=(const InPlace &) = delete;

    private:
        Setting before_;
    };
    Setting setting;
    std::vector<Step> steps;
};

// Defined here because ListsToBuild is incomplete in the header, where unique_ptr could not delete
// it.
void Composition::ListsToBuildDelete::operator()(ListsToBuild *steps) const { delete steps; }

void Composition::AddBuildingListsLater(const CompositionRef &target, const CompositionRef &source, bool merge)
{
    if (!target || !source)
        return;
    // A self-add is done at once. A waiting step holds its source, so a composition queued on
    // itself would keep itself alive and owe itself a build.
    if (source == target) {
        target->Add(source, merge);
        return;
    }
    WER::ReportAssert(source->doctype_ >= 0 && source->doctype_ <= 4, QStringLiteral("COMP98729838"));
    // A source still owed to another composition has that done first, as
    // adds made at once would have done it in turn.
    if (source->owes_ && source->owedTo_.lock() != target)
        source->payOwed();
    // Settled before the call below, where ownValues and values are evaluated in no fixed order;
    // both references are then taken after any build has run.
    if (target->owes_)
        target->payOwed();
    AddValueArray(target->ownValues(), source->values());
    // Adds that waited under another setting are built under theirs first.
    if (target->toBuild_ && !(target->toBuild_->setting == ListsToBuild::Setting{}))
        target->buildLists();
    // A new batch records the setting in force now, and later adds join it while that setting is
    // unchanged.
    if (!target->toBuild_)
        target->toBuild_.reset(new ListsToBuild);
    target->toBuild_->steps.push_back(ListsToBuild::Step{source, merge, {}});
    // The step owns the source, while the source refers back only weakly, so the two form no
    // ownership cycle. If the target goes away first, the debt lapses in payOwed.
    source->owedTo_ = target;
    source->owes_ = true;
}

void Composition::WorkOnIngredientsLater(std::function<void(::IList &)> work)
{
    if (owes_)
        payOwed();
    if (toBuild_ && !(toBuild_->setting == ListsToBuild::Setting{}))
        buildLists();
    // With no add waiting, the list is already complete and the work can run at once.
    if (!toBuild_) {
        work(*ilist_);
        return;
    }
    // The work takes its place behind the adds queued so far, so it sees their ingredients and not
    // those of later adds. Whatever the function captures must stay valid until the lists are
    // built.
    toBuild_->steps.push_back(ListsToBuild::Step{nullptr, true, std::move(work)});
}

void Composition::payOwed() const
{
    // Cleared before the build, so that reading this composition's lists during it does not come
    // back here. The local reference keeps the target alive until its build is done.
    owes_ = false;
    const CompositionRef to = owedTo_.lock();
    owedTo_.reset();
    if (to)
        to->buildLists();
}

void Composition::buildLists() const
{
    if (!toBuild_)
        return;
    // Taken first: what the steps read of this composition is its lists as
    // they stand.
    const std::unique_ptr<ListsToBuild, ListsToBuildDelete> waiting = std::move(toBuild_);
    // Building is allowed from const methods because it only completes work already asked for; the
    // values were added when the steps were queued.
    auto *self = const_cast<Composition *>(this);
    const ListsToBuild::InPlace setting(waiting->setting);
    for (const ListsToBuild::Step &step : waiting->steps) {
        if (!step.source) {
            step.work(*ilist_);
            continue;
        }
        // The debt to this composition ends before addLists works with the source's lists. A
        // source queued twice is released at its first step, and the second finds nothing to
        // clear. A debt to another composition is left alone.
        if (step.source->owes_ && step.source->owedTo_.lock().get() == this) {
            step.source->owes_ = false;
            step.source->owedTo_.reset();
        }
        // The values changed when the add was queued, so building its ingredients must not look
        // like a new change to whoever compares the count. Steps with work skip this, and their
        // changes stay counted.
        const uint64_t changes = ilist_->Changes();
        self->addLists(step.source, step.merge);
        ilist_->KeepChangeCount(changes);
    }
}

bool Composition::IsFoodInCalcList(const QString &foodId) const
{
    QSet<const Composition *> visited;
    return isFoodInCalcList(foodId, visited);
}

bool Composition::isFoodInCalcList(const QString &foodId, QSet<const Composition *> &visited) const
{
    // Ids match without regard to case, so "ab1" finds "AB1". The own id is checked before any
    // waiting lists are built, which spares the build on a match.
    if (foodid_.compare(foodId, Qt::CaseInsensitive) == 0)
        return true;
    prepareLists();
    if (!xlist_ || !xlist2_)
        return false;
    // A composition reached twice (a contribution cycle) has been asked already.
    if (visited.contains(this))
        return false;
    // The set is shared by the whole search, so a contribution reached along two branches is
    // searched below only once.
    visited.insert(this);
    for (int32_t i = 0; i < xlist2_->count(); ++i) {
        const CompositionRef c = xlist2_->Item(i);
        if (c && c->isFoodInCalcList(foodId, visited))
            return true;
    }
    return false;
}

// ---- Derivation codes and messages

int32_t Composition::NutrientDerivation(int32_t id) const
{
    // Calculated ids are answered first, since they lie beyond the array. The range check that
    // follows matters because derivationAt indexes without checking.
    if (id >= NutrientIds::FirstCalculated)
        return DerivationCode::Calculated;
    if (id < 0 || id >= NutrientIds::StoredCount)
        return DerivationCode::None;
    return derivationAt(id);
}

void Composition::SetNutrientDerivation(int32_t id, int32_t code)
{
    if (id < 0 || id > NutArrayUpperBound)
        return;
    if (!derivations_) {
        // A missing array already reads as None for all ids, so it is not allocated just to store
        // that code.
        if (code == DerivationCode::None)
            return;
        derivations_ = newDerivations();
    }
    (*derivations_)[size_t(id)] = code;
}

void Composition::SetDerivations(int32_t code)
{
    if (!derivations_) {
        if (code == DerivationCode::None)
            return;
        derivations_ = newDerivations();
    }
    // Slot 300 is left out, as it is when the values are reset.
    std::fill_n(derivations_->begin(), NutrientIds::StoredCount, code);
}

QString Composition::NutrientDerivationAbbrev(int32_t id, bool shortForm) const
{
    const int32_t code = NutrientDerivation(id);
    QString longText, shortText;
    switch (code) {
    // These codes have no text of their own. The short form is then empty, and the long form
    // consists of the message, if there is one, behind a colon.
    case 0:
    case 7:
    case 8:
        break;
    case 1:
        longText = QStringLiteral("Ref=") + sourceName_;
        shortText = QStringLiteral("R");
        break;
    case 2:
        longText = QStringLiteral("Base");
        shortText = QStringLiteral("B");
        break;
    case 3:
        longText = QStringLiteral("Override");
        shortText = QStringLiteral("O");
        break;
    case 4:
        longText = QStringLiteral("Missing");
        shortText = QStringLiteral("?");
        break;
    case 5:
        longText = QStringLiteral("Sum");
        shortText = QStringLiteral("S");
        break;
    case 6:
        longText = QStringLiteral("Mapped");
        shortText = QStringLiteral("M");
        break;
    case 20:
        longText = QStringLiteral("NEFROMTRYPT");
        shortText = QStringLiteral("C");
        break;
    case 21:
        longText = QStringLiteral("NEFROMPROTEIN");
        shortText = QStringLiteral("C");
        break;
    case 30:
        longText = QStringLiteral("AVAILCHO");
        shortText = QStringLiteral("C");
        break;
    case 31:
        longText = QStringLiteral("CHOBYDIFF");
        shortText = QStringLiteral("C");
        break;
    case 32:
        longText = QStringLiteral("SUMSUGSTARCH");
        shortText = QStringLiteral("C");
        break;
    default:
        longText = QStringLiteral("Calculated");
        shortText = QStringLiteral("C");
        break;
    }
    if (shortForm)
        return shortText;
    // Only the long form carries the message: code 31 with the message "low" gives "CHOBYDIFF:
    // low", while its short form is "C".
    const QString message = NutrientMessage(id);
    if (!message.isEmpty())
        longText += QStringLiteral(": ") + message;
    return longText;
}

QString Composition::NutrientMessage(int32_t id) const
{
    return messages_ ? messages_->value(id) : QString();
}

void Composition::SetNutrientMessage(int32_t id, const QString &text)
{
    // Blank text, including spaces only, removes the message. Other text is stored as given,
    // without trimming.
    if (text.trimmed().isEmpty()) {
        if (messages_)
            messages_->remove(id);
        return;
    }
    if (!messages_)
        messages_.emplace();
    messages_->insert(id, text);
}

NutListRef Composition::NutList(int32_t id) const
{
    // Null has two causes here: no sources were recorded at all, or none for this id.
    if (!sources_)
        return nullptr;
    return sources_->value(id);
}

// ---- Errors and warnings

void Composition::AddError(const QString &text)
{
    if (!errorTexts_)
        errorTexts_.emplace();
    // The comparison is exact, so texts that differ in case or spacing are kept as separate
    // entries.
    if (!errorTexts_->contains(text))
        errorTexts_->append(text);
}

void Composition::AddWarning(const QString &text)
{
    if (!warningTexts_)
        warningTexts_.emplace();
    if (!warningTexts_->contains(text))
        warningTexts_->append(text);
}
