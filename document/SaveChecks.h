// What a save refuses before it writes anything: a document with more food
// rows than the food table numbers, and, for a save under a new name, a blank
// name or one holding control characters. The refusal is told in the save's
// own words, and the document in memory and in the database stays as it was.
#pragma once

#include <QString>
#include <cstdint>

class DocumentClass;

namespace SaveChecks {

// The food table numbers a document's rows with 16-bit sequence numbers from 2.
constexpr int32_t kMostFoodRows = 32766;

// Why the document cannot be saved as it stands; empty when it can.
QString WhyNotSaved(DocumentClass &doc);
// Why the document cannot be saved under this name; empty when it can.
QString WhyNotSavedAs(DocumentClass &doc, const QString &name);

// True when the save may start; otherwise the reason has been shown (or, with
// the error handlers off, raised to the caller).
bool SaveMayStart(DocumentClass &doc);
bool SaveAsMayStart(DocumentClass &doc, const QString &name);

} // namespace SaveChecks
