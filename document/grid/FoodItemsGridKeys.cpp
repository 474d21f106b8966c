// The grid's keys (control-level shortcuts first, then the grid's own keys and
// characters), what a move of the cursor or a change of the selection does, the
// click and column-resize handlers, and the row status the info line shows.
// Keys are virtual-key codes; a handler consumes a key by setting it to 0.
#include "document/grid/FooditemsArrayCore.h"

#include "common/IdPairs.h"
#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/diagnostics/WER.h"
#include "datasources/Server.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/FoodItemsGridEditor.h"

#include <algorithm>

namespace {

// Turns the grid's key, cursor, selection and mouse events into calls on the editing object and
// the row calculations. A key can meet the control-level handler, the grid's key-down handler and
// the character handler, and each passes on what it does not consume. Cursor moves commit the open
// cell edit and then refresh the header, the info line and the prompt timer, while selection
// changes may rerun the subtotals. The handlers share ChangeSuppressCount: while it is above zero,
// the cursor and selection handlers stop early, so a move made by the grid itself is not treated
// as the user's.
const QString kFoodItemsGridKeysModule = QStringLiteral("FooditemsArray");

// Scoped rise of the loading depth counter around the grid's own cursor moves.
class SuppressChanges {
public:
    // A counter rather than a flag, so scopes can nest: with two alive the count is 2, and ending
    // the inner one leaves 1, which still suppresses.
    explicit SuppressChanges(int16_t &count) : mCount(count) { ++mCount; }
    ~SuppressChanges() { --mCount; }
    // A copy would lower the count a second time without having raised it, so copying is ruled
    // out.
    SuppressChanges(const SuppressChanges &) = delete;
    SuppressChanges &operator=(const SuppressChanges &) = delete;

private:
    // Held by reference, so the counter must outlive this object.
    int16_t &mCount;
};

} // namespace

// ---- Control-level keys: seen before the focused child acts on them.

void FooditemsArrayCore::UserControl_KeyDown(int &KeyCode, int Shift, bool paneHasFocus)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("UserControl_KeyDown"), [&] {
        const bool shift = (Shift & ShiftState::Shift) != 0;
        // The modifiers are tested from the most specific combination down: Ctrl+Shift, Ctrl,
        // Shift, Alt, none. Each block returns, so a key is matched against one table only.
        const bool ctrl = (Shift & ShiftState::Ctrl) != 0;
        const bool alt = (Shift & ShiftState::Alt) != 0;
        FoodItemsGridEditing &editing = Editing();

        // The row commands act on the grid only while it has the focus.
        if (paneHasFocus &&
            (ctrl || (shift && (KeyCode == VirtualKey::Insert || KeyCode == VirtualKey::Delete))))
            return;
        // The return at the end is unconditional: Ctrl+Shift+Z does not fall through to undo. A
        // key whose Can... test fails keeps its code and passes on unconsumed.
        if (ctrl && shift) {
            if (KeyCode == VirtualKey::F6 && editing.CanSetAsFoods()) {
                editing.SetSelectionAsFoods();
                KeyCode = 0;
            } else if (KeyCode == VirtualKey::F7 && editing.CanSetAsIngredients()) {
                editing.SetSelectionAsIngredients();
                KeyCode = 0;
            } else if (KeyCode == VirtualKey::F8 && editing.CanSetAsAdditions()) {
                editing.SetSelectionAsAdditions();
                KeyCode = 0;
            }
            return;
        }
        if (ctrl) {
            // While the in-cell editor is shown these are its own (text undo, cut, paste).
            if (editing.IsEditing())
                return;
            // Letter keys have the code of their capital letter, so the character constants match
            // whatever the Caps Lock state.
            switch (KeyCode) {
            case 'Z': editing.EditUndo(); break;
            case 'Y': editing.EditRedo(); break;
            case 'I': editing.EditInsert(); break;
            case 'X': editing.EditCut(); break;
            case 'C': editing.EditCopy(); break;
            case 'V': editing.EditPaste(); break;
            // Returns instead of breaking, so the key is not cleared. Ctrl+Delete depends on this:
            // it passes through here and removes the row in FoodItemsGrid_KeyDown.
            default: return;
            }
            KeyCode = 0;
            return;
        }
        // Only Insert and Delete are taken. Other shifted keys keep their code, among them the
        // Shift+arrow keys that FoodItemsGrid_KeyDown also leaves alone.
        if (shift) {
            // Paste and cut in the in-cell editor's text, as the Ctrl keys are.
            if (editing.IsEditing())
                return;
            if (KeyCode == VirtualKey::Insert) {
                editing.EditPaste();
                KeyCode = 0;
            } else if (KeyCode == VirtualKey::Delete) {
                editing.EditCut();
                KeyCode = 0;
            }
            return;
        }
        if (alt)
            return;
        if (KeyCode == VirtualKey::F11) {
            // Prompt button 0 has a second way in: Enter in FoodItemsGrid_KeyDown presses it too
            // while the prompt and that button are visible.
            editing.PromptButtonAction(0);
            KeyCode = 0;
        } else if (KeyCode == VirtualKey::F12) {
            editing.PromptButtonAction(1);
            KeyCode = 0;
        } else if (KeyCode == VirtualKey::F9) {
            editing.GotoNextWarning();
        }
    });
}

// ---- The grid's keys

void FooditemsArrayCore::FoodItemsGrid_KeyDown(int &KeyCode, int Shift)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("FoodItemsGrid_KeyDown"), [&] {
        // Keys are expected only when no SuppressChanges scope is alive; with the count raised,
        // the cursor moves made below would skip their commit and refresh.
        WER::ReportAssert(ChangeSuppressCount == 0, QStringLiteral("FIA827387217"));
        FoodItemsGridEditing &editing = Editing();
        GridModel &grid = Model();
        const bool shift = (Shift & ShiftState::Shift) != 0;
        const bool ctrl = (Shift & ShiftState::Ctrl) != 0;
        // Taken before any case runs. Cases that remove a row or move the cursor must read
        // grid.Row() and grid.Col() again afterwards, as the Down and Enter cases do.
        const int32_t row = grid.Row();
        const int32_t col = grid.Col();

        // The interview's just-inserted addition row goes again when the user
        // moves off it without filling it.
        auto dropInsertedAddition = [&](bool moveUp) {
            // Row 1 is never dropped, so with moveUp the cursor goes to row 1 at the lowest and
            // not onto the header.
            if (!editing.JustInsertedAddition() || row <= 1)
                return;
            // The state is saved before the row goes, so that undo has the row to bring back; the
            // same order is kept for Ctrl+Delete below.
            UndoRecorder().SaveState(QStringLiteral("Delete"), row, col);
            RemoveGridRow(row);
            if (moveUp)
                grid.SetRow(row - 1);
            editing.ShowRowsAround(grid.Row());
        };

        switch (KeyCode) {
        case VirtualKey::Down:
            if (shift)
                break;
            // The cursor is first put one row up because the key is not consumed and its own step
            // down still follows. With the added row at 7, the cursor goes to 6 and the step
            // brings it to 7 again, now the row that followed the removed one.
            dropInsertedAddition(true);
            if (grid.Col() == Marker)
                grid.SetCol(NextVisibleCol(Marker));
            break;
        case VirtualKey::Up:
            if (!shift)
                dropInsertedAddition(false);
            break;
        case VirtualKey::F10:
            // The error column alone decides the direction, and the other two follow it. If it is
            // hidden or has width 0, all three are shown with their widths; otherwise all three
            // are hidden, whatever state the other two were in.
            if (ctrl && shift && DebugMod::DeveloperMode) {
                // The developer's view of the error, key and compound columns.
                const bool show = grid.ColHidden(ErrorCol) || grid.ColWidth(ErrorCol) == 0;
                const std::pair<int32_t, int32_t> widths[] = {{ErrorCol, 250}, {FoodKey, 750}, {CompoundFlag, 750}};
                for (const auto &[column, width] : widths)
                    SetColumnVisible(column, show, show ? width : 0);
                grid.SetTextMatrix(0, ErrorCol, QStringLiteral("(S)"));
                grid.SetTextMatrix(0, FoodKey, QStringLiteral("(ID)"));
                grid.SetTextMatrix(0, CompoundFlag, QStringLiteral("(X)"));
                FitNoteColumn(-1);
                KeyCode = 0;
            }
            break;
        case VirtualKey::F2:
            // The trim matters because FoodItemsGrid_RowColChange puts a single blank into empty
            // cells; untrimmed, the edit would begin with that blank as its text.
            editing.BeginCellEdit(grid.TextMatrix(row, col).trimmed(), false);
            KeyCode = 0;
            break;
        case VirtualKey::F4: {
            // Only a document of the database opens; a data-source food has a ":".
            const QString key = CurrentRowFoodID();
            if (!key.isEmpty() && !key.contains(QLatin1Char(':')))
                emit RequestOpenDocument(key, false);
            KeyCode = 0;
            break;
        }
        case VirtualKey::Delete:
            // Removes the row only when the selection is a single cell. Ctrl+Delete over a larger
            // selection goes to EditDelete, like a plain Delete.
            if (ctrl && row == grid.RowSel() && col == grid.ColSel()) {
                UndoRecorder().SaveState(QStringLiteral("Delete"), row, col);
                RemoveGridRow(row);
            } else {
                editing.EditDelete();
            }
            KeyCode = 0;
            break;
        case VirtualKey::Back:
        case VirtualKey::Space:
            // Unlike F2, these two keys start with an empty text instead of the cell's own.
            editing.BeginCellEdit(QString(), false);
            KeyCode = 0;
            break;
        case VirtualKey::Escape:
            editing.HidePrompt();
            break;
        case VirtualKey::Return:
            AppStopwatch.Reset();
            // A visible prompt has first claim on Enter; the interview comes second, and moving to
            // the next entry cell is the ordinary case.
            if (editing.IsPromptVisible() && editing.IsPromptButtonVisible(0)) {
                editing.PromptButtonAction(0);
                KickPromptTimer();
                KeyCode = 0;
            } else if (IsInterviewMode()) {
                editing.GotoNextQuestion(row);
            } else {
                editing.MoveToNextEntryCell();
                // Read again because MoveToNextEntryCell may have changed the row. It may also
                // have opened the quantity cell itself; the column is then not Food, so no second
                // edit is started here.
                const int32_t now = grid.Row();
                // A row that shows a food name or description but has no food key still needs its
                // food chosen, so editing opens at once. A wholly empty row only gets the cursor.
                if (grid.Col() == Food && (!FoodName(now).isEmpty() || !FoodDescription(now).isEmpty()) &&
                    foodid(now).trimmed().isEmpty())
                    editing.BeginCellEdit(QString(), false);
            }
            break;
        default:
            break;
        }
        // Reached after every key, handled or not, so only the first key after the insertion can
        // drop the added row. Once another key has been pressed, the row stays.
        editing.ClearJustInsertedAddition();
    });
}

void FooditemsArrayCore::FoodItemsGrid_KeyPress(int &KeyAscii)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("FoodItemsGrid_KeyPress"), [&] {
        // Enter's action is the key-down handler's; Tab moves the cursor only.
        if (KeyAscii == VirtualKey::Return || KeyAscii == VirtualKey::Tab) {
            KeyAscii = 0;
            return;
        }
        GridModel &grid = Model();
        const int32_t row = grid.Row();
        const int32_t col = grid.Col();
        const QChar ch{char16_t(KeyAscii)};

        if (ch == QLatin1Char('*') || ch == QLatin1Char('/')) {
            // Only where the quantities are selected; elsewhere the key does nothing.
            const int32_t left = std::min(col, grid.ColSel());
            // The cursor may be at either end of the selection, so both ends are put in order
            // before testing whether the quantity column lies between them.
            const int32_t right = std::max(col, grid.ColSel());
            if (row > 0 && left <= Quantity && Quantity <= right) {
                // Both keys pass the factor 2; only the second argument tells "/" from "*".
                Editing().MultiplyQuantities(2.0f, ch == QLatin1Char('/'));
                KeyAscii = 0;
            }
            return;
        }
        const bool marksFrequency = ch == QLatin1Char('y') || ch == QLatin1Char('Y') || ch == QLatin1Char('+');
        // In any other column or on the header row these characters are ordinary text and fall
        // through to start an edit below.
        if (marksFrequency && col == Freq && row > 0) {
            grid.SetTextMatrix(row, Freq, QStringLiteral("Yes"));
            // The frequency is the document's data like any typed cell: unmarked,
            // closing the document would drop it.
            SetDirty(true);
            // The cell must hold "Yes" before this call, as the row is recalculated from what the
            // grid contains.
            CalcRow(DB(), row, true, false);
            // "+" recalculates the document and then asks for a Down key, so that a run of rows
            // can be marked by repeating it; "y" refreshes and leaves the cursor where it is.
            if (ch == QLatin1Char('+')) {
                RecalcDocument(false);
                emit SimulatedDownKey();
            } else {
                Refresh2(true, false);
            }
            return;
        }
        // Control codes below the space start no edit, nor does 127, the character Ctrl+Backspace
        // types. Any other character opens the cell with itself as the first text: typing "a"
        // starts the edit with "a".
        if (KeyAscii >= VirtualKey::Space && KeyAscii != 127) {
            Editing().BeginCellEdit(QString(ch), false);
            KeyAscii = 0;
        }
    });
}

// ---- Cursor and selection

QString FooditemsArrayCore::RowStatusMessage(int32_t row, int16_t code) const
{
    // Code 0 gives an empty text, which FoodItemsGrid_RowColChange takes as nothing to report. An
    // unlisted code still shows its number: 42 gives "Error 42".
    switch (code) {
    case 0: return QString();
    case 1: return QStringLiteral("Invalid food (") + RowFoodID(row) + QStringLiteral(")");
    case 2: {
        // A row that still has its name can be corrected by editing. Without a name the key is the
        // only clue: a key of " 57 " gives "Food is missing (57)".
        if (!FoodName(row).isEmpty())
            return QStringLiteral("Unable to find food (press F2 to edit)");
        const QString key = RowFoodID(row).trimmed();
        return QStringLiteral("Food is missing ") + (key.isEmpty() ? QString() : QStringLiteral("(") + key + QStringLiteral(")"));
    }
    case 3: return QStringLiteral("Quantity is required");
    case 4: return QStringLiteral("Measure is invalid");
    case 5:
    case 6:
    case 8: return QStringLiteral("Invalid quantity");
    case 7: return QStringLiteral("Invalid frequency");
    case 9: return QStringLiteral("Invalid measure");
    case 10: return QStringLiteral("Unknown conversion factor (to weight)");
    case 11: return QStringLiteral("Unknown conversion factor (volume to weight)");
    case 15: return QStringLiteral("No database connection");
    case 17: return QStringLiteral("No ingredients or foods");
    case 19: return QStringLiteral("Circular reference in nested recipe");
    case 30: return QStringLiteral("Too many nested recipes or circular reference");
    case 50: return QStringLiteral("WARNING: Food name has changed");
    case 98: return QStringLiteral("Error in nested recipe");
    default: return QStringLiteral("Error ") + QString::number(code);
    }
}

void FooditemsArrayCore::FoodItemsGrid_RowColChange()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("FoodItemsGrid_RowColChange"), [&] {
        // Comes before the early returns, so the prompt's placed mark is cleared even for
        // suppressed moves and while redrawing is off.
        Editing().ClearPromptPlaced();
        if (ChangeSuppressCount > 0)
            return;
        CheckGridFonts();
        if (!IsGridRedraw())
            return;

        GridModel &grid = Model();
        const int32_t row = grid.Row();
        const int32_t col = grid.Col();
        // The row and the column are tested apart, because a selection may span several columns of
        // one row; only both together make a single cell.
        const bool oneRow = row == grid.RowSel();
        const bool oneCol = col == grid.ColSel();
        if (oneRow) {
            WER::ReportAssert(row >= 0, QStringLiteral("FIA98238"));
            WER::ReportAssert(row <= grid.Rows() - 1, QStringLiteral("FIA98232"));
        }
        if (oneCol) {
            WER::ReportAssert(col >= 0, QStringLiteral("FIA98238"));
            WER::ReportAssert(col <= grid.Cols() - 1, QStringLiteral("FIA98232"));
        }
        const bool oneCell = oneRow && oneCol;

        if (oneCell && (col == Marker || !grid.IsColVisible(col))) {
            // A lone cursor may not rest on the marker column or a hidden one. The next shown
            // column is tried first, then the previous one; if neither exists, the cursor stays.
            int32_t target = NextVisibleCol(col);
            if (target < 0 || !grid.IsColVisible(target))
                target = PrevVisibleCol(col);
            if (target >= 0 && target != col) {
                // The raised count makes a change event coming from SetCol stop at the test near
                // the top, so this handler does not start over inside itself.
                SuppressChanges moving(ChangeSuppressCount);
                grid.SetCol(target);
            }
            return;
        }

        // Passes true, as commitForTab does when it keeps no typed food. It runs before the row is
        // read below, so the message and key shown are those after the commit.
        Editing().CommitCellEdit(true);
        if (row > 0) {
            for (int32_t c = 0; c < grid.Cols(); ++c) {
                const bool bold = c == col;
                // Only cells whose weight differs are written: moving from column 5 to column 6
                // changes two header cells and leaves the others untouched.
                if (grid.CellFontBold(0, c) != bold)
                    grid.SetCellFontBold(0, c, bold);
            }
        }
        if (IsRetentionFactorsDlgOpen())
            UpdateRetentionFactorsDlg();
        // A blank in an empty cell lets the grid draw its edit cue there.
        if (oneCell && col >= Meal && col <= Note && grid.TextMatrix(row, col).isEmpty())
            grid.SetTextMatrix(row, col, QStringLiteral(" "));
        ShowRowCountInfo();

        if (oneCell && !IsPassRunning() && !IsInterviewMode()) {
            // The order sets the priority on the info line: a row's error hides the review
            // warnings, which in turn hide the data source. The row count is the fallback.
            const QString message = RowMessage(row);
            const QString key = RowFoodID(row).trimmed();
            if (!message.isEmpty()) {
                ShowInfo(message, true);
            } else if (Editor().IsPostInterviewReview() && Editor().ShowPIPWarningInfo(row, col)) {
                // A reviewer reads the cell's warnings, or what the interview asked about the food.
            } else if (GlobalX::IsPair(key)) {
                ShowInfo(DataSourceStatus(key), false);
            } else {
                ShowRowCountInfo();
            }
            QString cleared;
            emit StatusMsgChanged(cleared);
        }

        MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel")).checked =
            grid.TextMatrix(grid.Row(), CompoundFlag).trimmed().compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0;
        KickPromptTimer();
    });
}

// Builds the info line for a food whose key is a pair. Every part may be missing: without a
// numeric first part, a database or a server, the text is still returned, at the least as "Source:
// " alone.
QString FooditemsArrayCore::DataSourceStatus(const QString &foodKey) const
{
    // A key typed by hand may have a first part that is no number: no name then.
    QString first, second, name;
    GlobalX::SplitPair(foodKey, first, second);
    bool numeric = false;
    const int32_t dataSourceId = first.trimmed().toInt(&numeric);
    DBCC *db = DB();
    if (numeric && db && db->DBClass())
        name = db->DSName(dataSourceId);
    QString text = QStringLiteral("Source: ") + name;
    if (Server *server = SharedServer()) {
        QString sourceId, userId1, userId2, mapTo;
        server->GetAdvancedInfo(foodKey, sourceId, userId1, userId2, mapTo);
        if (!userId1.trimmed().isEmpty())
            text += QStringLiteral("   ID: ") + userId1;
    }
    return text;
}

void FooditemsArrayCore::FoodItemsGrid_SelChange()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("FoodItemsGrid_SelChange"), [&] {
        GridModel &grid = Model();
        // A range of cells gets highlight 1, so it stays marked when the focus leaves the grid.
        const bool oneCell = grid.Row() == grid.RowSel() && grid.Col() == grid.ColSel();
        // A lone cursor cell is highlighted only while the grid has the focus.
        const int16_t highlight = oneCell ? 2 : 1;
        if (Screen().HighLight() != highlight)
            Screen().SetHighLight(highlight);

        // Tested only after the highlight is set, so suppressed moves still keep the highlight in
        // step with the selection.
        if (ChangeSuppressCount != 0)
            return;
        // A selection reaching into the columns left of the day spans whole rows:
        // the subtotal pass then adds up only those rows. Once the selection has
        // left them, one more pass adds up every row again.
        if (std::min(grid.Col(), grid.ColSel()) <= Weight) {
            Refresh2(false, false);
            mSelectionTouchedHiddenColumns = true;
        } else if (mSelectionTouchedHiddenColumns) {
            // Runs once on the way out: the first selection clear of those columns refreshes and
            // resets the flag, and later ones cost no pass until the columns are touched again.
            Refresh2(false, false);
            mSelectionTouchedHiddenColumns = false;
        }
    });
}

void FooditemsArrayCore::FoodItemsGrid_Click(int32_t mouseRow, int32_t mouseCol)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("FoodItemsGrid_Click"), [&] {
        // The clicked cell is only remembered here; it is kept apart from the cursor, which this
        // handler does not move.
        LastClickRow = int16_t(mouseRow);
        LastClickCol = int16_t(mouseCol);
    });
}

void FooditemsArrayCore::FoodItemsGrid_AfterUserResize(int32_t row, int32_t col)
{
    (void)row;
    DebugMod::RunEntryPoint(-1, kFoodItemsGridKeysModule, QStringLiteral("FoodItemsGrid_AfterUserResize"), [&] {
        // Runs for every resized column and before the width is read below, so a stored width is
        // the one left after the note column was fitted.
        FitNoteColumn(int16_t(col));
        if (col != Note)
            return;
        if (DBCC *db = DB())
            db->SaveUserSetting(QStringLiteral("FIA"), QStringLiteral("NutCol"),
                                Variant(QString::number(Model().ColWidth(SelectedNutrient))));
    });
}
