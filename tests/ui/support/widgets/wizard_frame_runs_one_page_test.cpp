// The wizard frame around a page: the state a page sets drives the buttons, the
// buttons reach the page, Stop only asks, and the window refuses its close box
// while a stoppable action runs.
#include "tests/common/CommonTestSupport.h"

#include "common/ProductIdentity.h"
#include "ui/support/WizardStates.h"
#include "ui/support/widgets/Wizard.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace UiSupportGuiTest {
namespace {

class FakeWizardPage : public QWidget, public WizardPage {
public:
    // Keeps the codes in order, so a test sees both which button reached the page and how often.
    void Action(int32_t code) override { actions.push_back(code); }
    std::vector<int32_t> actions;
};

class WizardFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration has to come before Init, which makes the page by its type name. Init is
        // given the name in lower case to show that case does not matter.
        Wizard::RegisterPage(QStringLiteral("FakeWizardPage"), [] { return new FakeWizardPage; });
        frame_.show();
        QWidget *page = nullptr;
        frame_.Init(page, QStringLiteral("fakewizardpage"));
        page_ = dynamic_cast<FakeWizardPage *>(page);
        // A failed assertion in SetUp skips the test body, so the tests can use page_ without
        // checking it.
        ASSERT_NE(page_, nullptr);
    }
    void TearDown() override
    {
        // The page registry and the stopwatch clock are static and outlive the frame. The clock
        // set by a test reads one of its local variables, so it must not stay in place after that
        // test.
        Wizard::RegisterPage(QStringLiteral("FakeWizardPage"), nullptr);
        Wizard::SetStopwatchClockForTests(nullptr);
    }
    // Finds a button by object name at any depth, and gives null when there is none.
    QPushButton *button(const char *name) { return frame_.findChild<QPushButton *>(QString::fromLatin1(name)); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    Wizard frame_;
    FakeWizardPage *page_ = nullptr;
};

TEST_F(WizardFrame, StateSetsButtonsPointerAndWindow)
{
    // The expected values come from LookOfState, so this checks that the frame follows the look
    // and not what each look is. State 9 has no look of its own and gets the same one as state 1.
    for (int state : {1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(state);
        // States 6 and 7 hide the frame, so it is shown again before each state.
        frame_.show();
        frame_.setCurrentState(state);
        const WizardStates::Look look = WizardStates::LookOfState(state);
        EXPECT_EQ(button("BackCmd")->isEnabled(), look.backEnabled);
        EXPECT_EQ(button("NextCmd")->isEnabled(), look.nextEnabled);
        EXPECT_EQ(button("NextCmd")->text(), look.nextCaption);
        EXPECT_EQ(button("CancelCmd")->isEnabled(), look.cancelEnabled);
        EXPECT_EQ(button("CancelCmd")->text(), look.cancelCaption);
        // A widget without its own cursor reports an inherited one, so the shape counts only when
        // the frame has set a cursor itself.
        EXPECT_EQ(frame_.testAttribute(Qt::WA_SetCursor) && frame_.cursor().shape() == Qt::WaitCursor, look.hourglass);
        EXPECT_EQ(frame_.isVisible(), !look.hidden);
        EXPECT_EQ(frame_.property("CurrentState").toInt(), state);
    }
}

TEST_F(WizardFrame, SameStateAgainLeavesHandChangedButtons)
{
    // The state starts at 0, so the first 1 is applied.
    EXPECT_EQ(button("CancelCmd")->text(), "Cancel");
    frame_.setCurrentState(1);
    EXPECT_EQ(button("CancelCmd")->text(), "&Cancel");
    // State 1 disables Back, so a Back button that stays enabled shows that setting state 1 again
    // did nothing. Going through state 2 makes it a real change, and Back is disabled again.
    button("BackCmd")->setEnabled(true);
    frame_.setCurrentState(1);
    EXPECT_TRUE(button("BackCmd")->isEnabled());
    frame_.setCurrentState(2);
    frame_.setCurrentState(1);
    EXPECT_FALSE(button("BackCmd")->isEnabled());
}

TEST_F(WizardFrame, ButtonsReachThePageOrEndTheRun)
{
    struct Case {
        int state;
        const char *button;
        std::vector<int32_t> actions;
        bool hidden;
        bool stopRequested;
    };
    // Next sends the page 1 and Back sends 2. Next in state 5, where it reads Close, hides the
    // frame without telling the page. Cancel does the same in states 1 and 4, but in state 3 it is
    // Stop, which leaves the frame open and only makes IsCancel true.
    const Case cases[] = {
        {1, "NextCmd", {1}, false, false},
        {2, "BackCmd", {2}, false, false},
        {5, "NextCmd", {}, true, false},
        {3, "CancelCmd", {}, false, true},
        {4, "CancelCmd", {}, true, false},
        {1, "CancelCmd", {}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.button);
        // A new frame for each case, so that a hidden window or a stop request does not carry over
        // to the next.
        Wizard frame;
        frame.show();
        QWidget *page = nullptr;
        frame.Init(page, QStringLiteral("FakeWizardPage"));
        frame.setCurrentState(c.state);
        QTest::mouseClick(frame.findChild<QPushButton *>(QString::fromLatin1(c.button)), Qt::LeftButton);
        EXPECT_EQ(dynamic_cast<FakeWizardPage *>(page)->actions, c.actions);
        EXPECT_EQ(frame.isHidden(), c.hidden);
        EXPECT_EQ(frame.IsCancel(), c.stopRequested);
    }
}

TEST_F(WizardFrame, EnterIsNextAndEscapeIsCancel)
{
    frame_.setCurrentState(1);
    QTest::keyClick(&frame_, Qt::Key_Return);
    EXPECT_EQ(page_->actions, std::vector<int32_t>{1});
    frame_.setCurrentState(3);
    QTest::keyClick(&frame_, Qt::Key_Escape);
    // In state 3 Escape acts as Stop, so the frame stays open. In state 1 the same button would
    // have hidden it.
    EXPECT_TRUE(frame_.isVisible());
    EXPECT_TRUE(frame_.IsCancel());
}

TEST_F(WizardFrame, PageLiesBetweenBannerAndButtonBand)
{
    // 15 twips a pixel: 75, 720, 7830 and 3810 twips.
    EXPECT_EQ(page_->geometry(), QRect(5, 48, 522, 254));
    // The factory makes the page without a parent, so it is Init that puts it into the frame.
    EXPECT_EQ(page_->parentWidget(), &frame_);
    EXPECT_TRUE(page_->isVisible());
    EXPECT_EQ(frame_.Page(), page_);
    EXPECT_EQ(button("CancelCmd")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(frame_.findChild<QLabel *>(QStringLiteral("MAININSTRUCTION"))->parentWidget()->objectName(), "TopPane");
}

TEST_F(WizardFrame, UnknownPageTypeIsFatalAndLeavesNoPage)
{
    Wizard frame;
    // Starts as a real page, so the null checked below must have been written by Init.
    QWidget *page = page_;
    CommonTest::ExpectReports reports;
    frame.Init(page, QStringLiteral("NoSuchWizardPage"));
    EXPECT_TRUE(reports.Has(QStringLiteral("F-WIZ87874"))) << reports.Signatures().join(' ').toStdString();
    EXPECT_EQ(page, nullptr);
    EXPECT_EQ(frame.Page(), nullptr);
}

TEST_F(WizardFrame, CloseBoxWaitsForStoppableAction)
{
    struct Case {
        int state;
        bool stays;
    };
    // States 3 and 4 both show the hourglass, but only 3 offers Stop, and only there is the close
    // refused.
    for (const Case c : {Case{3, true}, Case{4, false}, Case{1, false}}) {
        SCOPED_TRACE(c.state);
        frame_.show();
        frame_.setCurrentState(c.state);
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        frame_.close();
        EXPECT_EQ(frame_.isVisible(), c.stays);
        // Stops the test here if no box came, since boxes[0] is read next.
        ASSERT_EQ(boxes.boxes.size(), c.stays ? 1u : 0u);
        if (c.stays) {
            EXPECT_EQ(boxes.boxes[0].text, "Waiting for action to end...");
            EXPECT_EQ(boxes.boxes[0].title, GlobalX::ProductTitle());
        }
        // A stop is only asked for by Stop, never by the close box.
        EXPECT_FALSE(frame_.IsCancel());
    }
}

TEST_F(WizardFrame, IsCancelPumpsAtMostTenTimesASecondAndNotAfterStop)
{
    double now = 0;
    // The clock reads now by reference, so the test moves time on by assigning to it, in seconds.
    Wizard::SetStopwatchClockForTests([&now] { return now; });
    Wizard frame;
    bool pumped = false;
    const auto postEvent = [&pumped] {
        pumped = false;
        // The queued call runs only when events are processed, so pumped tells whether IsCancel
        // did that.
        QMetaObject::invokeMethod(qApp, [&pumped] { pumped = true; }, Qt::QueuedConnection);
    };
    postEvent();
    EXPECT_FALSE(frame.IsCancel());
    EXPECT_FALSE(pumped) << "the first call only starts the stopwatch";
    now = 0.09;
    EXPECT_FALSE(frame.IsCancel());
    EXPECT_FALSE(pumped);
    // 0.15 seconds after the start is past the tenth of a second, so this call pumps and restarts
    // the stopwatch. At 0.2 only 0.05 has passed, and the event posted in between stays queued.
    now = 0.15;
    EXPECT_FALSE(frame.IsCancel());
    EXPECT_TRUE(pumped);
    postEvent();
    now = 0.2;
    EXPECT_FALSE(frame.IsCancel());
    EXPECT_FALSE(pumped) << "the stopwatch restarted at 0.15";

    frame.setCurrentState(3);
    frame.findChild<QPushButton *>(QStringLiteral("CancelCmd"))->click();
    // Nearly five seconds have passed, enough to pump, yet after Stop IsCancel answers true
    // without doing so.
    now = 5;
    EXPECT_TRUE(frame.IsCancel());
    EXPECT_TRUE(frame.property("IsCancel").toBool());
    EXPECT_FALSE(pumped);
    // The last posted event is still queued and refers to the local pumped, so it has to run
    // before the test returns.
    QCoreApplication::processEvents();
}

TEST_F(WizardFrame, DisableUIDisablesFrameAndEveryControl)
{
    frame_.DisableUI();
    EXPECT_FALSE(frame_.isEnabled());
    // findChildren goes down through all levels, so the page and the controls inside the panes are
    // checked too.
    for (QWidget *control : frame_.findChildren<QWidget *>())
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

} // namespace
} // namespace UiSupportGuiTest
