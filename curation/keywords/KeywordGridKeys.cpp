// The keyword grid's keys and cell editing: the key map from a key and its
// shift state to a command, the start and end of a cell edit (a renamed term
// renamed in the rows below that share it, "/" alternatives expanded, one undo
// step), Enter's replacement of a term down the whole column, and Shift+Enter
// in the editor. Keys the map does not use are left to the grid.
#include "curation/keywords/KeywordGrid.h"

#include "common/VirtualKeys.h"
#include "ui/grid/GridModel.h"

using namespace KeywordGridColumns;

bool KeywordGrid::KeyDown(int &keyCode, int shift)
{
    if (!hasCurrentCell())
        return false;
    GridModel &g = *grid_;
    const bool ctrl = shift & ShiftState::Ctrl;
    const bool withShift = shift & ShiftState::Shift;
    bool used = true;
    if (ctrl) {
        switch (keyCode) {
        case VirtualKey::Insert:
            InsertCells();
            SaveUndoStep();
            break;
        case VirtualKey::Delete:
            DeleteSelection();
            break;
        case 'L':
            SwapLeft();
            SaveUndoStep();
            break;
        case 'R':
            SwapRight();
            SaveUndoStep();
            break;
        case 'Z':
            Undo();
            break;
        case 'Y':
            Redo();
            break;
        case 'N':
            CopyRow(g.Row(), -1, QString());
            SaveUndoStep();
            break;
        case 'C':
            SetClipboardText(g.Text());
            break;
        case 'X':
            SetClipboardText(g.Text());
            g.SetText(QString());
            SaveUndoStep();
            break;
        case 'V':
            PasteText();
            break;
        case 'S': {
            // Unlike the menu's Save, the saved grid stays in the undo history.
            bool cancelled = false;
            SaveChanges(cancelled);
            break;
        }
        default:
            used = false;
        }
    } else if (withShift) {
        switch (keyCode) {
        case VirtualKey::Insert:
            InsertRow();
            SaveUndoStep();
            break;
        case VirtualKey::Delete:
            DeleteSelection();
            break;
        default:
            used = false;
        }
    } else {
        switch (keyCode) {
        case VirtualKey::Delete:
            if (SelLeftCol() == SourceDocId)
                DeleteSelection();
            else
                ClearCells();
            break;
        case VirtualKey::F8:
            if (g.Row() < 1) {
                used = false;
            } else if (IsRowDeleted(g.Row())) {
                UndeleteSelectedRows();
            } else {
                DeleteSelectedRows();
            }
            break;
        case VirtualKey::F9:
            UndeleteSelectedRows();
            break;
        case VirtualKey::F11:
            DeleteDKFoods();
            break;
        case VirtualKey::F12:
            SortRows();
            break;
        case VirtualKey::Return:
            if (preEditText_.isEmpty())
                used = false;
            else
                replaceInColumn();
            break;
        default:
            used = false;
        }
    }
    if (used)
        keyCode = 0;
    return used;
}

bool KeywordGrid::IsMappedKey(int keyCode, int shift)
{
    if (shift & ShiftState::Ctrl) {
        switch (keyCode) {
        case VirtualKey::Insert:
        case VirtualKey::Delete:
        case 'L':
        case 'R':
        case 'Z':
        case 'Y':
        case 'N':
        case 'C':
        case 'X':
        case 'V':
        case 'S':
            return true;
        default:
            return false;
        }
    }
    if (shift & ShiftState::Shift)
        return keyCode == VirtualKey::Insert || keyCode == VirtualKey::Delete;
    switch (keyCode) {
    case VirtualKey::Delete:
    case VirtualKey::F8:
    case VirtualKey::F9:
    case VirtualKey::F11:
    case VirtualKey::F12:
    case VirtualKey::Return:
        return true;
    default:
        return false;
    }
}

bool KeywordGrid::KeyDownEdit(int keyCode, int shift) const
{
    return keyCode == VirtualKey::Return && (shift & ShiftState::Shift);
}

void KeywordGrid::BeforeEdit(int32_t row, int32_t col, bool &cancel)
{
    (void)cancel;
    preEditText_ = CellText(row, col);
}

void KeywordGrid::AfterEdit(int32_t row, int32_t col)
{
    GridModel &g = *grid_;
    // The edited cell, not the cursor's: an edit ended by a click on another
    // cell is announced after the cursor has moved there.
    const QString newText = CellText(row, col);
    if (col >= FirstTerm && !preEditText_.isEmpty() && !KeywordGridRows::SameText(preEditText_, newText)) {
        for (int32_t r = row + 1; r < g.Rows(); ++r) {
            if (!KeywordGridRows::SameText(g.TextMatrix(r, col), preEditText_))
                break;
            g.SetTextMatrix(r, col, newText);
        }
    }
    ExpandSlashAlternatives();
    preEditText_.clear();
    SaveUndoStep();
}

void KeywordGrid::replaceInColumn()
{
    GridModel &g = *grid_;
    const int32_t col = g.Col();
    const QString newText = g.Text();
    if (col >= FirstTerm && !KeywordGridRows::SameText(preEditText_, newText)) {
        for (int32_t r = 1; r < g.Rows(); ++r)
            if (KeywordGridRows::SameText(g.TextMatrix(r, col), preEditText_) && !g.TextMatrix(r, col - 1).isEmpty())
                g.SetTextMatrix(r, col, newText);
        SaveUndoStep();
    }
    preEditText_.clear();
}
