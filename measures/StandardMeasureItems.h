// The standard measures list's items: each unit's text and where the list puts
// it (the enabled units first, then the others, each group in the units' own
// order). The list's widget fills itself from these.
#pragma once

#include "session/StandardMeasures.h"

#include <QLocale>
#include <QString>
#include <QVector>
#include <cstdint>

namespace StandardMeasureItems {

struct Item {
    QString text;
    int16_t position = 0; // the unit's position in the Measures object, from 1
    bool ticked = false;
};

// The full name, then " - <factor> mL" for a volume unit or " - <factor>g" for
// a weight unit whose factor is not exactly 1.
QString ItemText(const StandardMeasure &unit, const QLocale &locale = QLocale());
QVector<Item> Items(const QVector<StandardMeasure> &units, const QLocale &locale = QLocale());

} // namespace StandardMeasureItems
