#include "GridFixture.h"

#include "common/CxError.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(GridModelRedraw, RedrawOffCollectsChangesAndRepaintsOnceWhenItIsSwitchedOn)
{
    GridModel grid;
    GridFixture::Fill(grid, 20, 5);
    QSignalSpy repaints(&grid, &GridModel::RepaintRequested);
    QSignalSpy cellRepaints(&grid, &QAbstractItemModel::dataChanged);

    grid.SetRedraw(GridCodes::RedrawOff);
    for (int32_t r = 1; r < 20; ++r)
        grid.SetTextMatrix(r, 1, QStringLiteral("changed"));
    grid.SetCellBackColor(3, 3, Qt::blue);
    grid.SetBlockText(1, 2, 4, 4, QStringLiteral("x\ty"));
    grid.Clear(GridCodes::ClearSelection, GridCodes::ClearText);
    EXPECT_EQ(cellRepaints.count(), 0);
    EXPECT_EQ(repaints.count(), 0);

    grid.SetRedraw(GridCodes::RedrawBuffered);
    EXPECT_EQ(repaints.count(), 1);
    EXPECT_EQ(grid.Redraw(), GridCodes::RedrawBuffered);

    // Setting the mode the grid has already, or going from one painting mode to
    // the other, repaints nothing.
    grid.SetRedraw(GridCodes::RedrawBuffered);
    grid.SetRedraw(GridCodes::RedrawDirect);
    grid.SetRedraw(GridCodes::RedrawBuffered);
    EXPECT_EQ(repaints.count(), 1);

    // With redraw on, a change repaints its cells at once.
    grid.SetTextMatrix(2, 2, QStringLiteral("now"));
    EXPECT_EQ(cellRepaints.count(), 1);

    EXPECT_THROW(grid.SetRedraw(3), CxError);
    EXPECT_EQ(grid.Redraw(), GridCodes::RedrawBuffered);
}

TEST(GridModelColumns, AHiddenColumnKeepsItsWidth)
{
    GridModel grid;
    GridFixture::Fill(grid, 3, 4);
    grid.SetColWidth(2, 1440);
    grid.SetColHidden(2, true);
    EXPECT_EQ(grid.ColWidth(2), 1440);
    EXPECT_FALSE(grid.IsColVisible(2));
    grid.SetColHidden(2, false);
    EXPECT_EQ(grid.ColWidth(2), 1440);
    EXPECT_TRUE(grid.IsColVisible(2));
    // A width of 0 hides a column without the hidden flag.
    grid.SetColWidth(3, 0);
    EXPECT_FALSE(grid.IsColVisible(3));
    EXPECT_FALSE(grid.ColHidden(3));
}
