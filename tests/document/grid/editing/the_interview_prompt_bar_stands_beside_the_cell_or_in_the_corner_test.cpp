// The interview's prompt bar stands just right of and below the current cell,
// pulled back inside the grid's right edge; the way-back and sort prompts stand
// in the grid's lower right corner, or at the top when the cell is there; and
// neither goes below the pane under the grid. Sizes are twips.
#include "EditingFixture.h"

#include "document/grid/InterviewPrompts.h"

namespace FoodGridEditingTest {
namespace {

TEST(InterviewPromptPlacement, TheBarKeepsBesideTheCellOrInTheCornerInsideTheControl)
{
    // A grid at (100, 200) of 9000 by the control's 6000, the cell's bottom at
    // 200 + 1000 + 300 = 1500, the bar 3000 by 900 unless a case says otherwise.
    const auto geometry = [](int32_t columnLeft, int32_t columnWidth, int32_t cellTop, int32_t barWidth,
                             int32_t barHeight, int32_t controlHeight) {
        PromptGeometry g;
        g.gridLeft = 100;
        g.gridTop = 200;
        g.gridWidth = 9000;
        g.controlHeight = controlHeight;
        g.cellTop = cellTop;
        g.cellHeight = 300;
        g.columnLeft = columnLeft;
        g.columnWidth = columnWidth;
        g.barWidth = barWidth;
        g.barHeight = barHeight;
        return g;
    };
    const struct {
        const char *what;
        PromptPlacement placement;
        PromptGeometry geometry;
        QPoint at;
    } cases[] = {
        {"beside: right of the column, under the cell", PromptPlacement::BesideCell,
         geometry(2000, 1500, 1000, 3000, 900, 6000), QPoint(100 + 2000 + 1500 + 140, 1550)},
        {"beside: the right edge inside the limit", PromptPlacement::BesideCell,
         geometry(4000, 1460, 1000, 3000, 900, 6000), QPoint(5700, 1550)},
        {"beside: past the limit, pulled back to the grid width - 250", PromptPlacement::BesideCell,
         geometry(4000, 2000, 1000, 3000, 900, 6000), QPoint(100 + 9000 - 250 - 3000, 1550)},
        {"beside: a bar wider than the room", PromptPlacement::BesideCell, geometry(0, 900, 1000, 9500, 900, 6000),
         QPoint(100 + 9000 - 250 - 9500, 1550)},
        {"beside: a low cell, lifted above the pane", PromptPlacement::BesideCell,
         geometry(2000, 1500, 4800, 3000, 900, 6000), QPoint(3740, 6000 - 900 - 750)},
        {"beside: a control lower than the bar", PromptPlacement::BesideCell, geometry(2000, 1500, 0, 3000, 900, 1000),
         QPoint(3740, 0)},
        {"corner: width - bar - 350, height - bar - 750", PromptPlacement::Corner,
         geometry(2000, 1500, 1000, 3000, 900, 6000), QPoint(9000 - 3000 - 350, 6000 - 900 - 750)},
        {"corner: a cell just above the bar's top", PromptPlacement::Corner,
         geometry(2000, 1500, 3799, 3000, 900, 6000), QPoint(5650, 4350)},
        {"corner: a cell reaching the bar's top, the bar at 750", PromptPlacement::Corner,
         geometry(2000, 1500, 3800, 3000, 900, 6000), QPoint(5650, 750)},
        {"corner: a bar wider than the grid keeps to the left edge", PromptPlacement::Corner,
         geometry(2000, 1500, 1000, 9000, 900, 6000), QPoint(0, 4350)},
        {"corner: room for the fallback top", PromptPlacement::Corner, geometry(2000, 1500, 1000, 3000, 900, 3000),
         QPoint(5650, 750)},
        {"corner: one twip short of it, lifted", PromptPlacement::Corner,
         geometry(2000, 1500, 1000, 3000, 900, 2399), QPoint(5650, 749)},
        {"corner: a control lower than the bar and its margin", PromptPlacement::Corner,
         geometry(2000, 1500, 1000, 3000, 900, 1000), QPoint(5650, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InterviewPrompts::PromptPosition(c.placement, c.geometry), c.at) << c.what;
}

TEST(InterviewPromptPlacement, TheBarStandsBesideTheQuickListForTheColumnsBeforeIt)
{
    const struct {
        int32_t col;
        int32_t beside;
    } cases[] = {{0, 11}, {7, 11}, {8, 11}, {10, 11}, {11, 11}, {12, 12}, {13, 13}, {16, 16}};
    for (const auto &c : cases)
        EXPECT_EQ(InterviewPrompts::BesideColumn(c.col), c.beside) << c.col;
}

TEST(InterviewPromptPlacement, AStoredPassReadsAsTheNearestPassCodeAtOrBelowIt)
{
    const struct {
        int32_t stored;
        int32_t pass;
    } cases[] = {{0, 1},      {1, 1},       {2, 2},       {3, 2},         {600, 512},  {1023, 512},
                 {1024, 1024}, {4097, 4096}, {8192, 8192}, {16384, 16384}, {32767, 16384}};
    for (const auto &c : cases)
        EXPECT_EQ(InterviewPrompts::KnownPass(c.stored), c.pass) << c.stored;
}

// A screen whose cells and grid stand where the test says.
class PromptScreen : public FoodItemsGridScreen {
public:
    int32_t GridLeft() const override { return 120; }
    int32_t GridTop() const override { return 60; }
    int32_t GridWidth() const override { return 12000; }
    int32_t ControlHeight() const override { return 7000; }
    QRect CellRect(int32_t row, int32_t col) override
    {
        asked << col;
        return QRect(col * 500, row * 300, col == 11 ? 2000 : 800, 300);
    }
    QVector<int32_t> asked;
};

class InterviewPromptOnScreen : public InterviewGrid {
protected:
    void SetUp() override
    {
        InterviewGrid::SetUp();
        if (HasFatalFailure())
            return;
        view->BuildProbeTables();
        view->SetScreen(&screen);
        view->SetRowCount(30);
        edit().PromptBar().SetSize(2500, 800);
    }
    void TearDown() override
    {
        if (view)
            view->SetScreen(nullptr);
        InterviewGrid::TearDown();
    }
    PromptScreen screen;
};

TEST_F(InterviewPromptOnScreen, TheRebuildPlacesTheBarFromTheScreenAndItsOwnSize)
{
    // Pass 1 in the Meal column of row 4: the way back, in the corner.
    view->SetRecallPass(1);
    Place(4, Column::Meal);
    edit().UpdatePromptsAction();
    GridPromptBar &bar = edit().PromptBar();
    EXPECT_EQ(QPoint(bar.Left(), bar.Top()), QPoint(12000 - 2500 - 350, 7000 - 800 - 750));

    // On the empty quick-list cell of row 4: beside it, under the cell.
    Place(4, Column::Description);
    screen.asked.clear();
    edit().UpdatePromptsAction();
    EXPECT_EQ(QPoint(bar.Left(), bar.Top()), QPoint(120 + 11 * 500 + 2000 + 140, 60 + 4 * 300 + 300 + 50));
    EXPECT_EQ(screen.asked, QVector<int32_t>{11});

    // The Meal column's pass question stands beside the quick list.
    view->SetRecallPass(512);
    Place(4, Column::Meal);
    screen.asked.clear();
    edit().UpdatePromptsAction();
    EXPECT_EQ(QPoint(bar.Left(), bar.Top()), QPoint(120 + 11 * 500 + 2000 + 140, 60 + 4 * 300 + 300 + 50));
    EXPECT_EQ(screen.asked, (QVector<int32_t>{8, 11}));
}

} // namespace
} // namespace FoodGridEditingTest
