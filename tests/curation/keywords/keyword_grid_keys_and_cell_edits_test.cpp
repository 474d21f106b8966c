// The keyword grid's keys and cell edits: which keys the key map takes and
// what each does, the renaming of a term in the rows below when its edit ends,
// Enter's replacement of a term down the column, and Shift+Enter in the editor.
#include "tests/curation/keywords/KeywordGridFixture.h"

namespace KeywordTest {
namespace {

// The grid under test, its session and helpers such as Show, Put, Edit and Press come from the
// base fixture. This class adds no state of its own.
class KeywordGridKeys : public KeywordGridTest {};

// The shift argument of the key map is a set of bits, so these are combined with | and no modifier
// at all is 0.
constexpr int kShift = ShiftState::Shift;
constexpr int kCtrl = ShiftState::Ctrl;
constexpr int kAlt = ShiftState::Alt;

// A key's use depends on its modifiers as well as its code. F8 alone is taken, but Ctrl+F8 and
// Shift+F8 are left. Delete is taken with every modifier listed here, while Insert needs Ctrl or
// Shift.
TEST_F(KeywordGridKeys, TheKeyMapTakesItsKeysAndLeavesTheRest)
{
    const struct {
        const char *what;
        int key;
        int shift;
        // The expected return of Press: true when the grid acted on the key or at least claimed
        // it, false when the key is left to others.
        bool used;
    } cases[] = {
        {"Ctrl+Insert", VirtualKey::Insert, kCtrl, true},
        {"Ctrl+Shift+Alt+Insert", VirtualKey::Insert, kCtrl | kShift | kAlt, true},
        {"Ctrl+Delete", VirtualKey::Delete, kCtrl, true},
        {"Ctrl+L", 'L', kCtrl, true},
        {"Ctrl+R", 'R', kCtrl, true},
        {"Ctrl+Z", 'Z', kCtrl, true},
        {"Ctrl+Y", 'Y', kCtrl, true},
        {"Ctrl+N", 'N', kCtrl, true},
        {"Ctrl+C", 'C', kCtrl, true},
        {"Ctrl+X", 'X', kCtrl, true},
        {"Ctrl+V", 'V', kCtrl, true},
        {"Ctrl+S", 'S', kCtrl, true},
        {"Ctrl+P", 'P', kCtrl, false},
        {"Ctrl+F8", VirtualKey::F8, kCtrl, false},
        {"Shift+Insert", VirtualKey::Insert, kShift, true},
        {"Shift+Alt+Delete", VirtualKey::Delete, kShift | kAlt, true},
        {"Shift+F8", VirtualKey::F8, kShift, false},
        {"Shift+Z", 'Z', kShift, false},
        {"Delete", VirtualKey::Delete, 0, true},
        {"Alt+Delete", VirtualKey::Delete, kAlt, true},
        {"F8", VirtualKey::F8, 0, true},
        {"F9", VirtualKey::F9, 0, true},
        {"F11", VirtualKey::F11, 0, true},
        {"F12", VirtualKey::F12, 0, true},
        {"Insert", VirtualKey::Insert, 0, false},
        {"Enter without an edit begun", VirtualKey::Return, 0, false},
        {"F2", VirtualKey::F2, 0, false},
        {"Down", VirtualKey::Down, 0, false},
        {"a letter", 'A', 0, false},
    };
    db.AddNames({QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried")});
    // An empty comment cancels a save, so Ctrl+S still counts as taken but writes nothing. The
    // database keeps both names for the cases after it.
    grid.SetCommentPrompt([] { return QString(); });
    for (const auto &c : cases) {
        // Each case starts from a fresh load, because most of the taken keys change the grid and
        // would leave the next case a different row 1.
        Show(QStringLiteral("Fish"));
        // One cell, "Baked" in row 1, is both the selection and the current cell. The key map
        // needs a current cell before it takes anything.
        g().Select(1, FirstTerm + 1, 1, FirstTerm + 1);
        EXPECT_EQ(Press(c.key, c.shift), c.used) << c.what;
    }
}

TEST_F(KeywordGridKeys, NothingIsTakenWithoutACurrentCell)
{
    // No session: the grid has no rows.
    int key = VirtualKey::F12;
    // F12 is taken in the table above when a cell is current, so false here comes from the missing
    // cell and not from the key.
    EXPECT_FALSE(grid.KeyDown(key, 0));
    // A key that is not taken must still hold its code after the call, so that whoever handles it
    // next sees the same key.
    EXPECT_EQ(key, VirtualKey::F12);
}

struct KeyEffectCase {
    const char *what;
    int key;
    int shift;
    // Both corners belong to the selection: 1, t2 to 2, t2 + 1 covers four cells. The first corner
    // is also the current cell, which matters for the commands that go by the current row.
    int32_t row1, col1, row2, col2; // the selection; col2 -1 for the last column
    // Cells are joined with "|", so an empty cell between two terms shows as "||", while empty
    // cells at the end of a row do not show. An empty string is a row without terms.
    QStringList terms;              // Terms of rows 1 to 3 afterwards
    // One character for each row in order: "-xx" means that row 1 is live and rows 2 and 3 are
    // marked.
    QString deleted;                // the deleted mark of rows 1 to 3, "-" or "x"
};

// A marked row keeps its terms, so the cases that mark rows expect the loaded terms together with
// a changed mark string. The cases that move or clear cells expect the reverse: new terms and
// "---".
TEST_F(KeywordGridKeys, EachKeyReachesItsCommand)
{
    const int32_t t1 = FirstTerm, t2 = FirstTerm + 1;
    // The names are already in the order in which the grid sorts them, so entry 0 is row 1 and so
    // on.
    const QStringList loaded = {QStringLiteral("Fish|Baked"), QStringLiteral("Fish|Fried|Battered"),
                                QStringLiteral("Fish|Grilled")};
    // Rows 1 to 3 are compared, so a row pushed further down drops out of the lists. Ctrl+N with
    // row 1 current puts a second "Fish|Baked" in row 2 and moves "Fish|Fried|Battered" to row 3,
    // and "Fish|Grilled" is then no longer listed. Ctrl+Delete closes the gap:
    // "Fish|Fried|Battered" loses its second cell and becomes "Fish|Battered". F11 alters neither
    // terms nor marks here, yet it too must record a step and set the changes flag.
    const KeyEffectCase cases[] = {
        {"Ctrl+Insert inserts cells", VirtualKey::Insert, kCtrl, 2, t2, 2, t2,
         {QStringLiteral("Fish|Baked"), QStringLiteral("Fish||Fried|Battered"), QStringLiteral("Fish|Grilled")}, "---"},
        {"Ctrl+Delete deletes", VirtualKey::Delete, kCtrl, 2, t2, 3, t2,
         {QStringLiteral("Fish|Baked"), QStringLiteral("Fish|Battered"), QStringLiteral("Fish")}, "---"},
        {"Ctrl+L swaps left", 'L', kCtrl, 1, t2, 1, t2,
         {QStringLiteral("Baked|Fish"), QStringLiteral("Fish|Fried|Battered"), QStringLiteral("Fish|Grilled")}, "---"},
        {"Ctrl+R swaps right", 'R', kCtrl, 2, t2, 2, t2,
         {QStringLiteral("Fish|Baked"), QStringLiteral("Fish|Battered|Fried"), QStringLiteral("Fish|Grilled")}, "---"},
        {"Ctrl+N copies the current row", 'N', kCtrl, 1, t2, 2, t2,
         {QStringLiteral("Fish|Baked"), QStringLiteral("Fish|Baked"), QStringLiteral("Fish|Fried|Battered")}, "---"},
        {"Ctrl+X cuts the current cell", 'X', kCtrl, 3, t2, 3, t2,
         {QStringLiteral("Fish|Baked"), QStringLiteral("Fish|Fried|Battered"), QStringLiteral("Fish")}, "---"},
        {"Shift+Insert inserts a row", VirtualKey::Insert, kShift, 2, t1, 2, t1,
         {QStringLiteral("Fish|Baked"), QString(), QStringLiteral("Fish|Fried|Battered")}, "---"},
        {"Shift+Delete deletes", VirtualKey::Delete, kShift, 1, t2, 2, t2,
         {QStringLiteral("Fish"), QStringLiteral("Fish|Battered"), QStringLiteral("Fish|Grilled")}, "---"},
        {"Delete on cells clears them", VirtualKey::Delete, 0, 1, t2, 2, t2 + 1,
         {QStringLiteral("Fish"), QStringLiteral("Fish"), QStringLiteral("Fish|Grilled")}, "---"},
        {"Delete on whole rows marks them", VirtualKey::Delete, 0, 2, SourceDocId, 3, -1, loaded, "-xx"},
        {"F8 on a live row deletes the selected rows", VirtualKey::F8, 0, 1, t2, 2, t2, loaded, "xx-"},
        {"F11 deletes nothing without dk", VirtualKey::F11, 0, 1, t2, 1, t2, loaded, "---"},
    };
    db.AddNames({QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried,Battered"), QStringLiteral("Fish,Grilled")});
    for (const KeyEffectCase &c : cases) {
        SCOPED_TRACE(c.what);
        Show(QStringLiteral("Fish"));
        // Read after the load, so the snapshot that loading itself records is not counted as the
        // key's step.
        const int16_t slot = grid.UndoSlot();
        // The last column is known only once the grid is loaded, so -1 is turned into Cols() - 1
        // here. A selection reaching from SourceDocId to that column is what makes Delete mark
        // rows instead of clearing cells.
        g().Select(c.row1, c.col1, c.row2, c.col2 == -1 ? g().Cols() - 1 : c.col2);
        ASSERT_TRUE(Press(c.key, c.shift));
        // Terms shows the cells with their gaps. A row name would hide the effect of Ctrl+Insert,
        // because joining leaves out the empty cell in "Fish||Fried|Battered".
        EXPECT_EQ((QStringList{Terms(1), Terms(2), Terms(3)}), c.terms);
        QString deleted;
        for (int32_t r = 1; r <= 3; ++r)
            deleted += grid.IsRowDeleted(r) ? QLatin1Char('x') : QLatin1Char('-');
        EXPECT_EQ(deleted, c.deleted);
        // Each of them is one step of the history.
        EXPECT_EQ(grid.UndoSlot(), slot + 1);
        EXPECT_TRUE(grid.Dirty());
    }
}

TEST_F(KeywordGridKeys, F8TogglesByTheCurrentRowAndF9Undeletes)
{
    Load(QStringLiteral("Fish"),
         {QStringLiteral("Fish,A"), QStringLiteral("Fish,B"), QStringLiteral("Fish,C"), QStringLiteral("Fish,D")});
    // Row 2 is live, so F8 marks it. This gives the next step a deleted current row with a live
    // row 3 beside it.
    g().Select(2, FirstTerm, 2, FirstTerm);
    Press(VirtualKey::F8);
    ASSERT_TRUE(grid.IsRowDeleted(2));
    // The current row is deleted: every selected row is undeleted, deleted or not.
    g().Select(2, FirstTerm, 3, FirstTerm);
    // Row 3 was never marked and must stay live. F8 gives the whole selection one state, and does
    // not flip each row by itself.
    Press(VirtualKey::F8);
    EXPECT_FALSE(grid.IsRowDeleted(2));
    EXPECT_FALSE(grid.IsRowDeleted(3));
    // The current row is live: every selected row is deleted.
    grid.MarkRowDeleted(4);
    // Now the current row 3 is live and row 4 already marked. Toggling row by row would bring row
    // 4 back; going by the current row leaves both marked.
    g().Select(3, FirstTerm, 4, FirstTerm);
    Press(VirtualKey::F8);
    EXPECT_TRUE(grid.IsRowDeleted(3));
    EXPECT_TRUE(grid.IsRowDeleted(4));
    g().Select(3, FirstTerm, 4, FirstTerm);
    // F9 has one direction: on two marked rows it clears both marks.
    Press(VirtualKey::F9);
    EXPECT_FALSE(grid.IsRowDeleted(3));
    EXPECT_FALSE(grid.IsRowDeleted(4));
}

TEST_F(KeywordGridKeys, F8OnTheHeaderRowOfAKeywordWithoutDocumentsIsNotTaken)
{
    Put({QStringLiteral("Fish,A")});
    // Without documents the grid has no fixed row, so row 0 with the captions can become the
    // current row. F8 must not put a deleted mark on it.
    g().Select(0, FirstTerm, 0, FirstTerm);
    EXPECT_FALSE(Press(VirtualKey::F8));
    EXPECT_FALSE(grid.IsRowDeleted(0));
}

TEST_F(KeywordGridKeys, CtrlCCopiesOneCellAndCtrlVPastesIt)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried")});
    g().Select(1, FirstTerm + 1, 1, FirstTerm + 1);
    const int16_t slot = grid.UndoSlot();
    // Copying changes no cell, so it must neither record a step nor set the changes flag, as the
    // three checks below show.
    Press('C', kCtrl);
    EXPECT_EQ(grid.ClipboardText(), QStringLiteral("Baked"));
    EXPECT_EQ(grid.UndoSlot(), slot);
    EXPECT_FALSE(grid.Dirty());
    g().Select(2, FirstTerm + 1, 2, FirstTerm + 1);
    Press('V', kCtrl);
    // The paste replaces "Fried" and leaves two rows with the same name. The grid accepts
    // duplicates while it is being edited.
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Baked")}));
}

TEST_F(KeywordGridKeys, CtrlZAndCtrlYWalkTheHistory)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked")});
    Edit(1, FirstTerm + 1, QStringLiteral("Fried"));
    // The load is the first snapshot and the edit the second, so one undo is back at "Baked" and
    // one redo at "Fried".
    Press('Z', kCtrl);
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Fish,Baked"));
    Press('Y', kCtrl);
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Fish,Fried"));
}

TEST_F(KeywordGridKeys, CtrlSSavesAndCtrlPDoesNothing)
{
    const QVector<int32_t> ids = Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked")});
    // A comment that is not empty lets the save go through. With an empty one the database would
    // keep the old name.
    grid.SetCommentPrompt([] { return QStringLiteral("tidy"); });
    Edit(1, FirstTerm + 1, QStringLiteral("Fried"));
    // The image stands for the whole grid, so comparing it afterwards shows that Ctrl+P touched no
    // cell, which checking one row name would not.
    const QByteArray before = Image();
    EXPECT_FALSE(Press('P', kCtrl));
    EXPECT_EQ(Image(), before);
    EXPECT_TRUE(grid.Dirty());
    EXPECT_TRUE(Press('S', kCtrl));
    EXPECT_FALSE(grid.Dirty());
    // The save renames the same document: the id from before the edit now gives the new name.
    EXPECT_EQ(db.Session().DocName(ids[0]), QStringLiteral("Fish,Fried"));
}

// ---- Editing a cell

struct RenameCase {
    const char *what;
    QStringList names;
    int32_t row, col;
    const char *typed;
    // The names of the filled rows afterwards. There can be more of them than before, because
    // typed alternatives become rows of their own.
    QStringList after;
};

// When an edit ends, the rename starts at the edited row and goes down while the cells hold the
// old term, letter case ignored. It stops at the first row with another term and never goes up.
TEST_F(KeywordGridKeys, ARenamedTermIsRenamedDownItsBlock)
{
    const int32_t t1 = FirstTerm, t2 = FirstTerm + 1;
    // Row 2 differs from row 1 in letter case alone and belongs to the block. "Buns" in row 3 ends
    // it, so the "Bread" in row 4 must survive a rename from above.
    const QStringList bread = {QStringLiteral("Bread,White"), QStringLiteral("bread,Rye"), QStringLiteral("Buns,Plain"),
                               QStringLiteral("Bread,Roll")};
    // In the last case "x" is renamed in both rows first and then each row is split at the slash,
    // so two rows become four: both Fresh rows, then both without it. An empty old term is not a
    // term to rename, so typing "Rye" in row 1 leaves the equally empty cell of row 2 alone.
    const RenameCase cases[] = {
        {"down to the first other term", bread, 1, t1, "Breads",
         {QStringLiteral("Breads,White"), QStringLiteral("Breads,Rye"), QStringLiteral("Buns,Plain"),
          QStringLiteral("Bread,Roll")}},
        {"from the middle of the block", bread, 2, t1, "Breads",
         {QStringLiteral("Bread,White"), QStringLiteral("Breads,Rye"), QStringLiteral("Buns,Plain"),
          QStringLiteral("Bread,Roll")}},
        {"a change of case only", bread, 1, t1, "bread",
         {QStringLiteral("bread,White"), QStringLiteral("bread,Rye"), QStringLiteral("Buns,Plain"),
          QStringLiteral("Bread,Roll")}},
        {"a term that was empty", {QStringLiteral("Bread"), QStringLiteral("Bread")}, 1, t2, "Rye",
         {QStringLiteral("Bread,Rye"), QStringLiteral("Bread")}},
        {"typed alternatives", {QStringLiteral("Fish,x")}, 1, t2, "Boiled/Fried",
         {QStringLiteral("Fish,Boiled"), QStringLiteral("Fish,Fried")}},
        {"alternatives renamed down the block, then expanded", {QStringLiteral("Fish,x,Fresh"), QStringLiteral("Fish,x")},
         1, t2, "Boiled/Fried",
         {QStringLiteral("Fish,Boiled,Fresh"), QStringLiteral("Fish,Fried,Fresh"), QStringLiteral("Fish,Boiled"),
          QStringLiteral("Fish,Fried")}},
    };
    for (const RenameCase &c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.names);
        const int16_t slot = grid.UndoSlot();
        Edit(c.row, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(Names(), c.after);
        // The typed cell, the renamed rows and the rows added for alternatives make up a single
        // step, so one undo takes all of it back.
        EXPECT_EQ(grid.UndoSlot(), slot + 1);
        // The text from before the edit must be gone once the edit has ended. While it is kept,
        // Enter is ready to replace the term down the column.
        EXPECT_TRUE(grid.PreEditText().isEmpty());
    }
}

TEST_F(KeywordGridKeys, AnEditOfTheQuestionsRenamesNoOtherRow)
{
    Put({QStringLiteral("Bread,White"), QStringLiteral("Bread,Rye")});
    // Both rows hold the same text in adjoining cells, which in a term column would be a block to
    // rename. Questions belong to one row each, so row 2 must keep its "F".
    g().SetTextMatrix(1, Description, QStringLiteral("F"));
    g().SetTextMatrix(2, Description, QStringLiteral("F"));
    const int16_t slot = grid.UndoSlot();
    Edit(1, Description, QStringLiteral("R1"));
    EXPECT_EQ(g().TextMatrix(1, Description), QStringLiteral("R1"));
    EXPECT_EQ(g().TextMatrix(2, Description), QStringLiteral("F"));
    EXPECT_EQ(grid.UndoSlot(), slot + 1);
}

TEST_F(KeywordGridKeys, AnEditInTheLastRowRenamesNothingFurther)
{
    Put({QStringLiteral("Fish,x")});
    // The last row is a spare one with no row beneath it. The walk down the block has to stop at
    // the end of the grid without reading past it or reporting anything.
    const int32_t last = g().Rows() - 1;
    g().SetTextMatrix(last, FirstTerm, QStringLiteral("Fish"));
    TestSupport::ExpectReports reports;
    Edit(last, FirstTerm, QStringLiteral("Fishes"));
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_EQ(g().TextMatrix(last, FirstTerm), QStringLiteral("Fishes"));
    // Row 1 has the same first term, but it lies above the edited row and keeps it.
    EXPECT_EQ(Names().first(), QStringLiteral("Fish,x"));
}

TEST_F(KeywordGridKeys, TheEditedCellCountsEvenWhenTheCursorHasMovedOn)
{
    Put({QStringLiteral("Bread,White"), QStringLiteral("Bread,Rye"), QStringLiteral("Bread,Roll")});
    bool cancel = false;
    g().Select(1, FirstTerm + 1, 1, FirstTerm + 1);
    // The edit is played by hand here because the cursor has to move between the change of the
    // text and AfterEdit.
    grid.BeforeEdit(1, FirstTerm + 1, cancel);
    g().SetTextMatrix(1, FirstTerm + 1, QStringLiteral("Brown"));
    // The edit ended by a click on another cell: the view tells of it there.
    g().Select(3, FirstTerm, 3, FirstTerm);
    // AfterEdit must work from the row and column it is given. The current cell is by now "Bread"
    // in row 3, which was not edited.
    grid.AfterEdit(1, FirstTerm + 1);
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Bread,Brown"), QStringLiteral("Bread,Rye"),
                                    QStringLiteral("Bread,Roll")}));
}

// Unlike the rename at the end of an edit, this replacement does not stop at a row it leaves out.
// In the first case "Milk,B" has no questions and keeps its term, while rows 3 and 4 beneath it
// become "Dairy".
TEST_F(KeywordGridKeys, EnterAfterAnOpenEditReplacesTheTermDownTheColumn)
{
    const struct {
        const char *what;
        int32_t col;
        QString replacement;
        QStringList after;
        // Whether the replacement adds a step to the history. Enter is taken in all three cases,
        // but a change of case alone records nothing.
        bool stepped;
    } cases[] = {
        {"the first terms of rows with questions", FirstTerm, QStringLiteral("Dairy"),
         {QStringLiteral("Dairy,A"), QStringLiteral("Milk,B"), QStringLiteral("Dairy,C"), QStringLiteral("Dairy,Skim")},
         true},
        {"the second terms below a first term", FirstTerm + 1, QStringLiteral("Z"),
         {QStringLiteral("Milk,Z"), QStringLiteral("Milk,B"), QStringLiteral("Milk,C"), QStringLiteral("Milk,Skim")},
         true},
        {"a change of case only", FirstTerm, QStringLiteral("milk"),
         {QStringLiteral("milk,A"), QStringLiteral("Milk,B"), QStringLiteral("Milk,C"), QStringLiteral("Milk,Skim")},
         false},
    };
    db.Add(Doc{QStringLiteral("Milk,A"), QStringLiteral("F")});
    // The one document without questions. It sits in the middle so that passing over it can be
    // told from stopping at it.
    db.Add(Doc{QStringLiteral("Milk,B")});
    db.Add(Doc{QStringLiteral("Milk,C"), QStringLiteral("R1")});
    db.Add(Doc{QStringLiteral("Milk,Skim"), QStringLiteral("B1")});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Show(QStringLiteral("Milk"));
        const int16_t slot = grid.UndoSlot();
        g().Select(1, c.col, 1, c.col);
        bool cancel = false;
        // An edit begun and left without its end (Escape), then the cell changed.
        grid.BeforeEdit(1, c.col, cancel);
        EXPECT_FALSE(cancel);
        g().SetTextMatrix(1, c.col, c.replacement);
        EXPECT_TRUE(Press(VirtualKey::Return));
        EXPECT_EQ(Names(), c.after);
        EXPECT_EQ(grid.UndoSlot(), c.stepped ? slot + 1 : slot);
        EXPECT_TRUE(grid.PreEditText().isEmpty());
        // The first Enter used up the kept text, so a second one has nothing to replace and is
        // left to others.
        EXPECT_FALSE(Press(VirtualKey::Return));
    }
}

TEST_F(KeywordGridKeys, AfterACaseOnlyEditEnterReplacesNothing)
{
    Put({QStringLiteral("Milk,A"), QStringLiteral("Milk,B")});
    // This edit runs to its end, so the kept text must be dropped here too, although a change of
    // case renames nothing below. Row 2 therefore still reads "Milk".
    Edit(1, FirstTerm, QStringLiteral("milk"));
    EXPECT_FALSE(Press(VirtualKey::Return));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("milk,A"), QStringLiteral("Milk,B")}));
}

TEST_F(KeywordGridKeys, ShiftEnterInTheEditorEndsTheEdit)
{
    // Shift is what counts together with Return, and Ctrl held as well makes no difference. Return
    // without Shift, and other keys with Shift, are not reported as ending the edit.
    const struct {
        int key;
        int shift;
        bool ends;
    } cases[] = {{VirtualKey::Return, kShift, true},
                 {VirtualKey::Return, kShift | kCtrl, true},
                 {VirtualKey::Return, 0, false},
                 {'A', kShift, false},
                 {VirtualKey::Tab, kShift, false}};
    for (const auto &c : cases)
        EXPECT_EQ(grid.KeyDownEdit(c.key, c.shift), c.ends) << c.key << "/" << c.shift;
}

} // namespace
} // namespace KeywordTest
