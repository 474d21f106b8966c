// The nutrient model's assertion hook and its logging default.
#include "nutrients/model/NutrientChecks.h"

#include <QtDebug>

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
        qWarning().noquote() << "Nutrient check failed:" << tag;
}
} // namespace NutrientChecks
