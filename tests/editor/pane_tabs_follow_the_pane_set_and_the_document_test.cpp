// Which panes get a tab: the panes a recipe and a food record allow, a
// document's unreadable captions or visibility replaced by the defaults, the
// general pane always kept, panes of another set dropped for good, and the goals
// caption reading NRV.
#include "editor/PaneTabs.h"

#include <gtest/gtest.h>

namespace PaneTabsTest {
namespace {

using PaneTabs::Tab;

// Builds a zero-based array of captions. The last argument is the upper bound, not the count: nine
// captions give bounds 0 to 8.
Variant Names(const QStringList &captions)
{
    VariantArray array(VarType::String, 0, int32_t(captions.size()) - 1);
    for (int32_t i = 0; i < captions.size(); ++i)
        array.Set(i, captions[i]);
    return array;
}

// The lower bound shifts the upper bound and the indices together, so three flags from 1 would
// fill 1 to 3.
Variant Flags(std::initializer_list<bool> flags, int32_t lower = 0)
{
    VariantArray array(VarType::Boolean, lower, lower + int32_t(flags.size()) - 1);
    int32_t i = lower;
    for (bool flag : flags)
        array.Set(i++, flag);
    return array;
}

// These differ from the default captions the tests check against, so a kept caption can be told
// from a replaced one: pane 3 reads "Fixes" here and "Overrides" by default.
const QStringList kOwnNames = {QStringLiteral("Head"),  QStringLiteral("Parts"), QStringLiteral("Steps"),
                               QStringLiteral("Fixes"), QStringLiteral("Sizes"), QStringLiteral("Targets"),
                               QStringLiteral("About"), QStringLiteral("Jots"),  QStringLiteral("More")};

// Joins number and caption, as in "5 Goals", so one list comparison checks the panes, their texts
// and their order.
QStringList Captions(const QVector<Tab> &tabs)
{
    QStringList captions;
    for (const Tab &tab : tabs)
        captions << QStringLiteral("%1 %2").arg(tab.pane).arg(tab.caption);
    return captions;
}

// The expected strings are indexed by style. Styles 0 and 3 allow no pane at all.
TEST(PaneTabs, EachPaneSetAllowsItsOwnPanes)
{
    const QString allowed[] = {QString(), QStringLiteral("01234578"), QStringLiteral("0157"), QString()};
    for (int32_t style = 0; style <= 3; ++style) {
        QString panes;
        // Starts below the first pane and ends above the last, so a missing bound check would show
        // up as "-1" or "9" in the string.
        for (int32_t pane = -1; pane <= 9; ++pane)
            if (PaneTabs::IsPaneAllowed(style, pane))
                panes += QString::number(pane);
        EXPECT_EQ(panes, allowed[style]) << style;
    }
}

TEST(PaneTabs, WithDefaultCaptionsARecipeOffersEightTabsAndAFoodRecordFour)
{
    struct Case {
        int32_t style;
        QStringList tabs;
    } cases[] = {
        {1,
         {"0 General", "1 Ingredients", "2 Method", "3 Overrides", "4 Measures", "5 Goals", "7 Notes", "8 Advanced"}},
        {2, {"0 General", "1 Foods", "5 Goals", "7 Notes"}},
    };
    for (const Case &c : cases) {
        Variant names;
        Variant visible;
        // Normalise changes both values in place and reports what it replaced. An Empty visibility
        // value is not reported, though the style's tabs still come out right; the next test shows
        // that a Null one is.
        const PaneTabs::Repairs repairs = PaneTabs::Normalise(names, visible, c.style);
        EXPECT_TRUE(repairs.tabNames);
        EXPECT_FALSE(repairs.tabVisibility);
        EXPECT_EQ(Captions(PaneTabs::TabsToShow(names, visible, false)), c.tabs) << c.style;
        // Shown or not, every pane keeps its caption.
        EXPECT_EQ(PaneTabs::TabsToShow(names, visible, true).size(), 9);
    }
}

// A value is kept only if it is an array of exactly nine elements starting at 0. The "names from
// 1" row has the right upper bound, 8, but the wrong lower one, so both bounds count.
TEST(PaneTabs, ValuesThatAreNotNineElementArraysAreReplaced)
{
    const Variant goodNames = Names(kOwnNames);
    const Variant goodFlags = Flags({true, true, true, true, true, true, true, true, true});
    struct Case {
        const char *what;
        Variant names;
        Variant flags;
        bool namesReplaced;
        bool flagsReplaced;
    } cases[] = {
        {"both good", goodNames, goodFlags, false, false},
        {"names empty", Variant(), goodFlags, true, false},
        {"names a text", Variant(QStringLiteral("General")), goodFlags, true, false},
        {"eight names", Names(kOwnNames.mid(0, 8)), goodFlags, true, false},
        {"names from 1", Variant(VariantArray(VarType::String, 1, 8)), goodFlags, true, false},
        {"flags Null", goodNames, Variant::Null(), false, true},
        {"ten flags", goodNames, Flags({true, true, true, true, true, true, true, true, true, true}), false, true},
    };
    // The cases are taken by non-const reference because Normalise writes the repaired arrays back
    // into them.
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PaneTabs::Repairs repairs = PaneTabs::Normalise(c.names, c.flags, 1);
        EXPECT_EQ(repairs.tabNames, c.namesReplaced);
        EXPECT_EQ(repairs.tabVisibility, c.flagsReplaced);
        EXPECT_TRUE(PaneTabs::HoldsEveryPane(c.names));
        EXPECT_TRUE(PaneTabs::HoldsEveryPane(c.flags));
        // One element tells whether the captions were left alone. When only the flags are bad, the
        // document's own "Fixes" must survive.
        EXPECT_EQ(c.names.Array().At(3).ToString(), c.namesReplaced ? QStringLiteral("Overrides") : kOwnNames[3]);
    }
}

// Pane 0 arrives with an empty caption and a false flag, and gets back both "General" and its tab.
// Pane 6 is flagged true, but style 1 does not allow it; pane 2 is allowed and stays off because
// its flag is false.
TEST(PaneTabs, TheGeneralPaneKeepsItsTabAndTheDescriptionPaneNeverHasOne)
{
    QStringList names = kOwnNames;
    names[0] = QString();
    Variant captions = Names(names);
    Variant visible = Flags({false, true, false, true, true, true, true, true, true});
    PaneTabs::Normalise(captions, visible, 1);
    EXPECT_EQ(Captions(PaneTabs::TabsToShow(captions, visible, false)),
              (QStringList{"0 General", "1 Parts", "3 Fixes", "4 Sizes", "5 Targets", "7 Jots", "8 More"}));
}

// The pass for style 2 clears the flags of panes 2, 3, 4 and 8 in the stored array. The later pass
// for style 1 allows them again but does not turn them back on, so only 0, 1, 5 and 7 remain. The
// captions are untouched by this.
TEST(PaneTabs, APaneTheSetDoesNotAllowLosesItsFlagForGood)
{
    Variant captions = Names(kOwnNames);
    Variant visible = PaneTabs::AllPanesVisible();
    PaneTabs::Normalise(captions, visible, 2);
    PaneTabs::Normalise(captions, visible, 1);
    EXPECT_EQ(Captions(PaneTabs::TabsToShow(captions, visible, false)),
              (QStringList{"0 Head", "1 Parts", "5 Targets", "7 Jots"}));
    // Showing every allowed pane brings them back.
    visible = PaneTabs::AllowedPanesVisible(1);
    PaneTabs::Normalise(captions, visible, 1);
    EXPECT_EQ(PaneTabs::TabsToShow(captions, visible, false).size(), 8);
}

// Each occurrence is replaced whatever its case, so "My rdi and Rdi" becomes "My NRV and NRV". The
// change is made in the captions array itself, not just in the tabs drawn from it.
TEST(PaneTabs, TheGoalsCaptionReadsNrvForRdiInAnyCase)
{
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {QStringLiteral("RDI goals"), QStringLiteral("NRV goals")},
        {QStringLiteral("My rdi and Rdi"), QStringLiteral("My NRV and NRV")},
        {QStringLiteral("Targets"), QStringLiteral("Targets")},
    };
    for (const auto &c : cases) {
        QStringList names = kOwnNames;
        names[5] = c.stored;
        // Pane 4 gets the same word to show that the replacement is limited to pane 5.
        names[4] = QStringLiteral("RDI");
        Variant captions = Names(names);
        Variant visible = PaneTabs::AllPanesVisible();
        PaneTabs::Normalise(captions, visible, 1);
        EXPECT_EQ(captions.Array().At(5).ToString(), c.shown);
        EXPECT_EQ(captions.Array().At(4).ToString(), QStringLiteral("RDI"));
    }
}

} // namespace
} // namespace PaneTabsTest
