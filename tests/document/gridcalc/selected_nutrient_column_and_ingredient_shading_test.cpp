// The grid's last column shows one nutrient of every row, set up on a timer that
// gives way to typing, with subtotals in bold on headings; and the rows whose
// ingredients hold a name picked in the summary are shaded and brought into view.
#include "GridCalcFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/InputProbe.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"

#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

// Checks two things the grid lays over its food rows: a last column with one nutrient's amounts,
// and the shading of rows whose ingredients match a name. setNutrient records the choice and
// starts a timer; the tick writes caption and cells from RowCompositions, or leaves the rest for a
// later tick when input is pending. The tests move that timer by hand, so nothing waits on real
// time. The shading tests reuse the same food rows and put ingredient lists into their
// compositions, which HighlightIngredient searches.
constexpr int32_t NutCol = FoodItemsGridCore::SelectedNutrient;
// Has to equal the grid's own shade exactly, because Shaded compares colours for equality.
const QColor kShade(200, 200, 150);
// The column is filled over the used rows.
const char *const kNoUsedRows = "the grid counts the food rows as used";

// Rows get both texts and compositions: the texts make them count as used, which decides how far
// the fill goes, and the compositions supply the amounts.
class NutrientColumn : public GridCalcFixture {
protected:
    // Food rows 1 to n, each with a composition of n grams and n / 10 protein;
    // false when the grid does not count them as used.
    bool FoodRows(int32_t n)
    {
        QVector<GridRow> content;
        for (int32_t i = 1; i <= n; ++i)
            content.push_back({.food = QStringLiteral("Food %1").arg(i), .qty = QStringLiteral("%1 g").arg(i), .key = Flour});
        // The compositions are put into their slots by index without a range check, so the rows
        // have to exist first.
        SetRows(content);
        for (int32_t i = 1; i <= n; ++i)
            SetRowComposition(i, float(i), float(i) / 10);
        // Row 0 counts as used, so n food rows give n + 1.
        return grid->UsedRowCount() == n + 1;
    }
    std::shared_ptr<Composition> SetRowComposition(int32_t row, float grams, float protein)
    {
        auto c = std::make_shared<Composition>();
        c->SetNutrient(Weight, grams);
        c->SetNutrient(Protein, protein);
        grid->RowCompositions[size_t(row)] = c;
        return c;
    }
    QString Cell(int32_t row) const { return rows.TextMatrix(row, NutCol); }
};

TEST_F(NutrientColumn, ChoosingTheWeightShowsEveryRowsGrams)
{
    ASSERT_TRUE(FoodRows(3)) << kNoUsedRows;
    // As a float 12.345 is held as about 12.3450003, just above the half, so two decimals give
    // 12.35.
    SetRowComposition(2, 12.345f, 1);
    EXPECT_EQ(grid->Nutrient(), -1) << "none until one is chosen";
    QSignalSpy chosen(grid.get(), &FoodItemsGridCore::SelectedNutrientChanged);

    grid->setNutrient(Weight);
    GridTimer &timer = grid->NutrientTimer();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.Interval(), 10);
    EXPECT_EQ(Cell(1), QString()) << "set up on the tick";
    // The cast holds because the fixture gives the grid manual timers. Advancing by the full
    // interval of 10 gives one tick, after which the timer must have stopped itself.
    static_cast<ManualGridTimer &>(timer).Advance(10);

    EXPECT_FALSE(timer.IsRunning());
    const NutrientRef weight = control->Nutrients()->Item2(Weight);
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(rows.TextMatrix(0, NutCol), weight->Abbreviation + QLatin1Char(' '));
    EXPECT_EQ(rows.ColAlignment(NutCol), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(Cell(1), QStringLiteral("1.00"));
    EXPECT_EQ(Cell(2), QStringLiteral("12.35")); // 12.345 as held
    EXPECT_EQ(Cell(3), QStringLiteral("3.00"));
    EXPECT_FALSE(rows.ColHidden(NutCol));
    EXPECT_EQ(rows.ColWidth(NutCol), 750) << "the default width";
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), Weight);
}

TEST_F(NutrientColumn, TheWidthIsTheUsersPerDatabaseSetting)
{
    ASSERT_TRUE(FoodRows(1)) << kNoUsedRows;
    // The width is stored as -900 and applied as 900, so the sign is dropped. It has to be saved
    // before the tick that sets up the column.
    control->SaveUserSetting(QStringLiteral("FIA"), QStringLiteral("NutCol"), int32_t(-900));
    grid->setNutrient(Protein);
    static_cast<ManualGridTimer &>(grid->NutrientTimer()).Advance(10);
    EXPECT_EQ(rows.ColWidth(NutCol), 900);
    EXPECT_EQ(Cell(1), QStringLiteral("0.10"));
}

TEST_F(NutrientColumn, NoNutrientHidesTheColumn)
{
    FoodRows(1);
    // The column is filled once first, so that hiding it is a real change.
    grid->setNutrient(Protein);
    auto &timer = static_cast<ManualGridTimer &>(grid->NutrientTimer());
    timer.Advance(10);
    ASSERT_FALSE(rows.ColHidden(NutCol));
    QSignalSpy chosen(grid.get(), &FoodItemsGridCore::SelectedNutrientChanged);

    // The getter gives -1 at once, while the column is hidden on the tick, as a fill would be. The
    // signal carries -1 too, not the -2 passed in.
    grid->setNutrient(-2);
    EXPECT_EQ(grid->Nutrient(), -1) << "-2 is none";
    timer.Advance(10);
    EXPECT_TRUE(rows.ColHidden(NutCol));
    EXPECT_EQ(rows.ColWidth(NutCol), 750) << "its width kept";
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), -1);

    // The same nutrient again starts nothing.
    grid->setNutrient(-1);
    // The -2 was kept as -1, so asking for -1 is no new choice and the timer stays stopped.
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(NutrientColumn, AnUndefinedNutrientIsCaptionedWithAQuestionMark)
{
    ASSERT_TRUE(FoodRows(2)) << kNoUsedRows;
    // Goes down from 299 to a number the database does not define, so the test does not depend on
    // which ones it holds; reaching 0 means there was none to use.
    int32_t undefined = 299;
    while (undefined > 0 && control->Nutrients()->Exists2(undefined))
        --undefined;
    ASSERT_GT(undefined, 0);
    grid->setNutrient(undefined);
    static_cast<ManualGridTimer &>(grid->NutrientTimer()).Advance(10);
    EXPECT_EQ(rows.TextMatrix(0, NutCol), QStringLiteral("?"));
    // The compositions were given weight and protein alone, so they have no amount for this
    // nutrient either.
    EXPECT_EQ(Cell(1), QStringLiteral("?"));
    EXPECT_EQ(Cell(2), QStringLiteral("?"));
}

TEST_F(NutrientColumn, PendingInputPostponesTheFill)
{
    ASSERT_TRUE(FoodRows(5)) << kNoUsedRows;
    // Hidden beforehand, so that a half-filled column being shown would be noticed.
    rows.SetColHidden(NutCol, true);
    int polls = 0;
    // Answers true at the third poll alone. Rows 1 and 2 are written after polls 1 and 2, and the
    // fill breaks off before row 3. The count then goes on from 4, so the second tick runs to the
    // end.
    Win32API::SetInputProbe([&] { return ++polls == 3; });
    grid->setNutrient(Protein);
    auto &timer = static_cast<ManualGridTimer &>(grid->NutrientTimer());
    timer.Advance(10);
    EXPECT_EQ(Cell(2), QStringLiteral("0.20"));
    EXPECT_EQ(Cell(3), QString()) << "stopped before row 3";
    EXPECT_TRUE(timer.IsRunning()) << "to be done again later";
    EXPECT_TRUE(rows.ColHidden(NutCol)) << "shown once complete";
    // Drawing must be on again after a broken-off fill too, or the grid would stop repainting.
    EXPECT_TRUE(rows.Redraw());

    timer.Advance(10);
    EXPECT_EQ(Cell(5), QStringLiteral("0.50"));
    EXPECT_FALSE(rows.ColHidden(NutCol));
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(NutrientColumn, CellsOfHeadingsAreBoldAndRewrittenOnlyWhenTheyChange)
{
    FoodRows(3);
    rows.SetRowOutlineLevel(1, 1); // a day heading with its subtotal
    // The timer is not advanced here, so the cells below are written by the direct calls alone.
    grid->setNutrient(Protein);
    grid->UpdateNutrientCell(1);
    grid->UpdateNutrientCell(2);
    EXPECT_EQ(Cell(1), QStringLiteral("0.10"));
    EXPECT_TRUE(rows.CellFontBold(1, NutCol));
    EXPECT_EQ(Cell(2), QStringLiteral("0.20"));
    EXPECT_FALSE(rows.CellFontBold(2, NutCol));

    // Cleared after the first round, so that rewriting the same text or the same bold setting
    // would be counted.
    rows.ResetCellWrites();
    grid->UpdateNutrientCell(1);
    grid->UpdateNutrientCell(2);
    EXPECT_EQ(rows.CellWrites(), 0);

    // The value as held with two decimals, a status value by its name; a row
    // without a composition is empty.
    SetRowComposition(3, 20, 12.345f);
    grid->UpdateNutrientCell(3);
    EXPECT_EQ(Cell(3), QStringLiteral("12.35"));
    // Trace and Unknown are marker values held in place of an amount, so they show as a word and a
    // question mark. A row without a composition shows nothing, which keeps it apart from a row
    // whose amount is unknown.
    SetRowComposition(2, 20, NV::Trace);
    grid->UpdateNutrientCell(2);
    EXPECT_EQ(Cell(2), QStringLiteral("Trace"));
    grid->RowCompositions[2].reset();
    grid->UpdateNutrientCell(2);
    EXPECT_EQ(Cell(2), QString());
    SetRowComposition(2, 20, NV::Unknown);
    grid->UpdateNutrientCell(2);
    EXPECT_EQ(Cell(2), QStringLiteral("?"));

    // The caption row and a grid without a nutrient are left alone.
    rows.SetTextMatrix(0, NutCol, QStringLiteral("Prot "));
    grid->UpdateNutrientCell(0);
    EXPECT_EQ(rows.TextMatrix(0, NutCol), QStringLiteral("Prot "));
}

TEST_F(NutrientColumn, AskingForNoNutrientOrARowOutsideTheGridIsReported)
{
    FoodRows(1);
    CommonTest::ExpectReports reports;
    // -1 is what Nutrient() gives when none is chosen, so a caller has to rule it out before
    // asking for a text.
    EXPECT_EQ(grid->NutrientCellText(1, -1), QString());
    EXPECT_TRUE(reports.Has(QStringLiteral("F-FIA892378732"))) << reports.Signatures().join(QLatin1Char(' ')).toStdString();
    // The size is one past the last slot, so this is the nearest row index that is out of range.
    EXPECT_EQ(grid->NutrientValueText(int32_t(grid->RowCompositions.size()), Protein), QString());
    EXPECT_EQ(reports.Signatures().size(), 2);
}

TEST_F(NutrientColumn, WithoutADatabaseTheCaptionIsAQuestionMark)
{
    ASSERT_TRUE(FoodRows(1)) << kNoUsedRows;
    // The caption needs the database's nutrient list, but the amount, 1 / 10 = 0.10, sits in the
    // row's composition and outlasts the unbinding.
    grid->BindDocumentControl(nullptr);
    grid->setNutrient(Protein);
    static_cast<ManualGridTimer &>(grid->NutrientTimer()).Advance(10);
    EXPECT_EQ(rows.TextMatrix(0, NutCol), QStringLiteral("?"));
    EXPECT_EQ(Cell(1), QStringLiteral("0.10")) << "the rows' own compositions";
}

class IngredientShading : public NutrientColumn {
protected:
    // Rows 1 to 45, each with a composition whose ingredients are the names given for it.
    void SetUp() override
    {
        NutrientColumn::SetUp();
        if (HasFatalFailure())
            return;
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on 45
        // rows.
        ASSERT_TRUE(FoodRows(45)) << kNoUsedRows;
    }
    // The declared name goes to the row's own list and not to an ingredient, so a row can match by
    // its declaration while its ingredients do not. A second call for the same row adds to its
    // ingredients.
    void Ingredients(int32_t row, const QStringList &names, const QString &declared = {})
    {
        auto list = grid->RowCompositions[size_t(row)]->IList();
        for (const QString &name : names) {
            auto ingredient = std::make_shared<Composition>();
            ingredient->SetNutrient(Weight, 10);
            ingredient->IList()->SetDeclarationName(name);
            list->AddC(ingredient);
        }
        list->SetDeclarationName(declared);
    }
    // One cell without the shade makes this false, so a false answer does not prove that the row
    // has no shaded cell.
    bool Shaded(int32_t row) const
    {
        for (int32_t col = FoodItemsGridCore::Food; col <= NutCol; ++col)
            if (rows.CellBackColor(row, col) != kShade)
                return false;
        return true;
    }
};

TEST_F(IngredientShading, RowsHoldingTheIngredientAreShadedAndBroughtIntoView)
{
    // The name searched for is "Sugar [added]", yet plain Sugar in row 40 and Brown sugar in row
    // 44 must match: the bracketed part is left out and case is ignored. Row 43 has neither and
    // must stay unshaded.
    Ingredients(40, {QStringLiteral("Sugar")});
    Ingredients(42, {QStringLiteral("Flour")}, QStringLiteral("Sugar [added] syrup"));
    Ingredients(43, {QStringLiteral("Flour"), QStringLiteral("Salt")});
    Ingredients(44, {QStringLiteral("Brown sugar")});
    rows.SetTopRow(1);
    // Kept for comparison: the highlighting has to restore the earlier state, not simply switch
    // drawing on.
    const bool redraw = rows.Redraw();

    grid->HighlightIngredient(QStringLiteral("Sugar [added]"));
    EXPECT_TRUE(Shaded(40)) << "its statement holds Sugar";
    EXPECT_TRUE(Shaded(42)) << "declared as Sugar [added] ...";
    EXPECT_FALSE(Shaded(43));
    EXPECT_TRUE(Shaded(44)) << "the statement holds the key";
    EXPECT_FALSE(Shaded(1));
    // With row 35 on top, row 40 is the sixth row shown.
    EXPECT_EQ(rows.TopRow(), 35) << "six rows above the first match";
    EXPECT_EQ(rows.Redraw(), redraw);

    // A match already in view keeps the view; the others lose their shade.
    rows.SetTopRow(30);
    grid->HighlightIngredient(QStringLiteral("Salt"));
    EXPECT_TRUE(Shaded(43));
    EXPECT_FALSE(Shaded(40));
    // Clearing takes the cell's own colour away, leaving an invalid QColor, instead of painting
    // another one over it.
    EXPECT_FALSE(rows.CellBackColor(40, FoodItemsGridCore::Food).isValid());
    EXPECT_EQ(rows.TopRow(), 30);
}

TEST_F(IngredientShading, AnEarlyMatchOrNoneShowsTheFirstRow)
{
    // Row 3 is too near the top for the usual rows above it, so the view is held at row 1, the
    // first data row.
    Ingredients(3, {QStringLiteral("Sugar")});
    rows.SetTopRow(25);
    grid->HighlightIngredient(QStringLiteral("sugar"));
    EXPECT_TRUE(Shaded(3));
    EXPECT_EQ(rows.TopRow(), 1);

    rows.SetTopRow(25);
    grid->HighlightIngredient(QStringLiteral("Cocoa"));
    EXPECT_FALSE(Shaded(3));
    EXPECT_EQ(rows.TopRow(), 1);

    // A blank name names no ingredient: it only clears the shading.
    grid->HighlightIngredient(QStringLiteral("Sugar"));
    // The Sugar shading just before gives this call something to clear, and two blanks must count
    // as no name just as an empty text would.
    grid->setiname(QStringLiteral("  "));
    for (int32_t row = 1; row <= 45; ++row)
        EXPECT_FALSE(Shaded(row)) << row;
}

} // namespace
