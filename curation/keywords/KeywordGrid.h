// The keyword grid without a window: every food-description name under one base
// keyword as a row of a GridModel it owns (data columns 0 to 6, terms from 7,
// the document id as row data, the deleted mark as strike-through), with its
// undo ring of snapshot files, the editing commands and the context menu's
// items, the key map and cell editing, sort, print steps, row details and the
// recolouring of terms. The control KeyWordListGrid shows the model in a
// GridView and forwards the user's keys, edits and clicks to it.
#pragma once

#include "curation/keywords/KeywordGridRows.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class GridModel;
class MyRecordset;
class QDateTime;
class QTemporaryDir;

namespace KeywordGridColours {
// Text colours of the recolouring (an invalid colour is the grid's own text colour).
QColor RepeatedGroup();  // 200, 200, 255
QColor Suspicious();     // 255, 0, 0
QColor OtherOrDK();      // 255, 55, 110
QColor DeletedRow();     // 150, 150, 255
} // namespace KeywordGridColours

namespace KeywordGridUndo {
// The ring of snapshot slots: 0 to 2000, the slot after 2000 is 0.
constexpr int16_t LastSlot = 2000;
} // namespace KeywordGridUndo

// One entry of the context menu, in the menu's order: a command (its name is
// the item's name), a separator (empty name) or the Insert Text submenu's
// entries (parent names the submenu). Shortcut texts are labels only.
struct KeywordMenuItem {
    QString name;
    QString caption;
    QString shortcut;
    QString parent;
};

class KeywordGrid : public QObject {
    Q_OBJECT
public:
    explicit KeywordGrid(QObject *parent = nullptr);
    ~KeywordGrid() override;

    GridModel &Grid() { return *grid_; }
    const GridModel &Grid() const { return *grid_; }

    // ---- Session, keyword and loading
    DBClass *DB() const { return db_; }
    // Stores the session and reloads at once, dropping unsaved edits.
    void SetDB(DBClass *session);
    QString BaseKeyWord() const { return baseKeyWord_; }
    // With unsaved edits asks "Save changes?": Cancel, or Yes with a cancelled
    // save, keeps the old keyword and the edits.
    void SetBaseKeyWord(const QString &keyword);
    void LoadGrid();
    bool Dirty() const { return dirty_; }
    // The save: false in cancelled when the save went ahead; after it the grid
    // is clean, Saved is raised and the keyword is loaded again.
    void SaveChanges(bool &cancelled);

    // ---- Undo and redo
    void SaveUndoStep();
    void Undo();
    void Redo();
    void ClearUndoHistory();
    int16_t UndoSlot() const { return undoSlot_; }
    QString UndoSlotFile(int16_t slot);
    static int16_t NextUndoSlot(int16_t slot);
    static int16_t PrevUndoSlot(int16_t slot);

    // ---- Selection bounds
    int32_t SelTopRow() const;
    int32_t SelBottomRow() const;
    int32_t SelLeftCol() const;
    int32_t SelRightCol() const;
    // Whole rows, as a press on the row-marker column selects them: columns 1 to the last.
    void SelectWholeRows(int32_t row1, int32_t row2);

    // ---- Cells and rows
    QString CellText(int32_t row, int32_t col) const;
    void SetCellText(int32_t row, int32_t col, const QString &text);
    void DeleteCell(int32_t row, int32_t col);
    void InsertCell(int32_t row, int32_t col);
    int32_t RowDocId(int32_t row) const;
    QString RowName(int32_t row) const;
    bool IsRowDeleted(int32_t row) const;

    // ---- Editing commands
    void InsertCells();
    void DeleteSelection();
    void DeleteCells();
    void ClearCells();
    void SwapLeft();
    void SwapRight();
    void PasteText();
    void InsertRow();
    void CopyRow(int32_t row, int32_t col, const QString &text);
    void DeleteSelectedRows();
    void UndeleteSelectedRows();
    void MarkRowsDeleted();
    void UnmarkRowsDeleted();
    void MarkRowDeleted(int32_t row);
    void UnmarkRowDeleted(int32_t row);
    void DeleteDKFoods();
    bool IsDKFood(int32_t row) const;
    void ExpandSlashAlternatives();
    // Puts the text on the clipboard and asks the view to open the current
    // cell's editor holding it (EditorTextRequested).
    void InsertText(const QString &text);

    // The context menu in its order, and an item's action by its name ("Print"
    // is the control's: the view prints). False for a name without an action here.
    static const QVector<KeywordMenuItem> &MenuItems();
    bool RunMenuCommand(const QString &itemName);

    // ---- Keys and cell editing
    // The key map: a key used here is set to 0 and true comes back.
    bool KeyDown(int &keyCode, int shift);
    // Whether the key map has a command for the key, so that the grid takes it
    // before any shortcut of the window around it.
    static bool IsMappedKey(int keyCode, int shift);
    // Keys in the cell editor: true when the edit is to end with its text kept,
    // the cursor staying on the cell (Shift+Enter).
    bool KeyDownEdit(int keyCode, int shift) const;
    void BeforeEdit(int32_t row, int32_t col, bool &cancel);
    // The end of the edit of that cell: renaming in the rows below, slash
    // expansion, undo step.
    void AfterEdit(int32_t row, int32_t col);
    QString PreEditText() const { return preEditText_; }

    // ---- Sort, print, row details and recolouring
    void SortRows();
    void DropEmptyTrailingRows();
    void AddSpareRows();
    void DropEmptyTrailingColumns();
    void RestoreColumnCount();
    // The steps around a print: the grid cut to its names, then spare rows and
    // 20 columns again.
    void PrepareForPrint();
    void RestoreAfterPrint();
    // The print job's name: the keyword, a blank and the time in the user's locale.
    QString PrintDocumentName(const QDateTime &when) const;
    // The status box's text for the current cell (ShowRowDetails).
    QString RowDetails();
    void StartRecolourTimer();
    bool RecolourTimerActive() const { return recolourTimer_.isActive(); }
    void RecolourTerms();
    bool StartsGroup(int32_t row, int32_t col) const;

    // ---- Hooks, so that the model needs no window
    // "Save changes?": 6 Yes, 7 No, 2 Cancel (default GlobalX::AskYesNoCancelPlain).
    void SetSaveQuestion(std::function<int(const QString &)> ask);
    // The save's comment prompt; an empty answer cancels the save.
    void SetCommentPrompt(std::function<QString()> ask);
    // The clipboard as plain text (default: a text kept by the model).
    void SetClipboard(std::function<QString()> get, std::function<void(const QString &)> set);
    QString ClipboardText() const;
    void SetClipboardText(const QString &text);
    // Sizes columns first to last to their contents (the view measures; default none).
    void SetColumnSizer(std::function<void(int32_t, int32_t)> sizer);

signals:
    // The save committed; the grid reloads right after.
    void Saved();
    // Insert Text: the current cell's editor is to open holding the text.
    void EditorTextRequested(const QString &text);

private:
    void fillRows(MyRecordset &rows);
    void writeHeaderCaptions();
    void boldTermCells(int32_t firstRow, int32_t firstCol);
    void appendSpareRows(int32_t count);
    // Widens the grid by one term column, captioned and bold like the others.
    void addTermColumn();
    bool hasCurrentCell() const;
    QTemporaryDir &snapshotFolder();
    void loadSnapshot(int16_t slot);
    void onRecolourTimer();
    void replaceInColumn();

    std::unique_ptr<GridModel> grid_;
    DBClass *db_ = nullptr;
    QString baseKeyWord_;
    bool dirty_ = false;
    QString preEditText_;
    int16_t undoSlot_ = 0;
    std::unique_ptr<QTemporaryDir> snapshots_;
    QTimer recolourTimer_;
    QString ownClipboard_;
    std::function<int(const QString &)> askSave_;
    std::function<QString()> askComment_;
    std::function<QString()> getClipboard_;
    std::function<void(const QString &)> setClipboard_;
    std::function<void(int32_t, int32_t)> sizeColumns_;
};
