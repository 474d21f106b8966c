// What the progress controls say: the percentage and time-left line under a
// progress bar, the decision when that line is written again (at most once a
// second once the work is under way), the task names of a task pane, and the
// text a label shows for a caption with access-key ampersands.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace ProgressTexts {

// The share done in whole percent, halves to the even neighbour.
int32_t PercentDone(int32_t value, int32_t maximum);
// True when the bar at position is more than one percent of the range away from value.
bool MovesMoreThanOnePercent(int32_t value, int32_t position, int32_t maximum);
// The seconds still to go when value of maximum took elapsed seconds, halves to even.
int64_t SecondsRemaining(int32_t value, int32_t maximum, double elapsed);
// "45 seconds remaining", "2 minutes 5 seconds remaining"; "" for 0.
QString RemainingText(int64_t seconds);
// The line before any estimate: "0% importing."; "" without an action name.
QString StartingCaption(int32_t percent, const QString &actionName);
// "50% importing. (45 seconds remaining)"; the time-left text alone without an action name.
QString EstimateCaption(int32_t percent, const QString &actionName, const QString &remaining);

// The task names of a "|"-separated list; a trailing "|" adds no task.
QStringList TaskNames(const QString &labels);
// The text a label shows for a caption: "&&" is one ampersand, any other "&"
// only marks the access key and is not shown.
QString ShownCaption(const QString &caption);

// Seconds on a clock that never goes back, from an arbitrary start.
double MonotonicSeconds();
using Clock = std::function<double()>;

// The status line of a progress bar: measured from its start, rewritten with a
// new estimate at most once a second.
class StatusLine {
public:
    // Measures again from now; the next estimate may come a second later.
    void Restart(double now);
    // The caption for the bar's new value, or nothing when the line stays as it is.
    std::optional<QString> CaptionFor(int32_t value, int32_t maximum, const QString &actionName, double now);

private:
    double start_ = 0.0;
    double lastWritten_ = 0.0;
};

} // namespace ProgressTexts
