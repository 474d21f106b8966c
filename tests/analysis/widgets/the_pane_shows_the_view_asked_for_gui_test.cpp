// The view dispatcher: a negative view is the first, stepping wraps past either
// end and skips hidden views, a hidden view set by a host gives the next one and
// that is remembered, each view comes back at the row it was scrolled to, and
// the hosts read the clicked row's nutrient or ingredient; a pane's starting
// view, its saved design property and its switching off.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "common/ProductVariant.h"
#include "ui/controls/TabStrip2.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace the_pane_shows_the_view_asked_for {

using namespace AnalysisPaneTest;

class ViewDispatch : public PaneFixture {
protected:
    // The per-database settings are the product's own.
    void SetUp() override
    {
        program_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        PaneFixture::SetUp();
    }
    void TearDown() override
    {
        Summaries2TestAccess::WatchViewBuilds(*pane_, nullptr);
        PaneFixture::TearDown();
        MainModule::SetProgramName(program_);
    }
    void Hide(std::initializer_list<int32_t> entries)
    {
        for (int32_t entry : entries)
            pane_->Profiles(entry)->setVisible(false);
    }
    QString Stored() const
    {
        return Session()->GetUserSetting(QStringLiteral("AnalysisPane"), QStringLiteral("AnalysisB"),
                                         Variant(QStringLiteral("none")), 8);
    }
    // Clicks the row's name as the user does.
    void ClickRow(int32_t row)
    {
        GridView *grid = pane_->Analyses();
        grid->ShowCell(row, AnalysisRows::NameCol);
        const QRect cell = grid->CellRectPixels(row, AnalysisRows::NameCol);
        ASSERT_FALSE(cell.isEmpty()) << row;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    QString program_;
};

TEST_F(ViewDispatch, ANegativeViewIsTheFirst)
{
    PlaceAndBind();
    pane_->setView(-4);
    EXPECT_EQ(pane_->View(), 0);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("General"));
}

TEST_F(ViewDispatch, SteppingWrapsPastEitherEndAndSkipsHiddenViews)
{
    PlaceAndBind();
    pane_->setView(9);
    Summaries2TestAccess::ShowView(*pane_, 1, true);
    EXPECT_EQ(pane_->View(), 0);
    Summaries2TestAccess::ShowView(*pane_, -1, true);
    EXPECT_EQ(pane_->View(), 9);

    Hide({0, 9, 8});
    Summaries2TestAccess::ShowView(*pane_, -1, true); // from 9, hidden now
    EXPECT_EQ(pane_->View(), 7);
    pane_->setView(7);
    Summaries2TestAccess::ShowView(*pane_, 1, true);
    EXPECT_EQ(pane_->View(), 1);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("Profile"));
}

TEST_F(ViewDispatch, AHiddenViewGivesTheNextVisibleOneAndThatIsRemembered)
{
    OpenShippedDatabase();
    PlaceAndBind();
    Hide({3, 4});
    pane_->setView(3);
    EXPECT_EQ(pane_->View(), 5);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("RDI"));
    EXPECT_EQ(Stored(), QStringLiteral("5"));
}

TEST_F(ViewDispatch, AViewComesBackAtTheRowItWasScrolledTo)
{
    PlaceAndBind();
    // A long table in every view, whatever its builder lays out.
    Summaries2TestAccess::WatchViewBuilds(*pane_, [this](int32_t) {
        Table().SetRows(0);
        for (int32_t row = 0; row < 150; ++row)
            AnalysisRows::AddNutrientRow(Table(), row, QStringLiteral("N"), nullptr,
                                         QStringLiteral("Row %1").arg(row), QString());
    });
    pane_->setView(2);
    GridView *grid = pane_->Analyses();
    grid->SetTopRow(60);
    ASSERT_EQ(grid->TopRow(), 60);
    // What the table's scroll handler keeps for the view.
    Summaries2TestAccess::SetViewTopRow(*pane_, 2, int16_t(grid->TopRow()));

    pane_->setView(5);
    EXPECT_EQ(grid->TopRow(), 0);
    pane_->setView(2);
    EXPECT_EQ(grid->TopRow(), 60);
}

TEST_F(ViewDispatch, TheHostsReadTheClickedRowsNutrientOrIngredient)
{
    PlaceAndBind();
    Summaries2TestAccess::WatchViewBuilds(*pane_, [this](int32_t) {
        Nutrient iron;
        iron.id = 5;
        Table().SetRows(0);
        AnalysisRows::AddHeadingRow(Table(), 0, QStringLiteral("Minerals"));
        AnalysisRows::AddNutrientRow(Table(), 1, QStringLiteral("N"), &iron, QStringLiteral("Iron"),
                                     QStringLiteral("mg"));
        AnalysisRows::AddNutrientRow(Table(), 2, QStringLiteral("ILIST"), nullptr, QStringLiteral("Flour"), QString());
        AnalysisRows::AddNutrientRow(Table(), 3, QStringLiteral("EER"), nullptr, QStringLiteral("EERM"), QString());
    });
    pane_->setView(2);

    ClickRow(1);
    EXPECT_EQ(pane_->NutrientId().ToString(), QStringLiteral("5"));
    EXPECT_EQ(pane_->iname(), QString());
    ClickRow(2);
    EXPECT_EQ(pane_->NutrientId().Type(), VarType::Long);
    EXPECT_EQ(pane_->NutrientId().ToInt32(), -2);
    EXPECT_EQ(pane_->iname(), QStringLiteral("Flour"));
    ClickRow(3);
    EXPECT_EQ(pane_->NutrientId().ToString(), QStringLiteral("-1"));
    ClickRow(0);
    EXPECT_EQ(pane_->NutrientId().ToString(), QString());

    Table().SetRows(0);
    EXPECT_EQ(pane_->NutrientId().ToString(), QString());
    EXPECT_EQ(pane_->iname(), QString());
}

TEST_F(ViewDispatch, TheViewIsSavedWithTheHostsDesignAndUpdateIsNoPartOfThePane)
{
    PlaceAndBind();
    pane_->setView(5);
    EXPECT_EQ(pane_->SaveProperties().ReadProperty(QStringLiteral("View")).ToInt32(), 5);
    pane_->setView(0);
    EXPECT_FALSE(pane_->SaveProperties().Contains(QStringLiteral("View")));

    TestSupport::ExpectReports reports;
    pane_->Update();
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("A-SU8899"))) << reports.Signatures().first().toStdString();
}

TEST_F(ViewDispatch, APaneOpensOnAllComponentsWhenLoadedAndOnGeneralWhenNew)
{
    PlaceAndBind();
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("All Components"));

    Summaries2 fresh;
    fresh.InitNew();
    EXPECT_EQ(fresh.View(), 0);
    EXPECT_EQ(fresh.AnalysesViewButton()->text(), QStringLiteral("General"));
}

TEST_F(ViewDispatch, DisablingThePaneSwitchesOffEveryChildAndItsTimers)
{
    PlaceAndBind();
    pane_->Refresh2(false);
    ASSERT_TRUE(pane_->RefreshTimer()->isActive());
    pane_->DisableUI();
    EXPECT_FALSE(pane_->isEnabled());
    for (QWidget *child : {static_cast<QWidget *>(pane_->Analyses()), static_cast<QWidget *>(pane_->CXTabStrip()),
                           static_cast<QWidget *>(pane_->AnalysesViewButton()),
                           static_cast<QWidget *>(pane_->NextViewButton())})
        EXPECT_FALSE(child->isEnabled()) << child->objectName().toStdString();
    EXPECT_FALSE(pane_->RefreshTimer()->isActive());
}

} // namespace the_pane_shows_the_view_asked_for
