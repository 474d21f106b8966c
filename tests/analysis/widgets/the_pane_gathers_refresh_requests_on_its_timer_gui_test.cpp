// A burst of refresh requests gives one refresh 20 ms after the last, a rebuild
// asked for is not lost to a later plain request, and while the source is still
// calculating the pane looks again every 250 ms.
#include "PaneFixture.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <vector>

namespace the_pane_gathers_refresh_requests_on_its_timer {

using namespace AnalysisPaneTest;

class RefreshTiming : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        PlaceAndBind();
        // The requests the pane makes when it is placed (and any they lead to) have passed.
        QTest::qWait(60);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !pane_->RefreshTimer()->isActive(); }, 2000));
        Summaries2TestAccess::WatchRefreshes(*pane_, [this] {
            runs.push_back(clock.elapsed());
            rebuildAsked.push_back(pane_->FullRefreshPending());
        });
        clock.start();
    }
    void TearDown() override
    {
        Summaries2TestAccess::WatchRefreshes(*pane_, nullptr);
        PaneFixture::TearDown();
    }
    // Waits until the pane has refreshed (or gives up), then a while longer for a second refresh.
    void WaitForRefreshes(int limit)
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !runs.empty(); }, limit));
        QTest::qWait(120);
    }

    QElapsedTimer clock;
    std::vector<qint64> runs;
    std::vector<bool> rebuildAsked;
};

TEST_F(RefreshTiming, ThreeRequestsWithin10msGiveOneRefresh20msAfterTheLast)
{
    pane_->Refresh2(false);
    QThread::msleep(3);
    pane_->Refresh2(false);
    QThread::msleep(3);
    pane_->Refresh2(false);
    const qint64 last = clock.elapsed();
    ASSERT_LT(last, 10);

    WaitForRefreshes(1000);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0] - last, 19);
    EXPECT_LT(runs[0] - last, 200);
}

TEST_F(RefreshTiming, ARebuildAskedForIsKeptWhenAPlainRequestFollows)
{
    EXPECT_FALSE(pane_->FullRefreshPending());
    pane_->Refresh2(true);
    pane_->Refresh2(false);
    EXPECT_TRUE(pane_->FullRefreshPending());

    WaitForRefreshes(1000);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(rebuildAsked[0]);
}

TEST_F(RefreshTiming, ASourceStillCalculatingIsRefreshedAtTheFirst250msTickAfter)
{
    source_.recalculating = true;
    QTimer::singleShot(600, &form_, [this] { source_.recalculating = false; });
    pane_->Refresh2(false);

    QTest::qWait(300);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(pane_->RefreshTimer()->interval(), 250);
    EXPECT_TRUE(pane_->RefreshTimer()->isActive());

    WaitForRefreshes(2000);
    ASSERT_EQ(runs.size(), 1u);
    // Ticks at 20, 270, 520 and 770 ms: the first after the source is done.
    EXPECT_GE(runs[0], 765);
    EXPECT_LT(runs[0], 1100);
    EXPECT_FALSE(pane_->RefreshTimer()->isActive());

    // The next request is served at the short interval again.
    runs.clear();
    clock.restart();
    pane_->Refresh2(false);
    EXPECT_EQ(pane_->RefreshTimer()->interval(), 20);
    WaitForRefreshes(1000);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_LT(runs[0], 200);
}

TEST_F(RefreshTiming, WithoutASourceTheTimerStopsWithoutRefreshing)
{
    pane_->Init(nullptr, nullptr, nullptr, nullptr);
    pane_->Refresh2(true);
    QTest::qWait(150);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(pane_->RefreshTimer()->isActive());
}

} // namespace the_pane_gathers_refresh_requests_on_its_timer
