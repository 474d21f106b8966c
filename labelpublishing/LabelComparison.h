// How a label value is taken as changed since the last publication, shared by
// the text changes report and the HTML regression report: letter case never
// counts, a stored "?" against a new "?" or nothing is no change, and under the
// "-ide" switch two further tolerances apply to the text report.
#pragma once

#include <QString>

class LabelSpec;

namespace LabelComparison {

// The label texts both reports compare when the stored table has their column,
// in the reports' order: StorageInstructions, AdvisoryStatements,
// ContainsAllergensStatement, UnknownAdvisories, UnknownAllergens,
// LabelDescription, Footer, PreparationInstructions.
inline constexpr const char *kOptionalTextColumns[] = {
    "StorageInstructions", "AdvisoryStatements", "ContainsAllergensStatement", "UnknownAdvisories",
    "UnknownAllergens",    "LabelDescription",   "Footer",                     "PreparationInstructions"};
// The label's current text for one of those columns.
QString CurrentText(LabelSpec &label, const QString &column);

// The stored and new values differ (before any "-ide" tolerance).
bool Differs(const QString &stored, const QString &fresh);
// The "-ide" tolerances of the text report: a new "?" where the old was known,
// and an old "less than " against a new value starting with "0".
bool IdeTolerates(const QString &stored, const QString &fresh);
// True and False, as the report prints a yes/no value.
QString BooleanText(bool value);

} // namespace LabelComparison
