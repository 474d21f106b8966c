// The pass that turns the grid's rows into the document total: what asks for
// it, the 200 ms wait that keeps typing fluid (and no wait after a committed
// edit, when no typing is coming), the check points where a background pass
// gives way to the user, the row stage with the balance row of percentage
// recipes and the yield step, and the row-count info line.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/InputProbe.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DocumentCalculation.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <algorithm>

namespace {

constexpr int kRecalcWaitMs = 200;

// Brackets the calculator's pass cache around a pass, so that a stored recipe
// named by many rows is calculated once, and kept for the grid's next pass
// until the session reads its caches again; closed on every way out.
class CalculatorPass {
public:
    explicit CalculatorPass(DBCC *db)
    {
        if (db && db->DBClass())
            mCalculator = std::dynamic_pointer_cast<DocumentCalculator>(db->DBClass()->DocCalc());
        if (mCalculator)
            mCalculator->BeginKeptPass();
    }
    ~CalculatorPass()
    {
        if (mCalculator)
            mCalculator->EndPass();
    }
    CalculatorPass(const CalculatorPass &) = delete;
    CalculatorPass &operator=(const CalculatorPass &) = delete;

private:
    std::shared_ptr<DocumentCalculator> mCalculator;
};

} // namespace

GridTimer &FoodItemsGridCore::RecalcTimer()
{
    if (!mRecalcTimer) {
        mRecalcTimer = MakeTimer();
        mRecalcTimer->SetInterval(kRecalcWaitMs);
        connect(mRecalcTimer.get(), &GridTimer::Timeout, this, &FoodItemsGridCore::RecalcTimer_Timer);
    }
    return *mRecalcTimer;
}

bool FoodItemsGridCore::IsRecalcTimerRunning() const
{
    return mRecalcTimer && mRecalcTimer->IsRunning();
}

float FoodItemsGridCore::RawTotalWeight() const
{
    return mRawTotalWeight;
}

void FoodItemsGridCore::Refresh2(bool recalcAll, bool immediate)
{
    RecalcTimer().Stop();
    if (!BoundDocumentControl())
        return;
    if (recalcAll) {
        BindDocumentControl(BoundDocumentControl());
        RowCompositions.assign(size_t(std::max<int32_t>(1, mRows.Rows())), nullptr);
        // Every row is calculated afresh: no kept subtotal can serve again.
        mKeptSubtotals.reset();
    }
    if (immediate)
        RecalcDocument(false);
    else if (IsBackgroundRecalc())
        ScheduleRecalc();
}

void FoodItemsGridCore::RefreshAfterCommit()
{
    RecalcTimer().Stop();
    if (!BoundDocumentControl() || !IsBackgroundRecalc() || IsInterviewMode())
        return;
    // Still a background pass: a key typed while it runs puts it off by the
    // typing wait, as ever.
    RecalcTimer().Start(0);
    mRecalcPending = true;
}

void FoodItemsGridCore::ScheduleRecalc()
{
    if (IsInterviewMode())
        return;
    RecalcTimer().Stop();
    RecalcTimer().Start(kRecalcWaitMs);
    mRecalcPending = true;
}

void FoodItemsGridCore::CancelRefresh()
{
    RecalcTimer().Stop();
}

bool FoodItemsGridCore::IsRecalculating() const
{
    if (IsRecalcTimerRunning() || mRecalcPending)
        return true;
    if (!Host())
        return false;
    try {
        return Host()->IsLoading();
    } catch (...) {
        return false;
    }
}

void FoodItemsGridCore::RecalcTimer_Timer()
{
    // Stopped before anything else: a tick that finds the program closing (or an
    // error report under way) does nothing and must not keep ticking.
    RecalcTimer().Stop();
    DebugMod::RunEntryPoint(-1, QStringLiteral("FooditemsArray"), QStringLiteral("RecalcTimer_Timer"), [this] {
        if (mPassRunning) {
            // A box inside the running pass let the timer fire: the calculator
            // serves one calculation at a time, so the request only waits again.
            ScheduleRecalc();
            return;
        }
        // No database is open yet (a box of its open let the timer fire):
        // there are no nutrients to compute with, and the document is computed
        // again once one is open.
        if (!CurrentNutrients)
            return;
        RecalcDocument(true);
        if (RecalcTimer().IsRunning()) {
            if (DebugMod::DeveloperMode) {
                QString text = QStringLiteral("Recalculating [stopped]...");
                emit StatusMsgChanged(text);
            }
            RecalcTimer().SetInterval(kRecalcWaitMs);
        } else {
            QString text;
            emit StatusMsgChanged(text);
        }
    });
}

bool FoodItemsGridCore::CheckPoint(bool background)
{
    if (!background)
        return false;
    if (IsRecalcTimerRunning() || Win32API::IsInputPending()) {
        ScheduleRecalc();
        return true;
    }
    return false;
}

void FoodItemsGridCore::RecalcDocument(bool background)
{
    if (IsInterviewMode())
        return;
    // A foreground pass replaces any pending one: the row stage expects the
    // timer stopped, and its result is as new as the pending pass's would be.
    if (!background)
        RecalcTimer().Stop();
    if (mPassRunning) {
        ScheduleRecalc();
        return;
    }
    mPassRunning = true;
    // The key that asked for the pass (the Enter that committed an amount) was
    // handed over before it began: only one typed while it runs puts it off.
    const Win32API::InputWatch watch;
    struct PassEnd {
        bool &running;
        ~PassEnd() { running = false; }
    } passEnd{mPassRunning};

    auto status = [this](const QString &text) {
        QString message = text;
        emit StatusMsgChanged(message);
    };
    auto endWithoutTotal = [&] {
        status(QString());
        mRecalcPending = false;
    };

    status(QStringLiteral("Recalculating..."));
    if (CheckPoint(background))
        return;
    WER::ReportAssert(int32_t(RowCompositions.size()) == mRows.Rows(), QStringLiteral("FIA993111-"));
    if (background) {
        bool cancel = false;
        emit BeforeRecalc(cancel);
    }
    if (CheckPoint(background))
        return;
    mRecalcPending = true;

    if (!BoundDocumentControl()) {
        ShowInfo(QStringLiteral("** No Document **"), true);
        endWithoutTotal();
        return;
    }
    DocumentControl *docControl = Host() ? Host()->DocControl() : nullptr;
    std::shared_ptr<DocumentClass> doc = docControl ? docControl->Doc() : nullptr;
    if (!doc) {
        endWithoutTotal();
        return;
    }

    CalculatorPass calculatorPass(Host()->DB());
    const int16_t method = GlobalX::IntegerOrDefault(docControl->DataProperty(QStringLiteral("CalcMethod")), 0);
    if (CheckPoint(background))
        return;
    if (!SumRows(background))
        return;
    if (CheckPoint(background))
        return;
    const std::shared_ptr<Composition> total = DocAnalysis();
    if (!total) {
        endWithoutTotal();
        return;
    }

    if (total->Weight() == 0.0f && doc->doctype() == 1) {
        total->SetNutrients2Unknown();
        total->SetNutrient(0, 100);
    }
    ApplyCalcMethod(method, GlobalX::NullToText(docControl->DataProperty(QStringLiteral("MapToID"))), *total);
    if (CheckPoint(background))
        return;
    ApplyOverrides(2, *doc, false);
    ApplyOverrides(16, *doc, false);
    ApplyOverrides(8, *doc, false);
    if (CheckPoint(background))
        return;
    emit AnalysisChangedA();
    if (CheckPoint(background))
        return;
    ApplyOverridesPane(*total);
    ApplyOverrides(4, *doc, true);
    ApplyOverrides(32, *doc, true);
    ApplyIngredientStatement(*docControl, *total);
    ApplyFinalMoisture(*docControl, method, *total);
    ApplyIngredientListTransforms(*doc, *total);
    if (CheckPoint(background))
        return;
    total->Setdoctype(GlobalX::IntegerOrDefault(docControl->DataProperty(QStringLiteral("Icon")), 0));

    mRecalcPending = false;
    emit AnalysisChanged();
    SetupNutrientColumn();
    mPassDayCount = numdays();
    mPassDataRowCount = int16_t(UsedRowCount() - 1);
    ShowPassEndInfo();
    status(QString());
}

bool FoodItemsGridCore::SumRows(bool background)
{
    DBCC *db = Host() ? Host()->DB() : DB();
    CellRefreshMarks.fill(0, mRows.Rows());
    auto mark = [this](int32_t row) {
        if (row >= 0 && row < CellRefreshMarks.size())
            CellRefreshMarks[row] = 1;
    };

    const int32_t used = std::min<int32_t>(UsedRowCount(), int32_t(RowCompositions.size()));
    for (int32_t r = 1; r < used; ++r) {
        if (RowIsEmpty(r)) {
            if (mRows.RowOutlineLevel(r) == 0 && RowCompositions[size_t(r)]) {
                RowCompositions[size_t(r)].reset();
                mark(r);
            }
        } else if (!RowCompositions[size_t(r)]) {
            CalcRow(db, r, false, background);
            mark(r);
            if (CheckPoint(background))
                return false;
        }
    }

    // The balance row completes a percentage recipe to 100 %. Only the recipe
    // layout has one: in a food record a "%" row beside "200 g" is a share of
    // its own food, and the first row's quantity is the user's.
    if (Style() == 0 && IsPercentRecipe() && used > 1) {
        NutVal balance = CalcFunctions::SubNutVal(100, WeightAfterFirstRow());
        if (CalcFunctions::IsUnknownNutVal(balance) || balance < 0)
            balance = NV::Unknown;
        const QString text = CalcFunctions::IsUnknownNutVal(balance)
                                 ? QString()
                                 : CalcFunctions::NutValToText(balance, QString(), QStringLiteral("0.00"), -1,
                                                               QLocale::c()) +
                                       QLatin1Char('%');
        mRows.SetTextMatrix(1, Quantity, text);
        CalcRow(db, 1, false, background);
        mark(1);
    }

    RefreshNutrientCells();
    if (CheckPoint(background))
        return false;
    CalcSubtotals(background);
    RefreshNutrientCells();
    if (CheckPoint(background))
        return false;

    const std::shared_ptr<Composition> total = DocAnalysis();
    if (!total)
        return true;
    mRawTotalWeight = total->Weight();
    if (Style() == 0 && !YieldText().trimmed().isEmpty())
        ApplyYieldAndMoisture(*total);
    return true;
}

void FoodItemsGridCore::ApplyYieldAndMoisture(Composition &total)
{
    if (IsYieldPercent()) {
        const NutVal percent = YieldPercent();
        if (percent != NV::Unknown)
            total.ApplyYield(
                CalcFunctions::DivNutVal(CalcFunctions::MultNutVal(mRawTotalWeight, percent), 100));
    } else if (IsMoisturePercent()) {
        total.ApplyMoistureFactor(YieldBoxValue(), true);
    } else {
        const NutVal weight = YieldWeight();
        if (!CalcFunctions::IsUnknownNutVal(weight))
            total.ApplyYield(weight);
    }
}

void FoodItemsGridCore::RefreshNutrientCells()
{
    const int32_t used = std::min<int32_t>(UsedRowCount(), int32_t(CellRefreshMarks.size()));
    int32_t marked = 0;
    for (int32_t r = 1; r < used; ++r)
        if (CellRefreshMarks[r])
            ++marked;
    const bool redraw = mRows.Redraw();
    if (marked > 4 && redraw)
        mRows.SetRedraw(false);
    for (int32_t r = 1; r < used; ++r) {
        if (CellRefreshMarks[r]) {
            UpdateNutrientCell(r);
            CellRefreshMarks[r] = 0;
        }
    }
    CellRefreshMarks.fill(0, mRows.Rows());
    if (mRows.Redraw() != redraw)
        mRows.SetRedraw(redraw);
    ShadeNutrientColumn();
}

bool FoodItemsGridCore::IsPercentRecipe() const
{
    bool any = false;
    const int32_t used = UsedRowCount();
    for (int32_t r = 1; r < used; ++r) {
        const QString quantity = mRows.TextMatrix(r, Quantity);
        if (quantity.isEmpty())
            continue;
        if (!quantity.endsWith(QLatin1Char('%')))
            return false;
        any = true;
    }
    return any;
}

bool FoodItemsGridCore::AllQuantitiesPercent() const
{
    const int32_t used = UsedRowCount();
    for (int32_t r = 1; r < used; ++r) {
        const QString quantity = mRows.TextMatrix(r, Quantity).trimmed();
        if (!quantity.isEmpty() && !quantity.endsWith(QLatin1Char('%')))
            return false;
    }
    return true;
}

void FoodItemsGridCore::ShowRowCountInfo()
{
    // An interview makes no total, so no pass stores the counts: they are
    // taken from the rows as they stand, or the line would say 0 rows while
    // the list holds the foods already recalled.
    if (IsInterviewMode()) {
        const int32_t used = UsedRowCount();
        int16_t days = 0;
        for (int32_t row = 1; row < used; ++row)
            if (IsDayHeading(row))
                ++days;
        mPassDayCount = days;
        mPassDataRowCount = int16_t(std::max(0, used - 1));
    }
    const auto counted = [](int32_t count, const QString &one, const QString &many) {
        return QString::number(count) + (count == 1 ? one : many);
    };
    QString text;
    if (!mRows.ColHidden(Day))
        text = counted(mPassDayCount, QStringLiteral(" day, "), QStringLiteral(" days, "));
    text += counted(mPassDataRowCount, QStringLiteral(" row "), QStringLiteral(" rows "));
    ShowInfo(text, false);
}

void FoodItemsGridCore::setDataSource(const QString &name, DocumentControl *found)
{
    mDataSource = name;
    emit PropertyChanged(QStringLiteral("DataSource"));
    BindDocumentControl(found);
    Refresh2(true, false);
}

void FoodItemsGridCore::setEnabled(bool enabled)
{
    mEnabled = enabled;
    emit PropertyChanged(QStringLiteral("Enabled"));
}
