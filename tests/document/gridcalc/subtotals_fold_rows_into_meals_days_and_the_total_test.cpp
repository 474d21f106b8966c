// The subtotal pass: rows into meals, meals into days, days into the document
// total (the average day while days are shown), a whole-row selection analysed
// alone, block references counted through their block, a recipe row rebuilt
// from its ingredient rows counted once, and the weight after the first row.
#include "GridCalcFixture.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"

using namespace GridCalcTest;

namespace {

using G = FoodItemsGridCore;

// Each test lays out rows, calculates them with CalcRows, runs CalcSubtotals, and then reads the
// document total through Total() or one row through Value(). The order matters: most tests sum
// only compositions that already exist. Data rows count from 1, so the first entry given to
// SetRows is row 1.
class Subtotals : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the cake document is added to a fixture that may be half built.
        if (!HasFatalFailure())
            AddCake();
    }

    // What the recalculation pass does before it sums: every row without a
    // composition is calculated.
    void CalcRows()
    {
        // Starts at 1 because row 0 holds no food. Rows that already have a composition are kept,
        // so a test can prepare one itself.
        for (int32_t r = 1; r < grid->UsedRowCount(); ++r)
            if (!grid->RowCompositions[size_t(r)])
                grid->CalcRow(control, r, false, false);
    }
    std::shared_ptr<Composition> Total() const { return grid->DocAnalysis(); }
    NutVal Value(int32_t row, int32_t id) const
    {
        // A row without a composition gives a number rather than a null dereference, so a missing
        // subtotal shows up as a failed comparison instead of a crash.
        const auto &c = grid->RowCompositions[size_t(row)];
        return c ? c->Nutrient(id) : NV::Unknown - 1;
    }

    static GridRow Food(const QString &name, const QString &key, const QString &qty = QStringLiteral("100 g"))
    {
        GridRow r;
        r.food = name;
        r.key = key;
        r.qty = qty;
        return r;
    }
    static GridRow Ingredient(const QString &name, const QString &key)
    {
        GridRow r = Food(name, key);
        // The leading "- " in the description is what sets an ingredient row apart from a plain
        // food row; name, key and quantity are filled in the same way.
        r.desc = QStringLiteral("- ") + name;
        return r;
    }
    static GridRow DayHeading(const QString &day)
    {
        GridRow r;
        r.day = day;
        return r;
    }
    static GridRow MealHeading(const QString &meal)
    {
        GridRow r;
        r.meal = meal;
        return r;
    }
};

TEST_F(Subtotals, ThreeShownDaysGiveTheAverageDay)
{
    // The rows are Mon 1, flour 2, Tue 3, Lunch 4, milk 5 and 6, Wed 7, flour 8. Tuesday therefore
    // holds its milk only through the meal.
    SetRows({DayHeading(QStringLiteral("Mon")), Food(QStringLiteral("Flour"), Flour),
             DayHeading(QStringLiteral("Tue")), MealHeading(QStringLiteral("Lunch")),
             Food(QStringLiteral("Milk"), Milk), Food(QStringLiteral("Milk"), Milk),
             DayHeading(QStringLiteral("Wed")), Food(QStringLiteral("Flour"), Flour)});
    CalcRows();
    grid->CalcSubtotals(false);
    ASSERT_NE(Total(), nullptr);
    // Flour has 10 g of protein per 100 g and milk 4 g, so the days hold 10, 4 + 4 and 10. That is
    // 28 g over 3 days, about 9.33, and 400 g of food becomes about 133.3 g.
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), (10 + 8 + 10) / 3.0f);
    EXPECT_FLOAT_EQ(Total()->Weight(), 400 / 3.0f);
    EXPECT_EQ(grid->numdays(), 3);
    EXPECT_FALSE(grid->IsSelectedAnalysis());
    // Every reader of the day's amount is given the average day.
    for (const char *unit : {"PerDay", "Total", ""})
        EXPECT_FLOAT_EQ(float(grid->NutrientValue(Protein, QString::fromLatin1(unit))), 28 / 3.0f) << unit;

    // A heading row names no food, so the composition found here is the subtotal that the pass
    // stored on it.
    const auto &monday = grid->RowCompositions[1];
    ASSERT_NE(monday, nullptr);
    EXPECT_EQ(monday->Label(), QStringLiteral("Mon"));
    EXPECT_EQ(monday->doctype(), 1);
    EXPECT_FLOAT_EQ(monday->Nutrient(Protein), 10);
    EXPECT_FLOAT_EQ(Value(4, Protein), 8) << "the meal's subtotal";
    EXPECT_FLOAT_EQ(Value(3, Protein), 8) << "the day holds its meal";
    EXPECT_EQ(grid->CellRefreshMarks[4], 1) << "the heading's cell is redrawn";

    // In the recipe layout there are no days: the plain sum.
    rows.SetColHidden(G::Day, true);
    // The rows keep their compositions, so only the summing is repeated. With no day count to
    // divide by, the same 28 g is reported whole.
    rows.SetColHidden(G::Meal, true);
    grid->CalcSubtotals(false);
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), 28);
    EXPECT_EQ(grid->numdays(), 0);
    for (const char *unit : {"PerDay", "Total", ""})
        EXPECT_FLOAT_EQ(float(grid->NutrientValue(Protein, QString::fromLatin1(unit))), 28) << unit;
}

TEST_F(Subtotals, RowsAboveTheFirstHeadingCountInTheTotalAlone)
{
    // The rows are flour 1, Mon 2, milk 3, Lunch 4, milk 5. The total is 10 + 4 + 4 = 18, while
    // Monday holds only the two milks, 8, because the flour stands above its heading.
    SetRows({Food(QStringLiteral("Flour"), Flour), DayHeading(QStringLiteral("Mon")),
             Food(QStringLiteral("Milk"), Milk), MealHeading(QStringLiteral("Lunch")),
             Food(QStringLiteral("Milk"), Milk)});
    CalcRows();
    grid->CalcSubtotals(false);
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), 18) << "one day: divided by 1";
    EXPECT_FLOAT_EQ(Value(2, Protein), 8) << "milk above the meal counts in the day";
    EXPECT_FLOAT_EQ(Value(4, Protein), 4);
}

TEST_F(Subtotals, AWholeRowSelectionIsAnalysedAlone)
{
    QVector<GridRow> content;
    // Row i weighs i grams, so a sum of weights tells which rows were taken.
    for (int i = 1; i <= 14; ++i)
        content << Food(QStringLiteral("Flour"), Flour, QStringLiteral("%1 g").arg(i));
    SetRows(content);
    CalcRows();
    // The selection runs upwards, from row 12 to row 5, and spans columns 0 to 17. Both end rows
    // count: 5 to 12 add up to 68 g.
    rows.SetSelection(12, 0, 5, 17);
    grid->CalcSubtotals(false);
    EXPECT_TRUE(grid->IsSelectedAnalysis());
    EXPECT_FLOAT_EQ(Total()->Weight(), 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12);

    rows.SetSelection(12, 12, 5, 12);
    grid->CalcSubtotals(false);
    EXPECT_FALSE(grid->IsSelectedAnalysis()) << "a selection inside one column";
    // All fourteen rows again: 1 + 2 + ... + 14 = 105.
    EXPECT_FLOAT_EQ(Total()->Weight(), 105);
}

TEST_F(Subtotals, ABlockReferenceShowsItsValueButAddsNothing)
{
    GridRow block = Food(QStringLiteral("Flour"), Flour);
    // The name in the time column makes the flour row block A, which the next row refers to as
    // "=[A]".
    block.time = QStringLiteral("[A]");
    GridRow reference = Food(QStringLiteral("=[A]"), QString(), QStringLiteral("200 g"));
    SetRows({block, reference});
    CalcRows();
    // CalcRows has already filled row 2. Dropping its composition proves that the subtotal pass
    // calculates references itself: 200 g of the block gives 20 g of protein, yet the total stays
    // at the block's own 10.
    grid->RowCompositions[2].reset();
    grid->CalcSubtotals(false);
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), 10);
    EXPECT_FLOAT_EQ(Value(2, Protein), 20) << "recalculated on the pass";
}

TEST_F(Subtotals, AnEmptyRangeIsNeutralAndSoAreBlankRowsButSummed)
{
    SetRows({});
    grid->CalcSubtotals(false);
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), 0);
    EXPECT_EQ(Total()->NutrientDerivation(Protein), DerivationCode::Sum) << "blank rows belong to the range";

    // Only row 0 is left, so there is no row to sum. The value is zero as before, and the
    // derivation alone tells an empty range from one of blank rows.
    grid->SetRowCount(1);
    grid->CalcSubtotals(false);
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), 0);
    EXPECT_EQ(Total()->NutrientDerivation(Protein), DerivationCode::Override);
}

TEST_F(Subtotals, ACompoundRowKeepsItsIngredientsTogether)
{
    GridRow cake = Food(QStringLiteral("Document 50"), QStringLiteral("50"));
    SetRows({cake});
    CalcRows();
    grid->CalcSubtotals(false);
    // Read before the flag is set, because the next pass works out the total again with the row as
    // a single ingredient.
    const int32_t merged = Total()->IList()->count();
    rows.SetTextMatrix(1, G::CompoundFlag, QStringLiteral("true"));
    grid->CalcSubtotals(false);
    EXPECT_EQ(Total()->IList()->count(), 1);
    EXPECT_GT(merged, 1) << "flour and milk one by one";
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), 7);
}

TEST_F(Subtotals, ABackgroundPassStopsForTheUserAndKeepsThePreviousTotal)
{
    SetRows({Food(QStringLiteral("Flour"), Flour), Food(QStringLiteral("Milk"), Milk)});
    CalcRows();
    grid->CalcSubtotals(false);
    // Holding the old total lets the last check compare objects, not values: a total rebuilt with
    // equal numbers would fail it.
    const auto before = Total();
    PressKeyAt({2});
    grid->CalcSubtotals(true);
    EXPECT_EQ(Total(), before);
}

TEST_F(Subtotals, TheWeightAfterTheFirstRowOfAPercentRecipe)
{
    SetRows({Food(QStringLiteral("Flour"), Flour, QStringLiteral("30 %")),
             Food(QStringLiteral("Milk"), Milk, QStringLiteral("20 %")),
             Food(QStringLiteral("Sugar"), Sugar, QStringLiteral("50 %"))});
    CalcRows();
    // Each percent weighs as one gram here: milk 20 and sugar 50 make 70, and the first row's 30
    // is left out.
    EXPECT_FLOAT_EQ(grid->WeightAfterFirstRow(), 70);
}

// A recipe row over its ingredient rows is built from them: the rows count once.
TEST_F(Subtotals, ARecipeRowBuiltFromItsIngredientRowsCountsThemOnce)
{
    SetRows({DayHeading(QStringLiteral("Mon")), Food(QStringLiteral("Document 50"), QStringLiteral("50")),
             Ingredient(QStringLiteral("Flour"), Flour), Ingredient(QStringLiteral("Sugar"), Sugar),
             DayHeading(QStringLiteral("Tue")), Ingredient(QStringLiteral("Milk"), Milk)});
    CalcRows();
    grid->CalcSubtotals(false);
    ASSERT_NE(grid->RowCompositions[2], nullptr);
    // The ingredient rows hold 10 g of protein in 200 g, which is 5 g at the recipe row's 100 g.
    // The stored cake has 7 g per 100 g, so a 5 shows that the rows were used.
    EXPECT_FLOAT_EQ(Value(2, Protein), 5) << "flour and sugar at the cake's 100 g";
    EXPECT_FLOAT_EQ(Value(1, Protein), Value(2, Protein)) << "the day is its recipe row";
    // Adding the two ingredient rows as well would make the day weigh 300 g.
    EXPECT_FLOAT_EQ(Value(1, Weight), 100);
    EXPECT_FLOAT_EQ(Value(5, Protein), 4) << "an ingredient row with no recipe above is added";
    EXPECT_FLOAT_EQ(Total()->Nutrient(Protein), (5 + 4) / 2.0f);
}

TEST_F(Subtotals, TheWeightAfterTheFirstRowCountsARecipeRowOnce)
{
    SetRows({Food(QStringLiteral("Flour"), Flour), Food(QStringLiteral("Document 50"), QStringLiteral("50")),
             Ingredient(QStringLiteral("Flour"), Flour), Ingredient(QStringLiteral("Sugar"), Sugar),
             Food(QStringLiteral("Milk"), Milk, QStringLiteral("20 g"))});
    CalcRows();
    // The first flour row is left out; 100 g of cake and 20 g of milk remain. Counting the
    // ingredient rows too would give 320.
    EXPECT_FLOAT_EQ(grid->WeightAfterFirstRow(), 120);
}

TEST_F(Subtotals, ABlockOfARecipeRowAndItsIngredientRowsWeighsTheRecipeRow)
{
    GridRow cake = Food(QStringLiteral("Document 50"), QStringLiteral("50"));
    GridRow flour = Ingredient(QStringLiteral("Flour"), Flour);
    GridRow sugar = Ingredient(QStringLiteral("Sugar"), Sugar);
    // All three rows carry the block's name, so the block's weight could be taken as 300 g if its
    // ingredient rows were added to the 100 g recipe row.
    cake.time = flour.time = sugar.time = QStringLiteral("[C]");
    GridRow reference = Food(QStringLiteral("Flour"), Flour, QStringLiteral("=[C]"));
    SetRows({cake, flour, sugar, reference});
    CalcRows();
    EXPECT_FLOAT_EQ(grid->RowCompositions[4]->Weight(), 100);
}

} // namespace
