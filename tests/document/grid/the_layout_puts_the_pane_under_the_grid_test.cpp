// The control's layout pass in twips: the pane's height by layout, the grid
// ending where the pane begins, sizes that never go negative, the info line
// stretched across the pane and the recipe controls shown only in the recipe
// layout once a document with a database is bound.
#include "FoodGridFixture.h"

namespace FoodGridTest {
namespace {

TEST_F(BoundFoodItemsView, ThePaneHeightFollowsTheLayout)
{
    const struct {
        int32_t style;
        int32_t width, height;
        QRect pane, grid;
        bool recipeControls;
    } cases[] = {
        {0, 8000, 5000, QRect(0, 4307, 8000, 693), QRect(0, 0, 8000, 4307), true},
        {1, 8000, 5000, QRect(0, 4640, 8000, 360), QRect(0, 0, 8000, 4640), false},
        {0, 8000, 500, QRect(0, 0, 8000, 693), QRect(0, 0, 8000, 0), true},
        {1, 8000, 360, QRect(0, 0, 8000, 360), QRect(0, 0, 8000, 0), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.width << " x " << c.height);
        view->setStyle(c.style);
        const FoodItemsLayout layout = view->Resize(c.width, c.height);
        EXPECT_EQ(layout.pane, c.pane);
        EXPECT_EQ(layout.grid, c.grid);
        EXPECT_EQ(layout.paneColour, QColor(245, 245, 245));
        EXPECT_TRUE(layout.bound);
        EXPECT_EQ(layout.recipeControlsShown, c.recipeControls);
    }
}

TEST_F(BoundFoodItemsView, TheInfoLineSpansThePaneWithEqualMargins)
{
    const struct {
        int32_t width;
        QRect info;
        int32_t toggleLeft;
    } cases[] = {
        {8000, QRect(96, 48, 7808, 225), 8000 - 465 - 100},
        {150, QRect(96, 48, 0, 225), 0}, // narrower than both margins
        {0, QRect(96, 48, 0, 225), 0},
    };
    for (const auto &c : cases) {
        const FoodItemsLayout layout = view->Resize(c.width, 5000);
        EXPECT_EQ(layout.info, c.info) << c.width;
        EXPECT_EQ(layout.nutrientToggleLeft, c.toggleLeft) << c.width;
    }
}

TEST_F(BoundFoodItemsView, AGridOfSixteenColumnsGrowsToEighteenWithTheLastHidden)
{
    view->Model().SetCols(16);
    view->Resize(8000, 5000);
    EXPECT_EQ(view->Model().Cols(), 18);
    EXPECT_TRUE(view->Model().ColHidden(Column::SelectedNutrient));
}

TEST_F(BoundFoodItemsView, AGridOfEighteenColumnsKeepsItsNutrientColumn)
{
    view->Model().SetColHidden(Column::SelectedNutrient, false);
    view->Model().SetColWidth(Column::SelectedNutrient, 900);
    view->Resize(8000, 5000);
    EXPECT_EQ(view->Model().Cols(), 18);
    EXPECT_FALSE(view->Model().ColHidden(Column::SelectedNutrient));
}

TEST_F(FoodItemsView, AnUnboundControlPlacesOnlyTheGridAndThePane)
{
    grid->setStyle(0);
    grid->Model().SetCols(16);
    const FoodItemsLayout layout = grid->Resize(8000, 5000);
    EXPECT_EQ(layout.pane, QRect(0, 4307, 8000, 693));
    EXPECT_EQ(layout.grid, QRect(0, 0, 8000, 4307));
    EXPECT_FALSE(layout.bound) << "the recipe controls and the info line keep what they had";
    EXPECT_EQ(grid->Model().Cols(), 16) << "the columns are the bound pass's";
}

} // namespace
} // namespace FoodGridTest
