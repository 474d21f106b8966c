// The nutrient model's assertion hook; by default a failed check is an error
// report like any other assertion of the program.
#include "nutrients/model/NutrientChecks.h"

#include "common/diagnostics/WER.h"

#include <atomic>

namespace {
NutrientChecks::AssertHandler &handler()
{
    static NutrientChecks::AssertHandler h;
    return h;
}

std::atomic<uint64_t> failed{0};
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
    ++failed;
    if (handler())
        handler()(tag);
    else
        WER::ReportAssert(false, tag);
}

uint64_t FailedChecks()
{
    return failed.load();
}
} // namespace NutrientChecks
