// The in-cell editor: what opens it, the edit events in their order and what a
// handler's answer does, which ways out keep the text and which drop it, and an
// editor that follows its cell while rows come and go.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include <QSignalSpy>

namespace GridCellEditorKeepsOrDropsTheTextTest {

using GridInputTest::ShownGrid;

namespace {

// Records the edit events by name, with their cell.
struct EditLog {
    // The handlers capture this and the grid's address without a context object, so the log must
    // stay where it was built and both must live as long as the grid can raise events.
    explicit EditLog(GridView &grid)
    {
        // Builds a handler for an event that has a cell and no cancel flag. The name is kept as a
        // bare pointer, so pass a string literal.
        auto cell = [this](const char *name) {
            return [this, name](int32_t row, int32_t col) {
                events << QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(row).arg(col);
            };
        };
        // The event is logged before the answer is given, so a refused event still shows in the
        // list. The flag is written on every call, true or false.
        QObject::connect(&grid, &GridView::BeforeEdit, [this](int32_t row, int32_t col, bool &cancel) {
            events << QStringLiteral("BeforeEdit %1,%2").arg(row).arg(col);
            cancel = refuse == "BeforeEdit";
        });
        QObject::connect(&grid, &GridView::StartEdit, [this](int32_t row, int32_t col, bool &cancel) {
            events << QStringLiteral("StartEdit %1,%2").arg(row).arg(col);
            cancel = refuse == "StartEdit";
        });
        QObject::connect(&grid, &GridView::ValidateEdit, [this](int32_t row, int32_t col, bool &cancel) {
            events << QStringLiteral("ValidateEdit %1,%2").arg(row).arg(col);
            cancel = refuse == "ValidateEdit";
        });
        QObject::connect(&grid, &GridView::AfterEdit, cell("AfterEdit"));
        // This event brings no cell, so the entry takes the editor's text at that moment: typing
        // "yz" after "x" gives "ChangeEdit xy", then "ChangeEdit xyz".
        QObject::connect(&grid, &GridView::ChangeEdit, [this, &grid] { events << "ChangeEdit " + grid.EditText(); });
    }
    QStringList events;
    // Name of the one event to cancel, compared on every call, so a test can change or clear it
    // while an editor is open. While it matches none of the three cancellable events, nothing is
    // refused.
    QString refuse;
};

} // namespace

TEST(GridCellEditor, TypingOnAnEditableGridOpensTheEditorWithTheCharacterAndEnterKeepsIt)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.Select(3, 2, 3, 2);
    EditLog log(s.grid);
    QSignalSpy changed(&m, &GridModel::CellChanged);

    // The log is already connected here, so the event list checked at the end also proves that
    // this ignored key raised no edit event at all.
    s.key(Qt::Key_X);
    EXPECT_FALSE(s.grid.IsEditing()); // not editable yet
    m.SetEditable(true);
    s.key(Qt::Key_X);
    ASSERT_TRUE(s.grid.IsEditing());
    EXPECT_EQ(s.editor()->geometry(), s.grid.CellRectPixels(3, 2));
    // The opening character replaces the old text "r3c2"; it is not added to it.
    EXPECT_EQ(s.grid.EditText(), "x");
    // These keys go to the editor widget itself, as the grid no longer takes the typing once the
    // editor is open.
    QTest::keyClicks(s.editor(), "yz");
    s.editorKey(Qt::Key_Return);
    EXPECT_FALSE(s.grid.IsEditing());
    EXPECT_EQ(m.TextMatrix(3, 2), "xyz");
    // Three characters were typed but the model is written once, on Enter. Until then the text
    // lives in the editor alone.
    EXPECT_EQ(changed.count(), 1);
    // StartEdit comes before the first ChangeEdit, so the opening character counts as a change of
    // its own, and ValidateEdit comes before AfterEdit, so it can still stop the commit.
    EXPECT_EQ(log.events, QStringList({"BeforeEdit 3,2", "StartEdit 3,2", "ChangeEdit x", "ChangeEdit xy",
                                       "ChangeEdit xyz", "ValidateEdit 3,2", "AfterEdit 3,2"}));
    EXPECT_EQ(m.Row(), 3); // Enter keeps the cursor where it is
}

TEST(GridCellEditor, F2AndEditCellOpenItOnTheCellsTextAllSelected)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.Select(2, 4, 2, 4);
    s.key(Qt::Key_F2);
    EXPECT_FALSE(s.grid.IsEditing()) << "F2 edits an editable grid only";
    EXPECT_TRUE(s.grid.EditCell()) << "code opens the editor on any grid";
    EXPECT_EQ(s.grid.EditText(), "r2c4");
    EXPECT_EQ(s.editor()->selectedText(), "r2c4");
    // Escape drops the edit, so the second half starts from an unchanged cell with no editor open.
    s.editorKey(Qt::Key_Escape);

    m.SetEditable(true);
    s.key(Qt::Key_F2);
    ASSERT_TRUE(s.grid.IsEditing());
    s.grid.SetEditText("abcdef");
    // The arguments are a zero-based start and a length: 1 and 3 in "abcdef" select "bcd".
    s.grid.SetEditSelection(1, 3);
    EXPECT_EQ(s.editor()->selectedText(), "bcd");
    s.grid.FinishEditing(true);
    EXPECT_EQ(m.TextMatrix(2, 4), "abcdef");
}

TEST(GridCellEditor, HandlersMayRefuseTheEditOrItsText)
{
    struct Case {
        const char *refuse;
        bool opens;
    };
    // Each case gets a fresh grid, so no handler or refusal carries over from the one before.
    for (const Case &c : {Case{"BeforeEdit", false}, Case{"StartEdit", false}}) {
        SCOPED_TRACE(c.refuse);
        ShownGrid s;
        EditLog log(s.grid);
        log.refuse = QString::fromLatin1(c.refuse);
        s.model().SetEditable(true);
        s.key(Qt::Key_Q);
        EXPECT_EQ(s.grid.IsEditing(), c.opens);
        // The handler still refuses, and code gets the same answer as the key did: EditCell
        // returns false where the edit is cancelled.
        EXPECT_FALSE(s.grid.EditCell());
        EXPECT_EQ(s.model().TextMatrix(1, 1), "r1c1");
    }

    ShownGrid s;
    EditLog log(s.grid);
    log.refuse = "ValidateEdit";
    // The grid is not editable here, which EditCell does not mind, so the edit reaches the
    // validation step that this part is about.
    ASSERT_TRUE(s.grid.EditCell());
    s.grid.SetEditText("refused");
    s.editorKey(Qt::Key_Return);
    EXPECT_TRUE(s.grid.IsEditing()) << "a refused text keeps the editor open";
    EXPECT_EQ(s.model().TextMatrix(1, 1), "r1c1");
    EXPECT_FALSE(log.events.contains("AfterEdit 1,1"));
    // The same editor is still open from the refused attempt. With the refusal lifted, a second
    // Enter validates again and commits, so a refusal does not leave the edit stuck.
    log.refuse.clear();
    s.grid.SetEditText("taken");
    s.editorKey(Qt::Key_Return);
    EXPECT_FALSE(s.grid.IsEditing());
    EXPECT_EQ(s.model().TextMatrix(1, 1), "taken");
    EXPECT_TRUE(log.events.endsWith("AfterEdit 1,1"));
}

TEST(GridCellEditor, WaysOutKeepOrDropTheTextAndMoveTheCursor)
{
    // One way of leaving an editor opened on cell 3,2 with "new" typed: kept tells whether that
    // text reaches the model, row and col where the cursor must stand afterwards.
    struct Case {
        const char *what;
        std::function<void(ShownGrid &)> leave;
        bool kept;
        int32_t row, col;
    };
    const Case cases[] = {
        {"Enter", [](ShownGrid &s) { s.editorKey(Qt::Key_Return); }, true, 3, 2},
        {"Escape", [](ShownGrid &s) { s.editorKey(Qt::Key_Escape); }, false, 3, 2},
        {"Tab", [](ShownGrid &s) { s.editorKey(Qt::Key_Tab); }, true, 3, 3},
        {"Shift+Tab", [](ShownGrid &s) { s.editorKey(Qt::Key_Backtab, Qt::ShiftModifier); }, true, 3, 1},
        {"Down", [](ShownGrid &s) { s.editorKey(Qt::Key_Down); }, true, 4, 2},
        {"Up", [](ShownGrid &s) { s.editorKey(Qt::Key_Up); }, true, 2, 2},
        {"Right at the end of the text", [](ShownGrid &s) { s.editorKey(Qt::Key_Right); }, true, 3, 3},
        {"Left inside the text moves the caret only",
         [](ShownGrid &s) {
             // The caret stands after "new", so Left has room to move and the edit goes on. Enter
             // then ends it, as every case must leave the editor closed.
             s.editorKey(Qt::Key_Left);
             EXPECT_TRUE(s.grid.IsEditing());
             s.editorKey(Qt::Key_Return);
         },
         true, 3, 2},
        {"the focus going elsewhere",
         [](ShownGrid &s) {
             // The pointer is taken before the focus moves, because the event below has to go to
             // this same editor.
             QLineEdit *editor = s.editor();
             QLineEdit other(&s.grid);
             other.show();
             other.setFocus(Qt::TabFocusReason);
             // Showing and focusing another widget may not move the real focus on every test
             // platform. Where the edit is still open the FocusOut is sent by hand; where it has
             // already ended, nothing more is sent.
             if (s.grid.IsEditing()) {
                 QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                 QApplication::sendEvent(editor, &out);
             }
         },
         true, 3, 2},
        {"scrolling", [](ShownGrid &s) { s.grid.SetTopRow(2); }, true, 3, 2},
        {"the cursor moved by code", [](ShownGrid &s) { s.model().SetCol(4); }, true, 3, 4},
        {"a click on another cell", [](ShownGrid &s) { s.click(5, 1); }, true, 5, 1},
        {"FinishEditing without keeping", [](ShownGrid &s) { s.grid.FinishEditing(false); }, false, 3, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        GridModel &m = s.model();
        m.SetEditable(true);
        // The start cell has neighbours on all four sides, so Tab, Shift+Tab, Up and Down each
        // have somewhere to go.
        m.Select(3, 2, 3, 2);
        EditLog log(s.grid);
        // The key opens the editor with "n" and the two characters typed into it make "new",
        // leaving the caret at the end, which the Right case relies on.
        s.key(Qt::Key_N);
        ASSERT_TRUE(s.grid.IsEditing());
        QTest::keyClicks(s.editor(), "ew");
        c.leave(s);
        EXPECT_FALSE(s.grid.IsEditing());
        EXPECT_EQ(m.TextMatrix(3, 2), c.kept ? "new" : "r3c2");
        // AfterEdit names the edited cell even where the cursor ends elsewhere, as with the click
        // on 5,1, and it is not raised when the text is dropped.
        EXPECT_EQ(log.events.contains("AfterEdit 3,2"), c.kept);
        EXPECT_EQ(m.Row(), c.row);
        EXPECT_EQ(m.Col(), c.col);
    }
}

TEST(GridCellEditor, KeyHandlersInTheEditorChangeOrStopKeys)
{
    ShownGrid s;
    GridModel &m = s.model();
    std::vector<std::pair<int, int>> downs;
    QObject::connect(&s.grid, &GridView::KeyDownEdit, [&](int32_t, int32_t, int &keyCode, int shift) {
        // Codes 16 to 18 are the modifier keys themselves. They are left out so that the list
        // holds just the keys the test is about.
        if (keyCode < 16 || keyCode > 18)
            downs.emplace_back(keyCode, shift);
        if (keyCode == 13 && shift == 1)
            keyCode = 0; // Shift+Enter does not end this edit
    });
    // The handler can rewrite the character through the reference: 'a' becomes 'b', '!' becomes
    // zero and is not typed, 'c' passes, so "a!c" ends as "bc".
    QObject::connect(&s.grid, &GridView::KeyPressEdit, [&](int32_t row, int32_t col, int &keyAscii) {
        EXPECT_EQ(row, 1);
        EXPECT_EQ(col, 1);
        if (keyAscii == 'a')
            keyAscii = 'b';
        else if (keyAscii == '!')
            keyAscii = 0;
    });
    ASSERT_TRUE(s.grid.EditCell());
    QTest::keyClicks(s.editor(), "a!c");
    EXPECT_EQ(s.grid.EditText(), "bc");
    s.editorKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(s.grid.IsEditing());
    s.editorKey(Qt::Key_Return);
    EXPECT_EQ(m.TextMatrix(1, 1), "bc");
    using P = std::pair<int, int>;
    // The key codes are those seen before any rewriting: '!' shows as the key '1', and Shift+Enter
    // as 13 with 1, although the handler then set it to zero.
    EXPECT_EQ(downs, (std::vector<P>{{'A', 0}, {'1', 0}, {'C', 0}, {13, 1}, {13, 0}}));
}

TEST(GridCellEditor, AHandlerEndingTheEditFromAKeyInTheEditorHasUsedTheKey)
{
    // Moving the cursor away and back commits the edit and keeps the cursor.
    ShownGrid s;
    GridModel &m = s.model();
    m.Select(2, 3, 2, 3);
    // Leaving column 3 commits the text and closes the editor while its own key event is still
    // being handled. The key code is left as it was, so the grid must notice by itself that the
    // edit is over.
    QObject::connect(&s.grid, &GridView::KeyDownEdit, [&](int32_t, int32_t, int &keyCode, int shift) {
        if (keyCode == 13 && (shift & 1)) {
            const int32_t col = m.Col();
            m.SetCol(1);
            m.SetCol(col);
        }
    });
    ASSERT_TRUE(s.grid.EditCell());
    s.grid.SetEditText("kept");
    s.editorKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(s.grid.IsEditing());
    EXPECT_EQ(m.TextMatrix(2, 3), "kept");
    // Had Enter been handled again after the handler, the cursor or the text could have changed;
    // both must be as the handler left them.
    EXPECT_EQ(m.Row(), 2);
    EXPECT_EQ(m.Col(), 3);
}

TEST(GridCellEditor, TheEditorFollowsItsCellWhileRowsComeAndGo)
{
    {
        ShownGrid s;
        GridModel &m = s.model();
        m.Select(5, 2, 5, 2);
        ASSERT_TRUE(s.grid.EditCell());
        s.grid.SetEditText("moved");
        // The new row goes in above the edited one, so the edited row 5 becomes row 6 and the
        // editor must follow it there.
        m.AddItem(QStringLiteral("new\trow"), 2);
        ASSERT_TRUE(s.grid.IsEditing());
        EXPECT_EQ(s.editor()->geometry(), s.grid.CellRectPixels(6, 2));
        s.editorKey(Qt::Key_Return);
        EXPECT_EQ(m.TextMatrix(6, 2), "moved");
        // Row 5 now holds what was row 4, so finding its old text here shows that the commit did
        // not go to the old row number.
        EXPECT_EQ(m.TextMatrix(5, 2), "r4c2");
    }
    {
        ShownGrid s;
        GridModel &m = s.model();
        m.Select(5, 2, 5, 2);
        EditLog log(s.grid);
        ASSERT_TRUE(s.grid.EditCell());
        s.grid.SetEditText("nowhere");
        // Removing the edited row itself leaves the text with no cell to go to: the editor closes
        // and nothing is committed.
        m.RemoveItem(5);
        EXPECT_FALSE(s.grid.IsEditing());
        EXPECT_FALSE(log.events.contains("AfterEdit 5,2"));
        // Every row is searched, because the row that moved up into place 5 is the likeliest to
        // receive the text by mistake.
        for (int32_t r = 0; r < m.Rows(); ++r)
            EXPECT_NE(m.TextMatrix(r, 2), "nowhere");
    }
}

TEST(GridCellEditor, AHandlersErrorInAnEditEventIsReported)
{
    CommonTest::ExpectReports reports;
    ShownGrid s;
    s.model().SetEditable(true);
    QObject::connect(&s.grid, &GridView::ChangeEdit, [] { throw CxError(5); });
    // One key makes one ChangeEdit, so exactly one report is due. The error does not undo the
    // edit: the editor stays open with its "k".
    s.key(Qt::Key_K);
    ASSERT_TRUE(s.grid.IsEditing());
    EXPECT_EQ(reports.Signatures().size(), 1);
    EXPECT_EQ(s.grid.EditText(), "k");
    // A report changes state shared by the whole test program, so it is put back for the tests
    // that follow.
    DebugMod::ResetForTests();
}

TEST(GridCellEditor, ACheckBoxCellOfAnEditableGridTogglesOnAClickOrSpace)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.SetCellChecked(3, 1, GridCodes::Unchecked);
    m.SetCellChecked(4, 1, GridCodes::Checked);
    EditLog log(s.grid);

    s.click(3, 1);
    EXPECT_EQ(m.CellChecked(3, 1), GridCodes::Unchecked) << "a grid that is not editable keeps its boxes";
    m.SetEditable(true);
    s.click(4, 1);
    EXPECT_EQ(m.CellChecked(4, 1), GridCodes::Unchecked);
    // The click on 4,1 left the cursor there, so Up brings it to the box at 3,1 for Space to act
    // on.
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Space);
    EXPECT_EQ(m.CellChecked(3, 1), GridCodes::Checked);
    EXPECT_FALSE(s.grid.IsEditing()) << "Space on a box toggles it and opens no editor";
    // A toggle raises BeforeEdit and AfterEdit without StartEdit or ValidateEdit, as no editor
    // opens. The click made before the grid was editable left no entry.
    EXPECT_EQ(log.events, QStringList({"BeforeEdit 4,1", "AfterEdit 4,1", "BeforeEdit 3,1", "AfterEdit 3,1"}));

    log.refuse = "BeforeEdit";
    s.click(4, 1);
    EXPECT_EQ(m.CellChecked(4, 1), GridCodes::Unchecked);
    // A click on a cell that has no box must not give it one.
    s.click(5, 1);
    EXPECT_EQ(m.CellChecked(5, 1), GridCodes::NoCheckbox);
}

} // namespace GridCellEditorKeepsOrDropsTheTextTest
