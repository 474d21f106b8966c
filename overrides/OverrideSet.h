// A document's own nutrient values and notes, as the overrides pane holds them
// between a load and a store: two maps keyed by the nutrient id's decimal text,
// the values per 100 g unless the weight (id 0) is overridden, and the
// "Overrides" and "Moisture" properties in the shape the document store keeps.
#pragma once

#include "common/Variant.h"
#include "values/NutVal.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <cstdint>

class Nutrients;

class OverrideSet {
public:
    // The held value scaled to the weight in grams: unscaled for weight -1 and
    // for ids 70, 151, 163 and 164; 100 for id 0 and -32 for any other id that
    // holds none, and the same when the scaling fails (a weight override of 0).
    NutVal NutrientValue(int32_t id, NutVal weight) const;
    // -32 clears the override; a value below -32 is a caller's error (reported,
    // nothing held). The weight is not read. Marks the set dirty.
    void setNutrientValue(int32_t id, NutVal weight, NutVal value);
    // The empty text when none.
    QString NutrientNote(int32_t id) const;
    // An empty note clears it. Marks the set dirty.
    void setNutrientNote(int32_t id, const QString &note);
    // Values held (the weight's own included once it is loaded back).
    int16_t count() const { return int16_t(values_.size()); }

    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    // Both maps empty; marks the set dirty.
    void ClearOverrides();

    // The "Overrides" value: element 0 the integer 1, then ids, values and
    // notes from 0 to n, entries at 1 to n in catalogue order, only values above
    // -32 (id 0 with 100 whenever anything is written); no catalogue or no value
    // gives bounds 0 to 0.
    Variant OverridesToArray(const Nutrients *catalogue) const;
    // Replaces both maps from such a value: Null is an empty set, bounds 0 to 2
    // give every id an empty note, values are held as they come, and a repeated
    // id keeps its last entry. The dirty flag is left alone.
    void OverridesFromArray(const Variant &value);

private:
    QHash<QString, NutVal> values_;
    QHash<QString, QString> notes_;
    bool dirty_ = false;
};

namespace OverrideValues {

// The Override cell's text of a held value: empty for -32, else the value's
// text with "?" for unknown, no pattern and no significant-figure limit.
QString OverrideText(NutVal held, const QLocale &locale = QLocale());

// The value the moisture box's text gives the document: a non-negative number
// in the user's locale, -32 for an empty box and for anything else.
NutVal MoistureFromBox(const QString &boxText, const QLocale &locale = QLocale());
// The same as the "Moisture" property, a 32-bit float.
Variant MoistureToStore(const QString &boxText, const QLocale &locale = QLocale());
// The box's text of a stored "Moisture": empty for Null, a non-number, -32 and
// any other negative value.
QString MoistureBoxText(const Variant &stored, const QLocale &locale = QLocale());

// "CalcMethod" holds a 16- or 32-bit integer 0 or 1: the analysis has defaults
// to show beside the overrides.
bool HasDefaultAnalysis(const Variant &calcMethod);

// Which of the Default, Override and Result columns show and how column 4 is headed.
struct ValueColumns {
    bool defaultHidden = false;
    bool resultHidden = false;
    QString overrideHeader;
};
ValueColumns ColumnsFor(bool hasDefaultAnalysis, bool menuvo);

} // namespace OverrideValues
