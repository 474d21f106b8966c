// The whole pane's view menu over the shipped database: a view entry chosen by
// a click lays out that view's rows and the refresh fills them; a category entry
// opens All Components at that category's heading, which stays in sight through
// the refresh; the stress test's cycle through every tab and view reports nothing.
#include "PaneFixture.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "analysis/AnalysisRows.h"
#include "nutrients/composition/IList.h"
#include "ui/controls/TabStrip2.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <set>

namespace the_whole_pane_changes_view_from_its_menu {

using namespace AnalysisPaneTest;

class WholePaneMenu : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        source_.style = 0;
        source_.serves = true;
        CompositionRef flour = MakeComposition({{0, 200.0f}});
        flour->IList()->SetDeclarationName(QStringLiteral("Flour"));
        source_.ingredients = std::make_shared<::IList>();
        source_.ingredients->AddC(flour);
        source_.values[0] = 200.0f;
    }
    void TearDown() override
    {
        pane_->ProfilesMenu()->hide();
        PaneFixture::TearDown();
    }
    void BindAndRefresh()
    {
        ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
        pane_->setView(Summaries2::AllComponentsView);
        RefreshNow(true);
    }
    void Choose(QAction *entry)
    {
        QTest::mousePress(pane_->AnalysesViewButton(), Qt::LeftButton);
        QMenu *menu = pane_->ProfilesMenu();
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(entry->isVisible()) << entry->text().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QCoreApplication::processEvents();
        ASSERT_FALSE(menu->isVisible());
    }
    QAction *Category(const QString &name) const
    {
        for (QAction *entry : pane_->Categories())
            if (entry->isVisible() && entry->data().toString() == name)
                return entry;
        return nullptr;
    }
};

TEST_F(WholePaneMenu, AViewChosenFromTheMenuShowsItsRowsAndTheirValues)
{
    ASSERT_NO_FATAL_FAILURE(BindAndRefresh());
    ASSERT_NO_FATAL_FAILURE(Choose(pane_->Profiles(Summaries2::LabelView)));
    EXPECT_EQ(pane_->View(), Summaries2::LabelView);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("Label"));
    ASSERT_FALSE(Names().isEmpty());
    EXPECT_EQ(Names().first(), QStringLiteral("NIP Nutrients"));
    RefreshNow(false);
    // The refresh ends the label with the ingredients by weight.
    const QStringList names = Names();
    const qsizetype heading = names.indexOf(QStringLiteral("Ingredients"));
    ASSERT_GE(heading, 0) << names.join('|').toStdString();
    ASSERT_GT(names.size(), heading + 1);
    EXPECT_EQ(names.at(heading + 1).trimmed(), QStringLiteral("Flour"));
    // The weight row heads the panel with its value.
    EXPECT_FLOAT_EQ(Table().RowData(1).ToSingle(), 200.0f);

    ASSERT_NO_FATAL_FAILURE(Choose(pane_->Profiles(Summaries2::DailyIntakesView)));
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("Daily Intakes (%)"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Daily Intake(%)")));
    EXPECT_FALSE(Names().contains(QStringLiteral("Ingredients")));
}

TEST_F(WholePaneMenu, ACategoryOpensAllComponentsAtItsHeadingAndTheRefreshKeepsItThere)
{
    ASSERT_NO_FATAL_FAILURE(BindAndRefresh());
    pane_->setView(Summaries2::GeneralView);
    RefreshNow(false);
    QTest::mousePress(pane_->AnalysesViewButton(), Qt::LeftButton);
    QAction *minerals = Category(QStringLiteral("Minerals"));
    pane_->ProfilesMenu()->hide();
    ASSERT_NE(minerals, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(minerals));

    EXPECT_EQ(pane_->View(), Summaries2::AllComponentsView);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("All Components"));
    const int32_t heading = Table().Row();
    ASSERT_GE(heading, 0);
    EXPECT_EQ(Table().TextMatrix(heading, AnalysisRows::NameCol), QStringLiteral("Minerals"));
    EXPECT_EQ(pane_->Analyses()->TopRow(), heading);
    EXPECT_EQ(Table().TextMatrix(heading + 1, AnalysisRows::NameCol), QStringLiteral("Sodium"));
    RefreshNow(false);
    EXPECT_EQ(pane_->Analyses()->TopRow(), heading);
    EXPECT_EQ(Table().Row(), heading);
    // Back from another view, All Components opens where the category put it.
    pane_->setView(Summaries2::LabelView);
    pane_->setView(Summaries2::AllComponentsView);
    EXPECT_EQ(pane_->Analyses()->TopRow(), heading);
}

TEST_F(WholePaneMenu, TheStressCycleRunsEveryTabAndViewWithoutAReport)
{
    ASSERT_NO_FATAL_FAILURE(BindAndRefresh());
    ASSERT_EQ(pane_->CXTabStrip()->TabCount(), 4);
    std::vector<int32_t> built;
    Summaries2TestAccess::WatchViewBuilds(*pane_, [&](int32_t view) { built.push_back(view); });
    int32_t refreshes = 0;
    Summaries2TestAccess::WatchRefreshes(*pane_, [&] { ++refreshes; });
    source_.unitCodesAsked.clear();

    pane_->TestCycleTabs();
    QTest::qWait(60);
    Summaries2TestAccess::WatchViewBuilds(*pane_, nullptr);
    Summaries2TestAccess::WatchRefreshes(*pane_, nullptr);

    // Tabs 1 to 3, each through the ten entries; the recipe's hidden views give
    // their next offered one.
    const std::set<int32_t> views(built.begin(), built.end());
    EXPECT_EQ(views, std::set<int32_t>({0, 1, 2, 7, 8, 9}));
    EXPECT_GE(built.size(), size_t(30));
    EXPECT_GE(refreshes, 30);
    const std::set<QString> units(source_.unitCodesAsked.begin(), source_.unitCodesAsked.end());
    EXPECT_EQ(units, std::set<QString>({"Per100g", "1MJ", "Total"}));
    EXPECT_EQ(pane_->CXTabStrip()->SelectedTab(), 3);
}

} // namespace the_whole_pane_changes_view_from_its_menu
