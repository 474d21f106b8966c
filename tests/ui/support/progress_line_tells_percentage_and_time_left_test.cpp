// The status line under a progress bar: the percentage with halves to even, the
// time left in seconds and minutes, the line rewritten at most once a second
// once the work is under way; the bar's height beside the line, the shared
// dialog's width, and the task pane's names and captions.
#include "ui/support/ProgressLayout.h"
#include "ui/support/ProgressTexts.h"

#include <gtest/gtest.h>

namespace UiSupportTest {
namespace {

using namespace ProgressTexts;

TEST(ProgressLine, TimeLeftReadsInSecondsAndMinutes)
{
    // Zero gives an empty text, not "0 seconds remaining". The word "seconds" stays plural even
    // for 1, while minutes have a singular, and there is no step to hours: 3600 reads as 60
    // minutes.
    const std::pair<int64_t, const char *> cases[] = {
        {0, ""},
        {1, "1 seconds remaining"},
        {45, "45 seconds remaining"},
        {59, "59 seconds remaining"},
        {60, "1 minute 0 seconds remaining"},
        {119, "1 minute 59 seconds remaining"},
        {125, "2 minutes 5 seconds remaining"},
        {3600, "60 minutes 0 seconds remaining"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(RemainingText(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(ProgressLine, PercentageAndEstimateRoundHalvesToEven)
{
    // The halves are 1 of 200 = 0.5, giving 0; 3 of 200 = 1.5, giving 2; and 5 of 200 = 2.5,
    // giving 2. Rounding halves up would give 1, 2 and 3.
    const struct {
        int32_t value, maximum, percent;
    } percents[] = {{1, 200, 0}, {3, 200, 2}, {5, 200, 2}, {1, 3, 33}, {2, 3, 67}, {100, 100, 100}, {0, 1, 0}};
    for (const auto &c : percents)
        EXPECT_EQ(PercentDone(c.value, c.maximum), c.percent) << c.value << " of " << c.maximum;

    // 10 of 100 in 2.5 s leaves 22.5 s; 10 of 100 in 3.5 s leaves 31.5 s.
    EXPECT_EQ(SecondsRemaining(10, 100, 2.5), 22);
    // The estimate is the elapsed time times the work left over the work done: 3.5 * 90 / 10 =
    // 31.5, which goes to the even 32.
    EXPECT_EQ(SecondsRemaining(10, 100, 3.5), 32);
    EXPECT_EQ(SecondsRemaining(100, 100, 80.0), 0);
}

TEST(ProgressLine, CaptionsWithAndWithoutAnActionName)
{
    EXPECT_EQ(StartingCaption(0, QStringLiteral("importing")), QStringLiteral("0% importing."));
    EXPECT_EQ(StartingCaption(0, QString()), QString());
    EXPECT_EQ(EstimateCaption(50, QStringLiteral("importing"), QStringLiteral("45 seconds remaining")),
              QStringLiteral("50% importing. (45 seconds remaining)"));
    // The brackets stay when no time is left to tell, which is what the line shows at 100 percent.
    EXPECT_EQ(EstimateCaption(100, QStringLiteral("importing"), QString()), QStringLiteral("100% importing. ()"));
    EXPECT_EQ(EstimateCaption(50, QString(), QStringLiteral("45 seconds remaining")),
              QStringLiteral("45 seconds remaining"));
}

TEST(ProgressLine, IsRewrittenAtMostOnceASecondAfterTheStart)
{
    StatusLine line;
    line.Restart(1000.0);
    const QString action = QStringLiteral("importing");
    // An empty optional means that the line is left as it is. Exactly one second is not enough, as
    // 1001.0 and 1046.0 show. The estimate counts from Restart: 50 percent after 45 seconds leaves
    // 45. Writing the 0 percent caption at 1046.1 does not begin a new second, since 1046.2 is
    // still measured from 1045.0.
    const struct {
        int32_t value;
        double now;
        std::optional<QString> caption;
    } steps[] = {
        {0, 1000.2, QStringLiteral("0% importing.")},
        {50, 1000.9, std::nullopt},
        {50, 1001.0, std::nullopt},
        {50, 1045.0, QStringLiteral("50% importing. (45 seconds remaining)")},
        {60, 1045.5, std::nullopt},
        {60, 1046.0, std::nullopt},
        // Half a percent still rounds to 0 and is written every time.
        {0, 1046.1, QStringLiteral("0% importing.")},
        {100, 1046.2, QStringLiteral("100% importing. ()")},
    };
    for (const auto &s : steps)
        EXPECT_EQ(line.CaptionFor(s.value, 100, action, s.now), s.caption) << s.value << " at " << s.now;

    // Restart begins a new second too: half a second later nothing is written, even at 100
    // percent.
    line.Restart(2000.0);
    EXPECT_EQ(line.CaptionFor(100, 100, action, 2000.5), std::nullopt);
    // This caption is present but empty, which clears the line; an absent one would leave the old
    // text standing.
    EXPECT_EQ(line.CaptionFor(100, 100, QString(), 2001.5), QString());
}

TEST(ProgressLine, BarMovesOnlyByMoreThanOnePercent)
{
    // Exactly one percent, 10 of 1000, is not enough. The distance counts in both directions, so a
    // bar that goes back moves as well.
    EXPECT_FALSE(MovesMoreThanOnePercent(10, 0, 1000));
    EXPECT_TRUE(MovesMoreThanOnePercent(11, 0, 1000));
    EXPECT_TRUE(MovesMoreThanOnePercent(0, 11, 1000));
    EXPECT_FALSE(MovesMoreThanOnePercent(1, 0, 100));
    EXPECT_TRUE(MovesMoreThanOnePercent(2, 0, 100));
    // A hundred times this difference does not fit 32 bits, so the comparison has to hold without
    // overflowing.
    EXPECT_TRUE(MovesMoreThanOnePercent(INT32_MAX, 0, INT32_MAX));
}

TEST(ProgressLayout, BarTakesWhatTheStatusLineLeaves)
{
    EXPECT_EQ(ProgressLayout::BarHeight(40, 16, true), 24);
    EXPECT_EQ(ProgressLayout::BarHeight(40, 16, false), 40);
    // A line taller than the space leaves a height of 0, not 10 - 16 = -6.
    EXPECT_EQ(ProgressLayout::BarHeight(10, 16, true), 0);
    EXPECT_EQ(ProgressLayout::BarHeight(10, 16, false), 10);
}

TEST(ProgressLayout, DialogIsWideEnoughForItsCancelButton)
{
    EXPECT_EQ(ProgressLayout::DialogWidthTwips(false), 3624);
    EXPECT_EQ(ProgressLayout::DialogWidthTwips(true), 4887);
}

TEST(ProgressLayout, TaskRowsLieEvery225Twips)
{
    // Row 7 starts at 7 * 225 = 1575. A mark of 195 fits within its row, while a label of 240
    // reaches 15 twips into the next one.
    EXPECT_EQ(ProgressLayout::TaskMarkTwips(0), QRect(0, 0, 240, 195));
    EXPECT_EQ(ProgressLayout::TaskMarkTwips(7), QRect(0, 1575, 240, 195));
    EXPECT_EQ(ProgressLayout::TaskLabelTwips(3), QRect(315, 675, 3795, 240));
}

TEST(TaskNames, TrailingSeparatorAddsNoTask)
{
    // One separator at the end is dropped, but empty names at the start or in the middle stay and
    // keep the later names at their positions. An empty text gives no names rather than one empty
    // name.
    const std::pair<const char *, QStringList> cases[] = {
        {"a|b|", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a|b", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a||b", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"|a", {QString(), QStringLiteral("a")}},
        {"", {}},
    };
    for (const auto &[labels, names] : cases)
        EXPECT_EQ(TaskNames(QString::fromUtf8(labels)), names) << labels;
}

TEST(TaskNames, DoubledAmpersandShowsOne)
{
    // Pairs are read from the left: in "a&&&b" the first two become one ampersand and the third, a
    // mark for b, disappears. A single one at the end disappears too.
    const std::pair<const char *, const char *> cases[] = {
        {"Import && check", "Import & check"}, {"&Import", "Import"}, {"end&", "end"}, {"a&&&b", "a&b"}, {"", ""}};
    for (const auto &[caption, shown] : cases)
        EXPECT_EQ(ShownCaption(QString::fromUtf8(caption)), QString::fromUtf8(shown)) << caption;
}

} // namespace
} // namespace UiSupportTest
