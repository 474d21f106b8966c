// The calculator's entry points: a food key, an amount and a measure into a
// composition; the recursive calculation of a document of the database up to
// the asked amount; the quantity parser; and the pass cache, which lets one
// recalculation pass calculate each nested document once.
#include "document/calc/DocCalc.h"

#include "document/calc/DocCalcCells.h"
#include "document/calc/RetentionFactorProfiles.h"

#include "common/InputProbe.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"
#include "values/NutValArithmetic.h"

#include <algorithm>

using namespace DocCalcCells;

namespace {

// The level at which a nested document fails: nine levels calculate.
constexpr int16_t kFailingLevel = 10;
// A document of the database is found by its id, never by name.
constexpr int32_t kMapStatusById = 3;

// ParseQuantity hands on "g" for a standard measure of weight and "G" for typed grams, so both
// spellings reach this test.
bool isGrams(const QString &measure)
{
    return Same(measure, QStringLiteral("G"));
}

// A document's place on the chain of documents being calculated, for as long
// as its calculation runs, however it ends.
class ChainLink {
public:
    // The link holds a reference to the chain, and its destructor removes the last entry, whatever
    // that is. Links therefore have to end in the reverse order of their making, which nested
    // local variables do.
    ChainLink(QVector<int32_t> &chain, int32_t docId) : chain_(chain) { chain_.push_back(docId); }
    ~ChainLink() { chain_.pop_back(); }
    // A copy would remove an entry a second time in its destructor and take another document off
    // the chain.
    ChainLink(const ChainLink &) = delete;
    ChainLink &operator=(const ChainLink &) = delete;

private:
    QVector<int32_t> &chain_;
};

// The chain is taken by value because sorting it in place would disorder the entries that the open
// links are still to remove. Sorting brings equal ids together: 5, 9, 5 becomes 5, 5, 9, and the
// neighbouring pair is found.
bool repeatsADocument(QVector<int32_t> chain)
{
    std::sort(chain.begin(), chain.end());
    return std::adjacent_find(chain.begin(), chain.end()) != chain.end();
}

} // namespace

struct DocCalc::PassEntry {
    // A private copy of the document as calculated before the asked amount.
    std::shared_ptr<Composition> composition;
    // How many levels below the asking depth its calculation reached.
    int16_t height = 0;
};

DocCalc::DocCalc() = default;
DocCalc::~DocCalc() = default;

// The session is kept by address and not owned, so it has to outlive its use here. Kept results
// are dropped because they were calculated from the previous session's rows, where the same id may
// be another document.
void DocCalc::Init(DBClass &session)
{
    mSession = &session;
    mNutrientOverridesCache = session.NutrientOverridesCache();
    mFoodsCache = session.FoodsCache();
    mDocumentsCache = session.DocumentsCache();
    mOverrideMappingsCache = session.OverrideMappingsCache();
    mMeasuresCache = session.MeasuresCache();
    mPassEntries.clear();
    mPassGenerations.clear();
}

// ---- Entry points

void DocCalc::CalcAmt(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                      const QString &measure, float MeasureG, const QString &Freq, QString &newfoodname,
                      QString &newiid, float &newmeasureg, int32_t &mapstatus, int32_t &errorcode,
                      const std::shared_ptr<CxObject> &rf, bool IsBackground)
{
    // These outputs are set before the first early return, so a caller finds a defined status and
    // measure weight on each way out.
    mapstatus = kMapStatusById;
    errorcode = CalcStatus::Calculated;
    newmeasureg = MeasureG;
    c.Setdoctype(0);
    c.Setfoodid(foodid);

    // Only a row with neither name nor key ends here. A name without a key goes on, and once its
    // quantity has been read it fails in CalcAmtRec, where an empty key is not a number.
    if (FoodName.isEmpty() && foodid.isEmpty()) {
        c.SetNutrients2Unknown();
        c.SetDerivations(DerivationCode::Missing);
        errorcode = CalcStatus::FoodNotFound;
        return;
    }

    // The grid hands over the number as the user wrote it ("1/2", "1 1/2") and
    // the measure apart; a stored row holds both in Amount.
    const QString quantity =
        measure.trimmed().isEmpty()
            ? Amount
            : CalcFunctions::SingleToText(CalcFunctions::ReadTypedQuantity(Amount, Plain()).amount, Plain()) +
                  QLatin1Char(' ') + measure.trimmed();

    // A frequency that works out to 0 means that none of the food counts, so the result is a known
    // zero and not unknown. The test comes before the quantity is parsed, so an unreadable
    // quantity does not turn such a row into an error.
    if (CalcFunctions::FrequencyFactor(Freq, DaysPerMonth, Plain()) == 0) {
        c.SetNutrients2Zero();
        return;
    }

    float amount = NV::Unknown;
    QString unit;
    int32_t status = CalcStatus::Calculated;
    ParseQuantity(quantity, amount, unit, status);
    // The parser's own code is passed on unchanged, so the caller can tell an empty quantity from
    // one without a measure.
    if (status != CalcStatus::Calculated) {
        c.SetNutrients2Unknown();
        errorcode = status;
        return;
    }
    // "%%" asks a share of the food's own total; "%" of an ingredient is grams.
    if (unit == QLatin1String("%%"))
        unit = QStringLiteral("%");
    else if (unit == QLatin1String("%"))
        unit = QStringLiteral("G");
    newiid.clear();

    // Both calculation paths take the amount as text. It is written with Plain() and
    // FinishDocument reads it back with Plain(); a different number format on one side would
    // misread the decimal sign.
    const QString amountText = CalcFunctions::SingleToText(amount, Plain());
    const HouseholdMeasure household = HouseholdMeasureOf(quantity, unit);
    // A colon in the key marks a food of a data source. Any other key is taken as the id of a
    // document in the database and has to be a number.
    if (foodid.contains(QLatin1Char(':'))) {
        Server *server = SharedServer();
        QString sourceName;
        if (!server) {
            c.SetNutrients2Unknown();
            status = CalcStatus::NotInstalled;
        } else {
            QString newMeasureText;
            int16_t foodMapStatus = kMapStatusById;
            int16_t foodStatus = 0;
            CalcDataSourceAmount(*server, c, FoodName, foodid, amountText, unit, household,
                                 CalcFunctions::SingleToText(MeasureG, Plain()), Freq, newfoodname, newiid,
                                 newMeasureText, foodMapStatus, foodStatus, sourceName);
            mapstatus = foodMapStatus;
            status = foodStatus;
            // The caller's MeasureG stays in newmeasureg unless the source answers with a weight
            // of its own.
            if (!newMeasureText.isEmpty())
                newmeasureg = CalcFunctions::NutValFromText(newMeasureText, Plain());
        }
        c.SetDerivations(DerivationCode::Reference);
        c.SetSourceName(sourceName);
        c.Setdoctype(4);
        c.AttemptToDeriveMissingValues();
    } else {
        CalcAmtRec(c, FoodName, foodid, amountText, unit, Freq, newfoodname, newiid, mapstatus, status,
                   IsBackground, household);
        // A cancelled background calculation leaves before the retention factors and the quantity
        // are applied, so the composition is unfinished and the caller should not use it when the
        // code is Cancelled.
        if (IsBackground && (Win32API::IsInputPending() || status == CalcStatus::Cancelled)) {
            errorcode = CalcStatus::Cancelled;
            return;
        }
    }

    // A quantity stored as pasted, imported or written by an earlier version
    // ("2 cups") weighs as the same text typed into the grid would: its word
    // resolved to the food's measure. What weighs as stored is never resolved.
    if (CalcStatus::IsMeasureUnweighed(status)) {
        const QString resolved = ResolvedQuantity(foodid, quantity);
        if (!resolved.isEmpty()) {
            // The resolved text holds both number and measure, so it goes in as the amount with an
            // empty measure. The inner call also applies the retention factors and sets the
            // quantity; returning at once keeps the factors from being applied twice.
            CalcAmt(c, FoodName, foodid, resolved, QString(), MeasureG, Freq, newfoodname, newiid, newmeasureg,
                    mapstatus, errorcode, rf, IsBackground);
            return;
        }
    }

    // rf may be null or an object of another kind. The cast then gives null and the composition
    // stays without retention factors, as it does for the calls from CalcHundredGrams.
    if (const auto *profile = dynamic_cast<const RetentionFactorSource *>(rf.get()))
        c.ApplyRetentionFactors(profile);
    // CalcAmtRec initialises the composition anew after the key was first set at the top, so the
    // key is set again once the calculation is done.
    c.Setfoodid(foodid);
    c.SetQty(quantity);
    errorcode = status;
}

float DocCalc::CalcNutrient(int32_t nutId, const QString &foodid, const QString &quantity, const QString &frequency)
{
    if (foodid.isEmpty())
        return NV::Unknown;
    float amount = NV::Unknown;
    QString unit;
    int32_t ignored = 0;
    // The status can be ignored because a failed parse leaves an unknown amount in grams: a
    // question for the weight then returns unknown at the next test, and for other nutrients the
    // unknown amount goes into the calculation.
    ParseQuantity(quantity, amount, unit, ignored);
    // Nutrient 0 is the weight, so "150 g" without a frequency answers 150 without calculating the
    // food at all.
    if (isGrams(unit) && nutId == 0 && frequency.isEmpty())
        return amount;

    Composition c;
    QString newFoodName;
    QString newId;
    int32_t mapStatus = 0;
    int32_t status = 0;
    const QString amountText = CalcFunctions::SingleToText(amount, Plain());
    const HouseholdMeasure household = HouseholdMeasureOf(quantity, unit);
    if (foodid.contains(QLatin1Char(':'))) {
        Server *server = SharedServer();
        if (!server)
            return NV::Unknown;
        QString newMeasure;
        QString sourceName;
        int16_t foodMapStatus = 0;
        int16_t foodStatus = 0;
        CalcDataSourceAmount(*server, c, QString(), foodid, amountText, unit, household, QString(), frequency,
                             newFoodName, newId, newMeasure, foodMapStatus, foodStatus, sourceName);
        status = foodStatus;
    } else {
        // The background flag is false, so the pending-input checks that end a background
        // calculation with Cancelled are skipped, and the caller gets its number in one go.
        CalcAmtRec(c, QString(), foodid, amountText, unit, frequency, newFoodName, newId, mapStatus, status, false,
                   household);
    }
    if (CalcStatus::IsMeasureUnweighed(status)) {
        const QString resolved = ResolvedQuantity(foodid, quantity);
        // The second round ends the search: ResolvedQuantity gives an empty text for a quantity
        // that is already in its resolved form.
        if (!resolved.isEmpty())
            return CalcNutrient(nutId, foodid, resolved, frequency);
    }
    return c.Nutrient(nutId);
}

// A document is first calculated as a whole, or copied from the pass cache, and only
// FinishDocument brings it to the asked amount. That order lets one kept result serve rows that
// use the same document in different amounts. The nesting depth and the two limit fields are
// shared with the calculation of the documents inside it.
void DocCalc::CalcAmtRec(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                         const QString &measure, const QString &Freq, QString &newfoodname, QString &newiid,
                         int32_t &mapstatus, int32_t &errorcode, bool IsBackground,
                         const HouseholdMeasure &household)
{
    c.Init();
    c.SetDerivations(DerivationCode::Missing);
    mapstatus = kMapStatusById;
    errorcode = CalcStatus::Calculated;
    newiid.clear();

    const QString key = foodid.trimmed();
    bool numeric = false;
    const double number = key.isEmpty() ? 0 : Plain().toDouble(key, &numeric);
    // The range is tested while the value is still a double, because converting one outside the
    // 32-bit range to an integer is undefined behaviour. Infinity and NaN are refused for the same
    // reason.
    if (!numeric || !std::isfinite(number) || number < -2147483648.0 || number > 2147483647.0) {
        MarkDocumentFailed(c, FoodName, c.Weight());
        errorcode = CalcStatus::FoodNotFound;
        return;
    }
    const auto docId = static_cast<int32_t>(std::nearbyint(number));

    int32_t docRow = -1;
    int32_t rowCount = 0;
    int32_t lastRow = -1;
    // Without a documents cache the row count stays 0, so the food is reported as not found by the
    // same path as an id that has no row.
    if (mDocumentsCache)
        mDocumentsCache->FindStart(docId, docRow, rowCount, lastRow);
    if (rowCount == 0) {
        MarkDocumentFailed(c, FoodName, NV::Unknown);
        errorcode = CalcStatus::FoodNotFound;
        return;
    }
    c.Setdoctype(static_cast<int16_t>(Whole(*mDocumentsCache, docRow, QStringLiteral("Icon"))));
    newfoodname = Text(*mDocumentsCache, docRow, QStringLiteral("Name"));

    // What the caller's document learns of this one: how deep it reached and
    // whether it met the limit anywhere.
    const int16_t askingDepth = mNestingDepth;
    const int16_t callerDeepest = mDeepestLevel;
    const bool callerLimitMet = mLimitMet;
    // Both fields start afresh here so that they measure this document alone; the caller's values
    // are kept in the locals above. Without the reset, a deep neighbour calculated earlier would
    // make this document's height too large and its result needlessly hard to reuse.
    mDeepestLevel = askingDepth;
    mLimitMet = false;
    // Merges what this document met into what the caller had already seen: with 4 before and 6
    // reached here, the caller learns 6. It has to run on each way out below, or the caller would
    // be kept in the cache with too small a height.
    auto returnToCaller = [&] {
        mDeepestLevel = std::max(callerDeepest, mDeepestLevel);
        mLimitMet = callerLimitMet || mLimitMet;
    };

    std::shared_ptr<PassEntry> reusable;
    // The call to passCacheIsCurrent matters for its effect: it empties the entries when a row
    // cache was read again, so it has to come before the lookup.
    if (IsInPass() && passCacheIsCurrent()) {
        reusable = mPassEntries.value(docId);
        // A kept result is reused only where a fresh calculation would also stay below the failing
        // level. With height 2 it fits at asking depth 7, reaching 9, but not at 8, where it is
        // calculated again so that the limit is met and reported.
        if (reusable && askingDepth + reusable->height >= kFailingLevel)
            reusable.reset();
    }

    if (reusable) {
        c.CopyCalculated(*reusable->composition);
        // The levels that the reuse skipped still count, so a document that contains a reused one
        // gets the same height as if everything had been calculated.
        mDeepestLevel = std::max<int16_t>(mDeepestLevel, askingDepth + reusable->height);
        ++mPassReuses;
    } else {
        const bool calculated = CalculateDocument(docId, docRow, c, FoodName, mapstatus, errorcode, IsBackground);
        if (IsInPass())
            ++mPassCalculations;
        // A failed or cancelled document is neither kept nor scaled: its failure entry and code go
        // to the caller as they are.
        if (!calculated) {
            returnToCaller();
            return;
        }
        // Only a result that met no limit is the same at every depth it fits in.
        if (IsInPass() && !mLimitMet) {
            // The copy is made before FinishDocument scales the composition, so the entry holds
            // the whole document. Its height is 1 for a document with no others inside it and 2
            // when it holds one further level.
            auto entry = std::make_shared<PassEntry>();
            entry->composition = std::make_shared<Composition>();
            entry->composition->CopyCalculated(c);
            entry->height = static_cast<int16_t>(mDeepestLevel - askingDepth);
            mPassEntries.insert(docId, entry);
        }
    }
    returnToCaller();

    FinishDocument(docId, docRow, c, Amount, measure, Freq, errorcode, household);
}

// ---- The document's own steps

bool DocCalc::CalculateDocument(int32_t docId, int32_t docRow, Composition &c, const QString &FoodName,
                                int32_t &mapstatus, int32_t &errorcode, bool IsBackground)
{
    RSCache &doc = *mDocumentsCache;
    ChainLink link(mNestingChain, docId);
    // The depth is counted by hand, unlike the chain, so each return below has to give the level
    // back first. A new way out that forgets this would make later documents fail too early.
    ++mNestingDepth;
    mDeepestLevel = std::max(mDeepestLevel, mNestingDepth);
    if (mNestingDepth >= kFailingLevel) {
        mLimitMet = true;
        c.SetNutrients2Unknown();
        // A circle is not looked for on the way down but recognised when the limit is reached.
        // Documents 5 and 9 that contain each other fill the chain with repeats and give
        // CircularReference; ten different documents give NestedTooDeeply.
        errorcode = repeatsADocument(mNestingChain) ? CalcStatus::CircularReference : CalcStatus::NestedTooDeeply;
        mapstatus = kMapStatusById;
        MarkDocumentFailed(c, FoodName, c.Weight());
        --mNestingDepth;
        return false;
    }

    const int32_t calcMethod = Whole(doc, docRow, QStringLiteral("CalcMethod"));
    const QString mapTo = Text(doc, docRow, QStringLiteral("MapTo"));

    // A failure below makes this document unknown; nesting and cancelling keep their codes.
    auto fail = [&](int32_t status) {
        c.SetNutrients2Unknown();
        mapstatus = kMapStatusById;
        MarkDocumentFailed(c, FoodName, c.Weight());
        --mNestingDepth;
        errorcode = CalcStatus::PassesUp(status) ? status : CalcStatus::IngredientFailed;
        return false;
    };

    int32_t status = CalcStatus::Calculated;
    SumDocumentRows(docId, c, status, IsBackground);
    // Cancelling is not a failure of the document, so it leaves without the failure entry that
    // fail() would add to the ingredient list.
    if (IsBackground && (status == CalcStatus::Cancelled || Win32API::IsInputPending())) {
        errorcode = CalcStatus::Cancelled;
        --mNestingDepth;
        return false;
    }
    if (status != CalcStatus::Calculated)
        return fail(status);

    // Yield and final moisture. Only "Weight" names a final weight (or, with the
    // moisture flag, a final moisture); any other type is a percentage of the
    // summed weight, as the recipe's own editor reads it.
    const NutVal yield = Value(doc, docRow, QStringLiteral("yieldvalue"));
    if (!CalcFunctions::IsUnknownNutVal(yield)) {
        if (Same(Text(doc, docRow, QStringLiteral("YieldType")).trimmed(), QStringLiteral("Weight"))) {
            if (Same(Text(doc, docRow, QStringLiteral("MoistureType")).trimmed(), QStringLiteral("TRUE")))
                c.ApplyMoistureFactor(yield, true);
            else
                c.ApplyYield(yield);
        } else {
            // This asks for 100 percent of nutrient 0, which is the whole summed weight. A recipe
            // of 500 g with a yield of 80 gets a final weight of 500 * 80 / 100 = 400 g.
            const NutVal whole = c.NutrientVal(0, 100, AmountBasis::Percent);
            c.ApplyYield(CalcFunctions::DivNutVal(CalcFunctions::MultNutVal(whole, yield), 100));
        }
    }

    // The rows have been summed before the method is looked at, so a failing row fails the
    // document even when its values are then replaced by a mapped food. A method not listed keeps
    // the sum.
    switch (calcMethod) {
    case 1: {
        auto mapped = std::make_shared<Composition>();
        const int32_t mappedStatus = CalcHundredGrams(*mapped, mapTo, IsBackground);
        if (mappedStatus != CalcStatus::Calculated)
            return fail(mappedStatus);
        // Add2 adds to what is there, so the summed rows are cleared first; otherwise the mapped
        // food's 100 g would come on top of the recipe.
        c.SetNutrients2Zero();
        c.ResetXList();
        c.Add2(mapped->Values());
        c.SetDerivations(DerivationCode::Mapped);
        break;
    }
    case 2:
        c.ResetXList();
        c.SetNutrients2Zero();
        c.SetDerivations(DerivationCode::Mapped);
        // The weight is set after the zeroing, which would wipe it. The 100 gives the later
        // scaling a weight to work from although the nutrients are all zero.
        c.SetNutrient(0, 100);
        break;
    case 3:
        c.ResetXList();
        c.SetNutrients2Unknown();
        c.SetDerivations(DerivationCode::Missing);
        // Here too the weight comes last, so that it stays known while the nutrients are unknown.
        c.SetNutrient(0, 100);
        break;
    default:
        break;
    }
    --mNestingDepth;

    // Glycaemic index, carotenoids and flavonoids; then the user's values; then
    // amino and fatty acids, which scale to the protein and fat just overridden.
    ApplyOverrideMappings(docId, c, 26, false);
    bool waterOverridden = false;
    ApplyNutrientOverrides(docId, c, waterOverridden);
    // The number is a sum of the group codes in NutrientGroups: 36 is 4 + 32, amino and fatty
    // acids, just as the 26 above is 2 + 8 + 16. A code moved from one sum to the other would
    // change whether its group is mapped before or after the user's values.
    ApplyOverrideMappings(docId, c, 36, true);
    c.AttemptToDeriveMissingValues();

    // The moisture percentage comes after the overrides and derived values, so it acts on the
    // final figures. The second argument is true only for a document calculated from its rows
    // whose water the user has not overridden.
    const NutVal moisture = Value(doc, docRow, QStringLiteral("moisturepercent"));
    if (!CalcFunctions::IsUnknownNutVal(moisture))
        c.ApplyMoistureFactor(moisture, calcMethod == 0 && !waterOverridden);
    return true;
}

// Each unit is turned into grams or a percentage of the whole document, the two bases that
// ScaleToMeasure knows. The branches exclude each other, so an amount converted to grams in one of
// them does not pass through the edible-portion step for typed grams.
void DocCalc::FinishDocument(int32_t docId, int32_t docRow, Composition &c, const QString &Amount,
                             const QString &measure, const QString &Freq, int32_t &errorcode,
                             const HouseholdMeasure &household)
{
    RSCache &doc = *mDocumentsCache;
    NutVal amount = CalcFunctions::NutValFromText(Amount, Plain());
    QString unit = measure;
    if (Same(unit, QStringLiteral("SERVES")) || Same(unit, QStringLiteral("SERVE"))) {
        const QString serveType = Text(doc, docRow, QStringLiteral("ServeType")).trimmed();
        const NutVal serveValue = Value(doc, docRow, QStringLiteral("ServeValue"));
        if (serveType.isEmpty() || Same(serveType, QStringLiteral("WEIGHT"))) {
            // The serve value is the weight of one serve: 2 serves of 150 g ask for 300 g. A
            // document without a serve type is read this way as well.
            amount = CalcFunctions::MultNutVal(amount, serveValue);
            unit = QStringLiteral("G");
        } else if (Same(serveType, QStringLiteral("NUMSERVES"))) {
            // The serve value is the number of serves in the whole: 2 of 8 serves is 2 / 8 * 100 =
            // 25 percent, which needs no weight at all.
            amount = CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(amount, serveValue), 100);
            unit = QStringLiteral("%");
        } else {
            amount = NV::Unknown;
            unit = QStringLiteral("G");
        }
    } else if (Same(unit, QStringLiteral("ml"))) {
        // Density is grams per millilitre: 260 g in 250 ml gives 1.04, so 100 ml weighs 104 g.
        const NutVal density = CalcFunctions::DivNutVal(Value(doc, docRow, QStringLiteral("VolumeG")),
                                                        Value(doc, docRow, QStringLiteral("VolumeML")));
        // The document's own measure is asked only when there is no density and the millilitres
        // came from a standard measure. "2 cup" with an own cup of 120 g then weighs 240 g, from
        // the amount typed and not from the millilitres.
        const NutVal ownMeasure = CalcFunctions::IsUnknownNutVal(density) && household.IsSet()
                                      ? DocMeasureWeight(docId, household.name)
                                      : NV::Unknown;
        if (!CalcFunctions::IsUnknownNutVal(ownMeasure)) {
            amount = CalcFunctions::MultNutVal(household.amount, ownMeasure);
        } else {
            if (CalcFunctions::IsUnknownNutVal(density))
                errorcode = CalcStatus::UnknownDensity;
            amount = CalcFunctions::MultNutVal(amount, density);
        }
        unit = QStringLiteral("g");
    } else if (isGrams(unit)) {
        // Grams asked directly count as the weight before waste: 200 g with an edible portion of
        // 75 gives 150 g. Without a stored portion the amount stands.
        const NutVal edible = Value(doc, docRow, QStringLiteral("EdiblePortion"));
        if (!CalcFunctions::IsUnknownNutVal(edible))
            amount = CalcFunctions::MultNutVal(amount, CalcFunctions::DivNutVal(edible, 100));
    } else if (unit != QLatin1String("%")) {
        const NutVal weight = DocMeasureWeight(docId, unit);
        if (CalcFunctions::IsUnknownNutVal(weight)) {
            amount = NV::Unknown;
            // This code lets CalcAmt and CalcNutrient try the quantity again with its measure
            // resolved, if CalcStatus::IsMeasureUnweighed accepts it.
            errorcode = CalcStatus::UnknownMeasureWeight;
        }
        amount = CalcFunctions::MultNutVal(amount, weight);
        unit = QStringLiteral("G");
    }
    ScaleToMeasure(c, amount, unit, Freq);

    ApplyIngredientStatement(docRow, c);
    c.SetFoodGroup(Text(doc, docRow, QStringLiteral("FoodGroup")));
}

// The failed document still gets an entry in the ingredient list, under the name its row gave it
// and with unknown values, so it stays visible there instead of dropping out.
void DocCalc::MarkDocumentFailed(Composition &c, const QString &FoodName, float weight)
{
    c.SetNutrients2Unknown();
    const NutValArray values = c.Nutrients();
    c.IList()->Add(FoodName, QString(), values, weight);
}

// ---- Quantities and measures

void DocCalc::ParseQuantity(const QString &quantity, float &amount, QString &measure, int32_t &status)
{
    // Defaults for the two early returns: the amount is unknown and the unit is grams. A blank
    // text gives EmptyQuantity, and a bare number such as "12" gives NoMeasure.
    amount = NV::Unknown;
    measure = QStringLiteral("g");
    if (quantity.trimmed().isEmpty()) {
        status = CalcStatus::EmptyQuantity;
        return;
    }
    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(quantity, Plain());
    const NutVal parsed = typed.amount;
    const QString &unit = typed.measure;
    if (unit.trimmed().isEmpty()) {
        status = CalcStatus::NoMeasure;
        return;
    }
    status = CalcStatus::Calculated;
    amount = parsed;
    // Typed units are put in capitals, while a converted standard measure gets a small "ml" or "g"
    // below. HouseholdMeasureOf relies on this difference: an exact "ml" tells it that a standard
    // volume was converted, since typed millilitres arrive as "ML".
    measure = unit.trimmed().toUpper();
    if (measure == QLatin1String("ML") || measure == QLatin1String("G") || !mSession || !mSession->IsOpen())
        return;
    for (const StandardMeasure &standard : mSession->Measures()) {
        if (Same(standard.name, measure)) {
            // With a volume measure of factor 250, "2 cup" becomes 500 ml. A name not in the list
            // keeps its amount and unit and is weighed later as a measure of the food itself.
            amount = CalcFunctions::MultNutVal(amount, standard.factor);
            measure = standard.isVolume ? QStringLiteral("ml") : QStringLiteral("g");
            return;
        }
    }
}

// An empty result means that there is nothing better to try. The callers calculate again with any
// other text, so a quantity must not be returned when its measure is the one that was typed; both
// comparisons below see to that.
QString DocCalc::ResolvedQuantity(const QString &foodid, const QString &quantity)
{
    if (!mSession || !mSession->IsOpen())
        return QString();
    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(quantity, Plain());
    if (typed.measure.isEmpty() || !CalcFunctions::IsKnownNutVal(typed.amount))
        return QString();
    // The resolved measure is one the food lists, which resolves to itself, or
    // grams, or millilitres the food's density weighs: a quantity is resolved
    // once at most.
    const CalcFunctions::TypedMeasureFit fit = mSession->FitTypedMeasure(foodid, typed.measure);
    if (fit.fit == CalcFunctions::MeasureFit::Worked && fit.times > 0 && !Same(fit.basis, typed.measure)) {
        // Here the food has no measure of that name, but the typed one is a multiple of another:
        // with times 3 and basis "g", an amount of 2 becomes "6 g".
        const float amount = CalcFunctions::MultNutVal(typed.amount, float(fit.times));
        return CalcFunctions::SingleToText(amount, Plain()) + QLatin1Char(' ') + fit.basis;
    }
    if (fit.fit != CalcFunctions::MeasureFit::One || Same(fit.measure, typed.measure))
        return QString();
    // Only the measure word changes in this case, as from "2 cups" to "2 cup", so the number is
    // handed on as it was read and not worked out again.
    return typed.number + QLatin1Char(' ') + fit.measure;
}

// Keeps the typed name and amount that ParseQuantity turned into millilitres: for "2 cups" it
// gives "cups" and 2. FinishDocument and CalcDataSourceAmount fall back on them when the food has
// no density. Any other quantity gives an unset measure, which switches that fallback off.
HouseholdMeasure DocCalc::HouseholdMeasureOf(const QString &quantity, const QString &parsedMeasure) const
{
    if (parsedMeasure != QLatin1String("ml"))
        return {};
    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(quantity, Plain());
    if (typed.measure.isEmpty() || Same(typed.measure, QStringLiteral("ml")) ||
        CalcFunctions::IsUnknownNutVal(typed.amount))
        return {};
    return {typed.measure, typed.amount};
}

void DocCalc::CalcDataSourceAmount(Server &server, Composition &c, const QString &FoodName, const QString &foodid,
                                   const QString &amountText, const QString &unit, const HouseholdMeasure &household,
                                   const QString &measureG, const QString &Freq, QString &newfoodname,
                                   QString &newiid, QString &newMeasureText, int16_t &mapstatus, int16_t &status,
                                   QString &sourceName)
{
    DataSources &registry = server.Registry();
    registry.CalcAmount(c, FoodName, foodid, amountText, unit, measureG, Freq, newfoodname, newiid, newMeasureText,
                        mapstatus, status, sourceName);
    // A second attempt is made for a missing density alone, and only when there is a typed
    // household measure to try; any other outcome of the first call stands.
    if (status != CalcStatus::UnknownDensity || !household.IsSet())
        return;
    // No density to turn the standard unit's millilitres into grams: the food's
    // own measure of the typed name weighs it, where it has one.
    const int16_t mapStatusBefore = mapstatus;
    // The status is cleared because the outcome of the next call is read from it, and a leftover
    // UnknownDensity could be taken for that call's own failure.
    status = 0;
    registry.CalcAmount(c, FoodName, foodid, CalcFunctions::SingleToText(household.amount, Plain()), household.name,
                        measureG, Freq, newfoodname, newiid, newMeasureText, mapstatus, status, sourceName);
    if (status == CalcStatus::Calculated)
        return;
    // It has none: the row fails as the standard unit made it fail.
    mapstatus = mapStatusBefore;
    status = 0;
    // The second call has already written to the composition and the output texts. Repeating the
    // first one brings them back in line with the status that is reported.
    registry.CalcAmount(c, FoodName, foodid, amountText, unit, measureG, Freq, newfoodname, newiid, newMeasureText,
                        mapstatus, status, sourceName);
}

// The first row whose name fits wins, and a name stored with a leading underscore fits too: "cup"
// finds both "cup" and "_cup". An unlisted measure weighs unknown, not zero.
float DocCalc::DocMeasureWeight(int32_t docId, const QString &measure)
{
    int32_t first = -1;
    int32_t count = 0;
    int32_t last = -1;
    mMeasuresCache->FindStart(docId, first, count, last);
    const QString underscored = QLatin1Char('_') + measure;
    // The range includes its last row. The count is tested because first and last both start at
    // -1, and without that test the loop would read row -1 for a document with no measures.
    for (int32_t row = first; count > 0 && row <= last; ++row) {
        const QString name = Text(*mMeasuresCache, row, QStringLiteral("Measure"));
        if (Same(name, measure) || Same(name, underscored))
            return Value(*mMeasuresCache, row, QStringLiteral("EPWeight"));
    }
    return NV::Unknown;
}

void DocCalc::ScaleToMeasure(Composition &c, float amount, const QString &measure, const QString &frequency)
{
    // FinishDocument passes nothing but grams or "%", so the basis of 0 is for other units that a
    // caller might hand in.
    const int16_t basis = isGrams(measure) ? AmountBasis::Grams
                          : measure == QLatin1String("%") ? AmountBasis::Percent
                                                          : int16_t(0);
    c.ScaleToAmount(amount, basis, frequency.trimmed(), DaysPerMonth);
}

// The table holds names in its first list and values in its second, paired by position: with "a",
// "b" over "1.5", "2", the name "b" gives 2. The first match decides, so a missing or unreadable
// value gives unknown and later columns are not searched.
float DocCalc::LookupTableValue(const QString &name, const QVector<QStringList> &table)
{
    if (table.size() < 2)
        return NV::Unknown;
    for (qsizetype i = 0; i < table[0].size(); ++i) {
        if (!Same(table[0][i], name))
            continue;
        if (i >= table[1].size())
            return NV::Unknown;
        bool ok = false;
        const float value = Plain().toFloat(table[1][i].trimmed(), &ok);
        return ok ? value : NV::Unknown;
    }
    return NV::Unknown;
}

// Takes digits and points from the start and returns the rest trimmed: "12.5 g" gives 12.5 and
// "g". A text that starts with anything else, even a sign or a blank, has no leading number and
// comes back whole apart from the trimming.
QString DocCalc::SplitLeadingNumber(const QString &text, float &value)
{
    static const QString digits = QStringLiteral("1234567890.");
    qsizetype n = 0;
    while (n < text.size() && digits.contains(text[n]))
        ++n;
    value = CalcFunctions::NutValFromText(text.left(n), Plain());
    return text.mid(n).trimmed();
}

// ---- The pass cache

// Everything besides the five caches that a kept document's composition was
// calculated under.
struct DocCalc::PassContext {
    // Held, so that another set of nutrients is never taken for this one.
    NutrientsRef nutrients;
    EnabledIdTable enabled{};
    int32_t maxEnabledId = -1;
    // The two addresses serve as identities for comparison and are not followed from here.
    const void *dataSources = nullptr;
    const void *profiles = nullptr;
    float daysPerMonth = 0;
    bool ingredients = false;
    bool contributions = false;
    bool treeOpen = false;
    bool naBrands = false;
    // The comparison covers each field, so a new setting that changes results needs a field here
    // and a line in currentContext; otherwise a kept pass would reuse results calculated under the
    // old setting.
    bool operator==(const PassContext &) const = default;
};

DocCalc::PassContext DocCalc::currentContext() const
{
    PassContext context;
    if (const NutrientsRef &nutrients = CurrentNutrients) {
        context.nutrients = nutrients;
        context.enabled = nutrients->EnabledNutrients();
        context.maxEnabledId = nutrients->MaxEnabledNutrientId();
    }
    if (DataSourceServer *server = InstalledDataSources().Server()) {
        context.dataSources = server;
        context.profiles = server->RetentionFactorProfiles().get();
    }
    context.daysPerMonth = DaysPerMonth;
    context.ingredients = GenISDataOn;
    context.contributions = GenAnalyserDataOn;
    context.treeOpen = IngredientTreeOpen;
    context.naBrands = FlagNaBrandsOn;
    return context;
}

// Passes nest, and only the outermost one empties the cache, so an inner pass goes on using what
// the outer one has calculated. Each call needs its EndPass.
void DocCalc::BeginPass()
{
    if (mPassDepth++ > 0)
        return;
    mPassEntries.clear();
    mPassGenerations.clear();
    mPassContext.reset();
    mPassIsKept = false;
    mPassCalculations = 0;
    mPassReuses = 0;
}

void DocCalc::BeginKeptPass()
{
    // Inside a pass that is already open this only counts the level; whether the results outlive
    // the pass was settled by the outermost call.
    if (mPassDepth > 0) {
        ++mPassDepth;
        return;
    }
    const PassContext context = currentContext();
    // Earlier results are taken over only if the last outermost pass was a kept one and every
    // setting is the same. A plain pass in between clears both conditions, so the next kept pass
    // starts empty.
    const bool keep = mPassIsKept && mPassContext && *mPassContext == context;
    if (!keep) {
        mPassEntries.clear();
        mPassGenerations.clear();
        mPassContext = std::make_shared<PassContext>(context);
    }
    mPassIsKept = true;
    ++mPassDepth;
    mPassCalculations = 0;
    mPassReuses = 0;
}

void DocCalc::EndPass()
{
    // A call without an open pass is ignored, so the depth cannot go below zero. An inner pass
    // only gives its level back.
    if (mPassDepth == 0 || --mPassDepth > 0)
        return;
    // The entries stay for the next kept pass, which checks the settings; a change in the rows is
    // noticed later, at the first lookup.
    if (mPassIsKept)
        return;
    mPassEntries.clear();
    mPassGenerations.clear();
}

// Stale entries are removed here, so the answer is true either way and the cache can be used at
// once. A new pass starts with no generations recorded; its first lookup therefore finds a
// difference and records the current five, with 0 for a cache that is not there.
bool DocCalc::passCacheIsCurrent()
{
    QVector<uint64_t> generations;
    for (const auto &cache :
         {mNutrientOverridesCache, mFoodsCache, mDocumentsCache, mOverrideMappingsCache, mMeasuresCache})
        generations << (cache ? cache->Generation() : 0);
    if (generations != mPassGenerations) {
        // The rows were read again: what was kept may describe rows that changed.
        mPassEntries.clear();
        mPassGenerations = generations;
    }
    return true;
}

// Gives a mapped food's values per 100 g through the same entry point as a typed row, so the key
// may name a document or a data source's food. The text "100G" holds its own measure, hence the
// empty measure argument. An empty key comes back as FoodNotFound.
int32_t DocCalc::CalcHundredGrams(Composition &c, const QString &foodKey, bool IsBackground)
{
    QString newName;
    QString newId;
    float newMeasure = 0;
    int32_t mapStatus = 0;
    int32_t status = 0;
    CalcAmt(c, QString(), foodKey, QStringLiteral("100G"), QString(), 0, QString(), newName, newId, newMeasure,
            mapStatus, status, nullptr, IsBackground);
    return status;
}
