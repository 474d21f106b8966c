// Weak stand-ins for the build of data-source foods, which is written beside
// the run: the library's own definitions take their place once they are
// there, and this file goes then. Every test here gives the run its own build.
#include "exchange/publish/Publishing.h"

#include <gtest/gtest.h>

namespace Publishing {

__attribute__((weak)) void StoreNutrientSelection(DBClass &session,
                                                  const QVector<std::pair<int32_t, bool>> &nutrientTicks)
{
    (void)session;
    (void)nutrientTicks;
}

__attribute__((weak)) void CompileDataSource(DBClass &session, cxsdrv &writer, const QString &publishIdText,
                                             bool includeAllDocuments, bool includeAllNutrients, bool reportErrors,
                                             bool &failed, const QVector<std::pair<int32_t, bool>> &nutrientTicks,
                                             PublishPorts &ports)
{
    (void)session;
    (void)writer;
    (void)publishIdText;
    (void)includeAllDocuments;
    (void)includeAllNutrients;
    (void)reportErrors;
    (void)nutrientTicks;
    (void)ports;
    ADD_FAILURE() << "the run used the real build, which these tests do not have";
    failed = true;
}

} // namespace Publishing
