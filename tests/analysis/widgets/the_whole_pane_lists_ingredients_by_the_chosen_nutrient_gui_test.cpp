// The whole pane's Ingredient List over the shipped database: a nutrient chosen
// from the nutrient button's menu sorts and shares the ingredients by it, and
// the choice stands after a visit to the Label view, whose own ingredient
// section is always by weight.
#include "PaneFixture.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "analysis/AnalysisRows.h"
#include "nutrients/composition/IList.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace the_whole_pane_lists_ingredients_by_the_chosen_nutrient {

using namespace AnalysisPaneTest;

constexpr int32_t Protein = 3;

CompositionRef Ingredient(const QString &name, float weight, float protein)
{
    CompositionRef c = MakeComposition({{0, weight}, {Protein, protein}});
    c->IList()->SetDeclarationName(name);
    return c;
}

class WholePaneIngredients : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        ASSERT_TRUE(Nutrients()->Item2(Protein)->ShowInSummaryView);
        source_.style = 0;
        source_.ingredients = std::make_shared<::IList>();
        source_.ingredients->AddC(Ingredient(QStringLiteral("Flour"), 200.0f, 10.0f));
        source_.ingredients->AddC(Ingredient(QStringLiteral("Lentils"), 100.0f, 20.0f));
        ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
        pane_->setView(Summaries2::IngredientListView);
        RefreshNow(true);
    }
    void TearDown() override
    {
        pane_->NutrientsMenu()->hide();
        PaneFixture::TearDown();
    }
    QStringList Ingredients() const
    {
        QStringList names;
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("ILIST"))
                names << Table().TextMatrix(row, AnalysisRows::NameCol).trimmed();
        return names;
    }
    void ChooseNutrient(const QString &caption)
    {
        QTest::mouseClick(pane_->NutrientBtn(), Qt::LeftButton);
        QMenu *menu = pane_->NutrientsMenu();
        ASSERT_TRUE(menu->isVisible());
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->isVisible() && action->text() == caption)
                entry = action;
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QCoreApplication::processEvents();
        RefreshNow(false);
    }
    // The entry the nutrient menu checks, as the next opening shows it.
    QString CheckedEntry()
    {
        QTest::mouseClick(pane_->NutrientBtn(), Qt::LeftButton);
        QString checked;
        for (QAction *action : pane_->NutrientsMenu()->actions())
            if (action->isVisible() && action->isChecked())
                checked = action->text();
        pane_->NutrientsMenu()->hide();
        return checked;
    }
};

TEST_F(WholePaneIngredients, AChosenNutrientSortsTheListAndTheButtonNamesIt)
{
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By Weight"));
    EXPECT_EQ(Ingredients(), QStringList({"Flour", "Lentils"}));
    ASSERT_NO_FATAL_FAILURE(ChooseNutrient(QStringLiteral("Protein")));
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By Protein"));
    EXPECT_EQ(Ingredients(), QStringList({"Lentils", "Flour"}));
    // Lentils give 20 of the recipe's 30 g of protein.
    EXPECT_NEAR(Table().RowData(0).ToSingle(), 66.67f, 0.01f);
}

TEST_F(WholePaneIngredients, AfterTheLabelViewTheButtonStillNamesWhatTheListIsShownBy)
{
    ASSERT_NO_FATAL_FAILURE(ChooseNutrient(QStringLiteral("Protein")));
    // The Label view ends with the ingredients by weight.
    QTest::mouseClick(pane_->PreviousViewButton(), Qt::LeftButton);
    ASSERT_EQ(pane_->View(), Summaries2::LabelView);
    RefreshNow(false);
    const QStringList names = Names();
    const qsizetype heading = names.indexOf(QStringLiteral("Ingredients"));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(names.mid(heading + 1), QStringList({"Flour", "Lentils"}));

    QTest::mouseClick(pane_->NextViewButton(), Qt::LeftButton);
    ASSERT_EQ(pane_->View(), Summaries2::IngredientListView);
    RefreshNow(false);
    // The user's choice stands: the button, the menu's check mark and the list agree.
    EXPECT_EQ(pane_->NutrientBtn()->text(), QStringLiteral("By Protein"));
    EXPECT_EQ(Ingredients(), QStringList({"Lentils", "Flour"}));
    EXPECT_EQ(CheckedEntry(), QStringLiteral("Protein"));
    EXPECT_EQ(pane_->ByNutrientId(), Protein);
}

// The tree's name column as the refresh fits it (indents and nodes included)
// is what a resize of the pane keeps, not the other views' rule.
TEST_F(WholePaneIngredients, AResizedPaneKeepsTheTreesNameColumnAsTheRefreshFitsIt)
{
    CompositionRef filling = Ingredient(QStringLiteral("Filling"), 40.0f, 1.0f);
    filling->IList()->AddC(Ingredient(QStringLiteral("Stewed apple pieces"), 30.0f, 0.5f));
    filling->IList()->AddC(Ingredient(QStringLiteral("Sugar"), 10.0f, 0.0f));
    source_.ingredients->AddC(filling);
    RefreshNow(false);
    ASSERT_EQ(Table().RowOutlineLevel(Ingredients().indexOf(QStringLiteral("Stewed apple pieces"))), 1);
    for (const int width : {300, 420}) {
        form_.resize(width, form_.height());
        QCoreApplication::processEvents();
        const int32_t afterResize = Table().ColWidth(AnalysisRows::NameCol);
        RefreshNow(false);
        EXPECT_EQ(afterResize, Table().ColWidth(AnalysisRows::NameCol)) << width;
    }
}

} // namespace the_whole_pane_lists_ingredients_by_the_chosen_nutrient
