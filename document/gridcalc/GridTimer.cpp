// The two kinds of grid timer.
#include "document/gridcalc/GridTimer.h"

QtGridTimer::QtGridTimer(QObject *parent) : GridTimer(parent)
{
    connect(&mTimer, &QTimer::timeout, this, &GridTimer::Timeout);
}

void QtGridTimer::Start(int milliseconds)
{
    mTimer.stop();
    mTimer.start(milliseconds);
}

void ManualGridTimer::Start(int milliseconds)
{
    mInterval = milliseconds;
    mElapsed = 0;
    mRunning = true;
}

void ManualGridTimer::Advance(int milliseconds)
{
    // A timer started with no wait ticks at the next turn, however little time passes.
    if (mRunning && mInterval == 0) {
        ++mTicks;
        emit Timeout();
    }
    while (mRunning && mInterval > 0 && milliseconds > 0) {
        const int step = std::min(milliseconds, mInterval - mElapsed);
        mElapsed += step;
        milliseconds -= step;
        if (mElapsed >= mInterval) {
            mElapsed = 0;
            ++mTicks;
            emit Timeout();
        }
    }
}
