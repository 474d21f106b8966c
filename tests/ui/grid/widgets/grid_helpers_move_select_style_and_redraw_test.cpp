// The helpers every grid shares: the shown-column searches and cell moves over
// hidden and zero-width columns, the single-cell test, the bound checks of a
// range selection, the standard look in each colour scheme, redraw written only
// when it changes, and the 16-bit conversion.
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/DrawFunctions.h"

#include "common/CxError.h"
#include "tests/common/CommonTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace GridHelpersMoveSelectStyleAndRedrawTest {

namespace {

namespace FA = vsFlexArrayFunctions;

// The tests here run the shared helpers on grids that are never shown, and most read the outcome
// back from the model, since the moves and selections leave their result there rather than return
// it. Shape first gives a grid its rows, its six columns and their visibility; a test then sets a
// starting state, calls the helper and compares. In the table-driven grid tests each case builds
// its own grid, so no cursor, colour or width carries over. Where a helper is expected to report
// an error, the report catcher is created before the call.
enum class Move { NextCell, PrevCell, NextRow };

// Hidden and zero-width columns are kept apart because the two directions treat them differently.
// Moving next passes over both: with 3 hidden and 4 without width, column 2 leads to 5. Moving
// back passes over zero width only, so from column 3 a hidden column 2 that still has a width is
// accepted.
struct MoveCase {
    const char *what;
    int32_t rows;
    std::set<int32_t> hidden;    // hidden with a width
    std::set<int32_t> zeroWidth; // shown, no width
    Move move;
    int32_t fromRow, fromCol, toRow, toCol;
};

// A grid of the given rows and six columns 1000 twips wide (column 0 the row headers).
void Shape(GridView &grid, int32_t rows, const std::set<int32_t> &hidden, const std::set<int32_t> &zeroWidth)
{
    GridModel &m = *grid.Model();
    m.SetCols(6);
    m.SetRows(rows);
    for (int32_t c = 0; c < 6; ++c) {
        // Both settings are written for each column, even when they are the plain ones, so a
        // second Shape on the same grid wipes out what the first one hid or narrowed.
        m.SetColWidth(c, zeroWidth.count(c) ? 0 : 1000);
        m.SetColHidden(c, hidden.count(c) > 0);
    }
}

TEST(GridHelpers, CellMovesOverHiddenAndZeroWidthColumns)
{
    const std::set<int32_t> none;
    // Column 0 is left out, so the row headers stay shown with their width even when no other
    // column does. NextCell then still goes down a row and lands on column 0, while PrevCell stays
    // where it was.
    const std::set<int32_t> all{1, 2, 3, 4, 5};
    const std::vector<MoveCase> cases{
        {"next from the caption row goes to row 1, same column", 5, none, none, Move::NextCell, 0, 3, 1, 3},
        {"previous from the caption row goes to row 1, same column", 5, none, none, Move::PrevCell, 0, 3, 1, 3},
        {"a grid of the caption row only stays", 1, none, none, Move::NextCell, 0, 2, 0, 2},
        {"next within the row", 5, none, none, Move::NextCell, 2, 2, 2, 3},
        {"next skips a hidden and a zero-width column", 5, {3}, {4}, Move::NextCell, 2, 2, 2, 5},
        {"next at the row's end wraps to the next row", 5, none, none, Move::NextCell, 2, 5, 3, 1},
        {"next after the last shown column wraps", 5, {4, 5}, none, Move::NextCell, 2, 3, 3, 1},
        {"wrapping lands on the first shown column", 5, {1}, none, Move::NextCell, 2, 5, 3, 2},
        {"the last cell of the last row wraps within the row", 5, none, none, Move::NextCell, 4, 5, 4, 1},
        {"no shown column at all gives column 0", 5, all, none, Move::NextCell, 2, 3, 3, 0},
        {"previous within the row", 5, none, none, Move::PrevCell, 2, 3, 2, 2},
        {"previous takes a hidden column that has a width", 5, {2}, none, Move::PrevCell, 2, 3, 2, 2},
        {"previous skips a zero-width column", 5, none, {2}, Move::PrevCell, 2, 3, 2, 1},
        {"previous at the row's start wraps to the row above", 5, none, none, Move::PrevCell, 3, 1, 2, 5},
        {"previous on row 1 wraps within row 1", 5, none, none, Move::PrevCell, 1, 1, 1, 5},
        {"previous with no column of any width stays", 5, none, all, Move::PrevCell, 2, 3, 2, 3},
        {"next row moves down", 5, none, none, Move::NextRow, 2, 3, 3, 3},
        {"next row on the last row stays", 5, none, none, Move::NextRow, 4, 3, 4, 3},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.what);
        GridView grid;
        Shape(grid, c.rows, c.hidden, c.zeroWidth);
        GridModel &m = *grid.Model();
        // The cursor is set after shaping, so the start cell lies within the rows and columns the
        // case asks for. Five rows are numbered 0 to 4, which makes row 4 the last one in the
        // wrapping cases.
        m.SetRow(c.fromRow);
        m.SetCol(c.fromCol);
        switch (c.move) {
        case Move::NextCell:
            FA::MoveNextCell(grid);
            break;
        case Move::PrevCell:
            FA::MovePrevCell(grid);
            break;
        case Move::NextRow:
            FA::MoveNextRow(grid);
            break;
        }
        EXPECT_EQ(m.Row(), c.toRow);
        EXPECT_EQ(m.Col(), c.toCol);
    }
}

TEST(GridHelpers, ColumnSearchesNeverGiveTheRowHeaders)
{
    GridView grid;
    Shape(grid, 5, {}, {1, 2, 3, 4, 5});
    EXPECT_EQ(FA::NextVisibleCol(grid, -1), 0) << "column 0 is the only one with a width";
    EXPECT_EQ(FA::FirstVisibleCol(grid), 0);

    // Column 0 is now shown and 1000 twips wide, yet the search from -1 gives 2. The 0 returned
    // above and after column 5 therefore means that nothing was found, not that column 0 matched.
    Shape(grid, 5, {1}, {});
    EXPECT_EQ(FA::NextVisibleCol(grid, -1), 2);
    EXPECT_EQ(FA::NextVisibleCol(grid, 0), 2);
    EXPECT_EQ(FA::NextVisibleCol(grid, 5), 0) << "none after the last";
    EXPECT_EQ(FA::PrevVisibleCol(grid, 2), 1) << "hidden, but it has a width";
    EXPECT_EQ(FA::PrevVisibleCol(grid, 1), 0);

    FA::SetColAndShow(grid, 1);
    EXPECT_EQ(grid.Model()->Col(), 2) << "the first shown column at or after 1";
    FA::SetColAndShow(grid, 4);
    EXPECT_EQ(grid.Model()->Col(), 4);
}

TEST(GridHelpers, MovingDownScrollsTheNewRowIntoView)
{
    GridView grid;
    // A view 200 pixels high cannot hold 200 rows, so row 151 can only be visible if the move
    // itself scrolls.
    grid.resize(400, 200);
    Shape(grid, 200, {}, {});
    GridModel &m = *grid.Model();
    m.SetRow(150);
    m.SetCol(2);
    FA::MoveNextRow(grid);
    EXPECT_EQ(m.Row(), 151);
    EXPECT_TRUE(grid.RowIsVisible(151));
}

TEST(GridHelpers, ASingleCellIsTheCursorCellAlone)
{
    GridView grid;
    Shape(grid, 5, {}, {});
    GridModel &m = *grid.Model();
    // The row bounds agree here and only the columns differ, so a test of the rows alone would
    // wrongly pass this as a single cell.
    m.Select(2, 1, 2, 3);
    EXPECT_FALSE(FA::IsSingleCellSelected(grid)) << "one row across three columns";
    m.Select(2, 2, 2, 2);
    EXPECT_TRUE(FA::IsSingleCellSelected(grid));
}

TEST(GridHelpers, EachBoundOfARangeSelectionReportsItsTag)
{
    // Each case breaks exactly one bound. With five rows and six columns the valid ranges are 0 to
    // 4 and 0 to 5, so 5 and 6 are the first values outside. The tags run row1, row2, col1, col2,
    // first for the lower bounds and then for the upper ones.
    struct Case {
        int32_t row1, col1, row2, col2;
        const char *tag;
    };
    const Case cases[] = {
        {-1, 1, 2, 2, "A-FA8723827231"}, {1, 1, -1, 2, "A-FA8723827232"}, {1, -1, 2, 2, "A-FA8723827233"},
        {1, 1, 2, -1, "A-FA8723827234"}, {5, 1, 2, 2, "A-FA8723827235"}, {1, 1, 5, 2, "A-FA8723827236"},
        {1, 6, 2, 2, "A-FA8723827237"},  {1, 1, 2, 6, "A-FA8723827238"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        GridView grid;
        Shape(grid, 5, {}, {});
        GridModel &m = *grid.Model();
        // A known selection is made first, so that a refused call which had already moved part of
        // it would show.
        m.Select(3, 3, 3, 3);
        CommonTest::ExpectReports reports;
        FA::SelectRange(grid, c.row1, int16_t(c.col1), c.row2, int16_t(c.col2));
        ASSERT_EQ(reports.Signatures().size(), 1) << reports.Signatures().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(reports.Has(QString::fromLatin1(c.tag)));
        EXPECT_EQ(m.Row(), 3) << "nothing is selected outside the grid";
        EXPECT_EQ(m.ColSel(), 3);
    }

    GridView grid;
    Shape(grid, 5, {}, {});
    // A range may run backwards: the first corner becomes the cursor and the second the far end,
    // without being sorted. Row 4 and column 5 are also the highest values accepted.
    FA::SelectRange(grid, 4, 5, 1, 2);
    const GridModel &m = *grid.Model();
    EXPECT_EQ(m.Row(), 4);
    EXPECT_EQ(m.Col(), 5);
    EXPECT_EQ(m.RowSel(), 1);
    EXPECT_EQ(m.ColSel(), 2);
}

TEST(GridHelpers, TheStandardLookInEachScheme)
{
    // A colour that no scheme sets. Finding it again afterwards proves that the scheme left that
    // property alone.
    const QColor sentinel(1, 2, 3);
    const QColor unchanged = sentinel;
    struct Case {
        uint32_t scheme;
        QColor alternate;
        int16_t lines, linesFixed;
        QColor fixed;
    };
    const Case cases[] = {
        {0, unchanged, 1, 2, QColor(240, 240, 250)},
        {1, QColor(247, 247, 255), 1, 2, unchanged},
        {2, unchanged, 1, 2, unchanged},
        {3, QColor(247, 247, 255), 8, 4, unchanged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scheme);
        GridView grid;
        Shape(grid, 5, {}, {});
        grid.SetBackColorAlternate(sentinel);
        grid.SetBackColorFixed(sentinel);
        grid.SetGridLinesFixed(4);
        // Width 3, appearance 1 and border 1 differ from the expected 1, 0 and 0, so those checks
        // pass only if the style writes them.
        grid.SetGridLineWidth(3);
        grid.SetAppearance(1);
        grid.SetBorderStyle(1);
        // Even schemes ask for the row headers and odd ones do not, so both values of the flag are
        // covered. The width of 255 is expected either way, even on a hidden column 0.
        FA::ApplyStandardStyle(grid, c.scheme, c.scheme % 2 == 0);
        EXPECT_EQ(grid.Model()->ColHidden(0), c.scheme % 2 != 0);
        EXPECT_EQ(grid.Model()->ColWidth(0), 255);
        EXPECT_EQ(grid.Appearance(), 0);
        EXPECT_EQ(grid.BorderStyle(), 0);
        EXPECT_EQ(grid.BackColorBkg(), QColor(245, 245, 245));
        EXPECT_EQ(grid.BackColorAlternate(), c.alternate);
        EXPECT_EQ(grid.GridLines(), c.lines);
        EXPECT_EQ(grid.GridLineWidth(), 1);
        EXPECT_EQ(grid.GridLinesFixed(), c.linesFixed);
        EXPECT_EQ(grid.BackColorFixed(), c.fixed);
    }
    EXPECT_EQ(DrawFunctions::GreyColour(245), QColor(245, 245, 245));
    EXPECT_EQ(GridColourScheme::Current(), 0u) << "every grid of the program gets scheme 0";
}

TEST(GridHelpers, AnUnknownSchemeIsFatalAfterTheFirstSteps)
{
    GridView grid;
    Shape(grid, 5, {}, {});
    // The schemes in the table above give 1 or 8, so a remaining 4 shows that none of them was
    // applied.
    grid.SetGridLines(4);
    grid.SetAppearance(1);
    CommonTest::ExpectReports reports;
    // The -1 wraps to the largest 32-bit value, far beyond schemes 0 to 3. The steps common to all
    // schemes come before the scheme is looked at, so they have already taken effect when the
    // error is reported.
    FA::ApplyStandardStyle(grid, uint32_t(-1), false);
    EXPECT_TRUE(reports.Has(QStringLiteral("F-FIA989812898")));
    EXPECT_TRUE(grid.Model()->ColHidden(0));
    EXPECT_EQ(grid.Appearance(), 0);
    EXPECT_EQ(grid.BackColorBkg(), QColor(245, 245, 245));
    EXPECT_EQ(grid.GridLines(), 4) << "no scheme setting is applied";
}

TEST(GridHelpers, RedrawIsWrittenOnlyWhenItChanges)
{
    GridView grid;
    Shape(grid, 5, {}, {});
    GridModel &m = *grid.Model();
    QSignalSpy repaints(&m, &GridModel::RepaintRequested);

    // The model knows more states than the helper's true and false. Direct drawing reads as on,
    // yet switching on still writes the buffered state, so the helper cannot decide by GetRedraw
    // alone.
    m.SetRedraw(GridCodes::RedrawDirect);
    EXPECT_TRUE(FA::GetRedraw(grid));
    FA::SetRedraw(grid, true);
    EXPECT_EQ(m.Redraw(), GridCodes::RedrawBuffered) << "direct drawing becomes buffered";

    FA::SetRedraw(grid, false);
    EXPECT_EQ(m.Redraw(), GridCodes::RedrawOff);
    EXPECT_FALSE(FA::GetRedraw(grid));
    m.SetTextMatrix(1, 1, QStringLiteral("changed while off"));
    FA::SetRedraw(grid, false);
    // The spy has counted since the start, so this zero also covers the step from direct to
    // buffered drawing, the text changed while off and the repeated switching off.
    EXPECT_EQ(repaints.count(), 0);
    FA::SetRedraw(grid, true);
    EXPECT_EQ(repaints.count(), 1) << "switched on once";
    FA::SetRedraw(grid, true);
    EXPECT_EQ(repaints.count(), 1) << "already on: nothing written, nothing repainted";
    EXPECT_TRUE(FA::GetRedraw(grid));
}

TEST(GridHelpers, ToIntegerKeepsSixteenBitsOrOverflows)
{
    EXPECT_EQ(FA::ToInteger(32767), 32767);
    EXPECT_EQ(FA::ToInteger(-32768), -32768);
    // These are the nearest values beyond each end of the range, one past 32767 and one below
    // -32768.
    for (int32_t outside : {32768, -32769}) {
        try {
            FA::ToInteger(outside);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << outside << " did not overflow";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::Overflow);
        }
    }
}

} // namespace

} // namespace GridHelpersMoveSelectStyleAndRedrawTest
