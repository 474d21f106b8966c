// A definitions database that another process holds is tried again without a
// word for five seconds of the program's stopwatch (run by hand here), then the
// user is asked to retry or cancel; Cancel leaves no profiles. Any other failure
// asks at once.
#include "ProfilesTestSupport.h"

#include <QElapsedTimer>

namespace BusyDefinitionsDatabaseIsWaitedForThenAskedAboutTest {

namespace {

using namespace ProfilesTest;

class BusyDefinitionsDatabase : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        AddRows({{10, QStringLiteral("Beef, grilled"), {}, {}}}, {{10, 3, 80.0f}});
        // Every reading of the stopwatch moves it on by a second; the hook runs
        // on each reading (to let the file go at a chosen time).
        AppStopwatch.SetManualClock([this] {
            const double now = seconds_;
            seconds_ += 1.0;
            if (onReading_)
                onReading_(now);
            return now;
        });
    }
    void TearDown() override
    {
        GlobalX::SetMessagePresenter({});
        ProgramFolder::TearDown();
    }

    // Answers boxes in turn (running the hook first), recording each with the
    // stopwatch's seconds since the load began.
    void Answer(std::vector<int> answers, std::function<void()> beforeAnswer = {})
    {
        GlobalX::SetMessagePresenter([this, answers, beforeAnswer](const GlobalX::ComposedMessage &box) {
            boxes_.push_back(CommonTest::FlatText(box.text));
            boxSeconds_.push_back(seconds_ - loadStart_);
            buttons_.push_back(box.Buttons());
            if (beforeAnswer)
                beforeAnswer();
            const size_t i = boxes_.size() - 1;
            return i < answers.size() ? answers[i] : GlobalX::Msg::ResultCancel;
        });
    }

    int16_t Load()
    {
        loadStart_ = seconds_;
        RetentionFactorProfiles profiles;
        profiles.Init();
        return profiles.count();
    }

    double seconds_ = 0.0;
    double loadStart_ = 0.0;
    std::function<void(double)> onReading_;
    std::optional<LockingProcess> holder_;
    QStringList boxes_;
    std::vector<double> boxSeconds_;
    std::vector<int> buttons_;
};

TEST_F(BusyDefinitionsDatabase, AHeldFileIsTriedQuietlyForFiveSecondsThenCancelLeavesNoProfiles)
{
    holder_.emplace(Path());
    ASSERT_TRUE(holder_->Locked());
    Answer({GlobalX::Msg::ResultCancel});
    QElapsedTimer wall;
    wall.start();

    EXPECT_EQ(Load(), 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_GE(boxSeconds_[0], 5.0) << "no box while the stopwatch shows under five seconds";
    EXPECT_LE(boxSeconds_[0], 7.0);
    EXPECT_EQ(buttons_[0], GlobalX::Msg::RetryCancel);
    EXPECT_TRUE(boxes_[0].startsWith(QStringLiteral("Cibolux cannot open file: ") + Path())) << qPrintable(boxes_[0]);
    EXPECT_LT(wall.elapsed(), 4000) << "the wait follows the stopwatch, not the wall clock";
}

TEST_F(BusyDefinitionsDatabase, AFileLetGoWithinFiveSecondsLoadsWithoutABox)
{
    holder_.emplace(Path());
    ASSERT_TRUE(holder_->Locked());
    Answer({GlobalX::Msg::ResultCancel});
    onReading_ = [this](double now) {
        if (now - loadStart_ >= 3.0)
            holder_.reset();
    };
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(boxes_.isEmpty());
}

TEST_F(BusyDefinitionsDatabase, RetryAfterTheFileIsLetGoLoadsTheProfiles)
{
    holder_.emplace(Path());
    ASSERT_TRUE(holder_->Locked());
    Answer({GlobalX::Msg::ResultRetry}, [this] { holder_.reset(); });
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(BusyDefinitionsDatabase, RetryWhileTheFileIsStillHeldAsksAgainAtOnce)
{
    holder_.emplace(Path());
    ASSERT_TRUE(holder_->Locked());
    Answer({GlobalX::Msg::ResultRetry, GlobalX::Msg::ResultCancel});
    EXPECT_EQ(Load(), 0);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_LE(boxSeconds_[1] - boxSeconds_[0], 1.0) << "the five seconds count from the first attempt";
}

TEST_F(BusyDefinitionsDatabase, AMissingFileIsAskedAboutAtOnce)
{
    ASSERT_TRUE(QFile::remove(Path()));
    Answer({GlobalX::Msg::ResultCancel});
    EXPECT_EQ(Load(), 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_LT(boxSeconds_[0], 5.0);
    EXPECT_TRUE(boxes_[0].contains(Path())) << qPrintable(boxes_[0]);
}

} // namespace

} // namespace BusyDefinitionsDatabaseIsWaitedForThenAskedAboutTest
