// View > Food/Ingredient Tree, chosen by its keys on a recipe of eight foods,
// one with a name wider than the window, opens drawn from its top: the recipe's
// line first, every food's line under it, from the labels' first letters,
// without a key pressed in the tree.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "links/tree/widgets/XListCtl.h"
#include "links/tree/widgets/XListFrm.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QImage>
#include <QMenu>

namespace the_food_ingredient_tree_opens_drawn_from_its_top {
namespace {

using namespace MainWinDocumentTest;

const QString kLongMilk =
    QStringLiteral("Milk,lowfat,fluid,1% milkfat,with added nonfat milk solids,vitamin a and vitamin d");

// The dark pixels in that part of the picture: the drawn letters and lines.
int DarkPixels(const QImage &picture, const QRect &part)
{
    int dark = 0;
    const QRect inside = part.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

class TheTreeOpens : public ActiveSampleWindow {};

TEST_F(TheTreeOpens, DrawnFromItsTopOnARecipeOfEightFoods)
{
    NewNamed(kRecipe, QStringLiteral("Cheese board"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    const std::pair<const char *, QString> foods[] = {
        {"milk,lowfat,fluid,1% milkfat,with added nonfat", kLongMilk},
        {"butter", QStringLiteral("Butter,salted")},
        {"cheese,blue", QStringLiteral("Cheese,blue")},
        {"cheese,brick", QStringLiteral("Cheese,brick")},
        {"cheese,brie", QStringLiteral("Cheese,brie")},
        {"cheese,camembert", QStringLiteral("Cheese,camembert")},
        {"cheese,caraway", QStringLiteral("Cheese,caraway")},
        {"cheese,colby", QStringLiteral("Cheese,colby")},
    };
    int32_t row = 1;
    for (const auto &[typed, name] : foods)
        ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, row++, QLatin1String(typed), name, QStringLiteral("10")));

    // View > Food/Ingredient Tree by its letters.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QMenu *view = window_->Menu(QStringLiteral("ViewMenu"));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    QTest::keyClick(view, Qt::Key_F);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->TreeWindow() != nullptr; }, 2000));
    XListFrm *tree = window_->TreeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree));
    GridView *grid = tree->XListCtl()->Grid();
    const GridModel &model = *grid->Model();
    // The last row's calculation may come due after the window opened.
    ASSERT_TRUE(QTest::qWaitFor([&model] { return model.Rows() == 10; }, 3000))
        << "the header, the recipe and its eight foods";
    EXPECT_EQ(model.TextMatrix(2, 0), kLongMilk);
    ASSERT_GT(model.ColWidth(0), grid->PixelsToTwipsX(grid->viewport()->width())) << "the long name is wider than the window";

    EXPECT_EQ(grid->TopRow(), model.FixedRows()) << "from the top";
    EXPECT_EQ(grid->LeftCol(), 0) << "from the labels' first letters";
    const QImage drawn = grid->viewport()->grab().toImage();
    for (int32_t r = 1; r < model.Rows(); ++r) {
        const QRect line = grid->CellRectPixels(r, 0);
        EXPECT_TRUE(grid->viewport()->rect().contains(line.topLeft())) << model.TextMatrix(r, 0).toStdString();
        EXPECT_GT(DarkPixels(drawn, line), 20) << "the line of " << model.TextMatrix(r, 0).toStdString() << " is drawn";
    }
}

} // namespace
} // namespace the_food_ingredient_tree_opens_drawn_from_its_top
