// An edit the user ends (Enter, Tab, a click that commits it) is totalled at
// the next turn of the event loop: no more typing is coming. Typing that asks
// for the total without ending an edit (the serve box) keeps the 200 ms wait,
// and the pass after a commit still gives way to a key typed while it runs.
#include "EditingFixture.h"

#include "common/InputProbe.h"
#include "common/VirtualKeys.h"
#include "nutrients/composition/Composition.h"

#include <QSignalSpy>

namespace FoodGridEditingTest {
namespace {

class CommittedEdits : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        if (HasFatalFailure())
            return;
        WriteRows(*view, {{QStringLiteral("Flour"), QStringLiteral("100g"), CalcTest::Flour},
                          {QStringLiteral("Milk"), QStringLiteral("50g"), CalcTest::Milk}});
        auto total = std::make_shared<Composition>();
        total->SetNutrients2Zero();
        view->SetDocAnalysis(total);
    }
    void TearDown() override
    {
        Win32API::SetInputProbe({});
        BoundEditingGrid::TearDown();
    }
    ManualGridTimer &Timer() { return static_cast<ManualGridTimer &>(view->RecalcTimer()); }
    // The text typed into the cell, the edit left open.
    void TypeInto(int32_t row, int32_t col, const QString &text)
    {
        Place(row, col);
        edit().BeginCellEdit(QString(), false);
        ASSERT_TRUE(edit().IsEditing());
        edit().EditBox().SetText(text);
        edit().FIGridEditCtrl_Change();
    }
};

TEST_F(CommittedEdits, EnterTabOrACommittingClickTotalsAtTheNextTurn)
{
    const struct {
        const char *how;
        int32_t row, col;
        const char *typed;
        std::function<void(FoodItemsGridEditor &)> commit;
        float weight; // of the new total; 0: not checked
    } ways[] = {
        {"Enter on an amount", 1, Column::Quantity, "300g",
         [](FoodItemsGridEditor &e) {
             int key = VirtualKey::Return;
             e.FIGridEditCtrl_KeyPress(key);
         },
         350},
        {"a click on another cell after an amount", 1, Column::Quantity, "400g",
         [](FoodItemsGridEditor &e) { e.CommitCellEdit(false); }, 450},
        {"Tab after a day", 3, Column::Day, "Day 2",
         [](FoodItemsGridEditor &e) {
             int key = VirtualKey::Tab;
             e.FIGridEditCtrl_KeyDown(key, 0);
         },
         0},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
        ASSERT_NO_FATAL_FAILURE(TypeInto(way.row, way.col, QLatin1String(way.typed)));
        Timer().Advance(1000);
        EXPECT_EQ(passes.count(), 0) << "no pass while the cell is being typed into";
        way.commit(edit());
        ASSERT_FALSE(edit().IsEditing());
        EXPECT_TRUE(view->IsRecalculating());
        Timer().Advance(0);
        EXPECT_EQ(passes.count(), 1) << "the pass ran at the next turn, with no wait";
        if (way.weight > 0) {
            EXPECT_FLOAT_EQ(view->DocAnalysis()->Weight(), way.weight);
        }
        EXPECT_FALSE(Timer().IsRunning());
        EXPECT_FALSE(view->IsRecalculating());
    }
}

TEST_F(CommittedEdits, TypingInTheServeBoxKeepsTheWaitForTheTypingToPause)
{
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    view->SetServesText(QStringLiteral("2"));
    Timer().Advance(100);
    view->SetServesText(QStringLiteral("25"));
    Timer().Advance(199);
    EXPECT_EQ(passes.count(), 0);
    Timer().Advance(1);
    EXPECT_EQ(passes.count(), 1) << "one pass 200 ms after the last key";
}

TEST_F(CommittedEdits, TheCommittedPassStillGivesWayToAKeyTypedWhileItRuns)
{
    int keysLeft = 1;
    Win32API::SetInputProbe([&] { return keysLeft > 0 && keysLeft-- > 0; });
    QSignalSpy passes(view.get(), &FoodItemsGridCore::AnalysisChanged);
    ASSERT_NO_FATAL_FAILURE(TypeInto(1, Column::Quantity, QStringLiteral("300g")));
    int key = VirtualKey::Return;
    edit().FIGridEditCtrl_KeyPress(key);
    Timer().Advance(0);
    EXPECT_EQ(passes.count(), 0) << "the pass gave way to the key";
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_EQ(Timer().Interval(), 200) << "the typing wait again";
    Timer().Advance(200);
    EXPECT_EQ(passes.count(), 1);
    EXPECT_FLOAT_EQ(view->DocAnalysis()->Weight(), 350);
}

} // namespace
} // namespace FoodGridEditingTest
