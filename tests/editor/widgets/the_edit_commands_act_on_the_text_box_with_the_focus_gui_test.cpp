// The Edit commands the main window passes to the editor act on the editor's
// text box that has the focus, as on every desktop: the Name box, a notes pane,
// the recipe's Serve Weight box (whose paste keeps only what it takes typed);
// the box answers the questions that enable them. The grid's cell editor is
// the grid's: there the grid's own answers stand.
#include "EditorFixture.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "ui/controls/CxTextBox.h"
#include "ui/grid/widgets/GridView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace EditCommandsActOnTheFocusedBoxTest {
namespace {

using EditorTest::EditorFixture;

// Runs the editor's Edit commands, and the questions that enable them, against whichever widget
// really holds the keyboard focus. A test picks the view that shows its box, focuses it, types
// through key events, then calls the commands and compares the box's text and the clipboard. The
// clipboard is shared by the whole desktop session, so a test fills or empties it before relying
// on its content.
class BoxEditCommands : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The window must be shown and active before a test starts: in an inactive window setFocus
        // does not make a widget the application's focus widget, and FocusOn would fail.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Open(EditorTest::kRecipeTemplate, true);
    }
    // A hidden widget does not get the focus, so the view that holds it must be set first. The
    // assertion ends only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void FocusOn(QWidget *widget)
    {
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
    // The questions of the main window's Edit menu, in its order.
    QString Answers() const
    {
        // Two captions come first, then nine flags in the order of the list below. "&Undo Can't
        // Redo 1 0 1 1 0 1 0 0 0" thus reads: undo yes, redo no, cut and copy yes, paste no,
        // delete yes, and no to insert, insert row and delete row.
        QStringList answers{editor->UndoCaption(), editor->RedoCaption()};
        for (bool answer : {editor->CanUndo(), editor->CanRedo(), editor->CanCut(), editor->CanCopy(),
                            editor->CanPaste(), editor->CanDelete(), editor->CanInsert(), editor->CanInsertRow(),
                            editor->CanDeleteRow()})
            answers << (answer ? QStringLiteral("1") : QStringLiteral("0"));
        return answers.join(QLatin1Char(' '));
    }
    static void SetClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(BoxEditCommands, TheNameBoxCopiesPastesUndoesAndDeletesItsOwnText)
{
    editor->setView(CiboluxCC1::PaneGeneral);
    QLineEdit *name = editor->NameBox();
    ASSERT_NO_FATAL_FAILURE(FocusOn(name));
    name->selectAll();
    // The text is replaced by key events because QLineEdit::setText would clear the undo history
    // that the test goes on to use.
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClicks(name, QStringLiteral("Scones"));
    name->selectAll();
    SetClipboard(QString());
    // Undo the typing, cut and copy the selection; nothing to paste; no rows.
    EXPECT_EQ(Answers(), QStringLiteral("&Undo Can't Redo 1 0 1 1 0 1 0 0 0"));

    editor->EditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("Scones"));
    SetClipboard(QStringLiteral("Milk buns"));
    EXPECT_TRUE(editor->CanPaste());
    // Copying left "Scones" selected, so the paste replaces it, and one undo brings the old name
    // back whole.
    editor->EditPaste();
    EXPECT_EQ(name->text(), QStringLiteral("Milk buns"));
    editor->EditUndo();
    EXPECT_EQ(name->text(), QStringLiteral("Scones"));
    EXPECT_EQ(editor->RedoCaption(), QStringLiteral("&Redo"));
    editor->EditRedo();
    EXPECT_EQ(name->text(), QStringLiteral("Milk buns"));
    // Five characters from 0 take "Milk " with its space, so "buns" is left without a leading
    // blank.
    name->setSelection(0, 5);
    editor->EditCut();
    EXPECT_EQ(name->text(), QStringLiteral("buns"));
    EXPECT_EQ(Clipboard(), QStringLiteral("Milk "));
    name->selectAll();
    editor->EditDelete();
    EXPECT_EQ(name->text(), QString());
    // Rows are no box's: insert and delete row do nothing.
    editor->EditInsert();
    editor->EditDeleteRow();
    EXPECT_EQ(name->text(), QString());
}

TEST_F(BoxEditCommands, ANotesPaneCutsAndPastesItsText)
{
    editor->setView(CiboluxCC1::PaneNotes);
    QPlainTextEdit *notes = editor->NotesBox()->Editor();
    ASSERT_NO_FATAL_FAILURE(FocusOn(notes));
    QTest::keyClicks(notes, QStringLiteral("sift twice"));
    notes->selectAll();
    EXPECT_TRUE(editor->CanCut());
    editor->EditCut();
    EXPECT_EQ(Clipboard(), QStringLiteral("sift twice"));
    EXPECT_EQ(notes->toPlainText(), QString());
    editor->EditPaste();
    // The first paste leaves the cursor behind its text, so the second adds to it instead of
    // replacing it.
    editor->EditPaste();
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("sift twicesift twice"));
}

TEST_F(BoxEditCommands, TheServeWeightBoxPastesWhatItTakesTyped)
{
    editor->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *grid = editor->FoodItemsGrid();
    auto *serves = grid->findChild<QLineEdit *>(QStringLiteral("Serves"));
    ASSERT_NE(serves, nullptr);
    ASSERT_NO_FATAL_FAILURE(FocusOn(serves));
    QTest::keyClicks(serves, QStringLiteral("250"));
    serves->selectAll();
    SetClipboard(QStringLiteral("275 g"));
    EXPECT_EQ(Answers(), QStringLiteral("&Undo Can't Redo 1 0 1 1 1 1 0 0 0"));
    // Of "275 g" the box keeps the digits and drops the rest, in place of the selected 250. The
    // grid's core must hold the new text too, not just the box.
    editor->EditPaste();
    EXPECT_EQ(serves->text(), QStringLiteral("275"));
    EXPECT_EQ(grid->Core().ServesText(), QStringLiteral("275"));
    SetClipboard(QStringLiteral("about"));
    editor->EditPaste();
    EXPECT_EQ(serves->text(), QStringLiteral("275")) << "refused as its letters are typed";
    serves->selectAll();
    editor->EditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("275"));
    // A count of 1 stands for a grid without food rows, so none of the pastes reached the cells.
    EXPECT_EQ(grid->Core().UsedRowCount(), 1) << "the grid has no row";
}

TEST_F(BoxEditCommands, TheGridsCellEditorIsLeftToTheGrid)
{
    editor->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *grid = editor->FoodItemsGrid();
    GridView *cells = grid->Grid();
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                      cells->CellRectPixels(1, FoodItemsGridCore::Column::Note).center());
    cells->setFocus();
    // Typing a letter on the focused cell opens the cell editor with that letter in it, so the
    // paste below gives "w" plus "warm".
    QTest::keyClick(cells, Qt::Key_W);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->EditBox()->hasFocus(); }, 2000));
    SetClipboard(QStringLiteral("warm"));
    // The clipboard holds text and a line edit has the focus, yet the answer must be the grid's,
    // not the one a plain box would give.
    EXPECT_EQ(editor->CanPaste(), grid->CanPaste());
    EXPECT_FALSE(editor->CanPaste()) << "the grid offers no paste while a cell is edited";
    EXPECT_EQ(editor->UndoCaption(), grid->UndoCaption());
    // The cell's text takes the desktop's other paste key as it takes Ctrl+V.
    QTest::keyClick(grid->EditBox(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid->EditBox()->text(), QStringLiteral("wwarm"));
}

TEST_F(BoxEditCommands, APersonsNumberBoxesCopyAndPasteByTheirOwnRule)
{
    Open(EditorTest::kDietTemplate, true);
    editor->setView(CiboluxCC1::PaneGeneral);
    // Each paste carries a unit that the box drops; "58.5 kg" shows that the decimal point is
    // kept.
    const struct {
        const char *box;
        const char *typed;
        const char *pasted;
        const char *expected;
    } cases[] = {{"Age", "35", "42 years", "42"}, {"Weight", "64", "58.5 kg", "58.5"}, {"PHeight", "170", "165 cm", "165"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit *box = nullptr;
        // The name alone may match more than one line edit, so the search keeps one that is
        // visible, which can also take the focus.
        for (QLineEdit *found : editor->findChildren<QLineEdit *>(QLatin1String(c.box)))
            if (found->isVisible())
                box = found;
        ASSERT_NE(box, nullptr);
        ASSERT_NO_FATAL_FAILURE(FocusOn(box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QLatin1String(c.typed));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), QLatin1String(c.typed));
        SetClipboard(QLatin1String(c.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QLatin1String(c.expected));
        // The paste ended the selection. Without selecting again, the menu's paste would add to
        // the number, as in "4242", instead of replacing it.
        box->selectAll();
        editor->EditPaste();
        EXPECT_EQ(box->text(), QLatin1String(c.expected)) << "the Edit menu's Paste by the same rule";
    }
}

} // namespace
} // namespace EditCommandsActOnTheFocusedBoxTest
