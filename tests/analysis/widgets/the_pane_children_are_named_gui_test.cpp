// The pane's children carry the names its hosts, menus and tests find them by,
// and a pane bound to a session reads the shipped database's nutrients.
#include "PaneFixture.h"

#include "ui/controls/TabStrip2.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace the_pane_children_are_named {

using namespace AnalysisPaneTest;

TEST_F(PaneFixture, ChildrenAndViewEntriesCarryTheirNames)
{
    OpenShippedDatabase();
    PlaceAndBind();
    for (const char *name : {"Analyses", "CXTabStrip", "AnalysesViewButton", "PreviousViewButton", "NextViewButton",
                             "DropDownBtn", "NutrientBtn", "NIPNutrientsBtn", "NoNRVsMessage", "Msg", "InfoPane",
                             "Info", "RefreshTimer", "ExtendedInfoTimer", "ExtendedInfoShowTimer", "ListMenu",
                             "NutrientsMenu", "ProfilesMenu"})
        EXPECT_NE(pane_->findChild<QObject *>(QString::fromLatin1(name)), nullptr) << name;
    ASSERT_NE(pane_->Profiles(9), nullptr);
    EXPECT_EQ(pane_->Profiles(0)->text(), QStringLiteral("General"));
    EXPECT_EQ(pane_->Profiles(9)->text(), QStringLiteral("Daily Intakes (%)"));
    ASSERT_NE(Nutrients(), nullptr);
    EXPECT_GT(Nutrients()->count(), 100);
}

} // namespace the_pane_children_are_named
