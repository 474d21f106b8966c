// The time the main window's commands read (backup and mail names carry the
// date and time); tests set a fixed one.
#pragma once

#include <QDateTime>
#include <functional>

namespace MainWinClock {

QDateTime Now();
// Installs a clock (empty restores the system's) and returns the previous one.
std::function<QDateTime()> SetClock(std::function<QDateTime()> clock);

} // namespace MainWinClock
