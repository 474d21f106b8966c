// A food's household measures as the measures tab shows them and as the
// document keeps them in its "Measures" value: the rows from the value (shown
// measures first, hidden ones after), the value from the rows, the grid's row
// count and last used row, the usage text and the warnings for names that the
// database already knows as standard units. The tab's widget calls these.
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"
#include "session/StandardMeasures.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace MeasureRows {

// How a row's show box stands: none (typed since the last load), ticked, cleared.
enum class ShowState { None, Shown, Hidden };

struct Row {
    QString name;        // without the hidden measure's underscore
    QString weight;      // as the cell shows it; empty for none
    QString description;
    ShowState show = ShowState::None;

    bool IsHidden() const { return show == ShowState::Hidden; }
    bool IsUsed() const { return !name.isEmpty() || !weight.isEmpty() || !description.isEmpty(); }
};

// The longest hidden name a row shows.
constexpr int kHiddenNameLength = 100;

// The rows a stored value shows: the shown measures in stored order, then the
// hidden ones, their names cut to kHiddenNameLength. Null (or anything that is
// not a measures array) gives none.
QVector<Row> FromValue(const Variant &value);
// The value the rows store: version 1 and the three arrays with their
// placeholder element 0. Only rows up to the last used one are read, and a row
// with an empty name is left out whatever else it holds; a blank weight is -32.
Variant ToValue(const QVector<Row> &rows);
// The grid rows, header included, for a value of that many measures: room for
// at least 14 measures and at least five empty rows after the stored ones.
int32_t GridRowCount(int32_t measureCount);
// The number of the last row (from 1) with anything in it; 0 for none.
int32_t LastUsedRow(const QVector<Row> &rows);

// The weight cell's text for an encoded weight, and the reverse (blank or a
// negative number gives -32).
QString WeightText(float weight);
float WeightFromText(const QString &text);
// A weight cell may hold nothing or a number; anything else is cleared.
bool IsAcceptableWeightText(const QString &text);

// A name the database has as a standard volume (or weight) unit, or as that
// unit with "s" after it, letter case ignored.
bool IsVolumeReferenceMeasure(const QVector<StandardMeasure> &units, const QString &name);
bool IsWeightReferenceMeasure(const QVector<StandardMeasure> &units, const QString &name);
// The warning a new name gets; empty when the name is no standard unit.
QString ReferenceMeasureWarning(const QVector<StandardMeasure> &units, const QString &name);

// What the information box shows for a measure that other documents use;
// empty when none does.
QString UsageText(const KeyedCollection<QString> &usage);
inline const QString &PublishedText()
{
    static const QString text = QStringLiteral("This document has been published.");
    return text;
}
// A row's in-use slot: true, false or nothing. Anything else is an internal
// fault, reported, and counts as not in use.
bool InUseFromRowData(const Variant &data);

} // namespace MeasureRows
