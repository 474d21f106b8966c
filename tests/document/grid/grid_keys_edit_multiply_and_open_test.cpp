// The grid's keys as the user types them: printable characters open the in-cell
// editor, "*" and "/" scale the selected quantities, "y" and "+" mark a
// frequency, and the control-level shortcuts run the edit commands unless the
// editor has the key.
#include "FoodGridKeysSupport.h"

#include "common/diagnostics/DebugMod.h"

#include <QSignalSpy>

namespace FoodGridTest {
namespace {

// The three rows differ in their food key: Apple has none, Bread has the data-source key "1001:1"
// and Cheese has the document key "57". The tests on opening and on Enter depend on this.
class GridKeys : public FoodItemsView {
protected:
    void SetUp() override
    {
        FoodItemsView::SetUp();
        WriteRows(*grid, {{"Apple", "1"}, {"Bread", "2 slices", "1001:1"}, {"Cheese", "30 g", "57"}});
        // The probe takes the grid by reference, so it is made only after the base SetUp has run.
        probe = std::make_unique<GridKeyProbe>(*grid);
    }
    std::unique_ptr<GridKeyProbe> probe;
};

TEST_F(GridKeys, PrintableCharactersOpenTheEditorWithThemselves)
{
    for (const QChar ch : {QChar('a'), QChar('-'), QChar('7'), QChar(u'é')}) {
        probe->Place(2, Column::Food);
        // A result of 0 means that the key was consumed; any other value lets it go on to the
        // grid.
        EXPECT_EQ(probe->KeyPress(ch), 0) << "consumed";
        EXPECT_EQ(probe->editing->Calls, QStringList{QStringLiteral("BeginCellEdit \"%1\", False").arg(ch)});
    }
    // "y" has its special meaning only in the frequency column; here it opens the editor like any
    // other letter.
    probe->Place(2, Column::Quantity);
    EXPECT_EQ(probe->KeyPress(QChar('y')), 0);
    EXPECT_EQ(probe->editing->Calls, QStringList{"BeginCellEdit \"y\", False"}) << "y outside the frequency";
}

TEST_F(GridKeys, EnterAndTabNeverReachTheGridAsCharacters)
{
    probe->Place(2, Column::Food);
    EXPECT_EQ(probe->KeyPress(QChar(13)), 0);
    EXPECT_EQ(probe->KeyPress(QChar(9)), 0);
    EXPECT_EQ(probe->KeyPress(QChar(27)), 27) << "other control characters are left alone";
    EXPECT_TRUE(probe->editing->Calls.isEmpty());
}

TEST_F(GridKeys, StarAndSlashScaleTheQuantitiesOnlyWhereTheyAreSelected)
{
    // What counts is whether the selected columns include Quantity, in whichever direction the
    // selection was made. Note back to Description includes it; Freq to Note and Description to
    // Food do not. The heading row 0 is never scaled, and "/" differs from "*" only in the True it
    // passes.
    const struct {
        int32_t row, col, rowSel, colSel;
        QChar key;
        QString call; // empty: nothing happens
    } cases[] = {
        {2, Column::Note, 3, Column::Description, '*', "MultiplyQuantities 2, False"},
        {2, Column::Description, 3, Column::Note, '/', "MultiplyQuantities 2, True"},
        {2, Column::Quantity, 2, Column::Quantity, '*', "MultiplyQuantities 2, False"},
        {2, Column::Freq, 3, Column::Note, '*', ""},
        {2, Column::Description, 2, Column::Food, '/', ""},
        {0, Column::Quantity, 0, Column::Quantity, '*', ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " to " << c.colSel << " " << c.key.toLatin1());
        probe->Place(c.row, c.col, c.rowSel, c.colSel);
        const int left = probe->KeyPress(c.key);
        if (c.call.isEmpty()) {
            EXPECT_TRUE(probe->editing->Calls.isEmpty()) << probe->editing->Calls.join("; ").toStdString();
            EXPECT_NE(left, 0);
        } else {
            EXPECT_EQ(probe->editing->Calls, QStringList{c.call});
            EXPECT_EQ(left, 0);
        }
    }
}

TEST_F(GridKeys, YInTheFrequencyColumnMarksItYesWithOrWithoutShift)
{
    for (const QChar ch : {QChar('y'), QChar('Y')}) {
        // Emptied in each round, so that the second letter has to write "Yes" itself and cannot
        // pass on the first one's result.
        grid->Model().SetTextMatrix(3, Column::Freq, QString());
        grid->SetDirty(false);
        QSignalSpy down(grid.get(), &FooditemsArrayCore::SimulatedDownKey);
        probe->Place(3, Column::Freq);
        EXPECT_NE(probe->KeyPress(ch), 0) << "not consumed";
        EXPECT_EQ(grid->Model().TextMatrix(3, Column::Freq), "Yes");
        EXPECT_TRUE(grid->Dirty()) << "the marked frequency is stored with the document";
        EXPECT_TRUE(probe->editing->Calls.isEmpty());
        // This is where "y" differs from "+", which marks the same cell but also asks for a move
        // down.
        EXPECT_EQ(down.count(), 0);
    }
}

TEST_F(GridKeys, PlusMarksYesAndMovesDown)
{
    QSignalSpy down(grid.get(), &FooditemsArrayCore::SimulatedDownKey);
    probe->Place(1, Column::Freq);
    EXPECT_NE(probe->KeyPress(QChar('+')), 0);
    EXPECT_EQ(grid->Model().TextMatrix(1, Column::Freq), "Yes");
    EXPECT_EQ(down.count(), 1);
}

TEST_F(GridKeys, F4OpensOnlyADocumentOfTheDatabase)
{
    QSignalSpy open(grid.get(), &FooditemsArrayCore::RequestOpenDocument);
    // F4 is consumed on all three rows, but only row 3 leads to a request. The row that opens is
    // tried first, so a further signal from row 2 or 1 would raise the count.
    for (const int32_t row : {3, 2, 1}) {
        probe->Place(row, Column::Food);
        EXPECT_EQ(probe->KeyDown(115), 0) << "row " << row;
    }
    // Asserted rather than expected, because the lines below read the first signal and need it to
    // exist.
    ASSERT_EQ(open.count(), 1) << "a data-source food or a row without a key opens nothing";
    EXPECT_EQ(open.at(0).at(0).toString(), "57");
    EXPECT_FALSE(open.at(0).at(1).toBool()) << "in the same window";
}

TEST_F(GridKeys, CtrlDeleteOnOneCellSavesDeleteAndRemovesItsRow)
{
    probe->Place(2, Column::Food);
    // The second argument is a sum of modifier bits: 1 for Shift, 2 for Ctrl and 4 for Alt, so 3
    // is Ctrl+Shift.
    EXPECT_EQ(probe->KeyDown(46, 2), 0);
    EXPECT_EQ(probe->undo->steps, QStringList{"Delete 2,12"});
    // The row is removed directly, with its own undo step, and not by way of EditDelete.
    EXPECT_TRUE(probe->editing->Calls.isEmpty());
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Food), "Cheese") << "the rows below move up";
}

TEST_F(GridKeys, DeleteOnARangeOrWithoutCtrlClearsTheSelection)
{
    // The selections start at row 2 in Food. Ctrl on a two-row range, no Ctrl on a single cell and
    // no Ctrl on a range all lead to EditDelete, so only Ctrl with a single cell removes a row.
    const struct {
        int32_t rowSel, colSel;
        int shift;
    } cases[] = {{3, Column::Quantity, 2}, {2, Column::Food, 0}, {3, Column::Food, 0}};
    for (const auto &c : cases) {
        probe->Place(2, Column::Food, c.rowSel, c.colSel);
        EXPECT_EQ(probe->KeyDown(46, c.shift), 0);
        EXPECT_EQ(probe->editing->Calls, QStringList{"EditDelete"});
    }
    // For a clear, the key handler only passes the command on: it saves no step and changes no
    // text itself.
    EXPECT_TRUE(probe->undo->steps.isEmpty());
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Food), "Bread");
}

TEST_F(GridKeys, ControlShortcutsRunTheEditCommandsUnlessTheEditorIsShown)
{
    const struct {
        int key;
        QString command;
    } cases[] = {{'Z', "EditUndo"}, {'Y', "EditRedo"}, {'I', "EditInsert"},
                 {'X', "EditCut"},  {'C', "EditCopy"}, {'V', "EditPaste"}};
    for (const auto &c : cases) {
        probe->Place(2, Column::Food);
        // Set back in each round, since the second half of the round before left the editor shown.
        probe->editing->editing = false;
        EXPECT_EQ(probe->KeyDown(c.key, 2), 0);
        EXPECT_EQ(probe->editing->Calls, QStringList{c.command});

        // Cleared by hand because the second press follows without a new Place, and the first
        // command would still be in the list.
        probe->editing->Calls.clear();
        probe->editing->editing = true;
        EXPECT_EQ(probe->KeyDown(c.key, 2), c.key) << "left to the editor's text box";
        EXPECT_TRUE(probe->editing->Calls.isEmpty()) << c.command.toStdString();
    }
}

TEST_F(GridKeys, TheOtherKeysDoWhatTheirTablesSay)
{
    const struct {
        int key, shift;
        bool consumed;
        QStringList calls;
    } cases[] = {
        {45, 1, true, {"EditPaste"}},                        // Shift+Insert
        {46, 1, true, {"EditCut"}},                          // Shift+Delete
        {122, 0, true, {"PromptButtonAction 0"}},            // F11
        {123, 0, true, {"PromptButtonAction 1"}},            // F12
        {122, 4, false, {}},                                 // Alt+F11
        {120, 0, false, {"GotoNextWarning"}},                // F9
        {113, 0, true, {"BeginCellEdit \"Bread\", False"}},  // F2: the trimmed text
        {8, 0, true, {"BeginCellEdit \"\", False"}},         // Backspace
        {32, 0, true, {"BeginCellEdit \"\", False"}},        // Space
        {117, 3, false, {}},                                 // Ctrl+Shift+F6, nothing to set
        {27, 0, false, {}},                                  // Esc hides the prompt
        {37, 0, false, {}},                                  // Left
        {34, 0, false, {}},                                  // Page Down
    };
    // The spaces around the name show that F2 opens the editor with the trimmed text.
    grid->Model().SetTextMatrix(2, Column::Food, "  Bread ");
    for (const auto &c : cases) {
        probe->Place(2, Column::Food);
        const int left = probe->KeyDown(c.key, c.shift);
        // Consumed and acted on are separate matters: F9 runs its command and is still passed on,
        // which is why both are checked.
        EXPECT_EQ(left == 0, c.consumed) << c.key << " shift " << c.shift;
        EXPECT_EQ(probe->editing->Calls, c.calls) << c.key << " shift " << c.shift;
    }
}

TEST_F(GridKeys, EnterMovesOnAndOpensTheFoodOfANamedRowWithoutKey)
{
    // The move comes first and the editor opens after it, with empty text. Row 8 lies below the
    // three written rows, so it has no name and gets only the move.
    const struct {
        int32_t row;
        QStringList calls;
    } cases[] = {
        {1, {"MoveToNextEntryCell", "BeginCellEdit \"\", False"}}, // a name, no key
        {2, {"MoveToNextEntryCell"}},                              // keyed
        {8, {"MoveToNextEntryCell"}},                              // empty row
    };
    for (const auto &c : cases) {
        probe->Place(c.row, Column::Food);
        EXPECT_NE(probe->KeyDown(13), 0) << "Enter goes on to the grid";
        EXPECT_EQ(probe->editing->Calls, c.calls) << "row " << c.row;
    }
}

TEST_F(GridKeys, CtrlShiftF10ShowsTheHiddenColumnsOnlyToTheDeveloper)
{
    probe->Place(2, Column::Food);
    // Hidden first, so that the refused key press has something to leave hidden and the accepted
    // one something to show.
    for (const int32_t col : {Column::ErrorCol, Column::FoodKey, Column::CompoundFlag})
        grid->SetColumnVisible(col, false, 0);

    EXPECT_EQ(probe->KeyDown(121, 3), 121) << "not in developer mode";
    EXPECT_TRUE(grid->Model().ColHidden(Column::FoodKey));

    // The flag is shared by the whole program, so its value is kept here and put back at the end,
    // or later tests would run in developer mode.
    const bool wasDeveloper = DebugMod::DeveloperMode;
    DebugMod::DeveloperMode = true;
    EXPECT_EQ(probe->KeyDown(121, 3), 0);
    // Each column comes back with its own width, as hiding it had left none to return to.
    const std::pair<int32_t, int32_t> shown[] = {{Column::ErrorCol, 250}, {Column::FoodKey, 750}, {Column::CompoundFlag, 750}};
    for (const auto &[col, width] : shown) {
        EXPECT_FALSE(grid->Model().ColHidden(col)) << col;
        EXPECT_EQ(grid->Model().ColWidth(col), width) << col;
    }
    EXPECT_EQ(grid->Model().TextMatrix(0, Column::ErrorCol), "(S)");
    EXPECT_EQ(grid->Model().TextMatrix(0, Column::FoodKey), "(ID)");
    EXPECT_EQ(grid->Model().TextMatrix(0, Column::CompoundFlag), "(X)");

    // The same key works as a toggle: a second press hides the columns again and sets their widths
    // to 0.
    EXPECT_EQ(probe->KeyDown(121, 3), 0);
    for (const auto &[col, width] : shown) {
        EXPECT_TRUE(grid->Model().ColHidden(col)) << col;
        EXPECT_EQ(grid->Model().ColWidth(col), 0) << col;
    }
    // The checks since the flag was set are EXPECTs, which do not leave the test when they fail,
    // so this line is still reached.
    DebugMod::DeveloperMode = wasDeveloper;
}

} // namespace
} // namespace FoodGridTest
