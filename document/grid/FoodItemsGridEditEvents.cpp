// The grid's own events as the editing side answers them: presses, scrolls,
// column resizes and cursor moves that first tidy or commit the edit, the double
// click that opens the editor, the marks painted over cells, Shift released over
// a block; and the duties around the timers: the hub's notices, speech, the
// post-interview note markers and the grid's styling.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"
#include "document/calc/RetentionFactorProfiles.h"
#include "document/grid/FooditemsArrayCore.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

const QString kFoodItemsGridEditEventsModule = QStringLiteral("FooditemsArray");

using Col = FoodItemsGridCore::Column;

// Recall steps from which the cells still to answer are marked.
constexpr int32_t kTimePass = 1024;
constexpr int32_t kDetailPass = 4096;
// Meal header flags: before-meal question, meal review, after-last-meal question.
constexpr int32_t kEditBeforeMealPending = 1;
constexpr int32_t kMealReviewPending = 2;
constexpr int32_t kAfterLastMealPending = 4;

const QString kResolvedMarker = QStringLiteral("$$ok");
const QString kFollowupMarker = QStringLiteral("$$resolve");

const QColor kHighlightedRow(230, 230, 230);

bool HasMarker(const QString &note, const QString &marker)
{
    return note.contains(marker, Qt::CaseInsensitive);
}

// Every occurrence of the marker, in any case, becomes a blank; the note is trimmed.
QString WithoutMarker(const QString &note, const QString &marker)
{
    return GlobalX::ReplaceAll(note, marker, QStringLiteral(" ")).trimmed();
}

QString WithMarker(const QString &note, const QString &marker)
{
    return note + QLatin1Char(' ') + marker;
}

} // namespace

// ---- The events before a grid action

void FoodItemsGridEditor::FoodItemsGrid_BeforeMouseDown(bool &cancel)
{
    // Without the cell under the mouse the press is the grid's to handle.
    (void)cancel;
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeMouseDown(int32_t mouseRow, int32_t mouseCol, bool &cancel)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_BeforeMouseDown"), [&] {
        // A press on a column's heading does not move the cursor: the column menu
        // opens on the release. The row-header column's heading acts as usual.
        if (mouseRow == 0 && mouseCol > 0)
            cancel = true;
    });
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeRowColChange(int32_t oldCol)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_BeforeRowColChange"), [&] {
        if (oldCol < Col::Meal || oldCol > Col::Note)
            return;
        // The blanks the cursor left as edit cues go with it, so that they are
        // never stored as the row's text.
        GridModel &cells = Cells();
        const int32_t row = cells.Row();
        if (row < 1 || row >= cells.Rows())
            return;
        for (int32_t col = Col::Meal; col <= Col::Note && col < cells.Cols(); ++col)
            if (cells.TextMatrix(row, col) == QLatin1String(" "))
                cells.SetTextMatrix(row, col, QString());
    });
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeScroll()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_BeforeScroll"),
                            [&] { CommitCellEdit(true); });
}

void FoodItemsGridEditor::FoodItemsGrid_BeforeUserResize(int32_t col, bool &cancel)
{
    (void)col;
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_BeforeUserResize"), [&] {
        CommitCellEdit(true);
        // A block over several columns would make it unclear which one is meant.
        if (Cells().Col() != Cells().ColSel())
            cancel = true;
    });
}

// ---- Double click

void FoodItemsGridEditor::FoodItemsGrid_DblClick()
{
    // The first click of the double click left the cell under the mouse.
    FoodItemsGrid_DblClick(mGrid.LastClickRow, mGrid.LastClickCol);
}

void FoodItemsGridEditor::FoodItemsGrid_DblClick(int32_t mouseRow, int32_t mouseCol)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_DblClick"), [&] {
        const GridModel &cells = Cells();
        const int32_t row = cells.Row();
        const int32_t col = cells.Col();
        const bool lastClicked = row == mGrid.LastClickRow && col == mGrid.LastClickCol;
        const bool singleCell = row == cells.RowSel() && col == cells.ColSel();
        if (lastClicked && singleCell && row != 0 && col != 0)
            BeginCellEdit(cells.TextMatrix(row, col), false);
        mGrid.LastClickRow = int16_t(mouseRow);
        mGrid.LastClickCol = int16_t(mouseCol);
    });
}

// ---- Marks over cells

CellMarks FoodItemsGridEditor::FoodItemsGrid_DrawCell(int32_t row, int32_t col, const QRect &cellPixels) const
{
    (void)cellPixels;
    CellMarks marks;
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_DrawCell"), [&] {
        if (row < 1 || row >= mGrid.RowCount())
            return;
        if (!mGrid.IsInterviewMode()) {
            if (col != Col::Food)
                return;
            const auto profile = std::dynamic_pointer_cast<RetentionFactorProfile>(mGrid.RetentionFactor(row));
            if (!profile)
                return;
            marks.hintText = QStringLiteral("RF:") + profile->name.toLower();
            const QString food = mGrid.FoodName(row);
            if (!food.isEmpty()) {
                const FoodItemsGridScreen &screen = mGrid.Screen();
                const int32_t twipsPerPixel = std::max(1, screen.PixelX());
                marks.hintLeft = int32_t(
                    std::nearbyint(double(screen.TextWidth(food + QStringLiteral("   "))) / twipsPerPixel));
            }
            return;
        }
        // The interview marks the cells that still need an answer; the cell being
        // edited shows its editor instead.
        if (IsEditing() && EditBox().Visible() && row == EditRow() && col == EditCol())
            return;
        const int32_t pass = mGrid.RecallPass();
        const bool hasQuickList = !mGrid.QuickCode(row).isEmpty();
        const bool hasFood = !mGrid.FoodName(row).isEmpty();
        const bool hasMeal = !mGrid.MealName(row).isEmpty();
        bool needsAnswer = false;
        switch (col) {
        case Col::Description:
            needsAnswer = HasPendingProbes(row);
            break;
        case Col::Food:
            needsAnswer = pass >= kDetailPass && hasQuickList && !hasFood;
            break;
        case Col::Quantity:
            needsAnswer = pass >= kDetailPass && !HasPendingProbes(row) && hasQuickList && hasFood &&
                          mGrid.FoodQty(row).isEmpty();
            break;
        case Col::Meal:
            needsAnswer = (pass >= kTimePass && (hasMeal || hasQuickList) && !IsTimeConfirmed(row)) ||
                          (pass >= kDetailPass && hasMeal &&
                           (HasRowFlags(row, kAfterLastMealPending) || HasRowFlags(row, kMealReviewPending) ||
                            (HasRowFlags(row, kEditBeforeMealPending) && NeedsBeforeMealProbe(row))));
            break;
        default:
            break;
        }
        marks.cornerTriangle = needsAnswer;
    });
    return marks;
}

// ---- Releasing Shift

bool FoodItemsGridEditor::IsMultiCellSelection() const
{
    const GridModel &cells = Cells();
    return cells.Col() != cells.ColSel() || cells.Row() != cells.RowSel();
}

void FoodItemsGridEditor::FoodItemsGrid_KeyUp(int KeyCode, int Shift)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("FoodItemsGrid_KeyUp"), [&] {
        // A block chosen with Shift and the arrows becomes whole rows, the rows the
        // row commands, copy and delete act on.
        if (KeyCode == VirtualKey::Shift && Shift == 0 && IsMultiCellSelection())
            mGrid.SelectWholeRows();
    });
}

void FoodItemsGridEditor::FoodItemsGrid_OLEStartDrag()
{
    // The grid starts no drag of its own: a left drag selects whole rows instead.
}

// ---- Post-interview note markers

void FoodItemsGridEditor::PIPShowAsResolvedToggle_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("PIPShowAsResolvedToggle_Click"), [&] {
        const int32_t row = Cells().Row();
        if (row < 1 || row >= mGrid.RowCount())
            return;
        const QString note = mGrid.FoodNote(row);
        mGrid.SetFoodNote(row, HasMarker(note, kResolvedMarker) ? WithoutMarker(note, kResolvedMarker)
                                                                : WithMarker(note, kResolvedMarker));
        mGrid.UpdateTree();
        // The note is the document's data: closing must not drop the marker unasked.
        mGrid.SetDirty(true);
    });
}

void FoodItemsGridEditor::PIPFollowupToggle_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("PIPFollowupToggle_Click"), [&] {
        const GridModel &cells = Cells();
        const int32_t row = cells.Row();
        if (row < 1 || row >= mGrid.RowCount())
            return;
        // The cursor row decides for the whole selection.
        const bool remove = HasMarker(mGrid.FoodNote(row), kFollowupMarker);
        const int32_t first = std::max(1, std::min(row, cells.RowSel()));
        const int32_t last = std::min(mGrid.RowCount() - 1, std::max(row, cells.RowSel()));
        bool changed = false;
        for (int32_t r = first; r <= last; ++r) {
            const QString note = mGrid.FoodNote(r);
            if (HasMarker(note, kFollowupMarker) != remove)
                continue;
            mGrid.SetFoodNote(r, remove ? WithoutMarker(note, kFollowupMarker) : WithMarker(note, kFollowupMarker));
            changed = true;
        }
        mGrid.UpdateTree();
        if (changed)
            mGrid.SetDirty(true);
    });
}

void FoodItemsGridEditor::PIPResolveCmd_Click()
{
}

void FoodItemsGridEditor::GotoNextWarningCmd_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("GotoNextWarningCmd_Click"), [&] { GotoNextWarning(); });
}

// ---- The application hub's notices and speech

void FoodItemsGridEditor::mAppevents_IsInterviewInProgress(bool &answer) const
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("mAppevents_IsInterviewInProgress"), [&] {
        // The used-row count counts the header row.
        if (mGrid.UsedRowCount() > 1)
            answer = true;
    });
}

void FoodItemsGridEditor::mAppEvents_MainWindowUnloaded()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("mAppEvents_MainWindowUnloaded"),
                            [&] { mGrid.CloseRetentionFactorsDlg(); });
}

void FoodItemsGridEditor::mSpeech_Recognition(const QString &text)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditEventsModule, QStringLiteral("mSpeech_Recognition"), [&] {
        if (!DebugMod::DeveloperMode)
            return;
        if (!mGrid.Screen().HasFocus() && !EditBox().HasFocus())
            return;
        const int32_t row = Cells().Row();
        if (Cells().Col() != Col::Food || row < 1 || row >= mGrid.RowCount() || !mGrid.FoodName(row).isEmpty())
            return;
        if (EditBox().Visible()) {
            // Setting the box's text is typing: its change handling follows.
            EditBox().SetText(EditBox().Text() + QLatin1Char(' ') + text);
            FIGridEditCtrl_Change();
        } else {
            EnterSpokenText(text);
        }
    });
}

// ---- Styling and the row highlight

void FoodItemsGridEditor::ApplyGridStyle()
{
    // The control styles its view (lines, colours, the marker pictures in the
    // Food column); of the look, the cells keep only column 0 shown.
    if (Cells().Cols() > 0)
        Cells().SetColHidden(0, false);
}

void FoodItemsGridEditor::HighlightRow(int16_t row)
{
    GridModel &cells = Cells();
    const bool redraw = mGrid.IsGridRedraw();
    mGrid.SetGridRedraw(false);
    const int32_t used = std::min(mGrid.UsedRowCount(), cells.Rows());
    for (int32_t r = 1; r < used; ++r) {
        // An invalid colour is the row's own background, alternating as the view paints it.
        const QColor colour = r == row ? kHighlightedRow : QColor();
        for (int32_t col = Col::Food; col <= Col::Note && col < cells.Cols(); ++col)
            cells.SetCellBackColor(r, col, colour);
    }
    if (row != -1 && !mGrid.Screen().RowIsVisible(row))
        mGrid.Screen().SetTopRow(std::max(row - 6, 0) + 1);
    mGrid.SetGridRedraw(redraw);
}

void FoodItemsGridEditor::RecipeLevelRetentionFactorBox()
{
    GlobalX::ErrorBox(QStringLiteral("retention factor at recipe level; DW calc; "));
}
