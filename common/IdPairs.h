// Id pairs ("<data source id>:<food id>", the food key of a data-source food) and
// the random numbers the program draws for new ids, test data and pauses.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace GlobalX {

QString JoinPair(int32_t first, int32_t second);
// Split at the first ":"; without one, the first part is empty.
void SplitPair(const QString &text, QString &first, QString &second);
bool IsPlainNumber(const QString &text);
bool IsPair(const QString &text);
int32_t PairFirst(const QString &text);
// Also the id of a plain key: its second part is the whole text.
int32_t PairSecond(const QString &text);

// Seeds the generator from the clock (the loader does this once at start-up).
// The clock is mixed into the generator's state, so two seedings within one
// tick of the clock still go on to different draws.
void Randomize();
// The clock that seeding mixes in, in nanoseconds; tests put in one that does
// not move. An empty function puts back the system clock. Answers the previous one.
using SeedClock = std::function<uint64_t()>;
SeedClock ReplaceSeedClock(SeedClock clock);
// The next draw, 0 up to but not including 1.
double Rnd();
// 0 to 2147483647 / 0 to n, halves to even, reseeded from the clock first.
int32_t RandomLong();
int32_t RandomUpTo(int32_t n);
int32_t NextRandomUpTo(int32_t n);
// n + 1 random lower-case letters; a negative n becomes RandomUpTo(20).
QString RandomLetters(int32_t n);

} // namespace GlobalX
