// The shared grid helpers. They read and write the grid's own members only: row
// and column counts, cursor and selection, column widths and hidden flags, the
// redraw mode and the look.
#include "ui/grid/widgets/FlexArrayFunctions.h"

#include "ui/grid/widgets/GridView.h"
#include "ui/support/DrawFunctions.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"

namespace vsFlexArrayFunctions {

namespace {

constexpr int32_t RowHeaderWidth = 255;
const QColor AlternateRows(247, 247, 255);
const QColor HeaderCells(240, 240, 250);

// A view has a model from its constructor on, since SetGridModel falls back to the view's own
// model when given null, so the pointer is dereferenced untested.
GridModel &model(GridView &grid)
{
    return *grid.Model();
}

// The last column before col, not below 1, with a width; 0 for none.
int16_t prevColumnWithWidth(GridModel &m, int32_t col)
{
    // With col 1 or 0 the loop never runs and the answer is 0.
    for (int32_t c = col - 1; c > 0; --c)
        if (m.ColWidth(c) != 0)
            return int16_t(c);
    return 0;
}

} // namespace

int16_t NextVisibleCol(GridView &grid, int16_t col)
{
    GridModel &m = model(grid);
    // The counter is 32-bit, so col + 1 cannot overflow at 32767. Both -1 and 0 start the search
    // at column 1.
    for (int32_t c = col < 0 ? 1 : col + 1; c < m.Cols(); ++c) {
        if (c > 0 && m.ColWidth(c) != 0 && !m.ColHidden(c)) {
            // This scrolls to the cell that is current during the search, before a caller moves
            // the cursor; SetColAndShow therefore calls ShowCurrentCell again after SetCol.
            ShowCurrentCell(grid);
            return int16_t(c);
        }
    }
    return 0;
}

int16_t PrevVisibleCol(GridView &grid, int16_t col)
{
    const int16_t found = prevColumnWithWidth(model(grid), col);
    if (found > 0)
        ShowCurrentCell(grid);
    return found;
}

int16_t FirstVisibleCol(GridView &grid)
{
    return NextVisibleCol(grid, 0);
}

void MoveNextCell(GridView &grid)
{
    GridModel &m = model(grid);
    // From row 0 only the row changes and the column stays; a grid with no row below it is left
    // alone.
    if (m.Row() == 0) {
        if (m.Rows() > 1)
            m.SetRow(1);
        return;
    }
    const int16_t next = NextVisibleCol(grid, ToInteger(m.Col()));
    // Zero can safely mean "none found", because the search never returns column 0.
    if (next > 0) {
        m.SetCol(next);
        return;
    }
    m.SetCol(FirstVisibleCol(grid));
    if (m.Row() < m.Rows() - 1)
        m.SetRow(m.Row() + 1);
}

void MovePrevCell(GridView &grid)
{
    GridModel &m = model(grid);
    if (m.Row() == 0) {
        if (m.Rows() > 1)
            m.SetRow(1);
        return;
    }
    const int16_t prev = PrevVisibleCol(grid, ToInteger(m.Col()));
    if (prev > 0) {
        m.SetCol(prev);
        return;
    }
    // Passing the column count starts the search one past the end: with 5 columns it tries 4, 3,
    // 2, 1.
    const int16_t last = PrevVisibleCol(grid, ToInteger(m.Cols()));
    if (last == 0)
        return;
    m.SetCol(last);
    // Row 0 is never entered from here: on row 1 the cursor goes to the last column found and
    // stays on that row.
    if (m.Row() > 1)
        m.SetRow(m.Row() - 1);
}

void MoveNextRow(GridView &grid)
{
    GridModel &m = model(grid);
    if (m.Row() < m.Rows() - 1) {
        m.SetRow(m.Row() + 1);
        ShowCurrentCell(grid);
    }
}

void ShowCurrentCell(GridView &grid)
{
    GridModel &m = model(grid);
    grid.ShowCell(m.Row(), m.Col());
}

void SetColAndShow(GridView &grid, int16_t col)
{
    // Subtracting 1 makes the search include col itself: for 3 it looks after column 2, so column
    // 3 is tried first.
    model(grid).SetCol(NextVisibleCol(grid, int16_t(col - 1)));
    ShowCurrentCell(grid);
}

bool IsSingleCellSelected(GridView &grid)
{
    GridModel &m = model(grid);
    return m.Col() == m.ColSel() && m.Row() == m.RowSel();
}

void SelectRange(GridView &grid, int32_t row1, int16_t col1, int32_t row2, int16_t col2)
{
    GridModel &m = model(grid);
    // Order matters: each test is paired by index with the tag in the array below.
    const bool inside[] = {row1 >= 0,        row2 >= 0,        col1 >= 0,        col2 >= 0,
                           row1 < m.Rows(), row2 < m.Rows(), col1 < m.Cols(), col2 < m.Cols()};
    static const char *const tags[] = {"FA8723827231", "FA8723827232", "FA8723827233", "FA8723827234",
                                       "FA8723827235", "FA8723827236", "FA8723827237", "FA8723827238"};
    bool allInside = true;
    // The loop does not stop at the first failure, so every corner test reaches ReportAssert under
    // its own tag.
    for (int i = 0; i < 8; ++i) {
        WER::ReportAssert(inside[i], QString::fromLatin1(tags[i]));
        allInside = allInside && inside[i];
    }
    // A corner outside the grid selects nothing rather than fail in the grid.
    if (allInside)
        m.Select(row1, col1, row2, col2);
}

void ApplyStandardStyle(GridView &grid, uint32_t colourScheme, bool showColumn0)
{
    GridModel &m = model(grid);
    if (m.Cols() > 0) {
        m.SetColHidden(0, !showColumn0);
        m.SetColWidth(0, RowHeaderWidth);
    }
    grid.SetAppearance(0);
    grid.SetBorderStyle(0);
    grid.SetBackColorBkg(DrawFunctions::GreyColour(245));

    // A case writes only the properties it names; the fixed back colour, for one, is set by scheme
    // 0 alone. An unknown scheme is reported after the settings above have already been applied.
    switch (colourScheme) {
    case 0:
        grid.SetGridLines(1);
        grid.SetGridLineWidth(1);
        grid.SetGridLinesFixed(2);
        grid.SetBackColorFixed(HeaderCells);
        break;
    case 1:
        grid.SetBackColorAlternate(AlternateRows);
        grid.SetGridLines(1);
        grid.SetGridLineWidth(1);
        grid.SetGridLinesFixed(2);
        break;
    case 2:
        grid.SetGridLines(1);
        grid.SetGridLineWidth(1);
        grid.SetGridLinesFixed(2);
        break;
    case 3:
        grid.SetBackColorAlternate(AlternateRows);
        grid.SetGridLines(8);
        grid.SetGridLineWidth(1);
        break;
    default:
        WER::ReportFatal(QStringLiteral("FIA989812898"));
        break;
    }
}

void SetRedraw(GridView &grid, bool on)
{
    GridModel &m = model(grid);
    const int16_t wanted = on ? GridCodes::RedrawBuffered : GridCodes::RedrawOff;
    if (m.Redraw() != wanted)
        m.SetRedraw(wanted);
}

bool GetRedraw(GridView &grid)
{
    // Any mode but RedrawOff counts as on, so saving this answer and handing it back to SetRedraw
    // restores on as RedrawBuffered.
    return model(grid).Redraw() != GridCodes::RedrawOff;
}

int16_t ToInteger(int32_t value)
{
    // Tested before the cast, which would otherwise change the value silently: 32767 passes, 32768
    // raises.
    if (value < -32768 || value > 32767)
        throw CxError(CxErr::Overflow);
    return int16_t(value);
}

} // namespace vsFlexArrayFunctions
