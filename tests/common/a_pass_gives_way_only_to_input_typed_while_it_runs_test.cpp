// The input probe inside passes: the key that asked for a pass (delivered
// before it began) never stops it; a key delivered while it runs does, at
// every check point to the pass's end; nested passes count from their own
// starts, and what an inner one saw counts for the outer one.
#include "common/InputProbe.h"
#include "common/diagnostics/DebugMod.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace PassesGiveWayTest {
namespace {

struct Script {
    const char *steps;
    const char *what;
};

// k: a key press delivered; c: a mouse click delivered; [ and ]: a pass begins
// and ends; ? and .: a look that must find input pending, or none.
const Script scripts[] = {
    {"k[.]", "the key that asked for the pass"},
    {"c[.]", "the click that asked for the pass"},
    {"k[k??]", "a key typed while the pass runs, at every check point"},
    {"[.c?]", "a click while the pass runs"},
    {"[k]?.", "a key the pass left is seen once by the next look outside any pass"},
    {"k[.][.]", "the key before one pass is not pending at the next"},
    {"[k[.]?]", "a key before the inner pass stops only the outer one"},
    {"[[k?]?]", "a key seen by the inner pass stops the outer one too"},
    {"k?.", "outside any pass: each press is reported once"},
};

void PrintTo(const Script &script, std::ostream *out)
{
    *out << '"' << script.steps << "\" (" << script.what << ')';
}

class PassesAndInput : public ::testing::TestWithParam<Script> {
protected:
    void SetUp() override
    {
        Win32API::WatchInput();
        Win32API::IsInputPending();
    }
    void Deliver(QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(&target_, &event);
    }

    QObject target_;
};

TEST_P(PassesAndInput, GiveWayOnlyToInputDeliveredWhileTheyRun)
{
    const Script &script = GetParam();
    std::vector<std::unique_ptr<Win32API::InputWatch>> passes;
    int step = 0;
    for (const char *c = script.steps; *c; ++c, ++step) {
        switch (*c) {
        case 'k': Deliver(QEvent::KeyPress); break;
        case 'c': Deliver(QEvent::MouseButtonPress); break;
        case '[': passes.push_back(std::make_unique<Win32API::InputWatch>()); break;
        case ']': passes.pop_back(); break;
        default:
            EXPECT_EQ(Win32API::IsInputPending(), *c == '?')
                << script.what << ": step " << step << " of \"" << script.steps << "\"";
        }
    }
    ASSERT_TRUE(passes.empty());
    Win32API::IsInputPending();
}

INSTANTIATE_TEST_SUITE_P(Scripts, PassesAndInput, ::testing::ValuesIn(scripts));

TEST(PassesAndInputInDeveloperMode, NeverGiveWay)
{
    Win32API::WatchInput();
    {
        const Win32API::InputWatch pass;
        QObject target;
        QEvent press(QEvent::KeyPress);
        QCoreApplication::sendEvent(&target, &press);
        DebugMod::DeveloperMode = true;
        EXPECT_FALSE(Win32API::IsInputPending());
        DebugMod::DeveloperMode = false;
        EXPECT_TRUE(Win32API::IsInputPending());
    }
    Win32API::IsInputPending();
}

} // namespace
} // namespace PassesGiveWayTest
