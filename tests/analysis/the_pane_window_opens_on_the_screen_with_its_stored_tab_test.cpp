// The analyses and graphs window without a window: its reference tabs, the
// stored tab read back, and its stored place kept on the screen.
#include "analysis/AnalysesWindowRules.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/Variant.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace the_pane_window_opens_on_the_screen_with_its_stored_tab {

using namespace AnalysesWindow;

TEST(AnalysesWindowRules, TheTabsStandForTheGraphModes)
{
    EXPECT_STREQ(Tab(1).caption, "EARs");
    EXPECT_STREQ(Tab(1).key, "EAR");
    EXPECT_STREQ(Tab(6).caption, "Max.SDT");
    EXPECT_STREQ(Tab(6).key, "SDTMax");
    EXPECT_STREQ(Tab(6).toolTip, "Maximum Suggested Dietary Targets");
    EXPECT_STREQ(Tab(10).key, "PMS");
    EXPECT_STREQ(Tab(0).key, "EAR");
}

TEST(AnalysesWindowRules, AStoredTabOutsideTheTabsReadsAsTheFirst)
{
    const std::pair<const char *, int32_t> cases[] = {{"6", 6}, {"10", 10}, {"1", 1}, {"0", 1},
                                                      {"11", 1}, {"-3", 1}, {"", 1},   {"x", 1}};
    for (const auto &[text, tab] : cases)
        EXPECT_EQ(StoredTab(QString::fromLatin1(text)), tab) << text;
}

TEST(AnalysesWindowRules, ThePlaceIsKeptOnTheScreen)
{
    struct Case {
        Placement stored, placed;
    };
    const Case cases[] = {
        {{10000, 900, 5760, 4320}, {6240, 900, 5760, 4320}}, // moved left to fit
        {{0, 900, 14000, 4320}, {0, 900, 12000, 4320}},       // too wide even at 0
        {{100, 8000, 5760, 4320}, {100, 4680, 5760, 4320}},   // moved up to fit
        {{0, 0, 5760, 9500}, {0, 0, 5760, 9000}},             // too high even at 0
        {{6240, 4680, 5760, 4320}, {6240, 4680, 5760, 4320}}, // fits exactly
    };
    for (const Case &c : cases) {
        const Placement p = KeepOnScreen(c.stored, 12000, 9000);
        EXPECT_EQ(p.left, c.placed.left);
        EXPECT_EQ(p.top, c.placed.top);
        EXPECT_EQ(p.width, c.placed.width);
        EXPECT_EQ(p.height, c.placed.height);
    }
}

TEST(AnalysesWindowRules, PlacingReadsTheStoredPlaceOrTheFirstOpeningsAndWritesNothing)
{
    // The settings of the product, in files of this test's own.
    const QString program = MainModule::ProgramName();
    MainModule::SetProgramName(QStringLiteral("cibolux"));
    QTemporaryDir settings;
    Win32API::SetSettingsFolders(settings.path() + QStringLiteral("/user"), settings.path() + QStringLiteral("/machine"));
    Placement p = PlaceWindow(12000, 9000);
    EXPECT_EQ(p.left, 6000);
    EXPECT_EQ(p.top, 900);
    EXPECT_EQ(p.width, 5760);
    EXPECT_EQ(p.height, 4320);

    Win32API::WriteSetting(SettingsSection(), QStringLiteral("Left"), Variant(int32_t(10000)));
    EXPECT_EQ(PlaceWindow(12000, 9000).left, 6240);
    Win32API::WriteSetting(SettingsSection(), QStringLiteral("Left"), Variant(int32_t(0)));
    Win32API::WriteSetting(SettingsSection(), QStringLiteral("Width"), Variant(int32_t(14000)));
    p = PlaceWindow(12000, 9000);
    EXPECT_EQ(p.left, 0);
    EXPECT_EQ(p.width, 12000);
    // A negative stored size counts as 0.
    Win32API::WriteSetting(SettingsSection(), QStringLiteral("Height"), Variant(int32_t(-50)));
    EXPECT_EQ(PlaceWindow(12000, 9000).height, 0);
    EXPECT_EQ(Win32API::ReadSetting(SettingsSection(), QStringLiteral("Width"), Variant(int32_t(0)),
                                    Win32API::SettingType::Long),
              QStringLiteral("14000"));
    MainModule::SetProgramName(program);
}

} // namespace the_pane_window_opens_on_the_screen_with_its_stored_tab
