// The text box lies inside the cell's grid lines with the cell's look; the Food
// column opens the food list and starts from the row's own words; the Quantity
// column opens the measures list on the measure to offer, with its questions.
#include "CellEditorSupport.h"

#include "document/DocumentClass.h"

namespace FoodGridEditingTest {
namespace {

// Gives the grid a screen with a known cell rectangle, so that the places of the box and the lists
// can be checked as plain numbers. The screen is taken back in TearDown because it is destroyed
// before the grid.
class EditorLook : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        grid->SetScreen(&screen);
    }
    void TearDown() override { grid->SetScreen(nullptr); }
    FixedCellScreen screen;
};

TEST_F(EditorLook, TheBoxLiesInsideTheCellsGridLinesWithTheCellsLook)
{
    WriteRows(*grid, {GridRow{.time = QStringLiteral("8am")}});
    // The grid itself starts 100 from the left, which has to be added to the cell's own left edge.
    screen.gridLeft = 100;
    cells().SetCellBackColor(1, Column::Time, QColor(200, 220, 240));
    cells().SetCellForeColor(1, Column::Time, QColor(10, 20, 30));
    cells().SetCellFontName(1, Column::Time, QStringLiteral("Arial"));
    cells().SetCellFontSize(1, Column::Time, 11);
    cells().SetCellFontBold(1, Column::Time, true);
    Place(1, Column::Time);
    editor().BeginCellEdit(QStringLiteral("8am"), false);

    const GridEditBox &box = editor().EditBox();
    // One grid line of 15 is left free on every side: the box starts at (1115, 615) and measures
    // 1970 by 210.
    EXPECT_EQ(box.Geometry(), QRect(100 + 1000 + 15, 600 + 15, 2000 - 30, 240 - 30));
    EXPECT_EQ(box.Look().back, QColor(200, 220, 240));
    EXPECT_EQ(box.Look().fore, QColor(10, 20, 30));
    EXPECT_EQ(box.Look().fontName, QStringLiteral("Arial"));
    EXPECT_EQ(box.Look().fontSize, 11.0);
    EXPECT_TRUE(box.Look().bold);
    EXPECT_EQ(box.Text(), QStringLiteral("8am"));
    EXPECT_EQ(box.SelStart(), 3) << "the caret at the end";
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_TRUE(editor().IsEditing());
}

TEST_F(EditorLook, AFontThatIsNotInstalledGivesTheGridsFontAndATinyCellAnEmptyBox)
{
    WriteRows(*grid, {GridRow{.time = QStringLiteral("8am")}});
    // This name is not among the installed fonts, so the box must take the grid's font instead.
    cells().SetCellFontName(1, Column::Time, QStringLiteral("Lost Font"));
    // Taking 30 off a cell of 20 by 10 would give -10 by -20; both sides stop at 0.
    screen.cell = QRect(1000, 600, 20, 10);
    Place(1, Column::Time);
    editor().BeginCellEdit(QStringLiteral("8am"), false);
    EXPECT_EQ(editor().EditBox().Look().fontName, QStringLiteral("Grid Font"));
    EXPECT_FALSE(editor().EditBox().Look().back.isValid()) << "no colour of its own: the grid's";
    EXPECT_FALSE(editor().EditBox().Look().bold);
    EXPECT_EQ(editor().EditBox().Geometry().size(), QSize(0, 0));
}

TEST_F(EditorLook, TheFoodCellStartsFromTheRowsOwnWords)
{
    // The Breakfast header in row 1 supplies the prompt over the food list for the rows below it.
    WriteRows(*grid, {GridRow{.meal = QStringLiteral("Breakfast")},
                      GridRow{.food = QStringLiteral("Bread, white"), .key = QStringLiteral("1:50"),
                              .desc = QStringLiteral("toast")},
                      GridRow{.desc = QStringLiteral("- flour")},
                      GridRow{.desc = QStringLiteral("+ butter")},
                      GridRow{.desc = QStringLiteral("Porridge")},
                      GridRow{}});
    struct Case {
        int32_t row;
        const char *start;
    };
    // Without a food, the start is made from the description: the leading "- " or "+ " is dropped
    // and a blank is added, so the next word can be typed at once. A row that names a food starts
    // from that name, with no blank added.
    const Case cases[] = {
        {2, "Bread, white"}, // a food key, no database: the name the row shows
        {3, "flour "},
        {4, "butter "},
        {5, "Porridge "},
        {6, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        editor().HideEditBox();
        // Hidden again before each row, so that the check for a visible list cannot pass on the
        // row before.
        editor().FoodList().setVisible(false);
        Place(c.row, Column::Food);
        // Blanks count as nothing typed. The text is passed by reference, and starting it as two
        // blanks shows that it is overwritten, even by the empty start of row 6.
        QString text = QStringLiteral("  ");
        editor().BeginCellEdit(text, false);
        EXPECT_EQ(text, QString::fromLatin1(c.start)) << "the caller's text receives the start";
        EXPECT_EQ(editor().EditBox().Text(), QString::fromLatin1(c.start));
        EXPECT_TRUE(editor().FoodList().Visible());
        EXPECT_TRUE(editor().FoodList().isShowWizards());
        EXPECT_EQ(editor().FoodList().HeaderPrompt(), QStringLiteral("Breakfast"));
    }
}

TEST_F(EditorLook, TheFoodListIsToldItsSearchAndPlacedUnderTheCell)
{
    WriteRows(*grid, {GridRow{.desc = QStringLiteral("toast")}});
    GridFoodList &list = editor().FoodList();
    // These settings stand for an earlier use of the same list. Opening the cell must replace
    // them, or the search would run with the old values 7 and 5 and in interview mode.
    list.setSearchIncludeStatusSettings(7);
    list.setSearchExcludeStatusSettings(5);
    list.setIsInterviewMode(true);
    Place(1, Column::Food);
    editor().BeginCellEdit(QString(), false);
    EXPECT_EQ(list.SearchExcludeStatusSettings(), 0);
    EXPECT_EQ(list.SearchIncludeStatusSettings(), 128) << "no document: only the database's own foods";
    EXPECT_FALSE(list.IsInterviewMode());
    EXPECT_EQ(list.Filter(), QStringLiteral("toast")) << "the box's text searches at once";
    // 55 letters wide (default letter width 120), under the cell, one row height in.
    EXPECT_EQ(list.Geometry(), QRect(1000 + 240, 600 + 240, 55 * 120, 25 * 200));
}

TEST_F(EditorLook, ADigitTypedOverAQuantityKeepsItsMeasureOnOffer)
{
    WriteRows(*grid, {GridRow{.meal = QStringLiteral("Lunch")},
                      GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("2 cup"),
                              .desc = QStringLiteral("milk")},
                      GridRow{.food = QStringLiteral("Flour"), .desc = QStringLiteral("- flour")}});
    GridMeasuresList &list = editor().MeasuresList();

    Place(2, Column::Quantity);
    // The typed "3" replaces the cell's "2 cup" in the box, but the filter comes from the stored
    // quantity, so "cup" stays chosen and the user need not type it again.
    editor().BeginCellEdit(QStringLiteral("3"), false);
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(list.Filter(), QStringLiteral("cup"));
    EXPECT_EQ(list.Measure(), QStringLiteral("cup"));
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("3"));
    // A lone digit is not selected, so the next key continues the number, as from 3 to 35, and
    // does not overwrite it.
    EXPECT_EQ(editor().EditBox().SelStart(), 1) << "the caret after the 3";
    EXPECT_EQ(editor().EditBox().SelLength(), 0);
    EXPECT_FALSE(list.IsButtonStyle());
    EXPECT_EQ(list.Prompt(), QStringLiteral("For the milk at Lunch how much did you have?"));
    EXPECT_EQ(list.HowMuchPrompt(), list.Prompt());
    EXPECT_EQ(list.HowManyPrompt(), QStringLiteral("How much did you have?"));

    editor().HideEditBox();
    list.setVisible(false);
    // The quantity of row 3 is empty, so there is no stored measure and the "g" is taken from the
    // typed "250 g". The "- " before flour marks an ingredient, which turns the question to the
    // recipe and leaves out the meal.
    Place(3, Column::Quantity);
    editor().BeginCellEdit(QStringLiteral("250 g"), false);
    EXPECT_EQ(list.Filter(), QStringLiteral("g")) << "an empty cell filters on the typed measure";
    EXPECT_EQ(editor().EditBox().SelStart(), 0) << "a longer text is selected whole";
    // The five characters of "250 g", so the next key replaces the whole text.
    EXPECT_EQ(editor().EditBox().SelLength(), 5);
    EXPECT_EQ(list.Prompt(), QStringLiteral("For the flour how much was used in the recipe?"));
    EXPECT_EQ(list.HowManyPrompt(), QStringLiteral("How much was used in the recipe?"));
}

TEST_F(EditorLook, AnOpenMeasuresListIsNotOpenedAgain)
{
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("2 cup")}});
    // With the list already visible, BeginCellEdit returns without starting an edit, so the cell
    // is not opened a second time.
    editor().MeasuresList().setVisible(true);
    Place(1, Column::Quantity);
    editor().BeginCellEdit(QStringLiteral("3"), false);
    EXPECT_FALSE(editor().IsEditing());
}

TEST_F(EditorLook, TheMeasuresListOffersPercentsOnlyInARecipeOfPercents)
{
    // Both foods are measured in percent. The list then offers percents alone, with the common
    // measures included but not put first.
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("50%")},
                      GridRow{.food = QStringLiteral("Oats"), .qty = QStringLiteral("50%")}});
    grid->setStyle(0);
    Place(1, Column::Quantity);
    editor().BeginCellEdit(QString(), false);
    EXPECT_TRUE(editor().MeasuresList().IsShowPercentOnly());
    EXPECT_TRUE(editor().MeasuresList().IsAllowPercents());
    EXPECT_TRUE(editor().MeasuresList().IsIncludeCommonMeasures());
    EXPECT_FALSE(editor().MeasuresList().IsShowCommonMeasuresFirst());
}

// This fixture ties the grid to a document and a food database, so the key can be looked up,
// unlike in the tests above.
TEST_F(BoundEditingGrid, AFoodCellStartsFromTheDatabasesNameWithoutItsSourcePrefix)
{
    // The row shows a different name from the database's. The name found through the key wins,
    // where the grid without a database had to use the shown one.
    WriteRows(*view, {GridRow{.food = QStringLiteral("Flour (renamed)"), .key = CalcTest::Flour}});
    // With data-source foods allowed the include setting becomes 0; without a document it was 128.
    docControl->Doc()->setAllowFoodSelectionsFromDatasources(true);
    Place(1, Column::Food);
    QString text;
    edit().BeginCellEdit(text, false);
    EXPECT_EQ(text, QStringLiteral("Flour"));
    EXPECT_EQ(edit().EditBox().Text(), QStringLiteral("Flour"));
    EXPECT_EQ(edit().FoodList().SearchIncludeStatusSettings(), 0) << "the document takes data-source foods";
}

} // namespace
} // namespace FoodGridEditingTest
