// The ingredient list of a report: one row per ingredient, heaviest first, with
// its share of the weight (two decimals under 5 %, one from 5 %), "?" when the
// weight is unknown, and each name in its own cell whatever it holds.
#include "LabelStatementsFixture.h"

#include "tests/common/PrintQString.h"

using namespace ReportTest;
using namespace LabelTest;

namespace {

// Runs the printing on the fixture's recipe and turns the resulting table into short "name=share"
// strings. The whole table is kept aside, so a test can first compare the rows and then look at
// the caption, widths and alignments of the same printing.
class IngredientList : public LabelStatementsTest {
protected:
    // The one table printed, its rows as "name=share".
    QStringList Rows()
    {
        // The first switch asks for the table and the second for the written statement; only the
        // table is wanted here.
        LabelStatements::PrintIngredientStatement(Bound(), core, surface(), true, false);
        const ReportSurface::FlowBlock *table = nullptr;
        for (const ReportSurface::FlowBlock &block : surface().Flow())
            if (block.kind == ReportSurface::FlowBlock::Kind::Table) {
                // A helper that returns a value cannot use the ASSERT macros, so a second table is
                // recorded as a failure and the walk goes on.
                EXPECT_EQ(table, nullptr) << "one table";
                table = &block;
            }
        // A recognisable row instead of an empty list, so a missing table shows up by name in the
        // failed comparison.
        if (!table)
            return {QStringLiteral("no table")};
        last = *table;
        QStringList rows;
        for (const auto &row : table->rows) {
            QStringList cells;
            for (const ReportSurface::FlowCell &cell : row)
                cells << cell.text;
            rows << cells.join(QLatin1Char('='));
        }
        return rows;
    }
    // Filled by Rows() and empty before it, so a test has to call Rows() first.
    ReportSurface::FlowBlock last;
};

TEST_F(IngredientList, EachIngredientHasItsShareHeaviestFirst)
{
    const struct {
        const char *what;
        // In the first two cases the lighter ingredient is added first, so the expected order
        // comes from sorting and not from the order of adding. 4.99 keeps two decimals, while
        // exactly 5 already falls under the one-decimal rule and prints as 5.0.
        std::vector<std::pair<const char *, float>> ingredients;
        bool weighNothing;
        QStringList rows;
    } cases[] = {
        {"under 5 % two decimals", {{"salt", 4.99f}, {"flour", 95.01f}}, false, {"flour=95.0", "salt=4.99"}},
        {"from 5 % one decimal", {{"sugar", 5}, {"flour", 95}}, false, {"flour=95.0", "sugar=5.0"}},
        {"a total of 0", {{"water", 10}, {"ice", 5}}, true, {"water=?", "ice=?"}},
    };
    for (const auto &c : cases) {
        // Database, recipe, model and core are new for each case, so ingredients of an earlier
        // case cannot add to the total the shares are worked out from.
        LabelDatabase caseDb;
        Recipe caseRecipe{caseDb};
        for (const auto &[name, grams] : c.ingredients)
            caseRecipe.AddIngredient(QString::fromUtf8(name), grams);
        // An ingredient list is never given a weight of 0, but its ingredients
        // can come to weigh nothing afterwards.
        const IListRef list = caseRecipe.Analysis().IList();
        // Runs only for the case that weighs nothing. With a total of 0 there is no share to work
        // out, so each row must show "?" instead of a division by zero.
        for (int32_t i = 0; c.weighNothing && i < list->count(); ++i)
            list->Item(i)->SetNutrient(Id::Weight, 0);
        LabelSpec caseSpec;
        caseSpec.setDoc(caseRecipe.Doc());
        ReportCore caseCore;
        PrintSurface &s = caseCore.vsPrinterCtlA();
        s.StartDoc();
        // Prints on the case's own surface and core, so Rows() with its fixture objects cannot be
        // used and the rows are gathered again below.
        LabelStatements::PrintIngredientStatement(caseSpec, caseCore, s, true, false);
        QStringList rows;
        for (const ReportSurface::FlowBlock &block : s.Flow())
            if (block.kind == ReportSurface::FlowBlock::Kind::Table)
                for (const auto &row : block.rows)
                    rows << row.at(0).text + QLatin1Char('=') + row.at(1).text;
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST_F(IngredientList, TheTableHasItsTwoColumnsCaptionAndShading)
{
    recipe.AddIngredient(QStringLiteral("flour"), 60).AddIngredient(QStringLiteral("water"), 40);
    EXPECT_EQ(Rows(), (QStringList{"flour=60.0", "water=40.0"}));
    ASSERT_EQ(last.caption.size(), 2u);
    EXPECT_EQ(last.caption[0].text, QStringLiteral("Ingredient"));
    EXPECT_EQ(last.caption[1].text, QStringLiteral("Weight(%)"));
    EXPECT_EQ(last.widths, (std::vector<double>{3000, 1440}));
    // Names are aligned left and shares right, so the figures line up at the column's edge.
    EXPECT_EQ(last.alignments, (std::vector<QChar>{QLatin1Char('<'), QLatin1Char('>')}));
    EXPECT_EQ(surface().TableBorder(), 0);
    EXPECT_EQ(surface().TableSep(), QStringLiteral("|;"));
    EXPECT_EQ(surface().SpaceAfter(), 0);
}

TEST_F(IngredientList, ANameHoldingTableSeparatorsKeepsItsRowAndItsShare)
{
    // The names contain "|" and ";", the very characters set as the table's separators. Splitting
    // on them would break a name over two cells or rows and push its share out of place. The
    // shares show both formats: 2.00 is under 5 %, 98.0 is not.
    recipe.AddIngredient(QStringLiteral("Salt; iodised"), 2).AddIngredient(QStringLiteral("Flour|wheat"), 98);
    EXPECT_EQ(Rows(), (QStringList{"Flour|wheat=98.0", "Salt; iodised=2.00"}));
}

TEST_F(IngredientList, BothFormsPrintTheTableThenTheStatement)
{
    recipe.AddIngredient(QStringLiteral("flour"), 60).AddIngredient(QStringLiteral("water"), 40);
    // Called for its effect on the fixture's model, which is then changed and printed directly.
    // The case is set after the binding.
    Bound();
    spec.setIngredientStatementCase(1);
    LabelStatements::PrintIngredientStatement(spec, core, surface(), true, true);
    ASSERT_GE(surface().Flow().size(), 2u);
    EXPECT_EQ(surface().Flow().front().kind, ReportSurface::FlowBlock::Kind::Table);
    // Case 1 puts heading and names in upper case. The statement lists the names heaviest first
    // without shares and ends in a full stop and a blank, both part of the expected text.
    EXPECT_EQ(StyledParagraphs(surface()), QStringList{"INGREDIENTS: FLOUR, WATER. "});
}

TEST_F(IngredientList, NoDocumentPrintsNoTable)
{
    // A model that was never given a document. Both forms are asked for, and neither may leave a
    // table or a paragraph.
    LabelSpec unbound;
    LabelStatements::PrintIngredientStatement(unbound, core, surface(), true, true);
    EXPECT_TRUE(StyledParagraphs(surface()).isEmpty());
    for (const ReportSurface::FlowBlock &block : surface().Flow())
        EXPECT_NE(block.kind, ReportSurface::FlowBlock::Kind::Table);
}

} // namespace
