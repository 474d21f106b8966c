// The document calculation as the session reaches it: the calculator each open
// database gets, made by the document calculation, which installs itself at
// start-up. The least default makes none, so an open database has no calculator
// and the session's calculations answer unknown values.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class Composition;
class DBClass;

// The calculator of one open database. It reads the session's calculation
// caches, so it sees every requery the session makes.
class DocumentCalculator : public CxObject {
public:
    // The encoded value of one nutrient (0: the weight in grams) for a quantity text of a food.
    virtual float CalcNutrient(int32_t nutId, const QString &foodKey, const QString &quantity,
                               const QString &frequency) = 0;
    // The composition of an amount of a food, with the retention-factor profile when one is given.
    virtual void CalcAmt(Composition &c, const QString &FoodName, const QString &foodKey, const QString &Amount,
                         const QString &measure, float MeasureG, const QString &Freq, QString &newfoodname,
                         QString &newiid, float &newmeasureg, int32_t &mapstatus, int32_t &errorcode,
                         const std::shared_ptr<CxObject> &rf, bool IsBackground) = 0;
    // Around a pass over many rows: a document named by several rows is
    // calculated once between the two (the calculator may do without).
    virtual void BeginPass() {}
    virtual void EndPass() {}
    // The same for a pass that runs again and again over one editor's rows: what
    // it calculates may be kept for its next pass until the caches are read again.
    virtual void BeginKeptPass() { BeginPass(); }
};

class DocumentCalculation {
public:
    virtual ~DocumentCalculation() = default;
    // The calculator for the database the session has just opened (a
    // DocumentCalculator); null for none.
    virtual std::shared_ptr<CxObject> NewDocCalc(DBClass &session)
    {
        (void)session;
        return nullptr;
    }
};

// The document calculation once installed, else the least default.
DocumentCalculation &InstalledDocumentCalculation();
// Null goes back to the least default.
void SetDocumentCalculation(std::shared_ptr<DocumentCalculation> calculation);
