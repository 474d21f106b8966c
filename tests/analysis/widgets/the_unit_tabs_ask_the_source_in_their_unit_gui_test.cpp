// The pane's unit tabs as the user sees and clicks them: the tabs of a diet
// record and of a recipe as it gains or loses serves and turns liquid, the unit
// each tab asks the source for, the brackets while a selection is analysed, and
// the first tab when the selected one is gone.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "ui/controls/TabStrip2.h"

#include <QTabBar>

namespace the_unit_tabs_ask_the_source_in_their_unit {

using namespace AnalysisPaneTest;

// The id the fixture's one nutrient row carries, so a refresh has a nutrient to ask the source
// about.
constexpr int32_t Sodium = 18;

// Each test changes fields of source_, refreshes the pane and reads the strip back. As the tests
// find it, source_ starts as a recipe (style 0) without serves and not liquid, which gives the
// tabs 100g, 1MJ and Total.
class UnitTabs : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        PlaceAndBind();
        // The strip covers the whole pane, as the layout places it.
        Strip().setGeometry(pane_->rect());
        AnalysisRows::ResetGrid(Table());
        // Whatever rows the reset leaves are dropped, so the sodium row becomes row 0 and the only
        // one.
        Table().SetRows(0);
        Nutrient sodium;
        sodium.id = Sodium;
        AnalysisRows::AddNutrientRow(Table(), 0, QStringLiteral("N"), &sodium, QStringLiteral("Sodium"),
                                     QStringLiteral("mg"));
        // Preparing the view makes no tabs: the strip stays empty until the first Refresh, and the
        // last but one test depends on that.
        Summaries2TestAccess::PrepareView(*pane_, Summaries2::AllComponentsView, false);
    }

    TabStrip2 &Strip() const { return *pane_->CXTabStrip(); }
    void Refresh() { Summaries2TestAccess::RefreshAnalyses(*pane_); }
    // The captions come in strip order, so a position in this list is also the tab index; ClickTab
    // relies on it.
    QStringList Captions() const
    {
        QStringList captions;
        for (int32_t i = 0; i < Strip().TabCount(); ++i)
            captions << Strip().TabCaption(int16_t(i));
        return captions;
    }
    QString SelectedCaption() const { return Strip().TabCaption(Strip().SelectedTab()); }
    // Clicks the tab of that caption as the user does.
    void ClickTab(const QString &caption)
    {
        // The strip shows its tabs through a child QTabBar, and tabRect gives coordinates inside
        // that bar, so the click has to go to the bar and not to the strip.
        auto *bar = Strip().findChild<QTabBar *>();
        ASSERT_NE(bar, nullptr);
        // The match is exact: while a selection is analysed the caller must pass "(Total)" and not
        // "Total". A caption that isn't there gives -1 and stops at the check below.
        const int index = int(Captions().indexOf(caption));
        ASSERT_GE(index, 0) << caption.toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(Strip().SelectedTab(), index) << caption.toStdString();
    }
    // The unit code the refresh asked the source for.
    QString AskedUnit()
    {
        // Cleared first, so a unit recorded by an earlier refresh can't pass for this one's. An
        // empty result means the refresh asked for no unit at all.
        source_.unitCodesAsked.clear();
        Refresh();
        return source_.unitCodesAsked.isEmpty() ? QString() : source_.unitCodesAsked.last();
    }
};

TEST_F(UnitTabs, ADietRecordShowsAverageDayAndMegajoule)
{
    source_.style = 1;
    // The caption and the code are separate texts: the tab "Avg/Day" asks for "PerDay", while
    // "1MJ" happens to be both.
    EXPECT_EQ(AskedUnit(), QStringLiteral("PerDay"));
    EXPECT_EQ(Captions(), QStringList({"Avg/Day", "1MJ"}));
    EXPECT_EQ(Strip().SelectedTab(), 0);
    ClickTab("1MJ");
    EXPECT_EQ(AskedUnit(), QStringLiteral("1MJ"));
    EXPECT_EQ(SelectedCaption(), QStringLiteral("1MJ"));
}

TEST_F(UnitTabs, ARecipesTabsFollowItsServesAndLiquidAndAskTheirUnit)
{
    source_.serves = true;
    source_.liquid = true;
    // No tab has been clicked yet, so this is the unit of the first tab, Serve.
    EXPECT_EQ(AskedUnit(), QStringLiteral("PerServe"));
    EXPECT_EQ(Captions(), QStringList({"Serve", "100g", "100ml", "1MJ", "Total"}));
    ClickTab("100ml");
    EXPECT_EQ(AskedUnit(), QStringLiteral("Per100ml"));
    ClickTab("Total");
    EXPECT_EQ(AskedUnit(), QStringLiteral("Total"));
    ClickTab("100g");
    EXPECT_EQ(AskedUnit(), QStringLiteral("Per100g"));

    // Without serves and not liquid.
    source_.serves = false;
    source_.liquid = false;
    Refresh();
    EXPECT_EQ(Captions(), QStringList({"100g", "1MJ", "Total"}));
}

TEST_F(UnitTabs, TurningLiquidKeepsTheTabAndLosingServesSelectsTheFirst)
{
    Refresh();
    ClickTab("Total");
    source_.liquid = true;
    Refresh();
    EXPECT_EQ(Captions(), QStringList({"100g", "100ml", "1MJ", "Total"}));
    // The new 100ml tab moves Total from index 2 to index 3. A selection kept by index would now
    // be on 1MJ.
    EXPECT_EQ(SelectedCaption(), QStringLiteral("Total"));

    source_.serves = true;
    Refresh();
    ClickTab("Serve");
    source_.serves = false;
    // The unit asked for already belongs to the new first tab, so the tabs are rebuilt before the
    // values are fetched. Serve was at index 0 as well, which is why the caption is checked and
    // not just the index.
    EXPECT_EQ(AskedUnit(), QStringLiteral("Per100g"));
    EXPECT_EQ(SelectedCaption(), QStringLiteral("100g"));
    EXPECT_EQ(Strip().SelectedTab(), 0);
}

TEST_F(UnitTabs, ADietThenARecipeRebuildsTheTabsAndSelectsTheFirst)
{
    source_.style = 1;
    Refresh();
    ASSERT_EQ(SelectedCaption(), QStringLiteral("Avg/Day"));
    source_.style = 0;
    // No recipe tab has the unit of Avg/Day, so the selection falls back to the first tab.
    EXPECT_EQ(AskedUnit(), QStringLiteral("Per100g"));
    EXPECT_EQ(Captions(), QStringList({"100g", "1MJ", "Total"}));
    EXPECT_EQ(Strip().SelectedTab(), 0);

    // A unit both kinds share stays selected across the change.
    source_.style = 1;
    Refresh();
    ClickTab("1MJ");
    source_.style = 0;
    EXPECT_EQ(AskedUnit(), QStringLiteral("1MJ"));
    EXPECT_EQ(Captions(), QStringList({"100g", "1MJ", "Total"}));
}

TEST_F(UnitTabs, CaptionsAreBracketedWhileASelectionIsAnalysed)
{
    source_.selected = true;
    Refresh();
    EXPECT_EQ(Captions(), QStringList({"(100g)", "(1MJ)", "(Total)"}));
    ClickTab("(Total)");
    // The brackets belong to the caption alone; the code sent to the source has none.
    EXPECT_EQ(AskedUnit(), QStringLiteral("Total"));
    Refresh();
    // A further refresh must not wrap the captions a second time, as in "((Total))".
    EXPECT_EQ(Captions(), QStringList({"(100g)", "(1MJ)", "(Total)"}));
    source_.selected = false;
    Refresh();
    EXPECT_EQ(Captions(), QStringList({"100g", "1MJ", "Total"}));
    // The selection outlives the change from "(Total)" to "Total", so it can't hang on the
    // caption's text.
    EXPECT_EQ(SelectedCaption(), QStringLiteral("Total"));
}

TEST_F(UnitTabs, ASelectionOfAGoneOrEmptyKeySelectsTheFirstTab)
{
    Refresh();
    ClickTab("Total");
    // The key is found whatever its case: "1mj" selects 1MJ.
    Summaries2TestAccess::SelectUnitTab(*pane_, "1mj");
    EXPECT_EQ(SelectedCaption(), QStringLiteral("1MJ"));
    // This recipe has no serves and so no Serve tab. The selection stood on index 1, so landing on
    // index 0 is a real move.
    Summaries2TestAccess::SelectUnitTab(*pane_, "Serve");
    EXPECT_EQ(Strip().SelectedTab(), 0);
    ClickTab("Total");
    Summaries2TestAccess::SelectUnitTab(*pane_, QString());
    EXPECT_EQ(Strip().SelectedTab(), 0);
}

TEST_F(UnitTabs, ATabSelectedByTheRefreshDoesNotRefreshInsideIt)
{
    // A handler that refreshes on every tab selection, at once.
    int selections = 0;
    // Connected before the first refresh, so the selection made while that refresh builds the
    // strip reaches the handler too.
    QObject::connect(&Strip(), &CXTabStripBase::Click, pane_, [this, &selections](int32_t) {
        ++selections;
        Summaries2TestAccess::RefreshAnalyses(*pane_);
    });
    source_.serves = true;
    Refresh();
    EXPECT_GE(selections, 1);
    // The handler ran at least once inside the refresh, yet the values were asked for once: the
    // nested call came back without fetching.
    EXPECT_EQ(source_.valueCalls, 1);
    // Selected by the user, the tab's refresh runs.
    ClickTab("Total");
    EXPECT_EQ(source_.valueCalls, 2);
    EXPECT_EQ(source_.unitCodesAsked.last(), QStringLiteral("Total"));
}

TEST_F(UnitTabs, WithoutAUnitTabTheUnitIsUnknownAndReported)
{
    // SetUp never refreshes, so there is no selected tab to take a unit from.
    ASSERT_EQ(Strip().TabCount(), 0);
    TestSupport::ExpectReports expected;
    EXPECT_EQ(Summaries2TestAccess::UnitCode(*pane_), QStringLiteral("?"));
    ASSERT_EQ(expected.Count(), 1);
    EXPECT_TRUE(expected.Signatures().first().contains(QStringLiteral("A-SU8272_")))
        << expected.Signatures().first().toStdString();
}

TEST_F(UnitTabs, ASourceOfAnUnexpectedStyleLeavesTheTabsAndIsReported)
{
    Refresh();
    // A tab other than the first is selected, so tabs left alone can be told from tabs rebuilt
    // with the first one selected.
    ClickTab("1MJ");
    source_.style = 2;
    TestSupport::ExpectReports expected;
    Refresh();
    EXPECT_EQ(Captions(), QStringList({"100g", "1MJ", "Total"}));
    EXPECT_EQ(SelectedCaption(), QStringLiteral("1MJ"));
    ASSERT_EQ(expected.Count(), 1);
    EXPECT_TRUE(expected.Signatures().first().contains(QStringLiteral("A-SU8723871")));
}

} // namespace the_unit_tabs_ask_the_source_in_their_unit
