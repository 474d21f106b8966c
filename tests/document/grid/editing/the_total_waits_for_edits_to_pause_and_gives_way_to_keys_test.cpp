// The document total of an edited grid is recalculated once typing pauses: a
// burst of edits costs one pass 200 ms after the last; a key pressed during a
// pass puts the rest off by another 200 ms, while the key that committed the
// edit does not; a closing program stops the timer.
#include "EditingFixture.h"

#include "common/InputProbe.h"
#include "common/diagnostics/DebugMod.h"
#include "nutrients/composition/Composition.h"

#include <QSignalSpy>

namespace FoodGridEditingTest {
namespace {

class EditsAndTheTotal : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        if (HasFatalFailure())
            return;
        QObject::connect(view.get(), &FoodItemsGridCore::StatusMsgChanged,
                         [this](QString &text) { statuses << text; });
        WriteRows(*view, {{QStringLiteral("Flour"), QStringLiteral("100g"), CalcTest::Flour},
                          {QStringLiteral("Milk"), QStringLiteral("50g"), CalcTest::Milk}});
        // A total to finish on, as a bound document has.
        auto total = std::make_shared<Composition>();
        total->SetNutrients2Zero();
        view->SetDocAnalysis(total);
    }
    void TearDown() override
    {
        Win32API::SetInputProbe({});
        DebugMod::ReportingOrClosing = false;
        BoundEditingGrid::TearDown();
    }
    ManualGridTimer &Timer() { return static_cast<ManualGridTimer &>(view->RecalcTimer()); }
    // What a commit does after writing a cell: the row's result goes, a pass is asked for.
    void Edit(const QString &quantity)
    {
        cells().SetTextMatrix(1, Column::Quantity, quantity);
        view->RowCompositions[1].reset();
        view->Refresh2(false, false);
    }
    int PassesStarted() const { return int(statuses.count(QStringLiteral("Recalculating..."))); }

    QStringList statuses;
};

TEST_F(EditsAndTheTotal, FiveEditsAHundredMillisecondsApartGiveOnePassTwoHundredAfterTheLast)
{
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    for (int edit = 1; edit <= 5; ++edit) {
        Edit(QStringLiteral("%1g").arg(edit * 100));
        if (edit < 5)
            Timer().Advance(100);
    }
    Timer().Advance(199);
    EXPECT_EQ(PassesStarted(), 0);
    EXPECT_EQ(passes.count(), 0);
    Timer().Advance(1);
    EXPECT_EQ(PassesStarted(), 1);
    EXPECT_EQ(passes.count(), 1);
    EXPECT_FLOAT_EQ(view->DocAnalysis()->Weight(), 550) << "the last edit's 500 g and the milk";
    Timer().Advance(2000);
    EXPECT_EQ(passes.count(), 1);
    EXPECT_FALSE(view->IsRecalculating());
}

TEST_F(EditsAndTheTotal, AKeyDuringAPassPutsItOffAndTheStatusLineWaitsWithIt)
{
    ASSERT_FALSE(DebugMod::DeveloperMode);
    int keysLeft = 1;
    Win32API::SetInputProbe([&] { return keysLeft > 0 && keysLeft-- > 0; });
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    Edit(QStringLiteral("200g"));
    Timer().Advance(200);
    EXPECT_EQ(passes.count(), 0) << "the pass gave way to the key";
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_EQ(statuses.last(), QStringLiteral("Recalculating..."));
    Timer().Advance(199);
    EXPECT_EQ(PassesStarted(), 1);
    Timer().Advance(1);
    EXPECT_EQ(passes.count(), 1);
    EXPECT_EQ(statuses.last(), QString()) << "a finished pass empties the status line";
    EXPECT_FALSE(Timer().IsRunning());
}

// A key press delivered as the desktop delivers one, for the probe that
// watches the application's keys.
void PressAKey()
{
    QObject target;
    QEvent press(QEvent::KeyPress);
    QCoreApplication::sendEvent(&target, &press);
}

TEST_F(EditsAndTheTotal, TheKeyThatCommittedTheEditDoesNotPutThePassOff)
{
    Win32API::SetInputProbe({});
    Win32API::WatchInput();
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    PressAKey();
    Edit(QStringLiteral("200g"));
    Timer().Advance(200);
    EXPECT_EQ(PassesStarted(), 1);
    EXPECT_EQ(passes.count(), 1) << "the Enter that committed the amount was typed before the pass began";
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_FLOAT_EQ(view->DocAnalysis()->Weight(), 250);
}

TEST_F(EditsAndTheTotal, AKeyDeliveredWhileThePassRunsStillPutsItOff)
{
    Win32API::SetInputProbe({});
    Win32API::WatchInput();
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    // The user presses a key as the pass begins, as a pass that lets events
    // through would see it.
    int keys = 1;
    QObject::connect(view.get(), &FoodItemsGridCore::BeforeRecalc, view.get(), [&keys](bool &) {
        if (keys-- > 0)
            PressAKey();
    });
    PressAKey();
    Edit(QStringLiteral("200g"));
    Timer().Advance(200);
    EXPECT_EQ(passes.count(), 0) << "the pass gave way to the key";
    EXPECT_TRUE(Timer().IsRunning());
    Timer().Advance(200);
    EXPECT_EQ(PassesStarted(), 2);
    EXPECT_EQ(passes.count(), 1);
    EXPECT_FALSE(Timer().IsRunning());
}

TEST_F(EditsAndTheTotal, ATickOfAClosingProgramDoesNothingAndLeavesTheTimerStopped)
{
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    Edit(QStringLiteral("200g"));
    DebugMod::ReportingOrClosing = true;
    Timer().Advance(1000);
    DebugMod::ReportingOrClosing = false;
    EXPECT_EQ(Timer().Ticks(), 1);
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_EQ(PassesStarted(), 0);
    EXPECT_EQ(passes.count(), 0);
}

} // namespace
} // namespace FoodGridEditingTest
