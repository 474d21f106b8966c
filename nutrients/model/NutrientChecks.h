// The nutrient model's assertions. A failed check is handed to one program-wide
// handler, which the start-up code points at the error-report machinery and tests
// point at a recorder; until then a failure is only logged. A check never throws.
#pragma once

#include <QString>
#include <functional>

namespace NutrientChecks {
using AssertHandler = std::function<void(const QString &tag)>;

// Installs the handler (an empty one restores the logging default) and returns
// the previous one.
AssertHandler SetAssertHandler(AssertHandler handler);
void ReportAssert(const QString &tag);
} // namespace NutrientChecks
