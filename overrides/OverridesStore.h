// The pane's load from and store into its document, without the pane: the
// store writes "Overrides" over the open database's catalogue and "Moisture"
// from the moisture box, whatever the caller's force; the load replaces the set
// and answers what the pane shows. Both leave the set clean.
#pragma once

#include "overrides/OverrideSet.h"
#include "overrides/OverridesDocument.h"

#include <QLocale>
#include <QString>

namespace OverridesStore {

void Store(OverrideSet &set, OverridesDocument &doc, const QString &moistureText, const QLocale &locale = QLocale());

struct Loaded {
    QString moistureText;   // the box's text
    int16_t calcMethod = 0; // "CalcMethod", 0 when missing
    QString mapToId;        // "MapToID", empty when missing
    bool hasDefaultAnalysis = false;
};
Loaded Load(OverrideSet &set, const OverridesDocument &doc, const QLocale &locale = QLocale());

} // namespace OverridesStore
