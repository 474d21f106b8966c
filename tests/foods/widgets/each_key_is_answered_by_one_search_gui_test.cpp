// The food search list under a host's text box, with the program's own input
// probe watching the keys: the key that typed the filter starts one search
// pass, which is not cut short by that key; a key pressed while a pass runs
// still cuts it short, and the list is searched again once typing pauses.
#include "FoodListFixture.h"

#include <QKeyEvent>
#include <QTimer>

namespace each_key_is_answered_by_one_search_gui_test {

using FoodListTest::FoodListFixture;

class EachKeyIsAnsweredByOneSearch : public FoodListFixture {
protected:
    void SetUp() override
    {
        FoodListFixture::SetUp();
        // The probe that watches the application's keys, not a scripted one.
        Win32API::SetInputProbe(nullptr);
        Win32API::WatchInput();
        Win32API::IsInputPending();
    }
    // Counts the filter timer's ticks (one a search pass) and the finished passes.
    void CountPasses()
    {
        QObject::connect(list_->FilterTimer(), &QTimer::timeout, list_, [this] { ++ticks_; });
        QObject::connect(list_, &FoodList2::ListChanged, list_, [this] { ++finished_; });
    }
    // Waits until the list has settled: no pass is due and the last one finished.
    bool Settle()
    {
        return QTest::qWaitFor([this] { return !list_->FilterTimer()->isActive() && list_->IsFilterComplete(); },
                               3000);
    }

    int ticks_ = 0;
    int finished_ = 0;
};

TEST_F(EachKeyIsAnsweredByOneSearch, TheKeyThatTypedTheFilterDoesNotCutItsSearchShort)
{
    OpenShippedDatabase();
    Place();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !list_->FilterTimer()->isActive(); }, 3000));
    CountPasses();
    text_->setFocus();
    for (const char *typed : {"b", "r", "e"}) {
        const int ticksBefore = ticks_;
        const int finishedBefore = finished_;
        QTest::keyClick(text_, typed[0]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished_ > finishedBefore; }, 2000)) << typed;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(ticks_ - ticksBefore, 1) << "one search pass for the key \"" << typed << "\"";
        EXPECT_EQ(finished_ - finishedBefore, 1);
    }
    EXPECT_EQ(list_->Filter(), QStringLiteral("bre"));
    EXPECT_EQ(Names().join(QStringLiteral(" | ")).toStdString(), "Bread, white | Bread, wholemeal, toasted | Banana bread");
}

TEST_F(EachKeyIsAnsweredByOneSearch, AKeyPressedWhileThePassRunsCutsItShortAndTheListIsSearchedAgain)
{
    OpenShippedDatabase();
    Place();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !list_->FilterTimer()->isActive(); }, 3000));
    CountPasses();
    // The first pass shows the grid before it looks through the names: the
    // user presses a key just then, on the host window, as a pass that lets
    // events through would see it.
    QStringList statusAfterTicks;
    QObject::connect(list_->FilterTimer(), &QTimer::timeout, list_,
                     [&] { statusAfterTicks << list_->Info()->text(); });
    struct KeyDuringFirstPass : QObject {
        QTimer *timer = nullptr;
        QWidget *host = nullptr;
        int passes = 0;
        bool armed = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The timer's event comes before the pass it starts.
            if (watched == timer && event->type() == QEvent::Timer)
                armed = ++passes == 1;
            if (watched != timer && armed && event->type() == QEvent::Paint) {
                armed = false;
                QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
                QCoreApplication::sendEvent(host, &shift);
            }
            return false;
        }
    } keyDuringFirstPass;
    keyDuringFirstPass.timer = list_->FilterTimer();
    keyDuringFirstPass.host = &form_;
    list_->FilterTimer()->installEventFilter(&keyDuringFirstPass);
    list_->Foods()->viewport()->installEventFilter(&keyDuringFirstPass);

    text_->setFocus();
    QTest::keyClick(text_, 'm');
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished_ > 0; }, 2000));
    ASSERT_TRUE(Settle());
    list_->FilterTimer()->removeEventFilter(&keyDuringFirstPass);
    list_->Foods()->viewport()->removeEventFilter(&keyDuringFirstPass);
    EXPECT_EQ(ticks_, 2) << "the pass the key cut short, and the one after it";
    EXPECT_EQ(finished_, 1);
    ASSERT_EQ(statusAfterTicks.size(), 2);
    EXPECT_EQ(statusAfterTicks.at(0), QStringLiteral(" Searching...")) << "the cut pass leaves the list searching";
    EXPECT_EQ(list_->Filter(), QStringLiteral("m"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Milk, cow, skim")));
}

} // namespace each_key_is_answered_by_one_search_gui_test
