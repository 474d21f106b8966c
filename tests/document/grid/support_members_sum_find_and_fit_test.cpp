// The grid's support members: redraw through the model, where the Nutrient
// column stands, the selections that may be edited, captions widening columns,
// the developer check of cell fonts, the document's live total, the sum of a
// recipe's ingredient rows (unknown at the twentieth level of nesting, the
// counter back where it was) and the highlighting of the rows that use a food.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/ProductVariant.h"
#include "nutrients/composition/Composition.h"
#include "values/NutVal.h"

namespace FoodGridTest {
namespace {

using GridCalcTest::Protein;

// Switching redraw back on does not bring back the earlier setting: it goes from Direct to Off and
// then to Buffered.
TEST_F(FoodItemsView, RedrawIsTheModelsAndWrittenOnlyWhenItChanges)
{
    GridModel &m = grid->Model();
    // Direct comes first to show that IsGridRedraw answers true for it as well as for Buffered, so
    // the later false can only come from Off.
    m.SetRedraw(GridCodes::RedrawDirect);
    EXPECT_TRUE(grid->IsGridRedraw());
    grid->SetGridRedraw(false);
    EXPECT_EQ(m.Redraw(), GridCodes::RedrawOff);
    EXPECT_FALSE(grid->IsGridRedraw());
    grid->SetGridRedraw(true);
    EXPECT_EQ(m.Redraw(), GridCodes::RedrawBuffered);
}

// The left edge is the sum of the widths before the nutrient column. Of the sixteen columns 100
// wide, hidden column 3 drops out, leaving 15 * 100 = 1500. The Note column adds its 700 although
// it is hidden, which gives 2200. The nutrient column's own width and hidden state are reported as
// they stand in the model.
TEST_F(FoodItemsView, TheNutrientColumnStandsAfterTheShownColumnsAndTheNote)
{
    GridModel &m = grid->Model();
    for (int32_t c = 0; c < 16; ++c) {
        m.SetColWidth(c, 100);
        m.SetColHidden(c, false);
    }
    m.SetColHidden(3, true);
    m.SetColWidth(Column::Note, 700);
    m.SetColHidden(Column::Note, true);
    m.SetColWidth(Column::SelectedNutrient, 550);
    m.SetColHidden(Column::SelectedNutrient, true);
    EXPECT_EQ(grid->LastColLeft(), 15 * 100 + 700) << "the hidden Note column counts";
    EXPECT_EQ(grid->LastColWidth(), 550);
    EXPECT_TRUE(grid->LastColHidden());
}

// Touching the nutrient column is not enough to forbid editing. A selection from Note to the
// nutrient column passes, while one with both ends in that column fails, whether it covers one row
// or five.
TEST_F(FoodItemsView, OnlyASelectionWithinTheNutrientColumnCannotBeEdited)
{
    grid->SetRowCount(10);
    // A hidden column 17 would send the cursor on to a shown column.
    grid->SetColumnVisible(Column::SelectedNutrient, true, 550);
    GridModel &m = grid->Model();
    m.Select(2, Column::Note, 2, Column::SelectedNutrient);
    EXPECT_TRUE(grid->IsEditableSelection());
    m.Select(2, Column::Food, 2, Column::Food);
    EXPECT_TRUE(grid->IsEditableSelection());
    m.Select(2, Column::SelectedNutrient, 2, Column::SelectedNutrient);
    EXPECT_FALSE(grid->IsEditableSelection());
    m.Select(2, Column::SelectedNutrient, 6, Column::SelectedNutrient);
    EXPECT_FALSE(grid->IsEditableSelection());
}

// A caption needs its length plus three characters. "Description" needs (11 + 3) * 120 = 1680, so
// 500 grows. "Food" needs only 840, so 3000 stays.
TEST_F(FoodItemsView, CaptionsWidenColumnsAndNeverNarrowThem)
{
    GridModel &m = grid->Model();
    // The unshown screen measures 120 twips a character.
    m.SetTextMatrix(0, Column::Description, QStringLiteral("Description"));
    m.SetColWidth(Column::Description, 500);
    m.SetTextMatrix(0, Column::Food, QStringLiteral("Food"));
    m.SetColWidth(Column::Food, 3000);
    m.SetTextMatrix(0, Column::ProfileID, QStringLiteral("Profile"));
    m.SetColWidth(Column::ProfileID, 100);
    m.SetColHidden(Column::ProfileID, true);
    grid->FitColumnsToCaptions();
    EXPECT_EQ(m.ColWidth(Column::Description), (11 + 3) * 120);
    EXPECT_EQ(m.ColWidth(Column::Food), 3000);
    EXPECT_EQ(m.ColWidth(Column::ProfileID), (7 + 3) * 120);
    EXPECT_TRUE(m.ColHidden(Column::ProfileID)) << "widened, still hidden";
}

// The font check compares each cell's font name with the screen's, so the screen has to give a
// known name.
class NamedFontScreen : public FoodItemsGridScreen {
public:
    QString FontName() const override { return QStringLiteral("Segoe UI"); }
};

TEST_F(FoodItemsView, CellFontsAreCheckedInBetaBuildsAndDeveloperModeOnly)
{
    NamedFontScreen screen;
    grid->SetScreen(&screen);
    grid->SetRowCount(6);
    GridModel &m = grid->Model();
    // Three cells get foreign fonts and (1, 0) gets the grid's own font in lower case. The check
    // empties the foreign names, so the mixture must be set up again before each run that should
    // find something.
    auto mixFonts = [&] {
        m.SetCellFontName(0, 2, QStringLiteral("Courier"));
        m.SetCellFontName(1, 0, QStringLiteral("segoe ui"));
        m.SetCellFontName(3, 5, QStringLiteral("Courier"));
        m.SetCellFontName(4, 1, QStringLiteral("Arial"));
    };

    CommonTest::AnswerBoxes boxes(1);
    mixFonts();
    grid->CheckGridFonts();
    EXPECT_TRUE(boxes.boxes.empty()) << "a release outside developer mode checks nothing";
    EXPECT_EQ(m.CellFontName(3, 5), QStringLiteral("Courier"));

    // Each pass turns on just one of the two conditions, so each is shown to be enough by itself:
    // developer mode with beta number 0, then beta number 3 outside developer mode.
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "developer mode" : "beta build");
        DebugMod::DeveloperMode = mode == 0;
        MainModule::SetBetaNumber(mode == 0 ? 0 : 3);
        boxes.boxes.clear();
        mixFonts();
        grid->CheckGridFonts();
        // Three cells are wrong but only one box appears, and it names row 3 col 5. The caption
        // cell (0, 2) is put right without being named, and (4, 1) gets no box of its own.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("Invalid font at row 3 col 5"));
        for (const auto &[row, col] : {std::pair{0, 2}, {3, 5}, {4, 1}})
            EXPECT_TRUE(m.CellFontName(row, col).isEmpty()) << row << "," << col << " shows the grid's font";

        // The check has repaired the cells by now, so a box here could only come from a name that
        // differs in letter case.
        boxes.boxes.clear();
        m.SetCellFontName(2, 2, QStringLiteral("SEGOE UI"));
        grid->CheckGridFonts();
        EXPECT_TRUE(boxes.boxes.empty()) << "the grid's font in other letter case is the grid's font";
    }
    // Both settings are global and would otherwise carry over into later tests.
    DebugMod::DeveloperMode = false;
    MainModule::SetBetaNumber(0);
    // The screen is a local of this test while the grid belongs to the fixture and outlives it, so
    // the grid must let go of the pointer first.
    grid->SetScreen(nullptr);
}

// With no document bound there is nothing to hold the total: reading gives null, and setting one
// is reported under its code.
TEST_F(FoodItemsView, TheLiveTotalNeedsADocument)
{
    EXPECT_EQ(grid->DocAnalysis(), nullptr);
    CommonTest::ExpectReports reports;
    grid->SetDocAnalysis(std::make_shared<Composition>());
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA873827")));
}

// A recipe row whose ingredient is a block holding a recipe row whose ingredient
// is the next block, levels deep; the last block holds flour.
QVector<GridRow> NestedRecipes(int levels)
{
    // The time text doubles as the block label: rows sharing "[L1]" form the block that the food
    // "=[L1]" refers to. A description beginning with "- " makes the row an ingredient of the row
    // above.
    auto row = [](const QString &food, const QString &key, const QString &desc, const QString &time) {
        GridRow r;
        r.food = food;
        r.key = key;
        r.qty = QStringLiteral("100 g");
        r.desc = desc;
        r.time = time;
        return r;
    };
    const QString flour = QStringLiteral("Flour");
    QVector<GridRow> rows{row(flour, GridCalcTest::Flour, {}, {}),
                          row(QStringLiteral("=[L1]"), {}, QStringLiteral("- a"), {})};
    // With levels = 2 the rows are flour, "=[L1]", flour in [L1], "=[L2]" in [L1], and flour in
    // [L2]: 2 * levels + 1 rows in all.
    for (int k = 1; k < levels; ++k) {
        const QString label = QStringLiteral("[L%1]").arg(k);
        rows << row(flour, GridCalcTest::Flour, {}, label)
             << row(QStringLiteral("=[L%1]").arg(k + 1), {}, QStringLiteral("- b"), label);
    }
    // The last block has no ingredient row, which ends the chain.
    rows << row(flour, GridCalcTest::Flour, {}, QStringLiteral("[L%1]").arg(levels));
    return rows;
}

TEST_F(BoundFoodItemsView, TwentyNestedIngredientSumsGiveUnknownAndRestoreTheCounter)
{
    WriteRows(*view, NestedRecipes(5));
    view->CalcRow(control, 1, false, false);
    ASSERT_NE(view->RowCompositions[1], nullptr);
    EXPECT_FLOAT_EQ(view->RowCompositions[1]->Nutrient(Protein), 10) << "five levels sum as flour";
    EXPECT_EQ(view->IngredientNestingDepth(), 0);

    // Cutting the grid down to its caption row removes the first set before the longer one is
    // written.
    view->SetRowCount(1);
    WriteRows(*view, NestedRecipes(25));
    view->CalcRow(control, 1, false, false);
    ASSERT_NE(view->RowCompositions[1], nullptr);
    // Twenty-five levels go past the limit, so the outermost row becomes unknown instead of
    // showing a partial sum.
    EXPECT_TRUE(CalcFunctions::IsUnknownNutVal(view->RowCompositions[1]->Nutrient(Protein)))
        << view->RowCompositions[1]->Nutrient(Protein);
    // Both counters must return to zero even when the limit cuts the sum short. A leftover count
    // would bring the next calculation closer to the limit before it began.
    EXPECT_EQ(view->IngredientNestingDepth(), 0);
    EXPECT_EQ(view->BlockNestingDepth(), 0);
}

TEST_F(BoundFoodItemsView, IngredientSumsEndAtTheFirstOtherRowOrTheGridsEnd)
{
    GridRow recipe;
    recipe.food = QStringLiteral("Flour");
    recipe.key = GridCalcTest::Flour;
    recipe.qty = QStringLiteral("100 g");
    GridRow other = recipe;
    // The second row has no "- " description, so it ends the ingredients of row 1 before any are
    // added.
    WriteRows(*view, {recipe, other});
    Composition sum;
    view->CalcIngredientRows(1, sum);
    EXPECT_FLOAT_EQ(sum.Nutrient(Protein), 0) << "no ingredient rows: the neutral sum";
    EXPECT_EQ(view->IngredientNestingDepth(), 0);

    // Ingredient rows down to the grid's last row release the recipe row's
    // composition, to be calculated again when next needed.
    GridRow ingredient = recipe;
    ingredient.desc = QStringLiteral("- flour");
    WriteRows(*view, {recipe, ingredient});
    // Three rows are the caption, the recipe and its ingredient, so the ingredient stands in the
    // grid's last row.
    view->SetRowCount(3);
    // An empty composition is put in place so that its release can be seen.
    view->RowCompositions[1] = std::make_shared<Composition>();
    view->CalcIngredientRows(1, sum);
    EXPECT_FLOAT_EQ(sum.Nutrient(Protein), 10);
    EXPECT_EQ(view->RowCompositions[1], nullptr);
    EXPECT_EQ(view->IngredientNestingDepth(), 0);
}

TEST_F(BoundFoodItemsView, FindFoodColoursTheRowsThatUseItAndScrollsToTheFirst)
{
    const QColor found(220, 200, 20);
    view->SetRowCount(60);
    GridModel &m = view->Model();
    // Names match regardless of letter case and surrounding spaces. Row 30 lies below the twenty
    // rows the unshown screen starts with, so finding it has to scroll.
    for (const auto &[row, name] :
         {std::pair{30, QStringLiteral("Flour")}, {35, QStringLiteral("  flour ")}, {40, QStringLiteral("FLOUR")},
          {45, QStringLiteral("Milk")}})
        m.SetTextMatrix(row, Column::Food, name);

    AddDocument(60, {});
    Reread();
    view->FindFood(QStringLiteral("60"));
    EXPECT_EQ(view->Screen().TopRow(), 1) << "a food no row uses: no scrolling";
    EXPECT_FALSE(m.CellBackColor(30, Column::Food).isValid());

    view->FindFood(GridCalcTest::Flour);
    for (int32_t row : {30, 35, 40}) {
        // The highlight runs from the marker to the note and leaves the nutrient column its own
        // colour.
        for (int32_t col = Column::Marker; col <= Column::Note; ++col)
            EXPECT_EQ(m.CellBackColor(row, col), found) << row << "," << col;
        EXPECT_NE(m.CellBackColor(row, Column::SelectedNutrient), found);
    }
    EXPECT_NE(m.CellBackColor(45, Column::Food), found);
    EXPECT_NE(m.CellBackColor(0, Column::Food), found);
    EXPECT_TRUE(view->Screen().RowIsVisible(30));
    EXPECT_FALSE(view->Screen().RowIsVisible(40)) << "scrolled to the first only";

    m.SetTextMatrix(0, Column::Food, QStringLiteral("Milk"));
    view->FindFood(GridCalcTest::Milk);
    EXPECT_EQ(m.CellBackColor(0, Column::Food), found) << "the caption row is tested too";
    EXPECT_EQ(m.CellBackColor(45, Column::Food), found);
    EXPECT_EQ(m.CellBackColor(30, Column::Food), found) << "an earlier highlight stays";
}

} // namespace
} // namespace FoodGridTest
