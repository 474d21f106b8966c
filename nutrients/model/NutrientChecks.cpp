// The nutrient model's assertion hook; by default a failed check is an error
// report like any other assertion of the program.
#include "nutrients/model/NutrientChecks.h"

#include "common/diagnostics/WER.h"

namespace {
NutrientChecks::AssertHandler &handler()
{
    static NutrientChecks::AssertHandler h;
    return h;
}
} // namespace

namespace NutrientChecks {
AssertHandler SetAssertHandler(AssertHandler newHandler)
{
    AssertHandler previous = std::move(handler());
    handler() = std::move(newHandler);
    return previous;
}

void ReportAssert(const QString &tag)
{
    if (handler())
        handler()(tag);
    else
        WER::ReportAssert(false, tag);
}
} // namespace NutrientChecks
