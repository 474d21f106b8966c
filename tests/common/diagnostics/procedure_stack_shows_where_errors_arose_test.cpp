// The procedure stack and trace ring that every error report shows: what a
// report lists after nesting, errors passing through frames, and stack faults.
#include "TestSupport.h"
#include "common/diagnostics/DebugMod.h"

#include <gtest/gtest.h>

using TestSupport::ExpectReports;

namespace {

// Drives the procedure stack and trace ring of DebugMod directly and through ProcFrame, then
// compares the listings and the report signatures. Entering a procedure pushes its number and
// traces it; leaving pops it and traces the negated number. When an exception passes through
// frames, their entries stay on the stack, so that the handler's report can show where the error
// arose. The helpers build such situations: deep nesting, and a failure two calls below an entry
// point. ExpectReports collects the reports made while it is in scope.
void nest(int remaining, int32_t number)
{
    DebugMod::ProcFrame frame(number);
    if (remaining > 1)
        nest(remaining - 1, number + 1);
}

// Raises the error at the bottom of the chain. The trace point 301 goes to the ring only, so a
// stack listing ends with 300.
void innermostFails()
{
    DebugMod::ProcFrame frame(300);
    DebugMod::TracePoint(301);
    throw CxError(5, QStringLiteral("bad argument"), QStringLiteral("Tests"));
}

void middleWithoutHandler()
{
    DebugMod::ProcFrame frame(200);
    innermostFails();
}

QStringList lines(const QString &listing)
{
    QStringList list = listing.split(QStringLiteral("\r\n"));
    // The listing ends with a line end, which leaves an empty last piece; an empty listing gives
    // an empty list.
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

} // namespace

TEST(ProcedureStack, TraceNumbersHaveAtLeastSixDigits)
{
    // The zeros go between sign and digits, and the sign does not count towards the six: -51841
    // becomes -051841. The last case is the smallest 32-bit number, whose positive counterpart
    // does not fit in 32 bits, so it cannot simply be negated in that type.
    const struct {
        int32_t number;
        const char *text;
    } cases[] = {{7, "000007"}, {-51841, "-051841"}, {1234567, "1234567"}, {0, "000000"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto &c : cases)
        EXPECT_EQ(DebugMod::FormatTraceNumber(c.number), QString::fromLatin1(c.text)) << c.number;
}

TEST(ProcedureStack, NormalReturnsLeaveAnEmptyStackAndTraceEntryAndExit)
{
    {
        DebugMod::ProcFrame outer(1001);
        DebugMod::ProcFrame inner(1002);
        EXPECT_EQ(DebugMod::StackListing(), QStringLiteral("001001\r\n001002\r\n"));
    }
    EXPECT_EQ(DebugMod::StackDepth(), 0);
    // Newest first. The inner frame is destroyed before the outer one, so -1002 is recorded before
    // -1001 and stands below it.
    EXPECT_EQ(lines(DebugMod::TraceListing()),
              QStringList({"-001001  ", "-001002  ", "001002  ", "001001  "}));
}

TEST(ProcedureStack, ThousandNestedFramesMakeAFatalReport)
{
    ExpectReports reports;
    // 999 frames, numbered 5000 to 5998, stay just below the limit.
    nest(999, 5000);
    EXPECT_EQ(reports.Count(), 0);
    // One frame more: the thousandth, number 5999, triggers the report, and that number ends the
    // signature.
    nest(1000, 5000);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-R1--F-2121-5999")))
        << reports.Reports()[0].Signature.toStdString();
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(ProcedureStack, TheThousandAndSecondPushFailsWithError9)
{
    ExpectReports reports;
    for (int i = 1; i <= 1001; ++i)
        DebugMod::EnterProc(i);
    // The thousandth push reports but still takes its place, and the next one succeeds without a
    // second report.
    EXPECT_EQ(reports.Count(), 1);
    try {
        DebugMod::EnterProc(1002);
        FAIL() << "the push should fail";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 9);
    }
    // The failed push left the stack as it was.
    EXPECT_EQ(DebugMod::StackDepth(), 1001);
}

TEST(ProcedureStack, StackFaultsAreFatalReports)
{
    {
        ExpectReports reports;
        // Leaving with nothing on the stack is one fault; the second half leaves with a number
        // other than the one on top.
        DebugMod::LeaveProc(77);
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-F-DM34784832-77")));
        // The positive number is recorded after the report.
        EXPECT_EQ(DebugMod::LastTraceNumber(), QStringLiteral("77"));
    }
    // Clears the state of the first fault, so the second one is tested on its own.
    DebugMod::ResetForTests();
    {
        ExpectReports reports;
        DebugMod::EnterProc(10);
        DebugMod::LeaveProc(11);
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-F-DM34784837-11")));
        EXPECT_EQ(DebugMod::StackDepth(), 0); // the slot is given up
    }
}

TEST(ProcedureStack, LeaveWithMinusOnePopsWithoutATraceRecord)
{
    ExpectReports reports;
    DebugMod::EnterProc(-1);
    DebugMod::LeaveProc(-1);
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_EQ(DebugMod::StackDepth(), 0);
    // The entry is traced as it is. An ordinary exit would have added the negated number, "000001
    // ", on top.
    EXPECT_EQ(lines(DebugMod::TraceListing()), QStringList({"-000001  "}));
}

TEST(ProcedureStack, WhileReportingTheStackMovesButNothingIsTraced)
{
    DebugMod::TracePoint(42);
    // The stack must keep moving in this state, since procedures still enter and leave in pairs;
    // the trace stays frozen so that it shows what led up to the report.
    DebugMod::ReportingOrClosing = true;
    DebugMod::EnterProc(43);
    DebugMod::TracePoint(44);
    DebugMod::TraceText(45, QStringLiteral("quiet"));
    EXPECT_EQ(DebugMod::StackDepth(), 1);
    EXPECT_EQ(DebugMod::TraceListing(), QStringLiteral("000042  \r\n"));
    DebugMod::LeaveProc(43);
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(TraceRing, KeepsTheLatest501NewestFirst)
{
    // The ring has 501 slots and record n goes to slot (n - 1) mod 501. Number 501 fills slot 500,
    // and 502 wraps round to slot 0 and overwrites number 1, so the oldest left is 2 in slot 1.
    for (int32_t n = 1; n <= 502; ++n)
        DebugMod::TracePoint(n);
    const QStringList listed = lines(DebugMod::TraceListing());
    ASSERT_EQ(listed.size(), 501);
    EXPECT_EQ(listed.first(), QStringLiteral("000502  ")); // slot 0
    EXPECT_EQ(listed.at(1), QStringLiteral("000501  "));   // slot 500
    EXPECT_EQ(listed.last(), QStringLiteral("000002  "));  // slot 1
    EXPECT_EQ(DebugMod::LastTraceNumber(), QStringLiteral("502"));
}

TEST(TraceRing, EmptyUntilTheFirstRecord)
{
    EXPECT_EQ(DebugMod::TraceListing(), QString());
    EXPECT_EQ(DebugMod::LastTraceNumber(), QString());
    EXPECT_EQ(DebugMod::StackListing(), QString());
}

TEST(TraceRing, TraceTextsAreListedWithTheirText)
{
    DebugMod::TracePoint(1);
    DebugMod::TraceText(123, QStringLiteral("opened"));
    EXPECT_EQ(lines(DebugMod::TraceListing()), QStringList({"000123  opened", "000001  "}));
}

TEST(ErrorFrames, TheReportShowsTheFramesTheErrorPassedThrough)
{
    ExpectReports reports;
    DebugMod::RunEntryPoint(100, QStringLiteral("TestForm"), QStringLiteral("OKCmd_Click"),
                            [] { middleWithoutHandler(); });
    ASSERT_EQ(reports.Count(), 1);
    const QString text = reports.Reports()[0].Text;
    // The frames 200 and 300 were already unwound in C++ when the handler ran, yet their numbers
    // are still listed, outermost first.
    EXPECT_TRUE(text.contains(QStringLiteral("Info (Stack):\r\n000100\r\n000200\r\n000300\r\n\r\n")))
        << text.toStdString();
    // The error's source "Tests" appears in upper case, followed by the module and procedure given
    // to RunEntryPoint and the error number 5.
    EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-R1--R-TESTS-F-TestForm.OKCmd_Click-E5")));
    // After the handler the stack is consistent again.
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(ErrorFrames, AnErrorCaughtInsideAFrameLeavesAConsistentStack)
{
    ExpectReports reports;
    {
        DebugMod::ProcFrame frame(400);
        try {
            middleWithoutHandler();
        } catch (const CxError &) {
            // handled locally, e.g. a missing file that is expected
        }
        // Frame 400 plus the entries 200 and 300 that the caught error left behind.
        EXPECT_EQ(DebugMod::StackDepth(), 3);
        // Pushing above leftover entries must not count as a fault, and leaving frame 400 must
        // remove them as well, which brings the depth back to 0.
        DebugMod::ProcFrame after(401); // a call after the handled error
    }
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(ErrorFrames, EntryPointsSkipTheirBodyWhileReporting)
{
    DebugMod::ReportingOrClosing = true;
    bool ran = false;
    DebugMod::RunEntryPoint(500, QStringLiteral("M"), QStringLiteral("P"), [&] { ran = true; });
    EXPECT_FALSE(ran);
    // Unlike RunEntryPoint, this runs its body even while a report is in progress, so procedures
    // called by the reporting code still work.
    DebugMod::RunWithHandler(501, QStringLiteral("M"), QStringLiteral("P"), [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(ErrorFrames, OtherExceptionsAreReportedAsInternalErrors)
{
    ExpectReports reports;
    DebugMod::RunEntryPoint(600, QStringLiteral("M"), QStringLiteral("P"),
                            [] { throw std::runtime_error("broken"); });
    ASSERT_EQ(reports.Count(), 1);
    // A standard exception carries no error number, so it is reported as error 51 with its what()
    // text as the description.
    EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-F-M.P-E51")));
    EXPECT_EQ(DebugMod::CapturedError().Description, QStringLiteral("broken"));
}

TEST(ErrorFrames, WithoutHandlersTheErrorTravelsOn)
{
    DebugMod::ErrorHandlersOn = false;
    EXPECT_THROW(DebugMod::RunEntryPoint(700, QStringLiteral("M"), QStringLiteral("P"),
                                         [] { throw CxError(13); }),
                 CxError);
}

TEST(ErrorFrames, DivideByZeroRaisesIntoTheCaller)
{
    // The division must arrive as a CxError that can be caught, not as a processor trap that ends
    // the program.
    try {
        DebugMod::TestDivideByZero();
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 6);
    }
    EXPECT_EQ(DebugMod::LastTraceNumber(), QStringLiteral("31641"));
}

namespace {
// Records what DebugMod sends to its debug window. The results are static because Unload deletes
// the object, and the test reads them after that.
class FakeDebugWindow : public DebugMod::DebugWindowPort {
public:
    static inline QStringList lines;
    static inline int shown = 0;
    static inline int unloaded = 0;
    bool visible = false;
    bool IsVisible() const override { return visible; }
    void ShowModeless(QObject *) override
    {
        visible = true;
        ++shown;
    }
    void AppendLine(const QString &line) override { lines << line; }
    void Unload() override
    {
        ++unloaded;
        // Requires an object made with new, as makeFake does; no member may be touched after this.
        delete this;
    }
};
DebugMod::DebugWindowPort *makeFake()
{
    return new FakeDebugWindow;
}
} // namespace

TEST(DebugWindow, TraceTextsGoToAnOpenDebugWindowOnly)
{
    FakeDebugWindow::lines.clear();
    DebugMod::SetDebugWindowFactory(makeFake);
    // A factory alone opens nothing, so this text does not reach the fake.
    DebugMod::TraceText(123, QStringLiteral("x"));
    EXPECT_TRUE(FakeDebugWindow::lines.isEmpty());
    DebugMod::ShowDebugWindow(true);
    DebugMod::TraceText(123, QStringLiteral("x"));
    EXPECT_EQ(FakeDebugWindow::lines, QStringList({"123 x"}));
    // The counter is static and never reset, so the test compares it with its earlier value.
    const int unloads = FakeDebugWindow::unloaded;
    DebugMod::ShowDebugWindow(false);
    EXPECT_EQ(FakeDebugWindow::unloaded, unloads + 1);
    EXPECT_FALSE(DebugMod::HasDebugWindow());
    // Keeps later tests from opening the fake window.
    DebugMod::SetDebugWindowFactory(nullptr);
}
