// A right click over a header opens the "Columns" menu alone, over a data cell
// the edit menu with its items set for the cursor, the selection and the
// document; a click or drag that opens nothing turns a block into whole rows.
#include "EditingFixture.h"

#include "tests/common/CommonTestSupport.h"

namespace FoodGridEditingTest {
namespace {

using Menu = FoodItemsGridEditor::MenuToPop;

// Places the cursor or a block, then either calls UpdateEditMenu directly or sends a mouse release
// through FoodItemsGrid_MouseUp, which returns the menu to open. The states are then read from the
// grid's menu items by name. The first fixture works on a plain grid without a database; the
// second has an open document, because some items depend on the kind of document, the running
// program and the keys in the rows.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

class EditMenuOfGrid : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("2 cups")},
                          {.food = QStringLiteral("Milk"), .qty = QStringLiteral("150g")},
                          {.food = QStringLiteral("Sugar"), .qty = QStringLiteral("1/2 cup")}});
    }
    // The right click over the cursor cell, as the control reports it.
    Menu rightClickAt(int32_t row, int32_t col) { return editor().FoodItemsGrid_MouseUp(kRightButton, 0, row, col); }
};

TEST_F(EditMenuOfGrid, MultiplyAndDivideNeedTheQuantityColumnInTheSelection)
{
    // Quantity lies between Description and LegacyMeasure, so a block over those columns contains
    // it without starting or ending there. Each such block is tried from both sides, since col may
    // be greater than colSel when the user selects leftwards.
    const struct {
        int32_t col, colSel;
        bool enabled;
    } cases[] = {
        {Column::Description, Column::LegacyMeasure, true},
        {Column::LegacyMeasure, Column::Description, true},
        {Column::Quantity, Column::Quantity, true},
        {Column::Food, Column::Food, false},
        {Column::Freq, Column::Note, false},
        {Column::Note, Column::Freq, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " to " << c.colSel);
        Place(1, c.col, 2, c.colSel);
        editor().UpdateEditMenu();
        EXPECT_EQ(MenuItemOf(*grid, "MultiplyByMenu").enabled, c.enabled);
        EXPECT_EQ(MenuItemOf(*grid, "DivideByMenu").enabled, c.enabled);
    }
}

TEST_F(EditMenuOfGrid, EditIsOfferedOnlyInShownColumnsUpToTheNote)
{
    // The Nutrient column is shown first, so that the refusal below comes from its place after the
    // note and not from being hidden.
    grid->SetColumnVisible(Column::SelectedNutrient, true, 750);
    const struct {
        int32_t col;
        bool enabled;
    } cases[] = {{Column::Food, true}, {Column::Note, true}, {Column::SelectedNutrient, false}};
    for (const auto &c : cases) {
        Place(1, c.col);
        editor().UpdateEditMenu();
        EXPECT_EQ(MenuItemOf(*grid, "EditEditCmd").enabled, c.enabled) << c.col;
    }
    // The cursor can still be put in a hidden column, so the menu has to check for that itself.
    cells().SetColHidden(Column::Freq, true);
    Place(1, Column::Freq);
    editor().UpdateEditMenu();
    EXPECT_FALSE(MenuItemOf(*grid, "EditEditCmd").enabled);
}

TEST_F(EditMenuOfGrid, AHeaderOpensOnlyTheColumnsMenu)
{
    Place(2, Column::Food);
    // A marker text: refreshing the edit menu would replace it with "Can't Undo", so finding it
    // unchanged shows that the header click left those items alone.
    grid->MenuItem(QStringLiteral("EditUndoCmd")).caption = QStringLiteral("as it was");
    EXPECT_EQ(rightClickAt(0, Column::Quantity), Menu::Columns);
    EXPECT_EQ(MenuItemOf(*grid, "FoodItemsHeaderRenameCmd").caption, QStringLiteral("&Rename Quantity Column"));
    // The edit menu's items are left as they were.
    EXPECT_EQ(MenuItemOf(*grid, "EditUndoCmd").caption, QStringLiteral("as it was"));
    // A click on the header does not take the cursor to row 0.
    EXPECT_EQ(cells().Row(), 2);
}

TEST_F(EditMenuOfGrid, ADataCellOpensTheEditMenuWithItsCaptionsAndStates)
{
    Place(2, Column::Food);
    EXPECT_EQ(rightClickAt(2, Column::Food), Menu::Edit);
    EXPECT_EQ(MenuItemOf(*grid, "EditUndoCmd").caption, QStringLiteral("Can't Undo"));
    EXPECT_FALSE(MenuItemOf(*grid, "EditUndoCmd").enabled);
    EXPECT_EQ(MenuItemOf(*grid, "EditRedoCmd").caption, QStringLiteral("Can't Redo"));
    EXPECT_TRUE(MenuItemOf(*grid, "FoodItemsHeaderMenu").visible);
    EXPECT_TRUE(MenuItemOf(*grid, "ShowGridlinesMenu").visible);
    // Hidden on every pop-up, or never shown.
    for (const char *hidden : {"EditOpenInNewWindow", "AllowFoodSelectionsFromDatasourcesCmd", "ModifyFoodSelectionsCmd",
                               "AfterFodSelectionsSep", "EditPrintCmd", "EditScaleCmd", "EditFillDownCmd",
                               "AfterFillSep", "MultiplyByOtherCmd", "DivideByOtherCmd", "RowTypeFoods",
                               "RowTypeIngredients", "RowTypeAdditions", "AfterRowTypesSep"})
        EXPECT_FALSE(MenuItemOf(*grid, hidden).visible) << hidden;
    // The review's items need a database marked for review; this grid has none.
    for (const char *hidden : {"PIPWarningsMenu", "PIPSep", "PIPShowAsResolvedToggle"})
        EXPECT_FALSE(MenuItemOf(*grid, hidden).visible) << hidden;
    // Nothing here names a document of a database.
    EXPECT_FALSE(MenuItemOf(*grid, "EditOpen").enabled);
    EXPECT_FALSE(MenuItemOf(*grid, "EditOpenInNewWindow").enabled);
}

TEST_F(EditMenuOfGrid, AClickOnAnotherRowMovesOneSelectedRowButKeepsSeveral)
{
    // With one row selected the right click moves the cursor to the clicked row, so the menu's
    // commands act on the row under the mouse.
    Place(1, Column::Food);
    EXPECT_EQ(rightClickAt(3, Column::Food), Menu::Edit);
    EXPECT_EQ(cells().Row(), 3);
    EXPECT_EQ(cells().RowSel(), 3);

    // With rows 1 and 2 selected the block stays even though row 3, outside it, is clicked;
    // otherwise a right click would lose the selection the command is meant for.
    Place(1, Column::Food, 2, Column::Quantity);
    EXPECT_EQ(rightClickAt(3, Column::Food), Menu::Edit);
    EXPECT_EQ(cells().Row(), 1);
    EXPECT_EQ(cells().RowSel(), 2);
    EXPECT_EQ(cells().ColSel(), Column::Quantity);
}

TEST_F(EditMenuOfGrid, NoMenuOpensOverTheRowHeadersHiddenColumnsOrBelowTheRows)
{
    cells().SetColHidden(Column::Freq, true);
    // The cases are the row header column, a hidden column, the row just past the last one and the
    // column just past the last one. Rows() and Cols() are counts, so as indexes they lie one
    // beyond the end.
    const struct {
        int32_t row, col;
    } cases[] = {{2, Column::Marker}, {2, Column::Freq}, {cells().Rows(), Column::Food}, {2, cells().Cols()}};
    for (const auto &c : cases) {
        // The cursor is put back on each pass because a right click may move it.
        Place(1, Column::Food);
        EXPECT_EQ(rightClickAt(c.row, c.col), Menu::None) << c.row << ", " << c.col;
    }
}

TEST_F(EditMenuOfGrid, ADragOverSeveralCellsEndsAsWholeRows)
{
    Place(1, Column::Food, 3, Column::Quantity);
    // The rows of the drag stay 1 to 3, but the columns widen from Food and Quantity to the full
    // width, 0 to Cols() - 1. That is the left-to-right form which a delete treats as whole rows.
    EXPECT_EQ(editor().FoodItemsGrid_MouseUp(kLeftButton, 0, 3, Column::Quantity), Menu::None);
    EXPECT_EQ(cells().Row(), 1);
    EXPECT_EQ(cells().RowSel(), 3);
    EXPECT_EQ(cells().Col(), 0);
    EXPECT_EQ(cells().ColSel(), cells().Cols() - 1);

    // One cell stays one cell.
    Place(2, Column::Food);
    // Widening a single cell would make a plain click select its row, and the commands for one
    // cell could no longer be reached.
    editor().FoodItemsGrid_MouseUp(kLeftButton, 0, 2, Column::Food);
    EXPECT_EQ(cells().Col(), Column::Food);
    EXPECT_EQ(cells().ColSel(), Column::Food);
}

// The grid over a recipe of the calculator's database.
class EditMenuOfDocument : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a view that may not have been set up.
        if (HasFatalFailure())
            return;
        WriteRows(*view, {{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100g"), .key = CalcTest::Flour},
                          {.food = QStringLiteral("Milk"), .qty = QStringLiteral("100g"), .key = CalcTest::Milk}});
    }
    // Returns a copy of the item, so it has to be called again after each UpdateEditMenu to see
    // the new state.
    GridMenuItem item(const char *name) { return MenuItemOf(*view, name); }
};

TEST_F(EditMenuOfDocument, FindQuantityIsForOneRecipeRowInCiboluxOnly)
{
    // The first case meets both conditions; the second breaks the one-row rule and the third the
    // program rule, so each rule is seen to hide the item by itself.
    const struct {
        const char *program;
        int32_t rowSel;
        bool shown;
    } cases[] = {{"cibolux", 1, true}, {"cibolux", 2, false}, {"menuvo", 1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.program << " to row " << c.rowSel);
        // The object lives until the end of the pass, so the program is set while UpdateEditMenu
        // runs and while the items are read.
        CommonTest::RunAs runAs(QString::fromLatin1(c.program));
        Place(1, Column::Food, c.rowSel, Column::Food);
        edit().UpdateEditMenu();
        EXPECT_EQ(item("FindQtyCmd").visible, c.shown);
        EXPECT_EQ(item("AllowQuantitySep").visible, c.shown);
        // Retention factors are a recipe's, in Cibolux.
        EXPECT_EQ(item("RetentionFactorsCmd").visible, QLatin1String(c.program) == QLatin1String("cibolux"));
    }
}

TEST_F(EditMenuOfDocument, AFoodRecordOffersNeitherFindQuantityNorRetentionFactors)
{
    AddDocument(60, {}, {}, 2);
    Reread();
    // Asserted because, if the document did not open, the checks below would say nothing about a
    // food record.
    ASSERT_TRUE(docControl->OpenDoc(60, false));
    CommonTest::RunAs runAs(QStringLiteral("cibolux"));
    // One row in Cibolux is the state in which a recipe shows both items, so the kind of the open
    // document is what hides them here.
    Place(1, Column::Food);
    edit().UpdateEditMenu();
    EXPECT_FALSE(item("FindQtyCmd").visible);
    EXPECT_FALSE(item("RetentionFactorsCmd").visible);
}

TEST_F(EditMenuOfDocument, OpenIsOfferedForARowNamingADocumentOfTheDatabase)
{
    AddCake();
    // Row 2 now names the cake's document instead of Milk. Row 1 keeps the key of a food, and row
    // 3 gets a plain number that belongs to no document, so a key that merely looks like a
    // document number is not enough.
    cells().SetTextMatrix(2, Column::FoodKey, QString::number(kCake));
    cells().SetTextMatrix(3, Column::FoodKey, QStringLiteral("4711"));
    const struct {
        int32_t row;
        bool enabled;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const auto &c : cases) {
        Place(c.row, Column::Food);
        edit().UpdateEditMenu();
        EXPECT_EQ(item("EditOpen").enabled, c.enabled) << c.row;
        // The item for a new window is hidden in the menu, yet its enabled state still follows
        // EditOpen.
        EXPECT_EQ(item("EditOpenInNewWindow").enabled, c.enabled) << c.row;
        EXPECT_EQ(item("SetAsCompoundIngredForFoodLabel").enabled, c.enabled) << c.row;
    }
}

} // namespace
} // namespace FoodGridEditingTest
