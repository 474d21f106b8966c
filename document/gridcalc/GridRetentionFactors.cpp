// Each data row's retention-factor profile (column 5) and the modeless window in
// which the user chooses it: opening and closing the window, keeping it on the
// cursor row, and writing a choice into the selected rows as one undo step.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/calc/RetentionFactorProfiles.h"
#include "session/DBClass.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace {

const QString kGridRetentionFactorsModule = QStringLiteral("FooditemsArray");

constexpr int32_t kProcRetentionFactorChanged = 1414001;
constexpr int32_t kProcScroll = 1414002;
constexpr int32_t kProcUnloaded = 1414003;
constexpr int32_t kProcMainWindowUnloaded = 1414004;
constexpr int32_t kProcRetentionFactorsCmd = 1414005;

// A cell text read as a number the way a typed number is: blanks around it
// allowed, nothing else.
bool readNumber(const QString &text, double &value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    // A failed read also leaves 0 in value, so callers must go by this result and not by the
    // number.
    return ok;
}

} // namespace

// A null argument is replaced by a plain GridToolWindows, because the commands use mToolWindows
// without testing it.
void FoodItemsGridCore::SetToolWindows(std::shared_ptr<GridToolWindows> windows)
{
    mToolWindows = windows ? std::move(windows) : std::make_shared<GridToolWindows>();
}

// Finds the profile named in the row's cell. Null covers a row outside the grid, a blank or
// non-numeric cell, no open database and a number that has no profile.
std::shared_ptr<CxObject> FoodItemsGridCore::RetentionFactor(int32_t row) const
{
    if (row < 0 || row >= mRows.Rows())
        return nullptr;
    double id = 0;
    // The range is checked on the double, before rounding, because a number too large for the
    // integer type could not be converted properly.
    if (!readNumber(mRows.TextMatrix(row, ProfileID), id) || id < std::numeric_limits<int32_t>::min() ||
        id > std::numeric_limits<int32_t>::max())
        return nullptr;
    DBCC *db = DB();
    if (!db || !db->DBClass())
        return nullptr;
    const auto profiles = std::dynamic_pointer_cast<RetentionFactorProfiles>(db->DBClass()->RetentionFactorProfiles());
    const auto key = int32_t(std::lround(id));
    if (!profiles || !profiles->Exists(key))
        return nullptr;
    return profiles->Item(key);
}

// Gives the number as it stands in the cell, without checking that such a profile exists; -1 means
// none. A wrong row is reported and still answered with -1, so the caller goes on.
int16_t FoodItemsGridCore::RetentionFactorID(int32_t row) const
{
    WER::ReportAssert(row > 0 && row < mRows.Rows(), QStringLiteral("FooditemsArray.RetentionFactorID"));
    if (row <= 0 || row >= mRows.Rows())
        return -1;
    double id = 0;
    // The limits are those of the 16-bit result: 40000 gives -1 here, while RetentionFactor still
    // looks it up.
    if (!readNumber(mRows.TextMatrix(row, ProfileID), id) || id < std::numeric_limits<int16_t>::min() ||
        id > std::numeric_limits<int16_t>::max())
        return -1;
    return int16_t(std::lround(id));
}

// Writes the cell and nothing more. Undo, recalculation and the changed mark are left to the
// caller.
void FoodItemsGridCore::setRetentionFactorID(int32_t row, int32_t id)
{
    WER::ReportAssert(row > 0 && row < mRows.Rows(), QStringLiteral("FooditemsArray.RetentionFactorID"));
    if (row <= 0 || row >= mRows.Rows())
        return;
    mRows.SetTextMatrix(row, ProfileID, QString::number(id));
}

void FoodItemsGridCore::ShowRetentionFactorsDlg()
{
    if (mRFDlg)
        return;
    mRFDlg = mToolWindows->LoadRetentionFactorsWindow(*this);
    // The port may supply no window; the grid then goes on as if the command had not been given.
    if (!mRFDlg)
        return;
    // The window goes when the main window does.
    if (AppEventHub)
        connect(AppEventHub, &AppEvents::MainWindowUnloaded, this, &FoodItemsGridCore::mAppEvents_MainWindowUnloaded,
                Qt::UniqueConnection);
    // Filled before it is shown, so that the window opens on the cursor row's data. The connection
    // above outlives the window, and its unique flag keeps a second opening from adding another.
    UpdateRetentionFactorsDlg();
    // Tested again because the pointer is cleared if the window unloads during the update.
    if (mRFDlg)
        mRFDlg->ShowModeless();
}

void FoodItemsGridCore::CloseRetentionFactorsDlg()
{
    RetentionFactorsWindow *window = mRFDlg;
    // Cleared before Unload, so that a window event raised while it closes finds no window and
    // does nothing, and a second close has no effect.
    mRFDlg = nullptr;
    if (window)
        window->Unload();
}

void FoodItemsGridCore::RetentionFactorsCmd_Click()
{
    DebugMod::RunEntryPoint(kProcRetentionFactorsCmd, kGridRetentionFactorsModule, QStringLiteral("RetentionFactorsCmd_Click"), [&] {
        if (mRFDlg)
            CloseRetentionFactorsDlg();
        else
            ShowRetentionFactorsDlg();
    });
}

void FoodItemsGridCore::UpdateRetentionFactorsDlg()
{
    if (!mRFDlg)
        return;
    const int32_t row = mRows.Row();
    const auto profile = std::dynamic_pointer_cast<RetentionFactorProfile>(RetentionFactor(row));
    // The cast gives null both for no profile and for an object of another type; either way the
    // window is told -1.
    mRFDlg->setRetentionFactorID(profile ? profile->id() : -1);
    // The used count includes the caption row, so 6 used rows let the bar run to row 5.
    mRFDlg->setScrollBarMax(int16_t(UsedRowCount() - 1));
    mRFDlg->setScrollbarValue(int16_t(row));
    QString title;
    // The cursor can stand outside the rows. The key is then empty, and so is the title, which
    // clears the name of the food shown before.
    const QString foodKey = row >= 0 && row < mRows.Rows() ? mRows.TextMatrix(row, FoodKey) : QString();
    DBCC *db = DB();
    if (!foodKey.isEmpty() && db && db->DBClass())
        title = db->DBClass()->FoodDisplayName(foodKey, false);
    mRFDlg->setTitle(title);
}

void FoodItemsGridCore::mRFDlg_RetentionFactorChanged()
{
    DebugMod::RunEntryPoint(kProcRetentionFactorChanged, kGridRetentionFactorsModule, QStringLiteral("mRFDlg_RetentionFactorChanged"), [&] {
        if (!mRFDlg)
            return;
        const int32_t id = mRFDlg->RetentionFactorID();
        // Saved once, before the first cell is written, so that a single undo brings back every
        // row of the selection.
        mUndo->SaveState(QStringLiteral("Retention Factor Change"), mRows.Row(), mRows.Col());
        // The selection may have been dragged upwards, so its ends are sorted: cursor 7 and far
        // end 3 give rows 3 to 7. Clamping to 1 keeps the captions in row 0 from being
        // overwritten.
        const int32_t first = std::max(1, std::min(mRows.Row(), mRows.RowSel()));
        const int32_t last = std::min(mRows.Rows() - 1, std::max(mRows.Row(), mRows.RowSel()));
        for (int32_t row = first; row <= last; ++row) {
            mRows.SetTextMatrix(row, ProfileID, QString::number(id));
            CalcRow(DB(), row, true, false);
        }
        // The first false keeps the compositions of all rows, so the untouched ones are not
        // calculated again. The second leaves the total to the background pass, which is scheduled
        // only if background calculation is on.
        Refresh2(false, false);
        // The rows changed: the document must not close without asking.
        SetDirty(true);
    });
}

void FoodItemsGridCore::mRFDlg_Scroll()
{
    DebugMod::RunEntryPoint(kProcScroll, kGridRetentionFactorsModule, QStringLiteral("mRFDlg_Scroll"), [&] {
        if (!mRFDlg)
            return;
        const int32_t row = mRFDlg->ScrollbarValue();
        // Positions outside the data rows are ignored, so the cursor cannot land on the captions.
        if (row < 1 || row >= mRows.Rows())
            return;
        // Only the row changes; the user's column is kept.
        mRows.SetCursor(row, mRows.Col());
        // A cursor moved by code is handled as a move by the user.
        UpdateRetentionFactorsDlg();
    });
}

void FoodItemsGridCore::mRFDlg_Unloaded()
{
    // The window is already going, so it is only forgotten here; calling Unload again would be
    // wrong.
    DebugMod::RunEntryPoint(kProcUnloaded, kGridRetentionFactorsModule, QStringLiteral("mRFDlg_Unloaded"), [&] { mRFDlg = nullptr; });
}

// Connected when the window is opened and still connected after it closes; with no window open the
// call does nothing.
void FoodItemsGridCore::mAppEvents_MainWindowUnloaded()
{
    DebugMod::RunEntryPoint(kProcMainWindowUnloaded, kGridRetentionFactorsModule, QStringLiteral("mAppEvents_MainWindowUnloaded"),
                            [&] { CloseRetentionFactorsDlg(); });
}
