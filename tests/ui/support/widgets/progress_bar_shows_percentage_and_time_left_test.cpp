// The progress bar control on a form, on a clock the test sets: its maximum and
// value limits, the status line at 0 %, in the first second and with estimates,
// the inner bar written only past one percent, the layout with and without the
// status line, the once-a-second advance, the container's font, disabling, and
// a change report's bar driving it.
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressBarExReportBar.h"

#include "common/CxError.h"
#include "common/StartupFlags.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace UiSupportGuiTest {
namespace {

// Gives each test a shown form with a bar of 300 by 60 pixels and a clock that stands still until
// the test moves it. The form owns the bar.
class ProgressBarExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(400, 200);
        bar = new ProgressBarEx(&form);
        bar->setGeometry(10, 10, 300, 60);
        // The bar reads the time through this function, in seconds. Adding to now is all a test
        // needs to let time pass, with no waiting.
        bar->SetClock([this] { return now; });
        form.show();
    }
    // Finds the label by its object name and reads it even while it is hidden.
    QString Status() const { return bar->findChild<QLabel *>(QStringLiteral("Status"))->text(); }
    QProgressBar *Inner() const { return bar->findChild<QProgressBar *>(QStringLiteral("ProgressBar")); }
    QLabel *StatusLabel() const { return bar->findChild<QLabel *>(QStringLiteral("Status")); }

    QWidget form;
    ProgressBarEx *bar = nullptr;
    double now = 500.0;
};

TEST_F(ProgressBarExTest, MaximumOfZeroIsOneAndValuesStopAtTheMaximum)
{
    bar->SetMax(0);
    EXPECT_EQ(bar->Max(), 1);
    bar->SetMax(10);
    // A value above the maximum is cut to it, not refused: 25 of 10 becomes 10, and a further
    // Increment stays there.
    bar->SetValue(25);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(Inner()->value(), 10);
    bar->Increment();
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(ProgressBarExTest, NegativeCountsAreRefusedAndChangeNothing)
{
    bar->SetMax(10);
    bar->SetValue(4);
    // Both setters have to throw before they store anything, so value and maximum are checked
    // again after each of them.
    const std::function<void()> writes[] = {[&] { bar->SetValue(-1); }, [&] { bar->SetMax(-5); }};
    for (const auto &write : writes) {
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::InvalidPropertyValue);
        }
        EXPECT_EQ(bar->value(), 4);
        EXPECT_EQ(bar->Max(), 10);
    }
}

TEST_F(ProgressBarExTest, AtZeroPercentTheLineNamesTheActionOnly)
{
    bar->SetActionName(QStringLiteral("importing"));
    bar->SetMax(1000);
    EXPECT_EQ(Status(), QString());
    // 4 of 1000 is 0.4 %, shown as 0 %. The line appears although the clock has not moved, so the
    // one-second wait does not apply at 0 %.
    bar->SetValue(4);
    EXPECT_EQ(Status(), QStringLiteral("0% importing."));

    // With no action name there is nothing to say at 0 %, and the line goes empty instead of
    // showing a bare percentage.
    bar->SetActionName(QString());
    bar->SetValue(3);
    EXPECT_EQ(Status(), QString());
}

TEST_F(ProgressBarExTest, TheFirstSecondShowsNoEstimateAndTheEndShowsEmptyBrackets)
{
    bar->SetActionName(QStringLiteral("importing"));
    bar->SetMax(100);
    // At 0.9 seconds even 50 % gives no line. The next step brings the total to 1.1 seconds, and
    // with no time left at 100 % the brackets stay empty.
    now += 0.9;
    bar->SetValue(50);
    EXPECT_EQ(Status(), QString());
    now += 0.2;
    bar->SetValue(100);
    EXPECT_EQ(Status(), QStringLiteral("100% importing. ()"));
}

TEST_F(ProgressBarExTest, EstimatesReadInSecondsAndMinutes)
{
    const std::pair<double, const char *> cases[] = {
        {45.0, "50% importing. (45 seconds remaining)"},
        {60.0, "50% importing. (1 minute 0 seconds remaining)"},
        {125.0, "50% importing. (2 minutes 5 seconds remaining)"},
    };
    bar->SetActionName(QStringLiteral("importing"));
    for (const auto &[elapsed, caption] : cases) {
        // Setting the maximum restarts the measurement, so the rounds do not add up. The time left
        // is elapsed * (maximum - value) / value, which at 50 of 100 equals the elapsed time.
        bar->SetMax(100);
        now += elapsed;
        bar->SetValue(50);
        EXPECT_EQ(Status(), QString::fromUtf8(caption)) << elapsed;
    }
    // Without an action name the time left stands alone; start measures from now.
    bar->SetActionName(QString());
    bar->SetMax(4);
    bar->SetValue(1);
    now += 100.0;
    // Drops the 100 seconds before it: 2 seconds at 2 of 4 leave 2 * 2 / 2 = 2 seconds. Counted
    // from SetMax it would have been 102.
    bar->start();
    now += 2.0;
    bar->SetValue(2);
    EXPECT_EQ(Status(), QStringLiteral("2 seconds remaining"));
    EXPECT_EQ(bar->value(), 2);
}

TEST_F(ProgressBarExTest, InnerBarMovesPastOnePercentOrWithTheLine)
{
    bar->SetMax(1000);
    // 10 of 1000 is exactly one percent, which is not past it, so the inner bar stays at 0; 15 is
    // past it and is written.
    bar->SetValue(10);
    EXPECT_EQ(Inner()->value(), 0);
    bar->SetValue(15);
    EXPECT_EQ(Inner()->value(), 15);
    now += 5.0;
    // Only half a percent beyond 15, yet it is written because the status line changes with it.
    // The estimate is 5 * 980 / 20 = 245 seconds, or 4 minutes 5 seconds.
    bar->SetValue(20);
    EXPECT_EQ(Inner()->value(), 20);
    EXPECT_EQ(Status(), QStringLiteral("4 minutes 5 seconds remaining"));
    EXPECT_EQ(bar->Max(), 1000);
    EXPECT_EQ(Inner()->maximum(), 1000);
}

TEST_F(ProgressBarExTest, StatusLineTakesItsHeightFromTheBar)
{
    // The line's height depends on the font, so it is measured here and the expected layout is
    // built from it.
    const int line = StatusLabel()->height();
    ASSERT_GT(line, 0);
    EXPECT_EQ(Inner()->geometry(), QRect(0, 0, 300, 60 - line));
    EXPECT_EQ(StatusLabel()->geometry(), QRect(0, 60 - line, 300, line));
    EXPECT_TRUE(StatusLabel()->isVisible());

    bar->SetShowStatusMessage(false);
    EXPECT_FALSE(StatusLabel()->isVisible());
    // The new height forces a fresh layout, in which the inner bar takes all 61 pixels while the
    // line is hidden.
    bar->resize(300, 61);
    EXPECT_EQ(Inner()->height(), 61);

    bar->SetMax(10);
    bar->SetActionName(QStringLiteral("reading"));
    bar->SetValue(0);
    EXPECT_EQ(Status(), QStringLiteral("0% reading.")) << "the hidden line is kept up to date";

    bar->SetShowStatusMessage(true);
    // One pixel less than the line needs: the inner bar's height must stop at 0 and not go
    // negative.
    bar->resize(300, line - 1);
    EXPECT_EQ(Inner()->height(), 0);
}

TEST_F(ProgressBarExTest, AutoIncrementAdvancesOnceASecondAndStopsAtTheMaximum)
{
    bar->SetMax(1);
    EXPECT_FALSE(bar->AutoIncrement());
    bar->SetAutoIncrement(true);
    EXPECT_TRUE(bar->AutoIncrement());
    EXPECT_EQ(bar->findChild<QTimer *>(QStringLiteral("AutoTimer"))->interval(), 1000);
    // The timer runs on real time, not on the test's clock. The loop polls every 50 ms and gives
    // up after about 5 seconds, so a slow machine does not fail the test.
    for (int waited = 0; bar->value() < 1 && waited < 5000; waited += 50)
        QTest::qWait(50);
    EXPECT_EQ(bar->value(), 1);
    // Longer than one interval, so another tick has time to come and must leave the value at the
    // maximum.
    QTest::qWait(1100);
    EXPECT_EQ(bar->value(), 1);
    bar->SetAutoIncrement(false);
    EXPECT_FALSE(bar->AutoIncrement());
}

TEST_F(ProgressBarExTest, FollowsTheContainersFont)
{
    // The switch is on just while the form's font changes and is put back at once, since it is
    // shared by the whole program.
    const bool themed = MainModule::ThemesActive;
    MainModule::ThemesActive = true;
    form.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    MainModule::ThemesActive = themed;
    EXPECT_EQ(bar->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(bar->font().pointSize(), 14);
    EXPECT_EQ(StatusLabel()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(StatusLabel()->font().pointSize(), 14);
    // The layout is redone for the taller line.
    EXPECT_EQ(Inner()->height(), 60 - StatusLabel()->fontMetrics().height());

    // Moved to another container, it follows that one.
    QWidget other;
    // The new container now owns the bar and deletes it at the end of the test.
    bar->setParent(&other);
    other.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11));
    EXPECT_EQ(bar->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // The former container's change must no longer reach the bar, so the size stays 11 and does
    // not become 8.
    form.setFont(QFont(QStringLiteral("DejaVu Serif"), 8));
    EXPECT_EQ(bar->font().pointSize(), 11);
}

TEST_F(ProgressBarExTest, DisableUIDisablesEveryPart)
{
    bar->DisableUI();
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_FALSE(Inner()->isEnabled());
    EXPECT_FALSE(StatusLabel()->isEnabled());
}

TEST_F(ProgressBarExTest, DrivenByAChangeReport)
{
    ProgressBarExReportBar reportBar(bar);
    // Calls go through the general interface, as a report would make them, and the adapter passes
    // them on to the bar.
    ReportProgressBar &pb = reportBar;
    bar->SetActionName(QStringLiteral("comparing"));
    pb.start();
    pb.setMax(40);
    EXPECT_EQ(bar->Max(), 40);
    now += 3.0;
    pb.setValue(10);
    EXPECT_EQ(bar->value(), 10);
    // 3 seconds for 10 of 40 leave 3 * 30 / 10 = 9 seconds.
    EXPECT_EQ(Status(), QStringLiteral("25% comparing. (9 seconds remaining)"));
    // The bar's own limit applies to values from a report too: 50 is cut to 40.
    pb.setValue(50);
    EXPECT_EQ(bar->value(), 40);
}

} // namespace
} // namespace UiSupportGuiTest
