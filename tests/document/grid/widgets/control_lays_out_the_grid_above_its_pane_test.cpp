// The layout pass in pixels: the grid fills the control above the pane, the
// recipe layout's pane carries the serve and yield boxes under the info line,
// the food-record layout's pane only the info line, and the info line spans the
// pane with equal margins once a document with a database is bound.
#include "FoodGridControlFixture.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace FoodGridControlTest;

namespace {

class ControlLayout : public BoundControl {
protected:
    void SetUp() override
    {
        BoundControl::SetUp();
        if (HasFatalFailure())
            return;
        foodItems->resize(PxX(*foodItems, 8000), PxY(*foodItems, 5000));
    }
    QWidget *part(const char *name) { return OwnPart(*foodItems, QString::fromLatin1(name)); }
};

TEST_F(ControlLayout, ThePaneSitsUnderTheGridInBothLayouts)
{
    struct Case {
        int style;
        int paneTop;
        int paneHeight;
        bool recipeBoxes;
    };
    for (const Case c : {Case{0, 4307, 693, true}, Case{1, 4640, 360, false}}) {
        SCOPED_TRACE(c.style);
        foodItems->setStyle(c.style);
        const QRect pane = part("Pane")->geometry();
        EXPECT_EQ(pane.left(), 0);
        EXPECT_NEAR(pane.top(), PxY(*foodItems, c.paneTop), 1);
        EXPECT_NEAR(pane.height(), PxY(*foodItems, c.paneHeight), 1);
        EXPECT_EQ(pane.width(), foodItems->width());
        const QRect grid = foodItems->Grid()->geometry();
        EXPECT_EQ(grid.topLeft(), QPoint(0, 0));
        EXPECT_EQ(grid.bottom() + 1, pane.top());
        EXPECT_EQ(grid.width(), foodItems->width());
        for (const char *name : {"Serves", "ServesButton", "Yield", "YieldButton", "ServesPerPackLabel", "ServesPerPackBox"})
            EXPECT_EQ(part(name)->isVisibleTo(foodItems), c.recipeBoxes) << name;
        EXPECT_FALSE(part("NutrientColToggle")->isVisibleTo(foodItems));
        EXPECT_FALSE(part("pane1")->isVisibleTo(foodItems));
    }
}

TEST_F(ControlLayout, TheInfoLineSpansThePaneWithEqualMargins)
{
    foodItems->setStyle(0);
    const QRect info = part("Info")->geometry();
    EXPECT_NEAR(info.left(), PxX(*foodItems, 96), 1);
    EXPECT_NEAR(info.width(), PxX(*foodItems, 7808), 1);
    EXPECT_NEAR(info.top(), PxY(*foodItems, 48), 1);
    EXPECT_EQ(part("Info")->palette().color(QPalette::Base), QColor(245, 245, 245));
    EXPECT_EQ(part("Pane")->palette().color(QPalette::Window), QColor(245, 245, 245));
}

TEST(UnboundControlLayout, AShortControlGivesTheGridNoHeightAndKeepsTheBoxesAsDesigned)
{
    QWidget form;
    auto *foodItems = new FooditemsArray(&form);
    foodItems->setStyle(1);
    foodItems->resize(PxX(*foodItems, 8000), PxY(*foodItems, 500));
    foodItems->setStyle(0);
    EXPECT_EQ(foodItems->findChild<QFrame *>(QStringLiteral("Pane"))->geometry().top(), 0);
    EXPECT_EQ(foodItems->Grid()->height(), 0);
    // Unbound, the layout neither shows nor hides the recipe boxes.
    EXPECT_TRUE(foodItems->findChild<QLineEdit *>(QStringLiteral("Serves"))->isVisibleTo(foodItems));
}

} // namespace
