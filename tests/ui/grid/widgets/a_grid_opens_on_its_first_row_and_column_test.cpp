// A grid too large for its window opens scrolled to its start: the first row
// and column after the fixed ones, the very first where it has none fixed, so
// that a grid without fixed columns (a tree's labels) shows its first column.
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace AGridOpensOnItsFirstRowAndColumnTest {

TEST(AGridThatScrolls, OpensOnItsFirstScrollableRowAndColumn)
{
    const struct {
        int32_t fixedRows;
        int32_t fixedCols;
    } cases[] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.fixedRows) + " fixed rows, " + std::to_string(c.fixedCols) + " fixed columns");
        // Placed and filled in its window before the window shows, as a tool
        // window fills its tree: until then the grid has a child's first size.
        QWidget window;
        window.resize(300, 200);
        auto *shown = new GridView(&window);
        shown->setGeometry(window.rect());
        GridView &grid = *shown;
        GridModel &m = *grid.Model();
        m.Clear();
        m.SetFixedCols(c.fixedCols);
        m.SetCols(c.fixedCols + 2);
        m.SetRows(c.fixedRows + 1);
        m.SetFixedRows(c.fixedRows);
        vsFlexArrayFunctions::SetRedraw(grid, false);
        m.SetRows(c.fixedRows + 30);
        for (int32_t r = 0; r < m.Rows(); ++r)
            for (int32_t col = 0; col < m.Cols(); ++col)
                m.SetTextMatrix(r, col, QStringLiteral("r%1c%2").arg(r).arg(col));
        for (int32_t col = 0; col < m.Cols(); ++col)
            m.SetColWidth(col, col == c.fixedCols ? 5760 : 720); // the first scrollable wider than the window
        vsFlexArrayFunctions::SetRedraw(grid, true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(grid.TopRow(), c.fixedRows);
        EXPECT_EQ(grid.LeftCol(), c.fixedCols);
        const QRect first = grid.CellRectPixels(c.fixedRows, c.fixedCols);
        EXPECT_TRUE(grid.viewport()->rect().contains(first.topLeft())) << "the first cell is on show";
    }
}

} // namespace AGridOpensOnItsFirstRowAndColumnTest
