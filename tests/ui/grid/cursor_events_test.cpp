/*
 * Checks how a grid reports cursor and selection changes and how a listener can veto them. Each
 * test fills a grid first and connects its listeners afterwards, so the counts cover just the
 * calls under test. The first two tests share a log that counts before and after events and
 * answers the before events with its cancel flags. The last test counts selection changes alone,
 * in the mode where rows are switched on and off one by one.
 */
#include "GridFixture.h"

#include <gtest/gtest.h>

namespace {

// Counts the cursor and selection events of a grid and cancels on request.
struct EventLog {
    // The connected lambdas keep this, so a log must stay where it was built and must outlive any
    // event the grid still raises.
    explicit EventLog(GridModel &grid)
    {
        QObject::connect(&grid, &GridModel::BeforeRowColChange,
                         [this](int32_t, int32_t, int32_t, int32_t, bool &cancel) {
                             ++beforeCursor;
                             cancel = cancelCursor;
                         });
        QObject::connect(&grid, &GridModel::BeforeSelChange, [this](int32_t, int32_t, int32_t, int32_t, bool &cancel) {
            ++beforeSelection;
            cancel = cancelSelection;
        });
        QObject::connect(&grid, &GridModel::RowColChange, [this] { ++cursorChanged; });
        QObject::connect(&grid, &GridModel::AfterRowColChange,
                         [this](int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol) {
                             ++afterCursor;
                             lastMove = {oldRow, oldCol, newRow, newCol};
                         });
        QObject::connect(&grid, &GridModel::SelChange, [this] { ++selectionChanged; });
    }
    bool cancelCursor = false;
    bool cancelSelection = false;
    int beforeCursor = 0, beforeSelection = 0, cursorChanged = 0, afterCursor = 0, selectionChanged = 0;
    std::vector<int32_t> lastMove;
};

} // namespace

TEST(GridModelCursor, ACursorSetByCodeRaisesTheCursorChangedEventOnce)
{
    GridModel grid;
    GridFixture::Fill(grid, 10, 5);
    EventLog log(grid);
    grid.SetRow(6);
    EXPECT_EQ(log.beforeCursor, 1);
    EXPECT_EQ(log.cursorChanged, 1);
    EXPECT_EQ(log.afterCursor, 1);
    // Old row and column, then new ones: the filled grid starts at (1, 1), and setting the row
    // keeps the column.
    EXPECT_EQ(log.lastMove, (std::vector<int32_t>{1, 1, 6, 1}));
    EXPECT_EQ(log.selectionChanged, 1);
    // Setting the row it is on already moves nothing.
    grid.SetRow(6);
    EXPECT_EQ(log.cursorChanged, 1);
}

TEST(GridModelCursor, ACancellingBeforeEventLeavesCursorAndSelectionWhereTheyWere)
{
    struct Case {
        const char *name;
        bool cancelCursor;
        bool cancelSelection;
    };
    const Case cases[] = {{"before the cursor moves", true, false}, {"before the selection changes", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        GridFixture::Fill(grid, 10, 5);
        grid.Select(2, 1, 4, 3);
        EventLog log(grid);
        log.cancelCursor = c.cancelCursor;
        log.cancelSelection = c.cancelSelection;
        // Select and SetRow would move the cursor, SetColSel just the end of the selection. With
        // the cursor vetoed, the first two do nothing and SetColSel(1) still goes through, so
        // ColSel falls from 3 to 1 with one SelChange. With the selection vetoed, none of the
        // three has an effect, not even on the cursor.
        grid.Select(7, 2, 8, 4);
        grid.SetRow(5);
        grid.SetColSel(1);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_EQ(grid.RowSel(), 4);
        EXPECT_EQ(grid.ColSel(), c.cancelSelection ? 3 : 1);
        EXPECT_EQ(log.cursorChanged, 0);
        EXPECT_EQ(log.afterCursor, 0);
        EXPECT_EQ(log.selectionChanged, c.cancelSelection ? 0 : 1);
        EXPECT_EQ(grid.Clip(), c.cancelSelection ? QStringLiteral("r2c1\tr2c2\tr2c3\rr3c1\tr3c2\tr3c3\rr4c1\tr4c2\tr4c3")
                                                 : QStringLiteral("r2c1\rr3c1\rr4c1"));
    }
}

TEST(GridModelCursor, ListBoxSelectionTogglesRowsOneByOne)
{
    GridModel grid;
    GridFixture::Fill(grid, 6, 3);
    grid.SetSelectionMode(3);
    int changes = 0;
    QObject::connect(&grid, &GridModel::SelChange, [&] { ++changes; });
    grid.SetIsRowSelected(2, true);
    grid.SetIsRowSelected(4, true);
    // Selecting a row twice is no change, so three calls give two events.
    grid.SetIsRowSelected(4, true);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(grid.IsSelected(2, 2));
    EXPECT_FALSE(grid.IsSelected(3, 1));
    EXPECT_TRUE(grid.IsSelected(4, 0));
    // The cursor's row is not selected by being current.
    EXPECT_FALSE(grid.IsSelected(1, 1));
    grid.SetIsRowSelected(2, false);
    EXPECT_FALSE(grid.IsSelected(2, 2));
    // A row outside the grid's six answers false and does not throw.
    EXPECT_FALSE(grid.IsSelected(99, 1));
}
