// The nutrient model's assertions. A failed check goes to the program's error
// reports (WER::ReportAssert) unless a handler is installed in its place, as tests
// do to record the tags. A check never throws.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace NutrientChecks {
using AssertHandler = std::function<void(const QString &tag)>;

// Installs the handler (an empty one restores the error report) and returns
// the previous one.
AssertHandler SetAssertHandler(AssertHandler handler);
void ReportAssert(const QString &tag);
// How many checks have failed in this run, whichever way each was reported.
uint64_t FailedChecks();
} // namespace NutrientChecks
