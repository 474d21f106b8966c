// What a move of the cursor does: the row's status on the info line (flagged
// error messages, the data source of a data-source food, else the row count),
// the container's status cleared, the cursor column's caption bold, a blank in
// an empty entry cell, and a move onto a hidden column carried on to a shown one.
#include "FoodGridKeysSupport.h"

#include "dbcontrol/DBCC.h"

namespace FoodGridTest {
namespace {

TEST_F(FoodItemsView, EveryErrorCodeHasItsMessage)
{
    // Four rows for the codes whose text depends on the row: a key without a name, nothing at all,
    // a name with a key, and a second key. Code 2 tells the first three apart, while the fixed
    // messages can use any row.
    WriteRows(*grid, {{"", "", "12:345"}, {}, {"Pear", "", "12:345"}, {"", "", "1:2"}});
    const struct {
        int32_t row;
        int16_t code;
        QString message;
    } cases[] = {
        {1, 0, ""},
        {4, 1, "Invalid food (1:2)"},
        {1, 2, "Food is missing (12:345)"},
        {2, 2, "Food is missing "},
        {3, 2, "Unable to find food (press F2 to edit)"},
        {1, 3, "Quantity is required"},
        {1, 4, "Measure is invalid"},
        {1, 5, "Invalid quantity"},
        {1, 6, "Invalid quantity"},
        {1, 7, "Invalid frequency"},
        {1, 8, "Invalid quantity"},
        {1, 9, "Invalid measure"},
        {1, 10, "Unknown conversion factor (to weight)"},
        {1, 11, "Unknown conversion factor (volume to weight)"},
        {1, 15, "No database connection"},
        {1, 17, "No ingredients or foods"},
        {1, 19, "Circular reference in nested recipe"},
        {1, 30, "Too many nested recipes or circular reference"},
        {1, 50, "WARNING: Food name has changed"},
        {1, 98, "Error in nested recipe"},
        {1, 42, "Error 42"},
        {1, 12, "Error 12"},
        {1, 96, "Error 96"},
    };
    // The code is passed in and never set on the row, so the text follows from the two arguments
    // and the row's cells. Codes without a message of their own, such as 42, 12 and 96, give
    // "Error" and the number.
    for (const auto &c : cases)
        EXPECT_EQ(grid->RowStatusMessage(c.row, c.code), c.message) << "code " << c.code;
}

// Row 1 has an error with a message, row 2 one without, row 3 is a clean compound row, and row 4
// has a key that names no data source.
class CursorMoves : public FoodItemsView {
protected:
    void SetUp() override
    {
        FoodItemsView::SetUp();
        WriteRows(*grid, {{"", "", "12:345"}, {"Pear", "1"}, {"Fig", "2", "", "", "", "", "", "", "TRUE"},
                          {"Nut", "1", "x:7"}});
        grid->SetRowErrorCode(1, 2);
        grid->SetRowErrorCode(2, 42);
        probe = std::make_unique<GridKeyProbe>(*grid);
        grid->SetGridRedraw(true);
        ASSERT_TRUE(grid->IsGridRedraw());
        // The cursor starts on row 5, under the four written rows, so that going to one of them is
        // a real move.
        probe->Place(5, Column::Food);
    }
    // Holds on to the grid of the base fixture. As a member of the derived class it is destroyed
    // before that grid.
    std::unique_ptr<GridKeyProbe> probe;
};

TEST_F(CursorMoves, AnErrorRowShowsItsMessageFlaggedAndClearsTheContainersStatus)
{
    grid->ShowRowCountInfo();
    // Taken from the grid instead of written out, so the test doesn't depend on the wording of the
    // row count.
    const QString rowCount = grid->InfoText();
    QStringList status;
    QObject::connect(grid.get(), &FooditemsArrayCore::StatusMsgChanged,
                     [&status](QString &message) { status << message; });
    const struct {
        int32_t row;
        QString text;
        bool flagged;
    } cases[] = {
        {1, "Food is missing (12:345)", true},
        {2, "Error 42", true},
        {3, rowCount, false}, // a clean row without a data-source key: the row count
        {4, "Source: ", false}, // a key of no data source, and no database to name one
    };
    for (const auto &c : cases) {
        grid->Model().SetRow(c.row);
        EXPECT_EQ(grid->InfoText(), c.text) << "row " << c.row;
        EXPECT_EQ(grid->InfoFlagged(), c.flagged) << "row " << c.row;
    }
    // Four moves, four empty messages, one for each row of the table.
    EXPECT_EQ(status, QStringList({"", "", "", ""})) << "the container's own status message is cleared";

    // Row 1 has an error, yet a selection over several columns shows no row status and sends no
    // fifth message.
    grid->Model().Select(1, Column::Food, 1, Column::Note);
    EXPECT_EQ(grid->InfoText(), rowCount) << "a range shows the row count only";
    EXPECT_EQ(status.size(), 4);
}

TEST_F(CursorMoves, TheCursorColumnsCaptionIsBoldAndAnEmptyEntryCellGetsABlank)
{
    // Start and end are the same cell, which counts as a move of the cursor and not as a range.
    grid->Model().Select(2, Column::Note, 2, Column::Note);
    for (int32_t col = 0; col < grid->Model().Cols(); ++col)
        EXPECT_EQ(grid->Model().CellFontBold(0, col), col == Column::Note) << col;
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Note), " ");
    // The move commits the open edit once, with True, where storing and DirtyAfterCommit pass
    // False.
    EXPECT_EQ(probe->editing->Calls, QStringList{"CommitCellEdit True"});

    grid->Model().Select(2, Column::Description, 2, Column::Description);
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Description), " ");
    grid->Model().Select(3, Column::Freq, 3, Column::Note);
    EXPECT_EQ(grid->Model().TextMatrix(3, Column::Freq), "") << "not in a range";
}

// Row 2 comes second to show that the check mark is taken away again and not just set.
TEST_F(CursorMoves, TheCompoundItemIsCheckedOnACompoundRow)
{
    grid->Model().SetRow(3);
    EXPECT_TRUE(grid->MenuItem("SetAsCompoundIngredForFoodLabel").checked);
    grid->Model().SetRow(2);
    EXPECT_FALSE(grid->MenuItem("SetAsCompoundIngredForFoodLabel").checked);
}

// Which column the cursor ends on is left open; it has to be a shown one. The correction is a
// second move made by the grid itself, and the suppress count must be 0 again after it.
TEST_F(CursorMoves, AMoveOntoAHiddenColumnLandsOnAShownOneWithoutASecondRun)
{
    grid->SetColumnVisible(Column::Quantity, false, -1);
    probe->editing->Calls.clear();
    grid->Model().Select(2, Column::Quantity, 2, Column::Quantity);
    EXPECT_TRUE(grid->Model().IsColVisible(grid->Model().Col())) << grid->Model().Col();
    EXPECT_NE(grid->Model().Col(), Column::Quantity);
    EXPECT_EQ(grid->ChangeSuppressCount, 0);
    EXPECT_TRUE(probe->editing->Calls.isEmpty()) << "the grid's own move runs nothing";
}

// Raises by hand the count the grid uses around its own moves. Row 1 has an error, so the info
// text would change if the move were handled.
TEST_F(CursorMoves, NothingRunsWhileTheGridMovesItsOwnCursor)
{
    const QString before = grid->InfoText();
    ++grid->ChangeSuppressCount;
    grid->Model().SetRow(1);
    --grid->ChangeSuppressCount;
    EXPECT_EQ(grid->InfoText(), before);
    EXPECT_TRUE(probe->editing->Calls.isEmpty());
}

// The same kind of row as key x:7 above, but with a database open, so the name of the source
// follows the prefix.
TEST_F(BoundFoodItemsView, ADataSourceRowShowsItsSourceName)
{
    WriteRows(*view, {{"Flour", "100 g", CalcTest::Flour}});
    GridKeyProbe probe(*view);
    view->SetGridRedraw(true);
    probe.Place(3, Column::Food);
    view->Model().SetRow(1);
    EXPECT_EQ(view->InfoText(), "Source: Garden foods");
    EXPECT_FALSE(view->InfoFlagged());
}

} // namespace
} // namespace FoodGridTest
