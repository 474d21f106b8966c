// The main window's clock.
#include "mainwin/MainWinClock.h"

namespace {

// Built on first use, so a call made while other globals are still being constructed finds it
// ready.
std::function<QDateTime()> &currentClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

namespace MainWinClock {

QDateTime Now()
{
    return currentClock() ? currentClock()() : QDateTime::currentDateTime();
}

std::function<QDateTime()> SetClock(std::function<QDateTime()> clock)
{
    // Copied before the overwrite, so a caller can reinstall it later.
    std::function<QDateTime()> previous = currentClock();
    currentClock() = std::move(clock);
    return previous;
}

} // namespace MainWinClock
