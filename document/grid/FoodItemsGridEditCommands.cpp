// The grid's edit menu and the commands behind it: which menu a right click
// opens and the states of the edit menu's items, the commands on the selected
// rows (multiply and divide quantities, delete the cursor row, fill down, scale,
// spoken phrases, opening a row's document) and the public edit commands with
// the tests hosts ask before offering them.
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"

#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QLocale>
#include <algorithm>

namespace {

// Works out the state of the edit menu and carries out its commands on the cells that Cells()
// returns. A right click commits the open cell edit, settles the cursor row and then sets each
// item from the same Can tests that the public commands ask again before they act. Commands that
// change rows here mostly save an undo step first, change cells through the grid and leave
// recalculation, refresh and the dirty mark to it. Cursor and selection are shared state, so
// whatever moves the cursor has to run before the code that reads it.
const QString kFoodItemsGridEditCommandsModule = QStringLiteral("FooditemsArray");

using Column = FoodItemsGridCore::Column;

// Tested as a bit of the button value, so a mouse-up that reports further buttons beside this one
// still counts as a right click.
constexpr int kRightButton = 2;

// The document's type: 1 a recipe or food product, 2 a food record; 0 unbound.
int16_t boundDocType(const FooditemsArrayCore &grid)
{
    // With no control or no document the result is 0, so tests such as docType == 1 simply fail
    // and their callers need no null check of their own.
    DocumentControl *control = grid.BoundDocumentControl();
    if (!control || !control->Doc())
        return 0;
    return control->Doc()->doctype();
}

// The marker may stand anywhere in the note and in either case: "eaten cold $$OK" matches "$$ok".
bool matchesMarker(const QString &note, const QString &marker)
{
    return note.contains(marker, Qt::CaseInsensitive);
}

} // namespace

// ---- Which menu a mouse-up opens

FoodItemsGridEditor::MenuToPop FoodItemsGridEditor::FoodItemsGrid_MouseUp(int button, int shift, int32_t mouseRow,
                                                                          int32_t mouseCol)
{
    (void)shift;
    MenuToPop menu = MenuToPop::None;
    // The returns inside the lambda end only the lambda. The choice travels out through menu,
    // which is captured by reference and stays None when no branch opens a menu.
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("FoodItemsGrid_MouseUp"), [&] {
        const GridModel &m = Cells();
        // Column 0, a position outside the grid and a hidden column open no menu; such a click
        // goes on to the selection step at the end.
        const bool menuColumn = mouseCol >= 1 && mouseCol < m.Cols() && !m.ColHidden(mouseCol);
        if ((button & kRightButton) && menuColumn) {
            // The caption row opens the columns menu, except in interview mode, where a right
            // click there opens nothing.
            if (mouseRow == 0 && !mGrid.IsInterviewMode()) {
                CommitCellEdit(true);
                mGrid.BuildColumnsMenu(mouseCol);
                menu = MenuToPop::Columns;
                return;
            }
            if (mouseRow >= 1 && mouseRow < m.Rows()) {
                // The edit is committed before the item states are set, because CanCut, CanCopy,
                // CanPaste and CanInsert all refuse while the in-cell editor is visible.
                CommitCellEdit(true);
                mGrid.BuildColumnsMenu(mouseCol);
                // The clicked row is handed over only for this one call. Back at -1, it fails the
                // range test in UpdateEditMenu, so a later update from elsewhere does not move the
                // cursor to an old click.
                mMenuMouseRow = mouseRow;
                UpdateEditMenu();
                mMenuMouseRow = -1;
                // Has to follow UpdateEditMenu, which may move the cursor to the clicked row; the
                // warning items read the cursor's row and cell.
                updateWarningMenuItems();
                menu = MenuToPop::Edit;
                return;
            }
        }
        // A drag over several cells (or a right click that opened nothing)
        // leaves whole rows selected.
        if (IsMultiCellSelection())
            mGrid.SelectWholeRows();
    });
    return menu;
}

// ---- The edit menu's states

void FoodItemsGridEditor::UpdateEditMenu()
{
    GridModel &m = Cells();
    const bool interview = mGrid.IsInterviewMode();
    // Taken before the cursor may move, and used again below: the quantity finder is offered only
    // when one row was selected.
    const bool singleRow = m.Row() == m.RowSel();
    // A right click on another row moves a one-row selection there; a
    // selection of several rows stays.
    if (singleRow && mMenuMouseRow >= 1 && mMenuMouseRow < m.Rows() && mMenuMouseRow != m.Row())
        m.SetRow(mMenuMouseRow);

    // Read after the possible move above, so that the states describe the clicked row and not the
    // one the cursor left.
    const int32_t row = m.Row();
    const int32_t col = m.Col();
    const int32_t rowSel = m.RowSel();
    const int32_t colSel = m.ColSel();
    const int16_t docType = boundDocType(mGrid);
    // Returns a reference, so each assignment below changes the grid's own menu item and not a
    // copy.
    auto item = [this](const char *name) -> GridMenuItem & { return mGrid.MenuItem(QLatin1String(name)); };

    item("FoodItemsHeaderMenu").visible = !interview;
    const bool findQuantity = singleRow && docType == 1 && MainModule::IsCibolux() && !interview;
    item("FindQtyCmd").visible = findQuantity;
    item("AllowQuantitySep").visible = findQuantity;
    // Editing is offered only for a data row and a visible column no further right than Note.
    item("EditEditCmd").enabled = row != 0 && col <= Column::Note && !m.ColHidden(col);
    const bool openable = mGrid.IsCurrentRowDocument();
    item("EditOpen").enabled = openable;
    item("RetentionFactorsCmd").checked = mGrid.IsRetentionFactorsDlgOpen();
    // Only the Cibolux variant sets retention factors.
    item("RetentionFactorsCmd").visible = docType == 1 && !interview && MainModule::IsCibolux();
    item("SetAsCompoundIngredForFoodLabel").enabled = openable;
    item("EditOpenInNewWindow").visible = false;
    item("EditOpenInNewWindow").enabled = openable;

    // These are the tests that the public Edit commands repeat, so an item is greyed out in the
    // same cases in which its command would do nothing.
    item("EditCutCmd").enabled = CanCut();
    item("EditCopyCmd").enabled = CanCopy();
    item("EditPasteCmd").enabled = CanPaste();
    item("EditDeleteCmd").enabled = CanDelete();
    item("EditInsertCmd").enabled = CanInsert();
    item("DeleteRowCmd").enabled = CanDeleteRow();
    item("EditUndoCmd").enabled = CanUndo();
    item("EditRedoCmd").enabled = CanRedo();
    item("EditUndoCmd").caption = UndoCaption();
    item("EditRedoCmd").caption = RedoCaption();

    item("AfterSelectSep").visible = !interview;
    for (const char *name : {"ModifyFoodSelectionsCmd", "AllowFoodSelectionsFromDatasourcesCmd", "AfterFodSelectionsSep"})
        item(name).visible = false;
    for (const char *name : {"MultiplyByMenu", "DivideByMenu", "SelectAllCmd", "EditOpen"})
        item(name).visible = !interview;
    // NumServes is asked only when this is true, since the && below stops early; without a bound
    // control and a database, or in style 1, scaling is off.
    const bool servesBoxShown = mGrid.BoundDocumentControl() && mGrid.DB() && mGrid.Style() != 1;
    item("EditScaleCmd").enabled = servesBoxShown && !CalcFunctions::IsUnknownNutVal(mGrid.NumServes());
    // Filling down needs a selection one column wide and more than one row high.
    item("EditFillDownCmd").enabled = col == colSel && row != rowSel;
    item("AfterFillSep").visible = false;
    // True when Quantity lies between the cursor column and the other end of the selection, ends
    // included. Both orders are tested because a drag to the left leaves colSel smaller than col.
    const bool quantitySelected = col >= colSel ? (col >= Column::Quantity && colSel <= Column::Quantity)
                                                : (col <= Column::Quantity && colSel >= Column::Quantity);
    item("MultiplyByMenu").enabled = quantitySelected;
    item("DivideByMenu").enabled = quantitySelected;

    // The Select items, the grid lines, the row kinds and the compound flag
    // follow the view's own rules.
    mGrid.UpdateMenuStates();
}

void FoodItemsGridEditor::updateWarningMenuItems()
{
    // Outside the review after an interview the warning items are hidden and the rest of their
    // state is left as it was, as nobody can see it.
    const bool processing = IsPostInterviewReview();
    for (const char *name : {"PIPSep", "PIPWarningsMenu", "PIPShowAsResolvedToggle"})
        mGrid.MenuItem(QLatin1String(name)).visible = processing;
    if (!processing)
        return;
    const int32_t row = Cells().Row();
    const int32_t col = Cells().Col();
    const QString note = mGrid.FoodNote(row);
    // Resolving concerns the warning of the cursor's own cell, while the resolved toggle below
    // looks at four columns of the whole row.
    mGrid.MenuItem(QStringLiteral("PIPResolveCmd")).enabled = PIPWarningCode(row, col) != 0;
    bool warned = false;
    for (const int32_t c : {int32_t(Column::Description), int32_t(Column::Food), int32_t(Column::Quantity),
                            int32_t(Column::Note)})
        warned = warned || PIPWarningCode(row, c) != 0;
    GridMenuItem &resolved = mGrid.MenuItem(QStringLiteral("PIPShowAsResolvedToggle"));
    // A note that already holds the marker keeps the toggle enabled even when no cell warns any
    // more; otherwise the mark could not be taken off again.
    resolved.enabled = matchesMarker(note, QStringLiteral("$$ok")) || warned;
    resolved.checked = matchesMarker(note, QStringLiteral("$$ok"));
    GridMenuItem &followUp = mGrid.MenuItem(QStringLiteral("PIPFollowupToggle"));
    followUp.enabled = true;
    followUp.checked = matchesMarker(note, QStringLiteral("$$resolve"));
}

void FoodItemsGridEditor::EditEditCmd_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("EditEditCmd_Click"), [&] {
        const QString text = Cells().Text();
        BeginCellEdit(text, false);
        // The whole text selected from its start.
        EditBox().SetSelection(0, 99);
    });
}

// ---- Row commands

void FoodItemsGridEditor::selectedRows(int32_t &first, int32_t &last) const
{
    // The cursor may be at either end of the selection, so the ends are sorted: cursor on 7 and
    // selection end on 4 gives first 4 and last 7.
    first = std::min(Cells().Row(), Cells().RowSel());
    last = std::max(Cells().Row(), Cells().RowSel());
}

void FoodItemsGridEditor::MultiplyQuantities(float factor, bool divide)
{
    // A zero factor is reported and changes nothing. It has to be stopped before the reciprocal is
    // formed, which would divide by zero.
    WER::ReportAssert(factor != 0, QStringLiteral("FIA8734523"));
    if (factor == 0)
        return;
    // Numbers are read and written in the C locale, with a point as the decimal sign whatever the
    // user's settings are.
    const QLocale c = QLocale::c();
    // Dividing is multiplying by the reciprocal: a factor of 4 with divide set gives 0.25. The
    // undo caption still shows the 4.
    const float multiplier = divide ? 1.0f / factor : factor;
    const QString stepName = divide ? QStringLiteral("Divide By ") : QStringLiteral("Multiply By ");
    UndoHistory().SaveState(Cells(), stepName + CalcFunctions::SingleToText(factor, c));

    int32_t first = 0;
    int32_t last = 0;
    selectedRows(first, last);
    // Keeps the loop off the caption row and inside the grid. If only the caption row is selected,
    // first is 1 and last is 0, so no row is touched.
    first = std::max(first, 1);
    last = std::min(last, mGrid.RowCount() - 1);
    for (int32_t r = first; r <= last; ++r) {
        // The cell is split into number and measure, so that only the number is multiplied and the
        // measure is put back behind it unchanged.
        const CalcFunctions::TypedQuantity typed =
            CalcFunctions::ReadTypedQuantity(Cells().TextMatrix(r, Column::Quantity), c);
        const QString &measure = typed.measure;
        if (typed.number.isEmpty())
            continue;
        // Fractions, mixed numbers, "dk" and negative numbers do not read as
        // amounts and stay.
        const NutVal amount = CalcFunctions::NutValFromNumericText(typed.number, c);
        const NutVal result = CalcFunctions::MultNutVal(amount, multiplier);
        if (CalcFunctions::IsUnknownNutVal(result))
            continue;
        // Small results keep two decimals, larger ones none: 6 times 1.5 is 9 and uses "0.00", 6
        // times 2 is 12 and uses "0".
        const QString pattern = CalcFunctions::NutValLess(result, 10) ? QStringLiteral("0.00") : QStringLiteral("0");
        Cells().SetTextMatrix(r, Column::Quantity, CalcFunctions::NutValToText(result, QString(), pattern, -1, c) + measure);
        // Each changed row is calculated at once; the recalculation after the loop is asked for
        // once for all of them.
        mGrid.CalcRow(mGrid.DB(), r, false, false);
        mGrid.SetDirty(true);
    }
    mGrid.ScheduleRecalc();
}

void FoodItemsGridEditor::DeleteRowCmd_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("DeleteRowCmd_Click"), [&] {
        // The header row is never removed.
        if (!CanDeleteRow())
            return;
        // Saved before the removal, as the undo step has to hold the row that is about to go.
        UndoHistory().SaveState(Cells(), QStringLiteral("Delete Row"));
        mGrid.RemoveGridRow(Cells().Row());
    });
}

void FoodItemsGridEditor::EditFillDownCmd_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("EditFillDownCmd_Click"), [&] {
        GridModel &m = Cells();
        const int32_t col = m.Col();
        // The cursor's cell is the source and the rows after it, down to the selection's end, take
        // its text: with rows 3 to 6 selected from the top, 4, 5 and 6 receive the text of row 3.
        const QString text = m.TextMatrix(m.Row(), col);
        for (int32_t r = m.Row() + 1; r <= m.RowSel(); ++r)
            m.SetTextMatrix(r, col, text);
        mGrid.Refresh2(true, false);
    });
}

void FoodItemsGridEditor::EditScaleCmd_Click()
{
    // The grid's calculation scales the serves and yield boxes.
    mGrid.EditScaleCmd_Click();
}

bool FoodItemsGridEditor::IsDayName(const QString &text) const
{
    // The semicolons around the text force a match on a whole name: "Monday" is found as
    // ";Monday;", but "mon" is not, and neither is an empty text, since ";;" does not occur in the
    // list.
    return QStringLiteral(";monday;tuesday;wednesday;thursday;friday;saturday;sunday;")
        .contains(QLatin1Char(';') + text + QLatin1Char(';'), Qt::CaseInsensitive);
}

bool FoodItemsGridEditor::IsMealName(const QString &text) const
{
    // Works like IsDayName, so a name of two words must match in full: "Morning Tea" is a meal,
    // "tea" alone is not.
    return QStringLiteral(";breakfast;lunch;dinner;morning tea;afternoon tea;supper;")
        .contains(QLatin1Char(';') + text + QLatin1Char(';'), Qt::CaseInsensitive);
}

void FoodItemsGridEditor::moveToNextRow()
{
    GridModel &m = Cells();
    // On the last row the cursor stays where it is; no row is added.
    if (m.Row() < m.Rows() - 1) {
        m.SetRow(m.Row() + 1);
        mGrid.Screen().ShowCell(m.Row(), m.Col());
    }
}

void FoodItemsGridEditor::enterSpokenHeader(const QString &text, int32_t col, const QString &stepName)
{
    UndoHistory().SaveState(Cells(), stepName);
    // Remembered before a row may be inserted, because the insertion can move the cursor while the
    // header still belongs in this row.
    int32_t row = Cells().Row();
    // A row that already has a food or a quantity is kept, and a new one is inserted for the
    // header. A row with neither takes the header directly.
    if (!mGrid.FoodName(row).isEmpty() || !mGrid.FoodQty(row).isEmpty()) {
        // The row the last edit began on; the cursor row when no edit left a data row.
        const int32_t at = EditRow() >= 1 && EditRow() < mGrid.RowCount() ? EditRow() : row;
        mGrid.Insert(at);
        // The header goes into the new row, where the cursor stays.
        if (Cells().Row() != row)
            Cells().SetRow(row);
    }
    Cells().SetTextMatrix(row, col, text);
    mGrid.UpdateRowOutline(row);
    moveToNextRow();
    mGrid.SetDirty(true);
}

void FoodItemsGridEditor::EnterSpokenText(const QString &text)
{
    // Without a data row under the cursor nothing is entered, so the captions in row 0 cannot be
    // overwritten.
    if (Cells().Row() <= 0)
        return;
    UndoHistory().SaveState(Cells(), QStringLiteral("Typing"));
    if (IsDayName(text)) {
        enterSpokenHeader(text, Column::Day, QStringLiteral("Undo Insert Day"));
    } else if (IsMealName(text)) {
        enterSpokenHeader(text, Column::Meal, QStringLiteral("Undo Insert Meal"));
    } else {
        const int32_t row = Cells().Row();
        // Anything that is neither a day nor a meal is taken as a food name. The key is emptied
        // with it, or the row would still point to the food it named before.
        mGrid.SetFoodName(row, text);
        mGrid.Setfoodid(row, QString());
    }
    mGrid.SetDirty(true);
    WER::ReportAssert(mGrid.BoundDocumentControl() != nullptr, QStringLiteral("FIA8723982"));
    const int32_t row = Cells().Row();
    mGrid.CalcRow(mGrid.DB(), row, true, false);
    mGrid.UpdateNutrientCell(row);
    moveToNextRow();
}

void FoodItemsGridEditor::EditOpen_Click()
{
    // The grid only emits a signal with the food's key; opening the document is left to whoever is
    // connected. The flag tells this command from the one for a new window.
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("EditOpen_Click"),
                            [&] { emit mGrid.RequestOpenDocument(mGrid.CurrentRowFoodID(), false); });
}

void FoodItemsGridEditor::EditOpenInNewWindow_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("EditOpenInNewWindow_Click"),
                            [&] { emit mGrid.RequestOpenDocument(mGrid.CurrentRowFoodID(), true); });
}

void FoodItemsGridEditor::AllowFoodSelectionsFromDatasourcesCmd_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditCommandsModule, QStringLiteral("AllowFoodSelectionsFromDatasourcesCmd_Click"), [&] {
        DocumentControl *control = mGrid.BoundDocumentControl();
        if (!control || !control->Doc())
            return;
        // The opposite of the item's tick is written to the document; the tick itself is not
        // changed here.
        const bool checked = mGrid.MenuItem(QStringLiteral("AllowFoodSelectionsFromDatasourcesCmd")).checked;
        control->Doc()->setAllowFoodSelectionsFromDatasources(!checked);
    });
}

void FoodItemsGridEditor::ModifyFoodSelectionsCmd_Click()
{
}

// ---- The public edit commands and their tests

bool FoodItemsGridEditor::isEditBoxShown() const
{
    return EditBox().Visible();
}

bool FoodItemsGridEditor::CanUndo() const
{
    return UndoHistory().IsUndo();
}

bool FoodItemsGridEditor::CanRedo() const
{
    return UndoHistory().IsRedo();
}

bool FoodItemsGridEditor::CanCut() const
{
    return !isEditBoxShown() && mGrid.IsEditableSelection();
}

bool FoodItemsGridEditor::CanCopy() const
{
    return !isEditBoxShown();
}

bool FoodItemsGridEditor::CanPaste() const
{
    // All three must hold: text on the clipboard, no in-cell editor open, and a selection that may
    // be edited.
    return Clipboard().HasText() && !isEditBoxShown() && mGrid.IsEditableSelection();
}

bool FoodItemsGridEditor::CanDelete() const
{
    return CanCut();
}

bool FoodItemsGridEditor::CanInsert() const
{
    return !isEditBoxShown();
}

bool FoodItemsGridEditor::CanInsertRow() const
{
    return !isEditBoxShown();
}

bool FoodItemsGridEditor::CanDeleteRow() const
{
    // Looks at the cursor row alone and not at the in-cell editor, which is why EditDeleteRow asks
    // CanDelete as well.
    const int32_t row = Cells().Row();
    return row > 0 && row < Cells().Rows();
}

QString FoodItemsGridEditor::UndoCaption() const
{
    return UndoHistory().UndoCaption();
}

QString FoodItemsGridEditor::RedoCaption() const
{
    return UndoHistory().RedoCaption();
}

void FoodItemsGridEditor::EditUndo()
{
    // Typing still in the editor is committed first, so that the undo works on the grid as the
    // user sees it.
    CommitCellEdit(true);
    UndoAction();
}

void FoodItemsGridEditor::EditRedo()
{
    CommitCellEdit(true);
    RedoAction();
}

void FoodItemsGridEditor::EditCopy()
{
    if (CanCopy())
        CopyRows();
}

void FoodItemsGridEditor::EditPaste()
{
    if (CanPaste())
        PasteRows(true);
}

void FoodItemsGridEditor::EditDelete()
{
    // Also refuses while the in-cell editor is open, so DeleteSelection is reached here for cells
    // and not for text selected in the editor.
    if (!CanDelete())
        return;
    CommitCellEdit(true);
    UndoHistory().SaveState(Cells(), QStringLiteral("Delete"));
    const GridModel &m = Cells();
    // In interview mode a selection across several cells of one row removes that whole row; other
    // selections follow the rules of DeleteSelection.
    if (mGrid.IsInterviewMode() && m.Row() == m.RowSel() && m.Col() != m.ColSel())
        mGrid.RemoveGridRow(m.Row());
    else
        DeleteSelection();
}

void FoodItemsGridEditor::EditDeleteRow()
{
    if (!CanDelete() || !CanDeleteRow())
        return;
    CommitCellEdit(true);
    UndoHistory().SaveState(Cells(), QStringLiteral("Delete Row"));
    mGrid.RemoveGridRow(Cells().Row());
}

void FoodItemsGridEditor::EditInsert()
{
    if (!CanInsert())
        return;
    // Set before the commit and the insertion, so that both already run in insert mode.
    InsertMode = true;
    CommitCellEdit(true);
    InsertRowWithUndo(-1);
}

void FoodItemsGridEditor::DleteRow(int32_t row)
{
    (void)row;
}
