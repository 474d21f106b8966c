// Id pairs and the program's random generator.
#include "common/IdPairs.h"

#include "common/diagnostics/WER.h"
#include "common/Variant.h"

#include <chrono>
#include <cmath>
#include <random>

namespace GlobalX {

namespace {

bool isNumber(const QString &text)
{
    return !text.isEmpty() && Variant(text).IsNumeric();
}

std::mt19937_64 &generator()
{
    // The seed is fixed, so until something reseeds from the clock, Rnd and NextRandomUpTo give
    // the same draws in each run.
    static std::mt19937_64 g(0x5DEECE66DULL);
    return g;
}

SeedClock &seedClock()
{
    static SeedClock clock;
    return clock;
}

uint64_t seedClockNow()
{
    if (seedClock())
        return seedClock()();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Mixes the clock into the current state: the sequence goes on from where it
// was rather than starting again from the clock alone.
void reseedFromClock()
{
    const uint64_t clock = seedClockNow();
    // One draw from the old state goes into the new seed, so a clock that stands still still leads
    // to a different sequence. The unsigned product simply wraps.
    generator().seed(generator()() ^ (clock * 0x9E3779B97F4A7C15ULL));
}

int32_t scaled(double r, int32_t n)
{
    // With halves to even and n = 2, r = 0.25 gives 0 and r = 0.75 gives 2. The two ends, 0 and n,
    // each cover half the range of an inner value and come up about half as often.
    return static_cast<int32_t>(std::nearbyint(r * n));
}

} // namespace

QString JoinPair(int32_t first, int32_t second)
{
    return QString::number(first) + QLatin1Char(':') + QString::number(second);
}

void SplitPair(const QString &text, QString &first, QString &second)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        // The outputs are written while text is still being read, so neither may be the same
        // object as text.
        first.clear();
        second = text;
        return;
    }
    first = text.left(colon);
    second = text.mid(colon + 1);
}

bool IsPlainNumber(const QString &text)
{
    return !text.contains(QLatin1Char(':')) && isNumber(text);
}

bool IsPair(const QString &text)
{
    QString first, second;
    SplitPair(text, first, second);
    // Only the first part counts: ":5" and "5" are no pairs, while "a:b" is one, since nothing
    // here asks for numbers.
    return !first.isEmpty();
}

int32_t PairFirst(const QString &text)
{
    QString first, second;
    SplitPair(text, first, second);
    // A plain key such as "34" splits into "" and "34" and fails this check; PairSecond accepts
    // it.
    WER::ReportAssert(isNumber(first), QStringLiteral("GX8382"));
    WER::ReportAssert(isNumber(second), QStringLiteral("GX823281"));
    return Variant(first).ToInt32();
}

int32_t PairSecond(const QString &text)
{
    WER::ReportAssert(!text.trimmed().isEmpty(), QStringLiteral("GX7263726"));
    QString first, second;
    SplitPair(text, first, second);
    WER::ReportAssert(isNumber(second), QStringLiteral("GX823289"));
    return Variant(second).ToInt32();
}

SeedClock ReplaceSeedClock(SeedClock clock)
{
    SeedClock previous = std::move(seedClock());
    seedClock() = std::move(clock);
    return previous;
}

void Randomize()
{
    reseedFromClock();
}

double Rnd()
{
    return std::generate_canonical<double, 53>(generator());
}

int32_t RandomLong()
{
    reseedFromClock();
    const double r = Rnd();
    WER::ReportAssert(r >= 0, QStringLiteral("GX878723"));
    WER::ReportAssert(r <= 1, QStringLiteral("GX878723"));
    // The largest product rounds to 2147483647, which still fits an int32_t.
    return static_cast<int32_t>(std::nearbyint(r * 2147483647.0));
}

int32_t RandomUpTo(int32_t n)
{
    reseedFromClock();
    return scaled(Rnd(), n);
}

int32_t NextRandomUpTo(int32_t n)
{
    return scaled(Rnd(), n);
}

QString RandomLetters(int32_t n)
{
    // RandomUpTo(20) may give 0, so a negative n yields 1 to 21 letters.
    if (n < 0)
        n = RandomUpTo(20);
    QString text;
    text.reserve(n + 1);
    for (int32_t i = 0; i <= n; ++i)
        text += QChar(u'a' + RandomUpTo(25));
    return text;
}

} // namespace GlobalX
