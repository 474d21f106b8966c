// The stopwatch over the monotonic clock.
#include "common/diagnostics/TimerClass.h"

#include <QThread>

TimerClass AppStopwatch;

TimerClass::TimerClass()
{
    Reset();
}

void TimerClass::Reset()
{
    if (manualClock_)
        manualStart_ = manualClock_();
    else
        clock_.start();
    // Taken only once the start is new, so the first delta after a reset counts from the reset.
    mark_ = ElapsedTime();
}

float TimerClass::ElapsedTime() const
{
    if (manualClock_)
        return static_cast<float>(manualClock_() - manualStart_);
    return static_cast<float>(static_cast<double>(clock_.nsecsElapsed()) / 1e9);
}

void TimerClass::SetManualClock(std::function<double()> seconds)
{
    manualClock_ = std::move(seconds);
    // The start and mark were read from the previous clock and mean nothing on the new one.
    Reset();
}

float TimerClass::ElapsedTimeDelta()
{
    // The delta ends at the first reading and the next one begins at the second: with the mark at
    // 2.0 and readings 5.0 and 5.1, it gives 3.0 and leaves the mark at 5.1.
    const float first = ElapsedTime();
    const float second = ElapsedTime();
    const float delta = first - mark_;
    mark_ = second;
    return delta;
}

QString TimerClass::ElapsedSeconds() const
{
    // Written into the log, so locale-independent.
    return QString::number(static_cast<double>(ElapsedTime()), 'f', 3);
}

void TimerClass::log(const QString &, int16_t)
{
    ElapsedTimeDelta();
}

bool TimerClass::WaitUntil(double limitSeconds, const std::function<bool()> &done, int pauseMilliseconds)
{
    for (;;) {
        if (done())
            return true;
        // Tested after done, so even a limit of 0 gets a try.
        if (ElapsedTime() >= limitSeconds)
            return done();
        QThread::msleep(static_cast<unsigned long>(pauseMilliseconds > 0 ? pauseMilliseconds : 1));
    }
}
