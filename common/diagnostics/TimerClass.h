// A stopwatch on the monotonic clock: elapsed time since the last reset and the
// time since the last mark. It never runs backwards, across midnight or when the
// wall clock is set.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>

class TimerClass {
public:
    TimerClass();

    // Starts again at 0 and sets the mark.
    void Reset();
    // Seconds since the reset.
    float ElapsedTime() const;
    // Seconds since the mark; the mark then moves to now.
    float ElapsedTimeDelta();
    // The elapsed time with three decimals ("0.000").
    QString ElapsedSeconds() const;
    // Moves the mark as ElapsedTimeDelta does; writes nothing.
    void log(const QString &text, int16_t indent = 0);

    // Asks done, pausing between tries, until it answers true or the stopwatch
    // shows the limit; gives done's last answer. Loops that wait on the clock use
    // it so that they never spin; done may pump events itself.
    bool WaitUntil(double limitSeconds, const std::function<bool()> &done, int pauseMilliseconds = 20);

    // Tests run the stopwatch by hand: while set, it reads the seconds from this
    // function instead of the monotonic clock. Setting or clearing it resets.
    void SetManualClock(std::function<double()> seconds);

private:
    QElapsedTimer clock_;
    float mark_ = 0.0f;
    std::function<double()> manualClock_;
    double manualStart_ = 0.0;
};

// The program-wide stopwatch that steps timing themselves for the log reset first.
extern TimerClass AppStopwatch;
