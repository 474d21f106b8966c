// The one place where an encoded nutrient value becomes text and text becomes a
// value: value texts with a number pattern and significant figures, the rounding
// routines, the readers of typed values, fractions and database values, quantity
// texts ("2 cups") and frequency texts ("3W").
//
// Numbers are written and read in the locale passed in, which defaults to the
// user's (QLocale()); callers that store the text pass QLocale::c(). A number
// pattern shows the value exactly as held (2.675 held as a float is just below the
// half and shows "2.67"); the rounding routines round the number its standard text
// shows (2.675 rounds to 2.68). Both send exact halves to the even digit.
#pragma once

#include "values/NutVal.h"

#include "common/Variant.h"

#include <QLocale>
#include <QString>

namespace CalcFunctions {

// The text of a value: a known amount as its standard text (empty pattern) or in the
// pattern ("0.00"); exactly unknown as unknownText; a status as its word; a partial
// value as ">" and its lower bound. sigFigs -1 means no significant-figure rounding.
QString NutValToText(NutVal value, const QString &unknownText, const QString &pattern, int16_t sigFigs,
                     const QLocale &locale = QLocale());
// NutValToText with the pattern of DecimalsFormat(decimals), or none for -1.
QString FormatNutVal(NutVal value, const QString &unknownText, int16_t decimals, int16_t sigFigs,
                     const QLocale &locale = QLocale());
// 0 "0", 1 "0.0", 2 "0.00", 3 "0.000", anything else "0.00000".
QString DecimalsFormat(int16_t decimals);

// The word a status code prints as ("Yes" ... "High"; Yes1 and No1 print as "Yes"
// and "No" outside developer mode); empty for a code without a word.
QString StatusWord(NutVal value);

// Rounding to n significant figures in the value's band (see the cpp); statuses
// and negative values come back unchanged.
NutVal RoundToSigFigs(NutVal value, int16_t n);
// The decimal place at which RoundToSigFigs rounds a known value to n figures
// (2 for 1.449 and 3 figures, -1 for 3016.5).
int32_t SigFigsDecimals(NutVal value, int16_t n);
// Rounding to n decimals; unknown and partial values come back unchanged.
NutVal RoundNutVal(NutVal value, int32_t n);

// A plain decimal ("100", "12.5": up to 15 digits, at most one dot between digits,
// no leading zero before another digit) to exactly the double the C locale reads;
// false for any other text, which is left to the locale.
bool ReadPlainDecimal(QStringView text, double &value);

// A typed value: a number (negative is unknown), a status word or its first letter,
// "*" for 1 and "*" before another such text; anything else unknown.
NutVal NutValFromText(const QString &text, const QLocale &locale = QLocale());
// Only a non-negative number; anything else unknown.
NutVal NutValFromNumericText(const QString &text, const QLocale &locale = QLocale());
// A number or a fraction "3/4"; no status words.
NutVal NutValFromFractionText(const QString &text, const QLocale &locale = QLocale());
// A database value: empty, null and anything not numeric give unknown; a number is
// taken in single precision, a negative one gives unknown. Texts are read
// locale-independently, since they come from storage.
NutVal NutValFromVariant(const Variant &value);

// "2.5 kg" into "2.5" and "kg"; "dk cup" into "dk" and "cup".
void SplitQuantityText(const QString &text, QString &numberPart, QString &measurePart);
// SplitQuantityText, the number part read as a fraction.
void ParseQuantityText(const QString &text, NutVal &amount, QString &measure, const QLocale &locale = QLocale());

// A quantity as the user types it: a whole number, a decimal or a fraction, or a
// whole number and a fraction ("1 1/2", "1-1/2"), where a vulgar fraction
// character stands for its fraction ("½", "1½"), then the measure. Every reader
// of what the user typed into a quantity takes it apart here, so that
// "1-1/2 cup" is one and a half of "cup" wherever it is read.
struct TypedQuantity {
    QString number;  // the number as the reader writes it, "1 1/2" (also for "1-1/2", "1½"),
                     // "1/2" for "½"; "dk" for a text beginning "dk "
    NutVal amount;   // its value; unknown when it is none ("dk", "-2", "")
    QString measure; // the trimmed rest, "cup"
};
TypedQuantity ReadTypedQuantity(const QString &text, const QLocale &locale = QLocale());

// How many times a day a frequency text means: "" once, "2D" twice, "3W" 3/7, "2F"
// 2/14, "M" 1/daysPerMonth, "4Y" 4/365, "50%" half, "N3" a third, "yes" 1, "no" 0;
// anything else, and any negative or non-finite number, unknown.
NutVal FrequencyFactor(const QString &frequency, float daysPerMonth, const QLocale &locale = QLocale());

// 1-based position of the first character of the text that occurs in the set; 0 when none.
int16_t FindFirstOf(const QString &text, const QString &characters);

// The standard text of a single-precision number: up to seven significant digits,
// no trailing zeros, no digit grouping.
QString SingleToText(float value, const QLocale &locale = QLocale());

} // namespace CalcFunctions
