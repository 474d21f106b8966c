// The guarded event pump: it pumps once, never inside another pump, and not once
// the program reports or closes; a report begun during its pump raises 9999.
#include "TestSupport.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(EventPump, PumpsPendingEventsOnce)
{
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    QCoreApplication::processEvents(); // let the zero timer become due
    QTimer::singleShot(0, [&] { ++ran; });
    DebugMod::SafeDoEvents();
    EXPECT_GE(ran, 1);
    EXPECT_EQ(DebugMod::LastTraceNumber(), QStringLiteral("56212"));
}

TEST(EventPump, AnInnerPumpReturnsAtOnce)
{
    bool innerRan = false;
    bool nestedEventRan = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { nestedEventRan = true; }, Qt::QueuedConnection);
            DebugMod::SafeDoEvents(); // inside the outer pump: must not pump
            innerRan = true;
        },
        Qt::QueuedConnection);
    DebugMod::SafeDoEvents();
    EXPECT_TRUE(innerRan);
    EXPECT_FALSE(nestedEventRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(nestedEventRan);
}

TEST(EventPump, NoPumpWhileReporting)
{
    bool ran = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    DebugMod::ReportingOrClosing = true;
    EXPECT_NO_THROW(DebugMod::SafeDoEvents());
    EXPECT_FALSE(ran);
    DebugMod::ReportingOrClosing = false;
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(EventPump, AReportDuringThePumpRaises9999IntoTheCaller)
{
    TestSupport::ExpectReports reports;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            DebugMod::RunEntryPoint(8001, QStringLiteral("Timer"), QStringLiteral("Tick"), [] { throw CxError(5); });
        },
        Qt::QueuedConnection);
    bool handlerRan = false;
    DebugMod::RunWithHandler(8000, QStringLiteral("Loop"), QStringLiteral("LongLoop"), [&] {
        DebugMod::SafeDoEvents();
        handlerRan = true; // never reached
    });
    EXPECT_FALSE(handlerRan);
    // The loop's handler made no second report.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-F-Timer.Tick-E5")));
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(EventPump, NineNineNineNineHasNoDescriptionOfItsOwn)
{
    CxError e(9999);
    EXPECT_EQ(e.Description(), QString());
}
