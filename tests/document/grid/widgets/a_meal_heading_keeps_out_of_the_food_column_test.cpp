// A meal heading as the user sees it: its name, wider than the Meal column, runs
// on over the empty Time cell beside it at most, and never over the description
// or the food, whichever of the columns between them are shown.
#include "FoodGridControlFixture.h"

#include <QImage>

#include <algorithm>

namespace FoodGridControlTest {
namespace {

// The heading colour's pixels (RGB(0, 128, 255), antialiased) inside a cell.
int HeadingInkIn(const QImage &image, const QRect &cell)
{
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink += c.blue() > 200 && c.red() < 120 && c.green() < 200 ? 1 : 0;
        }
    return ink;
}

class MealHeading : public ShownControl {
protected:
    // A meal heading on row 1 above one food, the given columns shown of Day,
    // Time and Description, the cursor far below.
    void Show(std::initializer_list<int32_t> shown)
    {
        for (const int32_t col : {Column::Day, Column::Time, Column::Description})
            core().Model().SetColHidden(col, std::find(shown.begin(), shown.end(), col) == shown.end());
        // As wide as a column the user has just shown.
        core().Model().SetColWidth(Column::Meal, 1440);
        WriteRows({GridRow{.meal = QStringLiteral("Morning tea at the office")},
                   GridRow{.food = QStringLiteral("Apple"), .qty = QStringLiteral("100g")}});
        core().UpdateTree();
        core().Model().SetRow(8);
        core().Model().SetCol(Column::Quantity);
        view().Refresh();
    }
    // The inside of a cell of the heading row, off its lines.
    QRect Inside(int32_t col) { return view().CellRectPixels(1, col).adjusted(2, 2, -3, -3); }
    QImage Shot() { return viewport()->grab().toImage(); }
};

TEST_F(MealHeading, WithOnlyTheMealBesideTheFoodTheNameStaysInTheMealColumn)
{
    Show({});
    ASSERT_EQ(core().Model().RowOutlineLevel(1), 2) << "row 1 is a meal heading";
    const QImage shot = Shot();
    EXPECT_GT(HeadingInkIn(shot, Inside(Column::Meal)), 0) << "the name shows in its own column";
    EXPECT_EQ(HeadingInkIn(shot, Inside(Column::Food)), 0) << "and not over the food";
}

TEST_F(MealHeading, AnEmptyTimeCellTakesTheRestOfTheNameButTheDescriptionDoesNot)
{
    Show({Column::Time, Column::Description});
    const QImage shot = Shot();
    EXPECT_GT(HeadingInkIn(shot, Inside(Column::Time)), 0) << "the name runs on over the empty time";
    EXPECT_EQ(HeadingInkIn(shot, Inside(Column::Description)), 0);
    EXPECT_EQ(HeadingInkIn(shot, Inside(Column::Food)), 0);
}

} // namespace
} // namespace FoodGridControlTest
