/*
 * Checks that a rectangular block of grid cells can be read and written as a single value, either
 * a clip string, a two-dimensional array or the clip of the current selection. Each grid is first
 * filled by GridFixture::Fill, whose texts name their own cell, so a cell that was not written is
 * recognised by its text alone. The block tests write through one form, then read back the block,
 * and several also read the cells beside it. The remaining tests cover corners outside the grid,
 * which must raise an error, and Clear, which is told both a region and a kind of content.
 */
#include "GridFixture.h"

#include "common/CxError.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using GridFixture::CellName;

namespace {

// The 3 by 4 block from row 2, column 1, its texts given by code.
constexpr int32_t Top = 2, Left = 1, Bottom = 4, Right = 4;

// Builds the expected clip for the 3 by 4 block: tabs between cells, a carriage return between
// rows and none after the last. With the prefix "x" the first row is x0.0, x0.1, x0.2, x0.3,
// numbered from the block's corner and not the grid's.
QString blockClip(const QString &prefix)
{
    QStringList lines;
    for (int32_t r = 0; r < 3; ++r) {
        QStringList cells;
        for (int32_t c = 0; c < 4; ++c)
            cells << QStringLiteral("%1%2.%3").arg(prefix).arg(r).arg(c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

} // namespace

TEST(GridModelBlocks, AThreeByFourBlockRoundTripsAsAClipString)
{
    GridModel grid;
    GridFixture::Fill(grid, 8, 6);
    const QString clip = blockClip(QStringLiteral("x"));
    grid.SetBlockText(Top, Left, Bottom, Right, clip);
    EXPECT_EQ(grid.BlockText(Top, Left, Bottom, Right), clip);
    // Corners in any order name the same block.
    EXPECT_EQ(grid.BlockText(Bottom, Right, Top, Left), clip);
    // Grid cell (3, 3) is row 1, column 2 counted from the block's corner (2, 1), hence "x1.2".
    EXPECT_EQ(grid.TextMatrix(Top + 1, Left + 2), "x1.2");
    // Cells around the block are untouched.
    EXPECT_EQ(grid.TextMatrix(Top - 1, Left), CellName(Top - 1, Left));
    EXPECT_EQ(grid.TextMatrix(Top, Right + 1), CellName(Top, Right + 1));
    EXPECT_EQ(grid.TextMatrix(Bottom + 1, Left), CellName(Bottom + 1, Left));
}

TEST(GridModelBlocks, AThreeByFourBlockRoundTripsAsATwoDimensionalArray)
{
    GridModel grid;
    GridFixture::Fill(grid, 8, 6);
    const VariantArray read = grid.BlockArray(Top, Left, Bottom, Right);
    ASSERT_EQ(read.Dimensions(), 2);
    // Bounds are asked by dimension, counted from 1: rows first, then columns. Indexes start at 0
    // whatever the block's place in the grid, so the upper bounds are 4 - 2 = 2 and 4 - 1 = 3.
    EXPECT_EQ(read.LBound(1), 0);
    EXPECT_EQ(read.UBound(1), 2);
    EXPECT_EQ(read.LBound(2), 0);
    EXPECT_EQ(read.UBound(2), 3);
    EXPECT_EQ(read.ElementType(), VarType::String);
    EXPECT_EQ(read.At({2, 3}).ToString(), CellName(Bottom, Right));

    VariantArray written(VarType::Variant, {{0, 3}, {0, 4}});
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 4; ++c)
            written.Set({r, c}, QStringLiteral("y%1.%2").arg(r).arg(c));
    // A number and a Null are mixed in because cells give back text: 42 is read as "42" and Null
    // as an empty string, seen in the clip below as two tabs in a row.
    written.Set({1, 1}, Variant(int32_t(42)));
    written.Set({1, 2}, Variant::Null());
    grid.SetBlockArray(Top, Left, Bottom, Right, written);
    const VariantArray back = grid.BlockArray(Top, Left, Bottom, Right);
    EXPECT_EQ(back.At({0, 0}).ToString(), "y0.0");
    EXPECT_EQ(back.At({1, 1}).ToString(), "42");
    EXPECT_EQ(back.At({1, 2}).ToString(), "");
    EXPECT_EQ(back.At({2, 3}).ToString(), "y2.3");
    EXPECT_EQ(grid.BlockText(Top, Left, Bottom, Right),
              QStringLiteral("y0.0\ty0.1\ty0.2\ty0.3\ry1.0\t42\t\ty1.3\ry2.0\ty2.1\ty2.2\ty2.3"));
}

TEST(GridModelBlocks, AssigningFewerCellsLeavesTheOthersAndStopsAtTheEdges)
{
    struct Case {
        const char *name;
        QString clip;
        QStringList expected; // the block's rows afterwards
    };
    // A clip changes only the cells it names. "a\tb\rc" sets (2, 1), (2, 2) and (3, 1), and the
    // block's other nine cells keep their texts. An empty cell between tabs is still named, so it
    // overwrites.
    const Case cases[] = {
        {"shorter rows and fewer rows", QStringLiteral("a\tb\rc"),
         {"a\tb\tr2c3\tr2c4", "c\tr3c2\tr3c3\tr3c4", "r4c1\tr4c2\tr4c3\tr4c4"}},
        {"longer rows and more rows stop at the block's edges", QStringLiteral("a\tb\tc\td\te\r1\r2\r3\r4"),
         {"a\tb\tc\td", "1\tr3c2\tr3c3\tr3c4", "2\tr4c2\tr4c3\tr4c4"}},
        {"CR LF and LF end rows; a final terminator starts no row", QStringLiteral("a\r\nb\nc\r\n"),
         {"a\tr2c2\tr2c3\tr2c4", "b\tr3c2\tr3c3\tr3c4", "c\tr4c2\tr4c3\tr4c4"}},
        {"empty cells are assigned", QStringLiteral("\t\tx"),
         {"\t\tx\tr2c4", "r3c1\tr3c2\tr3c3\tr3c4", "r4c1\tr4c2\tr4c3\tr4c4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        GridFixture::Fill(grid, 8, 6);
        grid.SetBlockText(Top, Left, Bottom, Right, c.clip);
        EXPECT_EQ(grid.BlockText(Top, Left, Bottom, Right), c.expected.join(QLatin1Char('\r')));
        // In the case with too much text, the row "3" would land in (5, 1) and the cell "e" in (2,
        // 5) if writing ran past the block; these two checks catch that.
        EXPECT_EQ(grid.TextMatrix(Bottom + 1, Left), CellName(Bottom + 1, Left));
        EXPECT_EQ(grid.TextMatrix(Top, Right + 1), CellName(Top, Right + 1));
    }
}

TEST(GridModelBlocks, TheClipIsTheSelectionsBlockAndTellsOfEveryChangedCell)
{
    GridModel grid;
    GridFixture::Fill(grid, 6, 5);
    grid.Select(3, 3, 2, 1); // cursor at the bottom right, block rows 2-3, columns 1-3
    EXPECT_EQ(grid.Clip(), QStringLiteral("r2c1\tr2c2\tr2c3\rr3c1\tr3c2\tr3c3"));

    QVector<QPair<int32_t, int32_t>> changed;
    QObject::connect(&grid, &GridModel::CellChanged,
                     [&](int32_t row, int32_t col) { changed << qMakePair(row, col); });
    // The first cell and the one in the next row are given the text they already hold, so only (2,
    // 2) is reported. Cell (2, 3) is selected but absent from the clip and stays as it was.
    grid.SetClip(QStringLiteral("r2c1\tnew\rr3c1"));
    EXPECT_EQ(changed, (QVector<QPair<int32_t, int32_t>>{{2, 2}}));
    EXPECT_EQ(grid.TextMatrix(2, 2), "new");
    EXPECT_EQ(grid.TextMatrix(2, 3), "r2c3");
}

TEST(GridModelBlocks, ABlockOutsideTheGridRaisesInvalidIndex)
{
    GridModel grid;
    GridFixture::Fill(grid, 4, 4);
    // Turns the outcome into a number: the error's own, or 0 when nothing was thrown, so a call
    // that wrongly succeeds fails the comparison with 381.
    auto errorOf = [](auto call) {
        try {
            call();
        } catch (const CxError &e) {
            return e.Number();
        }
        return 0;
    };
    // With four rows and four columns the last index is 3, so row 4 and column 4 are each one past
    // the end, while -1 lies before the start.
    EXPECT_EQ(errorOf([&] { grid.BlockText(0, 0, 4, 1); }), 381);
    EXPECT_EQ(errorOf([&] { grid.SetBlockText(-1, 0, 1, 1, QStringLiteral("a")); }), 381);
    EXPECT_EQ(errorOf([&] { grid.BlockArray(0, 0, 1, 4); }), 381);
    EXPECT_EQ(grid.TextMatrix(0, 0), "r0c0");
}

TEST(GridModelBlocks, ClearEmptiesWhatItIsToldWhereItIsTold)
{
    struct Case {
        const char *name;
        int16_t where;
        int16_t what;
        bool fixedTextKept;    // cell (0, 1)
        bool scrollTextKept;   // cell (1, 1), outside the selection
        bool selectedTextKept; // cell (2, 2)
        bool looksKept;        // of cell (2, 2)
        bool dataKept;         // of cell (2, 2)
    };
    // Region and content are varied separately: clearing text must leave data and looks alone, and
    // the reverse. Clearing the scrollable cells spares the fixed row 0, where (0, 1) lies.
    const Case cases[] = {
        {"everything everywhere", GridCodes::ClearEverywhere, GridCodes::ClearEverything, false, false, false, false, false},
        {"text of the scrollable cells", GridCodes::ClearScrollable, GridCodes::ClearText, true, false, false, true, true},
        {"text of the selection", GridCodes::ClearSelection, GridCodes::ClearText, true, true, false, true, true},
        {"data of the selection", GridCodes::ClearSelection, GridCodes::ClearData, true, true, true, true, false},
        {"looks of the selection", GridCodes::ClearSelection, GridCodes::ClearFormatting, true, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        GridFixture::Fill(grid, 5, 4);
        grid.SetCellData(2, 2, Variant(QStringLiteral("kept")));
        grid.SetCellBackColor(2, 2, Qt::red);
        grid.SetCellFontBold(2, 2, true);
        grid.SetRowData(2, Variant(int32_t(7)));
        // The selection covers rows 2-3 and columns 2-3, so (2, 2) lies inside it, while (1, 1)
        // can scroll but lies outside.
        grid.Select(2, 2, 3, 3);
        grid.Clear(c.where, c.what);
        // Comparing each result with a flag catches both faults, content that should have gone and
        // content that should have stayed.
        EXPECT_EQ(grid.TextMatrix(0, 1) == "r0c1", c.fixedTextKept);
        EXPECT_EQ(grid.TextMatrix(1, 1) == "r1c1", c.scrollTextKept);
        EXPECT_EQ(grid.TextMatrix(2, 2) == "r2c2", c.selectedTextKept);
        EXPECT_EQ(grid.CellBackColor(2, 2) == QColor(Qt::red), c.looksKept);
        EXPECT_EQ(grid.CellFontBold(2, 2), c.looksKept);
        EXPECT_EQ(grid.CellData(2, 2) == Variant(QStringLiteral("kept")), c.dataKept);
        // Row data is the row's, not a cell's.
        EXPECT_EQ(grid.RowData(2).ToInt32(), 7);
    }
}
