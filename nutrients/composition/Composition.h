// The composition of a food, recipe, diet, ingredient or contribution: the encoded
// value of every stored nutrient (ids 0 to 300, id 0 the weight in grams) with a
// derivation code each, the descriptive fields of its source, the ingredient list it
// owns and the contribution list of what it was summed from. Views per 100 g, per
// 100 mL, per serve and per megajoule; the operations that set, copy, add, scale
// and complete whole vectors.
#pragma once

#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/NutList.h"

#include "common/KeyedCollection.h"
#include "common/Variant.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class Composition;
class IList;
class XList;
class Nutrients;
class RetentionFactorSource;
using CompositionRef = std::shared_ptr<Composition>;
using IListRef = std::shared_ptr<IList>;
using XListRef = std::shared_ptr<XList>;

// Where a value came from (Composition::NutrientDerivation). Codes of 20 and above
// mean derived by a rule; calculated ids always report Calculated.
namespace DerivationCode {
constexpr int32_t None = 0;
constexpr int32_t Reference = 1; // from a data source
constexpr int32_t Base = 2;      // from a base-analysis-on setting
constexpr int32_t Override = 3;  // given by the user
constexpr int32_t Missing = 4;
constexpr int32_t Sum = 5;
constexpr int32_t Mapped = 6;
constexpr int32_t FirstDerived = 20;
constexpr int32_t NiacinFromTryptophan = 20;
constexpr int32_t NiacinFromProtein = 21;
constexpr int32_t AvailableCarbohydrate = 30;
constexpr int32_t CarbohydrateByDifference = 31;
constexpr int32_t SumOfSugarsAndStarch = 32;
constexpr int32_t Calculated = 38;
} // namespace DerivationCode

// The database control's calculation of a food for an amount, as SetCompCalc2 asks
// for it; the database content services implement it.
class CompositionCalculator {
public:
    virtual ~CompositionCalculator() = default;
    virtual void CalcAmount(Composition &composition, const QString &foodName, const QString &foodKey,
                            const QString &amountText, const QString &measureText, float measureGrams,
                            const QString &frequency, QString &newFoodName, QString &newFoodId,
                            float &newMeasureGrams, int32_t &mapStatus, int32_t &errorCode) = 0;
};

class Composition : public CxObject {
public:
    Composition();
    ~Composition() override;
    // A composition is shared by reference (contribution lists hold it); copies are
    // made on purpose with Copy or Duplicate.
    Composition(const Composition &) = delete;
    Composition &operator=(const Composition &) = delete;

    // ---- Values
    static constexpr int16_t MaxNutrients() { return NutArrayUpperBound; }
    // A stored id (0 to 299) when enabled for the open database, a calculated id
    // (1000 and up) computed from the values; anything else unknown.
    NutVal Nutrient(int32_t id) const;
    // Stores the value for an id 0 to 300; any other id stores nothing.
    void SetNutrient(int32_t id, NutVal value);
    NutVal Weight() const { return Nutrient(0); }
    // The id's value for an amount on a basis (grams or per cent); ids that do not
    // scale with the amount come back as they are.
    NutVal NutrientVal(int32_t id, NutVal amount, int16_t basis) const;
    // The id's own value, recording in the tracking list every stored id it reads.
    void GetNutrient(int32_t id, NutVal &value, ::NutList *tracking) const;
    NutVal NutrientPer100G(int32_t id) const;
    NutVal NutrientPer1MJ(int32_t id, int32_t energyId) const;
    NutVal NutrientPer100ML(int32_t id) const;
    NutVal NutrientPerServe(int32_t id) const;
    // The whole value array (a copy in and out) and direct read access to it; the
    // array read here is this composition's own and follows its every change.
    NutValArray Nutrients() const { return *values_; }
    void SetNutrients(std::span<const NutVal> values);
    const NutValArray &Values() const;
    void xNutrientsArray(Variant &value) const;

    // ---- Lifecycle
    // Back to empty-unknown: values unknown, codes 0, the lists emptied (also for
    // whoever else holds them) and replaced, density and serve weight unknown, one day.
    void Init();
    void SetNutrients2Unknown();
    // The neutral values of an empty recipe or diet: 0 for amounts, No for presence
    // and yes/no attributes, Yes1 for claims; ids 70, 151, 163 and 164 unknown.
    void SetNutrients2Zero();
    // A separate copy of values, codes, descriptive fields and the whole ingredient
    // tree; its contribution list starts empty.
    CompositionRef Duplicate() const;
    // Becomes a separate copy of what a calculation left in the source: values,
    // codes, messages, texts, document kind, moisture, density, serve weight, days,
    // food group and a copy of the ingredient tree, with a contribution list of its
    // own over the same contributions. The food id, label, quantity, raw weight and
    // source name stay this composition's own, as a calculation leaves them.
    void CopyCalculated(const Composition &source);

    // ---- Whole-vector operations
    // The source's values for an amount and a measure ("g", "%"; anything else leaves
    // only known zeros and the unscaled ids) and a frequency text.
    void SetNut(const Composition &source, NutVal amount, const QString &measure, const QString &frequency);
    void ScaleToAmount(NutVal amount, int16_t basis, const QString &frequency, float daysPerMonth);
    // Copies the source's values, records it as a contribution and merges its ingredients.
    void Copy(const CompositionRef &source);
    void Copy2(std::span<const NutVal> values);
    // Adds the source's values, records it as a contribution, and adds it to the
    // ingredient list as one ingredient or merges its ingredients in.
    void Add(const CompositionRef &source, bool merge);
    void Add2(std::span<const NutVal> values);
    void Mult(NutVal factor);
    void Div(NutVal factor);
    void DivideValues(NutVal factor);
    // Slot-by-slot addition of a source array into a composition's array, with the
    // ids that do not add up (70, 151, 163, 164, 230) recomputed.
    static void AddValueArray(std::span<NutVal> target, std::span<const NutVal> source);
    // Fills the composition through the database control; without one, unknown.
    void SetCompCalc2(CompositionCalculator *calculator, const QString &foodName, const QString &dataSourceId,
                      const QString &foodId, int32_t unusedCode, const QString &amountText,
                      const QString &measureText, float measureGrams, const QString &frequency,
                      QString &newFoodName, QString &newFoodId, int32_t &unusedCode2, float &newMeasureGrams,
                      int32_t &mapStatus, int32_t &errorCode);
    void CheckNutrientArray(std::span<const NutVal>) const {}

    // ---- Lists
    IListRef IList() const
    {
        prepareLists();
        return ilist_;
    }
    XListRef XList() const
    {
        prepareLists();
        return xlist_;
    }
    XListRef xlist2() const
    {
        prepareLists();
        return xlist2_;
    }
    void ResetXList();
    // The ingredient list object as it stands, without building what waits for
    // it: its identity and change count, which a build does not move.
    const IListRef &IListAsItStands() const { return ilist_; }

    // ---- Lists built when first read
    // Adds the source's values into the target at once and leaves the rest of
    // Add (the contribution and the ingredients) until the target's lists are
    // first read, so that a subtotal whose lists nobody reads never builds
    // them. What is built is what Add would have made, bit for bit: a merge
    // also rescales the source's own ingredients, so the source owes that to
    // the target and has it done before it is changed, read or added
    // elsewhere.
    static void AddBuildingListsLater(const CompositionRef &target, const CompositionRef &source, bool merge);
    // Work on the ingredient list, done after the adds that wait (at once
    // when none waits).
    void WorkOnIngredientsLater(std::function<void(::IList &)> work);
    bool ListsWaiting() const { return toBuild_ != nullptr; }
    // The food id is this composition's own or that of any contribution below it.
    bool IsFoodInCalcList(const QString &foodId) const;

    // ---- Derivations (codes, sources, messages)
    int32_t NutrientDerivation(int32_t id) const;
    void SetNutrientDerivation(int32_t id, int32_t code);
    void SetDerivations(int32_t code);
    bool IsDerived(int32_t id) const { return NutrientDerivation(id) >= DerivationCode::FirstDerived; }
    QString NutrientDerivationAbbrev(int32_t id, bool shortForm) const;
    QString NutrientMessage(int32_t id) const;
    void SetNutrientMessage(int32_t id, const QString &text);
    // The stored ids a derived value was computed from; null when none was recorded.
    NutListRef NutList(int32_t id) const;
    // Fills missing values from the others by the fixed derivation rules.
    void AttemptToDeriveMissingValues();
    bool HasSourceValue(int32_t id) const;
    bool AnySourceHasValue(const ::NutList &sources) const;
    const std::optional<QHash<int32_t, NutListRef>> &Sources() const { return sources_; }

    // ---- Yield and moisture of a finished recipe total (the water ingredients follow)
    // To a final weight: alcohol boils off first, then water; a gain is water taken up.
    void ApplyYield(NutVal yieldWeight);
    void ApplyYieldWeightFactor(NutVal yieldWeight);
    // To a final moisture percentage, keeping the dry matter.
    void ApplyMoistureFactor(NutVal finalMoisture, bool updateIngredients);

    // ---- Warnings: "K" & nutrient id (-1 general) -> messages joined by "|"
    KeyedCollection<QString> GetWarnings(const ::Nutrients *nutrients, bool labelling) const;
    static void AddWarningMessage(std::optional<KeyedCollection<QString>> &dictionary, int32_t id,
                                  const QString &message, int16_t &counter);
    void CheckCalculatedValue(const ::Nutrients &nutrients, int32_t declaredId, int32_t calculatedId,
                              std::optional<KeyedCollection<QString>> &dictionary, int16_t &counter) const;
    static QString FormatAmountWithUnits(NutVal value, const QString &units);

    // ---- Retention factors and base-analysis-on overrides (OverrideKinds.h)
    void ApplyRetentionFactors(const RetentionFactorSource *profile);
    void ApplyOverride(const ::Nutrients &nutrients, int32_t type, int32_t mode, const CompositionRef &base,
                       bool ignoreIfDefined);
    void SetOverrideValue(int32_t id, NutVal value, int32_t derivationCode, bool ignoreIfDefined,
                          const NutListRef &sources);
    void SetGroupOverrideValue(int32_t category, NutVal value, int32_t derivationCode, const ::Nutrients &nutrients,
                               bool ignoreIfDefined);
    void CopyGroupOverrideValues(int32_t category, const Composition &base, int32_t derivationCode,
                                 const ::Nutrients &nutrients, bool ignoreIfDefined);
    void xSetGIToUnknown();
    void xCopyGIValuesFrom(const Composition &other);
    void xSetToUnknown(int32_t type);
    void xCopyValuesFrom(int32_t type, const Composition &other);

    // ---- Errors and warnings met while adjusting (each text once, in order)
    void AddError(const QString &text);
    void AddWarning(const QString &text);
    const std::optional<QStringList> &ErrorTexts() const { return errorTexts_; }
    const std::optional<QStringList> &WarningTexts() const { return warningTexts_; }

    // ---- Descriptive fields
    const QString &foodid() const { return foodid_; }
    void Setfoodid(const QString &value) { foodid_ = value; }
    const QString &Label() const { return label_; }
    void SetLabel(const QString &value) { label_ = value; }
    int16_t doctype() const { return doctype_; }
    void Setdoctype(int16_t value) { doctype_ = value; }
    const QString &Qty() const { return qty_; }
    void SetQty(const QString &value) { qty_ = value; }
    float RawWt() const { return rawWt_; }
    void SetRawWt(float value) { rawWt_ = value; }
    float numdays() const { return numdays_; }
    // Stores the days and divides every value by them (anything but 1 is reported).
    void Setnumdays(float days);
    const QString &SourceName() const { return sourceName_; }
    void SetSourceName(const QString &value) { sourceName_ = value; }
    float MoistureCorrection() const { return moistureCorrection_; }
    float Density() const { return density_; }
    void SetDensity(float value) { density_ = value; }
    float ServeWt() const { return serveWt_; }
    void SetServeWt(float value) { serveWt_ = value; }
    const QString &FoodGroup() const { return foodGroup_; }
    void SetFoodGroup(const QString &value) { foodGroup_ = value; }

private:
    friend class ::IList; // adds ingredients without handing out references

    bool isFoodInCalcList(const QString &foodId, QSet<const Composition *> &visited) const;
    // Copy: the source is recorded as what holds this composition (an ingredient
    // copy made for the source's own list) or as a plain contribution.
    void copyFrom(const CompositionRef &source, bool sourceHoldsThis);
    // The value of a computation with a new tracking list.
    NutListRef compute(int32_t id, NutVal &value) const;
    void setDerived(int32_t id, NutVal value, int32_t code, const NutListRef &sources);

    // The code of a stored id, 0 while no code was ever set.
    int32_t derivationAt(int32_t id) const { return derivations_ ? (*derivations_)[size_t(id)] : 0; }

    // Compositions that hold the same values (a copy made by Copy or Duplicate, a
    // composition reset to unknown) share one array until either changes it, which
    // spares adding its copying and most of its memory. An array handed out by
    // Values() is not shared again, so that its reader keeps seeing this
    // composition's values.
    const NutValArray &values() const { return *values_; }
    NutValArray &ownValues();
    void shareValuesOf(const Composition &other);

    // What waits to be built into the lists, in order, and the composition
    // whose build rescales this one's ingredients (see AddBuildingListsLater).
    struct ListsToBuild;
    struct ListsToBuildDelete {
        void operator()(ListsToBuild *steps) const;
    };
    mutable std::unique_ptr<ListsToBuild, ListsToBuildDelete> toBuild_;
    mutable std::weak_ptr<Composition> owedTo_;
    mutable bool owes_ = false;
    // Before the lists are read or changed: what this composition owes is
    // done, then what waits for its own lists.
    void prepareLists() const
    {
        if (owes_)
            payOwed();
        if (toBuild_)
            buildLists();
    }
    void payOwed() const;
    void buildLists() const;
    void addLists(const CompositionRef &source, bool merge);

    mutable std::shared_ptr<NutValArray> values_;
    mutable bool valuesHandedOut_ = false;
    using DerivationArray = std::array<int32_t, NutArraySize>;
    struct DerivationArrayDelete {
        void operator()(DerivationArray *codes) const;
    };
    using DerivationArrayRef = std::unique_ptr<DerivationArray, DerivationArrayDelete>;
    // Zeroed, or a copy; both from the arrays of their size freed before.
    static DerivationArrayRef newDerivations();
    static DerivationArrayRef newDerivations(const DerivationArray &codes);

    // Absent while every code is 0, as in most compositions (sums, ingredients).
    DerivationArrayRef derivations_;
    std::optional<QHash<int32_t, NutListRef>> sources_;
    std::optional<QHash<int32_t, QString>> messages_;
    std::optional<QStringList> errorTexts_;
    std::optional<QStringList> warningTexts_;
    QString foodid_;
    QString label_;
    int16_t doctype_ = 0;
    QString qty_;
    float rawWt_ = 0;
    float numdays_ = 1;
    QString sourceName_;
    float moistureCorrection_ = NV::Unknown;
    float density_ = NV::Unknown;
    float serveWt_ = NV::Unknown;
    QString foodGroup_;
    IListRef ilist_;
    XListRef xlist_;
    XListRef xlist2_;
};
