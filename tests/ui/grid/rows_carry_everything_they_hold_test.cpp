/*
 * Checks that what a row holds moves with it when rows above it are inserted or removed, and that
 * the cursor follows. One helper puts a value of many kinds on row 3, and two others test a row
 * either for that full set or for none of it. The first test therefore calls them again after each
 * step, with the row number the dressed or plain row should have by then. Signal spies and
 * handlers are attached after the grid is filled, so they count just the steps under test.
 */
#include "GridFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Gives row 3 of a filled grid one of everything a row can hold.
void dressRow3(GridModel &grid)
{
    grid.SetRowData(3, Variant(QStringLiteral("owner of row 3")));
    grid.SetRowHeight(3, 600);
    grid.SetRowHidden(3, true);
    grid.SetRowOutlineLevel(3, 2);
    grid.SetIsSubtotal(3, true);
    grid.SetIsCollapsed(3, GridCodes::OutlineCollapsed);
    grid.SetCellData(3, 1, Variant(int32_t(31)));
    grid.SetCellBackColor(3, 2, Qt::yellow);
    grid.SetCellFontBold(3, 2, true);
    grid.SetCellChecked(3, 1, GridCodes::Checked);
    grid.SetIsRowSelected(3, true);
}

// The text "r3c1" comes from the fill, the rest from dressRow3. The row is a parameter because the
// dressed row is expected at 4 after an insert above it and at 3 again after the removal.
void expectRow3At(const GridModel &grid, int32_t row)
{
    EXPECT_EQ(grid.TextMatrix(row, 1), "r3c1");
    EXPECT_EQ(grid.RowData(row).ToString(), "owner of row 3");
    EXPECT_EQ(grid.RowHeight(row), 600);
    EXPECT_TRUE(grid.RowHidden(row));
    EXPECT_EQ(grid.RowOutlineLevel(row), 2);
    EXPECT_TRUE(grid.IsSubtotal(row));
    EXPECT_EQ(grid.IsCollapsed(row), GridCodes::OutlineCollapsed);
    EXPECT_EQ(grid.CellData(row, 1).ToInt32(), 31);
    EXPECT_EQ(grid.CellBackColor(row, 2), QColor(Qt::yellow));
    EXPECT_TRUE(grid.CellFontBold(row, 2));
    EXPECT_EQ(grid.CellChecked(row, 1), GridCodes::Checked);
    EXPECT_TRUE(grid.IsRowSelected(row));
}

// Leaves texts unchecked, since it serves new rows as well as an old row that was never dressed.
void expectPlainRow(const GridModel &grid, int32_t row)
{
    EXPECT_TRUE(grid.RowData(row).IsEmpty());
    EXPECT_EQ(grid.RowHeight(row), GridCodes::DefaultRowHeight);
    EXPECT_FALSE(grid.RowHidden(row));
    EXPECT_EQ(grid.RowOutlineLevel(row), 0);
    EXPECT_FALSE(grid.IsSubtotal(row));
    EXPECT_EQ(grid.IsCollapsed(row), GridCodes::OutlineExpanded);
    EXPECT_TRUE(grid.CellData(row, 1).IsEmpty());
    EXPECT_FALSE(grid.CellBackColor(row, 2).isValid());
    EXPECT_FALSE(grid.IsRowSelected(row));
}

} // namespace

TEST(GridModelRows, InsertAndRemoveCarryEverythingWithTheRowAndTellOwnersOnce)
{
    GridModel grid;
    GridFixture::Fill(grid, 8, 4);
    dressRow3(grid);
    QSignalSpy inserted(&grid, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&grid, &QAbstractItemModel::rowsRemoved);

    // The tabs split the text into cells from column 0 on. Three texts for four columns leave
    // column 3 empty, and the dressed row moves from 3 to 4.
    grid.AddItem(QStringLiteral("new\tx\ty"), 2);
    // An assertion that stops the test, because inserted[0] below needs a recorded signal. Its
    // arguments are parent, first and last row.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.TextMatrix(2, 0), "new");
    EXPECT_EQ(grid.TextMatrix(2, 2), "y");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    expectPlainRow(grid, 2);
    expectRow3At(grid, 4);

    grid.RemoveItem(2);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    expectRow3At(grid, 3);

    // Removing the row takes all of it: the row that moves up is plain.
    grid.RemoveRow(3);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(grid.TextMatrix(3, 1), "r4c1");
    expectPlainRow(grid, 3);

    grid.InsertRow(3);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(grid.TextMatrix(3, 1), "");
    expectPlainRow(grid, 3);
    EXPECT_EQ(grid.TextMatrix(4, 1), "r4c1");
}

TEST(GridModelRows, AnOwnerHearingOfAnInsertedRowReadsItsTexts)
{
    GridModel grid;
    GridFixture::Fill(grid, 3, 3);
    // Filled by the handler while AddItem is still running, so "b" proves the cells are written
    // before the signal goes out.
    QString heard;
    QObject::connect(&grid, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &, int first, int) { heard = grid.TextMatrix(first, 1); });
    grid.AddItem(QStringLiteral("a\tb\tc"));
    EXPECT_EQ(heard, "b");
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 2), "c");
}

TEST(GridModelRows, TheCursorAndTheSelectionsEndStayOnTheirRows)
{
    struct Case {
        const char *name;
        bool insert;
        int32_t at;
        int32_t row, rowSel;         // before
        int32_t rowAfter, rowSelAfter;
    };
    // Rows from the insert position on move down by one: an insert at 4 leaves 3 alone and turns 5
    // into 6. Removing row 7 of 8 leaves 6 as the last row, so the cursor ends there.
    const Case cases[] = {
        {"insert above both", true, 1, 3, 5, 4, 6},
        {"insert between", true, 4, 3, 5, 3, 6},
        {"insert between, selection upwards", true, 4, 5, 3, 6, 3},
        {"insert below both", true, 7, 3, 5, 3, 5},
        {"remove above both", false, 1, 3, 5, 2, 4},
        {"remove between, selection upwards", false, 4, 5, 3, 4, 3},
        {"remove the cursor's row: the next row takes its place", false, 3, 3, 3, 3, 3},
        {"remove the last row with the cursor on it", false, 7, 7, 7, 6, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        GridFixture::Fill(grid, 8, 3);
        grid.Select(c.row, 1, c.rowSel, 2);
        int cursorEvents = 0;
        // Connected after Select, so that the selection made for the set-up is not counted. A new
        // row number for the same cursor must raise no event.
        QObject::connect(&grid, &GridModel::RowColChange, [&] { ++cursorEvents; });
        if (c.insert)
            grid.InsertRow(c.at);
        else
            grid.RemoveRow(c.at);
        EXPECT_EQ(grid.Row(), c.rowAfter);
        EXPECT_EQ(grid.RowSel(), c.rowSelAfter);
        EXPECT_EQ(cursorEvents, 0);
    }
}
