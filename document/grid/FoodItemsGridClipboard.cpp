// Cut, copy and paste of the grid's rows as TAB-separated plain text: whole rows
// under the fixed header line keep every field, so that they paste into any
// grid; plain lines (food names, a food and its amount, one value) paste as new
// rows or into the selected cells. Pasted text never puts a TAB, CR or LF into a
// cell, since the stored row texts use them as separators.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/FooditemsArrayCore.h"
#include "session/DBClass.h"
#include "values/NutValText.h"
#include "values/TypedMeasure.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

using Column = FoodItemsGridCore::Column;

// Rows of the grid kept free under the used rows after a paste.
constexpr int32_t kRowsBelowPaste = 20;

// The blanks at both ends of a line go, nothing else.
QString withoutOuterBlanks(const QString &line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == QLatin1Char(' '))
        ++first;
    while (last > first && line[last - 1] == QLatin1Char(' '))
        --last;
    return line.mid(first, last - first);
}

// The clipboard text as a paste reads it: CR LF, and a lone LF as on Linux, end a
// line as CR does; blanks around the whole text and one final line end go.
QString pastedText(const QString &clipboard)
{
    QString text = clipboard;
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    text = withoutOuterBlanks(text);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// Lines of CR-separated text, then TAB-separated fields, each field made a cell
// text; written into the block from its top-left cell, stopping at its edges.
void writeIntoBlock(GridModel &cells, int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\r'));
    for (QString &line : lines) {
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString &field : fields)
            field = GlobalX::CellTextWithoutSeparators(field);
        line = fields.join(QLatin1Char('\t'));
    }
    cells.SetBlockText(row1, col1, row2, col2, lines.join(QLatin1Char('\r')));
}

bool endsInDigit(const QString &text)
{
    return !text.isEmpty() && text.back().isDigit();
}

} // namespace

// ---- Copy

void FoodItemsGridEditor::CopyRows()
{
    copySelection();
}

bool FoodItemsGridEditor::copySelection()
{
    if (EditBox().Visible())
        return PutTextOnClipboard(EditBox().SelText());

    CommitCellEdit(true);
    const GridModel &cells = Cells();
    const int32_t used = mGrid.UsedRowCount();
    // Rows below the last used row copy as the last used row (the caption row
    // when no row is used).
    const int32_t r1 = std::min(std::min(cells.Row(), cells.RowSel()), used - 1);
    const int32_t r2 = std::min(std::max(cells.Row(), cells.RowSel()), used - 1);
    const int32_t c1 = std::min(cells.Col(), cells.ColSel());
    const int32_t c2 = std::max(cells.Col(), cells.ColSel());

    QString text;
    if (c2 == cells.Cols() - 1 && c1 <= Column::Day)
        text = mGrid.WholeRowsText(r1, r2);
    else
        text = mGrid.ColumnsText(r1, c1, r2, c2);
    return PutTextOnClipboard(text);
}

bool FoodItemsGridEditor::PutTextOnClipboard(const QString &text)
{
    QString error;
    if (Clipboard().SetText(text, error))
        return true;
    GlobalX::ErrorBox(QStringLiteral("Unable to copy to clipboard: ") + error);
    return false;
}

void FoodItemsGridEditor::CopyRowsToClipboard(int32_t firstRow, int32_t lastRow)
{
    PutTextOnClipboard(mGrid.WholeRowsText(firstRow, lastRow));
}

// ---- Cut

void FoodItemsGridEditor::EditCut()
{
    if (!CanCut())
        return;
    // The copy comes first: when the clipboard refuses the text, nothing is
    // deleted (the user was told) and no step is left behind.
    if (!copySelection())
        return;
    mUndo->SaveState(Cells(), QStringLiteral("Cut"));
    DeleteSelection();
}

// ---- Paste

void FoodItemsGridEditor::PasteRows(bool withUndo)
{
    GridClipboard &clipboard = Clipboard();
    if (!clipboard.HasText())
        return;
    const QString text = pastedText(clipboard.Text());
    if (text.isEmpty())
        return;
    const int32_t n = FooditemsArrayCore::ClipboardRowCount(text);
    if (n <= 0)
        return;
    const bool hasTab = text.contains(QLatin1Char('\t'));

    if (!hasTab && n == 1 && EditBox().Visible()) {
        pasteIntoEditBox(text);
        return;
    }

    CommitCellEdit(true);
    if (withUndo)
        mUndo->SaveState(Cells(), QStringLiteral("Paste"));

    GridModel &cells = Cells();
    int32_t r0 = cells.Row();
    const int32_t c0 = cells.Col();
    if (std::min(cells.Col(), cells.ColSel()) < Column::Day) {
        deleteSelection(false);
        // The pasted rows go where the deleted ones stood, at whichever end of
        // them the cursor was.
        r0 = cells.Row();
    }

    const bool header = FooditemsArrayCore::HasClipboardHeader(text);
    const bool singleCell = cells.Row() == cells.RowSel() && cells.Col() == cells.ColSel();
    if (singleCell) {
        if (header)
            pasteWholeRows(r0, n, FooditemsArrayCore::StripClipboardHeader(text));
        else if (hasTab || n > 1)
            pasteLines(r0, cells.Col(), n, text);
        else {
            cells.SetTextMatrix(r0, cells.Col(), GlobalX::CellTextWithoutSeparators(text));
            FillFoodKeysFromNames();
            if (cells.Col() == Column::Quantity)
                storePastedQuantity(r0);
        }
    } else if (mGrid.IsWholeRowSelection()) {
        GlobalX::InformationBox(QStringLiteral("Cannot paste over the current selection."));
    } else if (header) {
        GlobalX::InformationBox(QStringLiteral("Cannot paste data with a header into a free selection."));
    } else {
        const int32_t row1 = std::min(cells.Row(), cells.RowSel());
        const int32_t row2 = std::max(cells.Row(), cells.RowSel());
        const int32_t col1 = std::min(cells.Col(), cells.ColSel());
        const int32_t col2 = std::max(cells.Col(), cells.ColSel());
        writeIntoBlock(cells, row1, col1, row2, col2, text);
        // The names pasted over the Food column no longer match the rows' keys.
        if (col2 >= Column::Food && col1 <= Column::Food)
            for (int32_t row = std::max(1, row1); row <= row2; ++row)
                mGrid.Setfoodid(row, QString());
        else if (col2 >= Column::Quantity && col1 <= Column::Quantity)
            for (int32_t row = std::max(1, row1); row <= row2; ++row)
                storePastedQuantity(row);
    }

    finishPaste(r0, c0, n);
}

void FoodItemsGridEditor::pasteIntoEditBox(const QString &text)
{
    GridEditBox &box = EditBox();
    const QString pasted = GlobalX::CellTextWithoutSeparators(text);
    const QString old = box.Text();
    const int32_t start = box.SelStart();
    box.SetText(old.left(start) + pasted + old.mid(start + box.SelLength()));
    box.SetSelection(start + int32_t(pasted.size()), 0);
    FIGridEditCtrl_Change();
}

void FoodItemsGridEditor::pasteWholeRows(int32_t row, int32_t n, const QString &rowsText)
{
    const bool redraw = mGrid.IsGridRedraw();
    mGrid.SetGridRedraw(false);
    auto redrawAgain = qScopeGuard([&] { mGrid.SetGridRedraw(redraw); });
    for (int32_t k = 0; k < n; ++k)
        mGrid.Insert(row);
    // Each line fills one new row, its fields the columns from the food key on.
    writeIntoBlock(Cells(), row, Column::FoodKey, row + n - 1, Column::SelectedNutrient, rowsText);
}

void FoodItemsGridEditor::pasteLines(int32_t row, int32_t col, int32_t n, const QString &text)
{
    // Lines go into the quick-list, food, quantity, frequency and note columns only.
    if (col < Column::Description || col > Column::Note)
        return;
    GridModel &cells = Cells();
    const QStringList lines = text.split(QLatin1Char('\r')).mid(0, n);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int32_t at = row + int32_t(k);
        mGrid.Insert(at);
        const QString line = withoutOuterBlanks(lines[k]);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!fields[0].isEmpty())
            cells.SetTextMatrix(at, col, GlobalX::CellTextWithoutSeparators(fields[0]));
        if (fields.size() > 1 && col < Column::Note) {
            QString second = GlobalX::CellTextWithoutSeparators(fields[1]);
            // A bare number beside a food is its share of the recipe.
            if (col == Column::Food && endsInDigit(second))
                second += QLatin1Char('%');
            cells.SetTextMatrix(at, col + 1, second);
        }
        const QString key = pastedFoodKey(mGrid.FoodName(at));
        if (!key.isEmpty())
            mGrid.Setfoodid(at, key);
        if (col == Column::Food)
            storePastedQuantity(at);
        mGrid.ClearRowMarker(at);
    }
}

void FoodItemsGridEditor::storePastedQuantity(int32_t row)
{
    DBCC *db = mGrid.DB();
    const QString key = mGrid.foodid(row);
    const QString pasted = mGrid.FoodQty(row);
    if (!db || !db->DBClass() || key.isEmpty() || pasted.isEmpty() || pasted.startsWith(QLatin1Char('=')) ||
        pasted.startsWith(QLatin1Char('+')))
        return;
    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(pasted);
    if (typed.number.isEmpty() || typed.measure.isEmpty())
        return;
    // Stored as the measure list would store it typed: the food's measure it
    // names, or the cook's unit worked out, in the word the list gives it.
    const CalcFunctions::TypedMeasureFit fit = db->DBClass()->FitTypedMeasure(key, typed.measure);
    if (fit.fit != CalcFunctions::MeasureFit::One && fit.fit != CalcFunctions::MeasureFit::Worked)
        return;
    const QString stored = JoinQuantity(typed.number, fit.measure);
    if (stored != pasted)
        mGrid.SetFoodQty(row, stored);
}

QString FoodItemsGridEditor::pastedFoodKey(const QString &name) const
{
    DBCC *db = mGrid.DB();
    if (name.isEmpty() || !db || !db->DBClass())
        return QString();
    const int32_t id = db->docid(name);
    if (id != -1)
        return QString::number(id);
    // A name of no document may still name a data-source food.
    return db->DBClass()->FoodIDFromName(name);
}

void FoodItemsGridEditor::finishPaste(int32_t r0, int32_t c0, int32_t n)
{
    GridModel &cells = Cells();
    if (mGrid.RowCount() - mGrid.UsedRowCount() < kRowsBelowPaste)
        mGrid.SetRowCount(mGrid.RowCount() + kRowsBelowPaste);

    // The rows pasted start at r0 (the cursor moved down with rows inserted at it).
    const int32_t r = r0;
    const int32_t lastMarked = std::min(r + n, cells.Rows() - 1);
    for (int32_t row = std::max(r, 0); row <= lastMarked; ++row)
        mGrid.ClearRowMarker(row);
    mGrid.UpdateTree();

    // An interview asks again for the times of rows pasted at the start of a meal.
    if (mGrid.RecallPass() >= 1024 && (r < 2 || mGrid.RowIsEmpty3(r - 1))) {
        for (int32_t row = std::max(r, 1); row <= lastMarked; ++row)
            SetTimeConfirmed(row, false);
        if (mGrid.RecallPass() > 4096)
            mGrid.SetRecallPass(4096);
    }

    mGrid.SetDirty(true);
    mGrid.Refresh2(true, false);

    ++mGrid.ChangeSuppressCount;
    auto lower = qScopeGuard([&] { --mGrid.ChangeSuppressCount; });
    const int32_t row = std::clamp(r0, std::min(1, cells.Rows() - 1), cells.Rows() - 1);
    const int32_t found = mGrid.NextVisibleCol(c0 - 1);
    const int32_t col = found >= 0 ? found : c0;
    if (row >= 0 && col >= 0 && col < cells.Cols())
        cells.Select(row, col, row, col);
    RefreshPIPWarnings();
}

void FoodItemsGridEditor::FillFoodKeysFromNames()
{
    const GridModel &cells = Cells();
    const int32_t col1 = std::min(cells.Col(), cells.ColSel());
    const int32_t col2 = std::max(cells.Col(), cells.ColSel());
    if (col2 <= Column::Description || col1 >= Column::Quantity)
        return;
    DBCC *db = mGrid.DB();
    const bool canLookUp = db && db->DBClass();
    const int32_t row2 = std::max(cells.Row(), cells.RowSel());
    for (int32_t row = std::max(1, std::min(cells.Row(), cells.RowSel())); row <= row2; ++row) {
        mGrid.Setfoodid(row, QString());
        const QString name = mGrid.FoodName(row);
        if (!canLookUp || name.isEmpty())
            continue;
        const QString key = db->DBClass()->FoodIDFromName(name);
        if (!key.isEmpty())
            mGrid.Setfoodid(row, key);
    }
}
