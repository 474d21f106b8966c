// Small text and loose-value helpers that the whole program uses: conversions that
// tolerate Null and empty texts, array bounds that never fail, slicing at a
// separator, repeats, sentence and title case with the program's separator set, and
// the replace family, which ignores letter case when it searches.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>

namespace GlobalX {

// Loosely typed values
QString NullToText(const Variant &value);
Variant TrimOrNull(const Variant &value);
int32_t LongOrDefault(const Variant &value, int32_t defaultValue);
int16_t IntegerOrDefault(const Variant &value, int16_t defaultValue);
float SingleOrDefault(const Variant &value, float defaultValue);
bool ToBoolean(const Variant &value, bool defaultValue);
int16_t BoolToBit(bool value);
bool BitToBool(int16_t value);
int32_t ZeroIfNegative(int32_t value);
int32_t NonNegative(int32_t value);

// Array bounds: ArrayCount gives upper bound + 1 (0 for no array); SafeUBound -1 on failure.
int16_t ArrayCount(const Variant &value);
int16_t SafeUBound(const Variant &value);

// Slicing and repeating
QString TextBefore(const QString &text, const QString &separator);
QString TextBeforeOrAll(const QString &text, const QString &separator);
QString TakeToken(QString &text, const QString &separator);
QString LineBreaks(int16_t count);
Variant RepeatText(const QString &text, int16_t count);
void AppendRepeated(QString &target, const QString &text, int16_t count);
QString RemoveBlanks(const QString &text);
// The runtime's Trim: blanks at both ends go, tabs and other white space stay.
QString TrimBlanks(const QString &text);

// Case
QString SentenceCase(QString &text);
int FirstNonSeparatorPosition(const QString &text);
QString TitleCase(const QString &text);

// Replacing; every search ignores letter case. ReplaceAll does not search the
// replacements it put in, so growth is bounded.
QString ReplaceCharacter(const QString &text, const QString &sought, const QString &replacement);
QString ReplaceFirst(const QString &text, const QString &sought, const QString &replacement);
QString ReplaceAll(const QString &text, const QString &sought, const QString &replacement);
QString ReplaceUntilStable(const QString &text, const QString &sought, const QString &replacement);

// A text as one cell of the food-items grid's row texts keeps it: TAB, CR and LF
// become blanks, since those texts join cells with TAB and rows with CR.
QString CellTextWithoutSeparators(const QString &text);

} // namespace GlobalX
