// Where a pop-up goes: under the cell, one row height in; shrunk to the room below
// it near the bottom, over it only when the cell's lower edge is below the
// control; as wide as asked but kept 100 twips short of the right edge; never in
// the Meal column.
#include "CellEditorSupport.h"

#include "tests/common/CommonTestSupport.h"

namespace FoodGridEditingTest {
namespace {

class PopupPlace : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        grid->SetScreen(&screen);
        grid->SetRowCount(30);
        Place(3, Column::Food);
    }
    void TearDown() override { grid->SetScreen(nullptr); }
    FixedCellScreen screen;
};

TEST_F(PopupPlace, APopupGoesUnderTheCellOrOverItWhenThereIsNoRoom)
{
    // Lines of 200 twips; the cell 240 high at left 1000; the control 9000 wide.
    struct Case {
        const char *what;
        int32_t top, controlHeight, lines;
        QRect placed;
    };
    const Case cases[] = {
        {"room under the cell", 600, 6000, 25, QRect(1240, 840, 4000, 5000)},
        {"shrunk to the room below less 280", 5000, 6000, 25, QRect(1240, 5240, 4000, 480)},
        {"the cell's bottom below the control: over it", 5900, 6000, 25, QRect(1240, 900, 4000, 5000)},
        {"too tall over it too: ten lines over it", 5900, 6000, 40, QRect(1240, 3900, 4000, 2000)},
        {"ten lines do not fit over it, lower half: the room above", 1000, 1200, 40, QRect(1240, 0, 4000, 1000)},
        {"ten lines do not fit over it, upper half: under it, never of a negative height", 190, 400, 40,
         QRect(1240, 430, 4000, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        screen.cell = QRect(1000, c.top, 2000, 240);
        screen.controlHeight = c.controlHeight;
        int32_t width = 4000;
        editor().PlacePopup(QStringLiteral("FIEditLB"), 1000, c.lines, 0, width);
        EXPECT_EQ(editor().FoodList().Geometry(), c.placed);
        EXPECT_TRUE(editor().FoodList().Visible());
    }
}

TEST_F(PopupPlace, WidthMinusOneReachesTo100TwipsShortOfTheRightEdge)
{
    int32_t width = -1;
    editor().PlacePopup(QStringLiteral("FIMeasuresLB"), 500, 10, 0, width);
    EXPECT_EQ(width, 9000 - 100 - 1240) << "the caller receives the width chosen";
    const QRect placed = editor().MeasuresList().Geometry();
    EXPECT_EQ(placed.left() + placed.width(), 9000 - 100);
    EXPECT_TRUE(editor().MeasuresList().Visible());
}

TEST_F(PopupPlace, ATooWidePopupShrinksToTheRoomOrMovesLeftToItsLeastWidth)
{
    struct Case {
        int32_t cellLeft, minWidth, width;
        int32_t left, placedWidth;
    };
    const Case cases[] = {
        {6000, 2000, 5000, 6240, 2660}, // the room left (2660) holds the least width
        {6000, 4000, 5000, 4900, 4000}, // it does not: moved left
        {6000, 9500, 9500, 0, 8900},    // wider than the grid: from the left edge
        {1000, 2000, 3000, 1240, 3000}, // fits as asked
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minWidth);
        screen.cell = QRect(c.cellLeft, 600, 2000, 240);
        int32_t width = c.width;
        editor().PlacePopup(QStringLiteral("FIEditLB"), c.minWidth, 25, 0, width);
        EXPECT_EQ(editor().FoodList().Geometry().left(), c.left);
        EXPECT_EQ(editor().FoodList().Geometry().width(), c.placedWidth);
    }
}

TEST_F(PopupPlace, NoPopupBelongsToTheMealColumn)
{
    Place(3, Column::Meal);
    CommonTest::ExpectReports reports;
    int32_t width = 3000;
    editor().PlacePopup(QStringLiteral("FIEditLB"), 1000, 25, 0, width);
    EXPECT_TRUE(reports.Has(QStringLiteral("F-FIA9872372387")));
    EXPECT_FALSE(editor().FoodList().Visible());
}

TEST_F(PopupPlace, TheUnusedPlacementsPutTheListsAtTheCell)
{
    screen.cell = QRect(1000, 600, 2000, 240);
    editor().PlaceFoodList(30, 10);
    // 30 letters of 120; under the cell past the grid's border of 15.
    EXPECT_EQ(editor().FoodList().Geometry(), QRect(1025, 15 + 840, 3600, 2000));
    editor().PlaceMeasuresList(5, 10, true);
    EXPECT_EQ(editor().MeasuresList().Geometry(), QRect(3000, 840, 2000, 2000));
    screen.cell = QRect(1000, 5000, 2000, 240);
    editor().PlaceMeasuresList(5, 10, false);
    EXPECT_EQ(editor().MeasuresList().Geometry(), QRect(1000, 3000, 2000, 2000)) << "over the cell";
}

} // namespace
} // namespace FoodGridEditingTest
