// The grid's binding to its document and hosts and the state every part of its
// calculation shares: the composition slots, the refresh marks, the dirty flag
// and the info line.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"

// Keeps one composition slot and one refresh mark per grid row and reaches the document through a
// guarded pointer to the bound control. That pointer turns null when the control is destroyed, so
// the getters here then answer null or false, as they do before binding. Row count changes go
// through SetRowCount, which resizes the model and both per-row arrays together.
FoodItemsGridCore::FoodItemsGridCore(FoodItemsRowModel &rows, GridTimerFactory timers, QObject *parent)
    : QObject(parent), mRows(rows), mTimerFactory(std::move(timers)), mUndo(std::make_shared<GridUndoRecorder>())
{
    RowCompositions.resize(size_t(std::max<int32_t>(1, mRows.Rows())));
    CellRefreshMarks.fill(0, std::max<int32_t>(1, mRows.Rows()));
}

FoodItemsGridCore::~FoodItemsGridCore()
{
    // The retention-factors window belongs to the grid: it goes with it.
    CloseRetentionFactorsDlg();
}

std::unique_ptr<GridTimer> FoodItemsGridCore::MakeTimer()
{
    if (mTimerFactory)
        return mTimerFactory();
    return std::make_unique<QtGridTimer>();
}

DocumentControl *FoodItemsGridCore::BoundDocumentControl() const
{
    return mDocControl.data();
}

void FoodItemsGridCore::BindDocumentControl(DocumentControl *control)
{
    mDocControl = control;
    // Runs after the pointer is set, because DB() reads it; unbinding passes null on.
    DatabaseBound(DB());
}

bool FoodItemsGridCore::IsInterviewMode() const
{
    return mDocControl && mDocControl->IsInterviewMode();
}

DBCC *FoodItemsGridCore::DB() const
{
    if (!mDocControl)
        return nullptr;
    return dynamic_cast<DBCC *>(mDocControl->DB());
}

void FoodItemsGridCore::SetUndoRecorder(std::shared_ptr<GridUndoRecorder> recorder)
{
    // Null is replaced by a fresh recorder, since UndoRecorder() dereferences mUndo unchecked.
    mUndo = recorder ? std::move(recorder) : std::make_shared<GridUndoRecorder>();
}

std::shared_ptr<Composition> FoodItemsGridCore::DocAnalysis() const
{
    if (!mDocControl || !mDocControl->Doc())
        return nullptr;
    return mDocControl->Doc()->LiveAnalysis();
}

void FoodItemsGridCore::SetDocAnalysis(const std::shared_ptr<Composition> &analysis)
{
    WER::ReportAssert(mDocControl != nullptr, QStringLiteral("FIA873827"));
    if (!mDocControl)
        return;
    WER::ReportAssert(mDocControl->Doc() != nullptr, QStringLiteral("FIA378273"));
    if (mDocControl->Doc())
        mDocControl->Doc()->setLiveAnalysis(analysis);
}

void FoodItemsGridCore::SetDirty(bool dirty)
{
    mDirty = dirty;
    // Raised on every true, even when already dirty; clearing is silent.
    if (dirty)
        emit Change();
}

void FoodItemsGridCore::SetRowCount(int32_t n)
{
    WER::ReportAssert(n > 0, QStringLiteral("FIA98982938"));
    if (n <= 0)
        return;
    mRows.SetRows(n);
    // Resizes at the end only: going from 5 rows to 3 drops slots 3 and 4, growing adds null
    // slots, and the others keep their index.
    RowCompositions.resize(size_t(n));
    CellRefreshMarks.resize(n);
}

void FoodItemsGridCore::ShowInfo(const QString &text, bool flagged)
{
    mInfoText = text;
    mInfoFlagged = flagged;
    // Emitted last, so handlers read the new text and flag together.
    emit InfoLineChanged();
}
