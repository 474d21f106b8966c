// The grid's in-cell editor: a line edit laid over the cursor cell. It opens on
// EditCell, F2 or a typed character, raises the edit events (which may refuse
// it, refuse its text or change the keys typed into it), and closes keeping its
// text (Enter, Tab, arrows out of it, focus leaving it, scrolling, the cursor
// moving) or dropping it (Escape). It follows its cell when rows move. A
// check-box cell is edited by toggling it.
#include "ui/grid/widgets/GridViewParts.h"

#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString kGridViewEditingModule = QStringLiteral("GridView");

// Sets a flag for a scope, putting back what it held even when an error passes.
class FlagScope {
public:
    // Restoring the old value instead of false matters when scopes nest: a ValidateEdit handler
    // that removes the edited row runs closeEditor inside FinishEditing's scope, and the flag must
    // still be true when the inner scope ends.
    explicit FlagScope(bool &flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &flag_;
    bool before_;
};

} // namespace

// With no typed character the editor opens on the cell's own text, all selected.
bool GridView::EditCell() { return openEditor(nullptr); }

bool GridView::IsEditing() const { return !mEditor.isNull(); }

QString GridView::EditText() const { return mEditor ? mEditor->text() : QString(); }

// Does nothing while no editor is open. A text that differs from the present one raises
// ChangeEdit, as typing does.
void GridView::SetEditText(const QString &text)
{
    if (mEditor)
        mEditor->setText(text);
}

void GridView::SetEditSelection(int start, int length)
{
    if (mEditor)
        mEditor->setSelection(start, length);
}

// True means the click or key is used up, also when BeforeEdit cancels the toggle; false means
// there is nothing to toggle here. No line edit opens, so StartEdit and ValidateEdit are not
// raised.
bool GridView::toggleCheck(int32_t row, int32_t col)
{
    GridModel &model = *mModel;
    if (!model.Editable() || row < model.FixedRows() || col < model.FixedCols())
        return false;
    const int16_t state = model.CellChecked(row, col);
    if (state == GridCodes::NoCheckbox)
        return false;
    bool cancel = false;
    emit BeforeEdit(row, col, cancel);
    if (cancel)
        return true;
    // Any state other than Checked becomes Checked.
    model.SetCellChecked(row, col, state == GridCodes::Checked ? GridCodes::Unchecked : GridCodes::Checked);
    emit AfterEdit(row, col);
    return true;
}

bool GridView::openEditor(const QString *typed)
{
    GridModel &model = *mModel;
    if (mEditor) {
        // An editor already on the cursor cell stays as it is, and a typed character passed in is
        // not used.
        if (mEditRow == model.Row() && mEditCol == model.Col())
            return true;
        FinishEditing(true);
        // Still set when ValidateEdit refused the text: the old cell keeps its editor and no
        // second one opens.
        if (mEditor)
            return false;
    }
    const int32_t row = model.Row();
    const int32_t col = model.Col();
    if (row < 0 || col < 0)
        return false;
    bool cancel = false;
    emit BeforeEdit(row, col, cancel);
    if (cancel)
        return false;
    emit StartEdit(row, col, cancel);
    // A handler may also have reshaped the grid under the cell.
    if (cancel || mEditor || row >= model.Rows() || col >= model.Cols())
        return false;
    // Scrolling comes first because a cell out of view has an empty rectangle. It also comes
    // before AfterScroll is connected below, so this scroll cannot end the edit it prepares.
    ShowCell(row, col);
    const QRect rect = CellRectPixels(row, col);
    if (rect.isEmpty())
        return false;

    auto *editor = new QLineEdit(viewport());
    editor->setObjectName(QStringLiteral("CellEditor"));
    editor->setFrame(false);
    QFont cellFont = font();
    // An empty font name or a size of 0 leaves the grid's own font in force.
    if (!model.CellFontName(row, col).isEmpty())
        cellFont.setFamily(model.CellFontName(row, col));
    if (model.CellFontSize(row, col) > 0)
        cellFont.setPointSizeF(model.CellFontSize(row, col));
    cellFont.setBold(model.CellFontBold(row, col));
    editor->setFont(cellFont);
    // Set before textChanged is connected, so loading the cell's text raises no ChangeEdit; a
    // typed character, set further down, does.
    editor->setText(model.TextMatrix(row, col));
    mEditor = editor;
    mEditRow = row;
    mEditCol = col;
    placeEditor();
    editor->installEventFilter(this);

    // Every connection below has the editor as its context, so it ends with it.
    connect(editor, &QLineEdit::textChanged, editor, [this] {
        DebugMod::RunEntryPoint(-1, kGridViewEditingModule, QStringLiteral("ChangeEdit"), [this] { emit ChangeEdit(); });
    });
    auto keepOnScroll = [this] {
        DebugMod::RunEntryPoint(-1, kGridViewEditingModule, QStringLiteral("ValidateEdit"), [this] {
            FinishEditing(true);
            // Matters when a ValidateEdit handler itself scrolls: FinishEditing then returns at
            // once, and the open editor still has to follow its cell.
            placeEditor();
        });
    };
    connect(this, &GridView::AfterScroll, editor, keepOnScroll);
    connect(mModel, &GridModel::RowColChange, editor, [this] {
        if (mModel->Row() != mEditRow || mModel->Col() != mEditCol)
            DebugMod::RunEntryPoint(-1, kGridViewEditingModule, QStringLiteral("ValidateEdit"), [this] { FinishEditing(true); });
    });
    // Rows inserted at or above the edited one push it down: editing row 5, inserting rows 2 to 3
    // gives 5 + 2 = 7.
    connect(mModel, &QAbstractItemModel::rowsInserted, editor, [this](const QModelIndex &, int first, int last) {
        if (first <= mEditRow)
            mEditRow += last - first + 1;
        placeEditor();
    });
    connect(mModel, &QAbstractItemModel::rowsRemoved, editor, [this](const QModelIndex &, int first, int last) {
        if (mEditRow >= first && mEditRow <= last) {
            closeEditor(); // its row is gone: the text has nowhere to go
            return;
        }
        // Editing row 7, removing rows 2 to 4 gives 7 - 3 = 4.
        if (first < mEditRow)
            mEditRow -= last - first + 1;
        placeEditor();
    });
    connect(mModel, &QAbstractItemModel::columnsInserted, editor, [this](const QModelIndex &, int first, int last) {
        if (first <= mEditCol)
            mEditCol += last - first + 1;
        placeEditor();
    });
    connect(mModel, &QAbstractItemModel::columnsRemoved, editor, [this](const QModelIndex &, int first, int last) {
        if (mEditCol >= first && mEditCol <= last) {
            closeEditor();
            return;
        }
        if (first < mEditCol)
            mEditCol -= last - first + 1;
        placeEditor();
    });
    connect(mModel, &GridModel::RowsReordered, editor, [this](const QVector<int32_t> &oldRowOfNewRow) {
        // The list is indexed by new row, so the position of the old number is the new row: with
        // 0, 3, 1, 2 an edit in row 3 moves to row 1.
        const int32_t at = int32_t(oldRowOfNewRow.indexOf(mEditRow));
        if (at >= 0)
            mEditRow = at;
        placeEditor();
    });
    // After a reset the old row and column mean nothing, so the text is dropped without
    // ValidateEdit or AfterEdit.
    connect(mModel, &QAbstractItemModel::modelReset, editor, [this] { closeEditor(); });
    connect(mModel, &QAbstractItemModel::layoutChanged, editor, [this] { placeEditor(); });

    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    if (typed) {
        editor->setText(*typed);
        // The caret goes behind the typed character so that the next one follows it; without one,
        // everything is selected and typing replaces it.
        editor->end(false);
    } else {
        editor->selectAll();
    }
    return true;
}

// Reads mEditRow and mEditCol, so they must be up to date before the call. A cell out of view only
// hides the editor: the edit stays open, and a later call shows it again.
void GridView::placeEditor()
{
    if (!mEditor)
        return;
    const QRect rect = CellRectPixels(mEditRow, mEditCol);
    if (rect.isEmpty()) {
        mEditor->hide();
        return;
    }
    mEditor->setGeometry(rect);
    mEditor->show();
}

// Ends the edit without keeping the text or raising any edit event; FinishEditing does both around
// it.
void GridView::closeEditor()
{
    QLineEdit *editor = mEditor;
    if (!editor)
        return;
    // Hiding the editor makes it lose the focus; the flag keeps that from starting FinishEditing
    // again.
    FlagScope closing(mInput->editorClosing);
    mEditor = nullptr;
    mEditRow = -1;
    mEditCol = -1;
    editor->removeEventFilter(this);
    // The widget lives on until the event loop deletes it, so its connections are cut now. mModel
    // must still be the model the editor was opened on.
    disconnect(mModel, nullptr, editor, nullptr);
    disconnect(this, nullptr, editor, nullptr);
    disconnect(editor, nullptr, editor, nullptr);
    // Read before hide(), which takes the focus away. The grid takes it back only from the editor,
    // never from another widget the user has gone to.
    const bool hadFocus = editor->hasFocus();
    editor->setObjectName(QString());
    editor->hide();
    // It may be closing from inside one of its own events.
    editor->deleteLater();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

// When ValidateEdit refuses, mEditor is still set on return; callers test that to learn whether
// the edit ended.
void GridView::FinishEditing(bool keep)
{
    if (!mEditor || mInput->editorClosing)
        return;
    const int32_t row = mEditRow;
    const int32_t col = mEditCol;
    if (keep) {
        bool cancel = false;
        {
            // A handler that shows a message takes the focus from the editor.
            FlagScope validating(mInput->editorClosing);
            emit ValidateEdit(row, col, cancel);
        }
        // The handler may have removed the row or reset the model, which closes the editor and
        // leaves no text to keep.
        if (!mEditor)
            return;
        if (cancel) {
            placeEditor();
            mEditor->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Read after ValidateEdit, so a text the handler put in with SetEditText is the one kept.
    const QString text = mEditor->text();
    // Closed before the model is written, so the signals of that change and the AfterEdit handler
    // find no open editor.
    closeEditor();
    if (!keep)
        return;
    // An unchanged text is not written, yet AfterEdit is still raised.
    if (row < mModel->Rows() && col < mModel->Cols() && mModel->TextMatrix(row, col) != text)
        mModel->SetTextMatrix(row, col, text);
    emit AfterEdit(row, col);
}

// True means the key is used up, false leaves it to the line edit. Handlers get the codes by
// reference: 0 swallows the key, and a changed key code is what the switch below acts on.
bool GridView::editorKey(QKeyEvent *event)
{
    const int32_t row = mEditRow;
    const int32_t col = mEditCol;
    int keyCode = GridInput::VirtualKeyOf(event);
    const int shift = GridInput::ShiftStateOf(event->modifiers());
    if (keyCode != 0) {
        emit KeyDownEdit(row, col, keyCode, shift);
        // A handler that ended the edit has used the key.
        if (!mEditor || keyCode == 0)
            return true;
    }
    const int typed = GridInput::CharacterOf(event);
    if (typed != 0) {
        int keyAscii = typed;
        emit KeyPressEdit(row, col, keyAscii);
        if (!mEditor || keyAscii == 0)
            return true;
        // A changed character is inserted here and the original held back: 97 turned into 65 types
        // "A". Codes below 32 insert nothing, except that Enter and Escape act as those keys.
        if (keyAscii != typed) {
            if (keyAscii == VirtualKey::Return || keyAscii == VirtualKey::Escape) {
                keyCode = keyAscii;
            } else {
                if (keyAscii >= 32)
                    mEditor->insert(QString(QChar(char16_t(keyAscii))));
                return true;
            }
        }
    }
    auto keepAndMove = [&](int moveKey) {
        FinishEditing(true);
        // The cursor moves only once the edit has ended; a refused text keeps it on its cell.
        // Shift is passed as 0, so Shift+Tab goes left without extending the selection.
        if (!mEditor)
            moveByKey(moveKey, 0);
        return true;
    };
    switch (keyCode) {
    case VirtualKey::Return:
        FinishEditing(true);
        return true;
    case VirtualKey::Escape:
        FinishEditing(false);
        return true;
    case VirtualKey::Tab:
        return keepAndMove(shift & 1 ? VirtualKey::Left : VirtualKey::Right);
    case VirtualKey::Up:
    case VirtualKey::Down:
        return keepAndMove(keyCode);
    case VirtualKey::Left:
        // Left and Right leave the cell only from the text's ends with nothing selected: in "abc",
        // Right leaves at position 3. Elsewhere they move the caret.
        if (!mEditor->hasSelectedText() && mEditor->cursorPosition() == 0)
            return keepAndMove(keyCode);
        return false;
    case VirtualKey::Right:
        if (!mEditor->hasSelectedText() && mEditor->cursorPosition() == mEditor->text().length())
            return keepAndMove(keyCode);
        return false;
    default:
        return false;
    }
}
