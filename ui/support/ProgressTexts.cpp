// The progress controls' texts and the once-a-second rule of the status line.
#include "ui/support/ProgressTexts.h"

#include "common/TextConversions.h"

#include <QElapsedTimer>
#include <cmath>
#include <cstdlib>

namespace ProgressTexts {

// Builds the progress texts from plain numbers, with the current time passed in by the caller.
// StatusLine ties the parts together: it computes the percentage, returns a starting caption while
// that is 0, and otherwise holds the line back or turns the estimated seconds into the full
// caption. The task name and ampersand helpers stand apart from this path.
int32_t PercentDone(int32_t value, int32_t maximum)
{
    // value * 100 is exact in a double, so a quotient that lies halfway is exact too.
    return static_cast<int32_t>(std::nearbyint(double(value) * 100.0 / double(maximum)));
}

bool MovesMoreThanOnePercent(int32_t value, int32_t position, int32_t maximum)
{
    // Widened to 64 bits so that neither the difference nor the product overflows. Exactly one
    // percent does not count: 2 of 200 gives 200 > 200, which is false.
    return std::llabs(int64_t(value) - position) * 100 > int64_t(maximum);
}

int64_t SecondsRemaining(int32_t value, int32_t maximum, double elapsed)
{
    // The projected total less the time spent: 25 of 100 in 15 seconds gives 60 - 15 = 45. value
    // must not be 0.
    return static_cast<int64_t>(std::nearbyint(double(maximum) * elapsed / double(value) - elapsed));
}

QString RemainingText(int64_t seconds)
{
    if (seconds == 0)
        return QString();
    const int64_t minutes = seconds / 60;
    if (minutes < 1)
        return QString::number(seconds) + QStringLiteral(" seconds remaining");
    // 125 seconds give "2 minutes 5 seconds remaining", and 60 give "1 minute 0 seconds
    // remaining".
    return QString::number(minutes) + (minutes == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes")) +
           QLatin1Char(' ') + QString::number(seconds % 60) + QStringLiteral(" seconds remaining");
}

QString StartingCaption(int32_t percent, const QString &actionName)
{
    if (actionName.isEmpty())
        return QString();
    return QString::number(percent) + QStringLiteral("% ") + actionName + QLatin1Char('.');
}

QString EstimateCaption(int32_t percent, const QString &actionName, const QString &remaining)
{
    if (actionName.isEmpty())
        return remaining;
    return QString::number(percent) + QStringLiteral("% ") + actionName + QStringLiteral(". (") + remaining +
           QLatin1Char(')');
}

QStringList TaskNames(const QString &labels)
{
    QStringList names;
    QString rest = labels;
    // Ends because TakeToken shortens rest with each name it takes.
    while (!rest.isEmpty())
        names << GlobalX::TakeToken(rest, QStringLiteral("|"));
    return names;
}

QString ShownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "Save && &Close" becomes "Save & Close"; the second ampersand of a pair is skipped with
        // its partner, and a single one at the end is dropped.
        if (caption[i] != QLatin1Char('&'))
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
            shown += caption[++i];
    }
    return shown;
}

double MonotonicSeconds()
{
    // Started by the first call and shared by later ones, so readings can be compared with each
    // other.
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(since.nsecsElapsed()) / 1e9;
}

void StatusLine::Restart(double now)
{
    start_ = now;
    // lastWritten_ counts from start_, so the two are reset together.
    lastWritten_ = 0.0;
}

std::optional<QString> StatusLine::CaptionFor(int32_t value, int32_t maximum, const QString &actionName, double now)
{
    const int32_t percent = PercentDone(value, maximum);
    // A value of 0 ends here, which keeps SecondsRemaining from dividing by it. This path is not
    // held to the one-second rule.
    if (percent <= 0)
        return StartingCaption(percent, actionName);
    const double elapsed = now - start_;
    // After a line written at 3.2 seconds, the next must wait until elapsed is past 4.2.
    if (elapsed >= 0.0 && elapsed <= lastWritten_ + 1.0)
        return std::nullopt;
    lastWritten_ = elapsed;
    return EstimateCaption(percent, actionName, RemainingText(SecondsRemaining(value, maximum, elapsed)));
}

} // namespace ProgressTexts
