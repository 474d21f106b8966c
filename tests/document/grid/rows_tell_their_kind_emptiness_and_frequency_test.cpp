// A row's texts make its kind (day or meal header, food, ingredient, addition),
// decide whether it counts as empty, and turn a relative frequency into a
// per-day factor against the absolute one above it in its meal.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

namespace FoodGridTest {
namespace {

// Writes texts into single cells and checks how the grid classifies the row: its kind by the first
// character of the description, its emptiness by which columns are filled, and its daily factor by
// the frequencies above it. These answers are read from the cells at each call, so the tests can
// overwrite one row again and again. Column state matters too: a frequency counts only while its
// column has a width, and the quick list is in use only while its column is shown.
TEST_F(FoodItemsView, TheQuickListTextsFirstCharacterMakesTheRowsKind)
{
    // Outer spaces are ignored before the first character is read. A minus makes an ingredient and
    // a plus an addition; addition2 is true for both, and food only for a text with neither. Text
    // of spaces alone is as empty as no text. QuickCode2 drops the marker and the spaces around
    // it, so " -  apple " gives apple.
    struct Case {
        QString desc;
        bool ingredient, addition, addition2, food, emptyQL;
        QString quickCode2;
    } cases[] = {
        {QStringLiteral(" -  apple "), true, false, true, false, false, QStringLiteral("apple")},
        {QStringLiteral("-apple"), true, false, true, false, false, QStringLiteral("apple")},
        {QStringLiteral("+ sugar"), false, true, true, false, false, QStringLiteral("sugar")},
        {QStringLiteral("  toast "), false, false, false, true, false, QStringLiteral("toast")},
        {QStringLiteral("   "), false, false, false, false, true, QString()},
        {QString(), false, false, false, false, true, QString()},
    };
    grid->SetRowCount(5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.desc.toStdString());
        grid->Model().SetTextMatrix(2, Column::Description, c.desc);
        EXPECT_EQ(grid->IsIngredient(2), c.ingredient);
        EXPECT_EQ(grid->IsAddition(2), c.addition);
        EXPECT_EQ(grid->IsAddition2(2), c.addition2);
        EXPECT_EQ(grid->IsFood(2), c.food);
        EXPECT_EQ(grid->IsEmptyQL(2), c.emptyQL);
        EXPECT_EQ(grid->QuickCode2(2), c.quickCode2);
    }
    // The grid has five rows, so -1 and 5 are the nearest indexes outside it; they give false
    // instead of reading a cell.
    EXPECT_FALSE(grid->IsIngredient(-1));
    EXPECT_FALSE(grid->IsIngredient(5)) << "a row outside the grid is no ingredient";
}

TEST_F(FoodItemsView, AnIngredientsTextsDropTheMarkerOnlyWhereTheyShould)
{
    grid->SetRowCount(5);
    grid->Model().SetTextMatrix(2, Column::Description, QStringLiteral(" -  word "));
    // QuickCode trims only the outside and keeps the marker with its inner spaces, while
    // QuickCode2 removes those as well.
    EXPECT_EQ(grid->QuickCode(2), QStringLiteral("-  word"));
    EXPECT_EQ(grid->QuickCode2(2), QStringLiteral("word"));
    EXPECT_EQ(grid->IngredientText(2), QStringLiteral("word"));

    grid->Model().SetTextMatrix(3, Column::Description, QStringLiteral("+  cream"));
    EXPECT_EQ(grid->AdditionText(3), QStringLiteral("cream"));

    CommonTest::ExpectReports reports;
    // Row 2 still holds the text with the minus. The returned text is left unchecked; only the
    // report matters here.
    grid->AdditionText(2);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA9823983"))) << "an ingredient row is no addition";
}

TEST_F(FoodItemsView, MarkingARowReplacesAnyMarkerItHas)
{
    grid->SetRowCount(5);
    grid->Model().SetTextMatrix(2, Column::Description, QStringLiteral(" apple pie "));
    // Marking trims the text and puts the marker and one space before it, so " apple pie " becomes
    // "- apple pie".
    grid->SetIsIngredient(2, true);
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Description), QStringLiteral("- apple pie"));
    // The old marker is taken off first; otherwise the text would read "+ - apple pie" and the
    // ingredient marker would become part of the name.
    grid->SetIsAddition(2, true);
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Description), QStringLiteral("+ apple pie"));
    grid->SetIsAddition(2, false);
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Description), QStringLiteral("+ apple pie"))
        << "marking an addition again changes nothing, whatever the value";
}

TEST_F(FoodItemsView, DayAndMealNamesAreNotRewrittenForACaseChangeAlone)
{
    grid->SetRowCount(5);
    grid->Model().SetTextMatrix(2, Column::Meal, QStringLiteral("Lunch"));
    grid->SetMealName(2, QStringLiteral("LUNCH"));
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Meal), QStringLiteral("Lunch"));
    grid->SetMealName(2, QStringLiteral("Dinner"));
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Meal), QStringLiteral("Dinner"));
}

TEST_F(FoodItemsView, EachEmptinessTestLooksAtItsOwnColumns)
{
    // The three tests differ only in what they overlook. RowIsEmpty ignores day and meal names, so
    // a bare header is empty to it; RowIsEmpty2 ignores a note as well; RowIsEmpty3 counts all of
    // these. A time alone makes a row used for none of them. Choosing the wrong one could treat a
    // meal header or a note as a blank row.
    struct Case {
        const char *what;
        int32_t col;
        bool empty, empty2, empty3;
    } cases[] = {
        {"a note alone", Column::Note, false, true, false},
        {"a day name alone", Column::Day, true, true, false},
        {"a meal name alone", Column::Meal, true, true, false},
        {"a food alone", Column::Food, false, false, false},
        {"a quantity alone", Column::Quantity, false, false, false},
        {"a frequency alone", Column::Freq, false, false, false},
        {"a description alone", Column::Description, false, false, false},
        {"a time alone", Column::Time, true, true, true},
    };
    // At width 0 a frequency is read as absent, and the row with a frequency alone would then pass
    // as empty.
    grid->Model().SetColWidth(Column::Freq, 600);
    // Eight cases need rows 1 to 8; with the caption row and one spare that makes 10. Each case
    // has its own row, so texts from earlier cases cannot add up.
    grid->SetRowCount(int32_t(std::size(cases)) + 2);
    int32_t row = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        grid->Model().SetTextMatrix(row, c.col, QStringLiteral("x"));
        EXPECT_EQ(grid->RowIsEmpty(row), c.empty);
        EXPECT_EQ(grid->RowIsEmpty2(row), c.empty2);
        EXPECT_EQ(grid->RowIsEmpty3(row), c.empty3);
        ++row;
    }
}

TEST_F(FoodItemsView, AFrequencyInACollapsedColumnCountsForNothing)
{
    grid->SetRowCount(5);
    grid->Model().SetColWidth(Column::Freq, 600);
    grid->Model().SetTextMatrix(2, Column::Freq, QStringLiteral("2d"));
    // The frequency is read in capitals, while the cell itself holds 2d.
    EXPECT_EQ(grid->FoodFreq(2), QStringLiteral("2D"));
    // The text stays in the cell. Only the width changes, and that is enough to make all three
    // tests call the row empty.
    grid->Model().SetColWidth(Column::Freq, 0);
    EXPECT_EQ(grid->FoodFreq(2), QString());
    EXPECT_TRUE(grid->RowIsEmpty(2));
    EXPECT_TRUE(grid->RowIsEmpty2(2));
    EXPECT_TRUE(grid->RowIsEmpty3(2));
}

TEST(FoodItemsRows, RelativeFrequenciesHoldAPercentOrBeginWithAStar)
{
    // A percent sign counts anywhere, but a star only at the start: 2*% is relative because of its
    // percent sign.
    for (const char *text : {"50%", "*", "*2", "2*%"})
        EXPECT_TRUE(FoodItemsGridCore::IsRelativeFreq(QString::fromLatin1(text))) << text;
    for (const char *text : {"2D", "", "YES"})
        EXPECT_FALSE(FoodItemsGridCore::IsRelativeFreq(QString::fromLatin1(text))) << text;
}

TEST_F(FoodItemsView, ARelativeFrequencyTakesTheAbsoluteOneAboveItInItsMeal)
{
    // Without a width the frequencies below would all read as empty, and an empty one stands for
    // once a day.
    grid->Model().SetColWidth(Column::Freq, 600);
    // Lunch is row 1, so foods a to g stand in rows 2 to 8. Row 4 multiplies the 2 a day of row 3
    // by 2 and gives 4. Row 5 skips the relative row 4 and takes 2 times 3, which is 6 and not 12.
    // Row 7 finds the empty frequency of row 6, once a day, and gives 2.
    WriteRows(*grid, {
                         {.meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("a"), .freq = QStringLiteral("*2")},
                         {.food = QStringLiteral("b"), .freq = QStringLiteral("2D")},
                         {.food = QStringLiteral("c"), .freq = QStringLiteral("*2")},
                         {.food = QStringLiteral("d"), .freq = QStringLiteral("*3")},
                         {.food = QStringLiteral("e")},
                         {.food = QStringLiteral("f"), .freq = QStringLiteral("*2")},
                         {.food = QStringLiteral("g"), .freq = QStringLiteral("*x")},
                     });
    // -32 is returned where no factor can be worked out: here there is no frequency between the
    // row and its meal header, and in row 8 the text after the star is no number.
    EXPECT_EQ(grid->RowFreqFactor(2), -32.0f) << "right under the meal header";
    EXPECT_FLOAT_EQ(grid->RowFreqFactor(4), 4.0f) << "\"*2\" under \"2D\"";
    EXPECT_FLOAT_EQ(grid->RowFreqFactor(5), 6.0f) << "past a relative row to the absolute one above both";
    EXPECT_FLOAT_EQ(grid->RowFreqFactor(7), 2.0f) << "an empty frequency is once a day";
    EXPECT_EQ(grid->RowFreqFactor(8), -32.0f) << "a text that reads as no value";
}

TEST_F(FoodItemsView, CreatingMissingDocumentsNeverCancelsTheSave)
{
    // Starting from true shows that the call itself clears the flag; a start from false would pass
    // even if it did nothing.
    bool cancel = true;
    grid->CreateMissingDocuments(nullptr, cancel);
    EXPECT_FALSE(cancel);
}

TEST_F(FoodItemsView, TheQuickListColumnIsInUseWhileItIsShown)
{
    // The flag is set both ways here, so the result does not depend on the layout the fixture
    // starts with.
    grid->Model().SetColHidden(Column::Description, false);
    EXPECT_TRUE(grid->IsQuickCode());
    grid->Model().SetColHidden(Column::Description, true);
    EXPECT_FALSE(grid->IsQuickCode());
}

} // namespace
} // namespace FoodGridTest
