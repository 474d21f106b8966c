// The document calculator: a food key, an amount and a measure into a
// composition. A data-source food goes to the data-source registry; a recipe or
// diet of the open database is calculated here from the session's in-memory
// copies of the document tables, row by row and nested up to nine levels deep.
// The session owns one for the open database; a document's own recalculation
// makes one for a single calculation.
#pragma once

#include "session/DocumentCalculation.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

class Composition;
class DBClass;
class RSCache;
class Server;
class RetentionFactorProfile;

// A standard volume unit as the user typed it ("2 tbsp"): where the food has no
// density, a measure of its own of that name weighs it instead.
struct HouseholdMeasure {
    QString name;
    float amount = -32.0f;
    bool IsSet() const { return !name.isEmpty(); }
};

class DocCalc : public DocumentCalculator {
public:
    DocCalc();
    ~DocCalc() override;

    // Binds the calculator to the session and takes its five calculation caches.
    void Init(DBClass &session);

    void CalcAmt(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                 const QString &measure, float MeasureG, const QString &Freq, QString &newfoodname, QString &newiid,
                 float &newmeasureg, int32_t &mapstatus, int32_t &errorcode, const std::shared_ptr<CxObject> &rf,
                 bool IsBackground) override;
    float CalcNutrient(int32_t nutId, const QString &foodid, const QString &quantity,
                       const QString &frequency) override;
    // The recursive part: an amount (a number as text) of a document of the
    // database in a measure ("G", "%", "ml", "SERVES" or a document measure).
    void CalcAmtRec(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                    const QString &measure, const QString &Freq, QString &newfoodname, QString &newiid,
                    int32_t &mapstatus, int32_t &errorcode, bool IsBackground,
                    const HouseholdMeasure &household = HouseholdMeasure());

    // Levels of documents being calculated right now; 0 between calculations.
    int16_t NestingDepth() const { return mNestingDepth; }

    // The pass cache. Between BeginPass and EndPass a document's calculated
    // composition (before it is scaled to the asked amount) is kept and reused
    // where it fits under the nesting limit; every requery of the session's
    // caches drops it. Without a pass every document is calculated afresh.
    void BeginPass() override;
    void EndPass() override;
    // An outermost kept pass leaves its documents for the next kept pass, which
    // reuses them while no cache was read again and nothing else the calculation
    // depends on (the nutrients, the lists' switches, the data sources) changed;
    // an ordinary pass starts empty.
    void BeginKeptPass() override;
    bool IsInPass() const { return mPassDepth > 0; }
    // How many documents the pass has calculated and how many it reused (for tests and benches).
    int32_t PassCalculations() const { return mPassCalculations; }
    int32_t PassReuses() const { return mPassReuses; }

    // The number below a name (found in the first row, ignoring case) of a
    // two-row table; -32 when the name is not there.
    static float LookupTableValue(const QString &name, const QVector<QStringList> &table);
    // Takes the leading run of digits and points of a text as a value and
    // returns the trimmed rest.
    static QString SplitLeadingNumber(const QString &text, float &value);

private:
    struct PassEntry;
    struct FoodRow;

    void ParseQuantity(const QString &quantity, float &amount, QString &measure, int32_t &status);
    // A stored quantity whose measure word names none of the food's measures
    // exactly but fits one by the typed rule ("2 cups" as "2 cup (8 fl oz)"),
    // written with that measure; "" when there is none to take its place.
    QString ResolvedQuantity(const QString &foodid, const QString &quantity);
    // The typed unit of a quantity that ParseQuantity turned into millilitres
    // through a standard volume unit; unset for any other quantity.
    HouseholdMeasure HouseholdMeasureOf(const QString &quantity, const QString &parsedMeasure) const;
    // A data-source food through the shared server, with the food's own measure
    // of a typed volume unit where the food has no density.
    void CalcDataSourceAmount(Server &server, Composition &c, const QString &FoodName, const QString &foodid,
                              const QString &amountText, const QString &unit, const HouseholdMeasure &household,
                              const QString &measureG, const QString &Freq, QString &newfoodname, QString &newiid,
                              QString &newMeasureText, int16_t &mapstatus, int16_t &status, QString &sourceName);
    float DocMeasureWeight(int32_t docId, const QString &measure);
    void SumDocumentRows(int32_t docId, Composition &c, int32_t &status, bool IsBackground);
    void ApplyNutrientOverrides(int32_t docId, Composition &c, bool &waterOverridden);
    void ApplyOverrideMappings(int32_t docId, Composition &c, int32_t typeMask, bool ignoreIfDefined);
    void ScaleToMeasure(Composition &c, float amount, const QString &measure, const QString &frequency);
    bool passCacheIsCurrent();
    struct PassContext;
    PassContext currentContext() const;
    // 100 g of a mapped food, without a profile; the calculation's status.
    int32_t CalcHundredGrams(Composition &c, const QString &foodKey, bool IsBackground);

    // The document's own steps between its rows and the asked amount; false
    // with errorcode set when the document failed.
    bool CalculateDocument(int32_t docId, int32_t docRow, Composition &c, const QString &FoodName,
                           int32_t &mapstatus, int32_t &errorcode, bool IsBackground);
    // The asked amount and measure of a calculated document, then its
    // ingredient-statement attributes and food group.
    void FinishDocument(int32_t docId, int32_t docRow, Composition &c, const QString &Amount,
                        const QString &measure, const QString &Freq, int32_t &errorcode,
                        const HouseholdMeasure &household);
    void ApplyIngredientStatement(int32_t docRow, Composition &c);
    // One stored food row into a new composition; false when it stops the sum.
    bool CalculateFoodRow(const FoodRow &row, Composition &rowComposition, int32_t &status, bool IsBackground);
    FoodRow ReadFoodRow(int32_t row);
    // A failed document: unknown values and one ingredient named after the food.
    static void MarkDocumentFailed(Composition &c, const QString &FoodName, float weight);
    std::shared_ptr<CxObject> ProfileFor(const QString &profileText);

    DBClass *mSession = nullptr;
    std::shared_ptr<RSCache> mNutrientOverridesCache;
    std::shared_ptr<RSCache> mFoodsCache;
    std::shared_ptr<RSCache> mDocumentsCache;
    std::shared_ptr<RSCache> mOverrideMappingsCache;
    std::shared_ptr<RSCache> mMeasuresCache;
    int16_t mNestingDepth = 0;
    // The documents being calculated, outermost first: at the nesting limit a
    // document met twice on the way down is a circular reference, and a chain
    // of distinct documents is only too deep.
    QVector<int32_t> mNestingChain;

    // The deepest nesting level reached since the current document began, and
    // whether any calculation inside it met the nesting limit: together they tell
    // whether a result may be reused at another depth.
    int16_t mDeepestLevel = 0;
    bool mLimitMet = false;

    int32_t mPassDepth = 0;
    int32_t mPassCalculations = 0;
    int32_t mPassReuses = 0;
    QHash<int32_t, std::shared_ptr<PassEntry>> mPassEntries;
    QVector<uint64_t> mPassGenerations;
    bool mPassIsKept = false;
    std::shared_ptr<PassContext> mPassContext;
};
