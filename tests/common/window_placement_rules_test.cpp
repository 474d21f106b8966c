// A restored window opens where it was left, but never out of reach on the
// primary screen; and the user's name and country code.
#include "CommonTestSupport.h"

#include "common/WindowPlacement.h"

using namespace Win32API;

namespace {

// Gives a test its own settings and a fixed screen, so the expected positions don't depend on the
// machine. GoogleTest builds a new fixture for each test, so changes to screen don't carry over.
class WindowPlacementRules : public ::testing::Test {
protected:
    CommonTest::SettingsSandbox sandbox;
    // 1024 x 768 pixels at 15 twips a pixel, a window of 6000 x 4500 twips.
    PlacementInput screen{6000, 4500, 1024 * 15, 768 * 15, 15, 15};

    // With no arguments all four values are -1, which stands for "no default given"; the position
    // then comes from the settings or from centring.
    Placement Restore(int left = -1, int top = -1, int width = -1, int height = -1)
    {
        return ReadWindowPlacement("LabelWindow", screen, left, top, width, height);
    }
    void Store(int left, int top, int width = 6000, int height = 4500)
    {
        WriteWindowPlacement("LabelWindow", Placement{left, top, width, height});
    }
};

} // namespace

TEST_F(WindowPlacementRules, FirstOpeningIsCentredAtDesignSize)
{
    const Placement p = Restore();
    EXPECT_EQ(p.width, 6000);
    EXPECT_EQ(p.height, 4500);
    EXPECT_EQ(p.left, (1024 * 15 - 6000) / 2);
    EXPECT_EQ(p.top, (768 * 15 - 4500) / 2);

    // Centring would give (15360 - 20000) / 2 = -2320, and a negative position is raised to 0.
    screen.currentWidth = 20000;
    screen.currentHeight = 20000;
    const Placement big = Restore();
    EXPECT_EQ(big.left, 0);
    EXPECT_EQ(big.top, 0);
    EXPECT_EQ(Restore(100, 200, 3000, 2000).left, 100) << "a caller's defaults are used";
}

TEST_F(WindowPlacementRules, FarPositionsComeBackOnScreen)
{
    Store(100000, 100000);
    const Placement p = Restore();
    // A left edge too far right goes to 20 pixels from the right edge: 15360 - 20 * 15 = 15060.
    // The top goes to 55 pixels from the bottom: 11520 - 55 * 15 = 10695.
    EXPECT_EQ(p.left, 15060);
    EXPECT_EQ(p.top, 10695);

    Store(-500, 300);
    EXPECT_EQ(Restore().left, 0);
    Store(0, 768 * 15 - 40 * 15);
    EXPECT_EQ(Restore().top, 768 * 15 - 40 * 15) << "exactly 40 pixels from the bottom is kept";
    // One twip past the 40-pixel limit, 10921 instead of 10920, is enough to bring the window back
    // to 10695.
    Store(0, 768 * 15 - 40 * 15 + 1);
    EXPECT_EQ(Restore().top, 768 * 15 - 55 * 15);
    // A negative stored size is read back as 0.
    Store(10, 20, -7, 300);
    EXPECT_EQ(Restore().width, 0);
}

TEST_F(WindowPlacementRules, PlacementIsStoredAsTextInItsSection)
{
    Store(1, 2, 3, 4);
    EXPECT_EQ(ReadSetting("LabelWindow", "Width", Variant(""), SettingType::Text), "3");
    EXPECT_EQ(ReadSetting("LabelWindow", "Height", Variant(""), SettingType::Text), "4");
    EXPECT_EQ(ReadSetting("LabelWindow", "Left", Variant(""), SettingType::Text), "1");
    EXPECT_EQ(ReadSetting("LabelWindow", "Top", Variant(""), SettingType::Text), "2");
    WriteSetting("LabelWindow", "Left", Variant("far"));
    // The three other stored values are still readable; Left alone falls back, to 4680.
    EXPECT_EQ(Restore().left, (1024 * 15 - 6000) / 2) << "an unreadable value takes the default";
}

TEST(SystemQueries, UserNameAndCountryCode)
{
    EXPECT_FALSE(GetLogonName().isEmpty());
    EXPECT_EQ(CurrentUserName(), GetLogonName());
    EXPECT_EQ(CountryCodeOfLocale("en_AU"), 61);
    EXPECT_EQ(CountryCodeOfLocale("en_US"), 1);
    EXPECT_EQ(CountryCodeOfLocale("en_GB"), 44);
    EXPECT_EQ(CountryCodeOfLocale("de_DE"), 49);
    // A locale without a territory takes 1, whereas a territory that is not known gives 0.
    EXPECT_EQ(CountryCodeOfLocale("C"), 1);
    EXPECT_EQ(CountryCodeOfLocale("pt_AO"), 0) << "a territory without a prefix here";
    EXPECT_GT(GetCountryCode(), 0);
}
