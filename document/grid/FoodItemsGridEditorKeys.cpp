// The in-cell editor's keys: moving inside the food and measures lists, leaving
// the cell with the arrows and Tab, Esc, handing Enter to the accept action,
// deleting a word and the frequency shortcuts; the lists narrowed as the user
// types; and the cursor rules after a commit: the next cell to fill, the visible
// column steps, rows kept in view and spare rows kept below the cursor.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "document/grid/FooditemsArrayCore.h"
#include "document/widgets/DocumentControl.h"
#include "values/NutValText.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

const QString kFoodItemsGridEditorKeysModule = QStringLiteral("FooditemsArray");

// The character Ctrl+Backspace types.
constexpr int CtrlBackspaceChar = 127;
// Page Up and Page Down move the food list by this many entries.
constexpr int32_t PageEntries = 6;
// How far the cursor may come to the last row before the grid grows, and by how much.
constexpr int32_t SpareRowsAhead = 5;
constexpr int32_t SpareRowsAdded = 10;
// Ctrl+Backspace keeps at most this much of the text after the caret.
constexpr int32_t MostKeptAfterCaret = 100;

using Col = FoodItemsGridCore::Column;

// The cursor steps of the editor keys. A column counts as shown when it has a
// width and is not hidden; column 0 holds the row markers and is never a place
// to move to.
int32_t firstShownAfter(const GridModel &m, int32_t col)
{
    for (int32_t c = std::max(col + 1, 1); c < m.Cols(); ++c)
        if (m.IsColVisible(c))
            return c;
    return 0;
}

int32_t lastShownBefore(const GridModel &m, int32_t col)
{
    for (int32_t c = std::min(col - 1, m.Cols() - 1); c >= 1; --c)
        if (m.IsColVisible(c))
            return c;
    return 0;
}

void moveCursor(FooditemsArrayCore &grid, int32_t row, int32_t col)
{
    grid.Model().Select(row, col, row, col);
    grid.Screen().ShowCell(row, col);
}

// On the header row the cursor goes down to the first data row instead of along.
bool leaveHeaderRow(GridModel &m)
{
    if (m.Row() != 0)
        return false;
    if (m.Rows() > 1)
        m.SetRow(1);
    return true;
}

// One shown column to the right, wrapping to the first shown column of the next row.
void moveNextCell(FooditemsArrayCore &grid)
{
    GridModel &m = grid.Model();
    if (leaveHeaderRow(m))
        return;
    const int32_t next = firstShownAfter(m, m.Col());
    if (next > 0) {
        moveCursor(grid, m.Row(), next);
        return;
    }
    moveCursor(grid, m.Row() < m.Rows() - 1 ? m.Row() + 1 : m.Row(), firstShownAfter(m, 0));
}

// One shown column to the left, wrapping to the last shown column of the row above.
void movePrevCell(FooditemsArrayCore &grid)
{
    GridModel &m = grid.Model();
    if (leaveHeaderRow(m))
        return;
    const int32_t prev = lastShownBefore(m, m.Col());
    if (prev > 0) {
        moveCursor(grid, m.Row(), prev);
        return;
    }
    const int32_t last = lastShownBefore(m, m.Cols());
    if (last == 0)
        return;
    moveCursor(grid, m.Row() > 1 ? m.Row() - 1 : m.Row(), last);
}

// One row down, never past the last row.
void moveNextRow(FooditemsArrayCore &grid)
{
    GridModel &m = grid.Model();
    if (m.Row() < m.Rows() - 1) {
        m.SetRow(m.Row() + 1);
        grid.Screen().ShowCell(m.Row(), m.Col());
    }
}

bool isWordSeparator(const QString &character)
{
    return character.isEmpty() || character == QLatin1String(",") || character == QLatin1String(" ");
}

} // namespace

// ---- The editor's keys

void FoodItemsGridEditor::FIGridEditCtrl_KeyDown(int &KeyCode, int Shift)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditorKeysModule, QStringLiteral("FIGridEditCtrl_KeyDown"), [&] {
        FooditemsArrayCore &grid = Grid();
        GridModel &cells = Cells();
        GridEditBox &box = EditBox();
        GridFoodList &foods = FoodList();
        GridMeasuresList &measures = MeasuresList();
        const bool noPopup = !foods.Visible() && !measures.Visible();
        const int32_t foodCount = foods.EntryCount();
        const int32_t measureCount = int32_t(measures.Measures().size());
        // In button style the measures list only lets an arrow leave the cell
        // once something is there to commit.
        auto buttonsHoldNothing = [&] {
            const QString text = box.Text();
            return !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('=')) &&
                   measures.Measure().isEmpty();
        };

        switch (KeyCode) {
        case VirtualKey::Right:
            if (box.SelStart() == int32_t(box.Text().size()) && cells.Row() != 0 && noPopup) {
                KeyCode = 0;
                CommitCellEdit(false);
                moveNextCell(grid);
            }
            break;
        case VirtualKey::Left:
            if (box.SelStart() == 0 && cells.Row() != 0 && noPopup) {
                KeyCode = 0;
                CommitCellEdit(false);
                movePrevCell(grid);
            }
            break;
        case VirtualKey::Down:
            if (foods.Visible()) {
                if (foods.ListIndex() == -1 && foodCount > 0)
                    foods.setListIndex(0);
                if (foods.ListIndex() != -1 && foods.ListIndex() < foodCount - 1)
                    foods.setListIndex(foods.ListIndex() + 1);
            } else if (measures.Visible() && measures.IsButtonStyle()) {
                if (!buttonsHoldNothing()) {
                    CommitCellEdit(false);
                    moveNextRow(grid);
                    FocusGrid();
                }
            } else if (measures.Visible()) {
                if (measureCount >= 1)
                    measures.setListIndex(std::min(measures.ListIndex() + 1, measureCount - 1));
            } else {
                CommitCellEdit(false);
                moveNextRow(grid);
                FocusGrid();
            }
            KeyCode = 0;
            break;
        case VirtualKey::Up:
            if (foods.Visible()) {
                foods.setListIndex(foods.ListIndex() < 1 ? 0 : foods.ListIndex() - 1);
            } else if (measures.Visible() && measures.IsButtonStyle()) {
                if (!buttonsHoldNothing()) {
                    CommitCellEdit(false);
                    if (cells.Row() > 1) {
                        cells.SetRow(cells.Row() - 1);
                        ShowRowsAround(cells.Row());
                    }
                    FocusGrid();
                }
            } else if (measures.Visible()) {
                if (measureCount > 0)
                    measures.setListIndex(measures.ListIndex() < 1 ? 0 : measures.ListIndex() - 1);
            } else {
                CommitCellEdit(false);
                if (cells.Row() > 1)
                    cells.SetRow(cells.Row() - 1);
                ShowRowsAround(cells.Row());
                FocusGrid();
            }
            KeyCode = 0;
            break;
        case VirtualKey::PageDown:
            if (foods.Visible() && foods.ListIndex() != -1) {
                const int32_t target = foods.ListIndex() < 0 ? 0 : foods.ListIndex() + PageEntries;
                foods.setListIndex(target < foodCount ? target : foodCount - 1);
            }
            KeyCode = 0;
            break;
        case VirtualKey::PageUp:
            if (foods.Visible() && foods.ListIndex() != -1)
                foods.setListIndex(foods.ListIndex() < PageEntries ? 0 : foods.ListIndex() - PageEntries);
            KeyCode = 0;
            break;
        case VirtualKey::Back:
            if ((Shift & ShiftState::Ctrl) != 0) {
                deleteWordBeforeCaret();
                KeyCode = 0;
            }
            break;
        case VirtualKey::Tab:
            commitForTab();
            KeyCode = 0;
            // The commit gave the grid the focus: the Tab moves its cursor.
            emit SyntheticTab();
            break;
        default:
            break;
        }
    });
}

// Leaving by Tab takes no food of the list and drops a half-typed frequency. A
// food name the user typed is kept, though, written as text with no food key,
// as Enter writes it when no entry is chosen. A text left as the edit began, or
// emptied, on a row that has a food keeps the row as it was: Tab never swaps a
// food for its name. A typed quantity is kept as every way out of its cell
// keeps it (the commit).
void FoodItemsGridEditor::commitForTab()
{
    const QString typed = EditBox().Text().trimmed();
    const int32_t row = mEditRow;
    const bool rowHasFood = !Grid().FoodName(row).isEmpty() || !Grid().foodid(row).isEmpty();
    const bool keepTyped = mIsEditing && mEditCol == Col::Food && row > 0 && !typed.isEmpty() &&
                           (!rowHasFood || typed != mEditStartText.trimmed());
    if (!keepTyped) {
        CommitCellEdit(true);
        return;
    }
    const QScopedValueRollback<bool> typedOnly(mTypedFoodOnly, true);
    CommitCellEdit(false);
}

void FoodItemsGridEditor::deleteWordBeforeCaret()
{
    GridEditBox &box = EditBox();
    const QString text = box.Text();
    const int32_t caret = box.SelStart();
    int32_t i = caret;
    if (isWordSeparator(SafeMid(text, caret, 1))) {
        // The run of separators before the caret.
        while (i >= 1 && isWordSeparator(SafeMid(text, i, 1)))
            --i;
    } else {
        // The word before the caret; the separator before it stays.
        while (i > 0 && !isWordSeparator(SafeMid(text, i, 1)))
            --i;
    }
    setBoxText(text.left(i) + SafeMid(text, caret + 1, MostKeptAfterCaret));
    box.SetSelection(i, 0);
}

void FoodItemsGridEditor::FIGridEditCtrl_KeyPress(int &KeyAscii)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditorKeysModule, QStringLiteral("FIGridEditCtrl_KeyPress"), [&] {
        const bool inFreq = Cells().Col() == Col::Freq;
        // In the Freq column "/", "*" and "-" type the daily, weekly and monthly
        // codes and go to the row below.
        auto frequencyCode = [&](char code) {
            KeyAscii = code;
            emit SyntheticDown();
        };
        if (KeyAscii == '/' && inFreq) {
            frequencyCode('D');
        } else if (KeyAscii == '*' && inFreq) {
            frequencyCode('W');
        } else if (KeyAscii == '-' && inFreq) {
            frequencyCode('M');
        } else if (KeyAscii == VirtualKey::Escape) {
            // Nothing is written: the cell keeps its value.
            HideEditBox();
            CloseCellPopups();
            Grid().HideCalendar();
            KeyAscii = 0;
        } else if (KeyAscii == VirtualKey::Return) {
            bool acceptedNothing = false;
            ProbeFood(acceptedNothing);
            KeyAscii = 0;
        } else if (KeyAscii == VirtualKey::Tab) {
            commitForTab();
            FocusGrid();
            KeyAscii = 0;
        } else if (KeyAscii == CtrlBackspaceChar) {
            KeyAscii = 0;
        } else if (MeasuresList().Visible() && MeasuresList().IsButtonStyle()) {
            // A letter or blank means a measure is being typed: the list shows its entries.
            const QChar ch = QChar(char16_t(KeyAscii)).toLower();
            if ((ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char(' '))
                MeasuresList().setIsButtonStyle(false);
        }
    });
}

void FoodItemsGridEditor::FIGridEditCtrl_Change()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridEditorKeysModule, QStringLiteral("FIGridEditCtrl_Change"), [&] {
        FooditemsArrayCore &grid = Grid();
        if (mEditCol == Col::Food && FoodList().Visible()) {
            GridFoodList &foods = FoodList();
            // A recipe never lists itself.
            if (DocumentControl *doc = grid.BoundDocumentControl())
                foods.setExcludeDocID(doc->isnew() ? -1 : doc->docid());
            QString wanted = EditBox().Text().trimmed();
            if (wanted.isEmpty() && !grid.QuickCode(mEditRow).isEmpty())
                wanted = grid.QuickCode(mEditRow);
            if (foods.Filter().trimmed() != wanted || DebugMod::DeveloperMode)
                foods.setFilter(wanted);
        } else if (mEditCol == Col::Quantity && MeasuresList().Visible()) {
            MeasuresList().setFilter(CalcFunctions::ReadTypedQuantity(EditBox().Text()).measure);
        }
    });
}

// ---- The cursor after a commit

void FoodItemsGridEditor::MoveToNextEntryCell()
{
    FooditemsArrayCore &grid = Grid();
    GridModel &cells = Cells();
    const int32_t row = cells.Row();
    const int32_t col = cells.Col();
    auto setCol = [&](int32_t target) {
        // No shown column at all was reported by the search; the cursor stays.
        if (target >= 0)
            cells.SetCol(target);
    };
    auto moveDown = [&] { MoveToRow(row + 1); };
    // Rule D: a day header below takes the cursor to its Day cell.
    auto dayOrBack = [&] {
        if (!grid.dayname(cells.Row()).isEmpty())
            setCol(Col::Day);
        else
            setCol(PrevVisibleCol(cells.Col()));
    };

    if (grid.IsInterviewMode()) {
        moveDown();
        if (col == Col::Food)
            setCol(HasPendingProbes(cells.Row()) ? Col::Description : Col::Food);
        else if (col == Col::Quantity)
            setCol(Col::Food);
    } else if (row == 0) {
        cells.SetRow(1);
        if (col == 0 || cells.ColHidden(col))
            setCol(NextVisibleCol(col));
    } else {
        switch (col) {
        case Col::Day:
            moveDown();
            if (grid.dayname(cells.Row()).isEmpty() && !grid.dayname(row).isEmpty())
                setCol(NextVisibleCol(Col::Day));
            break;
        case Col::Meal:
            moveDown();
            if (grid.MealName(cells.Row()).isEmpty())
                setCol(grid.MealName(row).isEmpty() ? PrevVisibleCol(Col::Meal) : NextVisibleCol(Col::Meal));
            break;
        case Col::Description:
            moveDown();
            if (grid.FoodDescription(row).isEmpty())
                dayOrBack();
            break;
        case Col::Food:
            if (!grid.FoodName(row).isEmpty()) {
                // A chosen food goes on to its quantity at once.
                setCol(Col::Quantity);
                BeginCellEdit(grid.FoodQty(row), false);
            } else {
                moveDown();
                if (cells.ColHidden(Col::Description))
                    dayOrBack();
            }
            break;
        case Col::Quantity:
            if (!cells.ColHidden(Col::Freq)) {
                setCol(NextVisibleCol(Col::Quantity));
            } else {
                moveDown();
                setCol(HasPendingProbes(cells.Row()) && DebugMod::DeveloperMode ? Col::Description : Col::Food);
            }
            break;
        default:
            if (col >= Col::Freq) {
                moveDown();
                setCol(Col::Food);
            } else {
                setCol(NextVisibleCol(col));
            }
            break;
        }
    }
    ShowRowsAround(cells.Row());
    WER::ReportAssert(cells.Row() < cells.Rows() && cells.Col() < cells.Cols(), QStringLiteral("FIA982938"));
}

int32_t FoodItemsGridEditor::NextVisibleCol(int32_t col) const
{
    return Grid().NextVisibleCol(col);
}

int32_t FoodItemsGridEditor::PrevVisibleCol(int32_t col) const
{
    return Grid().PrevVisibleCol(col);
}

void FoodItemsGridEditor::ShowRowsAround(int32_t row)
{
    FoodItemsGridScreen &screen = Grid().Screen();
    const int32_t rows = Cells().Rows();
    const int32_t col = Cells().Col();
    // The last row is never scrolled to: the spare rows keep the cursor off it.
    if (row - 1 < rows - 1 && row > 0)
        screen.ShowCell(row - 1, col);
    if (row < rows - 1 && row >= 0)
        screen.ShowCell(row, col);
    if (row + 1 < rows - 1 && row > 0)
        screen.ShowCell(row + 1, col);
}

void FoodItemsGridEditor::MoveToRow(int32_t row)
{
    if (row >= Grid().RowCount() - SpareRowsAhead)
        Grid().SetRowCount(row + SpareRowsAdded);
    Cells().SetRow(row);
}

void FoodItemsGridEditor::CloseCellPopups()
{
    FoodList().setVisible(false);
    MeasuresList().setVisible(false);
    HideEditBox();
    FocusGrid();
    if (Cells().Row() == 0) {
        Cells().SetRow(1);
        ShowRowsAround(1);
    }
    if (IsPromptVisible()) {
        HidePrompt();
        Grid().Screen().Repaint();
    }
}

void FoodItemsGridEditor::MoveToNextEntryCell2()
{
    FooditemsArrayCore &grid = Grid();
    GridModel &cells = Cells();
    if (cells.Row() >= cells.Rows() - 2)
        grid.SetRowCount(cells.Rows() + SpareRowsAdded);
    const int32_t row = cells.Row();
    const int32_t col = cells.Col();
    auto goTo = [&](int32_t r, int32_t c) { cells.Select(r, c, r, c); };
    auto firstAfter = [&](int32_t c) { return firstShownAfter(cells, c); };

    if (col == Col::Day) {
        const int32_t down = row + 1;
        goTo(down, !grid.MealName(down).isEmpty() ? Col::Meal : !grid.FoodName(down).isEmpty() ? Col::Food : col);
    } else if (col == Col::Meal) {
        const int32_t down = row + 1;
        int32_t target = col;
        if (!grid.FoodName(down).isEmpty())
            target = Col::Food;
        else if (!grid.dayname(down).isEmpty())
            target = Col::Day;
        else if (!grid.MealName(row).isEmpty())
            target = Col::Food;
        else if (!cells.ColHidden(Col::Day))
            target = Col::Day;
        goTo(down, target);
    } else if (col == Col::Time && grid.Model().TextMatrix(row, Col::Time).trimmed().isEmpty() &&
               (cells.ColWidth(Col::Meal) >= 1 || cells.ColWidth(Col::Day) >= 1)) {
        goTo(row + 1, firstAfter(cells.ColWidth(Col::Meal) >= 1 ? Col::Day : Col::Weight));
    } else if (col == Col::Food && grid.FoodName(row).isEmpty() &&
               (cells.ColWidth(Col::Time) >= 1 || cells.ColWidth(Col::Meal) >= 1 || cells.ColWidth(Col::Day) >= 1)) {
        const int32_t from = cells.ColWidth(Col::Time) >= 1   ? Col::Meal
                             : cells.ColWidth(Col::Meal) >= 1 ? Col::Day
                                                              : Col::Weight;
        goTo(row + 1, firstAfter(from));
    } else if (col > Col::Food) {
        if (cells.ColWidth(Col::Freq) > 0 && col == Col::Quantity)
            goTo(row, firstAfter(Col::LegacyMeasure));
        else
            goTo(row < cells.Rows() - 1 ? row + 1 : row, firstAfter(Col::Description));
    } else {
        goTo(row, firstAfter(col));
    }
    ShowRowsAround(cells.Row());
}

void FoodItemsGridEditor::PlaceDropDownButton()
{
    // Retired: the food list is never a drop-down button.
    WER::ReportAssert(false, QStringLiteral("xxxxx"));
}
