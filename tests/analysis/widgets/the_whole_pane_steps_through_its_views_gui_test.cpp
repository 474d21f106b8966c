// The arrow buttons of the whole pane over the shipped database: after a full
// refresh they step through the views offered for a recipe and for a food
// record, the view button names each view and the table holds the rows that
// view's builder writes.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

namespace the_whole_pane_steps_through_its_views {

using namespace AnalysisPaneTest;

// One step: the caption the view button shows after it, and a name the table
// then lists (empty: the view's table may be empty).
struct Step {
    int32_t view;
    const char *caption;
    const char *listedName;
};

class WholePaneStepping : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        const int32_t calcium = 22;
        rdis_->references[QStringLiteral("EAR")][calcium] = 800.0f;
        rdis_->references[QStringLiteral("SDTMin")][calcium] = 1000.0f;
        rdis_->references[QStringLiteral("rdi")][calcium] = 1000.0f;
        goals_.minimums[calcium] = 900.0f;
    }
    // Binds the pane to a source of the given style on the given view and lets
    // a full refresh prepare the menu the arrows step through.
    void BindOn(int style, int32_t view)
    {
        source_.style = style;
        ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
        pane_->setView(view);
        RefreshNow(true);
        ASSERT_EQ(pane_->View(), view);
    }
    void Walk(QPushButton *arrow, const std::vector<Step> &steps)
    {
        for (const Step &step : steps) {
            QTest::mouseClick(arrow, Qt::LeftButton);
            EXPECT_EQ(pane_->View(), step.view) << step.caption;
            EXPECT_EQ(pane_->AnalysesViewButton()->text(), QString::fromLatin1(step.caption));
            if (*step.listedName) {
                EXPECT_TRUE(Names().contains(QString::fromLatin1(step.listedName)))
                    << step.caption << ": " << Names().join(QLatin1Char('|')).toStdString();
            }
            // The values follow on the refresh the step asked for, and nothing is reported.
            RefreshNow(false);
            EXPECT_EQ(pane_->View(), step.view);
        }
    }
};

TEST_F(WholePaneStepping, ARecipeStepsOverItsOwnViewsBothWays)
{
    ASSERT_NO_FATAL_FAILURE(BindOn(0, Summaries2::AllComponentsView));
    ASSERT_TRUE(Summaries2TestAccess::IsEnergyEnabled(*pane_));
    const std::vector<Step> forward = {
        {7, "Label", "NIP Nutrients"},
        {8, "Ingredient List", ""},
        {9, "Daily Intakes (%)", "Daily Intake(%)"},
        {0, "General", "Energy Ratios"},
        {1, "Profile", "Protein"},
        {2, "All Components", "Calcium"},
    };
    Walk(pane_->NextViewButton(), forward);
    const std::vector<Step> backward = {
        {1, "Profile", ""},
        {0, "General", "Fat Ratios"},
        {9, "Daily Intakes (%)", ""},
        {8, "Ingredient List", ""},
        {7, "Label", "NIP Nutrients"},
        {2, "All Components", ""},
    };
    Walk(pane_->PreviousViewButton(), backward);
}

TEST_F(WholePaneStepping, AFoodRecordStepsOverTheReferenceViewsAndTheFoodList)
{
    ASSERT_NO_FATAL_FAILURE(BindOn(1, Summaries2::GoalsView));
    const std::vector<Step> forward = {
        {8, "Food List", ""},
        {0, "General", "Energy Ratios"},
        {1, "Profile", ""},
        {2, "All Components", ""},
        {3, "EER,EAR,AI,UL", "EAR - Estimated Average Requirement"},
        {4, "SDT", "SDT(Min) - Suggested Dietary Target"},
        {5, "RDI", "RDI - Recommended Dietary Intake"},
        {6, "Goals", "Minimum Goals"},
    };
    Walk(pane_->NextViewButton(), forward);
    EXPECT_FALSE(pane_->NoNRVsMessage()->isVisible());
    const std::vector<Step> backward = {
        {5, "RDI", ""},
        {4, "SDT", ""},
        {3, "EER,EAR,AI,UL", ""},
        {2, "All Components", ""},
        {1, "Profile", ""},
        {0, "General", ""},
        {8, "Food List", ""},
        {6, "Goals", ""},
    };
    Walk(pane_->PreviousViewButton(), backward);
}

// A pane bound to a food record steps over the recipe's views only after a
// refresh has told the menu the document's kind; rebinding to a recipe brings
// them back at the next full refresh.
TEST_F(WholePaneStepping, TheStepsFollowTheKindAfterAFullRefresh)
{
    ASSERT_NO_FATAL_FAILURE(BindOn(1, Summaries2::AllComponentsView));
    QTest::mouseClick(pane_->NextViewButton(), Qt::LeftButton);
    EXPECT_EQ(pane_->View(), Summaries2::EARAIULView);
    QTest::mouseClick(pane_->PreviousViewButton(), Qt::LeftButton);
    source_.style = 0;
    RefreshNow(true);
    QTest::mouseClick(pane_->NextViewButton(), Qt::LeftButton);
    EXPECT_EQ(pane_->View(), Summaries2::LabelView);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("Label"));
}

} // namespace the_whole_pane_steps_through_its_views
