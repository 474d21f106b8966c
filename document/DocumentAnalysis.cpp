// The document's own analysis: the live total its host offers, or else the
// composition of the whole document calculated from its rows as saved in the
// database, by a calculator made for that one calculation.
#include "document/DocumentClass.h"

#include "common/diagnostics/WER.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "session/DBClass.h"
#include "session/DocumentCalculation.h"
#include "values/NutValArithmetic.h"

namespace {

// Fills the composition from the document's saved rows; the error code of the
// calculation, 1 when there is no calculator to ask.
int32_t CalculateSavedRows(DBClass *session, int32_t docId, Composition &analysis)
{
    std::shared_ptr<DocumentCalculator> calculator;
    if (session)
        calculator = std::dynamic_pointer_cast<DocumentCalculator>(InstalledDocumentCalculation().NewDocCalc(*session));
    if (!calculator) {
        analysis.SetNutrients2Unknown();
        analysis.IList()->Reset();
        return 1;
    }
    QString newFoodName;
    QString newIngredientId;
    float newMeasureGrams = 0;
    int32_t mapStatus = 0;
    int32_t errorCode = 0;
    // A bare document id is a document of the open database; "%%" takes a
    // percentage of it. No measure weight is given (0). A recipe that several
    // rows name is calculated once.
    calculator->BeginPass();
    calculator->CalcAmt(analysis, QString(), QString::number(docId), QStringLiteral("100"), QStringLiteral("%%"), 0.0f,
                        QString(), newFoodName, newIngredientId, newMeasureGrams, mapStatus, errorCode, nullptr, false);
    calculator->EndPass();
    return errorCode;
}

} // namespace

void DocumentClass::Recalc(int16_t &errorCode)
{
    std::shared_ptr<Composition> live;
    emit RequestAnalysis(*this, live);
    if (live)
        mAnalysis = live;
    if (mAnalysis)
        return;

    // The rows are read as saved: pending edits must be in the store and the
    // store saved, or the host must say that it stored them.
    bool updated = false;
    emit RequestUpdate(*this, updated);
    WER::ReportAssert(!mModified || updated, QStringLiteral("DocumentClass.Recalc unsaved"));

    // Kept only once the calculator returns: one that fails with an error
    // leaves no analysis behind, and the next read calculates again.
    auto analysis = std::make_shared<Composition>();
    const int32_t code = CalculateSavedRows(db2(), mDocId, *analysis);
    mAnalysis = analysis;
    mLastCalcError = static_cast<int16_t>(code);
    errorCode = mLastCalcError;
    if (code != 0)
        analysis->SetNutrients2Unknown();

    // Only the stored views are read here (the serve count in number-of-serves
    // mode, the serve weight otherwise): the others recalculate.
    analysis->SetDensity(Density());
    if (IsNumberOfServes())
        analysis->SetServeWt(CalcFunctions::DivNutVal(analysis->Weight(), NumberOfServes()));
    else
        analysis->SetServeWt(ServeWt());
}

std::shared_ptr<Composition> DocumentClass::Analysis()
{
    int16_t errorCode = 0;
    Recalc(errorCode);
    WER::ReportAssert(mAnalysis != nullptr, QStringLiteral("DocumentClass.Analysis"));
    return mAnalysis;
}

std::shared_ptr<::IList> DocumentClass::IList()
{
    int16_t errorCode = 0;
    Recalc(errorCode);
    std::shared_ptr<::IList> list = mAnalysis ? mAnalysis->IList() : nullptr;
    WER::ReportAssert(list != nullptr, QStringLiteral("DocumentClass.IList"));
    return list;
}
