// The keyword grid's editing commands from its context menu: deleting,
// inserting and swapping term cells, clearing, pasting, copying and inserting
// rows, the deleted mark, Delete DK Foods and the expansion of "/" alternatives
// into rows; and the menu's items in their order.
#include "tests/curation/keywords/KeywordGridFixture.h"

namespace KeywordTest {
namespace {

// Runs the grid's editing commands without a widget, by menu item name through RunMenuCommand or
// by calling the method behind one. A test fills rows from 1 on, either loaded from the database
// or written straight into the grid, then selects a block or edits a cell and runs the command. It
// reads back the terms, the row and column counts, the current cell, the deleted mark, the
// document ids and the dirty flag. Row 0 holds the headings, so a row number here is also the
// position of a name in its list, counted from 1.
class KeywordGridCommands : public KeywordGridTest {};

// The third name is one term shorter than the others, so commands on the third term column also
// meet an empty cell. The names are in sorted order, which keeps row n on the n-th name after a
// load.
const QStringList kThreeNames = {QStringLiteral("Fish,Baked,Plain"), QStringLiteral("Fish,Fried,Battered"),
                                 QStringLiteral("Fish,Grilled")};

// A selection: rows and columns; a left column of 1 to the last column is whole rows.
struct Selection {
    // The corners may be given in either order. The first one is the current cell when the command
    // starts, which matters for commands that act on one cell or row only.
    int32_t row1, col1, row2, col2;
};
// Stands for the last column because the real number is known only once the grid is filled; it is
// replaced by Cols() - 1 just before Select.
constexpr int32_t kLastCol = -1;

struct CommandCase {
    const char *what;
    Selection selection;
    const char *item;        // the menu item
    // Terms are joined with "|". An empty term between two others stays visible, as in
    // "Fish||Baked|Plain", while empty cells after the last term are left off, so a row cleared
    // from the second term on reads "Fish".
    QStringList terms;       // Terms of rows 1 to 3 afterwards
    // Marking rows deleted also adds a row for each row selected: rows 1 to 2 give 2, while the
    // marked rows keep their place and their terms.
    int32_t addedRows;       // rows added
    // Dirty does not mean that a cell differs: Swap Left in the first term column moves nothing
    // and still sets it, while Delete over two term columns leaves it unset.
    bool dirty;              // the grid counts as changed
    // A row of -1 skips the check of both numbers.
    int32_t row, col;        // the current cell afterwards (-1: not looked at)
};

TEST_F(KeywordGridCommands, EachCommandOnItsSelection)
{
    const int32_t t1 = FirstTerm, t2 = FirstTerm + 1, t3 = FirstTerm + 2;
    const QStringList loaded = {QStringLiteral("Fish|Baked|Plain"), QStringLiteral("Fish|Fried|Battered"),
                                QStringLiteral("Fish|Grilled")};
    // The swaps use the left column of the selection only and the cursor goes with the moved text:
    // Swap Left on columns t2 to t3 turns "Fish|Fried|Battered" into "Fried|Fish|Battered" and
    // ends in t1. Delete closes the gap in a single term column, whereas Clear Cells empties a
    // block of any width and moves nothing. Copy Row and Insert Row work on one row: with rows 1
    // to 3 selected, Copy Row copies row 1 alone.
    const CommandCase cases[] = {
        {"Delete on whole rows marks them", {1, SourceDocId, 2, kLastCol}, "EditDelete", loaded, 2, true, 1, SourceDocId},
        {"Delete in one term column pulls the terms left",
         {1, t2, 3, t2}, "EditDelete",
         {QStringLiteral("Fish|Plain"), QStringLiteral("Fish|Battered"), QStringLiteral("Fish")}, 0, true, 1, t2},
        {"Delete over two columns changes nothing", {3, t2, 2, t3}, "EditDelete", loaded, 0, false, 2, t2},
        {"Delete in the description empties the current cell only", {3, Description, 1, Description}, "EditDelete",
         loaded, 0, true, 1, Description},
        {"Insert Cells in the first term column changes nothing", {1, t1, 3, t1}, "EditInsert", loaded, 0, true, -1, -1},
        {"Insert Cells in the second term column",
         {1, t2, 2, t2}, "EditInsert",
         {QStringLiteral("Fish||Baked|Plain"), QStringLiteral("Fish||Fried|Battered"), QStringLiteral("Fish|Grilled")},
         0, true, 1, t2},
        {"Swap Left in the second term column",
         {2, t2, 3, t3}, "EditSwapLeft",
         {QStringLiteral("Fish|Baked|Plain"), QStringLiteral("Fried|Fish|Battered"), QStringLiteral("Grilled|Fish")},
         0, true, 2, t1},
        {"Swap Left in the first term column changes nothing", {1, t1, 3, t1}, "EditSwapLeft", loaded, 0, true, 1, t1},
        {"Swap Right in the second term column",
         {1, t2, 1, t2}, "EditSwapRight",
         {QStringLiteral("Fish|Plain|Baked"), QStringLiteral("Fish|Fried|Battered"), QStringLiteral("Fish|Grilled")}, 0,
         true, 1, t3},
        {"Swap Right in the description changes nothing", {1, Description, 3, Description}, "EditSwapRight", loaded, 0,
         true, 1, Description},
        {"Clear Cells empties the block",
         {2, t2, 3, t3}, "EditClearCells",
         {QStringLiteral("Fish|Baked|Plain"), QStringLiteral("Fish"), QStringLiteral("Fish")}, 0, true, 2, t2},
        {"Delete Row marks the rows", {3, t2, 2, t2}, "EditDeleteRows", loaded, 2, true, 2, t2},
        {"Undelete Row adds a spare row a selected row", {1, t2, 3, t2}, "EditUndeleteRow", loaded, 3, true, 1, t2},
        {"Insert Row puts an empty row at the current row",
         {2, t2, 2, t2}, "EditInsertRow",
         {QStringLiteral("Fish|Baked|Plain"), QString(), QStringLiteral("Fish|Fried|Battered")}, 1, true, 2, t2},
        {"Copy Row puts a copy below the current row",
         {1, t3, 3, t3}, "EditCopyAndNew",
         {QStringLiteral("Fish|Baked|Plain"), QStringLiteral("Fish|Baked|Plain"), QStringLiteral("Fish|Fried|Battered")},
         1, true, 1, t3},
    };
    // The names are stored once for all cases. The commands change the grid and not the database,
    // so the Show in the loop brings back the same three rows and an unset dirty flag for each
    // case.
    db.AddNames(kThreeNames);
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.what);
        Show(QStringLiteral("Fish"));
        // Taken after the reload and before the command, because several commands add rows and the
        // expected count is relative to this one.
        const int32_t rows = g().Rows();
        const int32_t lastCol = g().Cols() - 1;
        const Selection &s = c.selection;
        g().Select(s.row1, s.col1, s.row2, s.col2 == kLastCol ? lastCol : s.col2);
        // A false result means the item name is not handled. The assertion then leaves the whole
        // test, so later cases do not run.
        ASSERT_TRUE(grid.RunMenuCommand(QString::fromUtf8(c.item)));
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // further macro arguments.
        EXPECT_EQ((QStringList{Terms(1), Terms(2), Terms(3)}), c.terms);
        EXPECT_EQ(g().Rows(), rows + c.addedRows);
        EXPECT_EQ(grid.Dirty(), c.dirty);
        if (c.row >= 0) {
            EXPECT_EQ(g().Row(), c.row);
            EXPECT_EQ(g().Col(), c.col);
        }
    }
}

TEST_F(KeywordGridCommands, DeleteCellsInTheDescriptionEmptiesOnlyTheCurrentCell)
{
    // The questions differ between the two rows so that the test can tell which one was emptied;
    // the table of commands above compares term cells and would not notice.
    db.Add(Doc{QStringLiteral("Fish,Baked"), QStringLiteral("F")});
    db.Add(Doc{QStringLiteral("Fish,Fried"), QStringLiteral("F B1")});
    Show(QStringLiteral("Fish"));
    // Selected from the bottom up, so the current cell is in row 2 although row 1 is the top of
    // the block. A Delete that worked from the top row, or on the whole block, would empty row 1
    // and fail here.
    g().Select(2, Description, 1, Description);
    grid.RunMenuCommand(QStringLiteral("EditDelete"));
    EXPECT_EQ(g().TextMatrix(1, Description), QStringLiteral("F"));
    EXPECT_EQ(g().TextMatrix(2, Description), QString());
}

TEST_F(KeywordGridCommands, TheDeletedMarkStrikesTheWholeRowAndKeepsItsDocument)
{
    const QVector<int32_t> ids = Load(QStringLiteral("Fish"), kThreeNames);
    // One cell is enough to choose the row; the mark must still reach every column, from the first
    // to the last.
    g().Select(2, FirstTerm, 2, FirstTerm);
    grid.RunMenuCommand(QStringLiteral("EditDeleteRows"));
    for (int32_t col = 0; col < g().Cols(); ++col)
        EXPECT_TRUE(g().CellFontStrikethru(2, col)) << col;
    EXPECT_TRUE(grid.IsRowDeleted(2));
    // The mark leaves the id and the name readable: a row that lost its id could no longer be
    // matched to the document it stands for.
    EXPECT_EQ(grid.RowDocId(2), ids[1]);
    EXPECT_EQ(grid.RowName(2), QStringLiteral("Fish,Fried,Battered"));
    EXPECT_FALSE(grid.IsRowDeleted(1));
}

TEST_F(KeywordGridCommands, ACopyOfADeletedRowIsANewRowWithTheSameTexts)
{
    const QVector<int32_t> ids = Load(QStringLiteral("Fish"), kThreeNames);
    g().Select(1, FirstTerm, 1, FirstTerm);
    // Marks row 1 but leaves it in place, so the copy made next lands in row 2.
    grid.DeleteSelectedRows();
    g().Select(1, FirstTerm + 2, 1, FirstTerm + 2);
    grid.RunMenuCommand(QStringLiteral("EditCopyAndNew"));
    EXPECT_FALSE(grid.IsRowDeleted(2));
    // An id of -1 means the row has no document of its own yet. The link to the original is kept
    // apart, as the source document id, so the copy cannot be mistaken for the document itself.
    EXPECT_EQ(grid.RowDocId(2), -1);
    EXPECT_EQ(KeywordGridRows::RowSourceDocId(g(), 2), ids[0]);
    EXPECT_EQ(grid.RowName(2), QStringLiteral("Fish,Baked,Plain"));
    EXPECT_FALSE(g().CellFontBold(2, FirstTerm));
}

TEST_F(KeywordGridCommands, ACopiedRowKeepsATabInsideATerm)
{
    Put({QStringLiteral("Fish,x,y")});
    // Written straight into the cell, so that the tab is there before the copy is made.
    g().SetTextMatrix(1, FirstTerm + 1, QStringLiteral("a\tb"));
    grid.CopyRow(1, -1, QString());
    // A copy that joined the cells with tabs and split them again would put "b" into the next
    // column and push "y" one further, so both cells are checked.
    EXPECT_EQ(g().TextMatrix(2, FirstTerm + 1), QStringLiteral("a\tb"));
    EXPECT_EQ(g().TextMatrix(2, FirstTerm + 2), QStringLiteral("y"));
}

TEST_F(KeywordGridCommands, InsertCellsWidensTheGridRatherThanLoseTheLastTerm)
{
    Load(QStringLiteral("Fish"), kThreeNames);
    // The index of the last column before the insert; all later positions are counted from it.
    // With 10 columns it is 9, and the column added by the insert has index 10.
    const int32_t last = g().Cols() - 1;
    g().SetTextMatrix(1, last, QStringLiteral("Tail"));
    g().SetTextMatrix(2, last, QStringLiteral("End"));
    g().Select(1, FirstTerm + 1, 2, FirstTerm + 1);
    grid.RunMenuCommand(QStringLiteral("EditInsert"));
    // Two rows are shifted but only one column is added, so the count goes from last + 1 to last +
    // 2. This is an assertion because the lines below read the new column.
    ASSERT_EQ(g().Cols(), last + 2);
    EXPECT_EQ(g().TextMatrix(1, last + 1), QStringLiteral("Tail"));
    EXPECT_EQ(g().TextMatrix(2, last + 1), QStringLiteral("End"));
    // Term headings count from 1 at FirstTerm, so the column at last + 1 is number last + 2 -
    // FirstTerm. If FirstTerm were 5 and last 14, the new column 15 would be "Term 11".
    EXPECT_EQ(g().TextMatrix(0, last + 1), QStringLiteral("Term %1").arg(last + 2 - FirstTerm));
    // Row 3 is outside the selection, so this looks at the formatting given to the new column and
    // not at a cell that was shifted into it.
    EXPECT_TRUE(g().CellFontBold(3, last + 1));
    // Only the first four terms are compared, since "Tail" far to the right makes the full text of
    // the row run on over many empty terms.
    EXPECT_EQ(Terms(1).section(QLatin1Char('|'), 0, 3), QStringLiteral("Fish||Baked|Plain"));
    // In the last column there is nothing to insert before.
    g().Select(1, last + 1, 1, last + 1);
    // The last cell is filled, yet the grid must neither widen again nor lose that text.
    grid.InsertCells();
    EXPECT_EQ(g().Cols(), last + 2);
    EXPECT_EQ(g().TextMatrix(1, last + 1), QStringLiteral("Tail"));
}

TEST_F(KeywordGridCommands, SwapRightReachesTheLastColumnButNotPastIt)
{
    Load(QStringLiteral("Fish"), kThreeNames);
    const int32_t last = g().Cols() - 1;
    // The last two columns are filled so that both directions of the exchange can be seen.
    g().SetTextMatrix(1, last - 1, QStringLiteral("A"));
    g().SetTextMatrix(1, last, QStringLiteral("B"));
    g().Select(1, last - 1, 1, last - 1);
    grid.SwapRight();
    EXPECT_EQ(g().TextMatrix(1, last - 1), QStringLiteral("B"));
    EXPECT_EQ(g().TextMatrix(1, last), QStringLiteral("A"));
    EXPECT_EQ(g().Col(), last);
    // The cursor followed "A" into the last column, so this second call starts there without a new
    // selection and has no neighbour to swap with.
    grid.SwapRight();
    EXPECT_EQ(g().TextMatrix(1, last), QStringLiteral("A"));
}

TEST_F(KeywordGridCommands, PasteWritesTheClipboardIntoTheLeftColumnOfEachSelectedRow)
{
    const QVector<int32_t> ids = Load(QStringLiteral("Fish"), kThreeNames);
    // The clipboard text goes as a whole into the left column of the selection: "Fresh\tFrozen"
    // over two columns lands in the first one with its tab and is not spread over both. An empty
    // clipboard empties the cells. With whole rows selected the left column is SourceDocId, which
    // must not take the text.
    const struct {
        const char *what;
        QString clipboard;
        Selection selection;
        int32_t col;      // the column that takes the text
        // A mark of its own is needed for "unchanged", because an empty string is a real result
        // here.
        QString written;  // its text in rows 1 and 2 afterwards ("-": unchanged)
    } cases[] = {
        {"a term", QStringLiteral("Fresh\tFrozen"), {1, FirstTerm + 2, 2, FirstTerm + 3}, FirstTerm + 2,
         QStringLiteral("Fresh\tFrozen")},
        {"an empty clipboard", QString(), {2, FirstTerm + 1, 1, FirstTerm + 1}, FirstTerm + 1, QString()},
        {"the questions", QStringLiteral("F B1"), {1, Description, 2, FirstTerm}, Description, QStringLiteral("F B1")},
        {"whole rows", QStringLiteral("999"), {1, SourceDocId, 2, kLastCol}, SourceDocId, QStringLiteral("-")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Show(QStringLiteral("Fish"));
        grid.SetClipboardText(c.clipboard);
        const Selection &s = c.selection;
        g().Select(s.row1, s.col1, s.row2, s.col2 == kLastCol ? g().Cols() - 1 : s.col2);
        // Read after Select and before the paste, for the case that expects the old text to stay.
        const QString before1 = g().TextMatrix(1, c.col);
        const QString before2 = g().TextMatrix(2, c.col);
        ASSERT_TRUE(grid.RunMenuCommand(QStringLiteral("EditPaste")));
        const bool unchanged = c.written == QLatin1String("-");
        EXPECT_EQ(g().TextMatrix(1, c.col), unchanged ? before1 : c.written);
        EXPECT_EQ(g().TextMatrix(2, c.col), unchanged ? before2 : c.written);
        // Holds for whole rows too, where no text is written.
        EXPECT_TRUE(grid.Dirty());
        // The document id belongs to the row and not to the pasted cell, so no paste may alter it,
        // least of all one on whole rows.
        EXPECT_EQ(grid.RowDocId(1), ids[0]);
    }
}

TEST_F(KeywordGridCommands, DeleteDKFoodsMarksNamesWithADkTermOnly)
{
    // A term counts when it is exactly "dk" in upper or lower case and is not the first term. So
    // "Fish,Dk" is marked, while "dk,Fish" is not, nor "Fish,dkx", nor "Fish, dk" with its leading
    // space.
    const struct {
        const char *name;
        bool marked;
    } cases[] = {
        {"Milk,Powder,DK", true}, {"Fish,dk,other", true}, {"Fish,Dk", true},  {"dk", false},
        {"Fish,dkx", false},      {"Fish, dk", false},     {"dk,Fish", false}, {"Fish,Fresh", false},
    };
    QStringList names;
    for (const auto &c : cases)
        names << QString::fromUtf8(c.name);
    Put(names);
    const int32_t rows = g().Rows();
    grid.RunMenuCommand(QStringLiteral("EditDeleteDKFoods"));
    // Put writes the names in table order, so case i stands in row i + 1.
    for (int32_t i = 0; i < int32_t(std::size(cases)); ++i)
        EXPECT_EQ(grid.IsRowDeleted(i + 1), cases[i].marked) << cases[i].name;
    // Unlike Delete Row, this command adds no row for the ones it marks.
    EXPECT_EQ(g().Rows(), rows);
    EXPECT_TRUE(grid.Dirty());
}

// ---- Slash alternatives

struct SlashCase {
    const char *what;
    QStringList names;       // written into rows 1 on
    int32_t row, col;        // the cell edited, to the text below
    const char *typed;
    QStringList expanded;    // the names afterwards
};

TEST_F(KeywordGridCommands, SlashAlternativesBecomeOneRowEach)
{
    const int32_t t2 = FirstTerm + 1, t3 = FirstTerm + 2;
    // A pair of slashes counts as one: "a//b" gives two rows, while "a///b" leaves an empty
    // alternative between a and b and gives three. An empty alternative still gets its row, just
    // without the term. With slashes in two cells the left one varies slowest: a/b with c/d gives
    // a,c then a,d then b,c then b,d. An edit splits the slashes in other rows and cells as well,
    // even when the edit itself holds none.
    const SlashCase cases[] = {
        {"three alternatives", {QStringLiteral("Fish,x")}, 1, t2, "Fried/Grilled/Baked",
         {QStringLiteral("Fish,Fried"), QStringLiteral("Fish,Grilled"), QStringLiteral("Fish,Baked")}},
        {"a double slash", {QStringLiteral("Fish,x")}, 1, t2, "a//b", {QStringLiteral("Fish,a"), QStringLiteral("Fish,b")}},
        {"an empty last alternative", {QStringLiteral("Fish,x")}, 1, t2, "a/",
         {QStringLiteral("Fish,a"), QStringLiteral("Fish")}},
        {"an empty first alternative", {QStringLiteral("Fish,x")}, 1, t2, "/b",
         {QStringLiteral("Fish"), QStringLiteral("Fish,b")}},
        {"a triple slash", {QStringLiteral("Fish,x")}, 1, t2, "a///b",
         {QStringLiteral("Fish,a"), QStringLiteral("Fish"), QStringLiteral("Fish,b")}},
        {"two cells of one row", {QStringLiteral("Fish,x,c/d")}, 1, t2, "a/b",
         {QStringLiteral("Fish,a,c"), QStringLiteral("Fish,a,d"), QStringLiteral("Fish,b,c"), QStringLiteral("Fish,b,d")}},
        {"a loaded slash split by an edit elsewhere", {QStringLiteral("Fish,Fresh/Frozen"), QStringLiteral("Fish,x")}, 2,
         t3, "Whole",
         {QStringLiteral("Fish,Fresh"), QStringLiteral("Fish,Frozen"), QStringLiteral("Fish,x,Whole")}},
        {"an edit of the questions", {QStringLiteral("Fish,a/b")}, 1, Description, "F",
         {QStringLiteral("Fish,a"), QStringLiteral("Fish,b")}},
    };
    for (const SlashCase &c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.names);
        // The split belongs to the edit: names written by Put keep their slash until a cell is
        // edited, which the last two cases rely on.
        Edit(c.row, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(Names(), c.expanded);
    }
}

TEST_F(KeywordGridCommands, APastedSlashSplitsEachPastedRowAndTheFirstAlternativeKeepsTheDocument)
{
    const QVector<int32_t> ids =
        Load(QStringLiteral("Fish"), {QStringLiteral("Fish,A"), QStringLiteral("Fish,B"), QStringLiteral("Fish,C")});
    grid.SetClipboardText(QStringLiteral("a/b/c"));
    g().Select(1, FirstTerm + 2, 3, FirstTerm + 2);
    // Taken just before the paste, to count the undo steps that it alone adds.
    const int16_t slot = grid.UndoSlot();
    grid.PasteText();
    QStringList expected;
    // Three rows with three alternatives each give nine names, with the alternatives of a row next
    // to each other.
    for (const char *term : {"A", "B", "C"})
        for (const char *alternative : {"a", "b", "c"})
            expected << QStringLiteral("Fish,%1,%2").arg(QLatin1String(term), QLatin1String(alternative));
    EXPECT_EQ(Names(), expected);
    // Each loaded row grows to three, so the first alternatives stand in rows 1, 4 and 7. Row 2 is
    // a new row and has no document.
    const QVector<int32_t> docIds = {grid.RowDocId(1), grid.RowDocId(2), grid.RowDocId(4), grid.RowDocId(7)};
    EXPECT_EQ(docIds, QVector<int32_t>({ids[0], -1, ids[1], ids[2]}));
    // The copies remember the document they came from.
    EXPECT_EQ(KeywordGridRows::RowSourceDocId(g(), 2), ids[0]);
    // The paste and all its splits count as one step, so a single undo takes back the whole paste
    // and not one row at a time.
    EXPECT_EQ(grid.UndoSlot(), slot + 1);
}

TEST_F(KeywordGridCommands, ASlashInADeletedRowSplitsIntoRowsThatAreNotDeleted)
{
    Put({QStringLiteral("Fish,x")});
    // Marked before the edit, so that the split starts from a row already struck. The first
    // alternative stays in that row and keeps its mark; the second gets a fresh row.
    grid.MarkRowDeleted(1);
    Edit(1, FirstTerm + 1, QStringLiteral("a/b"));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Fish,a"), QStringLiteral("Fish,b")}));
    EXPECT_TRUE(grid.IsRowDeleted(1));
    EXPECT_FALSE(grid.IsRowDeleted(2));
}

TEST_F(KeywordGridCommands, InsertTextPutsTheAlternativesOnTheClipboardAndAsksForTheEditor)
{
    Put({QStringLiteral("Fish,x")});
    QStringList asked;
    // The grid opens no editor itself: it sends the text out with this signal, and whoever shows
    // the grid has to open one. The test just records what is asked.
    QObject::connect(&grid, &KeywordGrid::EditorTextRequested, [&](const QString &text) { asked << text; });
    const struct {
        const char *item;
        const char *text;
    } cases[] = {{"InsertTextPrep", "Raw/Boiled/Microwaved/Steamed/Roasted/Baked/Fried/Grilled"},
                 {"InsertTextHomemadeTCR", "Homemade/Packaged/Takeaway-Restaurant-Cafe"}};
    for (const auto &c : cases) {
        asked.clear();
        ASSERT_TRUE(grid.RunMenuCommand(QString::fromUtf8(c.item)));
        // Comparing the whole list also proves that the signal came exactly once for the item.
        EXPECT_EQ(asked, QStringList({QString::fromUtf8(c.text)}));
        EXPECT_EQ(grid.ClipboardText(), QString::fromUtf8(c.text));
    }
}

TEST_F(KeywordGridCommands, TheContextMenuItemsInTheirOrder)
{
    QStringList shown;
    // An item without a name is a separator and shows as "-". For the others an empty parent means
    // the top level, hence the leading "|", and an item of the submenu starts with the submenu's
    // name.
    for (const KeywordMenuItem &item : KeywordGrid::MenuItems())
        shown << (item.name.isEmpty() ? QStringLiteral("-")
                                      : QStringList{item.parent, item.name, item.caption, item.shortcut}.join(
                                            QLatin1Char('|')));
    const QStringList expected = {
        QStringLiteral("|EditCopyAndNew|Copy Row|Ctrl+C"),
        QStringLiteral("|EditPaste|Paste|Ctrl+V"),
        QStringLiteral("|EditDelete|Delete|Del"),
        QStringLiteral("|EditDeleteRows|Delete Row|F8"),
        QStringLiteral("|EditUndeleteRow|Undelete Row|F9"),
        QStringLiteral("|EditInsert|Insert Cells|Ctrl+Ins"),
        QStringLiteral("|EditInsertRow|Insert Row|Shift+Ins"),
        QStringLiteral("|InsertTextmenu|Insert Text|"),
        QStringLiteral("InsertTextmenu|InsertTextPrep|Raw~Boiled~etc|"),
        QStringLiteral("InsertTextmenu|InsertTextHomemadeTCR|Homemade~Packaged~TRC|"),
        QStringLiteral("|EditClearCells|Clear Cells|"),
        QStringLiteral("|EditDeleteDKFoods|Delete DK Foods|F11"),
        QStringLiteral("-"),
        QStringLiteral("|EditSwapLeft|Swap Left|Ctrl+L"),
        QStringLiteral("|EditSwapRight|Swap Right|Ctrl+R"),
        QStringLiteral("-"),
        QStringLiteral("|EditUndo|Undo|Ctrl+Z"),
        QStringLiteral("|EditRedo|Redo|Ctrl+Y"),
        QStringLiteral("-"),
        QStringLiteral("|Print|Print|Ctrl+P"),
        QStringLiteral("|EditSort|Sort|F12"),
        QStringLiteral("|EditSave|Save|Ctrl+S"),
    };
    EXPECT_EQ(shown, expected);
    // Every item but the submenu and Print (which the control prints) has its action here.
    for (const KeywordMenuItem &item : KeywordGrid::MenuItems())
        if (!item.name.isEmpty() && item.name != QLatin1String("InsertTextmenu") && item.name != QLatin1String("Print")) {
            // The items run one after another on the same grid. True says that the name is
            // handled, not that the command found anything to do.
            EXPECT_TRUE(grid.RunMenuCommand(item.name)) << item.name.toStdString();
        }
    // False tells the caller that it has to deal with the item itself.
    EXPECT_FALSE(grid.RunMenuCommand(QStringLiteral("Print")));
}

} // namespace
} // namespace KeywordTest
