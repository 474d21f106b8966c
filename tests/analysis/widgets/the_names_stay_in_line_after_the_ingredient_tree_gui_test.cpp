// The whole pane over the shipped database: after the Ingredient List has shown
// a recipe's ingredients as a tree, every other view again starts its names at
// the left of the name column, as wide as the column was fitted for, instead of
// indented by the tree's levels and cut short at the right.
#include "PaneFixture.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "analysis/AnalysisRows.h"
#include "nutrients/composition/IList.h"

#include <QImage>

namespace the_names_stay_in_line_after_the_ingredient_tree {

using namespace AnalysisPaneTest;

CompositionRef Ingredient(const QString &name, float weight)
{
    CompositionRef c = MakeComposition({{0, weight}});
    c->IList()->SetDeclarationName(name);
    return c;
}

class NamesAfterTheTree : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        source_.style = 0;
        // A filling made of two ingredients: the list shows it as a tree.
        CompositionRef filling = Ingredient(QStringLiteral("Filling"), 40);
        filling->IList()->AddC(Ingredient(QStringLiteral("Apple"), 50));
        filling->IList()->AddC(Ingredient(QStringLiteral("Sugar"), 50));
        source_.ingredients = std::make_shared<::IList>();
        source_.ingredients->AddC(filling);
        source_.ingredients->AddC(Ingredient(QStringLiteral("Pastry"), 60));
        ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
    }
    // The first column with ink in the name cell of the row, from the cell's left.
    int InkFromLeft(int32_t row)
    {
        GridView *grid = pane_->Analyses();
        const QRect cell = grid->CellRectPixels(row, AnalysisRows::NameCol);
        const QImage image = grid->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (int x = cell.left(); x < cell.right(); ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y)
                if (qGray(image.pixel(QPoint(x, y) * ratio)) < 128)
                    return x - cell.left();
        return -1;
    }
    int32_t FirstEntryRow() const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (!AnalysisRows::RowCode(Table(), row).isEmpty() && !Table().TextMatrix(row, AnalysisRows::NameCol).isEmpty())
                return row;
        return -1;
    }
};

TEST_F(NamesAfterTheTree, EveryOtherViewStartsItsNamesAtTheColumnsLeft)
{
    pane_->setView(Summaries2::GeneralView);
    RefreshNow(true);
    const int32_t row = FirstEntryRow();
    ASSERT_GE(row, 0);
    const int before = InkFromLeft(row);
    ASSERT_GE(before, 0) << "the name is painted";

    pane_->setView(Summaries2::IngredientListView);
    RefreshNow(true);
    ASSERT_TRUE(pane_->IsIngredientView());
    ASSERT_GT(Table().OutlineBar(), 0) << "the ingredients show as a tree";

    for (int32_t view : {Summaries2::GeneralView, Summaries2::AllComponentsView, Summaries2::LabelView}) {
        pane_->setView(view);
        RefreshNow(true);
        ASSERT_EQ(pane_->View(), view);
        const int32_t entry = FirstEntryRow();
        ASSERT_GE(entry, 0) << view;
        EXPECT_LE(InkFromLeft(entry), before + 1) << "view " << view << ": "
                                                   << Table().TextMatrix(entry, AnalysisRows::NameCol).toStdString();
    }
}

} // namespace the_names_stay_in_line_after_the_ingredient_tree
