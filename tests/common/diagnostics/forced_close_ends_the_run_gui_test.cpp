// The forced close at the end of a stress test: every window closes, a window
// that refuses is tried again with pauses until the limit, and the run ends.
#include "common/diagnostics/DebugMod.h"
#include "common/MessageBoxes.h"
#include "common/widgets/ForceClose.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Shows real top-level widgets, has DebugMod close them all and checks which stay open and what is
// reported. Stubborn is a window that vetoes its close event and counts the attempts, which makes
// the retries visible from outside. Two tests call CloseAllWindows and inspect the list it
// returns. The death tests call ForceClose, which ends the process, so it has to run in a child
// process.
class Stubborn : public QWidget {
public:
    Stubborn() { setObjectName(QStringLiteral("StubbornFrm")); }
    int attempts = 0;
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++attempts;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

} // namespace

TEST(ForcedClose, EveryWindowThatAgreesIsClosed)
{
    auto *a = new QWidget;
    a->setObjectName(QStringLiteral("MainFrm"));
    a->show();
    auto *b = new QWidget;
    b->setObjectName(QStringLiteral("HiddenFrm"));
    const QList<QWidget *> remaining = DebugMod::CloseAllWindows(1.0);
    EXPECT_TRUE(remaining.isEmpty());
    EXPECT_TRUE(DebugMod::ReportingOrClosing);
    EXPECT_TRUE(DebugMod::LoadedWindows().isEmpty());
    // Runs deletions queued with deleteLater now, because no event loop is running here to do it
    // before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ForcedClose, ARefusingWindowIsRetriedWithPausesUntilTheLimit)
{
    GlobalX::ClearRecordedMessages();
    DebugMod::DeveloperMode = true;
    auto *stubborn = new Stubborn;
    stubborn->show();
    auto *willing = new QWidget;
    willing->show();
    const QList<QWidget *> remaining = DebugMod::CloseAllWindows(0.3);
    ASSERT_EQ(remaining.size(), 1);
    EXPECT_EQ(remaining.first(), stubborn);
    // A second attempt proves that a refusal is tried again and does not end the close at once.
    EXPECT_GE(stubborn->attempts, 2);
    EXPECT_LE(stubborn->attempts, 16); // paused between tries, no spinning
    ASSERT_FALSE(GlobalX::RecordedMessages().empty());
    // The message identifies the window by its object name, which the constructor of Stubborn
    // sets.
    EXPECT_TRUE(GlobalX::RecordedMessages().front().text.contains(QStringLiteral("Unable to close StubbornFrm")));
    stubborn->refuse = false;
    delete stubborn;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ForcedCloseDeathTest, EndsTheProcessWithExitCode1)
{
    // In this style the child starts the test program afresh instead of going on from a fork,
    // which matters once Qt may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DebugMod::ForceClose(0.2), ::testing::ExitedWithCode(1), "");
}

TEST(ForcedCloseDeathTest, NamesAWindowThatStaysOpen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &m) {
                // Messages recorded in the child are lost to the parent. Only standard error comes
                // back, and the expected pattern is matched against it.
                std::fprintf(stderr, "%s\n", m.text.toUtf8().constData());
                return 1;
            });
            auto *stubborn = new Stubborn;
            stubborn->show();
            DebugMod::ForceClose(0.2);
        },
        ::testing::ExitedWithCode(1), "Forcing close of open windows: StubbornFrm");
}
