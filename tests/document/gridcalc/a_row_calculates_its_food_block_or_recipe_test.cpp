// One grid row into its composition: foods of the data source and recipes of
// the database, fillers, blocks taken as a quantity or as a food (a mixed
// number of them included), a recipe row
// rebuilt from its ingredient rows, renamed and remapped foods, the marks of a
// row in error, recipes nested too deeply told apart from circular ones, and a
// background calculation that gives way to the user.
#include "GridCalcFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "nutrients/composition/Composition.h"

using namespace GridCalcTest;

namespace {

using G = FoodItemsGridCore;

// Each test fills the grid through SetRows, calculates rows one at a time with CalcRow and reads
// the results from three places: the row's composition, its error code and the cells' text and
// colours. Nothing is calculated until Calc is called, so the order of the Calc calls is part of
// each test.
class RowCalculation : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the cake would be added to a half-built fixture.
        if (!HasFatalFailure())
            AddCake();
    }

    void Calc(int32_t row, bool background = false) { grid->CalcRow(control, row, false, background); }
    void CalcAll()
    {
        // Row 0 is skipped, and the rows run from top to bottom, so a row that refers to a block
        // higher up finds the block's rows already calculated.
        for (int32_t r = 1; r < grid->UsedRowCount(); ++r)
            Calc(r);
    }
    const Composition *At(int32_t row) const { return grid->RowCompositions[size_t(row)].get(); }
    // A row without a composition answers NV::Unknown - 1 instead of dereferencing null. A test
    // that accepts unknown values should therefore assert At(row) first.
    NutVal Value(int32_t row, int32_t id) const { return At(row) ? At(row)->Nutrient(id) : NV::Unknown - 1; }

    QString Text(int32_t row, int32_t col) const { return rows.TextMatrix(row, col); }
};

TEST_F(RowCalculation, FoodsOfTheDataSourceAndRecipesOfTheDatabase)
{
    // The braces fill a row in order: food, quantity, key, two fields left empty in these tests,
    // frequency, description, time. A description that begins with "-" makes an ingredient row,
    // and a time such as "[A]" puts the row in a block.
    SetRows({{QStringLiteral("Flour"), QStringLiteral("50 %"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("200 g"), Milk, {}, {}, QStringLiteral("2d")},
             {QStringLiteral("Document 50"), QStringLiteral("100 g"), QStringLiteral("50")}});
    CalcAll();
    EXPECT_FLOAT_EQ(Value(1, Weight), 50) << "a percentage is that many grams";
    EXPECT_FLOAT_EQ(Value(1, Protein), 5);
    // Milk has 4 g in 100 g, so 200 g give 8 g and the frequency "2d" doubles that to 16.
    EXPECT_FLOAT_EQ(Value(2, Protein), 16) << "twice a day";
    EXPECT_FLOAT_EQ(Value(3, Protein), 7);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid->RowErrorCode(r), 0);
        EXPECT_EQ(Text(r, G::ErrorCol), QString());
        EXPECT_EQ(rows.CellForeColor(r, G::Food), QColor(0, 0, 0));
    }
}

TEST_F(RowCalculation, BlocksTakenAsAQuantityOrAsAFood)
{
    // The block is rows 1 and 2: 10 g protein from the flour and 2 g from the milk, 12 g in 150 g.
    // The second label is written "[a]", so finding the block's end at row 2 shows that labels
    // match whatever their case.
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, {}, QStringLiteral("[A]")},
             {QStringLiteral("Milk"), QStringLiteral("50 g"), Milk, {}, {}, {}, {}, QStringLiteral("[a]")},
             {QStringLiteral("Flour"), QStringLiteral("=[A]"), Flour},
             {QStringLiteral("=[A]"), QStringLiteral("200 g")},
             {QStringLiteral("=[B]"), QStringLiteral("200 g")}});
    EXPECT_EQ(grid->FindBlockStart(QStringLiteral("[A]")), 1);
    EXPECT_EQ(grid->FindBlockEnd(QStringLiteral("[A]")), 2);
    CalcAll();
    // As a quantity the block lends only its weight: 150 g of flour at 10 g in 100 g make 15 g
    // protein, not the block's own 12.
    EXPECT_FLOAT_EQ(Value(3, Weight), 150) << "the block's grams";
    EXPECT_FLOAT_EQ(Value(3, Protein), 15);
    EXPECT_FLOAT_EQ(Value(4, Weight), 200);
    EXPECT_FLOAT_EQ(Value(4, Protein), 16) << "12 in 150 g, scaled to 200 g";
    EXPECT_FLOAT_EQ(Value(4, Fat), 4 * 200 / 150.0f);
    EXPECT_EQ(Value(5, Protein), NV::Unknown) << "no row carries [B]";
    // Resolved and unresolved references alike must leave the depth at 0.
    EXPECT_EQ(grid->BlockNestingDepth(), 0);
}

TEST_F(RowCalculation, ABlockThatRefersToItselfEndsUnknownWithTheDepthBack)
{
    // Row 2 is a member of [A] and also asks for [A] as its food, so its own value is needed to
    // work out its value.
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, {}, QStringLiteral("[A]")},
             {QStringLiteral("=[A]"), QStringLiteral("100 g"), {}, {}, {}, {}, {}, QStringLiteral("[A]")}});
    Calc(1);
    Calc(2);
    // Checked first, because the unknown values below must come from a composition that exists and
    // not from Value's answer for an empty slot.
    ASSERT_NE(At(2), nullptr);
    EXPECT_TRUE(CalcFunctions::IsUnknownNutVal(Value(2, Protein))) << Value(2, Protein);
    EXPECT_TRUE(CalcFunctions::IsUnknownNutVal(Value(2, Fat))) << Value(2, Fat);
    EXPECT_EQ(grid->BlockNestingDepth(), 0);
    EXPECT_FLOAT_EQ(Value(1, Protein), 10) << "the block's own food row is untouched";
}

TEST_F(RowCalculation, ARecipeNestedTooDeeplyIsToldApartFromOneThatContainsItself)
{
    // The chains take the keys 60 to 69 and 90 to 98, each recipe using the next and the last one
    // holding flour. Neither reaches 80, the only recipe here that lists itself.
    AddChain(60, 10);
    AddDocument(80, {Row{Flour, QStringLiteral("100 g")}, Row{QStringLiteral("80"), QStringLiteral("10 g")}});
    AddChain(90, 9);
    Reread();
    SetRows({{QStringLiteral("Document 60"), QStringLiteral("100 g"), QStringLiteral("60")},
             {QStringLiteral("Document 80"), QStringLiteral("100 g"), QStringLiteral("80")},
             {QStringLiteral("Document 90"), QStringLiteral("100 g"), QStringLiteral("90")}});
    CalcAll();
    EXPECT_EQ(grid->RowErrorCode(1), 30) << "ten recipes, none of them twice";
    EXPECT_EQ(grid->RowErrorCode(2), 19);
    EXPECT_EQ(grid->RowErrorCode(3), 0) << "nine levels calculate";
    // The flour at the bottom of the chain has 10 g in 100 g, and the same figure at the top shows
    // that nothing is lost or scaled twice over nine levels.
    EXPECT_FLOAT_EQ(Value(3, Protein), 10);
}

TEST_F(RowCalculation, AFillerWeighsItsQuantityAndNothingElse)
{
    // The leading "!" makes the filler, which needs no food key. Its nutrients are a known 0, not
    // unknown, so it adds weight to a sum without making the sum unknown.
    SetRows({{QStringLiteral("!water glass"), QStringLiteral("30 g")}});
    Calc(1);
    EXPECT_FLOAT_EQ(Value(1, Weight), 30);
    EXPECT_FLOAT_EQ(Value(1, Protein), 0);
    EXPECT_FLOAT_EQ(Value(1, Fat), 0);
    EXPECT_EQ(grid->RowErrorCode(1), 0);
}

TEST_F(RowCalculation, AMixedNumberOfAFillerOrABlockWeighsWhatItSays)
{
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, {}, QStringLiteral("[A]")},
             {QStringLiteral("!water glass"), QStringLiteral("12 1/2 g")},
             {QStringLiteral("=[A]"), QStringLiteral("37 1/2 g")},
             {QStringLiteral("=[A]"), QStringLiteral("1/2 g")}});
    CalcAll();
    EXPECT_FLOAT_EQ(Value(2, Weight), 12.5f);
    EXPECT_FLOAT_EQ(Value(2, Protein), 0);
    EXPECT_FLOAT_EQ(Value(3, Weight), 37.5f);
    // The block is flour alone, so 37.5 g of it hold 37.5 * 10 / 100 = 3.75 g. Row 4 covers a
    // fraction with no whole number before it.
    EXPECT_FLOAT_EQ(Value(3, Protein), 3.75f);
    EXPECT_FLOAT_EQ(Value(4, Weight), 0.5f);
    for (int32_t r = 2; r <= 4; ++r)
        EXPECT_EQ(grid->RowErrorCode(r), 0) << "row " << r;
}

TEST_F(RowCalculation, APlusMeasureKeepsThePreviousValues)
{
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour}});
    // This first calculation supplies the values to be kept; without it the second would have
    // nothing to fall back on.
    Calc(1);
    rows.SetTextMatrix(1, G::Quantity, QStringLiteral("3 +extra"));
    Calc(1);
    EXPECT_FLOAT_EQ(Value(1, Protein), 10);
}

TEST_F(RowCalculation, ARecipeRowOverIngredientRowsTakesTheirSumAtItsOwnWeight)
{
    // The stored cake has 7 g protein in 100 g; the rows below replace its
    // ingredients: flour and sugar, 5 g protein in 100 g.
    SetRows({{QStringLiteral("Document 50"), QStringLiteral("100 g"), QStringLiteral("50")},
             {QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, QStringLiteral("- Flour")},
             {QStringLiteral("Sugar"), QStringLiteral("100 g"), Sugar, {}, {}, {}, QStringLiteral("- Sugar")},
             {QStringLiteral("Document 50"), QStringLiteral("100 g"), QStringLiteral("50"), {}, {},
              QStringLiteral("2D")},
             {QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, QStringLiteral("- Flour")},
             {QStringLiteral("Sugar"), QStringLiteral("100 g"), Sugar, {}, {}, {}, QStringLiteral("- Sugar")}});
    // Only the recipe row is asked for. Its ingredient rows give 10 g protein in 200 g, which its
    // own 100 g bring down to 5.
    Calc(1);
    EXPECT_FLOAT_EQ(Value(1, Weight), 100);
    EXPECT_FLOAT_EQ(Value(1, Protein), 5);
    EXPECT_NE(At(2), nullptr) << "the ingredient rows were calculated on the way";
    EXPECT_TRUE(grid->IsBuiltFromIngredientRows(1));
    EXPECT_FALSE(grid->IsBuiltFromIngredientRows(2));

    Calc(4);
    EXPECT_FLOAT_EQ(Value(4, Weight), 200) << "twice a day";
    // 5 g in 100 g taken twice make 10. Applying "2D" to the ingredients' sum and again to the
    // recipe row would give 20.
    EXPECT_FLOAT_EQ(Value(4, Protein), 10) << "the frequency counts once";

    // Row 3 belongs to the recipe in row 1, whose sum is out of date once an ingredient is
    // recalculated. Row 4 begins a recipe of its own and keeps its composition.
    Calc(3);
    EXPECT_EQ(At(1), nullptr) << "an ingredient recalculated empties its recipe row";
    EXPECT_NE(At(4), nullptr);
}

TEST_F(RowCalculation, RelativeFrequenciesShowBlueAndBlackAgainWhenAbsolute)
{
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, QStringLiteral("2D")},
             {QStringLiteral("Milk"), QStringLiteral("100 g"), Milk, {}, {}, QStringLiteral("*2")}});
    CalcAll();
    // "*2" multiplies the absolute frequency above it: 2 a day times 2 is 4, and 4 g of milk
    // protein four times is 16.
    EXPECT_FLOAT_EQ(Value(2, Protein), 16) << "4 a day";
    for (int32_t col = G::Food; col <= G::SelectedNutrient; ++col)
        EXPECT_EQ(rows.CellForeColor(2, col), QColor(0, 0, 255)) << col;

    Calc(1);
    EXPECT_EQ(At(2), nullptr) << "recalculated by the next pass against the new absolute row";

    rows.SetTextMatrix(2, G::Freq, QStringLiteral("1D"));
    Calc(2);
    for (int32_t col = G::Food; col <= G::SelectedNutrient; ++col)
        EXPECT_EQ(rows.CellForeColor(2, col), QColor(0, 0, 0)) << col;
}

TEST_F(RowCalculation, ARowInErrorMarksTheColumnToLookAt)
{
    // The cases are a food found neither by key nor by name, a quantity without a food, an unknown
    // measure and a number without a measure. Each names the code and the column expected to be
    // marked.
    const struct {
        const char *food, *qty, *key;
        int16_t code;
        int32_t col;
    } cases[] = {
        {"Nothing", "100 g", "1001:99", 1, G::Food},
        {"", "100 g", "", 2, G::Food},
        {"Flour", "100 furlongs", "1001:1", 9, G::Quantity},
        {"Flour", "100", "1001:1", 4, G::Quantity},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.food + std::string(" ") + c.qty);
        SetRows({{QString::fromLatin1(c.food), QString::fromLatin1(c.qty), QString::fromLatin1(c.key)}});
        Calc(1);
        EXPECT_EQ(grid->RowErrorCode(1), c.code);
        EXPECT_EQ(Text(1, G::ErrorCol), QString::number(c.col));
        EXPECT_EQ(rows.CellForeColor(1, c.col), QColor(255, 0, 0));
        EXPECT_EQ(rows.CellForeColor(1, G::SelectedNutrient), QColor(255, 0, 0));
        // Only the column at fault and the selected nutrient turn red; the other of Food and
        // Quantity stays black.
        EXPECT_EQ(rows.CellForeColor(1, c.col == G::Food ? G::Quantity : G::Food), QColor(0, 0, 0));
    }

    // Cleared out, the row contributes nothing and is clean again.
    SetRows({{}});
    // An empty food counts as an error only beside a quantity: with "100 g" it gave code 2 above,
    // with nothing it gives 0.
    rows.SetTextMatrix(1, G::FoodKey, QString());
    Calc(1);
    EXPECT_EQ(At(1), nullptr);
    EXPECT_EQ(grid->RowErrorCode(1), 0);
    EXPECT_EQ(Text(1, G::ErrorCol), QString());
    EXPECT_EQ(rows.CellForeColor(1, G::Food), QColor(0, 0, 0));

    grid->CalcRow(nullptr, 2, false, false);
    EXPECT_EQ(grid->RowErrorCode(2), 15) << "no database control to calculate with";
}

TEST_F(RowCalculation, RecalculatingAnUnchangedRowWritesNoCell)
{
    // One good row and one in error, so that both the plain and the red marking are covered. The
    // first pass may write cells; the counter is reset after it.
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
             {QStringLiteral("Nothing"), QStringLiteral("100 g"), QStringLiteral("1001:99")}});
    CalcAll();
    rows.ResetCellWrites();
    CalcAll();
    EXPECT_EQ(rows.CellWrites(), 0);
}

TEST_F(RowCalculation, ARenamedFoodTakesItsNewNameAndAFoodFoundByNameItsNewKey)
{
    CommonTest::SettingsSandbox settings;
    // Messages are recorded globally, so any left by an earlier test would fail the check for none
    // below.
    GlobalX::ClearRecordedMessages();
    // Row 1 has a valid key and a stale name, so the key decides and the name is replaced. Row 2
    // has a key that leads nowhere and a known name, so the name decides and the key is replaced.
    SetRows({{QStringLiteral("Old flour"), QStringLiteral("100 g"), Flour},
             {QStringLiteral("Milk"), QStringLiteral("100 g"), QStringLiteral("1001:99")},
             {QStringLiteral("Old cake"), QStringLiteral("100 g"), QStringLiteral("50")}});
    CalcAll();
    EXPECT_EQ(Text(1, G::Food), QStringLiteral("Flour"));
    EXPECT_EQ(Text(1, G::FoodKey), Flour);
    EXPECT_EQ(Text(2, G::FoodKey), Milk);
    EXPECT_FLOAT_EQ(Value(2, Protein), 4);
    EXPECT_EQ(Text(3, G::Food), QStringLiteral("Document 50"));
    EXPECT_TRUE(GlobalX::RecordedMessages().empty()) << "no warning unless asked for";

    Win32API::WriteSettingBool(QStringLiteral("Settings"), QStringLiteral("WarnIfFoodRenamed"), true);
    // The pass above has already written the new names, so the old ones are put back to have
    // something to rename.
    rows.SetTextMatrix(1, G::Food, QStringLiteral("Old flour"));
    rows.SetTextMatrix(3, G::Food, QStringLiteral("Old cake"));
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    CalcAll();
    // An assertion that ends the test, since the lines below read the first box.
    ASSERT_EQ(boxes.boxes.size(), 1u) << "a renamed document warns of nothing";
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("Food Old flour has been renamed to Flour."));
    EXPECT_EQ(boxes.boxes[0].Icon(), GlobalX::Msg::Exclamation);
}

// A web database: the grid cannot take a new name over.
class WebGrid : public FoodItemsGridCore {
public:
    using FoodItemsGridCore::FoodItemsGridCore;

private:
    bool IsWebDatabase(DBCC *) const override { return true; }
};

TEST_F(RowCalculation, InAWebDatabaseARenamedFoodKeepsItsNameFlaggedBlue)
{
    // This replaces the grid made by the fixture, so the host and the document control have to be
    // attached again before rows are calculated.
    grid = std::make_unique<WebGrid>(rows);
    grid->SetHost(&editor);
    grid->BindDocumentControl(docControl);
    SetRows({{QStringLiteral("Old flour"), QStringLiteral("100 g"), Flour}});
    Calc(1);
    EXPECT_EQ(Text(1, G::Food), QStringLiteral("Old flour"));
    // Code 50 accompanies a calculated row: the name turns blue instead of red, the selected
    // nutrient stays black and the composition is kept.
    EXPECT_EQ(grid->RowErrorCode(1), 50);
    EXPECT_EQ(Text(1, G::ErrorCol), QStringLiteral("12"));
    EXPECT_EQ(rows.CellForeColor(1, G::Food), QColor(0, 0, 255));
    EXPECT_EQ(rows.CellForeColor(1, G::SelectedNutrient), QColor(0, 0, 0));
    EXPECT_FLOAT_EQ(Value(1, Protein), 10) << "the values are the food's all the same";
}

TEST_F(RowCalculation, ABackgroundCalculationGivesWayToTheUserAndAForegroundOneNever)
{
    SetRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour}});
    PressKeyAt({1});
    Calc(1, true);
    EXPECT_EQ(At(1), nullptr) << "left for the next pass";
    // The key is set up again so that the foreground calculation meets the same interruption that
    // stopped the background one.
    PressKeyAt({1});
    Calc(1, false);
    EXPECT_FLOAT_EQ(Value(1, Protein), 10);
}

TEST_F(RowCalculation, ACancelledRecipeRowIsLeftForTheNextPassNotShownUnknown)
{
    SetRows({{QStringLiteral("Document 50"), QStringLiteral("100 g"), QStringLiteral("50")},
             {QStringLiteral("Flour"), QStringLiteral("100 g"), Flour, {}, {}, {}, QStringLiteral("- Flour")}});
    PressKeyAt({1}); // the calculator's first look at the input, inside the cake
    Calc(1, true);
    // An empty slot is what has the row calculated again. A composition of unknown values left
    // here would pass for a finished result.
    EXPECT_EQ(At(1), nullptr);
}

} // namespace
