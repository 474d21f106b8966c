// Over the Food cell of a row with a retention-factor profile the grid writes
// "RF:" and the profile's name in lower case, three blank-widths after the food
// name; no other cell gets a mark outside the recall interview.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// A screen whose font is wider than the default's and whose pixels are 12 twips.
class WideFontScreen : public FoodItemsGridScreen {
public:
    int32_t TextWidth(const QString &text) const override { return int32_t(text.size()) * 130; }
    int32_t PixelX() const override { return 12; }
};

class CellMarksOfRows : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        if (HasFatalFailure())
            return;
        WriteRows(*view, {{QStringLiteral("Carrot"), QStringLiteral("100g"), CalcTest::Flour},
                          {QString(), QStringLiteral("50g")},
                          {QStringLiteral("Carrot"), QStringLiteral("100g"), CalcTest::Flour},
                          {QStringLiteral("Carrot"), QStringLiteral("100g"), CalcTest::Flour},
                          {QStringLiteral("Toast"), QString(), QString(), QString(), QString(), QString(),
                           QStringLiteral("toast")}});
        const QString boiled = QString::number(CalcTest::HalfProteinProfile);
        for (int32_t row : {1, 2})
            cells().SetTextMatrix(row, Column::ProfileID, boiled);
        cells().SetTextMatrix(3, Column::ProfileID, QStringLiteral("99"));
        // Interview flags stored with the rows: probes and an unconfirmed time.
        cells().SetTextMatrix(5, Column::Spare, QStringLiteral("16386"));
    }
    CellMarks MarksOf(int32_t row, int32_t col) const
    {
        return view->Editor().FoodItemsGrid_DrawCell(row, col, QRect(100, 40, 300, 18));
    }
};

TEST_F(CellMarksOfRows, ABoiledCarrotShowsItsProfileThreeBlanksAfterTheName)
{
    const CellMarks carrot = MarksOf(1, Column::Food);
    EXPECT_EQ(carrot.hintText, QStringLiteral("RF:boiled"));
    EXPECT_FALSE(carrot.cornerTriangle);
    // "Carrot" and three blanks, 9 characters of 120 twips at 15 twips a pixel.
    EXPECT_EQ(carrot.hintLeft, 72);

    WideFontScreen screen;
    view->SetScreen(&screen);
    EXPECT_EQ(MarksOf(1, Column::Food).hintLeft, 98) << "9 x 130 / 12 = 97.5, to the even neighbour";
    view->SetScreen(nullptr);

    const CellMarks nameless = MarksOf(2, Column::Food);
    EXPECT_EQ(nameless.hintText, QStringLiteral("RF:boiled"));
    EXPECT_EQ(nameless.hintLeft, 0) << "without a food name the note starts at the cell's edge";
}

TEST_F(CellMarksOfRows, OtherCellsAndRowsWithoutAKnownProfileGetNoMark)
{
    const struct {
        int32_t row;
        int32_t col;
    } cases[] = {
        {1, Column::Quantity},    {1, Column::Description}, {1, Column::Meal}, {3, Column::Food},
        {4, Column::Food},        {5, Column::Description}, {5, Column::Meal}, {5, Column::Food},
        {0, Column::Food},        {view->RowCount(), Column::Food},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(MarksOf(c.row, c.col).any()) << c.row << "," << c.col;
}

} // namespace
} // namespace FoodGridEditingTest
