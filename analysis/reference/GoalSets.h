// A document's minimum and maximum goal per nutrient: the two goal sets, their
// document value "Goals" (written in format 2, read in formats 1 and 2), how a
// typed goal reads, and the texts the goals grid shows beside the goals (the
// person's reference values and energy requirements).
#pragma once

#include "common/Variant.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

class Nutrients;

// -32 is no goal; any other value, a negative one typed by the user included,
// is held as given and counts as an entry.
class GoalSets {
public:
    static constexpr float NoGoal = -32.0f;

    float MinGoal(int32_t nutId) const;
    float MaxGoal(int32_t nutId) const;
    void SetMinGoal(int32_t nutId, float value) { minimums_[nutId] = value; }
    void SetMaxGoal(int32_t nutId, float value) { maximums_[nutId] = value; }
    int16_t MinGoalCount() const;
    int16_t MaxGoalCount() const;
    void Clear();

    // The "Goals" value: an array 0 to 4 of the format number 2, the ids, the
    // minimums and the maximums (each 0 to n, element 0 unused) and an empty
    // element. An entry is written for each nutrient with a goal of 0 or more,
    // in the collection's order; without a collection, every such entry in
    // ascending id order. A negative goal beside a goal is written as -32.
    Variant ToVariant(const Nutrients *nutrients) const;

    // The sets a "Goals" value holds. Format 2 takes the goals of 0 or more;
    // format 1 takes every entry as stored; no value (missing, Empty, Null), a
    // value that is no array and any other format give empty sets. A nutrient
    // named twice keeps its later entry. Arrays shorter than the id array they
    // go with raise subscript out of range (9).
    static GoalSets FromVariant(const Variant &value);

    friend bool operator==(const GoalSets &, const GoalSets &) = default;

private:
    std::map<int32_t, float> minimums_;
    std::map<int32_t, float> maximums_;
};

namespace GoalTexts {

// A goal cell's text: empty for a negative goal, else the number's standard
// text (up to seven significant digits, as 50 or 2.5).
QString GoalText(float goal, const QLocale &locale = QLocale());

// What a committed goal cell holds: a number in the locale (sign, grouping and
// decimal separators, exponent) as typed, else nothing. A number beyond the
// single-precision range is no number. True when the text is a number.
bool ReadGoal(const QString &text, float &value, const QLocale &locale = QLocale());

// The person's reference values in the order of the grid's columns 2 to 7:
// EAR, AI, RDI, UL, SDT minimum and SDT maximum.
struct PersonValues {
    float EAR = -32.0f;
    float AI = -32.0f;
    float RDI = -32.0f;
    float UL = -32.0f;
    float SDTMin = -32.0f;
    float SDTMax = -32.0f;
};

// The six reference cells: a known value as its standard text, unknown as a
// single space, a status code as its word.
QStringList ReferenceCells(const PersonValues &values, const QLocale &locale = QLocale());

// The energy note of an energy nutrient while the energy requirement at the
// measured weight is known: " EERM=8700 kJ DEER=9130 kJ", an unknown DEER as a
// single space. Empty for any other nutrient or an unknown EERM.
QString EnergyNote(bool isEnergy, float eerm, float deer, const QString &units, const QLocale &locale = QLocale());

} // namespace GoalTexts
