// A captured error raised again with its location, its code texts, and the
// stopwatch that never runs backwards.
#include "common/diagnostics/CxErrObj.h"
#include "common/diagnostics/TimerClass.h"
#include "common/ProductIdentity.h"

#include <QThread>
#include <gtest/gtest.h>

TEST(CapturedError, OutsideAnErrorItHoldsNothing)
{
    // The default constructor captures the error being handled; here there is none, so number and
    // texts stay empty.
    CxErrObj err;
    EXPECT_EQ(err.Number(), 0);
    EXPECT_EQ(err.Description(), QString());
    EXPECT_EQ(err.Source(), QString());
}

TEST(CapturedError, RaiseAddsTheLocationAndKeepsNumberAndSource)
{
    try {
        // The inner handler captures the error and raises it again; the outer one receives the new
        // error.
        try {
            throw CxError(3163, QStringLiteral("The field is too small"), QStringLiteral("DAO.Field"));
        } catch (const CxError &) {
            CxErrObj err; // captures the error being handled
            // Clear does not empty the captured copy: the number still reads 3163 and Raise can
            // use it.
            err.Clear();
            EXPECT_EQ(err.Number(), 3163);
            err.Raise(QStringLiteral("DC61-Qty"));
        }
        // Reached only if Raise returns, which it must not do.
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 3163);
        // The location and number replace the original description, which is not carried along.
        EXPECT_EQ(e.Description(), QStringLiteral("L=DC61-Qty E=3163"));
        EXPECT_EQ(e.Source(), QStringLiteral("DAO.Field"));
    }
}

TEST(CapturedError, ErrorCodeTexts)
{
    const QString version = QStringLiteral("%1.%2.%3").arg(GlobalX::VersionMajor).arg(GlobalX::VersionMinor).arg(GlobalX::VersionRevision);
    // Numbers strictly between -2147221504 and -2147155968 print as x and their distance from the
    // lower end: -2147221503 gives x1 and -2147155969 gives x65535. Both ends and ordinary numbers
    // print in full.
    const struct {
        int32_t number;
        const char *text;
    } numbers[] = {{5, "5"}, {-2147221503, "x1"}, {-2147221504, "-2147221504"}, {-2147155968, "-2147155968"},
                   {-2147155969, "x65535"}};
    for (const auto &n : numbers) {
        CxErrObj err(CxError(n.number));
        EXPECT_EQ(err.FullErrorCode(QStringLiteral("DBClass"), QStringLiteral("Open")),
                  version + QStringLiteral(".DBCl.Open:") + QString::fromLatin1(n.text));
    }
    CxErrObj err(CxError(5));
    // The class name is cut to four letters. ErrCode drops the parts it is not given, down to the
    // bare number, while FullErrorCode keeps the version and both dots.
    EXPECT_EQ(err.ErrCode(QStringLiteral("DBClass"), QString()).ToString(), version + QStringLiteral(".DBCl:5"));
    EXPECT_EQ(err.ErrCode(QString(), QString()).ToString(), QStringLiteral("5"));
    EXPECT_EQ(err.FullErrorCode(QString(), QString()), version + QStringLiteral("..:5"));
}

TEST(Stopwatch, ReadsZeroRightAfterReset)
{
    TimerClass watch;
    watch.Reset();
    EXPECT_EQ(watch.ElapsedSeconds(), QStringLiteral("0.000"));
    EXPECT_GE(watch.ElapsedTime(), 0.0f);
}

TEST(Stopwatch, NeverGoesBackwardsAndDeltaMovesTheMark)
{
    TimerClass watch;
    float last = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        const float now = watch.ElapsedTime();
        EXPECT_GE(now, last);
        last = now;
    }
    QThread::msleep(30);
    // Counts from the start of the watch and moves the mark, so the second delta covers only the
    // moment between the two calls.
    const float first = watch.ElapsedTimeDelta();
    EXPECT_GE(first, 0.025f);
    const float second = watch.ElapsedTimeDelta();
    EXPECT_LT(second, first);
    EXPECT_GE(second, 0.0f);
}

TEST(Stopwatch, WaitingPausesAndStopsAtTheLimit)
{
    TimerClass watch;
    int tries = 0;
    const bool done = watch.WaitUntil(0.2, [&] {
        ++tries;
        return false;
    });
    EXPECT_FALSE(done);
    EXPECT_GE(watch.ElapsedTime(), 0.2f);
    // A limit of 0.2 s with 20 ms pauses allows about ten tries; twenty leaves slack.
    EXPECT_LE(tries, 20); // pauses of 20 ms, not a spin
    int calls = 0;
    // The condition is asked again until it holds, and the wait ends at the third call without
    // using up its limit.
    EXPECT_TRUE(watch.WaitUntil(5.0, [&] { return ++calls == 3; }));
    EXPECT_EQ(calls, 3);
}
