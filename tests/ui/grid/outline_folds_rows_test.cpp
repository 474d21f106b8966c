#include "GridFixture.h"

#include "common/CxError.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Rows 1-10 as a tree: 1 (level 0, node) heads 2-7; 2 (level 1, node) heads 3-5;
// 6 (level 1, node) heads 7; 8 (level 0, node) heads 9 and 10. A row that is no
// node belongs to the node above it whatever level it carries, as 5 (level 1)
// and 10 (level 0) show.
void buildTree(GridModel &grid)
{
    GridFixture::Fill(grid, 11, 3);
    const int32_t levels[] = {0, 0, 1, 2, 2, 1, 1, 2, 0, 1, 0};
    for (int32_t r = 1; r < 11; ++r)
        grid.SetRowOutlineLevel(r, levels[r]);
    for (int32_t node : {1, 2, 6, 8})
        grid.SetIsSubtotal(node, true);
}

QString shownRows(const GridModel &grid)
{
    QStringList shown;
    for (int32_t r = 1; r < grid.Rows(); ++r)
        if (grid.IsRowShown(r))
            shown << QString::number(r);
    return shown.join(QLatin1Char(' '));
}

} // namespace

TEST(GridModelOutline, CollapsingANodeHidesItsRowsUpToTheNextNodeOfTheSameOrALowerLevel)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, int16_t>> states;
        const char *shown;
    };
    const Case cases[] = {
        {"all expanded", {}, "1 2 3 4 5 6 7 8 9 10"},
        {"an inner node", {{2, GridCodes::OutlineCollapsed}}, "1 2 6 7 8 9 10"},
        {"the outer node hides inner nodes too", {{1, GridCodes::OutlineCollapsed}}, "1 8 9 10"},
        {"an inner node under a collapsed one stays hidden when expanded",
         {{2, GridCodes::OutlineCollapsed}, {1, GridCodes::OutlineCollapsed}, {2, GridCodes::OutlineExpanded}},
         "1 8 9 10"},
        {"subtotals show the nodes and hide the detail rows", {{1, GridCodes::OutlineSubtotals}}, "1 2 6 8 9 10"},
        {"the last node hides its detail rows of any level", {{8, GridCodes::OutlineCollapsed}},
         "1 2 3 4 5 6 7 8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        buildTree(grid);
        for (const auto &[row, state] : c.states)
            grid.SetIsCollapsed(row, state);
        EXPECT_EQ(shownRows(grid), c.shown);
    }
}

TEST(GridModelOutline, CollapseEventsMayCancelAndTheViewIsToldToLayOutAgain)
{
    GridModel grid;
    buildTree(grid);
    QSignalSpy layouts(&grid, &QAbstractItemModel::layoutChanged);
    bool cancel = true;
    std::vector<std::pair<int32_t, int16_t>> before, after;
    QObject::connect(&grid, &GridModel::BeforeCollapse, [&](int32_t row, int16_t state, bool &c) {
        before.emplace_back(row, state);
        c = cancel;
    });
    QObject::connect(&grid, &GridModel::AfterCollapse,
                     [&](int32_t row, int16_t state) { after.emplace_back(row, state); });

    grid.SetIsCollapsed(2, GridCodes::OutlineCollapsed);
    EXPECT_EQ(grid.IsCollapsed(2), GridCodes::OutlineExpanded);
    EXPECT_TRUE(grid.IsRowShown(3));
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(layouts.count(), 0);

    cancel = false;
    grid.SetIsCollapsed(2, GridCodes::OutlineCollapsed);
    EXPECT_EQ(grid.IsCollapsed(2), GridCodes::OutlineCollapsed);
    EXPECT_FALSE(grid.IsRowShown(3));
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(after, (std::vector<std::pair<int32_t, int16_t>>{{2, GridCodes::OutlineCollapsed}}));
    EXPECT_EQ(layouts.count(), 1);

    // The state it has already raises nothing.
    grid.SetIsCollapsed(2, GridCodes::OutlineCollapsed);
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(layouts.count(), 1);

    // A node's changed level that puts it under a collapsed node changes what is
    // shown, so the view lays out again; a detail row's level changes nothing
    // shown and does not make it.
    grid.SetRowOutlineLevel(6, 2);
    EXPECT_FALSE(grid.IsRowShown(6));
    EXPECT_FALSE(grid.IsRowShown(7));
    EXPECT_EQ(layouts.count(), 2);
    grid.SetRowOutlineLevel(9, 3);
    EXPECT_EQ(layouts.count(), 2);

    try {
        grid.SetIsCollapsed(2, 7);
        FAIL() << "an unknown state was taken";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
}

TEST(GridModelOutline, RowsHiddenByTheUserAndByAFoldAreTwoThings)
{
    GridModel grid;
    buildTree(grid);
    grid.SetRowHidden(4, true);
    grid.SetIsCollapsed(2, GridCodes::OutlineCollapsed);
    grid.SetIsCollapsed(2, GridCodes::OutlineExpanded);
    EXPECT_TRUE(grid.IsRowShown(3));
    EXPECT_FALSE(grid.IsRowShown(4));
    EXPECT_TRUE(grid.RowHidden(4));
    EXPECT_FALSE(grid.RowHidden(3));
    // A row inserted under a collapsed node is folded with the others.
    grid.SetIsCollapsed(2, GridCodes::OutlineCollapsed);
    grid.InsertRow(3);
    grid.SetRowOutlineLevel(3, 2);
    EXPECT_FALSE(grid.IsRowShown(3));
    EXPECT_FALSE(grid.RowHidden(3));
}

TEST(GridModelOutline, AViewHearingOfANewRowCountReadsTheFoldOfTheRowsItHasNow)
{
    struct Case {
        const char *name;
        bool nodeStays; // row 1 still heads the rows below it when they are added
        const char *heard;
    };
    const Case cases[] = {
        {"rows added under a collapsed node are heard of as folded", true, "1"},
        {"rows added after the node went are heard of as shown", false, "1 2 3 4 5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 a collapsed node folding rows 2-5; the grid then shrinks to rows 0
        // and 1 and is read, so its earlier fold of six rows is the stale one.
        GridModel grid;
        GridFixture::Fill(grid, 6, 2);
        grid.SetIsSubtotal(1, true);
        grid.SetIsCollapsed(1, GridCodes::OutlineCollapsed);
        ASSERT_FALSE(grid.IsRowShown(3));
        grid.SetRows(2);
        if (!c.nodeStays)
            grid.SetIsSubtotal(1, false);
        ASSERT_TRUE(grid.IsRowShown(1));

        QStringList heard;
        QObject::connect(&grid, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
            for (int r = 1; r <= last; ++r)
                if (grid.IsRowShown(r))
                    heard << QString::number(r);
            EXPECT_EQ(first, 2);
        });
        grid.SetRows(6);
        EXPECT_EQ(heard.join(QLatin1Char(' ')).toStdString(), c.heard);
    }
}
