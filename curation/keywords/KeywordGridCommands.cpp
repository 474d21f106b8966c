// The keyword grid's editing commands over the selection (deleting, inserting
// and swapping term cells, clearing, pasting, copying and inserting rows, the
// deleted mark), Delete DK Foods, the expansion of "/" alternatives into rows,
// Insert Text, and the context menu's items with their actions. The commands
// change the grid only; the database changes when the grid is saved.
#include "curation/keywords/KeywordGrid.h"

#include "common/TextConversions.h"
#include "data/access/JetText.h"
#include "ui/grid/GridModel.h"

using namespace KeywordGridColumns;

namespace {

// The slashes make one insert yield several rows: when the edit of a term cell ends,
// ExpandSlashAlternatives splits this text into eight rows, one per alternative.
const QString kKeywordPrepText = QStringLiteral("Raw/Boiled/Microwaved/Steamed/Roasted/Baked/Fried/Grilled");
// The hyphens keep Takeaway-Restaurant-Cafe together as one alternative, so this text gives three
// rows.
const QString kKeywordHomemadeText = QStringLiteral("Homemade/Packaged/Takeaway-Restaurant-Cafe");

} // namespace

// ---- Selection bounds

int32_t KeywordGrid::SelTopRow() const { return std::min(grid_->Row(), grid_->RowSel()); }

// Row and RowSel are the two ends of the selection in either order, so a selection made upwards
// from row 8 to row 5 still gives top 5 and bottom 8.
int32_t KeywordGrid::SelBottomRow() const { return std::max(grid_->Row(), grid_->RowSel()); }

int32_t KeywordGrid::SelLeftCol() const { return std::min(grid_->Col(), grid_->ColSel()); }

int32_t KeywordGrid::SelRightCol() const { return std::max(grid_->Col(), grid_->ColSel()); }

void KeywordGrid::SelectWholeRows(int32_t row1, int32_t row2)
{
    // Starts at column 1, leaving out the marker column. DeleteSelection recognises whole rows by
    // exactly this span, so the two must change together.
    grid_->Select(row1, SourceDocId, row2, grid_->Cols() - 1);
}

// The guard of the selection commands. A grid without a session or keyword has no rows, so it
// fails here before a cell is touched.
bool KeywordGrid::hasCurrentCell() const
{
    const GridModel &g = *grid_;
    return g.Row() >= 0 && g.Row() < g.Rows() && g.Col() >= 0 && g.Col() < g.Cols() && g.RowSel() >= 0
        && g.ColSel() >= 0;
}

// ---- One cell of a row

void KeywordGrid::DeleteCell(int32_t row, int32_t col)
{
    // Closes the gap by moving the later terms one column left. With terms a, b, c, d in columns 7
    // to 10, deleting column 8 leaves a, c, d and an empty last cell. The column count stays, and
    // columns below 7 are refused because they hold document data, not terms.
    GridModel &g = *grid_;
    if (col < FirstTerm)
        return;
    const int32_t last = g.Cols() - 1;
    for (int32_t c = col; c < last; ++c)
        g.SetTextMatrix(row, c, g.TextMatrix(row, c + 1));
    g.SetTextMatrix(row, last, QString());
}

void KeywordGrid::InsertCell(int32_t row, int32_t col)
{
    GridModel &g = *grid_;
    // The first term column is refused, as loaded names begin with the base keyword there. The
    // last column is refused too, having nothing to its right to shift into.
    if (col < FirstTerm + 1 || col >= g.Cols() - 1)
        return;
    // The last term would be pushed out of the grid: the grid grows instead.
    if (!g.TextMatrix(row, g.Cols() - 1).isEmpty())
        addTermColumn();
    // Runs from the right so that each text is read before it is overwritten. With a, b, c and an
    // empty cell in columns 7 to 10, inserting at 8 gives a, empty, b, c.
    for (int32_t c = g.Cols() - 1; c > col; --c)
        g.SetTextMatrix(row, c, g.TextMatrix(row, c - 1));
    g.SetTextMatrix(row, col, QString());
}

// ---- Commands over the selection

void KeywordGrid::InsertCells()
{
    if (!hasCurrentCell())
        return;
    // However wide the selection is, each row gets one new cell, at its left column. The undo step
    // is left to the caller.
    const int32_t left = SelLeftCol();
    for (int32_t r = SelTopRow(); r <= SelBottomRow(); ++r)
        InsertCell(r, left);
}

void KeywordGrid::DeleteSelection()
{
    if (!hasCurrentCell())
        return;
    const int32_t left = SelLeftCol();
    // Whole rows are marked deleted and a single column has its cells removed. A block of several
    // columns that is not whole rows changes no text; its selection just shrinks to the top left
    // cell.
    if (left == SourceDocId && SelRightCol() == grid_->Cols() - 1) {
        MarkRowsDeleted();
        // MarkRowsDeleted saves no undo step, whereas DeleteCells in the other branch saves its
        // own.
        SaveUndoStep();
    } else if (left == SelRightCol()) {
        DeleteCells();
    }
    grid_->Select(SelTopRow(), SelLeftCol(), SelTopRow(), SelLeftCol());
}

void KeywordGrid::DeleteCells()
{
    if (!hasCurrentCell())
        return;
    const int32_t left = SelLeftCol();
    // Terms close up to the left. Columns before them each have a fixed meaning, so nothing is
    // shifted there.
    if (left >= FirstTerm) {
        for (int32_t r = SelTopRow(); r <= SelBottomRow(); ++r)
            DeleteCell(r, left);
    } else {
        grid_->SetText(QString());
    }
    SaveUndoStep();
}

void KeywordGrid::ClearCells()
{
    if (!hasCurrentCell())
        return;
    // Empties the cells in place: unlike DeleteCells, terms to the right keep their columns.
    for (int32_t r = SelTopRow(); r <= SelBottomRow(); ++r)
        for (int32_t c = SelLeftCol(); c <= SelRightCol(); ++c)
            grid_->SetTextMatrix(r, c, QString());
    SaveUndoStep();
}

void KeywordGrid::SwapLeft()
{
    if (!hasCurrentCell())
        return;
    GridModel &g = *grid_;
    const int32_t left = SelLeftCol();
    // The left neighbour must be a term as well, so column 8 is the lowest that can move.
    // Otherwise a term would trade places with the description.
    if (left < FirstTerm + 1)
        return;
    for (int32_t r = SelTopRow(); r <= SelBottomRow(); ++r) {
        const QString moving = g.TextMatrix(r, left);
        g.SetTextMatrix(r, left, g.TextMatrix(r, left - 1));
        g.SetTextMatrix(r, left - 1, moving);
    }
    // The selection follows the moved term, so repeating the command carries it further left.
    g.Select(g.Row(), left - 1, g.RowSel(), left - 1);
}

void KeywordGrid::SwapRight()
{
    if (!hasCurrentCell())
        return;
    GridModel &g = *grid_;
    const int32_t left = SelLeftCol();
    // Only term cells move: the hidden columns hold the row's document data.
    if (left < FirstTerm || left > g.Cols() - 2)
        return;
    for (int32_t r = SelTopRow(); r <= SelBottomRow(); ++r) {
        const QString moving = g.TextMatrix(r, left);
        g.SetTextMatrix(r, left, g.TextMatrix(r, left + 1));
        g.SetTextMatrix(r, left + 1, moving);
    }
    // Narrows the selection to the moved column, so that the next swap takes the same term again.
    g.Select(g.Row(), left + 1, g.RowSel(), left + 1);
}

void KeywordGrid::PasteText()
{
    if (!hasCurrentCell())
        return;
    const int32_t left = SelLeftCol();
    // The description or a term: column 1 is read as a document id when saving.
    if (left >= Description) {
        const QString text = ClipboardText();
        for (int32_t r = SelTopRow(); r <= SelBottomRow(); ++r)
            grid_->SetTextMatrix(r, left, text);
        // Works on the whole grid, not just the pasted cells. Pasting Raw/Boiled into one term
        // cell leaves two rows, while a slash in the description stays, since the expansion begins
        // at the first term column.
        ExpandSlashAlternatives();
    }
    // Saved after the expansion, so that the paste and the rows it created are undone together.
    SaveUndoStep();
}

void KeywordGrid::InsertRow()
{
    if (!hasCurrentCell())
        return;
    GridModel &g = *grid_;
    const int32_t row = g.Row();
    const int32_t col = g.Col();
    // The new row takes the current row's place and pushes that row down. The caller saves the
    // undo step.
    g.InsertRow(row);
    // The cursor stays on the new, empty row.
    g.Select(row, col, row, col);
}

void KeywordGrid::CopyRow(int32_t row, int32_t col, const QString &text)
{
    GridModel &g = *grid_;
    if (row < 0 || row >= g.Rows())
        return;
    // Texts only, cell by cell (a text may hold a tab): no document link, no
    // deleted mark, no looks.
    g.InsertRow(row + 1);
    // Hidden columns are copied too, so column 1 of the copy still holds the document id text of
    // its source.
    for (int32_t c = 0; c < g.Cols(); ++c) {
        const QString source = g.TextMatrix(row, c);
        if (!source.isEmpty())
            g.SetTextMatrix(row + 1, c, source);
    }
    // A column outside the grid leaves the copy unaltered; the Copy Row command passes -1 for
    // this.
    if (col >= 0 && col < g.Cols())
        g.SetTextMatrix(row + 1, col, text);
}

void KeywordGrid::MarkRowDeleted(int32_t row)
{
    // The strike-through itself is the deleted mark. The row and its texts stay in place, which is
    // what lets UnmarkRowDeleted bring it back.
    grid_->SetRangeFontStrikethru(row, Marker, row, grid_->Cols() - 1, true);
}

void KeywordGrid::UnmarkRowDeleted(int32_t row)
{
    grid_->SetRangeFontStrikethru(row, Marker, row, grid_->Cols() - 1, false);
}

void KeywordGrid::MarkRowsDeleted()
{
    if (!hasCurrentCell())
        return;
    const int32_t top = SelTopRow();
    const int32_t bottom = SelBottomRow();
    for (int32_t r = top; r <= bottom; ++r)
        MarkRowDeleted(r);
    // Adds as many blank rows at the end as were marked: marking rows 3 to 5 adds three.
    appendSpareRows(bottom - top + 1);
}

void KeywordGrid::UnmarkRowsDeleted()
{
    if (!hasCurrentCell())
        return;
    const int32_t top = SelTopRow();
    const int32_t bottom = SelBottomRow();
    for (int32_t r = top; r <= bottom; ++r)
        UnmarkRowDeleted(r);
    appendSpareRows(bottom - top + 1);
}

void KeywordGrid::DeleteSelectedRows()
{
    if (!hasCurrentCell())
        return;
    // Acts on every row the selection touches, whichever columns are selected, unlike
    // DeleteSelection.
    MarkRowsDeleted();
    SaveUndoStep();
    grid_->Select(SelTopRow(), SelLeftCol(), SelTopRow(), SelLeftCol());
}

void KeywordGrid::UndeleteSelectedRows()
{
    if (!hasCurrentCell())
        return;
    UnmarkRowsDeleted();
    SaveUndoStep();
    grid_->Select(SelTopRow(), SelLeftCol(), SelTopRow(), SelLeftCol());
}

bool KeywordGrid::IsDKFood(int32_t row) const
{
    const QString name = RowName(row);
    // Two patterns are needed because a final term has no comma after it: "milk,dk,skim" matches
    // the first and "milk,dk" the second. The comma before dk keeps out names that merely start
    // with it, and "milk,dkx" matches neither.
    return JetText::Like(name, u"*,dk,*") || JetText::Like(name, u"*,dk");
}

void KeywordGrid::DeleteDKFoods()
{
    // Row 0 holds the captions and is skipped. The rows are only marked, and one undo step covers
    // them all.
    for (int32_t r = 1; r < grid_->Rows(); ++r)
        if (IsDKFood(r))
            MarkRowDeleted(r);
    SaveUndoStep();
}

// Splits off one alternative at a time. Raw/Boiled/Fried becomes Raw, with a copy below holding
// Boiled/Fried, which the next row step splits again. Slashes in two columns multiply: a/b beside
// c/d ends as four rows. Every split uses up at least one slash, so the passes come to an end.
void KeywordGrid::ExpandSlashAlternatives()
{
    GridModel &g = *grid_;
    bool found = true;
    while (found) {
        found = false;
        const int32_t cols = g.Cols();
        for (int32_t col = FirstTerm; col < cols; ++col) {
            // The count is taken before rows are inserted, so copies can push rows past it. If the
            // last row, 3, holds a/b/c, its copy b/c lands in row 4 and waits for the next pass.
            const int32_t rows = g.Rows();
            for (int32_t row = 1; row < rows; ++row) {
                const QString text = g.TextMatrix(row, col);
                if (!text.contains(QLatin1Char('/')))
                    continue;
                QStringList alternatives = text.split(QLatin1Char('/'));
                g.SetTextMatrix(row, col, alternatives.first());
                // Emptying the first part makes the joined rest start with a slash, which is
                // removed below. An empty alternative in between collapses: a//b gives a and b. A
                // trailing slash, as in a/, still produces a second row, with an empty cell.
                alternatives.first().clear();
                QString rest = GlobalX::ReplaceAll(alternatives.join(QLatin1Char('/')), QStringLiteral("//"),
                                                   QStringLiteral("/"));
                if (rest.startsWith(QLatin1Char('/')))
                    rest.remove(0, 1);
                CopyRow(row, col, rest);
                // Forces another pass; the loop ends after one that meets no slash.
                found = true;
            }
        }
    }
}

void KeywordGrid::InsertText(const QString &text)
{
    // No cell is written here, so no undo step is saved either; that happens when the edit ends.
    SetClipboardText(text);
    emit EditorTextRequested(text);
}

// ---- The context menu

const QVector<KeywordMenuItem> &KeywordGrid::MenuItems()
{
    // The names are the keys RunMenuCommand compares, so renaming an item here without changing it
    // there leaves the item without an action.
    static const QVector<KeywordMenuItem> items = {
        {QStringLiteral("EditCopyAndNew"), QStringLiteral("Copy Row"), QStringLiteral("Ctrl+C"), {}},
        {QStringLiteral("EditPaste"), QStringLiteral("Paste"), QStringLiteral("Ctrl+V"), {}},
        {QStringLiteral("EditDelete"), QStringLiteral("Delete"), QStringLiteral("Del"), {}},
        {QStringLiteral("EditDeleteRows"), QStringLiteral("Delete Row"), QStringLiteral("F8"), {}},
        {QStringLiteral("EditUndeleteRow"), QStringLiteral("Undelete Row"), QStringLiteral("F9"), {}},
        {QStringLiteral("EditInsert"), QStringLiteral("Insert Cells"), QStringLiteral("Ctrl+Ins"), {}},
        {QStringLiteral("EditInsertRow"), QStringLiteral("Insert Row"), QStringLiteral("Shift+Ins"), {}},
        {QStringLiteral("InsertTextmenu"), QStringLiteral("Insert Text"), {}, {}},
        {QStringLiteral("InsertTextPrep"), QStringLiteral("Raw~Boiled~etc"), {}, QStringLiteral("InsertTextmenu")},
        {QStringLiteral("InsertTextHomemadeTCR"), QStringLiteral("Homemade~Packaged~TRC"), {},
         QStringLiteral("InsertTextmenu")},
        {QStringLiteral("EditClearCells"), QStringLiteral("Clear Cells"), {}, {}},
        {QStringLiteral("EditDeleteDKFoods"), QStringLiteral("Delete DK Foods"), QStringLiteral("F11"), {}},
        {{}, {}, {}, {}},
        {QStringLiteral("EditSwapLeft"), QStringLiteral("Swap Left"), QStringLiteral("Ctrl+L"), {}},
        {QStringLiteral("EditSwapRight"), QStringLiteral("Swap Right"), QStringLiteral("Ctrl+R"), {}},
        {{}, {}, {}, {}},
        {QStringLiteral("EditUndo"), QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"), {}},
        {QStringLiteral("EditRedo"), QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"), {}},
        {{}, {}, {}, {}},
        {QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Ctrl+P"), {}},
        {QStringLiteral("EditSort"), QStringLiteral("Sort"), QStringLiteral("F12"), {}},
        {QStringLiteral("EditSave"), QStringLiteral("Save"), QStringLiteral("Ctrl+S"), {}},
    };
    return items;
}

// Commands that do not record their own undo step get it here: copying a row, inserting cells or a
// row, and the swaps. The others save it themselves, so a second call would add a duplicate step.
// True means the name is known, even if the command found no current cell to work on.
bool KeywordGrid::RunMenuCommand(const QString &item)
{
    if (item == QLatin1String("EditCopyAndNew")) {
        if (hasCurrentCell()) {
            CopyRow(grid_->Row(), -1, QString());
            SaveUndoStep();
        }
    } else if (item == QLatin1String("EditPaste")) {
        PasteText();
    } else if (item == QLatin1String("EditDelete")) {
        DeleteSelection();
    } else if (item == QLatin1String("EditDeleteRows")) {
        DeleteSelectedRows();
    } else if (item == QLatin1String("EditUndeleteRow")) {
        UndeleteSelectedRows();
    } else if (item == QLatin1String("EditInsert")) {
        InsertCells();
        SaveUndoStep();
    } else if (item == QLatin1String("EditInsertRow")) {
        InsertRow();
        SaveUndoStep();
    } else if (item == QLatin1String("InsertTextPrep")) {
        InsertText(kKeywordPrepText);
    } else if (item == QLatin1String("InsertTextHomemadeTCR")) {
        InsertText(kKeywordHomemadeText);
    } else if (item == QLatin1String("EditClearCells")) {
        ClearCells();
    } else if (item == QLatin1String("EditDeleteDKFoods")) {
        DeleteDKFoods();
    } else if (item == QLatin1String("EditSwapLeft")) {
        SwapLeft();
        SaveUndoStep();
    } else if (item == QLatin1String("EditSwapRight")) {
        SwapRight();
        SaveUndoStep();
    } else if (item == QLatin1String("EditUndo")) {
        Undo();
    } else if (item == QLatin1String("EditRedo")) {
        Redo();
    } else if (item == QLatin1String("EditSort")) {
        SortRows();
    } else if (item == QLatin1String("EditSave")) {
        bool cancelled = false;
        SaveChanges(cancelled);
        // A cancelled save keeps the history, so the edits still in the grid can be undone.
        if (!cancelled)
            ClearUndoHistory();
    } else {
        // Reached for Print, for the Insert Text submenu's own entry and for the empty name of a
        // separator.
        return false;
    }
    return true;
}
